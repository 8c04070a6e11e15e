#pragma once
// The label menu's choice, which applies to every vessel at once: labels on or off and the
// quantity shown. The control panel owns it and stores it with its settings; the vessels' data
// labels read it every frame.

struct iLabelChoice {
    bool iShowLabel = false; ///< labels shown
    int LabelType = 0; ///< 0 none, 1 mass, 2 volume, 3 amount, 4 temperature, 5 concentration
};
