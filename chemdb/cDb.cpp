/*
 * Fills the chemical and reaction indexes from four CSV tables and answers field lookups on them.
 * load() starts a chain in which fetch reads a table, installTable checks and adds its rows
 * through cAddChem or cAddReaction, and the read callback then asks for the next table. The order
 * matters: both chemical tables must be in before the stars are applied and before reaction rows
 * are checked for chemicals nobody defined. A damaged or unreadable table goes to stop(), after
 * which no further table is fetched. The counters of left-out rows and unknown names carry over
 * from table to table, since the last step judges them together.
 */
#include "chemdb/cDb.h"

#include "platform/iFileReader.h"
#include "platform/iRandom.h"
#include "platform/iStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// A row shorter than expected reads as if its missing trailing cells were empty. The result refers
// into the record or to the static empty string, so it must not outlive the record.
const std::string& cell(const CsvRecord& r, std::size_t i)
{
    static const std::string empty;
    return i < r.size() ? r[i] : empty;
}

// An empty or missing cell counts as 0 here; use opt where absent and 0 must stay distinct.
double num(const CsvRecord& r, std::size_t i)
{
    return CsvReader::number(cell(r, i));
}

/// Columns stored only when their own cell is not empty.
std::optional<double> opt(const CsvRecord& r, std::size_t i)
{
    // An empty density cell therefore stays absent and cLoad uses its fallback, while a written
    // "0" is stored as a real 0.
    if (cell(r, i).empty())
        return std::nullopt;
    return CsvReader::number(cell(r, i));
}

cField field(const std::optional<double>& v)
{
    if (!v)
        return std::monostate {};
    return *v;
}

} // namespace

cDb::cDb(iFileReader& files, iRandom& random, iKeyStore* stars, std::function<double()> roomTemp)
    : mRoomTemp(std::move(roomTemp))
    , mFiles(files)
    , mRandom(random)
    , mStars(stars)
{
}

// Read callbacks hold a weak pointer to this flag, so one that arrives later finds it expired or
// false and returns before touching the database.
cDb::~cDb()
{
    *mAlive = false;
}

// The cell positions are fixed by the table layout, 0-based; cells 23 to 28 are not read. A later
// row with the same identifier overwrites the earlier one, apart from its star.
void cDb::cAddChem(const CsvRecord& r, int rank)
{
    cChem c;
    c.nm = cell(r, 0);
    c.tp = cell(r, 1);
    c.tag = cell(r, 2);
    c.access = num(r, 3);
    c.aname = cell(r, 4);
    c.fnm = cell(r, 5);
    c.htmlnm = cell(r, 6);
    c.ds1 = opt(r, 7);
    c.ds2 = opt(r, 8);
    c.ds3 = opt(r, 9);
    c.mm = num(r, 10);
    c.solu = num(r, 11);
    c.mp = num(r, 12);
    c.bp = num(r, 13);
    c.h_c = num(r, 14);
    c.col1 = opt(r, 15);
    // The default colour is the first state's, so a row that fills only cell 15 shows that colour
    // in every state cLoad decides. The opacity works the same way.
    c.col0 = c.col1;
    c.alp1 = opt(r, 16);
    c.alp = c.alp1;
    c.col2 = opt(r, 17);
    c.alp2 = opt(r, 18);
    c.col3 = opt(r, 19);
    c.alp3 = opt(r, 20);
    c.col4 = opt(r, 21);
    c.alp4 = opt(r, 22);
    c.h_d = num(r, 29);
    c.MOH = opt(r, 30);
    c.KOH = opt(r, 31);
    c.MH = opt(r, 32);
    c.KH = opt(r, 33);
    c.ptn1 = opt(r, 34);
    // Drawn once per row that has a solid density: a draw of 0.25 gives 1 - 0.025 = 0.975.
    // Installing the row again draws a new value.
    if (c.ds1)
        c.ds4 = 1 - mRandom.next() / 10;
    if (c.tp == "Organic")
        c.rank = rank;
    // A replaced row keeps the user's star.
    if (auto it = SDb.find(c.nm); it != SDb.end())
        c.star = it->second.star;
    // std::move is only a cast, so c.nm is still intact when it is read as the key; the move
    // itself happens in the assignment afterwards.
    SDb[c.nm] = std::move(c);
}

