"""Inorganic reactions (CSV/rdb.csv).

Each equation is written "A:s + B:s = C + D" with the state the lab must find each reactant
in: 1 solid, 2 liquid (also met by a dissolved portion), 3 gas, 4 dissolved, "aq" for an acid
or other liquid that may be pure or dissolved (written 2 where that keys the same, else 4),
"T" for the state the chemical has at the lower bound of the temperature range (for
"Ignite": solid for a solid, which stays solid at its melting point while it melts, and
vapour for a liquid, which boils off under the flame; for "Shock" its state at 25 °C). Coefficients are worked out by the generator unless
written. The generator orders the reactants as the matcher does and builds the id.

Conditions: AQ is a reaction in water (WARM and HOT_AQ need it warmed), heat(lo) needs at least lo °C, IGN the igniter's
flame, SHOCK stirring. Rates (mmol per tick per unit of coefficient, at speed 1) are chosen so
that a school amount (a few grams, tens of mL) reacts within seconds for fast reactions,
within 10 to 30 s for steady ones, minutes for slow ones.
"""

from chemdata import Rxn

# A reaction in water stops when it freezes and goes on while it boils: the reacting portions
# are at the temperature of the solution they lie in, and a solution boils a little above
# 100 °C.
AQ = (0, 110)
WARM = (40, 110)
HOT_AQ = (60, 110)
IGN = "Ignite"
SHOCK = "Shock"


def heat(lo, hi=1600):
    return (lo, hi)


# Rates
INSTANT = 0.3  # ions meeting in solution, indicators, gas mists
FAST = 0.12  # vigorous: alkali metals in water, magnesium in acid, burning
BRISK = 0.06  # effervescence of carbonates, zinc in acid, most burning
STEADY = 0.03  # displacement of metals, decompositions under a burner
SLOW = 0.01  # iron and lead in acid, hot-water reactions
CRAWL = 0.002  # slow air oxidation, magnesium in hot water
BANG = 2.0  # explosions: gone in a few ticks

# Flame colours
FL_NA = "0xFFB300"
FL_K = "0xC8A2E8"
FL_LI = "0xDC143C"
FL_CA = "0xFF5A1E"
FL_SR = "0xFF2020"
FL_BA = "0x9ACD32"
FL_CU = "0x20B2AA"
FL_CUSO4 = "0x30C060"
FL_WHITE = "0xFFFFF0"
FL_ORANGE = "0xFFA500"
FL_BLUE = "0x4060FF"
FL_PALE_BLUE = "0xA0C0FF"
FL_YELLOW_WHITE = "0xFFF5C0"


def r(eq, rate, cond, **kw):
    return Rxn(equation=eq, rate=rate, cond=cond, **kw)


REACTIONS: list[Rxn] = []
add = REACTIONS.append


def many(template, rows, rate, cond, **kw):
    for row in rows:
        add(r(template.format(*row), rate, cond, **kw))


# ---- Precipitation --------------------------------------------------------------------------
# Silver halides, oxide, sulfide, phosphate, chromate.
many("AgNO3:4 + {0}:4 = AgCl + {1}", [
    ("NaCl", "NaNO3"), ("KCl", "KNO3"), ("LiCl", "LiNO3"), ("CaCl2", "CaNO32"),
    ("MgCl2", "MgNO32"), ("BaCl2", "BaNO32"), ("CuCl2", "CuNO32"), ("FeCl3", "FeNO33"),
    ("ZnCl2", "ZnNO32"), ("NH4Cl", "NH4NO3"), ("SrCl2", "SrNO32"), ("HCl", "HNO3"),
], INSTANT, AQ)
many("AgNO3:4 + {0}:4 = AgBr + {1}", [("NaBr", "NaNO3"), ("KBr", "KNO3"), ("HBr", "HNO3")],
     INSTANT, AQ)
many("AgNO3:4 + {0}:4 = AgI + {1}", [("KI", "KNO3"), ("NaI", "NaNO3")], INSTANT, AQ)
many("AgNO3:4 + {0}:4 = Ag2O + {1} + H2O", [("NaOH", "NaNO3"), ("KOH", "KNO3")], INSTANT, AQ)
many("AgNO3:4 + {0}:4 = {1} + {2}", [
    ("Na2S", "Ag2S", "NaNO3"), ("Na3PO4", "Ag3PO4", "NaNO3"), ("K2CrO4", "Ag2CrO4", "KNO3"),
    ("Na2SO4", "Ag2SO4", "NaNO3"),
], INSTANT, AQ)
add(r("AgNO3:4 + H2S:3 = Ag2S + HNO3", FAST, AQ))

# Barium sulfate, carbonate, chromate.
many("BaCl2:4 + {0}:4 = BaSO4 + {1}", [
    ("Na2SO4", "NaCl"), ("K2SO4", "KCl"), ("CuSO4", "CuCl2"), ("CuSO45H2O", "CuCl2 + H2O"),
    ("ZnSO4", "ZnCl2"), ("FeSO4", "FeCl2"), ("FeSO47H2O", "FeCl2 + H2O"), ("MgSO4", "MgCl2"),
    ("Al2SO43", "AlCl3"), ("NH42SO4", "NH4Cl"), ("H2SO4", "HCl"), ("MnSO4", "MnCl2"),
    ("NiSO4", "NiCl2"), ("NaHSO4", "NaCl + HCl"), ("Li2SO4", "LiCl"), ("Fe2SO43", "FeCl3"),
], INSTANT, AQ)
many("BaCl2:4 + {0}:4 = {1} + {2}", [
    ("Na2CO3", "BaCO3", "NaCl"), ("K2CO3", "BaCO3", "KCl"), ("K2CrO4", "BaCrO4", "KCl"),
], INSTANT, AQ)
many("BaNO32:4 + {0}:4 = BaSO4 + {1}", [
    ("Na2SO4", "NaNO3"), ("K2SO4", "KNO3"), ("CuSO4", "CuNO32"), ("H2SO4", "HNO3"),
    ("MgSO4", "MgNO32"), ("ZnSO4", "ZnNO32"),
], INSTANT, AQ)
many("BaNO32:4 + {0}:4 = {1} + {2}", [
    ("Na2CO3", "BaCO3", "NaNO3"), ("K2CrO4", "BaCrO4", "KNO3"),
], INSTANT, AQ)
for base, water in [("BaOH2", ""), ("BaOH28H2O", " + H2O")]:
    many(base + ":4 + {0}:4 = {1}" + water, [
        ("H2SO4", "BaSO4 + H2O"), ("CuSO4", "BaSO4 + CuOH2"), ("HCl", "BaCl2 + H2O"),
        ("HNO3", "BaNO32 + H2O"), ("Na2SO4", "BaSO4 + NaOH"), ("MgSO4", "BaSO4 + MgOH2"),
    ], INSTANT, AQ)
    add(r(base + ":4 + CO2:3 = BaCO3 + H2O", BRISK, AQ))
