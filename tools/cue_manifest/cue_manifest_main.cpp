// cue_manifest SOURCE_ROOT OUTPUT.cpp: reads the crew's source and writes the
// cue manifest, as a table and as JSON, into a C++ file crewsim prints from.
#include <cstdio>
#include <fstream>

#include "tools/cue_manifest/cue_manifest.h"

namespace {

constexpr const char* kDelimiter = "cuemanifest";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: cue_manifest SOURCE_ROOT OUTPUT.cpp\n", stderr);
    return 2;
  }
  cues::Manifest manifest = cues::scanTree(argv[1]);
  std::ofstream out(argv[2], std::ios::binary);
  out << "// Written by cue_manifest from the crew's source.\n"
      << "#include \"crewsim/cue_texts.h\"\n\n"
      << "namespace crewsim {\n\n"
      << "const char* const kCueTable = R\"" << kDelimiter << "(" << cues::markdown(manifest) << ")" << kDelimiter
      << "\";\n\n"
      << "const char* const kCueJson = R\"" << kDelimiter << "(" << cues::json(manifest) << ")" << kDelimiter
      << "\";\n\n"
      << "}  // namespace crewsim\n";
  if (!out) {
    std::fprintf(stderr, "cue_manifest: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
