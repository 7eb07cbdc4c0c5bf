/*
 * Builds one constexpr table from a .def list and answers the text getters from it, with a kind's
 * numeric value as the row index. The list order must therefore match the numbering of the kinds.
 */
#include "app/universal/object/uvl_type.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct UVLTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view icon;
  std::string_view shortCode;
  std::string_view fileKind;
};

constexpr auto kRows = std::to_array<UVLTypeRow>({
#define UVL_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "app/universal/object/uvl_type.def"
#undef UVL_TYPE_CASE
});

const UVLTypeRow& rowOf(UVLType kind) {
  return kRows[static_cast<std::size_t>(kind.value())];
}

} // namespace

const UVLType::Index& UVLType::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string UVLType::proper() const {
  return displayName();
}

std::string UVLType::icon() const {
  return std::string(rowOf(*this).icon);
}

std::string UVLType::shortCode() const {
  return std::string(rowOf(*this).shortCode);
}

// Depends on the numbering: a kind inserted before deity becomes a content kind, one added after
// it does not.
bool UVLType::isContentKind() const {
  return value() <= deity;
}

} // namespace velmora
