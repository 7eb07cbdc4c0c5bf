#pragma once

// The built-in tiles every new main screen starts with (quick links, reference and class tables,
// roll tables, short rules texts, glossary dropdowns and the encounter table), the making of the
// main screen, and its top-up with the tiles it lacks: the user's new tiles and built-in tiles a
// newer version brought.

#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"
#include "app/universal/settings/settings_key.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class Screen;

struct BuiltInScreenOption {
  /// The groups in the order of a new screen.
  enum class Group { appLocations, referenceTables, rollTables, simpleTexts, glossaries, encounters };

  std::string name;
  /// What identifies the option when a screen is compared with the list again.
  std::string recoveryName;
  DnDDMScreenTileType kind;
  Group group;
  /// The visibility setting that hides the option when it is added to an existing screen; none for
  /// an option that is always added visible.
  std::optional<SettingsKey> setting;
};

/// Every built-in option in the order of a new main screen.
const std::vector<BuiltInScreenOption>& builtInScreenOptions();

/// A new main screen with every built-in option, then an option for each stored user tile, all
/// visible and numbered in that order; saved.
Screen* defaultScreenOptions();

struct ContentCheck {
  bool hasEverything = false;
  /// The names of the options created; none when nothing was missing.
  std::optional<std::set<std::string>> createdNames;
  std::string message;
};

/// Adds to the main `screen` an option for each stored user tile it does not show and for each
/// built-in option whose recovery name it lacks, then saves. A screen that lacks nothing is left
/// alone and reported as complete.
ContentCheck hasAllContentBeenCreatedFor(Screen& screen);

} // namespace velmora
