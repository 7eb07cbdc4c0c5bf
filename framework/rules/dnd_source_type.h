#pragma once

// Where a piece of content comes from: the published books, playtest material, the user's own
// creations or the app's maker.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

namespace quorin {

class DnDSourceType : public CaseTable<DnDSourceType> {
public:
  enum Case : std::uint8_t {
#define DND_SOURCE_TYPE_CASE(name, ...) name,
#include "framework/rules/dnd_source_type.def"
  };

  constexpr DnDSourceType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDSourceType, DnDSourceType) = default;

  /// Display name: the readable raw value ("Unearthed Arcana").
  std::string proper() const;
  /// Badge abbreviation ("D&D", "UA", "HB", "QRN").
  std::string short_() const;
  /// Badge colour: canon crimson, playtest blue, homebrew yellow, the maker's own orange.
  platform::graphics::Color color() const;
  /// Badge image (`velmoraSource` for the maker's own content).
  platform::graphics::Image icon() const;
  /// Starts decoding every source type's badge image on a thread of its own (`ZiVUzeri::decodeAhead`).
  static void decodeIconsAhead();

  struct actions {
    /// Display names sorted by raw value: "Canon", "Homebrew", "Quorin", "Unearthed Arcana".
    std::vector<std::string> names() const;
    /// The first case (declaration order) whose raw value, or else display name, equals the text
    /// ignoring letter case; nothing is trimmed. Stored records use both forms.
    std::optional<DnDSourceType> getSourceTypeFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The four cases in declaration order.
    static const std::vector<DnDSourceType>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
