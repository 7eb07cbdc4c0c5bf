#pragma once

// What a kind of content file says about the content in it: the universal kind of its one item and
// the name files of the kind are labelled with. Kept apart from the detection so that the fuzzer
// builds the detection without the universal objects.

#include "app/content-codec/dnd_import_type.h"
#include "app/universal/content_kind/uvl_type.h"

#include <optional>
#include <string>

namespace velmora {

/// The universal kind a file of this kind holds one item of; none for campaigns, sessions, batches
/// and campaign characters.
std::optional<UVLType> uvlType(DnDImportType kind);

/// The label of files of this kind in the import menu: the universal kind's display name ("Roll
/// table", "Feature/Feat"), "DM Character" for a campaign character, else the kind in capitalised
/// words ("Batch").
std::string proper(DnDImportType kind);

} // namespace velmora
