#include "platform/ui/layout_engine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Rect;
using graphics::Size;

// Counts how often a solve reads its content size: each solve of its tree reads it once.
class CountingLabel : public View {
public:
  CountingLabel() { setTranslatesAutoresizingMaskIntoConstraints(false); }
  Size intrinsicContentSize() const override {
    ++reads;
    return {50, 20};
  }
  mutable int reads = 0;
};

/// A label inside `screen`, `inset` from its top, leading and trailing edges.
struct PinnedLabel {
  PinnedLabel(View& screen, double inset) : label(new CountingLabel) {
    screen.addSubview(label); // owned by the screen
    leading = label->leadingAnchor().constraintEqualTo(screen.leadingAnchor(), inset);
    LayoutConstraint::activate({leading, label->topAnchor().constraintEqualTo(screen.topAnchor(), inset),
                                label->trailingAnchor().constraintEqualTo(screen.trailingAnchor(), -inset)});
  }
  CountingLabel* label;
  std::shared_ptr<LayoutConstraint> leading;
};

TEST(LayoutEngineTest, TwoWindowsSolveIndependently) {
  const std::size_t islands = LayoutEngine::shared().islandCount();
  View first(Rect(0, 0, 300, 200));
  View second(Rect(0, 0, 300, 200));
  PinnedLabel a(first, 10);
  PinnedLabel b(second, 20);
  EXPECT_EQ(LayoutEngine::shared().islandCount(), islands + 2);
  first.layoutIfNeeded();
  second.layoutIfNeeded();
  EXPECT_EQ(a.label->frame(), Rect(10, 10, 280, 20));
  EXPECT_EQ(b.label->frame(), Rect(20, 20, 260, 20));

  // A change in the second window, even a conflict, waits for the second window's own pass.
  foundation::LogCapture capture;
  b.leading->setConstant(40);
  b.label->widthAnchor().constraintEqualToConstant(100)->setActive(true); // against its pinned edges
  const int secondReads = b.label->reads;
  a.leading->setConstant(30);
  first.layoutIfNeeded();
  EXPECT_EQ(a.label->frame(), Rect(30, 10, 260, 20));
  EXPECT_EQ(b.label->frame(), Rect(20, 20, 260, 20));
  EXPECT_EQ(b.label->reads, secondReads) << "the first window's pass solved the second";
  EXPECT_TRUE(capture.lines().empty());

  second.layoutIfNeeded();
  EXPECT_GT(b.label->reads, secondReads);
  EXPECT_EQ(b.label->frame().minX(), 40);
  EXPECT_EQ(capture.lines().size(), 1u) << "the second window's conflict, reported by its own pass";
}

// A broken constraint is named by its views and anchors, so that the layout can be found and
// mended, and a conflict met again and again, in one window or in many, is reported once. (The
// widths here are this test's own: another test's conflict may already have been reported.)
TEST(LayoutEngineTest, AConflictNamesItsViewsAndIsReportedOnce) {
  foundation::LogCapture capture;
  const auto conflicting = [] {
    auto window = std::make_unique<View>(Rect(0, 0, 300, 200));
    PinnedLabel pinned(*window, 10);
    pinned.label->widthAnchor().constraintEqualToConstant(123)->setActive(true); // against its edges
    window->layoutIfNeeded();
    return std::pair{std::move(window), pinned};
  };
  auto [window, pinned] = conflicting();
  ASSERT_EQ(capture.lines().size(), 1u);
  const std::string& line = capture.lines().front();
  EXPECT_TRUE(line.starts_with("Unable to simultaneously satisfy constraints; keeping constraint ")) << line;
  EXPECT_TRUE(line.ends_with(" at priority 999")) << line;
  EXPECT_NE(line.find("CountingLabel in View.width == 123"), std::string::npos) << line;
  EXPECT_EQ(line.find("\"\""), std::string::npos) << "an empty name says nothing: " << line;

  // The same conflict solved again, and in another window: nothing more.
  for (const double inset : {20.0, 30.0}) {
    pinned.leading->setConstant(inset);
    window->layoutIfNeeded();
  }
  const auto again = conflicting();
  EXPECT_EQ(capture.lines().size(), 1u);
  // Another conflict is a new line.
  pinned.label->heightAnchor().constraintEqualToConstant(31)->setActive(true);
  pinned.label->heightAnchor().constraintEqualToConstant(41)->setActive(true);
  window->layoutIfNeeded();
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_NE(capture.lines().back().find(".height == "), std::string::npos) << capture.lines().back();
}

