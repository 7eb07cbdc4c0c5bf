#pragma once

// The kinds of feature: gained at a level, without a level (racial traits, item properties,
// grants), feats, and the three kinds of option a class picks from. A home-made feature stores its
// kind as the raw value.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/color.h"

namespace quorin {

class DnDFeatureType : public CaseTable<DnDFeatureType> {
public:
  enum Case : std::uint8_t {
#define DND_FEATURE_TYPE_CASE(name, ...) name,
#include "framework/data/classes/dnd_feature_type.def"
  };

  constexpr DnDFeatureType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDFeatureType, DnDFeatureType) = default;

  /// "Leveled", "No Level", "Fighting Style", …
  std::string proper() const;
  /// Two-letter label ("LF", "FS").
  std::string short_() const;
  /// The kind's colour, a new value on each call.
  platform::graphics::Color color() const;

  struct actions {
    /// The kind named by the text once it is lower-cased and trimmed: its display name or raw
    /// value, or one of the older names "classfeature" (leveled) and "racefeature" (no level).
    std::optional<DnDFeatureType> getFeatureTypeFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The six kinds in declaration order.
    static const std::vector<DnDFeatureType>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
