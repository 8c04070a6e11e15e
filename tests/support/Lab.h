#pragma once
// A headless lab for model tests and benchmarks: a domain and a database built from small
// tables, a vessel factory that works like the panel's, and a tick driver.

#include "chemdb/cDb.h"
#include "chemdb/cVesselType.h"
#include "core/cBuild.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"
#include "core/iDeviceView.h"
#include "platform/iRandom.h"
#include "support/MemoryFiles.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace labdata {

/// One chemical row, by the columns the simulation reads; the rest stay empty.
struct Chem {
    Chem(std::string id_, std::string type_, double mm_)
        : id(std::move(id_))
        , type(std::move(type_))
        , mm(mm_)
    {
    }
    Chem& dens(std::optional<double> s, std::optional<double> l, std::optional<double> g)
    {
        ds1 = s;
        ds2 = l;
        ds3 = g;
        return *this;
    }
    /// Solubility (g per 100 g water), melting and boiling point (°C), specific heat (J/(kg °C)).
    Chem& phys(double solu_, double mp_, double bp_, double hc_)
    {
        solu = solu_;
        mp = mp_;
        bp = bp_;
        hc = hc_;
        return *this;
    }
    Chem& dissolveHeat(double j)
    {
        hd = j;
        return *this;
    }
    Chem& strongBase(double n)
    {
        moh = n;
        return *this;
    }
    Chem& weakBase(double k)
    {
        koh = k;
        return *this;
    }
    Chem& strongAcid(double n)
    {
        mh = n;
        return *this;
    }
    Chem& weakAcid(double k)
    {
        kh = k;
        return *this;
    }
    Chem& col(std::string c)
    {
        colour = std::move(c);
        return *this;
    }

    std::string id;
    std::string type;
    double mm = 0;
    std::optional<double> ds1, ds2, ds3;
    double solu = 0;
    double mp = 0;
    double bp = 0;
    double hc = 0;
    double hd = 0;
    std::optional<double> moh, koh, mh, kh;
    std::string colour = "0x808080";
};

inline std::string num(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.10g", v);
    return b;
}

inline std::string opt(const std::optional<double>& v)
{
    return v ? num(*v) : std::string();
}

/// The row as the chemical tables write it: 35 comma-separated cells.
inline std::string row(const Chem& c)
{
    std::string cells[35];
    cells[0] = c.id;
    cells[1] = c.type;
    cells[2] = "0";
    cells[3] = "1";
    cells[4] = c.id;
    cells[5] = c.id;
    cells[6] = c.id;
    cells[7] = opt(c.ds1);
    cells[8] = opt(c.ds2);
    cells[9] = opt(c.ds3);
    cells[10] = num(c.mm);
    cells[11] = num(c.solu);
    cells[12] = num(c.mp);
    cells[13] = num(c.bp);
    cells[14] = num(c.hc);
    cells[15] = c.colour;
    cells[16] = "1";
    cells[17] = c.colour;
    cells[18] = "0.6";
    cells[19] = c.colour;
    cells[20] = "0.2";
    cells[21] = c.colour;
    cells[22] = "0.3";
    cells[29] = num(c.hd);
    cells[30] = opt(c.moh);
    cells[31] = opt(c.koh);
    cells[32] = opt(c.mh);
    cells[33] = opt(c.kh);
    std::string out;
    for (int i = 0; i < 35; ++i) {
        if (i)
            out += ',';
        out += cells[i];
    }
    return out + "\r\n";
}

inline const char* kChemHeader
    = "Chemical,Type,State,Available,RName,CName,DName,Density1,Density2,Density3,Mm,Sol,Mp,Bp,KH,"
      "color1,alpha1,color2,alpha2,color3,alpha3,color4,alpha4,friction,restitution,JPN,CHN,TW,KR,"
      "Solk,MOH,KOH,MH,KH,PTN\r\n";

inline const char* kRctHeader
    = "Id,Speed,Reactants,Products,Coef,Temp,State,Effect,Heat,Colour,Cata\r\n";

