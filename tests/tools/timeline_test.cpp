/*
 * Checks that a Timeline mark brings back the files as they were when it was made, first going
 * back and then forward again.
 */
#include "lookahead/timeline.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "runtime/runtime.h"
#include "support/test_game.h"

TEST(Timeline, EachMarkHasItsOwnFiles) {
  TestGame game;
  const std::string snapshot = temporary_file("snapshot");
  const std::string stray = temporary_file("stray");
  write_setting(Setting::OFT, 1);
  save_snapshot(snapshot);

  Timeline timeline;
  const Timeline::Mark before = timeline.mark();
  raise_setting(Setting::OFT);
  save_snapshot(snapshot);
  write_file(stray, "tried");
  const Timeline::Mark after = timeline.mark();
  // The settings now match neither mark, so what is read below must come from the marks: 1 without
  // the stray file, then 2 with it.
  delete_settings();

  timeline.return_to(before);
  EXPECT_EQ(read_setting(Setting::OFT), 1);
  EXPECT_FALSE(file_exists(stray));
  EXPECT_NO_THROW(load_snapshot(snapshot));
  game.wait(1);

  timeline.return_to(after);
  EXPECT_EQ(read_setting(Setting::OFT), 2);
  EXPECT_EQ(read_file(stray), "tried");
  EXPECT_NO_THROW(load_snapshot(snapshot));
}
