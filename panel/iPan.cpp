#include "panel/iPan.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/CGN.h"
#include "chemdb/cDb.h"
#include "chemdb/iSubscriptor.h"
#include "chemdb/ui/iFml.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "panel/PanelArt.h"
#include "panel/iAms.h"
#include "panel/iDragger.h"
#include "panel/iPanelPart.h"
#include "panel/iShelf.h"
#include "platform/iStore.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/iSound.h"
#include "report/ActionType.h"
#include "report/iReport.h"
#include "settings/Window.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
/// Tab centres on the screen, in units.
constexpr double kTabX[] = { 352, 512, 672 };
constexpr double kTabW = 132, kTabH = 44;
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

iPan::iPan(cDomain& domain, iLab& lab, cDb& db, iSound* sound, iStoreService& stores,
    QGraphicsItem* parent)
    : Clip(parent)
    , myDomain(domain)
    , myLab(lab)
    , myDb(db)
    , mSound(sound)
{
    setFlag(ItemHasNoContents, true);
    ConfigSo = &stores.open("Kolbrin_save40");

    iDeskReset = new Clip(this);
    iDeskReset->setFrameArt(QStringLiteral("effects/DeskReset.svg"), QStringLiteral("f"));
    iDeskReset->setPos(512, 384);
    iDeskReset->setScript(iDeskReset->totalFrames(), [](Clip& c) { c.gotoAndStop(1); });
    iDeskReset->setZValue(-1);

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

    // Until iStart the panel is transparent; its tabs answer all the same.
    showCorner(false);
    pRefresh->setOpacity(0);
    setOpacity(0);
    const double r = Window::getRes();
    btnSet->setScale(r);
    bset->setScale(r);
    iMenu->setScale(r);
    bset->setX(bset->x() + (r - 1) * 200);
    iMenu->setX(iMenu->x() + (r - 1) * 150);
    myLab.setPanel(this);
    showReset(myLab.iDvNum != 0);
}

iPan::~iPan()
{
    // The shelf, the carrier and the note reach the panel when they go: they go while it is whole.
    const auto children = childItems();
    for (QGraphicsItem* c : children)
        delete c;
    PointerRouter& r = myLab.pointer();
    for (int* token : { &mPullListen, &mDeskListen, &mTrayListen, &mImageListen })
        if (*token)
            r.unlisten(*token);
    myLab.setPanel(nullptr);
}

// --- construction ------------------------------------------------------------------------------

