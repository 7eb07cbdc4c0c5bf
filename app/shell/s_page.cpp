/*
 * Keeps the settings screen's layout in constant tables and answers lookups on them. Section
 * lookups share one range check, and the search for a row builds on them, so a bad section number
 * ends as an empty result or -1. Link targets come from a table of their own that knows nothing of
 * sections.
 */
#include "app/shell/s_page.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace velmora {

namespace {

using quorin::VLSocialMediaPlatform;

// The order here is the order on screen: `rate` is row 0 and `compendiumCardType` row 6.
constexpr auto kVelmoraDM = std::to_array<SPage>(
    {SPage::rate, SPage::contactUs, SPage::patchNotes, SPage::dmScreenFontSize, SPage::dmScreenTileType,
     SPage::dmScreenVisiblityOptions, SPage::compendiumCardType});
constexpr auto kConnect = std::to_array<SPage>(
    {SPage::discord, SPage::youtube, SPage::twitter, SPage::instagram, SPage::facebook, SPage::web});
constexpr auto kSPageProducts =
    std::to_array<SPage>({SPage::velmora, SPage::velmoraWeb, SPage::velmoraDice, SPage::velmoraMaps,
                          SPage::velmoraSheets, SPage::velmoraNotes, SPage::velmoraTables});
constexpr auto kOther = std::to_array<SPage>({SPage::versionNumber});

// `rows` views one of the arrays above; they last as long as the program, so a span handed out
// stays valid.
struct Section {
  std::string_view title;
  std::span<const SPage> rows;
};
// The position in this array is the section number.
constexpr std::array<Section, kSettingsSectionCount> kSPageSections{{
    {"VelmoraDM", kVelmoraDM},
    {"Connect", kConnect},
    {"Products", kSPageProducts},
    {"Other", kOther},
}};

struct LinkRow {
  SPage page;
  VLSocialMediaPlatform target;
};
// Every page of "Connect" and "Products" needs an entry; without one `SettingsVC::buildRows` would
// leave its row blank.
constexpr auto kLinks = std::to_array<LinkRow>({
    {SPage::discord, VLSocialMediaPlatform::discord},
    {SPage::youtube, VLSocialMediaPlatform::youtube},
    {SPage::twitter, VLSocialMediaPlatform::twitter},
    {SPage::instagram, VLSocialMediaPlatform::instagram},
    {SPage::facebook, VLSocialMediaPlatform::facebook},
    {SPage::web, VLSocialMediaPlatform::web},
    {SPage::velmora, VLSocialMediaPlatform::velmora},
    {SPage::velmoraWeb, VLSocialMediaPlatform::velmoraWeb},
    {SPage::velmoraDice, VLSocialMediaPlatform::velmoraDice},
    {SPage::velmoraMaps, VLSocialMediaPlatform::velmoraMaps},
    {SPage::velmoraSheets, VLSocialMediaPlatform::velmoraSheets},
    {SPage::velmoraNotes, VLSocialMediaPlatform::velmoraNotes},
    {SPage::velmoraTables, VLSocialMediaPlatform::velmoraTables},
});

bool isSection(std::int64_t section) {
  return section >= 0 && section < kSettingsSectionCount;
}

} // namespace

std::string_view settingsSectionTitle(std::int64_t section) {
  return isSection(section) ? kSPageSections.begin()[section].title : std::string_view{};
}

std::span<const SPage> settingsSection(std::int64_t section) {
  return isSection(section) ? kSPageSections.begin()[section].rows : std::span<const SPage>{};
}

std::int64_t rowIndex(SPage page, std::int64_t section) {
  const std::span<const SPage> rows = settingsSection(section);
  // A bad section gives an empty span, so the search ends at once and yields -1.
  const auto found = std::ranges::find(rows, page);
  return found == rows.end() ? -1 : std::distance(rows.begin(), found);
}

std::optional<VLSocialMediaPlatform> linkTarget(SPage page) {
  const auto* found = std::ranges::find(kLinks, page, &LinkRow::page);
  if (found == kLinks.end()) return std::nullopt;
  return found->target;
}

} // namespace velmora
