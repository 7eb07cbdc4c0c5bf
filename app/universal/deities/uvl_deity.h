#pragma once

// A deity, built-in or home-made, with the list of every deity and look-ups by name.

#include "app/universal/forward.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_deity.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLDeity {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDDeity> deity;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPDeity* customDeity = nullptr;

  /// The stored or built-in name; "error - custom deity" or "error - standard deity" when the
  /// source is missing.
  std::string name() const;
  /// "god" or "goddess", " of " and what the deity rules ("A, B, and C"), then ", ruler of the
  /// gods" for a ruler.
  std::string godOfDescription() const;
  /// A new content object of kind deity holding this deity.
  UVLObjectPtr asObject() const;
  std::optional<quorin::DnDAlignment> alignment() const;
  /// "Celtic", "Greek", … or the stored text; empty when missing.
  std::string pantheon() const;
  /// Stored tags then the deity kind tag; built-in tags, the built-in content tag and the deity
  /// kind tag; none when the source is missing.
  std::vector<UVLTag> tags() const;

  /// Names equal ignoring case only (surrounding blanks count).
  friend bool operator==(const UVLDeity& lhs, const UVLDeity& rhs);
  /// Display-name order, case-sensitive.
  friend bool operator<(const UVLDeity& lhs, const UVLDeity& rhs);
};

/// Every built-in deity and every stored one, by name (built-in first on equal names).
std::vector<UVLDeity> allDeities();
/// The stored deities A to Z; a failed fetch logs "error in getCustomDeities()" and gives none.
std::vector<CustomPDeity*> getCustomDeities();
/// `allDeities` from a fetch made now, delivered on a later turn of the main queue.
void getCustomDeities(std::function<void(const std::vector<UVLDeity>&)> completion);
/// The deities of `deities` whose name (lower-cased, trimmed) equals one of `names` treated alike,
/// each once, in the given order; delivered on a later turn of the main queue.
void getDeities(const std::vector<UVLDeity>& deities, const std::vector<std::string>& names,
                std::function<void(const std::vector<UVLDeity>&)> completion);
/// The first deity named `name` (ignoring case and surrounding blanks) as a content object, on a
/// later turn of the main queue; none for an empty name (without reading the store) or no match.
void getDeity(const std::string& name, std::function<void(const UVLObjectPtr&)> completion);
/// Hands `deity` as a content object, or null without one, to `completion` on a later turn.
void deliverDeityObject(const std::optional<UVLDeity>& deity,
                        std::function<void(const UVLObjectPtr&)> completion);

} // namespace velmora

template <>
struct std::hash<velmora::UVLDeity> {
  std::size_t operator()(const velmora::UVLDeity& deity) const noexcept;
};
