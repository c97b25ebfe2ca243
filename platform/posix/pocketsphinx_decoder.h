// PocketSphinx decoding 16 kHz mono audio against a JSGF grammar with the US
// English model the system's package ships, plus the pronunciations of our
// own dictionary, with a quiet noise floor mixed into what it hears.
// Silence ends an utterance, a short one when the words so far
// are a whole phrase that cannot go on or a value its knob takes whole; the
// whole utterance is decoded, by a second search too, which must hear the
// same number words.
// One thread at a time: the recogniser's decoding thread, or a benchmark's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kDecoderSampleRate = 16000;
// What the recogniser hands over for speech that matches no phrase.
inline constexpr const char* kUnrecognizedPhrase = "<Unrecognized>";

inline constexpr double kDefaultMinPhraseFit = -1.75;
inline constexpr double kDefaultMinLevelAboveEndDb = 6.0;

struct DecoderSettings {
  std::string modelFolder;     // the acoustic model and its dictionary
  std::string crewDictionary;  // our pronunciations of the words the model's dictionary lacks
  // Frames of 10 ms of silence that end an utterance; a whole phrase the
  // grammar cannot take further ends after `finishedPhraseFrames`.
  int silenceFrames = 20;
  int finishedPhraseFrames = 10;
  // Words so far that are no phrase yet but may become one ("set", "flaps")
  // outlast a pause of up to this many frames: a headset's band drops the
  // "s" of "speed" and the pause before it grows.
  int unfinishedPhraseFrames = 50;
  // Ends a phrase the grammar could take further after the short silence
  // too, when it is whole (in the dispatcher's words); null for none.
  bool (*isWhole)(std::string_view phrase) = nullptr;
  // The grammar's number words, whose fit and agreement decide whether a
  // value is obeyed; null for none.
  bool (*isNumberWord)(std::string_view word) = nullptr;
  // A hypothesis whose worst number word scores further below a free phone
  // loop than this (natural log per 10 ms frame) becomes unrecognised: a
  // wrong heading is worse than none. The recognition benchmark's floor
  // table gives what each floor catches and costs.
  double minNumberFit = -2.5;
  // A value whose number words the check search hears otherwise becomes unrecognised.
  bool checkNumbers = true;
  // A phrase whose words together score further below the free phone loop
  // than this (natural log per 10 ms frame) becomes unrecognised: talk that
  // is no command, noise and clicks fit some phones far better than any
  // phrase. The user's confidence setting moves it.
  double minPhraseFit = kDefaultMinPhraseFit;
  // A phrase with a word scoring further below the phone loop than this is
  // unrecognised: talk that shares a command's first words.
  double minWordFit = -5.0;
  // An utterance whose loudest tenth of a second stands less than this (dB)
  // above the audio that ended it is unrecognised: steady noise starting, or
  // a noise's swell after a phrase, is as loud after the "word" as in it.
  double minLevelAboveEndDb = kDefaultMinLevelAboveEndDb;
  // The acoustic model learnt from recorded speech, which always has a noise
  // floor; spotless input (digital silence, synthesised voices) has none, and
  // its silences and the gaps in its spectrum fit no sound the model knows.
  // Noise of this RMS, in sample units, is mixed into everything heard.
  double noiseFloor = 50.0;
};

// The settings this build was made with: the system's model and our dictionary.
DecoderSettings defaultDecoderSettings();

// One decoded utterance.
struct Utterance {
  std::string text;  // the dispatcher's text, or kUnrecognizedPhrase
  // How well the words fit the audio: each word's acoustic score less the
  // free phone loop's over the same frames, per frame; near 0 or above when
  // the word fits as well as any sounds do.
  double worstFit = 0.0;
  double worstNumberFit = 0.0;   // among the number words; 0 when there are none
  double phraseFit = 0.0;        // all the words together, per frame
  double levelAboveEndDb = 0.0;  // the loudest tenth of a second over the last one
  // From the utterance's first sound, and from its last word's end, to the
  // end of the audio that ended it.
  uint32_t spokenMs = 0;
  uint32_t quietMs = 0;
  std::string hypothesis;  // what the search heard, before any rejection
  bool rejected = false;   // heard, but a floor above refused it
  std::string checkText;   // what the check search heard, or empty
  bool disagreed = false;  // the check search heard other number words than the search
};

// True when `heard` has number words and `check` does not have the same ones
// in the same order: such a value is not obeyed. Phrases without numbers
// never disagree.
bool numberWordsDisagree(const std::string& heard, const std::string& check,
                         bool (*isNumberWord)(std::string_view word));

class PocketSphinxDecoder {
 public:
  // Null with `error` filled when the model, a dictionary or the grammar cannot be loaded.
  static std::unique_ptr<PocketSphinxDecoder> create(const std::string& jsgf, const DecoderSettings& settings,
                                                     std::string& error);
  virtual ~PocketSphinxDecoder() = default;
  // Takes the next samples; true with `heard` filled when silence ended an utterance.
  virtual bool feed(const int16_t* samples, std::size_t count, Utterance& heard) = 0;
  // The end of the audio ends the utterance in progress; true with `heard` when there was one.
  virtual bool finish(Utterance& heard) = 0;
};

}  // namespace platform
