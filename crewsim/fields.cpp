/*
 * Parses the names of simulator fields, checks values against them and stores the values.
 * parseField turns a name into a FieldRef, checkValue decides whether a value fits it, and
 * SimState::set stores it without checks of its own, so the first two have to succeed before it is
 * called. Sdk fields are written as raw bytes into one block at the offsets of the field table;
 * tokens, vars and lvars are kept as doubles in maps. Reading one of those that was not set gives
 * 0.
 */
#include "crewsim/fields.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

namespace crewsim {
namespace {

using aircraft::sdk::FieldType;

const char* typeName(FieldType type) {
  switch (type) {
    case FieldType::Int32: return "int32";
    case FieldType::Double: return "double";
    case FieldType::Byte: return "byte";
    case FieldType::Text: return "text";
  }
  return "?";
}

std::size_t textFieldLength(const aircraft::sdk::FieldInfo& info) {
  // Only the flight number has a known length. Any other text field gets 0, which makes checkValue
  // refuse every text for it.
  return info.offset == aircraft::sdk::kFlightNumberOffset ? aircraft::sdk::kFlightNumberLength : 0;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string lowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

std::string calculatorKey(std::string_view code) {
  // Spaces and case do not count in calculator code: "(A:AMBIENT TEMPERATURE, Celsius)" becomes
  // "(a:ambienttemperature,celsius)".
  std::string key;
  key.reserve(code.size());
  for (char c : code)
    if (!std::isspace(static_cast<unsigned char>(c)))
      key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return key;
}

std::optional<FieldRef> parseField(std::string_view name, std::string& error) {
  FieldRef field;
  if (startsWith(name, "sdk.")) {
    std::string_view sdkName = name.substr(4);
    // Sdk names must match the table exactly, case included. An unknown one fails here without
    // trying the other forms.
    for (const auto& info : aircraft::sdk::kFields)
      if (sdkName == info.name) {
        field.kind = FieldKind::Sdk;
        field.name = info.name;
        field.sdk = &info;
        return field;
      }
    error = "unknown field \"" + std::string(name) + "\" (see `crewsim fields`)";
    return std::nullopt;
  }
  if (startsWith(name, "token.")) {
    // strtol needs a terminated string, which a string_view does not promise, so the digits are
    // copied.
    std::string digits(name.substr(6));
    char* end = nullptr;
    long id = digits.empty() ? -1 : std::strtol(digits.c_str(), &end, 10);
    // Empty digits are tested first, because end is then still null. The number is compared as a
    // parsed value while the name keeps its spelling: "token.007" is token 7 with the name "007".
    if (digits.empty() || *end != '\0' || id < 0 || id > std::numeric_limits<int32_t>::max()) {
      error = "bad token number in \"" + std::string(name) + "\"";
      return std::nullopt;
    }
    field.kind = FieldKind::Token;
    field.token = static_cast<int32_t>(id);
    field.name = digits;
    return field;
  }
  // The opening var." takes five characters and the closing quote one, so a size above 6 means
  // that the code is not empty. For var."X", size 7, the cut is one character from position 5.
  if (startsWith(name, "var.\"") && name.size() > 6 && name.back() == '"') {
    field.kind = FieldKind::Var;
    field.name = std::string(name.substr(5, name.size() - 6));
    return field;
  }
  if (startsWith(name, "lvar.") && name.size() > 5) {
    field.kind = FieldKind::Lvar;
    field.name = std::string(name.substr(5));
    return field;
  }
  error = "unknown field \"" + std::string(name) + "\" (sdk.NAME, token.N, var.\"CODE\" or lvar.NAME)";
  return std::nullopt;
}

bool checkValue(const FieldRef& field, const Value& value, std::string& error) {
  bool wantsText = field.kind == FieldKind::Sdk && field.sdk->type == FieldType::Text;
  // Text fits only an sdk text field, and a number fits all the others, so either mismatch is
  // refused.
  if (wantsText != value.isText) {
    error = wantsText ? "field " + field.name + " takes a quoted text" : "bad number for " + field.name;
    return false;
  }
  if (wantsText) {
    // One byte is left for the terminating zero: a field of length 10 takes at most 9 characters.
    if (value.text.size() >= textFieldLength(*field.sdk)) {
      error = "text too long for " + field.name;
      return false;
    }
    return true;
  }
  // NaN and infinities are refused for every kind of numeric field.
  if (!std::isfinite(value.number)) {
    error = "bad number for " + field.name;
    return false;
  }
  if (field.kind != FieldKind::Sdk) return true;
  double low = 0, high = 0;
  switch (field.sdk->type) {
    case FieldType::Int32:
      low = std::numeric_limits<int32_t>::min();
      high = std::numeric_limits<int32_t>::max();
      break;
    case FieldType::Byte:
      low = 0;
      high = 255;
      break;
    default: return true;
  }
  // A fraction such as 2.5 fails the trunc test. Passing the range test is what makes the integer
  // casts in set well defined.
  if (value.number != std::trunc(value.number) || value.number < low || value.number > high) {
    error = "field " + field.name + " takes a whole number from " + std::to_string(static_cast<long long>(low)) +
            " to " + std::to_string(static_cast<long long>(high));
    return false;
  }
  return true;
}

std::string fieldList() {
  std::string list;
  for (const auto& info : aircraft::sdk::kFields) {
    list += "sdk.";
    list += info.name;
    list += ' ';
    list += typeName(info.type);
    list += '\n';
  }
  list += "token.N double (gauge token number N)\n";
  list += "var.\"CODE\" double (calculator-code reading, e.g. var.\"(A:AMBIENT TEMPERATURE,celsius)\")\n";
  list += "lvar.NAME double (local variable)\n";
  return list;
}

void SimState::set(const FieldRef& field, const Value& value) {
  switch (field.kind) {
    case FieldKind::Token: tokens_[field.token] = value.number; return;
    case FieldKind::Var: vars_[calculatorKey(field.name)] = value.number; return;
    case FieldKind::Lvar: setLvar(field.name, value.number); return;
    case FieldKind::Sdk: break;
  }
  // Only sdk fields get this far, so field.sdk must point to a table entry, and the block must
  // cover its offset and size.
  uint8_t* at = block_.data() + field.sdk->offset;
  switch (field.sdk->type) {
    case FieldType::Int32: {
      int32_t word = static_cast<int32_t>(value.number);
      // Copied as bytes because the offset need not be aligned for the type.
      std::memcpy(at, &word, sizeof word);
      break;
    }
    case FieldType::Double: std::memcpy(at, &value.number, sizeof value.number); break;
    case FieldType::Byte: *at = static_cast<uint8_t>(value.number); break;
    case FieldType::Text: {
      std::size_t length = textFieldLength(*field.sdk);
      // Clearing first removes the tail of a longer older text and leaves the last byte zero. The
      // length must not be 0, or length - 1 would wrap; checkValue has refused such fields.
      std::memset(at, 0, length);
      std::memcpy(at, value.text.data(), std::min(value.text.size(), length - 1));
      break;
    }
  }
}

double SimState::token(int32_t id) const {
  auto found = tokens_.find(id);
  return found == tokens_.end() ? 0.0 : found->second;
}

double SimState::var(std::string_view code) const {
  // The code is tried as given first, which saves building a key when the caller already passes
  // the normalised form.
  auto found = vars_.find(code);
  if (found == vars_.end()) found = vars_.find(calculatorKey(code));
  return found == vars_.end() ? 0.0 : found->second;
}

double SimState::lvar(std::string_view name) const {
  auto found = lvars_.find(lowerCase(name));
  return found == lvars_.end() ? 0.0 : found->second;
}

// Names are lower-cased here and in lvar, so a variable is found whatever case either side uses.
void SimState::setLvar(std::string_view name, double value) { lvars_[lowerCase(name)] = value; }

}  // namespace crewsim
