/*
 * Builds a small chemical table and reaction table as CSV text in memory and hands them to the
 * app, so the contents tests run on known substances. Each substance is a Row, csv() flattens it
 * to one line, and chemicals() and reactions() join the lines under a header. The fixture's
 * constructor adds four tables and then delivers them, so a test body starts with the chemistry in
 * place. The scenes check colours, layer order and kept pictures against these values, so changing
 * one here can fail tests elsewhere.
 */
#pragma once
// The headless app with a small chemistry of its own, coloured the way the contents scenarios
// want to see it, and helpers to put chemicals into vessels as the shelf does.

#include "bench/vessel/cLayerLayout.h"
#include "bench/vessel/iSub.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"
#include "support/AppFixture.h"

#include <string>

namespace contents {

/// One chemical row of the 35 columns the tables use.
struct Row {
    std::string id, type;
    // Densities are text so that one can be left out as an empty cell instead of a 0. The rows
    // give them in the order solid, liquid, gas: water has 0.917, 1 and 0.0006.
    std::string ds1, ds2, ds3;
    double mm = 0, solu = 0, mp = 0, bp = 0, hc = 0;
    // The rows for CO2, O2 and N2 stop after hc and take these white defaults, and the default ptn
    // with them.
    std::string col1 = "0xFFFFFF", a1 = "1", col2 = "0xFFFFFF", a2 = "1", col3 = "0xFFFFFF",
                a3 = "0.2", col4 = "0xFFFFFF", a4 = "0.2";
    std::string ptn = "1";
};

inline std::string csv(const Row& r)
{
    // Cells 23 to 28 and 30 to 33 are not assigned below. They stay empty but still get their
    // commas, which keeps ptn in column 34.
    std::string c[35];
    c[0] = r.id;
    c[1] = r.type;
    c[2] = "0";
    c[3] = "1";
    c[4] = c[5] = c[6] = r.id;
    c[7] = r.ds1;
    c[8] = r.ds2;
    c[9] = r.ds3;
    auto n = [](double v) {
        char b[64];
        // Prints up to ten significant digits without trailing zeros, so 0.0002 stays "0.0002"; a
        // value under 0.0001 would come out in exponent form.
        std::snprintf(b, sizeof b, "%.10g", v);
        return std::string(b);
    };
    c[10] = n(r.mm);
    c[11] = n(r.solu);
    c[12] = n(r.mp);
    c[13] = n(r.bp);
    c[14] = n(r.hc);
    c[15] = r.col1;
    c[16] = r.a1;
    c[17] = r.col2;
    c[18] = r.a2;
    c[19] = r.col3;
    c[20] = r.a3;
    c[21] = r.col4;
    c[22] = r.a4;
    c[29] = "0";
    c[34] = r.ptn;
    std::string out;
    // Nothing is quoted, so a comma inside a field would shift every later column.
    for (int i = 0; i < 35; ++i)
        out += (i ? "," : "") + c[i];
    return out + "\r\n";
}

inline std::string chemicals()
{
    const char* header = "Chemical,Type,State,Available,RName,CName,DName,Density1,Density2,"
                         "Density3,Mm,Sol,Mp,Bp,KH,"
                         "color1,alpha1,color2,alpha2,color3,alpha3,color4,alpha4,friction,"
                         "restitution,JPN,CHN,TW,KR,"
                         "Solk,MOH,KOH,MH,KH,PTN\r\n";
    // Filled by position: swapping two neighbouring strings or two numbers still compiles but puts
    // them in the wrong columns.
    const Row rows[] = {
        { "H2O", "Liquid", "0.917", "1", "0.0006", 18.02, 0, 0, 100, 4120, "0xE6F4FF", "0.9",
            "0x6BB8EE", "0.42", "0xFFFFFF", "0.2", "0x6BB8EE", "0.4", "1" },
        { "C8H18", "Organic", "", "0.70", "", 114.23, 0, -57, 125, 2230, "0xF2D060", "1",
            "0xF0C850", "0.62", "0xFFFFFF", "0.2", "0xF0C850", "0.2", "1" },
        { "Zn", "Solid", "7.14", "6.57", "", 65.38, 0, 419.5, 907, 390, "0x9AA4AF", "1", "0xB8C0C8",
            "1", "0xFFFFFF", "0.2", "0x9AA4AF", "0.2", "4" },
        { "SiO2", "Solid", "2.65", "2.2", "", 60.08, 0, 1713, 2950, 740, "0xD9BE8A", "1",
            "0xF0A040", "1", "0xFFFFFF", "0.2", "0xD9BE8A", "0.2", "4" },
        { "AgNO3", "Solid", "4.35", "", "", 169.87, 234, 212, 444, 560, "0xFAFAFA", "1", "0xFAFAFA",
            "1", "0xFFFFFF", "0.2", "0xF4F4F4", "0.12", "2" },
        { "NaCl", "Solid", "2.165", "1.55", "", 58.44, 36, 801, 1465, 880, "0xFFFFFF", "1",
            "0xFFFFFF", "1", "0xFFFFFF", "0.2", "0xF4F4F4", "0.12", "2" },
        { "AgCl", "Solid", "5.56", "", "", 143.32, 0.0002, 455, 1547, 350, "0xF1F1EA", "1",
            "0xF1F1EA", "1", "0xFFFFFF", "0.2", "0xF1F1EA", "0.1", "1" },
        { "NaNO3", "Solid", "2.26", "", "", 84.99, 91, 308, 380, 1100, "0xFFFFFF", "1", "0xFFFFFF",
            "1", "0xFFFFFF", "0.2", "0xF4F4F4", "0.1", "2" },
        { "S", "Solid", "2.07", "1.82", "", 32.06, 0, 115, 445, 710, "0xF5D31C", "1", "0xE07A10",
            "1", "0xFFFFFF", "0.2", "0xF5D31C", "0.2", "1" },
        { "SO2", "Gas", "", "", "0.00263", 64.07, 0, -72, -10, 640, "0xFFFFFF", "1", "0xFFFFFF",
            "1", "0xFFFFFF", "0.2", "0xFFFFFF", "0.2", "1" },
        { "Cl2", "Gas", "", "", "0.0032", 70.9, 0, -101, -34, 480, "0xC8E05A", "1", "0xC8E05A", "1",
            "0xC8E05A", "0.5", "0xC8E05A", "0.2", "1" },
        { "CH3COOCH2CH3", "Organic", "", "0.902", "", 88.11, 8.3, -84, 77, 1920, "0xFFFFFF", "1",
            "0xF4F8FF", "0.3", "0xFFFFFF", "0.2", "0xF4F8FF", "0.1", "1" },
        { "C", "Solid", "2.1", "", "", 12.01, 0, 3550, 4800, 710, "0x34302E", "1", "0x34302E", "1",
            "0xFFFFFF", "0.2", "0x34302E", "0.2", "5" },
        { "CO2", "Gas", "1.56", "", "0.00198", 44.01, 0, -78, -78.5, 840 },
        { "O2", "Gas", "", "", "0.00143", 32.0, 0, -218, -183, 918 },
        { "N2", "Gas", "", "", "0.00125", 28.02, 0, -210, -196, 1040 },
        { "H2O2", "Liquid", "", "1.45", "", 34.02, 10000, -0.4, 150, 2620, "0xEEF6FF", "1",
            "0xDDEEFF", "0.3", "0xFFFFFF", "0.2", "0xDDEEFF", "0.2", "1" },
        { "MnO2", "Solid", "5.03", "", "", 86.94, 0, 535, 99999, 630, "0x2E2A28", "1", "0x2E2A28",
            "1", "0xFFFFFF", "0.2", "0x2E2A28", "0.2", "1" },
    };
    std::string out = header;
    for (const Row& r : rows)
        out += csv(r);
    return out;
}

// Ends with a line break because reactions() appends its first row directly; it also serves alone
// as a table without reactions.
inline const char* kRctHeader
    = "Id,Speed,Reactants,Products,Coef,Temp,State,Effect,Heat,Colour,Cata\r\n";

inline std::string reactions()
{
    // Names, coefficients and states within a cell are joined by "-". In C_O2, 1-1-1 covers C, O2
    // and CO2, while 1-3 gives a state for each of the two reactants. Blank cells keep their
    // commas, so each row has the header's 11 columns.
    return std::string(kRctHeader)
        + "AgNO3_NaCl,1,AgNO3-NaCl,AgCl-NaNO3,1-1-1-1,0-100,4-4,,0,,\r\n"
          "C_O2,0.01,C-O2,CO2,1-1-1,Ignite,1-3,BURN3,30,0xFF7A20,\r\n"
          "H2O2,0.3,H2O2,H2O-O2,2-2-1-1,0-100,2,ELE,0.5,,MnO2\r\n";
}

} // namespace contents

/// The app with the contents chemistry loaded.
class ContentsFixture : public AppFixture {
protected:
    ContentsFixture()
    {
        files.add("/CSV/cdb.csv", contents::chemicals());
        files.add("/CSV/odb.csv", "Chemical\r\n");
        files.add("/CSV/rdb.csv", contents::reactions());
        files.add("/CSV/ordb.csv", contents::kRctHeader);
        // Comes last, so that all four tables are already in place when they are delivered.
        files.deliverAll();
    }

    /// A portion added as the shelf does: new, at position 1, at room temperature.
    std::shared_ptr<cMatter> add(iDevice* v, const std::string& id, double mass, double temp = 25)
    {
        // Both v and its device are dereferenced, so neither may be null. Keep the returned
        // portion to find its layer with layerOf().
        return cTransfer::add(*v->device(), id, mass, temp);
    }
    /// The live layer of a portion, or null.
    iSub* layerOf(iDevice* v, const std::shared_ptr<cMatter>& p)
    {
        // The portion's sign is asked for on each call, not remembered. A null portion returns
        // before v is touched.
        return p ? v->layers().layer(p->cSignReturn()) : nullptr;
    }
};
