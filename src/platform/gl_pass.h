// One quad drawn by a shader of the game's own, beside SDL's drawing. What SDL last told OpenGL is
// put back afterwards, so that SDL goes on as if nothing had happened.
#pragma once

#include <SDL_opengl.h>

#include <functional>
#include <memory>
#include <span>

#include "platform/sdl.h"

class GlPass {
 public:
  /// Null when OpenGL cannot run the fragment shader. Its texture coordinates come in as
  /// `v_texCoord` and the quad's colour as `v_color`.
  static std::unique_ptr<GlPass> make(SDL_Renderer* renderer, const char* fragment_shader);
  ~GlPass();

  GLint uniform(const char* name) const;
  void set(GLint uniform, int value) const;
  void set(GLint uniform, float x, float y) const;
  /// Pairs of numbers, for an array of `ivec2`.
  void set_pairs(GLint uniform, std::span<const GLint> pairs) const;

  /// Draws the quad's two triangles on `target`, SDL's current target, in the normal blend. Each of
  /// `textures` is bound to a unit of its own, the first to the unit that SDL uses; `set_uniforms`
  /// runs with the program in use and is given the units in the same order. Every texture must be
  /// exactly as large as its picture. False, with nothing drawn, when it cannot be.
  bool draw(SDL_Texture* target, std::span<SDL_Texture* const> textures,
            std::span<const Vertex, 4> quad,
            const std::function<void(std::span<const int> units)>& set_uniforms);

 private:
  struct Gl;
  explicit GlPass(std::unique_ptr<Gl> gl);
  std::unique_ptr<Gl> gl_;
};