# The two solids that freeze a beaker to a wet board: they react as they are stirred together,
# and go on below freezing, which a temperature range could not express.
add(r("BaOH28H2O:1 + NH4Cl:1 = BaCl2 + NH3 + H2O", SLOW, SHOCK))
add(r("BaOH28H2O:1 + NH4NO3:1 = BaNO32 + NH3 + H2O", SLOW, SHOCK))

# Lead salts: chloride, iodide (golden), sulfate, carbonate, chromate, sulfide.
many("PbNO32:4 + {0}:4 = {1} + {2}", [
    ("NaCl", "PbCl2", "NaNO3"), ("KCl", "PbCl2", "KNO3"), ("HCl", "PbCl2", "HNO3"),
    ("KI", "PbI2", "KNO3"), ("NaI", "PbI2", "NaNO3"), ("Na2SO4", "PbSO4", "NaNO3"),
    ("K2SO4", "PbSO4", "KNO3"), ("H2SO4", "PbSO4", "HNO3"), ("CuSO4", "PbSO4", "CuNO32"),
    ("MgSO4", "PbSO4", "MgNO32"), ("ZnSO4", "PbSO4", "ZnNO32"), ("Na2CO3", "PbCO3", "NaNO3"),
    ("K2CrO4", "PbCrO4", "KNO3"), ("Na2S", "PbS", "NaNO3"),
], INSTANT, AQ)
add(r("PbNO32:4 + H2S:3 = PbS + HNO3", FAST, AQ))

# Copper: blue hydroxide, deep-blue ammine, black sulfide, iodide with iodine.
for salt, water in [("CuSO4", ""), ("CuSO45H2O", " + H2O")]:
    many(salt + ":4 + {0}:4 = {1}" + water, [
        ("NaOH", "CuOH2 + Na2SO4"), ("KOH", "CuOH2 + K2SO4"), ("LiOH", "CuOH2 + Li2SO4"),
        ("CaOH2", "CuOH2 + CaSO4"), ("Na2S", "CuS + Na2SO4"), ("KI", "CuI + I2 + K2SO4"),
    ], INSTANT, AQ)
    # Deep blue: four ammonia molecules bind to each copper ion.
    add(r(salt + ":4 + NH3:4 = CuNH34SO4" + water, INSTANT, AQ, dH=-92))
    add(r(salt + ":4 + H2S:3 = CuS + H2SO4" + water, FAST, AQ))
many("CuCl2:4 + {0}:4 = {1}", [
    ("NaOH", "CuOH2 + NaCl"), ("KOH", "CuOH2 + KCl"), ("Na2S", "CuS + NaCl"),
    ("CaOH2", "CuOH2 + CaCl2"),
], INSTANT, AQ)
add(r("CuCl2:4 + NH3:4 = CuNH34Cl2", INSTANT, AQ, dH=-92))
add(r("CuCl2:4 + H2S:3 = CuS + HCl", FAST, AQ))
many("CuNO32:4 + {0}:4 = {1}", [
    ("NaOH", "CuOH2 + NaNO3"), ("KOH", "CuOH2 + KNO3"), ("Na2S", "CuS + NaNO3"),
], INSTANT, AQ)
add(r("CuNO32:4 + H2S:3 = CuS + HNO3", FAST, AQ))
add(r("CuOH2:1 + NH3:4 = CuNH34OH2", BRISK, AQ, dH=-37))

# Iron: rust-brown and green hydroxides, blood-red thiocyanate, the two blues.
many("{0}:4 + NaOH:4 = FeOH3 + {1}",
     [("FeCl3", "NaCl"), ("Fe2SO43", "Na2SO4"), ("FeNO33", "NaNO3")], INSTANT, AQ)
many("FeCl3:4 + {0}:4 = FeOH3 + {1}", [("KOH", "KCl"), ("CaOH2", "CaCl2")], INSTANT, AQ)
many("{0}:4 + KSCN:4 = FeSCN3 + {1}",
     [("FeCl3", "KCl"), ("Fe2SO43", "K2SO4"), ("FeNO33", "KNO3")], INSTANT, AQ, dH=-6)
many("{0}:4 + K4FeCN6:4 = Fe4FeCN63 + {1}", [("FeCl3", "KCl"), ("Fe2SO43", "K2SO4")],
     INSTANT, AQ, dH=-50)
for salt, water in [("FeSO4", ""), ("FeSO47H2O", " + H2O")]:
    many(salt + ":4 + {0}:4 = {1}" + water, [
        ("NaOH", "FeOH2 + Na2SO4"), ("KOH", "FeOH2 + K2SO4"), ("Na2S", "FeS + Na2SO4"),
        ("Na2CO3", "FeCO3 + Na2SO4"),
    ], INSTANT, AQ)
    add(r(salt + ":4 + K3FeCN6:4 = Fe3FeCN62 + K2SO4" + water, INSTANT, AQ, dH=-40))
many("FeCl2:4 + {0}:4 = {1}", [("NaOH", "FeOH2 + NaCl"), ("KOH", "FeOH2 + KCl")], INSTANT,
     AQ)
add(r("FeCl2:4 + K3FeCN6:4 = Fe3FeCN62 + KCl", INSTANT, AQ, dH=-40))
# Green iron(II) hydroxide browns in air.
add(r("FeOH2:1 + O2:3 = FeOOH + H2O", CRAWL, AQ))

