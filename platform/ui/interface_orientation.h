#pragma once

// Which way up the device is held and which way up the interface is drawn. The raw values are
// the ones screens store and pass around: device orientations 1 portrait, 2 upside down, 3
// landscape left, 4 landscape right; orientation masks 2 portrait, 4 upside down, 8 landscape
// right, 16 landscape left, 30 all four. A device turned to landscape left shows the interface
// in landscape right, and the other way round.

#include <cstdint>
#include <optional>

namespace platform::ui {

enum class DeviceOrientation : std::uint8_t {
  unknown = 0,
  portrait = 1,
  portraitUpsideDown = 2,
  landscapeLeft = 3,
  landscapeRight = 4,
  faceUp = 5,
  faceDown = 6,
};

enum class InterfaceOrientation : std::uint8_t {
  portrait = 1,
  portraitUpsideDown = 2,
  landscapeRight = 3,
  landscapeLeft = 4,
};

constexpr bool isLandscape(InterfaceOrientation orientation) {
  return orientation == InterfaceOrientation::landscapeLeft ||
         orientation == InterfaceOrientation::landscapeRight;
}

/// The interface orientation that follows the device; none for face up, face down and unknown.
std::optional<InterfaceOrientation> interfaceOrientationFor(DeviceOrientation device);

/// A set of interface orientations.
class InterfaceOrientationMask {
public:
  static constexpr InterfaceOrientationMask portrait() { return InterfaceOrientationMask(2); }
  static constexpr InterfaceOrientationMask landscape() { return InterfaceOrientationMask(24); }
  static constexpr InterfaceOrientationMask all() { return InterfaceOrientationMask(30); }

  constexpr explicit InterfaceOrientationMask(std::uint32_t rawValue) : rawValue_(rawValue) {}
  constexpr std::uint32_t rawValue() const { return rawValue_; }
  constexpr bool contains(InterfaceOrientation orientation) const {
    return (rawValue_ & (1u << static_cast<unsigned>(orientation))) != 0;
  }
  /// The first orientation of the set in the order portrait, landscape right, landscape left,
  /// upside down; none for an empty set.
  std::optional<InterfaceOrientation> preferred() const;
  friend constexpr bool operator==(InterfaceOrientationMask, InterfaceOrientationMask) = default;

private:
  std::uint32_t rawValue_;
};

} // namespace platform::ui
