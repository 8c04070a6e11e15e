"""Building blocks of the chemistry tables: formulas, balancing, matcher keys, heats, rows.

The data itself lives in inorganic.py, organic.py, reactions_inorganic.py and
reactions_organic.py as readable tables; generate.py turns them into the four CSV files the
lab reads. Everything the lab would otherwise trust blindly (molar masses, gas densities,
coefficients, reaction ids, heats per tick) is computed here from the handbook values, so a
table edit cannot leave them out of step.
"""

from __future__ import annotations

import math
import re
from dataclasses import dataclass, field
from fractions import Fraction

# IUPAC standard atomic weights (abridged to five significant figures, conventional values
# for elements with an interval), for the elements the tables use.
ATOMIC_WEIGHTS = {
    "H": 1.008, "He": 4.0026, "Li": 6.94, "C": 12.011, "N": 14.007, "O": 15.999,
    "F": 18.998, "Ne": 20.180, "Na": 22.990, "Mg": 24.305, "Al": 26.982, "Si": 28.085,
    "P": 30.974, "S": 32.06, "Cl": 35.45, "Ar": 39.95, "K": 39.098, "Ca": 40.078,
    "V": 50.942, "Cr": 51.996, "Mn": 54.938, "Fe": 55.845, "Co": 58.933, "Ni": 58.693,
    "Cu": 63.546, "Zn": 65.38, "Br": 79.904, "Sr": 87.62, "Ag": 107.87, "Sn": 118.71,
    "I": 126.90, "Ba": 137.33, "Pt": 195.08, "Au": 196.97, "Hg": 200.59, "Pb": 207.2,
}

# Molar volume of an ideal gas at 25 °C and 1 atm, in mL/mol.
MOLAR_VOLUME_ML = 24465.0
WATER_CP = 4181.0  # J/(kg·°C) at 25 °C
# The lab's reach: the freezer's −100 °C up to the hottest vessel's 1600 °C.
LAB_MIN, LAB_MAX = -100.0, 1600.0
NONE_POINT = 99999  # melting or boiling point that does not exist (decomposes, sublimes)
IGNITE_TEMP = 900.0  # the igniter drives every layer toward this temperature



# --------------------------------------------------------------------------------------------
# Formulas


def _strip_charge(text: str) -> str:
    for sup in "⁺⁻⁰¹²³⁴⁵⁶⁷⁸⁹":
        text = text.replace(sup, "")
    text = re.sub(r"\^\d*[+-]$", "", text)
    return text


def parse_formula(display: str) -> dict[str, Fraction]:
    """Element counts of a display formula: brackets of any depth, hydrate dots ("·5H2O"),
    bond signs ("=", "≡"), a trailing "n" for a repeating unit, and charges."""
    text = _strip_charge(display).replace("=", "").replace("≡", "")
    counts: dict[str, Fraction] = {}
    for part_index, part in enumerate(re.split(r"[·•.*]", text)):
        mult = Fraction(1)
        m = re.match(r"^(\d+(?:\.\d+)?)", part)
        if m and part_index > 0:
            mult = Fraction(m.group(1))
            part = part[m.end():]
        for el, n in _parse_group(part, display).items():
            counts[el] = counts.get(el, Fraction(0)) + n * mult
    if not counts:
        raise ValueError(f"empty formula {display!r}")
    return counts


def _parse_group(text: str, whole: str) -> dict[str, Fraction]:
    stack: list[dict[str, Fraction]] = [{}]
    closers = {")": "(", "]": "[", "}": "{"}
    opened: list[str] = []
    i = 0
    while i < len(text):
        c = text[i]
        if c in "([{":
            stack.append({})
            opened.append(c)
            i += 1
        elif c in ")]}":
            if not opened or opened.pop() != closers[c]:
                raise ValueError(f"unbalanced bracket in {whole!r}")
            i += 1
            m = re.match(r"\d+|n", text[i:])
            n = Fraction(1)
            if m:
                n = Fraction(1) if m.group(0) == "n" else Fraction(int(m.group(0)))
                i += m.end()
            inner = stack.pop()
            for el, k in inner.items():
                stack[-1][el] = stack[-1].get(el, Fraction(0)) + k * n
        elif c.isupper():
            m = re.match(r"[A-Z][a-z]?", text[i:])
            sym = m.group(0)
            if sym not in ATOMIC_WEIGHTS and sym[0] in ATOMIC_WEIGHTS and len(sym) == 2:
                sym = sym[0]
            if sym not in ATOMIC_WEIGHTS:
                raise ValueError(f"unknown element {sym!r} in {whole!r}")
            i += len(sym)
            m = re.match(r"\d+", text[i:])
            n = Fraction(int(m.group(0))) if m else Fraction(1)
            if m:
                i += m.end()
            stack[-1][sym] = stack[-1].get(sym, Fraction(0)) + n
        else:
            raise ValueError(f"unexpected {c!r} in {whole!r}")
    if opened:
        raise ValueError(f"unclosed bracket in {whole!r}")
    return stack[0]