void cDb::cAddReaction(const CsvRecord& r)
{
    cRct x;
    x.nm = cell(r, 0);
    x.cSpeed = num(r, 1);
    x.cA = CsvReader::list(cell(r, 2));
    x.cP = CsvReader::list(cell(r, 3));
    // One list holds the coefficients of reactants, products and catalyst in that order, so the
    // reads below must keep it. With reactants "H2-O2", products "H2O" and coefficients "2-1-2",
    // H2 gets 2, O2 gets 1 and H2O gets 2. A list that runs out gives 0.
    const std::vector<std::string> coefs = CsvReader::list(cell(r, 4));
    std::size_t k = 0;
    auto nextCoef = [&] { return k < coefs.size() ? CsvReader::number(coefs[k++]) : 0.0; };
    for (const std::string& a : x.cA)
        x.coef[a] = nextCoef();
    for (const std::string& p : x.cP)
        x.coef[p] = nextCoef();
    x.cata = cell(r, 10);
    // Taken after both loops because the catalyst's amount follows the last product's; without a
    // catalyst nothing is consumed.
    if (!x.cata.empty())
        x.cataN = nextCoef();
    x.Temp = cell(r, 5);
    if (x.Temp == "Ignite") {
        x.cond = cRct::Cond::Ignite;
    } else if (x.Temp == "Shock") {
        x.cond = cRct::Cond::Shock;
    } else {
        // "20-100" gives tLow 20 and tHigh 100; a single number sets tLow and leaves tHigh at 0.
        const std::vector<std::string> range = CsvReader::list(x.Temp);
        x.tLow = range.empty() ? 0 : CsvReader::number(range[0]);
        x.tHigh = range.size() < 2 ? 0 : CsvReader::number(range[1]);
    }
    // A cell that is no usable number becomes 0, which lies outside the states 1 to 4 and so keeps
    // the row from being added as a variant below.
    for (const std::string& s : CsvReader::list(cell(r, 6))) {
        const double v = CsvReader::number(s);
        // A state is a small code; a cell beyond any int would make the conversion undefined.
        x.cS.push_back(std::isfinite(v) && std::abs(v) < 1e9 ? static_cast<int>(v) : 0);
    }
    x.cEff = cell(r, 7);
    x.cHR = num(r, 8);
    // Without an effect the colour cell is ignored and both ignition fields keep their defaults.
    if (!x.cEff.empty()) {
        x.cIgnCol = opt(r, 9);
        x.cIgnAlp = 0.9;
    }
    // A row for other states is a second reaction under the key; one for the same states
    // replaces the row it repeats.
    auto it = RDb.find(x.nm);
    if (it == RDb.end()) {
        RDb.emplace(x.nm, std::move(x));
        return;
    }
    cRct& main = it->second;
    // Only a row that names a state for each reactant can stand for other states; any other
    // repeat replaces the row, as it always did.
    auto states = [](const cRct& r) {
        return r.cS.size() == r.cA.size()
            && std::all_of(r.cS.begin(), r.cS.end(), [](int c) { return c >= 1 && c <= 4; });
    };
    // Example: a key first read with states 1,2 and then with 1,3 gets the second as a variant; a
    // third row with 1,2 replaces the main one and the variant survives.
    if (main.cS == x.cS || !states(main) || !states(x)) {
        // The variants must be handed over first, or overwriting main would discard them.
        x.variants = std::move(main.variants);
        main = std::move(x);
        return;
    }
    // Replacing a match keeps at most one variant for each combination of states.
    for (cRct& v : main.variants)
        if (v.cS == x.cS) {
            v = std::move(x);
            return;
        }
    main.variants.push_back(std::move(x));
}

