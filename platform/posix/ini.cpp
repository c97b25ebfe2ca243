#include "platform/ini.h"

#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

std::string trim(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

std::vector<std::string> readLines(const std::string& path, bool& present) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  present = static_cast<bool>(in);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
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

// Decimal text as Windows reads it: blanks, a sign, digits up to the first
// non-digit; no digits gives 0; overflow wraps as a 32-bit value does.
int decimalValue(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  uint32_t value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
    value = value * 10u + static_cast<uint32_t>(text[i++] - '0');
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

// The value of `key` in `section`, without its quotes; false when missing.
bool findValue(const std::string& path, const char* section, const char* key, std::string& value) {
  bool present = false;
  std::vector<std::string> lines = readLines(path, present);
  bool inSection = false;
  for (const std::string& line : lines) {
    std::string name, k, v;
    if (sectionName(line, name)) {
      inSection = sameName(name, section);
      continue;
    }
    if (!inSection || !keyValue(line, k, v) || !sameName(k, key)) continue;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    value = v;
    return true;
  }
  return false;
}

}  // namespace

int iniReadInt(const std::string& path, const char* section, const char* key, int default_value) {
  std::string value;
  if (!findValue(path, section, key, value) || value.empty()) return default_value;
  return decimalValue(value);
}

std::string iniReadString(const std::string& path, const char* section, const char* key, const char* default_value) {
  std::string value;
  return findValue(path, section, key, value) ? value : std::string(default_value);
}

bool iniWriteString(const std::string& path, const char* section, const char* key, const char* value) {
  bool present = false;
  std::vector<std::string> lines = readLines(path, present);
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
  std::ostringstream text;
  for (const std::string& line : lines) text << line << "\n";
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text.str();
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
