"""Organic reactions (CSV/ordb.csv). Same notation as reactions_inorganic.py."""

from chemdata import Rxn
from reactions_inorganic import (AQ, BANG, BRISK, CRAWL, FAST, HOT_AQ, IGN, INSTANT, SLOW,
                                 STEADY, WARM, heat)

FL_GAS = "0x4070FF"  # clean blue flame of a gas
FL_ALCOHOL = "0x7090FF"  # pale blue, nearly invisible
FL_LUMINOUS = "0xFFC040"  # yellow, smoky
FL_SOOTY = "0xFF9020"  # orange, sooty: aromatics
FL_SUGAR = "0xFFA030"
FL_K = "0xC8A2E8"


def r(eq, rate, cond, **kw):
    return Rxn(equation=eq, rate=rate, cond=cond, **kw)


REACTIONS: list[Rxn] = []
add = REACTIONS.append

# ---- Combustion ------------------------------------------------------------------------------
# Fuel gas and oxygen go off with a bang; ethyne and oxygen shatter the vessel.
for fuel in ["CH4", "C2H6", "C3H8", "C4H10", "C2H4", "C3H6", "C4H8", "C3H4"]:
    add(r(f"{fuel}:3 + O2:3 = CO2 + H2O", FAST, IGN, eff="BURN2"))
add(r("C2H2:3 + O2:3 = CO2 + H2O", BANG, IGN, eff="EXPLODE3"))
# Liquids and solids burn quietly; under the igniter the volatile ones burn as vapour.
BURNING = [
    ("HCHO", FL_GAS), ("CH3CHO", FL_ALCOHOL), ("C5H12", FL_LUMINOUS), ("C6H14", FL_LUMINOUS),
    ("C8H18", FL_LUMINOUS), ("C25H52", FL_LUMINOUS), ("CH3OH", FL_ALCOHOL),
    ("C2H5OH", FL_ALCOHOL), ("C3H7OH", FL_ALCOHOL), ("C4H9OH", FL_LUMINOUS),
    ("C3H5OH3", FL_ALCOHOL), ("C2H4OH2", FL_ALCOHOL), ("CH3COCH3", FL_LUMINOUS),
    ("C2H5CHO", FL_LUMINOUS), ("HCOOH", FL_ALCOHOL), ("CH3COOH", FL_ALCOHOL),
    ("C17H35COOH", FL_LUMINOUS), ("CH3COOC2H5", FL_LUMINOUS), ("CH3COOCH3", FL_LUMINOUS),
    ("C6H6", FL_SOOTY), ("C7H8", FL_SOOTY), ("C6H12", FL_LUMINOUS), ("C10H8", FL_SOOTY),
    ("C6H5OH", FL_SOOTY), ("C6H5COOH", FL_SOOTY), ("C6H5CHO", FL_SOOTY),
    ("C6H12O6", FL_SUGAR), ("C12H22O11", FL_SUGAR), ("C6H10O5", FL_SUGAR),
    ("C57H110O6", FL_LUMINOUS),
]
for fuel, flame in BURNING:
    add(r(f"{fuel}:T + O2:3 = CO2 + H2O", BRISK, IGN, eff="BURN3", flame=flame))
add(r("C2H5Cl:3 + O2:3 = CO2 + H2O + HCl", STEADY, IGN, eff="BURN3", flame="0x40C080"))
add(r("C2H5Br:T + O2:3 = CO2 + H2O + HBr", STEADY, IGN, eff="BURN3", flame="0x40C080"))
# High explosives: a spark and they are gone.
add(r("C7H5N3O6:T = N2 + H2O + CO + C", BANG, IGN, eff="EXPLODE2"))
add(r("C6H3N3O7:T = N2 + H2O + CO + C", BANG, IGN, eff="EXPLODE2"))

# ---- Substitution ------------------------------------------------------------------------------
many_sub = [
    ("CH4:3 + Cl2:3 = CH3Cl + HCl", heat(250, 600)),
    ("CH3Cl:3 + Cl2:3 = CH2Cl2 + HCl", heat(250, 600)),
    ("CH2Cl2:T + Cl2:3 = CHCl3 + HCl", heat(250, 600)),
    ("CHCl3:T + Cl2:3 = CCl4 + HCl", heat(250, 600)),
    ("C2H6:3 + Cl2:3 = C2H5Cl + HCl", heat(250, 600)),
    ("Br2:aq + C2H6:3 = C2H5Br + HBr", heat(0, 58)),
]
for eq, cond in many_sub:
    add(r(eq, SLOW, cond))
