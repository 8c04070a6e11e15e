// The control panel: building its parts, the start and the per-tick step, the corner bar and its
// reset page, and the chemicals it adds. The tabs, drawer and overlay are in iPanDrawer.cpp, the
// equipment tray and the factory in iPanTray.cpp.

#include "panel/iPan.h"

#include "core/cMixtureStore.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/CGN.h"
#include "chemdb/cDb.h"
#include "chemdb/iSubscriptor.h"
#include "chemdb/ui/iFml.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"
#include "panel/PanelArt.h"
#include "panel/iAms.h"
#include "panel/iDragger.h"
#include "panel/iPanelPart.h"
#include "panel/iShelf.h"
#include "panel/tools/iClean.h"
#include "panel/tools/iControl.h"
#include "panel/tools/iDTMeter.h"
#include "panel/tools/iDropperTool.h"
#include "panel/tools/iFreezer.h"
#include "panel/tools/iGlassRod.h"
#include "panel/tools/iIgniter.h"
#include "panel/tools/iToolFlame.h"
#include "panel/tools/ipHPanel.h"
#include "platform/iStore.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/iSound.h"
#include "report/ActionType.h"
#include "report/iReport.h"
#include "settings/Window.h"

#include <QPainter>

#include <cmath>

namespace {

/// Tab centres on the screen, in units.
constexpr double kTabX[] = { 352, 512, 672 };
constexpr double kTabW = 132, kTabH = 44;

} // namespace

// Builds the panel at opacity 0, then joins it to the bench. From front to back the z values run:
// flames 20, carried images 10 to 13, menu 5, corner bar 3, tabs 2, drawer 1, dark sheet 0, reset
// effect -1. The build methods come before the scaling because that reaches the parts they make.
iPan::iPan(cDomain& domain, iLab& lab, cDb& db, iSound* sound, iStoreService& stores,
    QGraphicsItem* parent)
    : Clip(parent)
    , myDomain(domain)
    , myLab(lab)
    , myDb(db)
    , mSound(sound)
{
    setArtCache(lab.artCache());
    setFlag(ItemHasNoContents, true);
    ConfigSo = &stores.open("Kolbrin_save40");
    mMixtures = std::make_unique<cMixtureStore>(stores);

    iDeskReset = new Clip(this);
    iDeskReset->setFrameArt(QStringLiteral("effects/DeskReset.svg"), QStringLiteral("f"));
    iDeskReset->setPos(512, 384);
    // d_ac plays this clip from frame 2; the script on the last frame parks it at frame 1 again,
    // so one reset gives one run.
    iDeskReset->setScript(iDeskReset->totalFrames(), [](Clip& c) { c.gotoAndStop(1); });
    iDeskReset->setZValue(-1);

    iFlame = new iToolFlame(iToolFlame::Igniter, domain.random(), this);
    iFlame->setZValue(20);
    iSpray = new iToolFlame(iToolFlame::Freezer, domain.random(), this);
    iSpray->setZValue(20);

    iBlack = new iPanelPart(QRectF(0, 0, 1024, 768), PanelArt::black, this);
    iBlack->setZValue(0);
    iBlack->setVisible(false);
    addPart(QStringLiteral("iBlack"), iBlack);
    iTip = new iPanelPart(QRectF(262, 300, 500, 130), PanelArt::tip, iBlack);
    iTip->setVisible(false);
    iBlack->addPart(QStringLiteral("iTip"), iTip);

    buildDrawer();
    buildTabs();
    buildCornerBar();
    buildMenu();
    starts = new iPanelPart(QRectF(452, 50, 120, 30), PanelArt::startHint, this);
    starts->setVisible(false);
    buildImages();
    buildTools();

    // Until iStart the panel is transparent; its tabs answer all the same.
    showCorner(false);
    pRefresh->setOpacity(0);
    setOpacity(0);
    // Scaling works from each clip's own origin, so the corner bar and the menu are shifted as
    // well: at r = 1.2 by 40 and 30 units, at r = 1 not at all.
    const double r = Window::getRes();
    btnSet->setScale(r);
    bset->setScale(r);
    iMenu->setScale(r);
    bset->setX(bset->x() + (r - 1) * 200);
    iMenu->setX(iMenu->x() + (r - 1) * 150);
    myLab.setPanel(this);
    loadStoredLook();
    showReset(myLab.iDvNum != 0);
    // The popup calls back into the panel through these hooks. They capture this, which is why the
    // destructor replaces them with empty ones.
    iControl::Hooks hooks;
    hooks.newTube = [this] { return cCreateTubeSuper(); };
    hooks.storeMixture = [this](iBase* vessel, const std::string& name) { cAddM(vessel, name); };
    hooks.proposeName = [this](const iBase* vessel) { return iGetName(vessel); };
    iCtrl = new iControl(myLab, std::move(hooks));
}

