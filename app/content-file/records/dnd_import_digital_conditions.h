#pragma once

// One flag per condition; the same record holds the conditions a character is under or immune
// to. Carried unchanged. Exhaustion travels as a number of its own elsewhere, so it has no flag;
// ablaze, madness and stressed may be missing.

#include "app/content-codec/value.h"
#include <optional>

namespace velmora {

struct DnDImportDigitalConditions {
  std::optional<bool> ablaze;
  bool asleep = false;
  bool blinded = false;
  bool charmed = false;
  bool deafened = false;
  bool frightened = false;
  bool grappled = false;
  bool incapacitated = false;
  bool invisible = false;
  bool paralyzed = false;
  bool petrified = false;
  bool poisoned = false;
  bool prone = false;
  bool restrained = false;
  bool stunned = false;
  bool unconscious = false;
  bool diseased = false;
  std::optional<bool> madness;
  std::optional<bool> stressed;

  friend bool operator==(const DnDImportDigitalConditions&, const DnDImportDigitalConditions&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDigitalConditions> {
  static constexpr auto keys() {
    using R = velmora::DnDImportDigitalConditions;
    return record::Keys{
        record::key("ablaze", &R::ablaze),       record::key("asleep", &R::asleep),
        record::key("blinded", &R::blinded),     record::key("charmed", &R::charmed),
        record::key("deafened", &R::deafened),   record::key("frightened", &R::frightened),
        record::key("grappled", &R::grappled),   record::key("incapacitated", &R::incapacitated),
        record::key("invisible", &R::invisible), record::key("paralyzed", &R::paralyzed),
        record::key("petrified", &R::petrified), record::key("poisoned", &R::poisoned),
        record::key("prone", &R::prone),         record::key("restrained", &R::restrained),
        record::key("stunned", &R::stunned),     record::key("unconscious", &R::unconscious),
        record::key("diseased", &R::diseased),   record::key("madness", &R::madness),
        record::key("stressed", &R::stressed)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportDigitalConditions>;
extern template bool velmora::record::equal(const velmora::DnDImportDigitalConditions&,
                                            const velmora::DnDImportDigitalConditions&);
