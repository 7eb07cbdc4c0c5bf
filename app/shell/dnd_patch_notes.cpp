#include "app/shell/dnd_patch_notes.h"

#include "app/universal/settings/settings_key.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DnDPatchNotesRow {
  std::string_view rawValue;
  std::int64_t month;
  std::int64_t day;
  std::int64_t year;
};

constexpr auto kRows = std::to_array<DnDPatchNotesRow>({
#define DND_PATCH_NOTES_CASE(name, month, day, year) {#name, month, day, year},
#include "app/shell/dnd_patch_notes.def"
#undef DND_PATCH_NOTES_CASE
});

} // namespace

std::string DnDPatchNotes::versionText() const {
  std::string text = rawValue();
  constexpr std::string_view prefix = "patch_";
  if (const auto found = text.find(prefix); found != std::string::npos) text.erase(found, prefix.size());
  std::ranges::replace(text, '_', '.');
  return text;
}

std::string DnDPatchNotes::dateText() const {
  const DnDPatchNotesRow& row = kRows[value_];
  return dateText(row.month, row.day, row.year);
}

std::string DnDPatchNotes::dateText(std::int64_t month, std::int64_t day, std::int64_t year) {
  return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

const DnDPatchNotes::Index& DnDPatchNotes::caseIndex() {
  static const Index index(kRows);
  return index;
}

bool checkPatchCount() {
  const SettingsKey key = SettingsKey::patchCount;
  const auto versions = static_cast<std::int64_t>(DnDPatchNotes::allCases().size());
  const auto stored = platform::foundation::UserDefaults::standard().object(key.key());
  if (stored && stored->is_number_integer()) {
    platform::foundation::log("patch count : " + std::to_string(stored->get<std::int64_t>()));
    if (stored->get<std::int64_t>() == versions) return false;
  }
  saveSetting(key, versions);
  return true;
}

} // namespace velmora
