/*
 * Turns a configured roll into display texts, and into JSON and back. The texts are assembled from
 * the dice text, the damage type part and additionsText, with the fixed damage optionally wrapped
 * around them. fromDictionary reads the optional keys through the valueAt helpers, which turn a
 * missing or wrong-kind value into an absent field, and dict writes the same keys, so a new field
 * has to be added to both as well as to clone and description. The constructors and setDice
 * replace a null dice pointer, and the other methods dereference it unchecked.
 */
#include "framework/models/vl_dice_roll.h"

#include "framework/models/decoding_error.h"
#include "framework/models/model_description.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

// Indexed by the proficiency factor in halves: proficiency 2, half 1, expertise 2.
constexpr std::array<std::string_view, 6> kProficiencyTexts{
    "",
    " + 0.5x Prof. Bonus",
    " + 1x Prof. Bonus",
    " + 1.5x Prof. Bonus",
    " + 2x Prof. Bonus",
    " + 2.5x Prof. Bonus",
};

// Indexed by DnDStats::Case; `any` adds nothing.
constexpr std::array<std::string_view, 7> kModifierTexts{
    " + Str Mod", " + Dex Mod", " + Con Mod", " + Int Mod", " + Wis Mod", " + Chr Mod", "",
};

// Only the number of texts is checked; their order must also follow the values of DnDStats::Case,
// since additionsText indexes the table with them.
static_assert(kModifierTexts.size() == DnDStats::any + 1, "one text per ability");

bool isSet(const std::optional<bool>& flag) {
  return flag.value_or(false);
}

/// Kinds that are not damage read without " Damage".
bool readsWithoutDamage(DnDDamageTypes type) {
  return type == DnDDamageTypes::hitpoints || type == DnDDamageTypes::healing ||
         type == DnDDamageTypes::charges;
}

std::string damageTypePart(DnDDamageTypes type, bool shortForm) {
  // The part brings its own leading space, so callers join it directly; type none adds neither
  // space nor word.
  if (type == DnDDamageTypes::none) return "";
  if (shortForm || readsWithoutDamage(type)) return " " + type.proper();
  return " " + type.proper() + " Damage";
}

/// The stat a stored modifier index stands for: -1 is `any`; otherwise the ability whose index is
/// the magnitude of the number, none outside -5…5.
std::optional<DnDStats> statFromModifierIndex(std::int64_t index) {
  // -1 has to be caught first: stat works on the magnitude and would read it as dexterity, index
  // 1.
  if (index == DnDStats(DnDStats::any).index()) return DnDStats::any;
  return stat(index);
}

// The reader returns an optional itself, so a missing key and a value it refuses look the same to
// the caller.
template <typename Value, typename Read>
std::optional<Value> valueAt(const nlohmann::json& dictionary, const char* key, Read read) {
  const auto found = dictionary.find(key);
  if (found == dictionary.end()) return std::nullopt;
  return read(*found);
}

std::optional<std::int64_t> wholeNumberAt(const nlohmann::json& dictionary, const char* key) {
  return valueAt<std::int64_t>(dictionary, key,
                               [](const nlohmann::json& value) { return wholeNumber(value); });
}

std::optional<bool> truthValueAt(const nlohmann::json& dictionary, const char* key) {
  return valueAt<bool>(dictionary, key, [](const nlohmann::json& value) -> std::optional<bool> {
    // Only JSON booleans count; 1 and "true" leave the flag absent.
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
  });
}

/// The list only when every entry is a whole number; entries that name no stat are skipped.
std::optional<std::vector<DnDStats>> modsAt(const nlohmann::json& dictionary) {
  return valueAt<std::vector<DnDStats>>(
      dictionary, "mods", [](const nlohmann::json& value) -> std::optional<std::vector<DnDStats>> {
        if (!value.is_array()) return std::nullopt;
        std::vector<DnDStats> stats;
        for (const nlohmann::json& entry : value) {
          const auto index = wholeNumber(entry);
          // One entry that is not a whole number drops the entire list, so [0, "1"] leaves the
          // field absent, while [-3, 6, -6, 2] skips the two sixes and gives intelligence and
          // constitution.
          if (!index) return std::nullopt;
          if (const auto found = statFromModifierIndex(*index)) stats.push_back(*found);
        }
        return stats;
      });
}

