/*
 * Turns the text of a scenario into a Scenario: settings for load time, rules, and a list of
 * actions with due times. parseScenario feeds the lines one by one to a Parser, which splits each
 * into words, settles its time and hands it to the branch for its command. Helpers report bad
 * input by throwing Failure, which parseScenario catches and joins with the line number. The
 * Parser carries the scenario's clock from line to line, and only `run` advances it. Actions are
 * checked against the end of the scenario once all lines are read.
 */
#include "crewsim/scenario.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string_view>

#include "crewsim/scenario_names.h"
#include "crewsim/speech_input.h"
#include "platform/gauge_abi.h"
#include "platform/voice_host.h"

namespace crewsim {
namespace {

// Keeps the conversion to microseconds far from overflow: 1e7 seconds are 1e13 microseconds.
constexpr double kMaxSeconds = 1e7;  // about 115 days of flight

// The keys whose values must be whole numbers. The error text in iniEntry spells out the same
// names, so a new key belongs in both places.
constexpr const char* kIniKeys[] = {"Accent",  "Volume",  "USBDevice",  "AES",      "Doors",
                                    "GateDep", "GateArr", "ListenMode", "TalkKey", "TalkEvent"};
constexpr const char* kTalkKeyKey = "TalkKey";
constexpr uint32_t kCtrlKey = 0x11;
constexpr const char* kIniTextKey = "TrackerHost";  // the tracking service: text, not a number

// A mouse event as the scenario spells it and the gauge flag it stands for. The usage texts of
// both `click` forms list the same words.
struct MouseKind {
  const char* word;
  uint32_t flags;
};
// clang-format off
constexpr MouseKind kMouseKinds[] = {
    {"left", gauge::kLeftSingle},     {"right", gauge::kRightSingle},  {"middle", gauge::kMiddleSingle},
    {"release", gauge::kLeftRelease}, {"wheelup", gauge::kWheelUp},    {"wheeldown", gauge::kWheelDown},
};
// clang-format on

struct Failure {
  // Carries no line number, as parseScenario adds it.
  std::string message;
};

// Splits a line into words at blanks outside double quotes; `#` outside quotes
// ends the line. Quotes stay in the words.
std::vector<std::string> splitWords(std::string_view line) {
  // A quote may open in the middle of a word: `set A="x y" # note` gives the two words `set` and
  // `A="x y"`.
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      word.push_back(c);
      // An escaped character is copied along with its backslash, so `\"` does not close the quote;
      // unquote drops the backslash later.
      if (c == '\\' && i + 1 < line.size())
        word.push_back(line[++i]);
      else if (c == '"')
        quoted = false;
      continue;
    }
    if (c == '#') break;
    // Treating the carriage return as a blank lets files with Windows line ends parse alike.
    if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    word.push_back(c);
    if (c == '"') quoted = true;
  }
  if (quoted) throw Failure{"unterminated quote"};
  if (inWord) words.push_back(word);
  return words;
}

bool isQuoted(std::string_view word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

// Undoes the quoting splitWords left in place: `"a\"b"` becomes `a"b`. A word without quotes comes
// back as it stands, so backslashes in a path need doubling only inside quotes.
std::string unquote(std::string_view word) {
  if (!isQuoted(word)) return std::string(word);
  std::string text;
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    // The bound keeps the closing quote from being taken as an escaped character.
    if (word[i] == '\\' && i + 2 < word.size()) ++i;
    text.push_back(word[i]);
  }
  return text;
}

// The whole word must be a number, so `5s` fails, and so do infinities, NaN and values too large
// for a double.
double number(const std::string& word, const char* what) {
  const char* begin = word.c_str();
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  if (word.empty() || *end != '\0' || !std::isfinite(value))
    throw Failure{std::string("bad number \"") + word + "\" for " + what};
  return value;
}