def molar_mass(display: str) -> float:
    return float(sum(ATOMIC_WEIGHTS[el] * n for el, n in parse_formula(display).items()))


# --------------------------------------------------------------------------------------------
# Chemicals


@dataclass
class Chem:
    id: str
    tp: str
    name: str
    disp: str
    mp: float
    bp: float
    cpm: float  # molar heat capacity at 25 °C, J/(mol·°C)
    col1: str
    d1: float | None = None
    d2: float | None = None
    sol: float = 0.0
    a1: float = 1.0
    col2: str | None = None
    a2: float | None = None
    col3: str = "0xFFFFFF"
    a3: float = 0.2
    col4: str = "0xFFFFFF"
    a4: float = 0.05
    hf: float | None = None  # standard enthalpy of formation at 25 °C, kJ/mol
    hs: float | None = None  # enthalpy of solution at infinite dilution, kJ/mol
    moh: float = 0.0
    koh: float = 0.0
    mh: float = 0.0
    kh: float = 0.0
    ptn: int = 1
    access: int = 1
    tag: str = "0"
    est: tuple[str, ...] = ()  # fields whose values are estimates, listed in the sources doc
    # Filled in by finish():
    mm: float = 0.0
    d3: float | None = None
    cp: float = 0.0
    h_d: float = 0.0
    estimated: list[str] = field(default_factory=list)

    def reaches_solid(self) -> bool:
        return self.mp > LAB_MIN

    def reaches_liquid(self) -> bool:
        return self.mp < min(LAB_MAX, 9000) and self.bp > LAB_MIN

    def reaches_gas(self) -> bool:
        return self.bp < LAB_MAX

    def state_at(self, t: float) -> int:
        if t > self.bp:
            return 3
        if self.mp < t < self.bp:
            return 2
        if t < self.mp:
            return 1
        return 0

    def finish(self) -> None:
        self.mm = molar_mass(self.disp)
        self.estimated = list(self.est)
        if self.reaches_gas():
            self.d3 = self.mm / MOLAR_VOLUME_ML
        if self.reaches_liquid() and self.d2 is None:
            if self.d1 is None:
                raise ValueError(f"{self.id}: needs a solid or liquid density")
            self.d2 = round(self.d1 * 0.9, 3)
            self.estimated.append("Density2 (90 % of the solid)")
        if (self.reaches_solid() or self.sol > 0) and self.d1 is None:
            if self.d2 is None:
                raise ValueError(f"{self.id}: needs a solid density")
            self.d1 = round(self.d2 * 1.1, 3)
            self.estimated.append("Density1 (110 % of the liquid)")
        if self.d1 is None and self.d2 is None and self.d3 is None:
            raise ValueError(f"{self.id}: no density at all")
        self.cp = self.cpm / self.mm * 1000.0
        if self.col2 is None:
            self.col2 = self.col1
        if self.a2 is None:
            self.a2 = 0.8 if self.col2.upper() == "0xFFFFFF".upper() else self.a1
        self.h_d = self.dissolving_heat()

    def dissolving_heat(self) -> float:
        """Heat in J per gram dissolved. The lab gives it to the water and to the new solution,
        which then share one temperature, so each takes half of the real enthalpy of solution.
        Only noticeable heats are kept."""
        if self.sol <= 0 or self.hs is None or abs(self.hs) < 10:
            return 0.0
        # Gases dissolve as reaction products, a little every tick, and their heat is already
        # in the reaction's; only what comes off the shelf as a solid or liquid counts here.
        if self.state_at(25) == 3:
            return 0.0
        return -self.hs * 1000.0 / self.mm / 2

    def hf_in(self, dissolved: bool) -> float | None:
        if self.hf is None:
            return None
        if dissolved and self.sol > 0:
            return self.hf + (self.hs or 0.0)
        return self.hf


# --------------------------------------------------------------------------------------------
# Reactions


STATE_RANK = {1: 0, 2: 1, 4: 2, 3: 3}