# Zinc, magnesium, calcium, aluminium, nickel, cobalt, manganese.
many("{0}:4 + {1}:4 = {2}", [
    ("ZnSO4", "NaOH", "ZnOH2 + Na2SO4"), ("ZnSO4", "KOH", "ZnOH2 + K2SO4"),
    ("ZnSO4", "Na2S", "ZnS + Na2SO4"), ("ZnSO4", "Na2CO3", "ZnCO3 + Na2SO4"),
    ("ZnCl2", "NaOH", "ZnOH2 + NaCl"), ("ZnCl2", "Na2S", "ZnS + NaCl"),
    ("ZnCl2", "Na2CO3", "ZnCO3 + NaCl"), ("ZnNO32", "NaOH", "ZnOH2 + NaNO3"),
    ("ZnNO32", "Na2CO3", "ZnCO3 + NaNO3"),
    ("MgSO4", "NaOH", "MgOH2 + Na2SO4"), ("MgSO4", "KOH", "MgOH2 + K2SO4"),
    ("MgSO4", "Na2CO3", "MgCO3 + Na2SO4"), ("MgCl2", "NaOH", "MgOH2 + NaCl"),
    ("MgCl2", "Na2CO3", "MgCO3 + NaCl"), ("MgCl2", "CaOH2", "MgOH2 + CaCl2"),
    ("MgNO32", "NaOH", "MgOH2 + NaNO3"),
    ("CaCl2", "Na2CO3", "CaCO3 + NaCl"), ("CaCl2", "K2CO3", "CaCO3 + KCl"),
    ("CaCl2", "Na3PO4", "Ca3PO42 + NaCl"), ("CaCl2", "Na2SO4", "CaSO4 + NaCl"),
    ("CaCl2", "NaOH", "CaOH2 + NaCl"), ("CaNO32", "Na2CO3", "CaCO3 + NaNO3"),
    ("CaNO32", "K2CO3", "CaCO3 + KNO3"), ("CaNO32", "Na3PO4", "Ca3PO42 + NaNO3"),
    ("CaNO32", "Na2SO4", "CaSO4 + NaNO3"), ("CaOH2", "Na2CO3", "CaCO3 + NaOH"),
    ("AlCl3", "NaOH", "AlOH3 + NaCl"), ("AlCl3", "KOH", "AlOH3 + KCl"),
    ("Al2SO43", "NaOH", "AlOH3 + Na2SO4"), ("Al2SO43", "KOH", "AlOH3 + K2SO4"),
    ("NiSO4", "NaOH", "NiOH2 + Na2SO4"), ("NiCl2", "NaOH", "NiOH2 + NaCl"),
    ("CoCl2", "NaOH", "CoOH2 + NaCl"), ("CoCl26H2O", "NaOH", "CoOH2 + NaCl + H2O"),
    ("MnSO4", "NaOH", "MnOH2 + Na2SO4"), ("MnCl2", "NaOH", "MnOH2 + NaCl"),
], INSTANT, AQ)
# Limewater turns milky; caustic soda takes up carbon dioxide.
add(r("CaOH2:4 + CO2:3 = CaCO3 + H2O", BRISK, AQ))
add(r("CO2:4 + CaOH2:4 = CaCO3 + H2O", BRISK, AQ))
add(r("NaOH:4 + CO2:3 = Na2CO3 + H2O", BRISK, AQ))
add(r("CO2:4 + NaOH:4 = Na2CO3 + H2O", BRISK, AQ))
add(r("KOH:4 + CO2:3 = K2CO3 + H2O", BRISK, AQ))
add(r("NaOH:4 + SO2:4 = Na2SO3 + H2O", BRISK, AQ))
add(r("NaOH:4 + NO2:3 = NaNO3 + NaNO2 + H2O", BRISK, AQ))
# Amphoteric hydroxides dissolve again in excess alkali.
add(r("AlOH3:1 + NaOH:4 = NaAlO2 + H2O", STEADY, AQ))
add(r("ZnOH2:1 + NaOH:4 = Na2ZnO2 + H2O", STEADY, AQ))

# ---- Neutralisation ------------------------------------------------------------------------
ACID_SALTS = {
    "HCl": {"NaOH": "NaCl", "KOH": "KCl", "LiOH": "LiCl", "CaOH2": "CaCl2",
            "MgOH2": "MgCl2", "AlOH3": "AlCl3", "CuOH2": "CuCl2", "FeOH3": "FeCl3",
            "ZnOH2": "ZnCl2", "FeOH2": "FeCl2", "NiOH2": "NiCl2", "CoOH2": "CoCl2",
            "MnOH2": "MnCl2", "CaO": "CaCl2", "MgO": "MgCl2", "CuO": "CuCl2", "ZnO": "ZnCl2",
            "Fe2O3": "FeCl3", "Na2O": "NaCl", "Li2O": "LiCl", "BaO": "BaCl2", "PbO": "PbCl2",
            "Ag2O": "AgCl", "K2O": "KCl", "Al2O3": "AlCl3", "Fe3O4": "FeCl2 + FeCl3"},
    "HNO3": {"NaOH": "NaNO3", "KOH": "KNO3", "LiOH": "LiNO3", "CaOH2": "CaNO32",
             "NH3": "NH4NO3", "MgOH2": "MgNO32", "CuOH2": "CuNO32", "ZnOH2": "ZnNO32",
             "FeOH3": "FeNO33", "CaO": "CaNO32", "MgO": "MgNO32", "CuO": "CuNO32",
             "ZnO": "ZnNO32", "PbO": "PbNO32", "Ag2O": "AgNO3", "Fe2O3": "FeNO33",
             "Na2O": "NaNO3", "Li2O": "LiNO3", "BaO": "BaNO32", "K2O": "KNO3"},
    "H2SO4": {"NaOH": "Na2SO4", "KOH": "K2SO4", "LiOH": "Li2SO4", "CaOH2": "CaSO4",
              "NH3": "NH42SO4", "MgOH2": "MgSO4", "AlOH3": "Al2SO43", "CuOH2": "CuSO4",
              "ZnOH2": "ZnSO4", "FeOH2": "FeSO4", "FeOH3": "Fe2SO43", "NiOH2": "NiSO4",
              "MnOH2": "MnSO4", "CaO": "CaSO4", "MgO": "MgSO4", "CuO": "CuSO4",
              "ZnO": "ZnSO4", "Fe2O3": "Fe2SO43", "Na2O": "Na2SO4", "BaO": "BaSO4",
              "PbO": "PbSO4", "Al2O3": "Al2SO43", "Li2O": "Li2SO4", "K2O": "K2SO4"},
}
SOLUBLE_BASES = {"NaOH", "KOH", "LiOH", "CaOH2", "NH3"}
SLOW_OXIDES = {"Al2O3", "Fe2O3", "Fe3O4", "CuO", "PbO", "ZnO"}
for acid, salts in ACID_SALTS.items():
    for base, product in salts.items():
        rhs = product if base == "NH3" else product + " + H2O"
        if base in SOLUBLE_BASES:
            add(r(f"{acid}:aq + {base}:4 = {rhs}", INSTANT, AQ))
        elif base in SLOW_OXIDES:
            # Warm acid takes the stubborn oxides (black copper oxide into blue solution).
            add(r(f"{base}:1 + {acid}:aq = {rhs}", SLOW, HOT_AQ))
        else:
            add(r(f"{base}:1 + {acid}:aq = {rhs}", STEADY, AQ))
