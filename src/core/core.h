// What nearly every object kind needs: the runtime, the game's state and its small vocabulary.
#pragma once

#include "core/audio.h"
#include "core/fonts.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/palette.h"
#include "core/rooms.h"
#include "runtime/runtime.h"
