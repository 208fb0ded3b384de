// Sheets for a person to look at: PNG pictures of the generated files as
// the game reads them (counter sheet, a map section at full size, the
// whole maps, the game screen's panel). Written only when the generator
// runs with MORVANE_SHEETS set to a folder.
#pragma once

#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/picture_canvas.h"

void write_picture_sheets(const generator_context& ctx, const std::string& folder);

// Readers of the raw formats, for the sheets (the inverse of the encoders).
canvas unpack_image(const std::vector<std::uint8_t>& bytes, std::size_t offset, int width, int height);
canvas unpack_planar(const std::vector<std::uint8_t>& bytes, int width, int height);
canvas unpack_pcx(const std::vector<std::uint8_t>& bytes);
void write_png(const std::string& path, const canvas& c);
