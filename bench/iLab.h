#pragma once
// The bench: owner of every apparatus view on the lab table. It keeps their registry, creates
// them, answers what lies under a point or under a dragged apparatus, links apparatus to
// holders, keeps the drawing order believable, runs every apparatus's per-frame step, and owns
// the selection, the tool modes, the sound table and the report recorder.

#include "bench/cLabFile.h"
#include "bench/cToolMode.h"
#include "bench/iBase.h"
#include "bench/iNoPanel.h"
#include "chemdb/ui/iFml.h"
#include "platform/iStore.h"
#include "platform/qt/Clip.h"
#include "platform/qt/PointerRouter.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cDb;
class cDomain;
class cMemoryStore;
class cObject;
class iClock;
class iReport;
class iDesk;
class iFactory;
class iNotice;
class iKeyStore;
class iSound;
class iStoreService;

class iLab : public Clip {
    Q_OBJECT
public:
    /// `db` gives the formula texts and checks restored names; `pointer` is the app's pointer
    /// stream; `art` the artwork every apparatus draws from; `sound` may be null (silent); without
    /// `store` the bench keeps its stores in memory; `clock` dates the report.
    iLab(cDomain& domain, const cDb& db, PointerRouter& pointer, ArtCache& art, iSound* sound,
        iStoreService* store, const iClock& clock, QGraphicsItem* parent = nullptr);
    ~iLab() override;

    cDomain& cDm; ///< the simulation domain

    // --- children, back to front --------------------------------------------------------------
    iDesk* iDsk; ///< the desk at (512, 384)
    Clip* iDeviceBox; ///< the apparatus layer; every apparatus view is its child
    Clip* iCtrl; ///< place of the device popup (hidden at start)
    iFml* iFmls; ///< the formula notebook (chemdb/ui/iFml), at (512, 220)
    iNotice* iNote; ///< notices at the foot of the bench (the lab cannot be saved, ...)

    iKeyStore* LabSo = nullptr; ///< the lab store "Kolbrin_Lab50"
    std::unique_ptr<iReport> myReport; ///< the lab report recorder
    /// Sound key ("inmDrop") to sound asset ("mDrop").
    const std::map<std::string, std::string> mSd;

    // --- registry -----------------------------------------------------------------------------
    /// The apparatus by name; null when absent.
    iBase* iBox(const std::string& name) const;
    /// Every entry in registry (creation) order, dead ones included until the step sweeps them.
    const std::vector<QPointer<iBase>>& entries() const { return mEntries; }
    /// Number of live entries.
    int liveCount() const;

    /// Makes the view of `kind` for `model`, enters it under `name`, puts it on top of the
    /// apparatus layer; the caller positions it. Null for an unknown kind or a missing model.
    iBase* iCreate(
        const std::string& name, const std::string& kind, const std::shared_ptr<cObject>& model);
    /// The factory that makes every apparatus and knows which kinds exist.
    iFactory& factory() { return *mFactory; }
    const iFactory& factory() const { return *mFactory; }
    /// Whether that view kind can be made (the panel shows a tray button only for those).
    bool hasKind(const std::string& kind) const;
    /// Enters a view made for `kind`: into the registry under its name, on top of the apparatus
    /// layer, listening for touches. The factory calls it.
    void enter(iBase* view, const std::string& kind);

    // --- name counters (stored with the report) ------------------------------------------------
    /// The per-type counters of the display names, by counter key ("Beaker1", "Tube", "Heater").
    std::map<std::string, int>& iRolling() { return mRolling; }
    /// Adds 1 to the counter of that key and returns it (called just before a view is made).
    int iRollingAdd(const std::string& key) { return ++mRolling[key]; }
    /// Zeroes every counter (bench reset).
    void iRollingClear() { mRolling.clear(); }
    /// The next vessel sign: unique among this bench's vessels.
    int nextSign() { return ++mSigns; }
    /// Boiling bubbles alive in this bench's vessels (each emitter keeps it, for the lab's cap).
    int& bubblesInLab() { return mBubbles; }
    /// Clears the selection, takes the view off the layer, marks it and its model dead.
    void iRemove(iBase* view);
    /// Adds to the apparatus count; the panel's reset button shows exactly when it is not 0.
    void iDvNumSet(int n);
    int iDvNum = 0; ///< apparatus on the bench (vessels, burners, stands, tripods)

