#pragma once

// Reading a whole file that the program keeps or that the user hands it, in one way: only a
// regular file is read (a folder, a FIFO or a device is refused without waiting on it), never more
// than a bound, and every failure comes back as a sentence that names the file.

#include "platform/foundation/expected.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::foundation {

/// The file's name as text for the user: bytes that are not UTF-8 become replacement characters.
std::string displayedFileName(const std::filesystem::path& file);

/// The bytes of `file`, or why they cannot be had: "“name” could not be read: …", "… is a folder,
/// not a file.", "… is not a file.", or "… is larger than N MiB" followed by `tooLargeReason`
/// (", more than a content file can hold") and a full stop, for a file past `maximumBytes`, also
/// one that grows past it while it is read.
Expected<std::string> readWholeFile(const std::filesystem::path& file, std::size_t maximumBytes,
                                    std::string_view tooLargeReason = {});

} // namespace platform::foundation
