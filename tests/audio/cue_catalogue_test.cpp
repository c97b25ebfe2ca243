/*
 * Checks the crew's cue names from two sides: the scanner that picks them out of source text, and
 * the catalogue that lists them. The scanner tests feed short texts to scanSource, which adds
 * entries to a manifest, and look them up by suffix. The catalogue is then compared both ways with
 * a scan of the whole source tree, so that comparison is only as good as the shapes the scanner
 * knows. The other tests search the source for cue names in quotes and go from full names to cues
 * and back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "audio/catalogue/catalogue_rows.h"
#include "audio/cue_catalogue.h"

#include "tests/audio/cue_source_scan.h"

namespace {

using audio::Front;
using audio::Speaker;

// Returns the first entry with exactly this suffix, or null. The pointer goes into
// manifest.entries, so it is good only until the manifest is scanned into again.
const source_scan::Entry* find(const source_scan::Manifest& manifest, const std::string& suffix) {
  for (const source_scan::Entry& entry : manifest.entries)
    if (entry.suffix == suffix) return &entry;
  return nullptr;
}

// A source file in the shapes the crew names its cues in.
constexpr const char* kRules = R"(
constexpr Rule kRules[] = {
    {kLatch, holds, {{audio::fo("_fo_positive_rate"), audio::captain("_capt_gear_up")}}, nullptr, nullptr},
    {kLatch, holds, {{audio::cabin("_welcome")}}, nullptr, nullptr},
};
void readOut(CrewState& s) {
  list.digits(audio::groundAtCaptain("_di_"), clockTime(s), 4);  // "_not_a_cue" in a comment
  speak(s, audio::ground(s.Token165 == 0 ? "_start2" : "_start3"));
  audio::say(s, audio::queuedEffect("tug_sound"));
  log(s, "gear up", "_unnamed_line");
  say(s, audio::captain(cues::capt_gear_down));
  list.digits(audio::fo({}), cues::fo_digits, value, 3);
  std::string_view label = "button";
  // "_fo_commented_out"
}
)";

// kRules is only text to the scanner and is not compiled. A name inside a call such as fo or
// captain takes its speaker from that call, and both names of a ?: choice become entries.
TEST(CueSourceScan, NamesFromCallsAndTables) {
  source_scan::Manifest manifest;
  source_scan::scanSource("crew/monitor/example_rules.cpp", kRules, manifest);
  struct Expected {
    const char* suffix;
    Speaker speaker;
    Front front;
    const char* stream;
  };
  // "_di_0" and "_di_9" are the ends of a range: a digits call with a name part stands for all ten
  // digits, although this one reads out four. In the same way cues::fo_digits gives "_fo_0" to
  // "_fo_9".
  const Expected expected[] = {
      {"_fo_positive_rate", Speaker::FirstOfficer, Front::Accent, "crew"},
      {"_capt_gear_up", Speaker::Captain, Front::Accent, "crew"},
      {"_welcome", Speaker::CabinCrew, Front::Accent, "cabin"},
      {"_start2", Speaker::GroundCrew, Front::Region, "crew"},
      {"_start3", Speaker::GroundCrew, Front::Region, "crew"},
      {"tug_sound", Speaker::Effect, Front::Fixed, "effects"},
      {"_di_0", Speaker::GroundCrew, Front::Region, "crew"},
      {"_di_9", Speaker::GroundCrew, Front::Region, "crew"},
      // A cue-shaped text in no crew call is still a name the code holds.
      {"_unnamed_line", Speaker::CabinCrew, Front::Accent, "crew"},
      // Names written as audio/cue_names.h declares them.
      {"_capt_gear_down", Speaker::Captain, Front::Accent, "crew"},
      {"_fo_7", Speaker::FirstOfficer, Front::Accent, "crew"},
  };
  for (const Expected& e : expected) {
    const source_scan::Entry* entry = find(manifest, e.suffix);
    ASSERT_NE(entry, nullptr) << e.suffix;
    EXPECT_EQ(entry->speaker, e.speaker) << e.suffix;
    EXPECT_EQ(entry->front, e.front) << e.suffix;
    EXPECT_EQ(entry->stream, e.stream) << e.suffix;
    EXPECT_FALSE(entry->words.empty()) << e.suffix;
    ASSERT_EQ(entry->uses.size(), 1u) << e.suffix;
  }
  EXPECT_EQ(*find(manifest, "_fo_positive_rate")->uses.begin(), "monitor rule (crew/monitor/example_rules.cpp)");
  EXPECT_EQ(*find(manifest, "_di_4")->uses.begin(),
            "digits read out in a monitor rule (crew/monitor/example_rules.cpp)");
  // Comments, phrases, the bare speaker part and texts outside an effect call are no cues.
  for (const char* text : {"_not_a_cue", "_fo_commented_out", "gear up", "_di_", "button"})
    EXPECT_EQ(find(manifest, text), nullptr) << text;
  // The 11 rows above, 8 more "_di_" digits and 9 more "_fo_" digits make 28 entries, so a stray
  // name fails here even if no check above names it.
  EXPECT_EQ(manifest.entries.size(), std::size(expected) + 8 + 9);  // the other de-ice and first-officer digits
}

TEST(CueSourceScan, WhereUsedNamesTheRow) {
  source_scan::Manifest manifest;
  source_scan::scanSource("crew/checklists/checklist_lines.cpp",
                   "    item(26, captain(Pick::AntiIce), \"_fo_isolation_valves\"),\n"
                   "    {.index = 22, .says = {captain(\"_capt_check\"), fo(\"_fo_check\")}},\n",
                   manifest);
  // Both scans fill the same manifest, so a cue named in two sources stays one entry with two
  // uses.
  source_scan::scanSource("voice/dispatch_rows.cpp",
                   "    {.phrases = \"gear up|gear up please\", .when = {airborne()}, .reply = fo(\"_fo_check\")},\n",
                   manifest);
  // The line number comes from item's first argument, 26, or from .index, 22, and a dispatcher row
  // is named by its whole phrases text.
  EXPECT_EQ(find(manifest, "_fo_isolation_valves")->uses,
            (std::set<std::string>{"checklist line 26 (crew/checklists/checklist_lines.cpp)"}));
  EXPECT_EQ(find(manifest, "_fo_check")->uses,
            (std::set<std::string>{"checklist line 22 (crew/checklists/checklist_lines.cpp)",
                                   "dispatcher row \"gear up|gear up please\" (voice/dispatch_rows.cpp)"}));
}

TEST(CueSourceScan, ReadBackWordsAndNumbers) {
  source_scan::Manifest manifest;
  // The read-back phrases are split at spaces and each word becomes a cue: "v ref plus " gives
  // "_v", "_ref" and "_plus". The number words expected below are not spelled in this text; the
  // scanner adds them.
  source_scan::scanSource("voice/spoken_values.cpp",
                   "    {msg::kSpeed, 116, 101, 399, \"_fo_are_you_positive\", {\"speed \", \"v ref plus \"}},\n"
                   "  std::string line = \"First Officer: \";\n",
                   manifest);
  for (const char* suffix : {"_speed", "_v", "_ref", "_plus", "_0", "_19", "_20", "_90", "_hundred", "_thousand",
                             "_point", "_decimal", "_set", "_fo_are_you_positive"})
    EXPECT_NE(find(manifest, suffix), nullptr) << suffix;
  // "_21" is said as "_20", "_1"; the status line's text is not read out.
  for (const char* suffix : {"_21", "_First", "_Officer:"}) EXPECT_EQ(find(manifest, suffix), nullptr) << suffix;
}

// The catalogue holds every cue the crew's source names, with the speaker,
// front and stream its call gives it, and no cue the source does not name.
TEST(CueCatalogue, HoldsExactlyTheCuesTheSourceNames) {
  // The whole tuple is the key, so a suffix that plays on two streams counts twice, and a cue
  // catalogued with the wrong speaker shows up in both loops below.
  std::set<std::tuple<std::string, Speaker, Front, audio::Stream>> named, catalogued;
  for (const source_scan::Entry& entry : source_scan::scanTree(CREW_SOURCE_DIR).entries) {
    audio::Stream stream = entry.stream == "cabin"     ? audio::Stream::Cabin
                           : entry.stream == "effects" ? audio::Stream::Effects
                                                       : audio::Stream::Crew;
    named.emplace(entry.suffix, entry.speaker, entry.front, stream);
  }
  audio::forEachCue([&catalogued](const audio::CatalogueCue& cue) {
    catalogued.emplace(std::string(cue.suffix), cue.speaker, cue.front, cue.stream);
  });
  // Stops when the scan found hardly anything, as with a wrong folder, before the second loop
  // reports nearly the whole catalogue.
  ASSERT_GT(named.size(), 500u);
  for (const auto& cue : named) EXPECT_TRUE(catalogued.contains(cue)) << "not catalogued: " << std::get<0>(cue);
  for (const auto& cue : catalogued) EXPECT_TRUE(named.contains(cue)) << "named nowhere: " << std::get<0>(cue);
}

// The crew writes every cue name as audio/cue_names.h declares it: no cue name
// is spelled out as text anywhere but in the catalogue's rows.
TEST(CueCatalogue, NoCueNameIsWrittenOutAsText) {
  namespace fs = std::filesystem;
  std::set<std::string_view> names;
  audio::forEachCue([&names](const audio::CatalogueCue& cue) {
    // The accent prefix alone is catalogued with an empty suffix; kept in the set, it would make
    // each "" in the source count as a cue name.
    if (!cue.suffix.empty()) names.insert(cue.suffix);
  });
  // Matches a quoted text without quotes or backslashes inside; group 1 is the text between the
  // quotes, the form in which the set holds the names.
  const std::regex quoted("\"([^\"\\\\]*)\"");
  std::vector<std::string> written;
  for (const char* folder : {"audio", "crew", "frame", "modules", "panels", "voice"})
    for (const auto& item : fs::recursive_directory_iterator(fs::path(CREW_SOURCE_DIR) / folder)) {
      // The generic form has forward slashes on all platforms, which the comparisons below need.
      std::string path = fs::relative(item.path(), CREW_SOURCE_DIR).generic_string();
      if (!item.is_regular_file() || path.starts_with("audio/catalogue/") || path == "audio/cue_words.cpp") continue;
      std::ifstream in(item.path());
      for (std::string line; std::getline(in, line);) {
        std::string code = line.substr(0, line.find("//"));
        for (std::sregex_iterator it(code.begin(), code.end(), quoted), end; it != end; ++it)
          if (names.contains((*it)[1].str())) written.push_back(path + ": " + (*it)[1].str());
      }
    }
  EXPECT_TRUE(written.empty()) << written.front();
}

// A full name is a prefix and a suffix, "us" and "_fo_okay". Which prefixes fit depends on the
// cue: "de" goes with a first officer's line but not with a ground crew's, and an effect takes
// none.
TEST(CueCatalogue, FindsTheCueOfAFullName) {
  struct Case {
    const char* name;
    audio::Stream stream;
    const char* suffix;  // null: not found
    Speaker speaker;
  };
  using audio::Stream;
  const Case cases[] = {
      {"us_fo_okay", Stream::Crew, "_fo_okay", Speaker::FirstOfficer},
      {"_fo_okay", Stream::Crew, "_fo_okay", Speaker::FirstOfficer},
      {"de_fo_okay", Stream::Crew, "_fo_okay", Speaker::FirstOfficer},
      {"eu_start2", Stream::Crew, "_start2", Speaker::GroundCrew},
      {"de_start2", Stream::Crew, nullptr, Speaker::GroundCrew},  // the ground region has no "de"
      {"button", Stream::Effects, "button", Speaker::Effect},
      {"us_button", Stream::Effects, nullptr, Speaker::Effect},
      {"us", Stream::Crew, "", Speaker::Captain},  // the accent prefix alone
      // Read-back words are the first officer's, not the ground crew's.
      {"uk_heading", Stream::Crew, "_heading", Speaker::FirstOfficer},
      {"us_point", Stream::Crew, "_point", Speaker::FirstOfficer},
      {"us_fo_no_such_line", Stream::Crew, nullptr, Speaker::FirstOfficer},
  };
  for (const Case& c : cases) {
    const audio::CatalogueCue* cue = audio::findCue(c.name, c.stream);
    if (!c.suffix) {
      EXPECT_EQ(cue, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(cue, nullptr) << c.name;
    EXPECT_EQ(cue->suffix, c.suffix) << c.name;
    EXPECT_EQ(cue->speaker, c.speaker) << c.name;
  }
  // A name on two streams is found on the stream it plays on.
  EXPECT_EQ(audio::findCue("us_boarding1", Stream::Cabin)->stream, Stream::Cabin);
  EXPECT_EQ(audio::findCue("us_boarding1", Stream::Effects)->stream, Stream::Effects);
}

TEST(CueCatalogue, FullNamesByPrefix) {
  using audio::rows::effect;
  using audio::rows::fo;
  using audio::rows::ground;
  // The lists are compared in order: the accents us, uk, eu, de and then the bare name, while a
  // ground cue has three regions in another order and no bare name.
  EXPECT_EQ(audio::namesOf(fo("_fo_okay", audio::Stream::Crew)),
            (std::vector<std::string>{"us_fo_okay", "uk_fo_okay", "eu_fo_okay", "de_fo_okay", "_fo_okay"}));
  EXPECT_EQ(audio::namesOf(ground("_start2", audio::Stream::Crew)),
            (std::vector<std::string>{"us_start2", "eu_start2", "uk_start2"}));  // by GroundRegion
  EXPECT_EQ(audio::namesOf(effect("bell", audio::Stream::Effects)), (std::vector<std::string>{"bell"}));
}

}  // namespace