// Base 0 accepts `0x11` as hexadecimal and reads a leading zero as octal, so `010` is 8. Both
// limits are inclusive.
long long whole(const std::string& word, const char* what, long long low, long long high) {
  const char* begin = word.c_str();
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old value would make a
  // good number fail.
  errno = 0;
  long long value = std::strtoll(begin, &end, 0);
  if (word.empty() || *end != '\0' || errno != 0 || value < low || value > high)
    throw Failure{std::string("bad number \"") + word + "\" for " + what + " (" + std::to_string(low) + " to " +
                  std::to_string(high) + ")"};
  return value;
}

// Returns microseconds, the unit of all times in the scenario: `1.5` gives 1500000.
uint64_t seconds(const std::string& word, const char* what) {
  double value = number(word, what);
  if (value < 0 || value > kMaxSeconds) throw Failure{std::string("bad time \"") + word + "\" for " + what};
  return static_cast<uint64_t>(std::llround(value * 1e6));
}

// Turns parseField's error text into a Failure, so callers can use the result without a check.
FieldRef field(const std::string& name) {
  std::string error;
  std::optional<FieldRef> parsed = parseField(name, error);
  if (!parsed) throw Failure{error};
  return *parsed;
}

// "NAME=VALUE", the value a number or a quoted text.
Assignment assignment(const std::string& word) {
  bool quoted = false;
  // The last `=` outside quotes is the split, so `A=B=5` gives the name `A=B` and the value `5`,
  // while an `=` inside a quoted value is passed over.
  std::size_t split = std::string::npos;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '"')
      quoted = !quoted;
    else if (word[i] == '\\' && quoted)
      ++i;
    else if (word[i] == '=' && !quoted)
      split = i;
  }
  if (split == std::string::npos) throw Failure{"expected NAME=VALUE, got \"" + word + "\""};
  Assignment result{field(word.substr(0, split)), {}};
  std::string value = word.substr(split + 1);
  if (isQuoted(value)) {
    result.value.isText = true;
    result.value.text = unquote(value);
  } else {
    result.value.number = number(value, result.field.name.c_str());
  }
  std::string error;
  // Checks the value against its field now, so that a refusal is reported with the scenario line
  // at fault.
  if (!checkValue(result.field, result.value, error)) throw Failure{error};
  return result;
}

// The counts include the command word itself: a low of 2 asks for one argument.
void needWords(const std::vector<std::string>& words, std::size_t low, std::size_t high, const char* usage) {
  if (words.size() < low || words.size() > high) throw Failure{std::string("usage: ") + usage};
}

// Reads a scenario line by line into `s_`. The lines must come in file order, because the clock
// and the two flags decide what a later line may do.
class Parser {
 public:
  explicit Parser(Scenario& scenario) : s_(scenario) {}

  void line(std::string_view text, int number) {
    std::vector<std::string> words = splitWords(text);
    if (words.empty()) return;
    // Blank and comment lines have already returned, so they may still follow `unload`.
    if (unloaded_) throw Failure{"nothing may follow `unload`"};
    std::optional<uint64_t> at;
    if (words[0] == "at") {
      if (words.size() < 3) throw Failure{"usage: at SECONDS COMMAND ..."};
      at = seconds(words[1], "at");
      // `at` is an absolute time and does not move the clock. After `run 10`, `at 12` is accepted
      // and `at 9` refused; whether a later `run` reaches 12 is checked in parseScenario.
      if (*at < nowUs_) throw Failure{"time " + words[1] + " lies before the current time of the scenario"};
      // With the prefix gone, the command word comes first in both forms and the code below need
      // not tell them apart.
      words.erase(words.begin(), words.begin() + 2);
    }
    const std::string& command = words[0];
    if (command == "module" || command == "host" || command == "rate" || command == "ini" || command == "audioerror") {
      if (at || ran_)
        throw Failure{"`" + command + "` acts before the module loads: put it before the first `run`, without `at`"};
      loadTime(words);
      return;
    }
    if (command == "on") return rule(words, at);
    if (command == "run") {
      if (at) throw Failure{"`run` takes no `at`"};
      needWords(words, 2, 2, "run SECONDS");
      // The time is the point to run to, not a duration: `run 10` followed by `run 15` adds five
      // seconds.
      uint64_t end = seconds(words[1], "run");
      if (end < nowUs_) throw Failure{"run " + words[1] + " goes back in time"};
      nowUs_ = s_.endUs = end;
      ran_ = true;
      return;
    }
    if (command == "unload") {
      if (at || words.size() != 1) throw Failure{"usage: unload (at the end of the scenario, without `at`)"};
      unloaded_ = true;
      return;
    }
    Action action;
    // Kept so that parseScenario can still name the line when the action turns out to lie after
    // the end.
    action.line = number;
    action.dueUs = at.value_or(nowUs_);
    timed(words, action);
    // Actions stay in file order, which need not be time order: `at 20` may stand before `at 15`.
    s_.actions.push_back(std::move(action));
  }

