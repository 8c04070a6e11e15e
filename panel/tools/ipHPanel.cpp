/*
 * Runs the pH strip as a timeline: d_ph() starts its arrival, each frame's script calls
 * showFrame(), which sets opacities and stops on the resting frames, and onFrame() looks every
 * tick for a vessel at the strip's position. read() then takes the strip from Dry to Wet or Error,
 * and at Wetted shows the pH. Leaving a vessel, or sliding straight to another, puts the strip
 * back to Dry. onEnd() hides it and clears the bench's pH mode.
 */
#include "panel/tools/ipHPanel.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "report/ActionType.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kFile = QStringLiteral("tools/PhPaper.svg");

Clip* makePart(Clip* parent, const char* id, double z)
{
    auto* c = new Clip(parent);
    c->setArt(kFile, QString::fromLatin1(id));
    c->setZValue(z);
    parent->addPart(QString::fromLatin1(id), c);
    return c;
}

/// Whether the vessel holds water as a liquid.
bool hasLiquidWater(iBase* vessel)
{
    auto* v = qobject_cast<iDevice*>(vessel);
    cGroup* g = v ? v->group() : nullptr;
    // Narrower than holdsLiquid(): only the water counts, and only in state 2, not 4.
    const cMatter* water = g ? g->cGetWater() : nullptr;
    return water && water->cLife && water->cState == 2 && water->cMass > 0;
}

} // namespace

ipHPanel::ipHPanel(iLab& lab, QGraphicsItem* parent)
    : Clip(parent)
    , iHandTool(lab)
{
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    setFrameCount(Error);
    addLabel(QStringLiteral("error"), Error);
    makePart(this, "Scale", 0);
    makePart(this, "Strip", 1);
    wetLook = makePart(this, "Wet", 2);
    movColor = new Clip(this);
    movColor->setFlag(ItemHasNoContents, true);
    movColor->setZValue(3);
    addPart(QStringLiteral("movColor"), movColor);
    movColorPad = makePart(movColor, "Pad", 0);
    movColor->addPart(QStringLiteral("movColor"), movColorPad);
    movPointer = makePart(this, "Pointer", 4);
    movPointer2 = makePart(this, "Pointer2", 4);
    addPart(QStringLiteral("movPointer"), movPointer);
    addPart(QStringLiteral("movPointer2"), movPointer2);
    errorMark = makePart(this, "Error", 5);
    for (int f = 1; f <= Error; ++f)
        setScript(f, [this, f](Clip&) { showFrame(f); });
    // Comes last because showFrame() uses the parts made above.
    gotoAndStop(Hidden);
}

QRgb ipHPanel::colourOf(double pH)
{
    // A pH of 7.4 gives index 6, the seventh band; 14 would give 13 and is held to 12, the last.
    const int band = static_cast<int>(std::floor(limited(pH))) - 1;
    return kBands[static_cast<std::size_t>(std::clamp(band, 0, 12))];
}

double ipHPanel::limited(double pH)
{
    if (std::isnan(pH))
        return 7;
    return std::clamp(pH, 1.0, 14.0);
}

double ipHPanel::pointerX(double pH)
{
    // The scale runs from −126.3 at pH 1 to 12.8 at pH 14; pH 7 stands at −62.1.
    return limited(pH) * 10.7 - 137;
}

void ipHPanel::showFrame(int frame)
{
    setVisible(frame != Hidden);
    errorMark->setVisible(frame == Error);
    if (frame >= Arrive && frame <= Dry) {
        // It slides a little way up into the hand as it fades in.
        const double k = (frame - 1) / 6.0;
        // Frame 2 shows a sixth of full opacity, 15 units low; frame 7 is opaque and in place.
        setOpacity(k);
        setTransform(QTransform::fromTranslate(0, (1 - k) * 18));
    }
    if (frame == Dry || frame == Error || frame == Hidden) {
        stop();
        wetLook->setOpacity(0);
        setColourOpacity(0);
    }
    // Rises from 1/13 on frame 8 to full on frame 20.
    if (frame >= Wet && frame <= Wetted)
        wetLook->setOpacity((frame - Dry) / 13.0);
    if (frame == Wetted)
        stop();
}

void ipHPanel::setColourOpacity(double a)
{
    movColor->setOpacity(a);
    movPointer->setOpacity(a);
    movPointer2->setOpacity(a);
}

void ipHPanel::d_ph(const PointerEvent& e)
{
    mLab.ipH = !mLab.ipH;
    if (!mLab.ipH)
        return;
    take(e);
    setPos(e.pos);
    // Over every other picture of the panel.
    setZValue(30);
    gotoAndPlay(Arrive);
    iPhing = false;
    phObj = nullptr;
    followFrames(true);
}

void ipHPanel::onMove(const PointerEvent& e)
{
    setPos(e.pos);
}

void ipHPanel::onFrame()
{
    iBase* v = mLab.iHitTool(pos());
    if (!v || !v->iLife) {
        if (iPhing) {
            iPhing = false;
            gotoAndStop(Dry);
        }
        return;
    }
    if (!iPhing || v != phObj) {
        // A new vessel: the strip starts dry again and the reading goes in the report.
        if (iPhing && currentFrame() != Dry)
            gotoAndStop(Dry);
        mLab.record(ActionType::TESTPH, v->iUID);
        mStay = 0;
    }
    // Left in the vessel for a while, the strip starts the logger on it.
    if (++mStay == kLogAfter)
        mLab.iSetLogged(v, true);
    iPhing = true;
    phObj = v;
    read(v);
}

void ipHPanel::read(iBase* vessel)
{
    const int f = currentFrame();
    // Waits until the arrival has come to rest. The choice is made once per visit: Error stays
    // until the strip leaves the vessel or meets another.
    if (f == Dry && !isPlaying()) {
        if (hasLiquidWater(vessel)) {
            gotoAndPlay(Wet);
            dipSound(vessel);
        } else
            gotoAndStop(Error);
        return;
    }
    // From frame 20 on the pH is read again every tick, so pad and pointers follow a changing
    // vessel.
    if (f != Wetted)
        return;
    auto* v = qobject_cast<iDevice*>(vessel);
    const double pH = limited(v ? v->getpH() : 7);
    movColorPad->setTint(QColor::fromRgb(colourOf(pH)));
    // Fades in by a tenth per tick, 0.1, 0.2 and so on up to 0.8; rounding keeps the sum from
    // drifting past that limit.
    if (movColor->opacity() < 0.8)
        setColourOpacity(std::round(movColor->opacity() * 10 + 1) / 10);
    movPointer->setX(pointerX(pH));
    movPointer2->setX(pointerX(pH));
}

void ipHPanel::onEnd(const PointerEvent&)
{
    gotoAndStop(Hidden);
    setPos(0, 0);
    mLab.ipH = false;
    iPhing = false;
    phObj = nullptr;
}