iPan::~iPan()
{
    // The shelf, the carrier and the note reach the panel when they go: they go while it is whole.
    const auto children = childItems();
    // childItems() returns its list by value, so deleting items does not disturb the loop. Left to
    // the base class's destructor, the children would go after this class's members had been
    // destroyed.
    for (QGraphicsItem* c : children)
        delete c;
    // The popup stays with the bench; it no longer reaches the panel.
    if (iCtrl)
        iCtrl->setHooks({});
    PointerRouter& r = myLab.pointer();
    // A token of 0 means no listener is registered. Those still set would call into the panel, so
    // they have to leave the router here.
    for (int* token : { &mPullListen, &mDeskListen, &mTrayListen, &mImageListen, &mLabelListen })
        if (*token)
            r.unlisten(*token);
    myLab.setPanel(nullptr);
}

// --- construction --------------------------------------------------------------------------------

void iPan::buildTabs()
{
    btnSet = new Clip(this);
    btnSet->setFlag(ItemHasNoContents, true);
    btnSet->setZValue(2);
    addPart(QStringLiteral("btnSet"), btnSet);
    // Makes one tab with its pull. The pull reaches from 44 above the tab's top edge to 6 below
    // it, and the tab's z value of 1 puts it over that overlap. Tab 1 is centred at 512 and so
    // spans 446 to 578.
    auto tab = [this](int i, const char* name, int icon) {
        const double x = kTabX[i];
        auto* pull = new iPanelPart(
            QRectF(x - kTabW / 2, -kTabH, kTabW, kTabH + 6), PanelArt::pull, btnSet);
        pull->setCached(true);
        pull->setLook(icon);
        auto* t = new iPanelPart(QRectF(x - kTabW / 2, 0, kTabW, kTabH), PanelArt::tab, btnSet);
        t->setCached(true);
        t->setLook(icon);
        t->setZValue(1);
        btnSet->addPart(QString::fromLatin1(name), t);
        return std::pair { t, pull };
    };
    std::tie(btnEquip, movEquip) = tab(0, "btnEquip", 1);
    std::tie(btnSub, movSub2) = tab(1, "btnSub", 2);
    std::tie(btnSave, movTool) = tab(2, "btnSave", 3);
    movSub = new iPanelPart(
        QRectF(kTabX[1] - kTabW / 2 + 8, -6, kTabW - 16, 8), PanelArt::pullBar, btnSet);
    movSub->setCached(true);
    btnSet->addPart(QStringLiteral("movEquip"), movEquip);
    btnSet->addPart(QStringLiteral("movSub"), movSub);
    btnSet->addPart(QStringLiteral("movSub2"), movSub2);
    btnSet->addPart(QStringLiteral("movTool"), movTool);
    PointerRouter& r = myLab.pointer();
    // Tabs answer as soon as they are pressed and hand the event on, so the handler knows which
    // touch it came from; the refresh and menu buttons wait for a tap.
    r.onBegin(btnEquip, [this](const PointerEvent& e) { add_Device(e); });
    r.onBegin(btnSub, [this](const PointerEvent& e) { add_Sub(e); });
    r.onBegin(btnSave, [this](const PointerEvent& e) { add_Tool(e); });
}

// One drawer holds three pages: iSet, shelf and Tools. They are children of iCreator, so moving
// its y carries them all. Its current frame tells the state: frame 1 is closed and frame 3 is the
// shelf.
void iPan::buildDrawer()
{
    iCreator = new Clip(this);
    iCreator->setFrameCount(4);
    iCreator->setZValue(1);
    iCreator->setY(kClosed);
    addPart(QStringLiteral("iCreator"), iCreator);
    auto* back = new iPanelPart(QRectF(0, -220, 1024, 355), PanelArt::drawer, iCreator);
    back->setCached(true);
    iCreator->addPart(QStringLiteral("back"), back);

    iSet = new Clip(iCreator);
    iSet->setFlag(ItemHasNoContents, true);
    iSet->setVisible(false);
    iCreator->addPart(QStringLiteral("iSet"), iSet);
    buildTray();

    shelf = new iShelf(*this, iCreator);
    shelf->setVisible(false);
    iCreator->addPart(QStringLiteral("Shelf"), shelf);

    Tools = new Clip(iCreator);
    Tools->setFlag(ItemHasNoContents, true);
    Tools->setVisible(false);
    iCreator->addPart(QStringLiteral("Tools"), Tools);
    auto* toolBack = new iPanelPart(QRectF(150, 0, 724, 46), PanelArt::toolTray, Tools);
    toolBack->setCached(true);
    Tools->addPart(QStringLiteral("tray"), toolBack);
}