std::optional<DnDDamageTypes> damageTypeAt(const nlohmann::json& dictionary) {
  return valueAt<DnDDamageTypes>(
      dictionary, "type", [](const nlohmann::json& value) -> std::optional<DnDDamageTypes> {
        if (!value.is_string()) return std::nullopt;
        return DnDDamageTypes::actions().getDamageTypeFrom(value.get<std::string>());
      });
}

std::string additionsText(const VLDiceRoll& roll) {
  // Counts half bonuses so that the sum can index the table: proficiency with half gives 2 + 1 =
  // 3, " + 1.5x Prof. Bonus". All three flags give 5, the last entry, so the index stays in range.
  const std::size_t halves =
      (isSet(roll.proficiency) ? 2 : 0) + (isSet(roll.halfMod) ? 1 : 0) + (isSet(roll.expertise) ? 2 : 0);
  std::string text(kProficiencyTexts[halves]);
  if (isSet(roll.spellAttackBonus)) text += " + Spell Atk Bonus";
  for (DnDStats stat : roll.mods.value_or(std::vector<DnDStats>{}))
    text += kModifierTexts[static_cast<std::size_t>(stat.value())];
  return text;
}

std::string withStandardDamage(const std::optional<std::int64_t>& standardDamage, const std::string& text) {
  // Presence decides, so a fixed damage of 0 still reads "0 (...)".
  if (!standardDamage) return text;
  return std::to_string(*standardDamage) + " (" + text + ")";
}

/// Rolls always hold a dice expression; a null one becomes an empty expression.
} // namespace

// The given dice object is kept, not copied, so rolls built from one object share later changes to
// it.
VLDiceRoll::VLDiceRoll(std::shared_ptr<VLDice> dice, DnDDamageTypes type,
                       std::optional<std::int64_t> spellLevel, std::optional<std::int64_t> level,
                       std::optional<std::int64_t> slotLevel, std::optional<std::int64_t> classLevel,
                       std::optional<bool> proficiency, std::optional<bool> halfMod,
                       std::optional<bool> expertise, std::optional<bool> spellAttackBonus,
                       std::optional<std::int64_t> colorIndex, std::optional<std::vector<DnDStats>> mods)
    : dice(diceOrEmpty(std::move(dice))), type(type), spellLevel(spellLevel), level(level),
      slotLevel(slotLevel), classLevel(classLevel), proficiency(proficiency), halfMod(halfMod),
      expertise(expertise), spellAttackBonus(spellAttackBonus), colorIndex(colorIndex),
      mods(std::move(mods)) {}

VLDiceRoll::VLDiceRoll(std::shared_ptr<VLDice> dice, DnDDamageTypes type,
                       std::optional<std::int64_t> standardDamage)
    : dice(diceOrEmpty(std::move(dice))), type(type), standardDamage(standardDamage) {}

std::shared_ptr<VLDiceRoll> VLDiceRoll::fromDictionary(const nlohmann::json& dictionary) {
  if (!dictionary.is_object() || dictionary.empty()) return nullptr;
  const auto diceEntry = dictionary.find("dice");
  if (diceEntry == dictionary.end()) return nullptr;
  auto dice = VLDice::fromDictionary(*diceEntry);
  const auto type = damageTypeAt(dictionary);
  // Dice and type are required, so either failing refuses the whole roll; the optional keys below
  // can at worst end up absent.
  if (!dice || !type) return nullptr;
  auto roll = std::make_shared<VLDiceRoll>(
      std::move(dice), *type, wholeNumberAt(dictionary, "spellLevel"), wholeNumberAt(dictionary, "level"),
      wholeNumberAt(dictionary, "slotLevel"), wholeNumberAt(dictionary, "classLevel"),
      truthValueAt(dictionary, "proficiency"), truthValueAt(dictionary, "halfMod"),
      truthValueAt(dictionary, "expertise"), truthValueAt(dictionary, "spellAttackBonus"),
      wholeNumberAt(dictionary, "colorIndex"), modsAt(dictionary));
  // Read back what `dict()` writes, or a monster attack would lose its fixed damage on a round trip.
  roll->standardDamage = wholeNumberAt(dictionary, "standardDamage");
  return roll;
}

