/*
 * Builds the tile's views and applies to them the colours, images and texts the host gives. The
 * constructor loads the nib first, because the setters write through the outlets that buildTileNib
 * fills. TileContent works out the positions, and the tile's own layout forces that step before it
 * draws the background again from `color1` and `color2`. The table kGroups ties each state to its
 * labels and buttons, and building, placing, colouring and hiding the texts all go through it.
 */
#include "kit/tiles/tile_view.h"

#include <algorithm>
#include <array>

#include "kit/dark_appearance.h"
#include "kit/gradient_operations.h"
#include "kit/kit_colors.h"
#include "kit/library_nib.h"
#include "kit/tiles/tile_build.h"
#include "platform/foundation/assert.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layer_only_classes.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::Label;
using platform::ui::View;

constexpr Color kDarkGray = Color(1.0 / 3, 1.0 / 3, 1.0 / 3);
// Behind the white texts of a tile whose colour has not come yet, in either look.
constexpr Color kAwaitingColour = Color::fromRgb255(142, 142, 147);
constexpr double kLineHeight = 1.3; // of the font size
// White has a luminance of 1 and gets the shadow; black has 0 and gets none.
constexpr double kLightTextLuminance = 0.6;
constexpr Color kLightTextShadow = Color(0, 0, 0, 0.45);
constexpr double kLineSpacing = 2;
constexpr double kBadgeOverhang = 0.6; // share of the badge's width over the icon

constexpr TileView::Metrics kPhoneMetrics{10, {15, 20, 17}, {12, 14, 13}, 48, 26, 44, 24};
constexpr TileView::Metrics kTabletMetrics{14, {17, 26, 22}, {13, 17, 15}, 64, 30, 50, 28};

using LabelOutlet = Label* TileView::*;
using ButtonOutlet = Button* TileView::*;

// One text layout: its labels, and what else it shows at the trailing edge.
struct GroupRow {
  TileState state;
  LabelOutlet title;
  LabelOutlet sublabel1;
  LabelOutlet sublabel2;
  // Null where the layout has no box; unused entries of `buttons` are null too, and group() skips
  // both.
  LabelOutlet box;
  std::array<ButtonOutlet, 2> buttons;
};

// The order of the rows matters: a row's position also picks its sizes in Metrics and its entry in
// `trailing` in the layout. A row moved here alone would get another state's sizes.
constexpr std::array<GroupRow, 3> kGroups{{
    {TileState::short_,
     &TileView::shortTitle,
     &TileView::shortSublabel1,
     &TileView::shortSublabel2,
     &TileView::rightBox,
     {}},
    {TileState::long_, &TileView::longTitle, &TileView::longSublabel1, &TileView::longSublabel2, nullptr, {}},
    {TileState::medium,
     &TileView::mediumTitle,
     &TileView::mediumSublabel1,
     &TileView::mediumSublabel2,
     nullptr,
     {&TileView::detail, &TileView::detailCover}},
}};

// The result is the row's position in kGroups, not the enum's value. A new state needs a row there
// before it can be passed to the methods that take one.
std::size_t indexOf(TileState state) {
  const auto* row = std::find_if(kGroups.begin(), kGroups.end(),
                                 [state](const GroupRow& candidate) { return candidate.state == state; });
  if (row == kGroups.end()) platform::foundation::unreachable("every tile state has a group");
  return static_cast<std::size_t>(row - kGroups.begin());
}

// Places everything from the tile's bounds: the background and cover fill it, the icon is a
// square at the leading edge, each group's three lines sit centred beside it up to the group's
// trailing element.
class TileContent : public View {
public:
  TileContent(TileView& tile, const TileView::Metrics& metrics) : tile_(tile), metrics_(metrics) {}

