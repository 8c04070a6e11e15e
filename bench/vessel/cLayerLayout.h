#pragma once
// A vessel's contents on screen: it lays the layer views (iSub) out on top of each other in the
// order of the contents every sCircle frames, steps their animations every frame, and owns the
// boiling-bubble emitter and the data label. The container of the layers is scaled to the
// vessel's contents slot and cut to the glass (cContentsMask).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class AirBubble;
class Clip;
class cGroup;
class cGlassLevel;
class iDevice;
class iLabel;
class iSub;

class cLayerLayout {
public:
    /// Band width in container units for a vessel type (40 in a test tube).
    static double restWidth(const std::string& type) { return type == "TT" ? 40 : 94.55; }
    /// Body height of a full vessel in units.
    static constexpr double kFull = 85;
    /// Precipitate clouds a vessel keeps after the solutions they formed in are gone.
    static constexpr std::size_t kMaxClouds = 3;

    explicit cLayerLayout(iDevice& vessel);
    ~cLayerLayout();
    cLayerLayout(const cLayerLayout&) = delete;
    cLayerLayout& operator=(const cLayerLayout&) = delete;

    /// The layout of every sCircle frames: places every layer, makes layers for new portions,
    /// lets dead layers sweep themselves.
    void layout();
    /// One display frame: the layers' own animations and the bubbles.
    void step();
    /// Refreshes every layer (adding a chemical, tilting).
    void refresh();
    /// Removes every layer, last portion first (the vessel is deleted).
    void removeAll();

    /// The live layer of a portion sign, or null.
    iSub* layer(const std::string& sign) const;
    /// Every live layer, bottom first.
    std::vector<iSub*> layers() const;
    AirBubble& airBubble() const { return *mAir; }
    /// Every puff of the precipitate clouds in the vessel: those of its layers and those that
    /// went on in the container after their solution was used up.
    std::vector<Clip*> cloudPuffs() const;
    /// Whether a precipitate cloud is coming up, hanging or settling in the vessel.
    bool clouding() const;
    /// Height of the contents' top above the bottom at the last layout, container units.
    double surface() const { return mSurface; }
    /// The inside of the glass turned by `tilt` degrees (made when the vessel first tilts).
    cGlassLevel& glass(double tilt);
    iLabel& label() const { return *mLabel; }
    /// Drawing positions handed out by the last layout.
    int iNumber = 0;

private:
    bool precipitating(const cGroup& g) const;
    void prune();
    void sweepClouds();

    iDevice& mDv;
    AirBubble* mAir;
    iLabel* mLabel;
    std::unique_ptr<cGlassLevel> mGlass;
    double mSurface = 0;
};
