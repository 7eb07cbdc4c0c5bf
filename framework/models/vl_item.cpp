/*
 * Builds a gear record and renders it as text. The constructor takes the ten fixed values; the two
 * flags and the starting contents keep their header defaults until a holder of the shared object
 * sets them. For the text, fields become name and value pairs that modelDescription puts together,
 * with a local helper for the contents.
 */
#include "framework/models/vl_item.h"

#include "framework/models/model_description.h"

namespace quorin {

namespace {

// An absent list gives the nil text, while a present but empty one is described as an empty list.
// A count of 10 with an item whose raw value is "torch" becomes "(10, torch)".
std::string describeContents(const std::optional<std::vector<VLItem::ContainerEntry>>& contents) {
  if (!contents) return std::string(kNilDescription);
  std::vector<std::string> entries;
  for (const auto& [count, item] : *contents)
    entries.push_back("(" + std::to_string(count) + ", " + item.rawValue() + ")");
  return textDescription(entries);
}

} // namespace

VLItem::VLItem(std::string proper, std::string itemDescription, DnDRarity rarity,
               std::optional<double> weight, std::optional<std::int64_t> cost,
               std::optional<DnDCurrency> currency,
               std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> roll, std::optional<double> speed,
               std::optional<std::string> speedUnit, std::optional<std::int64_t> carryingCapacity)
    : proper(std::move(proper)), itemDescription(std::move(itemDescription)), rarity(rarity), weight(weight),
      cost(cost), currency(currency), roll(std::move(roll)), speed(speed), speedUnit(std::move(speedUnit)),
      carryingCapacity(carryingCapacity) {}

std::string VLItem::description() const {
  // The last three fields can change after creation and are read at call time, so two calls on one
  // item may differ.
  return modelDescription({{"proper", proper},
                           {"itemDescription", itemDescription},
                           {"rarity", textDescription(rarity)},
                           {"weight", textDescription(weight)},
                           {"cost", textDescription(cost)},
                           {"currency", textDescription(currency)},
                           {"roll", textDescription(roll)},
                           {"speed", textDescription(speed)},
                           {"speedUnit", textDescription(speedUnit)},
                           {"carryingCapacity", textDescription(carryingCapacity)},
                           {"isTool", textDescription(isTool)},
                           {"isContainer", textDescription(isContainer)},
                           {"startingContainerItems", describeContents(startingContainerItems)}});
}

} // namespace quorin
