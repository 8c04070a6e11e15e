#pragma once
// One chemical of the chemical index SDb: a row of the chemical tables.

#include <optional>
#include <string>

struct cChem {
    std::string nm; ///< identifier, a formula without sub- or superscripts ("H2O")
    std::string tp; ///< "Solid", "Liquid", "Solution", "Organic", ...
    std::string tag; ///< organic rows: the shelf section this row opens ("0" for none)
    double access = 0; ///< 0 never on the shelf; 1 or more on the shelf
    std::string aname; ///< English display name ("undefined" where there is none)
    std::string fnm; ///< identifier the shelf creates portions under
    std::string htmlnm; ///< display formula with brackets ("Al2(SO4)3")
    std::optional<double> ds1; ///< density of the solid in g/mL
    std::optional<double> ds2; ///< density of the liquid in g/mL
    std::optional<double> ds3; ///< density of the gas in g/mL
    std::optional<double> ds4; ///< density of the dissolved chemical, in (0.9, 1.0]
    double mm = 0; ///< molar mass in g/mol
    double solu = 0; ///< solubility in g per 100 g water; 0 insoluble, >= 10000 miscible
    double mp = 0; ///< melting point in °C; >= 9000 means none
    double bp = 0; ///< boiling point in °C; >= 9000 means none
    double h_c = 0; ///< specific heat in J per kg and °C (water 4120)
    double h_d = 0; ///< heat of dissolving in J per g, to water and solute each
    std::optional<double> col0, col1, col2, col3, col4; ///< colours 0xRRGGBB: default, by state
    std::optional<double> alp, alp1, alp2, alp3, alp4; ///< opacities 0..1: default, by state
    std::optional<double> MOH; ///< strong base: hydroxides per formula unit
    std::optional<double> KOH; ///< weak base: Kb
    std::optional<double> MH; ///< strong acid: protons per formula unit
    std::optional<double> KH; ///< weak acid: Ka
    std::optional<double> ptn1; ///< drawing pattern number of the first state
    std::optional<double> rank; ///< organic rows: 0-based row position in their file
    std::optional<bool> star; ///< starred by the user; absent when never starred
};
