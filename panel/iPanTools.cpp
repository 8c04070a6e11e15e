// The panel's hand tools: the tool page's six buttons, the start of each tool (the drawer closes
// and the selection clears first), the calls of vessels that are ignited or explode, and the
// debris brush. The tools themselves are in panel/tools/.

#include "bench/iLab.h"
#include "panel/PanelArt.h"
#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "panel/tools/iClean.h"
#include "panel/tools/iDTMeter.h"
#include "panel/tools/iDropperTool.h"
#include "panel/tools/iFreezer.h"
#include "panel/tools/iGlassRod.h"
#include "panel/tools/iIgniter.h"
#include "panel/tools/iToolFlame.h"
#include "panel/tools/ipHPanel.h"

namespace {

/// The tool tray's cells, in drawer units.
constexpr double kCellW = 112, kCellH = 46, kTrayX = 512, kStep = 118;

} // namespace

// Needs iFlame and iSpray already set, since both are dereferenced here. stepTools, the starters
// and the relays below use what is made here without a null test, so this has to run before them.
void iPan::buildTools()
{
    const QString icons = QStringLiteral("tools/Icons.svg");
    struct Button {
        const char* name;
        iPanelPart** part;
        void (iPan::*start)(const PointerEvent&);
    };
    const Button buttons[] = { { "btnMa", &btnMa, &iPan::d_ign }, { "btnFr", &btnFr, &iPan::d_frz },
        { "btnpH", &btnpH, &iPan::d_ph }, { "btnGl", &btnGl, &iPan::d_gr },
        { "btnTh", &btnTh, &iPan::d_dt }, { "btnBu", &btnBu, &iPan::d_dr } };
    // Six cells spaced kStep apart are centred on kTrayX: the first stands at 512 - 118 * 2.5 =
    // 217, the last at 807. Each cell's rectangle is itself centred on its x.
    double x = kTrayX - kStep * 2.5;
    for (const Button& b : buttons) {
        auto* cell
            = new iPanelPart(QRectF(-kCellW / 2, 0, kCellW, kCellH), PanelArt::trayCell, Tools);
        cell->setCached(true);
        cell->setPos(x, 0);
        cell->setZValue(1);
        const QString name = QString::fromLatin1(b.name);
        Tools->addPart(name, cell);
        auto* icon = new Clip(cell);
        icon->setArt(icons, name);
        icon->setPos(0, kCellH / 2);
        icon->setAcceptedMouseButtons(Qt::NoButton);
        cell->addPart(QStringLiteral("icon"), icon);
        *b.part = cell;
        // The member pointer is copied into the handler, because b refers to a local array that is
        // gone by the time a press arrives.
        myLab.pointer().onBegin(
            cell, [this, start = b.start](const PointerEvent& e) { (this->*start)(e); });
        x += kStep;
    }

    iWand = new Clip(this);
    iWand->setArt(QStringLiteral("tools/Igniter.svg"), QStringLiteral("Wand"));
    iWand->setZValue(19);
    iWand->setAcceptedMouseButtons(Qt::NoButton);
    addPart(QStringLiteral("iWand"), iWand);
    iCan = new Clip(this);
    iCan->setArt(QStringLiteral("tools/Freezer.svg"), QStringLiteral("Can"));
    iCan->setZValue(21);
    iCan->setAcceptedMouseButtons(Qt::NoButton);
    addPart(QStringLiteral("iCan"), iCan);
    // The igniter and the freezer take the wand and the can by reference, so those clips have to
    // be made first.
    igniter = std::make_unique<iIgniter>(myLab, *iFlame, *iWand);
    freezer = std::make_unique<iFreezer>(myLab, *iSpray, *iCan);
    ipH = new ipHPanel(myLab, this);
    addPart(QStringLiteral("ipH"), ipH);
    iGr = new iGlassRod(myLab, this);
    iGr->setZValue(18);
    addPart(QStringLiteral("iGr"), iGr);
    iDt = new iDTMeter(myLab, this);
    iDt->setZValue(18);
    addPart(QStringLiteral("iDt"), iDt);
    dropperTool = std::make_unique<iDropperTool>(myLab, iDr);
    mClean = new iClean(myLab, this);
    // Over the bench, under the drawer and its overlay.
    mClean->setZValue(-0.5);
    addPart(QStringLiteral("mClean"), mClean);
}

// The tools' logic runs whether or not they can be seen; the four clips advance their frames only
// while visible. The logic goes first, so a tool that shows itself in iProg also advances in the
// same step.
void iPan::stepTools()
{
    // The casts give the braced list a single element type; without them the loop could not deduce
    // one from the different tool classes.
    for (iHandTool* t :
        { static_cast<iHandTool*>(igniter.get()), static_cast<iHandTool*>(freezer.get()),
            static_cast<iHandTool*>(ipH), static_cast<iHandTool*>(iGr),
            static_cast<iHandTool*>(iDt), static_cast<iHandTool*>(dropperTool.get()) })
        t->iProg();
    mClean->iProg();
    for (Clip* c : { static_cast<Clip*>(ipH), static_cast<Clip*>(iGr), static_cast<Clip*>(iDt),
             static_cast<Clip*>(mClean) })
        if (c->isVisible())
            c->advanceTree();
}

// The brush alone is reset here; the six hand tools keep their state.
void iPan::resetTools()
{
    mClean->reset();
}

// --- starting a tool -----------------------------------------------------------------------------

namespace {

/// Before any tool starts: the drawer closes and nothing stays selected.
void takeTool(iPan& pan)
{
    pan.doCreatetool();
    pan.myLab.cancelAll();
}

} // namespace

// The six starters share the signature that the button table in buildTools stores. A new hand tool
// needs a row there, a starter that calls takeTool before passing the press on, and a place in the
// list in stepTools.
void iPan::d_ign(const PointerEvent& e)
{
    takeTool(*this);
    igniter->d_ign(e);
}

void iPan::d_frz(const PointerEvent& e)
{
    takeTool(*this);
    freezer->d_frz(e);
}

void iPan::d_ph(const PointerEvent& e)
{
    takeTool(*this);
    ipH->d_ph(e);
}

void iPan::d_gr(const PointerEvent& e)
{
    takeTool(*this);
    iGr->d_gr(e);
}

void iPan::d_dt(const PointerEvent& e)
{
    takeTool(*this);
    iDt->d_dt(e);
}

void iPan::d_dr(const PointerEvent& e)
{
    takeTool(*this);
    dropperTool->d_dr(e);
}

// --- what vessels tell the tools -----------------------------------------------------------------

void iPan::iBlastIgn()
{
    igniter->iBlastIgn();
}

void iPan::iMoreIgn()
{
    igniter->iMoreIgn();
}

void iPan::iStopIgn()
{
    igniter->iStopIgn();
}

void iPan::iStopByExp()
{
    dropperTool->iStopByExp();
}

// The vessel passed in is ignored: the brush learns that something exploded, not what or where.
void iPan::doExp(iBase*)
{
    mClean->doExp();
}
