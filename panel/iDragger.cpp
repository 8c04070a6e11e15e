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
#include "panel/iAms.h"
#include "panel/iCarrierHost.h"
#include "panel/iPanelPart.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/PointerRouter.h"

#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

double roundHalfUp(double x)
{
    return std::floor(x + 0.5);
}

/// Tilt of the bottle in degrees at an offset into its segment.
double tiltAt(int offset)
{
    if (offset <= 0)
        return 0;
    if (offset <= 2)
        return -22.0 * offset;
    return std::max(-115.0, -44 - (offset - 2) * 8.0);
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
    amount = amountFor(
        iType, v, o->has(kFixedDose), db.cLoadNum(nm, "cDensity"), db.cLoadNum(nm, "mm"));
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
        setPos(v->x() + 60, v->y() - 70);
        mHost.addCarried(v, M);
        gotoAndPlay(segmentStart() + 3);
    }
    iHasObj = nullptr;
    mHost.setCarrying(false);
}

void iDragger::iProg()
{
    if (isVisible())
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
    const double tilt = tiltAt(off);
    if (off >= 3 && off <= 14) {
        // The stream falls from the mouth into the vessel below-left of the carrier.
        QColor c = mLook.state != 0 ? mLook.colour : QColor(Qt::white);
        c.setAlphaF(iType == 2 ? 0.3 : 0.5);
        const double k = std::min(1.0, (off - 2) / 4.0) * (off > 11 ? (15 - off) / 4.0 : 1);
        p.setPen(
            QPen(c, iType == 2 ? 5 : 4, iType == 2 ? Qt::SolidLine : Qt::DotLine, Qt::RoundCap));
        p.drawLine(QPointF(-60, -28), QPointF(-60, -28 + 90 * k));
    }
    p.save();
    // The bottle turns about its shoulder so that, poured, its mouth is over the vessel's.
    p.translate(0, -40);
    p.rotate(tilt);
    p.translate(0, 23);
    iElement::paintBottle(p, art(), mLook, sceneTransform().m11());
    if (mName) {
        const QSizeF s = mName->size();
        const double k = s.width() > 40 ? 40 / s.width() : 1;
        p.translate(-s.width() * k / 2, -31 - s.height() * k / 2);
        p.scale(k, k);
        mName->drawContents(&p);
    }
    p.restore();
}
