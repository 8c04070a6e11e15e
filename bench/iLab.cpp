/*
 * Keeps the registry of apparatus on the bench and runs it frame by frame. A view enters a list,
 * in order of arrival, and a lookup by name; hit tests on apparatus, depth sorting and clearing
 * walk that list. Removal only hides a view and marks it dead; the sweep at the end of the frame
 * step takes it out and has it deleted, so code still working with it keeps a valid pointer until
 * then. The frame step also turns reactions found by the domain into formulas and report lines,
 * and saves at intervals.
 */
#include "bench/iLab.h"

#include "bench/iDesk.h"
#include "bench/iFactory.h"
#include "bench/iNotice.h"
#include "chemdb/cDb.h"
#include "chemdb/cVesselType.h"
#include "chemdb/ui/iFml.h"
#include "core/cDomain.h"
#include "core/cObject.h"
#include "platform/cMemoryStore.h"
#include "platform/iStore.h"
#include "platform/qt/iSound.h"
#include "report/ActionType.h"
#include "report/iReport.h"
#include "report/iReportCounters.h"
#include "report/iReportSettings.h"

#include <QGraphicsScene>

#include <algorithm>
#include <cmath>

namespace {

const std::map<std::string, std::string> kSounds {
    { "inmLeak", "mLeak" },
    { "inmSLeak", "mSLeak" },
    { "inmTap", "mDrip" },
    { "inmDrop", "mDrop" },
    { "inmDropHeater", "mDropHeater" },
    { "inmIgn", "mIgn" },
    { "inmIr", "mIr" },
    { "inmPreIgn", "mPreIgn" },
    { "inmFrz", "mFrz" },
    { "inmFreeze", "mFreeze" },
    { "inmFlame", "mFlame" },
    { "inmFlame2", "mFlame2" },
    { "inmClear", "mClear" },
    { "inmReset", "mReset" },
    { "inmDelete", "mDelete" },
    { "inmAch", "mAch" },
};

bool live(const QPointer<iBase>& b)
{
    return b && b->iLife;
}

/// A living vessel of the registry, or null.
iBase* vessel(const QPointer<iBase>& b)
{
    return live(b) && b->isVessel() ? b.data() : nullptr;
}

} // namespace

/// The lab settings the report's "Set lab" line shows.
class iLab::Settings final : public iReportSettings {
public:
    explicit Settings(const cDomain& d)
        : mD(d)
    {
    }
    double roomTemp() const override { return mD.sTemp; }
    int atmosphere() const override { return mD.sAtmN; }
    double timeSpeed() const override { return mD.cSpeed; }

private:
    const cDomain& mD;
};

/// The panel's per-type name counters as the report stores them, whichever panel is installed.
class iLab::Counters final : public iReportCounters {
public:
    explicit Counters(iLab& lab)
        : mLab(lab)
    {
    }
    std::map<std::string, double> rollingCounts() const override
    {
        std::map<std::string, double> out;
        for (const auto& [k, v] : mLab.iRolling())
            out[k] = v;
        return out;
    }
    void setRollingCount(const std::string& key, double count) override
    {
        // Converting NaN or infinity to int is undefined, so such a count becomes 0.
        mLab.iRolling()[key] = std::isfinite(count) ? static_cast<int>(count) : 0;
    }

private:
    iLab& mLab;
};