add(r("H3PO4:4 + NaOH:4 = Na3PO4 + H2O", INSTANT, AQ))
add(r("H3PO4:4 + CaOH2:4 = Ca3PO42 + H2O", INSTANT, AQ))
add(r("NaHSO4:4 + NaOH:4 = Na2SO4 + H2O", INSTANT, AQ))
add(r("NaHCO3:4 + NaOH:4 = Na2CO3 + H2O", INSTANT, AQ))
add(r("KHCO3:4 + KOH:4 = K2CO3 + H2O", INSTANT, AQ))
# Gas meets gas: the white ring of ammonium chloride.
add(r("HCl:3 + NH3:3 = NH4Cl", INSTANT, heat(0, 300)))

# ---- Metals with acids ----------------------------------------------------------------------
# The activity series as a teacher shows it: pieces of the same size in the same dilute acid give
# off hydrogen the faster the higher the metal stands (K, Na, Li, Ca, Mg, Al, Zn, Fe, Ni, Sn, Pb;
# copper and silver give none). Rates are mmol of hydrogen per tick, each step at least 1.25
# times the next; chemlint checks the order. Magnesium keeps the rate its ribbon classic was
# measured with; the alkali metals, which no school drops into acid, lead the series by as
# much as they do in water. Barium sits between lithium and calcium; its sulfate crust stops it
# in sulfuric acid, as lead's chloride and sulfate hold lead back.
H2_FROM_ACID = {"K": 0.4, "Na": 0.25, "Li": 0.15, "Ba": 0.12, "Ca": 0.1, "Mg": 0.06,
                "Al": 0.03, "Zn": 0.015, "Fe": 0.006, "Ni": 0.0045, "Sn": 0.003, "Pb": 0.001}
for metal, salt in [("Mg", "MgCl2"), ("Zn", "ZnCl2"), ("Fe", "FeCl2"), ("Al", "AlCl3"),
                    ("Ca", "CaCl2"), ("Ba", "BaCl2"), ("Li", "LiCl"), ("Na", "NaCl"),
                    ("K", "KCl"), ("Ni", "NiCl2"), ("Sn", "SnCl2"), ("Pb", "PbCl2")]:
    add(r(f"{metal}:1 + HCl:4 = {salt} + H2", H2_FROM_ACID[metal], AQ, rate_of="H2"))
for metal, salt in [("Mg", "MgSO4"), ("Zn", "ZnSO4"), ("Fe", "FeSO4"), ("Al", "Al2SO43"),
                    ("Ni", "NiSO4"), ("Ca", "CaSO4"), ("Li", "Li2SO4"), ("Na", "Na2SO4"),
                    ("K", "K2SO4"), ("Pb", "PbSO4")]:
    add(r(f"{metal}:1 + H2SO4:aq = {salt} + H2", H2_FROM_ACID[metal], AQ, rate_of="H2"))
add(r("Ba:1 + H2SO4:aq = BaSO4 + H2", SLOW, AQ))
# Nitric acid oxidises: brown nitrogen dioxide rises from copper and silver.
many("{0}:1 + HNO3:aq = {1} + NO2 + H2O", [
    ("Cu", "CuNO32"), ("Ag", "AgNO3"), ("Zn", "ZnNO32"), ("Pb", "PbNO32"), ("Sn", "SnO2"),
], STEADY, AQ)
add(r("Fe:1 + HNO3:aq = FeNO33 + NO + H2O", SLOW, AQ))
# Very dilute nitric acid still gives hydrogen with the most reactive metals.
add(r("Mg:1 + HNO3:aq = MgNO32 + H2", H2_FROM_ACID["Mg"], AQ, rate_of="H2"))
add(r("Ca:1 + HNO3:aq = CaNO32 + H2", H2_FROM_ACID["Ca"], AQ, rate_of="H2"))
# Hot concentrated sulfuric acid attacks copper, carbon and sulfur.
add(r("Cu:1 + H2SO4:2 = CuSO4 + SO2 + H2O", SLOW, heat(150, 337)))
add(r("C:1 + H2SO4:2 = CO2 + SO2 + H2O", SLOW, heat(150, 337)))
add(r("S:2 + H2SO4:4 = SO2 + H2O", SLOW, heat(150, 337)))
add(r("C:1 + HNO3:2 = CO2 + NO2 + H2O", SLOW, heat(60, 83)))
add(r("S:1 + HNO3:2 = H2SO4 + NO2 + H2O", SLOW, heat(60, 83)))

# ---- Metals and oxides with water -------------------------------------------------------------
# Down the series in water (mmol of hydrogen per tick): potassium bursts into lilac flame,
# sodium skates and fizzes for a few seconds, lithium fizzes steadily, calcium sinks and
# bubbles, magnesium only in hot water; zinc and iron need steam.
H2_FROM_WATER = {"K": 0.2, "Na": 0.12, "Li": 0.05, "Ba": 0.03, "Ca": 0.02, "Mg": 0.002}
H2_FROM_STEAM = {"Zn": 0.01, "Fe": 0.006}
add(r("Na:1 + H2O:2 = NaOH + H2", H2_FROM_WATER["Na"], AQ, rate_of="H2"))
# The molten ball keeps skating.
add(r("H2O:2 + Na:2 = NaOH + H2", H2_FROM_WATER["Na"], heat(0, 880), rate_of="H2"))
add(r("K:1 + H2O:2 = KOH + H2", H2_FROM_WATER["K"], AQ, eff="BURN3", flame=FL_K,
      rate_of="H2"))
add(r("H2O:2 + K:2 = KOH + H2", H2_FROM_WATER["K"], heat(0, 750), eff="BURN3", flame=FL_K,
      rate_of="H2"))
