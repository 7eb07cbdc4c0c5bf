/*
 * Checks the label for one-word and camel-case kinds, for names with non-ASCII letters and for an
 * empty name.
 */
#include "framework/rules/dnd_book_object.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDBookObjectTest, ReadableNamesTheKind) {
  // The blank before the bracket stays even without a name, giving " (Spell)".
  const struct {
    DnDBookObject object;
    const char* readable;
  } cases[] = {
      {{"Hammock of Worlds", "magicItem"}, "Hammock of Worlds (Magic Item)"},
      {{"Artificer", "class"}, "Artificer (Class)"},
      {{"Circle of Spores", "subclass"}, "Circle of Spores (Subclass)"},
      {{"Graz\u2019zt", "monster"}, "Graz\u2019zt (Monster)"},
      {{"Deep Roth\u00e9", "monster"}, "Deep Roth\u00e9 (Monster)"},
      {{"", "spell"}, " (Spell)"},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(entry.object.readable(), entry.readable);
  }
}

} // namespace
} // namespace quorin