// The pointer leads into SDb itself. Map entries do not move when others are added, so it stays
// valid until its own entry is erased; reinstalling the same chemical changes the entry in place.
const cChem* cDb::chem(const std::string& name) const
{
    auto it = SDb.find(name);
    return it == SDb.end() ? nullptr : &it->second;
}

cChem* cDb::chem(const std::string& name)
{
    auto it = SDb.find(name);
    return it == SDb.end() ? nullptr : &it->second;
}

const cRct* cDb::reaction(const std::string& id) const
{
    auto it = RDb.find(id);
    return it == RDb.end() ? nullptr : &it->second;
}

// The names are case-sensitive: "Col" is the colour at room temperature with a fallback, "col1"
// the stored cell. The four derived names come first, then the stored fields.
cField cDb::cLoad(const std::string& name, const std::string& what) const
{
    const cChem* c = chem(name);
    // An unknown chemical gives the number 0, not absent, so cLoadText turns it into an empty
    // text.
    if (!c)
        return 0.0;
    const double t = roomTemp();
    // 1 is solid, 2 liquid, 3 gas. With mp 0 and bp 100, 25 degrees gives 2. State 0 remains when
    // the temperature equals a limit exactly, or when a limit is not-a-number, and the tables
    // below have an entry for it.
    int state = 0;
    if (t > c->bp)
        state = 3;
    else if (c->mp < t && t < c->bp)
        state = 2;
    else if (t < c->mp)
        state = 1;
    if (what == "cState")
        return static_cast<double>(state);
    if (what == "cDensity") {
        const std::optional<double>* ds[] = { nullptr, &c->ds1, &c->ds2, &c->ds3 };
        static constexpr double fallback[] = { 0.001, 1.5, 1.1, 0.001 };
        // The state test must come first, because entry 0 of ds is null. A liquid without ds2 gets
        // 1.1.
        if (state >= 1 && *ds[state])
            return **ds[state];
        return fallback[state];
    }
    if (what == "Col") {
        const std::optional<double>* col[] = { &c->col0, &c->col1, &c->col2, &c->col3 };
        // Still absent when neither the state's colour nor the default is stored. The state here
        // is at most 3, so col4 is reached only by its own name.
        return field(*col[state] ? *col[state] : c->col0);
    }
    if (what == "Alp") {
        const std::optional<double>* alp[] = { &c->alp, &c->alp1, &c->alp2, &c->alp3 };
        return field(*alp[state] ? *alp[state] : c->alp);
    }
    if (what == "nm")
        return c->nm;
    if (what == "tp")
        return c->tp;
    if (what == "tag")
        return c->tag;
    if (what == "access")
        return c->access;
    if (what == "aname")
        return c->aname;
    if (what == "fnm")
        return c->fnm;
    if (what == "htmlnm")
        return c->htmlnm;
    if (what == "ds1")
        return field(c->ds1);
    if (what == "ds2")
        return field(c->ds2);
    if (what == "ds3")
        return field(c->ds3);
    if (what == "ds4")
        return field(c->ds4);
    if (what == "mm")
        return c->mm;
    if (what == "solu")
        return c->solu;
    if (what == "mp")
        return c->mp;
    if (what == "bp")
        return c->bp;
    if (what == "h_c")
        return c->h_c;
    if (what == "h_d")
        return c->h_d;
    if (what == "col0")
        return field(c->col0);
    if (what == "col1")
        return field(c->col1);
    if (what == "col2")
        return field(c->col2);
    if (what == "col3")
        return field(c->col3);
    if (what == "col4")
        return field(c->col4);
    if (what == "alp")
        return field(c->alp);
    if (what == "alp1")
        return field(c->alp1);
    if (what == "alp2")
        return field(c->alp2);
    if (what == "alp3")
        return field(c->alp3);
    if (what == "alp4")
        return field(c->alp4);
    if (what == "MOH")
        return field(c->MOH);
    if (what == "KOH")
        return field(c->KOH);
    if (what == "MH")
        return field(c->MH);
    if (what == "KH")
        return field(c->KH);
    if (what == "ptn1")
        return field(c->ptn1);
    if (what == "rank")
        return field(c->rank);
    // Unknown field names end here, and so does "star", which has to be read from the cChem
    // itself.
    return std::monostate {};
}

