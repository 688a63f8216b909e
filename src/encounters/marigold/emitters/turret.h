#pragma once

/// A turret that flies from the top of the screen to (x, y) and keeps facing the soul. So many
/// times it waits, opens and fires its volleys, each a fan of bolts; then it backs away.
void create_gun_shot(double x, double y, int volleys, int bolts, int wait, int firings);
