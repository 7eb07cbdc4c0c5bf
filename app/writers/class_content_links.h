#pragma once

// The links of home-made classes, subclasses, races and subraces to the features, spells and
// languages they grant: home-made content is unlinked and linked again (it stays in the store);
// built-in content is kept as `QuorinObject` references owned by the entity, deleted and made
// anew. None of these save: the writer that calls them saves once at its end, so a write is stored
// whole or not at all; each store change reports to the writer's `WriteCheck`.

#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/models/vl_spell_table.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class WriteCheck;

/// Drops the class's spell table, its home-made spells, spell references and followed classes,
/// keeping the spells that name the class from their own side (linked, though not taken in by its
/// own list or the lists it followed). A caster with a table then stores the rest again:
/// following other classes' lists, each home-made class is linked, each built-in caster adds its
/// spell list to the table, and every home-made spell those lists take in (or that lists no
/// caster) names the class as a caster; with a list of its own, home-made spells are linked and
/// built-in ones referenced as "spell". A non-caster keeps its old `hasCustomSpellList`. A stored
/// list of its own holds every spell linked to the class: `ownListJoinsLinked` keeps them all (a
/// file's list, which adds to them), otherwise the new list takes their place (the creator's, which
/// showed them all).
void replaceStoredSpells(CustomPClass& customClass, bool isSpellcaster,
                         const std::shared_ptr<quorin::VLSpellTable>& table,
                         const std::vector<UVLClass>& casterClasses, bool hasCustomSpellList,
                         const std::optional<std::vector<UVLSpell>>& spells, bool ownListJoinsLinked,
                         WriteCheck& check);

/// Home-made features linked, built-in ones referenced as "feature"; a container without its
/// feature adds nothing.
void replaceStoredFeatures(CustomPClass& owner, const UVLFeatureContainerList& features, WriteCheck& check);
void replaceStoredFeatures(CustomPSubclass& owner, const UVLFeatureContainerList& features,
                           WriteCheck& check);
void replaceStoredFeatures(CustomPRace& owner, const UVLFeatureContainerList& features, WriteCheck& check);
void replaceStoredFeatures(CustomPSubrace& owner, const UVLFeatureContainerList& features, WriteCheck& check);

/// Home-made languages linked, built-in ones referenced as "language".
void replaceStoredLanguages(CustomPClass& customClass, const std::vector<UVLLanguage>& languages,
                            WriteCheck& check);

} // namespace velmora
