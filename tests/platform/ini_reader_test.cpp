// The settings reader against the files Windows' private-profile functions
// read: what each corpus file gives, that a write leaves it readable the same
// way, and, where Wine and the Windows build of ini_probe are at hand, that
// Wine's functions read every file as we do.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini.h"
#include "tests/platform/ini_probe/ini_readings.h"

namespace {

namespace fs = std::filesystem;
using ini_probe::kMissingInt;
using ini_probe::kMissingString;

// The build must define this macro as the folder of the corpus files.
const fs::path kCorpus = CREW_INI_CORPUS;
constexpr const char* kSection = "PelkinData";

// What one key must give through both read functions. A key that is there but empty has
// kMissingInt with an empty text, while an absent key has both defaults. The integer is not always
// the number one would see in the text: 4294967297 is 2^32 + 1 and keeps its low 32 bits, which
// gives 1, and "017" is 17 because a leading zero alone does not mean octal.
struct Reading {
  const char* file;
  const char* key;
  int integer;
  std::string text;
};

// clang-format off
const Reading kReadings[] = {
    {"utf8_bom.ini", "Accent", 2, "2"},               // the mark does not hide the section
    {"utf8_bom.ini", "Volume", 80, "80"},
    {"utf16_bom.ini", "Accent", 3, "3"},
    {"duplicate_section.ini", "Accent", 1, "1"},      // the first section of a name only
    {"duplicate_section.ini", "Volume", kMissingInt, kMissingString},
    {"repeated_key.ini", "Accent", 1, "1"},           // the first key of a name
    {"lone_cr.ini", "Accent", 4, "4"},                // a lone CR ends a line
    {"lone_cr.ini", "Volume", 6, "6"},
    {"nul_in_value.ini", "Accent", 5, "5"},           // a value ends at a NUL byte
    {"nul_in_value.ini", "Volume", kMissingInt, ""},
    {"nul_in_value.ini", "GateDep", 0, "ab"},
    {"nul_in_value.ini", "Doors", 7, "7"},
    {"names_and_spacing.ini", "Accent", 3, "3"},      // "[ pelkindata ]"; a key before any section is nobody's
    {"names_and_spacing.ini", "Volume", kMissingInt, kMissingString},
    {"names_and_spacing.ini", "Doors", 6, "6"},
    {"names_and_spacing.ini", "GateDep", 1, "1"},     // "[PelkinData" is no section line
    {"numbers.ini", "A", 16, "0x10"},
    {"numbers.ini", "B", 0, "0X1f"},
    {"numbers.ini", "C", 5, "0b101"},
    {"numbers.ini", "D", 15, "0o17"},
    {"numbers.ini", "E", 17, "017"},
    {"numbers.ini", "F", -16, "-0x10"},
    {"numbers.ini", "G", 12, "12"},
    {"numbers.ini", "H", 7, "+7"},
    {"numbers.ini", "I", 12, "12abc"},
    {"numbers.ini", "J", 0, "abc"},
    {"numbers.ini", "K", kMissingInt, ""},
    {"numbers.ini", "L", 1, "4294967297"},
    {"numbers.ini", "M", -5, "-5"},
    {"numbers.ini", "N", 0, "0x"},
    {"numbers.ini", "O", -1, "0xfffffffff"},
    {"numbers.ini", "P", 0, "- 3"},
    {"numbers.ini", "Q", 1, "0x1G"},
    {"numbers.ini", "R", 9, "9"},
    {"numbers.ini", "S", 0, "000000000000000000000000000000000012"},  // read from 29 characters
    {"numbers.ini", "T", 1, "1 2"},
    {"quotes.ini", "A", 0, "quoted"},
    {"quotes.ini", "B", 0, "single"},
    {"quotes.ini", "C", 0, "\"unbalanced"},
    {"quotes.ini", "D", kMissingInt, ""},
    {"quotes.ini", "E", 12, "12"},
    {"quotes.ini", "F", 0, " spaced "},
    {"quotes.ini", "G", 0, "a\"b"},
    {"quotes.ini", "H", 0, "'x\""},
};
// clang-format on

TEST(IniReader, ReadsEachFileAsWindowsDoes) {
  for (const Reading& r : kReadings) {
    const std::string path = (kCorpus / r.file).string();
    SCOPED_TRACE(std::string(r.file) + " " + r.key);
    EXPECT_EQ(platform::iniReadInt(path, kSection, r.key, kMissingInt), r.integer);
    // The text comes back without its outer quotes only when they match: "quoted" loses them,
    // while a single opening quote or a mixed pair stays.
    EXPECT_EQ(platform::iniReadString(path, kSection, r.key, kMissingString), r.text);
  }
}

// Binary mode keeps every CR, NUL and mark byte as stored, which the checks on line endings and
// encoding rely on.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<fs::path> corpusFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kCorpus)) files.push_back(entry.path());
  // A directory is listed in no particular order, so sorting makes every run visit the files
  // alike.
  std::sort(files.begin(), files.end());
  return files;
}

