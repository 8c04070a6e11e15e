#pragma once
// Keeps a vessel's contents inside its glass: the layer container is drawn into one pixmap,
// cut to the vessel's inner shape (iSubMask) and drawn in one go. Qt keeps the container's
// pixmap while nothing in it changes, and the cut copy is kept as long as the pixmap and the
// vessel's place stay the same, so a still vessel costs one pixmap draw per frame.

#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTransform>

class Clip;

class cContentsMask : public QGraphicsEffect {
    Q_OBJECT
public:
    /// `file` holds iSubMask in the coordinates of `body`; `container` carries this effect.
    cContentsMask(const QString& file, Clip* body, Clip* container);

    /// Times the cut copy was made (a still vessel does not make it again).
    int composes() const { return mComposes; }

protected:
    void draw(QPainter* painter) override;

private:
    QImage cutFor(const QTransform& bodyToDevice, QPoint offset, QSize size) const;

    QString mFile;
    QPointer<Clip> mBody;
    QPointer<Clip> mContainer;
    QPixmap mMasked;
    qint64 mSourceKey = 0;
    QTransform mKeyTransform;
    QPoint mOffset;
    QImage mCut; ///< the glass's inner shape where the picture is, opaque inside
    QTransform mCutTransform;
    QPoint mCutOffset;
    int mComposes = 0;
};