add(r("Br2:2 + C6H6:2 = C6H5Br + HBr", STEADY, heat(0, 58), cata="Fe"))
add(r("C6H6:2 + Cl2:3 = C6H5Cl + HCl", STEADY, heat(0, 80), cata="FeCl3"))
add(r("C6H6:2 + HNO3:aq = C6H5NO2 + H2O", STEADY, heat(40, 70), cata="H2SO4"))
add(r("C6H6:2 + H2SO4:2 = C6H6O3S + H2O", SLOW, heat(60, 100)))
add(r("C7H8:2 + HNO3:aq = C7H5N3O6 + H2O", SLOW, heat(80, 110), cata="H2SO4"))
add(r("C6H5OH:T + HNO3:aq = C6H3N3O7 + H2O", SLOW, heat(50, 100), cata="H2SO4"))
# Bromine water is decolourised by phenol and a white solid falls.
add(r("Br2:aq + C6H5OH:4 = C6H3Br3O + HBr", FAST, AQ))
add(r("C6H5OH:4 + NaOH:4 = C6H5ONa + H2O", INSTANT, AQ))
add(r("C6H5ONa:4 + HCl:4 = C6H5OH + NaCl", INSTANT, AQ))
add(r("Na:1 + C6H5OH:2 = C6H5ONa + H2", STEADY, heat(41, 180)))
add(r("C2H5OH:aq + HBr:4 = C2H5Br + H2O", SLOW, WARM))
add(r("C2H5Br:4 + NaOH:4 = C2H5OH + NaBr", SLOW, WARM))  # it boils at 38 °C
add(r("C2H5Cl:4 + NaOH:4 = C2H5OH + NaCl", SLOW, WARM))
add(r("CH3Cl:4 + NaOH:4 = CH3OH + NaCl", SLOW, WARM))

# ---- Addition ---------------------------------------------------------------------------------
# Bromine water loses its orange colour as soon as an alkene or alkyne bubbles through.
add(r("Br2:aq + C2H4:3 = C2H4Br2", FAST, AQ))
add(r("Br2:aq + C3H6:3 = C3H6Br2", FAST, AQ))
add(r("Br2:aq + C2H2:3 = C2H2Br4", BRISK, AQ))
for alkene, alkane in [("C2H4", "C2H6"), ("C3H6", "C3H8"), ("C4H8", "C4H10"),
                       ("C2H2", "C2H6"), ("C6H6", "C6H12")]:
    add(r(f"{alkene}:3 + H2:3 = {alkane}", STEADY, heat(150, 300), cata="Ni"))
add(r("C2H4:3 + HCl:3 = C2H5Cl", SLOW, heat(0, 200), cata="AlCl3"))
add(r("C2H4:3 + HBr:3 = C2H5Br", STEADY, heat(0, 200)))
add(r("C2H4:3 + Cl2:3 = C2H4Cl2", STEADY, heat(0, 200)))
add(r("C2H4:3 + H2O:3 = C2H5OH", SLOW, heat(250, 350), cata="H3PO4"))
add(r("C2H2:3 + HCl:3 = C2H3Cl", SLOW, heat(100, 250)))
add(r("H2O:2 + C2H2:3 = CH3CHO", SLOW, HOT_AQ, cata="H2SO4"))

