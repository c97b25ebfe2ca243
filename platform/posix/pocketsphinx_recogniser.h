// The recogniser's ear on Linux: the host's audio input decoded by
// PocketSphinx on a thread of its own, paced by the module's clock. The
// gauge thread never waits for it: heard phrases wait in a queue it polls
// between frames.
#pragma once

#include <memory>
#include <string>

#include "platform/host_api.h"
#include "platform/speech_confidence.h"
#include "platform/speech_recogniser.h"

namespace platform {

struct Listening;

// The decoding thread takes the audio in pieces this long and, while audio
// flows, looks for the next one as often: a phrase's end is noticed within it.
inline constexpr int kListeningPieceMs = 10;

class AudioListener {
 public:
  // Listens to the host's audio input with `grammar`, as sure of a phrase as
  // the `confidence` setting asks; null when the host has none.
  static std::unique_ptr<AudioListener> listen(const CrewHostApi& host, const Grammar& grammar,
                                               int confidence = kDefaultConfidence);
  explicit AudioListener(std::shared_ptr<Listening> listening) : listening_(std::move(listening)) {}
  // Detaches from the host and stops the decoding thread, waiting for it through the clock.
  ~AudioListener();
  AudioListener(const AudioListener&) = delete;
  AudioListener& operator=(const AudioListener&) = delete;

  // Gauge thread: whether a phrase waits, and the next one with when it was heard.
  bool pending() const;
  bool next(std::string& phrase, PhraseTiming& timing);

 private:
  std::shared_ptr<Listening> listening_;
};

}  // namespace platform
