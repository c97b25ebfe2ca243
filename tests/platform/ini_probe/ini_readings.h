// The readings of an INI file as one text, so the settings reader of each
// platform can be compared line by line: for every section/key pair, the
// integer (with a default no file holds) and the string (with a marker
// default), bytes outside printable ASCII written as \xNN.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/ini.h"

namespace ini_probe {

constexpr int kMissingInt = 4242;
constexpr const char* kMissingString = "<missing>";

using Query = std::pair<std::string, std::string>;

inline std::string escaped(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      out += code;
    }
  }
  return out;
}

inline std::string readings(const std::string& path, const std::vector<Query>& queries) {
  std::string out;
  for (const auto& [section, key] : queries) {
    out += "[" + section + "] " + key +
           ": int=" + std::to_string(platform::iniReadInt(path, section.c_str(), key.c_str(), kMissingInt)) +
           " string=" + escaped(platform::iniReadString(path, section.c_str(), key.c_str(), kMissingString)) + "\n";
  }
  return out;
}

}  // namespace ini_probe
