#include "app/content-file/export/start_up_batch.h"

#include "app/content-codec/codec.h"
#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/foundation/whole_file.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

namespace {

/// The names one list of the start-up file holds, and the kind of object they name.
struct ListedKind {
  UVLType::Case type;
  std::vector<std::string> (*names)(const DnDImportBatch& batch);
};

template <auto list>
std::vector<std::string> namesOf(const DnDImportBatch& batch) {
  std::vector<std::string> names;
  for (const auto& record : batch.*list)
    names.push_back(record.name);
  return names;
}

using B = DnDImportBatch;

// The order of the new batch's objects: every selection group first, then classes and so on.
constexpr auto kListedKinds = std::to_array<ListedKind>({
    {UVLType::selectionGroup, namesOf<&B::selectionGroup>},
    {UVLType::classObject, namesOf<&B::classes>},
    {UVLType::race, namesOf<&B::races>},
    {UVLType::subrace, namesOf<&B::subraces>},
    {UVLType::background, namesOf<&B::backgrounds>},
    {UVLType::spell, namesOf<&B::spells>},
    {UVLType::subclass, namesOf<&B::subclasses>},
});

std::string nameKey(std::string_view name) {
  return platform::foundation::trimmingWhitespaceAndNewlines(platform::foundation::lowercased(name));
}

std::optional<DnDImportBatch> shippedBatch(const std::optional<std::filesystem::path>& shipped) {
  if (!shipped) return std::nullopt;
  const auto bytes = platform::foundation::readWholeFile(*shipped, record::maximumFileSize);
  if (!bytes) {
    platform::foundation::log("failed to open start up batch");
    return std::nullopt;
  }
  return DnDImporter::parseBatch(*bytes).record;
}

} // namespace

std::optional<DnDImportBatch> makeStartUpBatch(const std::optional<std::filesystem::path>& shipped,
                                               const UVLObjectList& objects) {
  const std::optional<DnDImportBatch> batch = shippedBatch(shipped);
  if (!batch) return std::nullopt;
  UVLObjectList found;
  for (const ListedKind& kind : kListedKinds) {
    for (const std::string& name : kind.names(*batch)) {
      const std::string key = nameKey(name);
      const auto match = std::find_if(objects.begin(), objects.end(), [&](const UVLObjectPtr& object) {
        return object && object->type == kind.type && nameKey(object->name()) == key;
      });
      if (match == objects.end()) return std::nullopt;
      found.push_back(*match);
    }
  }
  return makeExportBatch(found);
}

} // namespace velmora
