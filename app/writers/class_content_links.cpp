#include "app/writers/class_content_links.h"

#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/stored_spell_table.h"
#include "app/writers/content_writer.h"
#include "platform/foundation/log.h"

#include <unordered_set>

namespace velmora {

namespace {

// The home-made spells that name the class from their own side: those linked to it that its list as
// stored did not take in. A class that follows other lists took in the spells those lists hold; a
// non-caster took in none. An own list holds every spell linked to it: its creator shows them all,
// so the creator's list takes their place, while a file's list is the sender's and joins them (the
// file's own spells were written with the casters their records name).
std::vector<CustomPSpell*> spellsNamingTheClass(CustomPClass& customClass, bool ownListJoinsLinked) {
  const std::vector<CustomPSpell*> linked = customClass.spells();
  if (customClass.spellTable() == nullptr) return linked;
  if (customClass.hasCustomSpellList()) return ownListJoinsLinked ? linked : std::vector<CustomPSpell*>{};
  const UVLClass::List followed = UVLClass{true, std::nullopt, &customClass, {}}.casterClasses();
  std::vector<CustomPSpell*> naming;
  for (CustomPSpell* spell : linked)
    if (!UVLSpell{true, std::nullopt, spell}.matches(std::nullopt, std::nullopt, std::nullopt, followed))
      naming.push_back(spell);
  return naming;
}

/// Drops the class's spellcasting but the links to `kept`, which the write links again: unlinking
/// each of a list's thousands of spells only to link it again rewrote them all.
void clearSpellcasting(CustomPClass& customClass, const std::unordered_set<CustomPSpell*>& kept,
                       WriteCheck& check) {
  deleteRecord(customClass.spellTable(), check);
  for (CustomPSpell* linked : customClass.spells())
    if (!kept.contains(linked)) check.stored(customClass.removeFromSpells(linked));
  deleteAll(customClass.stdSpells(), check);
  for (CustomPClass* followed : customClass.customSpellcastingClasses())
    check.stored(customClass.removeFromCustomSpellcastingClasses(followed));
}

// Links the home-made classes it follows and gathers the spell lists of the built-in ones; every
// home-made spell those classes can cast names this class as a caster too.
std::vector<quorin::DnDSpellCastingClasses>
followCasters(CustomPClass& customClass, const std::vector<UVLClass>& casterClasses, WriteCheck& check) {
  std::vector<quorin::DnDSpellCastingClasses> casterLists;
  std::vector<std::shared_ptr<UVLClass>> filter;
  for (const UVLClass& caster : casterClasses) {
    filter.push_back(std::make_shared<UVLClass>(caster));
    if (caster.isCustom && caster.customClass) {
      check.stored(customClass.addToCustomSpellcastingClasses(caster.customClass));
    } else if (!caster.isCustom && caster.classSTD) {
      if (auto list = caster.classSTD->correspondingSpellcastingClass()) casterLists.push_back(*list);
    }
  }
  // Built-in spells need nothing stored, so only the home-made ones are looked at.
  for (const UVLSpell& spell : allSpells(false, true))
    if (spell.customSpell && spell.matches(std::nullopt, std::nullopt, std::nullopt, filter))
      check.stored(customClass.addToSpells(spell.customSpell));
  return casterLists;
}

void storeOwnSpellList(CustomPClass& customClass, const std::vector<UVLSpell>& spells, WriteCheck& check) {
  for (const UVLSpell& spell : spells) {
    if (spell.isCustom && spell.customSpell) {
      check.stored(customClass.addToSpells(spell.customSpell));
    } else if (!spell.isCustom) {
      // Found again by name alone; a spell that is gone still leaves a visible "error" entry.
      auto* reference = writerContext().insert<QuorinObject>();
      check.stored(reference->setName(spell.spell ? spell.spell->recordName() : "error"));
      check.stored(reference->setType("spell"));
      check.stored(customClass.addToStdSpells(reference));
    }
  }
}

} // namespace

void replaceStoredSpells(CustomPClass& customClass, bool isSpellcaster,
                         const std::shared_ptr<quorin::VLSpellTable>& table,
                         const std::vector<UVLClass>& casterClasses, bool hasCustomSpellList,
                         const std::optional<std::vector<UVLSpell>>& spells, bool ownListJoinsLinked,
                         WriteCheck& check) {
  // A spell's own choice of casters is the spell's to change, not the class's.
  const std::vector<CustomPSpell*> naming = spellsNamingTheClass(customClass, ownListJoinsLinked);
  std::unordered_set<CustomPSpell*> kept(naming.begin(), naming.end());
  if (isSpellcaster && table && hasCustomSpellList)
    for (const UVLSpell& spell : spells.value_or(std::vector<UVLSpell>{}))
      if (spell.isCustom && spell.customSpell) kept.insert(spell.customSpell);
  clearSpellcasting(customClass, kept, check);
  for (CustomPSpell* spell : naming)
    check.stored(customClass.addToSpells(spell));
  if (!isSpellcaster || !table) return;

  check.stored(customClass.setHasCustomSpellList(hasCustomSpellList));
  platform::foundation::log("was a spell caster, updating table");
  std::vector<quorin::DnDSpellCastingClasses> casterLists;
  if (hasCustomSpellList) {
    storeOwnSpellList(customClass, spells.value_or(std::vector<UVLSpell>{}), check);
  } else {
    casterLists = followCasters(customClass, casterClasses, check);
  }
  table->casterLists = std::move(casterLists);
  check.stored(customClass.setSpellTable(customSpellTable(*table, false)));
}

void replaceStoredFeatures(CustomPClass& owner, const UVLFeatureContainerList& features, WriteCheck& check) {
  replaceFeatureLinks(owner, features, ownFeatureLinks<CustomPClass>(), check);
}

void replaceStoredFeatures(CustomPSubclass& owner, const UVLFeatureContainerList& features,
                           WriteCheck& check) {
  replaceFeatureLinks(owner, features, ownFeatureLinks<CustomPSubclass>(), check);
}

void replaceStoredFeatures(CustomPRace& owner, const UVLFeatureContainerList& features, WriteCheck& check) {
  replaceFeatureLinks(owner, features, ownFeatureLinks<CustomPRace>(), check);
}

void replaceStoredFeatures(CustomPSubrace& owner, const UVLFeatureContainerList& features,
                           WriteCheck& check) {
  replaceFeatureLinks(owner, features, ownFeatureLinks<CustomPSubrace>(), check);
}

void replaceStoredLanguages(CustomPClass& customClass, const std::vector<UVLLanguage>& languages,
                            WriteCheck& check) {
  replaceLanguageLinks(customClass, languages, check);
}

} // namespace velmora