double cDb::cLoadNum(const std::string& name, const std::string& what) const
{
    cField f = cLoad(name, what);
    return std::holds_alternative<double>(f) ? std::get<double>(f) : 0.0;
}

std::string cDb::cLoadText(const std::string& name, const std::string& what) const
{
    cField f = cLoad(name, what);
    return std::holds_alternative<std::string>(f) ? std::get<std::string>(f) : std::string();
}

// The star is kept in memory even without a store, and written to the store even when SDb lacks
// the chemical. A false is stored as false, not removed.
void cDb::cSaveStar(const std::string& id, bool flag)
{
    if (cChem* c = chem(id))
        c->star = flag;
    if (!mStars)
        return;
    mStars->set(id, cValue(flag));
    mStars->flush();
}

void cDb::cLoadStar()
{
    if (!mStars)
        return;
    // Keys the tables no longer hold are ignored.
    for (const std::string& key : mStars->keys()) {
        // Only a stored true has an effect; a stored false leaves the chemical's star as it was.
        const cValue* v = mStars->get(key);
        cChem* c = chem(key);
        if (c && v && v->toBool(false))
            c->star = true;
    }
}

void cDb::load(std::function<void()> onLoaded)
{
    // Stored before the first fetch, so it is in place even if the reader calls back at once.
    mOnLoaded = std::move(onLoaded);
    fetch(0);
}

// These rows are added without the checks of installTable, and the first one must already be data:
// it gets rank 0.
void cDb::Install(const std::vector<CsvRecord>& records)
{
    int rank = 0;
    for (const CsvRecord& r : records)
        cAddChem(r, rank++);
}

void cDb::InstallReaction(const std::vector<CsvRecord>& records)
{
    for (const CsvRecord& r : records)
        cAddReaction(r);
    // Runs after the last row because twins are sought across the whole of RDb.
    findTwins();
}

// The grouping works with pointers to RDb's keys and views of its reactant names, so RDb must not
// change while this runs. Only the main row of each id is compared, not its variants.
void cDb::findTwins()
{
    mTwins.clear();
    // Only reactions of the same reactants can be one equation written twice: group them by
    // their sorted reactants first, and compare whole equations within a group.
    std::unordered_map<std::string, std::vector<const std::string*>> byReactants;
    byReactants.reserve(RDb.size());
    std::vector<std::string_view> ids;
    for (const auto& [id, r] : RDb) {
        ids.assign(r.cA.begin(), r.cA.end());
        std::sort(ids.begin(), ids.end());
        // Sorting makes the order of writing irrelevant: reactants NaCl and AgNO3 give
        // "AgNO3+NaCl+", whichever comes first in the row.
        std::string key;
        for (std::string_view x : ids) {
            key += x;
            key += '+';
        }
        byReactants[key].push_back(&id);
    }
    // Builds one side of an equation as sorted name and coefficient terms, so that two rows match
    // only when the amounts agree too.
    auto side = [](const cRct& r, const std::vector<std::string>& ids) {
        std::vector<std::string> terms;
        for (const std::string& id : ids)
            terms.push_back(id + "*" + std::to_string(r.coefOf(id)));
        std::sort(terms.begin(), terms.end());
        std::string out;
        for (const std::string& t : terms)
            out += t + "+";
        return out;
    };
    for (auto& [key, group] : byReactants) {
        if (group.size() < 2)
            continue;
        // The first of an equation in the table's order of ids keeps it.
        std::sort(group.begin(), group.end(),
            [](const std::string* a, const std::string* b) { return *a < *b; });
        std::map<std::string, std::string> first;
        for (const std::string* id : group) {
            const cRct& r = RDb.at(*id);
            const std::string eq = side(r, r.cA) + "=" + side(r, r.cP) + "|" + r.cata;
            // emplace leaves an existing equation alone, so later ids map to the first. If
            // CO2_CaOH2 and CaOH2_CO2 write the same equation, CO2_CaOH2 sorts first, as 'O'
            // precedes 'a', and becomes the twin of the other.
            auto [it, fresh] = first.emplace(eq, *id);
            if (!fresh)
                mTwins.emplace(*id, it->second);
        }
    }
}

