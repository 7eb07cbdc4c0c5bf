#include "platform/ui/view.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QRegion>
#include <QTransform>
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/kept_screen.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/text_field.h"

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Point;
using graphics::Rect;

// A window on the screen: a canvas (zoomed by its transform) with a card that casts a shadow, two
// chips near it and one far away.
struct Screen {
  explicit Screen(double zoom, const std::function<void(View& card)>& setUp = {}) {
    window.setBackgroundColor(Color::white());
    canvas.setBackgroundColor(Color::fromRgb255(240, 236, 226));
    for (View* chip : {&nearChip, &farChip}) {
      chip->setBackgroundColor(Color::fromRgb255(51, 119, 204));
      chip->layer().setCornerRadius(12);
    }
    card.setBackgroundColor(Color::fromRgb255(195, 62, 55));
    card.layer().setCornerRadius(20);
    card.layer().setShadowOpacity(0.5);
    card.layer().setShadowRadius(6);
    card.layer().setShadowOffset({4, 6});
    badge.setBackgroundColor(Color::white());
    canvas.layer().setTransform(QTransform::fromScale(zoom, zoom));
    if (setUp) setUp(card);
    window.show();
    kept.emplace(window);
  }

  QRegion repaint() { return kept->repaint(); }
  int stalePixels() { return kept->stalePixels(); }

  // Where a view stands in the window's pixels.
  static QRect place(const View& view) {
    return view.convertRect(view.bounds(), nullptr).toQt().toAlignedRect();
  }

  View window{Rect(0, 0, 640, 480)};
  // Zoomed about the window's centre.
  View& canvas = window.add<View>(Rect(0, 0, 640, 480));
  View& farChip = canvas.add<View>(Rect(500, 380, 100, 70));
  View& nearChip = canvas.add<View>(Rect(250, 300, 120, 80));
  View& card = canvas.add<View>(Rect(240, 160, 160, 120));
  View& badge = card.add<View>(Rect(10, 10, 40, 30));
  std::optional<testing::KeptScreen> kept;
};

TEST(ViewRepaintTest, AChangedViewRepaintsItsOldAndNewPlacesOnlyAndTheScreenMatchesAFreshPicture) {
  struct Case {
    const char* name;
    std::function<void(View& card)> change;
    std::function<void(View& card)> setUp = {};
  };
  // Turning a view first hands the drawing of its subviews to it, which Qt repaints whole: the
  // turned card turns further.
  const std::vector<Case> changes{
      {"moved",
       [](View& card) {
         card.setCenter({card.center().x + 37, card.center().y + 23});
       }},
      {"grown",
       [](View& card) {
         card.setFrame({230, 150, 230, 150});
       }},
      {"turned", [](View& card) { card.layer().setTransform(QTransform().rotate(30)); },
       [](View& card) { card.layer().setTransform(QTransform().rotate(10)); }},
      {"scrolled inside",
       [](View& card) {
         card.setBounds({5, 8, 160, 120});
       }},
  };

  for (const double zoom : {1.0, 0.5, 1.5}) {
    for (const Case& change : changes) {
      SCOPED_TRACE(std::string(change.name) + " at zoom " + std::to_string(zoom));
      Screen screen(zoom, change.setUp);
      const QRect before = Screen::place(screen.card);
      const QRect far = Screen::place(screen.farChip);
      change.change(screen.card);
      const QRegion repainted = screen.repaint();
      const QRect after = Screen::place(screen.card);
      EXPECT_EQ(repainted.intersected(before), QRegion(before)) << "where it was";
      EXPECT_EQ(repainted.intersected(after), QRegion(after)) << "where it is";
      EXPECT_FALSE(repainted.intersects(far)) << "a view far away";
      if (getenv("DBG"))
        for (QRect r : repainted)
          fprintf(stderr, "R %d,%d %dx%d\n", r.x(), r.y(), r.width(), r.height());
      EXPECT_EQ(screen.stalePixels(), 0);
    }
  }
}

