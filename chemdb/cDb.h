#pragma once
// The chemical database: the chemical index SDb, the reaction index RDb and the vessel table.

#include "chemdb/CsvReader.h"
#include "chemdb/cChem.h"
#include "chemdb/cRct.h"
#include "chemdb/cRowCheck.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

class iFileReader;
class iKeyStore;
class iRandom;

/// A looked-up field: absent, a number or a text.
using cField = std::variant<std::monostate, double, std::string>;

class cDb {
public:
    /// Reads its tables through `files` once load() is called. `stars` is the "Tubrax_star" store
    /// (may be null: no stars kept); `roomTemp` gives the lab's room temperature in °C, at which
    /// the lookups decide a chemical's state (25 when not given).
    cDb(iFileReader& files, iRandom& random, iKeyStore* stars,
        std::function<double()> roomTemp = {});
    ~cDb();
    cDb(const cDb&) = delete;
    cDb& operator=(const cDb&) = delete;

    std::map<std::string, cChem> SDb; ///< chemicals by identifier
    std::map<std::string, cRct> RDb; ///< reactions by id

    /// The files of the loading chain, in order.
    static constexpr const char* kFiles[4]
        = { "/CSV/cdb.csv", "/CSV/odb.csv", "/CSV/rdb.csv", "/CSV/ordb.csv" };
    /// Starts the chain: the four tables are read and installed one after the other, the stars
    /// after the second; `onLoaded` runs once the last is in. Each table is checked as it
    /// arrives: a meaningless row is left out with a line on stderr naming it (cRowCheck), and a
    /// table that cannot be read or is damaged as a whole (cRowCheck) ends the chain with a line
    /// on stderr and onStopped; `onLoaded` then never runs, so no stored lab is restored over
    /// tables that cannot be trusted.
    void load(std::function<void()> onLoaded = {});
    /// Called once when the chain stops at a table it cannot use.
    std::function<void(const cTableDamage&)> onStopped;
    /// Why the chain stopped (kind None while it has not).
    const cTableDamage& damage() const { return mDamage; }
    /// A row the loader left out as meaningless.
    struct LeftRow {
        std::string file; ///< "/CSV/cdb.csv"
        int row = 0; ///< as a spreadsheet counts rows (the header is row 1)
        std::string id; ///< its first cell
        std::string why; ///< the first fault found
    };
    /// Every row left out so far, in load order.
    const std::vector<LeftRow>& leftOut() const { return mLeftOut; }
    /// Installs chemical rows (a chemical table) and reaction rows (a reaction table).
    void Install(const std::vector<CsvRecord>& records);
    void InstallReaction(const std::vector<CsvRecord>& records);

    /// Builds the SDb entry of one chemical row; `rank` is its 0-based row position.
    void cAddChem(const CsvRecord& record, int rank);
    /// Builds the RDb entry of one reaction row.
    void cAddReaction(const CsvRecord& record);

    /// The general lookup of the views: "cState", "cDensity", "Col", "Alp" or a stored field
    /// name. 0 when the tables do not hold the chemical; absent when the field is not stored.
    cField cLoad(const std::string& name, const std::string& what) const;
    /// cLoad as a number: 0 for absent or text.
    double cLoadNum(const std::string& name, const std::string& what) const;
    /// cLoad as a text: "" for absent or a number.
    std::string cLoadText(const std::string& name, const std::string& what) const;

    /// The chemical, or nullptr.
    const cChem* chem(const std::string& name) const;
    cChem* chem(const std::string& name);
    /// The reaction, or nullptr.
    const cRct* reaction(const std::string& id) const;
    /// The id under which a reaction's equation is listed: the first id (in RDb's order) whose
    /// row has the same reactants, products, coefficients and catalyst. Two rows of one
    /// equation (carbon dioxide as a gas and dissolved, meeting limewater: CaOH2_CO2 and
    /// CO2_CaOH2) are one reaction to the reader, listed once. `id` itself when it has no twin.
    const std::string& twin(const std::string& id) const;

    // ---- Formula texts (chemdb/cDbFormula.cpp) ----
    /// The ring glyph of an identifier as UTF-8 text, "" when it has none.
    std::string iSb(const std::string& id) const;
    /// The size factor of the identifier's ring glyph, 1 when it has none.
    double iSbs(const std::string& id) const;
    /// The reaction equation as markup ("AgNO₃ + NaCl = AgCl + NaNO₃"); ring compounds appear as
    /// a font element of 60 × factor points (11 × factor when `small`) holding the glyph; "" when
    /// RDb holds no such reaction.
    std::string iGetFml(const std::string& id, bool small = false) const;
    /// The equation, or, for a reaction the tables cannot write out, its reactants as the id
    /// names them ("AgNO₃ + NaCl"), so that a started reaction always has a readable line.
    std::string iFmlText(const std::string& id, bool small = false) const;
    // ---- end of formula texts ----

    /// Star store (Tubrax_star): writes one key at once.
    void cSaveStar(const std::string& id, bool flag);
    /// Marks every chemical whose stored star is true.
    void cLoadStar();

    /// How far the loading chain got: 0 nothing yet ... 4 all four tables installed.
    int loadedTables() const { return mLoaded; }
    /// Called after each table is installed (views relist); optional.
    std::function<void(int loadedTables)> onTableInstalled;

private:
    void fetch(int step);
    /// Checks and installs one table's text; false when the chain must stop there.
    bool installTable(int step, std::string_view text);
    void stop(cTableDamage damage);
    /// Writes a line on stderr for each row left out since the last call; `wrecked`: only the
    /// first few, and how many more.
    void nameLeftOut(bool wrecked);
    double roomTemp() const { return mRoomTemp ? mRoomTemp() : 25; }

    std::function<double()> mRoomTemp;
    std::function<void()> mOnLoaded;
    iFileReader& mFiles;
    iRandom& mRandom;
    iKeyStore* mStars;
    cTableDamage mDamage;
    std::vector<LeftRow> mLeftOut;
    std::size_t mNamed = 0; ///< rows of mLeftOut named on stderr so far
    int mReactionRows = 0; ///< data rows of the reaction tables read so far
    int mNamingUnknown = 0; ///< ... of them naming a chemical no chemical table holds
    std::vector<std::string> mUnknownNames; ///< the first few such chemicals
    int mLoaded = 0;
    /// Reaction id -> its twin() for every id that has one other than itself; remade after each
    /// reaction table.
    std::map<std::string, std::string> mTwins;
    void findTwins();
    /// Lets a file arriving after the database is gone find out and do nothing.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
