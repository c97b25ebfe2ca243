#include "voice/spoken_values.h"

#include <array>
#include <cstdlib>
#include <string>

#include "aircraft/gauge_api.h"
#include "aircraft/sdk_commands.h"
#include "aircraft/sdk_link.h"
#include "aircraft/sim_vars.h"
#include "audio/cue_line.h"
#include "audio/cue_names.h"
#include "audio/number_words.h"
#include "frame/crew_state.h"
#include "voice/radio_frequencies.h"
#include "voice/voice_logs.h"
#include "voice/voice_workers.h"

namespace voice {
namespace {

// More digits than this are no knob's value; reading them could wrap.
constexpr int64_t kLargestNumber = 999'999'999;

bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (c != b[i]) return false;
  }
  return true;
}

// The value of a number word below twenty, or -1.
int belowTwenty(std::string_view word) {
  for (std::size_t i = 0; i < audio::kNumbersBelowTwenty.size(); ++i)
    if (sameWord(word, audio::kNumbersBelowTwenty[i])) return static_cast<int>(i);
  return -1;
}

// The digit a single number word says ("seven"), or -1.
int digitOf(std::string_view word) {
  int value = belowTwenty(word);
  return value < 10 ? value : -1;
}

// The tens digit of "twenty" to "ninety", or -1.
int tensOf(std::string_view word) {
  for (std::size_t i = 2; i < audio::kTensWords.size(); ++i)
    if (sameWord(word, audio::kTensWords[i])) return static_cast<int>(i);
  return -1;
}

// Calls `each` for every blank-separated word.
template <typename Each>
void forEachWord(std::string_view text, Each each) {
  while (!text.empty()) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return;
    text.remove_prefix(start);
    std::size_t end = text.find(' ');
    each(text.substr(0, end));
    if (end == std::string_view::npos) return;
    text.remove_prefix(end);
  }
}

// The digit string read as it grows; `tooLong` once it passes any knob's value.
struct DigitString {
  int64_t value = 0;
  bool empty = true;
  bool tooLong = false;
  void append(int digit) {
    empty = false;
    if (tooLong) return;
    value = value * 10 + digit;
    if (value > kLargestNumber) tooLong = true;
  }
  void appendZeros(int count) {
    for (int i = 0; i < count; ++i) append(0);
  }
};

// How a knob is turned.
enum class Dial : uint8_t {
  Circle,         // one degree a click, the shorter way round, 0 dialled as 360
  Units,          // one knot a click
  VerticalSpeed,  // 100 ft/min a click of the wheel, no value sent
  Altitude,       // 100 ft a click
};

struct ValueKind {
  uint32_t message;
  int32_t token;  // the gauge token of the current value
  int64_t lowest;
  int64_t highest;
  const char* doubt;
  Dial dial;
  uint32_t keyEvent;
  int64_t closeWithin;                  // slow clicks from here to the target
  int stepLimit;                        // 0: none
  std::array<const char*, 2> readBack;  // by the message's second parameter
};

constexpr uint32_t kFastClickMs = 63;
constexpr uint32_t kSlowClickMs = 250;

namespace msg = value_message;
// clang-format off
constexpr ValueKind kKinds[] = {
    {msg::kCourseMySide,   45,  0,     359,   cues::fo_are_you_sure_about_that,                  Dial::Circle,        65716, 45,   0,   {"course ", "course "}},
    {msg::kCourseYourSide, 54,  0,     359,   cues::fo_are_you_sure_about_that,                  Dial::Circle,        65717, 45,   0,   {"course ", "course "}},
    {msg::kHeading,        107, 0,     359,   cues::fo_you_might_want_to_check_that_again,       Dial::Circle,        66042, 45,   0,   {"heading ", "heading "}},
    {msg::kSpeed,          116, 101,   399,   cues::fo_you_might_want_to_check_that_again_again, Dial::Units,         66037, 10,   400, {"speed ", "speed "}},
    {msg::kVrefPlus,       116, 0,     159,   cues::fo_are_you_sure_about_that,                  Dial::Units,         66037, 10,   400, {"v ref plus ", "v ref plus "}},
    {msg::kVerticalSpeed,  120, -5099, 5099,  cues::fo_are_you_positive,                         Dial::VerticalSpeed, 0,     1000, 100, {"vertical speed down ", "vertical speed up "}},
    {msg::kAltitude,       109, 101,   49999, cues::fo_double_check_that_please,                 Dial::Altitude,      66124, 2000, 400, {"altitude ", "flight level "}},
};
// clang-format on

