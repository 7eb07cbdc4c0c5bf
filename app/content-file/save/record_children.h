#pragma once

// What a saved record carries of other kinds, saved before it: the features of its feature list
// and the spells of its spell list, home-made ones through their own savers (their lines go to the
// console only), built-in ones looked up by name.

#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/uvl_spell.h"
#include "platform/foundation/expected.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Built-in features and feats: a home-made feature may take neither name.
std::vector<std::string> builtInFeatureNames();

/// A home-made feature written (a new one, or `previous` updated), then the variants it carries
/// saved as features and named by it; a record without variants keeps the stored ones.
platform::foundation::Expected<CustomPFeature*> writeFeatureWithVariants(const DnDImportCustomFeature& record,
                                                                         CustomPFeature* previous);

/// The features a record's feature list names, its home-made ones saved first; one the store
/// refuses is left out.
UVLFeatureContainerList importedFeatures(const std::optional<std::vector<DnDImportFeat>>& entries);

/// Saves the home-made spells of the list, then hands over the spells it names, in its order: each
/// home-made one as stored (as the built-in spell of its name when one refused it), each built-in
/// one found by name; one that is neither is left out.
void importSpellList(const std::vector<DnDImportSpell>& spells,
                     std::function<void(std::vector<UVLSpell>)> completion);

} // namespace velmora
