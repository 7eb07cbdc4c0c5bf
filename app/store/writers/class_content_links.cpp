/*
 * Replaces the content linked to a stored class, subclass, race or subrace: spells, features and
 * languages. Spellcasting is rebuilt from nothing on each save: the old table, spell links and
 * followed classes go first, then either the class's own spell list or the lists of the classes it
 * follows are stored, and the table record is made last. Features and languages pass through
 * shared link helpers, which are told by member pointers which accessors of the owner to use.
 */
#include "app/store/writers/class_content_links.h"

#include "app/store/writers/content_writer.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/stored_spell_table.h"
#include "platform/foundation/log.h"

namespace velmora {

namespace {

// The pointers must keep this order: read, remove and add for home-made features, then read and
// add for built-in ones. It fits any owner whose accessors carry these names.
template <class Owner>
FeatureLinks<Owner> ownFeatureLinks() {
  return {&Owner::features, &Owner::removeFromFeatures, &Owner::addToFeatures, &Owner::stdFeatures,
          &Owner::addToStdFeatures};
}

// Home-made spells and followed classes are only unlinked, because they exist apart from this
// class. The table and the references to built-in spells are deleted, since they were made for
// this class alone.
void clearSpellcasting(CustomPClass& customClass) {
  if (auto* table = customClass.spellTable()) static_cast<void>(writerContext().deleteObject(table));
  for (CustomPSpell* linked : customClass.spells())
    customClass.removeFromSpells(linked);
  deleteAll(customClass.stdSpells());
  for (CustomPClass* followed : customClass.customSpellcastingClasses())
    customClass.removeFromCustomSpellcastingClasses(followed);
}

// Links the home-made classes it follows and gathers the spell lists of the built-in ones; every
// home-made spell those classes can cast names this class as a caster too.
std::vector<quorin::DnDSpellCastingClasses> followCasters(CustomPClass& customClass,
                                                          const std::vector<UVLClass>& casterClasses) {
  std::vector<quorin::DnDSpellCastingClasses> casterLists;
  std::vector<std::shared_ptr<UVLClass>> filter;
  for (const UVLClass& caster : casterClasses) {
    // The filter takes casters of both kinds, while the returned lists come from built-in classes
    // alone. A built-in class with no corresponding list adds nothing to the result.
    filter.push_back(std::make_shared<UVLClass>(caster));
    if (caster.isCustom && caster.customClass) {
      customClass.addToCustomSpellcastingClasses(caster.customClass);
    } else if (!caster.isCustom && caster.classSTD) {
      if (auto list = caster.classSTD->correspondingSpellcastingClass()) casterLists.push_back(*list);
    }
  }
  // Built-in spells need nothing stored, so only the home-made ones are looked at.
  for (const UVLSpell& spell : allSpells(false, true))
    if (spell.customSpell && spell.matches(std::nullopt, std::nullopt, std::nullopt, filter))
      customClass.addToSpells(spell.customSpell);
  return casterLists;
}

void storeOwnSpellList(CustomPClass& customClass, const std::vector<UVLSpell>& spells) {
  for (const UVLSpell& spell : spells) {
    if (spell.isCustom && spell.customSpell) {
      customClass.addToSpells(spell.customSpell);
    } else if (!spell.isCustom) {
      // Found again by name alone; a spell that is gone still leaves a visible "error" entry.
      auto* reference = writerContext().insert<QuorinObject>();
      reference->setName(spell.spell ? spell.spell->recordName() : "error");
      reference->setType("spell");
      customClass.addToStdSpells(reference);
    }
  }
}

} // namespace

// Clearing runs first in every case, so saving a class that no longer casts, or one with no table,
// removes its earlier spellcasting and stops there.
void replaceStoredSpells(CustomPClass& customClass, bool isSpellcaster,
                         const std::shared_ptr<quorin::VLSpellTable>& table,
                         const std::vector<UVLClass>& casterClasses, bool hasCustomSpellList,
                         const std::optional<std::vector<UVLSpell>>& spells) {
  clearSpellcasting(customClass);
  if (!isSpellcaster || !table) return;

  customClass.setHasCustomSpellList(hasCustomSpellList);
  platform::foundation::log("was a spell caster, updating table");
  std::vector<quorin::DnDSpellCastingClasses> casterLists;
  if (hasCustomSpellList) {
    // With an own list no class is followed, so the caster lists stay empty. A missing list is
    // stored like an empty one.
    storeOwnSpellList(customClass, spells.value_or(std::vector<UVLSpell>{}));
  } else {
    casterLists = followCasters(customClass, casterClasses);
  }
  // Must come before the record is made from the table. This writes into the table object the
  // caller shares, replacing the caster lists it held.
  table->casterLists = std::move(casterLists);
  customClass.setSpellTable(customSpellTable(*table, false));
}

void replaceStoredFeatures(CustomPClass& owner, const UVLFeatureContainerList& features) {
  replaceFeatureLinks(owner, features, ownFeatureLinks<CustomPClass>());
}

void replaceStoredFeatures(CustomPSubclass& owner, const UVLFeatureContainerList& features) {
  replaceFeatureLinks(owner, features, ownFeatureLinks<CustomPSubclass>());
}

void replaceStoredFeatures(CustomPRace& owner, const UVLFeatureContainerList& features) {
  replaceFeatureLinks(owner, features, ownFeatureLinks<CustomPRace>());
}

void replaceStoredFeatures(CustomPSubrace& owner, const UVLFeatureContainerList& features) {
  replaceFeatureLinks(owner, features, ownFeatureLinks<CustomPSubrace>());
}

void replaceStoredLanguages(CustomPClass& customClass, const std::vector<UVLLanguage>& languages) {
  replaceLanguageLinks(customClass, languages);
}

} // namespace velmora
