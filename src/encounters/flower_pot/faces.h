// The frames of the two who first meet Imp, in battle and as portraits.
#pragma once

namespace pot_faces {
enum : int {
  smiling,
  winking,
  doubtful,
  proud,
  alarmed,
  sulking,
  hollow,
  cackling,
  sneering,
  struck
};
}

namespace plantern_faces {
enum : int { kindly, beaming, stern, worried };
}
