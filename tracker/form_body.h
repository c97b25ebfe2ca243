// A form body as the tracking service reads it (application/x-www-form-
// urlencoded): name=value fields joined with "&", every byte outside
// A-Z a-z 0-9 * - . _ written as %XX, a space as "+".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tracker {

constexpr std::size_t kMaxBodyChars = 2047;

// Builds a body of at most kMaxBodyChars characters: what does not fit is
// cut off, never in the middle of a %XX, and later fields are dropped.
class FormBody {
 public:
  void add(std::string_view name, std::string_view value);
  const std::string& text() const { return text_; }

 private:
  // Each appends while the body has room; false once something did not fit.
  bool appendPlain(std::string_view text);
  bool appendEncoded(std::string_view text);

  std::string text_;
  bool cut_ = false;
};

}  // namespace tracker