const ValueKind* kindOf(uint32_t message) {
  for (const ValueKind& kind : kKinds)
    if (kind.message == message) return &kind;
  return nullptr;
}

int64_t currentValue(CrewState& state, int32_t token) {
  gauge::ModuleVar record{token, nullptr, 0, 0.0, 0.0};
  return aircraft::truncToInt(aircraft::lookupToken(state, record));
}

// The nearest multiple of 100, halves away from zero: the wheel moves in hundreds.
int64_t nearestHundred(int64_t value) { return value < 0 ? -((-value + 50) / 100 * 100) : (value + 50) / 100 * 100; }

// The knob on a circle of 1..360: north is 360 on the way there and back.
int64_t onCircle(int64_t degrees) {
  int64_t wrapped = ((degrees % 360) + 360) % 360;
  return wrapped == 0 ? 360 : wrapped;
}

// The knob's target for the spoken number, in its units and on its scale
// (1..360 on a circle, whole hundreds on the wheels); empty when it is no
// value at all or one the first officer doubts.
std::optional<int64_t> knobTarget(const ValueKind& kind, std::optional<int64_t> spoken, intptr_t second, int64_t vref) {
  if (!spoken) return spoken;
  int64_t value = *spoken;
  if (kind.message == msg::kVrefPlus) value += vref;
  if (kind.message == msg::kVerticalSpeed && second == 0) value = -value;
  if (kind.message == msg::kAltitude && second == 1) value *= 100;
  if (value < kind.lowest || value > kind.highest) return std::nullopt;
  switch (kind.dial) {
    case Dial::Circle: return onCircle(value);
    case Dial::Units: return value;
    case Dial::VerticalSpeed:
    case Dial::Altitude: return nearestHundred(value);
  }
  return value;
}

// One click of the knob with its pause; false when the command is to end.
bool click(CrewState& state, const ValueKind& kind, int64_t current, int64_t target, bool up) {
  int64_t away = target > current ? target - current : current - target;
  if (kind.dial == Dial::Circle && away > 180) away = 360 - away;
  uint32_t pauseMs = away <= kind.closeWithin ? kSlowClickMs : kFastClickMs;
  if (kind.dial == Dial::VerticalSpeed)
    aircraft::sendCommand(state, up ? aircraft::cmd::kVerticalSpeedUp : aircraft::cmd::kVerticalSpeedDown);
  else
    aircraft::triggerKeyEvent(state, kind.keyEvent, static_cast<uint32_t>(current));
  return core::interruptibleWait(state, pauseMs) == core::WaitResult::Completed;
}

// Turns the knob to `target`; false when a stop, a cancel or the step limit ended it first.
bool dial(CrewState& state, const ValueKind& kind, int64_t current, int64_t target) {
  const bool circle = kind.dial == Dial::Circle;
  const int64_t stride = circle || kind.dial == Dial::Units ? 1 : 100;
  const bool up = circle ? (target > current && target - current < 180) || (target < current && current - target > 179)
                         : target > current;
  for (int steps = 0; current != target; ++steps) {
    if (state.WorkerStop) return false;
    if (state.ValueCommandCancel) {
      state.ValueCommandCancel = 0;
      return false;
    }
    if (kind.stepLimit != 0 && steps == kind.stepLimit) return false;
    if (!click(state, kind, current, target, up)) return false;
    current += up ? stride : -stride;
    if (circle) current = onCircle(current);
  }
  if (kind.dial != Dial::VerticalSpeed) aircraft::triggerKeyEvent(state, kind.keyEvent, static_cast<uint32_t>(target));
  return true;
}

