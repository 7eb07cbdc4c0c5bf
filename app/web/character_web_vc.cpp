/*
 * Runs the screen of a character web: tokens and the lines between them on a zoomable canvas, kept
 * in step with the stored CWWeb. showWeb turns a web into views, and from then on a view's tag,
 * equal to its stored object's index, links the two: gestures and alerts reach the store through
 * getToken and getLine with that tag. The lists of tokens, lines, active tokens and connection
 * items hold plain pointers, so a discarded view must leave them. Going to a deeper or higher web
 * takes clearCanvas first, then showWeb.
 */
#include "app/web/character_web_vc.h"

#include "alert/quorin_alert.h"
#include "app/store/live_entity.h"
#include "app/store/store_edit.h"
#include "app/store/view_context.h"
#include "app/ui/characters/character_card_actions.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/orientation_lock.h"
#include "app/ui/screen_colors.h"
#include "app/ui/views/discard_view.h"
#include "app/universal/web/character_web_store.h"
#include "app/universal/web/cw_token_icons.h"
#include "app/web/character_token_detail_alert.h"
#include "app/web/connection_detail_alert.h"
#include "app/web/new_connection_type_selection_alert.h"
#include "app/web/web_look.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/window.h"

#include <QPointer>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::ui::LayoutConstraint;
using platform::ui::View;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

using web_look::kPurple;
constexpr Color kWebDarkBackground = Color::fromRgb255(53, 65, 71);
constexpr double kWebButtonSide = 60;
// How far beyond the visible part of the canvas lines stay shown: half a line's width would do.
constexpr double kCullMargin = MMLineView::kWidth;
constexpr Color kUnlockedGrey = Color::fromRgb255(150, 150, 150);

// Point 3 describes what tokenActivated does at one and at two active tokens; a change to those
// counts needs a change here too.
constexpr const char* kWebInformation =
    "1. Create a new token by pressing the purple '+' button in the bottom right\r\n\r\n"
    "2. Press on a token to view its details\r\n\r\n"
    "3. Hold down a token to enter edit mode\r\n"
    "- 1 token highlighted will allow you to delete that token, using the bottom left trashcan button\r\n"
    "- 2 tokens highlighted will prompt you to create a connection\r\n\r\n"
    "4. Press on a connection line to view the relationship details.\r\n\r\n"
    "5. Drag tokens to reposition them\r\n\r\n"
    "6. Zoom in to get a closer look and zoom out to get a better view of the big picture.";

// Each round button's picture and colour; the pictures are drawn white.
struct ButtonLook {
  // A pointer to a member, not to a button: the table is a constant shared by all screens, and
  // styleButtons applies it to the buttons of its own screen.
  RoundedShadowButton* CharacterWebVC::*button;
  ZiVUzeri icon;
  Color background;
};
const std::array<ButtonLook, 4> kWebButtonLooks{{
    {&CharacterWebVC::addButton, ZiVUzeri::add, kPurple},
    {&CharacterWebVC::deleteButton, ZiVUzeri::trash, Color::fromRgb255(195, 62, 55)},
    {&CharacterWebVC::informationButton, ZiVUzeri::information, Color::fromRgb255(51, 119, 204)},
    {&CharacterWebVC::resurfaceButton, ZiVUzeri::back, Color::fromRgb255(241, 194, 78)},
}};

Point midpointOf(Point a, Point b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Rotated so that its long side runs from one centre to the other (a line of no length stands
// upright).
QTransform lineRotation(Point from, Point to) {
  // An unturned line view is upright, its height being its length, so the quarter turn is added to
  // the angle between the centres. For a token straight below, from (0, 0) to (0, 100), atan2
  // gives -90 degrees and the sum is 0: no turn. For one to the right, at (100, 0), it gives 180
  // and the sum is 270, which lays the line flat.
  const double angle = std::atan2(from.y - to.y, from.x - to.x) + std::numbers::pi / 2;
  QTransform rotation;
  rotation.rotateRadians(angle);
  return rotation;
}

// The bounds and centre hold under the rotation, so the line turns once, from where it was.
void placeLine(MMLineView& line, Point from, Point to) {
  // From (0, 0) to (30, 40) the line gets a height of 50 and its centre at (15, 20).
  line.setBounds({0, 0, MMLineView::kWidth, std::hypot(from.x - to.x, from.y - to.y)});
  line.setCenter(midpointOf(from, to));
  line.layer().setTransform(lineRotation(from, to));
}

// A line is read as what it shows: the relationship and the two it joins.
void nameLine(MMLineView& line, const std::optional<std::string>& type, const MMTokenView& from,
              const MMTokenView& to) {
  // The names are read from the token views' labels, so those must hold their text before a line
  // is named. A type of "Ally" between Ana and Bo reads "Ally: Ana and Bo"; with no type, or an
  // empty one, it is "Ana and Bo".
  const std::string joined = from.nameLabel->text() + " and " + to.nameLabel->text();
  platform::ui::setAccessibility(line, {.label = type && !type->empty() ? *type + ": " + joined : joined});
}

bool holdsTag(const std::vector<std::int64_t>& tags, std::int64_t tag) {
  return std::ranges::find(tags, tag) != tags.end();
}

// Gives a single change an edit of its own. The caller makes the change and passes its status in;
// the action is the name the edit goes by.
void saveWebChange(std::string_view action, platform::foundation::Status status) {
  StoreEdit edit(action);
  edit.change(std::move(status));
  edit.commit(); // a failed save is told and stays pending
}

} // namespace

// The order matters: layOut creates the canvas and buttons that showWeb and styleButtons work on,
// and showWeb needs web to be set.
void CharacterWebVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  // A web handed over before the view loads wins; the main web is used when there is none.
  if (web != nullptr)
    log("web set from segue");
  else
    web = getMainWeb();
  layOut();
  showWeb(*web);
  styleButtons();
  // The canvas fills the whole root view, so the buttons have to lie above it to be seen and
  // pressed.
  view()->bringSubviewToFront(actionStack);
  view()->bringSubviewToFront(deleteButton);
  view()->setBackgroundColor(quorin::Quorin::actions().isDarkMode() ? kWebDarkBackground : Color::white());
  // A web without a parent token is the top one, with nothing to come back up to.
  resurfaceButton->setHidden(web->parentToken() == nullptr);
}

void CharacterWebVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  if (quorin::Quorin::actions().isIPad()) setOrientationLock(platform::ui::InterfaceOrientationMask::all());
}

void CharacterWebVC::viewDidDisappear(bool animated) {
  ScreenController::viewDidDisappear(animated);
  if (quorin::Quorin::actions().isIPad()) setOrientationLock(platform::ui::InterfaceOrientationMask::all());
}

void CharacterWebVC::layOut() {
  View& root = *view();
  setUpCanvas();
  // Makes a round button as a child of the given parent, fixes both its sides and returns a
  // pointer to it; the action runs on a touch released inside the button. Position is left to the
  // caller: the stack arranges three of them, and the delete button gets constraints of its own.
  const auto roundButton = [this](View& parent, auto action) {
    auto& button = parent.add<RoundedShadowButton>();
    button.addTarget(view(), platform::ui::ControlEvent::touchUpInside,
                     [action](platform::ui::Control&) { action(); });
    button.setTranslatesAutoresizingMaskIntoConstraints(false);
    LayoutConstraint::activate({button.widthAnchor().constraintEqualToConstant(kWebButtonSide),
                                button.heightAnchor().constraintEqualToConstant(kWebButtonSide)});
    return &button;
  };
  actionStack = &root.add<platform::ui::StackView>();
  actionStack->setAxis(platform::ui::LayoutAxis::vertical);
  actionStack->setSpacing(12);
  resurfaceButton = roundButton(*actionStack, [this] { resurfaceButtonPressed(); });
  informationButton = roundButton(*actionStack, [this] { informationButtonPressed(); });
  addButton = roundButton(*actionStack, [this] { addButtonPressed(); });
  // The order of this list is the order in the stack.
  for (View* button : std::initializer_list<View*>{resurfaceButton, informationButton, addButton})
    actionStack->addArrangedSubview(button);
  deleteButton = roundButton(root, [this] { deleteButtonPressed(); });
  actionStack->setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      actionStack->trailingAnchor().constraintEqualTo(root.trailingAnchor(), -20),
      actionStack->bottomAnchor().constraintEqualTo(root.bottomAnchor(), -32),
      deleteButton->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 20),
      deleteButton->bottomAnchor().constraintEqualTo(root.bottomAnchor(), -32),
  });
  navigationItem().setLeftBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::leftArrow).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { backButtonPressed(); }));
  lockButton = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::padlock).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { lockButtonPressed(); });
  lockButton->setTintColor(kUnlockedGrey);
  navigationItem().setRightBarButtonItem(lockButton);
}

void CharacterWebVC::setUpCanvas() {
  View& root = *view();
  Rect frame = root.bounds();
  // The root view may have no size yet while it loads. The canvas size is worked out from this
  // frame, so the window's size stands in; an empty frame would give a canvas of no size.
  if (frame.isEmpty()) {
    platform::ui::Window* window = platform::ui::Window::keyWindow();
    if (window != nullptr) frame = {{0, 0}, window->bounds().size};
  }
  scrollView = &root.add<platform::ui::ScrollView>(frame);
  const platform::graphics::Size content{kCanvasWidths * frame.width(), kCanvasHeights * frame.height()};
  scrollView->setContentSize(content);
  scrollView->setDelegate(this);
  scrollView->setMinimumZoomScale(kMinimumZoom);
  scrollView->setMaximumZoomScale(kMaximumZoom);
  scrollView->setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      scrollView->topAnchor().constraintEqualTo(root.topAnchor()),
      scrollView->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      scrollView->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      scrollView->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
  });
  // Tokens and lines are children of this view, not of the scroll view, so their positions are in
  // canvas coordinates, whatever the zoom and offset.
  scrollSubView = &scrollView->add<View>(Rect{{0, 0}, content});
  scrollSubView->layer().setBorderColor(screen_colors::isDark() ? Color::white() : kPurple);
  scrollSubView->layer().setBorderWidth(3);
}

