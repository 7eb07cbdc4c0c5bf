/*
 * Shows images in one of several fixed arrangements, driven by two tables: `kArrangements` ties an
 * arrangement to its container and image outlets, and `kSlots` gives the positions. The
 * constructor loads the nib, whose builder makes the containers and fills the outlets that the
 * other methods rely on. Layout then sizes everything, while `setUp` shows one container and hands
 * out the images.
 */
#include "kit/tiles/tile_icon_view.h"

#include <algorithm>
#include <array>

#include "kit/library_nib.h"
#include "kit/tiles/tile_build.h"
#include "platform/foundation/assert.h"
#include "platform/ui/layer_only_classes.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::ImageView;
using platform::ui::View;

// Sizes both tables and is the largest count with an arrangement of its own; a seventh image leads
// to `many`.
constexpr std::size_t kMostImages = 6;
using ImageOutlet = ImageView* TileIconView::*;

// Only the first `needed` entries of `images` are set. The rest are null member pointers, so loops
// must stop at `needed`.
struct ArrangementRow {
  TileIconArrangement state;
  View* TileIconView::*container;
  std::size_t needed;
  std::array<ImageOutlet, kMostImages> images;
};

// `many` shares the six-image container; the character picture is filled by its host.
constexpr std::array<ArrangementRow, 8> kArrangements{{
    {TileIconArrangement::one, &TileIconView::one, 1, {&TileIconView::icon_one_m}},
    {TileIconArrangement::two,
     &TileIconView::two,
     2,
     {&TileIconView::icon_two_m, &TileIconView::icon_two_one}},
    {TileIconArrangement::three,
     &TileIconView::three,
     3,
     {&TileIconView::icon_three_m, &TileIconView::icon_three_one, &TileIconView::icon_three_two}},
    {TileIconArrangement::four,
     &TileIconView::four,
     4,
     {&TileIconView::icon_four_m, &TileIconView::icon_four_one, &TileIconView::icon_four_two,
      &TileIconView::icon_four_three}},
    {TileIconArrangement::five,
     &TileIconView::five,
     5,
     {&TileIconView::icon_five_m, &TileIconView::icon_five_one, &TileIconView::icon_five_two,
      &TileIconView::icon_five_three, &TileIconView::icon_five_four}},
    {TileIconArrangement::six,
     &TileIconView::six,
     6,
     {&TileIconView::icon_six_m, &TileIconView::icon_six_one, &TileIconView::icon_six_two,
      &TileIconView::icon_six_three, &TileIconView::icon_six_four, &TileIconView::icon_six_five}},
    {TileIconArrangement::many,
     &TileIconView::six,
     6,
     {&TileIconView::icon_six_m, &TileIconView::icon_six_one, &TileIconView::icon_six_two,
      &TileIconView::icon_six_three, &TileIconView::icon_six_four, &TileIconView::icon_six_five}},
    {TileIconArrangement::characterIcon, &TileIconView::charImage, 0, {}},
}};

// The arrangements with a container of their own, in the order the nib builds them.
constexpr std::array<TileIconArrangement, 6> kImageArrangements{
    TileIconArrangement::one,  TileIconArrangement::two,  TileIconArrangement::three,
    TileIconArrangement::four, TileIconArrangement::five, TileIconArrangement::six};

const ArrangementRow& rowOf(TileIconArrangement state) {
  const auto* row =
      std::find_if(kArrangements.begin(), kArrangements.end(),
                   [state](const ArrangementRow& candidate) { return candidate.state == state; });
  // A new arrangement needs a row in the table, or its first lookup ends here.
  if (row == kArrangements.end()) platform::foundation::unreachable("every arrangement has a row");
  return *row;
}

// Where each image sits in the arrangement's square, as shares of its side: x, y, side. No two
// images of an arrangement overlap.
struct Slot {
  double x;
  double y;
  double side;
};
constexpr double kThird = 1.0 / 3;
// Row n - 1 holds the places for n images, in the order of the outlets. With a side of 60, two
// images get 30 by 30 squares at (0, 15) and (30, 15), centred vertically. Six images form two
// rows of thirds, with a sixth of the side free above and below.
constexpr std::array<std::array<Slot, kMostImages>, kMostImages> kSlots{{
    {{{0, 0, 1}}},
    {{{0, 0.25, 0.5}, {0.5, 0.25, 0.5}}},
    {{{0.25, 0, 0.5}, {0, 0.5, 0.5}, {0.5, 0.5, 0.5}}},
    {{{0, 0, 0.5}, {0.5, 0, 0.5}, {0, 0.5, 0.5}, {0.5, 0.5, 0.5}}},
    {{{0.3, 0.3, 0.4}, {0, 0, 0.3}, {0.7, 0, 0.3}, {0, 0.7, 0.3}, {0.7, 0.7, 0.3}}},
    {{{0, 1.0 / 6, kThird},
      {kThird, 1.0 / 6, kThird},
      {2 * kThird, 1.0 / 6, kThird},
      {0, 0.5, kThird},
      {kThird, 0.5, kThird},
      {2 * kThird, 0.5, kThird}}},
}};

// Lays every container over the largest square centred in the bounds, and the images in it.
class IconArrangements : public View {
public:
  explicit IconArrangements(TileIconView& owner) : owner_(owner) {}

