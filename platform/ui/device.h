#pragma once

// The device the program presents itself as, and the program's own information dictionary. On the
// desktop both are descriptions rather than readings: the program is a tablet unless it was
// started with `--device phone`, and tests replace either description for their own lifetime.
// Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/geometry.h"

namespace platform::ui {

enum class UserInterfaceIdiom : std::uint8_t { phone, pad };

class Device {
public:
  /// The command-line option that names the device, alone before the name or with it after "=".
  static constexpr std::string_view kOption = "--device";
  static constexpr std::string_view kOptionWithValue = "--device=";

  /// A tablet: model "iPad", 1180 × 820 points (the main window's size) at 2 pixels per point.
  static Device tablet();
  /// A phone with a notch: model "iPhone", 390 × 844 points, native 1170 × 2532 pixels.
  static Device phone();

  Device(UserInterfaceIdiom idiom, std::string model, graphics::Rect screenBounds,
         graphics::Rect nativeBounds);

  /// The process-wide device, `tablet()` until `setCurrent` or `configureFromArguments` changes it.
  static const Device& current();
  static void setCurrent(Device device);
  /// Reads "--device phone" or "--device tablet" (also "--device=phone") from the command line and
  /// makes that the current device. Gives false, changing nothing, for any other device name;
  /// arguments without "--device" leave the current device as it is.
  static bool configureFromArguments(std::span<const std::string> arguments);

  UserInterfaceIdiom idiom() const { return idiom_; }
  /// The model text as the platform gives it ("iPad", "iPhone").
  const std::string& model() const { return model_; }
  /// The main screen in points, origin (0, 0).
  graphics::Rect screenBounds() const { return screenBounds_; }
  /// The main screen in pixels, in portrait as the platform reports it.
  graphics::Rect nativeBounds() const { return nativeBounds_; }

private:
  UserInterfaceIdiom idiom_;
  std::string model_;
  graphics::Rect screenBounds_;
  graphics::Rect nativeBounds_;
};

/// Makes `device` the current device for the lifetime of this object (tests).
class ScopedDevice {
public:
  explicit ScopedDevice(Device device);
  ~ScopedDevice();
  ScopedDevice(const ScopedDevice&) = delete;
  ScopedDevice& operator=(const ScopedDevice&) = delete;

private:
  Device previous_;
};

/// The program's information dictionary: "CFBundleName" "Velmora", "CFBundleDisplayName"
/// "VelmoraDM", "CFBundleShortVersionString" and "CFBundleVersion".
class AppInfo {
public:
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  static const Dictionary& main();
  static void setMain(Dictionary dictionary);
  /// The value under `key`; none when the dictionary has no such key.
  static std::optional<std::string> value(std::string_view key);
};

/// Makes `dictionary` the program's information dictionary for the lifetime of this object.
class ScopedAppInfo {
public:
  explicit ScopedAppInfo(AppInfo::Dictionary dictionary);
  ~ScopedAppInfo();
  ScopedAppInfo(const ScopedAppInfo&) = delete;
  ScopedAppInfo& operator=(const ScopedAppInfo&) = delete;

private:
  AppInfo::Dictionary previous_;
};

} // namespace platform::ui
