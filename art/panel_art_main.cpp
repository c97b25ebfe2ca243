// panel_art: draws the panel art of a module from the tables in its linkage.
//   panel_art MODULE_FILE OUT_DIR     every bitmap as BMP and PNG, and
//                                     panel_art.rc numbering them as resources
//   panel_art --docs DOCS_DIR MODULE_FILE... [SCENARIO.scn...]
//                                     the panel pictures and panels.md, with
//                                     the scenarios' words on their snapshots
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/bmp_file.h"
#include "art/module_layout.h"
#include "art/panel_docs.h"
#include "art/panel_painter.h"
#include "platform/library.h"

namespace fs = std::filesystem;

namespace {

// One module as read by load, with the name that the label and field tables are searched by.
struct LoadedModule {
  std::string name;  // the file's stem: "Orvanta", "Orvelle", "Bayvo"
  std::vector<art::GaugeLayout> layouts;
};

// Returns false when the library does not load, when it exports no Linkage, or when a label
// mismatch was found. In the last case the layouts are filled in, and each problem has been
// printed, so one run shows them all.
bool load(const std::string& file, LoadedModule& loaded) {
  uint32_t error = 0;
  void* library = platform::loadLibrary(fs::absolute(file).string().c_str(), error);
  if (!library) {
    std::fprintf(stderr, "panel_art: cannot load %s: error 0x%x\n", file.c_str(), static_cast<unsigned>(error));
    return false;
  }
  const auto* linkage = static_cast<const gauge::Linkage*>(platform::findSymbol(library, "Linkage"));
  if (!linkage) {
    std::fprintf(stderr, "panel_art: %s has no Linkage\n", file.c_str());
    return false;
  }
  // The stem must match the module names in the tables, so a renamed module file would find other
  // labels or none.
  loaded.name = fs::path(file).stem().string();
  std::vector<std::string> problems;
  loaded.layouts = art::moduleLayouts(loaded.name, *linkage, problems);
  for (const std::string& problem : problems)
    std::fprintf(stderr, "panel_art: %s: %s\n", file.c_str(), problem.c_str());
  return problems.empty();
}

// Draws each gauge and writes its bitmaps, adding a resource line after both files of a bitmap are
// written. It stops at the first failure, which leaves the earlier files and a shorter
// panel_art.rc behind.
bool writeModuleArt(const LoadedModule& module, const fs::path& folder) {
  fs::create_directories(folder);
  std::ofstream rc(folder / "panel_art.rc");
  rc << "// The panel bitmaps of " << module.name << ", made by panel_art.\n";
  for (const art::GaugeLayout& layout : module.layouts) {
    for (const art::Bitmap& bitmap : art::drawGauge(layout).bitmaps) {
      fs::path bmp = folder / (bitmap.name + ".bmp");
      fs::path png = folder / (bitmap.name + ".png");
      if (!art::writeBmp(bitmap.picture.get(), bmp.string()) ||
          cairo_surface_write_to_png(bitmap.picture.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "panel_art: cannot write %s\n", bmp.c_str());
        return false;
      }
      // generic_string writes the path with forward slashes, so the quoted name holds no backslash
      // separators that could be read as escapes. Resource 120 named "x" gives a line starting
      // with 120 BITMAP and ending in the comment x.
      rc << bitmap.resource << " BITMAP \"" << fs::absolute(bmp).generic_string() << "\"  // " << bitmap.name << "\n";
    }
  }
  // A stream keeps its failed state, so this one test also covers a failure to open the file.
  return static_cast<bool>(rc);
}

}  // namespace

// Exit codes: 0 when the output was written, 1 when loading or writing failed, 2 for a wrong
// number of arguments.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 3 && args[0] == "--docs") {
    std::vector<art::DocModule> modules;
    std::vector<std::string> scenarios;
    for (std::size_t i = 2; i < args.size(); ++i) {
      // The extension alone tells scenarios from modules, so the two may be mixed. The order of
      // the modules counts, as a gauge is pictured under the first one that has it.
      if (fs::path(args[i]).extension() == ".scn") {
        scenarios.push_back(args[i]);
        continue;
      }
      LoadedModule loaded;
      // Modules are loaded before any output, so one that fails leaves the existing page
      // untouched.
      if (!load(args[i], loaded)) return 1;
      modules.push_back({loaded.name, loaded.layouts});
    }
    return art::writePanelDocs(modules, scenarios, args[1]) ? 0 : 1;
  }
  if (args.size() != 2) {
    std::fprintf(
        stderr,
        "usage: panel_art MODULE_FILE OUT_DIR\n       panel_art --docs DOCS_DIR MODULE_FILE... [SCENARIO.scn...]\n");
    return 2;
  }
  LoadedModule loaded;
  if (!load(args[0], loaded)) return 1;
  return writeModuleArt(loaded, args[1]) ? 0 : 1;
}