iLab::iLab(cDomain& domain, const cDb& db, PointerRouter& pointer, ArtCache& art, iSound* sound,
    iStoreService* store, const iClock& clock, QGraphicsItem* parent)
    : Clip(parent)
    , cDm(domain)
    , mSd(kSounds)
    , mSound(sound)
    , mDb(db)
    , mPointer(pointer)
    , mPanel(&mNoPanel)
    , mFactory(std::make_unique<iFactory>(*this))
    , mClock(clock)
{
    setArtCache(&art);
    setFlag(ItemHasNoContents, true);
    iDsk = new iDesk(this);
    // The table's fallback area is given around this point: -512 ... 512 across and -110 ... 384
    // down become 0 ... 1024 and 274 ... 768 on the bench.
    iDsk->setPos(512, 384);
    addPart(QStringLiteral("iDsk"), iDsk);
    iDeviceBox = new Clip(this);
    iDeviceBox->setFlag(ItemHasNoContents, true);
    addPart(QStringLiteral("iDeviceBox"), iDeviceBox);
    iCtrl = new Clip(this);
    iCtrl->setFlag(ItemHasNoContents, true);
    iCtrl->setVisible(false);
    addPart(QStringLiteral("iCtrl"), iCtrl);
    if (!store) {
        mOwnStore = std::make_unique<cMemoryStore>();
        store = mOwnStore.get();
    }
    mStore = store;
    LabSo = &store->open("Kolbrin_Lab50");
    mSettings = std::make_unique<Settings>(cDm);
    mCounters = std::make_unique<Counters>(*this);
    myReport = std::make_unique<iReport>(
        store->open(iReport::kStoreName), clock, *mSettings, mCounters.get());
    // A long report would cost a disk write per action; the autosave beat flushes it instead.
    myReport->setFlushOnSave(false);
    // Made last of the children, so it is drawn in front of the apparatus and the popup.
    iFmls = new iFml(mDb, *myReport, mPointer, this);
    iFmls->setPos(512, 220);
    addPart(QStringLiteral("iFmls"), iFmls);
    iShowFml = [this](const std::string& id, const std::string& uid) { iFmls->iShowFml(id, uid); };
    codeHooks.iGetFml = [this] { return iFmls->iGetFml(); };
    codeHooks.iGetFmlN = [this] { return iFmls->iFmlN; };
    codeHooks.iLoadFml = [this](const std::string& ids, int n) { iFmls->iLoad(ids, n); };
    iNote = new iNotice(mPointer, this);
    // Z values rank siblings only, so 10 is enough here, however high mTop climbs for the views
    // inside iDeviceBox.
    iNote->setZValue(10);

    // A tap on the bare table clears the selection.
    mPointer.onBegin(iDsk->hitArea(), [this](const PointerEvent& e) {
        if (iDsk->onTable(e.pos))
            cancelAll();
    });
}

iLab::~iLab()
{
    // The views reach the router and the panel when they go: delete them while both exist.
    mPointer.setScene(nullptr);
    const auto views = iDeviceBox->childItems();
    for (QGraphicsItem* v : views)
        delete v;
}

bool iLab::hasKind(const std::string& kind) const
{
    return mFactory->hasKind(kind);
}

iBase* iLab::iBox(const std::string& name) const
{
    auto it = mByName.find(name);
    return it == mByName.end() ? nullptr : it->second.data();
}

int iLab::liveCount() const
{
    return static_cast<int>(std::count_if(mEntries.begin(), mEntries.end(), live));
}

iBase* iLab::iCreate(
    const std::string& name, const std::string& kind, const std::shared_ptr<cObject>& model)
{
    return mFactory->makeView(name, kind, model);
}

// iConnect comes last, when the view has its parent, depth and kind and can be found by name. Each
// entry raises mTop, so the newest apparatus is drawn in front.
void iLab::enter(iBase* view, const std::string& kind)
{
    view->setParentItem(iDeviceBox);
    view->setZValue(++mTop);
    view->iKind = kind;
    // A name used again (a restored lab) replaces the old entry's lookup, not its slot.
    mByName[view->iName] = view;
    mEntries.emplace_back(view);
    view->iConnect();
}

// Ends a view's life without deleting it: the object and its registry entry stay until sweepDead.
// The model is marked dead in the same step.
void iLab::iRemove(iBase* view)
{
    if (!view)
        return;
    cancelAll();
    mPointer.forget(view);
    view->setVisible(false);
    view->iLife = false;
    if (view->cDv)
        view->cDv->cLife = false;
}

// The argument is a change, not a new count. The total stops at 0: from 1, a change of -2 gives 0,
// and showReset gets false.
void iLab::iDvNumSet(int n)
{
    iDvNum = std::max(0, iDvNum + n);
    mPanel->showReset(iDvNum != 0);
}

void iLab::setSelected(iBase* view)
{
    if (view && !view->iLife)
        view = nullptr;
    mSelect = view;
    if (onSelect)
        onSelect(view);
}

void iLab::setIgn(bool on)
{
    iIsIgn = on;
}

void iLab::setFrz(bool on)
{
    iIsFrz = on;
}

void iLab::iLink(iBase* holder, iBase* held, int type)
{
    if (!holder || !held)
        return;
    // A holder takes the held out of its last one first (a tripod set down over a burner on a
    // stand's base): nothing is ever held by two.
    if (held->iLink && held->iLink != holder) {
        iBase* old = held->iLink;
        held->iLink = nullptr;
        old->iDisLink(held);
    }
    holder->iLinkTo(held, type);
    held->iLink = holder;
    record(ActionType::PUT, holder->iUID, held->iUID);
    // A burner under a tripod is the one pair whose held part is not marked as linked; a vessel on
    // a tripod is.
    held->iIsLink = !(holder->iType == "Tripod" && held->iType == "Heater");
    holder->iIsLink = true;
    iSortDepth();
}

