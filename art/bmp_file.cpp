/*
 * Builds a complete BMP in memory from a cairo image surface, then writes it to disk in one call.
 * The header numbers are placed low byte first by put16 and put32 whatever the machine's byte
 * order, and the pixel loop turns the rows upside down and drops the alpha byte. The surface must
 * hold 32-bit pixels.
 */
#include "art/bmp_file.h"

#include <cstdint>
#include <fstream>

namespace art {
namespace {

void put16(std::vector<unsigned char>& out, std::size_t at, uint32_t value) {
  out[at] = value & 0xFF;
  out[at + 1] = (value >> 8) & 0xFF;
}
void put32(std::vector<unsigned char>& out, std::size_t at, uint32_t value) {
  put16(out, at, value & 0xFFFF);
  put16(out, at + 2, value >> 16);
}

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

}  // namespace

std::vector<unsigned char> bmpBytes(cairo_surface_t* picture) {
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(picture);
  int width = cairo_image_surface_get_width(picture);
  int height = cairo_image_surface_get_height(picture);
  int stride = cairo_image_surface_get_stride(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  // Rounds up to a multiple of four: 5 pixels need 15 bytes and take 16.
  std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  std::size_t pixels = row * static_cast<std::size_t>(height);
  // Zero filling supplies the row padding and the header fields not set below, including
  // compression 0 for uncompressed.
  std::vector<unsigned char> out(kFileHeader + kInfoHeader + pixels, 0);
  out[0] = 'B';
  out[1] = 'M';
  put32(out, 2, static_cast<uint32_t>(out.size()));
  put32(out, 10, kFileHeader + kInfoHeader);
  put32(out, 14, kInfoHeader);
  put32(out, 18, static_cast<uint32_t>(width));
  put32(out, 22, static_cast<uint32_t>(height));
  put16(out, 26, 1);
  put16(out, 28, 24);
  put32(out, 34, static_cast<uint32_t>(pixels));
  put32(out, 38, 2835);  // 72 dpi
  put32(out, 42, 2835);
  for (int y = 0; y < height; ++y) {
    const auto* source = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    unsigned char* target = out.data() + kFileHeader + kInfoHeader + row * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      uint32_t argb = source[x];
      target[3 * x] = argb & 0xFF;
      target[3 * x + 1] = (argb >> 8) & 0xFF;
      target[3 * x + 2] = (argb >> 16) & 0xFF;
    }
  }
  return out;
}

bool writeBmp(cairo_surface_t* picture, const std::string& file) {
  std::vector<unsigned char> bytes = bmpBytes(picture);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also ends here as false, since writing to a failed stream does nothing.
  return static_cast<bool>(out);
}

}  // namespace art
