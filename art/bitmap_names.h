// The names of the panel bitmaps: one per gauge background and text surface,
// one per image of an icon, one per needle. The name is the file stem in the
// modules' art folder, where crewsim finds an element's image from the
// gauge's and the element's names; the Windows modules carry each bitmap
// under the resource number its element record gives.
#pragma once

#include <string>
#include <string_view>

namespace art {

// Letters and digits kept, every run of anything else one underscore.
inline std::string bitmapWord(std::string_view text) {
  std::string word;
  bool gap = false;
  for (char c : text) {
    bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!kept) {
      gap = !word.empty();
      continue;
    }
    if (gap) word += '_';
    gap = false;
    word += c;
  }
  return word;
}

inline std::string backgroundBitmap(std::string_view gauge) { return bitmapWord(gauge); }

inline std::string textBitmap(std::string_view gauge) { return bitmapWord(gauge) + "_text"; }

inline std::string iconBitmap(std::string_view gauge, std::string_view icon, int image) {
  return bitmapWord(gauge) + "_" + bitmapWord(icon) + "_" + std::to_string(image);
}

inline std::string needleBitmap(std::string_view gauge, std::string_view needle) {
  return bitmapWord(gauge) + "_" + bitmapWord(needle);
}

}  // namespace art