// The digits a number word is read back with ("7", "15", "40"); empty for other words.
std::string_view numberWordDigits(std::string_view word) {
  static constexpr std::array<std::string_view, 10> kUnitDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  static constexpr std::array<std::string_view, 10> kTeenDigits{"10", "11", "12", "13", "14",
                                                                "15", "16", "17", "18", "19"};
  static constexpr std::array<std::string_view, 8> kTenDigits{"20", "30", "40", "50", "60", "70", "80", "90"};
  if (int i = belowTwenty(word); i >= 10) return kTeenDigits[static_cast<std::size_t>(i - 10)];
  if (int i = digitOf(word); i >= 0) return kUnitDigits[static_cast<std::size_t>(i)];
  if (int i = tensOf(word); i >= 0) return kTenDigits[static_cast<std::size_t>(i - 2)];
  return {};
}

// When a value's words are all there, though the grammar would take more.
enum class Whole : uint8_t {
  AtGrammarEnd,  // only when the grammar takes no more
  ThreeDigits,   // three digits: a fourth makes no speed, heading, course or flight level
  Hundreds,      // ending in "hundred": the knob dials hundreds
};

struct Prefix {
  std::string_view words;
  std::string_view notWith;  // the phrase must not hold this word
  uint32_t message;
  intptr_t second;
  Whole whole;
};

// clang-format off
constexpr Prefix kPrefixes[] = {
    {"set speed ",               "hold",   msg::kSpeed,          0, Whole::ThreeDigits},
    {"set v ref plus ",          "hold",   msg::kVrefPlus,       0, Whole::AtGrammarEnd},
    {"set vertical speed up ",   "",       msg::kVerticalSpeed,  1, Whole::Hundreds},
    {"set vertical speed down ", "",       msg::kVerticalSpeed,  0, Whole::Hundreds},
    {"set altitude ",            "",       msg::kAltitude,       0, Whole::Hundreds},
    {"set flight level ",        "",       msg::kAltitude,       1, Whole::ThreeDigits},
    {"set course on my side ",   "",       msg::kCourseMySide,   0, Whole::ThreeDigits},
    {"set course on your side ", "",       msg::kCourseYourSide, 0, Whole::ThreeDigits},
    {"set heading ",             "select", msg::kHeading,        0, Whole::ThreeDigits},
};
// clang-format on

// The value command `phrase` begins with; null for none, or when the phrase
// holds the word that command must not.
const Prefix* prefixOf(std::string_view phrase) {
  for (const Prefix& prefix : kPrefixes) {
    if (!phrase.starts_with(prefix.words)) continue;
    if (!prefix.notWith.empty() && phrase.find(prefix.notWith) != std::string_view::npos) return nullptr;
    return &prefix;
  }
  return nullptr;
}

bool hasWholeValue(const Prefix& prefix, std::string_view words) {
  if (prefix.whole == Whole::AtGrammarEnd) return false;
  int digits = 0, others = 0;
  std::string_view last;
  forEachWord(words, [&](std::string_view word) {
    (digitOf(word) >= 0 ? digits : others) += 1;
    last = word;
  });
  return prefix.whole == Whole::ThreeDigits ? digits == 3 && others == 0 : sameWord(last, audio::kHundredWord);
}

}  // namespace

void installValueCommands(CrewState& state) {
  state.ValueCommands.radioFrequency = &parseRadioFrequency;
  state.ValueCommands.valueCommand = &ValueCommandParser;
  state.ValueCommands.execute = &executeValueCommand;
}

