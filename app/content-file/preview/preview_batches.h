#pragma once

// The batches an import runs on, made from what the user chose in the preview: every chosen node
// that would be new or an update, one node's record, or the new and updating items of one list.
// Failed nodes never go in. Nothing is compared or written here: the save chain decides.

#include "app/content-file/preview/dnd_importer_object.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "platform/foundation/steps.h"

#include <any>
#include <optional>
#include <vector>

namespace velmora {

/// Into `batch`: the records of the chosen nodes in state new or update, in the given order, each in
/// its kind's list. A node that holds no record of its kind (a group, an entry without its
/// home-made record) is left out with a console line; a feature or language wrapper gives its
/// home-made record. A node a step.
platform::foundation::Steps splitImportSelection(const std::vector<DnDImporterObjectPtr>& nodes,
                                                 DnDImportBatch& batch);

/// A batch holding one record; a batch as it is; none for no value or anything that is not a
/// content record of a kind.
std::optional<DnDImportBatch> getBatchFrom(const std::any& object);

/// The records of kind `type` among the nodes in state new or update, in order; none for PDF
/// locations, which no batch holds.
std::optional<DnDImportBatch> getBatchFrom(const std::vector<DnDImporterObjectPtr>& importObjects,
                                           UVLType type);

} // namespace velmora
