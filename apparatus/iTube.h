#pragma once
// A connecting tube: a straight, stretchable rubber tube from the mouth of one vessel to the
// mouth of another. Each end closes its vessel with a stopper, and while the tube exists the two
// vessel models are linked, so gas passes between them instead of into the room. It is made in
// two steps: the first end goes onto a vessel when the tube is made (the tray's tube dropped on
// it, or the popup's tube button), then the user drags the free end onto a second vessel.
//
// Picture parts (element ids of assets/apparatus/Tube.svg, each at its own registration point;
// the tube places them in its own units, bench units divided by the screen factor): the body d3
// holding d (100 long, stretched to the tube's length), the fittings y1 and y2, the end markers
// d1 (first end) and d2 (free end, hidden once complete), the hint movDes (frame 1 and 14 are
// its two starting points) and the close button btnClose at the middle.

#include "bench/iBase.h"
#include "bench/iCodeApparatus.h"
#include "platform/qt/PointerEvent.h"

#include <QPointer>

#include <memory>
#include <string>

class cDevice;
class cObject;
class iDevice;
class iFactory;

class iTube : public iBase, public iCodeApparatus {
    Q_OBJECT
public:
    iTube(iLab& lab, const std::string& name, std::shared_ptr<cObject> model);
    ~iTube() override;

    /// Adds the view kind "iTube" to the bench's factory (the app calls it at start-up).
    static void registerKind(iFactory& factory);

    /// The body's rotation in degrees (0 points straight up, clockwise) for the offsets dx, dy
    /// from the first end to the second; `previous` when the ends coincide.
    static double rotationFor(double dx, double dy, double previous);
    /// Bench units the free end hangs above the pointer while it is dragged, and the hint below
    /// the free end.
    static constexpr double kReach = 120;

    // --- fields -------------------------------------------------------------------------------
    QPointer<iDevice> iDv1, iDv2; ///< first and second end; iDv2 is empty until complete
    /// The link entries completing the tube added to the first and the second vessel model
    /// (cLink's indexes then; the links are dropped by the vessel they name, which stays right
    /// when an earlier tube of that vessel goes).
    int iDvId1 = -1, iDvId2 = -1;
    std::string iDvNm1, iDvNm2; ///< registry keys of the two vessels read from a save code
    bool iLinking = false; ///< the free end is being dragged

    // --- parts --------------------------------------------------------------------------------
    Clip* d1 = nullptr; ///< marker at the first end
    Clip* d2 = nullptr; ///< marker at the free end
    Clip* d3 = nullptr; ///< the body, turned from the first end toward the second
    Clip* d = nullptr; ///< the body's run of tube, stretched to the length
    Clip* y1 = nullptr; ///< fitting at the first end
    Clip* y2 = nullptr; ///< fitting at the second end
    Clip* movDes = nullptr; ///< the hint under the free end
    Clip* btnClose = nullptr; ///< takes the tube off

    // --- operations ---------------------------------------------------------------------------
    void iConnect() override;
    /// Attaches the first end: a stopper into the vessel, the tube shows beside its mouth and
    /// waits for the press that takes the free end.
    void iLinkTo1(iBase* vessel) override;
    /// Attaches the second end: a stopper, the models linked both ways, the clank.
    void iLinkTo2(iBase* vessel) override;
    /// After a lab is read: both ends onto the vessels named in the code, without a report line.
    /// A tube that cannot join them (a vessel missing, not a vessel, the same twice, or a pair
    /// another tube already joins) takes itself off.
    void iLinkUp() override;
    void iProg() override;
    /// Takes the tube off: both stoppers out, both links dropped. Records nothing.
    void iDelete(bool quiet) override;

    /// Joins two vessels.
    bool complete() const { return mComplete; }
    /// The free end's place on the bench.
    QPointF freeEnd() const;
    /// The body's length in the tube's own units and its rotation in degrees.
    double length() const;
    double bodyRotation() const;

    // iCodeApparatus
    std::string iCodeEnd(int end) const override;
    void iSetCodeEnds(const std::string& first, const std::string& second) override;

private:
    void buildParts();
    void attach(iDevice* vessel, bool second, bool quiet);
    /// Lays the parts out between the two ends (bench units).
    void place(QPointF from, QPointF to);
    /// The free end beside the first vessel's mouth.
    void layoutOne();
    /// Everything from the vessels' and the pointer's places now.
    void relayout();
    void followVessel(iDevice* v);
    void onPointer(const PointerEvent& e);
    void grab(const PointerEvent& e);
    void springBack();
    void listenForPress(bool on);
    /// Whether the press parts (body, free end, fitting, hint) take presses.
    void takePresses(bool on);

    Clip* mHint = nullptr; ///< the finger-sized area of the hint
    Clip* mCloseArea = nullptr; ///< the finger-sized area of the close button
    int mListen = 0; ///< pointer listener token
    int mGrabId = -1; ///< the pointer holding the free end
    bool mLid1 = false, mLid2 = false; ///< the stoppers this tube put in
    /// The models it linked, held while it joins them so that the links are always dropped.
    std::shared_ptr<cDevice> mModel1, mModel2;
    bool mLinked = false;
    bool mComplete = false; ///< the second end is on a vessel
    bool mTaking = false; ///< the press parts are registered with the router
    double mRotation = 90; ///< last rotation of the body, degrees
};
