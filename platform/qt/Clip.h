#pragma once
// A picture of the display tree: numbered and labelled frames, frame scripts, a colour look, named
// parts and hit tests. Frames advance only when the owner calls advance(), once per tick. The
// frames are a cTimeline; the painting is in ClipPaint.cpp.

#include "platform/qt/ArtCache.h"
#include "platform/qt/cTimeline.h"

#include <QColor>
#include <QGraphicsObject>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QTransform>

#include <functional>
#include <map>
#include <vector>

class Clip : public QGraphicsObject {
    Q_OBJECT
public:
    enum { Type = UserType + 101 };
    using Script = std::function<void(Clip&)>;

    explicit Clip(QGraphicsItem* parent = nullptr);
    ~Clip() override;

    // --- artwork ---------------------------------------------------------------------------
    /// The artwork this clip and the clips below it draw from. A clip takes the cache of the
    /// clip above it (when it is made, or when it joins a tree); the roots are given theirs. A
    /// clip without one draws its fallback.
    void setArtCache(ArtCache* art);
    ArtCache& art() const;
    ArtCache* artCache() const { return mArt; }
    /// One picture for every frame: element `id` of `file` (relative to the art root).
    void setArt(const QString& file, const QString& id);
    /// Frame n shows element prefix + n; the frame count becomes the number of such elements.
    void setFrameArt(const QString& file, const QString& prefix);
    /// Frames without pictures of their own (a clip that only sequences its parts).
    void setFrameCount(int n);
    /// What is drawn while the artwork is missing: a filled rectangle with an outline.
    void setFallback(const QRectF& rect, QColor fill, QColor outline = Qt::transparent);
    /// An invisible area (a hit rectangle): it draws nothing but has bounds.
    void setArea(const QRectF& rect);
    /// Blur radius in local units baked into the pixmaps (a blurred copy of a picture).
    void setBlur(double radius);
    /// Shows the picture only inside element `id` of `file`, which stays fixed in the parent's
    /// coordinates while this clip moves (a highlight sliding behind the glass outline).
    void setMaskArt(const QString& file, const QString& id);
    QString artFile() const { return mFile; }
    QString artId() const;
    bool hasArt() const;
    /// `next` is painted right after this clip with nothing between them (a highlight over the
    /// glass): while both stand at whole pixels at full opacity, this clip draws the two as one
    /// picture and `next` skips its own drawing. `next` must outlive this clip or be unset.
    void setMergeNext(Clip* next);

    // --- frames ----------------------------------------------------------------------------
    int currentFrame() const { return mTime.currentFrame(); }
    int totalFrames() const { return mTime.totalFrames(); }
    bool isPlaying() const { return mTime.isPlaying(); }
    void addLabel(const QString& label, int frame);
    /// Frame of a label, 0 when unknown.
    int frameOf(const QString& label) const;
    void play();
    void stop() { mTime.stop(); }
    void gotoAndPlay(int frame);
    void gotoAndPlay(const QString& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const QString& label);
    /// Runs on entering that frame (by advancing or by a jump).
    void setScript(int frame, Script script);
    /// One tick: a playing clip moves to the next frame (after the last it loops to 1).
    void advance();
    // The scene's own two-phase advance(int) stays reachable; the lab never calls it.
    using QGraphicsObject::advance;
    /// advance() on this clip and every clip below it.
    void advanceTree();

    // --- look ------------------------------------------------------------------------------
    /// Colours the picture with `color` (its alpha kept), `amount` 0 ... 1.
    void setTint(QColor color, double amount = 1);
    void clearTint();
    QColor tint() const { return mTint; }
    /// -1 (black) ... 0 (as drawn) ... 1 (white), in steps of 0.02.
    void setBrightness(double b);
    double brightness() const { return mBright; }

    // --- parts -----------------------------------------------------------------------------
    /// Names a part; it becomes a child of this clip if it is not one already.
    void addPart(const QString& name, Clip* part);
    /// The part of that name here or deeper down; nullptr when absent.
    Clip* part(const QString& name) const;

