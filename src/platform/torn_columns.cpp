#include "platform/torn_columns.h"

#include <vector>

namespace {

constexpr int widest = 640;  // as the arrays in the shader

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

std::unique_ptr<TornColumns> TornColumns::make(SDL_Renderer* renderer) {
  std::unique_ptr<GlPass> pass = GlPass::make(renderer, fragment_shader);
  if (!pass) return nullptr;
  return std::unique_ptr<TornColumns>(new TornColumns(std::move(pass)));
}

TornColumns::TornColumns(std::unique_ptr<GlPass> pass)
    : pass_(std::move(pass)),
      source_(pass_->uniform("source")),
      size_(pass_->uniform("size")),
      spans_(pass_->uniform("spans")),
      candidates_(pass_->uniform("candidates")) {}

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
  SDL_Texture* const textures[] = {source};
  return pass_->draw(target, textures, quad, [&](std::span<const int> units) {
    pass_->set(source_, units[0]);
    pass_->set(size_, static_cast<GLfloat>(width), static_cast<GLfloat>(height));
    pass_->set_pairs(spans_, spans);
    pass_->set_pairs(candidates_, candidates);
  });
}
