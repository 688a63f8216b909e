/*
 * Draws the menu under the title's cover and turns keys into a chosen entry. The labels, the
 * cursor, the tick and the choice all go through rows(), which asks for a save each time, so the
 * same option can mean different entries with and without one. The labels are text objects that
 * change when save_text() runs again, while the rest is drawn in each frame.
 */
#include "core/front_end/title_menu.h"

#include <span>

#include "art/core.h"
#include "audio/core.h"
#include "core/core.h"
#include "core/front_end/title_texts.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/typewriter.h"

namespace {

// Behind the title's cover, which is at 0.
constexpr double picture_depth = 10;
// A smaller depth is nearer the viewer, so the labels lie over the picture and still under the
// cover.
constexpr double label_depth = 5;

struct Row {
  TitleEntry entry;
  Bilingual label;  // its first blank is where the cursor stands
};

constexpr Row rows_with_save[] = {
    {TitleEntry::full_battles, {" Full battles", " 全部战斗"}},
    {TitleEntry::resume, {" Continue", " 继续"}},
    {TitleEntry::reset, {" Reset", " 重置"}},
    {TitleEntry::english, {" English", " English"}},
    {TitleEntry::about, {" About", " 关于"}},
    {TitleEntry::quit, {" Quit", " 退出"}},
};

constexpr Row rows_without_save[] = {
    {TitleEntry::full_battles, {" Full Battles", " 全部战斗"}},
    {TitleEntry::start, {" Start", " 开始"}},
    {TitleEntry::english, {" English", " English"}},
    {TitleEntry::about, {" About", " 关于"}},
    {TitleEntry::quit, {" Quit", " 退出"}},
};

std::span<const Row> rows() {
  if (save_exists()) return rows_with_save;
  return rows_without_save;
}

constexpr double rows_left = 400;
double row_top(std::size_t row) { return 200 + 35.0 * static_cast<double>(row); }

void place_label(std::string text, double x, double y) {
  set_menu_text_static(std::move(text), x, y, {.star = false, .shadow = true}).depth = label_depth;
}

void draw_with_shadow(Sprite sprite, double frame, double x, double y) {
  draw_sprite(sprite, x + 2, y + 2, {.frame = frame, .tint = colors::black, .alpha = 0.6});
  draw_sprite(sprite, x, y, {.frame = frame});
}

}  // namespace

void obj_save_ico::on_create() {
  depth = picture_depth;
  save_text();
}

void obj_save_ico::save_text() {
  destroy_all<menu_text_static>();
  const std::span<const Row> menu = rows();
  for (std::size_t row = 0; row < menu.size(); ++row) {
    place_label(tr(menu[row].label), rows_left, row_top(row));
  }
  if (save_exists()) {
    place_label(load_save_data().title_text(), 60, 200);
  } else {
    place_label(key_help(), 30, 200);
  }
  picture = Surface::load(save_picture_file());
  // The panning starts over with the newly loaded picture.
  timer = 0;
}

void obj_save_ico::move_cursor() {
  const int step = key_pressed(Key::down) ? 1 : key_pressed(Key::up) ? -1 : 0;
  if (step == 0) return;
  const int row_count = static_cast<int>(rows().size());
  // Adding row_count keeps the sum from going negative: Up from row 0 of 6 gives (0 - 1 + 6) % 6 =
  // 5, the last row.
  option = (option + step + row_count) % row_count;
  mm_play(snd_select);
}

TitleEntry obj_save_ico::chosen() const {
  const std::span<const Row> menu = rows();
  // The remainder keeps the index inside the table: an option of 5 in the table of 5 rows gives
  // row 0.
  return menu[option % menu.size()].entry;
}

void obj_save_ico::on_draw() {
  if (save_exists()) {
    draw_picture();
    draw_sprite(spr_save_bg_mask, 320, 240);
  } else {
    draw_sprite(spr_title_backdrop, 320, 240);
  }
  const std::span<const Row> menu = rows();
  // The tick follows its entry, which is row 3 with a save and row 2 without. Both tables must
  // hold it, or the tick would land below the last row.
  const auto english_row = std::ranges::find(menu, TitleEntry::english, &Row::entry) - menu.begin();
  draw_with_shadow(spr_tick, gs().english, 550, row_top(english_row) + 17);
  draw_with_shadow(spr_soul, 0, rows_left, row_top(option) + 15);
}

/// A magnified window that circles over the picture. Its circle passes the picture's right and
/// bottom edges, so mirror images lie beyond them.
void obj_save_ico::draw_picture() const {
  if (!picture) return;
  constexpr double zoom = 1.5;
  // One circle takes about 314 frames, and the opacity swings between 0.5 and 0.9 twice in that
  // time.
  const double left = 160 + 160 * std::sin(timer / 50.0) / zoom;
  const double top = 120 + 120 * std::cos(timer / 50.0) / zoom;
  const double opacity = 0.7 + 0.2 * std::sin(timer / 25.0);
  for (const int across : {1, -1}) {
    for (const int down : {1, -1}) {
      // An upright copy starts at -left. A mirrored one starts at twice the screen's width less
      // left and runs backwards, so the two meet at the picture's right edge; the same holds
      // downwards.
      const Point corner{(1 - across) * screen_width - left, (1 - down) * screen_height - top};
      picture->draw_part(whole_screen, corner.x * zoom, corner.y * zoom,
                         {.scale_x = across * zoom, .scale_y = down * zoom, .alpha = opacity});
    }
  }
}
