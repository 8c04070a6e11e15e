#pragma once
// The chemical carrier: the bottle picked up from the shelf, carried to a vessel, tilted over it
// while the finger's height sets the amount on the dial, and poured on release.

#include "panel/iElement.h"
#include "platform/qt/Clip.h"
#include "platform/qt/PointerEvent.h"

#include <QPointer>

#include <memory>
#include <string>

class QTextDocument;
class iDevice;
class iCarrierHost;
class iPanelPart;

class iDragger : public Clip {
    Q_OBJECT
public:
    iDragger(iCarrierHost& host, QGraphicsItem* parent);
    ~iDragger() override;

    /// The dial: amount for a dial step n (0 ... 250): 0 ... 9.9 by 0.1, 10 ... 20, 20 ... 40
    /// and 40 ... 100 by 1.
    static double dial(int n);
    /// Dial step for a raw height above the vessel's base line and the measuring height hm.
    static int dialStep(double rawHeight, double hm);

    /// Pointer travel in units over which the dial runs where there is room: one unit per step.
    static constexpr double kDialTravel = 250;

    /// What the dial gives for a chemical on a vessel.
    struct Amount {
        double v = 0.1; ///< the value the bubble shows (mL or g), the one added and reported
        double m = 0.1; ///< mass to add in g
        double volume = 0.1; ///< what it takes up in the vessel in mL (the preview's column)
        std::string unit; ///< "mL" or "g"
        std::string mol; ///< amount of substance text, "" when there is none
    };
    /// `state` of the chemical, `v` the dial value, `density` in g/mL and `molarMass` in g/mol;
    /// `watchGlass` for the watch glass, which always takes half a millilitre.
    static Amount amountFor(int state, double v, bool watchGlass, double density, double molarMass);
    /// An amount of substance in mol to three significant digits ("0.0330", "5.55", "50.0").
    static std::string molText(double mol);
    /// The measuring height of the dial over a vessel in units: the travel of its 250 steps.
    double measureHeight(const iDevice& v) const;

    // --- state
    // ------------------------------------------------------------------------------------
    QPointer<iElement> e; ///< the shelf item carried
    std::string nm; ///< its key
    int iType = 0; ///< its state
    QPointer<iDevice> iHasObj; ///< the vessel hovered
    double M = 0; ///< amount to add in g
    double iHt = 0; ///< raw finger height above the hovered vessel
    Amount amount; ///< the dial's last reading

    const std::string& key() const { return nm; }
    iElement* item() const { return e; }
    /// The look index: the state, 4 for organic items and for state 0.
    int lookIndex() const;
    /// First frame of the look's segment (2, 17, 32, 47).
    int segmentStart() const { return (lookIndex() - 1) * 15 + 2; }
    bool pouring() const;
    /// The bottle's tilt now, degrees (negative: toward the vessel on its left).
    double tilt() const;
    /// Whether the bottle is open now (its top coming or come off).
    bool open() const;
    /// Where its mouth is now, scene units.
    QPointF mouthNow() const;
    /// Whether the carry's touch is this id.
    int touchId() const { return mId; }

    void iSet(iElement* item);
    void iDrag(int touchId);
    void iGo(iDevice* vessel);
    void iGoBack();
    void iStopDrag();
    void iProg();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    void onPointer(const PointerEvent& e);
    void iDo();
    void showPreview(bool on);
    /// What leaves the bottle while it pours, from its mouth (carrier units) down to the
    /// vessel's contents: grains for a powder, a stream for a liquid.
    void paintStream(QPainter& p, QPointF mouth, double flow, int off);
    bool overDrawer(QPointF p) const;
    /// The column from the vessel's mouth area down to its base line, where the dial works.
    bool inColumn(const iDevice& v, QPointF p) const;

    iCarrierHost& mHost;
    iElement::Look mLook;
    std::unique_ptr<QTextDocument> mName;
    int mId = -1;
    int mListen = 0;
    double mPourTo = 60; ///< carrier y of the poured vessel's contents
    bool mSlow = false; ///< the pour's frames advance every other tick
};
