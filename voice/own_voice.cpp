/*
 * Compares a heard phrase with the crew's recent lines, by its words and, when the recogniser
 * timed it, by overlap in time. Both texts are cut into words the same way and matched word by
 * word. When a line was playing is worked out from its start time and spoken length, with queued
 * lines of a stream joined, which relies on the lines coming oldest first.
 */
#include "voice/own_voice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "audio/cue_words.h"
#include "frame/crew_state.h"

namespace voice {
namespace {

constexpr std::size_t kStreams = 3;
constexpr std::size_t kLongWord = 4;

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '\'') {
      word.push_back(static_cast<char>(std::tolower(u)));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string has unspecified contents, so it must be emptied before the next word.
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// At most one letter changed, added or dropped.
bool oneLetterOff(const std::string& a, const std::string& b) {
  const std::string& shorter = a.size() <= b.size() ? a : b;
  const std::string& longer = a.size() <= b.size() ? b : a;
  if (longer.size() - shorter.size() > 1) return false;
  std::size_t i = 0;
  while (i < shorter.size() && shorter[i] == longer[i]) ++i;
  // The shorter word ran out without a difference: the two are equal, or the longer has one more
  // letter at its end.
  if (i == shorter.size()) return true;
  if (shorter.size() == longer.size()) return shorter.compare(i + 1, std::string::npos, longer, i + 1) == 0;
  // Only the longer word skips a letter: "sped" and "speed" differ at index 3, and "d" equals "d"
  // after the skip.
  return shorter.compare(i, std::string::npos, longer, i + 1) == 0;
}

bool wordLike(const std::string& heard, const std::string& said) {
  if (heard == said) return true;
  return std::min(heard.size(), said.size()) >= kLongWord && oneLetterOff(heard, said);
}

bool sounds(const std::vector<std::string>& heard, const std::vector<std::string>& said) {
  if (heard.empty() || heard.size() > said.size()) return false;
  if (heard.size() == 1) return said.size() == 1 && wordLike(heard[0], said[0]);
  for (std::size_t start = 0; start + heard.size() <= said.size(); ++start) {
    bool all = true;
    for (std::size_t i = 0; all && i < heard.size(); ++i) all = wordLike(heard[i], said[start + i]);
    if (all) return true;
  }
  return false;
}

// One stretch of a stream's speech: lines that played back to back.
struct Speech {
  std::string words;
  uint64_t startMs = 0;
  uint64_t endMs = 0;
};

}  // namespace

bool soundsLike(std::string_view heard, std::string_view said) { return sounds(wordsOf(heard), wordsOf(said)); }

bool ownVoice(const CrewState& state, std::string_view heard, uint64_t now_ms, platform::PhraseTiming timing) {
  std::array<audio::RecentLine, audio::kRecentLineCount> lines;
  std::size_t count = state.CrewLines.copy(lines);
  std::vector<std::string> heardWords = wordsOf(heard);
  // Each stream plays its queue in order: a queued line starts when the one
  // before it ends.
  std::array<Speech, kStreams> speaking{};
  std::array<bool, kStreams> started{};
  // The timing counts back from `now_ms`: at 10000, a phrase begun 1200 and ended 200 ago spans
  // 8800 to 9800. A count beyond `now_ms` would wrap the unsigned subtraction.
  const bool spanKnown = timing.known() && timing.beganMs <= now_ms && timing.endedMs <= timing.beganMs;
  const uint64_t began = spanKnown ? now_ms - timing.beganMs : 0;
  const uint64_t ended = spanKnown ? now_ms - timing.endedMs : 0;
  auto heardIn = [&](const Speech& speech) {
    // Here time alone decides, whatever the words: a line playing from 5000 to 7000 claims a
    // phrase that began from 4750 to 7000 and ended by 7300.
    bool overVoice = spanKnown && speech.startMs <= began + kPhraseOnsetMs && began <= speech.endMs &&
                     ended <= speech.endMs + kOverCrewVoiceMs;
    return overVoice || (speech.startMs <= now_ms && now_ms <= speech.endMs + kOwnVoiceAfterMs &&
                         sounds(heardWords, wordsOf(speech.words)));
  };
  for (std::size_t i = 0; i < count; ++i) {
    const audio::RecentLine& line = lines[i];
    std::size_t stream = static_cast<std::size_t>(line.stream) % kStreams;
    uint64_t lasts = audio::cueSpokenMs(line.name);
    std::string words = audio::cueWords(line.name);
    if (!line.queued) {
      if (heardIn({words, line.atMs, line.atMs + lasts})) return true;
      continue;
    }
    Speech& speech = speaking[stream];
    // Queued while the stream still speaks, so it starts at the current end: 2000 ms from 1000,
    // then 1000 ms queued at 1500, ends at 4000.
    if (started[stream] && line.atMs <= speech.endMs) {
      speech.words += ' ' + words;
      speech.endMs += lasts;
      continue;
    }
    // A gap ended the earlier speech; judge it before it is overwritten.
    if (started[stream] && heardIn(speech)) return true;
    speech = {words, line.atMs, line.atMs + lasts};
    started[stream] = true;
  }
  // The last speech of a stream has no successor to trigger its check.
  for (std::size_t stream = 0; stream < kStreams; ++stream)
    if (started[stream] && heardIn(speaking[stream])) return true;
  return false;
}

}  // namespace voice
