/*
 * Draws the game's quads through SDL into textures and shows the finished screen in a window. Each
 * drawing call first aims SDL at its target. Work is sent on to OpenGL by go_on, at once after a
 * whole-screen shader pass and otherwise when enough quads have gathered.
 */
#pragma once

#include <vector>

#include "platform/display.h"
#include "platform/rearranged_pixels.h"
#include "platform/sdl.h"
#include "platform/torn_columns.h"

/// The drawing half of a Display.
class SdlRenderer : public Display {
 public:
  std::unique_ptr<Texture> make_texture(const Image& image) override;
  void update_texture(Texture& texture, int x, int y, const Image& image) override;
  std::unique_ptr<Texture> make_target(int width, int height) override;
  std::unique_ptr<Texture> make_unwritten(int width, int height) override;
  void clear(Texture& target, Pixel color) override;
  void draw(Texture& target, Texture* texture, Blend blend, std::span<const Vertex> quads) override;
  Image read(Texture& target, int width, int height) override;
  bool draw_torn(Texture& target, Texture& source, int width, int height,
                 std::span<const Vertex, 4> quad, std::span<const std::pair<int, int>> shifts,
                 int column_width) override;
  bool draw_rearranged(Texture& target, Texture& source, std::span<const Vertex, 4> quad,
                       const Rearrangement& moves) override;
  bool copy(Texture& from, Texture& to, int width, int height) override;
  void present(Texture& screen) override;

  /// For drawing that goes around the game's own, such as the bench's floor.
  SDL_Renderer* sdl_renderer() const { return renderer_.get(); }

 protected:
  SdlRenderer(const std::string& caption, Uint32 window_flags);

  SDL_Window* sdl_window() const { return window_.get(); }
  /// Where the game's screen lies in a window of this size.
  static Rect picture_area(int width, int height);

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  std::unique_ptr<Texture> make(int access, int width, int height);
  void aim_at(SDL_Texture* target);
  void go_on();

  // Members are destroyed from the last to the first: the shader passes before the renderer they
  // draw with, then the window, and the video system at the end.
  VideoSystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  // Two triangles for each quad, kept between draws and only added to: 0 1 2 0 2 3, then 4 5 6 4 6
  // 7.
  std::vector<int> indices_;
  // Stays null when OpenGL does not offer the function, and go_on then does nothing.
  void (*gl_flush_)() = nullptr;
  std::size_t quads_waiting_ = 0;  // since OpenGL was last told to go on
  std::unique_ptr<TornColumns> torn_;
  std::unique_ptr<RearrangedPixels> rearranged_;
};
