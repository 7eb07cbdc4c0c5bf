/*
 * Expands the tag rows of the .def file into a static table and answers name and parsing requests
 * from it. The header expands the same rows into the enum, so a tag's number is its row's
 * position.
 */
#include "framework/rules/dnd_tags.h"

#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct TagRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kTagRows = std::to_array<TagRow>({
#define DND_TAGS_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_tags.def"
});

} // namespace

const DnDTags::Index& DnDTags::caseIndex() {
  static const Index index(kTagRows);
  return index;
}

std::string DnDTags::proper() const {
  return displayName();
}

// Display names alone are compared, so the raw value "classWizard" finds nothing.
std::optional<DnDTags> DnDTags::actions::getTagFrom(const std::optional<std::string>& text) const {
  return firstMatch(allCases(), text, MatchRule::loose, [](DnDTags tag) { return tag.proper(); });
}

} // namespace quorin
