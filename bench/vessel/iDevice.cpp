#include "bench/vessel/iDevice.h"

#include "bench/iLab.h"
#include "bench/vessel/AirBubble.h"
#include "bench/vessel/Elephant.h"
#include "bench/vessel/cLayerLayout.h"
#include "bench/vessel/iLabel.h"
#include "bench/vessel/iSub.h"
#include "chemdb/cVesselType.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "platform/iRandom.h"
#include "platform/qt/ArtCache.h"
#include "report/ActionType.h"
#include "settings/iLoc.h"

#include <cmath>

int iDevice::iSignAll = 0;

namespace {

struct TypeLook {
    const char* type;
    const char* en;
    const char* zh;
    bool withVolume; ///< the name states the capacity
    double w, h; ///< size of the fallback drawing in units, used while the artwork is missing
};

constexpr TypeLook kLooks[] = {
    { "Beaker1", "Beaker", "烧杯", true, 74, 98 },
    { "Beaker2", "Beaker", "烧杯", true, 56, 75 },
    { "Funnel", "Funnel", "漏斗", false, 84, 121 },
    { "GasBottle", "Gas bottle", "集气瓶", false, 68, 125 },
    { "Awl", "Erlenmeyer flask", "锥形瓶", true, 84, 125 },
    { "Awl2", "Erlenmeyer flask", "锥形瓶", true, 64, 97 },
    { "Watch", "Watch glass", "观察皿", false, 100, 21 },
    { "Bowl", "Evaporating dish", "蒸发皿", false, 92, 37 },
    { "Boiler", "Flask", "烧瓶", true, 84, 139 },
    { "Boiler2", "Flask", "烧瓶", true, 63, 107 },
    { "TT", "Test tube", "试管", false, 28, 153 },
};

const TypeLook* look(const std::string& type)
{
    for (const TypeLook& l : kLooks)
        if (type == l.type)
            return &l;
    return nullptr;
}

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

std::string iDevice::typeName(const std::string& type, const std::string& lang)
{
    const TypeLook* l = look(type);
    if (!l)
        return type;
    std::string name = lang == "zh" ? l->zh : l->en;
    // The capacity comes from the vessel table, so a name can never state another size.
    if (l->withVolume)
        if (auto t = vesselType(type))
            name.append("(").append(std::to_string(static_cast<int>(t->Vol))).append("mL)");
    return name;
}

iDevice::iDevice(iLab& lab, const std::string& name, const std::shared_ptr<cDevice>& model)
    : iBase(lab, name, model)
    , mModel(model)
{
    // 1. identity, both-way link, display name
    iSign = ++iSignAll;
    model->iDv = this;
    iType = model->cType;
    iBase::iUID = typeName(iType, iLoc::LG) + std::to_string(iPans->iRolling()[iType]);
    mFile = QStringLiteral("vessels/%1.svg").arg(QString::fromStdString(iType));
    // 2, 4, 6, 7: parts, frames of the type, touches only on the touch area and the handle
    buildParts();
    // 5. start lifted; a test tube starts resting
    if (iType == "TT") {
        isLeging = false;
    } else {
        isLeging = true;
        mLiftTarget = -10;
        iD->setY(-10);
    }
    iSetLid(false);
    isSmall = iType == "TT" || iType == "Watch" || iType == "Bowl";
    isSmallOpen = iType == "TT" || iType == "Awl" || iType == "Awl2" || iType == "Boiler"
        || iType == "Boiler2";
    // 8.
    iGenr = "Container";
    iLabs->iDvNumSet(1);
    mLayers = std::make_unique<cLayerLayout>(*this);
}

iDevice::~iDevice()
{
    if (auto m = mModel.lock(); m && m->iDv == this)
        m->iDv = nullptr;
    if (mListen)
        iLabs->pointer().unlisten(mListen);
    endPour();
}

std::shared_ptr<cDevice> iDevice::device() const
{
    return mModel.lock();
}

cGroup* iDevice::group() const
{
    auto m = mModel.lock();
    return m ? m->cMt.get() : nullptr;
}

Clip* iDevice::makePart(Clip* parent, const QString& id, double z)
{
    auto* c = new Clip(parent);
    c->setArt(mFile, id);
    c->setZValue(z);
    parent->addPart(id, c);
    return c;
}

void iDevice::buildParts()
{
    ArtCache& art = ArtCache::instance();
    const TypeLook* l = look(iType);
    const double w = l ? l->w : 60, h = l ? l->h : 90;
    const bool hasArt = art.has(mFile, QStringLiteral("Device_2"));

    iShadow = makePart(this, QStringLiteral("iShadow"), -1);
    iShadow->setPos(0, 5);
    if (!hasArt)
        iShadow->setFallback(QRectF(-w / 2, -4, w, 8), QColor(0, 0, 0, 60));

    iD = new Clip(this);
    iD->setFlag(ItemHasNoContents, true);
    addPart(QStringLiteral("iD"), iD);
    mDev1 = makePart(iD, QStringLiteral("Device_1"), 0);

    // The contents slot: layers stack upward from its bottom centre; a full vessel is 85 high.
    mSlot = art.bounds(mFile, QStringLiteral("iSubInst"));
    if (mSlot.isEmpty())
        mSlot = QRectF(-w / 2 + 4, -h * 0.9, w - 8, h * 0.9 - 3);
    iCtn = new Clip(iD);
    iCtn->setFlag(ItemHasNoContents, true);
    iCtn->setZValue(1);
    iCtn->setPos(mSlot.center().x(), mSlot.bottom());
    iD->addPart(QStringLiteral("iCtn"), iCtn);

    mDev2 = makePart(iD, QStringLiteral("Device_2"), 2);
    if (!hasArt)
        mDev2->setFallback(
            QRectF(-w / 2, -h, w, h), QColor(210, 235, 240, 70), QColor(90, 140, 155, 200));
    iLid = makePart(mDev2, QStringLiteral("iLid"), 1);
    iLid->setVisible(false);
    if (Clip* del = nullptr; art.has(mFile, QStringLiteral("btnDelete"))) {
        del = makePart(iLid, QStringLiteral("btnDelete"), 1);
        iLabs->pointer().onBegin(del, [this](const PointerEvent&) {
            if (!iLife || !iIsCap)
                return;
            iIsLid = iIsCap = false;
            iLid->setVisible(false);
            iLid->gotoAndStop(1);
        });
    }
    iCapPic = makePart(mDev2, QStringLiteral("iCap"), 2);

    iEffectClip = new Clip(iD);
    iEffectClip->setZValue(3);
    iEffectClip->setAcceptedMouseButtons(Qt::NoButton);
    iEffectClip->setFrameArt(QStringLiteral("effects/VesselEffect.svg"), QStringLiteral("f"));
    iEffectClip->setFrameCount(kEle);
    // The artwork is drawn for a mouth 100 up and a body about 80 wide.
    const QRectF mouth = art.has(mFile, QStringLiteral("iMouth"))
        ? art.bounds(mFile, QStringLiteral("iMouth"))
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
    mEle = new Elephant(iD);
    mEle->setZValue(3.2);
    mEle->setPos(mouth.center().x(), mouth.center().y());
    mEle->setVisible(false);
    iD->addPart(QStringLiteral("EleEffect"), mEle);

    mDev3 = makePart(iD, QStringLiteral("Device_3"), 4);
    mRef = makePart(iD, QStringLiteral("iRef"), 5);
    mRef->setMaskArt(mFile, QStringLiteral("iRefMask"));
    // Painted one right after the other: at rest each pair is copied as one picture.
    iShadow->setMergeNext(mDev1);
    mDev3->setMergeNext(mRef);
    Blurs = makePart(iD, QStringLiteral("Blurs"), 6);
    Blurs->setBlur(2.5);
    Blurs->setOpacity(0);
    iRTP = makePart(iD, QStringLiteral("iRTP"), 7);
    iRTP->setFrameCount(2);
    iRTP->setScript(2, [](Clip& c) { c.stop(); });
    iRTP->setVisible(false);

    // The touch area moves with the body; the hit areas stay with the view.
    QRectF hit = art.bounds(mFile, QStringLiteral("iHitObj"));
    if (hit.isEmpty())
        hit = QRectF(-w / 2, -h, w, h);
    QRectF hit2 = art.bounds(mFile, QStringLiteral("iHitObj2"));
    if (hit2.isEmpty())
        hit2 = QRectF(-w / 2 - 12, -h - 82, w + 24, 100);
    mTouch = new Clip(iD);
    mTouch->setArea(hit);
    mTouch->setZValue(8);
    iD->addPart(QStringLiteral("iHitObj"), mTouch);
    mHitObj = new Clip(this);
    mHitObj->setArea(hit);
    mHitObj2 = new Clip(this);
    mHitObj2->setArea(hit2);

    iExp = new Clip(this);
    iExp->setZValue(1);
    iExp->setFrameArt(QStringLiteral("effects/explosion.svg"), QStringLiteral("f"));
    if (iExp->totalFrames() < 15) {
        iExp->setFrameCount(40);
        iExp->setFallback(
            QRectF(-w / 2, -6, w, 6), QColor(200, 225, 230, 150), QColor(120, 150, 160, 200));
    }
    // The shards come to rest at frame 14, the gas flash's at the last frame.
    iExp->setScript(14, [](Clip& c) { c.stop(); });
    iExp->setScript(iExp->totalFrames(), [](Clip& c) { c.stop(); });
    iExp->setVisible(false);
    addPart(QStringLiteral("iExp"), iExp);

    iPour = makePart(this, QStringLiteral("iPour"), 2);
    btnPour = makePart(iPour, QStringLiteral("btnPour"), 1);
    iPour->setVisible(false);
    buildPourParts();
    // The stream from the pouring lip: it tilts with the body and shows only while pouring.
    movLeak = makePart(iD, QStringLiteral("movLeak"), 3);
    movLeak->setVisible(false);
    iLb = new Clip(this);
    iLb->setFlag(ItemHasNoContents, true);
    iLb->setPos(-55, -130);
    iLb->setZValue(3);
    addPart(QStringLiteral("iLb"), iLb);
}

void iDevice::iConnect()
{
    PointerRouter& r = iLabs->pointer();
    r.onBegin(mTouch, [this](const PointerEvent& e) { onTouchBegin(e); });
    r.onRelease(mTouch, [this](const PointerEvent& e) { onToolDrop(e); });
    connectPour();
}

double iDevice::lift() const
{
    return iD->y();
}

// --- per-frame step ---------------------------------------------------------------------------

void iDevice::iProg()
{
    auto model = mModel.lock();
    if (iLife && model) {
        mRef->setX(-x() / 2);
        if (iCircle >= static_cast<int>(iLabs->cDm.sCircle))
            iCircle = 0;
        model->cLid = iIsLid;
        if (iCircle == 0)
            mLayers->layout();
        ++iCircle;
        mLayers->step();
        mLayers->label().iProg();
        checkExplosion();
        if (iLife)
            stepPouring();
    }
    if (!iLife && !iIsExp)
        return;
    if (mPendingDrag && iLife)
        iDrag(mPendingId);
    if (mFlashing && iLife && ++flashtime >= 0) {
        mFlashing = false;
        iReadytoPour = true;
        setRTP(true);
    }
    stepLift();
    if (isVisible() && !isLeging && !iIsLink && !iPouring) {
        iD->setPos(0, 0);
        iExp->setPos(0, 0);
    }
    if (!iIsLink || isSmall)
        iShadow->setPos(0, 5);
    if (model)
        model->cLife = iLife;
}

void iDevice::stepLift()
{
    if (!isLeging || iPouring)
        return;
    const double y = iD->y();
    if (y > mLiftTarget)
        iD->setY(std::max(mLiftTarget, y - 3));
    else if (y < mLiftTarget)
        iD->setY(std::min(mLiftTarget, y + 3));
    if (mSinking && iD->y() >= 0) {
        mSinking = false;
        isLeging = false;
        iD->setY(0);
    }
}

// --- carrying -----------------------------------------------------------------------------------

void iDevice::startListening()
{
    if (!mListen)
        mListen = iLabs->pointer().listen([this](const PointerEvent& e) { onPointer(e); });
}

void iDevice::stopListening()
{
    if (mListen)
        iLabs->pointer().unlisten(mListen);
    mListen = 0;
}

void iDevice::onTouchBegin(const PointerEvent& e)
{
    // A second finger on a vessel already carried, or on debris, changes nothing.
    if (!iLife || iTID >= 0 || mPendingDrag)
        return;
    iTID = e.id;
    mPendingId = e.id;
    mPendingDrag = true;
    mDragStart = e.pos;
    iLabs->cancelAll();
    startListening();
}

void iDevice::iDrag(int touchId)
{
    mPendingDrag = false;
    if (!iLife)
        return;
    PointerRouter& r = iLabs->pointer();
    iTID = touchId;
    if (iFirst)
        iMove = true;
    startListening();
    if (iLabs->iSelected() == this)
        iLabs->cancelAll();
    if (iDevice* pourer = leakMeObj) {
        leakMeObj = nullptr;
        pourer->iPutDown();
        pourer->leakToObj = nullptr;
    }
    if (leakToObj && leakToObj->leakMeObj == this)
        leakToObj->leakMeObj = nullptr;
    leakToObj = nullptr;
    iLabs->iDrag = true;
    if (!r.isDown(touchId)) {
        // The touch ended before the drag could start: nothing may stay carried.
        iTID = -1;
        if (iMove)
            iStopDrag();
        else
            stopListening();
        iLabs->iDrag = false;
        return;
    }
    mDragStart = r.position(touchId);
    r.follow(touchId, this);
}

void iDevice::onPointer(const PointerEvent& e)
{
    if (e.id != iTID || !iLife)
        return;
    if (e.phase == PointerEvent::Begin)
        return;
    if (e.phase == PointerEvent::Move) {
        if (mPendingDrag)
            return;
        const QPointF d = e.pos - mDragStart;
        if (!iMove && std::hypot(d.x(), d.y()) <= kDragThreshold)
            return;
        if (iPouring)
            iPutDownQuick();
        if (!iMove) {
            if (!iFirst && (iPans->page() == 2 || iPans->page() == 3))
                iPans->doblack2(0);
            if (iIsLink)
                leaveHolder();
            iPans->closeAms();
            if (iType != "Funnel" && iType != "TT") {
                isLeging = true;
                mSinking = false;
                mLiftTarget = -10;
            }
            iMove = true;
        }
        iD->setX(0);
        changeScale(y());
        hoverTest();
        return;
    }
    // End of the adopted touch.
    iTID = -1;
    if (mPendingDrag) {
        mPendingDrag = false;
        iLabs->iDrag = false;
    }
    if (!iMove) {
        iLabs->pointer().unfollow(this);
        stopListening();
        iLabs->iDrag = false;
        if (!iLabs->iIgn() && !iLabs->iFrz() && !iLabs->ipH && !iLabs->iIsTube && !iLabs->iGr)
            iLabs->setSelected(this);
        return;
    }
    iStopDrag();
}

void iDevice::hoverTest()
{
    const iLab::DevHit hit = iLabs->iHitDev(this);
    auto* target = hit.kind == iLab::DevHit::Vessel ? qobject_cast<iDevice*>(hit.obj) : nullptr;
    if (target) {
        if (iPotObj && iPotObj != target)
            iPotObj->iStopFlash();
        target->iFlash();
        iPotObj = target;
    } else {
        if (iPotObj)
            iPotObj->iStopFlash();
        iPotObj = nullptr;
    }
}

void iDevice::iStopDrag()
{
    iPans->closeAms();
    iLabs->pointer().unfollow(this);
    stopListening();
    iTestHit();
    if (iMove && !iPouring && iType != "Funnel" && iType != "TT") {
        mLiftTarget = 0;
        mSinking = true;
        if (!iIsLink)
            iLabs->playSound("inmDrop", iValue, iValueX);
    }
    iMove = false;
    if (auto m = mModel.lock())
        m->cMix(false);
    if (iFirst) {
        iPans->iReset();
        if (y() < 300) {
            iDelete(true);
            iLabs->iDrag = false;
            return;
        }
        iFirst = false;
    }
    iLabs->iSortDepth();
    iLabs->iDrag = false;
}

void iDevice::iTestHit()
{
    const iLab::DevHit hit = iLabs->iHitDev(this);
    if (hit.kind == iLab::DevHit::None) {
        if (iPotObj)
            iPotObj->iStopFlash();
        iPotObj = nullptr;
        return;
    }
    if (iPotObj) {
        iDevice* t = iPotObj;
        if (t->iReadytoPour && iEffect != "Ele" && t->iEffect != "Ele") {
            iMoveTo(t);
        } else {
            t->iStopFlash();
        }
        iPotObj = nullptr;
        return;
    }
    switch (hit.kind) {
    case iLab::DevHit::Stand:
        iLabs->iLink(hit.obj, this, 1);
        break;
    case iLab::DevHit::Ring:
        iLabs->iLink(hit.obj, this, 2);
        iShadow->setVisible(false);
        break;
    case iLab::DevHit::TripodTop:
        iLabs->iLink(hit.obj, this, 2);
        iShadow->setVisible(isSmall);
        break;
    default:
        break;
    }
}

void iDevice::iSetDown()
{
    iPutDownQuick();
    iMove = false;
    iFirst = false;
    if (iType == "Funnel" && !iIsLink) {
        isLeging = true;
        mLiftTarget = -10;
        iD->setY(-10);
    }
}

void iDevice::leaveHolder()
{
    if (!iLink) {
        iIsLink = false;
        return;
    }
    iIsLink = false;
    iShadow->setVisible(iLife);
    iBase* holder = iLink;
    iLink = nullptr;
    iLinked.clear();
    holder->iDisLink(this);
}

// --- arming -------------------------------------------------------------------------------------

void iDevice::iFlash()
{
    if (mFlashing || iReadytoPour)
        return;
    mFlashing = true;
    flashtime = -5;
}

void iDevice::iStopFlash()
{
    mFlashing = false;
    flashtime = -5;
    iReadytoPour = false;
    setRTP(false);
}

void iDevice::setRTP(bool on)
{
    iRTP->setVisible(on);
    if (on)
        iRTP->gotoAndPlay(2);
    else
        iRTP->gotoAndStop(1);
}

// --- tool drops, lids and stoppers ---------------------------------------------------------------

void iDevice::onToolDrop(const PointerEvent&)
{
    if (!iLife)
        return;
    auto self = mModel.lock();
    if (iLabs->iDoLink == 2 && iLabs->iDoLink1 && iLabs->iDoLink1 != this) {
        auto* first = qobject_cast<iDevice*>(iLabs->iDoLink1.data());
        auto firstModel = first ? first->device() : nullptr;
        if (self && firstModel && !firstModel->cHasLink(*self)) {
            iLabs->iDoLink2 = this;
            iLabs->iCreateLink();
            iLabs->iDoLink = 0;
        }
    }
    if (iLabs->iIsTube) {
        iLabs->iIsTube = false;
        movLeak->setOpacity(1);
        if (iBase* tube = iPans->cCreateTube(this)) {
            iLabs->iTheLink = tube;
            iLabs->iDoLink1 = this;
            iLabs->iInitLink();
        }
        iLabs->cancelAll();
    }
    if (iLabs->iIsLid) {
        iLabs->record(ActionType::ADDLID, iBase::iUID);
        iLabs->iIsLid = false;
        movLeak->setOpacity(1);
        iLidUp();
        iLabs->cancelAll();
    }
}

void iDevice::iLidUp()
{
    iIsLid = true;
    iIsCap = true;
    iLid->setVisible(true);
    iLid->gotoAndStop(1);
}

void iDevice::iSetLid(bool flag)
{
    if (flag) {
        iIsCap = false;
        ++iLidNum;
    } else if (iLidNum > 0) {
        --iLidNum;
    }
    // The vessel stays closed while any stopper is left in its mouth.
    iIsTube = iLidNum > 0;
    iIsLid = iIsTube || iIsCap;
    if (iLidNum == 0) {
        iCapPic->setVisible(false);
    } else {
        iCapPic->setVisible(true);
        iLid->setVisible(false);
    }
}

void iDevice::iRot(bool flag)
{
    iD->setRotation(flag ? 30 : 0);
}

void iDevice::ref(double y)
{
    iD->setPos(0, 0);
    iShadow->setPos(0, 5);
    changeScale(y);
}

// --- ignition and freezing
// -------------------------------------------------------------------------

void iDevice::iDoIgn(bool on)
{
    cGroup* g = group();
    if (!on || !g || !iLife)
        return;
    const bool openDish = (iType == "Watch" || iType == "Bowl") && iLabs->cDm.sAtmN != 2;
    bool burnable = false;
    for (const auto& p : g->cStackShow)
        if (p && ((p->cName == "O2" && p->cState == 3) || openDish)) {
            burnable = true;
            break;
        }
    if (!burnable) {
        iPans->iStopIgn();
        return;
    }
    for (int d = 0; d <= g->cGetMaxDepth(); ++d)
        g->cHeat(iLabs->cDm.sIgnTemp, d);
    g->cFire = true;
    if (iBlasted)
        return;
    bool other = false;
    for (const auto& p : g->cStackShow) {
        if (!p || p->cState != 3)
            continue;
        if (p->cName == "H2") {
            iPans->iBlastIgn();
            iBlasted = true;
            other = true;
            break;
        }
        if (p->cName != "O2") {
            other = true;
            break;
        }
    }
    if (!other)
        iPans->iMoreIgn();
}

void iDevice::iDoFrz(bool on)
{
    cGroup* g = group();
    if (!on || !g || !iLife)
        return;
    const int n = static_cast<int>(g->cStack.size());
    for (int d = 0; d < n; ++d)
        g->cHeat(iLabs->cDm.sFrzTemp, d);
}

double iDevice::getpH() const
{
    auto m = mModel.lock();
    return m ? m->cGetpH() : 7;
}

double iDevice::iGetTemp() const
{
    auto m = mModel.lock();
    return m ? m->cGetTemp() : iLabs->cDm.sTemp;
}

// --- explosion and effects -----------------------------------------------------------------------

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
    mLayers->airBubble().stop();
    iLabs->stopSound(mFlameSound);
    mFlameSound = 0;
    endPour();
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
    } else if (state == "Glow") {
        if (iEffect == "Glow")
            return;
        c.gotoAndPlay(kGlow);
        if (sub && sub->cM)
            c.setTint(QColor::fromRgb(static_cast<QRgb>(sub->cM->cIgnCol & 0xFFFFFF)));
        if (cGroup* g = group())
            c.setOpacity(std::min(1.0, g->cBurnEng / 10));
        flameSound("inmFlame");
    } else if (state == "Det" || state == "LDet") {
        if (iEffect == state || c.currentFrame() != 1)
            return;
        c.gotoAndPlay(state == "Det" ? kDet : kLDet);
    } else if (state == "Smoke") {
        if (iEffect == "Glow" || iEffect == "E1" || iEffect == "Smoke" || c.currentFrame() != 1)
            return;
        c.gotoAndPlay(kSmoke);
        c.clearTint();
        c.setOpacity(sub && sub->cM ? std::min(1.0, 4 * sub->cM->cEva) : 1);
        iLabs->stopSound(mFlameSound);
        mFlameSound = 0;
    } else if (state.empty()) {
        if (iEffect == "Glow") {
            c.gotoAndPlay(kGlowEnd);
            stopSounds();
        } else if (iEffect == "Smoke") {
            c.gotoAndPlay(kSmokeEnd);
        } else if (iEffect == "E1") {
            c.gotoAndPlay(kE1End);
            stopSounds();
        }
        iEffect.clear();
        return;
    } else {
        return;
    }
    iEffect = state;
}

