// The speech decoder the crew runs, over its command grammar with the default
// settings, for the tests that decode spoken audio.
#pragma once

#include <memory>
#include <string>

#include "platform/grammar_jsgf.h"
#include "platform/posix/pocketsphinx_decoder.h"
#include "voice/grammar.h"

namespace voice_tests {

// Null with `error` filled when the decoder could not be made.
inline std::unique_ptr<platform::PocketSphinxDecoder> commandDecoder(std::string& error) {
  platform::DecoderSettings settings = platform::defaultDecoderSettings();
  settings.isWhole = voice::commandGrammar().isWhole;
  settings.isNumberWord = voice::commandGrammar().isNumberWord;
  return platform::PocketSphinxDecoder::create(platform::jsgfGrammar(voice::commandGrammar()), settings, error);
}

}  // namespace voice_tests
