#pragma once
// The lab report recorder: the numbered protocol of the user's actions, kept across runs in the
// "ReportSO3" store and rendered as coloured markup for the viewer and as plain text for e-mail.

#include "report/cReportCounters.h"
#include "report/iReportQuery.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class iClock;
class iKeyStore;
class iReportSettings;

class iReport {
public:
    /// The store the report lives in.
    static constexpr const char* kStoreName = "ReportSO3";
    /// The report's text is stored in parts: "Main", then "Main.1", "Main.2", ... (until the
    /// first missing one), each but the last holding at least kPartBytes. Recording an action
    /// rewrites only the last part; a report stored whole in "Main" reads as before.
    static constexpr const char* kMainKey = "Main";
    static constexpr const char* kStepKey = "Step";
    static constexpr std::size_t kPartBytes = 16 * 1024;
    /// The key of part `n` (0 is "Main").
    static std::string partKey(std::size_t n);

    /// `store` is the "ReportSO3" store. `counters` are the panel's per-type name counters; when
    /// null the report keeps its own (counters()). The date is taken from `clock` now.
    iReport(iKeyStore& store, const iClock& clock, const iReportSettings& settings,
        iReportCounters* counters = nullptr);
    iReport(const iReport&) = delete;
    iReport& operator=(const iReport&) = delete;

    /// Records one action and saves the report.
    void NewAction(std::string_view action, cReportArg a = {}, cReportArg b = {}, cReportArg c = {},
        cReportArg d = {});
    /// Starts a new report: numbering from 1, earlier runs dropped, a "Set lab" line with the
    /// current settings first, today's date. Nothing is stored until the next action.
    void NewReport();
    /// Restores the stored report at start-up; with none (or a damaged one) the report starts
    /// with a "Set lab" line.
    void load();
    /// Stores the rendered report, the name counters and the last step number, and flushes
    /// (unless flushes are left to the owner, setFlushOnSave(false)).
    void save();
    /// With false, save() only sets the store's keys and the owner flushes the store on its own
    /// beat (the lab's autosave tick): a long report then costs one disk write per beat instead of
    /// one per action. On by default.
    void setFlushOnSave(bool on) { mFlushOnSave = on; }
    /// Writes what save() has set to the device (the owner's beat when flushes are left to it).
    void flush();

    /// The rendered report: the earlier runs' text, then this run's part in grey, one line per
    /// action, each ended by "\n". Lines already rendered are kept; only new ones are added, unless
    /// the language changed since.
    const std::string& DoReport();
    /// The report date shown in the viewer (5/3/2013).
    const std::string& ddate() const { return mDate; }
    /// The plain form for e-mail: "Lab Report", the date, a blank line, the rendered report.
    std::string PlainTxt();

    /// The actions recorded in this run (or since the last new report).
    const std::vector<iReportQuery>& dlist() const { return mList; }
    /// The report of earlier runs, as restored.
    const std::string& MainTxt() const { return mMain; }
    /// The last step number of MainTxt.
    std::int64_t StepStart() const { return mStepStart; }
    /// The last step number used by the rendering.
    std::int64_t Step();
    /// The counters the report stores: the panel's, or its own.
    iReportCounters& counters() { return *mCounters; }
    /// The report's own counters (used when no panel's were given).
    cReportCounters& ownCounters() { return mOwnCounters; }

private:
    void startWithSetLab();
    void invalidate();
    /// Stores what of the rendered report the store does not hold yet: the last part it holds
    /// is written again with what follows it, new parts start as that one fills up.
    void storeText(const std::string& full);

    iKeyStore& mStore;
    const iClock& mClock;
    const iReportSettings& mSettings;
    cReportCounters mOwnCounters;
    iReportCounters* mCounters;

    std::vector<iReportQuery> mList;
    std::string mMain;
    std::int64_t mStepStart = 0;
    std::string mDate;

    // Rendering cache: mFull holds mMain, the grey tag and the first mRendered lines of mList,
    // numbered up to mStep, in the language mZh.
    std::string mFull;
    std::size_t mRendered = 0;
    std::int64_t mStep = 0;
    bool mZh = false;
    bool mCacheValid = false;
    bool mFlushOnSave = true;

    // What the store holds of the rendered report: its first mStored bytes, in parts beginning
    // at mPartStarts (the first at 0, in "Main").
    std::size_t mStored = 0;
    std::vector<std::size_t> mPartStarts { 0 };
};
