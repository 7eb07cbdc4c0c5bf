#pragma once

// A titled note in a content file: plain text, an optional rich-text form as HTML bytes, a colour
// and an icon. Campaign notes convert to and from stored notes; a character's notes are carried.

#include "app/content-codec/value.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/data.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportNote {
  std::string name{};
  /// Written empty by the campaign export and never read.
  std::string type{};
  std::string content{};
  /// A colour index.
  std::optional<std::int64_t> color{};
  /// A position in the class icons.
  std::optional<std::int64_t> icon{};
  /// The rich text as an HTML document in UTF-8.
  std::optional<platform::foundation::Data> attributedString{};
  /// Written as 0 by the campaign export and never read.
  std::optional<std::int64_t> order{};

  /// The record of a stored note; none for a note without a title. Rich text that cannot be
  /// converted is left out.
  static std::optional<DnDImportNote> fromStored(const VLCDNote& note);
  /// The records of the titled notes; none when no note has a title.
  static std::optional<std::vector<DnDImportNote>> notes(const std::vector<VLCDNote*>& stored);

  friend bool operator==(const DnDImportNote&, const DnDImportNote&) = default;
};

/// New stored notes on the view context (not linked, not saved), in list order: title, text,
/// colour and icon (0 when absent), and the rich text read as HTML without loading anything; rich
/// text that cannot be read is dropped with an "error:" line on the console. A colour or icon that
/// does not fit its 16-bit field refuses every note, naming the field, and inserts nothing.
platform::foundation::Expected<std::vector<VLCDNote*>> createNotes(const std::vector<DnDImportNote>& records);
/// The numbers `createNotes` checks, for a caller that checks a whole file before making anything.
platform::foundation::Status checkNotes(const std::vector<DnDImportNote>& records);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportNote> {
  static constexpr auto keys() {
    using R = DnDImportNote;
    return record::Keys{key("name", &R::name),       key("type", &R::type),
                        key("content", &R::content), key("color", &R::color),
                        key("icon", &R::icon),       key("attributedString", &R::attributedString),
                        key("order", &R::order)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportNote>;
extern template bool velmora::record::equal(const velmora::DnDImportNote&, const velmora::DnDImportNote&);
