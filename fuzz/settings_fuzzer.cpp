// Any bytes as the settings file: the load never fails, the values stay in
// their types' ranges, and what a save writes loads back the same, twice over.
// (The file's own text may change with a save: line ends are rewritten.)
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "frame/settings.h"

namespace {

namespace fs = std::filesystem;

std::string settingsFile() {
  static const std::string path = [] {
    fs::path appData = fs::temp_directory_path() / ("crew-settings-fuzz-" + std::to_string(std::random_device{}()));
    fs::create_directories(appData / "Pelkin2010/Versions/IFLY737/SavedData");
    setenv("APPDATA", appData.c_str(), 1);
    return frame::settingsPath();
  }();
  return path;
}

struct Loaded {
  int accent, audioDevice, aes, doors, gateDep, gateArr;
  float volume;
  std::string trackerHost;
};

Loaded load() {
  frame::SettingsState settings;
  frame::loadSettings(settings);
  // The host text must end inside its buffer.
  if (std::memchr(settings.TrackerHost, '\0', sizeof settings.TrackerHost) == nullptr) std::abort();
  return {settings.Accent,  settings.AudioDevice, settings.AesOption,  settings.DoorsOption,
          settings.GateDep, settings.GateArr,     settings.CrewVolume, settings.TrackerHost};
}

void save(const Loaded& values) {
  frame::SettingsState settings;
  settings.Accent = values.accent;
  settings.AudioDevice = values.audioDevice;
  settings.AesOption = values.aes;
  settings.DoorsOption = values.doors;
  settings.GateDep = values.gateDep;
  settings.GateArr = values.gateArr;
  settings.CrewVolume = values.volume;
  values.trackerHost.copy(settings.TrackerHost, sizeof settings.TrackerHost - 1);
  frame::saveSettings(settings);
}

bool same(const Loaded& a, const Loaded& b) {
  return a.accent == b.accent && a.audioDevice == b.audioDevice && a.aes == b.aes && a.doors == b.doors &&
         a.gateDep == b.gateDep && a.gateArr == b.gateArr && a.volume == b.volume && a.trackerHost == b.trackerHost;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string path = settingsFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Loaded first = load();
  // The volume is read as an integer, so it is whole and within an int's range.
  if (!(first.volume >= -2147483648.0f && first.volume <= 2147483648.0f) || std::trunc(first.volume) != first.volume)
    std::abort();
  save(first);
  Loaded second = load();
  if (!same(first, second)) std::abort();
  save(second);
  if (!same(second, load())) std::abort();
  return 0;
}