void iPan::buildCornerBar()
{
    bset = new Clip(this);
    bset->setFlag(ItemHasNoContents, true);
    bset->setZValue(3);
    addPart(QStringLiteral("bset"), bset);
    pRefresh = new iPanelPart(QRectF(-22, -22, 44, 44), PanelArt::refresh, bset);
    pRefresh->setCached(true);
    pRefresh->setPos(984, 32);
    pMenu = new iPanelPart(QRectF(-22, -22, 44, 44), PanelArt::menu, bset);
    pMenu->setCached(true);
    pMenu->setPos(934, 32);
    pLabel = new iPanelPart(QRectF(-22, -22, 44, 44), PanelArt::label, bset);
    pLabel->setCached(true);
    pLabel->setPos(884, 32);
    iconLabel = new iPanelPart(QRectF(-12, -12, 24, 24), PanelArt::labelIcon, bset);
    iconLabel->setCached(true);
    iconLabel->setPos(884, 62);
    for (auto [n, p] : { std::pair { "pRefresh", pRefresh }, { "pMenu", pMenu },
             { "pLabel", pLabel }, { "iconLabel", iconLabel } })
        bset->addPart(QString::fromLatin1(n), p);
    PointerRouter& r = myLab.pointer();
    // The bar answers taps only while no drawer hides it.
    r.onTap(pRefresh, [this](const PointerEvent&) {
        if (pRefresh->opacity() >= 1)
            d_reset();
    });
    r.onTap(pMenu, [this](const PointerEvent&) {
        if (pMenu->opacity() >= 1)
            d_stset();
    });
    r.onBegin(pLabel, [this](const PointerEvent& e) { d_label(e); });
}

void iPan::buildMenu()
{
    iMenu = new Clip(this);
    iMenu->setFlag(ItemHasNoContents, true);
    iMenu->setZValue(5);
    iMenu->setVisible(false);
    addPart(QStringLiteral("iMenu"), iMenu);
    auto* shade = new iPanelPart(QRectF(0, 0, 1024, 768), PanelArt::menuShade, iMenu);
    iMenu->addPart(QStringLiteral("shade"), shade);
    auto* card = new iPanelPart(QRectF(-190, -110, 380, 220), PanelArt::resetCard, iMenu);
    card->setPos(512, 360);
    iMenu->addPart(QStringLiteral("Reset"), card);
    addMenuPage("Reset", card);
    btnReset = new iPanelPart(QRectF(-80, -24, 160, 48), PanelArt::resetButton, card);
    btnReset->setPos(0, 60);
    card->addPart(QStringLiteral("btnReset"), btnReset);
    pClose = new iPanelPart(QRectF(-22, -22, 44, 44), PanelArt::close, card);
    pClose->setCached(true);
    pClose->setPos(166, -86);
    card->addPart(QStringLiteral("pClose"), pClose);
    PointerRouter& r = myLab.pointer();
    // The shade swallows presses so the bench under an open page stays still; a press on it
    // beside the page closes the menu, as the close button does.
    r.onTap(shade, [this](const PointerEvent&) { d_quit(); });
    // The empty handler makes the card take its own presses. Without it a press beside the buttons
    // could fall to the shade, whose tap closes the menu.
    r.onBegin(card, [](const PointerEvent&) {});
    r.onTap(pClose, [this](const PointerEvent&) { d_quit(); });
    // While the menu fades the button is still on screen, so the test keeps a second tap from
    // resetting the bench again.
    r.onTap(btnReset, [this](const PointerEvent&) {
        if (mMenuPage != "Reset" || mMenuFading)
            return;
        d_quit();
        d_ac();
    });
}

void iPan::buildImages()
{
    iLid = new iPanelPart(QRectF(-30, -12, 60, 24), PanelArt::lidImage, this);
    iLid->setCached(true);
    iTube = new iPanelPart(QRectF(-40, -30, 80, 60), PanelArt::tubeImage, this);
    iTube->setCached(true);
    iTapper = new iDragger(*this, this);
    Ams = new iAms(this);
    for (Clip* c : { static_cast<Clip*>(iTube), static_cast<Clip*>(iTapper),
             static_cast<Clip*>(iLid), static_cast<Clip*>(Ams) }) {
        c->setZValue(10 + c->zValue());
        c->setVisible(false);
    }
    iTube->setZValue(10);
    iTapper->setZValue(11);
    iLid->setZValue(12);
    Ams->setZValue(13);
    const double r = Window::getRes();
    iTapper->setScale(r);
    iLid->setScale(r);
    addPart(QStringLiteral("iLid"), iLid);
    addPart(QStringLiteral("iTube"), iTube);
    addPart(QStringLiteral("iTapper"), iTapper);
    addPart(QStringLiteral("Ams"), Ams);
}

