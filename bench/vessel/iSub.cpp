#include "bench/vessel/iSub.h"

#include "bench/iLab.h"
#include "bench/vessel/cEffectClips.h"
#include "bench/vessel/cGlassLevel.h"
#include "bench/vessel/cLayerLayout.h"
#include "bench/vessel/iDevice.h"
#include "bench/vessel/iFire.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cIndicator.h"
#include "core/cMatter.h"
#include "platform/iRandom.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/DevicePixels.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>

namespace {

constexpr double kArtWidth = 94.55; ///< width of the band pieces in layer.svg
constexpr double kFull = 85; ///< body height of a full vessel in units
constexpr double kPieceH = 3; ///< height of the bottom and top pieces
constexpr double kBubbleSpan = 80; ///< height of the bubble picture
const QString kLayerArt = QStringLiteral("layer.svg");

QColor rgb(std::uint32_t c)
{
    return QColor::fromRgb(static_cast<QRgb>(c & 0xFFFFFF));
}

/// Where an unrotated piece lands in device pixels, its edges rounded to the nearest pixel so
/// that bands stacked on one another meet without a seam or an overlap; empty when the painter
/// turns or mirrors the piece.
QRect devicePixels(const QTransform& wt, const QRectF& r)
{
    if (wt.type() > QTransform::TxScale || wt.m11() <= 0 || wt.m22() <= 0)
        return {};
    const QRectF d = wt.mapRect(r);
    return QRect(
        QPoint(static_cast<int>(std::lround(d.left())), static_cast<int>(std::lround(d.top()))),
        QPoint(static_cast<int>(std::lround(d.right())) - 1,
            static_cast<int>(std::lround(d.bottom())) - 1));
}

/// A piece of a band that covers a rectangle the layout sets.
class RectPiece : public Clip {
public:
    explicit RectPiece(QGraphicsItem* parent)
        : Clip(parent)
    {
    }
    void setRect(const QRectF& r)
    {
        if (r == mRect)
            return;
        prepareGeometryChange();
        mRect = r;
    }
    QRectF boundingRect() const override { return mRect; }

protected:
    QRectF mRect;
};

/// A pattern tile repeated over the band's body; one frame per pattern number.
class PatternFill final : public RectPiece {
public:
    PatternFill(const QString& prefix, int frames, QGraphicsItem* parent)
        : RectPiece(parent)
        , mPrefix(prefix)
    {
        setFrameCount(frames);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (mRect.isEmpty())
            return;
        const QTransform wt = p->worldTransform();
        const QRect px = devicePixels(wt, mRect);
        // Upright, the tile is made for the painter's scales and laid in whole device pixels:
        // an unfiltered fill, far cheaper than a smoothed texture under a scale.
        const double sx = px.isEmpty() ? 1 : ArtCache::quantise(wt.m11());
        const double sy = px.isEmpty() ? 1 : ArtCache::quantise(wt.m22());
        const QString file = mPrefix + QString::number(currentFrame()) + QStringLiteral(".svg");
        if (file != mFile || sx != mScaleX || sy != mScaleY) {
            const ArtCache::PieceRef tile = art().stretched(file, QStringLiteral("tile"), sx, sy);
            mBrush = tile ? QBrush(tile->pixmap) : QBrush();
            mFile = file;
            mScaleX = sx;
            mScaleY = sy;
        }
        if (mBrush.style() == Qt::NoBrush)
            return;
        if (px.isEmpty()) {
            p->fillRect(mRect, mBrush);
            return;
        }
        const QPointF o = wt.map(QPointF(0, 0));
        DevicePixels device(*p);
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setBrushOrigin(
            QPoint(static_cast<int>(std::lround(o.x())), static_cast<int>(std::lround(o.y()))));
        p->fillRect(px, mBrush);
    }

private:
    QString mPrefix;
    QString mFile;
    double mScaleX = 0;
    double mScaleY = 0;
    QBrush mBrush;
};

/// The band's body: a plain rectangle in the band's colour. The one-unit piece of the artwork
/// stretched to the band's height would stretch its antialiased margin with it and smear the
/// colour far above the band's top (a third of the band's height and more).
class BodyFill final : public RectPiece {
public:
    explicit BodyFill(QGraphicsItem* parent)
        : RectPiece(parent)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (mRect.isEmpty())
            return;
        const QColor c = tint().isValid() ? tint() : QColor(Qt::white);
        const QColor solid(c.red(), c.green(), c.blue());
        const QRect px = devicePixels(p->worldTransform(), mRect);
        if (px.isEmpty()) {
            p->fillRect(mRect, solid);
            return;
        }
        DevicePixels device(*p);
        p->setRenderHint(QPainter::Antialiasing, false);
        p->fillRect(px, solid);
    }
};

