#pragma once
// One substance layer inside a vessel: a band whose height follows the portion's volume,
// coloured and patterned by its substance and state, with its surface line, bubbles, precipitate
// cloud, mist and flame. The vessel's layout places it; between layouts only its own animations
// (fade-in, growth, bubbles, flame) change it.
//
// Frames: 1 empty (dead), 2 solid, 3 liquid and dissolved, 4 gas. Parts (by name): Sub holds
// SubMuch (bac3, bac1, bac2: the white band pieces, bac1 drawn as a plain rectangle; the same
// group is the colour overlay SubColor), SubPt / SubPtn (patterns, one frame per pattern
// number), SubSurface, Bubble, movPre (with the precipitate cloud) and movMist.

#include "platform/qt/Clip.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class cMatter;
class iDevice;
class iFire;

class iSub : public Clip {
    Q_OBJECT
public:
    iSub(std::shared_ptr<cMatter> portion, iDevice& vessel);
    ~iSub() override;

    // --- fields -------------------------------------------------------------------------------
    std::shared_ptr<cMatter> cM; ///< the portion drawn; shared so a dead portion stays readable
    iDevice* iCtn; ///< the vessel that owns the layer
    std::string iName; ///< the portion's sign, the key in the vessel's layer map
    bool iLife = true; ///< false once the portion died or the layer was removed
    int iPreState = 0; ///< the state last shown
    bool iIsIgn = false; ///< a flame is shown
    QPointer<iFire> iF; ///< the flame (drawn above the glass, in the vessel's body)
    double iWdth = 94.55; ///< band width at rest in units: 40 in a test tube
    double realSize = 0; ///< volume shown in mL (the grow animation moves it)
    double last_vol = 0; ///< last settled volume to show in mL
    bool isAdding = false; ///< the grow animation runs

    /// Fade-in per frame: while stirred, for a solution, otherwise.
    static constexpr double kFadeMix = 0.03, kFadeSolution = 0.006, kFade = 0.04;
    /// Vertical scale of the surface line in a test tube.
    static constexpr double kTubeSurface = 0.3;
    /// Puffs a precipitate cloud grows to while the precipitate keeps forming.
    static constexpr std::size_t kMaxPuffs = 4;
    /// A solid of more than a trace (g) is drawn at least kMinSolidPx high at the design size.
    static constexpr double kTrace = 0.01;
    static constexpr double kMinSolidPx = 4;
    /// A precipitate lies under its liquid as a loose sediment of this many times its volume.
    static constexpr double kLoose = 30;
    /// Frames after its layer appears over which a precipitate settles out of its cloud.
    static constexpr int kSettleFrom = 170, kSettleTo = 330;

    // --- operations ---------------------------------------------------------------------------
    /// Redraws the layer from its portion.
    void iRefresh();
    /// Height in units: the body height for n = 2, half of it otherwise; 0 for gases and the dead.
    double iGetHt(int n) const;
    /// Removes the layer when its portion has died.
    void iSweep() { iScanLife(); }
    void iScanLife();
    /// Removes the layer (the vessel calls it for every layer when it is deleted).
    void iRemove();
    /// One display frame: fade-in, growth, bubbles, precipitate and flame animations.
    void step();
    /// Puts the layer at its place in the upright stack (units, 0 on the bottom, up negative);
    /// a tilted glass draws it where that share of its inside lies below a level surface.
    void place(double stackY);
    double stackY() const { return mStackY; }
    /// Marks the layer of a solid that came out of its solution as a precipitate: it settles
    /// out of its cloud into a loose sediment while the vessel holds liquid water.
    void setSediment(bool on) { mSediment = on; }
    bool sediment() const { return mSediment; }
    /// Height the band takes on a pile of solids, units: a solid's drawn height (a few pixels at
    /// least, a sediment's loose bulk), the body height of anything else.
    double pileHeight() const;

    // --- what is drawn (for the vessel's layout and for tests) --------------------------------
    /// Body height in units (shown volume / capacity x 85, rounded): the height the band adds
    /// to the stack, so that a liquid above stands at its true mark.
    double bodyHeight() const { return mBody; }
    /// Height a solid's band is drawn, units (see pileHeight); the body height otherwise.
    double solidHeight() const { return mSolidH; }
    /// Band width in units, from the rest width and the vessel's tilt; in a tilted glass at
    /// least the width of the glass across the band.
    double bandWidth() const { return mWidth; }
    /// Height drawn in units: the body height upright, the band's depth in a tilted glass.
    double drawnHeight() const { return mDrawH; }
    /// Whether the fade-in runs.
    bool fading() const { return mFading; }
    Clip* colorOverlay() const { return mMuch; }
    /// The fill inside the overlay that is tinted in the layer's colour.
    Clip* colorFill() const { return mBac1; }
    /// The bubble picture, the precipitate picture and the mist clip: null until first shown.
    Clip* bubble() const { return mBubble; }
    /// The bubble clips in the bubble picture: rising bubbles that burst while gas bubbles
    /// through (frame 1), bubbles that swell and wobble in the swirl of stirring (frame 2).
    std::vector<Clip*> bubbleClips() const;
    /// The precipitate picture; null once its cloud was handed to the vessel.
    Clip* precipitate() const { return mPre; }
    Clip* mist() const { return mMist; }
    /// Whether a precipitate cloud of this layer is still coming up, hanging or settling.
    bool clouding() const;
    Clip* surface() const { return mSurface; }

private:
    void buildParts();
    void showState(int state);
    void size();
    double solidDrawn() const;
    void surfaceLine(bool shown);
    void bubbles();
    void precipitateUp();
    void mistUp();
    void handOverCloud();
    void flame();
    void evaporation();
    void removeFlame();
    void placeFlame();
    void placePieces();
    void layTilted(double t, bool gas, bool onBottom);
    Clip* band();
    Clip* bubblePicture();
    void showBubbleClips(int frame);
    Clip* precipitatePicture();
    double tilt() const;
    void levelWithTilt(double t);

    Clip* mSub = nullptr;
    Clip* mMuch = nullptr;
    Clip* mBac1 = nullptr;
    Clip* mBac2 = nullptr;
    Clip* mBac3 = nullptr;
    Clip* mPt = nullptr;
    Clip* mPtn = nullptr;
    Clip* mSurface = nullptr;
    Clip* mBand = nullptr; ///< clips the bubbles and the cloud to the band
    Clip* mBubble = nullptr;
    Clip* mBubbleNext = nullptr; ///< the bubble picture's copy that scrolls in below it
    Clip* mBubbleClips = nullptr; ///< the bubble clips of the picture's frame, kept in place
    int mBubbleClipsFrame = 0; ///< the frame they were made for
    Clip* mPre = nullptr;
    std::vector<Clip*> mPreBalls; ///< the puffs of the precipitate cloud
    Clip* mMist = nullptr;
    double mBody = 0;
    double mSolidH = 0; ///< drawn height of a solid band, units
    bool mSediment = false;
    double mWidth = 94.55;
    double mStackY = 0; ///< place in the upright stack, units
    double mDrawH = 0; ///< height drawn, units (a gas band reaches up to here)
    bool mFading = false;
    bool mPreGone = false; ///< the cloud went on in the vessel; no new one here
    int mTime = 0;
};
