/*
 * Decoders for the raw picture formats, plus a PNG writer for the inspection sheets. unpack_image
 * and unpack_planar read the layouts written by the encoders in picture_canvas. They treat bytes
 * past the end of the buffer as zero, so a short file decodes with black padding. unpack_pcx goes
 * through the platform PCX decoder, and write_png maps each index through the game palette to
 * 8-bit RGB using libpng.
 */
#include <png.h>

#include <cstdio>

#include "generator/picture_files.h"
#include "generator/picture_sheets.h"
#include "platform/pcx.h"

// Rows are stored bottom first, so stored row r lands at y = height - 1 - r, and even x takes the
// high nibble. offset picks one picture out of a file that holds several.
canvas unpack_image(const std::vector<std::uint8_t>& bytes, std::size_t offset, int width, int height) {
  canvas c(width, height, 0);
  std::size_t row_bytes = static_cast<std::size_t>(width) / 2;
  for (int row = 0; row < height; ++row)
    for (int x = 0; x < width; ++x) {
      std::size_t at = offset + row * row_bytes + x / 2;
      std::uint8_t byte = at < bytes.size() ? bytes[at] : 0;
      c.plot(x, height - 1 - row, x % 2 ? byte & 15 : byte >> 4);
    }
  return c;
}

// Rows are read top first, with 4 bytes for each 8 pixels and plane k in byte k, giving width / 2
// bytes a row; bit 7 is the leftmost pixel.
canvas unpack_planar(const std::vector<std::uint8_t>& bytes, int width, int height) {
  canvas c(width, height, 0);
  std::size_t row_bytes = static_cast<std::size_t>(width) / 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t colour = 0;
      for (int plane = 0; plane < 4; ++plane) {
        std::size_t at = y * row_bytes + (x / 8) * 4 + plane;
        if (at < bytes.size() && (bytes[at] & (0x80 >> (x % 8)))) colour |= static_cast<std::uint8_t>(1 << plane);
      }
      c.plot(x, y, colour);
    }
  return c;
}

canvas unpack_pcx(const std::vector<std::uint8_t>& bytes) {
  pcx_image image;
  if (!pcx_decode(bytes.data(), bytes.size(), &image)) generator_fail("a generated PCX picture does not decode");
  canvas c(image.width, image.height);
  // The decoded buffer, one index a byte, replaces the blank one.
  c.pixels = image.pixels;
  return c;
}

void write_png(const std::string& path, const canvas& c) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) generator_fail("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by longjmp back to this point, which turns them into a generator
  // failure.
  if (setjmp(png_jmpbuf(png))) generator_fail("cannot encode " + path);
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(c.width), static_cast<png_uint_32>(c.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(c.width) * 3);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      // Only the low four bits of each index select the palette entry.
      const rgb& colour = game_palette()[c.at(x, y) & 15];
      row[x * 3] = colour.r;
      row[x * 3 + 1] = colour.g;
      row[x * 3 + 2] = colour.b;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}
