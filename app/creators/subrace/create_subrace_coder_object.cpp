/*
 * Carries an unfinished subrace's record to JSON bytes and back. Both directions work from the one
 * key table below, so a member added to the record needs its key there to be kept.
 */
#include "app/creators/subrace/create_subrace_coder_object.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/value.h"

#include <string>

template <>
struct velmora::record::Schema<velmora::CreateSubraceCoderObject> {
  // These strings are the stored form: renaming one makes records already kept fail to parse,
  // because reading requires every key.
  static constexpr auto keys() {
    using R = velmora::CreateSubraceCoderObject;
    return record::Keys{
        record::key("features", &R::features), record::key("freeBonuses", &R::freeBonuses),
        record::key("movement", &R::movement), record::key("freeSkills", &R::freeSkills),
        record::key("skills", &R::skills),     record::key("selectAbilityBonuses", &R::selectAbilityBonuses)};
  }
};

namespace velmora {

platform::foundation::Data encodeCreateSubraceCoderObject(const CreateSubraceCoderObject& record) {
  const std::string text = record::encodeFile(record);
  return platform::foundation::Data(text.begin(), text.end());
}

platform::foundation::Expected<CreateSubraceCoderObject>
parseCreateSubraceCoderObject(const platform::foundation::Data& data) {
  const std::string text(data.begin(), data.end());
  return record::decodeFile<CreateSubraceCoderObject>(text);
}

} // namespace velmora
