#pragma once
// The apparatus views of this folder (stands, ring clamps, tripods, burners, tubes, the dropper)
// enter the bench's factory here, by kind. The app calls it once at start-up, after the vessel's
// own registration; a new apparatus adds its line to registerApparatus and its row to the
// catalogue (chemdb/cVesselType.h), and the tray and the save code offer it from then on.

class iFactory;

void registerApparatus(iFactory& factory);
