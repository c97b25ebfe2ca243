// What crewsim asks of the OS it runs on, one implementation per platform
// (crewsim/posix/, crewsim/win32/): loading libraries, private folders, the
// process's environment and the user's folders.
#pragma once

#include <filesystem>
#include <string>

namespace crewsim::os {

// The file name ending of a loadable library here (".so", ".dll").
extern const char* const kLibrarySuffix;

// Null with `error` filled when the library could not be loaded.
void* openLibrary(const std::string& path, std::string& error);
void* librarySymbol(void* library, const char* name);

// The folder crewsim's executable lies in.
std::filesystem::path executableFolder();
// A new folder of its own under the temporary folder, named from `prefix`;
// empty when none could be made.
std::string makePrivateFolder(const std::string& prefix);
// Makes `link` show the file or folder `target` (a link where the OS has them
// for everyone, a copy where it does not).
bool mirrorEntry(const std::filesystem::path& target, const std::filesystem::path& link);

void setEnvironment(const char* name, const std::string& value);
long processId();
// The process's resident memory in kilobytes; -1 where the OS does not say.
long long residentKilobytes();

// The user's application-data folder the module finds by itself, where the
// module asks the OS and not the environment (Windows); empty elsewhere,
// where crewsim hands the module a folder of its own.
std::string userAppDataFolder();

// Keeps the process on the processor it runs on now: one thread runs at a
// time, so each hand-over is a plain switch there.
void keepOnOneProcessor();

}  // namespace crewsim::os
