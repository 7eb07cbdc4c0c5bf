#pragma once

// A character web in a content file: the canvas, its tokens and the lines between them. A token
// may open a deeper web of its own, numbered on its own.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_web_line.h"
#include "app/content-file/records/dnd_import_web_token.h"

#include "platform/foundation/expected.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::store {
class ObjectContext;
}

namespace velmora {

class CampaignCharacter;
class CWWeb;

struct DnDImportWeb {
  std::string name{};
  double xOffset = 0;
  double yOffset = 0;
  double zoom = 0;
  /// Absent: the web is imported without tokens and lines.
  std::optional<std::vector<DnDImportWebToken>> tokens{};
  /// Read only when `tokens` is present.
  std::optional<std::vector<DnDImportWebLine>> lines{};

  /// The record of a stored web with its tokens, lines and deeper webs, and the name of the
  /// character each token stands for. A deeper web met again on the way down is left out.
  static DnDImportWeb fromStored(const CWWeb& web);

  /// A new stored web, not the main one, made from the record with its deeper webs. Relationships
  /// go by number to the first token or line of that number in the same web; numbers that match
  /// nothing are skipped. A token that names a character is linked to the first of `characters`
  /// whose name matches, trimmed and in any letter case. A number that does not fit its 16-bit
  /// field refuses the whole web, naming the field, before anything is made.
  platform::foundation::Expected<CWWeb*> insertInto(platform::store::ObjectContext& context,
                                                    const std::vector<CampaignCharacter*>& characters) const;
  /// The numbers `insertInto` checks, for a caller that checks a whole file before making anything.
  platform::foundation::Status checkNumbers() const;

  friend bool operator==(const DnDImportWeb& lhs, const DnDImportWeb& rhs);
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportWeb> {
  static constexpr auto keys() {
    using R = velmora::DnDImportWeb;
    return record::Keys{record::key("name", &R::name),       record::key("xOffset", &R::xOffset),
                        record::key("yOffset", &R::yOffset), record::key("zoom", &R::zoom),
                        record::key("tokens", &R::tokens),   record::key("lines", &R::lines)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportWeb>;
extern template bool velmora::record::equal(const velmora::DnDImportWeb&, const velmora::DnDImportWeb&);
