/*
 * Supplies a grid picker with a fixed colour table. The base class is given the number of colours,
 * and the overrides here answer how many items there are, paint a cell for an item and report a
 * choice. An item number is a row of the table throughout, so reordering rows would change the
 * meaning of stored indexes.
 */
#include "pages/vlo_color_picker_pane.h"

#include <array>

namespace vlo {

using platform::graphics::Color;

namespace {

// Red, green and blue of 255; the row is the stored colour index.
constexpr std::array<std::array<int, 3>, 26> kPalette{{
    {157, 139, 129}, {215, 120, 118}, {251, 213, 104}, {145, 196, 139}, {105, 180, 173}, {108, 194, 243},
    {133, 121, 199}, {147, 164, 172}, {202, 197, 241}, {179, 48, 92},   {195, 62, 55},   {65, 148, 166},
    {118, 156, 71},  {51, 119, 108},  {241, 194, 78},  {51, 119, 204},  {89, 64, 57},    {73, 90, 98},
    {244, 163, 58},  {112, 45, 158},  {74, 52, 161},   {241, 90, 37},   {182, 36, 13},   {53, 65, 71},
    {119, 5, 3},     {98, 221, 168},
}};

} // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<Color>& colorPickerPalette() {
  static const std::vector<Color> palette = [] {
    std::vector<Color> colors;
    for (const auto& [red, green, blue] : kPalette)
      colors.push_back(Color::fromRgb255(red, green, blue));
    return colors;
  }();
  return palette;
}

// A virtual call made during the base constructor would not reach itemCount() in this class,
// whereas the size passed as an argument does not depend on it.
VLOColorPickerPane::VLOColorPickerPane(platform::graphics::Rect frame)
    : GridPickerPane(frame, "VLOColorPickerPane", kPalette.size(), "failed set active color") {}

std::int64_t VLOColorPickerPane::itemCount() const {
  return static_cast<std::int64_t>(colorPickerPalette().size());
}

// Item 10 paints (195, 62, 55). at() throws for a number outside 0 to 25, and a negative one
// becomes a huge index and throws too.
void VLOColorPickerPane::configure(VLOCollectionCell& cell, std::int64_t item, bool isSelected) const {
  cell.configure(colorPickerPalette().at(static_cast<std::size_t>(item)), isSelected);
}

void VLOColorPickerPane::tellDelegate(std::int64_t item) {
  if (delegate) delegate->VLOColorPickerPaneSelected(*this, item);
}

} // namespace vlo
