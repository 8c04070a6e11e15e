// The vessel's effects: the effect clip and the foam column in its mouth, the model's one-shot
// signals turned into effect states, and the explosion.

#include "bench/iLab.h"
#include "bench/vessel/AirBubble.h"
#include "bench/vessel/Elephant.h"
#include "bench/vessel/cLayerLayout.h"
#include "bench/vessel/iDevice.h"
#include "bench/vessel/iSub.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "platform/iRandom.h"
#include "platform/qt/ArtCache.h"
#include "report/ActionType.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// Frames of the effect clip, where the system jumps in it.
constexpr int kGlow = 2, kGlowLoop = 31, kGlowEnd = 32, kGlowIdle = 43;
constexpr int kSmoke = 44, kSmokeLoop = 121, kSmokeEnd = 122, kSmokeIdle = 141;
constexpr int kDet = 142, kDetEnd = 157, kLDet = 158, kLDetEnd = 193;
constexpr int kE1 = 194, kE1Loop = 224, kE1End = 225, kE1Idle = 236;
constexpr int kEle = 332;

int randomFrame(cDomain& dm, int from, int to)
{
    return static_cast<int>(std::lround(from + dm.random().next() * (to - from)));
}

} // namespace

void iDevice::buildEffectParts(double w, double h)
{
    iEffectClip = new Clip(iD);
    iEffectClip->setZValue(3);
    iEffectClip->setAcceptedMouseButtons(Qt::NoButton);
    iEffectClip->setFrameArt(QStringLiteral("effects/VesselEffect.svg"), QStringLiteral("f"));
    iEffectClip->setFrameCount(kEle);
    // The artwork is drawn for a mouth 100 up and a body about 80 wide.
    const QRectF mouth = art().has(mFile, QStringLiteral("iMouth"))
        ? art().bounds(mFile, QStringLiteral("iMouth"))
        : QRectF(-w / 2, -h, w, 1);
    const double fx = std::clamp(w / 80, 0.45, 1.3);
    const double fy = std::clamp(-mouth.center().y() / 100, 0.5, 1.4);
    iEffectClip->setTransform(QTransform::fromScale(fx, fy));
    iEffectClip->setPos(0, mouth.center().y() + 100 * fy);
    iD->addPart(QStringLiteral("iEffect"), iEffectClip);
    for (auto [label, frame] : { std::pair { "Glow", kGlow }, { "Smoke", kSmoke }, { "Det", kDet },
             { "LDet", kLDet }, { "E1", kE1 }, { "Ele", kEle } })
        iEffectClip->addLabel(QString::fromLatin1(label), frame);
    cDomain& dm = iLabs->cDm;
    iEffectClip->setScript(kGlowLoop, [&dm](Clip& c) { c.gotoAndPlay(randomFrame(dm, 15, 29)); });
    iEffectClip->setScript(kSmokeLoop, [](Clip& c) { c.gotoAndPlay(64); });
    iEffectClip->setScript(kE1Loop, [&dm](Clip& c) { c.gotoAndPlay(randomFrame(dm, 208, 222)); });
    for (int idle : { kGlowIdle, kSmokeIdle, kDetEnd, kLDetEnd, kE1Idle })
        iEffectClip->setScript(idle, [](Clip& c) { c.gotoAndStop(1); });
    iEffectClip->setScript(kEle - 1, [](Clip& c) { c.gotoAndStop(1); });
    // The small clips the effects leave behind stand in the same units, just above the clip.
    mExtras = new Clip(iD);
    mExtras->setFlag(ItemHasNoContents, true);
    mExtras->setAcceptedMouseButtons(Qt::NoButton);
    mExtras->setZValue(3.1);
    mExtras->setTransform(iEffectClip->transform());
    mExtras->setPos(iEffectClip->pos());
    mEle = new Elephant(iD);
    mEle->setZValue(3.2);
    mEle->setPos(mouth.center().x(), mouth.center().y());
    mEle->setVisible(false);
    iD->addPart(QStringLiteral("EleEffect"), mEle);
}

