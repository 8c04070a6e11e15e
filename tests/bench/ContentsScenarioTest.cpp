// End-to-end scenes of contents on screen: layered liquids over a solid, a precipitate that
// clouds and settles, a burning dish, the foam column. Each writes its final frame when
// KOLBRIN_SNAPSHOT_DIR is set.

#include "ContentsFixture.h"

#include "bench/AirBubble.h"
#include "bench/Elephant.h"
#include "bench/iFire.h"

namespace {

using Scenario = ContentsFixture;

TEST_F(Scenario, WaterOilAndASolid)
{
    iDevice* b = placeVessel("Beaker1", {420, 600});
    add(b, "H2O", 100);
    add(b, "C8H18", 35);
    add(b, "SiO2", 80);
    tick(120);
    for (iSub* s : b->layers().layers())
        std::printf("%s state %d y %.1f h %.1f z %.0f vol %.2f op %.2f fr %d\n", s->cM->cName.c_str(),
                    s->cM->cState, s->y(), s->bodyHeight(), s->zValue(), s->cM->cVol, s->opacity(), s->currentFrame());
    snapshot("contents_layers");
}

}  // namespace
