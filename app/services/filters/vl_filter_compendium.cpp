/*
 * Reads the stored compendium choices, writes them back, and narrows and sorts object lists by
 * them. Control usually enters through `apply`, which attaches the stored record to `saved`,
 * filters at once and hands over the answer on a later turn of the main queue. The readers and
 * writers all go through `saved`: before it is attached, reading finds no choice and writing
 * changes nothing. Flags, modal choices and table rows are matched by position alone, so their
 * orders have to agree. A block narrows the list only while it is partly chosen; tags have no full
 * set, so a single one is enough.
 */
#include "app/services/filters/vl_filter_compendium.h"

#include "app/services/filters/default_stored_filters.h"
#include "app/services/filters/vl_filter_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/live_entity.h"
#include "app/store/view_context.h"
#include "app/universal/object/uvl_object.h"
#include "framework/models/vl_source.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {

using Compendium = VLCDFilterCompendium;

// Keeps a stored flag, its kind and its label in one row, so that a position found among the flags
// also finds the other two.
struct KindOption {
  StoredFlag<Compendium> flag;
  UVLType::Case kind;
  const char* label;
};

// In the order of `filterCompendiumTypes`.
constexpr std::array<KindOption, 16> kindTable{{
    {{&Compendium::classes, &Compendium::setClasses}, UVLType::classObject, "Classes"},
    {{&Compendium::subclass, &Compendium::setSubclass}, UVLType::subclass, "Subclasses"},
    {{&Compendium::race, &Compendium::setRace}, UVLType::race, "Races"},
    {{&Compendium::subrace, &Compendium::setSubrace}, UVLType::subrace, "Subraces"},
    {{&Compendium::background, &Compendium::setBackground}, UVLType::background, "Backgrounds"},
    {{&Compendium::weapon, &Compendium::setWeapon}, UVLType::weapon, "Weapons"},
    {{&Compendium::armor, &Compendium::setArmor}, UVLType::armor, "Armor"},
    {{&Compendium::item, &Compendium::setItem}, UVLType::item, "Items"},
    {{&Compendium::magicItem, &Compendium::setMagicItem}, UVLType::magicItem, "Magic Items"},
    {{&Compendium::spell, &Compendium::setSpell}, UVLType::spell, "Spells"},
    {{&Compendium::eldritchInvocation, &Compendium::setEldritchInvocation},
     UVLType::eldritchInvocation,
     "Eldritch Invocations"},
    {{&Compendium::features, &Compendium::setFeatures}, UVLType::feature, "Features/Feats"},
    {{&Compendium::selectionGroup, &Compendium::setSelectionGroup},
     UVLType::selectionGroup,
     "Selection Groups"},
    {{&Compendium::language, &Compendium::setLanguage}, UVLType::language, "Languages"},
    {{&Compendium::monster, &Compendium::setMonster}, UVLType::monster, "Monsters"},
    {{&Compendium::deity, &Compendium::setDeity}, UVLType::deity, "Deities"},
}};

// Labels for kinds that have no flag in the filter; they serve `compendiumKindLabel` only.
struct TileLabel {
  UVLType::Case kind;
  const char* label;
};

constexpr std::array<TileLabel, 7> tileLabels{{
    {UVLType::dropdownGlossary, "Dropdown Glossaries"},
    {UVLType::rollTable, "Roll Tables"},
    {UVLType::informationTable, "Information Tables"},
    {UVLType::scrollableImage, "Scrollable Images"},
    {UVLType::simpleText, "Simple Texts"},
    {UVLType::pdfLocation, "PDF Locations"},
    {UVLType::compendiumGroup, "Compendium Groups"},
}};

// Takes the flag column out of `kindTable` for the helpers that work on flags alone. Position 9
// here is row 9 there (Spells), which lets `selectedKinds` index the table with the positions it
// gets back.
std::array<StoredFlag<Compendium>, 16> kindFlags() {
  std::array<StoredFlag<Compendium>, 16> flags{};
  std::ranges::transform(kindTable, flags.begin(), &KindOption::flag);
  return flags;
}

