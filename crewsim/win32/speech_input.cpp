// crewsim.exe has no speech synthesiser and no sox: `speak` and `listen` say so.
#include "crewsim/speech_input.h"

namespace crewsim {

namespace {
constexpr const char* kNoSpokenAudio = "spoken audio needs Flite, espeak-ng and sox: only the Linux crewsim has them";
}

bool isFliteVoice(const std::string&) { return false; }

bool synthesise(const std::string&, const std::string&, double, Samples&, std::string& error) {
  error = kNoSpokenAudio;
  return false;
}

bool loadRecording(const std::string&, Samples&, std::string& error) {
  error = kNoSpokenAudio;
  return false;
}

}  // namespace crewsim
