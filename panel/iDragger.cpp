#include "panel/iDragger.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "bench/vessel/iPreSub.h"
#include "chemdb/CGN.h"
#include "chemdb/cDb.h"
#include "chemdb/cVesselType.h"
#include "chemdb/ui/cRichText.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cTransfer.h"
#include "panel/iAms.h"
#include "panel/iCarrierHost.h"
#include "panel/iPanelPart.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/PointerRouter.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

double roundHalfUp(double x)
{
    return std::floor(x + 0.5);
}

/// The bottle's tilt in degrees over the vessel, and pouring: past the vertical only a little,
/// so that its label still reads (bottom to top, as on a book's spine).
constexpr double kHoverTilt = -44, kPourTilt = -100;

/// The pour's timeline, in frames into the look's segment: the top comes off over 3 ... 5 while
/// the bottle turns from the hover tilt to the pour tilt over 3 ... 6; what it holds runs over
/// 5 ... 13; at 14 the carrier hides.
double tiltAt(int off)
{
    if (off <= 0)
        return 0;
    if (off <= 2)
        return kHoverTilt / 2 * off;
    return kHoverTilt + (kPourTilt - kHoverTilt) * std::clamp((off - 2) / 4.0, 0.0, 1.0);
}

iElement::Open openAt(int off)
{
    const double t = std::clamp((off - 2) / 3.0, 0.0, 1.0);
    return { 14 * t, 1 - t };
}

/// How much of the stream runs, 0 ... 1.
double flowAt(int off)
{
    if (off < 5 || off > 13)
        return 0;
    return std::min({ 1.0, (off - 4) / 2.0, (14 - off) / 2.0 });
}

/// A white chemical's stream stays visible against the glass and the desk.
QColor streamColour(QColor c, double alpha)
{
    if (c.lightness() > 235)
        c = QColor(0xe4, 0xec, 0xf0);
    c.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return c;
}

} // namespace

iDragger::iDragger(iCarrierHost& host, QGraphicsItem* parent)
    : Clip(parent)
    , mHost(host)
{
    setFrameCount(61);
    gotoAndStop(1);
    for (int t = 1; t <= 4; ++t) {
        const int s = (t - 1) * 15 + 2;
        setScript(s + 2, [](Clip& c) { c.stop(); });
        setScript(s + 14, [](Clip& c) {
            c.gotoAndStop(1);
            c.setVisible(false);
        });
    }
    setAcceptedMouseButtons(Qt::NoButton);
}

iDragger::~iDragger()
{
    if (mListen)
        mHost.pointer().unlisten(mListen);
}

// --- the dial
// ---------------------------------------------------------------------------------------

double iDragger::dial(int n)
{
    n = std::clamp(n, 0, 250);
    if (n < 100)
        return n / 10.0;
    if (n < 150)
        return roundHalfUp(n / 5.0) - 10;
    if (n < 190)
        return roundHalfUp(n / 2.0) - 55;
    return n - 150;
}

int iDragger::dialStep(double raw, double hm)
{
    if (!(hm > 0) || !std::isfinite(raw))
        return 0;
    const double h = std::clamp(raw, 0.0, hm);
    return static_cast<int>(roundHalfUp(h / hm * 250));
}

iDragger::Amount iDragger::amountFor(int state, double v, bool watch, double rho, double mm)
{
    Amount a;
    if (!(rho > 0) || !std::isfinite(rho))
        rho = 1;
    auto mol
        = [mm](double m) { return mm > 0 && std::isfinite(mm) ? molText(m / mm) : std::string(); };
    if (state == 2 || state == 3) {
        if (watch)
            v = 0.5;
        if (v <= 0)
            v = 0.1;
        a.v = v;
        a.m = v * rho;
        a.volume = v;
        a.unit = "mL";
        a.mol = mol(a.m);
    } else if (state == 1) {
        // On the watch glass half a millilitre of the solid: its mass is what is shown.
        double m = watch ? 0.5 * rho : v;
        if (m <= 0)
            m = 0.1;
        a.v = m;
        a.m = m;
        a.volume = m / rho;
        a.unit = "g";
        a.mol = mol(m);
    } else {
        if (v <= 0)
            v = 0.1;
        a.v = v;
        a.m = v;
        a.volume = v;
        a.unit = "g";
    }
    return a;
}

