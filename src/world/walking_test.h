#pragma once

/// A yard for trying out the walk. No road of the game leads here.
void build_walking_test();
