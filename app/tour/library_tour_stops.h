#pragma once

// The tour's stops in the library: three documents in the tour's data folder, one of them left by
// the reader on a later page, the list and the viewer opened over the home screen.

namespace velmora {

class MainTableVC;

/// Stores the library's documents and their files.
void seedLibraryTourFixture();
/// The library, opened as the main menu's "Library" opens it.
bool openLibrary(MainTableVC& home);
/// The first document in the viewer at its remembered place, with its page picker open.
bool openLibraryViewerPagePicker(MainTableVC& home);
/// A PDF-location tile's place in the viewer, with the tile's additional information shown.
bool openLibraryViewerAtTilePlace(MainTableVC& home);

} // namespace velmora
