#include "report/iReport.h"

#include "chemdb/CGN.h"
#include "platform/iClock.h"
#include "platform/iStore.h"
#include "report/ReportText.h"
#include "report/iReportSettings.h"
#include "settings/iLoc.h"

#include <algorithm>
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

std::string iReport::partKey(std::size_t n)
{
    return n == 0 ? std::string(kMainKey) : std::string(kMainKey) + "." + std::to_string(n);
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
    // Nothing of the new report is stored yet: the next action writes it over the old one.
    mStored = 0;
    startWithSetLab();
}

void iReport::load()
{
    mList.clear();
    invalidate();
    const cValue* main = mStore.get(kMainKey);
    // Counters go back even when the text is damaged: the restored lab's names use them.
    for (const std::string& key : mStore.keys()) {
        if (key == kMainKey || key == kStepKey)
            continue;
        const cValue* v = mStore.get(key);
        if (v && v->isNumber() && std::isfinite(v->toNumber()))
            mCounters->setRollingCount(key, v->toNumber());
    }
    mPartStarts.assign(1, 0);
    if (main && main->isText()) {
        mMain = main->toText();
        for (std::size_t n = 1;; ++n) {
            const cValue* part = mStore.get(partKey(n));
            if (!part || !part->isText())
                break;
            mPartStarts.push_back(mMain.size());
            mMain += part->toText();
        }
        mStored = mMain.size();
        mStepStart = storedStep(mStore.get(kStepKey));
        return;
    }
    mMain.clear();
    mStored = 0;
    mStepStart = 0;
    startWithSetLab();
}

const std::string& iReport::DoReport()
{
    const bool zh = iLoc::LG == "zh";
    if (!mCacheValid || zh != mZh) {
        // This run's lines are rendered again (in the other language): the store holds the text
        // of the earlier runs at most.
        if (mCacheValid)
            mStored = std::min(mStored, mMain.size());
        mFull.clear();
        mFull.reserve(mMain.size() + mList.size() * 128 + 64);
        mFull += mMain;
        mFull += ReportText::kGrey;
        mRendered = 0;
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

void iReport::storeText(const std::string& full)
{
    mStored = std::min(mStored, full.size());
    // The part that holds the first byte not stored, or the last one.
    std::size_t part = mPartStarts.size() - 1;
    while (part > 0 && mPartStarts[part] > mStored)
        --part;
    // A part already full is left as it is: what follows goes into a new one.
    if (mStored == full.size() && mPartStarts[part] < mStored)
        return;
    if (mStored - mPartStarts[part] >= kPartBytes) {
        ++part;
        mPartStarts.resize(part);
        mPartStarts.push_back(mStored);
        // A part left from a damaged store beyond the new one would be read as its sequel.
        mStore.remove(partKey(part + 1));
    }
    // Parts past this one hold text that changed: they go.
    for (std::size_t n = part + 1; n < mPartStarts.size(); ++n)
        mStore.remove(partKey(n));
    mPartStarts.resize(part + 1);
    mStore.set(partKey(part), cValue(full.substr(mPartStarts[part])));
    mStored = full.size();
}

void iReport::save()
{
    storeText(DoReport());
    for (const auto& [key, count] : mCounters->rollingCounts()) {
        if (key != kMainKey && key != kStepKey)
            mStore.set(key, cValue(count));
    }
    mStore.set(kStepKey, cValue(static_cast<double>(mStep)));
    if (mFlushOnSave)
        mStore.flush();
}