// First half of joining a tube: iTheLink gets its first vessel here and its second in iCreateLink,
// which writes the report line, as it needs both names.
void iLab::iInitLink()
{
    if (iTheLink && iDoLink1)
        iTheLink->iLinkTo1(iDoLink1);
}

void iLab::iCreateLink()
{
    if (!iTheLink || !iDoLink1 || !iDoLink2)
        return;
    iTheLink->iLinkTo2(iDoLink2);
    record(ActionType::LINKTUBE, iDoLink1->iUID, iDoLink2->iUID);
    iSortDepth();
}

// --- hit tests ------------------------------------------------------------------------------

bool iLab::iHitDsk(QPointF scenePoint) const
{
    return iDsk->onTable(scenePoint);
}

iBase* iLab::iHitTap() const
{
    return iHitTool(const_cast<iLab*>(this)->mPointer.lastPosition());
}

// Where vessels overlap, the one that entered the bench first is found, whichever is drawn in
// front.
iBase* iLab::iHitTool(QPointF p) const
{
    for (const auto& e : mEntries) {
        iBase* d = vessel(e);
        if (d && d->iHitObj2() && d->iHitObj2()->hitBox(p))
            return d;
    }
    return nullptr;
}

// Like iHitTool, but passes over vessels lifted for pouring, so a pouring vessel is not found as
// its own target.
iBase* iLab::iHitToolPoint(double x, double y) const
{
    for (const auto& e : mEntries) {
        iBase* d = vessel(e);
        if (d && !d->iPouring && d->iHitObj2() && d->iHitObj2()->hitBox(QPointF(x, y)))
            return d;
    }
    return nullptr;
}

iBase* iLab::iHitToolPointDr(double x, double y) const
{
    for (const auto& e : mEntries) {
        iBase* d = vessel(e);
        if (d && !d->iPouring && d->iHitObj() && d->iHitObj()->hitBox(QPointF(x, y)))
            return d;
    }
    return nullptr;
}

// Takes burners as well as vessels, by different areas: iHitObj2 for a vessel, iHitObj for a
// burner.
iBase* iLab::iHitToolPointHeat(double x, double y) const
{
    const QPointF p(x, y);
    for (const auto& e : mEntries) {
        if (!live(e))
            continue;
        if (e->isVessel()) {
            if (e->iHitObj2() && e->iHitObj2()->hitBox(p))
                return e.data();
        } else if (e->iGenr == "Heater" && e->iHitObj() && e->iHitObj()->hitBox(p)) {
            return e.data();
        }
    }
    return nullptr;
}

// Finds what a dragged vessel would land on. The first holder that meets it decides: one that is
// already taken ends the search with nothing, even if another lies there too. Vessels are tested
// against the dragged one's registration point, stands and tripods against its whole body area.
iLab::DevHit iLab::iHitDev(const iBase* dragged) const
{
    const iBase* dv = dragged && dragged->isVessel() ? dragged : nullptr;
    if (!dv)
        return {};
    const QPointF at = dv->scenePos();
    const Clip* body = dv->iHitObj();
    for (const auto& e : mEntries) {
        if (!live(e) || e == dragged)
            continue;
        iBase* b = e.data();
        if (b->isVessel()) {
            // A closed target is passed over, and a dragged vessel with a tube stopper matches no
            // vessel at all; the search goes on to later entries.
            if (b->iHitObj2() && b->iHitObj2()->hitBox(at) && !b->iIsLid && !dv->iIsTube)
                return { DevHit::Vessel, b };
            continue;
        }
        if (b->iGenr != "Structure" || !body)
            continue;
        // Slot 0 is the base, slot 1 the ring or tripod top. The base is tested first, and a
        // tripod's base takes no vessel, so meeting it gives nothing even when the top is met too.
        if (b->iHitObj2() && b->iHitObj2()->hitBox(*body)) {
            if (b->iScanLink(dragged, 0) || b->iType == "Tripod")
                return {};
            return { DevHit::Stand, b };
        }
        if (iBase* sr = b->iSr(); sr && sr->hitBox(*body)) {
            if (b->iScanLink(dragged, 1))
                return {};
            if (b->iType == "Tripod") {
                if (const cVesselType* t = vesselType(dv->iType); t && t->has(kNoTripod))
                    return {};
                return { DevHit::TripodTop, b };
            }
            return { DevHit::Ring, b };
        }
    }
    return {};
}

