#pragma once
// The flame of a burning substance layer (and of a burner): a group of flame tongues that grows
// by one tongue per step up to 30. The tongues keep the place, height and opacity they were
// given; between steps they waver around them, so a finished flame still flickers.

#include "platform/qt/Clip.h"

#include <QColor>

#include <vector>

class iRandom;

class iFire : public Clip {
    Q_OBJECT
public:
    /// Tongues a flame holds at most.
    static constexpr int kMaxTongues = 30;

    iFire(iRandom& random, QGraphicsItem* parent = nullptr);

    /// Adds one tongue while there are fewer than 30: x offset -4 ... 4 (whole units), height
    /// 0.90 ... 1.90 in steps of 0.05, opacity 0.2 ... 1.
    void iProg();
    /// Colours every tongue, present and future.
    void setColor(QColor c);
    QColor color() const { return mColor; }
    /// One display frame: the tongues waver (no random draws; the flame is deterministic).
    void flicker();

    int tongues() const { return static_cast<int>(mTongues.size()); }
    struct Tongue {
        Clip* clip;
        double x; ///< offset in units
        double height; ///< vertical scale as drawn
        double alpha; ///< opacity as drawn
    };
    const std::vector<Tongue>& tongueList() const { return mTongues; }

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { }

private:
    iRandom& mRandom;
    QColor mColor = Qt::white;
    std::vector<Tongue> mTongues;
    int mTime = 0;
};
