#pragma once

#include "runtime/geometry.h"

/// After `delay` frames, moves the view by `first_step` and then half a pixel less in every frame,
/// heedless of the room's edges. Answers with the frames from now to the first still one.
int pan_view(Point first_step, int delay = 1);
