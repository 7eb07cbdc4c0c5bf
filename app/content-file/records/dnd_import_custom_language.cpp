/*
 * Carries a home-made language between the store and its content-file record, and gives the record
 * an identity based on its name. Export fills a record from the stored object; import finds the
 * stored language of the same name and hands both to the writer.
 */
#include "app/content-file/records/dnd_import_custom_language.h"

#include "app/content-file/records/race_record_fields.h"
#include "app/content-file/records/record_fields.h"
#include "app/content-file/records/stored_named.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/writers/simple_content_writers.h"
#include "framework/models/vl_source.h"
#include "platform/foundation/text.h"

#include <functional>

namespace velmora {

// Must fold the name exactly as the hash below does, or equal records could land in different
// buckets. "Elvish" and "ELVISH" are equal even when their descriptions differ.
bool operator==(const DnDImportCustomLanguage& lhs, const DnDImportCustomLanguage& rhs) {
  return platform::foundation::lowercased(lhs.name) == platform::foundation::lowercased(rhs.name);
}

DnDImportCustomLanguage customLanguageRecord(const CustomPLanguage& language) {
  // Values are positional, so they follow the struct's member order; the `false` is `isStandard`.
  return {language.name().value_or(""), language.additionalInfo().value_or(""),
          DnDImportSource::fromStored(language.source()), false, presentText(language.tags())};
}

platform::foundation::Expected<CustomPLanguage*> writeLanguage(const DnDImportCustomLanguage& record) {
  return writeLanguage(record, storedNamed(getCustomLanguages(), record.name));
}

platform::foundation::Expected<CustomPLanguage*> writeLanguage(const DnDImportCustomLanguage& record,
                                                               CustomPLanguage* previous) {
  // Held in a local because `LanguageValues` takes only the raw pointer, which must stay valid
  // through the write.
  const auto source = record.source ? record.source->toSource() : std::make_shared<quorin::VLSource>();
  return mastermind(previous, LanguageValues{record.name, record.additionalInformation, source.get(),
                                             splitNames(record.tags)});
}

} // namespace velmora

std::size_t std::hash<velmora::DnDImportCustomLanguage>::operator()(
    const velmora::DnDImportCustomLanguage& language) const {
  return std::hash<std::string>{}(platform::foundation::lowercased(language.name));
}
