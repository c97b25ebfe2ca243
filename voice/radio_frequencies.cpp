/*
 * Turns a spoken frequency into a request in the crew state, and later serves that request with a
 * key event. The parser gathers digit words into a number and reads the radio after "on"; the
 * gauge thread then stores the frequency and raises the active or standby flag. The worker walks
 * `kSettings`, takes each raised flag, checks the range, and sends the value between two pauses.
 * `radioTakes` uses the same table and rounding, so it foretells the worker's answer.
 */
#include "voice/radio_frequencies.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "aircraft/gauge_api.h"
#include "audio/cue_line.h"
#include "audio/cue_names.h"
#include "audio/number_words.h"
#include "core/worker_runtime.h"
#include "frame/crew_state.h"

namespace voice {
namespace {

// A number of this many characters stays far below the largest double, so the parse cannot
// overflow.
constexpr std::size_t kLongestDigitString = 249;
constexpr uint32_t kSettingPauseMs = 1000;

int digitOf(std::string_view word) {
  for (int i = 0; i < 10; ++i)
    if (word == audio::kDigitWords[static_cast<std::size_t>(i)]) return i;
  return -1;
}

// Limits are in hundredths of a megahertz, both ends included: 11800 is 118.00.
struct RadioSetting {
  Radio radio;
  bool standby;
  int lowestHundredths;
  int highestHundredths;
  uint32_t keyEvent;
};

// In the order the first officer sets them.
// clang-format off
constexpr RadioSetting kSettings[] = {
    {Radio::Com1, false, 11800, 13698, 65707},
    {Radio::Com2, false, 11800, 13697, 66442},
    {Radio::Nav1, false, 10800, 11795, 65708},
    {Radio::Nav2, false, 10800, 11795, 65709},
    {Radio::Com1, true,  11800, 13698, 66371},
    {Radio::Com2, true,  11800, 13698, 66443},
    {Radio::Nav1, true,  10800, 11795, 66447},
    {Radio::Nav2, true,  10800, 11795, 66451},
};
// clang-format on

bool takes(const RadioSetting& setting, double megahertz) {
  // Rounding first absorbs float error: 118.7 stored as a float lies slightly below 118.7, yet
  // gives 11870.
  long hundredths = std::lround(megahertz * 100.0);
  return hundredths >= setting.lowestHundredths && hundredths <= setting.highestHundredths;
}

RadioRequest& requestOf(CrewState& state, Radio radio) { return state.RadioRequests[static_cast<std::size_t>(radio)]; }

bool isNav(Radio radio) { return radio == Radio::Nav1 || radio == Radio::Nav2; }

void trace(std::string_view phrase, const RadioPhrase& heard) {
  int radioNumber = heard.radio && (*heard.radio == Radio::Com1 || *heard.radio == Radio::Nav1) ? 1 : 2;
  bool nav = heard.radio && isNav(*heard.radio);
  std::printf("Test string: %.*s\nFrequency is %f\nNav? %d\nComm? %d\nSet 1 or 2? %d\nStandby? %d\n",
              static_cast<int>(phrase.size()), phrase.data(), heard.frequency, nav ? 1 : 0, heard.radio && !nav ? 1 : 0,
              heard.radio ? radioNumber : 0, heard.standby ? 1 : 0);
  std::fflush(stdout);
}

}  // namespace

std::optional<RadioPhrase> readRadioPhrase(std::string_view phrase) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < phrase.size();) {
    std::size_t end = phrase.find(' ', at);
    if (end == std::string_view::npos) end = phrase.size();
    if (end > at) words.push_back(phrase.substr(at, end - at));
    at = end + 1;
  }
  if (words.empty() || words[0] != "set") return std::nullopt;
  std::string digits;
  std::size_t next = 1;
  for (; next < words.size(); ++next) {
    if (int digit = digitOf(words[next]); digit >= 0)
      digits += static_cast<char>('0' + digit);
    else if (words[next] == "point" || words[next] == "decimal")
      digits += '.';
    else
      break;
  }
  // Refuses "set" alone and a phrase that ends with its digits; past this check `words[next]`
  // exists.
  if (next == words.size() || digits.size() > kLongestDigitString) return std::nullopt;

  RadioPhrase heard;
  if (words[next] == "on") {
    ++next;
    if (next < words.size() && words[next] == "standby") {
      heard.standby = true;
      ++next;
    }
    if (next >= words.size() || (words[next] != "nav" && words[next] != "comm")) return std::nullopt;
    bool nav = words[next] == "nav";
    if (++next >= words.size()) return std::nullopt;
    bool first = words[next] == "one";
    heard.radio = nav ? (first ? Radio::Nav1 : Radio::Nav2) : (first ? Radio::Com1 : Radio::Com2);
  }
  // Without digits the frequency keeps its 0.0, which lies below every range in `kSettings`. A
  // second point ends the number, and what follows it is ignored.
  std::from_chars(digits.data(), digits.data() + digits.size(), heard.frequency);
  return heard;
}

