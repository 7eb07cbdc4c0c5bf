/*
 * Resolves one tile of a DM screen into what a view needs: name, colours, icon, table rows,
 * descriptions, glossary and rolls. fromOption builds the value from a stored option, which is
 * either built in or linked to a user entity. Most methods then branch on isCustom: user tiles
 * read the linked entity, built-in tiles find their fixed content by the stored option's
 * recoveryName. Tables, padding and descriptions all rest on cutsOf, so that they agree on how a
 * table is split. The value holds pointers and caches nothing, so the stored objects must outlive
 * it.
 */
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"

#include "app/store/velmora_model.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/dm_tiles/dnd_dm_screen_simple_text_tiles.h"
#include "app/universal/dm_tiles/glossary/dnd_dm_screen_dropdown_tile.h"
#include "app/universal/dm_tiles/stored_roll_table.h"
#include "app/universal/reference_tables/dnd_dm_screen_roll_table_tiles.h"
#include "app/universal/reference_tables/dnd_dm_screen_table_tiles.h"
#include "app/universal/stored_effects/stored_table_rows.h"
#include "framework/look/du_di_vozar.h"
#include "framework/models/vl_entry.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;

// What every user tile entity answers alike.
struct TileEntity {
  DnDDMScreenTileType kind;
  std::optional<std::string> name;
  std::int64_t colorIndex;
  std::int64_t iconIndex;
};

// A template lets the entity types share this through equally named accessors, with no need for a
// common base. A null link gives none, which tileEntity uses to pass over it.
template <class Entity>
std::optional<TileEntity> screenOptionDescribe(const Entity* entity, DnDDMScreenTileType kind) {
  if (entity == nullptr) return std::nullopt;
  return TileEntity{kind, entity->name(), entity->colorIndex(), entity->iconIndex()};
}

// The one entity that is set, in the order the tile kinds are listed.
std::optional<TileEntity> tileEntity(const UVLDMScreenOption& option) {
  std::array<std::optional<TileEntity>, 7> entities{
      screenOptionDescribe(option.customInformationTable, DnDDMScreenTileType::informationTable),
      screenOptionDescribe(option.customRollTable, DnDDMScreenTileType::rollTable),
      screenOptionDescribe(option.customSimpleText, DnDDMScreenTileType::simpleText),
      screenOptionDescribe(option.customGlossaryDropdown, DnDDMScreenTileType::dropdownGlossary),
      screenOptionDescribe(option.customScrollableImage, DnDDMScreenTileType::scrollableImage),
      screenOptionDescribe(option.customPDFLocation, DnDDMScreenTileType::pdfLocation),
      screenOptionDescribe(option.customCompendiumGroup, DnDDMScreenTileType::compendiumGroup),
  };
  for (auto& entity : entities) {
    if (entity) return std::move(entity);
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
  // The link may be null and the result is still returned, so callers have to test the entity and
  // not just the optional; name() then reports "error - custom screen option".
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
  case UVLType::classObject:
  case UVLType::race:
  case UVLType::background:
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::spell:
  case UVLType::feature:
  case UVLType::subclass:
  case UVLType::subrace:
  case UVLType::selectionGroup:
  case UVLType::magicItem:
  case UVLType::eldritchInvocation:
  case UVLType::monster:
  case UVLType::language:
  case UVLType::deity:
    return std::nullopt;
  }
  platform::foundation::unreachable("a kind of content without its case");
}

using quorin::VLRow;

// Bounds the recursion in storedRollRows, which would otherwise not end for a multitiered table
// that contains itself.
constexpr int kDeepestTiers = 32;
constexpr const char* kTierNameError = "name error - Roll Table";

std::optional<std::string> screenOptionRecoveryNameOf(const UVLDMScreenOption& option) {
  return option.screenOption != nullptr ? option.screenOption->recoveryName() : std::nullopt;
}

std::optional<DnDDMScreenTableTiles> builtInTable(const UVLDMScreenOption& option) {
  return DnDDMScreenTableTiles::matching(screenOptionRecoveryNameOf(option));
}

// The built-in roll table of a built-in roll-table option.
std::optional<DnDDMScreenRollTableTiles> builtInRollTable(const UVLDMScreenOption& option) {
  if (option.isCustom || option.tileType() != DnDDMScreenTileType::rollTable) return std::nullopt;
  return DnDDMScreenRollTableTiles::matching(screenOptionRecoveryNameOf(option));
}

