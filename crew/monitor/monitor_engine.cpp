#include "crew/monitor/monitor_engine.h"

namespace crew::monitor {
namespace {

// "_capt_" + '7' and the like, built in place.
struct DigitSuffix {
  char text[16] = {};
  std::size_t length = 0;
  DigitSuffix(std::string_view role, int digit) {
    for (char c : role)
      if (length + 2 < sizeof text) text[length++] = c;
    text[length++] = static_cast<char>('0' + digit);
  }
  std::string_view view() const { return {text, length}; }
};

int digitAt(int value, int position) {  // position 0 = units
  for (int i = 0; i < position; ++i) value /= 10;
  return value % 10;
}

}  // namespace

void speak(const CrewState& s, Callout callout) {
  if (callout.suffix.empty()) return;
  switch (callout.speaker) {
    case Speaker::FirstOfficer:
      if (s.CrewStream) audio::sayFirstOfficer(s, callout.suffix);
      break;
    case Speaker::Captain:
      if (s.CrewStream && !voiceEdition(s)) audio::sayCaptain(s, callout.suffix);
      break;
    case Speaker::Ground:
      if (s.CrewStream) audio::sayGround(s, callout.suffix);
      break;
    case Speaker::Cabin:
      if (s.CabinStream)
        audio::playNow(s, audio::Stream::Cabin, audio::crewCueName(s, callout.suffix), audio::cabinVoice(s));
      break;
  }
}

void ReadOut::add(const audio::CueName& name, audio::Voice voice) {
  if (count_ < entries_.size()) entries_[count_++] = {name, voice};
}

void ReadOut::crew(std::string_view suffix, audio::Voice voice) { add(audio::crewCueName(state_, suffix), voice); }

void ReadOut::ground(std::string_view suffix, audio::Voice voice) {
  add(audio::groundCueName(state_, suffix), voice);
}

void ReadOut::crewDigits(std::string_view role, int value, int count, audio::Voice voice) {
  for (int position = count - 1; position >= 0; --position)
    crew(DigitSuffix(role, digitAt(value, position)).view(), voice);
}

void ReadOut::groundDigits(std::string_view role, int value, int count, audio::Voice voice) {
  for (int position = count - 1; position >= 0; --position)
    ground(DigitSuffix(role, digitAt(value, position)).view(), voice);
}

void ReadOut::queue() const {
  if (!state_.CrewStream) return;
  audio::queueList(state_, audio::Stream::Crew, entries_.data(), count_);
}

void runRules(CrewState& s, std::span<const Rule> rules) {
  for (const Rule& rule : rules) {
    if (rule.latch != kUnlatched && latched(s, rule.latch)) continue;
    if (!rule.holds(s)) continue;
    if (rule.latch != kUnlatched) latchWord(s, rule.latch) = 1;
    for (const Callout& callout : rule.callouts) speak(s, callout);
    if (rule.effect) rule.effect(s);
    if (rule.event) (s.*rule.event) = 1;
  }
}

}  // namespace crew::monitor
