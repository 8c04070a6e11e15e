#pragma once
// Tube model: a name, kind and type for the registry and the save code; its step does nothing.

#include "core/cObject.h"

class cTube : public cObject { };
