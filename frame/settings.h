// The seven user settings kept from one simulator run to the next in
// "PelkinData.ini" under the user's application-data folder, and the voice
// edition's listening keys, which the user writes into the file by hand: the
// module reads them and never writes them, so a file without them stays as it is.
#pragma once

#include <string>

#include "core/relaxed.h"
#include "platform/voice_host.h"

namespace frame {

constexpr int kSettingDefault = 100;
inline constexpr const char* kSettingsSuffix = "\\Pelkin2010\\Versions\\IFLY737\\SavedData\\PelkinData.ini";
inline constexpr const char* kSettingsSection = "PelkinData";
constexpr std::size_t kMaxSettingsPath = 260;
inline constexpr const char* kTrackerHostKey = "TrackerHost";
// Read only: a user who wants the voice crew to obey more readily (lower) or
// more warily (higher) adds it by hand; the file is written without it.
inline constexpr const char* kVoiceConfidenceKey = "VoiceConfidence";
constexpr std::size_t kTrackerHostBytes = 260;
inline constexpr const char* kListenModeKey = "ListenMode";
inline constexpr const char* kTalkKeyKey = "TalkKey";
inline constexpr const char* kTalkEventKey = "TalkEvent";
// Any other `ListenMode` listens always.
constexpr int kListenPushToTalk = 1;
constexpr int kListenAlways = 0;
// The simulator event that opens the microphone for one phrase.
constexpr int kDefaultTalkEvent = 66318;

struct SettingsState {
  Relaxed<int> Accent{kSettingDefault};
  Relaxed<float> CrewVolume{3.0f};  // until the settings are loaded
  Relaxed<int> AudioDevice{kSettingDefault};
  Relaxed<int> AesOption{kSettingDefault};
  Relaxed<int> DoorsOption{kSettingDefault};
  Relaxed<int> GateDep{kSettingDefault};
  Relaxed<int> GateArr{kSettingDefault};
  Relaxed<int> VoiceConfidence{kSettingDefault};
  // The web tracker's service, "name" or "name:port"; empty sends no reports.
  // Written by the load, before any worker starts; read by the tracker worker.
  char TrackerHost[kTrackerHostBytes] = {};
  // Voice edition: always listening, or push-to-talk on the `TalkKey` virtual
  // key (held) and the `TalkEvent` simulator event (one phrase). Written by
  // the load only.
  Relaxed<int> ListenMode{kListenAlways};
  Relaxed<int> TalkKey{platform::kDefaultTalkKey};
  Relaxed<int> TalkEvent{kDefaultTalkEvent};
};

// The settings file's path on this platform, or empty when the folder is
// unknown or the path would not fit the 260-character path limit.
std::string settingsPath();
void loadSettings(SettingsState& settings);
void saveSettings(const SettingsState& settings);

}  // namespace frame
