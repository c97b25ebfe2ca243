/*
 * Builds the phrase page as one Markdown string from the dispatch rows and the command grammar.
 * phraseListMarkdown starts with the fixed introduction and hands the same string to three writers
 * in turn, each appending to its end. writeGroups also writes the contents list, with links to the
 * two sections the later writers add, so their headings and order must agree with it.
 */
#include "tools/phrase_list/phrase_list.h"

#include <array>
#include <string_view>
#include <vector>

#include "tools/phrase_list/row_words.h"
#include "tools/phrase_list/value_forms.h"
#include "voice/dispatch_table.h"
#include "voice/grammar.h"

namespace phrases {
namespace {

using voice::dispatch::Row;

// The statement about order rests on writeGroups, which appends each row to its group in the order
// dispatchRows() gives.
constexpr const char* kIntro =
    "# Every phrase the voice edition understands\n"
    "\n"
    "Written by `scripts/phrase-docs` from the voice edition's dispatch table and the command grammar the speech\n"
    "recogniser listens with; a test fails while this page differs from the code.\n"
    "\n"
    "The crew tries its commands in one order, kept within each table below, and the first whose phrase and\n"
    "conditions match acts, so one phrase can mean different things by phase and situation. Phases are named as\n"
    "the voice strip shows them. While the crew is paused or the talk key locks it out, it answers nothing.\n";

std::string quoted(std::string_view phrase) { return "\"" + std::string(phrase) + "\""; }

// Splits the row's list at each '|', so "gear up|flaps up" becomes "gear up", "flaps up" with each
// phrase in quotes. A bar left in the text would end the table cell early.
std::string phrasesText(const Row& row) {
  if (!row.phrases) return "any phrase";
  std::string text;
  std::string_view list = row.phrases;
  while (!list.empty()) {
    std::size_t end = list.find('|');
    if (!text.empty()) text += ", ";
    text += quoted(list.substr(0, end));
    // npos + 1 wraps to zero, so without this break the last phrase would repeat for ever. A list
    // ending in '|' leaves by the loop condition instead and adds no empty phrase.
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return text;
}

// The page's anchor of a heading, as Markdown renderers make it.
std::string anchor(std::string_view title) {
  // Punctuation other than the hyphen is dropped: "Heard, but not answered" gives
  // heard-but-not-answered.
  std::string text;
  for (char c : title) {
    if (c >= 'A' && c <= 'Z')
      text += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
      text += c;
    else if (c == ' ')
      text += '-';
  }
  return text;
}

constexpr const char* kValueTitle = "Value commands";
constexpr const char* kUnansweredTitle = "Heard, but not answered";

void writeGroups(std::string& out) {
  // Holds pointers into the dispatch rows, which must stay alive until the tables are written. The
  // filter drops a row only when it has no phrases and its extra is RadioFrequency; other rows
  // without phrases are listed as "any phrase".
  std::array<std::vector<const Row*>, static_cast<std::size_t>(Group::Count)> groups;
  for (const Row& row : voice::dispatch::dispatchRows())
    if (row.phrases || row.extra != voice::dispatch::Extra::RadioFrequency)
      groups[static_cast<std::size_t>(groupOf(row))].push_back(&row);

  out += "\n";
  // Empty groups are skipped here and again below, so each link has a heading to reach.
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (!groups[g].empty()) {
      const char* title = groupTitle(static_cast<Group>(g));
      out += "- [" + std::string(title) + "](#" + anchor(title) + ")\n";
    }
  out += "- [" + std::string(kValueTitle) + "](#" + anchor(kValueTitle) + ")\n";
  out += "- [" + std::string(kUnansweredTitle) + "](#" + anchor(kUnansweredTitle) + ")\n";

  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (groups[g].empty()) continue;
    out += "\n## " + std::string(groupTitle(static_cast<Group>(g))) + "\n\n";
    out += "| Phrase | When | The crew answers | And |\n|---|---|---|---|\n";
    for (const Row* row : groups[g])
      out += "| " + phrasesText(*row) + " | " + whenText(*row) + " | " + answerText(*row) + " | " + effectText(*row) +
             " |\n";
  }
}

void writeValueForms(std::string& out) {
  const platform::Grammar& grammar = voice::commandGrammar();
  out += "\n## " + std::string(kValueTitle) + "\n\n";
  out +=
      "The captain says the value in number words. The first officer dials a heading, speed, course, altitude or\n"
      "vertical speed a click at a time, in the air only, and reads it back; he sets a radio frequency on the\n"
      "ground too. The recogniser hears a form with or without a `[word]`; the last example of such a form shows\n"
      "what the crew does without it. `<rule>` stands for the number words below. Each example is drawn from the\n"
      "grammar's own words and shown with what the first officer makes of it.\n\n";
  out += "| Rule | Form | Examples | The first officer sets |\n|---|---|---|---|\n";
  for (const ValueForm& form : valueForms(grammar)) {
    std::string examples, sets;
    // A copy, so that the shortened example can be added last, where the text above says it
    // stands.
    std::vector<ValueExample> shown = form.examples;
    if (form.shortened) shown.push_back(*form.shortened);
    for (const ValueExample& example : shown) {
      if (!examples.empty()) examples += "<br>";
      if (!sets.empty()) sets += "<br>";
      examples += quoted(example.phrase);
      // An empty result still fills its line, which keeps the two cells level: the second example
      // stands beside the second setting.
      sets += example.dials.empty() ? "nothing" : example.dials;
    }
    out += "| `" + form.rule + "` | `" + form.form + "` | " + examples + " | " + sets + " |\n";
  }
  out += "\n### Number words\n\n`(a | b)` is one of the words, `[a | b]` one of them or none.\n\n";
  for (const NumberRule& rule : numberRules(grammar)) out += "- `" + rule.name + "`: `" + rule.form + "`\n";
}

void writeUnanswered(std::string& out) {
  out += "\n## " + std::string(kUnansweredTitle) + "\n\n";
  out += "The recogniser hears these, and no crew member answers them.\n\n";
  for (const char* phrase : voice::dispatch::unusedGrammarPhrases()) out += "- " + quoted(phrase) + "\n";
}

}  // namespace

std::string phraseListMarkdown() {
  std::string out = kIntro;
  writeGroups(out);
  writeValueForms(out);
  writeUnanswered(out);
  return out;
}

}  // namespace phrases
