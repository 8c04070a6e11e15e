// The equipment tray: its buttons (one per apparatus that has a view), arming a press that moves,
// the lid and tube images dragged from it, and the factory that puts new apparatus on the bench.

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "core/cDomain.h"
#include "panel/PanelArt.h"
#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "report/ActionType.h"
#include "report/iReport.h"

namespace {

/// The tray button cell.
constexpr double kCellW = 58, kCellH = 96;

/// The view kinds that have a view: a button shows only for those.
bool viewExists(iLab& lab, const std::string& view)
{
    return view == "iDevice" || lab.hasKind(view);
}

} // namespace

const std::vector<iPan::Equip>& iPan::equipment()
{
    static const std::vector<Equip> kEquip = {
        { "btnBeaker", "Beaker1", "cDevice", "Beaker", "iDevice" },
        { "btnBeaker2", "Beaker2", "cDevice", "Beaker2", "iDevice" },
        { "btnCF", "Awl", "cDevice", "Awl", "iDevice" },
        { "btnCF2", "Awl2", "cDevice", "Awl2", "iDevice" },
        { "btnGC", "GasBottle", "cDevice", "GB", "iDevice" },
        { "btnFlask", "Boiler", "cDevice", "Boiler", "iDevice" },
        { "btnFlask2", "Boiler2", "cDevice", "Boiler2", "iDevice" },
        { "btnTesttube", "TT", "cDevice", "TT", "iDevice" },
        { "btnWatch", "Watch", "cDevice", "Watch", "iDevice" },
        { "btnBowl", "Bowl", "cDevice", "Bowl", "iDevice" },
        { "btnFunnel", "Funnel", "cDevice", "Funnel", "iDevice" },
        { "btnAl", "Heater", "cHeater1", "Heater", "iHeater1" },
        { "btnAb", "Heater", "cHeater2", "Ab", "iHeater2" },
        { "btnSs", "SteelStand", "cStructure", "Ss", "iStructure" },
        { "btnTripod", "Tripod", "cTripod", "Tripod", "iTripod" },
        { "btnTube", "", "", "Tube", "iTube" },
        { "btnLid", "", "", "Lid", "iDevice" },
    };
    return kEquip;
}

void iPan::buildTray()
{
    // A pad under the buttons takes the press that arms them.
    auto* pad = new iPanelPart(QRectF(12, -6, 1000, kCellH + 30), PanelArt::trayPad, iSet);
    pad->setCached(true);
    iSet->addPart(QStringLiteral("pad"), pad);
    std::vector<const Equip*> shown;
    for (const Equip& e : equipment())
        if (viewExists(myLab, e.view))
            shown.push_back(&e);
    const double step = std::min(64.0, 990.0 / static_cast<double>(shown.size()));
    double x = 512 - step * (static_cast<double>(shown.size()) - 1) / 2;
    for (const Equip* e : shown) {
        auto* b = new iPanelPart(QRectF(-kCellW / 2, 0, kCellW, kCellH), PanelArt::trayCell, iSet);
        b->setCached(true);
        b->setPos(x, -36);
        b->setZValue(1);
        iSet->addPart(QString::fromLatin1(e->button), b);
        mTray[e->button] = b;
        Clip* pic = PanelArt::trayPicture(e->type, e->tag, b);
        pic->setPos(0, kCellH - 10);
        b->addPart(QStringLiteral("q") + QString::fromLatin1(e->tag), pic);
        mTrayPics[std::string("q") + e->tag] = pic;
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
    if (mTrayWait) {
        mTrayWait = false;
        seton = true;
        return;
    }
    if (!seton || drawerMoving())
        return;
    for (const Equip& q : equipment()) {
        iPanelPart* b = trayButton(q.button);
        if (!b || !b->isVisible() || !b->sceneBoundingRect().contains(e.pos))
            continue;
        seton = false;
        const std::string button = q.button;
        if (button == "btnTube" || button == "btnLid") {
            dragImage(button == "btnLid" ? iLid : iTube, button == "btnLid", e);
        } else if (pCreate(q.type, q.kind, e.id)) {
            iSetTag(q.tag);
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
    static const std::map<std::string, std::pair<std::string, std::string>> kKinds = {
        { "cDevice", { "cDevice", "iDevice" } },
        { "cStructure", { "cStructure", "iStructure" } },
        { "cTripod", { "cTripod", "iTripod" } },
        { "cHeater1", { "cHeater", "iHeater1" } },
        { "cHeater2", { "cHeater", "iHeater2" } },
        { "cTube", { "cTube", "iTube" } },
    };
    auto k = kKinds.find(kind);
    if (k == kKinds.end())
        return nullptr;
    const std::string& viewKind = k->second.second;
    if (!viewExists(myLab, viewKind))
        return nullptr;
    playSound("mPickUp");
    const std::string n = std::to_string(num);
    std::shared_ptr<cObject> group;
    if (kind == "cDevice")
        group = myDomain.cCreate("g" + n, "cGroup");
    auto model = myDomain.cCreate("d" + n, k->second.first, group, type);
    const std::string rollKey = kind == "cTube" ? "Tube" : type;
    iRollingAdd(rollKey);
    iBase* view = model ? myLab.iCreate("id" + n, viewKind, model) : nullptr;
    if (!view) {
        // Nothing half-made stays behind: the model objects go and the name is given back.
        if (model)
            myDomain.cRemove2("d" + n);
        if (group)
            myDomain.cRemove2("g" + n);
        if (--mRolling[rollKey] <= 0)
            mRolling.erase(rollKey);
        return nullptr;
    }
    ++num;
    const QPointF at = touchId >= 0 ? router.position(touchId) : router.lastPosition();
    view->setPos(at);
    if (auto* v = qobject_cast<iDevice*>(view)) {
        // The finger holds the vessel by its middle, not by its foot.
        v->setPos(at + QPointF(0, v->touchArea()->boundingRect().height() / 2));
        v->changeScale(v->y());
        v->iDrag(touchId >= 0 ? touchId : PointerRouter::kMouseId);
    } else if (touchId >= 0) {
        router.follow(touchId, view);
    }
    if (kind == "cTube")
        myLab.iTheLink = view;
    else
        ReportDevice(view->iUID);
    return view;
}

void iPan::pCreateDropper()
{
    if (iDr || !myLab.hasKind("iDropper"))
        return;
    const std::string n = std::to_string(num);
    auto g = myDomain.cCreate("g" + n, "cGroup");
    auto d = myDomain.cCreate("d" + n, "cDevice", g, "Dropper");
    iDr = d ? myLab.iCreate("id" + n, "iDropper", d) : nullptr;
    if (!iDr) {
        myDomain.cRemove2("d" + n);
        myDomain.cRemove2("g" + n);
        return;
    }
    ++num;
    // Hidden until the dropper tool is taken; it never takes touches of its own.
    iDr->setVisible(false);
    iDr->setEnabled(false);
}

iBase* iPan::cCreateTube(iDevice*)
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
