#pragma once
// The pH test strip: held by one finger over the bench, it reads the vessel under it. Dry on
// arrival, it wets in the vessel's liquid water and its pad takes the colour of the pH band;
// two pointers mark the value on the colour scale printed beside it. A vessel without liquid
// water shows the strip's "error" page. The first contact with each vessel goes into the report
// as "TestPh".
//
// Frames: 1 hidden; playing from 2 it comes into view and rests dry on 7; playing from 8 it wets
// and rests on 20; "error" (21): no water to test. Parts (assets/tools/PhPaper.svg, origin where
// the finger holds it): Strip, the wet look Wet, the pad colour movColor (its child movColor is
// the white pad tinted), the scale Scale, the pointers movPointer and movPointer2, Error.

#include "panel/tools/iHandTool.h"
#include "platform/qt/Clip.h"

#include <QPointer>

#include <array>

class iBase;

class ipHPanel : public Clip, public iHandTool {
    Q_OBJECT
public:
    enum { Hidden = 1, Arrive = 2, Dry = 7, Wet = 8, Wetted = 20, Error = 21 };

    ipHPanel(iLab& lab, QGraphicsItem* parent);

    /// The colour of the band a pH falls in (the pH held to 1 ... 14; 14 is in the last band).
    static QRgb colourOf(double pH);
    /// The pH as the strip shows it: held to 1 ... 14 (not-a-number reads as neutral).
    static double limited(double pH);
    /// Where both pointers stand on the scale for a pH: pH × 10.7 − 137.
    static double pointerX(double pH);
    /// The band colours from pH 1 up, one per whole pH step.
    static constexpr std::array<QRgb, 13> kBands { 0xB83500, 0xE13700, 0xF35601, 0xFA7E02, 0xFBBB01,
        0xFCE001, 0xCAE700, 0x7BC000, 0x057E0A, 0x1B7281, 0x3062F4, 0x2D0490, 0x080046 };

    /// Touch-begin on the strip's button: the bench's pH mode toggles; on, the strip comes into
    /// view at the touch and belongs to it.
    void d_ph(const PointerEvent& e);

    bool iPhing = false; ///< the strip is over a vessel
    QPointer<iBase> phObj; ///< the vessel read last
    int mStay = 0; ///< frames in phObj
    Clip* movColor = nullptr;
    Clip* movColorPad = nullptr; ///< movColor.movColor, the tinted pad
    Clip* movPointer = nullptr;
    Clip* movPointer2 = nullptr;
    Clip* wetLook = nullptr;
    Clip* errorMark = nullptr;

private:
    void onMove(const PointerEvent& e) override;
    void onFrame() override;
    void onEnd(const PointerEvent& e) override;
    void showFrame(int frame);
    void read(iBase* vessel);
    void setColourOpacity(double a);
};
