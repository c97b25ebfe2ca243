// What the de-ice, bleed and ground-service blocks of both crews share: the
// requests that start them, the aircraft's readings they branch on, the
// ground crew's lines to the captain and the pushback tug.
// Worker threads only.
#pragma once

#include <cstdint>
#include <string_view>

#include "audio/cues.h"
#include "crew/workers/flow_steps.h"

struct CrewState;

namespace crew::flows {

inline constexpr uint32_t kDeicingMs = 180000;

bool groundAirDue(const CrewState& s);
bool deiceSprayDue(const CrewState& s);
bool deiceDisconnectDue(const CrewState& s);
bool deiceChecksDue(const CrewState& s);
bool landingBleedsOffDue(const CrewState& s);
bool loadSheetDue(const CrewState& s);
bool arrivalGoAheadDue(const CrewState& s);
bool pushbackDue(const CrewState& s);

bool apuBleedAfterDeicing(const CrewState& s);
bool wingAntiIceOn(const CrewState& s);
bool apuBleedOffForDeicing(const CrewState& s);

// Brakes released: the tug arrives, connects, pushes straight back, then turns.
// Each stage advances only after its wait, so a stopped push resumes there.
bool pushbackTug(CrewState& s);

constexpr Step groundToCaptain(std::string_view suffix, audio::Stream stream = audio::Stream::Crew) {
  return cue(audio::groundAtCaptain(suffix).onStream(stream));
}

inline constexpr Step kPushback[] = {call(pushbackTug)};

}  // namespace crew::flows
