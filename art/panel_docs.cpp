/*
 * Writes the Markdown page of the panels and the PNG picture of each gauge it shows.
 * writePanelDocs goes through the modules in the order given, draws each new gauge, and lets
 * describe add the tables of its buttons and elements. A gauge already shown at the same size gets
 * a one-line reference instead. Last comes a section for the snapshots found on disk, captioned
 * from the snapshot commands in the scenario files.
 */
#include "art/panel_docs.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "art/bitmap_names.h"
#include "art/panel_painter.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// The cast drops the fraction, so 12.7 is shown as 12.
std::string box(const Rect& r) {
  auto whole = [](double v) { return std::to_string(static_cast<int>(v)); };
  return whole(r.x) + ", " + whole(r.y) + ", " + whole(r.w) + ", " + whole(r.h);
}

// Words and knob names are engraved as they stand and so are quoted; for the other marks the text
// describes a symbol and goes unquoted.
std::string shown(const ButtonLabel& label) {
  return label.mark == Mark::Word || label.mark == Mark::Knob ? "\"" + std::string(label.text) + "\"" : label.text;
}

// These texts are also the keys describe counts by, so two kinds given the same text would be
// added together.
const char* kindName(IconKind kind) {
  switch (kind) {
    case IconKind::Overlay: return "overlay (the panel under night flood light)";
    case IconKind::Lamp: return "lamp, dark and lit";
    case IconKind::OptionLamps: return "OFF and ON lamps";
    case IconKind::StartLight: return "light";
    case IconKind::ButtonLight: return "button light, five steps from dark to full";
  }
  return "";
}

// Writes one gauge's section and leaves out the parts that have nothing to list. The picture is
// linked relative to panels.md, so its folder must match the one writePanelDocs saves into.
void describe(std::ofstream& md, const std::string& module, const GaugeLayout& layout, const std::string& picture) {
  md << "### " << layout.name << " (" << module << ", " << layout.width << " x " << layout.height << ")\n\n";
  md << "![" << layout.name << "](panels/" << picture << ")\n\n";
  if (!layout.fields.empty())
    md << layout.fields.size() << " text field" << (layout.fields.size() == 1 ? "" : "s")
       << " (the black boxes) show the panel's values while the crew is on.\n\n";
  if (!layout.buttons.empty()) {
    md << "| Button | Area (x, y, w, h) | What it does |\n|---|---|---|\n";
    for (const Button& button : layout.buttons)
      md << "| " << shown(button.label) << " | " << box(button.area) << " | " << button.label.does << " |\n";
    md << "\n";
  }
  // Counts icons, not their images: three lamps with two images each are listed as "3 x lamp, dark
  // and lit". The map puts the kinds in alphabetical order.
  std::map<std::string, int> kinds;
  for (const Icon& icon : layout.icons) ++kinds[kindName(icon.kind)];
  if (!kinds.empty() || !layout.needles.empty()) {
    md << "Elements the host draws over it:";
    for (const auto& [kind, count] : kinds) md << " " << count << " x " << kind << ";";
    if (!layout.needles.empty()) md << " " << layout.needles.size() << " knob needles (day and overlay);";
    md << "\n\n";
  }
}

// Picture file: the gauge and the comment of the scenario line that takes it.
std::map<std::string, std::string> snapshotCaptions(const std::vector<std::string>& scenarios) {
  // Maps a picture file to its caption. A line "at 10 snapshot Pelkin_Pushback push.png # turning
  // left" skips words up to snapshot, reads the gauge and the file, and stores "Pelkin_Pushback:
  // turning left" under push.png. When two lines name the same file, the later one replaces the
  // earlier.
  std::map<std::string, std::string> captions;
  for (const std::string& scenario : scenarios) {
    std::ifstream in(scenario);
    for (std::string line; std::getline(in, line);) {
      std::size_t hash = line.find('#');
      // Cutting at the hash keeps a "snapshot" inside a comment from being taken for the command.
      // Without a hash, npos makes substr take the whole line.
      std::istringstream words(line.substr(0, hash));
      std::string word, gauge, file;
      // Stops at the command or at the end of the line; the test after the loop tells the two
      // apart.
      while (words >> word && word != "snapshot") {
      }
      if (word != "snapshot" || !(words >> gauge)) continue;
      // The option stands before the gauge name, so the next word is read in its place.
      if (gauge == "--text-only" && !(words >> gauge)) continue;
      if (!(words >> file)) continue;
      std::string comment = hash == std::string::npos ? "" : line.substr(line.find_first_not_of("# ", hash));
      captions[file] = gauge + (comment.empty() ? "" : ": " + comment);
    }
  }
  return captions;
}

