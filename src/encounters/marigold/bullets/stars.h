// Stars, and the shells that burst into rings of them.
#pragma once

void create_star(double x, double y, double heading, double speed, double spin);

/// A harmless shell that comes from far back along `heading`, gathers speed, and bursts near
/// (x, y) into a ring of stars, the first of which flies toward `first_star`.
void create_stormstar(double x, double y, double heading, double top_speed, double spin, int stars,
                      double first_star);
