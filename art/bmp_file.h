// Writes a picture as a 24-bit uncompressed BMP, the format the resource
// compiler takes for BITMAP resources.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

// The file's bytes: bottom-up rows of blue, green, red, each padded to four bytes.
std::vector<unsigned char> bmpBytes(cairo_surface_t* picture);
bool writeBmp(cairo_surface_t* picture, const std::string& file);

}  // namespace art