// A pass looks again only at the views whose own size or place changed, not at the whole window:
// a window of a hundred labels, one of them touched at a time.
TEST(LayoutEngineTest, ASolveLooksAgainOnlyAtTheViewsThatChanged) {
  View window(Rect(0, 0, 320, 480));
  std::vector<PinnedLabel> labels;
  for (int i = 0; i < 100; ++i)
    labels.emplace_back(window, i % 40);
  LayoutEngine& engine = LayoutEngine::shared();
  auto lookedAt = [&] {
    const std::uint64_t before = engine.staysLookedAt();
    window.layoutIfNeeded();
    return engine.staysLookedAt() - before;
  };
  EXPECT_EQ(lookedAt(), 101u) << "from scratch, each view once: the labels and the window";

  CountingLabel& touched = *labels[7].label;
  struct Case {
    const char* name;
    std::function<void()> change;
    std::uint64_t lookedAt;
    Rect touchedFrame;
  };
  const std::vector<Case> cases{
      {"nothing changed", [] {}, 0, Rect(7, 7, 306, 20)},
      {"one label's content size", [&] { touched.invalidateIntrinsicContentSize(); }, 1, Rect(7, 7, 306, 20)},
      {"one constraint's constant", [&] { labels[7].leading->setConstant(3); }, 0, Rect(3, 7, 310, 20)},
      {"the window's size", [&] { window.setFrame(Rect(0, 0, 480, 320)); }, 1, Rect(3, 7, 470, 20)},
      {"a new constraint on one label",
       [&] { touched.heightAnchor().constraintEqualToConstant(30)->setActive(true); }, 1,
       Rect(3, 7, 470, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(lookedAt(), c.lookedAt);
    EXPECT_EQ(touched.frame(), c.touchedFrame);
    EXPECT_EQ(labels[8].label->frame(), Rect(8, 8, window.bounds().width() - 16, 20))
        << "its neighbour stays";
  }
}

// Views that leave a window a few at a time, as rows of a long list do, leave places behind in
// its solve that are taken back along the way; the views that stay keep theirs.
TEST(LayoutEngineTest, ViewsLeavingFewAtATimeLeaveTheOthersLaidOut) {
  View window(Rect(0, 0, 320, 480));
  std::vector<PinnedLabel> labels;
  std::vector<double> insets;
  for (int i = 0; i < 100; ++i) {
    labels.emplace_back(window, i % 40);
    insets.push_back(i % 40);
  }
  window.layoutIfNeeded();
  auto expectLaidOut = [&](const char* when) {
    SCOPED_TRACE(when);
    for (std::size_t i = 0; i < labels.size(); ++i)
      EXPECT_EQ(labels[i].label->frame(), Rect(insets[i], insets[i], 320 - 2 * insets[i], 20)) << i;
  };
  while (labels.size() > 20) {
    for (int gone = 0; gone < 10; ++gone) {
      delete labels.front().label;
      labels.erase(labels.begin());
      insets.erase(insets.begin());
    }
    window.layoutIfNeeded();
    expectLaidOut("after some left");
  }
  labels.front().leading->setConstant(3);
  insets.push_back(5);
  labels.emplace_back(window, 5);
  window.layoutIfNeeded();
  EXPECT_EQ(labels.front().label->frame(), Rect(3, insets.front(), 320 - 3 - insets.front(), 20));
  labels.erase(labels.begin());
  insets.erase(insets.begin());
  expectLaidOut("after a change and a newcomer");
}

// Screens placed by their frames, as a navigation controller places them: the covered one leaves
// the window and comes back when the top one goes.
TEST(LayoutEngineTest, DetachedScreenIsLeftOutAndComesBackLaidOut) {
  View window(Rect(0, 0, 320, 480));
  auto covered = std::make_unique<View>(Rect(0, 0, 320, 480));
  PinnedLabel coveredLabel(*covered, 16);
  window.addSubview(covered.get());
  window.layoutIfNeeded();
  EXPECT_EQ(coveredLabel.label->frame(), Rect(16, 16, 288, 20));

  auto* top = new View(Rect(0, 0, 320, 480));
  PinnedLabel topLabel(*top, 8);
  window.addSubview(top);
  covered->removeFromSuperview();
  window.layoutIfNeeded();
  const int coveredReads = coveredLabel.label->reads;
  for (double inset : {10, 12, 14}) {
    topLabel.leading->setConstant(inset);
    window.layoutIfNeeded();
    EXPECT_EQ(topLabel.label->frame().minX(), inset);
  }
  EXPECT_EQ(coveredLabel.label->reads, coveredReads) << "the detached screen was solved with the window";

  // While off the window its own changes stay its own.
  coveredLabel.leading->setConstant(24);
  window.layoutIfNeeded();
  EXPECT_EQ(coveredLabel.label->reads, coveredReads);

  top->removeFromSuperview();
  delete top;
  window.setFrame(Rect(0, 0, 400, 480));
  covered->setFrame(window.bounds());
  window.addSubview(covered.release());
  window.layoutIfNeeded();
  EXPECT_EQ(coveredLabel.label->frame(), Rect(24, 16, 360, 20));
}

// A panel's constraints leave the window's solver with it and come back after constraints made
// later; when most of the window then closes, the solver starts over from the constraints left,
// each of which must be there once.
TEST(LayoutEngineTest, ConstraintsThatLeftAndCameBackSurviveTheirTreeStartingOver) {
  View window(Rect(0, 0, 320, 480));
  auto* panel = new View(Rect(0, 100, 200, 100));
  PinnedLabel panelLabel(*panel, 10);
  window.addSubview(panel);
  window.layoutIfNeeded();
  std::vector<PinnedLabel> labels;
  for (int i = 0; i < 10; ++i)
    labels.emplace_back(window, i);
  window.layoutIfNeeded();

  panel->removeFromSuperview();
  window.layoutIfNeeded();
  window.addSubview(panel);
  window.layoutIfNeeded();
  EXPECT_EQ(panelLabel.label->frame(), Rect(10, 10, 180, 20));

  for (int i = 1; i < 10; ++i)
    delete labels[i].label;
  labels.erase(labels.begin() + 1, labels.end());
  panelLabel.leading->setConstant(20);
  window.layoutIfNeeded();
  EXPECT_EQ(panelLabel.label->frame(), Rect(20, 10, 170, 20));
  EXPECT_EQ(labels.front().label->frame(), Rect(0, 0, 320, 20));
  panel->setFrame(Rect(0, 100, 300, 100));
  window.layoutIfNeeded();
  EXPECT_EQ(panelLabel.label->frame(), Rect(20, 10, 270, 20));
}

TEST(LayoutEngineTest, HiddenScreenIsSolvedApartUntilShownOrReachedInto) {
  View window(Rect(0, 0, 320, 480));
  auto* shown = new View(Rect(0, 0, 320, 480));
  auto* hidden = new View(Rect(0, 0, 320, 480));
  window.addSubview(shown);
  window.addSubview(hidden);
  PinnedLabel shownLabel(*shown, 8);
  PinnedLabel hiddenLabel(*hidden, 16);
  window.layoutIfNeeded();
  hidden->setHidden(true);
  window.layoutIfNeeded();
  const int hiddenReads = hiddenLabel.label->reads;
  for (double inset : {10, 12}) {
    shownLabel.leading->setConstant(inset);
    window.layoutIfNeeded();
    EXPECT_EQ(shownLabel.label->frame().minX(), inset);
  }
  EXPECT_EQ(hiddenLabel.label->reads, hiddenReads) << "the hidden screen was solved with the shown one";

  // Shown again at a new size, it is laid out with the window.
  window.setFrame(Rect(0, 0, 400, 480));
  hidden->setFrame(window.bounds());
  hidden->setHidden(false);
  window.layoutIfNeeded();
  EXPECT_EQ(hiddenLabel.label->frame(), Rect(16, 16, 368, 20));

  // A constraint from outside into a hidden screen keeps it in the window's solve.
  hidden->setHidden(true);
  auto* badge = new CountingLabel;
  window.addSubview(badge);
  LayoutConstraint::activate({badge->topAnchor().constraintEqualTo(hiddenLabel.label->bottomAnchor(), 4),
                              badge->leadingAnchor().constraintEqualTo(window.leadingAnchor())});
  hiddenLabel.leading->setConstant(20);
  window.layoutIfNeeded();
  EXPECT_EQ(badge->frame(), Rect(0, 40, 50, 20));
  EXPECT_EQ(hiddenLabel.label->frame().minX(), 20);
}

TEST(LayoutEngineTest, ConstraintBetweenTwoTreesWaitsUntilTheyShareOne) {
  View window(Rect(0, 0, 300, 200));
  PinnedLabel anchor(window, 10);
  auto loose = std::make_unique<View>(Rect(0, 50, 300, 100));
  auto* follower = new CountingLabel;
  loose->addSubview(follower);
  LayoutConstraint::activate(
      {follower->leadingAnchor().constraintEqualTo(anchor.label->trailingAnchor(), -60),
       follower->topAnchor().constraintEqualTo(loose->topAnchor(), 5)});
  window.layoutIfNeeded();
  loose->layoutIfNeeded();
  EXPECT_EQ(anchor.label->frame(), Rect(10, 10, 280, 20));

  window.addSubview(loose.release());
  window.layoutIfNeeded();
  EXPECT_EQ(follower->frame(), Rect(230, 5, 50, 20));
}

// The group's place in the solver's tables moves with it: a constraint measured from the window
// through its new superview sees that superview's offset, not the old one's.
TEST(LayoutEngineTest, SubtreeMovedWithinItsTreeIsMeasuredThroughItsNewSuperview) {
  View window(Rect(0, 0, 300, 300));
  auto* first = new View(Rect(0, 0, 300, 100));
  auto* second = new View(Rect(0, 100, 300, 100));
  window.addSubview(first);
  window.addSubview(second);
  auto* group = new View(Rect(20, 10, 200, 80));
  first->addSubview(group);
  auto* label = new CountingLabel;
  group->addSubview(label);
  LayoutConstraint::activate({label->leadingAnchor().constraintEqualTo(group->leadingAnchor(), 5),
                              label->topAnchor().constraintEqualTo(window.topAnchor(), 40)});
  window.layoutIfNeeded();
  EXPECT_EQ(label->frame(), Rect(5, 30, 50, 20));

  group->removeFromSuperview(); // takes the constraint to the window along
  second->addSubview(group);
  label->topAnchor().constraintEqualTo(window.topAnchor(), 140)->setActive(true);
  window.layoutIfNeeded();
  EXPECT_EQ(label->frame(), Rect(5, 30, 50, 20));
}

// A constraint may name one view in two terms, or several views in a sum; each of its views is
// placed, and destroying one of them takes the constraint away without disturbing the others.
TEST(LayoutEngineTest, ConstraintsNamingAViewTwiceOrManyViewsPlaceEachView) {
  using Relation = LayoutConstraint::Relation;
  View window(Rect(0, 0, 300, 100));
  std::vector<View*> boxes;
  for (int i = 0; i < 4; ++i) {
    auto* box = new View;
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    window.addSubview(box);
    boxes.push_back(box);
  }
  View& a = *boxes[0];
  View& b = *boxes[1];
  View& c = *boxes[2];
  View& d = *boxes[3];
  const auto cWidth = c.widthAnchor().constraintEqualToConstant(30);
  std::vector<std::shared_ptr<LayoutConstraint>> constraints{cWidth};
  for (View* box : boxes)
    constraints.push_back(box->topAnchor().constraintEqualTo(window.topAnchor()));
  constraints.insert(
      constraints.end(),
      {a.leadingAnchor().constraintEqualTo(window.leadingAnchor()),
       a.widthAnchor().constraintEqualToConstant(30), b.widthAnchor().constraintEqualToConstant(30),
       b.leadingAnchor().constraintEqualTo(a.trailingAnchor(), 10),
       // One view twice: height = width / 2.
       a.heightAnchor().constraintEqualTo(a.widthAnchor(), 0.5, 0),
       b.heightAnchor().constraintEqualTo(a.heightAnchor()),
       c.heightAnchor().constraintEqualTo(a.heightAnchor()),
       d.heightAnchor().constraintEqualTo(a.heightAnchor()),
       // Three views in four terms: the gap from b to c equals the gap from a to b.
       LayoutConstraint::makeSum({{c.leadingAnchor(), 1},
                                  {b.trailingAnchor(), -1},
                                  {b.leadingAnchor(), -1},
                                  {a.trailingAnchor(), 1}},
                                 Relation::equal, 0),
       // Four views in four terms: the widths add up to 200.
       LayoutConstraint::makeSum(
           {{a.widthAnchor(), 1}, {b.widthAnchor(), 1}, {c.widthAnchor(), 1}, {d.widthAnchor(), 1}},
           Relation::equal, 200),
       d.leadingAnchor().constraintEqualTo(c.trailingAnchor())});
  LayoutConstraint::activate(constraints);
  window.layoutIfNeeded();
  EXPECT_EQ(a.frame(), Rect(0, 0, 30, 15));
  EXPECT_EQ(b.frame(), Rect(40, 0, 30, 15));
  EXPECT_EQ(c.frame(), Rect(80, 0, 30, 15));
  EXPECT_EQ(d.frame(), Rect(110, 0, 110, 15));

  delete boxes[3]; // with it go its constraints, the sum of four among them
  cWidth->setConstant(50);
  window.layoutIfNeeded();
  EXPECT_EQ(b.frame(), Rect(40, 0, 30, 15));
  EXPECT_EQ(c.frame(), Rect(80, 0, 50, 15));
}

} // namespace
} // namespace platform::ui
