/*
 * Turns the rows of a .def list into the lookup, titles, colours and pictures of the adventures.
 * The enum and the table expand the same list, so a case's value is the index of its row, and the
 * two must keep one order. `from` compares loosely against keys folded once on first use.
 * `campaignImage` joins both halves: stored text to case, then case to its cover or to the
 * campaign's own icon.
 */
#include "app/universal/adventures/dnd_campaign.h"

#include "app/store/velmora_model.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using quorin::ZiVUzeri;

struct DnDCampaignRow {
  std::string_view rawValue;
  std::string_view displayName;
  ZiVUzeri::Case cover;
  platform::graphics::Color color1;
  platform::graphics::Color color2;
};

// The `name` of an entry is both the enum constant and, as text, the raw value: curseOfStrahd is
// stored as "curseOfStrahd". Renaming an entry would leave campaigns stored under the old text
// without a match.
constexpr auto kCampaignRows = std::to_array<DnDCampaignRow>({
#define DND_CAMPAIGN_CASE(name, title, cover, r1, g1, b1, r2, g2, b2)                                        \
  {#name, title, ZiVUzeri::cover, platform::graphics::Color::fromRgb255(r1, g1, b1),                         \
   platform::graphics::Color::fromRgb255(r2, g2, b2)},
#include "app/universal/adventures/dnd_campaign.def"
#undef DND_CAMPAIGN_CASE
});

// What `from` compares: the stored key of the custom case is "Custom".
std::string lookupKey(std::string_view text) {
  return platform::foundation::trimmingWhitespaceAndNewlines(platform::foundation::lowercased(text));
}

// Each case's lookup key, in the order of the cases, made once: every tile asks.
const std::vector<std::pair<std::string, DnDCampaign>>& lookupKeys() {
  static const std::vector<std::pair<std::string, DnDCampaign>> keys = [] {
    std::vector<std::pair<std::string, DnDCampaign>> result;
    // Keys and wanted text both pass through `lookupKey`, so the stored "Custom" and a typed "
    // CUSTOM " meet at "custom".
    for (DnDCampaign adventure : DnDCampaign::allCases())
      result.emplace_back(lookupKey(adventure == DnDCampaign::custom
                                        ? std::string_view("Custom")
                                        : kCampaignRows[adventure.value()].rawValue),
                          adventure);
    return result;
  }();
  return keys;
}

} // namespace

std::optional<DnDCampaign> DnDCampaign::from(std::string_view name) {
  const std::string wanted = lookupKey(name);
  // Blank text, such as three spaces, trims to nothing and is answered without a search.
  if (wanted.empty()) return std::nullopt;
  const auto& keys = lookupKeys();
  const auto found = std::ranges::find(keys, wanted, &std::pair<std::string, DnDCampaign>::first);
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

const std::vector<DnDCampaign>& DnDCampaign::adventures() {
  static const std::vector<DnDCampaign> list = [] {
    std::vector<DnDCampaign> result;
    std::ranges::copy_if(allCases(), std::back_inserter(result),
                         [](DnDCampaign adventure) { return adventure != custom; });
    return result;
  }();
  return list;
}

const std::string& DnDCampaign::title() const {
  return displayName();
}

DnDCampaign::Appearance DnDCampaign::appearance() const {
  // Relies on row order matching case order. One cover fills both the dark and the light picture.
  const DnDCampaignRow& row = kCampaignRows[value_];
  return {title(), row.cover, row.cover, row.color1, row.color2};
}

const DnDCampaign::Index& DnDCampaign::caseIndex() {
  static const Index index(kCampaignRows);
  return index;
}

std::optional<platform::graphics::Image> campaignImage(const Campaign& campaign) {
  const auto type = campaign.campaignType();
  const auto adventure = type ? DnDCampaign::from(*type) : std::nullopt;
  if (!adventure) return std::nullopt;
  if (*adventure != DnDCampaign::custom) return adventure->appearance().image1.icon();
  // A custom campaign has no cover of its own to show; an index that yields no icon falls back to
  // `defaultCharacter`.
  const auto icon = ZiVUzeri::actions().getIconFromExpandedIndex(campaign.iconIndex());
  return icon.value_or(ZiVUzeri(ZiVUzeri::defaultCharacter)).icon();
}

} // namespace velmora
