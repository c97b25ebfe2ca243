#include "frame/settings.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "platform/files.h"
#include "platform/ini.h"

namespace frame {
namespace {

struct IntSetting {
  const char* key;
  Relaxed<int> SettingsState::*value;
};

// File order; "Volume" (a float) is second.
constexpr const char* kVolumeKey = "Volume";
constexpr IntSetting kAccent{"Accent", &SettingsState::Accent};
// clang-format off
constexpr IntSetting kAfterVolume[] = {
    {"USBDevice", &SettingsState::AudioDevice}, {"AES", &SettingsState::AesOption},
    {"Doors", &SettingsState::DoorsOption},     {"GateDep", &SettingsState::GateDep},
    {"GateArr", &SettingsState::GateArr},
};
// clang-format on

int volumeAsInt(float volume) {
  // Truncated toward zero. A volume read from the file's largest integers
  // rounds up to 2^31 as a float: it is written as the largest int, so it
  // loads back the same; only NaN becomes 0.
  if (volume != volume) return 0;
  if (volume >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (volume <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(volume);
}

// The reader trims blanks and drops one pair of quotes around a value, so a
// host starting or ending with either is written inside quotes to load back whole.
std::string hostValue(const char* host) {
  std::string value(host);
  auto kept = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\''; };
  if (!value.empty() && (kept(value.front()) || kept(value.back()))) return '"' + value + '"';
  return value;
}

}  // namespace

std::string settingsPath() {
  std::string folder = platform::appDataFolder();
  if (folder.empty()) return {};
  std::string path = platform::nativePath(folder + kSettingsSuffix);
  if (path.size() >= kMaxSettingsPath) return {};
  return path;
}

void loadSettings(SettingsState& settings) {
  std::string path = settingsPath();
  auto read = [&](const char* key, int fallback = kSettingDefault) {
    return path.empty() ? fallback : platform::iniReadInt(path, kSettingsSection, key, fallback);
  };
  settings.*kAccent.value = read(kAccent.key);
  settings.CrewVolume = static_cast<float>(read(kVolumeKey));
  for (const IntSetting& setting : kAfterVolume) settings.*setting.value = read(setting.key);
  settings.VoiceConfidence = read(kVoiceConfidenceKey);
  std::string host =
      path.empty() ? std::string() : platform::iniReadString(path, kSettingsSection, kTrackerHostKey, "");
  host.copy(settings.TrackerHost, sizeof settings.TrackerHost - 1);
  settings.TrackerHost[std::min(host.size(), sizeof settings.TrackerHost - 1)] = '\0';
  settings.ListenMode = read(kListenModeKey, kListenAlways);
  settings.TalkKey = read(kTalkKeyKey, platform::kDefaultTalkKey);
  settings.TalkEvent = read(kTalkEventKey, kDefaultTalkEvent);
}

void saveSettings(const SettingsState& settings) {
  std::string path = settingsPath();
  if (path.empty()) return;
  auto write = [&](const char* key, int value) {
    platform::iniWriteString(path, kSettingsSection, key, std::to_string(value).c_str());
  };
  write(kAccent.key, settings.*kAccent.value);
  write(kVolumeKey, volumeAsInt(settings.CrewVolume));
  for (const IntSetting& setting : kAfterVolume) write(setting.key, settings.*setting.value);
  platform::iniWriteString(path, kSettingsSection, kTrackerHostKey, hostValue(settings.TrackerHost).c_str());
}

}  // namespace frame
