/*
 * Moves samples from the host's callback to a decoding thread, and decoded phrases back to the
 * gauge thread, through two fixed-size queues in one shared Listening. Listening is filled with
 * grammar and settings before the thread starts, and the host's callback is attached last. The
 * thread gathers samples into pieces, feeds them to the decoder and queues what it reports.
 * Shutdown runs the other way: the callback is detached, the stop flag is set, and the thread's
 * own flag is awaited for a bounded time.
 */
#include "platform/posix/pocketsphinx_recogniser.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/grammar_jsgf.h"
#include "platform/posix/pocketsphinx_decoder.h"

namespace platform {
namespace {

// 16000 * 30 = 480000 samples. Nothing is taken out while the model loads, so this room has to
// hold what arrives meanwhile.
constexpr std::size_t kAudioCapacity = kDecoderSampleRate * 30;  // samples
constexpr std::size_t kPhraseCapacity = 16;
constexpr std::size_t kPhraseBytes = 260;
// Multiplied before dividing: 16000 * 10 / 1000 = 160 samples.
constexpr std::size_t kChunkSamples = kDecoderSampleRate * kListeningPieceMs / 1000;
// The thread looks for audio often while it flows and seldom while all is quiet.
constexpr uint32_t kListeningMs = kListeningPieceMs;
constexpr uint32_t kQuietMs = 200;
constexpr uint32_t kStopWaitMs = 5000;

// One writer, one reader, neither waits; a full buffer drops what does not fit.
template <class T, std::size_t Capacity>
class HandOver {
 public:
  // Writer's side only. The indexes count on past Capacity, so tail less head is the fill and full
  // differs from empty. The release store makes the item visible before the new tail.
  bool put(const T& item) {
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == Capacity) return false;
    items_[tail % Capacity] = item;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }
  // Reader's side only. The head moves after the copy, so the writer cannot reuse the slot too
  // early.
  bool take(T& item) {
    std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    item = items_[head % Capacity];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }
  bool empty() const { return head_.load(std::memory_order_relaxed) == tail_.load(std::memory_order_acquire); }

 private:
  std::array<T, Capacity> items_{};
  std::atomic<std::size_t> head_{0};
  std::atomic<std::size_t> tail_{0};
};

struct HeardText {
  std::array<char, kPhraseBytes> text;
  PhraseTiming timing;
};

}  // namespace

// Shared by the AudioListener and the decoding thread, so it outlives whichever lets go first.
// `clock` is built from the member `host`, which must stay declared before it.
struct Listening {
  explicit Listening(const CrewHostApi& api) : host(api), clock(host) {}
  CrewHostApi host;
  HostClock clock;
  std::string jsgf;
  DecoderSettings settings;
  HandOver<int16_t, kAudioCapacity> audio;       // the host's thread to the decoding thread
  HandOver<HeardText, kPhraseCapacity> phrases;  // the decoding thread to the gauge thread
  std::atomic<bool> stop{false};
  std::atomic<bool> finished{false};
};

namespace {

// `context` is a raw pointer that holds no share, so the host must be detached before the
// Listening goes.
void receiveAudio(void* context, const int16_t* samples, int count) {
  auto& listening = *static_cast<Listening*>(context);
  for (int i = 0; i < count; ++i)
    if (!listening.audio.put(samples[i])) return;
}

void handOver(Listening& listening, const Utterance& heard) {
  HeardText text{};
  // The array starts zeroed and at most 259 bytes are copied, so a longer text is cut and still
  // terminated.
  std::strncpy(text.text.data(), heard.text.c_str(), kPhraseBytes - 1);
  // The quiet is capped at the whole utterance's length: 300 ms spoken with 320 ms quiet is handed
  // over as 300 and 300.
  text.timing = {heard.spokenMs, std::min(heard.quietMs, heard.spokenMs)};
  listening.phrases.put(text);
}

// The decoding thread: the model is loaded when the first audio comes, so a
// module that is only ever spoken to in text never loads it.
void decodeAudio(void* arg) {
  auto* owner = static_cast<std::shared_ptr<Listening>*>(arg);
  // The thread takes its own share before freeing the heap holder that carried it through the void
  // pointer.
  std::shared_ptr<Listening> listening = *owner;
  delete owner;
  std::unique_ptr<PocketSphinxDecoder> decoder;
  // Remembered so that a failed load is reported once and not repeated for every piece; audio is
  // still drained afterwards.
  bool failed = false;
  std::vector<int16_t> chunk;
  chunk.reserve(kChunkSamples);
  while (!listening->stop) {
    int16_t sample = 0;
    bool heardAudio = false;
    while (listening->audio.take(sample)) {
      heardAudio = true;
      chunk.push_back(sample);
      // A part-filled piece stays in `chunk` over the sleep, so the decoder gets exactly 160
      // samples each time.
      if (chunk.size() < kChunkSamples) continue;
      if (!decoder && !failed) {
        std::string error;
        decoder = PocketSphinxDecoder::create(listening->jsgf, listening->settings, error);
        failed = !decoder;
        if (failed) std::fprintf(stderr, "speech recogniser: %s\n", error.c_str());
      }
      Utterance heard;
      if (decoder && decoder->feed(chunk.data(), chunk.size(), heard)) handOver(*listening, heard);
      chunk.clear();
    }
    listening->clock.sleepMs(heardAudio ? kListeningMs : kQuietMs);
  }
  listening->finished = true;
}

}  // namespace

std::unique_ptr<AudioListener> AudioListener::listen(const CrewHostApi& host, const Grammar& grammar, int confidence) {
  if (!host.set_audio_input) return nullptr;
  auto listening = std::make_shared<Listening>(host);
  listening->jsgf = jsgfGrammar(grammar);
  listening->settings = defaultDecoderSettings();
  listening->settings.isWhole = grammar.isWhole;
  listening->settings.isNumberWord = grammar.isNumberWord;
  // Each 10 points above the default ask a tenth of a nat a frame more of the phrase's fit.
  listening->settings.minPhraseFit += (confidence - kDefaultConfidence) / 100.0;
  // The thread deletes this holder once it runs; when it cannot be started, the deletion falls to
  // this function.
  auto* owner = new std::shared_ptr<Listening>(listening);
  if (!listening->clock.startThread(&decodeAudio, owner)) {
    delete owner;
    return nullptr;
  }
  // Attached only after the thread has started, so a failed start leaves the host no pointer into
  // a destroyed Listening.
  host.set_audio_input(host.ctx, &receiveAudio, listening.get());
  return std::make_unique<AudioListener>(listening);
}

AudioListener::~AudioListener() {
  Listening& listening = *listening_;
  listening.host.set_audio_input(listening.host.ctx, nullptr, nullptr);
  listening.stop = true;
  // At most 5000 / 10 = 500 sleeps. A thread still loading the model after that keeps the
  // Listening alive through its own share.
  for (uint32_t waited = 0; !listening.finished && waited < kStopWaitMs; waited += kListeningMs)
    listening.clock.sleepMs(kListeningMs);
}

bool AudioListener::pending() const { return !listening_->phrases.empty(); }

bool AudioListener::next(std::string& phrase, PhraseTiming& timing) {
  HeardText text{};
  if (!listening_->phrases.take(text)) return false;
  phrase = text.text.data();
  timing = text.timing;
  return true;
}

}  // namespace platform
