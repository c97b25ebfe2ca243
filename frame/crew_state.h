// `CrewState`: the crew state of one loaded module. Each subsystem declares
// the words it owns in its own struct; `CrewState` is all of them, so every
// engine reads the words by their crew names and a test builds a fresh one
// per case. Words that more than one thread touches are `Relaxed`.
#pragma once

#include "aircraft/gauge_api.h"
#include "aircraft/sdk_link.h"
#include "aircraft/sim_vars.h"
#include "audio/cues.h"
#include "core/worker_runtime.h"
#include "crew/checklists/checklist_state.h"
#include "crew/crew_rules.h"
#include "crew/monitor/monitor_state.h"
#include "crew/workers/flow_state.h"
#include "frame/frame_state.h"
#include "frame/settings.h"
#include "panels/panel_state.h"
#include "voice/voice_state.h"

struct CrewState : frame::FrameState,
                   frame::SettingsState,
                   core::WorkerRuntime,
                   aircraft::GaugeApiLink,
                   aircraft::SdkLinkState,
                   aircraft::SimVars,
                   audio::AudioState,
                   crew::ChecklistState,
                   crew::MonitorState,
                   crew::FlowState,
                   crew::CrewRulesState,
                   panels::PanelState,
                   voice::VoiceState {
  CrewState() = default;
  CrewState(const CrewState&) = delete;
  CrewState& operator=(const CrewState&) = delete;
};
