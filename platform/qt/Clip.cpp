#include "platform/qt/Clip.h"

#include "platform/qt/ArtCache.h"
#include "platform/qt/DevicePixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

Clip::Clip(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    // The base constructor set the parent before this clip's own itemChange could see it.
    attachTo(parent);
}

Clip::~Clip()
{
    // Qt deletes the children after this destructor: they must not reach back into it.
    for (Clip* k : mKids)
        k->mClipParent = nullptr;
    mKids.clear();
    detach();
}

void Clip::attachTo(QGraphicsItem* parent)
{
    Clip* p = dynamic_cast<Clip*>(parent);
    if (p == mClipParent)
        return;
    detach();
    mClipParent = p;
    if (p) {
        p->mKids.push_back(this);
        if (mLive) {
            mLive = false;
            markLive();
        }
    }
}

void Clip::markLive()
{
    for (Clip* c = this; c && !c->mLive; c = c->mClipParent)
        c->mLive = true;
}

void Clip::play()
{
    mPlaying = true;
    markLive();
}

void Clip::detach()
{
    if (!mClipParent)
        return;
    auto& kids = mClipParent->mKids;
    kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
    mClipParent = nullptr;
}

void Clip::setArt(const QString& file, const QString& id)
{
    mPiece = nullptr;
    mFile = file;
    mId = id;
    mPrefix.clear();
    refreshBounds();
}

void Clip::setFrameArt(const QString& file, const QString& prefix)
{
    mPiece = nullptr;
    mFile = file;
    mPrefix = prefix;
    mId.clear();
    mFrames = std::max(1, ArtCache::instance().countFrames(file, prefix));
    mFrame = std::min(mFrame, mFrames);
    refreshBounds();
}

void Clip::setFrameCount(int n)
{
    mFrames = std::max(1, n);
    mFrame = std::min(mFrame, mFrames);
}

void Clip::setFallback(const QRectF& rect, QColor fill, QColor outline)
{
    mFallback = rect;
    mFallbackFill = fill;
    mFallbackLine = outline;
    refreshBounds();
}

void Clip::setArea(const QRectF& rect)
{
    mArea = true;
    mFallback = rect;
    setFlag(ItemHasNoContents, true);
    refreshBounds();
}

void Clip::setMaskArt(const QString& file, const QString& id)
{
    mMaskFile = file;
    mMaskId = id;
    refreshBounds();
}

QVariant Clip::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A masked clip's bounds are the mask's, fixed in the parent: they move against this clip.
    if (change == ItemPositionChange && !mMaskFile.isEmpty())
        prepareGeometryChange();
    if (change == ItemPositionHasChanged && !mMaskFile.isEmpty())
        refreshBounds();
    if (change == ItemParentHasChanged)
        attachTo(parentItem());
    return QGraphicsObject::itemChange(change, value);
}

void Clip::setBlur(double radius)
{
    mPiece = nullptr;
    mBlur = radius;
    refreshBounds();
}

QString Clip::artId() const
{
    return mPrefix.isEmpty() ? mId : mPrefix + QString::number(mFrame);
}

bool Clip::hasArt() const
{
    return !mFile.isEmpty() && ArtCache::instance().has(mFile, artId());
}

void Clip::refreshBounds()
{
    QRectF b;
    if (!mArea && !mFile.isEmpty())
        b = ArtCache::instance().bounds(mFile, artId());
    if (!mMaskFile.isEmpty() && !b.isEmpty()) {
        const QRectF m = ArtCache::instance().bounds(mMaskFile, mMaskId).translated(-pos());
        b = m.isEmpty() ? b : b.intersected(m);
    }
    if (b.isEmpty())
        b = mFallback;
    else if (mBlur > 0)
        b.adjust(-2 * mBlur, -2 * mBlur, 2 * mBlur, 2 * mBlur);
    if (b != mBounds) {
        prepareGeometryChange();
        mBounds = b;
    }
}

QRectF Clip::boundingRect() const
{
    // Antialiased edges and whole-pixel snapping may reach one unit past the art.
    return mArea || mBounds.isEmpty() ? mBounds : mBounds.adjusted(-1, -1, 1, 1);
}

void Clip::addLabel(const QString& label, int frame)
{
    mLabels.insert(label, frame);
}

int Clip::frameOf(const QString& label) const
{
    return mLabels.value(label, 0);
}

void Clip::gotoAndPlay(int frame)
{
    play();
    enter(frame);
}

void Clip::gotoAndPlay(const QString& label)
{
    if (int f = frameOf(label))
        gotoAndPlay(f);
}

void Clip::gotoAndStop(int frame)
{
    mPlaying = false;
    enter(frame);
}

void Clip::gotoAndStop(const QString& label)
{
    if (int f = frameOf(label))
        gotoAndStop(f);
}

void Clip::setScript(int frame, Script script)
{
    mScripts[frame] = std::move(script);
}

void Clip::enter(int frame)
{
    frame = std::clamp(frame, 1, mFrames);
    const bool changed = frame != mFrame;
    mFrame = frame;
    if (changed && !mPrefix.isEmpty()) {
        refreshBounds();
        update();
    }
    // A script that jumps runs the target's script too; a loop of jumps stops at a fixed depth.
    auto it = mScripts.find(frame);
    if (it == mScripts.end() || mScriptDepth > 8)
        return;
    ++mScriptDepth;
    Script s = it->second;
    s(*this);
    --mScriptDepth;
}

