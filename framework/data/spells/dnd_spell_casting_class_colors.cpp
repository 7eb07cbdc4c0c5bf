/*
 * Gives each spell list its colour by using the case value as an index into a fixed table, so the
 * rows must stay in the order of the enum.
 */
#include "framework/data/spells/dnd_spell_casting_classes.h"

#include "platform/graphics/color.h"

#include <array>

namespace quorin {

namespace {

struct Rgb {
  int red;
  int green;
  int blue;
};

// Indexed by DnDSpellCastingClasses::Case.
constexpr std::array<Rgb, 8> kColors{{
    {74, 52, 161},
    {179, 48, 92},
    {244, 163, 58},
    {112, 45, 158},
    {65, 148, 166},
    {118, 156, 71},
    {51, 119, 204},
    {89, 64, 57},
}};

} // namespace

platform::graphics::Color DnDSpellCastingClasses::color() const {
  // The index isn't range-checked; case 0 reads the row 74, 52, 161.
  const Rgb& rgb = kColors[static_cast<std::size_t>(value())];
  return platform::graphics::Color::fromRgb255(rgb.red, rgb.green, rgb.blue);
}

} // namespace quorin
