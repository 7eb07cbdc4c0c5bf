#pragma once

// The kinds of poison by how they are delivered, with their rules texts for the glossary.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDPoisonTypes {
public:
  enum Case : std::uint8_t { contact, ingested, inhaled, injury };

  constexpr DnDPoisonTypes(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  std::string rawValue() const;
  static std::optional<DnDPoisonTypes> fromRawValue(std::string_view raw);
  static const std::vector<DnDPoisonTypes>& allCases();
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
  Case value_;
};

} // namespace quorin