// The keys every comparison reads: the settings' own and the corpus's letters.
std::vector<ini_probe::Query> queries() {
  std::vector<ini_probe::Query> all;
  for (const char* key : {"Accent", "Volume", "USBDevice", "AES", "Doors", "GateDep", "GateArr", "TrackerHost"})
    all.emplace_back(kSection, key);
  // Most files lack most of these keys. Their "missing" answers are compared as well, so a key
  // that turns up by mistake is noticed.
  for (char letter = 'A'; letter <= 'T'; ++letter) all.emplace_back(kSection, std::string(1, letter));
  // Sections other than the one written, to see that a write leaves them alone.
  all.emplace_back("Other", "Accent");
  all.emplace_back("PelkinData2", "Accent");
  return all;
}

// Gives each test a folder of its own for copies, so the corpus itself is never written to. The
// folder's name holds the seed and the test name.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("crew-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run of the same name may have left, since copy_file fails when its
    // target exists.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // The prefix lets one test keep two copies of the same file side by side.
  fs::path copyOf(const fs::path& file, const std::string& prefix = "") const {
    const fs::path copy = folder_ / (prefix + file.filename().string());
    fs::copy_file(file, copy);
    return copy;
  }
  fs::path folder_;
};

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(ScratchFolder, AWriteChangesItsKeyAndKeepsTheFileReadable) {
  for (const fs::path& file : corpusFiles()) {
    SCOPED_TRACE(file.filename().string());
    const fs::path copy = copyOf(file);
    // Must be read before the writes below, as it is what the later readings are held against.
    const std::string before = ini_probe::readings(copy.string(), queries());
    // The bytes are searched for the header as the file spells it, and this file has spaces and
    // small letters in it.
    const std::string sectionLine = file.filename() == "names_and_spacing.ini" ? "[ pelkindata ]" : "[PelkinData]";
    const std::size_t sectionsBefore = count(fileText(copy), sectionLine);

    ASSERT_TRUE(platform::iniWriteString(copy.string(), kSection, "Accent", "7"));
    ASSERT_TRUE(platform::iniWriteString(copy.string(), kSection, "TrackerHost", "tracker.example"));

    EXPECT_EQ(platform::iniReadInt(copy.string(), kSection, "Accent", kMissingInt), 7);
    EXPECT_EQ(platform::iniReadString(copy.string(), kSection, "TrackerHost", ""), "tracker.example");
    const std::string after = ini_probe::readings(copy.string(), queries());
    std::istringstream beforeLines(before), afterLines(after);
    // Both texts have one line per query in the same order, because line breaks inside a value are
    // escaped. The colon in the two skipped prefixes limits the skip to the written keys, so
    // "[PelkinData2] Accent" is still compared.
    for (std::string was, now; std::getline(beforeLines, was) && std::getline(afterLines, now);) {
      if (was.starts_with("[PelkinData] Accent:") || was.starts_with("[PelkinData] TrackerHost:")) continue;
      EXPECT_EQ(now, was);
    }
    // No second section appended (the UTF-16 file's text is not searched as bytes).
    if (file.filename() != "utf16_bom.ini") {
      // A file that already holds the section twice must still hold it twice, and one without it
      // gets exactly one.
      EXPECT_EQ(count(fileText(copy), sectionLine), std::max<std::size_t>(sectionsBefore, 1));
    }
  }
}

