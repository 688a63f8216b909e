#pragma once

#include "core/walker.h"

/// Imp on foot. He walks, leads the camera and opens the menu, and his encounter alarm blinks the
/// screen on the way into a battle. A scene moves him by his speed.
class obj_imp_overworld : public Kind<obj_imp_overworld, Walker> {
  enum EncounterAlarm { blink_on = 1, blink_off, blink_on_again, vanish };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_draw() override;

  void lead_camera() const;
  void walk();
  bool can_step(Point step, Point probe) const;
  void face(int across, int down);
  void animate();

  void begin_encounter();
  void blink(bool shown, EncounterAlarm next);
  void leave_for_battle();
  void return_from_battle();

  int walk_ticks = 0;
};

/// The walker, who must be there.
inline Walker& walker() { return the<Walker>(); }

/// Whether the arrows move him now.
bool walker_is_free();
