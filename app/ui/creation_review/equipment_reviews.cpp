/*
 * Builds the review shown for a weapon, a piece of armor, an item or a magic item: a card with
 * title, kind, icon, color and source badge, then titled rows of text. Each overload first looks
 * up the stored custom record through liveEntity. Weapon, armor and magic item give no review
 * without it, while the item overload always gives one, because built-in items have no such
 * record. Row values come partly from the stored record and partly from the wrapper around it, and
 * the helpers above the overloads turn both into display text with a fallback for missing values.
 */
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/creation_review/creation_reviews.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/stored/stored_source.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_equipment.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_source_type.h"
#include "framework/support/text_helpers.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::nonBlank;
using quorin::ZiVUzeri;

// Fills only what the four equipment cards share. The badge, and the second color of magic items,
// must be set by the caller afterwards. Strings and icon are taken by value and moved into the
// card.
ReviewCard equipmentCard(std::string title, std::string kind, platform::graphics::Image icon, Color color) {
  ReviewCard card;
  card.title = std::move(title);
  card.subtitle2 = std::move(kind);
  card.icon = std::move(icon);
  card.color = color;
  return card;
}

// Accepts any wrapper that has costValue() and costCurrency(), so the four overloads share one
// cost format without a common base class.
template <class Wrapper>
std::string cost(const Wrapper& wrapper) {
  return costText(wrapper.costValue(), std::string(wrapper.costCurrency().rawValue()));
}

// Puts one roll on each line. Null pointers are skipped before joining, so a list holding only
// nulls reads "None", just like an empty list.
std::string rollsText(const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls) {
  std::vector<std::string> lines;
  for (const auto& roll : rolls)
    if (roll) lines.push_back(roll->readable());
  return nonBlank(quorin::joinedText(lines, "\r\n"), "None");
}

// The lowercase "error" marks a value that could not be determined. Enumeration needs a rawValue()
// from which a std::string can be built.
template <class Enumeration>
std::string rawValueOrError(const std::optional<Enumeration>& value) {
  return value ? firstLetterUpper(std::string(value->rawValue())) : "error";
}

// Text that getRarityFrom cannot resolve counts as common, so the Rarity row always has a value to
// show.
quorin::DnDRarity storedRarity(const std::optional<std::string>& text) {
  return quorin::DnDRarity::actions().getRarityFrom(text).value_or(quorin::DnDRarity::common);
}

// Checks run from most to least specific: a bonus armor shows only its bonus, then an unset base
// is reported, then the dexterity suffix is chosen. For example, ac 14 with index 2 gives "Base",
// a line break and "14 + DEX Modifier (MAX +2)".
std::string armorClassText(const CustomPArmor& armor) {
  static const std::array<std::string, 3> dexterity{"No DEX Bonus", "+ DEX Modifier",
                                                    "+ DEX Modifier (MAX +2)"};
  // Zero stands for "not set" here, as it does for the base value below. A negative bonus is not
  // zero, so it is still shown with its sign.
  if (armor.hasBonusAC())
    return armor.bonusAC() != 0 ? "Bonus\r\n" + quorin::signedText(armor.bonusAC()) : "Bonus\r\n❌ AC not set";
  if (armor.ac() == 0) return "Base\r\n❌ AC not set";
  const std::string base = "Base\r\n" + std::to_string(armor.ac());
  const auto index = armor.dexBonusTypeIndex();
  // Only 1 and 2 add a suffix. Index 0 and any value outside the table return the plain base,
  // which also keeps the array access in bounds.
  if (index == 1 || index == 2) return base + " " + dexterity[static_cast<std::size_t>(index)];
  return base;
}