void CharacterWebVC::styleButtons() {
  for (const ButtonLook& look : kWebButtonLooks) {
    RoundedShadowButton& button = *(this->*look.button);
    button.setImage(look.icon.template_());
    button.setBackgroundColor(look.background);
  }
  for (RoundedShadowButton* button : {addButton, deleteButton, informationButton, resurfaceButton})
    button->setTintColor(Color::white());
  // No token is active at the start, so there is nothing to delete yet.
  setDeleteEnabled(false);
}

// The one way a web comes on screen: loaded when the screen opens, on entering a deeper web and on
// coming back up. Broken lines are tidied for every web, not only a campaign's.
void CharacterWebVC::showWeb(CWWeb& shown) {
  // web is set first because the steps below read it. Broken lines go before loading, so that no
  // token view picks up the index of a line about to be removed. The visible area is worked out
  // once more at the end, as restoring a location equal to the present one need not cause a scroll
  // or zoom callback.
  web = &shown;
  removeBrokenLines(shown);
  loadWeb();
  setPreviousWebLocation();
  showVisibleArea();
  checkRepeatedTags();
  setTitle(shown.name().value_or(""));
}

// Tags are how a view finds its stored token, so two tokens sharing one would be mistaken for each
// other. This only logs, at the first repeat, and changes nothing.
void CharacterWebVC::checkRepeatedTags() const {
  std::set<std::int64_t> seen;
  for (const MMTokenView* token : tokens)
    if (!seen.insert(token->tag()).second) return log("there are tokens that have the same token index!");
}

void CharacterWebVC::addTokenView(CWToken& token) {
  auto& view = scrollSubView->add<MMTokenView>();
  view.color = tokenColor(token);
  view.iconImage = tokenIcon(token);
  view.setUp();
  view.setCenter({token.xPos(), token.yPos()});
  view.delegate = this;
  // The stored index becomes the tag by which every later lookup gets from this view back to its
  // token.
  view.setTag(token.index());
  view.nameLabel->setText(tokenName(token));
  // loadWeb works from these tags to find which lines to draw, so they must be filled before its
  // second pass. A token just created gets its tags later, from drawLine.
  for (const CWLine* line : token.lines())
    view.lineTags.push_back(line->index());
  auto pan = std::make_shared<platform::ui::PanGestureRecognizer>();
  // The action is kept by the recognizer itself, so it captures a plain pointer; a shared one
  // would make the recognizer own itself and never be freed.
  pan->setAction([this, &view, recognizer = pan.get()](platform::ui::GestureRecognizer&) {
    panning(*recognizer, view);
  });
  view.addGestureRecognizer(pan);
  tokens.push_back(&view);
}

void CharacterWebVC::drawLine(MMTokenView& from, MMTokenView& to, Color color, std::int64_t tag,
                              const std::optional<std::string>& type) {
  auto& line = scrollSubView->add<MMLineView>();
  nameLine(line, type, from, to);
  line.setBackgroundColor(color);
  line.delegate = this;
  // Lines run from centre to centre, so they lie behind the tokens, which cover their ends.
  scrollSubView->sendSubviewToBack(&line);
  placeLine(line, from.center(), to.center());
  line.setTag(tag);
  line.tokenTags = {from.tag(), to.tag()};
  // For a new connection this is what ties the two token views to the line. On loading, the tokens
  // already hold the tag from the store and now hold it twice; that does no harm, as lookups only
  // ask whether a tag is present and deleteLine erases every copy.
  from.lineTags.push_back(tag);
  to.lineTags.push_back(tag);
  lines.push_back(&line);
}

void CharacterWebVC::updatePosition(MMLineView& line) {
  // Reads the tokens' present centres, so a token has to be moved before its lines are updated.
  const auto ends = getTokensConnectedTo(line.tag());
  if (!ends) return log("error in update position for line");
  placeLine(line, ends->first->center(), ends->second->center());
}

// Finds a line's two ends by looking for its tag in the token views. A token counts once even if
// it holds the tag twice. The pair comes in the order of the tokens list, which need not be the
// order the line was drawn in. With any number of holders other than two there is no answer, and
// callers leave the line alone.
std::optional<std::pair<MMTokenView*, MMTokenView*>>
CharacterWebVC::getTokensConnectedTo(std::int64_t lineTag) const {
  std::vector<MMTokenView*> found;
  for (MMTokenView* token : tokens)
    if (holdsTag(token->lineTags, lineTag) && std::ranges::find(found, token) == found.end())
      found.push_back(token);
  if (found.size() == 2) return std::pair{found[0], found[1]};
  log("getTokensConnectedTo array.count : " + std::to_string(found.size()));
  return std::nullopt;
}

// The opposite direction to getTokensConnectedTo: it reads the token tags that drawLine stored on
// each line view, so a line is found only once it has been drawn.
std::vector<MMLineView*> CharacterWebVC::getLinesConnectedTo(std::int64_t tokenTag) const {
  std::vector<MMLineView*> found;
  for (MMLineView* line : lines)
    if (line->tokenTags.size() == 2 && holdsTag(line->tokenTags, tokenTag)) found.push_back(line);
  return found;
}

