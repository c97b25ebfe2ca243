#include "platform/ini.h"

#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/posix/ini_text.h"

namespace platform {
namespace {

std::string trim(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

IniText load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return parseIniText(std::move(bytes).str());
}

// "[name]" with optional blanks: the section name, or false.
bool sectionName(const std::string& line, std::string& name) {
  std::string t = trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  std::size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = trim(t.substr(1, close - 1));
  return true;
}

// "key=value": the trimmed key and value, or false.
bool keyValue(const std::string& line, std::string& key, std::string& value) {
  std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = trim(line.substr(0, eq));
  value = trim(line.substr(eq + 1));
  return true;
}

bool sameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Windows reads an integer from the first 29 characters of the value only.
constexpr std::size_t kIntegerTextLimit = 29;

// Integer text as Windows reads it: blanks, a sign, then "0x", "0o" or "0b"
// for hexadecimal, octal or binary digits, decimal otherwise, up to the
// first character that is no digit of the base; no digits gives 0; overflow
// wraps as a 32-bit value does.
int integerValue(const std::string& value) {
  const std::string text = value.substr(0, kIntegerTextLimit);
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  uint32_t base = 10;
  if (i + 1 < text.size() && text[i] == '0') {
    const char prefix = text[i + 1];
    base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
    if (base != 10) i += 2;
  }
  uint32_t result = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    uint32_t digit = 0;
    if (c >= '0' && c <= '9')
      digit = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digit = static_cast<uint32_t>(c - 'A' + 10);
    else
      break;
    if (digit >= base) break;
    result = result * base + digit;
  }
  if (negative) result = 0u - result;
  return static_cast<int>(result);
}

// The value of `key` in the first section named `section`, without its
// quotes and ending at a NUL byte as the Windows functions hand it back;
// false when missing. A later section of the same name is not read.
bool findValue(const std::string& path, const char* section, const char* key, std::string& value) {
  const IniText ini = load(path);
  bool inSection = false;
  for (const std::string& line : ini.lines) {
    std::string name, k, v;
    if (sectionName(line, name)) {
      if (inSection) return false;
      inSection = sameName(name, section);
      continue;
    }
    if (!inSection || !keyValue(line, k, v) || !sameName(k, key)) continue;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    value = v.substr(0, v.find('\0'));
    return true;
  }
  return false;
}

}  // namespace

int iniReadInt(const std::string& path, const char* section, const char* key, int default_value) {
  std::string value;
  if (!findValue(path, section, key, value) || value.empty()) return default_value;
  return integerValue(value);
}

std::string iniReadString(const std::string& path, const char* section, const char* key, const char* default_value) {
  std::string value;
  return findValue(path, section, key, value) ? value : std::string(default_value);
}

bool iniWriteString(const std::string& path, const char* section, const char* key, const char* value) {
  IniText ini = load(path);
  std::vector<std::string>& lines = ini.lines;
  const std::string entry = std::string(key) + "=" + value;

  bool inSection = false, sectionFound = false, written = false;
  std::size_t insertAt = lines.size();
  for (std::size_t i = 0; i < lines.size() && !written; ++i) {
    std::string name, k, v;
    if (sectionName(lines[i], name)) {
      if (inSection) break;
      inSection = sameName(name, section);
      if (inSection) {
        sectionFound = true;
        insertAt = i + 1;
      }
      continue;
    }
    if (!inSection) continue;
    if (keyValue(lines[i], k, v) && sameName(k, key)) {
      lines[i] = entry;
      written = true;
    } else if (!trim(lines[i]).empty()) {
      insertAt = i + 1;
    }
  }
  if (!written) {
    if (sectionFound) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
    } else {
      lines.push_back(std::string("[") + section + "]");
      lines.push_back(entry);
    }
  }

  // Write beside the file and rename over it, so a failed write loses nothing.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << formatIniText(ini);
    if (!out.flush()) {
      out.close();
      unlink(temp.c_str());
      return false;
    }
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