// The pictures crewsim took of the panels in flight, when they are there.
void describeSnapshots(std::ofstream& md, const fs::path& folder, const std::vector<std::string>& scenarios) {
  std::map<std::string, std::string> captions = snapshotCaptions(scenarios);
  std::vector<std::string> files;
  std::error_code error;
  // The error code overload does not throw when the folder cannot be opened. The loop then finds
  // nothing, and the section is left out.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".png") files.push_back(entry.path().filename().string());
  if (files.empty()) return;
  // Directory order is unspecified; sorting keeps the page the same from run to run.
  std::sort(files.begin(), files.end());
  md << "## In flight\n\n"
        "crewsim's snapshots of the panels as the host shows them (the art, the texts the panels\n"
        "draw and the lamps, lights and knobs in their state), flown from `scenarios/panels.scn`,\n"
        "`scenarios/panels-voice.scn` and `scenarios/panels-marshaller.scn`.\n\n";
  for (const std::string& name : files) {
    md << "- `" << name << "`";
    // The file name must equal the one in the scenario line exactly. A picture without such a line
    // is still listed, just without a caption.
    if (auto caption = captions.find(name); caption != captions.end()) md << ", " << caption->second;
    md << "\n\n  ![" << name << "](panels/snapshots/" << name << ")\n\n";
  }
}

}  // namespace

// Returns false when a picture cannot be written or the page's stream has failed. A failed picture
// ends the work at once, with panels.md holding the sections up to that gauge.
bool writePanelDocs(const std::vector<DocModule>& modules, const std::vector<std::string>& scenarios,
                    const std::string& docsDir) {
  fs::path pictures = fs::path(docsDir) / "panels";
  fs::create_directories(pictures);
  std::ofstream md(fs::path(docsDir) / "panels.md");
  md << "# The panels\n\n"
        "Every gauge of the crew modules and of the marshaller, as the panel art draws it: a dark\n"
        "panel plate, raised buttons with engraved labels, the recessed black boxes the panel texts\n"
        "are drawn into, with engraved captions, and the knobs. `panel_art` draws these pictures and\n"
        "this page from the same mouse-area, field and element tables the modules use, so a moved\n"
        "button moves in its picture too. Regenerate with `scripts/panel-docs`.\n\n";
  std::map<std::string, std::string> shownBefore;  // gauge and size: the module that showed it
  for (const DocModule& module : modules) {
    md << "## " << module.name << "\n\n";
    for (const GaugeLayout& layout : module.layouts) {
      // The size belongs to the key, so a gauge that shares its name but not its size, such as
      // Pelkin_MainPanel at 300x60 and at 400x200, is drawn and described again.
      std::string key = layout.name + "@" + std::to_string(layout.width) + "x" + std::to_string(layout.height);
      if (auto before = shownBefore.find(key); before != shownBefore.end()) {
        md << "- " << layout.name << ": as in " << before->second << ".\n";
        continue;
      }
      shownBefore[key] = module.name;
      std::string picture = bitmapWord(module.name) + "_" + backgroundBitmap(layout.name) + ".png";
      // drawGauge puts the background first in its list, and front() relies on that. The picture
      // thus shows plate, buttons and boxes, without the icons and needles drawn as separate
      // bitmaps.
      Picture drawn = drawGauge(layout).bitmaps.front().picture;
      if (cairo_surface_write_to_png(drawn.get(), (pictures / picture).c_str()) != CAIRO_STATUS_SUCCESS) return false;
      describe(md, module.name, layout, picture);
    }
    md << "\n";
  }
  describeSnapshots(md, pictures / "snapshots", scenarios);
  return static_cast<bool>(md);
}

}  // namespace art
