/*
 * Converts between an INI file's raw bytes and its lines. Parsing looks for a byte-order mark
 * first, drops it, brings UTF-16 to UTF-8 and only then splits at line ends, so one loop over
 * bytes serves all the encodings. Formatting runs the other way: it joins the lines, then
 * re-encodes them and puts the mark back according to the stored encoding. Bytes without a mark
 * pass through unconverted.
 */
#include "platform/posix/ini_text.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

void appendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// UTF-16 code units (after the mark) as UTF-8; an unpaired surrogate and an
// odd last byte are kept as U+FFFD so nothing shifts.
std::string utf16ToUtf8(const std::string& bytes, bool bigEndian) {
  auto unitAt = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<uint32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  };
  std::string out;
  std::size_t i = 2;
  for (; i + 1 < bytes.size(); i += 2) {
    uint32_t unit = unitAt(i);
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const uint32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    appendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
  }
  if (i < bytes.size()) appendUtf8(out, 0xFFFD);
  return out;
}

// The next code point of UTF-8 text; a malformed byte reads as U+FFFD.
uint32_t nextCodePoint(const std::string& text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  // The lead's high bits tell how many bytes follow, and the mask keeps its payload: 0xE2 means
  // two more, and 0x3F >> 2 leaves its low four bits.
  const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int n = 0; n < extra; ++n) {
    // The byte that breaks the sequence is not consumed, so the next call reads it as a lead and a
    // cut-off sequence does not swallow the character after it.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return code;
}

std::string utf8ToUtf16(const std::string& text, bool bigEndian) {
  std::string out;
  auto appendUnit = [&](uint32_t unit) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  };
  appendUnit(0xFEFF);
  for (std::size_t i = 0; i < text.size();) {
    const uint32_t code = nextCodePoint(text, i);
    if (code >= 0x10000) {
      // The reverse of the pairing above: 0x1F600 less 0x10000 is 0xF600, whose top bits 0x3D and
      // low ten bits 0x200 give D83D DE00.
      appendUnit(0xD800 + ((code - 0x10000) >> 10));
      appendUnit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      appendUnit(code);
    }
  }
  return out;
}

}  // namespace

IniText parseIniText(const std::string& bytes) {
  IniText ini;
  std::string text = bytes;
  if (bytes.starts_with(kUtf8Mark)) {
    ini.Encoding = IniEncoding::Utf8WithMark;
    text = bytes.substr(3);
  } else if (bytes.starts_with("\xFF\xFE")) {
    ini.Encoding = IniEncoding::Utf16LittleEndian;
    text = utf16ToUtf8(bytes, false);
  } else if (bytes.starts_with("\xFE\xFF")) {
    ini.Encoding = IniEncoding::Utf16BigEndian;
    text = utf16ToUtf8(bytes, true);
  }
  bool endingSeen = false;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    const bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (!endingSeen) ini.LineEnd = crlf ? "\r\n" : std::string(1, c);
    endingSeen = true;
    if (crlf) ++i;
    ini.lines.push_back(line);
    line.clear();
  }
  // A last line without an ending is kept, while text that ends in a line break adds no empty
  // line.
  if (!line.empty()) ini.lines.push_back(line);
  return ini;
}

std::string formatIniText(const IniText& ini) {
  std::string text;
  // Every line gets the first ending found, so mixed endings become uniform and an unterminated
  // last line gains one.
  for (const std::string& line : ini.lines) text += line + ini.LineEnd;
  switch (ini.Encoding) {
    case IniEncoding::Utf8WithMark: return kUtf8Mark + text;
    case IniEncoding::Utf16LittleEndian: return utf8ToUtf16(text, false);
    case IniEncoding::Utf16BigEndian: return utf8ToUtf16(text, true);
    case IniEncoding::Bytes: break;
  }
  return text;
}

}  // namespace platform
