#pragma once
// Stand or tripod model: a name, kind and type for the registry and the save code.

#include "core/cObject.h"

class cStructure : public cObject { };