  void layoutSubviews() override {
    View::layoutSubviews();
    const Rect whole(0, 0, bounds().width(), bounds().height());
    const double inset = metrics_.inset;
    for (View* filling : std::array<View*, 3>{tile_.shadow, tile_.backer, tile_.cover})
      filling->setFrame(whole);
    // On a phone (inset 10) a tile 100 high gives an icon of 80 and text that starts at 100. The
    // floor of zero keeps a tile lower than its two insets from getting a negative side.
    const double iconSide = std::max(0.0, whole.height() - 2 * inset);
    tile_.icon->setFrame(Rect(inset, inset, iconSide, iconSide));
    const double textX = 2 * inset + iconSide;
    const double boxWidth = metrics_.rightBoxWidth;
    tile_.rightBox->setFrame(Rect(whole.width() - inset - boxWidth, inset, boxWidth, iconSide));
    const double detailSide = metrics_.detailSide;
    tile_.detail->setFrame(
        Rect(whole.width() - inset - detailSide, (whole.height() - detailSide) / 2, detailSide, detailSide));
    // Centred on the detail button, whose frame must therefore be set first. On a phone the cover
    // of 44 reaches 9 past the button of 26 on each side, which still fits in the inset of 10.
    const double coverSide = metrics_.detailCoverSide;
    tile_.detailCover->setFrame(Rect(tile_.detail->frame().midX() - coverSide / 2,
                                     tile_.detail->frame().midY() - coverSide / 2, coverSide, coverSide));
    // Width kept free at the trailing edge, in the order of kGroups: the box, nothing, the detail
    // button. On a phone, a tile 320 wide and 100 high ends its short text at 252, its long text
    // at 310 and its medium text at 274.
    const std::array<double, 3> trailing{boxWidth + inset, 0, detailSide + inset};
    for (std::size_t index = 0; index < kGroups.size(); ++index)
      placeGroup(kGroups[index], index, textX, whole.width() - inset - trailing[index]);
    // On the icon's square, which is empty while loading, rather than over the text.
    const Rect loader(0, 0, tile_.skeletonLoader->intrinsicContentSize().width,
                      tile_.skeletonLoader->intrinsicContentSize().height);
    const Rect icon = tile_.icon->frame();
    tile_.skeletonLoader->setFrame(
        loader.offsetBy(icon.midX() - loader.width() / 2, icon.midY() - loader.height() / 2));
    // With an icon of 80 on a phone, the badge of 24 starts at x 75.6 and y 0.4, so 14.4 of its
    // width lies over the icon.
    const double badgeSide = metrics_.badgeSide;
    // On the icon's upper trailing corner, kept inside the tile.
    tile_.badge->setFrame(Rect(inset + iconSide - badgeSide * kBadgeOverhang,
                               std::max(0.0, inset - badgeSide * (1 - kBadgeOverhang)), badgeSide,
                               badgeSide));
  }

private:
  void placeGroup(const GroupRow& row, std::size_t index, double x, double maxX) {
    const double titleHeight = metrics_.titleSize[index] * kLineHeight;
    const double lineHeight = metrics_.sublabelSize[index] * kLineHeight;
    const double width = std::max(0.0, maxX - x);
    // Half of what the three lines and their two gaps leave free. For the short state on a phone
    // the block is 19.5 + 2 * (15.6 + 2) = 54.7 high, so in a tile 100 high it starts at 22.65. In
    // a tile lower than the block, `y` is negative and the text runs over equally above and below.
    double y = (bounds().height() - titleHeight - 2 * (lineHeight + kLineSpacing)) / 2;
    (tile_.*row.title)->setFrame(Rect(x, y, width, titleHeight));
    y += titleHeight + kLineSpacing;
    (tile_.*row.sublabel1)->setFrame(Rect(x, y, width, lineHeight));
    y += lineHeight + kLineSpacing;
    (tile_.*row.sublabel2)->setFrame(Rect(x, y, width, lineHeight));
  }

  TileView& tile_;
  // A reference is enough, since TileView::metrics returns one of two constants that live as long
  // as the program.
  const TileView::Metrics& metrics_;
};

// The tile and its content view show only their subviews.
[[maybe_unused]] const bool kTileViewsAreLayerOnly =
    (platform::ui::declareLayerOnlyClass(typeid(TileView)),
     platform::ui::declareLayerOnlyClass(typeid(TileContent)), true);

Label& makeLabel(View& parent, const char* face, double size) {
  auto& label = parent.add<Label>();
  label.setFont(platform::ui::FontLibrary::font(face, size));
  return label;
}

