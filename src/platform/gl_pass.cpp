/*
 * Draws one quad through a fragment shader of the caller's, with OpenGL calls slipped in between
 * SDL's own. Making a pass finds the functions, then compiles and links the program, and gives
 * null when any of that cannot be done, so callers need another way to draw. Each draw flushes
 * SDL's queue, notes the OpenGL state it is about to change, draws, and puts the state back,
 * because SDL would otherwise go on from settings that no longer hold. SDL's renderer must outlive
 * the pass.
 */
#include "platform/gl_pass.h"

#include <vector>

#include "platform/gl_loader.h"

namespace {

// Fragment shaders must read these two varyings by the same names. The inputs are OpenGL's
// built-in ones, which draw() feeds corner by corner.
const char* const vertex_shader = R"(#version 130
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
  gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
  v_color = gl_Color;
  v_texCoord = vec2(gl_MultiTexCoord0);
}
)";

}  // namespace

// OpenGL's functions as found for this renderer. They are looked up by name at run time, so each
// must be loaded before use.
struct GlPass::Gl {
  SDL_Renderer* renderer;
  PFNGLCREATESHADERPROC CreateShader;
  PFNGLSHADERSOURCEPROC ShaderSource;
  PFNGLCOMPILESHADERPROC CompileShader;
  PFNGLGETSHADERIVPROC GetShaderiv;
  PFNGLCREATEPROGRAMPROC CreateProgram;
  PFNGLATTACHSHADERPROC AttachShader;
  PFNGLLINKPROGRAMPROC LinkProgram;
  PFNGLGETPROGRAMIVPROC GetProgramiv;
  PFNGLDELETEPROGRAMPROC DeleteProgram;
  PFNGLDELETESHADERPROC DeleteShader;
  PFNGLUSEPROGRAMPROC UseProgram;
  PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation;
  PFNGLUNIFORM1IPROC Uniform1i;
  PFNGLUNIFORM2FPROC Uniform2f;
  PFNGLUNIFORM2IVPROC Uniform2iv;
  PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate;
  PFNGLBLENDEQUATIONPROC BlendEquation;
  PFNGLACTIVETEXTUREPROC ActiveTexture;
  void(APIENTRY* GetIntegerv)(GLenum, GLint*);
  void(APIENTRY* GetFloatv)(GLenum, GLfloat*);
  void(APIENTRY* Color4fv)(const GLfloat*);
  void(APIENTRY* Enable)(GLenum);
  void(APIENTRY* Disable)(GLenum);
  GLboolean(APIENTRY* IsEnabled)(GLenum);
  void(APIENTRY* Begin)(GLenum);
  void(APIENTRY* End)();
  void(APIENTRY* Color4ub)(GLubyte, GLubyte, GLubyte, GLubyte);
  void(APIENTRY* TexCoord2f)(GLfloat, GLfloat);
  void(APIENTRY* Vertex2f)(GLfloat, GLfloat);
  void(APIENTRY* BindTexture)(GLenum, GLuint);
  void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei);
  void(APIENTRY* MatrixMode)(GLenum);
  void(APIENTRY* PushMatrix)();
  void(APIENTRY* PopMatrix)();
  void(APIENTRY* LoadIdentity)();
  void(APIENTRY* Ortho)(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble);
  // Zero means no program, which is how make() tells that compiling or linking failed.
  GLuint program = 0;
};