void Clip::advance()
{
    if (!mPlaying)
        return;
    enter(mFrame >= mFrames ? 1 : mFrame + 1);
}

void Clip::advanceTree()
{
    if (!mLive)
        return;
    advance();
    // By index over the clips present at the start: a frame script may add clips (they begin
    // with the next tick) or delete some while the walk goes on.
    const size_t n = mKids.size();
    for (size_t i = 0; i < n && i < mKids.size(); ++i)
        if (mKids[i]->type() == Type)
            mKids[i]->advanceTree();
    // Read after the walk: a script may have started something here or below.
    bool live = mPlaying;
    for (size_t i = 0; i < mKids.size() && !live; ++i)
        live = mKids[i]->mLive && mKids[i]->type() == Type;
    mLive = live;
}

void Clip::setTint(QColor color, double amount)
{
    if (color == mTint && amount == mTintAmount)
        return;
    mTint = color;
    mTintAmount = std::clamp(amount, 0.0, 1.0);
    update();
}

void Clip::clearTint()
{
    setTint(QColor(), 0);
}

void Clip::setBrightness(double b)
{
    // Steps of 1/50 are invisible and let a moving vessel reuse its shaded pixmap.
    b = std::round(std::clamp(b, -1.0, 1.0) * 50) / 50;
    if (b == mBright)
        return;
    mBright = b;
    update();
}

void Clip::addPart(const QString& name, Clip* part)
{
    if (!part)
        return;
    if (part->parentItem() != this && !isAncestorOf(part))
        part->setParentItem(this);
    mParts.insert(name, part);
}

Clip* Clip::part(const QString& name) const
{
    if (Clip* p = mParts.value(name, nullptr))
        return p;
    for (Clip* p : mParts)
        if (Clip* q = p->part(name))
            return q;
    return nullptr;
}

bool Clip::hitBox(QPointF scenePoint) const
{
    return sceneBoundingRect().contains(scenePoint);
}

bool Clip::hitBox(const Clip& other) const
{
    return sceneBoundingRect().intersects(other.sceneBoundingRect());
}

bool Clip::hitShape(QPointF scenePoint) const
{
    if (!hasArt())
        return hitBox(scenePoint);
    return ArtCache::instance().hitShape(mFile, artId(), mapFromScene(scenePoint));
}

const QPixmap& Clip::looked(const ArtCache::Piece& pc)
{
    const QPixmap& src = pc.pixmap;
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
    auto it = pc.looks.constFind(key);
    if (it == pc.looks.constEnd()) {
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
        // A few looks per piece: a vessel sliding through shades or colours must not pile up.
        constexpr qsizetype kLooks = 8;
        if (pc.looks.size() >= kLooks)
            pc.looks.clear();
        it = pc.looks.insert(key, QPixmap::fromImage(img));
    }
    mLook = it.value();
    mLookSource = src.cacheKey();
    mLookTint = mTint;
    mLookAmount = mTintAmount;
    mLookBright = mBright;
    return mLook;
}

const ArtCache::Piece* Clip::pieceFor(const QTransform& wt, bool stretch, double scale)
{
    if (mFile.isEmpty())
        return nullptr;
    ArtCache& art = ArtCache::instance();
    const double q = ArtCache::quantise(stretch ? wt.m11() : scale);
    const double qy = stretch ? ArtCache::quantise(wt.m22()) : q;
    if (mPiece && mPieceScale == q && mPieceScaleY == qy && mPieceFrame == mFrame
        && mPieceGeneration == art.generation())
        return static_cast<const ArtCache::Piece*>(mPiece);
    const ArtCache::Piece* pc = stretch ? art.stretched(mFile, artId(), wt.m11(), wt.m22())
                                        : art.piece(mFile, artId(), scale, mBlur);
    mPiece = pc;
    mPieceScale = q;
    mPieceScaleY = qy;
    mPieceFrame = mFrame;
    mPieceGeneration = art.generation();
    return pc;
}

namespace {

// Unrotated and uniformly scaled: a pixmap made for that scale is drawn at a whole pixel.
bool uniformAxes(const QTransform& wt)
{
    return wt.type() <= QTransform::TxScale && wt.m11() > 0 && wt.m22() > 0
        && std::abs(wt.m11() - wt.m22()) < 1e-6;
}

bool samePlace(const QTransform& a, const QTransform& b)
{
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
    const ArtCache::Piece* pc = pieceFor(wt, false, scale);
    if (!pc)
        return false;
    const QPixmap& pm = looked(*pc);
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

void Clip::setMergeNext(Clip* next)
{
    mMergeNext = next;
    mMerged = QPixmap();
}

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
    if (mMerged.isNull() || mMergedMine != mine.cacheKey() || mMergedTheirs != theirs->cacheKey()
        || mMergedShift != nat - at) {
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
    const double scale = uniform ? wt.m11() : 1;
    const ArtCache::Piece* pc = pieceFor(wt, stretch, scale);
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
    const QPixmap& pm = looked(*pc);
    if (!plain) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(QPointF(pc->offset), pm);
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
    const ArtCache::Piece* mask = ArtCache::instance().piece(mMaskFile, mMaskId, scale);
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
