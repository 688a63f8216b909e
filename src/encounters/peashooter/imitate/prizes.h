// What the imitated slot machine pays. None of it is swept away with the turn.
#pragma once

#include "runtime/geometry.h"

/// Hops in over the box, and bounces twice on its floor.
void drop_coin();
/// Aims at the soul, `wiggle` degrees off, then dashes and bursts into scraps.
void throw_candy(Point from, double wiggle);
/// Marks a column of the box, and then fills it.
void raise_rainbow();

/// Takes back the prizes that have not struck yet, and lets the coins fall through.
void withdraw_prizes();
