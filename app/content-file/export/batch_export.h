#pragma once

// The batch of a list of content objects, for a batch file: each home-made object's record, then
// the records of the home-made spells, invocations and features it depends on; a compendium group's
// record, then the home-made content it lists; a selection group also the home-made items and
// deities its options name.

#include "app/content-file/records/dnd_import_batch.h"
#include "app/universal/forward.h"

namespace velmora {

/// Reads the store only. An object is written once however often it is chosen or reached as a
/// dependency, at its first place; built-in objects, objects whose kind has no record here and
/// objects whose record cannot be made add nothing, and their dependencies are not looked at.
/// Logs each object's dependencies (name " Export Objects : " ["…", …]) and, at the end,
/// "Created Batch : batch count (N), original count (M)".
DnDImportBatch makeExportBatch(const UVLObjectList& objects);

} // namespace velmora
