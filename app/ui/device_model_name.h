#pragma once

// What support mails say about the device: the marketing name of a hardware identifier and the
// two-line device description. On the desktop the running device is the emulated one (`--device`),
// so its name is that device's model.

#include <string>
#include <string_view>

namespace velmora {

/// The marketing name of `identifier`; a simulator's identifier ("i386", "x86_64") gives "Simulator "
/// and the name of the model in SIMULATOR_MODEL_IDENTIFIER (or "iOS"); an unknown one gives itself.
std::string modelName(std::string_view identifier);

/// The running device's model name.
std::string currentDeviceModelName();

/// The running device's model name, worked out once per process.
const std::string& deviceModelName();

/// "Device : <model> running <system> <version>", CR LF, "Application : <bundle name> version
/// <version text>".
std::string deviceDescriptionText();

} // namespace velmora
