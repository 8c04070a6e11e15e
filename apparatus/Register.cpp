#include "apparatus/Register.h"

#include "bench/iFactory.h"

void registerApparatus(iFactory& factory)
{
    // One line per apparatus view, as the vessel registers itself:
    //   factory.registerKind("iTripod", ...);
    static_cast<void>(factory);
}