def matcher_key(parts: list[tuple[str, int]]) -> tuple[str, list[tuple[str, int]]]:
    """The lab's reaction key: a lone identifier, or two identifiers ordered solid, liquid,
    dissolved, gas, ties (and undecided states) by character code."""
    if len(parts) == 1:
        return parts[0][0], parts
    (a, sa), (b, sb) = parts
    ra, rb = STATE_RANK.get(sa, -1), STATE_RANK.get(sb, -1)
    if ra < 0 or rb < 0 or ra == rb:
        first_a = a.encode() <= b.encode()
    else:
        first_a = ra < rb
    ordered = parts if first_a else [parts[1], parts[0]]
    return f"{ordered[0][0]}_{ordered[1][0]}", ordered


@dataclass
class Rxn:
    equation: str
    rate: float  # mmol per tick per unit of coefficient at speed 1
    cond: str | tuple[float, float]
    # When set, `rate` is given as mmol per tick of this product instead (the hydrogen of the
    # activity series); the generator divides it by the product's coefficient.
    rate_of: str = ""
    eff: str = ""
    flame: str = ""
    cata: str = ""
    dH: float | None = None  # kJ per mol of reaction as written; computed when None
    heat: float | None = None  # J per tick per receiving portion; computed when None
    note: str = ""
    # Filled in by finish():
    id: str = ""
    reactants: list[tuple[str, int]] = field(default_factory=list)
    products: list[str] = field(default_factory=list)
    coef: dict[str, Fraction] = field(default_factory=dict)
    rcoef: list[Fraction] = field(default_factory=list)
    pcoef: list[Fraction] = field(default_factory=list)


def _parse_side(side: str) -> list[tuple[Fraction | None, str, str | None]]:
    terms = []
    for term in side.split(" + "):
        term = term.strip()
        m = re.match(r"^(\d+(?:/\d+)?(?:\.\d+)?)\s+(.*)$", term)
        coef = None
        if m:
            coef = Fraction(m.group(1))
            term = m.group(2)
        state = None
        if ":" in term:
            term, state = term.split(":")
        terms.append((coef, term.strip(), state))
    return terms


def balance(lhs: list[dict[str, Fraction]], rhs: list[dict[str, Fraction]]) -> list[Fraction]:
    """Smallest whole coefficients that balance every element, or an error when the
    equation has no single balancing."""
    species = [(c, 1) for c in lhs] + [(c, -1) for c in rhs]
    elements = sorted({el for c, _ in species for el in c})
    rows = [[c.get(el, Fraction(0)) * sign for c, sign in species] for el in elements]
    n = len(species)
    # Reduced row echelon form.
    pivots = []
    r = 0
    for col in range(n):
        pivot = next((i for i in range(r, len(rows)) if rows[i][col] != 0), None)
        if pivot is None:
            continue
        rows[r], rows[pivot] = rows[pivot], rows[r]
        pv = rows[r][col]
        rows[r] = [x / pv for x in rows[r]]
        for i in range(len(rows)):
            if i != r and rows[i][col] != 0:
                f = rows[i][col]
                rows[i] = [a - f * b for a, b in zip(rows[i], rows[r])]
        pivots.append(col)
        r += 1
    free = [c for c in range(n) if c not in pivots]
    if len(free) != 1:
        raise ValueError(f"{len(free)} free coefficients")
    sol = [Fraction(0)] * n
    sol[free[0]] = Fraction(1)
    for i, col in enumerate(pivots):
        sol[col] = -rows[i][free[0]]
    if any(x <= 0 for x in sol):
        raise ValueError("no balancing with positive coefficients")
    lcm = 1
    for x in sol:
        lcm = lcm * x.denominator // math.gcd(lcm, x.denominator)
    ints = [int(x * lcm) for x in sol]
    g = 0
    for x in ints:
        g = math.gcd(g, x)
    return [Fraction(x // g) for x in ints]


def fmt_num(x: float) -> str:
    """A number as the lab's reader takes it: plain decimals, exponents for tiny constants."""
    if isinstance(x, Fraction):
        x = float(x)
    if x == 0:
        return "0"
    if x == int(x) and abs(x) < 1e9:
        return str(int(x))
    if abs(x) < 1e-3:
        return f"{x:.3g}".replace("e-0", "E-0").replace("e-", "E-")
    return f"{x:.6g}"


def sig(x: float, digits: int = 3) -> float:
    if x == 0:
        return 0.0
    return float(f"{x:.{digits}g}")
