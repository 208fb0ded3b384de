// Rasterises a scalable face with FreeType, one bit a pixel with the face's
// own hinting, into a font whose glyphs share one height and one baseline.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "generator/font_design.h"
#include "generator/generator.h"

namespace {

struct rendered_glyph {
  int advance = 0;
  int left = 0;  // columns from the pen to the bitmap
  int top = 0;   // rows from the bitmap's top row up to the baseline
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> ink;  // columns * rows
};

rendered_glyph render(FT_Face face, int c, const std::string& face_path) {
  if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
    generator_fail(face_path + ": cannot render character " + std::to_string(c));
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_MONO && bm.rows > 0)
    generator_fail(face_path + ": FreeType gave no one-bit bitmap");
  rendered_glyph g;
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.columns = static_cast<int>(bm.width);
  g.rows = static_cast<int>(bm.rows);
  g.ink.assign(static_cast<std::size_t>(g.columns * g.rows), 0);
  for (int y = 0; y < g.rows; ++y) {
    const unsigned char* row = bm.buffer + y * bm.pitch;
    for (int x = 0; x < g.columns; ++x)
      g.ink[static_cast<std::size_t>(y * g.columns + x)] = (row[x / 8] >> (7 - x % 8)) & 1;
  }
  return g;
}

}  // namespace

font_design rasterise_font(const std::string& face_path, int pixels, int spacing) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library)) generator_fail("cannot start FreeType");
  if (FT_New_Face(library, face_path.c_str(), 0, &face)) generator_fail("cannot open the face " + face_path);
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels))) generator_fail(face_path + ": bad pixel size");

  std::vector<rendered_glyph> rendered;
  int ascent = 1, descent = 0;
  for (int c = 32; c < 127; ++c) {
    rendered.push_back(render(face, c, face_path));
    const rendered_glyph& g = rendered.back();
    if (g.rows == 0) continue;
    ascent = std::max(ascent, g.top);
    descent = std::max(descent, g.rows - g.top);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  font_design font;
  font.height = ascent + descent;
  font.ascent = ascent;
  for (int c = 32; c < 127; ++c) {
    const rendered_glyph& r = rendered[static_cast<std::size_t>(c - 32)];
    // Ink left of the pen is moved right to the pen; ink right of the
    // advance is moved left into the glyph's own margin, and only what
    // still sticks out widens the glyph, so nothing is cut and a fixed-width
    // face keeps its one width.
    int left = std::max(0, r.left);
    left -= std::clamp(left + r.columns - r.advance, 0, left);
    int width = std::max(r.advance, left + r.columns) + spacing;
    font_glyph g = blank_glyph(width, font.height);
    for (int y = 0; y < r.rows; ++y) {
      int row = ascent - r.top + y;
      for (int x = 0; x < r.columns; ++x)
        if (r.ink[static_cast<std::size_t>(y * r.columns + x)])
          g.ink[static_cast<std::size_t>(row * width + left + x)] = 1;
    }
    font.glyphs[static_cast<std::size_t>(c - 32)] = g;
  }
  font.glyphs[95] = box_glyph(font.glyph('0').width, font.height);
  return font;
}
