#include "platform/torn_columns.h"

#include <SDL_opengl.h>

#include <vector>

#include "platform/gl_loader.h"

namespace {

constexpr int widest = 640;  // as the arrays in the shader

const char* const vertex_shader = R"(#version 130
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
  gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
  v_color = gl_Color;
  v_texCoord = vec2(gl_MultiTexCoord0);
}
)";

// For each pixel across, `spans` gives where its columns start in `candidates` and how many
// there are, the last drawn first. Within the picture's rows the first of them shows.
const char* const fragment_shader = R"(#version 130
uniform sampler2D source;
uniform vec2 size;
uniform ivec2 spans[640];
uniform ivec2 candidates[640];
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
  ivec2 at = ivec2(floor(v_texCoord * size));
  ivec2 span = spans[at.x];
  int height = int(size.y);
  for (int i = 0; i < span.y; ++i) {
    ivec2 from = at - candidates[span.x + i];
    if (from.y >= 0 && from.y < height) {
      gl_FragColor = texelFetch(source, from, 0) * v_color;
      return;
    }
  }
  discard;
}
)";

}  // namespace

struct TornColumns::Gl {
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
  GLuint program = 0;
  GLint source, size, spans, candidates;
};

std::unique_ptr<TornColumns> TornColumns::make(SDL_Renderer* renderer) {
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
  if (!load.loaded) return nullptr;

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
  if (vertex) gl->DeleteShader(vertex);
  if (fragment) gl->DeleteShader(fragment);
  if (!gl->program) return nullptr;
  gl->source = gl->GetUniformLocation(gl->program, "source");
  gl->size = gl->GetUniformLocation(gl->program, "size");
  gl->spans = gl->GetUniformLocation(gl->program, "spans");
  gl->candidates = gl->GetUniformLocation(gl->program, "candidates");
  return std::unique_ptr<TornColumns>(new TornColumns(std::move(gl)));
}

TornColumns::TornColumns(std::unique_ptr<Gl> gl) : gl_(std::move(gl)) {}

TornColumns::~TornColumns() {
  SDL_RenderFlush(gl_->renderer);
  gl_->DeleteProgram(gl_->program);
}

bool TornColumns::draw(SDL_Texture* target, SDL_Texture* source, int width, int height,
                       std::span<const Vertex, 4> quad, std::span<const std::pair<int, int>> shifts,
                       int column_width) {
  if (width > widest || column_width <= 0) return false;
  // Which columns land on each pixel across, the last drawn first. Each column covers its own
  // width of pixels, so there are no more of them than pixels across.
  std::vector<std::vector<std::pair<int, int>>> landing(width);
  for (int column = static_cast<int>(shifts.size()) - 1; column >= 0; --column) {
    const auto [across, down] = shifts[column];
    for (int x = column * column_width; x < (column + 1) * column_width && x < width; ++x) {
      if (x + across >= 0 && x + across < width) landing[x + across].emplace_back(across, down);
    }
  }
  std::vector<GLint> spans;
  std::vector<GLint> candidates;
  for (const auto& columns : landing) {
    spans.push_back(static_cast<GLint>(candidates.size() / 2));
    spans.push_back(static_cast<GLint>(columns.size()));
    for (const auto& [across, down] : columns) {
      candidates.push_back(across);
      candidates.push_back(down);
    }
  }
  int target_width = 0;
  int target_height = 0;
  if (SDL_QueryTexture(target, nullptr, nullptr, &target_width, &target_height) != 0) return false;

  // SDL keeps what it last told OpenGL, so all that is changed here is put back as it was.
  Gl& gl = *gl_;
  SDL_RenderFlush(gl.renderer);
  GLint bound = 0;
  gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  const GLboolean texturing = gl.IsEnabled(GL_TEXTURE_2D);
  const auto rebind = [&] {
    SDL_GL_UnbindTexture(source);
    gl.BindTexture(GL_TEXTURE_2D, bound);
    if (texturing) gl.Enable(GL_TEXTURE_2D);
  };
  float texture_width = 0;
  float texture_height = 0;
  if (SDL_GL_BindTexture(source, &texture_width, &texture_height) != 0) return false;
  if (texture_width != 1 || texture_height != 1) {  // a texture larger than its picture
    rebind();
    return false;
  }
  GLint viewport[4];
  gl.GetIntegerv(GL_VIEWPORT, viewport);
  GLint active_unit = 0;
  gl.GetIntegerv(GL_ACTIVE_TEXTURE, &active_unit);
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
  gl.Ortho(0, target_width, 0, target_height, 0, 1);
  gl.MatrixMode(GL_MODELVIEW);
  gl.UseProgram(gl.program);
  gl.Uniform1i(gl.source, active_unit - GL_TEXTURE0);
  gl.Uniform2f(gl.size, static_cast<GLfloat>(width), static_cast<GLfloat>(height));
  gl.Uniform2iv(gl.spans, static_cast<GLsizei>(spans.size() / 2), spans.data());
  if (!candidates.empty()) {
    gl.Uniform2iv(gl.candidates, static_cast<GLsizei>(candidates.size() / 2), candidates.data());
  }
  gl.Enable(GL_BLEND);
  gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl.BlendEquation(GL_FUNC_ADD);
  gl.Begin(GL_TRIANGLES);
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
  gl.MatrixMode(GL_PROJECTION);
  gl.PopMatrix();
  gl.MatrixMode(GL_MODELVIEW);
  gl.Viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  rebind();
  return true;
}
