/*
 * Starts the town's tune unless it is already sounding, so a new room does not restart it.
 */
#include "world/unsodded/unsodded.h"

#include "audio/world.h"
#include "core/audio.h"

void TownRoom::play_music() {
  if (!sound_playing(mus_unsodded)) mm_play(mus_unsodded);
}
