/*
 * Turns a phrase or a recording into mono 16-bit samples at 16 kHz. synthesise sends a phrase to
 * the Flite library when the voice is in its table, and otherwise to the espeak-ng program, whose
 * WAV file goes through convert. loadRecording uses convert as well. The Flite path shares the
 * voice table and a lock; the other paths run child processes through runForOutput.
 */
#include "crewsim/speech_input.h"

#include <flite/flite.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

extern "C" {
cst_voice* register_cmu_us_slt(const char* folder);
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_awb(const char* folder);
cst_voice* register_cmu_us_kal16(const char* folder);
}

extern char** environ;

namespace crewsim {
namespace {

constexpr int kEspeakWordsPerMinute = 175;
constexpr unsigned kFliteNoiseSeed = 1;

struct FliteVoice {
  const char* name;
  cst_voice* (*registerVoice)(const char*);
  cst_voice* voice;
};

// Flite keeps its voices in shared state: one synthesis at a time.
std::mutex g_fliteLock;
FliteVoice g_fliteVoices[] = {{"slt", &register_cmu_us_slt, nullptr},
                              {"rms", &register_cmu_us_rms, nullptr},
                              {"awb", &register_cmu_us_awb, nullptr},
                              {"kal16", &register_cmu_us_kal16, nullptr}};

FliteVoice* fliteVoice(const std::string& name) {
  for (FliteVoice& voice : g_fliteVoices)
    if (name == voice.name) return &voice;
  return nullptr;
}

bool fliteSpeak(FliteVoice& entry, const std::string& phrase, double rate, Samples& samples, std::string& error) {
  std::lock_guard<std::mutex> guard(g_fliteLock);
  // A static initialiser runs once, so flite_init comes before any voice is registered and is not
  // repeated.
  static const bool kStarted = (flite_init(), true);
  (void)kStarted;
  // Registered at first use and kept; after a failure the next call tries again.
  if (!entry.voice) entry.voice = entry.registerVoice(nullptr);
  if (!entry.voice) {
    error = std::string("Flite has no voice ") + entry.name;
    return false;
  }
  // Stretch is the inverse of rate: a rate of 2 gives 0.5, half the duration. It is set on every
  // call because the voice keeps the value of the phrase before.
  feat_set_float(entry.voice->features, "duration_stretch", static_cast<float>(1.0 / rate));
  // The voices' excitation noise comes from rand(): seeded alike, a phrase is spoken alike every time.
  std::srand(kFliteNoiseSeed);
  cst_wave* wave = flite_text_to_wave(phrase.c_str(), entry.voice);
  // The samples are taken over without resampling, so a voice in another format is refused.
  if (!wave || wave->sample_rate != kSpeechSampleRate || wave->num_channels != 1) {
    error = std::string("Flite's voice ") + entry.name + " does not speak 16 kHz mono";
    if (wave) delete_wave(wave);
    return false;
  }
  samples.assign(wave->samples, wave->samples + wave->num_samples);
  delete_wave(wave);
  return true;
}

// Runs `argv` and collects its standard output; false when it cannot run or fails.
bool runForOutput(std::vector<std::string> argv, std::string& output) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, channel[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 1, 0);
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  pid_t child = 0;
  int started = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must go before the read loop: while it is open, read would never see
  // the end of the output.
  close(channel[1]);
  if (started == 0) {
    char buffer[65536];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(got));
  }
  close(channel[0]);
  int status = 0;
  // Waiting comes after reading to the end, since a child with more output than the pipe holds
  // would block and never exit.
  if (started != 0 || waitpid(child, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// sox turns any recording it reads into 16 kHz mono 16-bit samples, its
// dither seeded the same every run so the same recording gives the same samples.
bool convert(const std::string& path, Samples& samples, std::string& error) {
  std::string raw;
  if (!runForOutput({"sox", "-R", path, "-t", "raw", "-r", "16000", "-c", "1", "-e", "signed", "-b", "16", "-"}, raw)) {
    error = "sox cannot read " + path;
    return false;
  }
  samples.resize(raw.size() / sizeof(int16_t));
  // Joins the low byte first: 0x34 then 0x12 gives 0x1234. An odd last byte was dropped by the
  // division above.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(static_cast<uint8_t>(raw[2 * i]) | (static_cast<uint8_t>(raw[2 * i + 1]) << 8));
  return true;
}

bool espeakSpeak(const std::string& phrase, const std::string& voice, double rate, Samples& samples,
                 std::string& error) {
  char path[] = "/tmp/crewsim-speak-XXXXXX.wav";
  // The 4 is the length of ".wav", which mkstemps must leave alone behind the X's.
  int file = mkstemps(path, 4);
  if (file < 0) {
    error = "no room for the synthesised speech";
    return false;
  }
  close(file);
  std::string ignored;
  // A rate of 1.2 gives 210 words a minute.
  int wordsPerMinute = static_cast<int>(std::lround(kEspeakWordsPerMinute * rate));
  bool spoken =
      runForOutput({"espeak-ng", "-v", voice, "-s", std::to_string(wordsPerMinute), "-w", path, phrase}, ignored);
  bool converted = spoken && convert(path, samples, error);
  std::remove(path);
  // When convert was the step that failed, it has filled `error` already.
  if (!spoken) error = "espeak-ng cannot speak with the voice " + voice;
  return converted;
}

}  // namespace

bool isFliteVoice(const std::string& voice) { return fliteVoice(voice) != nullptr; }

bool synthesise(const std::string& phrase, const std::string& voice, double rate, Samples& samples,
                std::string& error) {
  // A rate of 0 would divide by zero in fliteSpeak.
  if (rate <= 0) {
    error = "the rate must be above 0";
    return false;
  }
  if (FliteVoice* flite = fliteVoice(voice)) return fliteSpeak(*flite, phrase, rate, samples, error);
  return espeakSpeak(phrase, voice, rate, samples, error);
}

bool loadRecording(const std::string& path, Samples& samples, std::string& error) {
  return convert(path, samples, error);
}

}  // namespace crewsim