std::unique_ptr<View> buildTileNib(const platform::ui::NibOwner& nibOwner) {
  auto* tile = nibOwner.as<TileView>();
  // For any other owner the result is an empty view, and no outlet is set.
  if (!platform::foundation::check(tile != nullptr, "the tile nib is loaded for a tile"))
    return std::make_unique<View>();
  const TileView::Metrics& metrics = TileView::metrics();
  auto root = std::make_unique<TileContent>(*tile, metrics);
  tile->shadow = &root->add<View>();
  tile->backer = &root->add<View>();
  tile->icon = &root->add<TileIconView>();
  for (std::size_t index = 0; index < kGroups.size(); ++index) {
    const GroupRow& row = kGroups[index];
    tile->*row.title = &makeLabel(*root, "Montserrat-Bold", metrics.titleSize[index]);
    tile->*row.sublabel1 = &makeLabel(*root, "Montserrat-Medium", metrics.sublabelSize[index]);
    tile->*row.sublabel2 = &makeLabel(*root, "Montserrat-Medium", metrics.sublabelSize[index]);
  }
  tile->rightBox = &makeLabel(*root, "Montserrat-Bold", metrics.titleSize[indexOf(TileState::short_)]);
  tile->rightBox->setTextAlignment(platform::ui::TextAlignment::center);
  tile->skeletonLoader = &root->add<platform::ui::ActivityIndicator>();
  // The order of adding is the order of stacking. The cover lies over the texts and the icon,
  // while the detail button, its cover and the badge come later and so stay above it and can take
  // their own taps.
  tile->cover = &root->add<Button>();
  tile->detail = &root->add<Button>();
  tile->detail->setImage(tileBuild().detailIcon());
  tile->detail->setTintColor(Color::white());
  tile->detailCover = &root->add<Button>();
  tile->badge = &root->add<Button>();
  tile->badge->setHidden(true);
  return root;
}

} // namespace

const TileView::Metrics& TileView::metrics() {
  // Every idiom other than the phone gets the tablet sizes.
  const bool phone = platform::ui::Device::current().idiom() == platform::ui::UserInterfaceIdiom::phone;
  return phone ? kPhoneMetrics : kTabletMetrics;
}

TileView::TileView(Rect frame) : View(frame) {
  commonInit();
}

void TileView::commonInit() {
  // This must come first, as each later step uses outlets that the nib sets.
  contentView = &loadContentView(*this, tileBuild().tileViewNib, buildTileNib);
  set(TileState::medium);
  if (tileBuild().loaderStyleAtSetUp) skeletonLoader->setStyle(platform::ui::ActivityIndicator::Style::large);
  configureDarkMode();
  // The spinner rests only until the first layout, which starts it if no colour has been given by
  // then.
  skeletonLoader->stopAnimating();
}

void TileView::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
  // Laid out at once, so that the backer and the shadow have their new frames before the colours
  // and corners are applied.
  contentView->layoutIfNeeded();
  set(color1, color2);
  layer().setMasksToBounds(false);
  const bool followsHeight = tileBuild().cornersFollowHeight;
  const double height = frame().height();
  // A tile 90 high gets a radius of 15 here and one of about 15.8 for the shadow below.
  backer->layer().setCornerRadius(followsHeight ? height / 6 : kCornerRadius);
  backer->setClipsToBounds(true);
  if (!tileBuild().loaderStyleAtSetUp)
    skeletonLoader->setStyle(platform::ui::ActivityIndicator::Style::large);
  // The shadow is cast by a view of its own, because the backer clips to its rounded corners and
  // would cut off a shadow drawn outside them.
  platform::ui::Layer& cast = shadow->layer();
  cast.setCornerRadius(followsHeight ? (height + 5) / 6 : kCornerRadius);
  cast.setShadowOffset({0, 3});
  cast.setShadowRadius(kShadowRadius);
  cast.setShadowOpacity(kShadowOpacity);
  cast.setShadowColor(Color::black());
  cast.setMasksToBounds(false);
}

// Both arguments are copies, so layoutSubviews can pass `color1` and `color2` themselves although
// they are overwritten here.
void TileView::set(std::optional<Color> first, std::optional<Color> second) {
  skeletonLoader->stopAnimating();
  if (!first && !second) {
    skeletonLoader->startAnimating();
    // The waiting grey is for a tile that has never had a colour; otherwise the earlier background
    // stays visible.
    if (!color1 && !color2) backer->setBackgroundColor(kAwaitingColour);
  } else {
    // One colour draws one colour: the other stored colour is dropped, so that no later layout
    // pass brings back a gradient from an earlier call.
    color1 = first;
    color2 = second;
    // Every layout comes through here again, so without this step gradients would pile up, and an
    // old one would cover a single colour.
    removeGradientLayers(*backer);
    if (first && second)
      addGradient(*backer, *first, *second);
    else
      backer->setBackgroundColor(first ? first : second);
  }
  // Runs without new colours as well, so that a gradient kept from before follows the tile's size.
  if (auto gradient = existingGradientLayer(*backer))
    gradient->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
}

