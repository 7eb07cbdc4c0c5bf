/*
 * Shows one, two or three value tiles by keeping two prebuilt rows and toggling which is hidden.
 * The cell picks the row from the element's count, then passes matching lists of tiles and content
 * keys to shared helpers that fill in texts and colours. Tiles and keys are paired purely by
 * position, so the two lists must be kept in the same order. A press travels from tile to row
 * view, which reads the tile's tag as the index, and on through the cell to the sheet once attach
 * has run.
 */
#include "sheets/vle_big_singles.h"

#include <span>
#include <vector>

#include "platform/foundation/log.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_color_group.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::StackView;
using platform::ui::View;

namespace {

constexpr double kBigSinglesInset = 12;
constexpr double kBigSinglesSpacing = 12;

StackView& addRow(View& content) {
  auto& row = content.add<StackView>();
  row.setAxis(platform::ui::LayoutAxis::horizontal);
  row.setDistribution(StackView::Distribution::fillEqually);
  row.setSpacing(kBigSinglesSpacing);
  return row;
}

// Adding makes the tile a child of the row; arranging it as well is what lets the stack size it.
VLEBigSingleView* addTile(StackView& row) {
  auto* tile = &row.add<VLEBigSingleView>();
  row.addArrangedSubview(tile);
  return tile;
}

std::unique_ptr<View> buildBigSinglesNib(const platform::ui::NibOwner& owner) {
  auto* view = owner.as<VLEBigSingles>();
  auto content = std::make_unique<View>();
  view->threeStack = &addRow(*content);
  view->leftSingle = addTile(*view->threeStack);
  view->centerSingle = addTile(*view->threeStack);
  view->rightSingle = addTile(*view->threeStack);
  view->oneTwoStack = &addRow(*content);
  view->leftSingle1 = addTile(*view->oneTwoStack);
  view->rightSingle1 = addTile(*view->oneTwoStack);
  // Added as a plain child and not arranged, so it takes no share of the row; layoutSubviews
  // places it by hand.
  view->s1 = &view->oneTwoStack->add<View>();
  return content;
}

struct TileKeys {
  VLEKeys title;
  VLEKeys content;
};

constexpr TileKeys kOneTileKeys[] = {{VLEKeys::title, VLEKeys::content}};
constexpr TileKeys kTwoTileKeys[] = {{VLEKeys::leftTitle, VLEKeys::leftContent},
                                     {VLEKeys::rightTitle, VLEKeys::rightContent}};
// Same left, right order as the text keys above, because one tile index is used for texts and
// colours alike.
constexpr VLEKeys kTwoTileBackgrounds[] = {VLEKeys::leftBackgroundColor, VLEKeys::rightBackgroundColor};
constexpr VLEKeys kTwoTileTextColors[] = {VLEKeys::leftTextColor, VLEKeys::rightTextColor};
// The row of three in the order left, right, centre.
constexpr TileKeys kThreeTileKeys[] = {{VLEKeys::leftTitle, VLEKeys::leftContent},
                                       {VLEKeys::rightTitle, VLEKeys::rightContent},
                                       {VLEKeys::centerTitle, VLEKeys::centerContent}};
constexpr VLEKeys kThreeTileBackgrounds[] = {VLEKeys::leftBackgroundColor, VLEKeys::rightBackgroundColor,
                                             VLEKeys::centerBackgroundColor};
constexpr VLEKeys kThreeTileTextColors[] = {VLEKeys::leftTextColor, VLEKeys::rightTextColor,
                                            VLEKeys::centerTextColor};

// The caption takes the title key, the big value the content key.
void applyTileTexts(std::span<VLEBigSingleView* const> tiles, std::span<const TileKeys> keys,
                    const VLEContent& content) {
  // The loop is bounded by the keys, so there must be at least as many tiles as keys. A key that
  // is missing or holds no string leaves that text as it was.
  for (std::size_t tile = 0; tile < keys.size(); ++tile) {
    if (const auto* caption = contentValue<std::string>(content, keys[tile].title))
      tiles[tile]->subtitle->setText(*caption);
    if (const auto* value = contentValue<std::string>(content, keys[tile].content))
      tiles[tile]->title->setText(*value);
  }
}

// The index handed to each callback is a position in the colour key list and is used directly on
// the tiles. A shared colour takes precedence; the per-side keys count when the shared key holds
// no colour.
void applyColors(std::span<VLEBigSingleView* const> tiles, std::span<const VLEKeys> backgrounds,
                 std::span<const VLEKeys> textColors, const VLEContent& content) {
  applyColorGroup(
      content, VLEKeys::backgroundColor, backgrounds,
      [tiles](std::size_t tile, const Color& color) { tiles[tile]->contentView->setBackgroundColor(color); });
  applyColorGroup(content, VLEKeys::textColor, textColors,
                  [tiles](std::size_t tile, const Color& color) { tiles[tile]->setTextColor(color); });
}

} // namespace