TEST(ViewRepaintTest, EachStepOfADragLeavesTheScreenAsAFreshPictureShowsIt) {
  for (const double zoom : {1.0, 0.5}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    Screen screen(zoom);
    // Over the near chip and back, in steps of fractions of a point.
    for (int step = 0; step < 12; ++step) {
      const double direction = step < 6 ? 1 : -1;
      screen.card.setCenter(
          {screen.card.center().x + direction * 7.3, screen.card.center().y + direction * 19.6});
      screen.repaint();
      ASSERT_EQ(screen.stalePixels(), 0) << "step " << step;
    }
  }
}

TEST(ViewRepaintTest, AViewHiddenOrChangedInsideAZoomedCanvasRepaintsItsPlace) {
  struct Case {
    const char* name;
    std::function<void(Screen&)> change;
  };
  const std::vector<Case> changes{
      {"a subview's colour", [](Screen& s) { s.badge.setBackgroundColor(Color::black()); }},
      {"a subview hidden", [](Screen& s) { s.badge.setHidden(true); }},
      {"a shadow's offset",
       [](Screen& s) {
         s.card.layer().setShadowOffset({-8, 10});
       }},
      {"a view hidden", [](Screen& s) { s.nearChip.setHidden(true); }},
      // Its place is beyond what whole pixels can count.
      {"a view moved far beyond any screen",
       [](Screen& s) {
         s.nearChip.setFrame({-3e9, 300, 120, 80});
       }},
  };
  for (const double zoom : {0.5, 1.5}) {
    for (const Case& change : changes) {
      SCOPED_TRACE(std::string(change.name) + " at zoom " + std::to_string(zoom));
      Screen screen(zoom);
      change.change(screen);
      screen.repaint();
      EXPECT_EQ(screen.stalePixels(), 0);
    }
  }
}

// A list sets a row's button again each time the row is filled, most often to what it shows
// already: that repaints nothing, and a button set to something else still repaints as it shows.
TEST(ViewRepaintTest, AButtonSetAgainToWhatItShowsRepaintsNothingAndAChangeStillShows) {
  const graphics::Image icon = graphics::Image::filled(Color::fromRgb255(20, 60, 200));
  struct Case {
    const char* name;
    std::function<void(Button&)> same;
    std::function<void(Button&)> changed;
  };
  const std::vector<Case> cases{
      {"its icon", [&](Button& button) { button.setImage(icon); },
       [](Button& button) { button.setImage(graphics::Image::filled(Color::fromRgb255(250, 160, 0))); }},
      {"its title", [](Button& button) { button.setTitle("Go"); },
       [](Button& button) { button.setTitle("Stop"); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Button* button = nullptr;
    Screen screen(1.0, [&](View& card) {
      button = &card.add<Button>(Rect(60, 50, 80, 40));
      button->setImage(icon);
      button->setTitle("Go");
    });
    each.same(*button);
    EXPECT_TRUE(screen.repaint().isEmpty());
    each.changed(*button);
    EXPECT_TRUE(screen.repaint().intersects(Screen::place(*button))) << "where it changed";
    EXPECT_EQ(screen.stalePixels(), 0);
  }
}

// A fade starting below a view its superview paints in place hands that view's painting back to Qt:
// the frame that shows it paints what changed in one pass over the window, with nothing left over.
TEST(ViewRepaintTest, AFadeStartingInsideAViewPaintedInPlaceIsPaintedInOnePass) {
  struct Case {
    const char* name;
    std::function<void(Screen&)> change;
    bool reachesFarChip;
    std::function<void(View& card)> setUp = {};
  };
  const auto badgeFadedOut = [](View& card) { card.subviews().front()->setAlpha(0); };
  const std::vector<Case> changes{
      {"a chip starts to fade", [](Screen& s) { s.nearChip.setAlpha(0.5); }, false},
      {"a badge fades out wholly", [](Screen& s) { s.badge.setAlpha(0); }, false},
      {"a badge faded out starts to show", [](Screen& s) { s.badge.setAlpha(0.5); }, false, badgeFadedOut},
      {"a badge faded out shows wholly", [](Screen& s) { s.badge.setAlpha(1); }, false, badgeFadedOut},
      {"a dimmed cover added over the canvas",
       [](Screen& s) {
         View& cover = s.canvas.add<View>(Rect(0, 0, 640, 480));
         View& dim = cover.add<View>(Rect(0, 0, 640, 480));
         dim.setBackgroundColor(Color::black());
         dim.setAlpha(0.4);
       },
       true},
  };
  for (const Case& change : changes) {
    SCOPED_TRACE(change.name);
    Screen screen(1.0, change.setUp);
    change.change(screen);
    const QRegion repainted = screen.repaint();
    EXPECT_FALSE(repainted.isEmpty());
    EXPECT_EQ(repainted.intersects(Screen::place(screen.farChip)), change.reachesFarChip);
    EXPECT_EQ(screen.kept->passes(), 1);
    EXPECT_EQ(screen.stalePixels(), 0);
    EXPECT_TRUE(screen.repaint().isEmpty()) << "nothing changed since";
  }
}

// Rows of names, each a label in the row's content.
class Names : public TableViewDataSource {
public:
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return count; }
  TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    auto& cell = table.dequeue<TableViewCell>("name", indexPath);
    View& content = *cell.contentView();
    if (content.subviews().empty()) content.add<Label>(Rect(16, 10, 200, 24));
    static_cast<Label*>(content.subviews().front())->setText("Name " + std::to_string(indexPath.row));
    return &cell;
  }
  int count = 30;
};

