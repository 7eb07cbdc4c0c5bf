#pragma once

// The whole-batch operations on the import road: the preview's flat batch, in which every record
// nested in another stands in its own kind's list, and the joining of several files' batches.
// Neither touches the store.

#include "app/content-file/records/dnd_import_batch.h"
#include "platform/foundation/steps.h"

namespace velmora {

/// Into `flat`, which starts empty: every record of a cleaned batch and every home-made record
/// nested in a class, subclass, race, subrace, background or selection-group option or carried by
/// a feature's effects (a selection group, a free feature), each kind and name once, the first met
/// winning. Nested records are met before the top-level lists of their kind, so a class's subclass
/// wins over a free-standing subclass of its name. Players' characters are not carried. A
/// top-level record a step, with what it carries.
platform::foundation::Steps flatten(const DnDImportBatch& cleaned, DnDImportBatch& flat);

/// The first batch's lists followed by the second's; an optional list is present when either adds
/// a record to it. Nothing is compared; players' characters are dropped.
DnDImportBatch concatenate(const DnDImportBatch& first, const DnDImportBatch& second);

} // namespace velmora
