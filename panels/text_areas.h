// Where each panel's text surface sits on its background, and how large it
// is: the fields of the panel's design space, scaled to this size, land in
// the recessed boxes of the panel's art beside its buttons, never on them.
#pragma once

#include "platform/gauge_abi.h"

namespace panels {

// The 593 x 25 design of the main panel, narrowed to fit between the
// next-checklist button and the countdown button.
constexpr gauge::PixBox kMainPanelTextArea{217, 15, 356, 25};
constexpr gauge::PixBox kVoiceStripTextArea{20, 15, 320, 25};
constexpr gauge::PixBox kPreflightTextArea{0, 0, 709, 62};
constexpr gauge::PixBox kAudioSetupTextArea{0, 0, 709, 62};
constexpr gauge::PixBox kPushbackTextArea{0, 0, 866, 84};
constexpr gauge::PixBox kFlightDataTextArea{0, 0, 709, 62};
constexpr gauge::PixBox kBriefTextArea{0, 0, 330, 681};

}  // namespace panels
