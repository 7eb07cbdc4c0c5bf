/*
 * Filters equipment by first letter, origin, type and rarity, and reads and writes the stored
 * choices for it. `loadEquipment` attaches the stored record to `saved`, takes the choices as
 * plain values through `selection`, filters at once and answers on a later turn of the main queue.
 * The readers give no value while `saved` is null, and the filtering then lets everything through.
 * Stored flags, modal choices and option tables are matched by position, so their orders have to
 * agree. A block with nothing or everything chosen restricts nothing.
 */
#include "app/services/filters/vl_filter_equipment.h"

#include "app/services/filters/default_stored_filters.h"
#include "app/services/filters/vl_filter_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/live_entity.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {

using quorin::DnDEquipmentType;
using quorin::DnDRarity;
using Equipment = VLCDFilterEquipment;
using Rarity = VLCDFilterRarity;

// Holds flag, type and name in one row, so that a chosen position finds all three.
struct TypeOption {
  StoredFlag<Equipment> flag;
  DnDEquipmentType::Case type;
  const char* name;
};

constexpr std::array<TypeOption, 4> typeTable{{
    {{&Equipment::weapon, &Equipment::setWeapon}, DnDEquipmentType::weapon, "Weapon"},
    {{&Equipment::armor, &Equipment::setArmor}, DnDEquipmentType::armor, "Armor"},
    {{&Equipment::item, &Equipment::setItem}, DnDEquipmentType::item, "Item"},
    {{&Equipment::magicItem, &Equipment::setMagicItem}, DnDEquipmentType::magicItem, "Magic Item"},
}};

// Takes the flag column out of `typeTable` for the helpers that read and write flags by position.
std::array<StoredFlag<Equipment>, 4> typeFlags() {
  std::array<StoredFlag<Equipment>, 4> flags{};
  std::ranges::transform(typeTable, flags.begin(), &TypeOption::flag);
  return flags;
}

// Runs parallel to `rarityCases`: a rarity added, removed or moved here needs the same change
// there, and a new count also has to replace the 8 in the partial-choice tests and in the save.
constexpr std::array<StoredFlag<Rarity>, 8> rarityTable{{
    {&Rarity::common, &Rarity::setCommon},
    {&Rarity::uncommon, &Rarity::setUncommon},
    {&Rarity::rare, &Rarity::setRare},
    {&Rarity::veryRare, &Rarity::setVeryRare},
    {&Rarity::legendary, &Rarity::setLegendary},
    {&Rarity::sentient, &Rarity::setSentient},
    {&Rarity::artifact, &Rarity::setArtifact},
    {&Rarity::varies, &Rarity::setVaries},
}};
// Gives the rarity for a flag position; position 3, for example, is veryRare in both tables.
constexpr std::array<DnDRarity::Case, 8> rarityCases{
    DnDRarity::common,    DnDRarity::uncommon, DnDRarity::rare,     DnDRarity::veryRare,
    DnDRarity::legendary, DnDRarity::sentient, DnDRarity::artifact, DnDRarity::varies};

template <class Value>
bool filterEquipmentContains(const std::vector<Value>& values, const Value& value) {
  return std::ranges::find(values, value) != values.end();
}

// An entry has to pass every block in force, and within a block one matching choice is enough. The
// name is handed in because the caller needs it again for sorting.
bool passes(const UVLEquipment& entry, const EquipmentFilterSelection& selection, const std::string& name) {
  // The partial-choice check does more than save time: with all 36 letters chosen, a name that
  // begins with some other character still passes, because the letter test does not run.
  if (isPartlyChosen(selection.letters.size(), 36) && !passesLetter(name, selection.letters)) return false;
  if (isPartlyChosen(selection.sources.size(), 4) && !passesOrigin(entry.sourceType(), selection.sources))
    return false;
  if (isPartlyChosen(selection.types.size(), 4) && !filterEquipmentContains(selection.types, entry.type))
    return false;
  if (isPartlyChosen(selection.rarities.size(), 8)) {
    // An entry without a rarity passes any rarity choice, so choosing only rare entries does not
    // remove it; the type block can still do that.
    const auto rarity = entry.rarity();
    if (rarity && !filterEquipmentContains(selection.rarities, *rarity)) return false;
  }
  return true;
}

} // namespace

