#pragma once

// The stored DM screens: the one main screen, a screen per campaign copied from the main screen,
// their tile options and folders, the top-level list a screen shows, a new user tile added to
// every campaign screen, the removal of repeated options and the writing back of an order.
// Everything runs on the main thread on the store's view context. A failed fetch writes its
// console line and gives no screen or an empty list; an option that cannot be read as a tile is
// left out of every converted list with a "failed conversion, " line.

#include "app/services/dm_screens/uvl_dm_screen_object.h"
#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"
#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/forward.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora {

class Campaign;
class Screen;
class ScreenFolder;
class ScreenOption;

/// The main screen. When an older store holds several, the oldest is kept and the others are
/// deleted (with their options and folders) and the store saved, so the count never grows.
Screen* getMainScreen();
/// The campaign's screen, repaired to one the same way.
Screen* getScreen(Campaign& campaign);
std::vector<Screen*> getAllScreens();

/// Every option of the screen, loose or in a folder, by `order`.
std::vector<ScreenOption*> getScreenOptions(Screen& screen);
/// The options of the screen that are not hidden, by `order`.
std::vector<ScreenOption*> getVisibleScreenOptions(Screen& screen);
/// The options of every screen whose type is the kind's raw value.
std::vector<ScreenOption*> getScreenOptions(DnDDMScreenTileType type);
/// The built-in options of every screen.
std::vector<ScreenOption*> getStandardScreenOptions();
/// The screen's options converted, handed to `completion` on a later turn of the main queue.
void getScreenOptions(Screen& screen, std::function<void(const std::vector<UVLDMScreenOption>&)> completion);

std::vector<UVLDMScreenOption> getUniversalScreenOptions(Screen& screen);
std::vector<UVLDMScreenOption> getMainScreenUniversalOptions();

/// The loose options, then every folder (hidden ones too), sorted by order; equal orders keep
/// that first-come order.
std::vector<UVLDMScreenObject> getScreenObjects(Screen& screen);
/// The same from the visible loose options and the folders that are not hidden.
std::vector<UVLDMScreenObject> getVisibleScreenObjects(Screen& screen);
std::vector<UVLDMScreenObject> getMainScreenObjects();

/// The options of user-made tiles, loose or in a folder, in list order.
std::vector<ScreenOption*> getUserCreatedOptions(Screen& screen);
/// The built-in options of the main screen, loose or in a folder, in list order.
std::vector<ScreenOption*> getMainScreenStandardOptions();
/// The first option of the main screen whose recovery name is exactly `recoveryName`.
ScreenOption* getMainScreenOption(const std::string& recoveryName);

/// A campaign's screen made as a copy of the main screen's entries, saved.
Screen* createCampaignScreen(Campaign& campaign);
/// A new option with the source's fields and tile entity; not attached to a screen or folder.
ScreenOption* copyScreenOption(ScreenOption& source);
/// A new folder with the source's colour, name and order, the next folder index and copies of its
/// options, which also join `into` when given; not attached to a screen.
ScreenFolder* copyScreenFolder(ScreenFolder& source, Screen* into);

/// The user tiles a screen already shows: the tile entities its options link to (also options that
/// can no longer be read as a tile, so they are never shown twice) and the names of its readable
/// user-tile options, loose or in a folder, prepared under the given rule.
class ShownTiles {
public:
  ShownTiles(Screen& screen, quorin::MatchRule rule);
  /// The tile's entity is linked, or its name is among the shown names.
  bool contains(const UVLObject& tile) const;

private:
  quorin::MatchRule rule_;
  std::unordered_set<const void*> entities_;
  std::unordered_set<std::string> names_;
};

/// The user's stored tiles of every kind, found by kind and name as a file names them (NFC, trimmed,
/// ignoring case): a file's option carries only its tile's name and kind, never the tile.
class UserTilesByName {
public:
  /// Reads every stored tile once.
  UserTilesByName();
  /// Links `option` to the stored tile its type and name name, the first A to Z when several do;
  /// false, and the option unchanged, when none does; the store's refusal when it cannot link.
  platform::foundation::Expected<bool> link(ScreenOption& option) const;

private:
  std::unordered_map<std::string, UVLDMScreenOption> tiles_;
};

/// A user's tile by its kind and name.
struct NamedUserTile {
  UVLType kind;
  std::string name;
};
/// Links each option of the user's own tiles that names one of the `arrived` tiles, lacked by the
/// store when the option was made (a shared screen's, which keeps its place), to the stored tile of
/// its kind and name once there; the store's refusal of a read or a link. Saves nothing.
platform::foundation::Status linkUserTileOptionsToTheirTiles(const std::vector<NamedUserTile>& arrived);

/// A visible option of the user's `tile` on `screen`, with the tile's name and kind and its
/// entity, at `order` when given. Not saved.
ScreenOption* insertUserTileOption(Screen& screen, const UVLObject& tile, std::optional<std::int16_t> order);
/// Adds an option for the user's new tile to every screen but the main one that does not show it
/// yet, then saves once.
void updateAllScreensWithNew(const UVLObject& option);

/// Deletes each option equal to an earlier one (same trimmed name and tile kind) and saves; the
/// first of each group stays.
void cleanScreenOptions(Screen& screen);
/// Stores each entry's position in the list as its order (positions count every entry, also one
/// without folder or option) and saves.
void saveScreenObjectOrder(const std::vector<UVLDMScreenObject>& objects);

} // namespace velmora
