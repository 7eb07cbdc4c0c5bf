#include "app/content-file/import_type_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora {
namespace {

TEST(ImportTypeNameTest, EveryKindHasItsOwnName) {
  std::set<std::string> names;
  for (const DnDImportType kind : DnDImportType::allCases()) {
    const std::string name(importTypeName(kind));
    EXPECT_FALSE(name.empty()) << kind.rawValue();
    EXPECT_TRUE(names.insert(name).second) << "two kinds are called " << name;
  }
}

TEST(ImportTypeNameTest, NamesTakeTheArticleTheirSoundNeeds) {
  struct Case {
    DnDImportType kind;
    const char* sentence;
  };
  const Case cases[] = {{DnDImportType::campaign, "a Campaign"},
                        {DnDImportType::customMonster, "a Custom Monster"},
                        {DnDImportType::informationTableDMS, "an Information Table Tile"},
                        {DnDImportType::batch, "a Batch of Custom Content"}};
  for (const Case& c : cases)
    EXPECT_EQ(importTypeNameWithArticle(c.kind), c.sentence);
}

} // namespace
} // namespace velmora