# ---- Elimination and cracking -----------------------------------------------------------------
add(r("C2H5OH:T = C2H4 + H2O", STEADY, heat(160, 200), cata="H2SO4"))
add(r("C8H18:T = C4H10 + C4H8", SLOW, heat(450, 700), cata="Al2O3"))
add(r("C6H14:T = C4H10 + C2H4", SLOW, heat(450, 700), cata="Al2O3"))
add(r("1 C25H52:T = 1 C8H18 + 1 C3H6 + 7 C2H4", SLOW, heat(410, 700), cata="Al2O3"))
add(r("C4H10:T = C2H6 + C2H4", SLOW, heat(600, 900)))
add(r("C3H8:T = CH4 + C2H4", SLOW, heat(600, 900)))
add(r("C2H6:T = C2H4 + H2", SLOW, heat(800, 1000)))
add(r("CH4:T = C + H2", SLOW, heat(1000)))
add(r("HCOOH:aq = CO + H2O", STEADY, HOT_AQ, cata="H2SO4"))
add(r("H2C2O4:T = CO + CO2 + H2O", STEADY, heat(190)))
add(r("CH3COONa:1 + NaOH:1 = CH4 + Na2CO3", STEADY, heat(200, 320)))
# The black carbon snake: concentrated sulfuric acid strips water from sugar.
add(r("C12H22O11:1 = C + H2O", STEADY, heat(0, 186), cata="H2SO4", eff="BUBBLE"))
add(r("C6H12O6:1 = C + H2O", SLOW, heat(0, 146), cata="H2SO4"))

# ---- Oxidation of alcohols and aldehydes -------------------------------------------------------
for alcohol, carbonyl in [("C2H5OH", "CH3CHO"), ("CH3OH", "HCHO"), ("C3H7OH", "C2H5CHO")]:
    # Vapour over hot copper(II) oxide: the black wire turns pink.
    add(r(f"CuO:1 + {alcohol}:3 = {carbonyl} + Cu + H2O", STEADY, heat(250, 500)))
    # Orange dichromate turns green.
    add(r(f"{alcohol}:aq + K2Cr2O7:4 = Cr2O3 + {carbonyl} + KOH + H2O", SLOW, WARM))
# Silver mirror and brick-red copper(I) oxide: the aldehyde tests.
for aldehyde, acid in [("CH3CHO", "CH3COOH"), ("HCHO", "HCOOH"), ("C2H5CHO", "C2H5COOH"),
                       ("C6H12O6", "C6H12O7"), ("C6H5CHO", "C6H5COOH")]:
    add(r(f"Ag2O:1 + {aldehyde}:4 = {acid} + Ag", STEADY, WARM))
    if aldehyde != "C6H5CHO":
        add(r(f"CuOH2:1 + {aldehyde}:4 = {acid} + Cu2O + H2O", STEADY, HOT_AQ))
add(r("Ag2O:1 + HCOOH:aq = Ag + CO2 + H2O", STEADY, WARM))
# Glycerol on permanganate crystals bursts into lilac flame.
add(r("KMnO4:1 + C3H5OH3:2 = K2CO3 + Mn2O3 + CO2 + H2O", FAST, heat(0, 290), eff="BURN3",
      flame=FL_K))
add(r("H2C2O4:4 + KMnO4:4 = MnO2 + CO2 + KOH + H2O", STEADY, WARM))
add(r("C7H8:2 + KMnO4:4 = C6H5COOH + MnO2 + KOH", SLOW, HOT_AQ))

# ---- Esters -----------------------------------------------------------------------------------
for alcohol, acid, ester in [("C2H5OH", "CH3COOH", "CH3COOC2H5"),
                             ("CH3OH", "CH3COOH", "CH3COOCH3"),
                             ("C2H5OH", "HCOOH", "HCOOC2H5"), ("CH3OH", "HCOOH", "HCOOCH3"),
                             ("C3H7OH", "CH3COOH", "CH3COOC3H7"),
                             ("C4H9OH", "CH3COOH", "CH3COOC4H9")]:
    add(r(f"{alcohol}:aq + {acid}:aq = {ester} + H2O", SLOW, HOT_AQ, cata="H2SO4"))
for ester, salt, alcohol in [("CH3COOC2H5", "CH3COONa", "C2H5OH"),
                             ("CH3COOCH3", "CH3COONa", "CH3OH"),
                             ("HCOOC2H5", "HCOONa", "C2H5OH")]:
    add(r(f"{ester}:aq + NaOH:4 = {salt} + {alcohol}", SLOW, WARM))
