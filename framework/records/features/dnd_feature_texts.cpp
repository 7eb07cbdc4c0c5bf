// The texts of the built-in features: the rules text, the readable block, search words and tags.

#include "framework/data/classes/dnd_features.h"

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/models/vl_equipment.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/text_helpers.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace quorin {

namespace {

// A row supplies its own text or names an item to borrow from; when an item is set, description
// ignores the text.
struct FeatureTextRow {
  /// Empty when the feature takes its magic item's text.
  std::string_view text;
  std::optional<DnDEquipment::Case> item;
};

// Indexed by DnDFeatures::Case.
constexpr auto kTexts = std::to_array<FeatureTextRow>({
#include "framework/data/classes/dnd_feature_texts.inc"
});
// Holds only while twinned is the last case and cases count up from zero. It catches a missing or
// extra row, but not two rows in the wrong order.
static_assert(kTexts.size() == static_cast<std::size_t>(DnDFeatures::twinned) + 1, "one text per case");

constexpr std::array<DnDFeatures::Case, 7> kDarkvisionTraits{
    DnDFeatures::dwarvenDarkvision, DnDFeatures::elvenDarkvision,   DnDFeatures::gnomishDarkvision,
    DnDFeatures::halfElfDarkvision, DnDFeatures::halfOrcDarkvision, DnDFeatures::tieflingDarkvision,
    DnDFeatures::darkvision};

// An item that is not a magic item has no text to lend.
std::string itemDescriptionOf(DnDEquipment item) {
  // Kept in a local because the pointer taken below points into it.
  const VLEquipment record = item.object();
  const auto* magicItem =
      std::get_if<std::shared_ptr<VLMagicItem>>(&static_cast<const VLEquipment::Record&>(record));
  // Covers both another kind of equipment and an empty pointer; either gives an empty string.
  if (!magicItem || !*magicItem) return {};
  return (*magicItem)->itemDescription;
}

} // namespace

std::string DnDFeatures::description() const {
  const FeatureTextRow& row = kTexts[static_cast<std::size_t>(value())];
  if (row.item) return itemDescriptionOf(*row.item);
  return std::string(row.text);
}

std::string DnDFeatures::readable() const {
  std::string block = proper();
  // Features without a level show the name alone, as in "Darkvision"; with one it reads "Rage -
  // Level 1".
  if (const std::optional<std::int64_t> gained = level()) block += " - Level " + std::to_string(*gained);
  block += kTextLineBreak;
  block += description();
  return block;
}

std::vector<std::string> DnDFeatures::keywords() const {
  return keywordsFromName(proper());
}

std::vector<DnDTags> DnDFeatures::tags() const {
  // The seven traits share one tag; other features get an empty list.
  for (DnDFeatures::Case trait : kDarkvisionTraits) {
    if (trait == value()) return {DnDTags::darkvision};
  }
  return {};
}

std::string DnDFeatures::actions::getReadableStringFor(const std::vector<DnDFeatures>& features) const {
  std::string joined;
  for (std::size_t position = 0; position < features.size(); ++position) {
    // Two breaks leave a blank line between blocks, with none before the first or after the last.
    // An empty list gives an empty string.
    if (position > 0) (joined += kTextLineBreak) += kTextLineBreak;
    joined += features[position].readable();
  }
  return joined;
}

} // namespace quorin
