#pragma once

#include "runtime/engine.h"

/// TUSKMERE, as the runtime needs to know it.
GameDefinition tuskmere();
