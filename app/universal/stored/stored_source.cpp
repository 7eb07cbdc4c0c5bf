#include "app/universal/stored/stored_source.h"

#include "app/store/core_data_stack.h"
#include "platform/store/object_context.h"

#include <optional>
#include <string>

namespace velmora {

using quorin::VLSource;

namespace {

std::optional<std::string> nonEmpty(std::optional<std::string> text) {
  if (text && text->empty()) return std::nullopt;
  return text;
}

} // namespace

VLCDSource* createCDSource(const VLSource& source) {
  auto* record = CoreDataStack::persistentContainer().viewContext().insert<VLCDSource>();
  (void)record->setBook(source.storedBook());
  (void)record->setPage(source.storedPage().value_or(VLSource::kNoStoredPage));
  (void)record->setCustomName(source.customName);
  (void)record->setLink(source.link);
  (void)record->setSourceType(source.storedSourceType());
  return record;
}

std::shared_ptr<VLSource> getSourceFrom(const VLCDSource* cdSource) {
  if (cdSource == nullptr) return std::make_shared<VLSource>();
  return VLSource::fromStored(cdSource->book(), cdSource->page(), nonEmpty(cdSource->customName()),
                              nonEmpty(cdSource->link()), cdSource->sourceType());
}

} // namespace velmora
