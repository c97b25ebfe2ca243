// The aircraft's SDK objects as the aircraft makes them on Windows: named file
// mappings backed by the paging file, under the aircraft's own names.
#include "crewsim/aircraft_memory.h"

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include "aircraft/sdk_link.h"
#include "aircraft/sdk_view.h"

namespace crewsim {

bool AircraftMemory::createObject(Object& object, const std::string& name, std::size_t size, std::string& error) {
  HANDLE mapping =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(size), name.c_str());
  if (!mapping || GetLastError() == ERROR_ALREADY_EXISTS) {
    if (mapping) CloseHandle(mapping);
    error = "cannot create the file mapping " + name + ": error " + std::to_string(GetLastError());
    return false;
  }
  object.name = name;
  object.handle = mapping;
  void* address = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, size);
  if (!address) {
    error = "cannot map " + name + ": error " + std::to_string(GetLastError());
    return false;
  }
  object.address = address;
  object.size = size;
  return true;
}

bool AircraftMemory::create(const std::string&, std::string& error) {
  return createObject(state_, aircraft::kStateMappingName, aircraft::kStateViewBytes, error) &&
         createObject(command_, aircraft::kCommandMappingName, aircraft::kCommandViewBytes, error);
}

void AircraftMemory::releaseObject(Object& object) {
  if (object.address) UnmapViewOfFile(object.address);
  if (object.handle) CloseHandle(static_cast<HANDLE>(object.handle));
  object = Object{};
}

}  // namespace crewsim
