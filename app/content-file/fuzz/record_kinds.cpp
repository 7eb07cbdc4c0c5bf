#include "app/content-file/fuzz/record_kinds.h"

#include "app/content-file/codec/codec.h"
#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_custom_background.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/content-file/records/dnd_import_weapon.h"

#include <array>
#include <cstdio>

namespace velmora::record {
namespace {

template <class T>
ReadOutcome readAndWriteAgain(std::string_view bytes) {
  const auto first = decodeFile<T>(bytes);
  if (!first) return ReadOutcome::refused;
  const auto text = encodeFile(*first);
  const auto second = decodeFile<T>(text);
  if (second && equal(*first, *second)) return ReadOutcome::roundTrips;
  std::fprintf(stderr, "written as %s\nread back as %s\n", text.c_str(),
               second ? encodeFile(*second).c_str() : second.error().message.c_str());
  return ReadOutcome::differs;
}

template <class T>
std::string blankFile() {
  return encodeFile(T{});
}

template <class T>
constexpr RecordKind kind(DnDImportType::Case type) {
  return {type, &readAndWriteAgain<T>, &blankFile<T>};
}

// One row per top-level record kind.
constexpr auto kinds = std::to_array<RecordKind>({
    kind<DnDImportCustomBackground>(DnDImportType::customBackground),
    kind<DnDImportWeapon>(DnDImportType::customWeapon),
    kind<DnDImportArmor>(DnDImportType::customArmor),
    kind<DnDImportItem>(DnDImportType::customItem),
    kind<DnDImportCustomFeature>(DnDImportType::customFeature),
    kind<DnDImportSelectionGroup>(DnDImportType::customSelectionGroup),
});

} // namespace

std::span<const RecordKind> recordKinds() {
  return kinds;
}

} // namespace velmora::record
