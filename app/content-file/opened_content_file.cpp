#include "app/content-file/opened_content_file.h"

#include "app/content-codec/codec.h"
#include "app/content-file/import/import_type_detection.h"
#include "app/content-file/import_type_name.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "platform/foundation/text.h"

#include "platform/foundation/whole_file.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

struct Refusal {
  std::optional<DnDImportType> kind;
  std::string reason;
};

// Each kind's refusal, in the order tried ("Spell Parse: level: expected a whole number").
std::vector<Refusal> refusalsIn(const std::string& report) {
  std::vector<Refusal> refusals;
  for (const std::string& entry : platform::foundation::split(report, "\r\n\r\n")) {
    Refusal refusal{std::nullopt, entry};
    for (const DnDImportType kind : DnDImportType::allCases()) {
      const std::string_view prefix = parsePrefix(kind);
      if (prefix.empty() || !entry.starts_with(prefix)) continue;
      refusal = {kind, entry.substr(prefix.size())};
      break;
    }
    refusals.push_back(std::move(refusal));
  }
  return refusals;
}

// The reason to show: the refusal of the kind the file's keys say it is; without one, the first
// that names a key the file carries (a kind that read further than a key it lacks), else the first.
std::optional<Refusal> shownReason(const ImportTypeDetection& detection) {
  if (detection.closest) return Refusal{detection.closest->kind, detection.closest->reason};
  const std::vector<Refusal> refusals =
      detection.report ? refusalsIn(*detection.report) : std::vector<Refusal>{};
  const auto carried = std::ranges::find_if(refusals, [](const Refusal& refusal) {
    return refusal.kind && !refusal.reason.ends_with(": missing");
  });
  if (carried != refusals.end()) return *carried;
  if (refusals.empty()) return std::nullopt;
  return refusals.front();
}

// "… can import: read as a Custom Spell, "level" is refused (expected a whole number)." or, when
// the file is no JSON record at all, "… can import: the file gives the key "level" twice …".
std::string refusedBecause(const std::string& fileName, const ImportTypeDetection& detection) {
  std::string sentence = "\"" + fileName + "\" is not a content file that VelmoraDM can import";
  const std::optional<Refusal> reason = shownReason(detection);
  if (!reason) return sentence + ".";
  std::string text = reason->reason;
  if (text.ends_with('.')) text.pop_back();
  // The JSON reader's own tag ("[json.exception.parse_error.101] ") means nothing to a user.
  if (const std::size_t tag = text.find("[json.exception."); tag != std::string::npos) {
    const std::size_t end = text.find("] ", tag);
    if (end != std::string::npos) text.erase(tag, end + 2 - tag);
  }
  const std::size_t colon = text.find(": ");
  const bool aboutTheWholeFile = text.starts_with("The file");
  if (aboutTheWholeFile || !reason->kind) {
    if (aboutTheWholeFile) text[0] = 't';
    return sentence + ": " + text + ".";
  }
  if (colon == std::string::npos)
    return sentence + ": read as " + importTypeNameWithArticle(*reason->kind) + ", the file is refused (" +
           text + ").";
  return sentence + ": read as " + importTypeNameWithArticle(*reason->kind) + ", \"" + text.substr(0, colon) +
         "\" is refused (" + text.substr(colon + 2) + ").";
}

} // namespace

platform::foundation::Expected<OpenedContentFile> OpenedContentFile::read(const std::filesystem::path& path) {
  using platform::foundation::Error;
  platform::foundation::Expected<std::string> bytes = platform::foundation::readWholeFile(
      path, record::maximumFileSize, ", more than a content file can hold");
  if (!bytes) return std::move(bytes).error();
  std::string fileName = platform::foundation::displayedFileName(path);
  if (bytes->empty()) return Error{"\"" + fileName + "\" is empty."};

  ImportTypeReading reading = readTypeAndRecord(*bytes);
  const ImportTypeDetection& detection = reading.detection;
  // No kind is tried as a selection group, which would also take every compendium group; one that
  // comes alone is told apart here rather than refused as whatever kind read furthest.
  if (!detection.kind && record::decodeFile<DnDImportSelectionGroup>(*bytes))
    return Error{"\"" + fileName +
                 "\" holds a selection group on its own: a selection group is imported only inside a batch "
                 "of custom content, with the content that uses it."};
  if (!detection.kind) return Error{refusedBecause(fileName, detection)};
  return OpenedContentFile{std::move(fileName), *detection.kind, std::move(*bytes),
                           std::move(reading.record)};
}

} // namespace velmora