void iDevice::checkExplosion()
{
    cGroup* g = group();
    if (!g)
        return;
    if ((g->cIsExp || g->cIsGExp) && iLabs->cDm.sExp) {
        explode(g->cIsGExp);
        return;
    }
    struct Flag {
        bool cGroup::*flag;
        const char* state;
    };
    static constexpr Flag kFlags[] = { { &cGroup::cIsDet, "Det" }, { &cGroup::cIsLDet, "LDet" },
        { &cGroup::cIsEle, "Ele" }, { &cGroup::cIsBB, "BB" }, { &cGroup::cIsE1, "E1" } };
    for (const Flag& f : kFlags)
        if (g->*f.flag) {
            g->*f.flag = false;
            doEffect(nullptr, f.state);
            break;
        }
    showBoiling(*g);
}

void iDevice::showBoiling(const cGroup& g)
{
    // A liquid held at its boiling point while its vapour takes the heat is boiling: the
    // emitter's bubbles rise through it for as long as it does. Bubbles a reaction started
    // ("BB") stay until the vessel is emptied, as they always did.
    bool boiling = false;
    for (const auto& p : g.cStackShow)
        if (p && p->cLife && p->cState == 2 && p->cMass > 0.01 && p->cBp < 9000
            && p->cTemp >= p->cBp - kBoilingMargin) {
            boiling = true;
            break;
        }
    if (boiling && !mBoiling)
        mLayers->airBubble().start();
    else if (!boiling && mBoiling && iEffect != "BB")
        mLayers->airBubble().stop();
    mBoiling = boiling;
}

void iDevice::explode(bool gas)
{
    iLife = false;
    iIsExp = true;
    iLabs->record(ActionType::EXPLODE, iBase::iUID);
    if (cGroup* g = group())
        g->cStopMix();
    iPans->iStopByExp();
    iPans->closeAms();
    iExp->setVisible(true);
    iExp->gotoAndPlay(gas ? 15 : 2);
    // The debris smokes for a few seconds.
    endExtras(nullptr);
    for (double x : { -16.0, 4.0, 20.0 })
        addExtra(cEffectClips::Smoke2, iExp, { x, -6 }, 240);
    iLabs->playSound(gas ? "mExplode2" : "mExplode", iValue, iValueX);
    iLb->setVisible(false);
    iD->setVisible(false);
    iShadow->setVisible(false);
    movLeak->setVisible(false);
    iPour->setVisible(false);
    stopSounds();
    leaveHolder();
    if (iPotObj)
        iPotObj->iStopFlash();
    iPotObj = nullptr;
    if (leakMeObj)
        leakMeObj->iPutDown();
    if (leakToObj && leakToObj->leakMeObj == this)
        leakToObj->leakMeObj = nullptr;
    leakToObj = nullptr;
    iPouring = false;
    iLabs->cancelAll();
    iPans->doExp(this);
    // A vessel exploding under the finger lets go of the touch at once.
    iLabs->pointer().unfollow(this);
    stopListening();
    iTID = -1;
    mPendingDrag = false;
    mFlashing = false;
    isLeging = false;
    mSinking = false;
    iMove = false;
    iLabs->iDrag = false;
}

void iDevice::stopSounds()
{
    mLayers->airBubble().clear();
    stopFlameSound();
    endPour();
}

void iDevice::stopFlameSound()
{
    iLabs->stopSound(mFlameSound);
    mFlameSound = 0;
}

