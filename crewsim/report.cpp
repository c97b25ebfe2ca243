/*
 * Builds the flight's data and its optional sound as strings first and opens the output page once
 * both are ready, so a failure in either leaves an existing page untouched. The HTML then goes out
 * in one pass with style, data and script inline. The data passes through scriptSafe and the title
 * through htmlText, since script and element text break on different characters.
 */
#include "crewsim/report.h"

#include <filesystem>
#include <fstream>

#include "crewsim/report_parts.h"

namespace crewsim {
namespace {

// Text safe inside a <script> element: "</" would end it early.
std::string scriptSafe(std::string text) {
  // JSON and JavaScript read `\/` inside a string as a plain `/`, so the data keeps its meaning;
  // stepping on by 3 passes the characters just put in.
  for (std::size_t at = 0; (at = text.find("</", at)) != std::string::npos; at += 3) text.replace(at, 2, "<\\/");
  return text;
}

// Escapes for element text; quotes pass unchanged, so it does not serve attribute values.
std::string htmlText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '&')
      out += "&amp;";
    else
      out.push_back(c);
  }
  return out;
}

}  // namespace

bool writeReport(const ReportFiles& files, std::string& error) {
  std::ifstream transcript(files.transcript, std::ios::binary);
  if (!transcript) {
    error = "cannot read " + files.transcript;
    return false;
  }
  std::string data;
  if (!reportData(transcript, data, error)) {
    error = files.transcript + ": " + error;
    return false;
  }
  std::string sound;
  if (!files.audio.empty() && !audioDataUrl(files.audio, sound, error)) return false;

  std::string title = htmlText(std::filesystem::path(files.transcript).stem().string());
  std::ofstream page(files.page, std::ios::binary);
  page << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>Flight " << title
       << "</title>\n<style>\n"
       << kReportStyle << "</style></head>\n<body>\n<header><h1>Flight " << title
       << "</h1><div id=\"controls\"></div></header>\n<main><div id=\"timeline\"></div><aside "
          "id=\"transcript\"></aside></main>\n"
       << "<div id=\"tip\" hidden></div><div id=\"snapshot\" hidden></div>\n"
       << "<audio id=\"sound\" controls preload=\"auto\"" << (sound.empty() ? "" : " src=\"" + sound + "\"")
       << "></audio>\n<pre id=\"self-check\" hidden></pre>\n<script>\nconst FLIGHT = " << scriptSafe(data)
       << ";\n</script>\n<script>\n"
       << kReportScript << "</script>\n</body></html>\n";
  // Closing flushes the buffered output, so a failure in the last write shows in the state tested
  // next.
  page.close();
  if (!page) {
    error = "cannot write " + files.page;
    return false;
  }
  return true;
}

}  // namespace crewsim
