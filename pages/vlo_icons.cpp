#include "pages/vlo_icons.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "pages/kit/bundle_identifier.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/text.h"
#include "platform/ui/bundle.h"

namespace vlo {

using platform::graphics::Image;

namespace {

constexpr std::array<std::string_view, 144> kRawValues{
#define VLO_ICON(name) #name,
#include "pages/vlo_icons.def"
#undef VLO_ICON
};

// What a screen reader says for each icon, by case; an icon without a row of vlo_icons_words.def
// stays empty.
constexpr auto kSpokenWords = [] {
  std::array<std::string_view, kRawValues.size()> words{};
#define VLO_ICON_WORD(name, word) words[VLOIcons::name] = word;
#include "pages/vlo_icons_words.def"
#undef VLO_ICON_WORD
  return words;
}();

// Display names that are not the capitalised raw value.
struct ProperOverride {
  VLOIcons::Case icon;
  std::string_view proper;
};
constexpr std::array<ProperOverride, 2> kProperOverrides{{
    {VLOIcons::bloodHunter, "Blood Hunter"},
    {VLOIcons::gunslinger, "Gunslinger"},
}};

constexpr std::array<VLOIcons::Case, 14> kClassIcons{
    VLOIcons::barbarian, VLOIcons::bard,    VLOIcons::cleric,      VLOIcons::druid,      VLOIcons::fighter,
    VLOIcons::monk,      VLOIcons::paladin, VLOIcons::ranger,      VLOIcons::rogue,      VLOIcons::sorcerer,
    VLOIcons::warlock,   VLOIcons::wizard,  VLOIcons::bloodHunter, VLOIcons::gunslinger,
};

constexpr std::array<VLOIcons::Case, 11> kCampaignIcons{
    VLOIcons::hoardOfTheDragonQueen,  VLOIcons::lostMineOfPhandelver, VLOIcons::outOfTheAbyss,
    VLOIcons::princesOfTheApocalypse, VLOIcons::stormKingsThunder,    VLOIcons::talesFromTheYawningPortal,
    VLOIcons::theRiseOfTiamat,        VLOIcons::tombOfAnnihilation,   VLOIcons::curseOfStrahd,
    VLOIcons::dungeonOfTheMadMage,    VLOIcons::dragonHeist,
};

// The library's bundle, its images read from the resource folder's pages/.
const platform::ui::Bundle& iconBundle() {
  static platform::ui::Bundle& bundle = []() -> platform::ui::Bundle& {
    return platform::ui::Bundle::registerBundle(bundleIdentifier(),
                                                platform::foundation::resourceDirectory() / "pages");
  }();
  return bundle;
}

template <std::size_t N>
std::vector<VLOIcons> listOf(const std::array<VLOIcons::Case, N>& cases) {
  return std::vector<VLOIcons>(cases.begin(), cases.end());
}

std::optional<VLOIcons> entryAt(const std::vector<VLOIcons>& list, std::int64_t position) {
  if (position < 0 || position >= static_cast<std::int64_t>(list.size())) return std::nullopt;
  return list[static_cast<std::size_t>(position)];
}

} // namespace

std::string_view VLOIcons::rawValue() const {
  return kRawValues[value_];
}

std::optional<VLOIcons> VLOIcons::fromRawValue(std::string_view rawValue) {
  const auto found = std::ranges::find(kRawValues, rawValue);
  if (found == kRawValues.end()) return std::nullopt;
  return VLOIcons(static_cast<Case>(found - kRawValues.begin()));
}

const std::vector<VLOIcons>& VLOIcons::allCases() {
  static const std::vector<VLOIcons> cases = [] {
    std::vector<VLOIcons> built;
    for (std::size_t position = 0; position < kRawValues.size(); ++position)
      built.emplace_back(static_cast<Case>(position));
    return built;
  }();
  return cases;
}

std::string VLOIcons::proper() const {
  for (const ProperOverride& entry : kProperOverrides) {
    if (entry.icon == value_) return std::string(entry.proper);
  }
  // A raw value has no blanks, so it is one word: first letter upper case, the rest lower.
  return platform::foundation::capitalized(rawValue());
}

std::optional<std::int64_t> VLOIcons::classIndex() const {
  const auto found = std::ranges::find(kClassIcons, value_);
  if (found == kClassIcons.end()) return std::nullopt;
  return found - kClassIcons.begin();
}

std::string_view VLOIcons::spokenWord() const {
  return kSpokenWords[value_];
}

Image VLOIcons::icon() const {
  return iconBundle().image(rawValue()).value_or(Image()).withSpokenName(spokenWord());
}

Image VLOIcons::template_() const {
  return icon().withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate);
}

std::optional<VLOIcons> VLOIcons::actions::getIconFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  const std::string wanted = platform::foundation::lowercased(*string);
  const auto matches = [&wanted](std::string_view text) {
    return platform::foundation::nfcEquals(platform::foundation::lowercased(text), wanted);
  };
  for (VLOIcons icon : allCases()) {
    if (matches(icon.proper()) || matches(icon.rawValue())) return icon;
  }
  return std::nullopt;
}

std::optional<VLOIcons> VLOIcons::actions::getIconFromClassIndex(std::int64_t classIndex) const {
  return entryAt(constants::classIcons(), classIndex);
}

std::optional<VLOIcons> VLOIcons::actions::getIconFromExpandedIndex(std::int64_t expandedIndex) const {
  return entryAt(constants::expandedList(), expandedIndex);
}

std::optional<VLOIcons> VLOIcons::actions::getIconFromCampaignIndex(std::int64_t campaignIndex) const {
  return entryAt(constants::campaignIcons(), campaignIndex);
}

std::int64_t VLOIcons::actions::randomClassIndex(platform::foundation::RandomSource& source) const {
  return source.uniformInRange(0, static_cast<std::int64_t>(kClassIcons.size()) - 1);
}

const std::vector<VLOIcons>& VLOIcons::constants::classIcons() {
  static const std::vector<VLOIcons> icons = listOf(kClassIcons);
  return icons;
}

const std::vector<VLOIcons>& VLOIcons::constants::campaignIcons() {
  static const std::vector<VLOIcons> icons = listOf(kCampaignIcons);
  return icons;
}

const std::vector<VLOIcons>& VLOIcons::constants::expandedList() {
  static const std::vector<VLOIcons> icons = [] {
    std::vector<VLOIcons> built = listOf(kClassIcons);
    built.insert(built.end(), kCampaignIcons.begin(), kCampaignIcons.end());
    return built;
  }();
  return icons;
}

std::vector<std::int64_t> removeFirst(std::int64_t value, std::vector<std::int64_t> from) {
  const auto found = std::ranges::find(from, value);
  if (found != from.end()) from.erase(found);
  return from;
}

} // namespace vlo
