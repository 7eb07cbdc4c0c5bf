#include "app/services/dm_screens/dm_screen_store.h"

#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/fetches/dm_screen_tile_fetches.h"
#include "app/store/velmora_model.h"
#include "app/store/view_context.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/object/uvl_object.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/store/fetch_request.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <utility>

namespace velmora {

namespace foundation = platform::foundation;
using platform::store::FetchRequest;
using platform::store::Predicate;

namespace {

template <class Entity>
std::optional<std::vector<Entity*>> screenStoreFetchAll(std::optional<Predicate> predicate,
                                                        std::vector<platform::store::SortDescriptor> sort) {
  FetchRequest request{std::string(Entity::entityName())};
  request.predicate = std::move(predicate);
  request.sortDescriptors = std::move(sort);
  auto objects = viewContext().template fetch<Entity>(request);
  if (!objects) return std::nullopt;
  return std::move(*objects);
}

template <class Entity>
std::vector<Entity*> fetchOrLog(std::optional<Predicate> predicate,
                                std::vector<platform::store::SortDescriptor> sort,
                                std::string_view failureLine) {
  auto objects = screenStoreFetchAll<Entity>(std::move(predicate), std::move(sort));
  if (!objects) {
    foundation::log(failureLine);
    return {};
  }
  return std::move(*objects);
}

std::vector<platform::store::SortDescriptor> screenStoreByOrder() {
  return {{ScreenOption::Key::order, true}};
}

// A relationship change the store could not make is logged; the caller goes on without it.
bool linked(const foundation::Status& status) {
  if (status.ok()) return true;
  foundation::log("error linking screen data : " + status.error().message);
  return false;
}

void screenStoreSave() {
  // A failed save is logged and reported by the stack and keeps the changes for the next one.
  CoreDataStack::saveContext();
}

// The one screen a predicate should match. Older stores made a new screen each time two matched;
// the oldest (the store's first) is kept and the younger ones are deleted so the count stays one.
Screen* oneScreen(const Predicate& predicate) {
  auto screens = screenStoreFetchAll<Screen>(predicate, {});
  if (!screens) {
    foundation::log("error getting main screen");
    return nullptr;
  }
  if (screens->empty()) return nullptr;
  if (screens->size() > 1) {
    foundation::log("repairing screens : keeping the oldest of " + std::to_string(screens->size()));
    for (auto extra = std::next(screens->begin()); extra != screens->end(); ++extra)
      linked(viewContext().deleteObject(*extra));
    screenStoreSave();
  }
  return screens->front();
}

std::optional<UVLDMScreenOption> converted(ScreenOption* option, std::string_view missingName) {
  auto result = UVLDMScreenOption::fromOption(option);
  if (!result && option != nullptr)
    foundation::log("failed conversion, " + option->name().value_or(std::string(missingName)) + ", " +
                    std::to_string(option->order()));
  return result;
}

std::vector<UVLDMScreenOption> convertedAll(const std::vector<ScreenOption*>& options,
                                            std::string_view missingName) {
  std::vector<UVLDMScreenOption> result;
  result.reserve(options.size());
  for (ScreenOption* option : options) {
    if (auto item = converted(option, missingName)) result.push_back(std::move(*item));
  }
  return result;
}

std::int64_t entryOrder(const UVLDMScreenObject& entry) {
  if (entry.isFolder) return entry.folder != nullptr ? entry.folder->order() : 0;
  return entry.option && entry.option->screenOption != nullptr ? entry.option->screenOption->order() : 0;
}

std::vector<UVLDMScreenObject> screenObjects(const std::vector<ScreenOption*>& options,
                                             const std::vector<ScreenFolder*>& folders) {
  std::vector<UVLDMScreenObject> entries;
  entries.reserve(options.size() + folders.size());
  for (ScreenOption* option : options) {
    if (option->folder() != nullptr) continue;
    if (auto item = converted(option, "Error")) entries.push_back({false, std::move(*item), nullptr});
  }
  for (ScreenFolder* folder : folders)
    entries.push_back({true, std::nullopt, folder});
  std::ranges::stable_sort(entries, {}, entryOrder);
  return entries;
}

// Every stored option an entry stands for: its own, or those its folder lists.
std::vector<ScreenOption*> entryOptions(const std::vector<UVLDMScreenObject>& entries) {
  std::vector<ScreenOption*> options;
  for (const UVLDMScreenObject& entry : entries) {
    if (entry.isFolder) {
      for (const UVLDMScreenOption& inside : entry.folderOptions())
        if (inside.screenOption != nullptr) options.push_back(inside.screenOption);
    } else if (entry.option && entry.option->screenOption != nullptr) {
      options.push_back(entry.option->screenOption);
    }
  }
  return options;
}

std::vector<ScreenOption*> keptByUserCreated(const std::vector<ScreenOption*>& options, bool userCreated) {
  std::vector<ScreenOption*> kept;
  std::ranges::copy_if(options, std::back_inserter(kept), [userCreated](ScreenOption* option) {
    return option->isUserCreated() == userCreated;
  });
  return kept;
}

// The tile entities an option links to, and those a tile object carries.
std::array<const void*, 7> linkedEntities(const ScreenOption& option) {
  return {option.customInfoTable(),        option.customRollTable(),       option.customSimpleText(),
          option.customGlossaryDropdown(), option.customScrollableImage(), option.customPDFLocation(),
          option.customCompendiumGroup()};
}

std::array<const void*, 7> carriedEntities(const UVLDMScreenOption& tile) {
  return {tile.customInformationTable, tile.customRollTable,       tile.customSimpleText,
          tile.customGlossaryDropdown, tile.customScrollableImage, tile.customPDFLocation,
          tile.customCompendiumGroup};
}

template <class Entity>
void linkEntity(ScreenOption& option, foundation::Status (ScreenOption::*set)(Entity*), Entity* entity) {
  if (entity != nullptr) linked((option.*set)(entity));
}

void linkTileEntity(ScreenOption& option, const UVLDMScreenOption& tile) {
  linkEntity(option, &ScreenOption::setCustomInfoTable, tile.customInformationTable);
  linkEntity(option, &ScreenOption::setCustomRollTable, tile.customRollTable);
  linkEntity(option, &ScreenOption::setCustomSimpleText, tile.customSimpleText);
  linkEntity(option, &ScreenOption::setCustomGlossaryDropdown, tile.customGlossaryDropdown);
  linkEntity(option, &ScreenOption::setCustomScrollableImage, tile.customScrollableImage);
  linkEntity(option, &ScreenOption::setCustomPDFLocation, tile.customPDFLocation);
  linkEntity(option, &ScreenOption::setCustomCompendiumGroup, tile.customCompendiumGroup);
}

std::string userTileKey(UVLType kind, std::string_view name) {
  return kind.rawValue() + "\n" + quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
}

// The fetches are A to Z, so the first of a name is kept.
template <class Entity>
void addUserTiles(std::unordered_map<std::string, UVLDMScreenOption>& tiles, UVLType kind,
                  const std::vector<Entity*>& stored, Entity* UVLDMScreenOption::*member) {
  for (Entity* entity : stored) {
    UVLDMScreenOption tile{true, nullptr};
    tile.*member = entity;
    tiles.try_emplace(userTileKey(kind, entity->name().value_or("")), tile);
  }
}

template <class Entity>
foundation::Status linkIfSet(ScreenOption& option, foundation::Status (ScreenOption::*set)(Entity*),
                             Entity* entity) {
  return entity != nullptr ? (option.*set)(entity) : foundation::Status{};
}

foundation::Status linkEveryEntity(ScreenOption& option, const UVLDMScreenOption& tile) {
  for (foundation::Status status :
       {linkIfSet(option, &ScreenOption::setCustomInfoTable, tile.customInformationTable),
        linkIfSet(option, &ScreenOption::setCustomRollTable, tile.customRollTable),
        linkIfSet(option, &ScreenOption::setCustomSimpleText, tile.customSimpleText),
        linkIfSet(option, &ScreenOption::setCustomGlossaryDropdown, tile.customGlossaryDropdown),
        linkIfSet(option, &ScreenOption::setCustomScrollableImage, tile.customScrollableImage),
        linkIfSet(option, &ScreenOption::setCustomPDFLocation, tile.customPDFLocation),
        linkIfSet(option, &ScreenOption::setCustomCompendiumGroup, tile.customCompendiumGroup)})
    if (!status) return status;
  return {};
}

} // namespace

UserTilesByName::UserTilesByName() {
  using Option = UVLDMScreenOption;
  addUserTiles(tiles_, UVLType::informationTable, fetchInformationTables(), &Option::customInformationTable);
  addUserTiles(tiles_, UVLType::rollTable, fetchRollTables(), &Option::customRollTable);
  addUserTiles(tiles_, UVLType::simpleText, fetchSimpleTexts(), &Option::customSimpleText);
  addUserTiles(tiles_, UVLType::dropdownGlossary, fetchGlossaryDropdowns(), &Option::customGlossaryDropdown);
  addUserTiles(tiles_, UVLType::scrollableImage, getCustomScrollableImages(), &Option::customScrollableImage);
  addUserTiles(tiles_, UVLType::pdfLocation, fetchPDFLocations(), &Option::customPDFLocation);
  addUserTiles(tiles_, UVLType::compendiumGroup, getCustomCompendiumGroups(), &Option::customCompendiumGroup);
}

foundation::Expected<bool> UserTilesByName::link(ScreenOption& option) const {
  const std::optional<UVLType> kind = UVLType::getTypeFrom(option.type());
  if (!kind) return false;
  const auto found = tiles_.find(userTileKey(*kind, option.name().value_or("")));
  if (found == tiles_.end()) return false;
  if (foundation::Status linked = linkEveryEntity(option, found->second); !linked)
    return std::move(linked).error();
  return true;
}

namespace {

bool namesNoStoredTile(const ScreenOption& option) {
  return (option.isCustom() || option.isUserCreated()) && option.customInfoTable() == nullptr &&
         option.customRollTable() == nullptr && option.customSimpleText() == nullptr &&
         option.customGlossaryDropdown() == nullptr && option.customScrollableImage() == nullptr &&
         option.customPDFLocation() == nullptr && option.customCompendiumGroup() == nullptr;
}

} // namespace

foundation::Status linkUserTileOptionsToTheirTiles(const std::vector<NamedUserTile>& arrived) {
  if (arrived.empty()) return {};
  FetchRequest request{std::string(ScreenOption::entityName())};
  request.predicate = Predicate::format("isCustom == %@ OR isUserCreated == %@", {true, true});
  auto options = viewContext().fetch<ScreenOption>(request);
  if (!options) return std::move(options).error();
  std::erase_if(*options, [](const ScreenOption* option) { return !namesNoStoredTile(*option); });
  // The arrived tiles' names are prepared only for options that wait for a tile: a name from a
  // file may be long.
  if (options->empty()) return {};
  std::unordered_set<std::string> arrivedKeys;
  for (const NamedUserTile& tile : arrived)
    arrivedKeys.insert(userTileKey(tile.kind, tile.name));
  std::erase_if(*options, [&arrivedKeys](const ScreenOption* option) {
    const std::optional<UVLType> kind = UVLType::getTypeFrom(option->type());
    return !kind || !arrivedKeys.contains(userTileKey(*kind, option->name().value_or("")));
  });
  if (options->empty()) return {};
  const UserTilesByName tiles;
  for (ScreenOption* option : *options)
    if (auto linked = tiles.link(*option); !linked) return std::move(linked).error();
  return {};
}

Screen* getMainScreen() {
  return oneScreen(Predicate::format("isMain == %@", {true}));
}

Screen* getScreen(Campaign& campaign) {
  return oneScreen(Predicate::format("campaign == %@", {&campaign}));
}

std::vector<Screen*> getAllScreens() {
  return fetchOrLog<Screen>(std::nullopt, {}, "error getting all Screens");
}

std::vector<ScreenOption*> getScreenOptions(Screen& screen) {
  return fetchOrLog<ScreenOption>(Predicate::format("%K == %@", {"mainScreen", &screen}),
                                  screenStoreByOrder(), "error getting main screen");
}

std::vector<ScreenOption*> getVisibleScreenOptions(Screen& screen) {
  return fetchOrLog<ScreenOption>(
      Predicate::format("%K == %@ AND %K == %@", {"mainScreen", &screen, "isHidden", false}),
      screenStoreByOrder(), "error getting main screen");
}

std::vector<ScreenOption*> getScreenOptions(DnDDMScreenTileType type) {
  return fetchOrLog<ScreenOption>(Predicate::format("%K == %@", {"type", type.rawValue()}), {}, "error");
}

std::vector<ScreenOption*> getStandardScreenOptions() {
  return fetchOrLog<ScreenOption>(Predicate::format("%K == %@", {"isUserCreated", false}), {}, "error");
}

void getScreenOptions(Screen& screen, std::function<void(const std::vector<UVLDMScreenOption>&)> completion) {
  platform::services::MainQueue::main().async(
      [options = getScreenOptions(screen), completion = std::move(completion)] {
        completion(convertedAll(options, "error"));
      });
}

std::vector<UVLDMScreenOption> getUniversalScreenOptions(Screen& screen) {
  return convertedAll(getScreenOptions(screen), "Error");
}

std::vector<UVLDMScreenOption> getMainScreenUniversalOptions() {
  Screen* main = getMainScreen();
  return main != nullptr ? convertedAll(getScreenOptions(*main), "error") : std::vector<UVLDMScreenOption>{};
}

std::vector<UVLDMScreenObject> getScreenObjects(Screen& screen) {
  return screenObjects(getScreenOptions(screen), screen.folders());
}

std::vector<UVLDMScreenObject> getVisibleScreenObjects(Screen& screen) {
  std::vector<ScreenFolder*> folders = screen.folders();
  std::erase_if(folders, [](ScreenFolder* folder) { return folder->isHidden(); });
  return screenObjects(getVisibleScreenOptions(screen), folders);
}

std::vector<UVLDMScreenObject> getMainScreenObjects() {
  Screen* main = getMainScreen();
  return main != nullptr ? getScreenObjects(*main) : std::vector<UVLDMScreenObject>{};
}

std::vector<ScreenOption*> getUserCreatedOptions(Screen& screen) {
  return keptByUserCreated(entryOptions(getScreenObjects(screen)), true);
}

std::vector<ScreenOption*> getMainScreenStandardOptions() {
  return keptByUserCreated(entryOptions(getMainScreenObjects()), false);
}

ScreenOption* getMainScreenOption(const std::string& recoveryName) {
  Screen* main = getMainScreen();
  if (main == nullptr) return nullptr;
  for (ScreenOption* option : getScreenOptions(*main)) {
    if (option->recoveryName() == recoveryName) return option;
  }
  return nullptr;
}

Screen* createCampaignScreen(Campaign& campaign) {
  const std::vector<UVLDMScreenObject> mainEntries = getMainScreenObjects();
  auto* screen = viewContext().insert<Screen>();
  foundation::checkSucceeded(screen->setIsMain(false), "a new screen's main flag");
  linked(screen->setCampaign(&campaign));
  for (const UVLDMScreenObject& entry : mainEntries) {
    if (entry.isFolder && entry.folder != nullptr) {
      linked(screen->addToFolders(copyScreenFolder(*entry.folder, screen)));
    } else if (!entry.isFolder && entry.option && entry.option->screenOption != nullptr) {
      linked(screen->addToOptions(copyScreenOption(*entry.option->screenOption)));
    }
  }
  screenStoreSave();
  return screen;
}

ScreenOption* copyScreenOption(ScreenOption& source) {
  auto* copy = viewContext().insert<ScreenOption>();
  using foundation::checkSucceeded;
  checkSucceeded(copy->setIsCustom(source.isCustom()), "copying an option");
  checkSucceeded(copy->setIsHidden(source.isHidden()), "copying an option");
  checkSucceeded(copy->setIsUserCreated(source.isUserCreated()), "copying an option");
  checkSucceeded(copy->setName(source.name()), "copying an option");
  checkSucceeded(copy->setOrder(source.order()), "copying an option");
  checkSucceeded(copy->setRecoveryName(source.recoveryName()), "copying an option");
  checkSucceeded(copy->setType(source.type()), "copying an option");
  linkEntity(*copy, &ScreenOption::setCustomInfoTable, source.customInfoTable());
  linkEntity(*copy, &ScreenOption::setCustomRollTable, source.customRollTable());
  linkEntity(*copy, &ScreenOption::setCustomSimpleText, source.customSimpleText());
  linkEntity(*copy, &ScreenOption::setCustomPDFLocation, source.customPDFLocation());
  linkEntity(*copy, &ScreenOption::setCustomScrollableImage, source.customScrollableImage());
  linkEntity(*copy, &ScreenOption::setCustomGlossaryDropdown, source.customGlossaryDropdown());
  linkEntity(*copy, &ScreenOption::setCustomCompendiumGroup, source.customCompendiumGroup());
  return copy;
}

ScreenFolder* copyScreenFolder(ScreenFolder& source, Screen* into) {
  auto* copy = viewContext().insert<ScreenFolder>();
  using foundation::checkSucceeded;
  checkSucceeded(copy->setColor(source.color()), "copying a folder");
  checkSucceeded(copy->setName(source.name()), "copying a folder");
  checkSucceeded(copy->setOrder(source.order()), "copying a folder");
  // Folder numbers past the stored range stay at the largest one rather than wrapping.
  const std::int64_t index =
      std::min<std::int64_t>(CoreDataManager::getNextFolderIndex(), std::numeric_limits<std::int16_t>::max());
  checkSucceeded(copy->setIndex(static_cast<std::int16_t>(index)), "copying a folder");
  for (ScreenOption* option : source.options()) {
    ScreenOption* optionCopy = copyScreenOption(*option);
    linked(copy->addToOptions(optionCopy));
    if (into != nullptr) linked(into->addToOptions(optionCopy));
  }
  return copy;
}

ShownTiles::ShownTiles(Screen& screen, quorin::MatchRule rule) : rule_(rule) {
  for (ScreenOption* option : getScreenOptions(screen)) {
    if (!option->isUserCreated()) continue;
    for (const void* entity : linkedEntities(*option))
      if (entity != nullptr) entities_.insert(entity);
  }
  for (ScreenOption* option : getUserCreatedOptions(screen)) {
    for (const void* entity : linkedEntities(*option))
      if (entity != nullptr) entities_.insert(entity);
    if (const auto shown = UVLDMScreenOption::fromOption(option))
      names_.insert(quorin::preparedForMatch(shown->name(), rule_));
  }
}

bool ShownTiles::contains(const UVLObject& tile) const {
  if (tile.dmScreen) {
    for (const void* entity : carriedEntities(*tile.dmScreen))
      if (entity != nullptr && entities_.contains(entity)) return true;
  }
  return names_.contains(quorin::preparedForMatch(tile.name(), rule_));
}

ScreenOption* insertUserTileOption(Screen& screen, const UVLObject& tile, std::optional<std::int16_t> order) {
  auto* option = viewContext().insert<ScreenOption>();
  using foundation::checkSucceeded;
  const std::string kind = tile.type.rawValue();
  checkSucceeded(option->setIsHidden(false), "a new tile option");
  checkSucceeded(option->setName(tile.name()), "a new tile option");
  checkSucceeded(option->setType(kind), "a new tile option");
  checkSucceeded(option->setRecoveryName(kind), "a new tile option");
  checkSucceeded(option->setIsUserCreated(true), "a new tile option");
  checkSucceeded(option->setIsCustom(true), "a new tile option");
  if (order) checkSucceeded(option->setOrder(*order), "a new tile option");
  if (tile.dmScreen) linkTileEntity(*option, *tile.dmScreen);
  linked(option->setMainScreen(&screen));
  return option;
}

void updateAllScreensWithNew(const UVLObject& option) {
  for (Screen* screen : getAllScreens()) {
    if (screen->isMain()) continue;
    if (ShownTiles(*screen, quorin::MatchRule::trimmed).contains(option)) continue;
    foundation::log("updateAllScreensWithNew(option:) creating : " + option.name());
    insertUserTileOption(*screen, option, std::nullopt);
  }
  screenStoreSave();
}

void cleanScreenOptions(Screen& screen) {
  const std::vector<UVLDMScreenOption> repeats = duplicateScreenOptions(getUniversalScreenOptions(screen));
  if (repeats.empty()) {
    foundation::log("no cleaning required");
    return;
  }
  std::string names;
  for (const UVLDMScreenOption& repeat : repeats)
    names += (names.empty() ? "" : ", ") + repeat.name();
  foundation::log(std::string("cleaning : isMain (") + (screen.isMain() ? "true" : "false") +
                  "), options removed : " + names);
  for (const UVLDMScreenOption& repeat : repeats) {
    if (repeat.screenOption != nullptr) linked(viewContext().deleteObject(repeat.screenOption));
  }
  screenStoreSave();
}

void saveScreenObjectOrder(const std::vector<UVLDMScreenObject>& objects) {
  // Only changed orders are written, and the store is saved once: a drop moves a few entries, and
  // a save per entry made each drop and each opening write the whole screen again and again.
  constexpr std::size_t kLargestOrder = std::numeric_limits<std::int16_t>::max();
  for (std::size_t position = 0; position < objects.size() && position <= kLargestOrder; ++position) {
    const UVLDMScreenObject& entry = objects[position];
    const auto order = static_cast<std::int16_t>(position);
    if (entry.isFolder && entry.folder != nullptr) {
      if (entry.folder->order() != order)
        foundation::checkSucceeded(entry.folder->setOrder(order), "a folder's order");
    } else if (!entry.isFolder && entry.option && entry.option->screenOption != nullptr) {
      if (entry.option->screenOption->order() != order)
        foundation::checkSucceeded(entry.option->screenOption->setOrder(order), "an option's order");
    }
  }
  if (objects.size() > kLargestOrder + 1)
    foundation::log("screen order : entries past " + std::to_string(kLargestOrder) + " keep their order");
  screenStoreSave();
}

} // namespace velmora
