#pragma once

// The kinds of page the news can show, with their titles and subtitles, and the announcement of
// the content the program ships under the open game licence.

#include "framework/support/case_table.h"

#include <cstdint>
#include <string>

namespace velmora {

class NPages : public quorin::CaseTable<NPages> {
public:
  enum Case : std::uint8_t {
#define N_PAGES_CASE(name, title, subtitle) name,
#include "app/shell/n_pages.def"
#undef N_PAGES_CASE
  };

  constexpr NPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  /// The fixed title, else the raw value as words ("Patch Notes").
  std::string title() const;
  /// The kind's own subtitle, else "How does everything look?".
  std::string subtitle() const;

  friend constexpr bool operator==(NPages, NPages) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// The text of the licence page: seven blocks, an empty line between them.
const std::string& oglAnnouncement();

} // namespace velmora
