#pragma once
// The vessel on the bench: a beaker, flask, funnel, gas bottle, test tube, watch glass or dish.
// It turns touches into carrying, holding and pouring, closes with lids and stoppers, runs
// ignition and freezing into its model, explodes, and shows the depth look of its place.
//
// Picture parts (element ids of assets/vessels/<type>.svg, all at the picture's registration
// point, the bottom centre): the body iD holds Device_1 (back glass), the layer container iCtn,
// Device_2 (with iLid and iCap), the effect clip iEffect, Device_3 (front glass), iRef (inside
// iRefMask), Blurs, iRTP and the touch area; the view holds iShadow, iExp, the hit areas
// iHitObj and iHitObj2, iPour with btnPour, movLeak and the label place iLb.

#include "bench/iBase.h"
#include "bench/iCodeApparatus.h"
#include "bench/vessel/cEffectClips.h"
#include "core/iDeviceView.h"
#include "platform/qt/PointerEvent.h"

#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct cVesselType;
class Elephant;
class cDevice;
class iFactory;
class cGroup;
class cMatter;
class cLayerLayout;
class iPreSub;

class iDevice : public iBase, public iDeviceView, public iCodeApparatus {
    Q_OBJECT
public:
    iDevice(iLab& lab, const std::string& name, const std::shared_ptr<cDevice>& model);
    ~iDevice() override;

    /// Adds the vessel view kind "iDevice" to the bench's factory (the app calls it at start-up).
    static void registerKind(iFactory& factory);
    /// The catalogue row of the vessel's type; null for a type the catalogue lacks.
    const cVesselType* typeRow() const { return mRow; }
    /// Whether the type has that trait (cVesselTrait).
    bool has(unsigned trait) const;
    /// The vessel's artwork file (the catalogue's), "" for a type without one.
    const QString& vesselArt() const { return mFile; }

    // --- fields -------------------------------------------------------------------------------
    int iSign = 0; ///< unique among the bench's vessels (iLab::nextSign)
    /// One layer view per portion sign (filled by the layer layout).
    std::map<std::string, QPointer<Clip>> iBox;
    Clip* iCtn = nullptr; ///< the layer container, origin at the slot's bottom centre
    /// The coming contents while a chemical is dialled over the vessel (in iCtn, cut by the glass).
    iPreSub* PreSub = nullptr;
    Clip* iLb = nullptr; ///< place of the data label, at (-55, -130)
    double iHt = 0, iWater = 0, iTemp = 0; ///< layer layout state
    bool iHasWater = false;
    int iCircle = 0; ///< frame counter of the layer refresh cycle
    bool iIsCap = false; ///< carries a removable lid
    unsigned iLidNum = 0; ///< tube stoppers in the mouth
    bool isSmall = false, isSmallOpen = false;
    bool isLeging = false; ///< drawn lifted (carried)
    bool iMove = false; ///< the current touch has become a drag
    int iTID = -1; ///< id of the touch that carries the vessel, -1 none
    bool iPouringReported = false;
    QPointer<iDevice> iPotObj; ///< pour target candidate under the carried vessel
    QPointer<iDevice> leakToObj; ///< the vessel being poured into
    QPointer<iDevice> leakMeObj; ///< the vessel pouring into this one
    bool iReadytoPour = false; ///< hovered long enough to accept a pour
    int flashtime = -5; ///< hover frame counter, -5 idle
    bool iIsLeak = false; ///< substance flows out this frame
    double mixTime = 0, pastx = 0, pasty = 0; ///< stirring detector
    bool iBlasted = false; ///< a hydrogen blast was signalled for this ignition contact
    std::string iEffect; ///< effect state: "", "Glow", "Smoke", "Det", "LDet", "E1", "Ele", "BB"
    double iValue = 1; ///< sound volume from the place on the bench
    double iValueX = 0; ///< sound pan from the place on the bench
    static constexpr double MixDistance = 10; ///< stirring threshold in units per frame
    /// Distance in units a touch must travel before a press becomes a drag.
    static constexpr double kDragThreshold = 10;

    std::shared_ptr<cDevice> device() const;
    cGroup* group() const;