// Paint events that reach the widgets given.
class PaintEvents : public QObject {
public:
  explicit PaintEvents(std::vector<const QWidget*> watched) : watched_(std::move(watched)) {
    qApp->installEventFilter(this);
  }
  ~PaintEvents() override { qApp->removeEventFilter(this); }
  PaintEvents(const PaintEvents&) = delete;
  PaintEvents& operator=(const PaintEvents&) = delete;
  int count = 0;

protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint &&
        std::find(watched_.begin(), watched_.end(), object) != watched_.end())
      ++count;
    return false;
  }

private:
  std::vector<const QWidget*> watched_;
};

// The pixels of the window's backing store: what the screen shows.
QImage shownPixels(View& window) {
  QPaintDevice* device = window.backingStore()->paintDevice();
  if (device->devType() != QInternal::Image) return {};
  return static_cast<QImage*>(device)->convertToFormat(QImage::Format_ARGB32);
}

// A list below a search field, as a screen shows one, in a window of its own.
struct ListScreen {
  ListScreen() {
    window.setBackgroundColor(Color::fromRgb255(240, 236, 226));
    list.setBackgroundColor(Color::white());
    list.registerClass<TableViewCell>("name");
    list.setDataSource(&names);
  }
  View window{Rect(0, 0, 320, 480)};
  View& panel = window.add<View>(Rect(0, 0, 320, 480));
  TextField& field = panel.add<TextField>(Rect(10, 10, 300, 36)); // its editor is a widget of Qt's own
  TableView& list = panel.add<TableView>(Rect(0, 56, 320, 400));
  Names names;
};

// A row the user taps is repainted by the list's own pass alone where the list fills its rectangle
// opaquely: no widget above it paints. Where Qt must paint below the list (it fades, stands off whole
// pixels, has rounded corners or a see-through background) the widgets above it paint as before. The
// screen then shows what a window painted afresh in that state shows.
TEST(ViewRepaintTest, ATappedRowOfAnOpaqueListRepaintsNoWidgetAboveTheList) {
  struct Case {
    const char* name;
    std::function<void(ListScreen&)> setUp;
    bool listAlone;
    // A fade's repaint of a part of it composites a few pixels some levels apart from a fresh paint.
    bool likeAFreshWindow = true;
  };
  const std::vector<Case> cases{
      {"opaque", [](ListScreen&) {}, true},
      {"under a fading panel", [](ListScreen& s) { s.panel.setAlpha(0.6); }, false, false},
      {"off whole pixels",
       [](ListScreen& s) {
         s.list.setFrame({0, 56.5, 320, 400});
       },
       false},
      {"rounded", [](ListScreen& s) { s.list.layer().setCornerRadius(12); }, false},
      {"see-through", [](ListScreen& s) { s.list.setBackgroundColor(Color(1, 1, 1, 0.5)); }, false},
  };
  const IndexPath tapped{0, 2};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ListScreen screen;
    each.setUp(screen);
    screen.window.show();
    testing::KeptScreen kept(screen.window);
    const PaintEvents above({&screen.window, &screen.panel});
    input::tap(*screen.list.cellForRow(tapped));
    const QRegion repainted = kept.repaint();
    const Rect row = screen.list.convertRect(screen.list.rectForRow(tapped), nullptr);
    EXPECT_TRUE(repainted.intersects(row.toQt().toAlignedRect()));
    EXPECT_EQ(above.count == 0, each.listAlone) << above.count << " paints above the list";

    if (!each.likeAFreshWindow) continue;
    ListScreen fresh;
    each.setUp(fresh);
    fresh.window.show();
    fresh.window.layoutIfNeeded();
    input::tap(*fresh.list.cellForRow(tapped));
    const testing::KeptScreen painted(fresh.window);
    EXPECT_TRUE(shownPixels(screen.window) == shownPixels(fresh.window));
  }
}