std::unique_ptr<GlPass> GlPass::make(SDL_Renderer* renderer, const char* fragment_shader) {
  if (!draws_with_opengl(renderer)) return nullptr;
  auto gl = std::make_unique<Gl>();
  gl->renderer = renderer;
  GlLoader load;
  load(gl->CreateShader, "glCreateShader");
  load(gl->ShaderSource, "glShaderSource");
  load(gl->CompileShader, "glCompileShader");
  load(gl->GetShaderiv, "glGetShaderiv");
  load(gl->CreateProgram, "glCreateProgram");
  load(gl->AttachShader, "glAttachShader");
  load(gl->LinkProgram, "glLinkProgram");
  load(gl->GetProgramiv, "glGetProgramiv");
  load(gl->DeleteProgram, "glDeleteProgram");
  load(gl->DeleteShader, "glDeleteShader");
  load(gl->UseProgram, "glUseProgram");
  load(gl->GetUniformLocation, "glGetUniformLocation");
  load(gl->Uniform1i, "glUniform1i");
  load(gl->Uniform2f, "glUniform2f");
  load(gl->Uniform2iv, "glUniform2iv");
  load(gl->BlendFuncSeparate, "glBlendFuncSeparate");
  load(gl->BlendEquation, "glBlendEquation");
  load(gl->ActiveTexture, "glActiveTexture");
  load(gl->GetIntegerv, "glGetIntegerv");
  load(gl->GetFloatv, "glGetFloatv");
  load(gl->Color4fv, "glColor4fv");
  load(gl->Enable, "glEnable");
  load(gl->Disable, "glDisable");
  load(gl->IsEnabled, "glIsEnabled");
  load(gl->Begin, "glBegin");
  load(gl->End, "glEnd");
  load(gl->Color4ub, "glColor4ub");
  load(gl->TexCoord2f, "glTexCoord2f");
  load(gl->Vertex2f, "glVertex2f");
  load(gl->BindTexture, "glBindTexture");
  load(gl->Viewport, "glViewport");
  load(gl->MatrixMode, "glMatrixMode");
  load(gl->PushMatrix, "glPushMatrix");
  load(gl->PopMatrix, "glPopMatrix");
  load(gl->LoadIdentity, "glLoadIdentity");
  load(gl->Ortho, "glOrtho");
  // One missing function is enough to give up, so the code below can call them all without checks.
  if (!load.loaded) return nullptr;

  // Gives 0 for a shader that does not compile, after deleting it.
  const auto compile = [&](GLenum kind, const char* text) -> GLuint {
    const GLuint shader = gl->CreateShader(kind);
    gl->ShaderSource(shader, 1, &text, nullptr);
    gl->CompileShader(shader);
    GLint compiled = 0;
    gl->GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    gl->DeleteShader(shader);
    return 0;
  };
  // SDL batches its drawing, so what it has queued is sent out before other OpenGL calls are made.
  SDL_RenderFlush(renderer);
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertex_shader);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_shader);
  if (vertex && fragment) {
    gl->program = gl->CreateProgram();
    gl->AttachShader(gl->program, vertex);
    gl->AttachShader(gl->program, fragment);
    gl->LinkProgram(gl->program);
    GLint linked = 0;
    gl->GetProgramiv(gl->program, GL_LINK_STATUS, &linked);
    if (!linked) {
      gl->DeleteProgram(gl->program);
      gl->program = 0;
    }
  }
  // A linked program no longer needs its shaders. Those still attached are only marked here, and
  // go when the program is deleted.
  if (vertex) gl->DeleteShader(vertex);
  if (fragment) gl->DeleteShader(fragment);
  if (!gl->program) return nullptr;
  return std::unique_ptr<GlPass>(new GlPass(std::move(gl)));
}

GlPass::GlPass(std::unique_ptr<Gl> gl) : gl_(std::move(gl)) {}

GlPass::~GlPass() {
  // Needs the renderer still alive, as does the deletion that follows.
  SDL_RenderFlush(gl_->renderer);
  gl_->DeleteProgram(gl_->program);
}

// Gives -1 for a name that the linked program does not use, and OpenGL ignores values set at -1.
GLint GlPass::uniform(const char* name) const {
  return gl_->GetUniformLocation(gl_->program, name);
}

// Like the other setters, this writes to the program in use, so it belongs inside the set_uniforms
// callback of draw().
void GlPass::set(GLint uniform, int value) const { gl_->Uniform1i(uniform, value); }

void GlPass::set(GLint uniform, float x, float y) const { gl_->Uniform2f(uniform, x, y); }

void GlPass::set_pairs(GLint uniform, std::span<const GLint> pairs) const {
  if (pairs.empty()) return;
  // OpenGL wants the number of pairs, not of integers: six integers make three pairs.
  gl_->Uniform2iv(uniform, static_cast<GLsizei>(pairs.size() / 2), pairs.data());
}

