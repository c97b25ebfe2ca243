// The pieces of the report page: the flight's data for the page's script, the
// sound as a data URL, and the script and style sheet compiled in.
#pragma once

#include <istream>
#include <string>

namespace crewsim {

// The page's data (JSON) from a JSON Lines transcript; false with `error`
// naming the line when one is no JSON object.
bool reportData(std::istream& jsonLines, std::string& data, std::string& error);

// The WAV at `wavFile` as a data URL of Ogg Opus (a flight's WAV runs to
// hundreds of megabytes; speech in Opus to a few).
bool audioDataUrl(const std::string& wavFile, std::string& url, std::string& error);
std::string base64(std::string_view bytes);

extern const char kReportScript[];
extern const char kReportStyle[];

}  // namespace crewsim
