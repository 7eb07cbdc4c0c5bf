#pragma once

// The save of a whole batch: kind by kind in a fixed order, each kind's records one after another
// through its list link (home_made_kinds.h), one progress line per record, and at the end one
// result whose text has a section per kind. The batch is one save (BatchSave): its records are
// written as they come and stored together at the end. The result says whether every record was
// stored: a record that failed or was refused makes it a failure, and a save that failed, or a
// store that took no write (no space, read-only), stores none of them and says why. A batch asked
// for while other work keeps a batch's save open (another batch, a campaign file made in parts)
// starts once that work has ended (`startBatchWork`).

#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/save/import_under_way.h"
#include "app/content-file/save/record_save.h"
#include "app/universal/content_kind/uvl_type.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// One kind of the chain.
struct BatchSaveStep {
  using Save = std::function<void(DnDImportBatch&, ImportProgress, ImportCompletion)>;

  UVLType kind;
  /// "Spells": the header of the kind's section.
  std::string header;
  /// Where the section stands in the summary, which does not follow the saving order.
  int summaryOrder = 0;
  /// "spells", as the console's done line names the kind's save.
  std::string linkName;
  /// Saves the batch's records of the kind, taken out of the batch (the chain's own copy): a turn
  /// that copied a kind's records would be as long as the kind; answers at once for none.
  Save save;
};

/// The kinds the chain saves, in the order it saves them.
const std::vector<BatchSaveStep>& batchSaveSteps();

/// Saves the batch and calls `finish` once: at once with "Empty" for a batch without records,
/// else on a later turn of the main queue with the summary ("Results"). `progress` may be empty.
/// `underWay`, when given, is told as soon as the one save has stored the batch.
void runBatchImport(DnDImportBatch batch, ImportProgress progress, ImportCompletion finish,
                    std::shared_ptr<ImportUnderWay> underWay = nullptr);

} // namespace velmora
