#pragma once

#include <vector>

#include "runtime/room.h"

/// Every room, in the order of Room.
std::vector<RoomPlan> room_order();
