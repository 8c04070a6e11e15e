#pragma once
// A panel picture drawn by code: a clip (frames, parts, hit tests) whose look is a painter
// function over a fixed rectangle. The panel's chrome is flat shapes and text, so it is drawn
// rather than kept as artwork files.

#include "platform/qt/Clip.h"

#include <QPixmap>
#include <QTransform>

#include <functional>

class QPainter;

class iPanelPart : public Clip {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF&, const iPanelPart&)>;

    iPanelPart(const QRectF& rect, Painter painter, QGraphicsItem* parent = nullptr);

    void setRect(const QRectF& rect);
    QRectF rect() const { return mRect; }
    /// The area that takes touches when it differs from the drawing (a small button with a
    /// finger-sized area around it); empty: the drawn rectangle.
    void setHitRect(const QRectF& rect);
    void setPainter(Painter painter);
    /// A page number the painter may read (a toggled button, a look).
    int look() const { return mLook; }
    void setLook(int look);
    /// For a painter whose picture depends on nothing but the rectangle and the look: the
    /// picture is then made once per scale and copied at a whole pixel on later frames.
    void setCached(bool cached);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    QRectF mRect;
    QRectF mHit;
    Painter mPainter;
    int mLook = 1;
    bool mCached = false;
    // The cached picture, where it goes and what it was made from.
    QPixmap mDrawn;
    QPoint mDrawnAt;
    QTransform mDrawnPlace;
    QRectF mDrawnRect;
    int mDrawnLook = 0;
};
