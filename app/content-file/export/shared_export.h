#pragma once

// An exported file leaves through the share sheet and is then removed from the documents folder:
// what stays is the copy the user saved, so the folder does not fill with dated exports.

#include "app/content-file/export/left_behind_note.h"
#include "app/universal/object/uvl_object.h"
#include "platform/services/share_sheet.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

/// Presents the share sheet for `file` and, once it has closed (shared or not), removes `file`
/// when it lies in the documents folder, unless the user saved the copy onto that very file.
/// Logs "activity controller dismissed", "dumby file deleted" and, when the removal fails,
/// "failed to remove url". `completion` is called once, after the removal.
void shareExportedFileOnce(const std::filesystem::path& file,
                           const std::function<void(const platform::services::ShareResult&)>& completion);

/// The note shown after an export of `objects` about what content files have no place for and so
/// stays behind: feat selections, and firearm melee weapons of a home-made class among `objects` or
/// the content they carry along. None when everything is in the file.
std::optional<LeftBehindNote> leftBehindNote(const UVLObjectList& objects);

/// `leftBehindNote` without holding the main queue for longer than a part of a frame (a large list
/// takes longer than a frame to look through): the objects are looked at on this and later turns of
/// the main queue, and `noted` is called on the last of them with the note. Once `owner` is gone,
/// the looking stops and `noted` is not called.
void noteLeftBehindBeside(const UVLObjectList& objects, std::weak_ptr<const void> owner,
                          std::function<void(std::optional<LeftBehindNote>)> noted);

} // namespace velmora
