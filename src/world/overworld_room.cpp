/*
 * Turns a room's text map into its objects. The map is cut into runs of like cells, which size the
 * room and become walls, spikes and warps; other letters take up space and place nothing. Opening
 * the room then frees the walker and plays its music, so the room must be created first.
 */
#include "world/overworld_room.h"

#include <stdexcept>

#include "art/world.h"
#include "core/box.h"
#include "core/core.h"
#include "world/spikes.h"
#include "world/trigger.h"

namespace {

constexpr double picture_depth = 2000;

/// Like cells side by side in one row of a map.
struct CellRun {
  char letter;
  Rect area;

  int length() const { return static_cast<int>(area.width() / cell_size); }
  Point center_of(double cell) const {
    return {area.left + (cell + 0.5) * cell_size, area.top + cell_size / 2};
  }
};

std::vector<CellRun> runs_of(std::string_view cells) {
  std::vector<CellRun> runs;
  Point corner;
  for (const char letter : cells) {
    if (letter == '\n') {
      corner = {0, corner.y + cell_size};
      continue;
    }
    // A new row always starts a new run, which also keeps back() off an empty list. The row "##w"
    // gives a # run from 0 to 80 and a w run from 80 to 120.
    if (corner.x == 0 || runs.back().letter != letter) {
      runs.push_back({letter, rect_at(corner.x, corner.y, 0, cell_size)});
    }
    runs.back().area.right = corner.x += cell_size;
  }
  return runs;
}

void place_wall(const CellRun& run) {
  // One stretched block: for three cells it stands on the middle one, 60 pixels in, at scale 3.
  create<obj_block>(run.center_of((run.length() - 1) / 2.0)).scale_x = run.length();
}

void place_spikes(const CellRun& run) {
  for (int cell = 0; cell < run.length(); ++cell) create<obj_spiketile_off>(run.center_of(cell));
}

void place_warps(const CellRun& run, const Door& door) {
  for (int cell = 0; cell < run.length(); ++cell) {
    auto& warp = create<obj_trigger_warp>(run.center_of(cell));
    warp.room_target = door.target;
    warp.x_target = door.arrival.x + cell * cell_size;
    warp.y_target = door.arrival.y;
  }
}

}  // namespace

void OverworldRoom::lay_out(Sprite picture, std::string_view cells,
                            const std::vector<Door>& doors) {
  sprite = picture;
  depth = picture_depth;
  create<box>();

  const std::vector<CellRun> runs = runs_of(cells);
  // The last run sets the size, so the map must not be empty and its last row must reach the
  // room's full width.
  set_room_size(runs.back().area.right, runs.back().area.bottom);
  // Checked before placing, so that door++ cannot pass the end.
  if (std::ranges::count(runs, 'w', &CellRun::letter) != std::ssize(doors)) {
    throw std::logic_error("The room's doors do not match its map.");
  }
  auto door = doors.begin();
  for (const CellRun& run : runs) {
    if (run.letter == '#') place_wall(run);
    if (run.letter == '^') place_spikes(run);
    if (run.letter == 'w') place_warps(run, *door++);
  }
}

void OverworldRoom::draw_walker(const Instance& walker) const {
  draw_sprite(spr_walker_shadow, walker.x, walker.y - 2);
  walker.draw_self();
}

void play_bgm() {
  if (OverworldRoom* room = first<OverworldRoom>()) room->play_music();
}

void open_room() {
  gs().whoseTurn = WhoseTurn::walking;
  create<black4>();
  play_bgm();
}

void obj_block::on_create() {
  sprite = spr_block;
  depth = 1000;
}