void iDevice::doEffect(Clip* layer, const std::string& state)
{
    Q_UNUSED(layer);
    Clip& c = *iEffectClip;
    auto flameSound = [this](const char* key) {
        iLabs->stopSound(mFlameSound);
        mFlameSound = iLabs->playSound(key, iValue, iValueX, true);
    };
    auto* sub = qobject_cast<iSub*>(layer);
    if (state == "Ele") {
        if (iEffect == "Ele")
            return;
        c.gotoAndStop(kEle);
        if (mEle->currentFrame() == 1)
            mEle->start(isSmallOpen);
        c.setOpacity(1);
    } else if (state == "BB") {
        if (iEffect == "BB")
            return;
        mLayers->airBubble().start();
        c.setOpacity(1);
    } else if (state == "E1") {
        if (iEffect == "E1")
            return;
        c.gotoAndPlay(kE1);
        flameSound("inmFlame2");
        c.setOpacity(1);
        // A metal burning in chlorine gives off the white smoke of its chloride.
        for (double x : { -14.0, 12.0 })
            addExtra(cEffectClips::Smoke, mExtras, { x, -104 }, -1, "E1");
    } else if (state == "Glow") {
        if (iEffect == "Glow")
            return;
        c.gotoAndPlay(kGlow);
        // A burning substance sends dark smoke up from the mouth.
        for (double x : { -10.0, 12.0 })
            addExtra(cEffectClips::Smoke2, mExtras, { x, -104 }, -1, "Glow");
        if (sub && sub->cM)
            c.setTint(QColor::fromRgb(static_cast<QRgb>(sub->cM->cIgnCol & 0xFFFFFF)));
        if (cGroup* g = group())
            c.setOpacity(std::min(1.0, g->cBurnEng / 10));
        flameSound("inmFlame");
    } else if (state == "Det" || state == "LDet") {
        if (iEffect == state || c.currentFrame() != 1)
            return;
        c.gotoAndPlay(state == "Det" ? kDet : kLDet);
        // Puffs of smoke with a glint where the flash was.
        for (double x : { -18.0, 0.0, 18.0 })
            addExtra(cEffectClips::SmokeStar, mExtras, { x, -100 - 10 * std::abs(x) / 18 }, 48);
        // The quick flash is the squeaky pop of a small detonation (hydrogen in air); the
        // fireball is a mixture going off with a bang, the glass holding.
        iLabs->playSound(state == "Det" ? "mPop" : "mExplode2", iValue, iValueX);
    } else if (state == "Smoke") {
        if (iEffect == "Glow" || iEffect == "E1" || iEffect == "Smoke" || c.currentFrame() != 1)
            return;
        c.gotoAndPlay(kSmoke);
        c.clearTint();
        c.setOpacity(sub && sub->cM ? std::min(1.0, 4 * sub->cM->cEva) : 1);
        stopFlameSound();
    } else if (state.empty()) {
        // An ending effect stops its own flame sound only: the bubbles boiling in the same
        // vessel and a pour that a finger is holding go on.
        if (iEffect == "Glow") {
            c.gotoAndPlay(kGlowEnd);
            stopFlameSound();
            endExtras("Glow");
        } else if (iEffect == "Smoke") {
            c.gotoAndPlay(kSmokeEnd);
        } else if (iEffect == "E1") {
            c.gotoAndPlay(kE1End);
            stopFlameSound();
            endExtras("E1");
        }
        iEffect.clear();
        return;
    } else {
        return;
    }
    iEffect = state;
}

// --- the small clips the effects leave ----------------------------------------------------------

Clip* iDevice::addExtra(
    cEffectClips::Kind kind, Clip* parent, QPointF at, int life, const char* effect)
{
    Clip* c = cEffectClips::make(kind, iLabs->cDm.random(), parent);
    c->setPos(at);
    mExtraList.push_back({ c, life, effect });
    return c;
}

void iDevice::endExtras(const char* effect)
{
    for (Extra& e : mExtraList)
        if (!effect || (e.effect && std::string_view(e.effect) == effect))
            e.life = 0;
}

void iDevice::stepExtras()
{
    constexpr double kFade = 1.0 / 30; // opacity per frame once an extra's time is up
    for (auto it = mExtraList.begin(); it != mExtraList.end();) {
        Clip* c = it->clip;
        if (c && it->life > 0)
            --it->life;
        else if (c && it->life == 0) {
            c->setOpacity(c->opacity() - kFade);
            if (c->opacity() <= 0) {
                delete c;
                c = nullptr;
            }
        }
        if (!c) {
            it = mExtraList.erase(it);
            continue;
        }
        ++it;
    }
}

std::vector<Clip*> iDevice::extras() const
{
    std::vector<Clip*> out;
    for (const Extra& e : mExtraList)
        if (e.clip)
            out.push_back(e.clip);
    return out;
}

void iDevice::splashNew()
{
    // A chemical just dropped in from the shelf splashes where it meets a liquid.
    cGroup* g = group();
    if (!g || g->cAddSubList.empty())
        return;
    const bool dropped = std::any_of(g->cAddSubList.begin(), g->cAddSubList.end(),
        [](const auto& q) { return q.second && q.second->cNew && q.second->cState != 3; });
    const bool liquid = std::any_of(g->cStack.begin(), g->cStack.end(),
        [](const auto& p) { return p && p->cLife && p->cState == 2 && p->cVol > 0; });
    if (!dropped || !liquid || mLayers->surface() <= 0)
        return;
    const QPointF at = iCtn->mapToItem(mExtras, QPointF(0, -mLayers->surface()));
    addExtra(cEffectClips::WaterExp, mExtras, at, 27)->setScale(0.7);
}
