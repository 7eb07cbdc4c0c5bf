/*
 * Holds the rules texts of the poison types and serves them by paragraph or as glossary lists. The
 * paragraph arrays feed a row table expanded from the .def list, from which the enum in the header
 * also comes, so rows and cases share one order. Both glossary lists walk the cases through one
 * sorting helper, which keeps their positions in step.
 */
#include "framework/rules/dnd_poison_types.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <span>

namespace quorin {

namespace {

// The texts come from the System Reference Document 5.1 by Wizards of the Coast LLC, available
// under the Creative Commons Attribution 4.0 International License.
constexpr std::string_view kContactText[]{
    "Contact poison can be smeared on an object and remains potent until it is touched or washed off.",
    "A creature that touches contact poison with exposed skin suffers its effects.",
};
// Literals with no comma between them form one paragraph: these four literals make three entries.
constexpr std::string_view kIngestedText[]{
    "A creature must swallow an entire dose of ingested poison to suffer its effects.",
    "The dose can be delivered in food or a liquid.",
    "You may decide that a partial dose has a reduced effect, such as allowing advantage on the saving "
    "throw or dealing only half damage on a failed save.",
};
constexpr std::string_view kInhaledText[]{
    "These poisons are powders or gases that take effect when inhaled.",
    "Blowing the powder or releasing the gas subjects creatures in a 5-foot cube to its effect. The "
    "resulting cloud dissipates immediately afterward.",
    "Holding one's breath is ineffective against inhaled poisons, as they affect nasal membranes, tear "
    "ducts, and other parts of the body.",
};
constexpr std::string_view kInjuryText[]{
    "Injury poison can be applied to weapons, ammunition, trap components, and other objects that deal "
    "piercing or slashing damage and remains potent until delivered through a wound or washed off.",
    "A creature that takes piercing or slashing damage from an object coated with the poison is exposed "
    "to its effects.",
};

struct PoisonRow {
  std::string_view rawValue;
  std::string_view displayName;
  // A span lets rows differ in paragraph count. It only refers to the text, so the arrays must
  // have static storage, as those above do.
  std::span<const std::string_view> description;
};

constexpr auto kPoisonRows = std::to_array<PoisonRow>({
#define DND_POISON_TYPES_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_poison_types.def"
});

std::vector<DnDPoisonTypes> poisonsInNameOrder() {
  // Sorts a copy, so allCases() keeps its declaration order.
  std::vector<DnDPoisonTypes> sorted = DnDPoisonTypes::allCases();
  std::stable_sort(sorted.begin(), sorted.end(), [](DnDPoisonTypes lhs, DnDPoisonTypes rhs) {
    // Testing for below zero gives the strict ordering the sort requires: equal names compare
    // false both ways and stay in declaration order.
    return platform::foundation::nfcCompare(caseRow(kPoisonRows, lhs).displayName,
                                            caseRow(kPoisonRows, rhs).displayName) < 0;
  });
  return sorted;
}

} // namespace

const DnDPoisonTypes::Index& DnDPoisonTypes::caseIndex() {
  static const Index index(kPoisonRows);
  return index;
}

std::string DnDPoisonTypes::name() const {
  return displayName();
}

std::vector<std::string> DnDPoisonTypes::description() const {
  const auto& paragraphs = caseRow(kPoisonRows, *this).description;
  // The span's iterators do not convert to std::string, so the braces select the range
  // constructor, which makes one owning string per paragraph.
  return {paragraphs.begin(), paragraphs.end()};
}

std::vector<std::string> DnDPoisonTypes::actions::names() const {
  std::vector<std::string> names;
  for (DnDPoisonTypes poison : poisonsInNameOrder())
    names.push_back(poison.name());
  return names;
}

std::vector<std::string> DnDPoisonTypes::actions::descriptions() const {
  std::vector<std::string> descriptions;
  for (DnDPoisonTypes poison : poisonsInNameOrder()) {
    // A poison with three paragraphs gets two separators and still fills one list entry, so the
    // result has one element per poison.
    descriptions.push_back(joinedText(poison.description(), "\r\n\r\n"));
  }
  return descriptions;
}

} // namespace quorin