 private:
  // The last branch takes whatever the others leave, so a command added to the list in line()
  // needs its own branch here or it is read as `audioerror`.
  void loadTime(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (command == "module") {
      needWords(words, 2, 2, "module NAME|PATH");
      s_.module = unquote(words[1]);
    } else if (command == "host") {
      needWords(words, 2, 2, "host p3d|fsx|fs9");
      std::optional<HostKind> host = hostKindNamed(words[1]);
      if (!host) throw Failure{"unknown host \"" + words[1] + "\" (p3d fsx fs9)"};
      s_.host = *host;
    } else if (command == "rate") {
      needWords(words, 2, 2, "rate FRAMES_PER_SECOND");
      s_.rate = static_cast<int>(whole(words[1], "rate", 1, kMaxRate));
    } else if (command == "ini") {
      needWords(words, 2, 64, "ini KEY=VALUE ...");
      for (std::size_t i = 1; i < words.size(); ++i) iniEntry(words[i]);
    } else {
      needWords(words, 2, 3, "audioerror TYPE [CODE]");
      StartupError error;
      error.type = static_cast<int>(whole(words[1], "audioerror type", 0, std::numeric_limits<int32_t>::max()));
      // The range spans signed and unsigned 32-bit values, so a code may be written either way:
      // 0xFFFFFFFF and -1 are stored alike.
      if (words.size() == 3)
        error.code = static_cast<int>(whole(words[2], "audioerror code", std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<uint32_t>::max()));
      s_.audioError = error;
    }
  }

  void iniEntry(const std::string& word) {
    std::size_t split = word.find('=');
    if (split == std::string::npos) throw Failure{"expected KEY=VALUE, got \"" + word + "\""};
    std::string key = word.substr(0, split);
    bool known = key == kIniTextKey;
    for (const char* name : kIniKeys) known = known || key == name;
    if (!known)
      throw Failure{"unknown settings key \"" + key +
                    "\" (Accent Volume USBDevice AES Doors GateDep GateArr ListenMode TalkKey TalkEvent TrackerHost)"};
    // Numbers are rewritten in decimal, so `0x10` is stored as "16"; talkKey relies on that when
    // it reads the value back.
    std::string value =
        key == kIniTextKey
            ? unquote(word.substr(split + 1))
            : std::to_string(whole(word.substr(split + 1), key.c_str(), std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max()));
    // A repeated key replaces the earlier value and keeps its place, so each key occurs once.
    for (IniEntry& entry : s_.ini)
      if (entry.key == key) {
        entry.value = value;
        return;
      }
    s_.ini.push_back({key, value});
  }

