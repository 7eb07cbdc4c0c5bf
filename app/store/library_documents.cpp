/*
 * Keeps a library document's file and its store entry in step, with the file found from the
 * entry's name through libraryDocumentPath. Adding picks a free name, writes the file, then
 * commits the entry, and removes the file again if the store refuses. Deleting goes the other way
 * round: the entry's deletion is committed first and the file follows. Storing a reading position
 * touches the entry alone.
 */
#include "app/store/library_documents.h"

#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "platform/foundation/atomic_file.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>
#include <vector>

#include <QString>
#include <QUrl>

namespace velmora {

namespace {

namespace foundation = platform::foundation;
using foundation::Error;
using foundation::Expected;

constexpr std::string_view kExtension = ".pdf";
constexpr std::string_view kFallbackName = "Document";
// Enough for any library a game master keeps, small enough that a full folder is found quickly.
constexpr int kMostNumberedNames = 1000;

std::string numbered(const std::string& stem, int number) {
  return number == 1 ? stem : stem + " " + std::to_string(number);
}

bool isStoredName(const std::vector<VLCDFile*>& files, const std::string& name) {
  return std::ranges::any_of(files, [&name](const VLCDFile* file) { return file->name() == name; });
}

bool fileExists(const std::filesystem::path& path) {
  std::error_code error;
  // A path that cannot be examined counts as taken, so its name is not given to a new document.
  return std::filesystem::exists(path, error) || error;
}

void removeWrittenFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::remove(path, error)) foundation::log("failed to remove file url");
}

} // namespace

std::optional<std::filesystem::path> libraryDocumentPath(std::string_view name) {
  const std::string fileName = std::string(name) + std::string(kExtension);
  // The name is compared with its cleaned form rather than replaced by it: "a/b" gives none, not
  // the file of "ab". An empty name is turned away on its own, as it would leave just ".pdf".
  if (name.empty() || foundation::safeFileName(fileName) != fileName) return std::nullopt;
  return foundation::documentsDirectory() / fileName;
}

std::optional<std::string> freeLibraryName(std::string_view typedName) {
  const std::string stem = foundation::safeFileName(typedName).value_or(std::string(kFallbackName));
  const std::vector<VLCDFile*> files = CoreDataManager::getLibraryFiles();
  for (int number = 1; number <= kMostNumberedNames; ++number) {
    // For "Map" the names tried are "Map", "Map 2" and so on up to "Map 1000".
    const std::string name = numbered(stem, number);
    const auto path = libraryDocumentPath(name);
    if (path && !isStoredName(files, name) && !fileExists(*path)) return name;
  }
  return std::nullopt;
}

Expected<LibraryDocument> saveDocumentToLibrary(std::string_view data, std::string_view typedName) {
  const auto name = freeLibraryName(typedName);
  if (!name) return Error{"The library has no free name left for this document."};
  const std::filesystem::path file = *libraryDocumentPath(*name);
  // `keep` covers the time between the search and the write: a file that has appeared there since
  // is not replaced.
  if (!foundation::writeFileAtomically(file, data, foundation::ExistingFile::keep)) {
    // errno is read at once, before logging can overwrite it.
    const std::string reason = std::error_code(errno, std::generic_category()).message();
    foundation::log(reason);
    return Error{reason};
  }
  return LibraryDocument{*name, file};
}

Expected<VLCDFile*> addDocumentToLibrary(std::string_view data, std::string_view typedName,
                                         std::int16_t colorIndex) {
  auto written = saveDocumentToLibrary(data, typedName);
  if (!written) return std::move(written).error();
  const std::string url =
      QUrl::fromLocalFile(QString::fromStdString(written->file.string())).toString().toStdString();
  // A refused save takes the entry back out of memory and the caller alone tells the user: the
  // store's "not saved yet" would not be true of an entry that is gone.
  StoreEdit edit("adding a document to the library", StoreEdit::OnFailure::dropChanges);
  // Not ok when earlier unsaved changes could not be saved first; then nothing is inserted and
  // control falls through to the file's removal.
  if (edit.ok()) {
    auto* file = CoreDataStack::persistentContainer().viewContext().insert<VLCDFile>();
    edit.change(file->setName(written->name));
    edit.change(file->setColorIndex(colorIndex));
    edit.change(file->setIndex(0));
    edit.change(file->setUrl(url));
    edit.change(file->setLastPage(0));
    if (edit.commit()) {
      foundation::log("absolute : " + url);
      foundation::log("path : " + written->file.string());
      return file;
    }
  }
  removeWrittenFile(written->file);
  return Error{"Failed to save this document in your library."};
}

bool deleteLibraryDocument(VLCDFile& file) {
  // Copied while the entry still has it: a deleted entry answers only empty values.
  const std::optional<std::string> name = file.name();
  {
    StoreEdit edit("deleting a document of the library");
    edit.change(file.context().deleteObject(&file));
    if (!edit.commit()) return false;
  }
  foundation::log("deleting file");
  // An older store may hold two entries of one name; their file goes with the last of them.
  if (!name || isStoredName(CoreDataManager::getLibraryFiles(), *name)) return true;
  const auto path = libraryDocumentPath(*name);
  // A stored name that is not one plain component has no path here, so no file is touched for it.
  if (path) removeWrittenFile(*path);
  return true;
}

bool storeReadingPosition(VLCDFile& file, const ReadingPosition& position) {
  // The field is 16 bits wide: page 32767 fits, while 32768 would turn into -32768 in the cast
  // below. The refusal comes before the edit opens, so the stored rectangle and zoom stay as they
  // were too.
  if (position.page < 0 || position.page > std::numeric_limits<std::int16_t>::max()) {
    foundation::log("the reading position's page does not fit the library entry");
    return false;
  }
  StoreEdit edit("keeping the reading position");
  edit.change(file.setLastPage(static_cast<std::int16_t>(position.page)));
  edit.change(file.setLastX(position.rect.minX()));
  edit.change(file.setLastY(position.rect.minY()));
  edit.change(file.setLastWidth(position.rect.size.width));
  edit.change(file.setLastHeight(position.rect.size.height));
  edit.change(file.setLastZoom(position.zoom));
  return edit.commit();
}

} // namespace velmora
