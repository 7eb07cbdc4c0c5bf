#pragma once

// The 23 kinds of item a universal content object can hold: sixteen kinds of rules content, each
// built-in or home-made, and seven kinds of DM-screen tile. The kind decides which payload of an
// object is read and how the item is named, marked and coloured.

#include "app/content-codec/dnd_import_type.h"
#include "app/universal/forward.h"
#include "framework/support/case_table.h"
#include "platform/graphics/color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class UVLType : public quorin::CaseTable<UVLType> {
public:
  enum Case : std::uint8_t {
#define UVL_TYPE_CASE(name, ...) name,
#include "app/universal/content_kind/uvl_type.def"
#undef UVL_TYPE_CASE
  };

  constexpr UVLType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(UVLType, UVLType) = default;

  /// "Class", "Race", … "Roll table", "Compendium Group".
  std::string proper() const;
  /// An emoji of one or two code points.
  std::string icon() const;
  /// The short code a list badge shows: "C", "SC", "RT", …
  std::string shortCode() const;
  /// The kind's colour, for an item without a colour of its own.
  platform::graphics::Color color() const;
  /// Rules content (kinds 0-15), as against DM-screen tiles.
  bool isContentKind() const;
  /// The kind of content file a single item of this kind is written as; none for PDF locations
  /// and compendium groups.
  std::optional<DnDImportType> importType() const;

  /// Reads a kind from a stored or shown text: the DM-screen tile keys ("tableTile", …) exactly,
  /// else the first kind whose display name or raw value equals the text, ignoring case. Nothing
  /// is trimmed.
  static std::optional<UVLType> getTypeFrom(const std::optional<std::string>& text);
  /// The short code of each object's kind, in list order.
  static std::vector<std::string> typeCodes(const UVLObjectList& objects);

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora

template <>
struct std::hash<velmora::UVLType> {
  std::size_t operator()(velmora::UVLType kind) const noexcept {
    return std::hash<std::string>{}(kind.rawValue());
  }
};
