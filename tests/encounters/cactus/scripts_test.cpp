/*
 * Opens each scene's room in a new TestBattle and compares the outline of one turn's script row
 * with a fixed string, so an added, lost or moved entry shows as a text difference.
 */
#include <gmock/gmock.h>

#include "support/test_battle.h"

namespace {

TEST(CactusScripts, KeepTheirShape) {
  const struct {
    const char* room;
    int turn;
    const char* row;
  } scenes[] = {
      {"sun_shroom_battle", 1, "#box0 S3 > S3 S3 S3 #r #b S1 S1 #d S1 S1 S1 S2 S2 S2 S2(20) #re"},
      {"cactus_ge_battle", 10, "S1 S1 #w S0 #c S1 S1 S1 S1 S2(20) #d"},
  };
  for (const auto& scene : scenes) {
    TestBattle battle(scene.room);
    EXPECT_EQ(outline(encounter().script().at(scene.turn)), scene.row);
  }
}

}  // namespace
