#pragma once

// A token of a character web in a content file, with the deeper web it opens.

#include "app/content-codec/value.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportWeb;

struct DnDImportWebToken {
  std::int64_t color = 0;
  /// A token icon's position; for a character's token, a class icon's.
  std::int64_t icon = 0;
  /// Unique within the token's web; relationships name tokens by it.
  std::int64_t index = 0;
  std::string name{};
  std::string note{};
  double xPos = 0;
  double yPos = 0;
  /// Numbers of tokens of the same web; absent rather than empty.
  std::optional<std::vector<std::int64_t>> tokenRelationships{};
  /// Numbers of lines of the same web that end here; absent rather than empty.
  std::optional<std::vector<std::int64_t>> lineRelationships{};
  std::shared_ptr<DnDImportWeb> deepWeb{};
  /// The name of the campaign character the token stands for; absent for an ordinary token.
  std::optional<std::string> character{};

  /// Deeper webs compare by contents.
  friend bool operator==(const DnDImportWebToken& lhs, const DnDImportWebToken& rhs);
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportWebToken> {
  static constexpr auto keys() {
    using R = velmora::DnDImportWebToken;
    return record::Keys{record::key("color", &R::color),
                        record::key("icon", &R::icon),
                        record::key("index", &R::index),
                        record::key("name", &R::name),
                        record::key("note", &R::note),
                        record::key("xPos", &R::xPos),
                        record::key("yPos", &R::yPos),
                        record::key("tokenRelationships", &R::tokenRelationships),
                        record::key("lineRelationships", &R::lineRelationships),
                        record::key("deepWeb", &R::deepWeb),
                        record::key("character", &R::character)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportWebToken>;
extern template bool velmora::record::equal(const velmora::DnDImportWebToken&,
                                            const velmora::DnDImportWebToken&);

#include "app/content-file/records/dnd_import_web.h" // the deeper web's keys
