#pragma once

// Keeps a rendered view as a PNG test artifact so that a person can look at it: in the folder
// named by VELMORA_TEST_ARTIFACTS, else in "test-artifacts" under the working directory.

#include "platform/ui/forward.h"

#include <filesystem>
#include <string_view>

namespace platform::ui {

namespace input {

/// Renders `view` and writes it as `name`.png (a name may hold folders: "suite/state"); gives the
/// file's path (empty when writing failed).
std::filesystem::path saveSnapshot(View& view, std::string_view name);

} // namespace input
} // namespace platform::ui