TEST_F(ScratchFolder, AWriteKeepsTheMarkTheEncodingAndTheLineEnding) {
  struct Case {
    const char* file;
    std::string start;
    std::string lineEnd;
  };
  // The UTF-16 strings are given a length because they contain NUL bytes, at which a plain literal
  // would end: mark, "[" and "P" take 6 bytes, CR and LF 4.
  const Case cases[] = {
      {"utf8_bom.ini", "\xEF\xBB\xBF[PelkinData]\r\n", "\r\n"},
      {"utf16_bom.ini", std::string("\xFF\xFE[\0P\0", 6), std::string("\r\0\n\0", 4)},
      {"lone_cr.ini", "[PelkinData]\r", "\r"},
      {"repeated_key.ini", "[PelkinData]\n", "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path copy = copyOf(kCorpus / c.file);
    ASSERT_TRUE(platform::iniWriteString(copy.string(), kSection, "TrackerHost", "x"));
    const std::string text = fileText(copy);
    EXPECT_TRUE(text.starts_with(c.start));
    // The written key must not bring in another line ending: a file with lone CRs still ends in a
    // CR, not in CR LF.
    EXPECT_TRUE(text.ends_with(c.lineEnd));
  }
}

// Wine's private-profile functions through the Windows build of ini_probe,
// in the win64 build's Wine prefix; skipped where either is missing.
class WineIni : public ScratchFolder {
 protected:
  void SetUp() override {
    // A skip returns from here before the folder is made, and the test body does not run.
    if (!fs::exists(INI_PROBE_EXE)) GTEST_SKIP() << INI_PROBE_EXE << " is not built";
    if (std::system("command -v wine >/dev/null 2>&1") != 0) GTEST_SKIP() << "wine is not installed";
    ScratchFolder::SetUp();
  }
  // The probe's output for `arguments` (its file paths as Wine's drive Z:).
  std::string probe(const std::string& arguments) const {
    // The single quotes keep the shell from splitting paths at spaces and from taking the
    // backslashes as escapes. Error output is dropped so that Wine's own messages do not mix with
    // the readings.
    const std::string command =
        std::string("'") + WINE_RUN + "' '" + WINE_PREFIX + "' '" + INI_PROBE_EXE + "' " + arguments + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    // The empty text then differs from our readings, so the comparison fails.
    if (pipe == nullptr) return out;
    std::array<char, 4096> chunk;
    // A chunk is not a terminated string, so the n bytes read are appended by count. 0 ends the
    // loop.
    for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) out.append(chunk.data(), n);
    pclose(pipe);
    // Windows text output ends lines in CR LF. No CR of a value is lost here, because the probe
    // prints those as \x0d.
    std::erase(out, '\r');
    return out;
  }
  // Turns /tmp/a.ini into 'Z:\tmp\a.ini', quoted for the shell command in probe.
  static std::string windowsPath(const fs::path& path) {
    std::string text = "Z:" + path.string();
    for (char& c : text)
      if (c == '/') c = '\\';
    return "'" + text + "'";
  }
  std::string wineReadings(const fs::path& file) const {
    std::string arguments = "read " + windowsPath(file);
    // The same pairs in the same order as our own readings, so the two texts can be compared as a
    // whole.
    for (const auto& [section, key] : queries()) arguments += " '" + section + "' '" + key + "'";
    return probe(arguments);
  }
};

TEST_F(WineIni, WineReadsEveryCorpusFileAsWeDo) {
  for (const fs::path& file : corpusFiles()) {
    SCOPED_TRACE(file.filename().string());
    EXPECT_EQ(ini_probe::readings(file.string(), queries()), wineReadings(file));
  }
}

TEST_F(WineIni, FilesWrittenOnEitherSideReadTheSameOnBoth) {
  for (const fs::path& file : corpusFiles()) {
    SCOPED_TRACE(file.filename().string());
    // Both sides start from the same bytes and get the same two writes, one copy through our
    // writer and the other through Wine's.
    const fs::path ours = copyOf(file, "ours-"), wines = copyOf(file, "wine-");
    ASSERT_TRUE(platform::iniWriteString(ours.string(), kSection, "Accent", "7"));
    ASSERT_TRUE(platform::iniWriteString(ours.string(), kSection, "TrackerHost", "tracker.example"));
    // The output is ignored, as a write prints nothing. If it failed, the key would be missing
    // from the readings below.
    probe("write " + windowsPath(wines) + " PelkinData Accent 7");
    probe("write " + windowsPath(wines) + " PelkinData TrackerHost tracker.example");

    // Our reading of our own copy is the measure. Wine must read that copy the same way, and we
    // must read Wine's copy the same way. The bytes of the two files are not compared and may
    // differ.
    const std::string expected = ini_probe::readings(ours.string(), queries());
    EXPECT_EQ(wineReadings(ours), expected);
    EXPECT_EQ(ini_probe::readings(wines.string(), queries()), expected);
  }
}

}  // namespace
