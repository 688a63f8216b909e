#include <SDL_ttf.h>

#include "platform/sdl.h"

namespace {

class SdlTypeface : public Typeface {
 public:
  SdlTypeface(const std::string& file, int face, int size) {
    TTF_Init();
    font_.reset(TTF_OpenFontIndex(file.c_str(), size, face));
    // For a font of fixed sizes only, SDL_ttf takes the size as an index into them.
    if (font_ && file.ends_with(".otb")) {
      constexpr int most_sizes = 16;
      for (int index = 0; index < most_sizes && TTF_FontHeight(font_.get()) != size; ++index) {
        TTF_SetFontSize(font_.get(), index);
      }
    }
  }
  ~SdlTypeface() override {
    font_.reset();
    TTF_Quit();
  }

  /// A file that was cut short may open, and then hold no glyph at all.
  bool opened() const { return font_ && TTF_GlyphIsProvided32(font_.get(), 'a'); }

  std::optional<Glyph> render(char32_t character) override {
    Glyph glyph{.image = {}, .ascent = TTF_FontAscent(font_.get())};
    if (!TTF_GlyphIsProvided32(font_.get(), character) ||
        TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr,
                           &glyph.advance) != 0) {
      return std::nullopt;
    }
    SdlSurface drawn(TTF_RenderGlyph32_Solid(font_.get(), character, {255, 255, 255, 255}));
    glyph.image = to_image(std::move(drawn)).value_or(Image());
    return glyph;
  }

 private:
  Owned<TTF_Font, TTF_CloseFont> font_;
};

}  // namespace

std::unique_ptr<Typeface> open_typeface(const std::string& file, int face, int size) {
  auto typeface = std::make_unique<SdlTypeface>(file, face, size);
  return typeface->opened() ? std::move(typeface) : nullptr;
}
