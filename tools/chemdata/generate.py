#!/usr/bin/env python3
"""Writes CSV/cdb.csv, CSV/odb.csv, CSV/rdb.csv and CSV/ordb.csv from the data modules, and
the list of estimated values into docs/data-sources.md.

    python3 tools/chemdata/generate.py [--check]

With --check nothing is written; the command fails when the committed files differ from what
the data modules produce. Records are separated by carriage returns, as the lab reads them.
"""

from __future__ import annotations

import argparse
import sys
from fractions import Fraction
from pathlib import Path

from chemdata import (IGNITE_TEMP, WATER_CP, Chem, Rxn, _parse_side, balance, fmt_num,
                      matcher_key, parse_formula, sig)
import inorganic
import organic
import reactions_inorganic
import reactions_organic

ROOT = Path(__file__).resolve().parents[2]

CHEM_HEADER = ["Chemical", "Type", "State", "Available", "RName", "CName", "DName",
               "Density1", "Density2", "Density3", "Mm", "Sol", "Mp", "Bp", "KH", "color1",
               "alpha1", "color2", "alpha2", "color3", "alpha3", "color4", "alpha4",
               "friction", "restitution", "JPN", "CHN", "TW", "KR", "Solk", "MOH", "KOH",
               "MH", "KH", "PTN"]
RXN_HEADER = ["ID", "Speed", "Reactants", "Products", "Coefficients", "Temp", "States",
              "Effect", "Heat", "FlameColor", "Catalyst"]

# Heat scale: 1 means the heat per tick is the real reaction enthalpy of the tick's amount,
# shared among the portions that receive it.
HEAT_SCALE = 1.0


class DataError(Exception):
    pass


def chem_row(ch: Chem) -> list[str]:
    def num(x, digits=4):
        return "" if x is None else fmt_num(sig(x, digits))

    def opt(x):
        return "" if not x else fmt_num(x)

    soluble = ch.sol > 0
    return [
        ch.id, ch.tp, ch.tag if ch.tp == "Organic" else "0", str(ch.access), ch.name, ch.id,
        ch.disp, num(ch.d1), num(ch.d2), num(ch.d3, 3), fmt_num(round(ch.mm, 3)),
        num(ch.sol), fmt_num(ch.mp), fmt_num(ch.bp), fmt_num(round(ch.cp, 1)),
        ch.col1, fmt_num(ch.a1), ch.col2, fmt_num(ch.a2), ch.col3, fmt_num(ch.a3),
        ch.col4 if soluble else "", fmt_num(ch.a4) if soluble else "",
        "", "", "", "", "", "",
        fmt_num(sig(ch.h_d, 3)) if ch.h_d else "0",
        opt(ch.moh), opt(ch.koh), opt(ch.mh), opt(ch.kh), str(ch.ptn),
    ]


