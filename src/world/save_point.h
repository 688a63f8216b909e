#pragma once

#include <string>
#include <vector>

#include "core/palette.h"
#include "world/sign.h"

/// Says its lines, then offers to save.
class obj_save_point : public Kind<obj_save_point, obj_sign> {
 public:
  void write(const std::vector<std::string>& sentences);

 private:
  enum Alarm { open_box = 1, type_line, save, cancel };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_draw() override;
  void say(const Entry& entry) override;

  void offer_save() { alarm[open_box] = 1; }
  void save_game();

  bool saved = false;  // the result of a save is on the screen
  int timer = 0;
};

void place_save_point(Point place, const std::vector<std::string>& sentences = {});

/// The box with the last save's summary and the two options, without a cursor.
void show_save_box();
/// Replaces the box's labels.
void show_save_result(const std::string& summary, const std::string& result, Color color);
/// A save point's halo, `timer` frames into its pulse.
void draw_save_glow(Point place, int timer);
