#include "tests/audio/cue_source_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <tuple>
#include <utility>

#include "audio/cue_catalogue.h"
#include "audio/cue_words.h"

namespace source_scan {
namespace {

namespace fs = std::filesystem;

// The calls and table helpers that name a cue, and what the cue then is.
struct Helper {
  std::string_view call;
  Speaker speaker;
  Front front;
  std::string_view stream;
};
// clang-format off
constexpr Helper kHelpers[] = {
    {"fo",                    Speaker::FirstOfficer, Front::Accent, "crew"},
    {"firstOfficer",          Speaker::FirstOfficer, Front::Accent, "crew"},
    {"foAtCaptain",           Speaker::FirstOfficer, Front::Accent, "crew"},
    {"firstOfficerAtCaptain", Speaker::FirstOfficer, Front::Accent, "crew"},
    {"sayFo",                 Speaker::FirstOfficer, Front::Accent, "crew"},
    {"sayFirstOfficer",       Speaker::FirstOfficer, Front::Accent, "crew"},
    {"walkaround",            Speaker::FirstOfficer, Front::Accent, "effects"},
    {"captain",               Speaker::Captain,      Front::Accent, "crew"},
    {"captainSeat",           Speaker::Captain,      Front::Accent, "crew"},
    {"queueCaptain",          Speaker::Captain,      Front::Accent, "crew"},
    {"sayCapt",               Speaker::Captain,      Front::Accent, "crew"},
    {"sayCaptain",            Speaker::Captain,      Front::Accent, "crew"},
    {"captainOnEffects",      Speaker::Captain,      Front::Accent, "effects"},
    {"ground",                Speaker::GroundCrew,   Front::Region, "crew"},
    {"groundAtCaptain",       Speaker::GroundCrew,   Front::Region, "crew"},
    {"groundAtCrewVolume",    Speaker::GroundCrew,   Front::Region, "crew"},
    {"groundAtRamp",          Speaker::GroundCrew,   Front::Region, "crew"},
    {"groundToCaptain",       Speaker::GroundCrew,   Front::Region, "crew"},
    {"sayGround",             Speaker::GroundCrew,   Front::Region, "crew"},
    {"rampAgent",             Speaker::GroundCrew,   Front::Accent, "effects"},
    {"cabin",                 Speaker::CabinCrew,    Front::Accent, "cabin"},
    {"rampCrew",              Speaker::CabinCrew,    Front::Accent, "effects"},
    {"rampOnEffects",         Speaker::CabinCrew,    Front::Accent, "effects"},
    {"attendant",             Speaker::CabinCrew,    Front::Accent, "effects"},
    {"effect",                Speaker::Effect,       Front::Fixed,  "effects"},
    {"playEffect",            Speaker::Effect,       Front::Fixed,  "effects"},
    {"queuedEffect",          Speaker::Effect,       Front::Fixed,  "effects"},
    {"playTugEffect",         Speaker::Effect,       Front::Fixed,  "effects"},
    {"cargo",                 Speaker::Effect,       Front::Fixed,  "effects"},
    {"bell",                  Speaker::Effect,       Front::Fixed,  "effects"},
};
// clang-format on

// Files by what their cues are used for.
struct Place {
  std::string_view path;  // a file, or a folder ending in "/"
  std::string_view use;
};
constexpr Place kPlaces[] = {
    {"crew/checklists/checklist_lines.cpp", "checklist line"},
    {"crew/checklists/command_steps.cpp", "command step"},
    {"crew/checklists/response_rules.cpp", "checklist response"},
    {"crew/checklists/briefings.cpp", "briefing"},
    {"crew/checklists/", "checklist"},
    {"crew/monitor/", "monitor rule"},
    {"crew/workers/", "flow step"},
    {"voice/dispatch_rows.cpp", "dispatcher row"},
    {"voice/spoken_values.cpp", "spoken-value read-back"},
    {"voice/", "voice crew action"},
    {"panels/", "panel button"},
    {"audio/", "audio"},
};
constexpr std::string_view kScannedFolders[] = {"audio", "crew", "frame", "modules", "panels", "voice"};
// Files whose texts are no cue names (the words said for the names), and the
// catalogue itself, which the names found are checked against.
constexpr std::string_view kNotScanned[] = {"audio/cue_words.cpp", "audio/catalogue/"};

// Names the code builds without a suffix: the voice edition's preflight
// button queues the accent prefix alone, where the button edition's captain
// speaks (the voice edition leaves the captain's lines to the user).
constexpr std::string_view kPrefixAloneFile = "panels/preflight_panel.cpp";
constexpr std::string_view kPrefixAloneWords = "(nothing: the accent prefix alone)";

// Number words the captain may speak in a value, read back as digits ("_1",
// "_20") or as the word itself ("_hundred", "_point").
constexpr std::string_view kReadBackNumberWords[] = {"_hundred", "_thousand", "_point", "_decimal"};

const Helper* helperNamed(std::string_view call) {
  for (const Helper& helper : kHelpers)
    if (helper.call == call) return &helper;
  return nullptr;
}

std::string_view useOf(std::string_view path) {
  for (const Place& place : kPlaces)
    if (place.path.ends_with('/') ? path.starts_with(place.path) : path == place.path) return place.use;
  return "crew";
}

// Cue names are lower case words joined by "_" (a few also hold a ",").
bool isNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ','; }
bool isCueName(std::string_view text) {
  return text.size() >= 2 && text[0] == '_' && text[1] != '_' && std::all_of(text.begin(), text.end(), isNameCharacter);
}
bool isEffectName(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isNameCharacter);
}

