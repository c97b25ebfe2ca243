// The aircraft's two SDK shared-memory objects as crewsim creates them: the
// state block it writes each frame and the command slot it reads and clears.
// On Linux their names carry a scope of their own, so parallel runs keep
// apart; on Windows they are named as the aircraft's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace crewsim {

class AircraftMemory {
 public:
  AircraftMemory() = default;
  ~AircraftMemory() { release(); }
  AircraftMemory(const AircraftMemory&) = delete;
  AircraftMemory& operator=(const AircraftMemory&) = delete;

  // Creates both objects under `scope`; false with `error` filled when not.
  bool create(const std::string& scope, std::string& error);
  void writeState(const uint8_t* block);
  // The command identifier in the slot, cleared; nullopt when the slot is empty.
  std::optional<int32_t> takeCommand();
  // Unmaps and removes both objects.
  void release();

 private:
  struct Object {
    std::string name;
    void* handle = nullptr;  // the mapping, where the OS gives one
    void* address = nullptr;
    std::size_t size = 0;
  };
  bool createObject(Object& object, const std::string& name, std::size_t size, std::string& error);
  static void releaseObject(Object& object);

  Object state_;
  Object command_;
};

}  // namespace crewsim
