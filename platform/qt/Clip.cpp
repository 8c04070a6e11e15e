#include "platform/qt/Clip.h"

#include "platform/qt/ArtCache.h"

#include <algorithm>
#include <cmath>

namespace {

/// What a clip outside any tree with artwork draws from: no root, so it finds and keeps nothing.
ArtCache& noArt()
{
    static ArtCache none;
    return none;
}

/// The nearest clip at or above `item`, or null.
Clip* clipAt(QGraphicsItem* item)
{
    for (; item; item = item->parentItem())
        if (auto* c = dynamic_cast<Clip*>(item))
            return c;
    return nullptr;
}

} // namespace

Clip::Clip(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    mTime.onFrameChanged = [this] { frameChanged(); };
    if (Clip* above = clipAt(parent))
        mArt = above->mArt;
    // The base constructor set the parent before this clip's own itemChange could see it.
    attachTo(parent);
}

void Clip::setArtCache(ArtCache* art)
{
    adoptArt(art);
}

ArtCache& Clip::art() const
{
    return mArt ? *mArt : noArt();
}

void Clip::adoptArt(ArtCache* art)
{
    if (art == mArt)
        return;
    mArt = art;
    mPiece = nullptr;
    // What was read while there was no artwork is read again.
    if (mFramesFromArt)
        mTime.setFrameCount(this->art().countFrames(mFile, mPrefix));
    refreshBounds();
    for (Clip* k : mKids)
        if (!k->mArt)
            k->adoptArt(art);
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
    mTime.play();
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
    mTime.setFrameCount(art().countFrames(file, prefix));
    mFramesFromArt = true;
    refreshBounds();
}

void Clip::setFrameCount(int n)
{
    mFramesFromArt = false;
    mTime.setFrameCount(n);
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
    if (change == ItemParentHasChanged && !mArt)
        if (Clip* above = clipAt(parentItem()); above && above->mArt)
            adoptArt(above->mArt);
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
    return mPrefix.isEmpty() ? mId : mPrefix + QString::number(mTime.currentFrame());
}

bool Clip::hasArt() const
{
    return !mFile.isEmpty() && art().has(mFile, artId());
}

void Clip::refreshBounds()
{
    QRectF b;
    if (!mArea && !mFile.isEmpty())
        b = art().bounds(mFile, artId());
    if (!mMaskFile.isEmpty() && !b.isEmpty()) {
        const QRectF m = art().bounds(mMaskFile, mMaskId).translated(-pos());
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
    mTime.addLabel(label.toStdString(), frame);
}

int Clip::frameOf(const QString& label) const
{
    return mTime.frameOf(label.toStdString());
}

void Clip::gotoAndPlay(int frame)
{
    markLive();
    mTime.gotoAndPlay(frame);
}

void Clip::gotoAndPlay(const QString& label)
{
    if (int f = frameOf(label))
        gotoAndPlay(f);
}

void Clip::gotoAndStop(int frame)
{
    mTime.gotoAndStop(frame);
}

void Clip::gotoAndStop(const QString& label)
{
    if (int f = frameOf(label))
        gotoAndStop(f);
}

void Clip::setScript(int frame, Script script)
{
    mTime.setScript(frame, [this, s = std::move(script)] { s(*this); });
}

void Clip::frameChanged()
{
    if (!mPrefix.isEmpty()) {
        refreshBounds();
        update();
    }
}

void Clip::advance()
{
    mTime.advance();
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
    bool live = mTime.isPlaying();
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
    return art().hitShape(mFile, artId(), mapFromScene(scenePoint));
}