// The call whose open parenthesis is nearest before `at` and not yet closed.
std::string_view enclosingCall(std::string_view line, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; i-- > 0;) {
    if (line[i] == ')') ++depth;
    if (line[i] != '(') continue;
    if (depth-- > 0) continue;
    std::size_t end = i;
    std::size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(line[begin - 1])) || line[begin - 1] == '_')) --begin;
    return line.substr(begin, end - begin);
  }
  return {};
}

struct Literal {
  std::size_t at;
  std::string_view text;
};

bool isIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The cue a name of audio/cue_names.h stands for; a family of digits read out
// one by one stands for its speaker part ("_fo_").
std::string_view cueOfCodeName(std::string_view code) {
  static constexpr std::pair<std::string_view, std::string_view> kDigitFamilies[] = {
      {"fo_digits", "_fo_"}, {"capt_digits", "_capt_"}, {"di_digits", "_di_"}};
  for (const auto& [family, speakerPart] : kDigitFamilies)
    if (code == family) return speakerPart;
  for (const audio::CodeName& name : audio::codeNames())
    if (name.code == code) return name.name;
  return {};
}

// The string literals of one line and the cue names it writes as
// `cues::<name>` (each read as the literal it stands for), comments left out.
std::vector<Literal> literalsOf(std::string_view line) {
  std::vector<Literal> literals;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
    if (line.substr(i, 6) == "cues::" && (i == 0 || !isIdentifierCharacter(line[i - 1]))) {
      std::size_t end = i + 6;
      while (end < line.size() && isIdentifierCharacter(line[end])) ++end;
      std::string_view name = cueOfCodeName(line.substr(i + 6, end - i - 6));
      if (!name.empty()) literals.push_back({i, name});
      i = end - 1;
      continue;
    }
    if (line[i] == '\'') {
      i += i + 1 < line.size() && line[i + 1] == '\\' ? 3 : 2;
      continue;
    }
    if (line[i] != '"') continue;
    std::size_t end = i + 1;
    while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
    if (end >= line.size()) break;
    literals.push_back({i, line.substr(i + 1, end - i - 1)});
    i = end;
  }
  return literals;
}

// "checklist line 20", "dispatcher row "gear up"": the row a table line belongs to.
std::string detailOf(std::string_view use, const std::string& line, const std::vector<Literal>& literals) {
  static const std::regex kIndex(R"(\.index = (\d+)|^\s*\{?\s*\w+\((\d+),)");
  std::smatch match;
  if (use == "checklist line" || use == "command step") {
    if (std::regex_search(line, match, kIndex)) return " " + (match[1].matched ? match[1].str() : match[2].str());
    return {};
  }
  if (use == "dispatcher row")
    for (const Literal& literal : literals)
      if (!literal.text.empty() && !isCueName(literal.text) && literal.text.find(' ') != std::string_view::npos)
        return " \"" + std::string(literal.text) + "\"";
  return {};
}