// Looks for a steel stand or tripod whose base a burner can take. The first one met decides: if
// something else has its slot 0, the answer is null.
iBase* iLab::iHitForHeater(const iBase* burner) const
{
    if (!burner || !burner->iHitObj2())
        return nullptr;
    const Clip& area = *burner->iHitObj2();
    for (const auto& e : mEntries) {
        if (!live(e) || e == burner)
            continue;
        const bool meets
            = (e->iType == "SteelStand" && e->iHitObj2() && e->iHitObj2()->hitBox(area))
            || (e->iType == "Tripod" && e->iHitObj() && e->iHitObj()->hitBox(area));
        if (!meets)
            continue;
        return e->iScanLink(burner, 0) ? nullptr : e.data();
    }
    return nullptr;
}

// The reverse of iHitForHeater: a tripod is set down over a burner. A burner that already stands
// under one is passed over and the search goes on.
iBase* iLab::iHitTripod(const iBase* tripod) const
{
    if (!tripod || !tripod->iHitObj())
        return nullptr;
    for (const auto& e : mEntries) {
        if (!live(e) || e == tripod || e->iGenr != "Heater")
            continue;
        if (e->iHitObj2() && e->iHitObj2()->hitBox(*tripod->iHitObj()) && e->iLinked.empty())
            return e.data();
    }
    return nullptr;
}

// --- other operations -------------------------------------------------------------------------

void iLab::iCleanMove(double distance)
{
    for (const auto& e : mEntries)
        if (e && e->iIsExp)
            e->setX(e->x() + distance);
}

// Mode 2 empties the bench and starts a new report; other modes remove only exploded debris, and
// mode 1 also records the cleaning.
void iLab::iClear(int mode)
{
    bool removed = false;
    // Deleting may record or create nothing new; walk a copy so the registry may change.
    const auto snapshot = mEntries;
    for (const auto& e : snapshot) {
        if (!e)
            continue;
        if (e->iIsExp || (mode == 2 && e->iLife)) {
            e->iDelete(true);
            removed = true;
        }
    }
    if (removed)
        playSound(mode == 2 ? "inmReset" : "inmClear");
    cancelAll();
    if (mode == 1) {
        record(ActionType::CLEAN);
    } else if (mode == 2) {
        iRollingClear();
        iSheet = cLabFile();
        myReport->NewReport();
    }
}

void iLab::iSortDepth()
{
    // Tubes lie over the mouths they join, in front of every vessel, held or not.
    std::vector<iBase*> lower, upper, tubes;
    for (const auto& e : mEntries) {
        if (!e)
            continue;
        // A burner on a stand's base stands on the table like the stand itself; what a ring or
        // a tripod's top holds is drawn in front of everything on the table.
        const bool held = e->iLink && e->iLinked != "Tripod" && e->iGenr != "Heater";
        const cVesselType* kind = apparatusKind(e->iKind);
        if (kind && kind->genre == cGenre::Tube)
            tubes.push_back(e.data());
        else
            (held || e->iType == "Dropper" ? upper : lower).push_back(e.data());
    }
    if (lower.empty() && upper.empty() && tubes.empty())
        return;
    auto byY = [](const iBase* a, const iBase* b) { return a->y() < b->y(); };
    // A larger y gets the higher z: of two vessels at 300 and 350 the second is in front. The sort
    // is stable, so equal heights keep their registry order and do not swap from one call to the
    // next.
    std::stable_sort(lower.begin(), lower.end(), byY);
    std::stable_sort(upper.begin(), upper.end(), byY);
    // Numbering goes on from mTop, so the sorted views rise above the z values given before, with
    // upper over lower and tubes over both.
    for (auto* group : { &lower, &upper, &tubes })
        for (iBase* b : *group)
            if (b->iLife)
                b->setZValue(++mTop);
}

