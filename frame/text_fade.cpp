// The panel text fade: after the crew power comes on, the brightness rises by
// one step a frame until the texts are fully drawn; off, they go dark at once.
#include "frame/crew_state.h"
#include "frame/module_frame.h"

namespace frame {
namespace {

constexpr float kFadeStep = 0.01f;
constexpr int kFadeEndSteps = 140;

}  // namespace

void advanceFade(CrewState& state) {
  if (state.FadeIn == 1) state.FadeFrames = state.FadeFrames + 1;
  if (state.FadeFrames > 0) {
    state.BrushesStale = 1;
    state.FadeSteps = state.FadeSteps + 1;
    state.Brightness = state.Brightness + kFadeStep;
    if (state.Brightness >= 1.0f && state.FadeSteps > kFadeEndSteps) {
      state.FadeIn = 0;
      state.FadeFrames = 0;
      state.Brightness = 1.0f;
      state.BrushesStale = 1;
      state.FadeSteps = 0;
    }
  }
  if (state.FadeOut == 1) {
    state.FadeOut = 0;
    state.FadeIn = 0;
    state.FadeFrames = 0;
    state.Brightness = 0.0f;
    state.BrushesStale = 1;
  }
}

}  // namespace frame
