/*
 * Turns the background creator's kept lists into the bytes of a JSON text and back, both ways
 * through the keys that the record's Schema lists. A text that does not decode is logged and comes
 * back as nullopt.
 */
#include "app/creators/background/create_background_coder_object.h"

#include "app/content-codec/codec.h"
#include "platform/foundation/log.h"

#include <string>

namespace velmora {

platform::foundation::Data restorationData(const CreateBackgroundCoderObject& record) {
  const std::string text = record::encodeFile(record);
  return {text.begin(), text.end()};
}

std::optional<CreateBackgroundCoderObject>
parseCreateBackgroundCoderObject(const platform::foundation::Data& data) {
  const std::string text(data.begin(), data.end());
  auto record = record::decodeFile<CreateBackgroundCoderObject>(text);
  if (!record) {
    platform::foundation::log("parseCreateBackgroundCoderObject : " + record.error().message);
    return std::nullopt;
  }
  return std::move(*record);
}

} // namespace velmora