std::string iDragger::molText(double mol)
{
    if (!std::isfinite(mol) || mol <= 0)
        return "0";
    // Three significant digits, trailing zeros kept: rounding may carry into the next decade
    // (0.09996 is 0.100), so the decimals follow the rounded value.
    int e = static_cast<int>(std::floor(std::log10(mol)));
    double step = std::pow(10.0, e - 2);
    double r = std::round(mol / step) * step;
    e = static_cast<int>(std::floor(std::log10(r) + 1e-12));
    const int decimals = std::max(0, 2 - e);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    return buf;
}

// --- carrying
// ---------------------------------------------------------------------------------------

int iDragger::lookIndex() const
{
    if (mLook.variant == 4 || iType <= 0 || iType > 3)
        return 4;
    return iType;
}

bool iDragger::pouring() const
{
    const int off = currentFrame() - segmentStart();
    return isVisible() && off >= 3 && off <= 14;
}

double iDragger::tilt() const
{
    return tiltAt(currentFrame() - segmentStart());
}

bool iDragger::open() const
{
    return pouring() && iType != 3 && openAt(currentFrame() - segmentStart()).lift > 0;
}

QPointF iDragger::mouthNow() const
{
    const QTransform bottle = QTransform::fromTranslate(0, 23) * QTransform().rotate(tilt())
        * QTransform::fromTranslate(0, -40);
    return mapToScene(bottle.map(iElement::mouth(art(), mLook)));
}

void iDragger::iSet(iElement* item)
{
    e = item;
    nm = item ? item->iNm : std::string();
    iType = item ? item->iSt : 0;
    mLook = item ? item->look : iElement::Look {};
    iHasObj = nullptr;
    M = 0;
    mName = std::make_unique<QTextDocument>();
    mName->setDocumentMargin(0);
    cRichText::Options o;
    o.colour = QColor(0x22, 0x31, 0x40);
    if (item)
        cRichText::setMarkup(*mName, item->iRNm, o);
    gotoAndStop(segmentStart());
    update();
}

void iDragger::iDrag(int touchId)
{
    PointerRouter& r = mHost.pointer();
    mId = touchId;
    if (e)
        e->setVisible(false);
    setVisible(true);
    setPos(r.position(touchId));
    r.follow(touchId, this);
    if (!mListen)
        mListen = r.listen([this](const PointerEvent& ev) { onPointer(ev); });
    if (!r.isDown(touchId))
        iStopDrag();
}

bool iDragger::overDrawer(QPointF p) const
{
    return mHost.overDrawer(p);
}

void iDragger::onPointer(const PointerEvent& ev)
{
    if (ev.id != mId)
        return;
    if (ev.phase == PointerEvent::Begin)
        return;
    // The release is tested where it happens, so a finger that jumped away adds nothing.
    auto* v = overDrawer(ev.pos) ? nullptr : mHost.vesselUnderPointer();
    // Found by its mouth, a vessel stays hovered while the finger goes down its side to dial.
    if (!v && iHasObj && !overDrawer(ev.pos) && inColumn(*iHasObj, ev.pos))
        v = iHasObj;
    if (v)
        iGo(v);
    else if (iHasObj)
        iGoBack();
    if (ev.phase == PointerEvent::End)
        iStopDrag();
}

void iDragger::iGo(iDevice* vessel)
{
    if (!mHost.carrying() || !vessel)
        return;
    if (vessel != iHasObj) {
        showPreview(false);
        mHost.readout().iClose();
        gotoAndPlay(segmentStart());
        iHasObj = vessel;
        setPos(vessel->x() + 60, vessel->y() - 70);
        mHost.pointer().unfollow(this);
        showPreview(true);
        mHost.readout().iSet(vessel);
        mHost.readout().iStart(1);
    }
    iDo();
}

void iDragger::iGoBack()
{
    if (!mHost.carrying())
        return;
    showPreview(false);
    mHost.readout().iClose();
    iHasObj = nullptr;
    gotoAndStop(segmentStart());
    PointerRouter& r = mHost.pointer();
    setPos(r.position(mId));
    r.follow(mId, this);
}

