/*
 * Answers each question about a monster from a stored entity or a built-in stat block. A typical
 * reader asks `stored()` for a live entity, then `monsterRecordOf` for the block, and ends in a
 * fixed fallback; nothing is cached, so an edit or deletion shows on the next call. The alignment
 * and size readers use `anyStored()` instead, and may build a missing flag record from the older
 * text and save. Longer texts are put together from these readers, and equality and hashing both
 * rest on the normalised name.
 */
#include "app/universal/monsters/uvl_monster.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/sorted_fetch.h"
#include "app/store/stored_monster_parts.h"
#include "app/store/velmora_model.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/dnd_monster_races.h"
#include "framework/models/vl_monster.h"
#include "framework/records/monsters/dnd_monster_records.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_monster_attack_shape.h"
#include "framework/rules/dnd_monster_attack_type.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

namespace velmora {

namespace foundation = platform::foundation;
using quorin::DnDAlignment;
using quorin::DnDSizes;
using quorin::VLDice;
using quorin::VLMonster;
using quorin::VLMonsterAction;
using quorin::VLMonsterAttribute;

namespace {

constexpr auto errorText = "error";
constexpr auto noneText = "None";

// The key behind both equality and the hash. Composing to NFC last makes an "é" typed as one
// character equal to an "e" followed by a combining accent.
std::string normalisedName(std::string_view name) {
  return foundation::nfc(foundation::trimmingWhitespaceAndNewlines(foundation::lowercased(name)));
}

// Null counts as not alive, so callers need no null test of their own. The pointer is read to ask
// about deletion, so the object's memory must still exist.
bool isAlive(const platform::store::ManagedObject* object) {
  return object && !object->isDeleted();
}

// Only an absent text becomes "error"; an empty one is kept as it is.
std::string orError(std::optional<std::string> text) {
  return std::move(text).value_or(errorText);
}

// Keeps the stored order, but null or deleted entries are dropped, so the result can be shorter
// than the input.
std::vector<VLMonsterAction> convertAll(const std::vector<CustomPMonsterAction*>& stored) {
  std::vector<VLMonsterAction> actions;
  for (const CustomPMonsterAction* entry : stored)
    if (auto action = convert(entry)) actions.push_back(std::move(*action));
  return actions;
}

std::vector<std::shared_ptr<quorin::VLDiceRoll>> convertDamage(const CustomPMonsterAction& action) {
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> damage;
  for (const VLCDDamageDice* entry : action.damageDice()) {
    const VLCDDice* dice = entry->dice();
    const auto type = quorin::DnDDamageTypes::actions{}.getDamageTypeFrom(entry->damageType());
    // One entry without dice or with an unknown damage type is left out; the attack keeps its
    // other damage.
    if (!dice || !type) continue;
    damage.push_back(std::make_shared<quorin::VLDiceRoll>(
        std::make_shared<VLDice>(dice->num(), dice->type(), dice->base()), *type, entry->standardDamage()));
  }
  return damage;
}

// The speeds after the walking one, each written ", <label> <feet>ft." when present (not -1).
struct SpeedLabel {
  const char* label;
  std::int64_t feet;
};

// A walking speed of 30 with fly 60 and swim -1 gives "30ft., fly 60ft.". Without a walking speed
// the others still follow, as in "immobile, swim 40ft.". Zero is a real value here and is written
// "0ft.".
std::string speedLine(std::int64_t walking, const std::vector<SpeedLabel>& others) {
  std::string line = walking == -1 ? "immobile" : std::to_string(walking) + "ft.";
  for (const SpeedLabel& other : others)
    if (other.feet != -1) line += std::string(", ") + other.label + " " + std::to_string(other.feet) + "ft.";
  return line;
}

// 15 with the note "natural armor" gives "15 (natural armor)"; an empty note leaves the bare "15".
std::string withNote(std::int64_t value, const std::string& note) {
  std::string text = std::to_string(value);
  if (!note.empty()) text += " (" + note + ")";
  return text;
}

// Old stored monsters carry one size and one alignment text and no flag records; the records made
// from those texts are found on every later read, so each repair runs once.
std::vector<DnDAlignment> alignmentsFromText(const CustomPMonster& monster) {
  const auto single = DnDAlignment::actions{}.getAlignmentFrom(monster.alignment());
  if (!single) {
    foundation::log("creating new empty alignment");
    return {};
  }
  foundation::log("creating new alignment from single");
  // "Any" widens to the whole standard list, while "unaligned" becomes an empty list, the same
  // result as a text that names no alignment.
  if (*single == DnDAlignment::any) return DnDAlignment::constants::std();
  if (*single == DnDAlignment::unaligned) return {};
  return {*single};
}

// Gives one size or none, as the text can name only a single one.
std::vector<DnDSizes> sizesFromText(const CustomPMonster& monster) {
  const auto single = DnDSizes::actions{}.getSizeFrom(monster.size());
  if (!single) {
    foundation::log("creating new empty size");
    return {};
  }
  foundation::log("creating new size from single");
  return {*single};
}

// A monster that lacks its records still when read (it came in after its list loaded).
std::vector<DnDAlignment> repairAlignments(CustomPMonster& monster) {
  auto alignments = alignmentsFromText(monster);
  // Saves only when the record could be set. The caller gets the list read from the text either
  // way, so a failed repair does not change the answer.
  if (setStoredAlignments(alignments, monster)) CoreDataStack::saveContext();
  return alignments;
}

std::vector<DnDSizes> repairSizes(CustomPMonster& monster) {
  auto sizes = sizesFromText(monster);
  if (setStoredSizes(sizes, monster)) CoreDataStack::saveContext();
  return sizes;
}

// Whether an action's name holds "spellcasting" in any case. The full lower-case mapping turns no
// character but an ASCII capital into one of its letters ("İ" gives an "i" with a dot after it), so
// folding ASCII alone finds what lowering the whole name finds.
bool namesSpellcasting(std::string_view name) {
  constexpr std::string_view kSpellcasting = "spellcasting";
  // The searched word is never empty, so an empty range can only mean that it was not found. Only
  // the name's side is folded, because the word is lower-case already.
  return !std::ranges::search(name, kSpellcasting, [](char inName, char wanted) {
            return (inName >= 'A' && inName <= 'Z' ? static_cast<char>(inName - 'A' + 'a') : inName) ==
                   wanted;
          }).empty();
}

// The built-in stat block, built anew on every read.
std::optional<VLMonster> monsterRecordOf(const UVLMonster& wrapper) {
  // A home-made wrapper gets no block even when `monster` is set, so one whose entity was deleted
  // falls to the fixed fallbacks and not to built-in values.
  if (wrapper.isCustom || !wrapper.monster) return std::nullopt;
  return wrapper.monster->object();
}

// Each part lower-cased on its own; the sizes' raw values are plain ASCII, so each lower-cased
// alone reads as their joined text lower-cased.
std::string sizeTypeAlignmentText(std::span<const DnDSizes> sizes,
                                  const std::vector<DnDAlignment>& alignments, std::string_view race) {
  // Lawful evil, the sizes large and huge, and the race dragon give "lawful evil, large/huge
  // dragon".
  std::string text = foundation::lowercased(DnDAlignment::actions{}.getReadableFrom(alignments));
  text += ", ";
  for (std::size_t at = 0; at < sizes.size(); ++at) {
    if (at > 0) text += '/';
    text += foundation::lowercased(sizes[at].rawValue());
  }
  text += ' ';
  text += foundation::lowercased(race);
  return text;
}

// The same text with every word capitalised. Plain ASCII is cased byte by byte, so then the parts
// as read, capitalised, give the same bytes without lower-casing each part first.
std::string capitalizedSizeTypeAlignmentText(std::span<const DnDSizes> sizes,
                                             const std::vector<DnDAlignment>& alignments,
                                             std::string_view race) {
  std::string text = DnDAlignment::actions{}.getReadableFrom(alignments);
  text += ", ";
  for (std::size_t at = 0; at < sizes.size(); ++at) {
    if (at > 0) text += '/';
    text += sizes[at].rawValue();
  }
  text += ' ';
  text += race;
  // Bytes from 0x80 up belong to multi-byte UTF-8 characters. The cast is needed because `char`
  // may be signed, and such a byte would then be negative and pass as ASCII.
  const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) return foundation::capitalized(sizeTypeAlignmentText(sizes, alignments, race));
  foundation::capitalize(text);
  return text;
}

using SizeTypeAlignmentText = std::string (*)(std::span<const DnDSizes>, const std::vector<DnDAlignment>&,
                                              std::string_view);

// A built-in monster's three parts are read from its constant row, not a whole stat block.
std::string fromSizeTypeAlignment(const UVLMonster& monster, bool anyStored, SizeTypeAlignmentText text) {
  // The caller passes `anyStored` because the member of that name is private. With a live entity
  // attached, even to a built-in wrapper, `sizes()` and `alignments()` read the entity, so the
  // constant row would give a different text and the shortcut must stay off.
  if (!anyStored && !monster.isCustom && monster.monster) {
    const quorin::MonsterRecordRow& row = quorin::monsterRecordRow(*monster.monster);
    // The row holds a single size and a single alignment; both are wrapped as one-element
    // sequences to fit the list parameters.
    return text(std::span(&row.size, 1), {row.alignment}, row.race.proper());
  }
  // For a stored monster these reads can each create a missing record and save, so composing the
  // text is not always a pure read.
  const std::vector<DnDSizes> sizes = monster.sizes();
  return text(sizes, monster.alignments(), monster.race());
}

} // namespace