// --- depth look
// -----------------------------------------------------------------------------------

void iDevice::changeScale(double y)
{
    const double s = (y - 274) / (768 - 274) * 0.4 + 0.7;
    mScale = s;
    iD->setScale(s);
    iShadow->setScale(s);
    const double bright = s < 0.9 ? s - 0.9 : 0;
    for (Clip* c : { mDev1, mDev2, mDev3 })
        c->setBrightness(bright);
    double blur = 0;
    mCtnOpacity = 1;
    if (s < 0.7) {
        blur = (0.7 - s) * 4;
        mCtnOpacity = s;
    } else if (s > 1) {
        blur = (s - 1) * 5;
    }
    mBlur = std::clamp(blur, 0.0, 1.0);
    Blurs->setOpacity(mBlur);
    mDev1->setOpacity(1 - mBlur);
    mDev3->setOpacity(1 - mBlur);
    iCtn->setOpacity(mCtnOpacity);
    iValue = s;
    iValueX = (x() - 512) / 512;
    mLayers->airBubble().setVolumePan(iValue, iValueX);
    if (mFlameSound)
        iLabs->setSoundVolumePan(mFlameSound, iValue, iValueX);
}

// --- clearing and deleting
// -------------------------------------------------------------------------

void iDevice::iClear()
{
    if (auto m = mModel.lock())
        m->cClear();
    mLayers->airBubble().stop();
    iEffectClip->gotoAndStop(1);
    mEle->gotoAndStop(1);
    mEle->setVisible(false);
    iEffect.clear();
    iLabs->record(ActionType::CLEARSUB, iBase::iUID);
}