// Works in two passes: first a view for every token, then the lines, since a line can be drawn
// only when both its ends have views. Views are added to the present lists, so a canvas already in
// use must be cleared first.
void CharacterWebVC::loadWeb() {
  if (web == nullptr) return;
  for (CWToken* token : getTokens(*web))
    addTokenView(*token);
  // The web's lines by index, read once; an index held by several is looked up (and tidied) alone.
  std::map<std::int64_t, std::vector<CWLine*>> storedLines;
  for (CWLine* line : web->lines())
    storedLines[line->index()].push_back(line);
  // Each line is met twice, once from either end. If tokens A and B both hold tag 3, the line is
  // drawn while A is handled and skipped at B.
  std::set<std::int64_t> drawn;
  for (std::size_t position = 0; position < tokens.size(); ++position) {
    // A copy, because drawLine appends to this token's lineTags; looping over the vector itself
    // while it grows would leave the iterators dangling.
    const std::vector<std::int64_t> tags = tokens[position]->lineTags;
    for (const std::int64_t tag : tags) {
      if (drawn.contains(tag)) continue;
      const auto ends = getTokensConnectedTo(tag);
      if (!ends) continue;
      const auto found = storedLines.find(tag);
      CWLine* line = found == storedLines.end()  ? nullptr
                     : found->second.size() == 1 ? found->second.front()
                                                 : getLine(tag, *web);
      if (line == nullptr) {
        log("line does not exist with that index");
        continue;
      }
      drawLine(*ends->first, *ends->second, quorin::DuDIvozar::actions().colorFrom(line->colorIndex()), tag,
               line->type());
      drawn.insert(tag);
    }
  }
}

// One more than the largest tag on the canvas, and 0 for an empty one. Tags 0, 2 and 5 give 6:
// gaps are not filled, so the new tag never equals one in use. It counts the drawn tokens, so the
// whole web has to be loaded before it is asked.
std::int64_t CharacterWebVC::getNextTokenTag() const {
  if (tokens.empty()) return 0;
  std::int64_t largest = 0;
  for (const MMTokenView* token : tokens)
    largest = std::max(largest, token->tag());
  log("next tag : " + std::to_string(largest + 1));
  return largest + 1;
}

std::int64_t CharacterWebVC::getNextLineTag() const {
  if (lines.empty()) return 0;
  std::int64_t largest = 0;
  for (const MMLineView* line : lines)
    largest = std::max(largest, line->tag());
  return largest + 1;
}

void CharacterWebVC::panning(platform::ui::PanGestureRecognizer& sender, MMTokenView& token) {
  if (web == nullptr || isLocked) return;
  // Measured in the canvas's coordinates, so that the token keeps up with the finger at any zoom.
  const Point moved = sender.translationIn(scrollSubView);
  // The translation counts from its last reset, so setting it to zero makes each call report just
  // the new step. Without it, a drag reported as 10 and then as 15 would move the token 25.
  sender.setTranslation({0, 0}, scrollSubView);
  moveToken(token, moved);
}

void CharacterWebVC::moveToken(MMTokenView& token, Point by) {
  // The test is repeated here so that it also holds for a move that does not come from panning.
  if (web == nullptr || isLocked) return;
  token.setCenter({token.center().x + by.x, token.center().y + by.y});
  // The view has moved already, and its new centre is what gets stored. Both coordinates go into
  // one edit, so they are committed together.
  if (CWToken* stored = getToken(token.tag(), *web)) {
    StoreEdit edit("moving a token");
    edit.change(stored->setXPos(token.center().x));
    edit.change(stored->setYPos(token.center().y));
    edit.commit();
  }
  // The lines are found by the token's tag and placed anew from the centres. They are shown as
  // well, because showVisibleArea may have hidden one that this move brings into view, and moving
  // a token causes no scroll.
  for (MMLineView* line : getLinesConnectedTo(token.tag())) {
    updatePosition(*line);
    line->setHidden(false);
  }
}

// Offset and zoom are stored together, as an offset means a place on the canvas only along with
// the zoom it was read at. This is called when a gesture ends and not at each scroll step, which
// keeps the store from being written all through a movement.
void CharacterWebVC::saveWebLocation() {
  if (web == nullptr) return;
  StoreEdit edit("moving the web");
  edit.change(web->setXOffset(scrollView->contentOffset().x));
  edit.change(web->setYOffset(scrollView->contentOffset().y));
  edit.change(web->setZoom(scrollView->zoomScale()));
  edit.commit();
}

void CharacterWebVC::setPreviousWebLocation() {
  if (web == nullptr) return log("error: cant set previous web location");
  // Zoom comes first: the offset was read at this zoom, and changing the zoom afterwards could
  // shift it.
  scrollView->setZoomScale(web->zoom(), false);
  scrollView->setContentOffset({web->xOffset(), web->yOffset()}, false);
}

// Empties the canvas for the next web. Without this the old views would stay, and since the tags
// of every web may start at 0, tokens of two webs could answer to the same tag.
void CharacterWebVC::clearCanvas() {
  for (MMLineView* line : lines)
    discardView(*line);
  for (MMTokenView* token : tokens)
    discardView(*token);
  // These lists point at the views just discarded, so none of them may keep its entries.
  lines.clear();
  tokens.clear();
  activeTokens.clear();
  connectionItems.clear();
  // A token picked for deletion belongs to the web being left; a late confirmation must not reach
  // it.
  toDeleteToken = nullptr;
  resurfaceButton->setHidden(true);
}

