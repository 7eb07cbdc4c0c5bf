/*
 * Checks that the gradient view paints nothing without its colours and otherwise keeps exactly one
 * gradient, renewed at each layout. The tests call `layoutSubviews` directly and then inspect the
 * view's sublayers.
 */
#include "framework/ui/gradiant_view.h"

#include "platform/foundation/log.h"
#include "platform/ui/gradient_layer.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;

// Other kinds of sublayer are skipped, so the size of the result counts gradients alone.
std::vector<std::shared_ptr<platform::ui::GradientLayer>> gradientsOf(const platform::ui::View& view) {
  std::vector<std::shared_ptr<platform::ui::GradientLayer>> gradients;
  for (const auto& sublayer : view.layer().sublayers())
    if (auto gradient = std::dynamic_pointer_cast<platform::ui::GradientLayer>(sublayer))
      gradients.push_back(gradient);
  return gradients;
}

TEST(GradiantViewTest, WithoutColoursItLogsAtEachLayoutAndPaintsNothing) {
  platform::foundation::LogCapture log;
  // This constructor sets neither colour, which is the case the view logs.
  GradiantView view(Rect(0, 0, 100, 40));
  view.layoutSubviews();
  view.layoutSubviews();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"layoutSubviews() error", "layoutSubviews() error"}));
  EXPECT_TRUE(gradientsOf(view).empty());
}

TEST(GradiantViewTest, NewColoursShowAtTheNextLayoutAsOneGradientAtTheCurrentSize) {
  GradiantView view(Rect(0, 0, 0, 0), Color::white(),
                    Color::black()); // sized later, as the encounter table does
  // The gradient takes the frame found at layout, so the empty frame from construction must leave
  // no trace.
  view.setFrame(Rect(0, 0, 200, 50));
  view.layoutSubviews();
  ASSERT_EQ(gradientsOf(view).size(), 1u);
  EXPECT_EQ(gradientsOf(view).front()->frame(), Rect(0, 0, 200, 50));

  const Color red = Color::fromRgb255(255, 0, 0);
  view.set(red, Color::white());
  // `set` merely stores the colours. The layer lists the second colour first, which is why the old
  // front colour is black.
  EXPECT_EQ(gradientsOf(view).front()->colors().front(), Color::black()) << "not before the next layout";
  view.layoutSubviews();
  const auto gradients = gradientsOf(view);
  ASSERT_EQ(gradients.size(), 1u) << "each layout replaces the gradient";
  // The first colour fills the left fifth, the second the right fifth.
  EXPECT_EQ(gradients.front()->colors(), (std::vector{Color::white(), red}));
  EXPECT_EQ(gradients.front()->locations(), (std::vector{0.2, 0.8}));
}

} // namespace
} // namespace quorin