  void rule(const std::vector<std::string>& words, std::optional<uint64_t> at) {
    const char* usage = "on sdk ID set NAME=VALUE ... [after SECONDS]";
    if (at) throw Failure{"`on` takes no `at`: it holds for the whole scenario"};
    if (words.size() < 5 || words[1] != "sdk" || words[3] != "set") throw Failure{std::string("usage: ") + usage};
    SdkRule rule;
    rule.command = static_cast<int32_t>(whole(words[2], "sdk command", 1, std::numeric_limits<int32_t>::max()));
    std::size_t end = words.size();
    // In `on sdk 5 set A=1 after 2` the last two of seven words are cut off, leaving `end` at 5
    // and a delay of 2000000 microseconds.
    if (end >= 2 && words[end - 2] == "after") {
      rule.delayUs = seconds(words[end - 1], "after");
      end -= 2;
    }
    for (std::size_t i = 4; i < end; ++i) rule.assignments.push_back(assignment(words[i]));
    // Catches `on sdk 5 set after 2`, which has enough words for the first check but nothing left
    // to assign.
    if (rule.assignments.empty()) throw Failure{std::string("usage: ") + usage};
    s_.rules.push_back(std::move(rule));
  }

  // Fills in the kind and the members that kind needs; line() has already set the line number and
  // due time.
  void timed(const std::vector<std::string>& words, Action& action) {
    const std::string& command = words[0];
    using Kind = Action::Kind;
    if (command == "set") {
      needWords(words, 2, 256, "set NAME=VALUE ...");
      action.kind = Kind::Set;
      for (std::size_t i = 1; i < words.size(); ++i) action.assignments.push_back(assignment(words[i]));
    } else if (command == "ramp") {
      needWords(words, 5, 5, "ramp NAME FROM TO SECONDS");
      action.kind = Kind::Ramp;
      action.field = field(words[1]);
      // `sdk` is looked at only after the kind says the field is an Sdk one.
      if (action.field.kind == FieldKind::Sdk && action.field.sdk->type == aircraft::sdk::FieldType::Text)
        throw Failure{"cannot ramp the text field " + action.field.name};
      action.from = number(words[2], "ramp");
      action.to = number(words[3], "ramp");
      action.durationUs = seconds(words[4], "ramp");
    } else if (command == "click") {
      action.kind = Kind::Click;
      // A dot in the first argument, or no further argument, selects the button form. `click PANEL
      // 10 20` goes by coordinates, while a lone name without a dot still gets namedClick's
      // suggestions.
      if (words.size() == 2 || (words.size() > 1 && words[1].find('.') != std::string::npos)) {
        namedClick(words, action);
      } else {
        needWords(words, 4, 5, "click GAUGE X Y [left|right|middle|release|wheelup|wheeldown]");
        action.gauge = unquote(words[1]);
        action.x = static_cast<int32_t>(whole(words[2], "click x", -100000, 100000));
        action.y = static_cast<int32_t>(whole(words[3], "click y", -100000, 100000));
        action.mouseFlags = words.size() == 5 ? mouseEvent(words[4]) : gauge::kLeftSingle;
      }
    } else if (command == "key") {
      needWords(words, 2, 3, "key EVENT|NAME [PARAMETER]");
      action.kind = Kind::Key;
      key(words, action);
    } else if (command == "say") {
      needWords(words, 2, 2, "say \"PHRASE\"");
      action.kind = Kind::Say;
      action.text = unquote(words[1]);
    } else if (command == "speak") {
      speak(words, action);
    } else if (command == "listen") {
      needWords(words, 2, 2, "listen FILE.wav");
      action.kind = Kind::Listen;
      action.text = besideScenario(unquote(words[1]));
    } else if (command == "recogniser") {
      needWords(words, 2, 2, "recogniser US|UK|CA|AU|IN|LANGUAGE_ID");
      action.kind = Kind::Recogniser;
      action.id = recogniserLanguage(words[1]);
    } else if (command == "ctrl" || command == "ptt") {
      std::string usage = "usage: " + command + " down|up";
      if (words.size() != 2 || (words[1] != "down" && words[1] != "up")) throw Failure{usage};
      action.kind = Kind::HoldKey;
      // The key is looked up while this line is parsed, so an `ini TalkKey=...` must stand above
      // it to take effect.
      action.id = command == "ctrl" ? kCtrlKey : talkKey();
      action.param = words[1] == "down" ? 1 : 0;
    } else if (command == "hostclose" || command == "hostopen") {
      needWords(words, 2, 2, "hostopen|hostclose WINDOW");
      action.kind = command == "hostopen" ? Kind::HostOpen : Kind::HostClose;
      action.id = static_cast<uint32_t>(whole(words[1], "window", 0, std::numeric_limits<uint32_t>::max()));
    } else if (command == "snapshot") {
      // --text-only: the text surface the gauge drew, without its art and elements.
      action.textOnly = words.size() > 1 && words[1] == "--text-only";
      // The option shifts the two names by one word: the gauge is word 1 without it and word 2
      // with it.
      std::size_t first = action.textOnly ? 2 : 1;
      needWords(words, first + 2, first + 2, "snapshot [--text-only] GAUGE FILE.png");
      action.kind = Kind::Snapshot;
      action.gauge = unquote(words[first]);
      action.text = unquote(words[first + 1]);
    } else if (command == "window") {
      needWords(words, 3, 4, "window CLASS TITLE [PARENT_CLASS]   (- for none)");
      action.kind = Kind::Window;
      // A `-` is stored as it stands and not turned into an empty text here.
      action.text = unquote(words[1]);
      action.title = unquote(words[2]);
      if (words.size() == 4) action.parent = unquote(words[3]);
    } else if (command == "registry") {
      needWords(words, 2, 2, "registry KEY_PATH");
      action.kind = Kind::Registry;
      action.text = unquote(words[1]);
    } else if (command == "audiolive") {
      // The stand-in engine's live stream and list counts, as an `audio` `live` event.
      needWords(words, 1, 1, "audiolive");
      action.kind = Kind::AudioLive;
    } else {
      throw Failure{"unknown command \"" + command + "\""};
    }
  }

