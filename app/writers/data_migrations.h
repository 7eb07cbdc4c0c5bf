#pragma once

// The one-time updates that bring stored data into the form the current screens expect. The launch
// runs them in a fixed order; each runs at most once per installation, guarded by a truth value in
// the settings under its key, which is set only once the update has succeeded: one that could not
// be saved runs again at the next launch.

#include "app/universal/settings/settings_key.h"

#include <vector>

namespace velmora {

/// The order in which the launch visits the updates.
const std::vector<SettingsKey>& dataMigrationOrder();

/// Runs every update not yet done, in order, logging "Complete : " or "Updating : " and the key.
void runDataMigrations();

/// Runs the one update of `code`; false when it failed or the program has no such update (yet).
bool runDataMigration(SettingsKey code);

/// Deletes the options of the two retired tile kinds.
bool removeSpecialTiles();
/// Removes every screen's repeated options and deletes the screens that belong to nothing.
bool cleanScreens();
/// Charges effects get their rest kind from the older flag: 0 when a short rest also restores the
/// charges, 1 when only a long rest does.
bool restingIndexUpdate();
/// Web lines of the friend, neutral and enemy kinds get their relationship's colour.
bool updateWebLineColors();

} // namespace velmora