VLRow fullWidthHeader(const std::string& text) {
  return VLRow({std::make_shared<quorin::VLEntry>(text, quorin::VLTableSize::VL12)}, true);
}

// A plain table is listed through its model. A multitiered one is unfolded tier by tier: tiers A
// and B give A's name, A's rows, a line-break row, B's name and B's rows.
std::vector<VLRow> storedRollRows(const CDMSRollTable& table, int depth) {
  if (!table.isMultitieredTable()) return customRollTableFrom(table)->rows();
  std::vector<VLRow> rows;
  if (depth > kDeepestTiers) return rows;
  const std::vector<CDMSRollTable*> tiers = table.multitierTables();
  for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
    if (tier > 0) rows.push_back(fullWidthHeader("\r\n"));
    rows.push_back(fullWidthHeader(tiers[tier]->name().value_or(kTierNameError)));
    // A tier may be multitiered itself, hence the recursion. The returned vector lives as long as
    // the loop, so its rows can be moved out.
    for (VLRow& row : storedRollRows(*tiers[tier], depth + 1))
      rows.push_back(std::move(row));
  }
  return rows;
}

// Requires first <= end <= rows.size(). The iterator arithmetic is unchecked, and tables() tests
// the size beforehand.
std::vector<VLRow> slice(const std::vector<VLRow>& rows, std::size_t first, std::size_t end) {
  return {rows.begin() + static_cast<std::ptrdiff_t>(first), rows.begin() + static_cast<std::ptrdiff_t>(end)};
}

// Where a built-in table is cut into several: [first, end) row ranges.
using Cuts = std::vector<std::pair<std::size_t, std::size_t>>;

// An empty result means that the table stays whole. The row numbers are tied to the built-in
// tables, so a change in the number or order of their rows has to be carried over here.
Cuts cutsOf(const UVLDMScreenOption& option) {
  const std::optional<DnDDMScreenTileType> kind = option.tileType();
  if (option.isCustom || !kind) return {};
  // Rows 21 and 22 fall between the ranges and are left out, so the two parts hold 21 and 22 rows.
  if (kind->isClassTable() && *kind != DnDDMScreenTileType::fighterClass &&
      *kind != DnDDMScreenTileType::rogueClass)
    return {{0, 21}, {23, 45}};
  // The parts hold 6, 4 and 4 rows; rows 6, 7, 12 and 13 are left out.
  if (*kind == DnDDMScreenTileType::informationTable &&
      builtInTable(option) == DnDDMScreenTableTiles::encounterDistance)
    return {{0, 6}, {8, 12}, {14, 18}};
  return {};
}

// A missing text still gives one element, which keeps a place for the table. Callers return an
// empty list when the entity itself is missing.
std::vector<std::optional<std::string>> oneDescription(const std::optional<std::string>& text) {
  return {text};
}

} // namespace

std::optional<UVLDMScreenOption> UVLDMScreenOption::fromOption(ScreenOption* option) {
  if (option == nullptr) {
    platform::foundation::log("error : screen option is nil");
    return std::nullopt;
  }
  // Either flag makes the option a user tile. A built-in one is accepted here without a look at
  // its type.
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
  std::optional<TileEntity> entity = tileEntity(*this);
  if (!entity) return "error - custom screen option";
  if (entity->name) return std::move(*entity->name);
  const std::optional<DnDDMScreenTileType> kind = tileType();
  return "name error - " + (kind ? quorin::readableFromKey(kind->rawValue()) : std::string("ERR"));
}

// The stored type takes precedence over the linked entity, which is consulted only when there is
// no stored option. A stored type that cannot be read is not made good from the entity.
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

// Equality compares name and kind, not pointers or isCustom, so a built-in tile and a user tile
// with the same name and kind are equal.
bool operator==(const UVLDMScreenOption& lhs, const UVLDMScreenOption& rhs) {
  return lhs.identityKey() == rhs.identityKey();
}

// The key is the prepared name, an underscore and the prepared kind, or "none" without a kind. The
// name may be one of the error texts, so two options that lack their entity and have the same kind
// share a key.
std::string UVLDMScreenOption::identityKey() const {
  const std::optional<DnDDMScreenTileType> kind = tileType();
  return quorin::preparedForMatch(name(), quorin::MatchRule::trimmed) + "_" +
         (kind ? quorin::preparedForMatch(kind->rawValue(), quorin::MatchRule::trimmed)
               : std::string("none"));
}

