/*
 * Builds the card's views in code, lays them out once, and then shows each outcome by changing
 * text, visibility and alpha. The constructor runs setUp, which passes buildResultsView to the
 * loader; that function creates the views and stores their addresses in the card's outlets,
 * through which the later methods work. Each show overload first calls reset, which puts the card
 * into its one-total or two-total state with the captions hidden, and then fills in the numbers
 * and turns on what it needs. Since reset clears no texts, hidden labels keep old values until
 * they are written again.
 */
#include "app/ui/quick_rolls/vl_quick_roll_results_view.h"

#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/nib.h"

namespace velmora {

using platform::graphics::Color;
using platform::ui::FontLibrary;
using platform::ui::Label;
using platform::ui::LayoutConstraint;
using platform::ui::StackView;
using platform::ui::View;

namespace {

constexpr double kDimmed = 0.4;
constexpr double kRollResultsInset = 12;
constexpr double kRollResultsHeaderHeight = 28;
constexpr double kCaptionHeight = 20;
constexpr double kTotalsHeight = 90;
constexpr double kSmallScreenHeight = 600;
constexpr const char* kTotalFace = "Montserrat-SemiBold";

const Color kRollResultsSlate(0.20784313725490197, 0.2549019607843137, 0.2784313725490196);
const Color kPaleGrey(0.9450980392156862, 0.9490196078431372, 0.9647058823529412);

// Autoresizing is turned off because the constraints it generates would compete with the ones the
// caller adds.
Label& centredLabel(View& parent, double size) {
  auto& label = parent.add<Label>();
  label.setTextAlignment(platform::ui::TextAlignment::center);
  label.setFont(FontLibrary::font(kTotalFace, size));
  label.setTranslatesAutoresizingMaskIntoConstraints(false);
  return label;
}

// Both labels get equal width, so a caption stands over its total as long as the three rows have
// the same sides. The labels are handed back through first and second, which may refer straight to
// the card's outlets.
StackView& pairStack(View& parent, Label*& first, Label*& second, double size) {
  auto& stack = parent.add<StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setDistribution(StackView::Distribution::fillEqually);
  stack.setTranslatesAutoresizingMaskIntoConstraints(false);
  for (Label** slot : {&first, &second}) {
    auto& label = stack.arrange<Label>();
    label.setTextAlignment(platform::ui::TextAlignment::center);
    label.setFont(FontLibrary::font(kTotalFace, size));
    *slot = &label;
  }
  return stack;
}

// The trailing constant is negative because it is added to the container's edge: in a container
// 360 wide the view runs from 12 to 348.
void pinSides(View& view, View& container, std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
  constraints.push_back(view.leadingAnchor().constraintEqualTo(container.leadingAnchor(), kRollResultsInset));
  constraints.push_back(
      view.trailingAnchor().constraintEqualTo(container.trailingAnchor(), -kRollResultsInset));
}

std::unique_ptr<View> buildResultsView(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<quorin::QuorinSoftRoundShadowView>();
  auto& header = centredLabel(*root, 17);
  header.setText("Result");
  auto& total = centredLabel(*root, 80);
  auto* card = owner.as<VLQuickRollResultsView>();
  // Without a card as owner the labels are still built; their addresses go into these slots and
  // are dropped on return.
  Label* scratch[6] = {};
  Label*& roll1Header = card ? card->roll1Header : scratch[0];
  Label*& roll2Header = card ? card->roll2Header : scratch[1];
  Label*& roll1 = card ? card->roll1 : scratch[2];
  Label*& roll2 = card ? card->roll2 : scratch[3];
  Label*& roll1Footer = card ? card->roll1Footer : scratch[4];
  Label*& roll2Footer = card ? card->roll2Footer : scratch[5];
  auto& headers = pairStack(*root, roll1Header, roll2Header, 15);
  auto& totals = pairStack(*root, roll1, roll2, 56);
  auto& footers = pairStack(*root, roll1Footer, roll2Footer, 15);
  auto& text = root->add<platform::ui::TextView>();
  text.setEditable(false);
  text.setFont(FontLibrary::font("Montserrat-Regular", 15));
  text.setTextContainerInset({8, 8, 8, 8});
  text.setTranslatesAutoresizingMaskIntoConstraints(false);

  // Measured from the top of root: header 12 to 40, headers 44 to 64, totals 64 to 134 (90 - 20 =
  // 70 high), footers 134 to 154, and the text from 166 to 12 above the bottom. The single total
  // covers the same space as the three paired rows, 44 to 154, so switching between one and two
  // totals does not move the text.
  std::vector<std::shared_ptr<LayoutConstraint>> constraints{
      header.topAnchor().constraintEqualTo(root->topAnchor(), kRollResultsInset),
      header.heightAnchor().constraintEqualToConstant(kRollResultsHeaderHeight),
      headers.topAnchor().constraintEqualTo(header.bottomAnchor(), 4),
      headers.heightAnchor().constraintEqualToConstant(kCaptionHeight),
      totals.topAnchor().constraintEqualTo(headers.bottomAnchor()),
      totals.heightAnchor().constraintEqualToConstant(kTotalsHeight - kCaptionHeight),
      footers.topAnchor().constraintEqualTo(totals.bottomAnchor()),
      footers.heightAnchor().constraintEqualToConstant(kCaptionHeight),
      total.topAnchor().constraintEqualTo(headers.topAnchor()),
      total.bottomAnchor().constraintEqualTo(footers.bottomAnchor()),
      text.topAnchor().constraintEqualTo(footers.bottomAnchor(), kRollResultsInset),
      text.bottomAnchor().constraintEqualTo(root->bottomAnchor(), -kRollResultsInset),
  };
  for (View* view : std::initializer_list<View*>{&header, &total, &headers, &totals, &footers, &text})
    pinSides(*view, *root, constraints);
  LayoutConstraint::activate(constraints);

  // The card keeps plain pointers. They stay valid when the unique_ptr is moved to the caller, but
  // not once root is destroyed.
  if (card) {
    card->contentView = root.get();
    card->headerLabel = &header;
    card->roll = &total;
    card->headerStack = &headers;
    card->rollStack = &totals;
    card->footerStack = &footers;
    card->results = &text;
  }
  return root;
}

} // namespace

VLQuickRollResultsView::VLQuickRollResultsView(platform::graphics::Rect frame) : View(frame) {
  setUp();
}

void VLQuickRollResultsView::setUp() {
  // Loading has to come first, because the steps below use the outlets it fills.
  auto& root = loadProgramContentView(*this, "VLQuickRollResultsView", buildResultsView);
  quorin::pinEdges(root, *this);
  if (isDebugging)
    platform::foundation::log("-------------- debugging VLQuickRollResultsView -------------- ");
  results->layer().setCornerRadius(10);
  results->setClipsToBounds(true);
  updateColors();
  adjustFontsForSmallScreen();
  // Without this a new card would have roll and rollStack visible in the same space.
  reset(false);
}

void VLQuickRollResultsView::adjustFontsForSmallScreen() {
  // Goes by the screen's height, not the card's; exactly 600 keeps the large sizes. Below that the
  // single total shrinks from 80 to 60 and the pair from 56 to 40, and nothing here enlarges them
  // again.
  if (platform::ui::Device::current().screenBounds().height() >= kSmallScreenHeight) return;
  roll->setFont(FontLibrary::font(kTotalFace, 60));
  roll1->setFont(FontLibrary::font(kTotalFace, 40));
  roll2->setFont(FontLibrary::font(kTotalFace, 40));
}

// Both modes set the same properties, so a second call after a mode change leaves no colour of the
// old mode behind.
void VLQuickRollResultsView::updateColors() {
  const bool dark = quorin::Quorin::actions().isDarkMode();
  contentView->setBackgroundColor(dark ? kRollResultsSlate.lightened(30) : Color::white());
  results->setBackgroundColor(dark ? kRollResultsSlate.lightened(60) : kPaleGrey);
  const Color text = dark ? Color::white() : Color::black();
  for (Label* label : {headerLabel, roll1, roll, roll2, roll1Header, roll2Header, roll1Footer, roll2Footer})
    label->setTextColor(text);
  results->setTextColor(text);
}

// An absent text leaves the breakdown of the last roll in place, while an empty string clears it.
void VLQuickRollResultsView::setResults(const std::optional<std::string>& text) {
  if (text) results->setText(*text);
}

void VLQuickRollResultsView::show(std::int64_t total, const std::optional<std::string>& text) {
  reset(false);
  roll->setText(std::to_string(total));
  setResults(text);
}

void VLQuickRollResultsView::show(std::int64_t first, std::int64_t second,
                                  const std::optional<std::string>& text) {
  // This dims roll2 to 0.4, so the kept total must be passed first: show(20, 13, text) shows 13
  // faded.
  reset(true);
  roll1->setText(std::to_string(first));
  roll2->setText(std::to_string(second));
  setResults(text);
}

void VLQuickRollResultsView::show(std::int64_t first, const std::optional<std::string>& header1,
                                  std::optional<std::int64_t> footer1, std::int64_t second,
                                  const std::optional<std::string>& header2,
                                  std::optional<std::int64_t> footer2,
                                  const std::optional<std::string>& text) {
  reset(true);
  // Must follow reset, which has just dimmed the second total; two separate groups are shown
  // equally strong.
  roll2->setAlpha(1);
  roll1->setText(std::to_string(first));
  roll2->setText(std::to_string(second));
  // The first group decides for the whole row: with header1 absent, a given header2 is ignored,
  // and the footers work the same way.
  if (header1) showHeaders(*header1, header2);
  if (footer1) showFooters(*footer1, footer2);
  setResults(text);
}

void VLQuickRollResultsView::showHeaders(const std::string& header1,
                                         const std::optional<std::string>& header2) {
  headerStack->setHidden(false);
  // An empty text instead of a hidden label keeps the second half of the row occupied, so header1
  // stays above the first total.
  roll2Header->setText(header2.value_or(""));
  roll1Header->setText(header1);
}

void VLQuickRollResultsView::showFooters(std::int64_t footer1, std::optional<std::int64_t> footer2) {
  footerStack->setHidden(false);
  if (footer2) {
    roll2Footer->setHidden(false);
    roll2Footer->setText(std::to_string(*footer2));
  } else {
    // Replaces a number that an earlier roll may have left, which would otherwise reappear with
    // the row.
    roll2Footer->setText("");
  }
  roll1Footer->setText(std::to_string(footer1));
}

// Has to run before a show method sets its own state, since it would undo shown captions and a
// full alpha. Because roll and rollStack occupy the same space, exactly one of them is left
// visible.
void VLQuickRollResultsView::reset(bool multiple) {
  headerStack->setHidden(true);
  footerStack->setHidden(true);
  roll2->setAlpha(kDimmed);
  showingMultiple = multiple;
  roll->setHidden(multiple);
  rollStack->setHidden(!multiple);
}

} // namespace velmora
