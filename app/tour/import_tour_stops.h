#pragma once

// The tour's stops in the import menu: files picked in the file dialog (a batch, a picture and a
// file that cannot be used), the preview of a batch, a campaign file named like a stored campaign
// and a campaign character's file, each opened over the home screen; a batch imported whole, while
// it runs and with a failure at its end; the reading of picked files; and an export's file offered
// to share, in the desktop's save dialog.

#include <QImage>

#include <optional>

namespace velmora {

class MainTableVC;

/// The menu listing a batch, a picture and an error row.
bool openImportMenuWithFiles(MainTableVC& home);
/// The menu with one batch file of spells, which opens its preview.
bool openImportPreview(MainTableVC& home);
/// A campaign file of the first stored campaign's name: the update question.
bool openCampaignUpdateFile(MainTableVC& home);
/// A campaign character's file: the question whether to save it.
bool openCharacterFile(MainTableVC& home);
/// A batch file imported whole: the progress alert once the run has begun.
bool openImportProgress(MainTableVC& home);
/// A batch file with a record the store refuses, imported whole: the result names it.
bool openImportResultWithFailures(MainTableVC& home);
/// Two files being read: the reading's loader at the first of them, held until the stop's
/// picture was taken (the tour's clock is virtual, the reading's thread is not).
bool openImportReading(MainTableVC& home);
/// The roll table's detail screen, its "☁️ Export File" chosen: the file is offered to share, which
/// on the desktop asks for the folder its copy goes into.
bool openExportShareDialog(MainTableVC& home);
/// What the user saw while that folder was asked for: the window with the desktop's dialog over
/// it; none when no folder was asked for.
std::optional<QImage> exportShareDialogPicture();

} // namespace velmora
