/*
 * Pins what an element reports about itself: names, default height, payload kind and equality.
 * Where a height depends on the device, a scoped device stands in for the real one.
 */
#include "sheets/vle_element.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/device.h"

namespace vle {
namespace {

using Kind = VLEElement::Kind;

TEST(VLEElementTest, NamesAndDefaultHeights) {
  // The banner row expects 255, which would be 400 on a tablet, so the phone has to stay in force
  // for the whole test.
  platform::ui::ScopedDevice device(platform::ui::Device::phone());
  struct Case {
    VLEElement element;
    std::string simple;
    std::string nameWithCount;
    double height;
  };
  // "bigSingles 0" shows that a zero count is still printed: the suffix depends on the kind's
  // payload, not on the number. The 44.5 of `custom` shows up in the height but not in the name.
  // Kinds without a payload rely on the implicit constructor from Kind.
  const std::vector<Case> cases{
      {VLEElement::bigSingles(0), "bigSingles", "bigSingles 0", 100},
      {VLEElement::bigSingles(7), "bigSingles", "bigSingles 7", 100},
      {VLEElement::bubbleLine(3), "bubbleLine", "bubbleLine 3", 70},
      {VLEElement::fixedTextboxes(2), "fixedTextboxes", "fixedTextboxes 2", 90},
      {VLEElement::singles(4), "singles", "singles 4", 90},
      {VLEElement::toggleBoxes(2), "toggleBoxes", "toggleBoxes 2", 120},
      {VLEElement::simpleButtons(1), "simpleButtons", "simpleButtons 1", 60},
      {VLEElement::custom(44.5), "custom", "custom", 44.5},
      {Kind::banner, "banner", "banner", 255},
      {Kind::imageBanner, "imageBanner", "imageBanner", 180},
      {Kind::description, "description", "description", 50},
      {Kind::spacer, "spacer", "spacer", 1},
      {Kind::bigDividedSingle, "bigDividedSingle", "bigDividedSingle", 100},
      {Kind::textbox, "textbox", "textbox", 90},
      {Kind::slider, "slider", "slider", 113},
      {Kind::title, "title", "title", 50},
      {Kind::equipmentLine, "equipmentLine", "equipmentLine", 70},
      {Kind::tableRow, "tableRow", "tableRow", 24},
      {Kind::editableTextfield, "editableTextfield", "editableTextfield", 83},
      {Kind::editableTextbox, "editableTextbox", "editableTextbox", 150},
      {Kind::customFullScreen, "customFullScreen", "customFullScreen", 0},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(testCase.element.simple(), testCase.simple);
    EXPECT_EQ(testCase.element.nameWithCount(), testCase.nameWithCount);
    // The name is added to the message because two bare heights would not tell which row failed.
    EXPECT_DOUBLE_EQ(testCase.element.defaultHeight(), testCase.height) << testCase.simple;
  }
}

TEST(VLEElementTest, BannerHeightAsksTheDeviceEachTime) {
  // One element is asked under both devices, so a height fixed at construction or remembered from
  // the first call would fail. The inner block ends the tablet's scope before the phone's begins.
  const VLEElement banner(Kind::banner);
  {
    platform::ui::ScopedDevice device(platform::ui::Device::tablet());
    EXPECT_DOUBLE_EQ(banner.defaultHeight(), 400);
  }
  platform::ui::ScopedDevice device(platform::ui::Device::phone());
  EXPECT_DOUBLE_EQ(banner.defaultHeight(), 255);
}

TEST(VLEElementTest, CountsTellElementsApart) {
  EXPECT_EQ(VLEElement::singles(2), VLEElement::singles(2));
  EXPECT_NE(VLEElement::singles(2), VLEElement::singles(3));
  // These two share kind and count and differ only in the stored height, so equality has to
  // include it.
  EXPECT_NE(VLEElement::custom(10), VLEElement::custom(20));
  EXPECT_EQ(VLEElement::payloadOf(Kind::custom), VLEElement::Payload::height);
  EXPECT_EQ(VLEElement::payloadOf(Kind::toggleBoxes), VLEElement::Payload::count);
  EXPECT_EQ(VLEElement::payloadOf(Kind::title), VLEElement::Payload::none);
}

} // namespace
} // namespace vle
