/*
 * Opens the SDL window, or a hidden one for offscreen use, and carries the player's input and the
 * game's wishes between the two. Polling drains SDL's event queue: keys go through a table, while
 * fingers and the mouse share a fixed set of touch slots and are mapped into the game's picture.
 * Wishes are compared with the state last applied, so the window is touched only when something
 * changed. Hints must be set before the display is made, because SDL reads them as it starts.
 */
#include "platform/display.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/sdl_renderer.h"

namespace {

const std::map<SDL_Keycode, Key> key_map{
    {SDLK_z, Key::z},          {SDLK_x, Key::x},          {SDLK_c, Key::c},
    {SDLK_m, Key::m},          {SDLK_RETURN, Key::enter}, {SDLK_KP_ENTER, Key::enter},
    {SDLK_LSHIFT, Key::shift}, {SDLK_RSHIFT, Key::shift}, {SDLK_LCTRL, Key::ctrl},
    {SDLK_RCTRL, Key::ctrl},   {SDLK_ESCAPE, Key::esc},   {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},    {SDLK_LEFT, Key::left},    {SDLK_RIGHT, Key::right},
    {SDLK_F4, Key::f4},        {SDLK_F8, Key::f8},        {SDLK_w, Key::w},
    {SDLK_f, Key::f},          {SDLK_v, Key::v},          {SDLK_r, Key::r},
    {SDLK_k, Key::k},          {SDLK_e, Key::e},          {SDLK_d, Key::d},
    {SDLK_y, Key::y},          {SDLK_t, Key::t},          {SDLK_u, Key::u},
    {SDLK_g, Key::g},          {SDLK_b, Key::b},
};

/// On a layout without Latin letters, a letter key counts by its place on the keyboard.
SDL_Keycode latin_code(const SDL_Keysym& key) {
  // Codes past z are taken for other alphabets: on a Russian layout the key in Z's place is 25
  // after A's and gives z. A Latin layout that moves its letters keeps its own codes.
  const bool letter_place = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  return letter_place && key.sym > SDLK_z ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

std::string file_url(const std::string& path) {
  std::string url = "file://";
  for (const unsigned char byte : path) {
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
    // Other bytes become a percent sign and two hex digits, so a space turns into %20. The
    // unsigned type keeps bytes above 127 valid for isalnum.
    url += std::isalnum(byte) || byte == '/' || byte == '.' ? std::string(1, byte) : escaped;
  }
  return url;
}

class SdlDisplay : public SdlRenderer {
 public:
  SdlDisplay(const std::string& caption, Uint32 flags) : SdlRenderer(caption, flags) {
    shown_.caption = caption;
    SDL_StopTextInput();  // or an input method would take Z, X and C for itself
  }

  void poll(Input& input) override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      switch (event.type) {
        case SDL_QUIT: input.request_close(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (const auto key = key_map.find(latin_code(event.key.keysym)); key != key_map.end()) {
            input.set_key(key->second, event.type == SDL_KEYDOWN);
          }
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Releases that happen while another window has the focus may never arrive, so keys
            // and touches would otherwise stay held.
            input.release_everything();
            pointers_ = {};
          }
          break;
        default: poll_pointer(input, event);
      }
    }
  }

  void obey(WindowState& wanted) override {
    if (wanted.caption != shown_.caption) SDL_SetWindowTitle(sdl_window(), wanted.caption.c_str());
    if (wanted.fullscreen != shown_.fullscreen) {
      SDL_SetWindowFullscreen(sdl_window(), wanted.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (wanted.page_to_open && SDL_OpenURL(file_url(*wanted.page_to_open).c_str()) != 0) {
      std::fprintf(stderr, "Could not open %s: %s\n", wanted.page_to_open->c_str(), SDL_GetError());
    }
    // Cleared before the copy, so that one request opens the page once.
    wanted.page_to_open.reset();
    shown_ = wanted;
  }

 private:
  // Stands for the mouse among the finger ids, so that it can hold a slot as a finger does.
  static constexpr SDL_FingerID mouse = -1;

  void poll_pointer(Input& input, const SDL_Event& event) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdl_window(), &width, &height);
    const auto press = [&](SDL_FingerID pointer, double x, double y) {
      // A pointer keeps the slot it already holds, or else takes the first empty one. When all are
      // taken the press is dropped, and its later release finds no slot and does nothing.
      auto slot = std::ranges::find(pointers_, pointer);
      if (slot == pointers_.end())
        slot = std::ranges::find(pointers_, std::optional<SDL_FingerID>());
      if (slot == pointers_.end()) return;
      *slot = pointer;
      const Rect area = picture_area(width, height);
      // Takes off the border around the picture, then its scale: with the picture shown at twice
      // its size, a press 100 pixels from its left edge lands at 50.
      input.set_touch(slot - pointers_.begin(),
                      Point{x - area.left, y - area.top} * (screen_width / area.width()));
    };
    const auto lift = [&](SDL_FingerID pointer) {
      const auto slot = std::ranges::find(pointers_, pointer);
      if (slot == pointers_.end()) return;
      slot->reset();
      input.lift_touch(slot - pointers_.begin());
    };

    switch (event.type) {
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
        // SDL gives finger positions as fractions of the window, and mouse positions in its units,
        // so only fingers are multiplied.
        return press(event.tfinger.fingerId, event.tfinger.x * width, event.tfinger.y * height);
      case SDL_FINGERUP: return lift(event.tfinger.fingerId);
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) press(mouse, event.button.x, event.button.y);
        return;
      case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK) press(mouse, event.motion.x, event.motion.y);
        return;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) lift(mouse);
        return;
    }
  }

  WindowState shown_;
  std::array<std::optional<SDL_FingerID>, touch_count> pointers_;  // who holds each touch point
};

}  // namespace

std::unique_ptr<Display> Display::open_window(const std::string& caption) {
  // Left to itself, SDL would fall back to a driver that shows nothing. Without a runtime folder
  // the Wayland library cannot connect, and would say so on stderr beside the game's own message.
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  // A socket given as an absolute path can be reached without the runtime folder. SDL tries the
  // listed drivers in order, and the default priority lets the environment choose another.
  const bool wayland = std::getenv("XDG_RUNTIME_DIR") || (socket && socket[0] == '/');
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm",
                          SDL_HINT_DEFAULT);
  // Otherwise SDL would report each touch a second time as a mouse press, which would take another
  // slot.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // An interrupt must end the game even where the close button is ignored.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return std::make_unique<SdlDisplay>(caption, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::unique_ptr<Display> Display::open_offscreen() {
  // The override priority beats a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return std::make_unique<SdlDisplay>("", SDL_WINDOW_HIDDEN);
}

std::string executable_folder() {
  const Owned<char, SDL_free> path(SDL_GetBasePath());
  const std::string folder = path ? path.get() : "./";
  // SDL's path ends with a separator, which is cut off here. The fallback "./" becomes ".".
  return folder.substr(0, folder.size() - 1);
}

void report_fatal_error(const std::string& caption, const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), message.c_str(), nullptr);
}