Color UVLDMScreenOption::textColor() const {
  if (isCustom) {
    const std::optional<TileEntity> entity = tileEntity(*this);
    const bool silver =
        entity && entity->colorIndex == quorin::DuDIvozar(quorin::DuDIvozar::elfSilver).index();
    return silver ? Color::black() : Color::white();
  }
  const std::optional<DnDDMScreenTileType> kind = tileType();
  const bool light = kind && (*kind == DnDDMScreenTileType::appLocationTile ||
                              *kind == DnDDMScreenTileType::quorinDMContent);
  return light ? Color::black() : Color::white();
}

std::optional<platform::graphics::Image> UVLDMScreenOption::icon() const {
  if (isCustom) {
    const std::optional<TileEntity> entity = tileEntity(*this);
    if (!entity) return std::nullopt;
    const auto emblem = quorin::ZiVUzeri::actions{}.getIconFromClassIndex(entity->iconIndex);
    return emblem ? std::optional(emblem->icon()) : std::nullopt;
  }
  const std::optional<DnDDMScreenTileType> kind = tileType();
  return kind ? std::optional(kind->icon().icon()) : std::nullopt;
}

// This asks the linked entity and not tileType(), so a built-in option from fromOption gives none.
// The kind crosses over to UVLType by its raw text, so both types have to spell these kinds alike.
std::optional<UVLType> UVLDMScreenOption::uvlType() const {
  const std::optional<TileEntity> entity = tileEntity(*this);
  if (!entity) return std::nullopt;
  return UVLType::getTypeFrom(entity->kind.rawValue());
}

// The kind decides the source: class tables come from the built-in tables, information and roll
// tables from a built-in table or the user entity. Other kinds give an empty list, as does a
// built-in tile whose recovery name matches nothing.
std::vector<VLRow> UVLDMScreenOption::rollTableRows() const {
  const std::optional<DnDDMScreenTileType> kind = tileType();
  if (!kind) return {};
  const auto builtInRows = [this] {
    const auto table = builtInTable(*this);
    return table ? table->tableRows() : std::vector<VLRow>{};
  };
  if (kind->isClassTable()) return builtInRows();
  if (*kind == DnDDMScreenTileType::informationTable)
    return isCustom ? getEntryRows(customInformationTable) : builtInRows();
  if (*kind != DnDDMScreenTileType::rollTable) return {};
  if (!isCustom) {
    const auto table = DnDDMScreenRollTableTiles::matching(screenOptionRecoveryNameOf(*this));
    return table ? table->tableRows() : std::vector<VLRow>{};
  }
  return customRollTable != nullptr ? storedRollRows(*customRollTable, 0) : std::vector<VLRow>{};
}

std::vector<std::vector<VLRow>> UVLDMScreenOption::tables() const {
  const std::vector<VLRow> rows = rollTableRows();
  const Cuts cuts = cutsOf(*this);
  // The cuts ascend, so the last end tells how many rows are needed: a class table of 44 rows
  // stays whole, one of 45 is split. The result holds at least one table, even if that table has
  // no rows.
  if (cuts.empty() || rows.size() < cuts.back().second) return {rows};
  std::vector<std::vector<VLRow>> split;
  for (const auto& [first, end] : cuts)
    split.push_back(slice(rows, first, end));
  return split;
}

// The padding follows the planned cuts and not the actual row count, so it is 48 even where
// tables() keeps a short table whole.
double UVLDMScreenOption::tablePadding() const {
  return cutsOf(*this).empty() ? 8 : 48;
}