std::optional<SelectedSources> VLFilterEquipment::selectedSources() const {
  if (saved == nullptr) return std::nullopt;
  return selectedSourcesOf(saved->sources());
}

std::optional<SelectedAlphabet> VLFilterEquipment::selectedAlphabet() const {
  if (saved == nullptr) return std::nullopt;
  return selectedAlphabetOf(saved->alphabetical());
}

std::optional<SelectedEquipmentTypes> VLFilterEquipment::selectedTypes() const {
  if (saved == nullptr) return std::nullopt;
  SelectedEquipmentTypes selected;
  for (const std::size_t position : chosenPositions<Equipment>(saved, typeFlags())) {
    selected.names.emplace_back(typeTable[position].name);
    selected.types.emplace_back(typeTable[position].type);
  }
  return selected;
}

// Gives no value both when nothing is attached and when the attached record has no rarity record.
// `selection` and `simplifiedFilters` treat the second case as nothing chosen.
std::optional<SelectedRarities> VLFilterEquipment::selectedRarities() const {
  const Rarity* rarity = saved ? saved->rarity() : nullptr;
  if (rarity == nullptr) return std::nullopt;
  SelectedRarities selected;
  for (const std::size_t position : chosenPositions<Rarity>(rarity, rarityTable)) {
    const DnDRarity value = rarityCases[position];
    selected.names.push_back(value.proper());
    selected.rarities.push_back(value);
  }
  return selected;
}

std::optional<EquipmentFilterTexts> VLFilterEquipment::simplifiedFilters() const {
  if (saved == nullptr) return std::nullopt;
  EquipmentFilterTexts texts;
  if (auto alphabet = selectedAlphabet()) {
    texts.forward = alphabet->forward;
    texts.letters = alphabet->characters;
  }
  // Types and sources are read unchecked, because they lack a value only when `saved` is null,
  // which is ruled out above. The rarities are checked, since their record can be missing on its
  // own.
  texts.types = selectedTypes()->names;
  texts.sources = selectedSources()->labels;
  if (auto rarities = selectedRarities()) texts.rarities = rarities->names;
  return texts;
}

// Collects the same blocks as `simplifiedFilters`, but with typed values to match against instead
// of names. The result is independent of later changes to the stored flags.
std::optional<EquipmentFilterSelection> VLFilterEquipment::selection() const {
  if (saved == nullptr) return std::nullopt;
  EquipmentFilterSelection selection;
  if (auto alphabet = selectedAlphabet()) {
    selection.forward = alphabet->forward;
    selection.letters = alphabet->characters;
  }
  selection.types = selectedTypes()->types;
  selection.sources = selectedSources()->types;
  if (auto rarities = selectedRarities()) selection.rarities = rarities->rarities;
  return selection;
}

// Counting names is enough, as each chosen option adds one: 3 of 8 rarities make the filter
// active, 0 or 8 do not.
bool VLFilterEquipment::isActive() const {
  const auto texts = simplifiedFilters();
  if (!texts) return false;
  return isPartlyChosen(texts->letters.size(), 36) || isPartlyChosen(texts->types.size(), 4) ||
         isPartlyChosen(texts->rarities.size(), 8) || isPartlyChosen(texts->sources.size(), 4);
}