/// Handbook constants, molar masses chosen so that every equation of kReactions balances.
inline std::string chemicals()
{
    const Chem rows[] = {
        Chem("H2O", "Liquid", 18.02).dens(0.917, 1.0, 0.0006).phys(0, 0, 100, 4120).col("0xCCE6FF"),
        Chem("NaCl", "Solid", 58.44).dens(2.165, 1.55, {}).phys(36, 801, 1465, 880),
        Chem("NaOH", "Solid", 40.00)
            .dens(2.13, {}, {})
            .phys(111, 318, 1388, 1490)
            .dissolveHeat(20)
            .strongBase(1),
        Chem("HCl", "Solution", 36.46)
            .dens({}, 1.19, 0.0015)
            .phys(72, -114, -85, 800)
            .strongAcid(1),
        Chem("CH3COOH", "Liquid", 60.05)
            .dens({}, 1.049, {})
            .phys(10000, 16.6, 118, 2050)
            .weakAcid(1.8e-5),
        Chem("NH3", "Solution", 17.03)
            .dens({}, 0.68, 0.0007)
            .phys(54, -78, -33, 2100)
            .weakBase(1.8e-5),
        Chem("O2", "Gas", 32.00).dens({}, {}, 0.00143).phys(0, -218, -183, 918),
        Chem("N2", "Gas", 28.02).dens({}, {}, 0.00125).phys(0, -210, -196, 1040),
        Chem("CO2", "Gas", 44.01).dens(1.56, {}, 0.00198).phys(0, -78, -78.5, 840),
        Chem("H2", "Gas", 2.02).dens({}, {}, 0.00009).phys(0, -259, -253, 14300),
        Chem("Ar", "Gas", 39.95).dens({}, {}, 0.00178).phys(0, -189, -186, 520),
        Chem("Ne", "Gas", 20.18).dens({}, {}, 0.0009).phys(0, -249, -246, 1030),
        Chem("He", "Gas", 4.00).dens({}, {}, 0.00018).phys(0, -272, -269, 5190),
        Chem("Cl2", "Gas", 70.90).dens({}, {}, 0.0032).phys(0.7, -101, -34, 480),
        Chem("Zn", "Solid", 65.38).dens(7.14, 6.57, {}).phys(0, 419.5, 907, 390),
        Chem("ZnCl2", "Solid", 136.28).dens(2.91, {}, {}).phys(432, 290, 732, 700),
        Chem("CaCO3", "Solid", 100.09).dens(2.71, {}, {}).phys(0, 1339, 99999, 840),
        Chem("CaO", "Solid", 56.08).dens(3.34, {}, {}).phys(0, 2613, 2850, 750),
        Chem("H2O2", "Liquid", 34.02).dens({}, 1.45, {}).phys(10000, -0.4, 150, 2620),
        Chem("MnO2", "Solid", 86.94).dens(5.03, {}, {}).phys(0, 535, 99999, 630),
        Chem("Mg", "Solid", 24.31).dens(1.74, {}, {}).phys(0, 650, 1091, 1020),
        Chem("MgO", "Solid", 40.31).dens(3.58, {}, {}).phys(0, 2852, 3600, 880),
        Chem("NH4Cl", "Solid", 53.49).dens(1.53, {}, {}).phys(0.5, 338, 520, 1570).col("0xFFFFFF"),
        Chem("AgNO3", "Solid", 169.87).dens(4.35, {}, {}).phys(234, 212, 444, 560),
        Chem("AgCl", "Solid", 143.32)
            .dens(5.56, {}, {})
            .phys(0.0002, 455, 1547, 350)
            .col("0xF0F0F0"),
        Chem("NaNO3", "Solid", 84.99).dens(2.26, {}, {}).phys(91, 308, 380, 1100),
        Chem("C8H18", "Organic", 114.23).dens({}, 0.70, {}).phys(0, -57, 125, 2230),
    };
    std::string out = kChemHeader;
    for (const Chem& c : rows)
        out += row(c);
    return out;
}

inline const char* kReactions = "Zn_HCl,0.5,Zn-HCl,ZnCl2-H2,1-2-1-1,0-100,1-4,BUBBLE,1,,\r\n"
                                "HCl_NaOH,1,HCl-NaOH,NaCl-H2O,1-1-1-1,0-100,4-4,,5,,\r\n"
                                "CaCO3,1,CaCO3,CaO-CO2,1-1-1,800-3000,1,,-1,,\r\n"
                                "H2O2,0.2,H2O2,H2O-O2,2-2-1-1,0-100,2,,0.5,,MnO2\r\n"
                                "H2_O2,10,H2-O2,H2O,2-1-2,Ignite,3-3,EXPLODE2,20,,\r\n"
                                "Mg_O2,0.5,Mg-O2,MgO,2-1-2,Shock,1-3,BURN3,30,0xFFFFEE,\r\n"
                                "HCl_NH3,0.5,HCl-NH3,NH4Cl,1-1-1,0-300,3-3,,0,,\r\n"
                                "AgNO3_NaCl,1,AgNO3-NaCl,AgCl-NaNO3,1-1-1-1,0-100,4-4,,0,,\r\n";

} // namespace labdata

