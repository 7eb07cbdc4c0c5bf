/*
 * Checks what the creation defaults leave in the user defaults and what is read back from them.
 * The tag test saves through saveCreationDefaultTags and compares the raw CCDTags text; the source
 * test saves a VLSource and looks at the flags of the CreationDefault loaded from it.
 */
#include "app/universal/settings/creation_defaults.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::ScopedUserDefaults;
using quorin::DnDSourceType;
using quorin::VLSource;

// Inserts an object of type "tag" into the scoped store and wraps it as a custom tag. Without
// `name` the object's name stays unset, which is how the tag test reaches the "error - custom tag"
// text.
UVLTag storedTag(testing::ScopedStore& store, const std::optional<std::string>& name) {
  auto* tag = store.context().insert<QuorinObject>();
  if (name) {
    EXPECT_TRUE(tag->setName(*name).ok());
  }
  EXPECT_TRUE(tag->setType("tag").ok());
  return UVLTag{true, std::nullopt, tag};
}

TEST(CreationDefaultsTest, DefaultTagsAreStoredAsTheirNamesJoined) {
  testing::ScopedStore store;
  ScopedUserDefaults defaults;
  struct Case {
    std::vector<UVLTag> tags;
    std::string stored;
  };
  // A tag without a usable name is not dropped but keeps its place as an error text, and that text
  // differs for stored and built-in tags.
  const std::vector<Case> cases{
      {{storedTag(store, "Undead"), storedTag(store, "Boss")}, "Undead#####Boss"},
      {{}, ""},
      {{UVLTag{false, quorin::DnDTags::darkvision, nullptr}, storedTag(store, std::nullopt)},
       "Darkvision#####error - custom tag"},
      {{UVLTag{false, std::nullopt, nullptr}}, "error - standard tag"},
  };
  for (const Case& c : cases) {
    saveCreationDefaultTags(c.tags);
    EXPECT_EQ(defaults.defaults().object("CCDTags"), nlohmann::json(c.stored));
  }
}

TEST(CreationDefaultsTest, TheRememberedSourceSaysWhoseItIs) {
  const ScopedUserDefaults defaults;
  const platform::foundation::LogCapture log; // absent keys are reported on the console
  struct Case {
    std::optional<DnDSourceType> type;
    bool original;
    bool homebrew;
  };
  // Only the homebrew and quorin types raise a flag; canon and an absent type leave both false.
  const Case cases[] = {{DnDSourceType::homebrew, false, true},
                        {DnDSourceType::quorin, true, false},
                        {DnDSourceType::canon, false, false},
                        {std::nullopt, false, false}};
  for (const Case& c : cases) {
    // Each round overwrites the default saved by the one before, so the last row also checks that
    // saving no type clears the stored canon.
    VLSource(std::nullopt, 7, "My Tome", std::nullopt, c.type).saveAsCreationDefault();
    const CreationDefault loaded = loadCreationDefault();
    ASSERT_NE(loaded.source, nullptr);
    EXPECT_EQ(loaded.source->sourceType, c.type);
    EXPECT_EQ(loaded.source->page, 7);
    EXPECT_EQ(loaded.isQuorinOriginal, c.original);
    EXPECT_EQ(loaded.isHomebrew, c.homebrew);
  }
}

} // namespace
} // namespace velmora
