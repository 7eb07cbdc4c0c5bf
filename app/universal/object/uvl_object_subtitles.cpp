// The short line under an object's name in pickers and lists, computed once per object, and the
// deletion of the stored entity behind a home-made object.

#include "app/universal/object/uvl_object.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/object_deletion.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <array>
#include <unordered_map>

namespace velmora {

namespace {

using platform::foundation::capitalized;

// "No subraces", "1 subrace", "3 subraces".
std::string countText(std::size_t count, std::string_view singular, std::string_view plural) {
  // Only a count of exactly 1 takes the singular, so zero reads "No" followed by the plural.
  std::string text = count == 0 ? std::string("No") : std::to_string(count);
  text += ' ';
  text += count == 1 ? singular : plural;
  return text;
}

// Like the other subtitle functions below, this returns none when it has nothing to say, and
// subtitle() then puts the kind's display name in its place. None is therefore an ordinary answer,
// not an error.
std::optional<std::string> classSubtitle(const UVLObject& object) {
  if (!object.uvlClass) return std::nullopt;
  return countText(object.uvlClass->subclassCount(), "subclass", "subclasses");
}

std::optional<std::string> raceSubtitle(const UVLObject& object) {
  if (!object.race) return std::nullopt;
  // sharedRowsRaceSubtitle words the same count for races handled as a list. Keep the two in step,
  // or a race would read differently depending on which path filled its cache.
  return countText(object.race->subraces(false).size(), "subrace", "subraces");
}

std::optional<std::string> weaponSubtitle(const UVLObject& object) {
  const auto equipment = object.equipment();
  if (!equipment || !equipment->weapon) return std::nullopt;
  const auto complexity = equipment->weapon->complexity();
  // Both halves are needed. A weapon with a complexity but no range shows the kind's name instead
  // of half a line.
  if (!complexity) return std::nullopt;
  const auto range = equipment->weapon->range();
  if (!range) return std::nullopt;
  return capitalized(complexity->rawValue()) + " " + capitalized(range->rawValue());
}

std::optional<std::string> armorSubtitle(const UVLObject& object) {
  const auto equipment = object.equipment();
  if (!equipment || !equipment->armor) return std::nullopt;
  const auto armorType = equipment->armor->armorType();
  const std::optional<std::string> armorClass = equipment->armor->armorClassText();
  if (!armorType || !armorClass) return std::nullopt;
  // The type's text comes from this table and the armor class is added after it: a heavy armor
  // with the class text 18 reads "Heavy Armor - 18". A type that is not in the table falls through
  // to none.
  static constexpr std::array<std::pair<quorin::DnDArmorType::Case, std::string_view>, 4> kTypeNames{{
      {quorin::DnDArmorType::light, "Light Armor"},
      {quorin::DnDArmorType::medium, "Medium Armor"},
      {quorin::DnDArmorType::heavy, "Heavy Armor"},
      {quorin::DnDArmorType::shield, "Shield"},
  }};
  for (const auto& [type, text] : kTypeNames) {
    if (*armorType == type) return std::string(text) + " - " + *armorClass;
  }
  return std::nullopt;
}

// The casters' short names in capitals; none without casters.
std::optional<std::string> castersText(const std::vector<std::shared_ptr<UVLClass>>& classes) {
  std::string text;
  for (const auto& caster : classes) {
    std::string label;
    if (caster->isCustom) {
      const CustomPClass* stored = liveEntity(caster->customClass);
      // A deleted class and a stored class without a name both give this label, which shows as
      // "ERROR" after the uppercasing below. The caster keeps its place in the list.
      label = stored == nullptr ? "error" : stored->name().value_or("error");
    } else if (caster->classSTD) {
      // A caster that is neither home-made nor a known built-in class skips this and keeps an
      // empty label.
      label = caster->classSTD->short_();
    }
    // Joined as the texts would be: an empty label before the first non-empty one adds nothing.
    if (!text.empty()) text += ", ";
    // The comma depends on the text so far, not on the label. Labels "", "wiz", "", "clr" give "",
    // "WIZ", "WIZ, " and finally "WIZ, , CLR": the leading empty label vanishes, the later one
    // leaves its separators.
    text += platform::foundation::uppercased(label);
  }
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> spellSubtitle(const UVLObject& object) {
  if (!object.spell) return std::nullopt;
  return castersText(object.spell->casterClasses());
}

std::optional<std::string> featureSubtitle(const UVLObject& object) {
  if (!object.feature) return std::nullopt;
  switch (object.feature->type.value()) {
  case quorin::DnDFeatureType::leveledFeature:
    // A feature with level 5 reads "Level 5 Feature". When the level is missing, -1 takes its
    // place in the text.
    return "Level " + std::to_string(object.feature->level().value_or(-1)) + " Feature";
  case quorin::DnDFeatureType::noLevelFeature:
    return "No Level Feature";
  case quorin::DnDFeatureType::feat:
    return "Feat";
  case quorin::DnDFeatureType::fightingStyle:
    return "Fighting Style";
  case quorin::DnDFeatureType::metamagicAugment:
    return "Metamagic Augment";
  case quorin::DnDFeatureType::pactBoon:
    return "Pact Boon";
  }
  return std::nullopt; // unreachable: every feature type is handled above
}

std::optional<std::string> subclassSubtitle(const UVLObject& object) {
  if (!object.subclass) return std::nullopt;
  const auto parent = object.subclass->parentClass();
  // Without a parent there is nothing to name, so the subclass shows the kind's display name;
  // subraces below work the same way.
  if (!parent) return std::nullopt;
  return "subclass of " + parent->name();
}

std::optional<std::string> subraceSubtitle(const UVLObject& object) {
  if (!object.subrace) return std::nullopt;
  const auto parent = object.subrace->parentRace();
  if (!parent) return std::nullopt;
  return "subrace of " + parent->name();
}

std::optional<std::string> magicItemSubtitle(const UVLObject& object) {
  if (!object.magicItem) return std::nullopt;
  const quorin::DnDRarity rarity = object.magicItem->rarity();
  // The varying rarity gets wording of its own; the others put their display name in front of the
  // kind's.
  if (rarity == quorin::DnDRarity::varies) return "Varied Rarity " + object.type.proper();
  return rarity.proper() + " " + object.type.proper();
}

std::optional<std::string> invocationSubtitle(const UVLObject& object) {
  if (!object.invocation) return std::nullopt;
  std::string text = object.invocation->prerequisiteText();
  // An invocation without prerequisites has an empty text, which is turned into none so that the
  // line shows the kind's name and is not left blank.
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> monsterSubtitle(const UVLObject& object) {
  if (!object.monster) return std::nullopt;
  return object.monster->capitalizedSizeTypeAlignment();
}

// The stored domains, one text with `tagSeparator` between them, joined by ", " as their non-blank
// components would be joined (empty pieces before the first non-empty one add nothing), without
// making each piece.
std::string joinedStoredDomains(std::string_view stored) {
  std::size_t found = stored.find(tagSeparator);
  // Without a separator the whole text is one domain. It is returned unchanged, blanks at its ends
  // included, unless it is blank throughout.
  if (found == std::string_view::npos) return quorin::isBlank(stored) ? std::string() : std::string(stored);
  std::string text;
  // The first pass uses the position found above, and later passes search again from the new
  // start. With a separator written as | the text "A|B" gives "A" from positions 0 to 1, then
  // start moves to 2, nothing more is found and the rest is added: "A, B".
  for (std::size_t start = 0;; found = stored.find(tagSeparator, start)) {
    if (!text.empty()) text += ", ";
    // On the last pass found is npos, so the length is far too large; substr cuts it off at the
    // end of the text, which yields the remaining piece.
    text += stored.substr(start, found - start);
    if (found == std::string_view::npos) return text;
    // Steps over the whole separator, whatever its length, so that none of it ends up in the next
    // piece.
    start = found + tagSeparator.size();
  }
}

std::optional<std::string> deitySubtitle(const UVLObject& object) {
  if (!object.deity) return std::nullopt;
  std::string text;
  if (object.deity->isCustom) {
    const CustomPDeity* stored = liveEntity(object.deity->customDeity);
    // When the entity is gone or has no domains the text stays empty, and the deity shows the
    // kind's name like one without a payload.
    if (stored != nullptr) text = joinedStoredDomains(stored->domains().value_or(""));
  } else if (object.deity->deity) {
    text = quorin::joinedText(object.deity->deity->domains(), ", ");
  }
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> pdfLocationSubtitle(const UVLObject& object) {
  if (!object.dmScreen) return std::nullopt;
  // Two links have to hold, from the tile to its location and from the location to its file.
  // Either entity may have been deleted on its own, so each is checked before it is read.
  const CDMSPDFLocation* location = liveEntity(object.dmScreen->customPDFLocation);
  if (location == nullptr) return std::nullopt;
  const VLCDFile* file = liveEntity(location->file());
  if (file == nullptr) return std::nullopt;
  return file->name();
}

// Fills the table below for kinds without a line of their own. The entries are called without a
// null test, so a null pointer cannot take its place.
std::optional<std::string> noSubtitle(const UVLObject&) {
  return std::nullopt;
}

// One entry per kind in declaration order; none means the kind's display name.
using SubtitleOf = std::optional<std::string> (*)(const UVLObject&);
// The position is the kind's numeric value: 16 content kinds come first, then the seven tile
// kinds, with the PDF location at index 21. Leaving an entry out would still compile, but it would
// shift the later ones and leave a null pointer at the end, which subtitle() would call.
constexpr std::array<SubtitleOf, 23> kSubtitles{
    classSubtitle, raceSubtitle,        noSubtitle,         weaponSubtitle,   armorSubtitle,
    noSubtitle,    spellSubtitle,       featureSubtitle,    subclassSubtitle, subraceSubtitle,
    noSubtitle,    magicItemSubtitle,   invocationSubtitle, monsterSubtitle,  noSubtitle,
    deitySubtitle, noSubtitle,          noSubtitle,         noSubtitle,       noSubtitle,
    noSubtitle,    pdfLocationSubtitle, noSubtitle,
};

// Rows that the subtitles of many objects of a list read whole, read once for the list: every
// home-made subclass (each built-in class counts those naming it), the references of home-made
// classes' spell lists (each built-in spell names the classes listing it), every home-made subrace
// (each built-in race counts those naming it) and the references of home-made races to built-in
// subraces (each race counts its own). None when fewer than two objects read them, or when the read
// fails.
} // namespace

// Stands outside the unnamed namespace because SubtitlesInParts holds it through rows_. In each
// member none means "not read", while an empty container means "read, nothing found" and gives a
// valid count. The entity pointers are plain ones that own nothing, so the rows must not be used
// after those entities are gone.
struct SharedSubtitleRows {
  std::optional<std::vector<CustomPSubclass*>> homeMadeSubclasses;
  // Keyed by the spell's record name, the same text sharedRowsSubtitle looks up.
  std::optional<std::unordered_map<std::string, std::vector<QuorinObject*>>> spellReferences;
  std::optional<std::vector<CustomPSubrace*>> homeMadeSubraces;
  // Keyed by the address of the race entity, so a lookup needs the very pointer that
  // homeMadeRaceOf returns.
  std::optional<std::unordered_map<const CustomPRace*, std::vector<QuorinObject*>>> subraceReferences;
};

namespace {

// This test and the ones after it are used twice, to count the objects that would profit from a
// shared read and to decide who may use its rows. Using one function for both keeps the two
// decisions from drifting apart.
bool readsEveryHomeMadeSubclass(const UVLObject& object) {
  return object.type == UVLType::classObject && object.uvlClass && !object.uvlClass->isCustom &&
         object.uvlClass->classSTD;
}

bool readsEverySpellReference(const UVLObject& object) {
  return object.type == UVLType::spell && object.spell && !object.spell->isCustom && object.spell->spell;
}

bool readsEveryHomeMadeSubrace(const UVLObject& object) {
  return object.type == UVLType::race && object.race && !object.race->isCustom && object.race->race;
}

const CustomPRace* homeMadeRaceOf(const UVLObject& object) {
  const bool homeMade = object.type == UVLType::race && object.race && object.race->isCustom;
  // Returns the entity and not a yes or no, because the caller needs the pointer as a map key. A
  // race whose entity is gone gives null and so counts as not home-made here.
  return homeMade ? liveEntity(object.race->customRace) : nullptr;
}

template <class Rows>
void keepRead(std::optional<Rows>& kept, platform::foundation::Expected<Rows> read) {
  // A failed read leaves kept as none. The objects concerned then take the single path through
  // subtitle(), so one failure costs speed but no subtitles.
  if (read) kept = std::move(*read);
}

SharedSubtitleRows sharedSubtitleRowsOf(const UVLObjectList& objects) {
  std::size_t classes = 0;
  std::size_t spells = 0;
  std::size_t builtInRaces = 0;
  std::size_t homeMadeRaces = 0;
  for (const UVLObjectPtr& object : objects) {
    // An object that already has its subtitle will read nothing, so it must not tip the count
    // towards a shared read.
    if (object == nullptr || object->cacheSubtitle) continue;
    classes += readsEveryHomeMadeSubclass(*object) ? 1 : 0;
    spells += readsEverySpellReference(*object) ? 1 : 0;
    builtInRaces += readsEveryHomeMadeSubrace(*object) ? 1 : 0;
    homeMadeRaces += homeMadeRaceOf(*object) != nullptr ? 1 : 0;
  }
  SharedSubtitleRows rows;
  // A shared read pays off from the second reader on. A list with three built-in races and one
  // home-made race reads the home-made subraces once and skips the subrace references, as a single
  // race can read its own.
  if (classes > 1) keepRead(rows.homeMadeSubclasses, tryGetCustomSubclasses());
  if (spells > 1) keepRead(rows.spellReferences, builtInSpellReferences());
  if (builtInRaces > 1) keepRead(rows.homeMadeSubraces, tryGetCustomSubraces());
  if (homeMadeRaces > 1)
    if (auto references = tryGetStdSubraceReferences()) {
      // The map is created before the loop, so a successful read without any references still
      // counts as read. References that belong to no race are left out.
      auto& byRace = rows.subraceReferences.emplace();
      for (QuorinObject* reference : *references)
        if (const CustomPRace* race = reference->cRace()) byRace[race].push_back(reference);
    }
  return rows;
}

// A race's subtitle from the shared rows; none when its rows were not read.
std::optional<std::string> sharedRowsRaceSubtitle(const UVLObject& object, const SharedSubtitleRows& rows) {
  // Built-in races are settled here. Others go on to the lookup by entity, and none is returned if
  // their rows were not read or their entity is gone.
  if (rows.homeMadeSubraces && readsEveryHomeMadeSubrace(object))
    return countText(builtInSubraceCount(*object.race->race, *rows.homeMadeSubraces), "subrace", "subraces");
  const CustomPRace* stored = homeMadeRaceOf(object);
  if (!rows.subraceReferences || stored == nullptr) return std::nullopt;
  const auto found = rows.subraceReferences->find(stored);
  // A race missing from the map has no references to built-in subraces, which is a known answer:
  // the count is made with an empty list and no further read is needed.
  const std::size_t count = found == rows.subraceReferences->end()
                                ? homeMadeSubraceCount(*stored, {})
                                : homeMadeSubraceCount(*stored, found->second);
  return countText(count, "subrace", "subraces");
}

// The subtitle from the shared rows; none when its rows were not read.
std::optional<std::string> sharedRowsSubtitle(const UVLObject& object, const SharedSubtitleRows& rows) {
  // Races return at once, even with none, because the tests that follow concern only classes and
  // spells.
  if (object.type == UVLType::race) return sharedRowsRaceSubtitle(object, rows);
  if (rows.homeMadeSubclasses && readsEveryHomeMadeSubclass(object))
    return countText(builtInSubclassCount(*object.uvlClass->classSTD, *rows.homeMadeSubclasses), "subclass",
                     "subclasses");
  if (!rows.spellReferences || !readsEverySpellReference(object)) return std::nullopt;
  const quorin::DnDSpells spell = *object.spell->spell;
  const auto found = rows.spellReferences->find(spell.recordName());
  // A spell that no home-made class lists still goes on with an empty list, since its built-in
  // casters have to be named all the same.
  auto custom = found == rows.spellReferences->end() ? std::vector<std::shared_ptr<UVLClass>>{}
                                                     : customCastersAmong(found->second);
  // Falls back to the kind's name here and not in the caller. None means "rows not read" to
  // make(), which would otherwise send a spell without casters through subtitle() for a second
  // read.
  return castersText(builtInCasterClasses(spell, std::move(custom))).value_or(object.type.proper());
}

// The stored entity behind a home-made object, whatever its class.
template <class Entity>
platform::store::ManagedObject* entityOf(Entity* entity) {
  // The conversion to the base class compiles only where Entity is a complete type derived from
  // ManagedObject, which is why the model header is needed here. A null pointer stays null.
  return entity;
}

// Gives the pointer as the payload keeps it, without testing whether the entity is still stored.
// Deletion and hasStoredEntity() pass it through liveEntity before relying on it. The switch goes
// by the object's type, so a payload of another kind is ignored.
platform::store::ManagedObject* storedEntityOf(const UVLObject& object) {
  const auto& tile = object.dmScreen;
  switch (object.type.value()) {
  case UVLType::classObject:
    return object.uvlClass ? entityOf(object.uvlClass->customClass) : nullptr;
  case UVLType::race:
    return object.race ? entityOf(object.race->customRace) : nullptr;
  case UVLType::background:
    return object.background ? entityOf(object.background->customBackground) : nullptr;
  case UVLType::weapon:
    return object.weapon ? entityOf(object.weapon->customWeapon) : nullptr;
  case UVLType::armor:
    return object.armor ? entityOf(object.armor->customArmor) : nullptr;
  case UVLType::item:
    return object.item ? entityOf(object.item->customItem) : nullptr;
  case UVLType::spell:
    return object.spell ? entityOf(object.spell->customSpell) : nullptr;
  case UVLType::feature:
    return object.feature ? entityOf(object.feature->customFeature) : nullptr;
  case UVLType::subclass:
    return object.subclass ? entityOf(object.subclass->customSubclass) : nullptr;
  case UVLType::subrace:
    return object.subrace ? entityOf(object.subrace->customSubrace) : nullptr;
  case UVLType::selectionGroup:
    return object.selectionGroup ? entityOf(object.selectionGroup->customSelectionGroup) : nullptr;
  case UVLType::magicItem:
    return object.magicItem ? entityOf(object.magicItem->customMagicItem) : nullptr;
  case UVLType::eldritchInvocation:
    return object.invocation ? entityOf(object.invocation->customInvocation) : nullptr;
  case UVLType::monster:
    return object.monster ? entityOf(object.monster->customMonster) : nullptr;
  case UVLType::language:
    return object.language ? entityOf(object.language->customLanguage) : nullptr;
  case UVLType::deity:
    return object.deity ? entityOf(object.deity->customDeity) : nullptr;
  case UVLType::dropdownGlossary:
    // The tile kinds share the one dmScreen payload, but each has its own entity member in it, so
    // the type decides which member to read.
    return tile ? entityOf(tile->customGlossaryDropdown) : nullptr;
  case UVLType::rollTable:
    return tile ? entityOf(tile->customRollTable) : nullptr;
  case UVLType::informationTable:
    return tile ? entityOf(tile->customInformationTable) : nullptr;
  case UVLType::scrollableImage:
    return tile ? entityOf(tile->customScrollableImage) : nullptr;
  case UVLType::simpleText:
    return tile ? entityOf(tile->customSimpleText) : nullptr;
  case UVLType::pdfLocation:
    return tile ? entityOf(tile->customPDFLocation) : nullptr;
  case UVLType::compendiumGroup:
    return tile ? entityOf(tile->customCompendiumGroup) : nullptr;
  }
  return nullptr; // unreachable: every kind is handled above
}

} // namespace

// Computed on the first call and then kept, so later changes to the stored entity do not show
// until cacheSubtitle is reset. The returned reference points into that cache and ends with it;
// deleteStoredEntity() resets it, so copy the text if it has to outlast a deletion.
const std::string& UVLObject::subtitle() {
  if (!cacheSubtitle) {
    cacheSubtitle = kSubtitles[static_cast<std::size_t>(type.value())](*this);
    // The fallback is cached as well, so an object without a line of its own does not repeat its
    // reads on each call.
    if (!cacheSubtitle) cacheSubtitle = type.proper();
  }
  return *cacheSubtitle;
}

// The shared reads happen here, once for the whole list. make() can then be called for one stretch
// of the list after another without repeating them.
SubtitlesInParts::SubtitlesInParts(const UVLObjectList& objects)
    : rows_(std::make_unique<SharedSubtitleRows>(sharedSubtitleRowsOf(objects))) {}

// The destructor and moves are defaulted at this point because unique_ptr needs the complete
// SharedSubtitleRows to delete it. After a move the source has null rows_, so make() must not be
// called on it.
SubtitlesInParts::~SubtitlesInParts() = default;
SubtitlesInParts::SubtitlesInParts(SubtitlesInParts&&) noexcept = default;
SubtitlesInParts& SubtitlesInParts::operator=(SubtitlesInParts&&) noexcept = default;

void SubtitlesInParts::make(std::span<const UVLObjectPtr> part) const {
  // In list order, so that what the reads log comes as when each object is read alone; an object
  // whose shared rows could not be read reads its own, and logs, as alone.
  for (const UVLObjectPtr& object : part) {
    if (object == nullptr || object->cacheSubtitle) continue;
    // A text from the shared rows goes straight into the cache. Otherwise subtitle() does its own
    // reads and fills the cache itself, so each object handled here ends up with a text.
    if (std::optional<std::string> text = sharedRowsSubtitle(*object, *rows_))
      object->cacheSubtitle = std::move(text);
    else
      (void)object->subtitle();
  }
}

void makeSubtitles(const UVLObjectList& objects) {
  // Treats the whole list as a single part; the temporary with the shared rows lives until make()
  // has returned.
  SubtitlesInParts(objects).make(objects);
}

platform::store::ManagedObject* UVLObject::storedEntity() const {
  // Null for built-in objects and missing payloads. For a home-made one the pointer is passed on
  // without a check that the entity is still stored; hasStoredEntity() answers that question.
  return isCustom() ? storedEntityOf(*this) : nullptr;
}

bool hasStoredEntity(const UVLObject& object) {
  return object.isCustom() && liveEntity(storedEntityOf(object)) != nullptr;
}

void UVLObject::delete_() {
  (void)deleteStoredEntity(*this);
}

Deletion deleteStoredEntity(UVLObject& object) {
  // Built-in content has no entity to remove, so this is reported as nothing done and not as a
  // failure.
  if (!object.isCustom()) {
    platform::foundation::log("UVLObject.delete() not custom");
    return Deletion::nothing;
  }
  // The name is logged before the deletion because a home-made object may read it from the very
  // entity that is about to go.
  platform::foundation::log("UVLObject.delete() : " + object.name());
  platform::store::ManagedObject* entity = liveEntity(storedEntityOf(object));
  if (entity == nullptr) {
    platform::foundation::log("UVLObject.delete() no custom object found " + object.type.proper());
    return Deletion::nothing;
  }
  if (object.type == UVLType::feature) DnDCache::shared().clearFeatureCache("");
  // The cached line may describe the entity being removed. It is dropped before the outcome is
  // known, so even after a refused deletion the next subtitle() call works it out anew.
  object.cacheSubtitle.reset();
  auto& context = CoreDataStack::persistentContainer().viewContext();
  // A refusal by the context ends here, before any save is tried.
  if (const auto status = context.deleteObject(entity); !status) {
    platform::foundation::log("UVLObject.delete() refused: " + status.error().message);
    return Deletion::notSaved;
  }
  // Removing the entity from the context is only half of the work; the save makes it last. A
  // failed save gives the same notSaved as a refusal above, while nothing is kept for calls that
  // found no entity to delete.
  return CoreDataStack::saveContext() ? Deletion::deleted : Deletion::notSaved;
}

} // namespace velmora
