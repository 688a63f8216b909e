#pragma once

#include "runtime/instance.h"

/// Draws someone who stands on the roof: dark against the moon, over the shadow that it casts.
void draw_in_moonlight(const Instance& figure);

/// Whether a point lies past the front edge of the roof or of its stairs.
bool over_roof_edge(Point point);