void iDevice::iSubRefresh()
{
    mLayers->refresh();
}

void iDevice::iRemove(const std::string& sign)
{
    auto it = iBox.find(sign);
    if (it == iBox.end())
        return;
    if (it->second) {
        it->second->setVisible(false);
        it->second->deleteLater();
    }
    // The sign stays, empty, so the layout never makes a layer for that portion again.
    it->second = nullptr;
}

void iDevice::iDelete(bool quiet)
{
    // Deleting twice (a popup press on debris being swept) does nothing more.
    if (!iLife && !iIsExp)
        return;
    if (quiet)
        iLabs->playSound("inmDelete");
    else
        iLabs->record(ActionType::DELETE, iBase::iUID);
    iIsExp = false;
    mLayers->removeAll();
    iLabs->pointer().unfollow(this);
    stopListening();
    iTID = -1;
    mPendingDrag = false;
    if (iPotObj)
        iPotObj->iStopFlash();
    if (leakMeObj)
        leakMeObj->iPutDown();
    if (leakToObj && leakToObj->leakMeObj == this)
        leakToObj->leakMeObj = nullptr;
    leaveHolder();
    stopSounds();
    if (auto m = mModel.lock()) {
        const std::string groupName = m->cMt ? m->cMt->cName : std::string();
        iLabs->cDm.cRemove2(m->cName);
        if (!groupName.empty())
            iLabs->cDm.cRemove2(groupName);
    }
    iPans->closeAms();
    iLabs->iDvNumSet(-1);
    iLife = false;
    iLabs->iRemove(this);
    if (iLabs->iDrag && iMove)
        iLabs->iDrag = false;
    iMove = false;
}
