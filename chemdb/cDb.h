#pragma once
// The chemical database: the chemical index SDb, the reaction index RDb and the vessel table.

#include "chemdb/CsvReader.h"
#include "chemdb/cChem.h"
#include "chemdb/cRct.h"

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
    /// after the second; `onLoaded` runs once the last is in. A file that cannot be read ends the
    /// chain with one line on stderr, and `onLoaded` never runs.
    void load(std::function<void()> onLoaded = {});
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
    double roomTemp() const { return mRoomTemp ? mRoomTemp() : 25; }

    std::function<double()> mRoomTemp;
    std::function<void()> mOnLoaded;
    iFileReader& mFiles;
    iRandom& mRandom;
    iKeyStore* mStars;
    int mLoaded = 0;
    /// Lets a file arriving after the database is gone find out and do nothing.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
