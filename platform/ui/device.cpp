#include "platform/ui/device.h"

#include <utility>

namespace platform::ui {
namespace {

Device& currentDevice() {
  static Device device = Device::tablet();
  return device;
}

AppInfo::Dictionary& mainDictionary() {
  static AppInfo::Dictionary dictionary{
      {"CFBundleName", "Velmora"},
      {"CFBundleDisplayName", "VelmoraDM"},
      {"CFBundleShortVersionString", "0.1.0"},
      {"CFBundleVersion", "1"},
  };
  return dictionary;
}

std::optional<Device> deviceNamed(std::string_view name) {
  if (name == "phone") return Device::phone();
  if (name == "tablet") return Device::tablet();
  return std::nullopt;
}

// The value given to "--device", whether as the next argument or after "=".
std::optional<std::string_view> deviceOptionValue(std::span<const std::string> arguments) {
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    if (argument.starts_with(Device::kOptionWithValue))
      return argument.substr(Device::kOptionWithValue.size());
    if (argument != Device::kOption) continue;
    if (index + 1 < arguments.size()) return arguments[index + 1];
    return std::string_view();
  }
  return std::nullopt;
}

} // namespace

Device Device::tablet() {
  return {UserInterfaceIdiom::pad, "iPad", graphics::Rect(0, 0, 1180, 820), graphics::Rect(0, 0, 1640, 2360)};
}

Device Device::phone() {
  return {UserInterfaceIdiom::phone, "iPhone", graphics::Rect(0, 0, 390, 844),
          graphics::Rect(0, 0, 1170, 2532)};
}

Device::Device(UserInterfaceIdiom idiom, std::string model, graphics::Rect screenBounds,
               graphics::Rect nativeBounds)
    : idiom_(idiom), model_(std::move(model)), screenBounds_(screenBounds), nativeBounds_(nativeBounds) {}

const Device& Device::current() {
  return currentDevice();
}

void Device::setCurrent(Device device) {
  currentDevice() = std::move(device);
}

bool Device::configureFromArguments(std::span<const std::string> arguments) {
  const auto name = deviceOptionValue(arguments);
  if (!name) return true;
  auto device = deviceNamed(*name);
  if (!device) return false;
  setCurrent(std::move(*device));
  return true;
}

ScopedDevice::ScopedDevice(Device device) : previous_(Device::current()) {
  Device::setCurrent(std::move(device));
}

ScopedDevice::~ScopedDevice() {
  Device::setCurrent(std::move(previous_));
}

const AppInfo::Dictionary& AppInfo::main() {
  return mainDictionary();
}

void AppInfo::setMain(Dictionary dictionary) {
  mainDictionary() = std::move(dictionary);
}

std::optional<std::string> AppInfo::value(std::string_view key) {
  const auto& dictionary = mainDictionary();
  const auto found = dictionary.find(key);
  if (found == dictionary.end()) return std::nullopt;
  return found->second;
}

ScopedAppInfo::ScopedAppInfo(AppInfo::Dictionary dictionary) : previous_(AppInfo::main()) {
  AppInfo::setMain(std::move(dictionary));
}

ScopedAppInfo::~ScopedAppInfo() {
  AppInfo::setMain(std::move(previous_));
}

} // namespace platform::ui
