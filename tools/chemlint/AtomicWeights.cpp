/*
 * Looks an element up by symbol and turns a miss into nullopt.
 */
#include "tools/chemlint/AtomicWeights.h"

#include "chemdb/cElements.h"

std::optional<double> AtomicWeights::of(std::string_view symbol)
{
    if (const cElement* e = cElements::bySymbol(symbol))
        return e->weight;
    return std::nullopt;
}
