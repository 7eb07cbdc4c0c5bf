/*
 * Compares the layer settings of three button classes after a layout pass. Each case holds a
 * factory, a height and the expected look, so one loop can build and check different classes
 * through the common Button type. The first test covers the radius rules, clipping and shadow at a
 * fixed size, and the second lays the same button out twice to show that the radius isn't kept
 * from the first pass.
 */
#include "sheets/vle_button.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sheets/vle_round_button.h"
#include "sheets/vle_soft_round_button.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Button;

// `make` receives the frame, whose height decides a capsule's radius; the name labels failures
// through SCOPED_TRACE.
struct ButtonLookCase {
  std::string name;
  std::function<std::unique_ptr<Button>(Rect)> make;
  double height;
  double expectedRadius;
  bool expectedClips;
  bool expectedShadow;
};

std::unique_ptr<Button> capsule(Rect frame) {
  return std::make_unique<VLEButton>(frame);
}

// Returns a factory that captures the radius by value. Nullopt sets the flag with no radius behind
// it, which must fall back to half the height.
std::function<std::unique_ptr<Button>(Rect)> customRadius(std::optional<double> radius) {
  return [radius](Rect frame) {
    auto button = std::make_unique<VLEButton>(frame);
    button->isCustomRadius = true;
    button->userCornerRadius = radius;
    return button;
  };
}

// The opposite half of the condition: a radius of 6 without the flag has no effect.
std::unique_ptr<Button> radiusWithoutFlag(Rect frame) {
  auto button = std::make_unique<VLEButton>(frame);
  button->userCornerRadius = 6;
  return button;
}

std::unique_ptr<Button> softRound(Rect frame) {
  return std::make_unique<VLESoftRoundButton>(frame);
}
std::unique_ptr<Button> round(Rect frame) {
  return std::make_unique<VLERoundButton>(frame);
}

// Each button's look after a layout pass: the radius, whether it clips, and whether the shared
// shadow (black, offset (0, 3), radius 3, opacity 0.3) shows around it.
TEST(SheetButtonLook, FollowsEachClassAndItsRadiusFields) {
  // At height 44 a capsule gets 44 / 2 = 22. The soft round button stays at 8 even at height 10,
  // where half the height would be 5, so its radius doesn't follow the height. Cases with a shadow
  // expect no clipping, although VLEButton switches clipping on just before it applies the shadow.
  const ButtonLookCase cases[] = {
      {"capsule", capsule, 44, 22, false, true},
      {"custom radius", customRadius(6), 44, 6, false, true},
      {"custom flag without a radius", customRadius(std::nullopt), 44, 22, false, true},
      {"radius without the flag", radiusWithoutFlag, 44, 22, false, true},
      {"soft round", softRound, 44, 8, false, true},
      {"soft round, short", softRound, 10, 8, false, true},
      {"round", round, 30, 15, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto button = c.make(Rect(0, 0, 120, c.height));
    // The look is set in `layoutSubviews`, so the layer can't be checked before this pass.
    button->layoutIfNeeded();
    const auto& layer = button->layer();
    EXPECT_DOUBLE_EQ(layer.cornerRadius(), c.expectedRadius);
    EXPECT_EQ(layer.masksToBounds(), c.expectedClips);
    EXPECT_EQ(layer.castsShadow(), c.expectedShadow);
    // Without a shadow there are no shadow settings to compare.
    if (!c.expectedShadow) continue;
    EXPECT_EQ(layer.shadowColor(), Color::black());
    EXPECT_EQ(layer.shadowOffset(), (Size{0, 3}));
    EXPECT_DOUBLE_EQ(layer.shadowRadius(), 3);
    EXPECT_DOUBLE_EQ(layer.shadowOpacity(), 0.3);
  }
}

// The look is taken from the current frame, so a resize changes it at the next layout.
TEST(SheetButtonLook, FollowsAResize) {
  const ButtonLookCase cases[] = {
      {"capsule", capsule, 50, 25, false, true},
      {"round", round, 50, 25, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto button = c.make(Rect(0, 0, 120, 30));
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->layer().cornerRadius(), 15);
    // The radius must go from 30 / 2 = 15 to 50 / 2 = 25. The width stays at 120, so the change
    // comes from the height alone.
    button->setFrame(Rect(0, 0, 120, c.height));
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->layer().cornerRadius(), c.expectedRadius);
  }
}

} // namespace
} // namespace vle
