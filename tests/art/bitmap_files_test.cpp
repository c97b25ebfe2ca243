// The bitmap files the resource compiler takes, and the names that tie an
// element to its bitmap.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "art/bitmap_names.h"
#include "art/bmp_file.h"
#include "art/panel_painter.h"

namespace {

// Reads a little-endian value, the byte order of BMP headers. The top byte is made unsigned first,
// because 0x80 or more shifted by 24 does not fit an int.
uint32_t read32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

// A 3 x 2 picture: its rows of 9 bytes are padded to 12, stored bottom row first, blue first.
TEST(BmpFile, RowsAreBottomUpBgrPaddedToFourBytes) {
  art::Picture picture = art::newPicture(3, 2);
  // Cairo requires a flush before its pixels are touched directly, and the mark_dirty call after
  // the writes, or it may work from stale contents.
  cairo_surface_flush(picture.get());
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(picture.get()));
  // Cairo gives the stride in bytes; divided by 4 it steps whole 32-bit pixels, and it may be
  // larger than the width.
  int stride = cairo_image_surface_get_stride(picture.get()) / 4;
  const uint32_t top[3] = {0x112233, 0x445566, 0x778899}, bottom[3] = {0xAABBCC, 0xDDEEFF, 0x010203};
  for (int x = 0; x < 3; ++x) {
    data[x] = top[x];
    data[stride + x] = bottom[x];
  }
  cairo_surface_mark_dirty(picture.get());

  std::vector<unsigned char> bytes = art::bmpBytes(picture.get());
  // 54 is the 14-byte file header plus the 40-byte info header, which is also where the pixel data
  // must start.
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(read32(bytes, 2), bytes.size());
  EXPECT_EQ(read32(bytes, 10), 54u);
  EXPECT_EQ(read32(bytes, 18), 3u);
  EXPECT_EQ(read32(bytes, 22), 2u);  // positive: bottom-up
  EXPECT_EQ(bytes[28], 24);
  EXPECT_EQ(read32(bytes, 30), 0u);  // uncompressed
  // The first stored pixel is 0xAABBCC from the bottom row, written as CC BB AA; three zero bytes
  // fill each row from 9 to 12.
  const std::vector<unsigned char> rows = {0xCC, 0xBB, 0xAA, 0xFF, 0xEE, 0xDD, 0x03, 0x02, 0x01, 0, 0, 0,
                                           0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0x99, 0x88, 0x77, 0, 0, 0};
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 54, bytes.end()), rows);
}

TEST(BitmapNames, KeepLettersAndDigitsAndJoinTheRestWithOneUnderscore) {
  struct Case {
    const char* gauge;
    const char* element;
    int image;
    const char* name;
  };
  // The last case covers the edges: outer spaces and brackets leave no underscore, and the double
  // dash leaves just one, so " odd--gauge " becomes odd_gauge.
  const Case cases[] = {
      {"Pelkin_MainPanel", "headset lamp", 1, "Pelkin_MainPanel_headset_lamp_1"},
      {"Pelkin_Preflight", "AES lamps", 0, "Pelkin_Preflight_AES_lamps_0"},
      {"Marshaller", "chocks_in_light_toggled", 4, "Marshaller_chocks_in_light_toggled_4"},
      {" odd--gauge ", "(x)", 2, "odd_gauge_x_2"},
  };
  for (const Case& c : cases) EXPECT_EQ(art::iconBitmap(c.gauge, c.element, c.image), c.name);
  // Needle and background names carry no image number, and the closing bracket leaves no trailing
  // underscore.
  EXPECT_EQ(art::needleBitmap("Pelkin_MainPanel", "crew volume knob (overlay)"),
            "Pelkin_MainPanel_crew_volume_knob_overlay");
  EXPECT_EQ(art::backgroundBitmap("Pelkin_FADialog"), "Pelkin_FADialog");
}

}  // namespace
