#pragma once

/// A pillar that stands on (x, y), upright at angle 0. It counts down each time it is drawn: a
/// warning line from `count` to 0, then the pillar, which fades from `end_count` on.
void create_rainbow(double x, double y, double angle, int count, int end_count);
