/*
 * Slides the view with a shrinking step: pan_view gives a ViewPan the length and heading of the
 * first step, and its alarm moves the view, shortens the length and sets itself again until
 * nothing is left.
 */
#include "world/view_pan.h"

#include "runtime/runtime.h"

namespace {

constexpr double slowing = 0.5;

class ViewPan : public Kind<ViewPan> {
 public:
  enum Alarm { advance };
  double view_move_cnt = 0;
  double direction = 0;

 private:
  void on_alarm(int) override {
    const Point step = polar(view_move_cnt, direction);
    view().x += step.x;
    view().y += step.y;
    view_move_cnt -= slowing;
    if (at_most(view_move_cnt, 0)) return destroy();
    alarm[advance] = 1;
  }
};

}  // namespace

int pan_view(Point first_step, int delay) {
  auto& pan = create<ViewPan>();
  pan.view_move_cnt = distance({}, first_step);
  pan.direction = heading_between({}, first_step);
  pan.alarm[ViewPan::advance] = delay;
  // A first step of 4 makes eight moves, from 4 down to 0.5, so with a delay of 1 the answer is 9.
  return delay + static_cast<int>(std::ceil(pan.view_move_cnt / slowing));
}
