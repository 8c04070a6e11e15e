// Painting a clip: the cached piece for the painter's scale, tinted or brightened copies, the
// whole-pixel copy of upright pictures, masked and merged pictures, and the fallback drawing.

#include "platform/qt/ArtCache.h"
#include "platform/qt/Clip.h"
#include "platform/qt/DevicePixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

const QPixmap& Clip::looked(const ArtCache::PieceRef& pc)
{
    const QPixmap& src = pc->pixmap;
    const bool tinted = mTint.isValid() && mTintAmount > 0;
    if (!tinted && mBright == 0)
        return src;
    if (mLookSource == src.cacheKey() && mLookTint == mTint && mLookAmount == mTintAmount
        && mLookBright == mBright)
        return mLook;
    // Kept with the piece: a tinted animation (a precipitate puff, a coloured glow) meets the
    // same frames again and again, and clips of one colour share them.
    const QString key = QString::number(tinted ? mTint.rgba() : 0, 16) + '|'
        + QString::number(tinted ? mTintAmount : 0) + '|' + QString::number(mBright);
    mLook = art().look(pc, key, [&] {
        QImage img = src.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        if (tinted) {
            QColor c = mTint;
            c.setAlphaF(static_cast<float>(mTintAmount));
            p.fillRect(img.rect(), c);
        }
        if (mBright != 0) {
            QColor c = mBright < 0 ? QColor(Qt::black) : QColor(Qt::white);
            c.setAlphaF(static_cast<float>(std::abs(mBright)));
            p.fillRect(img.rect(), c);
        }
        p.end();
        return QPixmap::fromImage(img);
    });
    mLookSource = src.cacheKey();
    mLookTint = mTint;
    mLookAmount = mTintAmount;
    mLookBright = mBright;
    return mLook;
}

ArtCache::PieceRef Clip::pieceFor(const QTransform& wt, bool stretch, double scale)
{
    if (mFile.isEmpty())
        return nullptr;
    ArtCache& art = this->art();
    const double q = stretch ? ArtCache::stretchStep(wt.m11()) : ArtCache::quantise(scale);
    const double qy = stretch ? ArtCache::stretchStep(wt.m22()) : q;
    if (mPiece && mPieceScale == q && mPieceScaleY == qy && mPieceFrame == mTime.currentFrame()
        && mPieceGeneration == art.generation()) {
        art.touch(mPiece);
        return mPiece;
    }
    mPiece = stretch ? art.stretched(mFile, artId(), wt.m11(), wt.m22())
                     : art.piece(mFile, artId(), scale, mBlur);
    mPieceScale = q;
    mPieceScaleY = qy;
    mPieceFrame = mTime.currentFrame();
    mPieceGeneration = art.generation();
    return mPiece;
}

namespace {

// Unrotated and uniformly scaled: a pixmap made for that scale is drawn at a whole pixel.
bool uniformAxes(const QTransform& wt)
{
    // Mirrored pictures have a negative factor and fail here. The tolerance absorbs rounding from
    // multiplied parent transforms: 1.5 against 1.5000001 passes, 1.5 against 1.6 does not.
    return wt.type() <= QTransform::TxScale && wt.m11() > 0 && wt.m22() > 0
        && std::abs(wt.m11() - wt.m22()) < 1e-6;
}

bool samePlace(const QTransform& a, const QTransform& b)
{
    // Tolerances are needed because one transform is multiplied up from the neighbouring clip and
    // the other comes from the painter. The four off-axis terms are summed, so a turned transform
    // on either side is a mismatch.
    return std::abs(a.m11() - b.m11()) < 1e-9 && std::abs(a.m22() - b.m22()) < 1e-9
        && std::abs(a.m12()) + std::abs(a.m21()) + std::abs(b.m12()) + std::abs(b.m21()) < 1e-12
        && std::abs(a.dx() - b.dx()) < 1e-6 && std::abs(a.dy() - b.dy()) < 1e-6;
}

} // namespace

