#include "apparatus/Register.h"

#include "apparatus/iDropper.h"
#include "apparatus/iHeater.h"
#include "apparatus/iStructure.h"
#include "apparatus/iTripod.h"
#include "apparatus/iTube.h"
#include "bench/iFactory.h"

void registerApparatus(iFactory& factory)
{
    // One line per apparatus view, as the vessel registers itself.
    iHeater::registerKinds(factory); // "iHeater1" (alcohol lamp), "iHeater2" (Bunsen burner)
    iStructure::registerKind(factory); // "iStructure" (steel stand with its ring clamp)
    iTripod::registerKind(factory); // "iTripod"
    iTube::registerKind(factory); // "iTube" (connecting tube)
    iDropper::registerKind(factory); // "iDropper" (the panel's one dropper)
}