template <class Value>
bool filterCompendiumContains(const std::vector<Value>& values, const Value& value) {
  return std::ranges::find(values, value) != values.end();
}

// Deletes every record of a set; the caller saves once for the whole replacement.
template <class Record>
void deleteAll(const std::vector<Record*>& records) {
  for (Record* record : records)
    platform::foundation::checkSucceeded(viewContext().deleteObject(record), "a stored filter choice");
}

} // namespace

// Searches the filterable kinds first, then the tiles. A kind in neither table falls back to its
// own proper name, so a kind without a row still gets a label.
std::string compendiumKindLabel(UVLType kind) {
  for (const KindOption& option : kindTable) {
    if (UVLType(option.kind) == kind) return option.label;
  }
  for (const TileLabel& tile : tileLabels) {
    if (UVLType(tile.kind) == kind) return tile.label;
  }
  return kind.proper();
}

// Parses each stored title back into a book and drops a title that no longer parses. The result
// can therefore be shorter than the stored set, and `isActive` and `applyFilter` count the shorter
// one.
std::vector<quorin::DnDBooks> VLFilterCompendium::books() const {
  std::vector<quorin::DnDBooks> found;
  const VLCDFilterSource* sources = saved ? saved->sources() : nullptr;
  if (sources == nullptr) return found;
  for (const VLCDFilterBook* book : sources->books()) {
    if (auto parsed = quorin::DnDBooks::actions{}.getBookFrom(book->name())) found.push_back(*parsed);
  }
  return found;
}

// Records without a name are skipped, and the lookup of known tags is left out when no name
// remains.
std::vector<UVLTag> VLFilterCompendium::tags() const {
  const VLCDFilterSource* sources = saved ? saved->sources() : nullptr;
  if (sources == nullptr) return {};
  std::vector<std::string> names;
  for (const VLCDFilterObject* tag : sources->tags()) {
    if (auto name = tag->name()) names.push_back(*name);
  }
  return names.empty() ? std::vector<UVLTag>{} : getTagsFrom(names);
}

// No value means that no record is attached; an attached record without a set flag gives empty
// lists instead.
std::optional<SelectedKinds> VLFilterCompendium::selectedKinds() const {
  if (saved == nullptr) return std::nullopt;
  SelectedKinds selected;
  for (const std::size_t position : chosenPositions<Compendium>(saved, kindFlags())) {
    selected.labels.emplace_back(kindTable[position].label);
    selected.kinds.emplace_back(kindTable[position].kind);
  }
  return selected;
}

std::optional<SelectedSources> VLFilterCompendium::selectedSources() const {
  if (saved == nullptr) return std::nullopt;
  return selectedSourcesOf(saved->sources());
}

std::optional<SelectedAlphabet> VLFilterCompendium::selectedAlphabet() const {
  if (saved == nullptr) return std::nullopt;
  return selectedAlphabetOf(saved->alphabetical());
}

// A missing block counts as 0, which restricts nothing, just like a full one: 0 or 16 kinds are
// inactive, 1 to 15 are active. Books are measured against the standard list, so its length sets
// their upper bound.
bool VLFilterCompendium::isActive() const {
  const std::size_t letters = selectedAlphabet() ? selectedAlphabet()->characters.size() : 0;
  const std::size_t kinds = selectedKinds() ? selectedKinds()->kinds.size() : 0;
  const std::size_t sources = selectedSources() ? selectedSources()->types.size() : 0;
  const std::size_t bookCount = books().size();
  return isPartlyChosen(letters, 36) || isPartlyChosen(kinds, 16) || isPartlyChosen(sources, 4) ||
         isPartlyChosen(bookCount, quorin::DnDBooks::constants::standard().size()) || !tags().empty();
}

