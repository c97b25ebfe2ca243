// How the catalogue's rows are made: one helper per speaker and how its names
// are formed.
#pragma once

#include "audio/cue_catalogue.h"

namespace audio::rows {

constexpr CatalogueCue fo(std::string_view suffix, Stream stream) {
  return {suffix, Speaker::FirstOfficer, Front::Accent, stream};
}
constexpr CatalogueCue captain(std::string_view suffix, Stream stream) {
  return {suffix, Speaker::Captain, Front::Accent, stream};
}
// The ground crew on the interphone, named by the ground region.
constexpr CatalogueCue ground(std::string_view suffix, Stream stream) {
  return {suffix, Speaker::GroundCrew, Front::Region, stream};
}
// The ground crew heard from the ramp, named by the crew's accent.
constexpr CatalogueCue rampAgent(std::string_view suffix, Stream stream) {
  return {suffix, Speaker::GroundCrew, Front::Accent, stream};
}
constexpr CatalogueCue cabin(std::string_view suffix, Stream stream) {
  return {suffix, Speaker::CabinCrew, Front::Accent, stream};
}
constexpr CatalogueCue effect(std::string_view name, Stream stream) {
  return {name, Speaker::Effect, Front::Fixed, stream};
}

}  // namespace audio::rows
