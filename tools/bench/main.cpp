// tuskmere_bench [SCRIPT...]: times the scenes of the given driver scripts. With none, it takes
// every measure, and its scenes are those of the longest playthroughs. It fails when a figure
// misses its target. Frames are judged by how they compare with the same loads drawn bare between
// them, so that a busy machine weighs on both, if not alike (the README says how); only the worst
// frame, the first frame and the rate without pictures are held to absolute figures.
#include <iostream>

#include "bench/scenes.h"
#include "bench/stress.h"

namespace {

bool measure_everything() {
  std::vector<std::string> playthroughs;
  for (const char* name : {"new_game_story", "bowling_to_the_last_key", "sunflower_struck_down",
                           "sun_shroom_struck", "peashooter_to_the_end", "marigold_to_the_curtain",
                           "fume_to_the_white_screen", "zompot_help_ending", "ending_agree"}) {
    playthroughs.push_back(std::string(PLAYTHROUGHS "/") + name + ".drive");
  }
  bool passed = time_start();
  passed &= watch_memory();
  passed &= stress_runtime();
  passed &= time_scenes(playthroughs);
  return passed;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return (argc > 1 ? time_scenes({argv + 1, argv + argc}) : measure_everything()) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
