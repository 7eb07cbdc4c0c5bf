/*
 * Copies a source's fields into a newly inserted record, compares a record with a source, and
 * rebuilds a source from a record. Writing and comparing use the same substitutes for absent
 * values, so the two must change together. Reading turns empty texts into absent ones and leaves
 * the book, page and origin to `VLSource::fromStored`.
 */
#include "app/universal/stored/stored_source.h"

#include "app/store/core_data_stack.h"
#include "platform/store/object_context.h"

#include <optional>
#include <string>

namespace velmora {

using quorin::VLSource;

namespace {

// An absent text passes through as it is and `""` becomes `nullopt`, so the rebuilt source has one
// form for "no text".
std::optional<std::string> nonEmpty(std::optional<std::string> text) {
  if (text && text->empty()) return std::nullopt;
  return text;
}

} // namespace

VLCDSource* createCDSource(const VLSource& source) {
  auto* record = CoreDataStack::persistentContainer().viewContext().insert<VLCDSource>();
  platform::foundation::checkSucceeded(record->setBook(source.storedBook()),
                                       "a checked value of a new source record");
  platform::foundation::checkSucceeded(record->setPage(source.storedPage().value_or(VLSource::kNoStoredPage)),
                                       "a checked value of a new source record");
  platform::foundation::checkSucceeded(record->setCustomName(source.customName),
                                       "a checked value of a new source record");
  platform::foundation::checkSucceeded(record->setLink(source.link),
                                       "a checked value of a new source record");
  platform::foundation::checkSucceeded(record->setSourceType(source.storedSourceType()),
                                       "a checked value of a new source record");
  return record;
}

// The last three checks cover fields that `createCDSource` never sets: a record with either flag
// on, or with a version, does not match. Texts are compared as stored, so an empty custom name
// differs from an absent one.
bool holdsSource(const VLCDSource& record, const VLSource& source) {
  return record.book() == source.storedBook() &&
         record.page() == source.storedPage().value_or(VLSource::kNoStoredPage) &&
         record.customName() == source.customName && record.link() == source.link &&
         record.sourceType() == source.storedSourceType() && !record.isHomebrew() &&
         !record.isQuorinOriginal() && !record.version();
}

std::shared_ptr<VLSource> getSourceFrom(const VLCDSource* cdSource) {
  if (cdSource == nullptr) return std::make_shared<VLSource>();
  return VLSource::fromStored(cdSource->book(), cdSource->page(), nonEmpty(cdSource->customName()),
                              nonEmpty(cdSource->link()), cdSource->sourceType());
}

} // namespace velmora