// With `isCustom` false this is null even when an entity is attached, which sends the caller on to
// its built-in branch.
CustomPMonster* UVLMonster::stored() const {
  return isCustom ? anyStored() : nullptr;
}

// Used for alignment, size and the legendary text, where an entity attached to a built-in wrapper
// takes precedence over the built-in values.
CustomPMonster* UVLMonster::anyStored() const {
  return isAlive(customMonster) ? customMonster : nullptr;
}

std::optional<VLMonsterAction> convert(const CustomPMonsterAction* customMonsterAction) {
  if (!isAlive(customMonsterAction)) return std::nullopt;
  const CustomPMonsterAction& action = *customMonsterAction;
  const auto attackType = quorin::DnDMonsterAttackType::actions{}.getAttackTypeFrom(action.attackType());
  const auto shape = quorin::DnDMonsterAttackShape::actions{}.getTargetTypeFrom(action.targetType());
  // An attack needs both a known type and a known target shape. If either is missing, the action
  // becomes plain text with its description, and its to-hit, reach, range and damage are not
  // carried over.
  if (!attackType || !shape)
    return VLMonsterAction(orError(action.name()), orError(action.actionDescription()), std::nullopt);
  // For an attack the action's own description stays empty; the additional description goes into
  // the attack instead.
  return VLMonsterAction(orError(action.name()), "",
                         quorin::VLMonsterAttack(*attackType, action.toHit(), action.reach().value_or(""),
                                                 action.range().value_or(""), *shape, convertDamage(action),
                                                 orError(action.additionalDescription())));
}

