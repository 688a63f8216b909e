#include "platform/rearranged_pixels.h"

namespace {

constexpr int tints_across = 256;  // as the shader has it

// Each pixel of the map gives, in red and green, how far off its pixel of the source lies, and in
// blue and alpha which tint it takes, from 1; 0 where it shows nothing. The tint scales each
// channel in whole numbers, as the game does in memory.
const char* const fragment_shader = R"(#version 130
uniform sampler2D source;
uniform sampler2D map;
uniform sampler2D tints;
uniform vec2 size;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
  ivec2 at = ivec2(floor(v_texCoord * size));
  ivec4 entry = ivec4(texelFetch(map, at, 0) * 255.0 + 0.5);
  int tint = entry.b + 256 * entry.a - 1;
  if (tint < 0) discard;
  vec4 pixel = texelFetch(source, at + entry.rg - 128, 0);
  ivec3 by = ivec3(texelFetch(tints, ivec2(tint % 256, tint / 256), 0).rgb * 255.0 + 0.5);
  ivec3 channels = ivec3(pixel.rgb * 255.0 + 0.5);
  gl_FragColor = vec4(vec3(channels * (by + 1) / 256) / 255.0, pixel.a) * v_color;
}
)";

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

SdlTexture texture_of(SDL_Renderer* renderer, int width, int height) {
  return SdlTexture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
}

}  // namespace

std::unique_ptr<RearrangedPixels> RearrangedPixels::make(SDL_Renderer* renderer) {
  std::unique_ptr<GlPass> pass = GlPass::make(renderer, fragment_shader);
  if (!pass) return nullptr;
  return std::unique_ptr<RearrangedPixels>(new RearrangedPixels(renderer, std::move(pass)));
}

RearrangedPixels::RearrangedPixels(SDL_Renderer* renderer, std::unique_ptr<GlPass> pass)
    : renderer_(renderer),
      pass_(std::move(pass)),
      source_(pass_->uniform("source")),
      map_(pass_->uniform("map")),
      tints_(pass_->uniform("tints")),
      size_(pass_->uniform("size")) {}

bool RearrangedPixels::upload(Moves& at, const Rearrangement& moves) {
  const Image& map = moves.map;
  if (at.width != map.width || at.height != map.height) {
    at.map = texture_of(renderer_, map.width, map.height);
    at.width = map.width;
    at.height = map.height;
  }
  const int rows = static_cast<int>((moves.tints.size() + tints_across - 1) / tints_across);
  if (at.tint_rows < rows) {
    at.tints = texture_of(renderer_, tints_across, rows);
    at.tint_rows = rows;
  }
  if (!at.map || !at.tints) {
    at = {};
    return false;
  }
  Image tints(tints_across, rows);
  for (std::size_t i = 0; i < moves.tints.size(); ++i) tints.pixels[i] = {moves.tints[i], 255};
  const SDL_Rect tint_area{0, 0, tints_across, rows};
  return SDL_UpdateTexture(at.map.get(), nullptr, map.pixels.data(), map.width * sizeof(Pixel)) ==
             0 &&
         SDL_UpdateTexture(at.tints.get(), &tint_area, tints.pixels.data(),
                           tints_across * sizeof(Pixel)) == 0;
}

bool RearrangedPixels::draw(SDL_Texture* target, SDL_Texture* source,
                            std::span<const Vertex, 4> quad, const Rearrangement& moves) {
  if (moves.tints.size() > Rearrangement::most_tints || moves.map.pixels.empty()) return false;
  if (moves.tints.empty()) return true;  // no pixel shows anything
  Moves& at = moves_[next_];
  next_ = (next_ + 1) % moves_.size();
  // The upload is drawn in its turn, after all that was asked for before it.
  SDL_RenderFlush(renderer_);
  if (!upload(at, moves)) return false;
  SDL_Texture* const textures[] = {source, at.map.get(), at.tints.get()};
  return pass_->draw(target, textures, quad, [&](std::span<const int> units) {
    pass_->set(source_, units[0]);
    pass_->set(map_, units[1]);
    pass_->set(tints_, units[2]);
    pass_->set(size_, static_cast<GLfloat>(moves.map.width),
               static_cast<GLfloat>(moves.map.height));
  });
}
