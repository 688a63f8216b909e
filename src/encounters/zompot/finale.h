// After the final blow: Zompot's rebirth, its last offer, and the two endings.
#pragma once

/// In `frames` the final blow lands, and Zompot starts to talk.
void start_finale(int frames);
