// The aircraft's SDK objects on Linux: POSIX shared memory under names with
// a scope of the run's own.
#include "crewsim/aircraft_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "aircraft/sdk_link.h"
#include "aircraft/sdk_view.h"

namespace crewsim {

// O_EXCL makes an existing object of the same name an error, so a run does not attach to one it
// did not create.
bool AircraftMemory::createObject(Object& object, const std::string& name, std::size_t size, std::string& error) {
  int fd = shm_open(name.c_str(), O_CREAT | O_EXCL | O_RDWR, 0600);
  if (fd < 0) {
    error = "cannot create shared memory " + name + ": " + std::strerror(errno);
    return false;
  }
  // Kept only once shm_open has succeeded, so releaseObject can unlink the object even when sizing
  // or mapping fails below, yet leaves one that was already there alone.
  object.name = name;
  void* address = MAP_FAILED;
  if (ftruncate(fd, static_cast<off_t>(size)) == 0)
    address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // The mapping outlives the descriptor, which is not needed again.
  close(fd);
  if (address == MAP_FAILED) {
    error = "cannot map shared memory " + name + ": " + std::strerror(errno);
    return false;
  }
  object.address = address;
  object.size = size;
  return true;
}

bool AircraftMemory::create(const std::string& scope, std::string& error) {
  return createObject(state_, "/" + scope + aircraft::kStateMappingName, aircraft::kStateViewBytes, error) &&
         createObject(command_, "/" + scope + aircraft::kCommandMappingName, aircraft::kCommandViewBytes, error);
}

// Takes a half-made object too: address and name are tested apart, and the reset makes a second
// call do nothing.
void AircraftMemory::releaseObject(Object& object) {
  if (object.address) munmap(object.address, object.size);
  if (!object.name.empty()) shm_unlink(object.name.c_str());
  object = Object{};
}

}  // namespace crewsim