    // --- hit tests (scene coordinates) -----------------------------------------------------
    QRectF sceneBox() const { return sceneBoundingRect(); }
    bool hitBox(QPointF scenePoint) const;
    bool hitBox(const Clip& other) const;
    /// Whether the picture itself paints the point; falls back to the box without artwork.
    bool hitShape(QPointF scenePoint) const;

    // QGraphicsItem
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void frameChanged();
    void attachTo(QGraphicsItem* parent);
    void adoptArt(ArtCache* art);
    void markLive();
    void detach();
    ArtCache::PieceRef pieceFor(const QTransform& wt, bool stretch, double scale);
    const QPixmap* maskedPicture(
        const QPixmap& pm, QPoint offset, double scale, const QTransform& wt, QPoint& at);
    /// The picture and its device pixel for an unrotated, evenly scaled, unblurred clip.
    bool devicePicture(const QTransform& wt, const QPixmap*& shown, QPoint& at);
    /// A turned or unevenly stretched picture drawn at the same place twice in a row, turned once
    /// and kept: `at` is the device pixel to copy it to. Null while the place keeps changing.
    const QPixmap* turnedPicture(
        const QPixmap& pm, QPoint offset, const QTransform& wt, QPoint& at);
    bool drawMerged(QPainter* painter, const QTransform& wt, const QPixmap& mine, QPoint at);
    void refreshBounds();
    const QPixmap& looked(const ArtCache::PieceRef& pc);

    ArtCache* mArt = nullptr;
    bool mFramesFromArt = false; ///< the frame count is the artwork's (setFrameArt)
    QString mFile;
    QString mId;
    QString mPrefix;
    cTimeline mTime;
    QHash<QString, Clip*> mParts;
    // The clips directly below this one, in the order they came, and the clip above: the tick
    // walks these instead of asking Qt for a sorted copy of every item's children.
    std::vector<Clip*> mKids;
    Clip* mClipParent = nullptr;
    // Whether this clip or one below it may be playing; the walk skips the rest. A clip that
    // starts to play marks the clips above it; a walk clears the mark where nothing plays.
    bool mLive = false;

    QRectF mBounds;
    QRectF mFallback;
    QColor mFallbackFill;
    QColor mFallbackLine;
    bool mArea = false;
    // The fallback as last drawn: its pixmap, where it goes and what it was made from.
    QPixmap mFallbackDrawn;
    QPoint mFallbackAt;
    QRectF mFallbackRect;
    QColor mFallbackColor;
    QTransform mFallbackPlace;
    QPainter::RenderHints mFallbackHints;
    double mBlur = 0;
    QString mMaskFile;
    QString mMaskId;
    QPixmap mMasked;
    qint64 mMaskedSource = 0;
    qint64 mMaskedMask = 0;
    QPoint mMaskedShift;
    // The clip merged into this one's picture, the merged picture and what it was made from.
    Clip* mMergeNext = nullptr;
    QPixmap mMerged;
    qint64 mMergedMine = 0;
    qint64 mMergedTheirs = 0;
    QPoint mMergedShift;
    QPoint mMergedOrigin;
    // Set by the clip painted before this one when it drew this one too: the painter and place.
    const QPainter* mMergedInto = nullptr;
    QTransform mMergedPlace;

    QColor mTint;
    double mTintAmount = 0;
    double mBright = 0;
    // The piece drawn last, kept so that a still picture skips the cache lookup (and stays
    // valid when the cache lets it go).
    ArtCache::PieceRef mPiece;
    double mPieceScale = 0;
    double mPieceScaleY = 0;
    int mPieceFrame = 0;
    int mPieceGeneration = -1;
    // A turned picture as last kept (turnedPicture): the copy, where it goes from the whole
    // pixel of the origin, and the source and place it was made for; the place seen last.
    QPixmap mTurned;
    QPoint mTurnedAt;
    qint64 mTurnedSource = 0;
    QTransform mTurnedPlace;
    qint64 mTurnSeenSource = 0;
    QTransform mTurnSeenPlace;
    // The tinted or brightened copy of the last pixmap drawn.
    QPixmap mLook;
    qint64 mLookSource = 0;
    QColor mLookTint;
    double mLookAmount = 0;
    double mLookBright = 0;
};
