// `AircraftSdkView`: the module's copy of the aircraft's state block, taken
// once a frame from the SDK's read-only view, and the fields the crew reads.
// The gauge thread writes the copy while workers read it, so it is kept as
// relaxed 64-bit words; each field read is one whole load.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>

namespace aircraft {

// A multiple of 8, so the copy fills exactly 530 words with no partial word at the end.
constexpr std::size_t kStateBlockBytes = 4240;   // bytes copied each frame
constexpr std::size_t kStateViewBytes = 4241;    // bytes mapped
constexpr std::size_t kCommandViewBytes = 17;    // bytes mapped
constexpr std::size_t kCommandRecordBytes = 16;  // bytes written per command

// A byte offset tagged with the type stored there. T takes no space; it only selects the matching
// get() overload, so a Field<double> cannot be read as an integer by mistake.
template <class T>
struct Field {
  std::size_t offset;
};

// Single loads are whole, but the block as a list is not a snapshot: while copyFrom runs, a reader
// can get one field from the new frame and the next from the old one. Relaxed order adds no
// guarantee between fields, so code that needs two fields to agree cannot assume it from reading
// them in sequence.
class AircraftSdkView {
 public:
  // Makes every field read 0 until the first copy, as the atomic words have no initial value of
  // their own to rely on.
  AircraftSdkView() { clear(); }
  AircraftSdkView(const AircraftSdkView&) = delete;
  AircraftSdkView& operator=(const AircraftSdkView&) = delete;

  // Picks one half of a 64-bit word, so the offset must be a multiple of 4. Offset 76 gives word 9
  // and a shift of 32, the upper half; offset 112 gives word 14 and no shift, the lower half.
  // Unlike byteAt, this does not check the range: the offset must lie inside the block.
  int32_t get(Field<int32_t> field) const {
    uint64_t word = words_[field.offset / 8].load(std::memory_order_relaxed);
    return static_cast<int32_t>(static_cast<uint32_t>(word >> (8 * (field.offset % 8))));
  }
  // The remainder of the offset is not used, so a double must start on a multiple of 8, as 3368
  // does (word 421). One load then covers the whole value and it can't be torn between two frames.
  double get(Field<double> field) const {
    uint64_t word = words_[field.offset / 8].load(std::memory_order_relaxed);
    double value;
    // Copies the bit pattern; a cast would convert the integer to a number instead.
    std::memcpy(&value, &word, sizeof value);
    return value;
  }
  uint8_t get(Field<uint8_t> field) const { return byteAt(field.offset); }

  // The zero-terminated text of a `length`-byte field, never read past it.
  std::string text(std::size_t offset, std::size_t length) const {
    // Each character is a separate load. The flight number at 3700 to 3715 touches words 462, 463
    // and 464, so a copy arriving midway can leave old and new characters in one result.
    std::string result;
    for (std::size_t i = 0; i < length; ++i) {
      char c = static_cast<char>(byteAt(offset + i));
      // A field filled to its last byte has no zero, and the loop bound then ends the text at
      // `length` characters.
      if (c == '\0') break;
      result.push_back(c);
    }
    return result;
  }

  // Takes the first kStateBlockBytes of `source` (little-endian, as the SDK writes it).
  void copyFrom(const void* source) {
    // The source must have at least kStateBlockBytes readable bytes; neither its size nor a null
    // pointer is checked here.
    const auto* bytes = static_cast<const unsigned char*>(source);
    for (std::size_t i = 0; i < kWords; ++i) {
      uint64_t word;
      // memcpy puts no alignment demand on the source. The getters' shifts expect the byte at the
      // lowest address in the lowest bits, which holds on a little-endian machine: bytes 2A 00 00
      // 00 05 00 00 00 become a word whose lower half reads 42 and upper half 5.
      std::memcpy(&word, bytes + i * 8, sizeof word);
      words_[i].store(word, std::memory_order_relaxed);
    }
  }
  // Zeroes word by word like copyFrom, so a concurrent reader may see some fields cleared and
  // others not yet.
  void clear() {
    for (auto& word : words_) word.store(0, std::memory_order_relaxed);
  }

