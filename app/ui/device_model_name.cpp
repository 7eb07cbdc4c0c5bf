/*
 * Turns hardware identifiers into readable model names and builds the device text for support
 * mails. Names come from a table generated from a definition file, with a fallback for simulators
 * and unknown identifiers.
 */
#include "app/ui/device_model_name.h"

#include "framework/utility/quorin.h"
#include "platform/ui/device.h"

#include <QSysInfo>
#include <array>
#include <cstdlib>

namespace velmora {

namespace {

struct DeviceModelRow {
  std::string_view identifier;
  std::string_view name;
};

// Each DEVICE_MODEL entry in the included file expands to one row, and the array takes its size
// from them.
constexpr auto kModels = std::to_array<DeviceModelRow>({
#define DEVICE_MODEL(identifier, name) {identifier, name},
#include "app/ui/device_model.def"
#undef DEVICE_MODEL
});

bool isSimulator(std::string_view identifier) {
  return identifier == "i386" || identifier == "x86_64";
}

} // namespace

std::string modelName(std::string_view identifier) {
  for (const DeviceModelRow& row : kModels)
    if (row.identifier == identifier) return std::string(row.name);
  if (isSimulator(identifier)) {
    const char* simulated = std::getenv("SIMULATOR_MODEL_IDENTIFIER");
    // The simulated identifier goes through the same lookup; without the variable, "iOS" matches
    // no row and comes back as it is, giving "Simulator iOS".
    return "Simulator " + modelName(simulated ? simulated : "iOS");
  }
  return std::string(identifier);
}

std::string currentDeviceModelName() {
  return modelName(platform::ui::Device::current().model());
}

const std::string& deviceModelName() {
  // Initialized on the first call, so a later change of device is not seen here.
  static const std::string name = currentDeviceModelName();
  return name;
}

std::string deviceDescriptionText() {
  const std::string system = QSysInfo::productType().toStdString();
  const std::string version = QSysInfo::productVersion().toStdString();
  const std::string bundle = platform::ui::AppInfo::value("CFBundleName").value_or("");
  return "Device : " + deviceModelName() + " running " + system + " " + version +
         "\r\nApplication : " + bundle + " version " + quorin::Quorin::actions().getVersion();
}

} // namespace velmora
