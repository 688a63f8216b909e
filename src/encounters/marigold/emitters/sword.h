#pragma once

/// After `delay` frames a sword appears, draws back and slashes once across `angle`. A `side` of
/// -1 mirrors it.
void create_sword(double x, double y, double angle, int side, int delay);
