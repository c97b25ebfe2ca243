// What the recognition benchmark speaks besides the command phrases: a
// captain's ordinary talk on the flight deck that is no command (some of it
// with command words in other sentences), and the voices of each condition.
#pragma once

#include <array>

namespace recognition_sets {

inline constexpr std::array kChatter = {
    "the weather looks fine over the mountains today",
    "we have a full load of passengers this morning",
    "look at that sunset over the coast",
    "preflight was fine",
    "the coffee in the crew room was terrible",
    "how long have you been flying the seven three seven",
    "my daughter starts school next week",
    "there is a lot of traffic on the frequency today",
    "did you see the new schedule for next month",
    "the cabin crew said the passengers are happy",
    "it is getting a bit bumpy over here",
    "i think we will be early into the gate",
    "that was a nice landing yesterday",
    "the catering truck was late again",
    "remind me to call the hotel when we land",
    "i had the fish for dinner last night",
    "the wind is picking up on the ground",
    "we should see the city lights soon",
    "the captain on the other flight is a friend of mine",
    "do you want some water",
    "let me know when you are ready",
    "the clouds are building to the west",
    "i left my sunglasses in the car",
    "the gear on this aircraft was replaced last month",
    "we talked about the flaps in the simulator",
    "the heading bug on the other jet was sticky",
    "the checklist cards are new this week",
    "the speed limits here are strict",
    "he said the engine start went well",
    "my first flight was in a small cessna",
    "the airport is very busy at this time of day",
    "there was ice on the wings this morning",
    "the fuel price went up again",
    "nice view of the lake on the left side",
    "the ground crew were quick today",
    "we will have time for lunch in madrid",
    "the radio was noisy on the last sector",
    "can you believe how warm it is",
    "the autopilot on the old planes was simpler",
    "i need a new pair of headphones",
    "the tower controller sounded tired",
    "let us talk about the approach later",
    "turn the music down at home",
    "the passengers in row ten asked about the connection",
    "it was a long day yesterday",
};

// Voices the recogniser was tuned on: Flite's four.
inline constexpr std::array kTunedVoices = {"slt", "rms", "awb", "kal16"};
// Voices never used for tuning (held out): espeak-ng's accents and variants.
inline constexpr std::array kHeldOutVoices = {"en-gb-scotland", "en-gb-x-rp", "en-029", "en-us+m3", "en-gb+f2"};
// Chatter is spoken by two Flite voices and one espeak-ng voice.
inline constexpr std::array kChatterVoices = {"slt", "awb", "en-us"};

}  // namespace recognition_sets