VLEBigSingles::VLEBigSingles(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLEBigSingles::~VLEBigSingles() {
  platform::foundation::log("deinit VLEBigSingles");
}

void VLEBigSingles::commonInit() {
  contentView = &loadContentView(*this, "VLEBigSingles", buildBigSinglesNib);
  // The tags follow the position on screen, so in the row of three the centre is 1 and the right
  // 2, unlike the key tables, where right comes second. The pointers are copied here, which is why
  // the nib has to be loaded before.
  const std::pair<VLEBigSingleView*, std::int64_t> tiles[] = {
      {leftSingle, 0}, {rightSingle, 2}, {centerSingle, 1}, {leftSingle1, 0}, {rightSingle1, 1}};
  for (const auto& [tile, index] : tiles) {
    tile->delegate.reset(this);
    tile->setTag(index);
  }
}

void VLEBigSingles::setUpSingle() {
  threeStack->setHidden(true);
  oneTwoStack->setHidden(false);
  leftSingle1->setHidden(false);
  rightSingle1->setHidden(true);
  s1->setHidden(true);
}

// Sets every flag that setUpSingle changes, since the same view may have shown a single tile
// before.
void VLEBigSingles::setUpDouble() {
  threeStack->setHidden(true);
  oneTwoStack->setHidden(false);
  leftSingle1->setHidden(false);
  rightSingle1->setHidden(false);
  s1->setHidden(false);
}

// Only the rows are toggled; the flags of the tiles inside the shorter row are left for the next
// single or double set-up.
void VLEBigSingles::setUpThree() {
  threeStack->setHidden(false);
  oneTwoStack->setHidden(true);
}

void VLEBigSingles::layoutSubviews() {
  VLEElementView::layoutSubviews();
  contentView->setFrame(bounds());
  const auto size = bounds().size;
  const Rect row(kBigSinglesInset, kBigSinglesInset, std::max(0.0, size.width - kBigSinglesInset * 2),
                 std::max(0.0, size.height - kBigSinglesInset * 2));
  threeStack->setFrame(row);
  oneTwoStack->setFrame(row);
  // The gap is measured from the tiles' frames, so the stack must have placed them first;
  // otherwise old frames would be read.
  oneTwoStack->layoutIfNeeded();
  const double gapLeft = leftSingle1->frame().maxX();
  // In the row's own coordinates, hence y 0. With a width of 400 the row is 376 and each of two
  // tiles (376 - 12) / 2 = 182, so the gap runs from 182 to 194.
  s1->setFrame(Rect(gapLeft, 0, std::max(0.0, rightSingle1->frame().minX() - gapLeft), row.height()));
}

void VLEBigSingles::VLEBigSingleViewPressed(VLEBigSingleView& view) {
  if (auto* receiver = delegate.get()) receiver->VLEBigSinglesPressed(*this, view.tag());
}

VLECellBigSingles::VLECellBigSingles(std::string reuseIdentifier)
    : VLEElementCell(std::move(reuseIdentifier)) {
  child = &contentView()->add<VLEBigSingles>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(Color::clear());
}

void VLECellBigSingles::attach(VLESheet& sheet) {
  sheet_.connect(sheet);
  child->delegate.reset(this);
}

void VLECellBigSingles::setUp(const VLEElement& element, const VLEContent& content) {
  // An element of another kind is ignored before its count is looked at.
  if (element.kind() != VLEElement::Kind::bigSingles) return;
  VLEBigSingles& view = *child;
  switch (element.count()) {
  case 1: {
    view.setUpSingle();
    VLEBigSingleView* const tiles[] = {view.leftSingle1};
    applyTileTexts(tiles, kOneTileKeys, content);
    // A single tile has just the shared colours, so they are read directly; the left and right
    // colour keys have no effect here.
    if (const auto* color = contentValue<Color>(content, VLEKeys::backgroundColor))
      view.leftSingle1->contentView->setBackgroundColor(*color);
    if (const auto* color = contentValue<Color>(content, VLEKeys::textColor))
      view.leftSingle1->setTextColor(*color);
    break;
  }
  case 2: {
    view.setUpDouble();
    VLEBigSingleView* const tiles[] = {view.leftSingle1, view.rightSingle1};
    applyTileTexts(tiles, kTwoTileKeys, content);
    applyColors(tiles, kTwoTileBackgrounds, kTwoTileTextColors, content);
    break;
  }
  case 3: {
    view.setUpThree();
    // Left, right, centre, to match the key tables and not the order on screen. Reordering this
    // list alone would put the centre's content in the right tile.
    VLEBigSingleView* const tiles[] = {view.leftSingle, view.rightSingle, view.centerSingle};
    applyTileTexts(tiles, kThreeTileKeys, content);
    applyColors(tiles, kThreeTileBackgrounds, kThreeTileTextColors, content);
    break;
  }
  default:
    break;
  }
}

} // namespace vle