std::optional<int64_t> ParseSpokenNumber(std::string_view words) {
  DigitString digits;
  std::string_view previous;
  forEachWord(words, [&](std::string_view word) {
    if (int unit = digitOf(word); unit >= 0) {
      if (sameWord(previous, audio::kHundredWord)) digits.append(0);
      digits.append(unit);
    } else if (int teen = belowTwenty(word); teen >= 10) {
      digits.append(1);
      digits.append(teen - 10);
    } else if (int tens = tensOf(word); tens >= 0) {
      digits.append(tens);
    }
    previous = word;
  });
  if (digits.empty) return 0;
  if (tensOf(previous) >= 0) digits.appendZeros(1);
  if (sameWord(previous, audio::kHundredWord)) digits.appendZeros(2);
  if (sameWord(previous, audio::kThousandWord)) digits.appendZeros(3);
  if (digits.tooLong) return std::nullopt;
  return digits.value;
}

bool IsWholeValue(std::string_view phrase) {
  const Prefix* prefix = prefixOf(phrase);
  return prefix && hasWholeValue(*prefix, phrase.substr(prefix->words.size()));
}

std::optional<DialledValue> DialledValueOf(std::string_view phrase, int64_t vref) {
  const Prefix* prefix = prefixOf(phrase);
  if (!prefix) return std::nullopt;
  std::optional<int64_t> target = knobTarget(
      *kindOf(prefix->message), ParseSpokenNumber(phrase.substr(prefix->words.size())), prefix->second, vref);
  if (!target) return std::nullopt;
  return DialledValue{prefix->message, *target};
}

void ValueCommandParser(CrewState& state, std::string_view phrase) {
  if (state.OnGround != 0 || state.CrewPaused || state.TalkLockout) return;
  if (!(state.*kVoiceCommandWorker.running)) return;
  const Prefix* prefix = prefixOf(phrase);
  if (!prefix) return;
  uintptr_t words = copyWords(phrase.substr(prefix->words.size()));
  if (!words) return;
  if (!state.ValueCommandMessages.post({prefix->message, words, prefix->second})) freeWords(words);
}

void executeValueCommand(CrewState& state, const ValueCommandMessage& message) {
  // A cancel counts for the command running when it was said; one said while
  // none ran would otherwise end this one, however much later.
  state.ValueCommandCancel = 0;
  const ValueKind* kind = kindOf(message.id);
  if (!kind || state.WorkerStop) return;
  int64_t current = currentValue(state, kind->token);
  int64_t vref = kind->message == msg::kVrefPlus ? state.Aircraft.get(aircraft::sdk::StateWord3364) : 0;
  std::optional<int64_t> target = knobTarget(*kind, ParseSpokenNumber(wordsOf(message)), message.second, vref);
  if (!target) {
    audio::sayFirstOfficer(state, kind->doubt);
    return;
  }
  switch (kind->dial) {
    case Dial::Circle: current = onCircle(current); break;
    case Dial::Units: break;
    case Dial::VerticalSpeed:
    case Dial::Altitude: current = current / 100 * 100; break;
  }
  if (!dial(state, *kind, current, *target)) return;
  std::string text = kind->readBack[message.second == 1 ? 1 : 0];
  text += wordsOf(message);
  text += " set";
  SpeakReadBack(state, text);
}

void SpeakReadBack(CrewState& state, std::string_view text) {
  const char* prefix = state.VoicePrefix.load();
  if (text.empty() || !prefix || !*prefix) return;
  std::string line = "First Officer: ";
  line += text;
  state.StatusLine.write(line);
  appendRecorder(state, false, text);
  audio::ReadOut readOut(state);
  forEachWord(text, [&](std::string_view word) {
    std::string suffix(1, '_');
    std::string_view digits = numberWordDigits(word);
    if (!digits.empty())
      suffix.append(digits);
    else
      for (char c : word) suffix.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    readOut.add(audio::fo(suffix));
  });
  readOut.queue();
}

}  // namespace voice