    // --- parts --------------------------------------------------------------------------------
    Clip* iD = nullptr; ///< the body
    Clip* iShadow = nullptr;
    Clip* iExp = nullptr; ///< the explosion clip (frames 2 ... shards, 15 ... flash)
    Clip* iPour = nullptr; ///< the pour control (btnPour its handle)
    Clip* btnPour = nullptr;
    Clip* movLeak = nullptr; ///< marker whose opacity the tools change
    Clip* iEffectClip = nullptr; ///< the effect clip iEffect of the body
    Clip* iRTP = nullptr; ///< ready-to-pour indicator
    Clip* iLid = nullptr;
    Clip* iCapPic = nullptr; ///< the stopper picture iCap
    Clip* Blurs = nullptr;
    Clip* iStr = nullptr; ///< the clamp strap, where the type's artwork has one
    /// The contents slot iSubInst in body coordinates.
    QRectF slot() const { return mSlot; }
    Clip* iHitObj() const override { return mHitObj; }
    Clip* iHitObj2() const override { return mHitObj2; }
    /// The touch area of the body (takes the touches that carry the vessel).
    Clip* touchArea() const { return mTouch; }
    /// Where a connecting tube's end sits, on the glass through the stopper, in scene units: it
    /// lifts, scales and tilts with the body.
    QPointF tubeEnd() const;

    // --- operations ---------------------------------------------------------------------------
    void iConnect() override;
    void iProg() override;
    /// Starts carrying the vessel with that touch.
    void iDrag(int touchId);
    void iPickUp(QPointF at, int touchId) override;
    void iTestHit() override;
    void iSetDown() override;
    void iPutDown();
    void iPutDownQuick();
    void iLidUp() override;
    bool iCodeLid() const override { return iIsCap; }
    void iSetLid(bool flag);
    void iRot(bool flag);
    /// Shows or hides the clamp strap (Str) of a funnel or test tube held in a ring clamp.
    void iStrap(bool flag);
    /// A holder places the held vessel each frame: body at (0, 0), shadow at (0, 5), depth look
    /// from the holder's y.
    void ref(double y);
    void iFlash();
    void iStopFlash();
    void iClear();
    void iDelete(bool quiet) override;
    void iDoIgn(bool on);
    void iDoFrz(bool on);
    double getpH() const;
    double iGetTemp() const;
    /// Refreshes every layer view.
    void iSubRefresh();
    /// The contents on screen: layer views, their layout, the bubble emitter and the label.
    cLayerLayout& layers() const { return *mLayers; }
    /// The foam column (EleEffect) standing in the mouth during the "Ele" effect.
    Elephant* eleEffect() const { return mEle; }
    /// Drops the layer view of that portion sign.
    void iRemove(const std::string& sign);
    /// Effect state machine of the effect clip.
    void doEffect(Clip* layer, const std::string& state);
    /// The depth look for a place on the bench (scale, brightness, blur, sound volume and pan).
    void changeScale(double y) override;
    /// The small clips the effects leave around the vessel for a while: smoke over a burning
    /// vessel or over its debris, puffs after a flash, the splash of a chemical dropped into a
    /// liquid.
    std::vector<Clip*> extras() const;

    /// Current body scale of the depth look (1 at y 644.5).
    double depthScale() const { return mScale; }
    /// Blur amount of the depth look: the blurred copy's opacity.
    double blurAmount() const { return mBlur; }
    /// Opacity of the contents from the depth look.
    double contentsOpacity() const { return mCtnOpacity; }
    /// Body lift in units (0 resting, -10 carried, -150 pouring).
    double lift() const;

    // --- pouring and stirring (bench/vessel/iDevicePour.cpp) ----------------------------------
    /// Lowest place of the pour handle in units; the tilt is 1.1 times the handle's place.
    static constexpr double kHandleMin = -109;
    Clip* movLeakObj = nullptr; ///< the pour stream, frame = state + 1 of what flows
    /// Starts the pouring lift into `target`: the body rises, the vessel moves 80 right of and 5
    /// below it, and the pour handle shows.
    void iMoveTo(iDevice* target);
    /// One frame of pouring or draining: the model's pour flags, the report line, the flow.
    void iLeak();
    /// Moves `volume` mL of every passing portion into the target (the transfer of one frame).
    void iLeakTo(double volume);
    /// Stirring by shaking, once per frame while carried.
    void iScanMix();
    /// Puts the pour handle at `pos` units (held to kHandleMin ... 0); the glass tilts with it.
    void setHandle(double pos);
    double handle() const { return mHandle; }
    /// Tilt of the glass in degrees: 0 upright, down to -119.9 leaning over the target.
    double iTilt() const { return 1.1 * mHandle; }
    /// Whether a pointer holds the pour handle.
    bool handleHeld() const { return mHandleTID >= 0; }
    /// Body lift of the pouring lift in units (-150 in pouring position).
    double pourLift() const { return mBodyY; }
    /// A funnel that is not lifted and has a target drains into it by itself.
    bool draining() const;

private:
    void buildPourParts();
    void connectPour();
    void onHandle(const PointerEvent& e);
    void releaseHandle();
    void applyTilt();
    void stepPour();
    void stepPouring();
    void showStream(const cMatter& p, bool drain, double volume);
    void stopLeak();
    void endPour();