add(r("Li:1 + H2O:2 = LiOH + H2", H2_FROM_WATER["Li"], AQ, rate_of="H2"))
add(r("Ca:1 + H2O:2 = CaOH2 + H2", H2_FROM_WATER["Ca"], AQ, rate_of="H2"))
add(r("Ba:1 + H2O:2 = BaOH2 + H2", H2_FROM_WATER["Ba"], AQ, rate_of="H2"))
add(r("Mg:1 + H2O:2 = MgOH2 + H2", H2_FROM_WATER["Mg"], HOT_AQ, rate_of="H2"))
add(r("Fe:1 + H2O:3 = Fe3O4 + H2", H2_FROM_STEAM["Fe"], heat(500), rate_of="H2"))
add(r("Zn:1 + H2O:3 = ZnO + H2", H2_FROM_STEAM["Zn"], heat(400), rate_of="H2"))
add(r("CaO:1 + H2O:2 = CaOH2", STEADY, AQ))
add(r("Na2O:1 + H2O:2 = NaOH", BRISK, AQ))
add(r("K2O:1 + H2O:2 = KOH", BRISK, AQ))
add(r("Li2O:1 + H2O:2 = LiOH", BRISK, AQ))
add(r("BaO:1 + H2O:2 = BaOH2", BRISK, AQ))
add(r("P4O10:1 + H2O:2 = H3PO4", FAST, AQ))
add(r("H2O:2 + SO3:2 = H2SO4", FAST, AQ))
add(r("H2O:2 + NO2:3 = HNO3 + NO", STEADY, AQ))
add(r("CaC2:1 + H2O:2 = C2H2 + CaOH2", BRISK, AQ))
add(r("Mg3N2:1 + H2O:2 = MgOH2 + NH3", STEADY, AQ))

# ---- Displacement of metals and halogens -------------------------------------------------------
DISPLACE = {
    "Mg": ["CuSO4", "CuSO45H2O", "CuCl2", "CuNO32", "AgNO3", "PbNO32", "FeSO4", "ZnSO4",
           "ZnCl2", "FeCl2"],
    "Zn": ["CuSO4", "CuSO45H2O", "CuCl2", "CuNO32", "AgNO3", "PbNO32", "FeSO4", "NiSO4"],
    "Fe": ["CuSO4", "CuSO45H2O", "CuCl2", "AgNO3"],
    "Al": ["CuSO4", "CuSO45H2O", "CuCl2", "CuNO32", "AgNO3", "ZnSO4", "FeSO4"],
    "Cu": ["AgNO3"],
    "Pb": ["AgNO3", "CuCl2"],
    "Ni": ["CuSO4", "AgNO3"],
}
METAL_SALT = {  # what the metal ends up as, by the salt's anion
    ("Mg", "SO4"): "MgSO4", ("Mg", "Cl"): "MgCl2", ("Mg", "NO3"): "MgNO32",
    ("Zn", "SO4"): "ZnSO4", ("Zn", "Cl"): "ZnCl2", ("Zn", "NO3"): "ZnNO32",
    ("Fe", "SO4"): "FeSO4", ("Fe", "Cl"): "FeCl2", ("Fe", "NO3"): "FeNO33",
    ("Al", "SO4"): "Al2SO43", ("Al", "Cl"): "AlCl3", ("Al", "NO3"): None,
    ("Cu", "NO3"): "CuNO32", ("Pb", "NO3"): "PbNO32", ("Pb", "Cl"): "PbCl2",
    ("Ni", "SO4"): "NiSO4", ("Ni", "NO3"): None,
}
SALT_PARTS = {  # salt: (metal it gives, anion, water of crystallisation)
    "CuSO4": ("Cu", "SO4", False), "CuSO45H2O": ("Cu", "SO4", True),
    "CuCl2": ("Cu", "Cl", False), "CuNO32": ("Cu", "NO3", False),
    "AgNO3": ("Ag", "NO3", False), "PbNO32": ("Pb", "NO3", False),
    "FeSO4": ("Fe", "SO4", False), "ZnSO4": ("Zn", "SO4", False),
    "ZnCl2": ("Zn", "Cl", False), "FeCl2": ("Fe", "Cl", False), "NiSO4": ("Ni", "SO4", False),
}
# Aluminium's oxide skin holds it back in sulfate; chloride breaks through at once.
DISPLACE_RATE = {("Al", "CuSO4"): SLOW, ("Al", "CuSO45H2O"): SLOW, ("Al", "CuCl2"): BRISK,
                 ("Mg", "CuSO4"): BRISK, ("Mg", "CuCl2"): BRISK}
for metal, salts in DISPLACE.items():
    for s in salts:
        freed, anion, hydrate = SALT_PARTS[s]
        product = METAL_SALT.get((metal, anion))
        if product is None:
            continue
        rhs = f"{product} + {freed}" + (" + H2O" if hydrate else "")
        add(r(f"{metal}:1 + {s}:4 = {rhs}", DISPLACE_RATE.get((metal, s), STEADY), AQ))
add(r("Cu:1 + FeCl3:4 = CuCl2 + FeCl2", SLOW, AQ))  # etching a copper board
add(r("Fe:1 + FeCl3:4 = FeCl2", SLOW, AQ))
add(r("Zn:1 + NaOH:4 = Na2ZnO2 + H2", SLOW, HOT_AQ))
add(r("Mg:1 + NH4Cl:4 = MgCl2 + NH3 + H2", STEADY, AQ))
# Halogens: chlorine frees bromine (orange) and iodine (brown).
HALIDES = [("KBr", "KCl + Br2"), ("NaBr", "NaCl + Br2"), ("KI", "KCl + I2"),
           ("NaI", "NaCl + I2"), ("FeCl2", "FeCl3")]
many("{0}:4 + Cl2:3 = {1}", HALIDES, FAST, AQ)  # chlorine gas bubbled through
many("{0}:4 + Cl2:4 = {1}", HALIDES, FAST, AQ)  # chlorine water poured in
many("Br2:aq + {0}:4 = {1} + I2", [("KI", "KBr"), ("NaI", "NaBr")], FAST, AQ)
add(r("Cl2:3 + H2S:3 = S + HCl", FAST, heat(0, 300)))

