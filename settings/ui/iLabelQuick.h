#pragma once
// The quick label selector "Label2": while the label button is held, a column of the label kinds
// under it; the kind under the finger lights up and the labels show it at once.

#include "platform/qt/Clip.h"

#include <QPointF>

#include <array>

class iDrawn;
class iSettingsHost;

class iLabelQuick : public Clip {
    Q_OBJECT
public:
    /// `labelButton`: the corner bar's label button, in scene units; the column hangs below it.
    iLabelQuick(iSettingsHost& host, QPointF labelButton, QGraphicsItem* parent = nullptr);

    /// The kind (0 ... 5) whose entry lies under the scene point, -1 when none.
    int kindAt(QPointF scenePoint) const;
    /// One tick: the lit entry follows the kind the labels show.
    void iProg();
    /// The lit entry's kind.
    int lit() const { return mLit; }

    std::array<iDrawn*, 6> entries {};

private:
    iSettingsHost& mHost;
    int mLit = -1;
};