    QPointF mLip; ///< the pouring lip in body units
    QPointF mPivot; ///< the point the glass turns about, body units
    double mBodyY = 0; ///< body lift while pouring, units
    double mHandle = 0; ///< pour handle place, units (0 ... kHandleMin)
    double mHandleGrab = 0; ///< handle place minus the pointer's y when it was taken
    int mHandleTID = -1; ///< pointer holding the handle, -1 none
    int mHandleListen = 0; ///< pointer listener token of the handle
    int mLeakSound = 0; ///< handle of the looping pour sound
    bool mLowering = false; ///< the pouring lift is ending: the body sinks to 0

public:
    // --- end of pouring and stirring ------------------------------------------------------------

    // iDeviceView
    std::string iUID() const override { return iBase::iUID; }

private:
    void buildParts();
    /// The effect clip and the foam column at the mouth (bench/vessel/iDeviceEffects.cpp).
    void buildEffectParts(double w, double h);
    Clip* makePart(Clip* parent, const QString& id, double z);
    void onTouchBegin(const PointerEvent& e);
    void onPointer(const PointerEvent& e);
    void onToolDrop(const PointerEvent& e);
    void startListening();
    void stopListening();
    void iStopDrag();
    void hoverTest();
    void checkExplosion();
    /// Starts the boiling bubbles while a liquid in the vessel boils and stops them after.
    void showBoiling(const cGroup& g);
    /// °C below its boiling point at which a liquid counts as boiling.
    static constexpr double kBoilingMargin = 0.05;
    void explode(bool gas);
    void stepLift();
    /// Every sound of the vessel, with its bubbles: flame, pour, simmer (explosion, deletion).
    void stopSounds();
    void stopFlameSound();
    void leaveHolder();
    void setRTP(bool on);
    struct Extra {
        QPointer<Clip> clip;
        int life; ///< frames before it fades out; -1 while the effect it belongs to lasts
        const char* effect; ///< that effect, or null
    };
    Clip* addExtra(
        cEffectClips::Kind kind, Clip* parent, QPointF at, int life, const char* effect = nullptr);
    /// The extras of an effect that ends fade out; with null every extra does.
    void endExtras(const char* effect);
    void stepExtras();
    void splashNew();

    std::weak_ptr<cDevice> mModel;
    const cVesselType* mRow = nullptr;
    QString mFile;
    QRectF mSlot;
    QPointF mTubeEnd; ///< a tube's end in body units (the stopper's glass)
    Clip* mHitObj = nullptr;
    /// The badge of a logged vessel, made the first time it is logged.
    QGraphicsItem* mLogBadge = nullptr;
    void showLogBadge(bool logged);
    Clip* mHitObj2 = nullptr;
    Clip* mTouch = nullptr;
    Clip* mRef = nullptr;
    Elephant* mEle = nullptr;
    std::unique_ptr<cLayerLayout> mLayers;
    Clip* mDev1 = nullptr;
    Clip* mDev2 = nullptr;
    Clip* mDev3 = nullptr;
    double mScale = 1, mBlur = 0, mCtnOpacity = 1;
    double mLiftTarget = 0; ///< body y the lift moves toward, 3 units per frame
    bool mSinking = false; ///< setting down: isLeging ends when the body reaches 0
    bool mFlashing = false; ///< armed as a pour target, counting frames
    bool mBoiling = false; ///< a liquid in it boils: the boiling bubbles rise
    bool mPendingDrag = false; ///< a touch began: the drag starts next frame
    int mPendingId = -1;
    int mListen = 0; ///< pointer listener token
    QPointF mDragStart; ///< scene point where the drag started
    int mFlameSound = 0; ///< handle of a looping effect sound
    Clip* mDeleteHit = nullptr; ///< the lid's delete button's finger-sized area
    QPointF mDeleteAt; ///< its centre in body units
    Clip* mExtras = nullptr; ///< holds the extras in the effect clip's units (mouth 100 up)
    std::vector<Extra> mExtraList;
};
