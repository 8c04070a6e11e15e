#pragma once
// What the settings screen's periodic-table button shows until the periodic table is built: a
// card that says so, closed by its button or a tap beside it.

#include "platform/qt/Clip.h"

class iBtnCo;
class iText;
class PointerRouter;

class iPTHolder : public Clip {
    Q_OBJECT
public:
    explicit iPTHolder(PointerRouter& pointer, QGraphicsItem* parent = nullptr);
    /// Shows it in the current language.
    void PT();
    void close();
    iBtnCo* pClose = nullptr;

private:
    iText* mTitle = nullptr;
    iText* mText = nullptr;
};