    // --- selection and modes --------------------------------------------------------------------
private:
    cTool mTool = cTool::None; ///< before the flags that refer to it

public:
    iBase* iSelected() const { return mSelect; }
    void setSelected(iBase* view);
    void cancelAll() { setSelected(nullptr); }
    bool iIgn() const { return iIsIgn; }
    bool iFrz() const { return iIsFrz; }
    void setIgn(bool on);
    void setFrz(bool on);
    /// The tool a finger carries onto the bench; the flags below name it.
    cTool tool() const { return mTool; }
    cToolFlag iIsIgn { mTool, cTool::Igniter }; ///< igniter mode
    cToolFlag iIsFrz { mTool, cTool::Freezer }; ///< freezer mode
    cToolFlag ipH { mTool, cTool::PhPaper }; ///< pH paper
    cToolFlag iGr { mTool, cTool::GlassRod }; ///< glass rod
    cToolFlag iDt { mTool, cTool::Thermometer }; ///< thermometer
    cToolFlag iDr { mTool, cTool::Dropper }; ///< dropper
    cToolFlag iIsTube { mTool, cTool::Tube }; ///< a connecting tube is dragged from the panel
    cToolFlag iIsLid { mTool, cTool::Lid }; ///< a lid is dragged from the panel
    int iDoLink = 0; ///< tube linking: 0 idle, 1 tube made, 2 free end pressed
    QPointer<iBase> iDoLink1, iDoLink2; ///< first and second vessel of the tube being linked
    QPointer<iBase> iTheLink; ///< the tube being linked
    bool iDrag = false; ///< some apparatus is being dragged
    int iStoreTime = 0; ///< frames since the last autosave
    std::string iFmlBox; ///< id of the last formula shown

    // --- linking
    // ----------------------------------------------------------------------------------
    /// Holder takes held; type 0 tripod onto burner, 1 at a stand's base or burner under a
    /// tripod, 2 in a ring clamp or on a tripod's top.
    void iLink(iBase* holder, iBase* held, int type);
    void iInitLink();
    void iCreateLink();

    // --- hit tests (skip dead entries, first match in registry order) -------------------------
    struct DevHit {
        enum Kind { None, Vessel, Stand, Ring, TripodTop };
        Kind kind = None;
        iBase* obj = nullptr; ///< the vessel, the stand, or the holder owning the holding part
    };
    bool iHitDsk(QPointF scenePoint) const;
    /// The vessel (iGenr "Container") whose mouth area holds the last pointer position.
    iBase* iHitTap() const;
    iBase* iHitTool(QPointF scenePoint) const;
    iBase* iHitToolPoint(double x, double y) const;
    iBase* iHitToolPointDr(double x, double y) const;
    iBase* iHitToolPointHeat(double x, double y) const;
    DevHit iHitDev(const iBase* dragged) const;
    iBase* iHitForHeater(const iBase* burner) const;
    iBase* iHitTripod(const iBase* tripod) const;

    // --- other operations -----------------------------------------------------------------------
    void iCleanMove(double distance);
    /// 1: sweep the debris ("Clean" line); 2: reset the bench (new report, counters zeroed).
    void iClear(int mode);
    void iSortDepth();
    /// The per-frame step: every apparatus, their clips, the formula mailbox, the autosave.
    void iProg();

    // --- services -------------------------------------------------------------------------------
    PointerRouter& pointer() { return mPointer; }
    iPanel& panel() { return *mPanel; }
    /// Installs the control panel (null: back to the bench's stand-in).
    void setPanel(iPanel* panel);
    /// Plays a sound of mSd by key with volume and pan; returns a handle for stopSound.
    int playSound(const std::string& key, double volume = 1, double pan = 0, bool loop = false);
    void stopSound(int handle);
    void setSoundVolumePan(int handle, double volume, double pan);
    iSound* sounds() const { return mSound; }

    /// Records one report line (action text of ActionType, up to two name arguments).
    void record(std::string_view action, const std::string& a = {}, const std::string& b = {});