// Stores each book by its proper title, the text that `books` parses back. Deletions and
// insertions stay pending until the single save at the end, so the store never holds the set half
// replaced. An empty list clears the choice.
void VLFilterCompendium::setBooks(const std::vector<quorin::DnDBooks>& books) {
  VLCDFilterSource* sources = saved ? saved->sources() : nullptr;
  if (sources == nullptr) return;
  deleteAll(sources->books());
  for (const quorin::DnDBooks book : books) {
    auto* record = viewContext().insert<VLCDFilterBook>();
    platform::foundation::checkSucceeded(record->setName(book.proper()), "a book's title");
    platform::foundation::checkSucceeded(sources->addToBooks(record), "a chosen book");
  }
  CoreDataStack::saveContext();
}

// Works like `setBooks`, but on general records that carry the kind "tag" beside the name. The old
// tags are deleted even for an empty list, which is how the tag choice is cleared.
void VLFilterCompendium::setTags(const std::vector<UVLTag>& tags) {
  VLCDFilterSource* sources = saved ? saved->sources() : nullptr;
  if (sources == nullptr) return;
  deleteAll(sources->tags());
  for (const UVLTag& tag : tags) {
    auto* record = viewContext().insert<VLCDFilterObject>();
    platform::foundation::checkSucceeded(record->setName(tag.name()), "a tag's name");
    platform::foundation::checkSucceeded(record->setType("tag"), "a tag's kind");
    platform::foundation::checkSucceeded(sources->addToTags(record), "a chosen tag");
  }
  CoreDataStack::saveContext();
}

void VLFilterCompendium::saveCompendiumFilter(const CompendiumFilterChoices& choices) {
  if (saved == nullptr) {
    platform::foundation::log("no compendium filter set");
    return;
  }
  const bool writeSources = choices.sources.size() >= 4;
  // The sort direction is stored with the letters, so a list of 35 leaves both as they were, while
  // 16 kinds and 4 origins in the same call are still written.
  const bool writeLetters = choices.letters.size() >= 36;
  // Checked before the first flag is written, so a refused save leaves nothing half-written.
  if (writeSources && saved->sources() == nullptr) {
    platform::foundation::log("no compendium source filter exists");
    return;
  }
  if (writeLetters && saved->alphabetical() == nullptr) {
    platform::foundation::log("no compendium alpha filter exists");
    return;
  }
  // The kind flags lie on `saved` itself, so they need no record check of their own.
  if (choices.kinds.size() >= 16) writeFlags<Compendium>(*saved, kindFlags(), choices.kinds);
  if (writeSources) writeFlags(*saved->sources(), sourceFlags(), choices.sources);
  if (writeLetters) {
    writeFlags(*saved->alphabetical(), alphabetFlags(), choices.letters);
    platform::foundation::checkSucceeded(saved->alphabetical()->setForward(choices.forward), "a sort");
  }
  CoreDataStack::saveContext();
}

// True means only that no manager has to be made, not that `saved` is set: a failed read also
// answers true, with `saved` left null. A pointer whose record is no longer live is cleared first,
// so that it is not used again.
bool VLFilterCompendium::attachStoredFilter() {
  if (liveEntity(saved) != nullptr) return true;
  saved = nullptr;
  const auto manager = fetchMainFilterManager();
  // There are two levels of absence: no value is a failed read, while a null pointer inside is a
  // store without a main manager. Only the second may lead to making one; otherwise a read error
  // could add a second manager.
  if (!manager) {
    platform::foundation::log("error getting main screen");
    return true;
  }
  if (*manager == nullptr) return false;
  attachTo(**manager);
  return true;
}

// Leaves `saved` null when no manager can be had; the filter then lets every object through.
void VLFilterCompendium::attachOrMakeStoredFilter() {
  if (attachStoredFilter()) return;
  if (VLCDFilterManager* manager = mainFilterManagerForLoad()) attachTo(*manager);
}

// Saves only when a record had to be inserted; finding an existing one writes nothing.
void VLFilterCompendium::attachTo(VLCDFilterManager& manager) {
  VLCDFilterCompendium* stored = liveEntity(manager.compendium());
  if (stored == nullptr) {
    // A manager without a compendium filter gets one, instead of a second main manager.
    platform::foundation::log("creating new");
    stored = insertDefaultCompendiumFilter(manager);
    CoreDataStack::saveContext();
  }
  saved = stored;
}

