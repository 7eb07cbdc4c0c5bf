/*
 * Checks the spell list colours against written-out values for wizard and ranger, the first and
 * last rows, so a shifted table is noticed.
 */
#include "framework/data/spells/dnd_spell_casting_classes.h"

#include "platform/graphics/color.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDSpellCastingClassColorsTest, EachListHasItsOpaqueColour) {
  EXPECT_TRUE(DnDSpellCastingClasses(DnDSpellCastingClasses::wizard).color() ==
              platform::graphics::Color::fromRgb255(74, 52, 161));
  EXPECT_TRUE(DnDSpellCastingClasses(DnDSpellCastingClasses::ranger).color() ==
              platform::graphics::Color::fromRgb255(89, 64, 57));
  // Covers every list, since opacity should hold whatever the colour.
  for (DnDSpellCastingClasses caster : DnDSpellCastingClasses::allCases())
    EXPECT_DOUBLE_EQ(caster.color().alpha(), 1.0) << caster.rawValue();
}

} // namespace
} // namespace quorin