/// Clips its children to the band's body, so bubbles and the cloud stay inside the layer.
class BandBox final : public RectPiece {
public:
    explicit BandBox(QGraphicsItem* parent)
        : RectPiece(parent)
    {
        setFlag(ItemClipsChildrenToShape, true);
        setFlag(ItemHasNoContents, true);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QPainterPath shape() const override
    {
        QPainterPath p;
        p.addRect(mRect);
        return p;
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { }
};

} // namespace

iSub::iSub(std::shared_ptr<cMatter> portion, iDevice& vessel)
    : Clip(vessel.iCtn)
    , cM(std::move(portion))
    , iCtn(&vessel)
{
    iName = cM ? cM->cSignReturn() : std::string();
    iWdth = vessel.iType == "TT" ? 40 : 94.55;
    mWidth = iWdth;
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    setFrameCount(4);
    buildParts();
    gotoAndStop(1);
    iRefresh();
}

iSub::~iSub()
{
    removeFlame();
}

void iSub::buildParts()
{
    mSub = new Clip(this);
    mSub->setFlag(ItemHasNoContents, true);
    addPart(QStringLiteral("Sub"), mSub);

    mMuch = new Clip(mSub);
    mMuch->setFlag(ItemHasNoContents, true);
    mSub->addPart(QStringLiteral("SubMuch"), mMuch);
    mSub->addPart(QStringLiteral("SubColor"), mMuch);
    auto piece = [this](const QString& id) {
        auto* c = new Clip(mMuch);
        c->setArt(kLayerArt, id);
        c->setAcceptedMouseButtons(Qt::NoButton);
        mMuch->addPart(id, c);
        return c;
    };
    mBac3 = piece(QStringLiteral("bac3"));
    mBac1 = new BodyFill(mMuch);
    mMuch->addPart(QStringLiteral("bac1"), mBac1);
    mBac2 = piece(QStringLiteral("bac2"));
    if (!mBac2->hasArt()) {
        mBac2->setFallback(QRectF(-kArtWidth / 2, -2, kArtWidth, 2), Qt::white);
        mBac3->setFallback(QRectF(-kArtWidth / 2, -3, kArtWidth, 3), Qt::white);
    }

    mPt = new PatternFill(QStringLiteral("patterns/p"), 6, mSub);
    mSub->addPart(QStringLiteral("SubPt"), mPt);
    mPtn = new PatternFill(QStringLiteral("patterns/pl"), 4, mSub);
    mSub->addPart(QStringLiteral("SubPtn"), mPtn);

    mSurface = new Clip(mSub);
    mSurface->setArt(kLayerArt, QStringLiteral("SubSurface"));
    mSub->addPart(QStringLiteral("SubSurface"), mSurface);

    // Bubbles, the precipitate and the mist are made when first asked for: most layers never
    // show them, and every part costs the scene a little on every frame.
}

Clip* iSub::band()
{
    if (!mBand) {
        mBand = new BandBox(mSub);
        static_cast<BandBox*>(mBand)->setRect(QRectF(-mWidth / 2, -mDrawH, mWidth, mDrawH));
    }
    return mBand;
}

Clip* iSub::bubblePicture()
{
    if (!mBubble) {
        mBubble = new Clip(band());
        mBubble->setFrameArt(QStringLiteral("effects/LayerBubble.svg"), QStringLiteral("f"));
        mBubble->setFrameCount(std::max(2, mBubble->totalFrames()));
        mBubbleNext = new Clip(mBubble);
        mBubbleNext->setFrameArt(QStringLiteral("effects/LayerBubble.svg"), QStringLiteral("f"));
        mBubbleNext->setPos(0, kBubbleSpan);
        mBubbleClips = new Clip(mBubble);
        mBubbleClips->setFlag(ItemHasNoContents, true);
        mBubble->setVisible(false);
        mSub->addPart(QStringLiteral("Bubble"), mBubble);
    }
    return mBubble;
}

Clip* iSub::precipitatePicture()
{
    if (!mPre && !mPreGone) {
        mPre = new Clip(band());
        mPre->setFlag(ItemHasNoContents, true);
        // The cloud shows at once, while the solution it forms in may still be fading in.
        mPre->setFlag(ItemIgnoresParentOpacity, true);
        mPre->setFrameCount(2);
        mPre->setVisible(false);
        mPre->setTransform(QTransform::fromScale(mWidth / kArtWidth, std::max(0.05, mDrawH / 60)));
        mSub->addPart(QStringLiteral("movPre"), mPre);
    }
    return mPre;
}

double iSub::tilt() const
{
    return iCtn->iD ? iCtn->iD->rotation() : 0;
}

void iSub::levelWithTilt(double t)
{
    // The band stays level while the glass tilts: in the body's frame it turns by -t, inside a
    // container that is scaled unevenly to the slot (so S^-1 R S, not a plain rotation).
    if (t == 0) {
        if (!transform().isIdentity())
            setTransform(QTransform());
        return;
    }
    const QTransform s = parentItem() ? parentItem()->transform() : QTransform();
    const QTransform r = QTransform().rotate(-t);
    setTransform(s * r * s.inverted());
}

// --- refresh ----------------------------------------------------------------------------------

void iSub::iScanLife()
{
    if (!iLife || (cM && cM->cLife))
        return;
    handOverCloud();
    if (iIsIgn && iCtn->iEffect == "Glow")
        iCtn->doEffect(this, "");
    removeFlame();
    mFading = false;
    isAdding = false;
    iLife = false;
    gotoAndStop(1);
    mSub->setVisible(false);
    iCtn->iRemove(iName);
}

void iSub::iRefresh()
{
    iScanLife();
    if (!iLife)
        return;
    if (iF)
        iF->iProg();
    const int state = cM->cState;
    if (state != iPreState) {
        showState(state);
        iPreState = state;
    }
    switch (state) {
    case 1:
        flame();
        size();
        surfaceLine(true);
        mistUp();
        break;
    case 2:
        bubbles();
        size();
        surfaceLine(cM->cIsSurf);
        evaporation();
        break;
    case 3:
        flame();
        placePieces();
        break;
    case 4: {
        bubbles();
        precipitateUp();
        size();
        surfaceLine(cM->cIsSurf);
        cGroup* g = iCtn->group();
        const cMatter* water = g ? g->cGetWater() : nullptr;
        if (water && water->cVol > 0) {
            // An indicator colours the water by its pH, strongly from a few drops; any other
            // solute by how near saturation it is.
            if (const auto ind
                = cIndicator::look(cM->cName, g->cGetpH(), cM->cMass / water->cMass)) {
                for (Clip* c : { mBac1, mBac2, mBac3 })
                    c->setTint(rgb(ind->colour));
                mMuch->setOpacity(ind->alpha);
                break;
            }
            const double ratio = cM->cVol / water->cVol;
            const double limit = cM->cSolu / 100;
            mMuch->setOpacity(ratio < limit && limit > 0 ? cM->cAlp4 * ratio / limit : cM->cAlp4);
        }
        break;
    }
    default:
        break;
    }
    placeFlame();
}

void iSub::showState(int state)
{
    const int frame = state == 1 ? 2 : state == 2 || state == 4 ? 3 : state == 3 ? 4 : 1;
    const bool entering = currentFrame() != frame;
    if (entering)
        gotoAndStop(frame);
    mSub->setVisible(frame != 1);
    mPt->setVisible(frame == 2);
    mPtn->setVisible(frame == 3);
    auto fadeIn = [this] {
        setOpacity(0);
        mFading = true;
    };
    switch (state) {
    case 2:
        if (entering) {
            if (mBubble)
                mBubble->setOpacity(0);
            mPtn->gotoAndStop(static_cast<int>(std::lround(cM->cPtn2)));
            mPtn->setOpacity(cM->cAlp2);
        }
        mMuch->setOpacity(cM->cAlp2 != 1 ? cM->cAlp2 : cM->cAlp);
        for (Clip* c : { mBac1, mBac2, mBac3 })
            c->setTint(rgb(cM->cColor));
        break;
    case 1:
        if (entering) {
            if (!cM->cNew)
                fadeIn();
            mPt->gotoAndStop(static_cast<int>(std::lround(cM->cPtn1)));
        }
        mMuch->setOpacity(cM->cAlp);
        for (Clip* c : { mBac1, mBac2, mBac3 })
            c->setTint(rgb(cM->cColor));
        break;
    case 3:
        if (entering)
            fadeIn();
        // A white gas (air, steam) is not drawn; a coloured one shows faintly.
        mMuch->setOpacity((cM->cColor & 0xFFFFFF) == 0xFFFFFF ? 0 : 0.2);
        for (Clip* c : { mBac1, mBac2, mBac3 })
            c->setTint(rgb(cM->cColor));
        break;
    case 4:
        if (entering) {
            if (mBubble)
                mBubble->setOpacity(0);
            fadeIn();
        }
        for (Clip* c : { mBac1, mBac2, mBac3 })
            c->setTint(rgb(cM->cSoluColor));
        break;
    default:
        break;
    }
}

void iSub::size()
{
    double target = cM->cVol;
    if (cM->cState == 4) {
        cGroup* g = iCtn->group();
        if (const cMatter* water = g ? g->cGetWater() : nullptr)
            target = water->cVol;
    }
    if (!std::isfinite(target) || target < 0)
        target = 0;
    if (cM->cNew) {
        cM->cNew = false;
        isAdding = true;
        realSize = 0;
    } else if (!isAdding && target - last_vol > 10) {
        isAdding = true;
        realSize = last_vol;
    }
    if (isAdding) {
        realSize += 0.3 * (target + 5 - realSize);
        if (realSize >= target) {
            realSize = target;
            isAdding = false;
            last_vol = target;
        }
    } else {
        realSize = target;
        last_vol = target;
    }
    auto dev = iCtn->device();
    const double cap = dev ? dev->cVol : 0;
    mBody = cap > 0 ? std::round(realSize / cap * kFull) : 0;
    mSolidH = cM->cState == 1 ? solidDrawn() : mBody;
    placePieces();
}

double iSub::solidDrawn() const
{
    auto dev = iCtn->device();
    const double cap = dev ? dev->cVol : 0;
    if (!(cap > 0))
        return mBody;
    // A precipitate under its liquid is a loose floc, many times the volume of the solid: its
    // layer's height shows how much came out. Dry, it is as dense as any powder.
    cGroup* g = iCtn->group();
    const cMatter* water = g ? g->cGetWater() : nullptr;
    const bool loose = mSediment && water && water->cState == 2 && water->cVol > 0;
    double h = realSize * (loose ? kLoose : 1) / cap * kFull;
    // More than a trace never disappears into a line a pixel high.
    if (cM->cMass >= kTrace) {
        const double sy = iCtn->iCtn ? iCtn->iCtn->transform().m22() : 1;
        h = std::max(h, kMinSolidPx / (sy > 0 ? sy : 1));
    }
    if (mSediment) {
        // It builds up on the bottom while its cloud settles.
        const double u = std::clamp(
            static_cast<double>(mTime - kSettleFrom) / (kSettleTo - kSettleFrom), 0.0, 1.0);
        h *= u * u * (3 - 2 * u);
    }
    return h;
}

double iSub::pileHeight() const
{
    return iLife && cM && cM->cState == 1 ? mSolidH : iGetHt(2);
}

bool iSub::clouding() const
{
    return std::any_of(
        mPreBalls.begin(), mPreBalls.end(), [](const Clip* b) { return b->isPlaying(); });
}

void iSub::place(double stackY)
{
    mStackY = stackY;
    if (tilt() == 0)
        setPos(0, stackY);
    else
        placePieces();
}

void iSub::placePieces()
{
    const double t = tilt();
    mWidth = t > -60 ? iWdth / std::cos(t * std::numbers::pi / 180) : 2 * iWdth;
    levelWithTilt(t);
    const bool gas = cM && cM->cState == 3;
    // Only the lowest band has the rounded bottom piece and only the band with the surface its
    // top piece: where two translucent bands overlap, their pieces would show as a dark seam.
    const bool onBottom = mStackY > -0.5;
    if (t == 0) {
        setPos(0, mStackY);
        // A coloured gas fills the free space up to the rim and a little beyond: the vessel's
        // mask keeps it inside the glass.
        mDrawH = gas                ? std::max(0.0, kFull + 10 + mStackY)
            : cM && cM->cState == 1 ? mSolidH
                                    : mBody;
    } else {
        layTilted(t, gas, onBottom);
    }
    const double sx = mWidth / kArtWidth;
    if (gas) {
        mBac3->setVisible(false);
        mBac2->setVisible(false);
        mBac1->setVisible(mDrawH > 0);
        static_cast<BodyFill*>(mBac1)->setRect(QRectF(-mWidth / 2, -mDrawH, mWidth, mDrawH));
        return;
    }
    const double h = mDrawH;
    const bool any = cM && cM->cVol > 0;
    // Tilted, the lowest band lies against a wall or the lip, not on the rounded bottom.
    const bool rounded = onBottom && t == 0;
    const double base = rounded ? kPieceH : 0;
    mBac3->setVisible(any && rounded);
    mBac3->setTransform(QTransform::fromScale(sx, 1));
    mBac1->setVisible(h > base);
    static_cast<BodyFill*>(mBac1)->setRect(
        QRectF(-mWidth / 2, -h, mWidth, std::max(0.0, h - base)));
    mBac2->setVisible(any && h > 0 && (cM->cState == 1 || cM->cIsSurf));
    mBac2->setPos(0, -h);
    mBac2->setTransform(QTransform::fromScale(sx, 1));
    const QRectF body(-mWidth / 2, -h, mWidth, h);
    static_cast<PatternFill*>(mPt)->setRect(body);
    static_cast<PatternFill*>(mPtn)->setRect(body);
    if (mBand)
        static_cast<BandBox*>(mBand)->setRect(body);
    if (mPre)
        mPre->setTransform(QTransform::fromScale(mWidth / kArtWidth, std::max(0.05, h / 60)));
}

void iSub::layTilted(double t, bool gas, bool onBottom)
{
    // The band keeps the share of the glass's inside it fills upright, but below a level line:
    // the contents run toward the lower side (toward the lip while pouring). Its top and bottom
    // are found in the level frame and mapped back into the container's units.
    cGlassLevel& g = iCtn->layers().glass(t);
    const QGraphicsItem* ctn = parentItem();
    const QTransform s = ctn ? ctn->transform() : QTransform();
    const double sx = s.m11() > 0 ? s.m11() : 1;
    const double sy = s.m22() > 0 ? s.m22() : 1;
    const QPointF origin = ctn ? ctn->pos() : QPointF();
    const double foot = origin.y() + sy * mStackY; // the band's upright bottom, body units
    // The lowest band reaches a little past the glass so the mask, not the band, draws the edge.
    const double bottom = onBottom ? g.bottom() + kPieceH : g.levelAt(g.shareBelow(foot));
    double top = bottom;
    if (gas)
        top = g.top() - 10;
    else if (const double h = cM && cM->cState == 1 ? mSolidH : mBody; h > 0)
        top = std::min(bottom, g.levelAt(g.shareBelow(foot - sy * h)));
    auto [x0, x1] = g.reach(top, bottom);
    if (!(x1 > x0))
        std::tie(x0, x1) = g.reach(g.top(), g.bottom());
    // As wide as the glass across the band (a steep test tube needs more than the rest width's
    // double), centred on it.
    constexpr double kMargin = 2;
    mWidth = std::max(mWidth, (x1 - x0 + 2 * kMargin) / sx);
    mDrawH = std::max(0.0, (bottom - top) / sy);
    const QPointF at = g.toBody(QPointF((x0 + x1) / 2, bottom));
    setPos((at.x() - origin.x()) / sx, (at.y() - origin.y()) / sy);
}

void iSub::surfaceLine(bool shown)
{
    mSurface->setVisible(shown && mDrawH > 0);
    mSurface->setPos(0, -mDrawH);
    // The tube's contents are stretched to its tall slot (1.5 times as high as they are wide
    // there), which would draw the line as a thick bar across the narrow band: it is drawn at
    // kTubeSurface of its height instead, still spanning the band.
    const bool tube = iCtn->iType == "TT";
    mSurface->setTransform(QTransform::fromScale(mWidth / kArtWidth, tube ? kTubeSurface : 1));
}

void iSub::bubbles()
{
    if (cM->cMix || cM->cBubbleD) {
        const int frame = cM->cMix ? 2 : 1;
        Clip* b = bubblePicture();
        b->gotoAndStop(frame);
        mBubbleNext->gotoAndStop(frame);
        b->setVisible(true);
        b->setOpacity(1);
        showBubbleClips(frame);
        cM->cMix = false;
        cM->cBubbleD = false;
    } else if (mBubble) {
        mBubble->gotoAndStop(1);
        mBubbleNext->gotoAndStop(1);
        mBubble->setVisible(false);
        // Hidden, they rest: a rising bubble stops on its first frame by itself.
        for (Clip* c : bubbleClips())
            if (mBubbleClipsFrame == 2)
                c->stop();
    }
    if (!mBubble)
        return;
    if (mBubble->isVisible() && mBubble->opacity() <= 0)
        mBubble->setVisible(false);
    else
        mBubble->setOpacity(std::max(0.0, mBubble->opacity() - 0.01));
}

void iSub::showBubbleClips(int frame)
{
    iRandom& rnd = iCtn->iLabs->cDm.random();
    if (frame != mBubbleClipsFrame) {
        for (Clip* c : bubbleClips())
            delete c;
        mBubbleClipsFrame = frame;
        const bool rising = frame == 1;
        const int n = rising ? 5 : 4;
        for (int i = 0; i < n; ++i) {
            Clip* c = cEffectClips::make(
                rising ? cEffectClips::Bubble2 : cEffectClips::Bubble1, rnd, mBubbleClips);
            const double x = ((i + 0.5) / n - 0.5) * 0.8 * kArtWidth + (rnd.next() - 0.5) * 8;
            const double y = rising ? 0 : -(0.2 + 0.6 * rnd.next()) * std::max(10.0, mDrawH);
            c->setPos(x, y);
        }
        return;
    }
    // Shown again: a bubble that rested on its first frame rises once more.
    for (Clip* c : bubbleClips())
        if (!c->isPlaying())
            c->gotoAndPlay(frame == 1 ? cEffectClips::randomFrame(rnd, 1, 10) : 1);
}

std::vector<Clip*> iSub::bubbleClips() const
{
    std::vector<Clip*> out;
    if (mBubbleClips)
        for (QGraphicsItem* c : mBubbleClips->childItems())
            if (c->type() == Clip::Type)
                out.push_back(static_cast<Clip*>(c));
    return out;
}

void iSub::precipitateUp()
{
    if (!cM->cPrec)
        return;
    cM->cPrec = false;
    if (!precipitatePicture())
        return;
    const QColor c = rgb(cM->cPrecColor);
    // While the precipitate keeps forming, more puffs join the cloud, each on its own time.
    // The first cloud comes as two puffs, one to each side, so it fills the liquid's width.
    const bool first = mPreBalls.empty();
    const bool more
        = first || (mPreBalls.size() < kMaxPuffs && mPreBalls.back()->currentFrame() > 40);
    iRandom& rnd = iCtn->iLabs->cDm.random();
    // A precipitate that goes on forming after its cloud has settled (gas bubbling through lime
    // water) clouds the liquid again.
    if (!more && !clouding())
        for (Clip* b : mPreBalls)
            b->gotoAndPlay(1);
    for (int i = 0; more && i < (first ? 2 : 1); ++i) {
        Clip* ball = cEffectClips::make(cEffectClips::PrecipitationBall, rnd, mPre);
        const double side = first ? (i == 0 ? -1 : 1) : rnd.next() * 2 - 1;
        ball->setX(side * (12 + rnd.next() * 10));
        if (mPreBalls.empty())
            mPre->addPart(QStringLiteral("PrecipitationBall"), ball);
        mPreBalls.push_back(ball);
    }
    mPre->gotoAndStop(2);
    mPre->setVisible(true);
    for (Clip* b : mPreBalls)
        b->setTint(c);
}

void iSub::handOverCloud()
{
    // The solution a precipitate forms in is often used up long before the cloud has settled:
    // the cloud then goes on in the vessel's container, where it was.
    cGroup* g = iCtn->group();
    const bool playing
        = std::any_of(mPreBalls.begin(), mPreBalls.end(), [](Clip* b) { return b->isPlaying(); });
    if (!mPre || !playing || !mPre->isVisible() || !g || !g->cGetWater())
        return;
    Clip* pre = mPre;
    pre->setParentItem(parentItem());
    pre->setPos(pos());
    pre->setZValue(zValue() + 0.5);
    pre->setObjectName(QStringLiteral("cloud"));
    // Settled, it stays as the layer on the bottom while the water stands over it; the vessel's
    // layout lets it go with the water (cLayerLayout::sweepClouds).
    mPre = nullptr;
    mPreGone = true;
    mPreBalls.clear();
}

void iSub::mistUp()
{
    if (!cM->cMist)
        return;
    cM->cMist = false;
    if (!mMist) {
        mMist = cEffectClips::make(cEffectClips::Mist, iCtn->iLabs->cDm.random(), mSub);
        mSub->addPart(QStringLiteral("movMist"), mMist);
    }
    mMist->gotoAndPlay(2);
    mMist->setVisible(true);
    mMist->setTint(rgb(cM->cMistColor));
}

void iSub::flame()
{
    if (cM->cIsIgn && cM->cLife) {
        if (!iCtn->iLabs->cDm.sIgn)
            return; // the request stays until flames are shown again
        // A layer that keeps burning keeps its flame (it would never grow past one tongue if
        // every layout replaced it); only its colour and strength follow the portion.
        if (!iF) {
            iF = new iFire(iCtn->iLabs->cDm.random(), iCtn->iD);
            iF->setZValue(4.5);
        }
        iIsIgn = true;
        iCtn->doEffect(this, "Glow");
        iF->setColor(rgb(cM->cIgnCol));
        iF->setOpacity(cM->cIgnAlp < 1 ? cM->cIgnAlp : 1);
        iF->setTransform(QTransform::fromScale(1, 0.5));
        cM->cIsIgn = false;
        return;
    }
    if (iF) {
        removeFlame();
        if (iCtn->iEffect == "Glow")
            iCtn->doEffect(this, "");
    }
}

void iSub::evaporation()
{
    if (cM->cEva > 0) {
        iCtn->doEffect(this, "Smoke");
        cM->cEva = 0;
    } else if (iCtn->iEffect == "Smoke") {
        // Only the effect this layer started ends here: a burning neighbour keeps its glow.
        iCtn->doEffect(this, "");
    }
}

void iSub::removeFlame()
{
    iIsIgn = false;
    if (iF)
        delete iF.data();
    iF = nullptr;
}

void iSub::placeFlame()
{
    if (!iF || !iCtn->iD)
        return;
    // The flame stands on the band's top, drawn in the body so the glass does not cut it off.
    iF->setPos(mapToItem(iCtn->iD, QPointF(0, -mDrawH)));
}

void iSub::iRemove()
{
    if (!iLife)
        return;
    iLife = false;
    removeFlame();
    mFading = false;
    isAdding = false;
    gotoAndStop(1);
    mSub->setVisible(false);
    iCtn->iRemove(iName);
}

// --- per-frame animation ------------------------------------------------------------------------

void iSub::step()
{
    if (!iLife)
        return;
    ++mTime;
    if (mFading) {
        const double rate = cM->cIsMix ? kFadeMix : cM->cState == 4 ? kFadeSolution : kFade;
        const double o = std::min(1.0, opacity() + rate);
        setOpacity(o);
        if (o >= 1)
            mFading = false;
    }
    if (isAdding || (mSediment && mTime >= kSettleFrom && mTime <= kSettleTo))
        iRefresh();
    if (!iLife)
        return;
    if (iF) {
        iF->iProg();
        iF->flicker();
        placeFlame();
    }
    if (mBubble && mBubble->isVisible()) {
        // Rising gas drifts up through the band; stirring swirls faster.
        const double speed = mBubble->currentFrame() == 2 ? 1.2 : 0.6;
        const double y = std::fmod(mTime * speed, kBubbleSpan);
        mBubble->setPos(mBubble->currentFrame() == 2 ? std::sin(mTime * 0.08) * 6 : 0, -y);
        // The bubble clips move by themselves; they only sway with the stirring.
        mBubbleClips->setPos(0, y);
    }
}

double iSub::iGetHt(int n) const
{
    if (!iLife || !cM)
        return 0;
    const int s = cM->cState;
    if (s != 1 && s != 2 && s != 4)
        return 0;
    return n == 2 ? mBody : mBody / 2;
}
