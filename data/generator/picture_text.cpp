/*
 * Renders text onto a canvas with FreeType, using DejaVu faces. load_face starts the library once,
 * caches one FT_Face per typeface, and sets the pixel size on every call. render walks the glyphs
 * of a string as one-bit bitmaps and passes each set pixel to a callback. text_width ignores the
 * pixels to measure the string, draw_text plots them, and draw_text_halo uses them twice, first
 * for a 3 x 3 halo and then for the text.
 */
#include "generator/picture_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "generator/font_design.h"
#include "generator/generator.h"

namespace {

std::string face_file(typeface face) {
  switch (face) {
    case typeface::sans: return dejavu_face_path("DejaVuSans.ttf");
    case typeface::sans_bold: return dejavu_face_path("DejaVuSans-Bold.ttf");
    case typeface::serif_bold: return dejavu_face_path("DejaVuSerif-Bold.ttf");
  }
  return "";
}

// The library and the faces are function-local statics kept for the whole run. Since the size is
// set on the shared face each call, a face holds only the size of its most recent request.
FT_Face load_face(typeface face, int size) {
  static FT_Library library = nullptr;
  static std::map<typeface, FT_Face> faces;
  if (!library && FT_Init_FreeType(&library)) generator_fail("cannot start FreeType");
  auto found = faces.find(face);
  if (found == faces.end()) {
    FT_Face loaded = nullptr;
    if (FT_New_Face(library, face_file(face).c_str(), 0, &loaded)) generator_fail("cannot load the typeface " + face_file(face));
    found = faces.emplace(face, loaded).first;
  }
  FT_Set_Pixel_Sizes(found->second, 0, static_cast<FT_UInt>(size));
  return found->second;
}

// Walks the glyphs of `text`, calling `ink` for every set pixel relative to
// the pen's start on the baseline; returns the advance.
template <typename Ink>
int render(typeface face, int size, const std::string& text, Ink ink) {
  FT_Face f = load_face(face, size);
  int pen = 0;
  for (unsigned char ch : text) {
    // Each byte of the string is looked up as one character code. A character FreeType cannot load
    // is skipped without moving the pen.
    if (FT_Load_Char(f, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) continue;
    const FT_Bitmap& bm = f->glyph->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row)
      for (unsigned col = 0; col < bm.width; ++col)
        if (bm.buffer[row * bm.pitch + col / 8] & (0x80 >> (col % 8)))
          ink(pen + f->glyph->bitmap_left + static_cast<int>(col), static_cast<int>(row) - f->glyph->bitmap_top);
    // The advance is in 26.6 fixed point; shifting by 6 drops the fraction.
    pen += static_cast<int>(f->glyph->advance.x >> 6);
  }
  return pen;
}

// Centre and right alignment measure the text first; centring halves the width by integer
// division.
int start_x(typeface face, int size, int x, const std::string& text, align how) {
  if (how == align::left) return x;
  int w = text_width(face, size, text);
  return how == align::centre ? x - w / 2 : x - w;
}

}  // namespace

int text_width(typeface face, int size, const std::string& text) {
  return render(face, size, text, [](int, int) {});
}

void draw_text(canvas& c, typeface face, int size, int x, int y, const std::string& text, std::uint8_t colour,
               align how) {
  int x0 = start_x(face, size, x, text, how);
  render(face, size, text, [&](int dx, int dy) { c.plot(x0 + dx, y + dy, colour); });
}

void draw_text_halo(canvas& c, typeface face, int size, int x, int y, const std::string& text, std::uint8_t colour,
                    std::uint8_t halo, align how) {
  int x0 = start_x(face, size, x, text, how);
  // The halo pass paints each set pixel and its eight neighbours, and the second pass draws the
  // text over it, leaving a one-pixel border in the halo colour.
  render(face, size, text, [&](int dx, int dy) {
    for (int oy = -1; oy <= 1; ++oy)
      for (int ox = -1; ox <= 1; ++ox) c.plot(x0 + dx + ox, y + dy + oy, halo);
  });
  render(face, size, text, [&](int dx, int dy) { c.plot(x0 + dx, y + dy, colour); });
}
