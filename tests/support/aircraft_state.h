// Writes single fields of an aircraft state copy, as the aircraft would have
// written them before the copy was taken.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "aircraft/sdk_view.h"

namespace testing_support {

inline void putBytes(aircraft::AircraftSdkView& view, std::size_t offset, const void* data, std::size_t length) {
  std::array<unsigned char, aircraft::kStateBlockBytes> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = view.get(aircraft::Field<uint8_t>{i});
  if (offset < bytes.size()) std::memcpy(bytes.data() + offset, data, std::min(length, bytes.size() - offset));
  view.copyFrom(bytes.data());
}

template <class T>
void put(aircraft::AircraftSdkView& view, aircraft::Field<T> field, std::type_identity_t<T> value) {
  putBytes(view, field.offset, &value, sizeof value);
}

}  // namespace testing_support