# ---- Carbonates, sulfites, sulfides and thiosulfate with acids ----------------------------------
CARBONATES = {
    "Na2CO3": ("Na", 2, True), "NaHCO3": ("Na", 1, True), "K2CO3": ("K", 2, True),
    "KHCO3": ("K", 1, True), "CaCO3": ("Ca", 1, False), "MgCO3": ("Mg", 1, False),
    "BaCO3": ("Ba", 1, False), "ZnCO3": ("Zn", 1, False), "PbCO3": ("Pb", 1, False),
    "Cu2OH2CO3": ("Cu", 2, False), "Li2CO3": ("Li", 2, True), "FeCO3": ("Fe", 1, False),
    "NH42CO3": ("NH4", 2, True),
}
SALT_OF = {
    "HCl": {"Na": "NaCl", "K": "KCl", "Ca": "CaCl2", "Mg": "MgCl2", "Ba": "BaCl2",
            "Zn": "ZnCl2", "Pb": "PbCl2", "Cu": "CuCl2", "Li": "LiCl", "Fe": "FeCl2",
            "NH4": "NH4Cl"},
    "HNO3": {"Na": "NaNO3", "K": "KNO3", "Ca": "CaNO32", "Mg": "MgNO32", "Ba": "BaNO32",
             "Zn": "ZnNO32", "Pb": "PbNO32", "Cu": "CuNO32", "Li": "LiNO3", "NH4": "NH4NO3"},
    "H2SO4": {"Na": "Na2SO4", "K": "K2SO4", "Ca": "CaSO4", "Mg": "MgSO4", "Ba": "BaSO4",
              "Zn": "ZnSO4", "Cu": "CuSO4", "Li": "Li2SO4", "Fe": "FeSO4", "NH4": "NH42SO4"},
}
FIZZ = {"Na2CO3", "NaHCO3", "K2CO3", "KHCO3", "CaCO3"}
for carb, (metal, _, soluble) in CARBONATES.items():
    for acid, salts in SALT_OF.items():
        if metal not in salts:
            continue
        state = "4" if soluble else "1"
        eq = f"{carb}:{state} + {acid}:aq = {salts[metal]} + CO2 + H2O"
        eff = "BUBBLE" if carb in FIZZ and acid != "H2SO4" else ""
        # Sulfate crusts slow down marble and the other insoluble carbonates in sulfuric acid.
        rate = BRISK if soluble or carb == "CaCO3" else STEADY
        if acid == "H2SO4" and metal in {"Ca", "Ba", "Pb"}:
            rate = CRAWL
        add(r(eq, rate, AQ, eff=eff))
add(r("Na2SO3:4 + HCl:4 = NaCl + SO2 + H2O", BRISK, AQ))
add(r("Na2SO3:4 + H2SO4:aq = Na2SO4 + SO2 + H2O", BRISK, AQ))
add(r("Na2S:4 + HCl:4 = NaCl + H2S", BRISK, AQ))
add(r("FeS:1 + HCl:4 = FeCl2 + H2S", STEADY, AQ))
add(r("FeS:1 + H2SO4:aq = FeSO4 + H2S", STEADY, AQ))
add(r("ZnS:1 + HCl:4 = ZnCl2 + H2S", SLOW, AQ))
# The disappearing cross: sulfur clouds the solution over tens of seconds.
add(r("HCl:4 + Na2S2O3:4 = NaCl + S + SO2 + H2O", CRAWL, AQ))
add(r("1 H2SO4:aq + 1 Na2S2O3:4 = 1 Na2SO4 + 1 S + 1 SO2 + 1 H2O", CRAWL, AQ))
add(r("NaNO2:4 + NH4Cl:4 = N2 + NaCl + H2O", SLOW, HOT_AQ))

# ---- Ammonium salts with alkalis: the smell of ammonia -----------------------------------------
many("{0}:4 + {1}:4 = {2}", [
    ("NH4Cl", "NaOH", "NH3 + NaCl + H2O"), ("NH4Cl", "KOH", "NH3 + KCl + H2O"),
    ("NH4NO3", "NaOH", "NH3 + NaNO3 + H2O"), ("NH42SO4", "NaOH", "NH3 + Na2SO4 + H2O"),
    ("NH42SO4", "KOH", "NH3 + K2SO4 + H2O"),
], STEADY, WARM)
add(r("CaOH2:1 + NH4Cl:1 = CaCl2 + NH3 + H2O", SLOW, heat(60, 400)))
add(r("CaOH2:1 + NH42SO4:1 = CaSO4 + NH3 + H2O", SLOW, heat(60, 400)))

# ---- Complexes ---------------------------------------------------------------------------
add(r("AgCl:1 + NH3:4 = AgNH32Cl", STEADY, AQ, dH=9.5))
add(r("AgNO3:4 + NH3:4 = AgNH32NO3", INSTANT, AQ, dH=-56))

# ---- Redox colour changes --------------------------------------------------------------------
add(r("HCl:4 + KMnO4:4 = KCl + MnCl2 + Cl2 + H2O", STEADY, AQ))  # purple fades, chlorine rises
add(r("HCl:4 + KMnO4:1 = KCl + MnCl2 + Cl2 + H2O", STEADY, AQ))
add(r("2 KMnO4:4 + 3 H2O2:aq = 2 MnO2 + 2 KOH + 3 O2 + 2 H2O", BRISK, AQ))
add(r("KMnO4:4 + SO2:4 = K2SO4 + MnSO4 + SO3", FAST, AQ))
add(r("MnO2:1 + HCl:4 = MnCl2 + Cl2 + H2O", SLOW, HOT_AQ))
add(r("KClO3:1 + HCl:4 = KCl + Cl2 + H2O", SLOW, AQ))
add(r("FeCl3:4 + KI:4 = FeCl2 + I2 + KCl", FAST, AQ))
add(r("FeCl3:4 + H2S:3 = FeCl2 + S + HCl", FAST, AQ))
add(r("HCl:4 + K2CrO4:4 = K2Cr2O7 + KCl + H2O", INSTANT, AQ))  # yellow to orange
add(r("H2SO4:aq + K2CrO4:4 = K2Cr2O7 + K2SO4 + H2O", INSTANT, AQ))
add(r("K2Cr2O7:4 + KOH:4 = K2CrO4 + H2O", INSTANT, AQ))  # orange back to yellow
add(r("H2S:3 + SO2:3 = S + H2O", FAST, heat(0, 300)))
# The foam column: iodide speeds up the peroxide's breakdown and comes out unchanged.
add(r("2 H2O2:aq + 1 KI:4 = 2 H2O + 1 O2 + 1 KI", FAST, AQ, eff="ELE"))

