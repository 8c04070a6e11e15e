// Snapshots of the heating apparatus as the window draws them.

#include "HeatFixture.h"

namespace {

TEST_F(HeatFixture, BusyBenchSnapshot)
{
    iStructure* s = stand({ 260, 640 });
    iHeater* b = burner(2, { 100, 700 });
    onBase(b, s);
    iDevice* flask = vessel("Boiler", { 600, 700 });
    water(flask, 150);
    inRing(flask, s);
    b->iDoIgn(true);

    // This stand is further back than the first, at y 560 instead of 640, so the picture also
    // shows the apparatus at a smaller depth scale.
    iStructure* s2 = stand({ 560, 560 });
    iHeater* lamp = burner(1, { 300, 700 });
    onBase(lamp, s2);
    iDevice* tube = vessel("TT", { 700, 700 });
    inRing(tube, s2);
    lamp->iDoIgn(true);

    iTripod* t = tripod({ 820, 660 });
    // The burner has to be in place before the tripod's hit test, which is what takes it in.
    iHeater* b2 = burner(2, { 820, 635 });
    t->iTestHit();
    iDevice* beaker = vessel("Bowl", { 900, 700 });
    onTop(beaker, t);
    b2->iDoIgn(true);

    burner(1, { 420, 720 })->iDoIgn(true);
    burner(2, { 470, 730 });
    tick(30);
    snapshot(QStringLiteral("heat_look"));
}

} // namespace