// Without a twin the result is the argument itself, so the caller must keep that string alive
// while using the result. A twin's reference lasts until findTwins runs again.
const std::string& cDb::twin(const std::string& id) const
{
    auto it = mTwins.find(id);
    return it == mTwins.end() ? id : it->second;
}

void cDb::nameLeftOut(bool wrecked)
{
    constexpr std::size_t kNamed = 20;
    // mNamed marks where the last call ended. With 5 rows named and 60 left out, a wrecked table
    // names the next 20 and reports 35 more.
    const std::size_t end = wrecked ? std::min(mLeftOut.size(), mNamed + kNamed) : mLeftOut.size();
    for (std::size_t k = mNamed; k < end; ++k) {
        const LeftRow& l = mLeftOut[k];
        std::fprintf(stderr, "kolbrin: %s row %d (%s) is left out: %s\n", l.file.c_str(), l.row,
            cRowCheck::shown(l.id).c_str(), l.why.c_str());
    }
    if (end < mLeftOut.size())
        std::fprintf(stderr, "kolbrin: %zu more rows are left out (chemlint lists them all)\n",
            mLeftOut.size() - end);
    // Rows that were merely counted are marked as done too, so a later call does not repeat them.
    mNamed = mLeftOut.size();
}

// Reports and records the damage but does not itself halt anything: the chain ends because the
// callers return without fetching again.
void cDb::stop(cTableDamage damage)
{
    std::fprintf(stderr,
        "kolbrin: table %s cannot be used (%s); loading stops here and the stored lab is kept "
        "as it is\n",
        damage.file.c_str(), damage.describe().c_str());
    // Moved only after the line above has used it; onStopped then gets the stored copy, the one
    // damage() returns.
    mDamage = std::move(damage);
    if (onStopped)
        onStopped(mDamage);
}

