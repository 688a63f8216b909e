#pragma once

/// A top hat that flies in along `heading` and stops 50 pixels short of (x, y). After `wait`
/// frames it fires one beam, and recoils with it.
void create_gun_blaster(double x, double y, double heading, int wait, double width);
