#include "app/content-file/records/dnd_import_source.h"

#include "app/store/velmora_model.h"
#include "framework/rules/dnd_books.h"
#include "framework/rules/dnd_source_type.h"

namespace velmora {

std::optional<DnDImportSource> DnDImportSource::fromStored(const VLCDSource* source) {
  if (!source) return std::nullopt;
  DnDImportSource record;
  record.book = source->book().value_or("");
  if (source->page() != quorin::VLSource::kNoStoredPage) record.page = source->page();
  record.customName = source->customName();
  record.link = source->link();
  if (source->isQuorinOriginal()) record.isQuorinOriginal = true;
  record.sourceType = source->sourceType();
  return record;
}

std::shared_ptr<quorin::VLSource> DnDImportSource::toSource() const {
  return std::make_shared<quorin::VLSource>(quorin::DnDBooks::actions{}.getBookFrom(book), page, customName,
                                            link,
                                            quorin::DnDSourceType::actions{}.getSourceTypeFrom(sourceType));
}

} // namespace velmora
