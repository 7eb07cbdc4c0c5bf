#pragma once

// The kinds of row of the settings screen and the four sections that list them. A row's position
// in its section's list is its row in the table. Some kinds (the banner, sharing, the licence, a
// spacer, the developer controls) are in no section: the screen neither shows nor handles them.

#include "framework/ui/vl_social_media_platform.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velmora {

enum class SPage : std::uint8_t {
  banner,
  dmScreenFontSize,
  dmScreenTileType,
  dmScreenVisiblityOptions,
  compendiumCardType,
  rate,
  contactUs,
  share,
  ogl,
  patchNotes,
  versionNumber,
  spacer,
  adminControls,
  // The maker's community channels ("Connect").
  discord,
  youtube,
  twitter,
  instagram,
  facebook,
  web,
  // The maker's other programs ("Products").
  velmora,
  velmoraWeb,
  velmoraDice,
  velmoraMaps,
  velmoraSheets,
  velmoraNotes,
  velmoraTables,
};

/// The number of sections of the settings screen.
inline constexpr std::int64_t kSettingsSectionCount = 4;

/// The header title of `section` ("VelmoraDM", "Connect", "Products", "Other"); empty out of range.
std::string_view settingsSectionTitle(std::int64_t section);
/// The rows of `section` in order; empty out of range.
std::span<const SPage> settingsSection(std::int64_t section);
/// The position of the first `page` in `section`'s list; -1 when it is not there or the section
/// is not one of the four.
std::int64_t rowIndex(SPage page, std::int64_t section);
/// The link target of a link row; none for the other kinds.
std::optional<quorin::VLSocialMediaPlatform> linkTarget(SPage page);

} // namespace velmora