// Only the tokens and lines in or near the visible part of the canvas are shown: the canvas is
// drawn through its zoom as one picture, so every view on it costs a drawing, seen or not.
void CharacterWebVC::showVisibleArea() {
  if (scrollView == nullptr || scrollSubView == nullptr) return;
  // The visible rectangle is turned into canvas coordinates, the ones token frames and centres
  // use, so the comparisons below hold at any zoom.
  const Rect seen = scrollView->convertRect(scrollView->bounds(), scrollSubView);
  const Rect near{seen.minX() - kCullMargin, seen.minY() - kCullMargin, seen.width() + 2 * kCullMargin,
                  seen.height() + 2 * kCullMargin};
  const auto overlaps = [&near](const Rect& box) {
    // Touching edges count as overlap. The box of an upright line has no width, say x from 100 to
    // 100, and still passes when 100 lies within the area.
    return box.maxX() >= near.minX() && box.minX() <= near.maxX() && box.maxY() >= near.minY() &&
           box.minY() <= near.maxY();
  };
  std::map<std::int64_t, const MMTokenView*> byTag;
  for (MMTokenView* token : tokens) {
    token->setHidden(!overlaps(token->frame()));
    // Should a tag repeat, emplace keeps the first token that had it.
    byTag.emplace(token->tag(), token);
  }
  for (MMLineView* line : lines) {
    // A line without two ends on the canvas is left as it is, shown or hidden.
    if (line->tokenTags.size() != 2 || !byTag.contains(line->tokenTags[0]) ||
        !byTag.contains(line->tokenTags[1]))
      continue;
    const Point a = byTag[line->tokenTags[0]]->center();
    const Point b = byTag[line->tokenTags[1]]->center();
    // The test uses the box spanned by the two centres, not the line view's own frame. A slanted
    // line may miss the visible area while its box touches it; it is then shown needlessly, but a
    // line in sight is not hidden.
    line->setHidden(
        !overlaps({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)}));
  }
}

void CharacterWebVC::scrollViewDidScroll(platform::ui::ScrollView&) {
  showVisibleArea();
}

void CharacterWebVC::scrollViewDidZoom(platform::ui::ScrollView&) {
  showVisibleArea();
}

// The canvas is the one view that scales, so tokens and lines zoom with it and their own centres,
// which are what the store holds, stay unchanged.
platform::ui::View* CharacterWebVC::viewForZooming(platform::ui::ScrollView&) {
  return scrollSubView;
}

void CharacterWebVC::scrollViewDidEndZooming(platform::ui::ScrollView&, platform::ui::View*, double) {
  saveWebLocation();
}

// Saves where the finger let go. If the canvas glides on, scrollViewDidEndDecelerating saves again
// once it rests.
void CharacterWebVC::scrollViewDidEndDragging(platform::ui::ScrollView&, bool) {
  saveWebLocation();
}

void CharacterWebVC::scrollViewDidEndDecelerating(platform::ui::ScrollView& scroll) {
  log("scrolling: scrollView constants: (x,y,zoom) (" + std::to_string(scroll.contentOffset().x) + ", " +
      std::to_string(scroll.contentOffset().y) + ", " + std::to_string(scroll.zoomScale()) + ")");
  saveWebLocation();
}

void CharacterWebVC::lockButtonPressed() {
  // The flag stops tokens from being moved: panning and moveToken test it. The handlers for
  // scrolling, pressing and adding do not.
  isLocked = !isLocked;
  lockButton->setTintColor(isLocked ? kPurple : kUnlockedGrey);
}

void CharacterWebVC::backButtonPressed() {
  performSegue(segue::unwindToCampaign);
}

void CharacterWebVC::informationButtonPressed() {
  auto alert = QuorinAlert::message(kInformationTitle, kWebInformation);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  alert->dismissOnButtonPressed = true;
  alert->set(QuorinAlertShape::padded);
  showAlert(std::move(alert));
}

void CharacterWebVC::addButtonPressed() {
  auto alert = QuorinAlert::message("New", "What kind of token would you like to add?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"Character", "Custom"}, {},
                   [this](QuorinAlertButton button) {
                     later([this, button] {
                       if (button == QuorinAlertButton::doubleTextLeft) return showCharacterChoice();
                       // Any answer other than the two choices adds nothing.
                       if (button != QuorinAlertButton::doubleTextRight) return;
                       auto& form = makeAlert<NewCharacterTokenAlert>();
                       form.delegate = this;
                       form.show();
                     });
                   });
  showAlert(std::move(alert));
}

