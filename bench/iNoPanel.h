#pragma once
// The bench's own panel until the real one is installed: it answers every question with nothing.

#include "bench/iPanel.h"

class iNoPanel final : public iPanel { };
