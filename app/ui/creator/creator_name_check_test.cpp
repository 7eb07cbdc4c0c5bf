// The name check every creator runs: the same name in any case, with blanks at its ends or with an
// accent encoded either way is taken; the object being edited never takes its own name.

#include "app/ui/creator/creator_name_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(CreatorNameCheck, AnyOtherItemWithTheNameTakesIt) {
  // Identities are only compared, never read.
  const auto* edited = reinterpret_cast<const platform::store::ManagedObject*>(0x10);
  const auto* other = reinterpret_cast<const platform::store::ManagedObject*>(0x20);
  const std::vector<NameCandidate> items{{"Elvish", nullptr}, {"Gnollish", edited}, {"\u00C9lan", other}};
  struct Case {
    std::string wanted;
    const platform::store::ManagedObject* editing;
    bool taken;
  };
  for (const Case& c :
       {Case{"ELVISH", nullptr, true}, Case{"  elvish\n", nullptr, true}, Case{"Gnollish", nullptr, true},
        Case{"gnollish ", edited, false}, Case{"Elvish", edited, true}, Case{"E\u0301lan", nullptr, true},
        Case{"Elan", nullptr, false}, Case{"Elv ish", nullptr, false}, Case{"", nullptr, false}})
    EXPECT_EQ(isNameTaken(c.wanted, items, c.editing), c.taken) << c.wanted;
  EXPECT_FALSE(isNameTaken("Elvish", {}, nullptr));
}

TEST(CreatorNameCheck, ALongNameOfAnyScriptIsComparedWhole) {
  const std::string longName(1 << 20, 'a');
  EXPECT_TRUE(isNameTaken(longName + " ", {{longName, nullptr}}, nullptr));
  EXPECT_FALSE(isNameTaken(longName + "b", {{longName, nullptr}}, nullptr));
  EXPECT_TRUE(isNameTaken("\u6F22\u5B57 \U0001F5E1", {{" \u6F22\u5B57 \U0001F5E1", nullptr}}, nullptr));
}

} // namespace
} // namespace velmora
