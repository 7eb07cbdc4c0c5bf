#pragma once

// An imported feature's effects record turned into the effect models the feature writer stores:
// the pages the record calls for, its tables, and every kind of effect but those that carry whole
// content (selection groups, granted features), which need the user's decision before anything is
// stored. Each record is read by the same layout as a stored effect, so a feature exported and
// imported again has the effects it had; references to other content are looked up by name among
// the built-in and stored content, and a name that matches nothing is left out. Nothing is written.

#include "app/content-file/records/dnd_import_effects.h"
#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/stored_effects/feature_special_effects.h"
#include "framework/effects/vlse_table.h"
#include "platform/foundation/expected.h"

#include <memory>
#include <vector>

namespace velmora {

/// The feature creator's pages the record calls for: toggle, text box and duration when set, then
/// one page per list that holds records, in the creator's order of effect kinds.
std::vector<CFPages> effectPages(const DnDImportEffects& effects);

/// One table effect per table record whose first table has rows; later tables of a record are not
/// read. No level.
std::vector<std::shared_ptr<quorin::VLSETable>> tableEffects(const DnDImportEffects& effects);

/// The block to store: pages, toggle, text box and duration, and the models of every kind but
/// groups and granted features; records a kind cannot use are left out. Refused, naming the list
/// and the key, when a whole number does not fit the stored 16 bits.
platform::foundation::Expected<FeatureEffectBlock> importedEffectBlock(const DnDImportEffects& effects);

} // namespace velmora