# ---- Indicators -------------------------------------------------------------------------------
# Drops of indicator: the heat is that of neutralising a weak acid group (about 25 kJ/mol,
# 10 kJ/mol with the carbonates); the amounts are too small to warm anything.
IND = -25
many("Litmus:4 + {0}:aq = {1}", [
    ("HCl", "LitmusR"), ("HNO3", "LitmusN"), ("H2SO4", "LitmusS"), ("NaOH", "LitmusB + H2O"),
    ("KOH", "LitmusK + H2O"), ("NH3", "LitmusA"),
], INSTANT, AQ, dH=IND)
add(r("LitmusR:4 + NaOH:4 = LitmusB + NaCl + H2O", INSTANT, AQ, dH=IND))
add(r("LitmusB:4 + HCl:4 = LitmusR + NaCl", INSTANT, AQ, dH=IND))
many("C20H14O4:4 + {0}:4 = {1}", [
    ("NaOH", "Na2C20H12O4 + H2O"), ("KOH", "K2C20H12O4 + H2O"),
    ("CaOH2", "CaC20H12O4 + H2O"), ("Na2CO3", "Na2C20H12O4 + NaHCO3"),
], INSTANT, AQ, dH=IND)
many("Na2C20H12O4:4 + {0}:aq = C20H14O4 + {1}", [
    ("HCl", "NaCl"), ("HNO3", "NaNO3"), ("H2SO4", "Na2SO4"),
], INSTANT, AQ, dH=IND)
add(r("K2C20H12O4:4 + HCl:4 = C20H14O4 + KCl", INSTANT, AQ, dH=IND))
add(r("CaC20H12O4:4 + HCl:4 = C20H14O4 + CaCl2", INSTANT, AQ, dH=IND))
many("C14H14N3NaO3S:4 + {0}:aq = C14H15N3O3S + {1}", [
    ("HCl", "NaCl"), ("HNO3", "NaNO3"), ("H2SO4", "Na2SO4"),
], INSTANT, AQ, dH=IND)
many("C14H15N3O3S:4 + {0}:4 = C14H14N3NaO3S + {1}", [
    ("NaOH", "H2O"), ("NaHCO3", "CO2 + H2O"), ("Na2CO3", "NaHCO3"),
], INSTANT, AQ, dH=IND)

# ---- Thermal decomposition ---------------------------------------------------------------------
DECOMPOSE = [
    ("CaCO3", "CaO + CO2", 825), ("MgCO3", "MgO + CO2", 350), ("ZnCO3", "ZnO + CO2", 300),
    ("PbCO3", "PbO + CO2", 315), ("Cu2OH2CO3", "CuO + CO2 + H2O", 200),
    ("BaCO3", "BaO + CO2", 1300), ("Li2CO3", "Li2O + CO2", 1310),
    ("FeCO3", "Fe3O4 + CO2 + CO", 300), ("NaHCO3", "Na2CO3 + H2O + CO2", 80),
    ("KHCO3", "K2CO3 + H2O + CO2", 100), ("NH42CO3", "NH3 + CO2 + H2O", 58),
    ("NaNO3", "NaNO2 + O2", 380), ("KNO3", "KNO2 + O2", 400),
    ("LiNO3", "Li2O + NO2 + O2", 600), ("CuNO32", "CuO + NO2 + O2", 170),
    ("PbNO32", "PbO + NO2 + O2", 470), ("MgNO32", "MgO + NO2 + O2", 330),
    ("CaNO32", "CaO + NO2 + O2", 570), ("ZnNO32", "ZnO + NO2 + O2", 300),
    ("BaNO32", "BaO + NO2 + O2", 590), ("AgNO3", "Ag + NO2 + O2", 440),
    ("FeNO33", "Fe2O3 + NO2 + O2", 150), ("NH4NO3", "N2O + H2O", 210),
    ("CuOH2", "CuO + H2O", 80), ("CaOH2", "CaO + H2O", 580), ("MgOH2", "MgO + H2O", 350),
    ("FeOH3", "Fe2O3 + H2O", 500), ("FeOOH", "Fe2O3 + H2O", 300), ("AlOH3", "Al2O3 + H2O", 300),
    ("ZnOH2", "ZnO + H2O", 125), ("BaOH2", "BaO + H2O", 800), ("LiOH", "Li2O + H2O", 924),
    ("CuSO45H2O", "CuSO4 + H2O", 110), ("CoCl26H2O", "CoCl2 + H2O", 110),
    ("FeSO47H2O", "FeSO4 + H2O", 65), ("BaOH28H2O", "BaOH2 + H2O", 78),
    ("KMnO4", "K2MnO4 + MnO2 + O2", 240), ("HgO", "Hg + O2", 500), ("Ag2O", "Ag + O2", 200),
    ("MnO2", "Mn2O3 + O2", 535), ("CuO", "Cu2O + O2", 1030), ("NH4Cl", "NH3 + HCl", 338),
    ("CuSO4", "CuO + SO3", 650), ("ZnSO4", "ZnO + SO3", 680), ("FeSO4", "Fe2O3 + SO2 + SO3", 680),
]
for solid, products, start in DECOMPOSE:
    add(r(f"{solid}:T = {products}", STEADY, heat(start)))
# The volcano: orange crystals sputter into green chromium oxide.
add(r("NH42Cr2O7:1 = Cr2O3 + N2 + H2O", BRISK, heat(180), eff="BURN3", flame=FL_ORANGE))
# Oxygen for the lab: chlorate gives it up gently over manganese dioxide.
add(r("KClO3:1 = KCl + O2", STEADY, heat(150, 356), cata="MnO2"))
add(r("H2O2:aq = H2O + O2", BRISK, AQ, cata="MnO2", eff="BUBBLE"))

# ---- Burning ---------------------------------------------------------------------------------
BURN = [
    ("Mg", "MgO", FL_WHITE, FAST), ("Al", "Al2O3", FL_WHITE, BRISK), ("Fe", "Fe3O4", FL_ORANGE,
     BRISK), ("Zn", "ZnO", "0x80FFD0", BRISK), ("Ca", "CaO", FL_CA, BRISK),
    ("Na", "Na2O", FL_NA, BRISK), ("K", "K2O", FL_K, FAST), ("Li", "Li2O", FL_LI, BRISK),
    ("Ba", "BaO", FL_BA, BRISK), ("Sn", "SnO2", "0xF0F0FF", STEADY),
    ("C", "CO2", "0xFF8C00", STEADY), ("S", "SO2", FL_BLUE, STEADY),
    ("P", "P4O10", FL_YELLOW_WHITE, FAST),
]
for fuel, oxide, flame, rate in BURN:
    add(r(f"{fuel}:T + O2:3 = {oxide}", rate, IGN, eff="BURN3", flame=flame))