// --- start and step ------------------------------------------------------------------------------

void iPan::iStart()
{
    // Starts the fade in iProg, which adds 0.2 a tick and so takes about five ticks to make the
    // panel opaque.
    mStarting = true;
    showCorner(true);
    pRefresh->setOpacity(1);
}

// One tick of what the panel animates. Drawer, tabs, menu and dark sheet move first; the shelf,
// dragger, bubble and tools step after them and so meet this tick's drawer position.
void iPan::iProg()
{
    if (mStarting) {
        setOpacity(std::min(1.0, opacity() + 0.2));
        mStarting = opacity() < 1;
    }
    if (mDrawerTween.running())
        setDrawer(mDrawerTween.step());
    if (mTabTween.running())
        btnSet->setOpacity(mTabTween.step());
    // Closing eases towards -207, covering 45 percent of the rest each tick: from 0 to -93.15,
    // then to about -144.4. The ease only nears -207, so kClosed has to lie above it for the
    // closing to end.
    if (mClosing) {
        double h = iCreator->y();
        if (h > kClosed) {
            if (iCreator->currentFrame() == 3)
                shelf->hideScroll();
            h -= (h + 207) * 0.45;
        }
        // Tested with the new h, not as an else, so the tick that passes the end also snaps the
        // drawer to kClosed and puts the tabs back.
        if (h <= kClosed) {
            h = kClosed;
            mClosing = false;
            btnSet->setVisible(true);
            iCreator->gotoAndStop(1);
            for (Clip* page : { iSet, static_cast<Clip*>(shelf), Tools })
                page->setVisible(false);
        }
        setDrawer(h);
    }
    // Waits for the tab tween to end, as both write the same opacity. From 0 this takes about ten
    // ticks.
    if (mTabFadeIn && !mTabTween.running()) {
        btnSet->setOpacity(std::min(1.0, btnSet->opacity() + 0.1));
        mTabFadeIn = btnSet->opacity() < 1;
    }
    stepMenu();
    stepBlack();
    shelf->iProg();
    iTapper->iProg();
    Ams->iProg();
    if (iDr) {
        iDr->iProg();
        iDr->advanceTree();
    }
    iDeskReset->advanceTree();
    iFlame->advanceTree();
    iSpray->advanceTree();
    stepTools();
    if (iCtrl)
        iCtrl->iProg();
}

// Stores a vessel's contents as a named mixture; true means the store gave back a non-empty
// result. A null vessel, one that is not an iDevice, one without a group, or a blank name gives
// false and stores nothing.
bool iPan::cAddM(const iBase* vessel, const std::string& name)
{
    const auto* v = qobject_cast<const iDevice*>(vessel);
    const cGroup* contents = v ? v->group() : nullptr;
    std::string trimmed = name;
    // For a name of blanks alone the first erase gets npos as its count and empties the string;
    // the second then starts at npos + 1, which wraps to 0 and erases nothing more.
    trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
    trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
    if (!contents || trimmed.empty())
        return false;
    cMixture m;
    m.nm = trimmed;
    m.nm2 = iGetName(vessel);
    m.ctn = vessel->iType;
    // Portions without mass are left out of the mixture, though iGetName still passes their names
    // on when nm2 is proposed.
    for (const auto& p : contents->cG())
        if (p && p->cMass > 0)
            m.mix.push_back({ p->cName, p->cMass, p->cTemp, p->cState });
    return !mMixtures->add(std::move(m)).empty();
}

std::string iPan::iGetName(const iBase* vessel) const
{
    const auto* v = qobject_cast<const iDevice*>(vessel);
    const cGroup* contents = v ? v->group() : nullptr;
    if (!contents)
        return {};
    std::vector<std::string> names;
    for (const auto& p : contents->cG())
        if (p)
            names.push_back(p->cName);
    return iControl::iGetName(names);
}

double iPan::drawerHeight() const
{
    return iCreator->y();
}

bool iPan::drawerMoving() const
{
    return mDrawerTween.running() || mClosing;
}

void iPan::setDrawer(double y)
{
    iCreator->setY(y);
}

