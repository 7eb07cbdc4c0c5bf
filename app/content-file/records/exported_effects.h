#pragma once

// A stored home-made feature's special effects as the effects record of a content file. The export
// interprets no effect: each stored effect's slots 1 to 7 are copied into the record's, empty
// values left out, and each list adds the nested records and references its kind keeps. Members of
// a stored set are taken in the order they were stored, so the same content gives the same file.

#include "app/content-file/records/dnd_import_effects.h"
#include "app/content-file/records/dnd_import_effects_connector.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/store/velmora_model.h"
#include "app/universal/spells/uvl_spell.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

/// The features being exported on the current path, by lower-cased name: a feature that grants
/// itself, directly or through others, is cut where it would appear inside itself.
using FeatureExportPath = std::set<std::string>;

/// None without stored effects.
std::optional<DnDImportEffects> effectsRecord(const CustomPEffects* stored, FeatureExportPath& path);

/// A stored selection group with its options in stored order, for a group file or a batch; none
/// without a name, a kind or options.
std::optional<DnDImportSelectionGroup> customSelectionGroupRecord(const CustomPSelectionGroup& group);

/// A race's or subrace's stored ability-score choices, as effect records with their abilities.
std::vector<DnDImportEffectsObject>
abilityScoreEffectRecords(const std::vector<CustomPNSpecialEffectObject*>& stored);

/// One reference per stored connector, in order; a missing name or kind is the empty text.
std::vector<DnDImportEffectsConnector> connectorRecords(const std::vector<VLCDConnector*>& stored);
/// One reference per spell, kind "spell": the stored name of a home-made spell, the built-in
/// spell's name otherwise, "error" when the object has neither.
std::vector<DnDImportEffectsConnector> spellConnectors(const std::vector<UVLSpell>& spells);

} // namespace velmora
