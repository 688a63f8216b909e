#include "world/walking_test.h"

#include "art/world.h"
#include "world/tunnel.h"
#include "world/world.h"

namespace {

/// The tunnel shows while the walker stands in the nook of the low wall.
class TestYard : public Kind<TestYard, OverworldRoom> {
  void on_step() override {
    constexpr Rect nook{120, 320, 160, 400};
    const Walker* imp = first<Walker>();
    the<obj_3d_view>().draw = imp && nook.contains(imp->position());
  }
};

}  // namespace

void build_walking_test() {
  create<TestYard>().lay_out(spr_room_walking_test, map_walking_test);
  create<obj_3d_view>().draw = false;
  open_room();
}
