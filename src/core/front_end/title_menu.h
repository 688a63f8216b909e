#pragma once

#include <optional>

#include "runtime/kind.h"
#include "runtime/surface.h"

enum class TitleEntry { full_battles, start, resume, reset, english, about, quit };

/// What lies under the title's cover: the panning picture, the labels, the tick and the cursor.
/// The entries depend on whether there is a save.
class obj_save_ico : public Kind<obj_save_ico> {
 public:
  bool panning = false;

  /// Makes the labels anew, in the current language, and loads the picture.
  void save_text();
  /// Answers Up and Down.
  void move_cursor();
  TitleEntry chosen() const;

 private:
  void on_create() override;
  void on_step() override { timer += panning; }
  void on_draw() override;
  void draw_picture() const;

  int option = 0;
  int timer = 0;
  std::optional<Surface> picture;
};