def resolve_reaction(rx: Rxn, chems: dict[str, Chem]) -> None:
    sides = rx.equation.split(" = ")
    if len(sides) != 2:
        raise DataError(f"{rx.equation}: needs one ' = '")
    lhs, rhs = _parse_side(sides[0]), _parse_side(sides[1])
    merged: dict[str, tuple] = {}
    for coef, name, state in rhs:
        if name in merged:
            if coef is not None:
                raise DataError(f"{rx.equation}: {name} written twice with a coefficient")
            continue
        merged[name] = (coef, name, state)
    rhs = list(merged.values())
    for _, name, _ in lhs + rhs:
        if name not in chems:
            raise DataError(f"{rx.equation}: unknown chemical {name}")
    if not 1 <= len(lhs) <= 2:
        raise DataError(f"{rx.equation}: one or two reactants")

    # Required states.
    def state_for(name: str, wanted: str | None, other: tuple[str, int] | None) -> int:
        ch = chems[name]
        if wanted is None:
            raise DataError(f"{rx.equation}: {name} needs a state")
        if wanted.isdigit():
            return int(wanted)
        if wanted == "T":
            if rx.cond == "Ignite":
                # A solid stays solid at its melting point while it melts, so it burns as it
                # lies; a liquid boils off under the flame and burns as vapour (flames are
                # drawn on solid and gas portions).
                return 1 if ch.state_at(25) == 1 else 3
            if rx.cond == "Shock":
                t = 25.0
            else:
                t = rx.cond[0] + 1
            s = ch.state_at(t)
            if s == 0:
                raise DataError(f"{rx.equation}: {name} sits on a transition point")
            return s
        if wanted == "aq":
            if ch.state_at(25) != 2:
                return 4
            if other is None:
                return 2
            as_liquid, _ = matcher_key([(name, 2), other])
            as_solution, _ = matcher_key([(name, 4), other])
            return 2 if as_liquid == as_solution else 4
        raise DataError(f"{rx.equation}: bad state {wanted}")

    fixed = [(n, state_for(n, s, None)) if s != "aq" else None for _, n, s in lhs]
    parts = []
    for i, (_, n, s) in enumerate(lhs):
        if fixed[i] is not None:
            parts.append(fixed[i])
        elif len(lhs) == 2 and fixed[1 - i] is not None:
            parts.append((n, state_for(n, s, fixed[1 - i])))
        elif len(lhs) == 2:
            # Two liquids that both dissolve: with water about they dissolve together, so
            # "liquid" works only if both orders agree.
            a, b = lhs[0][1], lhs[1][1]
            both = [chems[a].state_at(25) == 2, chems[b].state_at(25) == 2]
            same = matcher_key([(a, 2), (b, 2)])[0] == matcher_key([(a, 4), (b, 4)])[0]
            parts.append((n, 2 if both[i] and (same or not all(both)) else 4))
        else:
            parts.append((n, state_for(n, s, None)))
    for n, s in parts:
        if s == 4 and chems[n].sol <= 0:
            raise DataError(f"{rx.equation}: {n} must dissolve but is insoluble")
    rx.id, ordered = matcher_key(parts)
    order = [p[0] for p in ordered]
    lhs_by = {n: c for c, n, _ in lhs}
    rx.reactants = ordered
    rx.products = [n for _, n, _ in rhs]

    given = [c for c, _, _ in lhs] + [c for c, _, _ in rhs]
    if all(c is not None for c in given):
        rcoef = [lhs_by[n] for n in order]
        pcoef = [c for c, _, _ in rhs]
    elif any(c is not None for c in given):
        raise DataError(f"{rx.equation}: give every coefficient or none")
    else:
        try:
            co = balance([parse_formula(chems[n].disp) for n in order],
                         [parse_formula(chems[n].disp) for n in rx.products])
        except ValueError as e:
            raise DataError(f"{rx.equation}: {e}") from e
        rcoef, pcoef = co[:len(order)], co[len(order):]
    rx.rcoef, rx.pcoef = list(rcoef), list(pcoef)
    for n, c in zip(order, rcoef):
        if n in rx.products and pcoef[rx.products.index(n)] != c:
            raise DataError(f"{rx.equation}: {n} on both sides needs one coefficient")
    # Element balance, whatever way the coefficients came.
    total: dict[str, Fraction] = {}
    for n, c in zip(order, rcoef):
        for el, k in parse_formula(chems[n].disp).items():
            total[el] = total.get(el, Fraction(0)) + k * c
    for n, c in zip(rx.products, pcoef):
        for el, k in parse_formula(chems[n].disp).items():
            total[el] = total.get(el, Fraction(0)) - k * c
    if any(v != 0 for v in total.values()):
        raise DataError(f"{rx.equation}: does not balance {total}")
    if rx.cata and rx.cata not in chems:
        raise DataError(f"{rx.equation}: unknown catalyst {rx.cata}")
    if rx.rate_of:
        if rx.rate_of not in rx.products:
            raise DataError(f"{rx.equation}: rate given for {rx.rate_of}, which is no product")
        rx.rate = sig(rx.rate / float(pcoef[rx.products.index(rx.rate_of)]), 3)

    if rx.heat is None:
        rx.heat = heat_per_tick(rx, parts, chems)


def reaction_enthalpy(rx: Rxn, parts: list[tuple[str, int]], chems: dict[str, Chem]) -> float:
    """kJ per mol of reaction as written, from enthalpies of formation. A reactant found
    dissolved counts with its enthalpy of solution; in a reaction in water, a product that
    dissolves counts dissolved too."""
    if rx.dH is not None:
        return rx.dH
    state = dict(parts)
    in_water = any(s == 4 for s in state.values()) or "H2O" in state
    missing = []
    h = 0.0
    for (n, _), c in zip(rx.reactants, rx.rcoef):
        v = chems[n].hf_in(state[n] == 4)
        if v is None:
            missing.append(n)
        else:
            h -= float(c) * v
    for n, c in zip(rx.products, rx.pcoef):
        ch = chems[n]
        dissolved = in_water and n != "H2O" and ch.sol >= 1
        v = ch.hf_in(dissolved)
        if v is None:
            missing.append(n)
        else:
            h += float(c) * v
    if missing:
        raise DataError(f"{rx.equation}: no enthalpy of formation for {missing}; give dH")
    return h


