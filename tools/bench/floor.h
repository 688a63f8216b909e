#pragma once

#include <memory>
#include <string_view>

#include "driver/headless.h"
#include "platform/bare_scenes.h"

/// How many bullets the stress scene and its floor draw.
inline constexpr int stress_bullets = 1000;

/// The stress scenes drawn bare, on the renderer that draws `game`, with the game's own pictures
/// of a bullet and its target.
std::unique_ptr<BareScenes> bare_scenes_for(HeadlessGame& game);

/// Prints `NAME  median M ms  p99 P ms  floor F ms  ratio R x (under L)`, and gives whether the
/// median is under `limit` times the floor.
bool judge(std::string_view name, const Spread& frames, double floor, double limit);