void VLFilterEquipment::saveEquipmentFilter(const EquipmentFilterChoices& choices) {
  if (saved == nullptr) {
    platform::foundation::log("no equipment filter set");
    return;
  }
  // A list shorter than its block leaves that block as stored, and the other blocks are still
  // written. The letters' length also decides about the sort direction, which is kept in the same
  // record.
  const bool writeSources = choices.sources.size() >= 4;
  const bool writeRarities = choices.rarities.size() >= 8;
  const bool writeLetters = choices.letters.size() >= 36;
  const bool writeTypes = choices.types.size() >= 4;
  // Every record is checked before the first flag is written, so a refused save leaves nothing
  // half-written for a later save to store.
  if (writeSources && saved->sources() == nullptr) {
    platform::foundation::log("no source filter exists");
    return;
  }
  // A missing rarity record is added and saved here, but the call still ends without writing any
  // of the choices. A later save finds the record and can write them.
  if (writeRarities && saved->rarity() == nullptr) {
    platform::foundation::log("no rarity filter exists");
    platform::foundation::checkSucceeded(
        saved->setRarity(CoreDataStack::persistentContainer().viewContext().insert<Rarity>()),
        "a rarity record");
    CoreDataStack::saveContext();
    return;
  }
  if (writeLetters && saved->alphabetical() == nullptr) {
    platform::foundation::log("no alpha filter exists");
    return;
  }
  if (writeSources) writeFlags(*saved->sources(), sourceFlags(), choices.sources);
  if (writeRarities) writeFlags<Rarity>(*saved->rarity(), rarityTable, choices.rarities);
  if (writeLetters) {
    writeFlags(*saved->alphabetical(), alphabetFlags(), choices.letters);
    platform::foundation::checkSucceeded(saved->alphabetical()->setForward(choices.forward), "a sort");
  }
  // The type flags lie on `saved` itself, so no separate record had to be checked for them.
  if (writeTypes) writeFlags<Equipment>(*saved, typeFlags(), choices.types);
  CoreDataStack::saveContext();
}

// Saves right away, so the new record is stored even if no choice is ever changed.
VLCDFilterEquipment* VLFilterEquipment::makeDefaultEquipmentFilter(VLCDFilterManager& manager) {
  VLCDFilterEquipment* filter = insertDefaultEquipmentFilter(manager);
  CoreDataStack::saveContext();
  return filter;
}

// Looks for the stored filter again only when the attached record is no longer live. If no manager
// can be had, `saved` stays null, `selection` gives no value and the whole equipment list is
// returned.
void VLFilterEquipment::loadEquipment(Completion completion) {
  if (liveEntity(saved) == nullptr) {
    saved = nullptr;
    if (VLCDFilterManager* manager = mainFilterManagerForLoad()) {
      VLCDFilterEquipment* stored = liveEntity(manager->equipment());
      saved = stored != nullptr ? stored : makeDefaultEquipmentFilter(*manager);
    }
  }
  // The work is done in this turn; the queued task owns the finished list and does not refer to
  // this filter.
  UVLObjectList objects = filterEquipment(selection(), allEquipment(true, true, true, true));
  platform::services::MainQueue::main().async(
      [completion = std::move(completion), objects = std::move(objects)] { completion(objects); });
}

// Without a selection the entries keep the order they came in. With one they are sorted by name
// even if no block restricts them, so the stored direction then applies to the full list too.
UVLObjectList VLFilterEquipment::filterEquipment(const std::optional<EquipmentFilterSelection>& selection,
                                                 const std::vector<UVLEquipment>& equipment) {
  UVLObjectList objects;
  if (!selection) {
    for (const UVLEquipment& entry : equipment)
      objects.push_back(UVLObject::make(entry));
    return objects;
  }
  struct Entry {
    std::string name;
    // Points into `equipment`, which outlives the local list, so entries are not copied for
    // sorting and objects are made only for those that are kept.
    const UVLEquipment* equipment;
  };
  std::vector<Entry> kept;
  for (const UVLEquipment& entry : equipment) {
    std::string name = entry.name();
    // Matching uses the name as it came, sorting its composed form, so that two spellings of the
    // same accented letter sort alike.
    if (passes(entry, *selection, name)) kept.push_back({platform::foundation::nfc(name), &entry});
  }
  std::ranges::stable_sort(kept, [forward = selection->forward](const Entry& lhs, const Entry& rhs) {
    // Needed for descending order: for equal names the comparison below would be false == false,
    // so each would come before the other and the sort's ordering rule would break. Equal names
    // keep their incoming order.
    if (lhs.name == rhs.name) return false;
    return forward == (lhs.name < rhs.name);
  });
  objects.reserve(kept.size());
  for (const Entry& entry : kept)
    objects.push_back(UVLObject::make(*entry.equipment));
  return objects;
}

} // namespace velmora
