// An INI file's text as the Windows private-profile functions see it: a
// UTF-8 or UTF-16 byte-order mark names the encoding (text without one is
// taken byte for byte), and CR LF, LF or a lone CR each end a line. A file
// is written back in the encoding and line ending it was read with.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class IniEncoding { Bytes, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

struct IniText {
  IniEncoding Encoding = IniEncoding::Bytes;
  std::string LineEnd = "\n";      // the first line ending of the file
  std::vector<std::string> lines;  // UTF-8 for the UTF-16 encodings
};

IniText parseIniText(const std::string& bytes);
std::string formatIniText(const IniText& ini);

}  // namespace platform