    // --- hooks that later views fill ------------------------------------------------------------
    /// The device popup's iSet: shows the popup for a view, hides it for none.
    std::function<void(iBase*)> onSelect;
    /// The notebook's iShowFml (formula id, vessel name); it records the report line.
    std::function<void(const std::string&, const std::string&)> iShowFml;
    // --- lab save codes (bench/iLabCode.cpp; format in docs/save-code.md) ----------------------
    /// The save code of the current lab.
    std::string iCode() const { return iCode(false); }
    /// The same with every contents entry's state written out, for the kill test to compare what
    /// a restore makes of the code with the states the lab had.
    std::string iCode(bool allStates) const;
    /// A mass or temperature as the code writes it: nearest hundredth, a trace kept whole.
    static double iRound(double v);
    /// Writes the four keys of the lab store in one flush; the step calls it every 31st frame.
    /// Nothing is written before the start-up restore (iLoad) has run, so a stored lab whose
    /// tables are still loading, or could not load, is never overwritten by an empty bench.
    void iStore();
    /// Restores the stored lab, once, when the tables are installed: running number, desk colour,
    /// then the code through iLoadMain. When that leaves anything out, the stored code is first
    /// kept under a key of its own with the date ("main-2026-01-01"), so that the next autosave
    /// overwrites only the copy the bench could rebuild, and a notice says what was left out.
    void iLoad();
    /// Reads a code onto the bench; returns how many damaged or unbuildable parts were left out.
    int iLoadMain(const std::string& code);
    /// The chemicals of the last code read that the tables do not hold (each once).
    const std::vector<std::string>& iLeftChemicals() const { return mLeftChemicals; }
    /// The key the last restore kept the stored code under, "" when nothing was left out.
    const std::string& iKeptKey() const { return mKeptKey; }
    /// iLoad has run (the autosave may write).
    bool iLoaded() const { return mLoaded; }
    /// What the code reads and writes outside the bench; the root fills them.
    struct CodeHooks {
        std::function<int()> getNum; ///< the panel's running number `num`
        std::function<void(int)> setNum;
        std::function<std::string()> iGetFml; ///< the notebook's formula ids joined by ","
        std::function<int()> iGetFmlN; ///< the notebook's formula count
        std::function<void(const std::string&, int)> iLoadFml; ///< the notebook's iLoad
        /// Called with the lab store before each flush (test instrumentation adds a key).
        std::function<void(iKeyStore&)> onStore;
    } codeHooks;
    // --- end of lab save codes ------------------------------------------------------------------

    // --- lab files (bench/iLabFile.cpp; format in docs/lab-file.md) ----------------------------
    /// The current lab as a lab file: its code, settings and vessel labels, with the title and
    /// worksheet of the lab last opened (`iSheet`).
    cLabFile iLabFile() const;
    /// Replaces the bench by a lab file read whole: a new report with the file's settings whose
    /// first action names the lab's title (`name`, the file's name, when it has none), the code
    /// through iLoadMain, the file's settings over the code's, the vessel labels. Returns how
    /// many parts of the code were left out.
    int iOpenLab(const cLabFile& file, const std::string& name = {});
    /// Starts or stops logging a vessel (the domain's cLog), with its report line; false when
    /// nothing changed (already so, not a live vessel).
    bool iSetLogged(iBase* vessel, bool on);
    /// Whether the vessel is being logged.
    bool iLogged(const iBase* vessel) const;
    /// Gives a vessel a label ("" takes it off); `unknown` makes it an unknown sample.
    void iMarkSample(iBase* vessel, const std::string& label, bool unknown);
    /// The title and worksheet of the lab last opened (a file without its code); kept in the
    /// lab store under "sheet" with the vessel labels, so a restart keeps them.
    cLabFile iSheet;
    /// Called when a lab with a worksheet has been opened or restored (the app shows its card).
    std::function<void()> onSheet;

    /// Frames stepped since the bench was made.
    long frame() const { return mFrame; }

private:
    void sweepDead();
    /// Shows what the store says about the disk: a cause that keeps the lab from being saved,
    /// a damaged file moved aside at start.
    void storeNotices();
    /// Keeps the stored code under a dated key before the autosave replaces it, and says so.
    void keepLeftOut(const std::string& text, int left);
    /// Puts the labels of `file` on the vessels they name (those on the bench).
    void applyLabels(const cLabFile& file);
    /// The lab file without its code: title, worksheet, settings, labels.
    cLabFile sheet() const;
    /// The "sheet" key: the worksheet and the labels of the vessels on the bench, as a lab file
    /// without its code.
    std::string sheetText() const;
    class Settings;
    class Counters;

    std::vector<QPointer<iBase>> mEntries;
    std::map<std::string, QPointer<iBase>> mByName;
    QPointer<iBase> mSelect;
    iSound* mSound;
    const cDb& mDb;
    PointerRouter& mPointer;
    iNoPanel mNoPanel;
    iPanel* mPanel;
    std::unique_ptr<cMemoryStore> mOwnStore;
    iStoreService* mStore = nullptr;
    cStoreProblem mNoticed; ///< the store's problem the notice shows
    std::unique_ptr<Settings> mSettings;
    std::unique_ptr<Counters> mCounters;
    std::unique_ptr<iFactory> mFactory;
    std::map<std::string, int> mRolling;
    int mSigns = 0;
    int mBubbles = 0;
    long mFrame = 0;
    bool mLoaded = false; ///< iLoad has run
    const iClock& mClock;
    std::vector<std::string> mLeftChemicals;
    std::string mKeptKey;
    double mTop = 0; ///< next z value for bringing an entry to the front
};