// A layout pass repaints only what it moves: laid out again with nothing changed, the window
// repaints nothing (a list refilled with rows of the same shape); a view it moves repaints where it
// was and where it is.
// Rows a reload leaves out wait for the next one out of sight: nothing of them shows, and a tap
// where they stood selects none. Rows a later reload takes back, at the rows they had or at others
// after a scroll, show what a list painted afresh with those rows shows: a list painted in its own
// pass, and one whose rows Qt paints (rounded corners).
TEST(ViewRepaintTest, RowsAReloadLeavesOutShowNothingAndComeBackAsAFreshListShowsThem) {
  struct Look {
    const char* name;
    double cornerRadius;
    // Qt's rounded clip lays a few edge pixels apart from a fresh window's (as a tap's repaint does).
    bool likeAFreshList;
  };
  struct Step {
    const char* what;
    int rows;
    double wheelNotches; // turned over the list after the reload
  };
  const std::vector<Step> steps{
      {"fewer rows", 3, 0},        {"none", 0, 0},
      {"as many again", 30, 0},    {"as many, scrolled down", 30, -3},
      {"fewer, from there", 2, 0}, {"many again, scrolled further", 30, -6},
  };
  for (const Look& look : {Look{"painted in its own pass", 0, true}, Look{"painted by Qt", 12, false}}) {
    SCOPED_TRACE(look.name);
    ListScreen screen;
    screen.list.layer().setCornerRadius(look.cornerRadius);
    screen.window.show();
    const IndexPath leftOut{0, 5};
    const Point leftOutMiddle{160, screen.list.rectForRow(leftOut).midY()};
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      testing::KeptScreen kept(screen.window);
      screen.names.count = step.rows;
      screen.list.reloadData();
      if (step.wheelNotches != 0) input::wheel(screen.list, leftOutMiddle, {0, step.wheelNotches});
      kept.repaint();
      EXPECT_EQ(kept.stalePixels(), 0);
      if (step.rows <= leftOut.row) {
        input::press(screen.list, leftOutMiddle);
        input::release(screen.list, leftOutMiddle);
        EXPECT_TRUE(screen.list.indexPathsForSelectedRows().empty());
      }
      if (!look.likeAFreshList) continue;
      ListScreen fresh;
      fresh.names.count = step.rows;
      fresh.list.layer().setCornerRadius(look.cornerRadius);
      fresh.window.show();
      fresh.list.setContentOffset(screen.list.contentOffset());
      fresh.window.layoutIfNeeded();
      const testing::KeptScreen painted(fresh.window);
      EXPECT_TRUE(shownPixels(screen.window) == shownPixels(fresh.window));
    }
  }
}

TEST(ViewRepaintTest, ALayoutPassRepaintsOnlyTheViewsItMoves) {
  View window{Rect(0, 0, 640, 480)};
  window.setBackgroundColor(Color::white());
  View& chip = window.add<View>(Rect(0, 0, 0, 0));
  chip.setTranslatesAutoresizingMaskIntoConstraints(false);
  chip.setBackgroundColor(Color::fromRgb255(51, 119, 204));
  const auto leading = chip.leadingAnchor().constraintEqualTo(window.leadingAnchor(), 40);
  LayoutConstraint::activate({leading, chip.topAnchor().constraintEqualTo(window.topAnchor(), 30),
                              chip.widthAnchor().constraintEqualToConstant(120),
                              chip.heightAnchor().constraintEqualToConstant(80)});
  window.layoutIfNeeded();
  window.show();
  testing::KeptScreen kept(window);

  window.setNeedsLayout();
  window.layoutIfNeeded();
  EXPECT_TRUE(kept.repaint().isEmpty()) << "laid out again, nothing moved";

  const QRect before = chip.frame().toQt().toAlignedRect();
  leading->setConstant(300);
  window.layoutIfNeeded();
  const QRect after = chip.frame().toQt().toAlignedRect();
  ASSERT_EQ(after, QRect(300, 30, 120, 80));
  const QRegion repainted = kept.repaint();
  EXPECT_EQ(repainted.intersected(before), QRegion(before)) << "where it was";
  EXPECT_EQ(repainted.intersected(after), QRegion(after)) << "where it is";
  EXPECT_EQ(kept.stalePixels(), 0);
}

