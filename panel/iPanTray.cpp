// The equipment tray: its buttons (one per apparatus that has a view), arming a press that moves,
// the lid and tube images dragged from it, and the factory that puts new apparatus on the bench.

#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "chemdb/cVesselType.h"
#include "panel/PanelArt.h"
#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "report/ActionType.h"
#include "report/iReport.h"

#include <algorithm>
#include <cmath>

namespace {

/// The tray button cell.
constexpr double kCellW = 58, kCellH = 96;
/// Units a press on the tray may wander before it counts as a pull.
constexpr double kTraySlop = 3;

/// Whether the tray offers that row: its view kind exists. The lid goes on a vessel, so it shows
/// with them.
bool offered(const iLab& lab, const cVesselType& t)
{
    return lab.hasKind(t.kind.empty() ? std::string("iDevice") : std::string(t.kind));
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

const std::vector<const cVesselType*>& iPan::equipment()
{
    static const std::vector<const cVesselType*> rows = [] {
        std::vector<const cVesselType*> out;
        for (const cVesselType& t : kVesselTypes)
            if (!t.button.empty())
                out.push_back(&t);
        return out;
    }();
    return rows;
}

void iPan::buildTray()
{
    // A pad under the buttons takes the press that arms them.
    auto* pad = new iPanelPart(QRectF(12, -6, 1000, kCellH + 30), PanelArt::trayPad, iSet);
    pad->setCached(true);
    iSet->addPart(QStringLiteral("pad"), pad);
    std::vector<const cVesselType*> shown;
    for (const cVesselType* e : equipment())
        if (offered(myLab, *e))
            shown.push_back(e);
    const double step = std::min(64.0, 990.0 / static_cast<double>(shown.size()));
    double x = 512 - step * (static_cast<double>(shown.size()) - 1) / 2;
    for (const cVesselType* e : shown) {
        auto* b = new iPanelPart(QRectF(-kCellW / 2, 0, kCellW, kCellH), PanelArt::trayCell, iSet);
        b->setCached(true);
        b->setPos(x, -36);
        b->setZValue(1);
        iSet->addPart(text(e->button), b);
        mTray[std::string(e->button)] = b;
        Clip* pic = PanelArt::trayPicture(*e, b);
        pic->setPos(0, kCellH - 10);
        b->addPart(QStringLiteral("q") + text(e->tag), pic);
        mTrayPics["q" + std::string(e->tag)] = pic;
        x += step;
    }
    myLab.pointer().onBegin(pad, [this](const PointerEvent& e) { onTray(e); });
}

iPanelPart* iPan::trayButton(const std::string& button) const
{
    auto it = mTray.find(button);
    return it == mTray.end() ? nullptr : it->second;
}

// --- equipment tray ------------------------------------------------------------------------------

void iPan::eCD(int on)
{
    if (on)
        playSound("mPickUp2");
}

void iPan::onTray(const PointerEvent& e)
{
    // Only a tray at rest arms: not while it slides, not once the drawer is closing.
    if (iPhase != 2 || drawerMoving() || iTap)
        return;
    seton = false;
    mTrayId = e.id;
    mTrayPress = e.pos;
    mTrayWait = true;
    if (!mTrayListen)
        mTrayListen = myLab.pointer().listen([this](const PointerEvent& ev) { trayPointer(ev); });
}

void iPan::trayPointer(const PointerEvent& e)
{
    if (e.id != mTrayId)
        return;
    if (e.phase == PointerEvent::End || iPhase != 2) {
        seton = false;
        mTrayWait = false;
        mTrayId = -1;
        myLab.pointer().unlisten(mTrayListen);
        mTrayListen = 0;
        return;
    }
    if (e.phase != PointerEvent::Move)
        return;
    // A finger resting on a button wobbles a unit or two: that is not yet a pull.
    const QPointF d = e.pos - mTrayPress;
    if (mTrayWait && std::hypot(d.x(), d.y()) <= kTraySlop)
        return;
    // The first move arms. A quick pull leaves the button it began on within that move, so the
    // button under the press counts as well as the one under the pointer.
    const bool first = mTrayWait;
    if (mTrayWait) {
        mTrayWait = false;
        seton = true;
    }
    if (!seton || drawerMoving())
        return;
    for (const cVesselType* q : equipment()) {
        iPanelPart* b = trayButton(std::string(q->button));
        if (!b || !b->isVisible())
            continue;
        const QRectF area = b->sceneBoundingRect();
        if (!area.contains(e.pos) && !(first && area.contains(mTrayPress)))
            continue;
        seton = false;
        if (q->has(kTrayImage)) {
            const bool lid = q->genre != cGenre::Tube;
            dragImage(lid ? iLid : iTube, lid, e);
        } else if (pCreate(std::string(q->key), std::string(q->create), e.id)) {
            iSetTag(std::string(q->tag));
        }
        return;
    }
}

void iPan::dragImage(iPanelPart* image, bool lid, const PointerEvent& e)
{
    image->setVisible(true);
    image->setPos(e.pos);
    myLab.pointer().follow(e.id, image);
    (lid ? myLab.iIsLid : myLab.iIsTube) = true;
    closeCreate();
    doblack1();
    mImageId = e.id;
    if (mImageListen)
        myLab.pointer().unlisten(mImageListen);
    // The vessel under the release answers first (its release handler), then this ends the drag.
    mImageListen = myLab.pointer().listen([this, image, lid](const PointerEvent& ev) {
        if (ev.id != mImageId || ev.phase != PointerEvent::End)
            return;
        image->setVisible(false);
        myLab.pointer().unfollow(image);
        (lid ? myLab.iIsLid : myLab.iIsTube) = false;
        mImageId = -1;
        const int token = mImageListen;
        mImageListen = 0;
        myLab.pointer().unlisten(token);
    });
}

void iPan::iSetTag(const std::string& tag)
{
    if (iPhase != 2)
        return;
    iReset();
    iPreSet = tag;
    auto it = mTrayPics.find("q" + tag);
    if (it != mTrayPics.end())
        it->second->setVisible(false);
}

void iPan::iReset()
{
    auto it = mTrayPics.find("q" + iPreSet);
    if (it != mTrayPics.end())
        it->second->setVisible(true);
}

// --- the factory ---------------------------------------------------------------------------------

iBase* iPan::pCreate(const std::string& type, const std::string& kind, int touchId)
{
    PointerRouter& router = myLab.pointer();
    // A finger that has already lifted would leave the new object hanging at the tray.
    if (touchId >= 0 && !router.isDown(touchId))
        return nullptr;
    const cVesselType* row = factoryType(kind, type);
    if (!row || !myLab.hasKind(std::string(row->kind)))
        return nullptr;
    playSound("mPickUp");
    iBase* view = myLab.factory().make(iFactory::numbered(*row, num));
    if (!view)
        return nullptr;
    ++num;
    const QPointF at = touchId >= 0 ? router.position(touchId) : router.lastPosition();
    view->iPickUp(at, touchId);
    if (row->genre == cGenre::Tube)
        myLab.iTheLink = view;
    else
        ReportDevice(view->iUID);
    return view;
}

void iPan::pCreateDropper()
{
    const cVesselType* row = apparatusKind("iDropper");
    if (iDr || !row || !myLab.hasKind("iDropper"))
        return;
    // The panel holds it, not the bench: it is never saved, and a reset leaves it alone.
    iFactory::Order order = iFactory::numbered(*row, num);
    order.onBench = false;
    iDr = myLab.factory().make(order);
    if (!iDr)
        return;
    iDr->iNumber = num;
    ++num;
    iDr->setParentItem(this);
    // Over the bench and the dimming, under the drawer.
    iDr->setZValue(0.5);
    // Hidden until the dropper tool is taken; it never takes touches of its own.
    iDr->setVisible(false);
    iDr->setEnabled(false);
}

void iPan::setNum(int n)
{
    // A restored running number never hands out the dropper's names again.
    num = iDr ? std::max(n, iDr->iNumber + 1) : n;
}

iBase* iPan::cCreateTube(iBase*)
{
    iBase* tube = pCreate("Tube", "cTube");
    if (tube)
        myLab.iDoLink = 1;
    return tube;
}

iBase* iPan::cCreateTubeSuper()
{
    return pCreate("Tube", "cTube");
}

void iPan::ReportDevice(const std::string& name)
{
    myLab.myReport->NewAction(ActionType::ADDEQUIP, cReportArg(name));
}

void iPan::ReportSub(
    const std::string& amount, const std::string& formula, int state, const std::string& vessel)
{
    myLab.myReport->NewAction(ActionType::ADDSUB, cReportArg(amount), cReportArg(formula),
        cReportArg(state), cReportArg(vessel));
}
