/*
 * Turns the cue catalogue into two documents, a Markdown table and a JSON array, each built as one
 * string. Both walk the same sorted list and use the same lookup for the words, so they agree on
 * order and wording. They differ in the names: the table gives a cue's possible prefixes, the JSON
 * spells out its full names.
 */
#include "crewsim/cue_list.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

#include "audio/cue_catalogue.h"
#include "audio/cue_words.h"

namespace crewsim {
namespace {

using audio::CatalogueCue;

// The voice edition's preflight button queues the accent prefix alone.
constexpr std::string_view kPrefixAloneWords = "(nothing: the accent prefix alone)";

// By suffix, then stream, then speaker.
std::vector<const CatalogueCue*> sortedCues() {
  // The list holds pointers to the entries forEachCue passes, so those entries have to outlive it.
  std::vector<const CatalogueCue*> cues;
  audio::forEachCue([&cues](const CatalogueCue& cue) { cues.push_back(&cue); });
  // Entries equal in all three keys keep their catalogue order, which keeps the output repeatable
  // for the comparison with the written file. Streams are ordered by their printed name, speakers
  // by their stored value.
  std::stable_sort(cues.begin(), cues.end(), [](const CatalogueCue* a, const CatalogueCue* b) {
    return std::tuple(a->suffix, audio::streamName(a->stream), a->speaker) <
           std::tuple(b->suffix, audio::streamName(b->stream), b->speaker);
  });
  return cues;
}

std::string wordsOf(const CatalogueCue& cue) {
  return cue.suffix.empty() ? std::string(kPrefixAloneWords) : audio::cueWords(cue.suffix);
}

std::string prefixText(audio::Front front) {
  std::string text;
  for (std::string_view prefix : audio::prefixesOf(front)) {
    // Prefixes are joined by spaces, an empty one by a comma: "us", "uk", "eu" and "" give "us uk
    // eu, none".
    if (!text.empty()) text += prefix.empty() ? ", " : " ";
    text += prefix.empty() ? "none" : prefix;
  }
  // For Fixed the collected text is dropped and the column shows a dash.
  return front == audio::Front::Fixed ? "-" : text;
}

std::string jsonText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // A quote or backslash gets a backslash in front; other bytes, UTF-8 included, pass through
    // unchanged.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string cueTable() {
  std::string out =
      "# Crew cues\n\n"
      "Every cue the crew modules can queue or play: the cue catalogue, listed by `crewsim cues` "
      "(`scripts/cue-docs` writes this file; a test compares it with the code). A cue's full name is its "
      "prefix followed by the suffix: the crew's accent (\"us\", \"uk\", \"eu\", \"de\" in the voice edition, "
      "or none before an accent is chosen), the ground region (\"us\", \"uk\", \"eu\"), or nothing for "
      "effects. A voice pack records one sound for each full name.\n\n"
      "| Cue | Speaker | Stream | Prefixes | Words |\n"
      "|---|---|---|---|---|\n";
  for (const CatalogueCue* cue : sortedCues())
    out += "| " + std::string(cue->suffix) + " | " + std::string(audio::speakerName(cue->speaker)) + " | " +
           std::string(audio::streamName(cue->stream)) + " | " + prefixText(cue->front) + " | " + wordsOf(*cue) +
           " |\n";
  return out;
}

std::string cueJson() {
  std::vector<const CatalogueCue*> cues = sortedCues();
  std::string out = "[\n";
  for (std::size_t i = 0; i < cues.size(); ++i) {
    const CatalogueCue& cue = *cues[i];
    std::string names;
    // The comma goes in front of each name but the first, so none trails.
    for (const std::string& name : audio::namesOf(cue)) names += (names.empty() ? "" : ", ") + jsonText(name);
    out += "  {\"suffix\": " + jsonText(cue.suffix) + ", \"speaker\": " + jsonText(audio::speakerName(cue.speaker)) +
           ", \"stream\": " + jsonText(audio::streamName(cue.stream)) + ", \"names\": [" + names +
           "], \"words\": " + jsonText(wordsOf(cue)) + "}";
    // JSON allows no comma after the last entry, so that one gets the newline alone.
    out += i + 1 < cues.size() ? ",\n" : "\n";
  }
  return out + "]\n";
}

}  // namespace crewsim
