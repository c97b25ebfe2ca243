// The images the host draws from the panels' element lists: lamps and
// overlays (icons) and the volume knobs (needles). The host asks each one
// every frame what it shows; these tables say where each one sits and how
// the crew state answers. Gauge thread only.
#pragma once

#include <array>

#include "platform/gauge_abi.h"

struct CrewState;

namespace panels {

// The image an icon shows: 0 .. images - 1, or -1 to hide it.
using IconImage = int (*)(const CrewState& state);

struct IconDef {
  const char* name;
  gauge::PixPoint at;
  gauge::PixPoint size;
  int images;
  IconImage image;
};

// The value a needle points at, and whether its image is the one drawn now
// (each knob has a day and an overlay image, one needle each).
using NeedleValue = double (*)(const CrewState& state);

// A point of a needle's scale: the needle's angle (degrees clockwise from
// straight up) at a value.
struct ScalePoint {
  double value;
  double degrees;
};
using NeedleShown = bool (*)(const CrewState& state);

struct NeedleDef {
  const char* name;
  gauge::PixPoint pivot;
  int length;
  const ScalePoint* scale;
  int scalePoints;
  NeedleValue value;
  NeedleShown shown;
};

// A lamp has a dark and a lit image: 1 while `lit` holds.
template <bool (*Lit)(const CrewState&)>
int lamp(const CrewState& state) {
  return Lit(state) ? 1 : 0;
}
// An image on its own (an overlay, a light), shown while `Shown` holds.
template <bool (*Shown)(const CrewState&)>
int shownWhile(const CrewState& state) {
  return Shown(state) ? 0 : -1;
}

bool headsetOn(const CrewState& state);
bool cabinCallPending(const CrewState& state);
bool windowsPinned(const CrewState& state);
bool overlayOn(const CrewState& state);
bool crewPowered(const CrewState& state);
bool overlayOff(const CrewState& state);
// The flight data panel and the flight-attendant dialog also ask token 364.
bool overlayOnWithToken364(const CrewState& state);
bool countdownRunning(const CrewState& state);
// A stand option's pair: the "off" image for 0, the "on" image for 1, none otherwise.
int aesLamps(const CrewState& state);
int doorsLamps(const CrewState& state);
int gateDepLamps(const CrewState& state);
int gateArrLamps(const CrewState& state);
double crewVolume(const CrewState& state);
double cabinVolume(const CrewState& state);

// Knob travel: from straight down-left at 0 to down-right at full volume.
inline constexpr ScalePoint kCrewKnobScale[] = {{0.0, -135.0}, {10.0, 135.0}};
inline constexpr ScalePoint kCabinKnobScale[] = {{0.0, -135.0}, {11.0, 135.0}};
constexpr int kKnobNeedleLength = 9;
constexpr gauge::PixPoint kMainLampSize{12, 12};

// clang-format off
inline constexpr IconDef kMainPanelIcons[] = {
    {"overlay", {0, 0}, {1196, 56}, 1, &shownWhile<&overlayOn>},
    {"headset lamp", {755, 23}, kMainLampSize, 2, &lamp<&headsetOn>},
    {"cabin call lamp", {835, 23}, kMainLampSize, 2, &lamp<&cabinCallPending>},
    {"pin lamp", {942, 23}, kMainLampSize, 2, &lamp<&windowsPinned>},
    {"overlay lamp", {970, 23}, kMainLampSize, 2, &lamp<&overlayOn>},
    {"power lamp", {1110, 23}, kMainLampSize, 2, &lamp<&crewPowered>},
};
// clang-format on

// clang-format off
inline constexpr NeedleDef kMainPanelNeedles[] = {
    {"crew volume knob", {1016, 36}, kKnobNeedleLength, kCrewKnobScale, 2, &crewVolume, &overlayOff},
    {"crew volume knob (overlay)", {1016, 36}, kKnobNeedleLength, kCrewKnobScale, 2, &crewVolume, &overlayOn},
    {"cabin volume knob", {1056, 36}, kKnobNeedleLength, kCabinKnobScale, 2, &cabinVolume, &overlayOff},
    {"cabin volume knob (overlay)", {1056, 36}, kKnobNeedleLength, kCabinKnobScale, 2, &cabinVolume, &overlayOn},
};
// clang-format on

// clang-format off
inline constexpr IconDef kPreflightIcons[] = {
    {"overlay", {0, 0}, {866, 62}, 1, &shownWhile<&overlayOn>},
    {"start light", {453, 16}, {17, 17}, 1, &shownWhile<&countdownRunning>},
    {"AES lamps", {544, 14}, {21, 22}, 2, &aesLamps},
    {"doors lamps", {596, 14}, {21, 22}, 2, &doorsLamps},
    {"gate departure lamps", {651, 14}, {21, 22}, 2, &gateDepLamps},
    {"gate arrival lamps", {701, 14}, {21, 22}, 2, &gateArrLamps},
};
// clang-format on

inline constexpr IconDef kAudioSetupIcons[] = {{"overlay", {0, 0}, {866, 62}, 1, &shownWhile<&overlayOn>}};
inline constexpr IconDef kPushbackIcons[] = {{"overlay", {0, 0}, {866, 84}, 1, &shownWhile<&overlayOn>}};
inline constexpr IconDef kFlightDataIcons[] = {{"overlay", {0, 0}, {709, 76}, 1, &shownWhile<&overlayOnWithToken364>}};
inline constexpr IconDef kPaPanelIcons[] = {{"overlay", {0, 0}, {284, 500}, 1, &shownWhile<&overlayOn>}};
inline constexpr IconDef kFaDialogIcons[] = {{"overlay", {0, 0}, {309, 162}, 1, &shownWhile<&overlayOnWithToken364>}};

inline constexpr std::array<IconDef, 0> kNoIcons{};
inline constexpr std::array<NeedleDef, 0> kNoNeedles{};

}  // namespace panels
