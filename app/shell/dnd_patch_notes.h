#pragma once

// The program's past versions as built-in data. Their number decides whether the news opens by
// itself: adding a version is how a release announces itself.

#include "framework/support/case_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// What one version changed and when it came out.
struct PatchNoteEntry {
  /// One sentence per change, in display order.
  std::vector<std::string> changes;
  std::int64_t month = 0;
  std::int64_t day = 0;
  std::int64_t year = 0;
};

class DnDPatchNotes : public quorin::CaseTable<DnDPatchNotes> {
public:
  enum Case : std::uint8_t {
#define DND_PATCH_NOTES_CASE(name, month, day, year) name,
#include "app/shell/dnd_patch_notes.def"
#undef DND_PATCH_NOTES_CASE
  };

  constexpr DnDPatchNotes(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  PatchNoteEntry entry() const;
  /// The version as shown: "patch_" dropped once, "_" made "." ("2.10.2").
  std::string versionText() const;
  /// "month/day/year" without leading zeros.
  std::string dateText() const;
  static std::string dateText(std::int64_t month, std::int64_t day, std::int64_t year);

  friend constexpr bool operator==(DnDPatchNotes, DnDPatchNotes) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// True (storing the number of versions under "patchCount") when the stored number is missing or
/// differs from it, which opens the news; false when it is the same.
bool checkPatchCount();

} // namespace velmora