bool parseRadioFrequency(CrewState& state, std::string_view phrase) {
  std::optional<RadioPhrase> heard = readRadioPhrase(phrase);
  if (!heard) return false;
  if (heard->radio) {
    RadioRequest& request = requestOf(state, *heard->radio);
    // Active and standby share one `Frequency`, so both flags go down first: an older flag left up
    // would be served with the new number.
    request.ActiveSet = 0;
    request.StandbySet = 0;
    request.Frequency = static_cast<float>(heard->frequency);
    (heard->standby ? request.StandbySet : request.ActiveSet) = 1;
  }
  trace(phrase, *heard);
  return true;
}

// The detour through float gives the check the same value the worker reads back from the request.
bool radioTakes(const RadioPhrase& heard) {
  if (!heard.radio) return false;
  for (const RadioSetting& setting : kSettings)
    if (setting.radio == *heard.radio && setting.standby == heard.standby)
      return takes(setting, static_cast<double>(static_cast<float>(heard.frequency)));
  return false;
}

uint32_t frequencyBcd(double megahertz) {
  long hundredths = std::lround((megahertz - 100.0) * 100.0);
  uint32_t bcd = 0;
  // Fills the lowest four bits first: 118.7 becomes 1870, whose digits 0, 7, 8, 1 build 0x1870.
  // Four digits cover 100.00 to 199.99, and the ranges in `kSettings` lie within that.
  for (int shift = 0; shift < 16; shift += 4, hundredths /= 10) bcd |= static_cast<uint32_t>(hundredths % 10) << shift;
  return bcd;
}

bool setRequestedRadios(CrewState& state) {
  for (const RadioSetting& setting : kSettings) {
    RadioRequest& request = requestOf(state, setting.radio);
    Relaxed<int>& raised = setting.standby ? request.StandbySet : request.ActiveSet;
    // Taken before it is served: a correction said meanwhile raises it again.
    if (raised.exchange(0) != 1) continue;
    float frequency = request.Frequency;
    // The flag is already down, so a doubted frequency is dropped after the remark and the next
    // setting gets its turn.
    if (!takes(setting, static_cast<double>(frequency))) {
      audio::sayFirstOfficer(state, cues::fo_are_you_sure_about_that);
      continue;
    }
    if (core::interruptibleWait(state, kSettingPauseMs) != core::WaitResult::Completed) return false;
    aircraft::triggerKeyEvent(state, setting.keyEvent, frequencyBcd(frequency));
    // A stop during this wait comes after the key event: the frequency has been sent, only "set"
    // goes unsaid.
    if (core::interruptibleWait(state, kSettingPauseMs) != core::WaitResult::Completed) return false;
    audio::sayFirstOfficer(state, cues::set);
  }
  return true;
}

}  // namespace voice
