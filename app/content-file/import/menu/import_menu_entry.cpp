/*
 * Turns a path into a menu entry, choosing the way by extension alone: pictures are decoded as
 * images, the other accepted extensions go through OpenedContentFile, and the rest is refused
 * unread. A failed read comes back as an entry too, with a null record as the mark of refusal and
 * the reason in its text. The subtitle and the batch lookup branch on that same record.
 */
#include "app/content-file/import/menu/import_menu_entry.h"

#include "app/content-file/import/dnd_import_type_uvl_type.h"
#include "app/content-file/opened_content_file.h"
#include "platform/foundation/text.h"
#include "platform/foundation/whole_file.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace velmora {
namespace {

constexpr std::array<std::string_view, 5> kImportExtensions{"quorin", "txt", "jpg", "png", "jpeg"};
constexpr std::array<std::string_view, 3> kPictureExtensions{"jpg", "png", "jpeg"};

// Gives "png" for "Goblin.PNG". A file without an extension gives an empty string, which neither
// list holds.
std::string lowerExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(extension));
}

bool hasExtensionOf(const std::filesystem::path& file, std::span<const std::string_view> extensions) {
  return std::ranges::find(extensions, lowerExtension(file)) != extensions.end();
}

// "a.png.png" is named "a": every ".png" goes, as spelled in the file's name.
std::string pictureName(const std::string& fileName, const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  // The extension keeps its dot, so a size below 2 means none or a lone dot. An empty one would
  // match at once, erase nothing and keep the loop below running forever.
  if (extension.size() < 2) return fileName;
  std::string name = fileName;
  // The search resumes at the cut, because the rest of the name has moved up to it: "a.png.png"
  // becomes "a.png", then "a". Case counts, so "a.PNG.png" becomes "a.PNG".
  for (std::size_t at = name.find(extension); at != std::string::npos; at = name.find(extension, at))
    name.erase(at, extension.size());
  return name;
}

} // namespace

std::string ImportFileEntry::subtitle() const {
  if (!record) return text;
  if (!kind) return "";
  std::string label = proper(*kind);
  if (*kind == DnDImportType::batch)
    if (const DnDImportBatch* holds = batch())
      label += " - " + std::to_string(holds->totalCount()) + " item(s)";
  return label;
}

const DnDImportBatch* ImportFileEntry::batch() const {
  return record ? std::get_if<DnDImportBatch>(record.get()) : nullptr;
}

bool isImportExtension(const std::filesystem::path& file) {
  return hasExtensionOf(file, kImportExtensions);
}

bool isPictureExtension(const std::filesystem::path& file) {
  return hasExtensionOf(file, kPictureExtensions);
}

ImportFileEntry refusedImportFile(std::string fileName, std::string reason) {
  return {std::move(fileName), std::nullopt, std::move(reason), nullptr};
}

ImportMenuEntry readImportFile(const std::filesystem::path& file) {
  std::string fileName = platform::foundation::displayedFileName(file);
  // The name is copied, not moved, because the same call builds the sentence from it and the order
  // of arguments is not fixed.
  if (!isImportExtension(file))
    return refusedImportFile(fileName, "\"" + fileName +
                                           "\" is not a file VelmoraDM imports (Invalid file extension).");
  if (isPictureExtension(file)) {
    auto image = platform::graphics::Image::readFile(file);
    if (!image) return refusedImportFile(std::move(fileName), image.error().message);
    // Worked out before the next line moves fileName away.
    std::string name = pictureName(fileName, file);
    return ImportImageEntry{std::move(fileName), std::move(name), std::move(*image)};
  }
  auto opened = OpenedContentFile::read(file);
  if (!opened) return refusedImportFile(std::move(fileName), opened.error().message);
  return importFileEntry(std::move(*opened));
}

// A file without a record keeps whatever kind was found, yet counts as refused.
ImportFileEntry importFileEntry(OpenedContentFile file) {
  // The record was decoded while the file's kind was found.
  if (file.record)
    return {std::move(file.fileName), file.kind, "",
            std::make_shared<const ImportFileRecord>(std::move(*file.record))};
  return {std::move(file.fileName), file.kind,
          "Failed batch file import\r\n\r\nThe file holds no kind of content a batch can hold.", nullptr};
}

} // namespace velmora