def heat_per_tick(rx: Rxn, parts, chems) -> float:
    """J per tick for each portion that receives the heat: both reactant slots (a lone
    reactant fills both) and every product already there.

    A reaction with a liquid or dissolved reactant sets its heat free into that liquid: the
    lab hands the shares of solid and gas taking part to it, and the water and what is
    dissolved in it warm as one body. Energy is kept, so the shares add up to the tick's real
    heat. Elsewhere (burning, thermite, two solids, two gases) the lab pools the shares and
    spreads them by heat capacity over the layer where the reaction runs (and, for two gases,
    the vessel's glass); the shares are sized so that the thermometer's mass-weighted mean moves
    as far as in a real mixture with the receivers' mean specific heat (of water where water
    comes out)."""
    dh = reaction_enthalpy(rx, parts, chems)
    if dh > 0 and isinstance(rx.cond, tuple) and rx.cond[0] >= 100:
        # A burner drives this one and supplies its heat; handing the negative heat to every
        # product as well would freeze the escaping gas.
        return 0.0
    energy = -dh * rx.rate * HEAT_SCALE  # J per tick
    if any(s in (2, 4) for _, s in parts):
        return sig(energy / (2 + len(rx.products)), 3)
    receivers = [chems[n].cp for n, _ in rx.reactants] + [chems[n].cp for n in rx.products]
    in_water = "H2O" in rx.products
    reference = WATER_CP if in_water else sum(receivers) / len(receivers)
    return sig(energy / (reference * sum(1 / c for c in receivers)), 3)


def rxn_row(rx: Rxn) -> list[str]:
    if rx.cond in ("Ignite", "Shock"):
        temp = rx.cond
    else:
        temp = f"{fmt_num(rx.cond[0])}-{fmt_num(rx.cond[1])}"
    coefs = [fmt_num(c) for c in rx.rcoef] + [fmt_num(c) for c in rx.pcoef]
    return [
        rx.id, fmt_num(rx.rate), "-".join(n for n, _ in rx.reactants), "-".join(rx.products),
        "-".join(coefs), temp, "-".join(str(s) for _, s in rx.reactants), rx.eff,
        fmt_num(rx.heat), rx.flame if rx.eff else "", rx.cata,
    ]


def to_csv(header: list[str], rows: list[list[str]]) -> str:
    for row in [header] + rows:
        for cell in row:
            if any(ch in cell for ch in ',"\r\n'):
                raise DataError(f"cell {cell!r} would break the record")
    return "\r".join(",".join(row) for row in [header] + rows) + "\r"


def build() -> tuple[dict[str, str], str, dict[str, int]]:
    chem_lists = {"cdb.csv": inorganic.CHEMICALS, "odb.csv": organic.CHEMICALS}
    chems: dict[str, Chem] = {}
    for lst in chem_lists.values():
        for ch in lst:
            if ch.id in chems:
                raise DataError(f"chemical {ch.id} twice")
            if any(x in ch.id for x in "_- "):
                raise DataError(f"identifier {ch.id} would break reaction ids")
            ch.finish()
            chems[ch.id] = ch
    rxn_lists = {"rdb.csv": reactions_inorganic.REACTIONS,
                 "ordb.csv": reactions_organic.REACTIONS}
    ids: dict[str, str] = {}
    errors = []
    for lst in rxn_lists.values():
        for rx in lst:
            try:
                resolve_reaction(rx, chems)
            except DataError as e:
                errors.append(str(e))
                continue
            if rx.id in ids:
                errors.append(f"reaction id {rx.id} twice: {ids[rx.id]} / {rx.equation}")
            ids[rx.id] = rx.equation
    if errors:
        raise DataError("\n".join(errors))
    files = {name: to_csv(CHEM_HEADER, [chem_row(c) for c in lst])
             for name, lst in chem_lists.items()}
    files.update({name: to_csv(RXN_HEADER, [rxn_row(r) for r in lst])
                  for name, lst in rxn_lists.items()})
    counts = {name: len(lst) for name, lst in {**chem_lists, **rxn_lists}.items()}
    return files, estimates_markdown(chems), counts


def estimates_markdown(chems: dict[str, Chem]) -> str:
    lines = ["| Chemical | Estimated |", "|---|---|"]
    for ch in chems.values():
        if ch.estimated:
            lines.append(f"| {ch.id} ({ch.name}) | {', '.join(ch.estimated)} |")
    return "\n".join(lines)


BEGIN, END = "<!-- estimates:begin -->", "<!-- estimates:end -->"


def with_estimates(doc: str, table: str) -> str:
    head, _, rest = doc.partition(BEGIN)
    _, _, tail = rest.partition(END)
    return f"{head}{BEGIN}\n{table}\n{END}{tail}"


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    try:
        files, estimates, counts = build()
    except DataError as e:
        print(f"generate: {e}", file=sys.stderr)
        return 1
    doc_path = ROOT / "docs" / "data-sources.md"
    doc = doc_path.read_text(encoding="utf-8") if doc_path.exists() else ""
    outputs = {ROOT / "CSV" / name: text for name, text in files.items()}
    if BEGIN in doc:
        outputs[doc_path] = with_estimates(doc, estimates)
    stale = [p for p, text in outputs.items()
             if not p.exists() or p.read_bytes() != text.encode("utf-8")]
    if args.check:
        for p in stale:
            print(f"generate: {p.relative_to(ROOT)} is out of date", file=sys.stderr)
        return 1 if stale else 0
    for p in stale:
        p.write_bytes(outputs[p].encode("utf-8"))
    for name, n in counts.items():
        print(f"{name}: {n} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