// What an item of a magic item's base kind is: "Any common armor", one named, or a count.
std::string baseItemsText(bool anyVariant, const std::optional<std::vector<UVLEquipment>>& items,
                          const std::string& word) {
  // The any-variant flag wins over the list, so items that are still selected do not show while it
  // is set.
  if (anyVariant) return "Any common " + word;
  // A missing list and an empty one both count as zero and lead to the "not selected" text.
  const std::size_t count = items ? items->size() : 0;
  if (count == 0) return "❌ No " + word + " selected";
  // front() is valid here because the count is exactly one.
  if (count == 1) return firstLetterUpper(word) + " - " + items->front().name();
  // The plural is formed by adding "s" to the word, so three weapons read "3 different weapons". A
  // new word passed in must form its plural the same way.
  return std::to_string(count) + " different " + word + "s";
}

// The base type decides where the text comes from: armor and weapon bases describe their base
// items, and every other base falls through to the item's own type. The caller has already checked
// that the base type exists.
std::string magicItemTypeText(const UVLMagicItem& magicItem, const CustomPMagicItem& stored,
                              quorin::DnDMagicItemType baseType) {
  using Type = quorin::DnDMagicItemType;
  if (baseType == Type::armor)
    return baseItemsText(stored.isAnyVariant(), magicItem.baseArmorItems(), "armor");
  if (baseType == Type::weapon)
    return baseItemsText(stored.isAnyVariant(), magicItem.baseWeaponItems(), "weapon");
  const auto itemType = magicItem.itemType();
  if (!itemType) return "❌ No type selected";
  // This type has its own wording; the others show their raw value with a capital first letter.
  if (*itemType == Type::magical) return "Magical Item";
  return firstLetterUpper(std::string(itemType->rawValue()));
}

} // namespace

std::optional<CreationReview> reviewOf(const UVLWeapon& weapon) {
  const CustomPWeapon* stored = liveEntity(weapon.customWeapon);
  // Everything below dereferences stored, so this check has to stay ahead of the first use.
  if (stored == nullptr) return std::nullopt;
  const auto source = getSourceFrom(stored->source());
  CreationReview review;
  review.card =
      equipmentCard(stored->name().value_or(""), "Weapon", weapon.icon(), Color::fromRgb255(213, 82, 55));
  review.card.badge = sourceBadge(source);
  // The two halves fall back separately, so a weapon with a known range but no complexity still
  // shows the range after "error".
  review.add("Weapon Type", rawValueOrError(weapon.complexity()) + " " + rawValueOrError(weapon.range()));
  review.add("Weight", weightText(weapon.weight(), true));
  review.add("Cost", cost(weapon));
  review.add("To-Hit Abilities",
             nonBlank(quorin::shortStringFromStatsArray(weapon.toHitAbilities()), "None"));
  review.add("Damage", rollsText(weapon.damageDice()));
  review.add("Properties", nonBlank(weapon.propertiesText(), "None"));
  // Here the wrapper supplies the rarity, whereas the armor and item overloads parse the stored
  // text through storedRarity.
  review.add("Rarity", weapon.rarity().proper());
  // The stored free text called properties is shown under this title; the Properties row above
  // uses the wrapper's own text.
  review.add("Additional Information", orFallback(stored->properties(), "None"));
  review.add("Source", sourceText(source));
  return review;
}

std::optional<CreationReview> reviewOf(const UVLArmor& armor) {
  const CustomPArmor* stored = liveEntity(armor.customArmor);
  if (stored == nullptr) return std::nullopt;
  const auto source = getSourceFrom(stored->source());
  const auto type = armor.armorType();
  CreationReview review;
  // The icon is the same for all armor, unlike weapons, which bring their own.
  review.card = equipmentCard(stored->name().value_or(""), "Armor", ZiVUzeri(ZiVUzeri::paladin).icon(),
                              Color::fromRgb255(53, 115, 195));
  review.card.badge = sourceBadge(source);
  // An armor type that cannot be determined shows "error" instead of dropping the row.
  review.add("Armor Type", type ? type->proper() : "error");
  review.add("Armor Class", armorClassText(*stored));
  review.add("Weight", weightText(stored->weight(), true));
  review.add("Cost", cost(armor));
  // The flag decides, not the number: a stored requirement of 15 is mentioned only while
  // hasStrengthRequirement() is true.
  review.add("Strength Requirements", stored->hasStrengthRequirement()
                                          ? "You MUST HAVE " + std::to_string(stored->strengthRequirement()) +
                                                " strength to wear this armor."
                                          : "There is NO strength requirement to wear this armor.");
  review.add("Stealth Disadvantage",
             stored->hasStealthDisadvantage()
                 ? "While wearing this armor, you have disadvantage on stealth checks."
                 : "While wearing this armor, you roll normally on your stealth checks.");
  review.add("Rarity", storedRarity(stored->rarity()).proper());
  review.add("Additional Information", orFallback(stored->properties(), "None"));
  review.add("Source", sourceText(source));
  return review;
}