  // A recording named relative to the scenario lies beside it; crewsim runs in
  // the simulator folder, so the path is made whole while the working folder
  // is still the one the scenario was named from.
  std::string besideScenario(const std::string& file) const {
    namespace fs = std::filesystem;
    fs::path path(file);
    if (path.is_absolute()) return file;
    std::error_code error;
    // The error_code overload matters: parseScenario catches only Failure, so a filesystem
    // exception would escape it. On an error the name is returned as given.
    fs::path whole = fs::absolute(fs::path(s_.path).parent_path() / path, error);
    return error ? file : whole.lexically_normal().string();
  }

  // "speak "PHRASE" [voice V] [rate R]".
  static void speak(const std::vector<std::string>& words, Action& action) {
    constexpr const char* kUsage = "speak \"PHRASE\" [voice V] [rate R]";
    needWords(words, 2, 6, kUsage);
    action.kind = Action::Kind::Speak;
    action.text = unquote(words[1]);
    action.voice = kDefaultVoice;
    // Options come as word and value pairs in either order; if one is repeated, the later value
    // holds.
    for (std::size_t i = 2; i < words.size(); i += 2) {
      if (i + 1 >= words.size()) throw Failure{std::string("usage: ") + kUsage};
      if (words[i] == "voice")
        action.voice = unquote(words[i + 1]);
      else if (words[i] == "rate")
        action.rate = number(words[i + 1], "rate");
      else
        throw Failure{std::string("usage: ") + kUsage};
    }
    if (action.rate < 0.25 || action.rate > 4) throw Failure{"rate must be between 0.25 and 4"};
  }