bool iDragger::inColumn(const iDevice& v, QPointF p) const
{
    if (!v.iLife || !v.iHitObj2())
        return false;
    const QRectF mouth = v.iHitObj2()->sceneBoundingRect();
    const double base = v.y() + 15;
    // A little past the dial's top the amount stays at its most rather than the vessel being let
    // go of.
    const double top = std::min(mouth.top(), base - measureHeight(v) - 30);
    return p.x() >= mouth.left() && p.x() <= mouth.right() && p.y() >= top && p.y() <= base;
}

double iDragger::measureHeight(const iDevice& v) const
{
    const QString& file = v.vesselArt();
    QRectF body = v.art().bounds(file, QStringLiteral("Device_3"));
    if (body.isEmpty() && v.touchArea())
        body = v.touchArea()->boundingRect();
    const double glass = 0.8 * body.height() * v.depthScale();
    // A unit of travel for every step of the dial, as far as there is room under an open drawer
    // (the dial ends where the drawer begins), and never less than the glass's own height.
    const double top = mHost.drawerEdge();
    const double room = v.y() + 15 - top - 10;
    return std::max(glass, std::min(kDialTravel, room));
}

void iDragger::iDo()
{
    iDevice* o = iHasObj;
    if (!o)
        return;
    const QPointF p = mHost.pointer().position(mId);
    iHt = o->y() + 15 - p.y();
    const double hm = measureHeight(*o);
    const double v = dial(dialStep(iHt, hm));
    const cDb& db = mHost.tables();
    // A stock solution is measured as the liquid it is; its moles are those of the chemical.
    const auto stock = cTransfer::stock(db, nm);
    amount = amountFor(iType, v, o->has(kFixedDose),
        stock ? stock->density : db.cLoadNum(nm, "cDensity"),
        db.cLoadNum(nm, "mm") / (stock ? stock->share : 1));
    M = amount.m;
    mHost.readout().showAmount(amount.v, amount.unit, amount.mol);
    mHost.readout().setPos(o->x(), p.y());
    if (o->PreSub)
        o->PreSub->setVolume(amount.volume);
}

void iDragger::showPreview(bool on)
{
    iDevice* v = iHasObj;
    if (!v || !v->PreSub)
        return;
    if (!on) {
        v->PreSub->hide();
        return;
    }
    iPreSub::Look look;
    look.colour = mLook.state != 0 ? mLook.colour : QColor(Qt::white);
    look.alpha = mLook.alpha;
    look.pattern = iType == 1 || iType == 2 ? mLook.pattern : 0;
    v->PreSub->show(iType, look);
}

void iDragger::iStopDrag()
{
    PointerRouter& r = mHost.pointer();
    if (mListen)
        r.unlisten(mListen);
    mListen = 0;
    r.unfollow(this);
    mId = -1;
    // An item the shelf relisted away while it was carried is not shown again but let go.
    if (e && mHost.shelfOwns(e))
        e->setVisible(true);
    else if (e)
        e->deleteLater();
    iDevice* v = iHasObj;
    if (!v || !v->iLife) {
        setVisible(false);
        gotoAndStop(1);
        mHost.readout().iClose();
        showPreview(false);
    } else {
        showPreview(false);
        mHost.readout().iClose();
        // Poured, the bottle's mouth stands over the vessel's middle (a test tube's too).
        const QTransform poured = QTransform::fromTranslate(0, 23) * QTransform().rotate(kPourTilt)
            * QTransform::fromTranslate(0, -40);
        setPos(v->x() - poured.map(iElement::mouth(art(), mLook)).x() * scale(), v->y() - 70);
        mHost.addCarried(v, M);
        // The stream runs from the mouth down to what the vessel holds, in the carrier's units.
        const QRectF slot = v->slot();
        const QPointF floor = v->iD->mapToScene(QPointF(slot.center().x(), slot.bottom()));
        const cGroup* g = v->group();
        auto dev = v->device();
        const double full
            = dev && dev->cVol > 0 && g ? std::min(1.0, g->cGetTotalMVol() / dev->cVol) : 0;
        mPourTo = mapFromScene(floor - QPointF(0, full * slot.height() * v->depthScale())).y();
        gotoAndPlay(segmentStart() + 3);
    }
    iHasObj = nullptr;
    mHost.setCarrying(false);
}

