/*
 * Describes where a piece of content comes from and converts it between three forms: display text,
 * the fields of a stored record, and the settings that prefill a new creation. Texts from storage
 * and settings are turned back into books and source types by lookup, and both paths end in the
 * main constructor, so a page of 0 becomes no page there too. Absent values are marked differently
 * in each form, which is why each has its own pair of conversions.
 */
#include "framework/models/vl_source.h"

#include "framework/models/model_description.h"
#include "framework/support/settings.h"
#include "framework/support/text_helpers.h"

#include <limits>
#include <utility>
#include <vector>

namespace quorin {
namespace {

constexpr std::string_view kPagePrefix = "pg. ";

// Shared by saveAsCreationDefault and creationDefault; changing a key cuts off the defaults
// already saved under it.
constexpr std::string_view kDefaultBookKey = "CCDSourceBook";
constexpr std::string_view kDefaultTypeKey = "CCDSourceType";
constexpr std::string_view kDefaultPageKey = "CCDSourcePage";
constexpr std::string_view kDefaultNameKey = "CCDSourceOtherName";
constexpr std::string_view kDefaultLinkKey = "CCDSourceWebLink";

// A page of 0 means no page, both in the constructors and in the texts.
std::optional<std::int64_t> normalisedPage(std::optional<std::int64_t> page) {
  // An absent page does not compare equal to 0, so it passes through unchanged.
  if (page == 0) return std::nullopt;
  return page;
}

// Starts with a blank so that it can follow a title directly: page 12 gives " pg. 12", no page
// gives nothing.
std::string pageSuffix(std::optional<std::int64_t> page) {
  if (!normalisedPage(page)) return {};
  return " " + std::string(kPagePrefix) + std::to_string(*page);
}

} // namespace

VLSource::VLSource(std::optional<DnDBooks> book, std::optional<std::int64_t> page,
                   std::optional<std::string> customName, std::optional<std::string> link,
                   std::optional<DnDSourceType> sourceType)
    : book(book), page(normalisedPage(page)), customName(std::move(customName)), link(std::move(link)),
      sourceType(sourceType) {}

VLSource::VLSource(DnDBooks book, DnDSourceType sourceType) : book(book), sourceType(sourceType) {}

bool VLSource::isHomebrew() const {
  // A source without a type compares unequal to any type, so it is neither homebrew nor original.
  return sourceType == DnDSourceType::homebrew;
}

bool VLSource::isQuorinOriginal() const {
  return sourceType == DnDSourceType::quorin;
}

// Builds up to three lines: type, title with page, link. A book takes precedence over a custom
// name, which is then not shown at all; missing parts leave no empty line.
std::string VLSource::readable() const {
  std::vector<std::string> lines;
  if (sourceType) lines.push_back(sourceType->proper());
  if (book) {
    lines.push_back(book->proper() + pageSuffix(page));
  } else if (customName) {
    lines.push_back(*customName + pageSuffix(page));
  } else if (normalisedPage(page)) {
    // With no title to follow, the page gets its own line without the leading blank.
    lines.push_back(std::string(kPagePrefix) + std::to_string(*page));
  }
  if (link) lines.push_back(*link);
  return joinedText(lines, kTextLineBreak);
}

std::string VLSource::description() const {
  // Lists `endPage` as well, which the display text, the stored form and the defaults leave out.
  return modelDescription({
      {"book", textDescription(book)},
      {"page", textDescription(page)},
      {"customName", textDescription(customName)},
      {"link", textDescription(link)},
      {"endPage", textDescription(endPage)},
      {"sourceType", textDescription(sourceType)},
  });
}

std::string VLSource::storedBook() const {
  return book ? book->proper() : std::string();
}

// Has two kinds of "nothing" that callers must keep apart: a source without a page returns the
// marker kNoStoredPage, while an empty result means that the page does not fit the field, as with
// 40000.
std::optional<std::int16_t> VLSource::storedPage() const {
  if (!page) return static_cast<std::int16_t>(kNoStoredPage);
  // -32768 is taken by "no page", so a real page stops one short of the 16-bit minimum.
  if (*page <= kNoStoredPage || *page > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  // The range check above makes this narrowing lossless.
  return static_cast<std::int16_t>(*page);
}

std::optional<std::string> VLSource::storedSourceType() const {
  if (!sourceType) return std::nullopt;
  return sourceType->rawValue();
}

// Reverses the stored methods: the page marker becomes an absent page again, while other numbers
// are taken over without a range check.
std::shared_ptr<VLSource> VLSource::fromStored(const std::optional<std::string>& book, std::int64_t page,
                                               std::optional<std::string> customName,
                                               std::optional<std::string> link,
                                               const std::optional<std::string>& sourceType) {
  std::optional<std::int64_t> storedPage;
  if (page != kNoStoredPage) storedPage = page;
  return std::make_shared<VLSource>(DnDBooks::actions().getBookFrom(book), storedPage, std::move(customName),
                                    std::move(link), DnDSourceType::actions().getSourceTypeFrom(sourceType));
}

// Passes absent fields on as well, so that a value left from an earlier default does not survive.
// The type is saved by its proper text here, not by the raw value that storedSourceType returns.
void VLSource::saveAsCreationDefault() const {
  settings::saveString(kDefaultBookKey, book ? std::optional(book->proper()) : std::nullopt);
  settings::saveString(kDefaultTypeKey, sourceType ? std::optional(sourceType->proper()) : std::nullopt);
  settings::saveInt(kDefaultPageKey, page);
  settings::saveString(kDefaultNameKey, customName);
  settings::saveString(kDefaultLinkKey, link);
}

std::shared_ptr<VLSource> VLSource::creationDefault() {
  // Every field may have been left empty, which removes its key: a missing key is no fault here.
  std::optional<std::int64_t> page = settings::findInt(kDefaultPageKey);
  // A page no creator could save (pages run from 1 to the 16-bit field's largest) is left out.
  if (page && (*page < 1 || *page > std::numeric_limits<std::int16_t>::max())) page.reset();
  // Returns a new object on each call, so changing one result does not affect the next.
  return std::make_shared<VLSource>(
      DnDBooks::actions().getBookFrom(settings::findString(kDefaultBookKey)), page,
      settings::findString(kDefaultNameKey), settings::findString(kDefaultLinkKey),
      DnDSourceType::actions().getSourceTypeFrom(settings::findString(kDefaultTypeKey)));
}

} // namespace quorin