add(r("CO:3 + O2:3 = CO2", FAST, IGN, eff="BURN3", flame=FL_BLUE))
add(r("H2S:3 + O2:3 = SO2 + H2O", FAST, IGN, eff="BURN3", flame=FL_BLUE))
# The hydrogen pop.
add(r("H2:3 + O2:3 = H2O", BANG, IGN, eff="BURN1"))
add(r("Cl2:3 + H2:3 = HCl", BANG, IGN, eff="EXPLODE3"))
# Copper, lead and mercury only tarnish when heated in air.
add(r("Cu:1 + O2:3 = CuO", SLOW, heat(300, 1084)))
add(r("Pb:T + O2:3 = PbO", SLOW, heat(600, 1400)))
add(r("Hg:2 + O2:3 = HgO", CRAWL, heat(300, 356)))
add(r("Mg:T + N2:3 = Mg3N2", STEADY, IGN, eff="BURN3", flame=FL_WHITE))
add(r("Mg:T + CO2:3 = MgO + C", BRISK, IGN, eff="BURN3", flame=FL_WHITE))
# Burning in chlorine.
many("{0} + Cl2:3 = {1}", [
    ("Na:T", "NaCl"), ("K:T", "KCl"), ("Fe:T", "FeCl3"), ("Cu:T", "CuCl2"), ("Mg:T", "MgCl2"),
    ("Al:T", "AlCl3"), ("Zn:T", "ZnCl2"),
], BRISK, IGN, eff="E1")
# Sulfur and metals.
add(r("Fe:1 + S:T = FeS", STEADY, heat(300, 444), eff="BURN3", flame=FL_ORANGE))
add(r("S:T + Zn:T = ZnS", FAST, IGN, eff="BURN3", flame="0x80FFD0"))
add(r("S:T + H2:3 = H2S", SLOW, heat(200, 444)))

# ---- Thermite and reduction of oxides -----------------------------------------------------------
# Thermite burns through in a few seconds.
add(r("Al:T + Fe2O3:1 = Al2O3 + Fe", FAST, IGN, eff="BURN3", flame=FL_WHITE))
add(r("Al:T + CuO:1 = Al2O3 + Cu", FAST, IGN, eff="BURN3", flame=FL_WHITE))
add(r("CuO:1 + Mg:T = MgO + Cu", FAST, IGN, eff="BURN3", flame=FL_WHITE))
add(r("CuO:1 + Zn:T = ZnO + Cu", STEADY, heat(420, 900)))
add(r("C:1 + CuO:1 = Cu + CO2", STEADY, heat(600)))
add(r("C:1 + PbO:1 = Pb + CO2", STEADY, heat(600, 888)))
add(r("C:1 + Fe2O3:1 = Fe + CO2", SLOW, heat(700)))
add(r("C:1 + ZnO:1 = Zn + CO", SLOW, heat(1000)))
add(r("C:1 + CO2:3 = CO", SLOW, heat(700)))
add(r("C:1 + H2O:3 = CO + H2", SLOW, heat(700)))
add(r("Fe2O3:1 + CO:3 = Fe + CO2", SLOW, heat(500)))
add(r("CuO:1 + CO:3 = Cu + CO2", STEADY, heat(250)))
add(r("CuO:1 + H2:3 = Cu + H2O", STEADY, heat(200)))  # black oxide turns pink
add(r("PbO:1 + H2:3 = Pb + H2O", STEADY, heat(300, 888)))
add(r("Fe2O3:1 + H2:3 = Fe + H2O", SLOW, heat(500)))
add(r("CuO:1 + NH3:3 = Cu + N2 + H2O", SLOW, heat(300)))

# ---- Gases meeting gases --------------------------------------------------------------------
add(r("NO:3 + O2:3 = NO2", FAST, heat(0, 600)))  # colourless turns brown at once
add(r("H2:3 + N2:3 = NH3", SLOW, heat(400, 550), cata="Fe"))
add(r("O2:3 + SO2:3 = SO3", SLOW, heat(400, 600), cata="V2O5"))
add(r("NH3:3 + O2:3 = NO + H2O", STEADY, heat(700, 1000), cata="Pt"))

# ---- Friction-sensitive mixtures and black powder -------------------------------------------------
add(r("KClO3:1 + S:1 = KCl + SO2", BANG, SHOCK, eff="BURN1"))
add(r("KClO3:1 + P:1 = KCl + P4O10", BANG, SHOCK, eff="BURN2"))
add(r("C:1 + KClO3:T = KCl + CO2", FAST, IGN, eff="BURN3", flame=FL_K))
add(r("3 C:1 + 2 KNO3:T = 1 K2CO3 + 1 CO + 1 CO2 + 1 N2", FAST, IGN, eff="BURN3",
      flame=FL_K))

# ---- Flame tests ------------------------------------------------------------------------------
# The salt comes out of the flame unchanged; only its colour is shown.
FLAME_TESTS = [
    ("NaCl", FL_NA), ("KCl", FL_K), ("LiCl", FL_LI), ("CaCl2", FL_CA), ("SrCl2", FL_SR),
    ("BaCl2", FL_BA), ("CuCl2", FL_CU), ("Na2CO3", FL_NA), ("K2CO3", FL_K),
    ("Na2SO4", FL_NA), ("K2SO4", FL_K), ("NaBr", FL_NA), ("KBr", FL_K), ("KI", FL_K),
    ("NaI", FL_NA), ("SrNO32", FL_SR), ("NaOH", FL_NA), ("KOH", FL_K), ("KCl", FL_K),
    ("Li2SO4", FL_LI), ("CaSO4", FL_CA), ("BaSO4", FL_BA),
]
seen = set()
for salt, flame in FLAME_TESTS:
    if salt in seen:
        continue
    seen.add(salt)
    add(r(f"1 {salt}:T = 1 {salt}", 0.05, IGN, eff="BURN3", flame=flame, heat=5.0,
          note="flame test"))
