#pragma once

#include <string_view>

#include "core/record/stamp.h"

namespace resonel::inline Olvex::inline Common {

// What every part of the record starts with. The parts are plain fields: whoever changes one also calls its
// oTimeStampUpdate.
//
// Each stored class lists its fields once, in `Fields`, as (name in the file, JSON key, member). The file's
// form (binary_form.h) and the cloud's (json_form.h) are both made from that list.
struct Section {
  Stamp oTimeStamp = Stamp::Placeholder();

  int64_t lTimeStamp() const { return oTimeStamp.Milliseconds(); }
};

// In place of a JSON key: the field never leaves the device.
inline constexpr std::nullptr_t kDeviceOnly = nullptr;
// The same for a field that files written before it was added lack.
inline constexpr struct DeviceOnlyAddedLater {
  static constexpr bool kMayBeMissing = true;
} kDeviceOnlyAddedLater;
// In place of a JSON key: a key that files written before the field was added lack.
struct KeyAddedLater {
  static constexpr bool kMayBeMissing = true;
  const char* key;
};

}  // namespace resonel::inline Olvex::inline Common
