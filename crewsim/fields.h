// The aircraft and simulator values crewsim plays: the SDK state block by
// field name, gauge tokens by number, calculator-code readings by their code
// text and local variables by name.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "aircraft/sdk_view.h"

namespace crewsim {

enum class FieldKind { Sdk, Token, Var, Lvar };

struct FieldRef {
  FieldKind kind = FieldKind::Token;
  std::string name;  // sdk field name, calculator code or local variable name
  int32_t token = 0;
  const aircraft::sdk::FieldInfo* sdk = nullptr;
};

struct Value {
  double number = 0.0;
  std::string text;  // for text fields
  bool isText = false;
};

// Parses "sdk.NAME", "token.N", var."CODE" or "lvar.NAME"; nullopt with `error`
// filled when the name is not a field.
std::optional<FieldRef> parseField(std::string_view name, std::string& error);
// Checks that `value` fits `field` (whole numbers for integer fields, text for
// text fields); false with `error` filled when not.
bool checkValue(const FieldRef& field, const Value& value, std::string& error);
// Every settable field name with its type, one a line.
std::string fieldList();

// The key a calculator-code text is filed under: lower case, no blanks.
std::string calculatorKey(std::string_view code);

class SimState {
 public:
  void set(const FieldRef& field, const Value& value);
  double token(int32_t id) const;
  bool hasToken(int32_t id) const { return tokens_.count(id) != 0; }
  // The value of a reading such as "(A:AMBIENT TEMPERATURE,celsius)"; 0 when unknown.
  double var(std::string_view code) const;
  double lvar(std::string_view name) const;
  void setLvar(std::string_view name, double value);
  const uint8_t* stateBlock() const { return block_.data(); }

 private:
  struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::array<uint8_t, aircraft::kStateViewBytes> block_{};
  std::unordered_map<int32_t, double> tokens_;
  std::unordered_map<std::string, double, TransparentHash, std::equal_to<>> vars_;
  std::map<std::string, double, std::less<>> lvars_;
};

}  // namespace crewsim
