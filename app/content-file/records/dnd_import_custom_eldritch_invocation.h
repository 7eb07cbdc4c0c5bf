#pragma once

// A home-made eldritch invocation in a content file: the top-level record of an invocation file,
// an entry of a batch or an option of a selection group.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/universal/forward.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomEldritchInvocation {
  std::string name{};
  std::string content{};
  /// Written from the store, never read.
  bool isCustomPact = false;
  /// The warlock level required; -1 for none. Stored in 16 bits.
  std::int64_t level = -1;
  bool longRest = false;
  /// Governs over `longRest`: a short or a long rest between castings is enough.
  bool shortRest = false;
  /// A pact boon's name, matched trimmed and in any case; "" for none.
  std::string pact{};
  bool requiresEldritchBlast = false;
  /// The granted spells, home-made ones whole.
  std::vector<DnDImportSpell> spells{};
  std::optional<DnDImportSource> source{};
  std::optional<bool> isStandard{};
  /// Tag names joined with "#####".
  std::optional<std::string> tags{};

  friend bool operator==(const DnDImportCustomEldritchInvocation&,
                         const DnDImportCustomEldritchInvocation&) = default;
};

/// The record of a stored invocation, with the spells it grants: home-made ones whole, built-in
/// ones by name.
DnDImportCustomEldritchInvocation eldritchInvocationRecord(CustomPEldritchInvocation& invocation);
/// Hands the record to the invocation writer with the spells the importer made of `spells`: a new
/// invocation, or `previous` updated. A level that does not fit its stored field refuses the write.
platform::foundation::Expected<CustomPEldritchInvocation*>
writeEldritchInvocation(const DnDImportCustomEldritchInvocation& record,
                        const std::vector<UVLSpell>& importedSpells, CustomPEldritchInvocation* previous);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomEldritchInvocation> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomEldritchInvocation;
    return record::Keys{record::key("name", &R::name),
                        record::key("content", &R::content),
                        record::key("isCustomPact", &R::isCustomPact),
                        record::key("level", &R::level),
                        record::key("longRest", &R::longRest),
                        record::key("shortRest", &R::shortRest),
                        record::key("pact", &R::pact),
                        record::key("requiresEldritchBlast", &R::requiresEldritchBlast),
                        record::key("spells", &R::spells),
                        record::key("source", &R::source),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomEldritchInvocation>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomEldritchInvocation&,
                                            const velmora::DnDImportCustomEldritchInvocation&);
