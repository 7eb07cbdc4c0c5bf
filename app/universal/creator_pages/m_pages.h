#pragma once

// The pages of the monster creator. Its paged form shows them in the order of `pages()`, which is
// not the declaration order: page i of the form is entry i of `pages()`, and `index()` is a page's
// position there.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

class MPages : public quorin::CaseTable<MPages> {
public:
  enum Case : std::uint8_t {
#define M_PAGES_CASE(name, ...) name,
#include "app/universal/creator_pages/m_pages.def"
  };

  constexpr MPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(MPages, MPages) = default;

  /// Every page in the creator's order, built once.
  static const std::vector<MPages>& pages();
  /// The page's position in `pages()`, found by its raw value; 0 when it is not there.
  std::int64_t index() const;
  /// The raw value in words ("Bonus Actions"), except "Hitpoints" and "Armor Class".
  std::string title() const;
  /// What the page asks the user.
  std::string question() const;
  /// The kind of pane the page shows.
  CreatorPane pane() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora

template <>
struct std::hash<velmora::MPages> {
  std::size_t operator()(velmora::MPages page) const noexcept {
    return std::hash<std::string>()(page.rawValue());
  }
};