class Collector {
 public:
  explicit Collector(Manifest& manifest) {
    for (Entry& entry : manifest.entries) entries_[keyOf(entry)] = std::move(entry);
    manifest_ = &manifest;
  }
  ~Collector() {
    manifest_->entries.clear();
    for (auto& [key, entry] : entries_) manifest_->entries.push_back(std::move(entry));
  }
  void add(Entry entry, const std::string& use) {
    auto [found, added] = entries_.try_emplace(keyOf(entry), std::move(entry));
    if (added)
      found->second.words =
          found->second.suffix.empty() ? std::string(kPrefixAloneWords) : audio::cueWords(found->second.suffix);
    found->second.uses.insert(use);
  }

 private:
  using Key = std::tuple<std::string, std::string, int>;
  static Key keyOf(const Entry& entry) { return {entry.suffix, entry.stream, static_cast<int>(entry.speaker)}; }
  std::map<Key, Entry> entries_;
  Manifest* manifest_;
};

Entry classify(std::string_view name, const Helper* helper) {
  Entry entry;
  entry.suffix = name;
  if (helper) {
    entry.speaker = helper->speaker;
    entry.front = helper->front;
    entry.stream = helper->stream;
  } else {
    bool groundCall = name.starts_with("_di_") || name.starts_with("_eng_");
    entry.speaker = groundCall ? Speaker::GroundCrew : Speaker::CabinCrew;
    entry.front = groundCall ? Front::Region : Front::Accent;
    entry.stream = "crew";
  }
  if (name.starts_with("_fo_")) entry.speaker = Speaker::FirstOfficer;
  if (name.starts_with("_capt_")) entry.speaker = Speaker::Captain;
  return entry;
}

// The words a read-back starts with ("v ref plus "): lower-case words, each
// followed by a space.
bool isReadBackText(std::string_view text) {
  return text.ends_with(' ') &&
         std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= 'a' && c <= 'z'); });
}

void addReadBackWords(std::string_view text, const std::string& use, Collector& collector) {
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) collector.add(classify("_" + word, helperNamed("fo")), use);
}

void addReadBackNumbers(const std::string& use, Collector& collector) {
  for (int value = 0; value < 100; value += value < 20 ? 1 : 10)
    collector.add(classify("_" + std::to_string(value), helperNamed("fo")), use);
  for (std::string_view word : kReadBackNumberWords) collector.add(classify(word, helperNamed("fo")), use);
  collector.add(classify("_set", helperNamed("fo")), use);
}

}  // namespace

void scanSource(std::string_view path, std::string_view text, Manifest& manifest) {
  for (std::string_view skipped : kNotScanned)
    if (skipped.ends_with('/') ? path.starts_with(skipped) : path == skipped) return;
  Collector collector(manifest);
  const std::string_view use = useOf(path);
  const std::string where = " (" + std::string(path) + ")";
  if (use == "spoken-value read-back") addReadBackNumbers(std::string(use) + where, collector);
  if (path == kPrefixAloneFile) collector.add(classify("", helperNamed("captain")), std::string(use) + where);
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::vector<Literal> literals = literalsOf(line);
    const std::string detail = detailOf(use, line, literals);
    for (const Literal& literal : literals) {
      // A line that builds an effect's `CueLine` itself names the effect.
      const Helper* helper = line.find("Role::Effect") != std::string::npos
                                 ? helperNamed("effect")
                                 : helperNamed(enclosingCall(line, literal.at));
      const bool effect = helper && helper->speaker == Speaker::Effect;
      std::string fullUse = std::string(use) + detail + where;
      if (use == "spoken-value read-back" && isReadBackText(literal.text)) {
        addReadBackWords(literal.text, fullUse, collector);
        continue;
      }
      if (effect ? !isEffectName(literal.text) : !isCueName(literal.text)) continue;
      if (literal.text.ends_with('_')) {
        // A speaker part alone: the digits that speaker reads out one by one.
        for (char digit = '0'; digit <= '9'; ++digit)
          collector.add(classify(std::string(literal.text) + digit, helper), "digits read out in a " + fullUse);
        continue;
      }
      collector.add(classify(literal.text, helper), fullUse);
    }
  }
}

Manifest scanTree(const fs::path& root) {
  std::vector<fs::path> files;
  for (std::string_view folder : kScannedFolders)
    for (const auto& item : fs::recursive_directory_iterator(root / folder)) {
      std::string extension = item.path().extension().string();
      if (item.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(item.path());
    }
  std::sort(files.begin(), files.end());
  Manifest manifest;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    scanSource(fs::relative(file, root).generic_string(), text.str(), manifest);
  }
  return manifest;
}

}  // namespace source_scan