/// A vessel view stand-in that names its vessel.
class NamedView final : public iDeviceView {
public:
    explicit NamedView(std::string name)
        : mName(std::move(name))
    {
    }
    std::string iUID() const override { return mName; }

private:
    std::string mName;
};

class Lab {
public:
    /// Loads the four tables through the database's own chain (cdb, odb, rdb, ordb), so a
    /// reaction of the inorganic table may name an organic chemical, as in the shipped tables.
    explicit Lab(std::uint64_t seed = 42, const std::string& chemicals = labdata::chemicals(),
        const std::string& reactions = std::string(labdata::kRctHeader) + labdata::kReactions,
        const std::string& organicChemicals = labdata::kChemHeader,
        const std::string& organicReactions = labdata::kRctHeader)
        : random(seed)
        , domain(0, random)
    {
        files.files["/CSV/cdb.csv"] = chemicals;
        files.files["/CSV/odb.csv"] = organicChemicals;
        files.files["/CSV/rdb.csv"] = reactions;
        files.files["/CSV/ordb.csv"] = organicReactions;
        db = std::make_unique<cDb>(files, random, nullptr, [this] { return domain.sTemp; });
        domain.cDbs = db.get();
        db->load();
        files.drain();
    }

    /// Installs further reaction rows (CSV text without header), replacing rows with the same id.
    void addReactions(const std::string& rows)
    {
        for (const CsvRecord& r : CsvReader::read(std::string(labdata::kRctHeader) + rows))
            db->cAddReaction(r);
    }

    /// Installs a whole reaction table (CSV text with its header), as a second file would.
    void addReactionTable(const std::string& table)
    {
        for (const CsvRecord& r : CsvReader::read(table))
            db->cAddReaction(r);
    }

    /// Installs a whole chemical table (CSV text with its header), as a second file would.
    void addChemicals(const std::string& table)
    {
        int rank = 0;
        for (const CsvRecord& r : CsvReader::read(table))
            db->cAddChem(r, rank++);
    }

    /// A vessel's model as the factory makes it (cBuild): group "g"+n, then vessel "d"+n around
    /// it; null for a type the catalogue lacks.
    std::shared_ptr<cDevice> makeVessel(const std::string& type)
    {
        const std::string n = std::to_string(++mVessels);
        const cVesselType* row = vesselType(type);
        if (!row)
            return nullptr;
        return std::dynamic_pointer_cast<cDevice>(
            cBuild::make(domain, *row, "d" + n, "g" + n).model);
    }

    /// A chemical added as the shelf adds it, but at `temp` (the model's own adding).
    std::shared_ptr<cMatter> add(
        cDevice& vessel, const std::string& chemical, double mass, double temp)
    {
        return cTransfer::add(vessel, chemical, mass, temp);
    }

    /// A chemical added already dissolved, as a solution from the shelf brings it (a gas such as
    /// HCl would otherwise leave an open vessel before it meets the water).
    std::shared_ptr<cMatter> addDissolved(
        cDevice& vessel, const std::string& chemical, double mass, double temp)
    {
        return cTransfer::add(vessel, chemical, mass, temp, true);
    }

    void simulate(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            domain.cExist();
    }

    /// The first living portion of that chemical and state in the vessel (state 0: any).
    std::shared_ptr<cMatter> find(const cDevice& vessel, const std::string& id, int state = 0) const
    {
        for (const auto& p : vessel.cMt->cStack)
            if (p->cLife && p->cName == id && (state == 0 || p->cState == state))
                return p;
        return nullptr;
    }

    /// Total mass in g of that chemical (all states) in the vessel.
    double massOf(const cDevice& vessel, const std::string& id) const
    {
        double m = 0;
        for (const auto& p : vessel.cMt->cStack)
            if (p->cLife && p->cName == id)
                m += p->cMass;
        return m;
    }

    double totalMass(const cDevice& vessel) const
    {
        double m = 0;
        for (const auto& p : vessel.cMt->cStack)
            if (p->cLife)
                m += p->cMass;
        return m;
    }

    cSeededRandom random;
    MemoryFiles files;
    cDomain domain;
    std::unique_ptr<cDb> db;

private:
    int mVessels = 0;
};
