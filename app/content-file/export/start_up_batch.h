#pragma once

// The start-up batch the program ships, made again from the current content: the same selection
// groups, classes, races, subraces, backgrounds, spells and subclasses, taken as they are now.

#include "app/content-file/records/dnd_import_batch.h"
#include "app/universal/forward.h"

#include <filesystem>
#include <optional>

namespace velmora {

/// For each selection group, class, race, subrace, background, spell and subclass that the
/// start-up file `shipped` lists (kinds in that order, records in file order), the first of
/// `objects` of that kind whose name matches (lower-cased, trimmed at both ends, nothing else
/// folded); the batch of the found objects with what they depend on. The file's other lists are
/// not read. None when there is no file, it cannot be read ("failed to open start up batch"
/// logged) or holds no batch, or when one listed name has no object: nothing half-made.
std::optional<DnDImportBatch> makeStartUpBatch(const std::optional<std::filesystem::path>& shipped,
                                               const UVLObjectList& objects);

} // namespace velmora