void VLDiceRoll::setProf(bool prof, bool exp, bool half) {
  proficiency = prof;
  expertise = exp;
  halfMod = half;
}

void VLDiceRoll::setDice(std::shared_ptr<VLDice> newDice) {
  dice = diceOrEmpty(std::move(newDice));
}

void VLDiceRoll::combine(std::int64_t base) {
  dice->add(base);
}

std::shared_ptr<VLDiceRoll> VLDiceRoll::clone() const {
  auto copy =
      std::make_shared<VLDiceRoll>(dice->clone(), type, spellLevel, level, slotLevel, classLevel, proficiency,
                                   halfMod, expertise, spellAttackBonus, colorIndex, mods);
  // The long constructor takes no standard damage, so it is carried over by hand; without this
  // line the copy would lose the "7 (...)" form.
  copy->standardDamage = standardDamage;
  return copy;
}

std::string VLDiceRoll::readable() const {
  return dice->readable() + damageTypePart(type, false) + additionsText(*this);
}

std::string VLDiceRoll::shortReadable() const {
  return dice->readable() + damageTypePart(type, true) + additionsText(*this);
}

std::string VLDiceRoll::readableCritical() const {
  // Only the dice count doubles; the flat number and the added bonuses are worded as in a normal
  // roll.
  return dice->readableCritical() + damageTypePart(type, false) + additionsText(*this);
}

std::string VLDiceRoll::standardDamageReadable() const {
  return withStandardDamage(standardDamage, readable());
}

std::string VLDiceRoll::standardDamageShortReadable() const {
  return withStandardDamage(standardDamage, shortReadable());
}

std::string VLDiceRoll::description() const {
  return modelDescription({
      {"dice", textDescription(dice)},
      {"type", textDescription(type)},
      {"spellLevel", textDescription(spellLevel)},
      {"level", textDescription(level)},
      {"slotLevel", textDescription(slotLevel)},
      {"classLevel", textDescription(classLevel)},
      {"proficiency", textDescription(proficiency)},
      {"halfMod", textDescription(halfMod)},
      {"expertise", textDescription(expertise)},
      {"spellAttackBonus", textDescription(spellAttackBonus)},
      {"colorIndex", textDescription(colorIndex)},
      {"mods", textDescription(mods)},
      {"standardDamage", textDescription(standardDamage)},
  });
}

nlohmann::json VLDiceRoll::dict() const {
  nlohmann::json dictionary = nlohmann::json::object();
  dictionary["dice"] = dice->dict();
  // Written as the display name, which damageTypeAt reads back; type none is written too, because
  // fromDictionary refuses a dictionary without a type.
  dictionary["type"] = type.proper();
  const auto putIfPresent = [&dictionary](const char* key, const auto& value) {
    // Tests whether the optional holds a value, not the value itself, so false and 0 are written
    // and stay distinct from absent.
    if (value) dictionary[key] = *value;
  };
  putIfPresent("spellLevel", spellLevel);
  putIfPresent("level", level);
  putIfPresent("slotLevel", slotLevel);
  putIfPresent("classLevel", classLevel);
  putIfPresent("proficiency", proficiency);
  putIfPresent("halfMod", halfMod);
  putIfPresent("expertise", expertise);
  putIfPresent("spellAttackBonus", spellAttackBonus);
  putIfPresent("colorIndex", colorIndex);
  // A present but empty list is written as [], so it does not come back as absent; `any` is
  // written as its index -1.
  if (mods) {
    nlohmann::json indexes = nlohmann::json::array();
    for (DnDStats stat : *mods)
      indexes.push_back(stat.index());
    dictionary["mods"] = indexes;
  }
  putIfPresent("standardDamage", standardDamage);
  return dictionary;
}

} // namespace quorin
