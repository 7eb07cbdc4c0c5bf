#pragma once

// The file of one creation as the detail screen exports it: a rules creation as a batch of it and
// the home-made content it depends on, labelled with the creation's kind; a DM-screen tile as a file
// of that tile alone; a compendium group as a batch. Every file it writes imports back.

#include "app/universal/object/uvl_object.h"
#include "platform/foundation/date.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace velmora {

/// The file in the documents folder, named after the creation; none for built-in content, a PDF
/// location, a creation no record can be made of, or when nothing (or nothing but an empty file)
/// could be written. `now` dates the name.
std::optional<std::filesystem::path>
exportCreation(const UVLObjectPtr& object,
               platform::foundation::Date now =
                   std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()));

} // namespace velmora
