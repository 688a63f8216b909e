// What stands in front of what in the final battle, from the back to the front. The box's fill is
// at 2, its frame at 0 and typed text at -10, but for the call for help. The glitches tear the
// boiler and nothing nearer, so the face, the words and whatever must be dodged stay sharp.
#pragma once

namespace layers {
inline constexpr double faint_static = 6;
inline constexpr double red_warning = 5;  // the machine comes down against it, in silhouette

inline constexpr double wire = 1.9;
inline constexpr double pine = 1.8;
inline constexpr double fog = 1.7;
inline constexpr double arm = 1.6;
inline constexpr double hand = 1.5;
inline constexpr double fog_machine = 1.4;
inline constexpr double upper_jaw = 1.3;
inline constexpr double lower_jaw = 1.2;
inline constexpr double jaw_eye = 1.1;
inline constexpr double tv = 1;

inline constexpr double glitch = 0.5;
inline constexpr double head = 0.25;
inline constexpr double under_frame = 0.1;
inline constexpr double over_frame = -1;
inline constexpr double thrower = -5;
inline constexpr double hud = -15;
inline constexpr double souls = -20;
inline constexpr double button = -100;
inline constexpr double bullet = -150;
inline constexpr double call_for_help = -200;  // read through the attack it was made in
inline constexpr double flash = -900;
inline constexpr double save_notice = -2000;
inline constexpr double last_words = -10001;  // the boss's, never hidden by the soul
}  // namespace layers