bool Clip::devicePicture(const QTransform& wt, const QPixmap*& shown, QPoint& at)
{
    if (mArea || mBlur > 0 || !uniformAxes(wt))
        return false;
    const double scale = wt.m11();
    const ArtCache::PieceRef pc = pieceFor(wt, false, scale);
    if (!pc)
        return false;
    const QPixmap& pm = looked(pc);
    if (!mMaskFile.isEmpty()) {
        shown = maskedPicture(pm, pc->offset, scale, wt, at);
        return shown != nullptr;
    }
    if (&pm == &pc->pixmap && !pc->bands.empty())
        return false;
    const QPointF o = wt.map(QPointF(0, 0));
    at = QPoint(static_cast<int>(std::lround(o.x())) + pc->offset.x(),
        static_cast<int>(std::lround(o.y())) + pc->offset.y());
    shown = &pm;
    return true;
}

const QPixmap* Clip::turnedPicture(
    const QPixmap& pm, QPoint offset, const QTransform& wt, QPoint& at)
{
    // The place without its whole pixels: a picture that only moves by whole pixels is the same.
    const QPointF o = wt.map(QPointF(0, 0));
    // Floor keeps the remainder from 0 up to 1 on both sides of zero: 100.25 splits into 100 and
    // 0.25, -0.25 into -1 and 0.75. Moving from 100.25 to 103.25 therefore leaves `place`
    // unchanged.
    const QPoint whole(static_cast<int>(std::floor(o.x())), static_cast<int>(std::floor(o.y())));
    const QTransform place(
        wt.m11(), wt.m12(), wt.m21(), wt.m22(), o.x() - whole.x(), o.y() - whole.y());
    const qint64 source = pm.cacheKey();
    if (source != mTurnedSource || place != mTurnedPlace) {
        // Something turning as it moves (a glass tilting to pour) is drawn filtered as it goes;
        // what lies still at a turn (a tube between two vessels) is turned once and copied.
        const bool again = source == mTurnSeenSource && place == mTurnSeenPlace;
        mTurnSeenSource = source;
        mTurnSeenPlace = place;
        // The first sight of a place is only noted and the caller draws filtered; the second in a
        // row builds the copy. An older copy stays in `mTurned` meanwhile and serves again if the
        // clip returns to its place.
        if (!again)
            return nullptr;
        // The turned corners set the size, rounded outwards, with one more pixel on each side for
        // smoothed edges.
        const QRect r = place.mapRect(QRectF(QPointF(offset), QSizeF(pm.size())))
                            .toAlignedRect()
                            .adjusted(-1, -1, 1, 1);
        if (r.isEmpty() || r.width() > 4096 || r.height() > 4096)
            return nullptr;
        QImage img(r.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        // Qt applies the left factor first: the picture is turned, then shifted in device pixels
        // so that the corner of `r` falls on the image's (0, 0).
        p.setTransform(place * QTransform::fromTranslate(-r.x(), -r.y()));
        p.drawPixmap(QPointF(offset), pm);
        p.end();
        mTurned = QPixmap::fromImage(std::move(img));
        mTurnedAt = r.topLeft();
        mTurnedSource = source;
        mTurnedPlace = place;
    }
    at = whole + mTurnedAt;
    return &mTurned;
}

void Clip::setMergeNext(Clip* next)
{
    mMergeNext = next;
    // Dropping the merged pixmap forces drawMerged to build a new one for the new neighbour.
    mMerged = QPixmap();
}

// Draws this clip's picture and the next clip's as one pixmap and marks the next clip as done. On
// false nothing has been drawn or marked, and the caller draws `mine` alone.
bool Clip::drawMerged(QPainter* painter, const QTransform& wt, const QPixmap& mine, QPoint at)
{
    // Source-over is associative only at full opacity: otherwise each is drawn on its own.
    Clip* n = mMergeNext;
    if (painter->opacity() < 1 || !n->isVisible() || n->effectiveOpacity() < 1
        || n->flags().testFlag(ItemHasNoContents))
        return false;
    bool ok = false;
    const QTransform wtNext = n->itemTransform(this, &ok) * wt;
    const QPixmap* theirs = nullptr;
    QPoint nat;
    if (!ok || !n->devicePicture(wtNext, theirs, nat))
        return false;
    // Only the distance between the two pictures counts, not where they stand, so a pair moving
    // together reuses its pixmap.
    if (mMerged.isNull() || mMergedMine != mine.cacheKey() || mMergedTheirs != theirs->cacheKey()
        || mMergedShift != nat - at) {
        // With `mine` 20 x 20 at (10, 10) and `theirs` 10 x 10 at (5, 15), the union is 25 x 20 at
        // (5, 10) and the origin kept relative to `at` is (-5, 0).
        const QRect r = QRect(at, mine.size()) | QRect(nat, theirs->size());
        QImage img(r.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.drawPixmap(at - r.topLeft(), mine);
        p.drawPixmap(nat - r.topLeft(), *theirs);
        p.end();
        mMerged = QPixmap::fromImage(std::move(img));
        mMergedMine = mine.cacheKey();
        mMergedTheirs = theirs->cacheKey();
        mMergedShift = nat - at;
        mMergedOrigin = r.topLeft() - at;
    }
    DevicePixels device(*painter);
    painter->drawPixmap(at + mMergedOrigin, mMerged);
    n->mMergedInto = painter;
    n->mMergedPlace = wtNext;
    return true;
}

void Clip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mArea)
        return;
    const QTransform wt = painter->worldTransform();
    // Already drawn into the picture of the clip painted just before, at this very place.
    if (mMergedInto == painter && samePlace(wt, mMergedPlace)) {
        mMergedInto = nullptr;
        return;
    }
    mMergedInto = nullptr;
    if (mMergeNext)
        mMergeNext->mMergedInto = nullptr;
    const bool axes = wt.type() <= QTransform::TxScale && wt.m11() > 0 && wt.m22() > 0;
    const bool uniform = uniformAxes(wt);
    // Unrotated but stretched unevenly (a smoke plume fitted to its vessel): a pixmap made for
    // both scales, also drawn at a whole pixel instead of filtered on every frame.
    const bool stretch = axes && !uniform && mBlur == 0 && mMaskFile.isEmpty();
    const bool plain = uniform || stretch;
    // Turned or mirrored, the piece is made at the step of half an octave at or above the scale
    // it is shown at (at its own size, a picture shown at a third of it takes nine times the
    // pixels it needs; at every scale, each puff of a cloud would have pieces of its own) and
    // drawn filtered through the rest of the transform.
    const double scale = uniform ? wt.m11()
        : stretch                ? 1
                                 : ArtCache::turnStep(std::sqrt(std::abs(wt.determinant())));
    const ArtCache::PieceRef pc = pieceFor(wt, stretch, scale);
    if (!pc) {
        if (mFallback.isEmpty())
            return;
        QColor fill = mFallbackFill;
        if (mTint.isValid() && mTintAmount > 0)
            fill = mTint;
        if (!uniform) {
            painter->setPen(mFallbackLine.alpha() ? QPen(mFallbackLine, 1.5) : QPen(Qt::NoPen));
            painter->setBrush(fill);
            painter->drawRoundedRect(mFallback, 3, 3);
            return;
        }
        // A large board (the formula panel's) is a path filled on every frame, in threads once it
        // is tall: made once at its place within a pixel and copied from then on.
        const QPointF o = wt.map(QPointF(0, 0));
        const QPoint whole(
            static_cast<int>(std::floor(o.x())), static_cast<int>(std::floor(o.y())));
        const QTransform place(scale, 0, 0, scale, o.x() - whole.x(), o.y() - whole.y());
        if (mFallbackDrawn.isNull() || mFallbackRect != mFallback || mFallbackColor != fill
            || mFallbackPlace != place || mFallbackHints != painter->renderHints()) {
            const QRect r = place.mapRect(mFallback).toAlignedRect().adjusted(-2, -2, 2, 2);
            QImage img(r.size(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHints(painter->renderHints());
            p.setTransform(place * QTransform::fromTranslate(-r.x(), -r.y()));
            p.setPen(mFallbackLine.alpha() ? QPen(mFallbackLine, 1.5) : QPen(Qt::NoPen));
            p.setBrush(fill);
            p.drawRoundedRect(mFallback, 3, 3);
            p.end();
            mFallbackDrawn = QPixmap::fromImage(img);
            mFallbackAt = r.topLeft();
            mFallbackRect = mFallback;
            mFallbackColor = fill;
            mFallbackPlace = place;
            mFallbackHints = painter->renderHints();
        }
        DevicePixels device(*painter);
        painter->drawPixmap(whole + mFallbackAt, mFallbackDrawn);
        return;
    }
    const QPixmap& pm = looked(pc);
    if (!plain) {
        const double q = ArtCache::quantise(scale);
        const QTransform shown = QTransform::fromScale(1 / q, 1 / q) * wt;
        QPoint at;
        if (mBlur == 0 && mMaskFile.isEmpty()) {
            if (const QPixmap* kept = turnedPicture(pm, pc->offset, shown, at)) {
                DevicePixels device(*painter);
                painter->drawPixmap(at, *kept);
                return;
            }
        }
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setWorldTransform(shown);
        painter->drawPixmap(QPointF(pc->offset), pm);
        painter->setWorldTransform(wt);
        return;
    }
    const QPixmap* shown = &pm;
    QPoint at;
    if (!mMaskFile.isEmpty()) {
        shown = maskedPicture(pm, pc->offset, scale, wt, at);
        if (!shown)
            return;
    } else {
        const QPointF o = wt.map(QPointF(0, 0));
        at = QPoint(static_cast<int>(std::lround(o.x())) + pc->offset.x(),
            static_cast<int>(std::lround(o.y())) + pc->offset.y());
        if (&pm == &pc->pixmap && !pc->bands.empty()) {
            DevicePixels device(*painter);
            for (const ArtCache::Piece::Band& b : pc->bands)
                painter->drawPixmap(at + b.at, b.pixmap);
            return;
        }
    }
    if (mMergeNext && drawMerged(painter, wt, *shown, at))
        return;
    DevicePixels device(*painter);
    painter->drawPixmap(at, *shown);
}

const QPixmap* Clip::maskedPicture(
    const QPixmap& pm, QPoint offset, double scale, const QTransform& wt, QPoint& at)
{
    const ArtCache::PieceRef mask = art().piece(mMaskFile, mMaskId, scale);
    if (!mask)
        return nullptr;
    const QPoint shift(static_cast<int>(std::lround(pos().x() * scale)),
        static_cast<int>(std::lround(pos().y() * scale)));
    if (mMasked.isNull() || mMaskedSource != pm.cacheKey() || mMaskedMask != mask->pixmap.cacheKey()
        || mMaskedShift != shift) {
        QImage img(mask->pixmap.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.drawPixmap(0, 0, mask->pixmap);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.drawPixmap(offset + shift - mask->offset, pm);
        p.end();
        mMasked = QPixmap::fromImage(img);
        mMaskedSource = pm.cacheKey();
        mMaskedMask = mask->pixmap.cacheKey();
        mMaskedShift = shift;
    }
    const QPointF o = wt.map(QPointF(0, 0));
    at = QPoint(static_cast<int>(std::lround(o.x())) - shift.x() + mask->offset.x(),
        static_cast<int>(std::lround(o.y())) - shift.y() + mask->offset.y());
    return &mMasked;
}
