// phrase_list: prints docs/phrases.md, every phrase the voice edition understands.
#include <cstdio>

#include "tools/phrase_list/phrase_list.h"

int main(int argc, char**) {
  if (argc != 1) {
    std::fputs("usage: phrase_list >docs/phrases.md\n", stderr);
    return 2;
  }
  std::fputs(phrases::phraseListMarkdown().c_str(), stdout);
  return 0;
}
