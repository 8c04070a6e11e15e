/*
 * Records actions in a list and renders them on demand into one markup string: the earlier runs'
 * text, then this run's lines. Recording an action saves at once, and saving renders first,
 * because rendering also yields the step number to store. The next run loads the saved text as its
 * opening part and goes on numbering from the stored step.
 */
#include "report/iReport.h"

#include "chemdb/CGN.h"
#include "platform/iClock.h"
#include "platform/iStore.h"
#include "report/ReportText.h"
#include "report/iReportSettings.h"
#include "settings/iLoc.h"

#include <cmath>

namespace {

/// A stored step number, or 0 when what is stored is not a usable count.
std::int64_t storedStep(const cValue* v)
{
    if (!v || !v->isNumber())
        return 0;
    const double n = v->toNumber();
    // Checked before the cast, since converting a NaN, an infinity or a double beyond the
    // integer's range is undefined. A fraction is cut off: 7.9 gives 7.
    if (!std::isfinite(n) || n < 0 || n > 1e15)
        return 0;
    return static_cast<std::int64_t>(n);
}

} // namespace

iReport::iReport(iKeyStore& store, const iClock& clock, const iReportSettings& settings,
    iReportCounters* counters)
    : mStore(store)
    , mClock(clock)
    , mSettings(settings)
    , mCounters(counters ? counters : &mOwnCounters)
    , mDate(ReportText::date(clock.today()))
{
}

void iReport::NewAction(
    std::string_view action, cReportArg a, cReportArg b, cReportArg c, cReportArg d)
{
    iReportQuery q;
    q.iAction = std::string(action);
    q.id = ActionType::idOf(action);
    q.a = std::move(a);
    q.b = std::move(b);
    q.c = std::move(c);
    q.d = std::move(d);
    mList.push_back(std::move(q));
    save();
}

// Only adds to the list. The line reaches the store with the next save, which NewAction triggers.
void iReport::startWithSetLab()
{
    iReportQuery q;
    q.iAction = std::string(ActionType::SETLAB);
    q.id = ActionType::Id::SETLAB;
    q.a = cReportArg(CGN::NumText(mSettings.roomTemp()));
    q.b = cReportArg(std::to_string(mSettings.atmosphere()));
    q.c = cReportArg(CGN::NumText(mSettings.timeSpeed()));
    mList.push_back(std::move(q));
}

void iReport::invalidate()
{
    mCacheValid = false;
    mFull.clear();
    mRendered = 0;
}

void iReport::NewReport()
{
    mStepStart = 0;
    mList.clear();
    mDate = ReportText::date(mClock.today());
    mMain.clear();
    invalidate();
    startWithSetLab();
}

void iReport::load()
{
    mList.clear();
    invalidate();
    const cValue* main = mStore.get(kMainKey);
    // Counters go back even when the text is damaged: the restored lab's names use them.
    for (const std::string& key : mStore.keys()) {
        // Counters share the store with the report's own two entries, so both this loop and save()
        // skip those keys; a counter of that name would otherwise overwrite the text or the step.
        if (key == kMainKey || key == kStepKey)
            continue;
        const cValue* v = mStore.get(key);
        if (v && v->isNumber() && std::isfinite(v->toNumber()))
            mCounters->setRollingCount(key, v->toNumber());
    }
    if (main && main->isText()) {
        mMain = main->toText();
        mStepStart = storedStep(mStore.get(kStepKey));
        return;
    }
    mMain.clear();
    mStepStart = 0;
    startWithSetLab();
}

const std::string& iReport::DoReport()
{
    const bool zh = iLoc::LG == "zh";
    // After a language change this run's lines are rendered again from the list, while mMain stays
    // in the language it was saved in.
    if (!mCacheValid || zh != mZh) {
        mFull.clear();
        mFull.reserve(mMain.size() + mList.size() * 128 + 64);
        mFull += mMain;
        mFull += ReportText::kGrey;
        mRendered = 0;
        // With 12 steps in the earlier runs, the first numbered line of this run becomes 13.
        mStep = mStepStart;
        mZh = zh;
        mCacheValid = true;
    }
    for (; mRendered < mList.size(); ++mRendered) {
        ReportText::line(mFull, mList[mRendered], mZh, mStep);
        mFull += '\n';
    }
    return mFull;
}

std::int64_t iReport::Step()
{
    DoReport();
    return mStep;
}

std::string iReport::PlainTxt()
{
    const std::string& body = DoReport();
    std::string out;
    out.reserve(body.size() + mDate.size() + 16);
    out += "Lab Report\n";
    out += mDate;
    out += "\n\n";
    out += body;
    return out;
}

void iReport::flush()
{
    mStore.flush();
}

void iReport::save()
{
    // DoReport has to run before the step is stored below: it brings mStep up to the newest line.
    mStore.set(kMainKey, cValue(DoReport()));
    for (const auto& [key, count] : mCounters->rollingCounts()) {
        if (key != kMainKey && key != kStepKey)
            mStore.set(key, cValue(count));
    }
    mStore.set(kStepKey, cValue(static_cast<double>(mStep)));
    if (mFlushOnSave)
        mStore.flush();
}