// The queued task owns the filtered list and the callback and does not refer to this filter, so
// neither the filter nor `objects` has to outlive the call.
void VLFilterCompendium::apply(const UVLObjectList& objects, Completion completion) {
  attachOrMakeStoredFilter();
  // Filtered now, while the stored filter is surely alive; only the answer waits for a later turn.
  platform::services::MainQueue::main().async(
      [filtered = applyFilter(objects), completion = std::move(completion)] { completion(filtered); });
}

// Reads every choice once, before the loop. Blocks are joined by "and", choices within a block by
// "or": Spells and Monsters with the letter A keep spells and monsters that begin with A.
UVLObjectList VLFilterCompendium::applyFilter(const UVLObjectList& objects) const {
  const std::vector<UVLType> kinds = selectedKinds() ? selectedKinds()->kinds : std::vector<UVLType>{};
  const std::vector<quorin::DnDSourceType> sources =
      selectedSources() ? selectedSources()->types : std::vector<quorin::DnDSourceType>{};
  const std::optional<SelectedAlphabet> alphabet = selectedAlphabet();
  const std::vector<std::string> letters = alphabet ? alphabet->characters : std::vector<std::string>{};
  const bool forward = alphabet ? alphabet->forward : true;
  const std::vector<quorin::DnDBooks> chosenBooks = books();
  const std::vector<UVLTag> chosenTags = tags();

  // A fully chosen block is skipped rather than tested. With all 36 letters chosen, a name that
  // begins with a quote stays in the list, although `passesLetter` would refuse it.
  const bool byKind = isPartlyChosen(kinds.size(), 16);
  const bool bySource = isPartlyChosen(sources.size(), 4);
  const bool byLetter = isPartlyChosen(letters.size(), 36);
  const bool byBook = isPartlyChosen(chosenBooks.size(), quorin::DnDBooks::constants::standard().size());
  const bool byTag = !chosenTags.empty();
  // Returns before any sorting, so the stored direction takes effect only while some block is in
  // force.
  if (!byKind && !bySource && !byLetter && !byBook && !byTag) return objects;

  struct Entry {
    std::string name;
    UVLObjectPtr object;
  };
  std::vector<Entry> kept;
  for (const UVLObjectPtr& object : objects) {
    if (!object) continue;
    if (byKind && !filterCompendiumContains(kinds, object->type)) continue;
    std::string name = object->name();
    if (byLetter && !passesLetter(name, letters)) continue;
    if (bySource && !passesOrigin(object->sourceType(), sources)) continue;
    // The book test is strict: an object without a source or a book fails, whereas one without an
    // origin passes the origin test.
    if (byBook) {
      const auto source = object->source();
      if (!source || !source->book || !filterCompendiumContains(chosenBooks, *source->book)) continue;
    }
    if (byTag) {
      // One tag in common with the chosen ones is enough.
      const std::vector<UVLTag> objectTags = object->tags();
      if (std::ranges::none_of(objectTags,
                               [&](const UVLTag& tag) { return filterCompendiumContains(chosenTags, tag); }))
        continue;
    }
    // The composed form makes é sort alike whether it was written as one code point or as e with a
    // combining accent. The letter test above has used the name as it came.
    kept.push_back({platform::foundation::nfc(name), object});
  }
  const auto byName = [forward](const Entry& lhs, const Entry& rhs) {
    // Equal names must compare false in both directions. Without this line a descending sort would
    // compute false == false, so each of two equal names would come before the other, which the
    // sort does not allow.
    if (lhs.name == rhs.name) return false;
    return forward == (lhs.name < rhs.name);
  };
  // The loaded objects come sorted by name: then the stable sort would leave them as they are.
  if (!std::ranges::is_sorted(kept, byName)) std::ranges::stable_sort(kept, byName);
  UVLObjectList filtered;
  filtered.reserve(kept.size());
  for (Entry& entry : kept)
    filtered.push_back(std::move(entry.object));
  return filtered;
}

} // namespace velmora