std::vector<std::optional<std::string>> UVLDMScreenOption::tableDescriptions() const {
  const std::optional<DnDDMScreenTileType> kind = tileType();
  if (!kind) return {};
  // Gives one empty description per table, so that the list lines up with tables(): two for a
  // split class table, three for a split encounterDistance.
  const auto perTable = [this] { return std::vector<std::optional<std::string>>(tables().size()); };
  if (kind->isClassTable()) return perTable();
  switch (kind->value()) {
  case DnDDMScreenTileType::simpleText: {
    if (isCustom)
      return customSimpleText ? oneDescription(customSimpleText->content())
                              : std::vector<std::optional<std::string>>{};
    const auto tile = DnDDMScreenSimpleTextTiles::matching(screenOptionRecoveryNameOf(*this));
    if (!tile) return {};
    // A built-in text gives one element per paragraph, while a user text is a single element.
    std::vector<std::optional<std::string>> paragraphs;
    for (std::string& text : tile->texts())
      paragraphs.emplace_back(std::move(text));
    return paragraphs;
  }
  case DnDDMScreenTileType::informationTable:
    if (!isCustom) return perTable();
    return customInformationTable ? oneDescription(customInformationTable->tableDescription())
                                  : std::vector<std::optional<std::string>>{};
  case DnDDMScreenTileType::rollTable:
    if (!isCustom) return {std::nullopt};
    return customRollTable ? oneDescription(customRollTable->tableDescription())
                           : std::vector<std::optional<std::string>>{};
  case DnDDMScreenTileType::scrollableImage:
    if (!isCustom) return {std::nullopt};
    return customScrollableImage ? oneDescription(customScrollableImage->imageDescription())
                                 : std::vector<std::optional<std::string>>{};
  case DnDDMScreenTileType::pdfLocation:
    return customPDFLocation ? oneDescription(customPDFLocation->additionalInformation())
                             : std::vector<std::optional<std::string>>{};
  case DnDDMScreenTileType::compendiumGroup:
    if (!isCustom) return {std::nullopt};
    return customCompendiumGroup ? oneDescription(customCompendiumGroup->additionalInformatino())
                                 : std::vector<std::optional<std::string>>{};
  case DnDDMScreenTileType::dropdownGlossary:
  case DnDDMScreenTileType::encounterTable:
  case DnDDMScreenTileType::appLocationTile:
  case DnDDMScreenTileType::equipmentTable:
  case DnDDMScreenTileType::monsterGroup:
  case DnDDMScreenTileType::quorinDMContent:
  case DnDDMScreenTileType::bardClass:
  case DnDDMScreenTileType::barbarianClass:
  case DnDDMScreenTileType::clericClass:
  case DnDDMScreenTileType::druidClass:
  case DnDDMScreenTileType::paladinClass:
  case DnDDMScreenTileType::monkClass:
  case DnDDMScreenTileType::fighterClass:
  case DnDDMScreenTileType::sorcererClass:
  case DnDDMScreenTileType::wizardClass:
  case DnDDMScreenTileType::warlockClass:
  case DnDDMScreenTileType::rangerClass:
  case DnDDMScreenTileType::rogueClass:
  case DnDDMScreenTileType::vuvarEdidedaduduRollTable:
    return {};
  }
  platform::foundation::unreachable("a case of DnDDMScreenTileType without its branch");
}

std::optional<std::vector<std::string>> UVLDMScreenOption::glossaryTitles() const {
  if (tileType() != DnDDMScreenTileType::dropdownGlossary) return std::nullopt;
  if (!isCustom) {
    const auto tile = DnDDMScreenDropdownTile::getTileFrom(screenOptionRecoveryNameOf(*this));
    return tile ? std::optional(tile->names()) : std::nullopt;
  }
  if (customGlossaryDropdown == nullptr) return std::nullopt;
  // This title pairs with the glossary's own description in glossaryContents, which shifts the
  // terms by one: two stored rows give three titles and three contents.
  std::vector<std::string> titles{"Additional Information"};
  // The first row counts as a term too; there is no header row to skip as in a roll table.
  for (const CDMSTableRow* row : getTableRows(*customGlossaryDropdown)) {
    const auto cells = sortEntriesByOrder(row->entries());
    // A row without a title gets a placeholder instead of being skipped, as skipping it would put
    // titles and contents out of step.
    titles.push_back(cells.empty() ? "error - title" : cells[0]->content().value_or("error - title"));
  }
  return titles;
}

