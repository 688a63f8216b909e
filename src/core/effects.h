// The screen effects that every part of the game shares.
#pragma once

#include "core/effects/noise.h"
#include "core/effects/screen_capture.h"
#include "core/effects/screen_cover.h"
#include "core/effects/shaker.h"
