/*
 * Encodes form fields onto one length-limited string; every piece passes the same size check, and
 * the first refusal ends the field and closes the body to later ones.
 */
#include "tracker/form_body.h"

namespace tracker {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// ASCII letters and digits whatever the process's locale says.
bool keptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
         c == '.' || c == '_';
}

}  // namespace

bool FormBody::appendPlain(std::string_view text) {
  // Exactly 2047 characters still fit. At 2045 a plain letter goes in, but a three-character
  // escape is refused whole.
  if (text_.size() + text.size() > kMaxBodyChars) return false;
  text_ += text;
  return true;
}

bool FormBody::appendEncoded(std::string_view text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    // The high and low four bits pick the digits: "/" is 0x2F and becomes "%2F".
    const char escape[] = {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
    std::string_view encoded = byte == ' '      ? "+"
                               : keptAsIs(byte) ? std::string_view(&c, 1)
                                                : std::string_view(escape, 3);
    if (!appendPlain(encoded)) return false;
  }
  return true;
}

void FormBody::add(std::string_view name, std::string_view value) {
  if (cut_) return;
  cut_ = !((text_.empty() || appendPlain("&")) && appendEncoded(name) && appendPlain("=") && appendEncoded(value));
}

}  // namespace tracker