// --- corner bar and menu -------------------------------------------------------------------------

void iPan::d_ac(int)
{
    // The tools, formulas and bubble are put away before the bench itself is cleared. The effect
    // starts at frame 2 because frame 1 is where it rests.
    resetTools();
    myLab.iFmls->iClear();
    closeAms();
    myLab.iClear(2);
    iDeskReset->gotoAndPlay(2);
}

// --- chemicals -----------------------------------------------------------------------------------

void iPan::closeAms()
{
    Ams->iClose();
}

void iPan::AmsShowVolume(iBase* vessel)
{
    // A chemical being dialled keeps the bubble; otherwise it follows the filling.
    auto* v = qobject_cast<iDevice*>(vessel);
    // A null pointer or something other than an iDevice leaves the bubble as it is.
    if (!v || Ams->iN == 1)
        return;
    Ams->iMag(v);
}

std::map<std::string, int>& iPan::iRolling()
{
    return myLab.iRolling();
}

int iPan::iRollingAdd(const std::string& key)
{
    return myLab.iRollingAdd(key);
}

// Pours the given mass of the carried chemical into the vessel, then plays the sound, writes the
// report and refreshes the vessel. The key comes from iTapper, so the call has to be made while
// the dragger still has that chemical. A missing vessel, one whose iLife is unset, or an addition
// that yields no portion ends it without sound or report.
void iPan::AddChem(iDevice* vessel, double mass)
{
    if (!vessel || !vessel->iLife)
        return;
    auto dev = vessel->device();
    if (!dev)
        return;
    const std::string key = iTapper->key();
    const cTransfer::cAdded added = cTransfer::addFromShelf(*dev, myDb, key, mass);
    if (!added.portion)
        return;
    // What left the bottle: a solution arrives dissolved, but it was poured as a liquid.
    std::string amount;
    // A state other than 1 or 2 is reported in grams and makes no sound.
    if (added.state == 1) {
        playSound("Solid");
        amount = CGN::AmountText(mass) + "g";
    } else if (added.state == 2) {
        playSound("Liquid");
        // Liquids are reported by volume: 11.8 g at density 1.18 comes to 10 ml. A density of 0
        // counts as 1, which also avoids a division by zero.
        const double rho = added.density > 0 ? added.density : 1;
        // The dial's millilitres times the density, divided again, may miss the dial's value
        // by the last bit: the report rounds as the bubble does and says what it showed.
        amount = CGN::AmountText(mass / rho) + "ml";
    } else {
        amount = CGN::AmountText(mass) + "g";
    }
    // The display formula, not the identifier: a hydrate's water count shows as "·5", which the
    // identifier "CuSO45H2O" cannot tell from a subscript.
    const std::string shown = myDb.cLoadText(key, "htmlnm");
    ReportSub(
        amount, iSubscriptor::iSub(shown.empty() ? key : shown), added.state, vessel->iBase::iUID);
    vessel->iSubRefresh();
}

PointerRouter& iPan::pointer()
{
    return myLab.pointer();
}

// The edge itself lies outside: with the drawer at y 0 the edge is 140, so 139 is over the drawer
// and 140 is not. In phase 1 no point is, not even one above the screen.
bool iPan::overDrawer(QPointF p) const
{
    return iPhase != 1 && p.y() < drawerEdge();
}

double iPan::drawerEdge() const
{
    return iPhase != 1 ? drawerHeight() + 140 : 0;
}

iDevice* iPan::vesselUnderPointer() const
{
    return qobject_cast<iDevice*>(myLab.iHitTap());
}

bool iPan::shelfOwns(const iElement* item) const
{
    return shelf->owns(item);
}

double iPan::roomTemp() const
{
    return myDomain.sTemp;
}

const iElement* iPan::carriedItem() const
{
    return iTapper->item();
}

void iPan::carry(iElement* item, int touchId)
{
    // The item is set before the drag begins, so the dragger already has something to carry when
    // it starts to follow the touch.
    iTapper->iSet(item);
    iTap = true;
    iTapper->iDrag(touchId);
}

void iPan::showReaction(const std::string& id)
{
    // The formulas hide while a drawer is open: the shelf closes for the equation to show.
    if (iPhase == 3) {
        // The dark sheet is hidden at once here instead of being left to stepBlack, so it does not
        // lie over the bench when the formula is shown below.
        doCreate();
        mBlackFrame = 1;
        iBlack->setVisible(false);
        listenDesk(0);
    }
    myLab.iFmls->iPeek(id);
}

int iPan::playSound(const std::string& name)
{
    return mSound ? mSound->play(name) : 0;
}
