// A room of the overworld is a picture, a map of its cells, and a few hooks:
//
//     class Orchard : public Kind<Orchard, OverworldRoom> {
//       void play_music() override { mm_play(mus_orchard); }
//     };
//
//     void build_orchard() {
//       create<Orchard>().lay_out(spr_room_orchard, map_orchard, {{Room::gate, {300, 45}}});
//       place_sign({220, 180}, tr("No scrumping.", "禁止偷果。"));
//       open_room();
//     }
#pragma once

#include <string_view>
#include <vector>

#include "core/effects/screen_cover.h"
#include "core/rooms.h"
#include "runtime/kind.h"

inline constexpr double cell_size = 40;

/// A row of warp tiles. Each tile's arrival lies a cell to the right of the one before.
struct Door {
  Room target;
  Point arrival;
};

/// Draws the room's picture, and answers for whatever the room does its own way.
class OverworldRoom : public Kind<OverworldRoom> {
 public:
  /// Sizes the room and places its box, its walls (`#`), its lowered spikes (`^`) and its warps
  /// (`w`). The map's rows of warps take the doors in reading order.
  void lay_out(Sprite picture, std::string_view cells, const std::vector<Door>& doors = {});

  /// On entry, after a battle and after a puzzle.
  virtual void play_music() {}
  /// The walker has come back from a battle, and is walking again.
  virtual void on_return() {}
  /// How far the walker sinks in a step to the right that ends at this x. A step to the left rises
  /// as far.
  virtual double slope_at(double /*x*/) const { return 0; }
  virtual void draw_walker(const Instance& walker) const;
};

void play_bgm();

/// Ends a room's build: the walker is free, the room fades in and its music plays.
void open_room();

/// A wall: one cell unless it is stretched. It stops the walker and nothing else.
class obj_block : public Kind<obj_block> {
 protected:
  void on_create() override;
};

/// The fade from black with which a room opens.
class black4 : public Kind<black4, ScreenCover> {
  void on_create() override { start({.alpha = 1, .fade = -0.05, .depth = -100}); }
};
