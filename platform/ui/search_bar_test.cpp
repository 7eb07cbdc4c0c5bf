#include "platform/ui/search_bar.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/text_field.h"

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Rect;

void typeKeys(QWidget* editor, const QString& text) {
  for (QChar character : text) {
    const bool isReturn = character == QChar('\r');
    QKeyEvent press(QEvent::KeyPress, isReturn ? Qt::Key_Return : 0, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, isReturn ? Qt::Key_Return : 0, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(editor, &release);
  }
}

struct Recorder : SearchBarDelegate {
  bool searchBarShouldBeginEditing(SearchBar&) override {
    calls.emplace_back("shouldBegin");
    return allowBegin;
  }
  void searchBarTextDidBeginEditing(SearchBar&) override { calls.emplace_back("didBegin"); }
  void searchBarTextDidEndEditing(SearchBar& bar) override { calls.push_back("didEnd:" + bar.text()); }
  void textDidChange(SearchBar&, const std::string& text) override { calls.push_back("change:" + text); }
  void searchBarSearchButtonClicked(SearchBar&) override { calls.emplace_back("search"); }
  void searchBarCancelButtonClicked(SearchBar& bar) override {
    calls.emplace_back("cancel");
    bar.setText("");
  }
  std::vector<std::string> calls;
  bool allowBegin = true;
};

// A shown window with one search bar, so that keyboard focus really moves.
class SearchBarTest : public ::testing::Test {
protected:
  SearchBarTest() : bar(new SearchBar(Rect(0, 0, 400, SearchBar::defaultHeight))) {
    root.addSubview(bar);
    bar->setDelegate(&recorder);
    root.show();
    root.activateWindow();
    QApplication::processEvents();
    root.layoutIfNeeded();
  }
  ~SearchBarTest() override { root.hide(); }
  QColor pixelAt(double x, double y) {
    return bar->renderedImage().pixelColor(static_cast<int>(x), static_cast<int>(y));
  }

  View root{{0, 0, 400, 300}};
  SearchBar* bar;
  Recorder recorder;
};

TEST_F(SearchBarTest, TypingReportsEachChangeAndReturnIsTheSearchButton) {
  input::tap(*bar->searchTextField());
  ASSERT_TRUE(bar->searchTextField()->isEditing());
  typeKeys(bar->searchTextField()->editorWidget(), "dr\r");
  EXPECT_TRUE(root.endEditing());
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"shouldBegin", "didBegin", "change:d", "change:dr",
                                                      "search", "didEnd:dr"}));
  recorder.calls.clear();
  bar->setText("goblin");
  EXPECT_EQ(bar->text(), "goblin");
  EXPECT_TRUE(recorder.calls.empty()) << "text set from code tells no one";
}

TEST_F(SearchBarTest, ADelegateCanRefuseEditing) {
  recorder.allowBegin = false;
  input::tap(*bar->searchTextField());
  EXPECT_FALSE(bar->searchTextField()->isEditing());
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"shouldBegin"}));
}

TEST_F(SearchBarTest, TheCancelButtonShowsOnlyWhenAskedAndTellsTheDelegate) {
  EXPECT_EQ(bar->cancelButton(), nullptr);
  const double fullWidth = bar->searchTextField()->frame().width();
  bar->setShowsCancelButton(true);
  ASSERT_NE(bar->cancelButton(), nullptr);
  EXPECT_LT(bar->searchTextField()->frame().width(), fullWidth);
  EXPECT_LE(bar->searchTextField()->frame().maxX(), bar->cancelButton()->frame().minX());
  bar->setText("orc");
  input::tap(*bar->cancelButton());
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"cancel"}));
  EXPECT_EQ(bar->text(), "");
  bar->setShowsCancelButton(false);
  EXPECT_EQ(bar->searchTextField()->frame().width(), fullWidth);
}

TEST_F(SearchBarTest, TheStylingHooksReachTheFieldTheIconAndTheBar) {
  const Color red(1, 0, 0);
  const Color blue(0, 0, 1);
  bar->setBarTintColor(blue);
  bar->searchTextField()->setBackgroundColor(Color::white());
  ImageView* icon = bar->searchIconView();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->isDescendantOf(bar->searchTextField())) << "the icon is the field's left view";
  icon->setImage(icon->image()->withRenderingMode(graphics::RenderingMode::alwaysTemplate));
  icon->setTintColor(red);

  EXPECT_EQ(pixelAt(2, 2), blue.toQColor()) << "the bar tint fills the bar";
  const Rect field = bar->searchTextField()->frame();
  EXPECT_EQ(pixelAt(field.maxX() - 20, field.midY()), QColor(Qt::white));
  // The ring of the magnifier, on its left side, takes the tint.
  const Rect ring = icon->convertRect(icon->bounds(), bar);
  const QColor stroke = pixelAt(ring.minX() + 1, ring.minY() + 6.5);
  EXPECT_GT(stroke.red(), 200);
  EXPECT_LT(stroke.green(), 100);

  bar->setBackgroundImage(graphics::Image::filled(red));
  EXPECT_EQ(pixelAt(2, 2), red.toQColor()) << "a background image covers the tint";
}

// The background image stretched over the bar, as painted by hand, against the bar's own picture
// along its top edge (above the field), where only the background shows.
TEST(SearchBarBackgroundTest, AOneColourBackgroundGivesThePixelsOfTheStretchedImage) {
  struct Case {
    double width;
    double scale;
    Color color;
  };
  const Case cases[] = {
      {400, 1, Color::fromRgb255(240, 240, 240)},
      {400, 2, Color::fromRgb255(28, 28, 30)},
      {401, 1.5, Color::fromRgb255(240, 240, 240)},  // off whole pixels
      {400, 1, Color::fromRgb255(200, 40, 40, 0.5)}, // translucent
  };
  for (const Case& test : cases) {
    SearchBar bar(Rect(0, 0, test.width, SearchBar::defaultHeight));
    const graphics::Image background = graphics::Image::filled(test.color);
    bar.setBackgroundImage(background);
    bar.layoutIfNeeded();
    const QImage shown = bar.renderedImage(test.scale);
    QImage expected(shown.size(), shown.format());
    expected.fill(Qt::transparent);
    {
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.scale(test.scale, test.scale);
      painter.drawImage(bar.bounds().toQt(), background.pixels());
    }
    const int rows = static_cast<int>(8 * test.scale); // above the field
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < shown.width(); ++x)
        ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y))
            << "at " << x << "," << y << " for width " << test.width << " at scale " << test.scale;
  }
}

TEST(SearchBarDefaultsTest, DefaultTextAttributesReachFieldsLaidOutAfterwards) {
  SearchBar before(Rect(0, 0, 300, 56));
  before.layoutIfNeeded();
  const graphics::Font font = graphics::Font::system(17, graphics::FontWeight::semibold);
  SearchBar::setDefaultTextAttributes(font, Color::white());

  SearchBar after(Rect(0, 0, 300, 56));
  EXPECT_EQ(after.searchTextField()->font().pointSize(), 17);
  EXPECT_EQ(after.searchTextField()->textColor(), Color::white());

  before.setNeedsLayout();
  before.layoutIfNeeded();
  EXPECT_EQ(before.searchTextField()->textColor(), Color::white());
  before.searchTextField()->setTextColor(Color::black());
  before.setNeedsLayout();
  before.layoutIfNeeded();
  EXPECT_EQ(before.searchTextField()->textColor(), Color::black())
      << "its own style stays until the next call";
}

} // namespace
} // namespace platform::ui