// The target must already be SDL's render target, since only its size is read here. False means
// that nothing was drawn and the bindings are back as they were.
bool GlPass::draw(SDL_Texture* target, std::span<SDL_Texture* const> textures,
                  std::span<const Vertex, 4> quad,
                  const std::function<void(std::span<const int> units)>& set_uniforms) {
  int target_width = 0;
  int target_height = 0;
  if (SDL_QueryTexture(target, nullptr, nullptr, &target_width, &target_height) != 0) return false;

  // SDL keeps what it last told OpenGL, so all that is changed here is put back as it was.
  Gl& gl = *gl_;
  SDL_RenderFlush(gl.renderer);
  GLint active_unit = 0;
  gl.GetIntegerv(GL_ACTIVE_TEXTURE, &active_unit);
  struct Unit {
    SDL_Texture* texture;
    int number;
    GLint bound;
    GLboolean texturing;
  };
  std::vector<Unit> units;
  // Undoes the units bound so far, which also serves when binding stops halfway. SDL's unbinding
  // switches texturing off, so the old binding and switch are restored after it.
  const auto unbind = [&] {
    for (const Unit& unit : units) {
      gl.ActiveTexture(GL_TEXTURE0 + unit.number);
      SDL_GL_UnbindTexture(unit.texture);
      gl.BindTexture(GL_TEXTURE_2D, unit.bound);
      if (unit.texturing) gl.Enable(GL_TEXTURE_2D);
    }
    gl.ActiveTexture(active_unit);
  };
  // The last is bound first, so that SDL's own unit is the one left active.
  std::vector<int> numbers(textures.size());
  // With three textures and unit 0 active, units 2, 1 and 0 are bound in that order. The callback
  // gets them in the textures' order, as 0, 1, 2.
  for (std::size_t i = textures.size(); i-- > 0;) {
    numbers[i] = active_unit - GL_TEXTURE0 + static_cast<int>(i);
    gl.ActiveTexture(GL_TEXTURE0 + numbers[i]);
    // The old switch and binding are read before SDL's call changes both.
    Unit unit{textures[i], numbers[i], 0, gl.IsEnabled(GL_TEXTURE_2D)};
    gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &unit.bound);
    float texture_width = 0;
    float texture_height = 0;
    if (SDL_GL_BindTexture(textures[i], &texture_width, &texture_height) != 0) {
      unbind();
      return false;
    }
    // Listed before the size check, so that a texture refused there is unbound too.
    units.push_back(unit);
    // SDL reports how far the picture reaches across its texture. Below 1, coordinates from 0 to 1
    // would also take in the padding.
    if (texture_width != 1 || texture_height != 1) {  // a texture larger than its picture
      unbind();
      return false;
    }
  }

  GLint viewport[4];
  gl.GetIntegerv(GL_VIEWPORT, viewport);
  GLint program = 0;
  gl.GetIntegerv(GL_CURRENT_PROGRAM, &program);
  const GLboolean blending = gl.IsEnabled(GL_BLEND);
  GLint blend[4];
  gl.GetIntegerv(GL_BLEND_SRC_RGB, &blend[0]);
  gl.GetIntegerv(GL_BLEND_DST_RGB, &blend[1]);
  gl.GetIntegerv(GL_BLEND_SRC_ALPHA, &blend[2]);
  gl.GetIntegerv(GL_BLEND_DST_ALPHA, &blend[3]);
  GLint equation = 0;
  gl.GetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
  GLfloat color[4];
  gl.GetFloatv(GL_CURRENT_COLOR, color);

  // The target's corner and projection, as SDL sets them for a texture.
  gl.Viewport(0, 0, target_width, target_height);
  gl.MatrixMode(GL_PROJECTION);
  gl.PushMatrix();
  gl.LoadIdentity();
  // One unit is one pixel of the target, so the quad's corners are given in its pixels.
  gl.Ortho(0, target_width, 0, target_height, 0, 1);
  gl.MatrixMode(GL_MODELVIEW);
  gl.UseProgram(gl.program);
  // Comes after UseProgram, because the setters reach only the program in use.
  set_uniforms(numbers);
  gl.Enable(GL_BLEND);
  // Colour is weighted by its alpha, but alpha itself adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5
  // × 0.5 = 0.75.
  gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl.BlendEquation(GL_FUNC_ADD);
  gl.Begin(GL_TRIANGLES);
  // The four corners go round the quad, and make two triangles that share the diagonal from 0 to
  // 2.
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    const Vertex& v = quad[corner];
    gl.Color4ub(v.color.color.red, v.color.color.green, v.color.color.blue, v.color.alpha);
    gl.TexCoord2f(v.u, v.v);
    gl.Vertex2f(v.x, v.y);
  }
  gl.End();

  gl.UseProgram(program);
  (blending ? gl.Enable : gl.Disable)(GL_BLEND);
  gl.BlendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
  gl.BlendEquation(equation);
  gl.Color4fv(color);
  // The saved matrix is on the projection stack, so that stack must be chosen again before the
  // pop.
  gl.MatrixMode(GL_PROJECTION);
  gl.PopMatrix();
  gl.MatrixMode(GL_MODELVIEW);
  gl.Viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  // Comes last, and leaves active the unit that was active at the start.
  unbind();
  return true;
}
