// The host's entry points keep the simulator running when crew code throws,
// and say so in the fault log: once per kind of fault, never again for the
// same kind, nothing at all without the log's folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/crew_state.h"
#include "modules/common/element_glue.h"
#include "modules/common/gauge_glue.h"
#include "modules/common/module_entry.h"
#include "platform/fault_log.h"
#include "platform/host.h"

namespace modules {

// The state is a function-local static, built at the first call and handed out by reference, so
// what one test changes in it is still there for the next test in the same process.
CrewState& moduleState() {
  static CrewState state;
  return state;
}

}  // namespace modules

namespace {

namespace fs = std::filesystem;

// Numbers the throws of throwingArea so that each carries a text of its own. A test sets it first
// to know the numbers: from 100, the next two faults read 101 and 102.
int g_thrown = 0;

void throwingArea(CrewState&, uint32_t) { throw std::runtime_error("area fault " + std::to_string(++g_thrown)); }
void sameFaultArea(CrewState&, uint32_t) { throw std::runtime_error("the same area fault"); }
// An int has no what() and no base in std::exception, so a handler for standard exceptions does
// not catch it. The log line for it must come from a fixed text.
void oddFaultArea(CrewState&, uint32_t) { throw 42; }
void throwingService(CrewState&, gauge::GaugeHeader*, int32_t) { throw std::logic_error("service fault"); }

// An edition whose every hook throws, named apart from the fixture's module.
struct ThrowingEdition : modules::EditionDefaults {
  static constexpr const char* kModuleName = "Orvelle";
  static void onKeyEvent(CrewState&, uint32_t, uint32_t) { throw std::runtime_error("key fault"); }
  static void beforeInitialize(CrewState&) { throw std::runtime_error("init fault"); }
  static void beforeDeinitialize(CrewState&) { throw std::runtime_error("deinit fault"); }
};
// Named as a template argument below, so it has to be an object with static storage rather than a
// local. It is a copy, which leaves kCrewImports itself alone.
gauge::ImportTable g_imports = modules::kCrewImports;
using ThrowingModule = modules::CrewModule<ThrowingEdition, g_imports>;

// The tests name an area by its index here, as the second argument of areaThunk: 0 throws a new
// text each time, 1 repeats one text and 2 throws the int. The boxes are alike because no test
// goes through a position.
constexpr frame::MouseArea kAreas[] = {
    {{0, 0, 10, 10}, &throwingArea},
    {{0, 0, 10, 10}, &sameFaultArea},
    {{0, 0, 10, 10}, &oddFaultArea},
};

// A temporary application-data folder, with or without the fault log's folder,
// and a host that records the log lines it hears.
class FaultLog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so two tests running at once do not share a log. It is
    // removed before it is created because a run that stopped early may have left one behind.
    root_ = fs::temp_directory_path() / ("crew-faults-" + std::string(testInfo()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    const char* old = std::getenv("APPDATA");
    // An unset variable and an empty one are different, so the flag is kept beside the text. The
    // text is copied before setenv, which may invalidate the pointer getenv returned.
    hadAppData_ = old != nullptr;
    if (old) savedAppData_ = old;
    setenv("APPDATA", root_.c_str(), 1);
    CrewHostApi api{};
    api.size = sizeof api;
    api.ctx = &heard_;
    // Only a lambda without captures converts to a plain function pointer, so the list it fills
    // travels through ctx. The bar joins file and line into one string to compare.
    api.append_log = [](void* ctx, const char* file, const char* line) {
      static_cast<std::vector<std::string>*>(ctx)->push_back(std::string(file) + "|" + line);
    };
    platform::attachHost(&api);
    platform::nameFaultLogModule("Orvanta");
  }
  void TearDown() override {
    // The host is detached first because its ctx points at heard_, which ends with the fixture.
    platform::attachHost(nullptr);
    if (hadAppData_)
      setenv("APPDATA", savedAppData_.c_str(), 1);
    else
      unsetenv("APPDATA");
    fs::remove_all(root_);
  }
  static const ::testing::TestInfo* testInfo() { return ::testing::UnitTest::GetInstance()->current_test_info(); }
  // Each test decides whether the folder exists: without this call the log has nowhere to go,
  // which is a case of its own.
  void makeLogFolder() const { fs::create_directories(root_ / "Pelkin2010" / "Crew Log"); }
  fs::path logFile() const { return root_ / "Pelkin2010" / "Crew Log" / "PelkinFaults.log"; }
  // Read in binary so that the \r\n line ends reach the comparison unchanged. A missing file gives
  // an empty string.
  std::string logText() const {
    std::ifstream in(logFile(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path root_;
  std::string savedAppData_;
  bool hadAppData_ = false;
  std::vector<std::string> heard_;
};

// Six calls give three lines: the three equal area faults make one, the two ints make one and the
// service fault makes one. The attached host hears the same three, without line ends.
TEST_F(FaultLog, EachEntryPointLogsWhatItCaughtOncePerKind) {
  makeLogFolder();
  for (int i = 0; i < 3; ++i) modules::areaThunk<kAreas, 1>(nullptr, gauge::kLeftSingle);
  modules::areaThunk<kAreas, 2>(nullptr, gauge::kLeftSingle);
  modules::areaThunk<kAreas, 2>(nullptr, gauge::kLeftSingle);
  modules::callbackThunk<&throwingService>(nullptr, 0, 0);
  EXPECT_EQ(logText(),
            "Orvanta mouse area: the same area fault\r\n"
            "Orvanta mouse area: an exception that is not a standard one\r\n"
            "Orvanta gauge service: service fault\r\n");
  EXPECT_EQ(heard_, (std::vector<std::string>{"PelkinFaults.log|Orvanta mouse area: the same area fault",
                                              "PelkinFaults.log|Orvanta mouse area: an exception that is not a "
                                              "standard one",
                                              "PelkinFaults.log|Orvanta gauge service: service fault"}));
}

// The message is part of what makes a fault a kind of its own: the same area throws twice, but 101
// and 102 are different texts and both are logged.
TEST_F(FaultLog, DifferentFaultsAtOneEntryPointAreEachLogged) {
  makeLogFolder();
  g_thrown = 100;
  modules::areaThunk<kAreas, 0>(nullptr, gauge::kLeftSingle);
  modules::areaThunk<kAreas, 0>(nullptr, gauge::kLeftSingle);
  EXPECT_EQ(logText(), "Orvanta mouse area: area fault 101\r\nOrvanta mouse area: area fault 102\r\n");
}

TEST_F(FaultLog, WithoutTheFolderNothingIsWrittenAndTheEntryPointStillReturns) {
  // Starting at 200 gives the text "area fault 201", which no other test here throws, so the
  // silence cannot come from the fault having been logged before.
  g_thrown = 200;
  EXPECT_EQ((modules::areaThunk<kAreas, 0>(nullptr, gauge::kLeftSingle)), 0);
  EXPECT_FALSE(fs::exists(root_ / "Pelkin2010"));
  EXPECT_TRUE(heard_.empty());
}

// The fixture has named the module Orvanta, yet all three lines say Orvelle, so the edition's name
// must be in force from the first hook's fault on.
TEST_F(FaultLog, ModuleEntryPointsLogUnderTheEditionsName) {
  makeLogFolder();
  ThrowingModule::initialize();
  ThrowingModule::keyEventHandler(66317, 0, nullptr);
  ThrowingModule::deinitialize();
  EXPECT_EQ(logText(),
            "Orvelle module init: init fault\r\n"
            "Orvelle key event: key fault\r\n"
            "Orvelle module deinit: deinit fault\r\n");
}

}  // namespace
