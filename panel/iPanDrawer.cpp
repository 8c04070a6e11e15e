// The panel's tabs and drawer: pulling a tab down opens its page, the drawer follows the finger
// and settles, a press on the bare desk closes it, and the dimming overlay fades behind it.

#include "bench/iLab.h"
#include "panel/iDragger.h"
#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "panel/iShelf.h"
#include "settings/Window.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

// --- tabs ----------------------------------------------------------------------------------------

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

// Starts a pull for tab 2 (equipment), 3 (chemicals) or 4 (tools). A drawer still settling or
// closing is halted here even if the gate below then refuses the page, so tabRelease has to set it
// closing again in that case.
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
    // The drawer's starting offset above the screen top: with the pointer not yet moved,
    // tabPointer gets iy = -mPullD, so the drawer follows from -200, -150 or -60 times the screen
    // factor.
    mPullD = tab == 2 ? 200 : tab == 3 ? 150 : 60 * r;
    if (!mPullListen)
        mPullListen = myLab.pointer().listen([this](const PointerEvent& ev) { tabPointer(ev); });
    // The gate: a page opens only from a tab strip at rest.
    mPullOpened = btnSet->isVisible() && btnSet->opacity() >= 1 && !mTabFadeIn;
    if (mPullOpened)
        openPage(tab);
}

// Sets up the drawer page at the press, before any movement, so the right content is already there
// as the drawer comes down. iPhase changes here, not on arrival, and page() reports the open page
// from this moment.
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
        // Only requests the arming; the tray buttons are armed when the drawer arrives, in the
        // tween's end callback of tabRelease.
        crsn = true;
        starts->setVisible(false);
        myLab.cancelAll();
        playBlack(2);
    } else if (tab == 3) {
        shelf->showSearchIfCurrent();
        shelf->pCD(2);
        playSound("mPickUp2");
        // The shelf's overlay is one still frame at full opacity, so playing is switched off and
        // stepBlack leaves it there.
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
    // Other fingers are ignored: only the pointer that pressed the tab moves or ends the pull.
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
    // The pull picture moves by the plain finger distance, since iy + d undoes the offset; pushing
    // up past the limit puts it back at 0.
    const double py = iy > limit ? iy + d : 0;
    if (mPullTab == 2)
        movEquip->setY(py);
    else if (mPullTab == 3) {
        movSub->setY(py);
        movSub2->setY(py);
    } else
        movTool->setY(py);
    // The tab strip fades as the drawer descends: iy = -200 gives 1, iy = -70 gives 0.5, and from
    // iy = 60 on it is 0. Values above 1 are not applied.
    const double a = (60 - iy) / 260;
    if (a <= 1)
        btnSet->setOpacity(std::max(0.0, a));
    double h = iy;
    // Past 80 the drawer resists the finger. The curve joins without a jump, as atan(1) / pi * 300
    // is 75 and h stays 80; at iy = 160 it gives about 111, and the cap holds it at 120, or 100
    // for the tools.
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
    // The shelf needs doblack2, which closes an open note before the drawer; the other two pages
    // close straight through doblack1.
    listenDesk(tab == 3 ? 2 : 1);
    const double r = Window::getRes();
    const double to = tab == 4 ? kToolOpen * r : kOpen;
    mDrawerTween.start(iCreator->y(), to, tab == 4 ? 0.2 : 0.23, [this, tab] {
        btnSet->setVisible(false);
        // iPhase is checked again because the drawer may have been closed between the release and
        // the arrival.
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

// --- closing -------------------------------------------------------------------------------------

void iPan::closeCreate()
{
    // Nothing to close when no page is open and the drawer is not settling, so repeated calls do
    // no harm.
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
    // Comes after the corner bar is shown again: the reset button returns only if the bench holds
    // something.
    showReset(myLab.iDvNum != 0);
    mBlackFrame = 1;
    mBlackPlaying = false;
    iBlack->setVisible(false);
}

void iPan::doblack1(int)
{
    // closeCreate clears the overlay to frame 1, so the fade-out from frame 10 must start after
    // it.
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
        // With a note open, the first press closes just the note; the desk listener stays, so a
        // second press closes the drawer.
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
    // Not reached from a desk press, since onDesk ignores presses while a chemical is carried.
    if (iTap) {
        mBlackFrame = 1;
        iBlack->setVisible(false);
        listenDesk(0);
    }
}

// Mode 0 stops listening. Changing between 1 and 2 keeps the one listener, as onDesk reads the
// mode at each press.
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
    // The drawer covers 140 below its origin: open at 80, presses above y = 220 do not count as
    // desk.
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
    // The settings and label buttons give way to an open drawer, as the reset button does.
    for (iPanelPart* p : { pMenu, pLabel, iconLabel }) {
        p->setVisible(on);
        p->setOpacity(on ? 1 : 0);
    }
}

void iPan::showReset(bool on)
{
    pRefresh->setVisible(on);
}

// --- the overlay ---------------------------------------------------------------------------------

void iPan::playBlack(int from)
{
    mBlackFrame = from;
    mBlackPlaying = true;
    iBlack->setVisible(true);
    iTip->setVisible(false);
    // Takes the first step at once, so playBlack(2) already shows frame 3 at opacity 0.25.
    stepBlack();
}

// Advances a running fade by one frame and then applies the frame's look. Opening runs up to 9 and
// stays there; closing runs from 10 to 16 and then wraps to 1, hidden.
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
    // Opening rises from 1/8 at frame 2 to 1 at frame 9; closing falls from 6/7 at frame 10 to 0
    // at frame 16.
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
