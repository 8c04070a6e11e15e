// The formula texts of the database: ring glyphs and reaction equations.

#include "chemdb/CGN.h"
#include "chemdb/cDb.h"
#include "chemdb/iSubscriptor.h"

std::string cDb::iSb(const std::string& id) const
{
    const CGN::Ring* r = CGN::ring(id);
    return r ? CGN::utf8(r->glyph) : std::string();
}

double cDb::iSbs(const std::string& id) const
{
    const CGN::Ring* r = CGN::ring(id);
    return r ? r->factor : 1.0;
}

namespace {

/// One side's chemical: its glyph element, or its display formula with subscript digits. A
/// product the chemical table does not hold shows its identifier, so the equation keeps it.
std::string term(const cDb& db, const std::string& id, bool small)
{
    const cChem* c = db.chem(id);
    const std::string shown = c ? c->htmlnm : id;
    if (const CGN::Ring* r = CGN::ring(id)) {
        // The ring is chosen by the identifier: a display formula written differently must not
        // make the compound vanish from the equation.
        const CGN::Ring* byName = CGN::ring(shown);
        const char32_t glyph = byName ? byName->glyph : r->glyph;
        return "<font size='" + CGN::NumText((small ? 11 : 60) * r->factor) + "'>"
            + CGN::utf8(glyph) + "</font>";
    }
    return CGN::Escape(iSubscriptor::iSub(shown));
}

std::string coefText(double k)
{
    return k == 1 ? std::string() : CGN::NumText(k);
}

} // namespace

std::string cDb::iGetFml(const std::string& rawId, bool small) const
{
    // A record kept under a chemical paired with itself is written as it is; without one, the
    // pair stands for the lone chemical's reaction.
    std::string id = rawId;
    const std::size_t cut = id.find('_');
    if (!reaction(id) && cut != std::string::npos && id.find('_', cut + 1) == std::string::npos
        && id.compare(0, cut, id, cut + 1, std::string::npos) == 0)
        id.resize(cut);
    const cRct* x = reaction(id);
    if (!x)
        return {};
    std::string out;
    for (std::size_t k = 0; k < x->cA.size(); ++k) {
        const std::string& a = x->cA[k];
        const double n = x->coefOf(a);
        if (a.empty() || n == 0)
            continue;
        if (k != 0)
            out += " + ";
        out += coefText(n) + term(*this, a, small);
    }
    if (!x->cata.empty() && x->cataN != 0) {
        out += " + ";
        if (x->cataN > 1)
            out += CGN::NumText(x->cataN);
        out += iSubscriptor::iSub("H2O");
    }
    out += " = ";
    for (std::size_t k = 0; k < x->cP.size(); ++k) {
        if (k != 0)
            out += " + ";
        const std::string& p = x->cP[k];
        out += coefText(x->coefOf(p)) + term(*this, p, small);
    }
    return out;
}

std::string cDb::iFmlText(const std::string& id, bool small) const
{
    std::string out = iGetFml(id, small);
    if (!out.empty())
        return out;
    std::size_t from = 0;
    while (from < id.size()) {
        std::size_t cut = id.find('_', from);
        if (cut == std::string::npos)
            cut = id.size();
        if (cut > from) {
            if (!out.empty())
                out += " + ";
            out += term(*this, id.substr(from, cut - from), small);
        }
        from = cut + 1;
    }
    return out;
}