  void layoutSubviews() override {
    View::layoutSubviews();
    const double side = std::min(bounds().width(), bounds().height());
    // Bounds of 120 by 80 give a side of 80 and a square at (20, 0).
    const Rect square((bounds().width() - side) / 2, (bounds().height() - side) / 2, side, side);
    owner_.charImage->setFrame(square);
    // This picture is a child of `charImage`, so its frame starts at zero and not at the square's
    // origin. The same holds for the images in their containers below.
    owner_.icon_ci->setFrame(Rect(0, 0, side, side));
    // `many` needs no pass of its own, since its container and images are those of `six`.
    for (TileIconArrangement state : kImageArrangements) {
      const ArrangementRow& row = rowOf(state);
      (owner_.*row.container)->setFrame(square);
      for (std::size_t index = 0; index < row.needed; ++index) {
        const Slot& slot = kSlots[row.needed - 1][index];
        (owner_.*row.images[index])
            ->setFrame(Rect(slot.x * side, slot.y * side, slot.side * side, slot.side * side));
      }
    }
  }

private:
  TileIconView& owner_;
};

// The images are drawn by their image views.
[[maybe_unused]] const bool kTileIconViewsAreLayerOnly =
    (platform::ui::declareLayerOnlyClass(typeid(TileIconView)),
     platform::ui::declareLayerOnlyClass(typeid(IconArrangements)), true);

std::unique_ptr<View> buildIconNib(const platform::ui::NibOwner& nibOwner) {
  auto* owner = nibOwner.as<TileIconView>();
  // The builder writes its outlets into the owner, so without a tile icon view it can only return
  // an empty view.
  if (!platform::foundation::check(owner != nullptr, "the tile icon nib is loaded for a tile icon view"))
    return std::make_unique<View>();
  auto root = std::make_unique<IconArrangements>(*owner);
  owner->charImage = &root->add<View>();
  owner->charImage->setHidden(true);
  owner->icon_ci = &owner->charImage->add<QuorinRoundImageView>();
  owner->icon_ci->setContentMode(platform::ui::ContentMode::scaleAspectFill);
  for (TileIconArrangement state : kImageArrangements) {
    const ArrangementRow& row = rowOf(state);
    View& container = root->add<View>();
    // Matches what `set` does for `one`, so a new view starts with a single container showing.
    container.setHidden(state != TileIconArrangement::one);
    owner->*row.container = &container;
    // Back to front, so that the first image lies over the others where they meet.
    for (std::size_t index = row.needed; index-- > 0;) {
      auto& image = container.add<ImageView>();
      image.setContentMode(platform::ui::ContentMode::scaleAspectFit);
      owner->*row.images[index] = &image;
    }
  }
  return root;
}

} // namespace

std::optional<TileIconArrangement> arrangementFor(std::size_t count) {
  if (count == 0) return std::nullopt;
  if (count > kMostImages) return TileIconArrangement::many;
  // Zero was dealt with above, so the subtraction cannot wrap: a count of 3 reads index 2, which
  // is `three`.
  return kImageArrangements[count - 1];
}

TileIconView::TileIconView(Rect frame) : View(frame) {
  commonInit();
}

void TileIconView::commonInit() {
  contentView = &loadContentView(*this, tileBuild().iconViewNib, buildIconNib);
}

void TileIconView::layoutSubviews() {
  View::layoutSubviews();
  // Resizing the content view is enough here; its own layout places the containers and images.
  contentView->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
}

View* TileIconView::container(TileIconArrangement state) const {
  return this->*rowOf(state).container;
}

// The list is empty for the character arrangement, whose row needs no images, and the same six
// views for `six` and `many`.
std::vector<ImageView*> TileIconView::imageViews(TileIconArrangement state) const {
  const ArrangementRow& row = rowOf(state);
  std::vector<ImageView*> views;
  for (std::size_t index = 0; index < row.needed; ++index)
    views.push_back(this->*row.images[index]);
  return views;
}

void TileIconView::set(TileIconArrangement state) {
  View* shown = container(state);
  // The character container is not among `kImageArrangements`, so the loop below would miss it.
  charImage->setHidden(charImage != shown);
  for (TileIconArrangement each : kImageArrangements) {
    View* candidate = container(each);
    // Compares containers and not states, so that `many` shows the container it shares with `six`.
    candidate->setHidden(candidate != shown);
  }
}

void TileIconView::setUp(TileIconArrangement state, const std::vector<Image>& icons) {
  set(state);
  // `imageViews` is empty for this arrangement, so the picture is set here or not at all; builds
  // without the flag leave it to the host.
  if (state == TileIconArrangement::characterIcon && tileBuild().fillsCharacterIcon && !icons.empty())
    icon_ci->setImage(icons.front());
  const std::vector<ImageView*> views = imageViews(state);
  // With too few icons the arrangement has already switched, but its views keep their earlier
  // images. Surplus icons are ignored: nine icons under `many` fill six views.
  if (icons.size() < views.size()) return;
  for (std::size_t index = 0; index < views.size(); ++index)
    views[index]->setImage(icons[index]);
}

#ifdef VELMORA_TILES_COUNTED_ICONS
void TileIconView::setUp(const std::vector<Image>& icons) {
  // An empty list has no arrangement and leaves the view as it was.
  if (auto arrangement = arrangementFor(icons.size())) setUp(*arrangement, icons);
}
#endif

void TileIconView::setupBasic() {
  set(TileIconArrangement::one);
  // Only the picture of `one` is replaced; images in the hidden containers stay until a later
  // `setUp` overwrites them.
  icon_one_m->setImage(tileBuild().placeholderIcon());
}

} // namespace VELMORA_KIT_NAMESPACE
