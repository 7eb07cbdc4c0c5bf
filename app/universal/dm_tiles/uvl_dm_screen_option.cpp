#include "app/universal/dm_tiles/uvl_dm_screen_option.h"

#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_type.h"
#include "framework/look/du_di_vozar.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace {

using platform::graphics::Color;

// What every user tile entity answers alike.
struct TileEntity {
  DnDDMScreenTileType kind;
  std::optional<std::string> name;
  std::int64_t colorIndex;
};

template <class Entity>
std::optional<TileEntity> describe(const Entity* entity, DnDDMScreenTileType kind) {
  if (entity == nullptr) return std::nullopt;
  return TileEntity{kind, entity->name(), entity->colorIndex()};
}

// The one entity that is set, in the order the tile kinds are listed.
std::optional<TileEntity> tileEntity(const UVLDMScreenOption& option) {
  const std::array<std::optional<TileEntity>, 7> entities{
      describe(option.customInformationTable, DnDDMScreenTileType::informationTable),
      describe(option.customRollTable, DnDDMScreenTileType::rollTable),
      describe(option.customSimpleText, DnDDMScreenTileType::simpleText),
      describe(option.customGlossaryDropdown, DnDDMScreenTileType::dropdownGlossary),
      describe(option.customScrollableImage, DnDDMScreenTileType::scrollableImage),
      describe(option.customPDFLocation, DnDDMScreenTileType::pdfLocation),
      describe(option.customCompendiumGroup, DnDDMScreenTileType::compendiumGroup),
  };
  for (const auto& entity : entities) {
    if (entity) return entity;
  }
  return std::nullopt;
}

std::pair<Color, Color> withDarkerAccent(const Color& color) {
  return {color, color.darkened(50)};
}

std::pair<Color, Color> appColors() {
  return withDarkerAccent(
      quorin::Quorin::actions{}.getAppBaseColor().value_or(Color::fromRgb255(241, 90, 37)));
}

// The user tile of `kind` that a stored option links to; none for a kind users cannot make.
std::optional<UVLDMScreenOption> customTileOf(ScreenOption* option, UVLType kind) {
  UVLDMScreenOption result{true, option};
  switch (kind.value()) {
  case UVLType::informationTable:
    result.customInformationTable = option->customInfoTable();
    return result;
  case UVLType::rollTable:
    result.customRollTable = option->customRollTable();
    return result;
  case UVLType::simpleText:
    result.customSimpleText = option->customSimpleText();
    return result;
  case UVLType::dropdownGlossary:
    result.customGlossaryDropdown = option->customGlossaryDropdown();
    return result;
  case UVLType::scrollableImage:
    result.customScrollableImage = option->customScrollableImage();
    return result;
  case UVLType::pdfLocation:
    result.customPDFLocation = option->customPDFLocation();
    return result;
  case UVLType::compendiumGroup:
    result.customCompendiumGroup = option->customCompendiumGroup();
    return result;
  default:
    return std::nullopt;
  }
}

} // namespace

std::optional<UVLDMScreenOption> UVLDMScreenOption::fromOption(ScreenOption* option) {
  if (option == nullptr) {
    platform::foundation::log("error : screen option is nil");
    return std::nullopt;
  }
  if (!option->isCustom() && !option->isUserCreated()) return UVLDMScreenOption{false, option};
  const std::optional<UVLType> kind = UVLType::getTypeFrom(option->type().value_or(""));
  if (!kind) return std::nullopt;
  return customTileOf(option, *kind);
}

std::string UVLDMScreenOption::name() const {
  if (!isCustom) {
    if (screenOption == nullptr) return "error - screen option";
    return screenOption->name().value_or("error - screen option");
  }
  const std::optional<TileEntity> entity = tileEntity(*this);
  if (!entity) return "error - custom screen option";
  if (entity->name) return *entity->name;
  const std::optional<DnDDMScreenTileType> kind = tileType();
  return "name error - " + (kind ? quorin::readableFromKey(kind->rawValue()) : std::string("ERR"));
}

std::optional<DnDDMScreenTileType> UVLDMScreenOption::tileType() const {
  if (screenOption != nullptr) return DnDDMScreenTileType::fromString(screenOption->type());
  const std::optional<TileEntity> entity = tileEntity(*this);
  if (!entity) return std::nullopt;
  return entity->kind;
}

std::pair<Color, Color> UVLDMScreenOption::colors() const {
  if (isCustom) {
    const std::optional<TileEntity> entity = tileEntity(*this);
    return withDarkerAccent(quorin::DuDIvozar::actions{}.colorFrom(entity ? entity->colorIndex : 0));
  }
  if (screenOption == nullptr) {
    platform::foundation::log("screen is nil");
    return appColors();
  }
  const std::optional<DnDDMScreenTileType> kind = tileType();
  return kind ? kind->colors() : appColors();
}

bool operator==(const UVLDMScreenOption& lhs, const UVLDMScreenOption& rhs) {
  return lhs.identityKey() == rhs.identityKey();
}

std::string UVLDMScreenOption::identityKey() const {
  const std::optional<DnDDMScreenTileType> kind = tileType();
  return quorin::preparedForMatch(name(), quorin::MatchRule::trimmed) + "_" +
         (kind ? quorin::preparedForMatch(kind->rawValue(), quorin::MatchRule::trimmed)
               : std::string("none"));
}

} // namespace velmora