 private:
  static constexpr std::size_t kWords = kStateBlockBytes / 8;
  // Offsets past the block read as 0, which also ends a text that would run over the end. Offset
  // 3701 is word 462, byte 5, so the word is shifted right by 40 bits.
  uint8_t byteAt(std::size_t offset) const {
    if (offset >= kStateBlockBytes) return 0;
    uint64_t word = words_[offset / 8].load(std::memory_order_relaxed);
    return static_cast<uint8_t>(word >> (8 * (offset % 8)));
  }
  std::array<std::atomic<uint64_t>, kWords> words_;
};

// The fields the crew reads, by byte offset.
namespace sdk {
// The digits in a StateWord, StateByte or StateDouble name are its byte offset. A new entry must
// keep the alignment its getter needs: 4 for int32_t, 8 for double.
constexpr Field<int32_t> StateWord0076{76};
constexpr Field<int32_t> StateWord0112{112};
constexpr Field<int32_t> StateWord0116{116};
constexpr Field<int32_t> StateWord0196{196};
constexpr Field<int32_t> StateWord0320{320};
constexpr Field<int32_t> StateWord0368{368};
constexpr Field<int32_t> WingAntiIceSwitch{404};    // 1 on
constexpr Field<int32_t> EngineAntiIceSwitch{408};  // 1 on
constexpr Field<int32_t> StateWord0412{412};
constexpr Field<int32_t> StateWord0448{448};
constexpr Field<int32_t> StateWord0460{460};
constexpr Field<int32_t> StateWord0476{476};
constexpr Field<int32_t> AutopilotCmdA{520};
constexpr Field<int32_t> StateWord1316{1316};
constexpr Field<int32_t> ApuOnline{1384};  // 1 once the APU is running
constexpr Field<int32_t> StateWord1448{1448};
constexpr Field<int32_t> StateWord1484{1484};
constexpr Field<int32_t> StateWord1488{1488};
constexpr Field<int32_t> StateWord1492{1492};
constexpr Field<int32_t> StateWord1500{1500};
constexpr Field<int32_t> StateWord1528{1528};
constexpr Field<int32_t> StateWord1748{1748};
constexpr Field<int32_t> FlapLeverPosition{1760};
constexpr Field<int32_t> BaroUnits{1960};
constexpr Field<int32_t> MinimumsMode{1964};
constexpr Field<int32_t> StateWord2080{2080};
constexpr Field<int32_t> MinimumsValue1{2084};
constexpr Field<int32_t> MinimumsValue2{2088};
constexpr Field<int32_t> StateWord2092{2092};
constexpr Field<int32_t> StateWord2880{2880};
constexpr Field<int32_t> StateWord2892{2892};
constexpr Field<int32_t> StateWord2924{2924};
constexpr Field<int32_t> StateWord3048{3048};
constexpr Field<int32_t> StateWord3056{3056};
constexpr Field<int32_t> AutobrakeSelector{3076};
constexpr Field<int32_t> StateWord3184{3184};
constexpr Field<int32_t> StateWord3260{3260};
constexpr Field<int32_t> StateWord3344{3344};
constexpr Field<int32_t> StateWord3352{3352};
constexpr Field<int32_t> TakeoffFlaps{3356};
constexpr Field<int32_t> LandingFlaps{3360};
constexpr Field<int32_t> StateWord3364{3364};
constexpr Field<double> V1Speed{3368};
constexpr Field<double> VrSpeed{3376};
constexpr Field<int32_t> DestinationElevation{3388};
constexpr Field<int32_t> SelectedAltitude{3392};
constexpr Field<int32_t> StateWord3396{3396};
constexpr Field<int32_t> StateWord3400{3400};
constexpr Field<int32_t> TransitionAltitude{3404};
constexpr Field<int32_t> StateWord3408{3408};
constexpr Field<int32_t> StateWord3412{3412};
constexpr Field<int32_t> StateWord3416{3416};
constexpr Field<int32_t> WeightUnits{3420};
constexpr Field<int32_t> StateWord3448{3448};
constexpr Field<uint8_t> StateByte3456{3456};
constexpr Field<double> StateDouble3480{3480};
constexpr Field<double> DistanceToDestination{3672};
// Text has no Field type because a read needs a length too; pass this offset and length to text().
constexpr std::size_t kFlightNumberOffset = 3700;
constexpr std::size_t kFlightNumberLength = 16;  // up to the next field at 3716
constexpr Field<int32_t> StateWord3716{3716};
constexpr Field<int32_t> AircraftVariant{3752};
constexpr Field<int32_t> StateWord3808{3808};

// Tells code that works by name how the bytes at an offset are to be taken, as the template
// argument of Field does for code that reads by constant.
enum class FieldType { Int32, Double, Byte, Text };
// One row of the name table. It holds no length, so a Text row needs its size from elsewhere, as
// with kFlightNumberLength. Names in the table can differ from the constants above:
// WingAntiIceSwitch, EngineAntiIceSwitch and ApuOnline are listed as StateWord0404, StateWord0408
// and StateWord1384. The two lists are not tied together by the compiler, so a field added or
// moved in one has to be changed in the other as well.
struct FieldInfo {
  const char* name;
  std::size_t offset;
  FieldType type;
};
// Every field by the name the aircraft's field table gives it, for hosts and
// tools that set the aircraft state by name.
// clang-format off
inline constexpr FieldInfo kFields[] = {
    {"StateWord0076", 76, FieldType::Int32},   {"StateWord0112", 112, FieldType::Int32},
    {"StateWord0116", 116, FieldType::Int32},  {"StateWord0196", 196, FieldType::Int32},
    {"StateWord0320", 320, FieldType::Int32},  {"StateWord0368", 368, FieldType::Int32},
    {"StateWord0404", 404, FieldType::Int32},  {"StateWord0408", 408, FieldType::Int32},
    {"StateWord0412", 412, FieldType::Int32},  {"StateWord0448", 448, FieldType::Int32},
    {"StateWord0460", 460, FieldType::Int32},  {"StateWord0476", 476, FieldType::Int32},
    {"AutopilotCmdA", 520, FieldType::Int32},  {"StateWord1316", 1316, FieldType::Int32},
    {"StateWord1384", 1384, FieldType::Int32}, {"StateWord1448", 1448, FieldType::Int32},
    {"StateWord1484", 1484, FieldType::Int32}, {"StateWord1488", 1488, FieldType::Int32},
    {"StateWord1492", 1492, FieldType::Int32}, {"StateWord1500", 1500, FieldType::Int32},
    {"StateWord1528", 1528, FieldType::Int32}, {"StateWord1748", 1748, FieldType::Int32},
    {"FlapLeverPosition", 1760, FieldType::Int32}, {"BaroUnits", 1960, FieldType::Int32},
    {"MinimumsMode", 1964, FieldType::Int32},  {"StateWord2080", 2080, FieldType::Int32},
    {"MinimumsValue1", 2084, FieldType::Int32}, {"MinimumsValue2", 2088, FieldType::Int32},
    {"StateWord2092", 2092, FieldType::Int32}, {"StateWord2880", 2880, FieldType::Int32},
    {"StateWord2892", 2892, FieldType::Int32}, {"StateWord2924", 2924, FieldType::Int32},
    {"StateWord3048", 3048, FieldType::Int32}, {"StateWord3056", 3056, FieldType::Int32},
    {"AutobrakeSelector", 3076, FieldType::Int32}, {"StateWord3184", 3184, FieldType::Int32},
    {"StateWord3260", 3260, FieldType::Int32}, {"StateWord3344", 3344, FieldType::Int32},
    {"StateWord3352", 3352, FieldType::Int32}, {"TakeoffFlaps", 3356, FieldType::Int32},
    {"LandingFlaps", 3360, FieldType::Int32},  {"StateWord3364", 3364, FieldType::Int32},
    {"V1Speed", 3368, FieldType::Double},      {"VrSpeed", 3376, FieldType::Double},
    {"DestinationElevation", 3388, FieldType::Int32}, {"SelectedAltitude", 3392, FieldType::Int32},
    {"StateWord3396", 3396, FieldType::Int32}, {"StateWord3400", 3400, FieldType::Int32},
    {"TransitionAltitude", 3404, FieldType::Int32}, {"StateWord3408", 3408, FieldType::Int32},
    {"StateWord3412", 3412, FieldType::Int32}, {"StateWord3416", 3416, FieldType::Int32},
    {"WeightUnits", 3420, FieldType::Int32},   {"StateWord3448", 3448, FieldType::Int32},
    {"StateByte3456", 3456, FieldType::Byte},  {"StateDouble3480", 3480, FieldType::Double},
    {"DistanceToDestination", 3672, FieldType::Double}, {"FlightNumber", 3700, FieldType::Text},
    {"StateWord3716", 3716, FieldType::Int32}, {"AircraftVariant", 3752, FieldType::Int32},
    {"StateWord3808", 3808, FieldType::Int32},
};
// clang-format on
}  // namespace sdk

}  // namespace aircraft