std::string UVLMonster::name() const {
  if (const CustomPMonster* entity = stored()) return orError(entity->name());
  // The stat block carries the case's display name; building the whole block only to read it
  // would make every list row and sort pay for it.
  if (!isCustom && monster) return monster->name();
  return errorText;
}

std::string UVLMonster::challengeRatingString() const {
  if (const CustomPMonster* entity = stored())
    return quorin::DnDMonster::actions{}.challengeRatingStringFrom(entity->challengeRating());
  if (!isCustom && monster)
    return quorin::DnDMonster::actions{}.challengeRatingStringFrom(monster->challengeRating());
  return errorText;
}

std::vector<std::int64_t> UVLMonster::movementValues() const {
  if (const CustomPMonster* entity = stored()) {
    const VLCDMovement* movement = entity->movement();
    // A stored monster without a movement record lacks all six movements (-1), so `speedText()`
    // says "immobile"; a wrapper with no source gives six zeros below.
    if (!isAlive(movement)) return std::vector<std::int64_t>(6, -1);
    // `speedText()` picks these by index, so a change of order here must be made there as well.
    return {movement->speed(), movement->climb(),  movement->fly(),
            movement->hover(), movement->burrow(), movement->swim()};
  }
  if (auto record = monsterRecordOf(*this)) return record->movement().values();
  return std::vector<std::int64_t>(6, 0);
}

std::string UVLMonster::race() const {
  if (const CustomPMonster* entity = stored()) {
    const auto text = entity->race();
    if (!text) return errorText;
    const auto race = quorin::DnDMonsterRaces::actions{}.getMonsterRaceFrom(text);
    // A recognised race is shown in its proper form; any other text the user stored is returned
    // unchanged.
    return race ? race->proper() : *text;
  }
  if (auto record = monsterRecordOf(*this)) return record->race().proper();
  return errorText;
}

std::vector<VLMonsterAttribute> UVLMonster::traits() const {
  if (const CustomPMonster* entity = stored()) {
    std::vector<VLMonsterAttribute> traits;
    // Each stored trait is reduced to a name and a description, with "error" for whichever is
    // absent.
    for (const CustomPMonsterAction* trait : entity->monsterTraits())
      traits.emplace_back(orError(trait->name()), orError(trait->actionDescription()));
    return traits;
  }
  if (auto record = monsterRecordOf(*this)) return record->monsterTraits();
  return {};
}

