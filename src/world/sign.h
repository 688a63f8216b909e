#pragma once

#include <string>

#include "world/sentence_script.h"

/// Anything that answers when the walker faces it and presses confirm. It plays its script, unless
/// a child takes the `addressed` alarm for itself. It needs a sprite or a mask to be found by.
class obj_sign : public Kind<obj_sign, sentence_script> {
 public:
  enum SignAlarm { addressed = show_entry };

 protected:
  void on_create() override;
  void on_step() override;

 private:
  bool faced_by_walker() const;
};

/// A text to read. The room's picture shows what it is written on.
class obj_sign_dialog : public Kind<obj_sign_dialog, obj_sign> {
 public:
  void write(std::string text);

 private:
  void on_create() override;
};

/// `stretch` is its width in cells.
void place_sign(Point place, std::string text, double stretch = 1);
/// The sign that closes every unfinished road.
void place_works_sign(Point place);
