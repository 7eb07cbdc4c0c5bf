#include "framework/rules/dnd_books.h"

#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace quorin {

namespace {

/// The header gradient of a book, top colour first.
struct CoverColors {
  DuDIvozar::Case top;
  DuDIvozar::Case bottom;
  /// Taken off each 0-255 component of `bottom`.
  int bottomDarkenedBy;
};

constexpr CoverColors kNavyCover{DuDIvozar::paladinNavyBlue, DuDIvozar::paladinNavyBlue, 30};
constexpr CoverColors kPurpleCover{DuDIvozar::warlockPurple, DuDIvozar::wizardBluePurple, 0};
constexpr CoverColors kRedCover{DuDIvozar::quorinRed, DuDIvozar::barbarianCrimson, 0};

/// Books without a cover of their own show the publisher's wizard, which is also every book's icon.
constexpr ZiVUzeri::Case kNoCover = ZiVUzeri::wizard;

struct BookRow {
  std::string_view rawValue;
  /// Empty when the title is the readable raw value.
  std::string_view fixedProper;
  std::string_view subtitle;
  std::string_view short_;
  ZiVUzeri::Case cover;
  CoverColors colors;
};

constexpr std::string_view kAdventure = "Adventure";
constexpr std::string_view kSourcebook = "Sourcebook";
constexpr std::string_view kEssentials = "Essentials";
constexpr std::string_view kDungeonMastersTool = "Dungeon Master's Tool";
constexpr std::string_view kNewest = "Newest";

// Indexed by DnDBooks::Case. The titles are stored forms: keep them letter for letter.
constexpr auto kBookRows = std::to_array<BookRow>({
#define DND_BOOKS_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_books.def"
});

// Records written before the title was corrected still carry these texts.
constexpr std::string_view kMisspeltApocalypseTitle = "Princes of the Apocalyse";
constexpr std::string_view kMisspeltApocalypseKey = "princesOfTheApocalyse";

} // namespace

const DnDBooks::Index& DnDBooks::caseIndex() {
  static const Index index(kBookRows);
  return index;
}

std::string DnDBooks::proper() const {
  return displayName();
}

std::string DnDBooks::subtitle() const {
  return std::string(caseRow(kBookRows, *this).subtitle);
}

std::string DnDBooks::short_() const {
  return std::string(caseRow(kBookRows, *this).short_);
}

platform::graphics::Image DnDBooks::cover() const {
  return ZiVUzeri(caseRow(kBookRows, *this).cover).icon();
}

platform::graphics::Image DnDBooks::icon() const {
  return ZiVUzeri(ZiVUzeri::wizard).icon();
}

std::vector<platform::graphics::Color> DnDBooks::colors() const {
  const CoverColors& colors = caseRow(kBookRows, *this).colors;
  return {DuDIvozar(colors.top).color(), DuDIvozar(colors.bottom).color().darkened(colors.bottomDarkenedBy)};
}

std::vector<std::string> DnDBooks::actions::allNames() const {
  std::vector<std::string> names;
  names.reserve(kBookRows.size());
  for (DnDBooks book : constants::all())
    names.push_back(book.proper());
  return names;
}

std::optional<DnDBooks> DnDBooks::actions::getBookFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  // Every book's names folded once: a list of sources looks a book up for each of its rows. The
  // first book to hold a name keeps it, as a walk over the books in order would find it.
  static const std::unordered_map<std::string, DnDBooks> booksByName = [] {
    std::unordered_map<std::string, DnDBooks> names;
    for (const std::string_view misspelt : {kMisspeltApocalypseTitle, kMisspeltApocalypseKey})
      names.emplace(preparedForMatch(misspelt, MatchRule::trimmed), princesOfTheApocalypse);
    for (DnDBooks book : allCases()) {
      names.emplace(preparedForMatch(book.proper(), MatchRule::trimmed), book);
      names.emplace(preparedForMatch(book.rawValue(), MatchRule::trimmed), book);
    }
    return names;
  }();
  const auto found = booksByName.find(preparedForMatch(*string, MatchRule::trimmed));
  if (found == booksByName.end()) return std::nullopt;
  return found->second;
}

const std::vector<DnDBooks>& DnDBooks::constants::all() {
  static const std::vector<DnDBooks> sorted = [] {
    std::vector<DnDBooks> books = allCases();
    std::stable_sort(books.begin(), books.end(), [](DnDBooks lhs, DnDBooks rhs) {
      return platform::foundation::nfcCompare(lhs.proper(), rhs.proper()) < 0;
    });
    return books;
  }();
  return sorted;
}

const std::vector<DnDBooks>& DnDBooks::constants::standard() {
  static const std::vector<DnDBooks> books = [] {
    std::vector<DnDBooks> kept = all();
    std::erase(kept, DnDBooks(none));
    return kept;
  }();
  return books;
}

} // namespace quorin