void iLab::iProg()
{
    ++mFrame;
    // Steps may create views (a tube from the popup): walk the entries present at the start.
    const size_t n = mEntries.size();
    // The first bound makes new views wait: with 3 entries, a tube created now gets index 3 and
    // its first step in the next frame. The second bound holds if the list shrinks during a step.
    for (size_t i = 0; i < n && i < mEntries.size(); ++i) {
        // A copy, because a step that creates a view may make mEntries reallocate, and a reference
        // into it would dangle. It turns null if the view is deleted in its own step, hence the
        // second test below.
        QPointer<iBase> e = mEntries[i];
        if (!e)
            continue;
        e->iProg();
        if (e && (e->iLife || e->iIsExp))
            e->advanceTree();
    }
    iDsk->advanceTree();

    if (cDm.sFml) {
        // An open drawer hides the formulas; they come back as it closes.
        iFmls->setVisible(mPanel->page() == 0);
        iFmls->setOpacity(1);
        // Two rows of one equation are one reaction: the second does not list it again.
        if (!cDm.cFmlBoxId.empty() && mDb.twin(cDm.cFmlBoxId) != iFmlBox) {
            // Keeping the twin rather than the id makes the test above cover both rows of an
            // equation: while iFmlBox holds it, the same equation brings no second sound or line.
            iFmlBox = mDb.twin(cDm.cFmlBoxId);
            playSound("inmAch");
            // In an unknown sample the reaction happens, but its equation would name what the
            // sample holds: the report says only where it happened.
            const auto unknown = std::find_if(mEntries.begin(), mEntries.end(),
                [&](auto& e) { return e && e->iLife && e->iUnknown && e->iUID == cDm.cFmlBoxIdD; });
            if (unknown != mEntries.end())
                record(ActionType::REACTION, "?", cDm.cFmlBoxIdD);
            else if (iShowFml)
                iShowFml(iFmlBox, cDm.cFmlBoxIdD);
            cDm.cFmlBoxId.clear();
            cDm.cFmlBoxIdD.clear();
            if (mPanel->page() == 3)
                mPanel->doblack2(0);
        }
    } else {
        iFmls->setVisible(false);
    }
    iFmls->iProg();

    // After a reset the counter passes 30 on the 31st frame, and that is the saving interval.
    // Notices are looked at after iStore, so trouble with that very write shows in the same frame.
    if (++iStoreTime > 30) {
        iStore();
        iStoreTime = 0;
        storeNotices();
    } else if (mFrame == 1) {
        storeNotices();
        if (const std::string aside = mStore->movedAside(); !aside.empty())
            iNote->show(
                "damaged", [aside] { return iNotice::movedText(aside); }, true);
    }
    iNote->iProg();
    sweepDead();
}

void iLab::storeNotices()
{
    const cStoreProblem p = mStore->problem();
    if (p == mNoticed)
        return;
    mNoticed = p;
    if (p)
        iNote->show(
            "store", [p] { return iNotice::storeText(p); }, false);
    else
        iNote->hide("store");
}

void iLab::sweepDead()
{
    // A dead view leaves the registry once nobody is stepping it: memory stays flat.
    const auto dead = [](const QPointer<iBase>& e) { return !e || (!e->iLife && !e->iIsExp); };
    if (std::none_of(mEntries.begin(), mEntries.end(), dead))
        return;
    for (auto& e : mEntries)
        if (e && dead(e)) {
            auto it = mByName.find(e->iName);
            // A restored lab may have given the name to a new view, so the lookup is erased only
            // while it still leads to the dead one.
            if (it != mByName.end() && it->second == e)
                mByName.erase(it);
            // deleteLater waits for the event loop, so a handler of this view that is still
            // running can finish first.
            e->deleteLater();
        }
    std::erase_if(
        mEntries, [](const QPointer<iBase>& e) { return !e || (!e->iLife && !e->iIsExp); });
}

void iLab::setPanel(iPanel* panel)
{
    mPanel = panel ? panel : &mNoPanel;
    for (const auto& e : mEntries)
        if (e)
            e->iPans = mPanel;
}

// Returns a handle, or 0 without a sound device; stopSound and setSoundVolumePan take 0 as nothing
// to do. A key not in mSd is played under its own name, while "inmTap" plays "mDrip".
int iLab::playSound(const std::string& key, double volume, double pan, bool loop)
{
    if (!mSound)
        return 0;
    auto it = mSd.find(key);
    return mSound->play(it == mSd.end() ? key : it->second, volume, pan, loop);
}

void iLab::stopSound(int handle)
{
    if (mSound && handle)
        mSound->stop(handle);
}

void iLab::setSoundVolumePan(int handle, double volume, double pan)
{
    if (mSound && handle)
        mSound->setVolumePan(handle, volume, pan);
}

void iLab::record(std::string_view action, const std::string& a, const std::string& b)
{
    myReport->NewAction(
        action, a.empty() ? cReportArg() : cReportArg(a), b.empty() ? cReportArg() : cReportArg(b));
}