void iDragger::iProg()
{
    // The pour runs at half the frame rate: long enough to see what leaves the bottle.
    if (isVisible() && (!pouring() || (mSlow = !mSlow)))
        advance();
    if (iHasObj && iHasObj->PreSub)
        iHasObj->PreSub->step();
    update();
}

// --- drawing
// ------------------------------------------------------------------------------------------

QRectF iDragger::boundingRect() const
{
    return QRectF(-130, -130, 260, 260);
}

void iDragger::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const int off = currentFrame() - segmentStart();
    // The bottle turns about its shoulder so that, poured, its mouth is over the vessel's.
    const QTransform bottle = QTransform::fromTranslate(0, 23) * QTransform().rotate(tilt())
        * QTransform::fromTranslate(0, -40);
    const bool pour = off >= 3 && off <= 14;
    // A gas cylinder keeps its valve: it is opened, not taken off.
    const bool opens = pour && iType != 3;
    if (const double flow = pour ? flowAt(off) : 0; flow > 0 && iType != 3)
        paintStream(p, bottle.map(iElement::mouth(art(), mLook)), flow, off);
    p.save();
    p.setTransform(bottle, true);
    const iElement::Open open = openAt(off);
    iElement::paintBottle(p, art(), mLook, sceneTransform().m11(), opens ? &open : nullptr);
    if (mName) {
        const QSizeF s = mName->size();
        const double k = s.width() > 40 ? 40 / s.width() : 1;
        p.translate(-s.width() * k / 2, -31 - s.height() * k / 2);
        p.scale(k, k);
        mName->drawContents(&p);
    }
    p.restore();
}

void iDragger::paintStream(QPainter& p, QPointF mouth, double flow, int off)
{
    const double bottom = std::clamp(mPourTo, mouth.y() + 10, 125.0);
    const double length = (bottom - mouth.y()) * std::min(1.0, flow * 1.5);
    const QColor base = mLook.state != 0 ? mLook.colour : QColor(Qt::white);
    if (iType == 2) {
        // A liquid: a ribbon that leaves the lip, narrows as it falls and splashes a little.
        const double w = 6 * flow;
        QPainterPath ribbon;
        ribbon.moveTo(mouth + QPointF(-w / 2 - 1, 0));
        ribbon.quadTo(mouth + QPointF(-w / 2 - 3, 6), mouth + QPointF(-w / 3 - 3, 14));
        ribbon.lineTo(QPointF(mouth.x() - 3 - w / 4, mouth.y() + length));
        ribbon.lineTo(QPointF(mouth.x() - 3 + w / 4, mouth.y() + length));
        ribbon.lineTo(mouth + QPointF(w / 3 - 3, 14));
        ribbon.quadTo(mouth + QPointF(w / 2 - 2, 6), mouth + QPointF(w / 2, 0));
        ribbon.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(streamColour(base, 0.75 * std::max(0.35, mLook.alpha)));
        p.drawPath(ribbon);
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
        p.drawLine(mouth + QPointF(-2, 8), QPointF(mouth.x() - 3, mouth.y() + length - 4));
        if (length >= bottom - mouth.y() - 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(streamColour(base, 0.5));
            p.drawEllipse(QPointF(mouth.x() - 3, bottom), 6 * flow, 1.6);
        }
        return;
    }
    // A powder: grains falling from the mouth, spreading a little as they fall.
    const QColor fill = streamColour(base, 0.95);
    const QColor edge = fill.darker(160);
    p.setPen(QPen(edge, 0.4));
    p.setBrush(fill);
    const int grains = static_cast<int>(48 * flow) + 6;
    auto hash = [](int i, double k) {
        const double v = std::sin(i * k) * 43758.5453;
        return v - std::floor(v);
    };
    for (int i = 0; i < grains; ++i) {
        // Each grain falls at its own pace from its own place at the lip, frame by frame.
        const double phase = std::fmod(hash(i, 12.9898) + off * 0.23 + (mSlow ? 0.11 : 0), 1.0);
        const double y = length * phase * phase; // falling, it speeds up
        const double spread = 3 + 3 * y / std::max(1.0, length);
        const double x = -3 + spread * (2 * hash(i, 78.233) - 1);
        const double r = 0.9 + 0.8 * hash(i, 37.719);
        p.drawEllipse(QPointF(mouth.x() + x, mouth.y() + y), r, r);
    }
}