bool cDb::installTable(int step, std::string_view text)
{
    const std::string file = kFiles[step];
    // Checked on the raw text, before any row of this table is added.
    if (cTableDamage d = cRowCheck::text(file, text)) {
        stop(std::move(d));
        return false;
    }
    const bool chemicals = step < 2;
    const std::vector<CsvRecord> records = CsvReader::readWithHeader(text);
    // Runs parallel to records, header included, so the same index serves both.
    const std::vector<int> lines = CsvReader::recordLines(text);
    // The reaction tables name every chemical several times: the identifiers are looked up in a
    // hash of them, made once per table.
    std::unordered_set<std::string_view> ids;
    if (!chemicals) {
        // The views point at SDb's own keys, which stay put because a reaction table adds only to
        // RDb.
        ids.reserve(SDb.size());
        for (const auto& [id, c] : SDb)
            ids.insert(id);
    }
    const auto known = [&ids](const std::string& id) { return ids.count(id) > 0; };
    int broken = 0; ///< rows left out for their cells, not for naming a missing chemical
    // The header is not a data row, which is also why the loop starts at 1.
    const int rows = records.empty() ? 0 : static_cast<int>(records.size() - 1);
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& r = records[i];
        const std::vector<cRowFault> faults
            = chemicals ? cRowCheck::chemical(r) : cRowCheck::reaction(r, known);
        if (!chemicals) {
            ++mReactionRows;
            // Only a row the check found naming a missing chemical has its names looked at again.
            const bool missing = std::any_of(
                faults.begin(), faults.end(), [](const cRowFault& f) { return f.unknownChemical; });
            // Set once per row however many names are missing, so mNamingUnknown counts rows and
            // can be compared with mReactionRows.
            bool unknown = false;
            for (const std::size_t col :
                { cTableColumns::rReactants, cTableColumns::rProducts, cTableColumns::rCata }) {
                if (!missing)
                    break;
                for (const std::string& id : CsvReader::list(cell(r, col)))
                    if (!id.empty() && !known(id)) {
                        unknown = true;
                        // At most five different names are kept, enough to illustrate the damage
                        // report.
                        if (mUnknownNames.size() < 5
                            && std::find(mUnknownNames.begin(), mUnknownNames.end(), id)
                                == mUnknownNames.end())
                            mUnknownNames.push_back(id);
                    }
            }
            mNamingUnknown += unknown ? 1 : 0;
        }
        if (!faults.empty()) {
            // A row whose faults all concern missing chemicals is not counted as broken, since
            // that points at the chemical tables. If 3 rows have bad cells and 40 others only name
            // missing chemicals, broken is 3.
            broken += std::any_of(faults.begin(), faults.end(),
                          [](const cRowFault& f) { return !f.unknownChemical; })
                ? 1
                : 0;
            // Only the first fault is kept as the reason. Without a known line, i + 1 counts the
            // header as row 1.
            mLeftOut.push_back({ file, i < lines.size() ? lines[i] : static_cast<int>(i + 1),
                r.empty() ? std::string() : r[0], faults.front().what });
            continue;
        }
        // The rank is the row's place in the file, so rows left out still use up their number.
        if (chemicals)
            cAddChem(r, static_cast<int>(i - 1));
        else
            cAddReaction(r);
    }
    if (!chemicals)
        findTwins();

    // Every row left out is named. A wrecked table is named as a whole instead, after the first
    // few of its rows: its hundreds of lines would bury the one that says what happened. Rows of
    // the reaction tables wait for the last one, which decides whether the chemical tables lost
    // rows.
    if (cTableDamage d = cRowCheck::rows(file, rows, broken, step == 0)) {
        // Rows added before this point stay in the indexes; the false result is what keeps the
        // chain from going on.
        nameLeftOut(true);
        stop(std::move(d));
        return false;
    }
    // The totals cover both reaction tables, so the question can be settled only after the second.
    if (step == 3 && cRowCheck::lostChemicals(mReactionRows, mNamingUnknown)) {
        nameLeftOut(true);
        stop({ cTableDamage::Kind::ChemicalsLost, "/CSV/cdb.csv, /CSV/odb.csv", mNamingUnknown,
            mReactionRows, mUnknownNames });
        return false;
    }
    if (chemicals || step == 3)
        nameLeftOut(false);
    return true;
}

void cDb::fetch(int step)
{
    // The callback gets a weak pointer because a shared one would keep the flag alive without
    // telling whether the database still exists.
    std::weak_ptr<bool> alive = mAlive;
    mFiles.read(kFiles[step], [this, alive, step](bool ok, std::string text) {
        auto a = alive.lock();
        if (!a || !*a)
            return;
        if (!ok) {
            stop({ cTableDamage::Kind::Unreadable, kFiles[step], 0, 0, {} });
            return;
        }
        if (!installTable(step, text))
            return;
        // Set before the callback, so that loadedTables() already agrees with the number passed to
        // it.
        mLoaded = step + 1;
        if (onTableInstalled)
            onTableInstalled(mLoaded);
        // The stars wait for the second table because cLoadStar skips keys that SDb does not hold
        // yet.
        if (step == 1) {
            fetch(2);
            cLoadStar();
        } else if (step < 3) {
            fetch(step + 1);
        } else if (mOnLoaded) {
            mOnLoaded();
        }
    });
}
