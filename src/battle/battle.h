// What a battle's own files need of the engine.
#pragma once

#include "battle/arena.h"
#include "battle/battle_frame.h"
#include "battle/blackout.h"
#include "battle/body.h"
#include "battle/bullet.h"
#include "battle/director.h"
#include "battle/encounter.h"
#include "battle/enemy_record.h"
#include "battle/fight.h"
#include "battle/hit.h"
#include "battle/script.h"
#include "battle/soul.h"
#include "battle/turns.h"
#include "core/core.h"
