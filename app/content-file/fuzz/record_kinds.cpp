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

// One row per top-level record kind.
constexpr auto kinds = std::to_array<RecordKind>({
    {DnDImportType::customBackground, &readAndWriteAgain<DnDImportCustomBackground>},
    {DnDImportType::customWeapon, &readAndWriteAgain<DnDImportWeapon>},
    {DnDImportType::customArmor, &readAndWriteAgain<DnDImportArmor>},
    {DnDImportType::customItem, &readAndWriteAgain<DnDImportItem>},
    {DnDImportType::customFeature, &readAndWriteAgain<DnDImportCustomFeature>},
    {DnDImportType::customSelectionGroup, &readAndWriteAgain<DnDImportSelectionGroup>},
});

} // namespace

std::span<const RecordKind> recordKinds() {
  return kinds;
}

} // namespace velmora::record