// Lets the window draw a frame, as the platform's next frame asks for one.
void drawFrame(View& window) {
  QApplication::processEvents();
  QEvent request(QEvent::UpdateRequest);
  QApplication::sendEvent(&window, &request);
  QApplication::processEvents();
}

// A window-wide cover as a card's first frame shows it: a dimmed backdrop and a rounded sheet, both
// fading in.
void addCover(View& window, bool overLastFrame) {
  auto* cover = new View(Rect(0, 0, 640, 480));
  View& dim = cover->add<View>(Rect(0, 0, 640, 480));
  dim.setBackgroundColor(Color::black());
  dim.setAlpha(0.05);
  View& sheet = cover->add<View>(Rect(120, 90, 400, 300));
  sheet.setBackgroundColor(Color::white());
  sheet.layer().setCornerRadius(16);
  sheet.setAlpha(0.1);
  if (overLastFrame)
    window.addSubviewOverLastFrame(cover);
  else
    window.addSubview(cover);
}

// A cover added over the window's last frame is drawn on the pixels that frame left: no widget
// below it paints in its first frame, and the screen shows what the same window painted afresh
// shows, with what changed below just before the cover came. Once that frame is drawn, a change
// below is painted in the next frame as before.
TEST(ViewRepaintTest, ACoverAddedOverTheLastFrameIsDrawnOnItsPixelsWithoutPaintingBelow) {
  struct Case {
    const char* name;
    std::function<void(Screen&)> justBefore;
  };
  const std::vector<Case> cases{
      {"nothing changed below", [](Screen&) {}},
      {"a chip moved just before",
       [](Screen& s) {
         s.nearChip.setCenter({s.nearChip.center().x + 30, s.nearChip.center().y - 20});
       }},
      {"the card recoloured just before",
       [](Screen& s) { s.card.setBackgroundColor(Color::fromRgb255(40, 160, 90)); }},
  };
  const auto moveFarChip = [](Screen& s) { s.farChip.setCenter({s.farChip.center().x - 200, 100}); };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Both made first: a picture of a window, which a kept screen starts from, ends its stands.
    Screen screen(1.0);
    Screen fresh(1.0);
    each.justBefore(screen);
    addCover(screen.window, true);
    {
      const PaintEvents below({&screen.window, &screen.canvas, &screen.card, &screen.nearChip});
      drawFrame(screen.window);
      EXPECT_EQ(below.count, 0) << "paints below the cover";
    }
    each.justBefore(fresh);
    addCover(fresh.window, false);
    drawFrame(fresh.window);
    EXPECT_TRUE(shownPixels(screen.window) == shownPixels(fresh.window)) << "the cover's first frame";

    moveFarChip(screen);
    moveFarChip(fresh);
    drawFrame(screen.window);
    drawFrame(fresh.window);
    EXPECT_TRUE(shownPixels(screen.window) == shownPixels(fresh.window)) << "a change below after it";
  }
}

// A picture of the window drawn before the cover's first frame (a tour's, a share's) shows what lies
// below the cover as well, as a window painted afresh does.
TEST(ViewRepaintTest, APictureTakenBeforeTheCoversFirstFrameShowsWhatIsBelowIt) {
  Screen screen(1.0);
  Screen fresh(1.0);
  addCover(screen.window, true);
  addCover(fresh.window, false);
  EXPECT_TRUE(screen.window.renderedImage() == fresh.window.renderedImage());
  drawFrame(screen.window);
  drawFrame(fresh.window);
  EXPECT_TRUE(shownPixels(screen.window) == shownPixels(fresh.window));
}

} // namespace
} // namespace platform::ui
