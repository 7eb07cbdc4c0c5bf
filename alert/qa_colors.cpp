/*
 * Turns a table of integer channels into a list of colours, built on the first call and handed out
 * by reference from then on.
 */
#include "alert/qa_colors.h"

#include <array>

namespace quorin_alert {

namespace {

using platform::graphics::Color;

struct Rgb {
  int red;
  int green;
  int blue;
};

// Races, classes, the product's two accents, then the schools of magic and two more.
constexpr std::array<Rgb, 33> kIndexedColors{{
    {157, 139, 129}, {215, 120, 118}, {251, 213, 104}, {145, 196, 139}, {105, 180, 173}, {108, 194, 243},
    {133, 121, 199}, {147, 164, 172}, {202, 197, 241}, {179, 48, 92},   {195, 62, 55},   {65, 148, 166},
    {118, 156, 71},  {51, 119, 108},  {241, 194, 78},  {51, 119, 204},  {89, 64, 57},    {73, 90, 98},
    {244, 163, 58},  {112, 45, 158},  {74, 52, 161},   {241, 90, 37},   {182, 36, 13},   {53, 65, 71},
    {119, 5, 3},     {98, 221, 168},  {175, 49, 86},   {213, 82, 55},   {244, 158, 72},  {107, 152, 63},
    {0, 155, 101},   {53, 115, 195},  {72, 53, 150},
}};

} // namespace

const std::vector<Color>& QAColors::constants::all() {
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const std::vector<Color> colors = [] {
    std::vector<Color> list;
    // The table's order is kept, since the position is the stored index: index 0 is (157, 139,
    // 129), and index 21 equals kAlertDefaultColor.
    for (const Rgb& rgb : kIndexedColors)
      list.push_back(Color::fromRgb255(rgb.red, rgb.green, rgb.blue));
    return list;
  }();
  return colors;
}

} // namespace quorin_alert
