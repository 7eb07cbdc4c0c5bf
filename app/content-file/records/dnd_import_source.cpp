/*
 * Translates a content source between its stored form, its file record and the source model.
 */
#include "app/content-file/records/dnd_import_source.h"

namespace velmora {

using quorin::VLSource;

std::shared_ptr<DnDImportSource> DnDImportSource::fromStored(const VLCDSource* stored) {
  if (stored == nullptr) return nullptr;
  auto record = std::make_shared<DnDImportSource>();
  record->book = stored->book();
  // The store marks a missing page with a special number; leaving the field empty keeps that
  // number out of files.
  if (stored->page() != VLSource::kNoStoredPage) record->page = stored->page();
  record->customName = stored->customName();
  record->link = stored->link();
  if (stored->isQuorinOriginal()) record->isQuorinOriginal = true;
  record->sourceType = stored->sourceType();
  return record;
}

std::shared_ptr<VLSource> DnDImportSource::toSource() const {
  return VLSource::fromStored(book, page.value_or(0), customName, link, sourceType);
}

std::shared_ptr<VLSource> sourceFrom(const std::shared_ptr<DnDImportSource>& record) {
  // Without a record the result is a default source, not a null pointer.
  return record ? record->toSource() : std::make_shared<VLSource>();
}

} // namespace velmora