void iPan::buildTabs()
{
    btnSet = new Clip(this);
    btnSet->setFlag(ItemHasNoContents, true);
    btnSet->setZValue(2);
    addPart(QStringLiteral("btnSet"), btnSet);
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
    r.onBegin(btnEquip, [this](const PointerEvent& e) { add_Device(e); });
    r.onBegin(btnSub, [this](const PointerEvent& e) { add_Sub(e); });
    r.onBegin(btnSave, [this](const PointerEvent& e) { add_Tool(e); });
}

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
    myLab.pointer().onBegin(pRefresh, [this](const PointerEvent& e) {
        // The bar answers taps only while no drawer hides it.
        if (pRefresh->opacity() >= 1 && e.phase == PointerEvent::Begin)
            d_reset();
    });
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
    btnReset = new iPanelPart(QRectF(-80, -24, 160, 48), PanelArt::resetButton, card);
    btnReset->setPos(0, 60);
    card->addPart(QStringLiteral("btnReset"), btnReset);
    pClose = new iPanelPart(QRectF(-18, -18, 36, 36), PanelArt::close, card);
    pClose->setCached(true);
    pClose->setPos(166, -86);
    card->addPart(QStringLiteral("pClose"), pClose);
    PointerRouter& r = myLab.pointer();
    // The shade swallows presses so the bench under an open page stays still.
    r.onBegin(shade, [](const PointerEvent&) {});
    r.onBegin(card, [](const PointerEvent&) {});
    r.onBegin(pClose, [this](const PointerEvent&) { d_quit(); });
    r.onBegin(btnReset, [this](const PointerEvent&) {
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
    Ams = new iAms(*this, this);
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

iPanelPart* iPan::trayButton(const std::string& button) const
{
    auto it = mTray.find(button);
    return it == mTray.end() ? nullptr : it->second;
}

// --- start and step
// -------------------------------------------------------------------------------

void iPan::iStart()
{
    mStarting = true;
    showCorner(true);
    pRefresh->setOpacity(1);
}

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
    if (mClosing) {
        double h = iCreator->y();
        if (h > kClosed) {
            if (iCreator->currentFrame() == 3)
                shelf->hideScroll();
            h -= (h + 207) * 0.45;
        }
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
    if (mTabFadeIn && !mTabTween.running()) {
        btnSet->setOpacity(std::min(1.0, btnSet->opacity() + 0.1));
        mTabFadeIn = btnSet->opacity() < 1;
    }
    if (mMenuFading) {
        iMenu->setOpacity(std::max(0.0, iMenu->opacity() - 0.1));
        if (iMenu->opacity() <= 0) {
            mMenuFading = false;
            setMenuPage("");
            iMenu->setOpacity(1);
        }
    }
    stepBlack();
    shelf->iProg();
    iTapper->iProg();
    Ams->iProg();
    iDeskReset->advanceTree();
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

// --- tabs
// ---------------------------------------------------------------------------------------------

void iPan::add_Device(const PointerEvent& e)
{
    tabPress(2, e);
}
void iPan::add_Sub(const PointerEvent& e)
{
    tabPress(3, e);
}
void iPan::add_Tool(const PointerEvent& e)
{
    tabPress(4, e);
}

void iPan::tabPress(int tab, const PointerEvent& e)
{
    // One pull at a time, and none while a chemical is carried.
    if (mPullTab || iTap)
        return;
    mPullTab = tab;
    mPullId = e.id;
    move_Device_my = e.pos.y();
    mDrawerTween.stop();
    mClosing = false;
    const double r = Window::getRes();
    mPullD = tab == 2 ? 200 : tab == 3 ? 150 : 60 * r;
    if (!mPullListen)
        mPullListen = myLab.pointer().listen([this](const PointerEvent& ev) { tabPointer(ev); });
    // The gate: a page opens only from a tab strip at rest.
    mPullOpened = btnSet->isVisible() && btnSet->opacity() >= 1 && !mTabFadeIn;
    if (mPullOpened)
        openPage(tab);
}

void iPan::openPage(int tab)
{
    showCorner(false);
    pRefresh->setOpacity(0);
    iCreator->gotoAndStop(tab);
    iSet->setVisible(tab == 2);
    shelf->setVisible(tab == 3);
    Tools->setVisible(tab == 4);
    iPhase = tab;
    if (tab == 2) {
        crsn = true;
        starts->setVisible(false);
        myLab.cancelAll();
        playBlack(2);
    } else if (tab == 3) {
        shelf->showSearchIfCurrent();
        shelf->pCD(2);
        playSound("mPickUp2");
        mBlackFrame = 17;
        mBlackPlaying = false;
        iBlack->setVisible(true);
        iBlack->setOpacity(1);
        iTip->setVisible(false);
        crsn = false;
    } else {
        playSound("mPickUp2");
        Tools->setScale(Window::getRes());
    }
}

void iPan::tabPointer(const PointerEvent& e)
{
    if (e.id != mPullId || !mPullTab)
        return;
    if (e.phase == PointerEvent::End) {
        tabRelease();
        return;
    }
    if (e.phase != PointerEvent::Move)
        return;
    const double d = mPullD;
    const double r = Window::getRes();
    const double iy = e.pos.y() - move_Device_my - d;
    const double limit = mPullTab == 4 ? -150 * r : -d;
    const double py = iy > limit ? iy + d : 0;
    if (mPullTab == 2)
        movEquip->setY(py);
    else if (mPullTab == 3) {
        movSub->setY(py);
        movSub2->setY(py);
    } else
        movTool->setY(py);
    const double a = (60 - iy) / 260;
    if (a <= 1)
        btnSet->setOpacity(std::max(0.0, a));
    double h = iy;
    if (iy >= 80)
        h = std::min(
            mPullTab == 4 ? 100.0 : 120.0, 80 + std::atan((iy - 80) / 80 + 1) / kPi * 300 - 75);
    if (mPullTab == 4)
        h *= r;
    setDrawer(h);
}

void iPan::tabRelease()
{
    const int tab = mPullTab;
    mPullTab = 0;
    mPullId = -1;
    if (mPullListen)
        myLab.pointer().unlisten(mPullListen);
    mPullListen = 0;
    for (Clip* c : { movEquip, movSub, movSub2, movTool })
        c->setY(0);
    if (!mPullOpened) {
        // A pull through a closed gate set up no page: the drawer goes back rather than hanging
        // open, empty, with the tabs hidden.
        mClosing = true;
        mTabFadeIn = true;
        return;
    }
    listenDesk(tab == 3 ? 2 : 1);
    const double r = Window::getRes();
    const double to = tab == 4 ? kToolOpen * r : kOpen;
    mDrawerTween.start(iCreator->y(), to, tab == 4 ? 0.2 : 0.23, [this, tab] {
        btnSet->setVisible(false);
        if (tab == 2 && crsn && iPhase == 2) {
            eCD(1);
            crsn = false;
        }
        if (tab == 3)
            movSub->setOpacity(0);
        if (tab == 4 && iPhase == 4)
            iCreator->gotoAndStop(4);
    });
    mTabFadeIn = false;
    mTabTween.start(btnSet->opacity(), 0, 0.2);
}

// --- closing
// ------------------------------------------------------------------------------------------

void iPan::closeCreate()
{
    if (iPhase == 1 && !mDrawerTween.running())
        return;
    mDrawerTween.stop();
    mTabTween.stop();
    mClosing = true;
    shelf->hideSearch();
    shelf->stopMove();
    shelf->closeNote(false);
    iPhase = 1;
    seton = false;
    mTabFadeIn = true;
    btnSet->setVisible(true);
    movSub->setOpacity(1);
    showCorner(true);
    pRefresh->setOpacity(1);
    showReset(myLab.iDvNum != 0);
    mBlackFrame = 1;
    mBlackPlaying = false;
    iBlack->setVisible(false);
}

void iPan::doblack1(int)
{
    doCreate();
    playBlack(10);
    listenDesk(0);
}

void iPan::doCreatetool()
{
    playBlack(10);
    listenDesk(0);
    closeCreate();
    playSound("mPickUp");
}

void iPan::doblack2(int)
{
    if (iPhase == 3) {
        if (shelf->noteOpen()) {
            shelf->closeNote(true);
            return;
        }
        doCreate();
        mBlackFrame = 1;
        iBlack->setVisible(false);
        listenDesk(0);
        return;
    }
    if (iPhase == 2) {
        // A vessel on the bench starts to move while the tray is open.
        doblack1();
        return;
    }
    if (iTap) {
        mBlackFrame = 1;
        iBlack->setVisible(false);
        listenDesk(0);
    }
}

void iPan::listenDesk(int mode)
{
    mDeskMode = mode;
    if (mode && !mDeskListen)
        mDeskListen = myLab.pointer().listen([this](const PointerEvent& e) { onDesk(e); });
    else if (!mode && mDeskListen) {
        myLab.pointer().unlisten(mDeskListen);
        mDeskListen = 0;
    }
}

bool iPan::onBareDesk(QPointF p) const
{
    if (p.y() < iCreator->y() + 140 || !myLab.iHitDsk(p))
        return false;
    for (const auto& e : myLab.entries())
        if (e && e->iLife && e->sceneBoundingRect().contains(p))
            return false;
    return true;
}

void iPan::onDesk(const PointerEvent& e)
{
    if (e.phase != PointerEvent::Begin || !mDeskMode || iTap || !onBareDesk(e.pos))
        return;
    if (mDeskMode == 1)
        doblack1();
    else
        doblack2(0);
}

void iPan::showCorner(bool on)
{
    // The settings and label buttons join with their pages.
    iconLabel->setVisible(false);
    pMenu->setVisible(false);
    pLabel->setVisible(false);
    Q_UNUSED(on);
}

void iPan::showReset(bool on)
{
    pRefresh->setVisible(on);
}

// --- the overlay
// ----------------------------------------------------------------------------------------

void iPan::playBlack(int from)
{
    mBlackFrame = from;
    mBlackPlaying = true;
    iBlack->setVisible(true);
    iTip->setVisible(false);
    stepBlack();
}

void iPan::stepBlack()
{
    if (mBlackPlaying) {
        if (mBlackFrame == 9) {
            mBlackPlaying = false;
            iTip->setVisible(myLab.iDvNum == 0);
        } else if (mBlackFrame >= 16) {
            mBlackPlaying = false;
            mBlackFrame = 1;
        } else {
            ++mBlackFrame;
            if (mBlackFrame == 9) {
                mBlackPlaying = false;
                iTip->setVisible(myLab.iDvNum == 0);
            }
        }
    }
    double a = 0;
    if (mBlackFrame >= 2 && mBlackFrame <= 9)
        a = (mBlackFrame - 1) / 8.0;
    else if (mBlackFrame >= 10 && mBlackFrame <= 16)
        a = (16 - mBlackFrame) / 7.0;
    else if (mBlackFrame == 17)
        a = 1;
    iBlack->setVisible(mBlackFrame != 1);
    iBlack->setOpacity(a);
    // The hint goes as soon as something stands on the bench, not only at the next opening.
    if (mBlackFrame != 9 || myLab.iDvNum != 0)
        iTip->setVisible(false);
}

// --- equipment tray
// -------------------------------------------------------------------------------------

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

// --- the factory
// -----------------------------------------------------------------------------------------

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

// --- corner bar and menu
// -------------------------------------------------------------------------------

void iPan::setMenuPage(const std::string& page)
{
    mMenuPage = page;
    iMenu->setVisible(!page.empty());
}

void iPan::d_stset(int)
{
}

void iPan::d_reset(int)
{
    mMenuFading = false;
    iMenu->setOpacity(1);
    setMenuPage("Reset");
    playSound("te");
}

void iPan::d_quit(int)
{
    if (!mMenuPage.empty())
        mMenuFading = true;
}

void iPan::d_ac(int)
{
    myLab.iFmls->iClear();
    closeAms();
    myLab.iClear(2);
    iDeskReset->gotoAndPlay(2);
}

// --- chemicals
// -----------------------------------------------------------------------------------------

void iPan::closeAms()
{
    Ams->iClose();
}

void iPan::AmsShowVolume(iDevice* vessel)
{
    // A chemical being dialled keeps the bubble; otherwise it follows the filling.
    if (!vessel || Ams->iN == 1)
        return;
    Ams->iMag(vessel);
}

void iPan::AddChem(iDevice* vessel, double mass)
{
    if (!vessel || !vessel->iLife || !std::isfinite(mass) || mass <= 0)
        return;
    cGroup* g = vessel->group();
    const std::string key = iTapper->key();
    if (!g || key.empty())
        return;
    std::string name = myDb.cLoadText(key, "fnm");
    if (name.empty())
        name = key;
    const double t = myDomain.sTemp;
    auto portion = myDomain.matter(myDomain.cCreatMatter(name, mass, t));
    if (!portion)
        return;
    std::string amount;
    if (portion->cState == 1) {
        playSound("Solid");
        amount = CGN::NumText(mass) + "g";
    } else if (portion->cState == 2) {
        playSound("Liquid");
        const double rho = portion->cDensity > 0 ? portion->cDensity : 1;
        amount = CGN::NumText(mass / rho) + "ml";
    } else {
        amount = CGN::NumText(mass) + "g";
    }
    if (myDb.cLoadText(key, "tp") == "Solution") {
        // The solvent comes with the chemical, and always adds to the vessel's water: a solution
        // poured into water never takes water away.
        const double ratio = key == "H2SO4" ? 0.9 : 0.1;
        auto water = myDomain.matter(myDomain.cCreatMatter("H2O", mass * ratio, t));
        if (water)
            g->cAddSub(water, 1, true);
    }
    g->cAddSub(portion, 1, true);
    ReportSub(amount, iSubscriptor::iSub(key), portion->cState, vessel->iBase::iUID);
    vessel->iSubRefresh();
}

int iPan::playSound(const std::string& name)
{
    return mSound ? mSound->play(name) : 0;
}