std::optional<std::string> UVLMonster::traitsDescription() const {
  std::vector<std::string> lines;
  for (const VLMonsterAttribute& trait : traits())
    lines.push_back(trait.readable());
  std::string text = quorin::joinedText(lines, "\r\n");
  if (const CustomPMonster* entity = stored()) {
    const std::string description = entity->monsterDescription().value_or("");
    // The blank line is added only after trait text: traits A and B with description D give
    // "A\r\nB\r\n\r\nD", and no traits give just "D".
    if (!description.empty()) text += (text.empty() ? "" : "\r\n\r\n") + description;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

std::vector<VLMonsterAction> UVLMonster::actions() const {
  if (const CustomPMonster* entity = stored()) return convertAll(entity->actions());
  if (auto record = monsterRecordOf(*this)) return record->actions();
  return {};
}

std::vector<VLMonsterAction> UVLMonster::bonusActions() const {
  if (const CustomPMonster* entity = stored()) return convertAll(entity->bonusActions());
  // Built-in monsters have no separate list of bonus actions, so they always get an empty one
  // here.
  return {};
}

std::vector<VLMonsterAction> UVLMonster::legendaryActions() const {
  if (const CustomPMonster* entity = stored()) return convertAll(entity->legendaryActions());
  if (auto record = monsterRecordOf(*this)) return record->legendaryActions();
  return {};
}

std::vector<VLMonsterAction> UVLMonster::reactions() const {
  if (const CustomPMonster* entity = stored()) return convertAll(entity->reactions());
  if (auto record = monsterRecordOf(*this)) return record->reactions();
  return {};
}

std::vector<VLMonsterAction> UVLMonster::allActions() const {
  std::vector<VLMonsterAction> all;
  // For a built-in monster this method builds the stat block four times: for the traits, actions,
  // reactions and legendary actions. `collectSpells` relies on the traits being included, since
  // spellcasting is often one of them.
  for (const VLMonsterAttribute& trait : traits())
    all.push_back(trait.action());
  for (auto part : {&UVLMonster::actions, &UVLMonster::bonusActions, &UVLMonster::reactions,
                    &UVLMonster::legendaryActions}) {
    // The list is named so that both iterators come from the same vector; calling the member twice
    // would pair the begin of one temporary with the end of another.
    auto entries = (this->*part)();
    all.insert(all.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
  }
  return all;
}

// Read from the names where they are kept: converting every action, and the built-in stat block
// built anew for each list, cost a card's tap more than the rest of its actions.
bool UVLMonster::isSpellcaster() const {
  if (const CustomPMonster* entity = stored()) {
    for (const std::vector<CustomPMonsterAction*>& entries :
         {entity->monsterTraits(), entity->actions(), entity->bonusActions(), entity->reactions(),
          entity->legendaryActions()})
      if (std::ranges::any_of(entries, [](const CustomPMonsterAction* entry) {
            // An entry without a name counts as an empty name and cannot match.
            return isAlive(entry) && namesSpellcasting(entry->name().value_or(""));
          }))
        return true;
    return false;
  }
  // Built once and searched four times. Bonus actions are not searched, as `bonusActions()` gives
  // none for a built-in monster.
  const std::optional<VLMonster> record = monsterRecordOf(*this);
  if (!record) return false;
  const auto named = [](const auto& entry) { return namesSpellcasting(entry.name()); };
  return std::ranges::any_of(record->monsterTraits(), named) ||
         std::ranges::any_of(record->actions(), named) || std::ranges::any_of(record->reactions(), named) ||
         std::ranges::any_of(record->legendaryActions(), named);
}

std::string UVLMonster::legendaryActionDescription() const {
  if (const CustomPMonster* entity = anyStored()) {
    // An empty stored text counts as missing, so the standard sentence is used for it too.
    const std::string stored = entity->legendaryActionDescription().value_or("");
    if (!stored.empty()) return stored;
  }
  // Read once because the sentence uses it twice; a monster without a name appears there as
  // "error".
  const std::string monsterName = name();
  return "The " + monsterName +
         " can take 3 legendary actions, choosing from the options below. Only one legendary action option "
         "can be used at a time and only at the end of another creature\u2019s turn. The " +
         monsterName + " spent legendary actions at the start of its turn.";
}

void repairOldStoredMonsters() {
  using platform::store::Predicate;
  const auto lacking = [](CustomPMonster::Key key) {
    return Predicate::compare(key, Predicate::Comparison::equal, platform::store::Argument{});
  };
  bool repaired = false;
  // The fetch takes monsters lacking either record, so the loop tests each record again and leaves
  // one that is already there untouched.
  for (CustomPMonster* monster : fetchSortedByName<CustomPMonster>(
           lacking(CustomPMonster::Key::sizes) || lacking(CustomPMonster::Key::alignments),
           NameOrder::ascending, "error fetching monsters to repair")) {
    // The setter stands to the left of `||` on purpose: with `repaired` first, the first success
    // would short-circuit the expression and no later record would be made.
    if (!isAlive(monster->sizes()))
      repaired = setStoredSizes(sizesFromText(*monster), *monster).ok() || repaired;
    if (!isAlive(monster->alignments()))
      repaired = setStoredAlignments(alignmentsFromText(*monster), *monster).ok() || repaired;
  }
  // One save covers the whole batch, and nothing is saved when no record could be set.
  if (repaired) CoreDataStack::saveContext();
}

// Reads the single stored text and not the flag record, so unlike `alignments()` it never repairs
// or saves.
std::optional<DnDAlignment> UVLMonster::alignment() const {
  if (const CustomPMonster* entity = anyStored())
    return DnDAlignment::actions{}.getAlignmentFrom(entity->alignment());
  if (auto record = monsterRecordOf(*this); record && !record->alignments().empty())
    return record->alignments().front();
  return std::nullopt;
}

std::vector<DnDAlignment> UVLMonster::alignments() const {
  if (CustomPMonster* entity = anyStored()) {
    // A live record is taken at its word even when it has no flags set; an empty list from it does
    // not start another repair.
    if (const CustomPAlignment* flags = entity->alignments(); isAlive(flags)) return toAlignments(*flags);
    return repairAlignments(*entity);
  }
  if (auto record = monsterRecordOf(*this)) return record->alignments();
  return {};
}

std::string UVLMonster::sizeTypeAlignment() const {
  return fromSizeTypeAlignment(*this, anyStored() != nullptr, sizeTypeAlignmentText);
}

std::string UVLMonster::capitalizedSizeTypeAlignment() const {
  return fromSizeTypeAlignment(*this, anyStored() != nullptr, capitalizedSizeTypeAlignmentText);
}

std::optional<std::int64_t> UVLMonster::hitPoints() const {
  if (const CustomPMonster* entity = stored()) return entity->hp();
  if (auto record = monsterRecordOf(*this)) return record->hp();
  return std::nullopt;
}

std::shared_ptr<VLDice> UVLMonster::hitDice() const {
  if (const CustomPMonster* entity = stored()) {
    const VLCDDice* dice = entity->hpDice();
    // Lost dice give null, which `hitPointsText()` takes as a sign to write the hit points alone.
    if (!isAlive(dice)) return nullptr;
    // A fresh copy of the stored numbers, so changing it does not change the entity.
    return std::make_shared<VLDice>(dice->num(), dice->type(), dice->base());
  }
  if (auto record = monsterRecordOf(*this)) return record->hpDice();
  return nullptr;
}

std::string UVLMonster::hitPointsText() const {
  if (const CustomPMonster* entity = stored()) {
    const std::string hp = std::to_string(entity->hp());
    const auto dice = hitDice();
    return dice ? hp + " (" + dice->readable() + ")" : hp;
  }
  if (auto record = monsterRecordOf(*this))
    return std::to_string(record->hp()) + " (" + record->hpDice()->readable() + ")";
  return noneText;
}

std::string UVLMonster::speedText() const {
  if (stored()) {
    const auto values = movementValues();
    // The indexes follow `movementValues()`: 1 climb, 2 fly, 3 hover, 4 burrow, 5 swim. The
    // built-in branch below lists its movements in another order, so the same speeds can read
    // differently for the two sources.
    return speedLine(values[0], {{"climb", values[1]},
                                 {"fly", values[2]},
                                 {"hover", values[3]},
                                 {"burrow", values[4]},
                                 {"swim", values[5]}});
  }
  if (auto record = monsterRecordOf(*this)) {
    const auto& movement = record->movement();
    return speedLine(movement.speed(), {{"fly", movement.fly()},
                                        {"climb", movement.climb()},
                                        {"burrow", movement.burrow()},
                                        {"swim", movement.swim()},
                                        {"hover", movement.hover()}});
  }
  return noneText;
}

std::string UVLMonster::armorClassText() const {
  if (const CustomPMonster* entity = stored()) return withNote(entity->ac(), armorClassNote());
  // The note comes from the record at hand; calling `armorClassNote()` here would build the stat
  // block a second time.
  if (auto record = monsterRecordOf(*this)) return withNote(record->ac(), record->acString());
  return noneText;
}

std::string UVLMonster::armorClassNote() const {
  if (const CustomPMonster* entity = stored()) return entity->armorClassNote().value_or("");
  if (auto record = monsterRecordOf(*this)) return record->acString();
  return "";
}

std::optional<DnDSizes> UVLMonster::size() const {
  if (const CustomPMonster* entity = anyStored()) {
    // Going through `sizes()` means that even this single value can trigger a repair and a save.
    const auto all = sizes();
    if (!all.empty()) return all.front();
    // Reached when the record names no size; the old single text then decides.
    return DnDSizes::actions{}.getSizeFrom(entity->size());
  }
  if (auto record = monsterRecordOf(*this); record && !record->sizes().empty())
    return record->sizes().front();
  return std::nullopt;
}

std::vector<DnDSizes> UVLMonster::sizes() const {
  if (CustomPMonster* entity = anyStored()) {
    if (const VLCDFilterSize* flags = entity->sizes(); isAlive(flags)) return toSizes(*flags);
    return repairSizes(*entity);
  }
  if (auto record = monsterRecordOf(*this)) return record->sizes();
  // With no source this list still holds one entry, tiny, while `size()` gives none.
  return {DnDSizes::tiny};
}

std::vector<std::int64_t> UVLMonster::stats() const {
  if (const CustomPMonster* entity = stored()) {
    const VLCDStats* scores = entity->stats();
    // Missing scores read as zero, which `dexterityModifier()` turns into -5.
    if (!isAlive(scores)) return std::vector<std::int64_t>(6, 0);
    return {scores->str(), scores->dex(), scores->con(), scores->int_(), scores->wis(), scores->chr()};
  }
  if (auto record = monsterRecordOf(*this)) {
    const auto& scores = record->stats();
    return {scores.str(), scores.dex(), scores.con(), scores.int_(), scores.wis(), scores.chr()};
  }
  return std::vector<std::int64_t>(6, 0);
}

std::int64_t UVLMonster::dexterityModifier() const {
  // Rounds down, also below ten: 15 gives 2.5 and so 2, while 9 gives -0.5 and so -1, where
  // integer division would give 0. Index 1 is dexterity in the order of `stats()`.
  return static_cast<std::int64_t>(std::floor((static_cast<double>(stats()[1]) - 10.0) / 2.0));
}

std::vector<UVLTag> UVLMonster::tags() const {
  if (const CustomPMonster* entity = stored()) {
    auto tags = tagsFrom(entity->tags());
    // Added on each read, after the entity's own tags, so the kind tag need not be stored with the
    // monster.
    tags.push_back(UVLTag{false, quorin::DnDTags::typeMonster, nullptr});
    return tags;
  }
  if (isCustom || !monster) return {};
  // Built-in monsters declare no tags of their own.
  return makeTags({quorin::DnDTags::hardcodedContent, quorin::DnDTags::typeMonster});
}

std::shared_ptr<quorin::VLSource> UVLMonster::source() const {
  if (const CustomPMonster* entity = stored()) return getSourceFrom(entity->source());
  // A home-made wrapper without a live entity has no source, even if a built-in case is set.
  if (isCustom || !monster) return nullptr;
  return std::make_shared<quorin::VLSource>(quorin::DnDBooks::systemReferenceDocument,
                                            quorin::DnDSourceType::canon);
}

std::optional<quorin::DnDSourceType> UVLMonster::sourceType() const {
  const auto converted = source();
  // `source()` can return null, which must be tested before its type is read.
  return converted ? converted->sourceType : std::nullopt;
}

std::size_t UVLMonster::hashValue() const {
  // Must use the same key as `operator==`, or equal monsters could land in different buckets. The
  // hash follows the name, so renaming a stored monster while its wrapper is a key in a hashed
  // container makes that key unfindable.
  return std::hash<std::string>()(normalisedName(name()));
}

// " Wolf" equals "wolf", also across a built-in and a home-made monster. Wrappers with no source
// are all named "error" and so equal one another.
bool operator==(const UVLMonster& lhs, const UVLMonster& rhs) {
  return normalisedName(lhs.name()) == normalisedName(rhs.name());
}

} // namespace velmora
