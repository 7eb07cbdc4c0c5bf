#pragma once

// The built-in character backgrounds (the acolyte of the open rules). Stores and content files
// keep a background by its raw value. The cases come from tools/catalogues/dnd_backgrounds.txt.

#include "framework/support/case_table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::foundation {
class RandomSource;
}

namespace quorin {

class DnDFeatures;
class DnDTags;
class VLBackground;
class VLStartingEquipmentOption;

class DnDBackgrounds : public CaseTable<DnDBackgrounds> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/backgrounds/dnd_backgrounds_cases.inc"
  };

  constexpr DnDBackgrounds(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDBackgrounds, DnDBackgrounds) = default;

  /// Display name, the capitalised raw value ("Acolyte"); also the name by which the background
  /// owns features.
  std::string proper() const;
  /// The features the background owns, in catalogue order (include dnd_features.h to use the
  /// result).
  std::vector<DnDFeatures> features() const;

  /// The background's record, built anew (starting-equipment options included) on every call.
  VLBackground object() const;
  // Each of these builds the record and returns one of its fields.
  std::vector<std::string> personalityTraits() const;
  std::vector<std::string> ideals() const;
  std::vector<std::string> bonds() const;
  std::vector<std::string> flaws() const;
  std::vector<std::shared_ptr<VLStartingEquipmentOption>> startingEquipment() const;
  /// Gold pieces the background starts with.
  std::int64_t startingGold() const;
  /// Always empty.
  std::vector<DnDTags> tags() const;

  // One entry of the matching table, drawn uniformly; "error" for an empty table.
  std::string randomPersonalityTrait(platform::foundation::RandomSource& random) const;
  std::string randomPersonalityTrait() const;
  std::string randomIdeal(platform::foundation::RandomSource& random) const;
  std::string randomIdeal() const;
  std::string randomBond(platform::foundation::RandomSource& random) const;
  std::string randomBond() const;
  std::string randomFlaw(platform::foundation::RandomSource& random) const;
  std::string randomFlaw() const;

  struct actions {
    /// The first background whose display name equals the text once both are lower-cased; the
    /// raw value is not compared separately and nothing is trimmed.
    std::optional<DnDBackgrounds> getBackgroundFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    static const std::vector<DnDBackgrounds>& all();
    static const std::vector<std::string>& allNames();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
