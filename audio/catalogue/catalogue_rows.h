// How the catalogue's rows are written: one helper per speaker and how its
// names are formed, the crew stream unless a row says otherwise.
#pragma once

#include "audio/cue_catalogue.h"

namespace audio::rows {

constexpr CatalogueCue fo(std::string_view suffix, Stream stream = Stream::Crew) {
  return {suffix, Speaker::FirstOfficer, Front::Accent, stream};
}
constexpr CatalogueCue captain(std::string_view suffix, Stream stream = Stream::Crew) {
  return {suffix, Speaker::Captain, Front::Accent, stream};
}
// The ground crew on the interphone, named by the ground region.
constexpr CatalogueCue ground(std::string_view suffix) {
  return {suffix, Speaker::GroundCrew, Front::Region, Stream::Crew};
}
// The ground crew heard from the ramp, named by the crew's accent.
constexpr CatalogueCue rampAgent(std::string_view suffix) {
  return {suffix, Speaker::GroundCrew, Front::Accent, Stream::Effects};
}
constexpr CatalogueCue cabin(std::string_view suffix, Stream stream = Stream::Crew) {
  return {suffix, Speaker::CabinCrew, Front::Accent, stream};
}
constexpr CatalogueCue effect(std::string_view name) { return {name, Speaker::Effect, Front::Fixed, Stream::Effects}; }

}  // namespace audio::rows