void CharacterWebVC::showCharacterChoice() {
  // No web or no campaign is treated like a campaign without characters and leads to the same
  // message.
  const Campaign* campaign = web != nullptr ? web->campaign() : nullptr;
  const std::vector<CampaignCharacter*> characters =
      campaign != nullptr ? campaign->characters() : std::vector<CampaignCharacter*>{};
  if (characters.empty()) {
    auto alert = QuorinAlert::message("No Characters",
                                      "You don't have any player characters to add to this character web.");
    alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
    showAlert(std::move(alert));
    return;
  }
  std::vector<std::string> names;
  for (const CampaignCharacter* character : characters)
    names.push_back(character->name().value_or("No Name"));
  auto alert = QuorinAlert::choice("Select", "Which character would you like to add?");
  alert->setButtonList(names, std::nullopt);
  if (characters.size() > 3) alert->set(QuorinAlertShape::padded);
  // The list of characters is captured by value, so a position in the buttons still means the same
  // character when the answer comes. The position is checked before it is used as an index.
  alert->setButtonList([this, characters](std::optional<std::int64_t> position) {
    if (!position || *position < 0 || *position >= std::ssize(characters)) return;
    CampaignCharacter* chosen = characters[static_cast<std::size_t>(*position)];
    // The token is tied to the character and gets an empty name with icon and colour 0.
    later([this, chosen] { addNewToken("", 0, 0, chosen); });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

// The middle of what is on screen, in canvas coordinates, so a new token appears where the user is
// looking.
Point CharacterWebVC::visibleMiddle() const {
  const Rect visible = scrollView->bounds();
  return scrollView->convertPoint(visible.center(), scrollSubView);
}

Point CharacterWebVC::freeSpotNear(Point wanted) const {
  // Tokens added one after the other would all land on the middle of the view; the next free spot
  // on rings of steps around it keeps each new one clear of those already drawn.
  const auto covers = [this](Point at) {
    return std::ranges::any_of(tokens, [at](const MMTokenView* token) {
      const Point centre = token->center();
      // A spot is covered when a token's centre is nearer than one token side; exactly one side
      // away is free.
      return std::hypot(centre.x - at.x, centre.y - at.y) < MMTokenView::kSide;
    });
  };
  if (!covers(wanted)) return wanted;
  // A step is a token's side and 10 more. On ring 1 the six spots lie exactly one step apart, and
  // on wider rings slightly more, so tokens on neighbouring spots do not cover each other.
  constexpr double kStep = MMTokenView::kSide + 10;
  constexpr int kRings = 12;
  for (int ring = 1; ring <= kRings; ++ring) {
    // Equal arcs around each ring, starting to the right of the middle.
    const int spots = 6 * ring;
    // Spot 0 of ring 1 is one step to the right of the wanted point. The twelve rings offer 6 + 12
    // + ... + 72 = 468 spots, tried from the inside out.
    for (int spot = 0; spot < spots; ++spot) {
      const double angle = 2 * std::numbers::pi * spot / spots;
      const Point at{wanted.x + ring * kStep * std::cos(angle), wanted.y + ring * kStep * std::sin(angle)};
      if (!covers(at)) return at;
    }
  }
  // With every spot taken, the new token lies over another one rather than not being added.
  return wanted;
}

void CharacterWebVC::addNewToken(const std::string& name, std::int64_t iconIndex, std::int64_t color,
                                 CampaignCharacter* character) {
  if (web == nullptr) return;
  // Both the free spot and the next tag are worked out from the tokens on the canvas, so they are
  // taken before the new view joins them.
  const Point middle = freeSpotNear(visibleMiddle());
  CWToken* token =
      createCWToken(name, "", iconIndex, getNextTokenTag(), color, web, middle.x, middle.y, character);
  if (token != nullptr) addTokenView(*token);
}

void CharacterWebVC::tokenPressed(MMTokenView& view) {
  CWToken* token = web != nullptr ? getToken(view.tag(), *web) : nullptr;
  if (token == nullptr) return;
  // A token tied to a campaign character opens that character's card; the others get the token
  // card, whose changes come back through the delegate methods.
  if (const CampaignCharacter* character = token->character()) {
    openCharacterCard(
        *character,
        {.showsDelete = true,
         .presenter = weak_from_this(),
         .completion = [screen = weak_from_this(), this, token](const quorin::QuorinCardActions& action) {
           // The card can outlive this screen, so the weak pointer is tested before anything of
           // the screen is used. The token may have been deleted meanwhile as well, hence the
           // liveEntity check before it is dereferenced.
           if (screen.expired() || action.value() != quorin::QuorinCardActions::trash) return;
           if (liveEntity(token) != nullptr) deleteToken(*token);
         }});
    return;
  }
  auto& alert = makeAlert<CharacterTokenDetailAlert>(*token);
  // The centre is converted into the root view's coordinates, because the card's picture starts
  // its flight from there.
  alert.delegate = this;
  alert.show(true, view.icon->image(), view.convertPoint(view.bounds().center(), this->view()),
             view.bounds().size);
}

void CharacterWebVC::linePressed(MMLineView& lineView) {
  if (web == nullptr) return;
  CWLine* line = getLine(lineView.tag(), *web);
  if (line == nullptr) return log("error: no coredata object for line");
  // The alert needs the line, both end views for their pictures and places, and both stored
  // tokens. If one of them cannot be found, it is not opened.
  const auto ends = getTokensConnectedTo(lineView.tag());
  if (!ends) return log("error in line press");
  CWToken* first = getToken(ends->first->tag(), *web);
  CWToken* second = getToken(ends->second->tag(), *web);
  if (first == nullptr || second == nullptr)
    return log("error: tokens with index do not have core data objects");
  auto& alert = makeAlert<ConnectionDetailAlert>(*first, *second, *line);
  alert.delegate = this;
  const auto origin = [this](MMTokenView& token) {
    return ConnectionDetailAlert::Origin{
        token.icon->image(), token.convertPoint(token.bounds().center(), view()), token.bounds().size};
  };
  alert.show(true, origin(*ends->first), origin(*ends->second));
}

void CharacterWebVC::setDeleteEnabled(bool enabled) {
  deleteButton->setEnabled(enabled);
  // The animation may run after the button is gone; the QPointer then reads as null and the step
  // does nothing.
  const QPointer<RoundedShadowButton> button(deleteButton);
  View::animate(0.2, [button, enabled] {
    if (button) button->setAlpha(enabled ? 1 : 0.5);
  });
  // Disabling also drops the token picked for deletion, so code that still needs it must use it
  // before calling this.
  if (!enabled) toDeleteToken = nullptr;
}

void CharacterWebVC::endConnectionModes() {
  // Works on a copy, since ending a token's mode may call back into tokenDeactivated, which erases
  // from activeTokens.
  const std::vector<MMTokenView*> active = activeTokens;
  for (MMTokenView* token : active)
    token->endConnectionMode();
}

// Decides by the number of active tokens. One enables the delete button; two that no line joins
// open the choice of a connection type; in the remaining cases the button is just disabled. A
// token reported twice is listed once, so it cannot count as a pair with itself.
void CharacterWebVC::tokenActivated(MMTokenView& token) {
  if (std::ranges::find(activeTokens, &token) != activeTokens.end()) {
    log("already exists in active tokens");
  } else {
    log("adding new token to active tokens");
    activeTokens.push_back(&token);
  }
  log("activeTokens.count : " + std::to_string(activeTokens.size()));
  if (activeTokens.size() == 1) return setDeleteEnabled(true);
  if (activeTokens.size() == 2) {
    log("present connection request");
    const auto& first = activeTokens[0]->lineTags;
    // Two tokens are joined when they share a line tag: {1, 4} and {4, 7} share 4, so no second
    // line is offered between them.
    const bool joined = std::ranges::any_of(
        first, [&](std::int64_t tag) { return holdsTag(activeTokens[1]->lineTags, tag); });
    if (joined) {
      log("there is already a connection between these items");
    } else {
      // The pair is kept separately because the modes end right below, which can empty
      // activeTokens long before the user has chosen a type. createConnection reads it from here.
      connectionItems = {activeTokens[0], activeTokens[1]};
      showAlert(NewConnectionTypeSelectionAlert::make(
          nullptr, [screen = weak_from_this(), this](const std::string& type, std::int64_t colorIndex) {
            if (!screen.expired()) createConnection(type, colorIndex);
          }));
      endConnectionModes();
    }
  }
  setDeleteEnabled(false);
}

void CharacterWebVC::tokenDeactivated(MMTokenView& token) {
  // A view that is not in the list is only logged, so a repeated call does no harm.
  const auto removed = std::erase(activeTokens, &token);
  log(removed > 0 ? "found and removed token from active"
                  : "attempted and failed to remove token from active");
  log("activeTokens.count : " + std::to_string(activeTokens.size()));
  if (activeTokens.size() == 1) return;
  setDeleteEnabled(false);
}

void CharacterWebVC::deleteButtonPressed() {
  log("delete button pressed");
  if (web == nullptr) return;
  // Deleting works on a single token; with two active there would be no telling which was meant.
  if (activeTokens.size() != 1) return log("activeTokens isnt == 1");
  CWToken* token = getToken(activeTokens.front()->tag(), *web);
  if (token == nullptr)
    return log("token with index doesnt exist: " + std::to_string(activeTokens.front()->tag()));
  // Kept until the user answers: confirmationResult deletes this token and not whatever is active
  // by then.
  toDeleteToken = token;
  auto& alert = CWConfirmationAlert::make("Token");
  alert.transferDelegate = this;
  alert.show(true);
}

// A refusal leaves the highlighted token as it was. On a yes the token goes first: deleteToken
// takes its view out of activeTokens, so endConnectionModes no longer touches it, and
// setDeleteEnabled would clear toDeleteToken if it ran earlier.
void CharacterWebVC::confirmationResult(bool confirmed) {
  if (!confirmed) return;
  if (toDeleteToken != nullptr) {
    if (liveEntity(toDeleteToken) != nullptr) deleteToken(*toDeleteToken);
    setDeleteEnabled(false);
  }
  endConnectionModes();
}

void CharacterWebVC::createConnection(const std::string& type, std::int64_t colorIndex) {
  // forget takes a deleted token's view out of connectionItems, so a size of two also tells that
  // both views are still on the canvas.
  if (connectionItems.size() != 2 || web == nullptr) return log("error: could not create connection");
  MMTokenView& first = *connectionItems[0];
  MMTokenView& second = *connectionItems[1];
  // Taken before drawLine adds the new view, and given to the stored line and its view alike, so
  // that they find each other later.
  const std::int64_t tag = getNextLineTag();
  CWLine* line = createCWLine("", type, colorIndex, tag, *web);
  if (line == nullptr) return;
  drawLine(first, second, quorin::DuDIvozar::actions().colorFrom(colorIndex), tag, type);
  CWToken* from = getToken(first.tag(), *web);
  CWToken* to = getToken(second.tag(), *web);
  // The relation between the tokens and the line's two ends are separate links in the store. They
  // share one edit, so they are committed together; on the next load the line is drawn from its
  // ends.
  if (from != nullptr && to != nullptr) {
    log("saving relationship");
    StoreEdit edit("connecting two tokens");
    edit.change(from->addToTokenRelationships(to));
    log("saving line/token relationships");
    edit.change(line->addToTokens(from));
    edit.change(line->addToTokens(to));
    edit.commit();
  }
  connectionItems.clear();
}

void CharacterWebVC::openDeepWeb(CWToken& token) {
  if (web == nullptr) return;
  CWWeb* deep = getDeepWeb(token);
  clearCanvas();
  showWeb(*deep);
  // clearCanvas has hidden the button, and a web entered from a token has one above it.
  resurfaceButton->setHidden(false);
}

void CharacterWebVC::resurfaceButtonPressed() {
  // The way up leads from the web to the token it belongs to, and from there to the web that token
  // lies on. If either is missing, the canvas stays as it is.
  CWToken* parent = web != nullptr ? web->parentToken() : nullptr;
  CWWeb* above = parent != nullptr ? parent->web() : nullptr;
  if (above != nullptr) {
    clearCanvas();
    showWeb(*above);
  }
  // showWeb has changed web by now, so this judges the web arrived at: coming up from the third
  // level to the second keeps the button, reaching the top hides it.
  resurfaceButton->setHidden(web == nullptr || web->parentToken() == nullptr);
}

void CharacterWebVC::refreshLineColors() {
  if (web == nullptr) return;
  for (MMLineView* view : lines)
    if (const CWLine* line = getLine(view->tag(), *web))
      view->setBackgroundColor(quorin::DuDIvozar::actions().colorFrom(line->colorIndex()));
  // The relationship's type may have changed along with its colour, and it is part of what a line
  // is read as.
  nameLines();
}

// The callers make sure that web is set; it is dereferenced here without a test.
void CharacterWebVC::nameLines() {
  for (MMLineView* view : lines) {
    const CWLine* line = getLine(view->tag(), *web);
    const auto ends = getTokensConnectedTo(view->tag());
    if (line != nullptr && ends) nameLine(*view, line->type(), *ends->first, *ends->second);
  }
}

void CharacterWebVC::refreshTokenNames() {
  if (web == nullptr) return;
  for (MMTokenView* view : tokens)
    if (const CWToken* token = getToken(view->tag(), *web)) view->nameLabel->setText(tokenName(*token));
  // Comes after the labels, because the line names are put together from their text.
  nameLines();
}

void CharacterWebVC::refreshTokenIcons() {
  if (web == nullptr) return;
  for (MMTokenView* view : tokens)
    if (const CWToken* token = getToken(view->tag(), *web)) view->icon->setImage(tokenIcon(*token));
}

void CharacterWebVC::refreshTokenColors() {
  if (web == nullptr) return;
  for (MMTokenView* view : tokens)
    if (const CWToken* token = getToken(view->tag(), *web))
      view->colorBackground->setBackgroundColor(tokenColor(*token));
}

// A view about to go leaves every list that could still reach it.
void CharacterWebVC::forget(MMTokenView& token) {
  std::erase(tokens, &token);
  std::erase(activeTokens, &token);
  std::erase(connectionItems, &token);
}

// Removes the token's view and its stored object, then the lines that ended at it. Their own
// deletion also clears their tags from the tokens at the other ends.
void CharacterWebVC::deleteToken(CWToken& token) {
  if (web == nullptr) return;
  std::vector<MMTokenView*> views;
  for (MMTokenView* view : tokens)
    if (view->tag() == token.index()) views.push_back(view);
  // Collected first, as the token can no longer be asked for its lines once it is deleted.
  const std::vector<CWLine*> tokenLines = token.lines();
  if (views.size() == 1) {
    // The view leaves the lists before it is discarded, so none of them is left pointing at it.
    forget(*views.front());
    discardView(*views.front());
    // The token's own web and everything on it go with it (the store cascades to them).
    saveWebChange("deleting a token", viewContext().deleteObject(&token));
  }
  // Deleting the token may have taken some of its lines along, so each pointer is checked before
  // it is used.
  for (CWLine* line : tokenLines)
    if (liveEntity(line) != nullptr) deleteLine(*line);
}

void CharacterWebVC::deleteLine(CWLine& line) {
  if (web == nullptr) return;
  std::vector<MMLineView*> views;
  for (MMLineView* view : lines)
    if (view->tag() == line.index()) views.push_back(view);
  // Exactly one view must carry the line's index; with none or several it is unclear what to
  // remove, and nothing is deleted.
  if (views.size() != 1) return;
  MMLineView& view = *views.front();
  // Read while the view still exists; it is needed after the view and the stored line are gone.
  const std::int64_t tag = view.tag();
  std::erase(lines, &view);
  discardView(view);
  saveWebChange("deleting a connection", viewContext().deleteObject(&line));
  // A tag left behind would make the two tokens still count as joined, so they could not be
  // connected again, and a new line given the same tag would seem to end at them.
  for (MMTokenView* token : tokens)
    std::erase(token->lineTags, tag);
}

} // namespace velmora
