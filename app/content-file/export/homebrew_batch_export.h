#pragma once

// What the homebrew list exports and offers to export: every export that starts there is one batch
// file, and its pickers list the objects that can go into one. The screen shows the rows and the
// alerts; this holds what they are made from.

#include "app/universal/forward.h"
#include "platform/foundation/atomic_file.h"
#include "platform/graphics/color.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// One row of a batch-export picker.
struct BatchPickerRow {
  /// The object's name.
  std::string value;
  /// Every row starts unchosen.
  bool state = false;
  /// The kind's short code ("S", "SC", …).
  std::string shortCode;
  platform::graphics::Color color;
  /// The kind's label, then " - " and the source's code when the object has a source type.
  std::string subtitle;
};

/// The colour of every picker row and of the picker itself.
platform::graphics::Color batchPickerColor();

/// The picker's rows, one per object in order.
std::vector<BatchPickerRow> batchPickerRows(const UVLObjectList& objects);

/// What the batch picker offers: every object when `includeAll`, else the home-made ones in order.
UVLObjectList batchExportObjects(const UVLObjectList& allObjects, bool includeAll);
/// What the batch picker of the list of every kind offers: `batchExportObjects`, then the user's
/// own features that are no feats and stand alone, A to Z. That list holds feats as its only
/// features, and a feature of a class, race, background or magic item travels with it.
UVLObjectList compendiumBatchExportObjects(const UVLObjectList& allObjects, bool includeAll);
/// What the canon picker offers: the home-made objects whose source type is canon.
UVLObjectList canonBatchExportObjects(const UVLObjectList& allObjects);

/// Writes the batch of `objects` (with what they depend on) as a batch file named after a
/// non-empty `name`, else the program's ("VelmoraDM Batch <date>"); the file, or none when it could not be
/// written. An existing file is never replaced unless `existing` says so.
std::optional<std::filesystem::path>
exportBatch(const UVLObjectList& objects, const std::optional<std::string>& name, bool addType, bool addDate,
            platform::foundation::ExistingFile existing = platform::foundation::ExistingFile::keep);

/// As `exportBatch`, without holding the main queue for longer than a part of a frame (a large
/// batch takes longer than a frame to gather, encode and write): the objects are read on this and
/// later turns of the main queue, the file's text is made and written on a thread of its own, and
/// `written` is called on a later turn of the main queue with the file, or none when it could not
/// be written. Once `owner` is gone, the export stops and `written` is not called.
void exportBatchBeside(const UVLObjectList& objects, const std::optional<std::string>& name, bool addType,
                       bool addDate, std::weak_ptr<const void> owner,
                       std::function<void(std::optional<std::filesystem::path>)> written);

} // namespace velmora
