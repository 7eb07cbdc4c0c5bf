/*
 * Maps device orientations to interface orientations and picks one orientation from a mask, both
 * by walking small constant tables.
 */
#include "platform/ui/interface_orientation.h"

#include <array>

namespace platform::ui {
namespace {

struct DeviceRow {
  DeviceOrientation device;
  InterfaceOrientation interface;
};
// The landscape rows cross by name, yet the raw values agree: 3 pairs with 3 and 4 with 4.
// Orientations without a row yield none.
constexpr std::array<DeviceRow, 4> kDeviceToInterface{{
    {DeviceOrientation::portrait, InterfaceOrientation::portrait},
    {DeviceOrientation::portraitUpsideDown, InterfaceOrientation::portraitUpsideDown},
    {DeviceOrientation::landscapeLeft, InterfaceOrientation::landscapeRight},
    {DeviceOrientation::landscapeRight, InterfaceOrientation::landscapeLeft},
}};

// The first entry found in the mask wins, so 24 gives landscape right. An orientation left out
// here could never be preferred.
constexpr std::array<InterfaceOrientation, 4> kPreference{
    InterfaceOrientation::portrait, InterfaceOrientation::landscapeRight, InterfaceOrientation::landscapeLeft,
    InterfaceOrientation::portraitUpsideDown};

} // namespace

std::optional<InterfaceOrientation> interfaceOrientationFor(DeviceOrientation device) {
  for (const DeviceRow& row : kDeviceToInterface)
    if (row.device == device) return row.interface;
  return std::nullopt;
}

std::optional<InterfaceOrientation> InterfaceOrientationMask::preferred() const {
  for (InterfaceOrientation orientation : kPreference)
    if (contains(orientation)) return orientation;
  return std::nullopt;
}

} // namespace platform::ui