# Soap: fat boiled with caustic soda; scum with hard water.
add(r("C57H110O6:T + NaOH:4 = C17H35COONa + C3H5OH3", SLOW, HOT_AQ))
add(r("C17H35COOH:T + NaOH:4 = C17H35COONa + H2O", STEADY, HOT_AQ))
add(r("C17H35COONa:4 + CaCl2:4 = CaC17H35COO2 + NaCl", INSTANT, AQ))
add(r("C17H35COONa:4 + HCl:4 = C17H35COOH + NaCl", INSTANT, AQ))

# ---- Carboxylic acids as acids ------------------------------------------------------------------
for partner, products, rate, eff in [
    ("NaOH:4", "CH3COONa + H2O", INSTANT, ""), ("KOH:4", "CH3COOK + H2O", INSTANT, ""),
    ("NH3:4", "CH3COONH4", INSTANT, ""), ("CaOH2:4", "CaCH3COO2 + H2O", INSTANT, ""),
    ("Na2CO3:4", "CH3COONa + CO2 + H2O", BRISK, "BUBBLE"),
    ("NaHCO3:4", "CH3COONa + CO2 + H2O", BRISK, "BUBBLE"),
    ("K2CO3:4", "CH3COOK + CO2 + H2O", BRISK, ""), ("CaCO3:1", "CaCH3COO2 + CO2 + H2O", STEADY, ""),
    ("Mg:1", "MgCH3COO2 + H2", STEADY, ""), ("Zn:1", "ZnCH3COO2 + H2", CRAWL, ""),
    ("MgO:1", "MgCH3COO2 + H2O", STEADY, ""),
]:
    add(r(f"CH3COOH:aq + {partner} = {products}", rate, AQ, eff=eff))
add(r("CH3COOH:aq + C14H14N3NaO3S:4 = C14H15N3O3S + CH3COONa", INSTANT, AQ, dH=-10))
add(r("CuO:1 + CH3COOH:aq = CuCH3COO2 + H2O", SLOW, HOT_AQ))
add(r("HCOOH:aq + NaOH:4 = HCOONa + H2O", INSTANT, AQ))
add(r("HCOOH:aq + NaHCO3:4 = HCOONa + CO2 + H2O", BRISK, AQ, eff="BUBBLE"))
add(r("H2C2O4:4 + NaOH:4 = Na2C2O4 + H2O", INSTANT, AQ))
add(r("CaCl2:4 + H2C2O4:4 = CaC2O4 + HCl", INSTANT, AQ))
# Citric acid and baking soda: the fizzing tablet that cools the glass.
add(r("C6H8O7:4 + NaHCO3:4 = Na3C6H5O7 + CO2 + H2O", BRISK, AQ, eff="BUBBLE", dH=48))
add(r("C6H8O7:4 + NaOH:4 = Na3C6H5O7 + H2O", INSTANT, AQ, dH=-160))
add(r("C6H5COOH:4 + NaOH:4 = C6H5COONa + H2O", INSTANT, AQ))
add(r("C6H5COONa:4 + HCl:4 = C6H5COOH + NaCl", INSTANT, AQ))
add(r("CH3COONa:4 + HCl:4 = CH3COOH + NaCl", INSTANT, AQ))
add(r("CH3COONa:4 + H2SO4:aq = CH3COOH + Na2SO4", INSTANT, AQ))

# ---- Sugars and starch ----------------------------------------------------------------------
add(r("C12H22O11:T + KClO3:2 = KCl + CO2 + H2O", FAST, heat(356, 1000), eff="BURN3",
      flame=FL_K))
add(r("H2O:2 + C12H22O11:4 = C6H12O6", SLOW, HOT_AQ, cata="HCl"))
add(r("C6H10O5:1 + H2O:2 = C6H12O6", SLOW, HOT_AQ, cata="HCl"))
# Iodine turns starch blue-black.
add(r("C6H10O5:1 + I2:4 = C6H10O5I2", FAST, AQ))

# ---- Alkali metals and alcohols ----------------------------------------------------------------
add(r("Na:1 + C2H5OH:aq = C2H5ONa + H2", STEADY, AQ))
add(r("Na:1 + CH3OH:aq = CH3ONa + H2", STEADY, AQ))
add(r("C2H5ONa:1 + H2O:2 = C2H5OH + NaOH", BRISK, AQ))