  // "click Gauge.Button [event]": the centre of that button's mouse area.
  static void namedClick(const std::vector<std::string>& words, Action& action) {
    needWords(words, 2, 3, "click GAUGE.BUTTON [left|right|middle|release|wheelup|wheeldown]");
    const NamedButton* button = findButton(words[1]);
    if (!button) throw Failure{"unknown button \"" + words[1] + "\"; " + buttonSuggestions(words[1])};
    action.gauge = gaugeOfButton(button->name);
    // Integer division rounds the centre down: a button at x 10 with width 25 is clicked at 22.
    action.x = button->area.x + button->area.w / 2;
    action.y = button->area.y + button->area.h / 2;
    action.mouseFlags = words.size() == 3 ? mouseEvent(words[2]) : gauge::kLeftSingle;
  }

  static void key(const std::vector<std::string>& words, Action& action) {
    const std::string& event = words[1];
    bool numbered = !event.empty() && std::isdigit(static_cast<unsigned char>(event.front()));
    // A leading digit decides between an event number and a name, so a number with a minus sign is
    // looked up as a name.
    if (numbered) {
      action.id = static_cast<uint32_t>(whole(event, "key event", 0, std::numeric_limits<uint32_t>::max()));
    } else {
      const NamedKey* named = findKey(event);
      if (!named) throw Failure{"unknown key \"" + event + "\"; " + keySuggestions(event)};
      // Such a key needs its window as the parameter; for the others the parameter is optional.
      if (named->takesWindow && words.size() != 3) throw Failure{"usage: key " + event + " WINDOW"};
      action.id = named->event;
    }
    // Negative parameters are stored as their unsigned 32-bit pattern: -1 becomes 0xFFFFFFFF.
    if (words.size() == 3)
      action.param = static_cast<uint32_t>(
          whole(words[2], "key parameter", std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max()));
  }

  static uint32_t mouseEvent(const std::string& word) {
    for (const MouseKind& kind : kMouseKinds)
      if (word == kind.word) return kind.flags;
    throw Failure{"unknown mouse event \"" + word + "\""};
  }

  // The module's push-to-talk key as the settings file gives it.
  uint32_t talkKey() const {
    // stoi cannot fail on this value, since iniEntry stored it as a decimal number within the
    // 32-bit range.
    for (const IniEntry& entry : s_.ini)
      if (entry.key == kTalkKeyKey) return static_cast<uint32_t>(std::stoi(entry.value));
    return platform::kDefaultTalkKey;
  }

  // A region the grammars know, or a language id ("0x0407").
  uint32_t recogniserLanguage(const std::string& word) {
    static constexpr struct {
      const char* region;
      uint32_t language;
    } kRegions[] = {{"US", 0x0409}, {"UK", 0x0809}, {"CA", 0x1009}, {"AU", 0x0C09}, {"IN", 0x4009}};
    for (const auto& region : kRegions)
      if (word == region.region) return region.language;
    // Any other word must be a number of at most 16 bits, the size of a Windows language id.
    return static_cast<uint32_t>(whole(word, "recogniser language", 0, 0xFFFF));
  }

  // A reference to the caller's scenario, which must outlive the parser.
  Scenario& s_;
  // The time the last `run` reached: the due time of actions without `at` and the lower limit for
  // new times.
  uint64_t nowUs_ = 0;
  bool ran_ = false;
  bool unloaded_ = false;
};

}  // namespace

std::optional<Scenario> parseScenario(const std::string& path, const std::string& text, ScenarioError& error) {
  Scenario scenario;
  scenario.path = path;
  Parser parser(scenario);
  std::istringstream lines(text);
  std::string line;
  // Declared outside the try block so that the handler can name the line that failed.
  int number = 0;
  try {
    while (std::getline(lines, line)) {
      ++number;
      parser.line(line, number);
    }
  } catch (const Failure& failure) {
    error = {number, failure.message};
    return std::nullopt;
  }
  // This has to wait for the last line, as a later `run` can still cover an action. One due
  // exactly at the end is accepted, and the first offender in file order is reported.
  for (const Action& action : scenario.actions)
    if (action.dueUs > scenario.endUs) {
      error = {action.line, "this acts after the scenario's last `run` and would never happen"};
      return std::nullopt;
    }
  return scenario;
}

}  // namespace crewsim
