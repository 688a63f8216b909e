/*
 * Plays tracks and effects through the mixer and checks their position, their end and their
 * loudness. MusicTest attaches a Recorder as the card or none at all, by its parameter; MixTest
 * reuses that fixture with the card, since it measures the recorded samples. play_for records one
 * frame's worth of sound from the card, then lets the game run one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/battle.h"
#include "audio/core.h"
#include "platform/speakers.h"
#include "support/bare_game.h"

namespace {

/// Runs with a sound card when the parameter is true.
class MusicTest : public testing::TestWithParam<bool> {
 protected:
  MusicTest() { game.engine().mixer.attach(card.get()); }

  void play_for(int frames) {
    for (int i = 0; i < frames; ++i) {
      // One frame's share of the samples is taken per game frame, which keeps the card's clock in
      // step with the game's.
      if (card) card->record(Recorder::rate / frames_per_second, recording);
      game.wait(1);
    }
  }

  // Declared before `game` and so destroyed after it, because the game's mixer holds a plain
  // pointer to the card.
  std::unique_ptr<Recorder> card = GetParam() ? Recorder::open() : nullptr;
  std::vector<std::int16_t> recording;
  TestGame game{bare_game()};
};

TEST_P(MusicTest, ATrackPlaysPausesSeeksAndEnds) {
  play_sound(mus_tale);
  // Pitch 0 plays at normal speed: 30 frames, one second, bring the position to 1.
  set_sound_pitch(mus_tale, 0);
  EXPECT_TRUE(sound_playing(mus_tale));
  play_for(30);
  EXPECT_NEAR(sound_position(mus_tale), 1, 0.01);

  pause_sound(mus_tale);
  play_for(30);
  EXPECT_TRUE(sound_playing(mus_tale));
  resume_sound(mus_tale);
  set_sound_pitch(mus_tale, 4);
  play_for(30);
  // One second at normal speed, none while paused and one at pitch 4 make 1 + 4 = 5.
  EXPECT_NEAR(sound_position(mus_tale), 5, 0.02);

  set_sound_pitch(mus_tale, 1);
  set_sound_position(mus_tale, 91);
  // From 91, 28 frames lead to about 91.93 and 4 more to about 92.07; the track has to end in
  // between.
  play_for(28);
  EXPECT_TRUE(sound_playing(mus_tale));
  play_for(4);
  EXPECT_FALSE(sound_playing(mus_tale));
}

TEST_P(MusicTest, AFileLoadedByNameLoopsUntilStopped) {
  const Sound danger = load_sound("sound/danger.ogg");
  loop_sound(danger);
  play_for(static_cast<int>(game.engine().mixer.track(danger).seconds * 30) + 10);
  EXPECT_TRUE(sound_playing(danger));
  stop_sound(danger);
  EXPECT_FALSE(sound_playing(danger));
  EXPECT_THROW(load_sound("sound/absent.ogg"), FatalError);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutACard, MusicTest, testing::Bool());

class MixTest : public MusicTest {
 protected:
  int peak() const {
    const auto [low, high] = std::ranges::minmax(recording);
    // The minus sign works on an int, so a sample of -32768 gives 32768 without overflow. The
    // recording must not be empty.
    return std::max<int>(-low, high);
  }
};

TEST_P(MixTest, MusicFollowsTheCardAndNotTheFrames) {
  play_sound(mus_tale);
  // Frames pass here, but nothing is recorded from the card, so the track stays at 0.
  game.wait(60);
  EXPECT_EQ(sound_position(mus_tale), 0);
}

TEST_P(MixTest, AHailOfEffectsNeitherClipsNorStopsTheMusicAndGainSilences) {
  play_sound(mus_tale);
  for (int frame = 0; frame < 30; ++frame) {
    for (int copy = 0; copy < 20; ++copy) play_sound(snd_boom);
    play_for(1);
  }
  EXPECT_GT(peak(), 3000);
  EXPECT_LT(peak(), 32767);
  EXPECT_NEAR(sound_position(mus_tale), 1, 0.01);

  stop_sound(snd_boom);
  set_sound_gain(mus_tale, 0);
  play_for(5);
  // Drops the frames recorded around the change, so that the peak covers the silenced part alone.
  recording.clear();
  play_for(5);
  EXPECT_LT(peak(), 5);
}

TEST_P(MixTest, CopiesStartedTogetherSoundAsOneEvenOnACardAttachedLater) {
  play_sound(snd_boom);
  play_for(120);
  const int alone = peak();

  recording.clear();
  play_sound(snd_boom);
  play_sound(snd_boom);
  game.engine().mixer.attach(card.get());
  play_for(120);
  EXPECT_NEAR(peak(), alone, alone / 10);
}

TEST_P(MixTest, ALongEffectIsStillHeardSecondsLater) {
  play_sound(snd_noise);
  play_for(90);
  recording.clear();
  play_for(5);
  EXPECT_GT(peak(), 1000);
}

INSTANTIATE_TEST_SUITE_P(WithACard, MixTest, testing::Values(true));

}  // namespace
