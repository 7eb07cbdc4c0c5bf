#pragma once

// The kinds of poison by how they are delivered, with their rules texts for the glossary.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDPoisonTypes : public CaseTable<DnDPoisonTypes> {
public:
  enum Case : std::uint8_t {
#define DND_POISON_TYPES_CASE(name, ...) name,
#include "framework/rules/dnd_poison_types.def"
  };

  constexpr DnDPoisonTypes(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDPoisonTypes, DnDPoisonTypes) = default;

  /// "Contact", "Ingested", "Inhaled", "Injury".
  std::string name() const;
  /// The rules text as paragraphs in reading order.
  std::vector<std::string> description() const;

  struct actions {
    /// All display names in name order.
    std::vector<std::string> names() const;
    /// All descriptions in name order, each with its paragraphs joined by a blank line; parallel to
    /// `names()`.
    std::vector<std::string> descriptions() const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
