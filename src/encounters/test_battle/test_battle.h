#pragma once

/// A room for trying the frame out: three dummies, no script and no attacks.
void build_battle_test();