// Each text sits in a list of its own. The entries run parallel to glossaryTitles(), so both
// methods must walk the rows in the same order and skip none.
std::optional<std::vector<std::vector<std::string>>> UVLDMScreenOption::glossaryContents() const {
  if (tileType() != DnDDMScreenTileType::dropdownGlossary) return std::nullopt;
  if (!isCustom) {
    const auto tile = DnDDMScreenDropdownTile::getTileFrom(screenOptionRecoveryNameOf(*this));
    if (!tile) return std::nullopt;
    std::vector<std::vector<std::string>> texts;
    for (const std::string& text : tile->contents())
      texts.push_back({text});
    return texts;
  }
  if (customGlossaryDropdown == nullptr) return std::nullopt;
  std::vector<std::vector<std::string>> contents{
      {customGlossaryDropdown->glossaryDescription().value_or("None")}};
  for (const CDMSTableRow* row : getTableRows(*customGlossaryDropdown)) {
    const auto cells = sortEntriesByOrder(row->entries());
    contents.push_back(
        {cells.size() < 2 ? "error - content" : cells[1]->content().value_or("error - content")});
  }
  return contents;
}

std::optional<platform::graphics::Image> UVLDMScreenOption::scrollableImage() const {
  if (tileType() != DnDDMScreenTileType::scrollableImage || !isCustom || customScrollableImage == nullptr)
    return std::nullopt;
  return quorin::Quorin::actions{}.getImageFrom(customScrollableImage->imageData());
}

std::optional<UVLDMScreenOption::Roll>
UVLDMScreenOption::roll(platform::foundation::RandomSource& random) const {
  if (tileType() != DnDDMScreenTileType::rollTable) return std::nullopt;
  if (!isCustom) {
    const auto table = DnDDMScreenRollTableTiles::matching(screenOptionRecoveryNameOf(*this));
    if (!table) return std::nullopt;
    const auto rolled = table->roll(random);
    // The last field tells that there is no number: a result without one becomes 0 with true,
    // which sets it apart from a rolled 0.
    return Roll{rolled.result, rolled.roll.value_or(0), !rolled.roll.has_value()};
  }
  if (customRollTable == nullptr) return std::nullopt;
  if (!customRollTable->isMultitieredTable()) {
    // The model returns the number first, while Roll takes the text first. A die of no faces gives
    // 0 and "None", still with false in the last field.
    const auto [number, text] = customRollTableFrom(*customRollTable)->roll(random);
    return Roll{text, number, false};
  }
  std::string joined;
  // Each tier is rolled once and its text put after its name: tiers Coins and Gems that give
  // "Gold" and "Ruby" join to "Coins: Gold", a blank line and "Gems: Ruby". The separate numbers
  // are dropped, hence 0 and true at the end.
  for (const CDMSRollTable* tier : customRollTable->multitierTables()) {
    const std::string text = customRollTableFrom(*tier)->roll(random).second;
    joined += (joined.empty() ? "" : "\r\n\r\n") + tier->name().value_or(kTierNameError) + ": " + text;
  }
  return Roll{joined, 0, true};
}

bool UVLDMScreenOption::isGenasiNameTable() const {
  return builtInRollTable(*this) == DnDDMScreenRollTableTiles::genasiNames;
}

// There are three answers: true where the names depend on gender, false where they do not, and
// none for a table outside both ranges or an option that is no built-in roll table.
std::optional<bool> UVLDMScreenOption::nameTableUsesGender() const {
  const auto table = builtInRollTable(*this);
  if (!table) return std::nullopt;
  const auto position = table->value();
  // Both ranges depend on the order in which the cases are declared. A case added between the two
  // ends joins the range, and moving an end changes the answer for the cases it passes.
  if (position >= DnDDMScreenRollTableTiles::aarakocraNames &&
      position <= DnDDMScreenRollTableTiles::viashinoNames)
    return false;
  if (position >= DnDDMScreenRollTableTiles::dwarfNames &&
      position <= DnDDMScreenRollTableTiles::veldalkenNames)
    return true;
  return std::nullopt;
}

std::optional<std::string> UVLDMScreenOption::randomName(std::optional<quorin::DnDGender> gender,
                                                         std::optional<quorin::DnDGenasiType> genasiType,
                                                         platform::foundation::RandomSource& random) const {
  const auto table = builtInRollTable(*this);
  if (!table) return std::nullopt;
  return table->randomName(gender, genasiType, random);
}

// The key is the one that operator== compares, so tiles are matched by name and kind, whatever
// entity they link to.
std::vector<UVLDMScreenOption> duplicateScreenOptions(const std::vector<UVLDMScreenOption>& options) {
  return partitionByKey(
      options, [](const UVLDMScreenOption& option) { return option.identityKey(); }, false);
}

} // namespace velmora