std::optional<CreationReview> reviewOf(const UVLItem& item) {
  // The custom record is consulted only for custom items, so stored stays null for built-in ones
  // and must be checked before use.
  const CustomPItem* stored = item.isCustom ? liveEntity(item.customItem) : nullptr;
  std::shared_ptr<quorin::VLSource> source;
  std::string title;
  quorin::DnDRarity rarity = quorin::DnDRarity::common;
  // There are three cases: a built-in item, a custom item with its record, and a custom item whose
  // record is not available. The last keeps an empty title, a null source and common rarity, and
  // still gets a review.
  if (!item.isCustom) {
    source = builtInSource();
    // A built-in item without its payload keeps the empty title.
    if (item.item) title = item.item->object().proper();
  } else if (stored != nullptr) {
    source = getSourceFrom(stored->source());
    title = stored->name().value_or("");
    rarity = storedRarity(stored->rarity());
  }
  CreationReview review;
  review.card = equipmentCard(title, item.isTool() ? "Tool" : "Item", ZiVUzeri(ZiVUzeri::wizard).icon(),
                              Color::fromRgb255(107, 152, 63));
  review.card.badge = sourceBadge(source);
  review.add("Weight", weightText(item.weight(), true));
  review.add("Cost", cost(item));
  review.add("Dice", rollsText(item.damageDice()));
  review.add("Rarity", rarity.proper());
  review.add("Additional Information", nonBlank(item.properties(), "None"));
  review.add("Source", sourceText(source));
  return review;
}

std::optional<CreationReview> reviewOf(const UVLMagicItem& magicItem) {
  const CustomPMagicItem* stored = liveEntity(magicItem.customMagicItem);
  const auto baseType = magicItem.baseType();
  // Both are required, since the type row and the weight condition below dereference baseType.
  if (stored == nullptr || !baseType) return std::nullopt;
  const auto source = getSourceFrom(stored->source());
  const Color color = Color::fromRgb255(108, 194, 243);
  CreationReview review;
  // Unlike the other equipment cards, a blank name is replaced by a visible marker.
  review.card = equipmentCard(nonBlank(magicItem.name(), "❌ None"), "Magic Item",
                              ZiVUzeri(ZiVUzeri::sorcerer).icon(), color);
  // The second color is derived from the first, so changing the base color changes both.
  review.card.secondColor = color.darkened(20);
  review.card.badge = sourceBadge(source);
  review.add("Magic Item Type", nonBlank(magicItemTypeText(magicItem, *stored, *baseType), "None"));
  review.add("Cost", cost(magicItem));
  // Weight is listed only for the purely magical base type; magic armor and magic weapons get no
  // such row.
  if (*baseType == quorin::DnDMagicItemType::magical)
    review.add("Weight", weightText(magicItem.weight(), false));
  review.add("Properties", nonBlank(magicItem.properties(), "None"));
  review.add("Rarity", magicItem.rarity().proper());
  review.add("Attunement", magicItem.requiresAttunement()
                               ? "This magic item REQUIRES attunement to use."
                               : "This magic item DOES NOT REQUIRE attunement to use.");
  review.add("Additional Information", nonBlank(magicItem.additionalInformation(), "None"));
  review.add("Source", sourceText(source));
  return review;
}

} // namespace velmora
