#include "app/content-file/import/menu/import_menu_entry.h"

#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/batch/batch_lists.h"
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
  if (extension.size() < 2) return fileName;
  std::string name = fileName;
  for (std::size_t at = name.find(extension); at != std::string::npos; at = name.find(extension, at))
    name.erase(at, extension.size());
  return name;
}

template <class Record>
ImportFileEntry decoded(std::string fileName, DnDImportType kind, ParseResult<Record> result,
                        std::string_view failure) {
  if (result.record) return {std::move(fileName), kind, "", ImportFileRecord(std::move(*result.record))};
  return {std::move(fileName), kind,
          std::string(failure) + "\r\n\r\n" + result.error.value_or("No error description"), std::nullopt};
}

// A file of one creation or tile, as a batch of that record.
ParseResult<DnDImportBatch> singleRecordBatch(DnDImportType kind, std::string_view bytes) {
  ParseResult<DnDImportBatch> result{std::nullopt, "The file holds no kind of content a batch can hold."};
  const std::optional<UVLType> universal = uvlType(kind);
  if (!universal) return result;
  withBatchList(*universal, [&](auto list) {
    using Record = typename decltype(list)::Record;
    ParseResult<Record> single = DnDImporter::parse<Record>(kind, bytes);
    if (!single.record) {
      result.error = std::move(single.error);
      return;
    }
    DnDImportBatch batch;
    decltype(list)::append(batch, std::move(*single.record));
    result = {std::move(batch), std::nullopt};
  });
  return result;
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
  return record ? std::get_if<DnDImportBatch>(&*record) : nullptr;
}

bool isImportExtension(const std::filesystem::path& file) {
  return hasExtensionOf(file, kImportExtensions);
}

bool isPictureExtension(const std::filesystem::path& file) {
  return hasExtensionOf(file, kPictureExtensions);
}

ImportFileEntry refusedImportFile(std::string fileName, std::string reason) {
  return {std::move(fileName), std::nullopt, std::move(reason), std::nullopt};
}

ImportMenuEntry readImportFile(const std::filesystem::path& file) {
  std::string fileName = platform::foundation::displayedFileName(file);
  if (!isImportExtension(file))
    return refusedImportFile(fileName, "\"" + fileName +
                                           "\" is not a file VelmoraDM imports (Invalid file extension).");
  if (isPictureExtension(file)) {
    auto image = platform::graphics::Image::readFile(file);
    if (!image) return refusedImportFile(std::move(fileName), image.error().message);
    std::string name = pictureName(fileName, file);
    return ImportImageEntry{std::move(fileName), std::move(name), std::move(*image)};
  }
  auto opened = OpenedContentFile::read(file);
  if (!opened) return refusedImportFile(std::move(fileName), opened.error().message);
  return importFileEntry(*opened);
}

ImportFileEntry importFileEntry(const OpenedContentFile& file) {
  const DnDImportType kind = file.kind;
  switch (kind.value()) {
  case DnDImportType::campaign:
    return decoded(file.fileName, kind, DnDImporter::parseCampaign(file.bytes), "Failed DM Campaign import");
  case DnDImportType::session:
    return decoded(file.fileName, kind, DnDImporter::parseSession(file.bytes), "Failed DM Session import");
  case DnDImportType::characterInfo:
    return decoded(file.fileName, kind, DnDImporter::parseDMCharacter(file.bytes),
                   "Failed DM character import");
  case DnDImportType::batch:
    return decoded(file.fileName, kind, DnDImporter::parseBatch(file.bytes), "Failed batch file import");
  case DnDImportType::customMonster:
  case DnDImportType::informationTableDMS:
  case DnDImportType::rollTableDMS:
  case DnDImportType::scrollableImageDMS:
  case DnDImportType::simpleTextDMS:
  case DnDImportType::glossaryDropdownDMS:
  case DnDImportType::compendiumGroupDMS:
  case DnDImportType::customClass:
  case DnDImportType::customRace:
  case DnDImportType::customBackground:
  case DnDImportType::customWeapon:
  case DnDImportType::customArmor:
  case DnDImportType::customItem:
  case DnDImportType::customSpell:
  case DnDImportType::customFeature:
  case DnDImportType::customSubrace:
  case DnDImportType::customSubclass:
  case DnDImportType::customSelectionGroup:
  case DnDImportType::customLanguage:
  case DnDImportType::customEldritchInvocation:
  case DnDImportType::customMagicItem:
  case DnDImportType::customDeity:
    return decoded(file.fileName, kind, singleRecordBatch(kind, file.bytes), "Failed batch file import");
  }
  return refusedImportFile(file.fileName, "\"" + file.fileName + "\" is of no kind VelmoraDM imports.");
}

} // namespace velmora
