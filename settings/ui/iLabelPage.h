#pragma once
// The label page "Label" of the menu: which quantity the data labels of every vessel show (none,
// mass, volume, amount, temperature, concentration). A choice is shown at once and kept.

#include "platform/qt/Clip.h"

#include <array>

class iBtnCo;
class iSettingsHost;
class iText;

class iLabelPage : public Clip {
    Q_OBJECT
public:
    explicit iLabelPage(iSettingsHost& host, QGraphicsItem* parent = nullptr);

    /// The page shows: texts in the current language, the marker on the current kind.
    void enter();
    /// The label page's choice n (SetLabel): kept, marked, and the menu closes.
    void SetLabel(int n);
    /// The marker's picture: kind + 1.
    int marker() const { return mSel; }

    /// The buttons btnNone, btnMass, btnVol, btnMolar, btnTemp, btnMol by kind 0 ... 5.
    std::array<iBtnCo*, 6> buttons {};
    iBtnCo* pClose = nullptr;

private:
    void mark();

    iSettingsHost& mHost;
    iText* mTitle = nullptr;
    int mSel = 1;
};
