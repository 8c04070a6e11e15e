// The menu host iMenu: one page at a time over the bench (the settings screen, the label chooser,
// the quick label selector, the reset page), opened by the corner bar and closed by fading; and
// the label button, whose tap opens the label page and whose long press the quick selector.

#include "panel/iPan.h"

#include "bench/iLab.h"
#include "panel/iPanelPart.h"
#include "platform/qt/PointerRouter.h"

#include <algorithm>

namespace {

/// Ticks the label button is held before the quick selector shows.
constexpr int kLongPress = 30;

} // namespace

void iPan::addMenuPage(
    const std::string& label, Clip* page, std::function<void()> shown, std::function<void()> step)
{
    if (!page)
        return;
    if (page->parentItem() != iMenu)
        page->setParentItem(iMenu);
    page->setVisible(label == mMenuPage);
    mMenuPages[label] = MenuPage { page, std::move(shown), std::move(step) };
}

void iPan::setMenuPage(const std::string& page)
{
    mMenuPage = page;
    for (auto& [label, p] : mMenuPages)
        if (p.page)
            p.page->setVisible(label == page);
    iMenu->setVisible(!page.empty());
    const auto it = mMenuPages.find(page);
    if (it != mMenuPages.end() && it->second.shown) {
        const auto shown = it->second.shown;
        shown();
    }
}

void iPan::openMenu(const std::string& label)
{
    if (!mMenuPages.count(label))
        return;
    mMenuFading = false;
    iMenu->setOpacity(1);
    setMenuPage(label);
}

void iPan::d_stset(int)
{
    openMenu("StSet1");
    playSound("te");
}

void iPan::d_reset(int)
{
    openMenu("Reset");
    playSound("te");
}

void iPan::d_quit(int)
{
    if (!mMenuPage.empty())
        mMenuFading = true;
}

void iPan::stepMenu()
{
    d_labelloop();
    if (mMenuPage.empty())
        return;
    const auto it = mMenuPages.find(mMenuPage);
    if (it != mMenuPages.end() && it->second.step) {
        const auto step = it->second.step;
        step();
    }
    iMenu->advanceTree();
    if (mMenuFading) {
        iMenu->setOpacity(std::max(0.0, iMenu->opacity() - 0.1));
        if (iMenu->opacity() <= 0) {
            mMenuFading = false;
            setMenuPage("");
            iMenu->setOpacity(1);
        }
    }
}

// --- the label button ----------------------------------------------------------------------------

void iPan::d_label(const PointerEvent& e)
{
    if (mLabelId >= 0 || pLabel->opacity() < 1)
        return;
    mLabelId = e.id;
    mLabelAt = e.pos;
    d_labeltime = 0;
    mLabelListen = myLab.pointer().listen([this](const PointerEvent& ev) {
        if (ev.id != mLabelId)
            return;
        mLabelAt = ev.pos;
        if (ev.phase == PointerEvent::End)
            d_labelmu(ev);
    });
}

void iPan::d_labelloop()
{
    if (mLabelId < 0)
        return;
    ++d_labeltime;
    if (d_labeltime >= kLongPress)
        dShowLabel();
}

void iPan::dShowLabel()
{
    if (mQuickKind < 0) {
        // The long press begins: the quick selector shows, over whatever page was open.
        mBeforeQuick = labelChoice();
        mQuickKind = labelChoice().iShowLabel ? labelChoice().LabelType : 0;
        openMenu("Label2");
    }
    const int kind = labelQuickAt ? labelQuickAt(mLabelAt) : -1;
    if (kind >= 0)
        mQuickKind = kind;
    // The labels show the kind under the finger while it is held.
    iLabelChoice& c = labelChoice();
    c.iShowLabel = mQuickKind != 0;
    c.LabelType = mQuickKind;
    iconLabel->setLook(mQuickKind + 1);
}

void iPan::d_labelmu(const PointerEvent& e)
{
    const bool longPress = mQuickKind >= 0;
    const int held = d_labeltime;
    endLabelPress();
    if (longPress) {
        // The kind under the finger when it lifts stays chosen and is kept like a tap on the
        // label page; lifted beside the selector, the choice from before stands.
        const int kind = labelQuickAt ? labelQuickAt(e.pos) : -1;
        if (kind >= 0) {
            SetLabel(kind);
        } else {
            labelChoice() = mBeforeQuick;
            iconLabel->setLook(mBeforeQuick.iShowLabel ? mBeforeQuick.LabelType + 1 : 1);
        }
        d_quit();
        return;
    }
    if (held < kLongPress && pLabel->hitBox(e.pos))
        openMenu("Label");
}

void iPan::endLabelPress()
{
    if (mLabelListen)
        myLab.pointer().unlisten(mLabelListen);
    mLabelListen = 0;
    mLabelId = -1;
    d_labeltime = 0;
    mQuickKind = -1;
}
