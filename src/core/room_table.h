#pragma once

#include <string>

#include "core/rooms.h"

/// The place line of the save summary; "???" for most rooms.
std::string place_name(Room room);

/// Where the walker stands when play starts or resumes; (0, 0) in a room that has no such point.
Point spawn_point(Room room);
