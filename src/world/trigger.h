#pragma once

#include "core/rooms.h"
#include "runtime/kind.h"

/// An unseen spot that rings its `fire` alarm when the free walker is within 20 pixels on both
/// axes: every second frame, for as long as that lasts. A child answers the alarm.
class obj_trigger : public Kind<obj_trigger> {
 public:
  enum Alarm { fire };

 protected:
  /// A line keeps level with the walker, so that he cannot get round it.
  enum class Reach { spot, horizontal_line, vertical_line, whole_room };
  Reach reach = Reach::spot;

  void on_create() override;
  void on_step() override;
  void on_draw() override;

 private:
  bool triggering = false;  // it fired in the last step
};

/// Carries the walker to another room, facing as he was.
class obj_trigger_warp : public Kind<obj_trigger_warp, obj_trigger> {
 public:
  Room room_target = Room::gate;
  double x_target = 0;
  double y_target = 0;

 private:
  enum WarpAlarm { arrive = 1 };

  void on_alarm(int which) override;
};
