// The demo flight flown twice by crewsim, once with fields copied from their
// last draw and once rasterised afresh every frame: the panels' surfaces are
// the same pixel for pixel while the text fades in, the lines change and the
// departure countdown ticks.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "tests/scenario/transcript_reader.h"

namespace {

namespace fs = std::filesystem;

// The second and the gauge together name the picture file, so each pair may appear only once.
// Seconds 12 and 100 both come twice, with different gauges. The moment goes only into the failure
// trace.
struct Snapshot {
  int second;
  const char* gauge;
  const char* moment;
};

// clang-format off
constexpr Snapshot kSnapshots[] = {
    {3, "Pelkin_MainPanel", "fade in"},              {5, "Pelkin_MainPanel", "fade in"},
    {9, "Pelkin_Preflight", "fade in"},              {12, "Pelkin_Preflight", "countdown running"},
    {12, "Pelkin_MainPanel", "countdown running"},   {100, "Pelkin_FlightData", "flight data"},
    {100, "Pelkin_Pushback", "pushback choices"},    {176, "Pelkin_Preflight", "countdown set"},
    {181, "Pelkin_Preflight", "countdown set"},      {300, "Pelkin_MainPanel", "countdown ticking"},
    {360, "Pelkin_MainPanel", "countdown ticking"},  {745, "Pelkin_BriefPanel", "departure brief"},
    {900, "Pelkin_MainPanel", "checklist lines"},    {1500, "Pelkin_MainPanel", "checklist lines"},
    {2610, "Pelkin_BriefPanel", "approach brief"},   {3000, "Pelkin_MainPanel", "checklist lines"},
    {3900, "Pelkin_MainPanel", "checklist lines"},   {4295, "Pelkin_Preflight", "next sector"},
};
// clang-format on

std::string readAll(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// A bare file name: crewsim is started inside the run's own folder, so one scenario leaves two
// sets of pictures under equal names and neither overwrites the other.
std::string pictureName(const Snapshot& shot) { return std::to_string(shot.second) + "-" + shot.gauge + ".png"; }

// The demo with the snapshots added before its closing `run`.
std::string demoWithSnapshots() {
  std::string demo = readAll(DEMO_SCENARIO);
  // The newline in the pattern ties the match to the start of a line, and searching from the end
  // picks the last one. Inserting at `run + 1` keeps that newline ahead of the first added line.
  // Without such a line the result is empty, which the test rejects.
  std::size_t run = demo.rfind("\nrun ");
  if (run == std::string::npos) return {};
  std::string shots;
  for (const Snapshot& shot : kSnapshots)
    shots += "at " + std::to_string(shot.second) + " snapshot " + shot.gauge + " \"" + pictureName(shot) + "\"\n";
  return demo.insert(run + 1, shots);
}

int flyDemo(const fs::path& folder, const fs::path& scenario, bool cached) {
  std::string environment = cached ? "" : std::string(platform::kFieldCacheVariable) + "=off ";
  std::string command = "cd '" + folder.string() + "' && " + environment + "'" + CREWSIM_EXE + "' run '" +
                        scenario.string() + "' --module '" + ORVANTA_MODULE + "' >/dev/null 2>'" +
                        (folder / "errors.txt").string() + "'";
  int status = std::system(command.c_str());
  // A command that did not exit normally gives -1, so it fails the same check for 0 as an error
  // exit does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Rows lie end to end without padding, so pixel (x, y) is at y * width + x. A file that could not
// be read leaves 0 by 0 and no pixels.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

Picture load(const fs::path& file) {
  Picture picture;
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    // Cairo may pad its rows up to the stride, so each row is copied on its own by its width. One
    // copy of the whole block would shift every row after the first whenever there is padding.
    for (int y = 0; y < picture.height; ++y)
      std::memcpy(&picture.pixels[static_cast<std::size_t>(y) * picture.width], data + y * stride,
                  sizeof(uint32_t) * picture.width);
  }
  cairo_surface_destroy(surface);
  return picture;
}

TEST(DemoFlightPanels, AreTheSameDrawnWithAndWithoutTheFieldCache) {
  transcript::ScratchFolder cached, fresh;
  fs::path scenario = cached.path() / "demo-snapshots.scn";
  std::string text = demoWithSnapshots();
  ASSERT_FALSE(text.empty());
  // The temporary stream closes at the end of the statement, so the whole text is written before
  // crewsim opens the file.
  std::ofstream(scenario) << text;
  ASSERT_EQ(flyDemo(cached.path(), scenario, true), 0) << readAll(cached.path() / "errors.txt");
  ASSERT_EQ(flyDemo(fresh.path(), scenario, false), 0) << readAll(fresh.path() / "errors.txt");

  for (const Snapshot& shot : kSnapshots) {
    SCOPED_TRACE(std::to_string(shot.second) + " s, " + shot.gauge + ", " + shot.moment);
    Picture withCache = load(cached.path() / pictureName(shot));
    Picture without = load(fresh.path() / pictureName(shot));
    // Two unreadable pictures would compare equal at 0 by 0, so this one must have a width first.
    // The size checks after it keep the loop's shared index inside both vectors.
    ASSERT_GT(without.width, 0);
    ASSERT_EQ(withCache.width, without.width);
    ASSERT_EQ(withCache.height, without.height);
    int differing = 0;
    for (std::size_t i = 0; i < without.pixels.size(); ++i) differing += withCache.pixels[i] != without.pixels[i];
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
