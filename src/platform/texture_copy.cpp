/*
 * Looks up the OpenGL calls it needs once, then copies by reaching beneath SDL's renderer. A copy
 * first finds the OpenGL names of both textures by binding them through SDL, then puts back the
 * binding and texturing state that SDL believes in, and last lets glCopyImageSubData move the
 * pixels. The renderer's OpenGL context has to be current in both steps.
 */
#include "platform/texture_copy.h"

#include <SDL_opengl.h>

#include <optional>

#include "platform/gl_loader.h"

struct TextureCopy::Gl {
  SDL_Renderer* renderer;
  void(APIENTRY* GetIntegerv)(GLenum, GLint*);
  void(APIENTRY* BindTexture)(GLenum, GLuint);
  void(APIENTRY* Enable)(GLenum);
  GLboolean(APIENTRY* IsEnabled)(GLenum);
  GLenum(APIENTRY* GetError)();
  void(APIENTRY* CopyImageSubData)(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum,
                                   GLint, GLint, GLint, GLint, GLsizei, GLsizei, GLsizei);
};

std::unique_ptr<TextureCopy> TextureCopy::make(SDL_Renderer* renderer) {
  if (!draws_with_opengl(renderer)) return nullptr;
  if (!SDL_GL_ExtensionSupported("GL_ARB_copy_image")) return nullptr;
  auto gl = std::make_unique<Gl>();
  gl->renderer = renderer;
  GlLoader load;
  load(gl->GetIntegerv, "glGetIntegerv");
  load(gl->BindTexture, "glBindTexture");
  load(gl->Enable, "glEnable");
  load(gl->IsEnabled, "glIsEnabled");
  load(gl->GetError, "glGetError");
  load(gl->CopyImageSubData, "glCopyImageSubData");
  if (!load.loaded) return nullptr;
  return std::make_unique<TextureCopy>(std::move(gl));
}

TextureCopy::TextureCopy(std::unique_ptr<Gl> gl) : gl_(std::move(gl)) {}

TextureCopy::~TextureCopy() = default;

bool TextureCopy::copy(SDL_Texture* from, SDL_Texture* to, int width, int height) {
  // SDL keeps what it last told OpenGL, so the texture bound is put back as it was.
  Gl& gl = *gl_;
  // Drawing that SDL still has queued must reach the textures before their pixels are copied.
  SDL_RenderFlush(gl.renderer);
  GLint bound = 0;
  gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  const GLboolean texturing = gl.IsEnabled(GL_TEXTURE_2D);
  // The name OpenGL knows a texture by, when the texture is no larger than its picture.
  const auto name_of = [&](SDL_Texture* texture) -> std::optional<GLuint> {
    float across = 0;
    float down = 0;
    // SDL has no call that gives the name, so the texture is bound and the binding read back. The
    // factors are 1 when the picture fills its texture.
    if (SDL_GL_BindTexture(texture, &across, &down) != 0) return std::nullopt;
    GLint name = 0;
    gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    SDL_GL_UnbindTexture(texture);
    if (across != 1 || down != 1) return std::nullopt;
    return static_cast<GLuint>(name);
  };
  const std::optional<GLuint> source = name_of(from);
  const std::optional<GLuint> target = name_of(to);
  gl.BindTexture(GL_TEXTURE_2D, bound);
  if (texturing) gl.Enable(GL_TEXTURE_2D);
  if (!source || !target) return false;
  // Errors left by earlier calls are taken off first, at most eight, so that the check below
  // speaks for the copy.
  for (int stale = 0; stale < 8 && gl.GetError() != GL_NO_ERROR; ++stale) {
  }
  gl.CopyImageSubData(*source, GL_TEXTURE_2D, 0, 0, 0, 0, *target, GL_TEXTURE_2D, 0, 0, 0, 0, width,
                      height, 1);
  return gl.GetError() == GL_NO_ERROR;
}
