#pragma once

// The library's PDF documents: each stored once as a file in the documents folder, named after the
// document plus ".pdf", and described by a `VLCDFile` entry that readers find the file from by its
// name. A typed name never becomes a path as it is: it is made one plain path component first, and
// a name that another document or file already has gets " 2", " 3" …, so an import never replaces
// another document and deleting an entry removes its own file only.

#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"
#include "platform/graphics/geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The file of the document stored under `name`; none for a name that is not one plain path
/// component (such a file cannot be the library's).
std::optional<std::filesystem::path> libraryDocumentPath(std::string_view name);

/// The name a new document typed as `typedName` is stored under: the typed name made one plain
/// path component ("Document" when nothing is left), numbered when a stored entry or a file of the
/// documents folder already goes by it. None when every number is taken.
std::optional<std::string> freeLibraryName(std::string_view typedName);

/// A document written into the documents folder: the name it goes by and its file.
struct LibraryDocument {
  std::string name;
  std::filesystem::path file;
};

/// Writes `data` as a new document under `freeLibraryName(typedName)`, never over another file.
platform::foundation::Expected<LibraryDocument> saveDocumentToLibrary(std::string_view data,
                                                                      std::string_view typedName);

/// Writes the document and stores its entry (the colour, index 0, the file's URL, page 0) in one
/// save. Nothing is left behind when either fails: a failed save deletes the entry and the file.
platform::foundation::Expected<VLCDFile*>
addDocumentToLibrary(std::string_view data, std::string_view typedName, std::int16_t colorIndex);

/// Deletes the entry and then its file; the file stays while another entry goes by the same name.
/// False when the store refused the deletion (then the file stays too).
bool deleteLibraryDocument(VLCDFile& file);

/// Where the reader left a document: a zero-based page, the visible rectangle in page space and
/// the zoom.
struct ReadingPosition {
  std::int64_t page = 0;
  platform::graphics::Rect rect;
  double zoom = 1;
};

/// Stores the position in the entry and saves. A page beyond the stored field's range stores
/// nothing, so the document reopens where it was last stored rather than on a wrong page.
bool storeReadingPosition(VLCDFile& file, const ReadingPosition& position);

} // namespace velmora
