/*
 * Turns the saved lists of a monster into JSON bytes and back through the record codec. The Schema
 * specialization pairs each JSON key with the field it fills, and encoding and decoding both work
 * from that one table, so a field without a key here is neither written nor read back.
 */
#include "app/creators/monster/create_monster_coder_object.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/value.h"
#include "app/content-file/records/vl_dice_value.h"

#include <string>

template <>
struct velmora::record::Schema<velmora::CreateMonsterCoderObject> {
  static constexpr auto keys() {
    using R = velmora::CreateMonsterCoderObject;
    return record::Keys{
        record::key("alignments", &R::alignments), record::key("sizes", &R::sizes),
        record::key("stats", &R::stats),           record::key("movement", &R::movement),
        record::key("skills", &R::skills),         record::key("traits", &R::traits),
        record::key("actions", &R::actions),       record::key("legendaryActions", &R::legendaryActions),
        record::key("reactions", &R::reactions),   record::key("bonusActions", &R::bonusActions),
        record::key("hpDice", &R::hpDice)};
  }
};

namespace velmora {

platform::foundation::Data encodeCreateMonsterCoderObject(const CreateMonsterCoderObject& record) {
  const std::string text = record::encodeFile(record);
  return platform::foundation::Data(text.begin(), text.end());
}

platform::foundation::Expected<CreateMonsterCoderObject>
parseCreateMonsterCoderObject(const platform::foundation::Data& data) {
  // The decoder takes text, so the bytes are copied into a string first; a failed decode reaches
  // the caller in the Expected.
  const std::string text(data.begin(), data.end());
  return record::decodeFile<CreateMonsterCoderObject>(text);
}

} // namespace velmora
