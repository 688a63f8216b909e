// What nearly every room and scene of the overworld needs.
#pragma once

#include "core/core.h"
#include "world/figure.h"
#include "world/heart.h"
#include "world/overworld_room.h"
#include "world/save_point.h"
#include "world/sentence_script.h"
#include "world/sign.h"
#include "world/trigger.h"
#include "world/view_pan.h"
#include "world/walker.h"
