// The seven user settings kept from one simulator run to the next in
// "PelkinData.ini" under the user's application-data folder.
#pragma once

#include <string>

#include "core/relaxed.h"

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
};

// The settings file's path on this platform, or empty when the folder is
// unknown or the path would not fit the 260-character path limit.
std::string settingsPath();
void loadSettings(SettingsState& settings);
void saveSettings(const SettingsState& settings);

}  // namespace frame
