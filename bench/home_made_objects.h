#pragma once

// Home-made records spread over eight kinds, as the compendium benchmarks fill their stores: per
// eight objects a spell, a monster, a weapon, an item, a deity, a language, a class and a note;
// a tenth of the classes have a subclass.

#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"
#include "platform/store/object_context.h"

#include <string>

namespace velmora::bench {

inline void insertHomeMadeObjects(platform::store::ObjectContext& context, int count) {
  const auto mustSucceed = [](const platform::foundation::Status& status) {
    platform::foundation::checkSucceeded(status, "a bench setup change");
  };
  constexpr int kinds = 8;
  for (int index = 0; index < count / kinds; ++index) {
    const std::string suffix = " " + std::to_string(index);
    mustSucceed(context.insert<CustomPSpell>()->setName("Dragon spell" + suffix));
    mustSucceed(context.insert<CustomPMonster>()->setName("Home monster" + suffix));
    mustSucceed(context.insert<CustomPWeapon>()->setName("Home weapon" + suffix));
    mustSucceed(context.insert<CustomPItem>()->setName("Home item" + suffix));
    mustSucceed(context.insert<CustomPDeity>()->setName("Home deity" + suffix));
    mustSucceed(context.insert<CustomPLanguage>()->setName("Home language" + suffix));
    auto* homeClass = context.insert<CustomPClass>();
    mustSucceed(homeClass->setName("Home class" + suffix));
    if (index % 10 == 0) {
      auto* subclass = context.insert<CustomPSubclass>();
      mustSucceed(subclass->setName("Home path" + suffix));
      mustSucceed(subclass->setIsCustomClass(true));
      mustSucceed(subclass->setCustomClass(homeClass));
    }
    mustSucceed(context.insert<CDMSSimpleText>()->setName("Home note" + suffix));
  }
}

} // namespace velmora::bench
