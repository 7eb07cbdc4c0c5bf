/*
 * Builds a magic item record and renders it as text. The constructor moves the strings and lists
 * into const fields, so this is the one point where they can be set. The text is built afresh on
 * request from name and value pairs, which modelDescription combines.
 */
#include "framework/models/vl_magic_item.h"

#include "framework/models/model_description.h"

namespace quorin {

// In each initialiser the name before the parentheses is the field and the name inside is the
// parameter that hides it. A field added later must be initialised here too, in declaration order.
VLMagicItem::VLMagicItem(DnDMagicItemType type, std::string proper, std::string itemDescription,
                         bool attunement, DnDRarity rarity, bool wondrous, std::optional<double> weight,
                         std::optional<std::int64_t> cost, std::optional<DnDCurrency> currency,
                         std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> roll,
                         std::optional<std::vector<DnDEquipment>> equipment,
                         std::optional<std::int64_t> magicBonus,
                         std::optional<std::vector<DnDFeatures>> properties, std::optional<bool> isContainer)
    : type(type), proper(std::move(proper)), itemDescription(std::move(itemDescription)),
      attunement(attunement), rarity(rarity), wondrous(wondrous), weight(weight), cost(cost),
      currency(currency), roll(std::move(roll)), equipment(std::move(equipment)), magicBonus(magicBonus),
      properties(std::move(properties)), isContainer(isContainer) {}

// Pairs follow the declaration order that the header promises, so a new field belongs at the
// matching place. The two plain strings go in unchanged; the other values pass through
// textDescription first, optional ones included.
std::string VLMagicItem::description() const {
  return modelDescription({{"type", textDescription(type)},
                           {"proper", proper},
                           {"itemDescription", itemDescription},
                           {"attunement", textDescription(attunement)},
                           {"rarity", textDescription(rarity)},
                           {"wondrous", textDescription(wondrous)},
                           {"weight", textDescription(weight)},
                           {"cost", textDescription(cost)},
                           {"currency", textDescription(currency)},
                           {"roll", textDescription(roll)},
                           {"equipment", textDescription(equipment)},
                           {"magicBonus", textDescription(magicBonus)},
                           {"properties", textDescription(properties)},
                           {"isContainer", textDescription(isContainer)}});
}

} // namespace quorin
