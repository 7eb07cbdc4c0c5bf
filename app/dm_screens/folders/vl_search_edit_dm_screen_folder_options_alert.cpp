/*
 * Builds a checklist of a folder's tiles and the screen's loose tiles, and stores a membership
 * change as soon as a row is toggled. make() gathers the rows once and derives names, colours,
 * subtitles and check states from them in the same order, so a row index means the same entry
 * everywhere. Row taps come back through the main queue with a guarded pointer to the alert.
 * toggled() then reads the new check state, changes the folder and saves.
 */
#include "app/dm_screens/folders/vl_search_edit_dm_screen_folder_options_alert.h"

#include "app/dm_screens/folders/folder_rows.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <QPointer>

#include <memory>

namespace velmora {

namespace {

using Self = QPointer<VLSearchEditDMScreenFolderOptionsAlert>;

// Makes names comparable regardless of case and surrounding blanks: " FALLING " and "Falling" both
// give "falling".
std::string matchKey(const UVLDMScreenObject& entry) {
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(entry.name()));
}

// The folder's own tiles, then the screen's tiles that are in no folder.
std::vector<UVLDMScreenObject> membershipRows(ScreenFolder& folder, std::size_t& folderCount) {
  std::vector<UVLDMScreenObject> rows;
  for (const UVLDMScreenOption& tile : UVLDMScreenObject{true, std::nullopt, &folder}.folderOptions())
    rows.push_back({false, tile, nullptr});
  // Must be taken before the loose tiles are appended, as make() treats the rows below this count
  // as the folder's own.
  folderCount = rows.size();
  // A folder that belongs to no screen yields just its own tiles.
  if (Screen* screen = folder.screen()) {
    for (const UVLDMScreenObject& entry : getScreenObjects(*screen))
      if (!entry.isFolder) rows.push_back(entry);
  }
  return rows;
}

} // namespace

std::unique_ptr<VLSearchEditDMScreenFolderOptionsAlert>
VLSearchEditDMScreenFolderOptionsAlert::make(ScreenFolder& folder, OpenEntry openEntry) {
  std::size_t folderCount = 0;
  std::vector<UVLDMScreenObject> rows = membershipRows(folder, folderCount);
  std::vector<std::string> values;
  std::vector<platform::graphics::Color> colors;
  std::vector<std::string> subtitles;
  States states;
  for (const UVLDMScreenObject& row : rows) {
    values.push_back(row.name());
    colors.push_back(row.color());
    subtitles.push_back(tileKindWords(row.option));
    // A loose tile named like one of the folder's starts checked too.
    bool inFolder = false;
    // Compares with the folder's rows alone. Those rows match themselves and so start checked;
    // with one folder tile, a loose row is compared with row 0 and nothing else.
    for (std::size_t index = 0; index < folderCount && !inFolder; ++index)
      inFolder = rows[index].isFolder == row.isFolder && matchKey(rows[index]) == matchKey(row);
    states.emplace_back(inFolder);
  }
  auto alert = std::make_unique<VLSearchEditDMScreenFolderOptionsAlert>(
      values, states, std::vector<std::string>(values.size(), "O"), colors, subtitles, std::nullopt);
  alert->folder_ = &folder;
  alert->entries_ = std::move(rows);
  alert->setBaseColor(folderColor(folder));
  alert->canChangeState = true;
  const Self self(alert.get());
  alert->setDetailCompletion([self, openEntry = std::move(openEntry)](std::int64_t index) {
    platform::services::MainQueue::main().async([self, openEntry, index] {
      // The alert may be gone by the time the queued call runs, so the pointer is tested before
      // entries_ is read.
      if (!self || index < 0 || index >= std::ssize(self->entries_) || !openEntry) return;
      openEntry(self->entries_[static_cast<std::size_t>(index)]);
    });
  });
  alert->setIndexCompletion([self](std::int64_t index) {
    platform::services::MainQueue::main().async([self, index] {
      if (self) self->toggled(index);
    });
  });
  alert->set(folderTitle(folder));
  alert->setCanSelectMultiple(true);
  return alert;
}

void VLSearchEditDMScreenFolderOptionsAlert::toggled(std::int64_t index) {
  std::vector<bool> checked;
  // Rows without a state are dropped here, which would shift later indexes; the size comparison
  // below rejects such a list before any index is used.
  for (const auto& state : getStates())
    if (state) checked.push_back(*state);
  if (checked.size() != entries_.size() || index < 0 || index >= std::ssize(entries_)) return;
  const UVLDMScreenObject& entry = entries_[static_cast<std::size_t>(index)];
  if (!entry.option || entry.option->screenOption == nullptr) return;
  ScreenOption* option = entry.option->screenOption;
  // The state read here is the one after the tap: checked means the tile has to join the folder,
  // unchecked that it has to leave.
  const bool stored = checked[static_cast<std::size_t>(index)] ? folder_->addToOptions(option).ok()
                                                               : folder_->removeFromOptions(option).ok();
  // Returns before the save, so a refused change does not trigger a write.
  if (!stored) return platform::foundation::log("error changing the tiles of the folder");
  CoreDataStack::saveContext();
}

} // namespace velmora
