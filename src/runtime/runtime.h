// What nearly every object kind needs of the runtime. Surfaces, particles and files have headers
// of their own.
#pragma once

#include "runtime/color.h"
#include "runtime/draw.h"
#include "runtime/geometry.h"
#include "runtime/input.h"
#include "runtime/kind.h"
#include "runtime/random.h"
#include "runtime/room.h"
#include "runtime/session.h"
#include "runtime/sound.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "runtime/utf8.h"
