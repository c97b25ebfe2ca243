// Reads each module's version resource with the system's own functions and
// checks what a pilot sees in the file's properties: the file and product
// versions, as numbers and as texts, the product's name and the module's
// description. Names every wrong or missing value; exits 1 if there is one.
// Usage: version_check.exe Orvanta.dll Orvelle.dll Bayvo.dll
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Module {
  const wchar_t* file;
  const char* description;
};
// The modules the check knows, found by file name. A module missing from this table is counted as
// a fault, so a new one needs its line here.
const Module kModules[] = {
    {L"Orvanta.dll", CREW_DESCRIPTION_ORVANTA},
    {L"Orvelle.dll", CREW_DESCRIPTION_ORVELLE},
    {L"Bayvo.dll", CREW_DESCRIPTION_BAYVO},
};

// Makes console text of a wide string: characters from 128 up become '?', and a null pointer gives
// an empty string.
std::string narrow(const wchar_t* text) {
  std::string result;
  for (; text && *text; ++text) result += *text < 128 ? static_cast<char>(*text) : '?';
  return result;
}

// Compares the part after the last slash or backslash without regard to case, so
// "C:\Gauges\bayvo.DLL" finds Bayvo.dll. Null means the name is not in the table.
const Module* moduleOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  for (const Module& module : kModules)
    if (_wcsicmp(name.c_str(), module.file) == 0) return &module;
  return nullptr;
}

// The text `key` of the resource's US English, Unicode string table.
std::string stringValue(std::vector<unsigned char>& data, const char* key) {
  std::wstring path = L"\\StringFileInfo\\040904B0\\";
  for (const char* c = key; *c; ++c) path += static_cast<wchar_t>(*c);
  wchar_t* value = nullptr;
  UINT length = 0;
  // The value points into the resource data, so the text is copied out before returning. A missing
  // key gives an empty text, which then shows up as a difference from the expected one.
  if (!VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return "";
  return narrow(value);
}

int check(const std::wstring& path) {
  const std::string shown = narrow(path.c_str());
  const Module* module = moduleOf(path);
  if (!module) {
    std::printf("%s: not one of the project's modules\n", shown.c_str());
    return 1;
  }
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
  std::vector<unsigned char> data(size);
  // The size is tested first, so an empty buffer is never passed on to be filled.
  if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, data.data())) {
    std::printf("%s: no version resource (error %lu)\n", shown.c_str(), GetLastError());
    return 1;
  }
  int faults = 0;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // MAKELONG takes the low word first. Version 2.3.4 gives 0x00020003 here and 0x00040000 in
  // patch, whose low word requires the fourth number to be 0.
  const DWORD major_minor = MAKELONG(CREW_VERSION_MINOR, CREW_VERSION_MAJOR);
  const DWORD patch = MAKELONG(0, CREW_VERSION_PATCH);
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed) {
    std::printf("%s: no fixed version record\n", shown.c_str());
    ++faults;
  } else {
    if (fixed->dwFileVersionMS != major_minor || fixed->dwFileVersionLS != patch) {
      std::printf("%s: file version %lu.%lu.%lu, expected %s\n", shown.c_str(), fixed->dwFileVersionMS >> 16,
                  fixed->dwFileVersionMS & 0xFFFF, fixed->dwFileVersionLS >> 16, CREW_VERSION);
      ++faults;
    }
    if (fixed->dwProductVersionMS != major_minor || fixed->dwProductVersionLS != patch) {
      std::printf("%s: product version numbers differ from %s\n", shown.c_str(), CREW_VERSION);
      ++faults;
    }
  }
  // The resource stores these texts apart from the numbers above, so one can be right while the
  // other is stale; both are compared. A fault is counted and the loop goes on, so one run names
  // every wrong text.
  const struct {
    const char* key;
    std::string expected;
  } texts[] = {
      {"FileVersion", CREW_VERSION},
      {"ProductVersion", CREW_VERSION},
      {"ProductName", CREW_PRODUCT_NAME},
      {"FileDescription", module->description},
      {"OriginalFilename", narrow(module->file)},
  };
  for (const auto& text : texts) {
    const std::string value = stringValue(data, text.key);
    if (value != text.expected) {
      std::printf("%s: %s is \"%s\", expected \"%s\"\n", shown.c_str(), text.key, value.c_str(),
                  text.expected.c_str());
      ++faults;
    }
  }
  if (faults == 0) std::printf("%s: version %s, \"%s\"\n", shown.c_str(), CREW_VERSION, module->description);
  return faults;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::printf("usage: version_check.exe MODULE.dll...\n");
    // 2 marks a call without modules, apart from 1 for a module with faults.
    return 2;
  }
  int faults = 0;
  // A faulty module does not stop the loop; the sum is reduced to 0 or 1 for the exit code.
  for (int i = 1; i < argc; ++i) faults += check(argv[i]);
  return faults == 0 ? 0 : 1;
}
