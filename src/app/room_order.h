#pragma once

#include <vector>

#include "runtime/room.h"

/// Every room, in the order of Room, as core/rooms.h lists them.
std::vector<RoomPlan> room_order();