void TileView::set(const std::vector<Image>& icons) {
  if (auto arrangement = arrangementFor(icons.size()))
    icon->setUp(*arrangement, icons);
  else
    icon->setupBasic();
}

void TileView::set(const std::optional<Image>& badgeIcon) {
  badge->setHidden(!badgeIcon);
  if (badgeIcon) badge->setImage(*badgeIcon);
}

// An empty shadow is set as well, which clears the one left by an earlier light colour. The
// right-hand box takes the colour but no shadow.
void TileView::set(Color textColor) {
  // Light text sits on gradients that are light in places (yellow, sky blue): a soft dark copy
  // under it keeps it readable there.
  const std::optional<Color> shadow =
      textColor.relativeLuminance() > kLightTextLuminance ? std::optional(kLightTextShadow) : std::nullopt;
  for (const GroupRow& row : kGroups)
    for (LabelOutlet outlet : {row.title, row.sublabel1, row.sublabel2}) {
      (this->*outlet)->setTextColor(textColor);
      (this->*outlet)->setTextShadowColor(shadow);
    }
  rightBox->setTextColor(textColor);
}

std::vector<View*> TileView::group(TileState state) const {
  const GroupRow& row = kGroups[indexOf(state)];
  std::vector<View*> views{this->*row.title, this->*row.sublabel1, this->*row.sublabel2};
  if (row.box != nullptr) views.push_back(this->*row.box);
  for (ButtonOutlet button : row.buttons)
    if (button != nullptr) views.push_back(this->*button);
  return views;
}

// No view belongs to two groups, so a later row cannot undo what an earlier one showed or hid.
void TileView::set(TileState state) {
  for (const GroupRow& row : kGroups)
    for (View* view : group(row.state))
      view->setHidden(row.state != state);
}

void TileView::configureDarkMode() {
  const bool dark = usesDarkAppearance();
  shadow->setBackgroundColor(dark ? kDarkSurfaceColor : Color::white());
  set(dark ? kDarkSurfaceColor : Color::white());
  skeletonLoader->setColor(dark ? Color::white() : kDarkGray);
  // Template icons take the look's ink rather than the default blue.
  icon->setTintColor(dark ? Color::white() : Color::black());
}

// The white replaces the text colour that configureDarkMode chose, until that runs again.
void TileView::setUp(TileState state, const std::optional<std::string>& mainTitle,
                     const std::optional<std::string>& subtitle1, const std::optional<std::string>& subtitle2,
                     const std::optional<std::vector<Image>>& icons) {
  set(Color::white());
  // No list at all leaves the icon area as it is, while an empty list brings the placeholder.
  if (icons) {
    // Only one to six images are shown here; any other count gives the placeholder.
    const auto arrangement = arrangementFor(icons->size());
    // Seven images give `many` and so the placeholder, whereas set() with the same list shows the
    // first six.
    if (arrangement && arrangement != TileIconArrangement::many)
      icon->setUp(*arrangement, *icons);
    else
      icon->setupBasic();
  }
  set(state);
  // A missing text is written as an empty one, so that nothing from an earlier use of the tile
  // remains in the shown labels.
  title(state, mainTitle.value_or(""));
  sublabel1(state, subtitle1.value_or(""));
  sublabel2(state, subtitle2.value_or(""));
}

// The label is written whether or not its group shows, so texts can be put in before the state is
// switched.
void TileView::title(TileState state, const std::string& content) {
  (this->*kGroups[indexOf(state)].title)->setText(content);
}

void TileView::sublabel1(TileState state, const std::string& content) {
  (this->*kGroups[indexOf(state)].sublabel1)->setText(content);
}

void TileView::sublabel2(TileState state, const std::string& content) {
  (this->*kGroups[indexOf(state)].sublabel2)->setText(content);
}

} // namespace VELMORA_KIT_NAMESPACE
