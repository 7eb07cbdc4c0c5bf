#pragma once

// Where a piece of content comes from: a published book and page, or a free-form source name, an
// optional link and the kind of origin. Also the two stored forms of a source: the object store's
// record fields and the creators' remembered default in the settings.

#include "framework/rules/dnd_books.h"
#include "framework/rules/dnd_source_type.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorin {

/// A shared, mutable reference object: hold it by `std::shared_ptr`. The fields are set freely;
/// only the constructors normalise the page (0 becomes absent). `endPage` is kept but never shown.
class VLSource {
public:
  /// The object store's 16-bit page value that means "no page".
  static constexpr std::int64_t kNoStoredPage = -32768;

  std::optional<DnDBooks> book;
  /// The page in the book or in the named source; never 0 when set by a constructor.
  std::optional<std::int64_t> page;
  /// A free-form source name, shown when there is no book.
  std::optional<std::string> customName;
  /// A web address or other reference text, shown unchanged.
  std::optional<std::string> link;
  /// The last page of a range; no constructor sets it and `readable()` leaves it out.
  std::optional<std::int64_t> endPage;
  std::optional<DnDSourceType> sourceType;

  /// Every field absent.
  VLSource() = default;
  /// A page of 0 is stored as absent; any other page, negative ones included, is kept.
  VLSource(std::optional<DnDBooks> book, std::optional<std::int64_t> page,
           std::optional<std::string> customName, std::optional<std::string> link,
           std::optional<DnDSourceType> sourceType = std::nullopt);
  /// A book and origin only (built-in content).
  VLSource(DnDBooks book, DnDSourceType sourceType);
  VLSource(const VLSource&) = delete;
  VLSource& operator=(const VLSource&) = delete;

  /// True exactly when the origin is `homebrew`.
  bool isHomebrew() const;
  /// True exactly when the origin is `quorin`.
  bool isQuorinOriginal() const;

  /// Up to three lines joined by "\r\n": the origin's display name, the place ("Player's Handbook
  /// pg. 235", the custom name instead of a book, or "pg. 12" alone) and the link. A source with no
  /// field set gives the empty text.
  std::string readable() const;
  /// "{book: playersHandbook, page: 235, sourceType: canon}": the present fields by name.
  std::string description() const;

  // The object store's record: the book's display title, a 16-bit page, the custom name, the link
  // and the origin's raw value.

  /// The book's display title, or the empty text when there is no book.
  std::string storedBook() const;
  /// The page as the store keeps it, `kNoStoredPage` for no page. None when the page lies outside
  /// -32767…32767: such a source does not fit the record and the caller refuses it (naming the
  /// field "page") rather than storing a wrapped or clamped number.
  std::optional<std::int16_t> storedPage() const;
  /// The origin's raw value ("unearthedArcana"), or none.
  std::optional<std::string> storedSourceType() const;
  /// Reads a record back: the book through `DnDBooks::actions().getBookFrom`, `kNoStoredPage` (and
  /// 0) as no page, the origin through `DnDSourceType::actions().getSourceTypeFrom`.
  static std::shared_ptr<VLSource> fromStored(const std::optional<std::string>& book, std::int64_t page,
                                              std::optional<std::string> customName,
                                              std::optional<std::string> link,
                                              const std::optional<std::string>& sourceType);

  // The creators' remembered default, kept in the standard settings under "CCDSourceBook" (display
  // title), "CCDSourceType" (display name), "CCDSourcePage", "CCDSourceOtherName" and
  // "CCDSourceWebLink". An absent field removes its key.

  void saveAsCreationDefault() const;
  /// The remembered default, read with the same parsers as a stored record.
  static std::shared_ptr<VLSource> creationDefault();
};

} // namespace quorin
