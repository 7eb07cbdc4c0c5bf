#pragma once

// The kinds of content file: the kind of the one record a ".quorin" file holds.

#include "framework/support/case_table.h"

#include <cstdint>

namespace velmora {

class DnDImportType : public quorin::CaseTable<DnDImportType> {
public:
  enum Case : std::uint8_t {
#define DND_IMPORT_TYPE_CASE(name) name,
#include "app/content-codec/dnd_import_type.def"
#undef DND_IMPORT_TYPE_CASE
  };

  constexpr DnDImportType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDImportType, DnDImportType) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
