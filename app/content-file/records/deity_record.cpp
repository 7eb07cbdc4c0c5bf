/*
 * Carries a deity field by field in both directions: out of the store into a record, and from a
 * record into the values that mastermind takes together with the deity to update. Both functions
 * work on what they are given and keep nothing between calls. Any failure of the way in is
 * whatever mastermind returns, passed on untouched.
 */
#include "app/content-file/records/deity_record.h"

#include "app/content-file/records/race_record_fields.h"
#include "app/content-file/records/record_fields.h"
#include "app/writers/simple_content_writers.h"
#include "framework/models/vl_source.h"

#include <memory>

namespace velmora {

DnDImportCustomDeity deityRecord(const CustomPDeity& deity) {
  // Designated initialisers must follow the declaration order of the record's members, so a new
  // field has to be added at its declared place.
  return {.alignment = deity.alignment().value_or(""),
          .color = deity.color(),
          .domains = splitNames(deity.domains()),
          .godOf = splitNames(deity.godOf()),
          .isGoddess = deity.isGoddess(),
          .isRuler = deity.isRuler(),
          .symbol = deity.symbol().value_or(""),
          .symbolIcon = std::nullopt,
          .name = deity.name().value_or(""),
          .pantheon = deity.pantheon().value_or(""),
          .additionalInfo = deity.additionalInfo().value_or(""),
          .source = DnDImportSource::fromStored(deity.source()),
          .tags = presentText(deity.tags())};
}

platform::foundation::Expected<CustomPDeity*> writeDeity(const DnDImportCustomDeity& record,
                                                         CustomPDeity* previous) {
  // The shared pointer has to outlive the call below, because the values carry only the raw
  // pointer from get(). A record without a source gets a default-constructed one here, so that
  // pointer is not null.
  const auto source = record.source ? record.source->toSource() : std::make_shared<quorin::VLSource>();
  return mastermind(previous, DeityValues{.name = record.name,
                                          .isGoddess = record.isGoddess,
                                          .godOf = record.godOf,
                                          .isRuler = record.isRuler,
                                          .alignment = record.alignment,
                                          .domains = record.domains,
                                          .symbol = record.symbol,
                                          .color = record.color,
                                          .pantheon = record.pantheon,
                                          .additionalInformation = record.additionalInfo,
                                          .source = source.get(),
                                          .tagNames = tagNamesOf(record.tags)});
}

} // namespace velmora
