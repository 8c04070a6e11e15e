#pragma once
// Keeps a vessel's contents inside its glass. Qt draws the layer container into a pixmap and keeps
// it while nothing in it changes; it is cut to the glass's inner shape (iSubMask) into a picture
// the size of the inside on the screen, kept until Qt hands out a new pixmap, and copied at a
// whole pixel. The cut is a multiplication of our own and the copy an unscaled blend: no step
// takes the raster engine's generic span path, which hands its work to a thread pool and
// waits for it.

#include <QGraphicsEffect>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTransform>

class Clip;

class cContentsMask : public QGraphicsEffect {
    Q_OBJECT
public:
    /// `file` holds iSubMask in the coordinates of `body`; `container` carries this effect.
    cContentsMask(const QString& file, Clip* body, Clip* container);

    /// Times the picture was drawn anew (a still vessel does not draw it again).
    int composes() const { return mComposes; }

protected:
    void draw(QPainter* painter) override;

private:
    void makeCut(const QTransform& bodyToDevice);

    QString mFile;
    QPointer<Clip> mBody;
    QPointer<Clip> mContainer;
    QImage mPicture; ///< the contents cut to the glass, device pixels at mArea
    QRect mArea; ///< where the glass's inside lies on the device
    qint64 mSourceKey = 0; ///< the container's pixmap it was cut from
    QPoint mOffset;
    bool mStale = true;
    QImage mCut; ///< coverage of the inner shape over mArea (Alpha8)
    QTransform mCutTransform;
    int mComposes = 0;
};
