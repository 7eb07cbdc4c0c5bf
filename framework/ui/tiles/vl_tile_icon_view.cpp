/*
 * Shows one to six images, or a single round picture, in a centred square. One constant table ties
 * each arrangement to its container and image views through member pointers, and building, laying
 * out, showing and filling all read it. The nib builder creates every container once and fills the
 * owner's outlets; after that, changing the arrangement only switches which container is hidden.
 * The outlets must therefore exist before any other method runs, which the constructor sees to.
 */
#include "framework/ui/tiles/vl_tile_icon_view.h"

#include <algorithm>
#include <array>

#include "framework/look/zi_vu_zeri.h"
#include "kit/library_nib.h"
#include "platform/foundation/assert.h"

namespace quorin {

namespace {

using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::ImageView;
using platform::ui::View;

// Sets the width of the image and slot tables and the count above which `arrangementFor` answers
// `many`.
constexpr std::size_t kMostImages = 6;
using ImageOutlet = ImageView* VLTileIconView::*;

// Member pointers let one constant table serve every view instance. The first `needed` entries of
// `images` are usable; the rest are null and must not be followed, so loops stop at `needed`.
struct ArrangementRow {
  VLCardIconState state;
  View* VLTileIconView::*container;
  std::size_t needed;
  std::array<ImageOutlet, kMostImages> images;
};

// `many` shares the six-image container; the character picture is filled by its host.
constexpr std::array<ArrangementRow, 8> kArrangements{{
    {VLCardIconState::one, &VLTileIconView::one, 1, {&VLTileIconView::icon_one_m}},
    {VLCardIconState::two,
     &VLTileIconView::two,
     2,
     {&VLTileIconView::icon_two_m, &VLTileIconView::icon_two_one}},
    {VLCardIconState::three,
     &VLTileIconView::three,
     3,
     {&VLTileIconView::icon_three_m, &VLTileIconView::icon_three_one, &VLTileIconView::icon_three_two}},
    {VLCardIconState::four,
     &VLTileIconView::four,
     4,
     {&VLTileIconView::icon_four_m, &VLTileIconView::icon_four_one, &VLTileIconView::icon_four_two,
      &VLTileIconView::icon_four_three}},
    {VLCardIconState::five,
     &VLTileIconView::five,
     5,
     {&VLTileIconView::icon_five_m, &VLTileIconView::icon_five_one, &VLTileIconView::icon_five_two,
      &VLTileIconView::icon_five_three, &VLTileIconView::icon_five_four}},
    {VLCardIconState::six,
     &VLTileIconView::six,
     6,
     {&VLTileIconView::icon_six_m, &VLTileIconView::icon_six_one, &VLTileIconView::icon_six_two,
      &VLTileIconView::icon_six_three, &VLTileIconView::icon_six_four, &VLTileIconView::icon_six_five}},
    {VLCardIconState::many,
     &VLTileIconView::six,
     6,
     {&VLTileIconView::icon_six_m, &VLTileIconView::icon_six_one, &VLTileIconView::icon_six_two,
      &VLTileIconView::icon_six_three, &VLTileIconView::icon_six_four, &VLTileIconView::icon_six_five}},
    {VLCardIconState::characterIcon, &VLTileIconView::charImage, 0, {}},
}};

// The arrangements with a container of their own, in the order the nib builds them.
constexpr std::array<VLCardIconState, 6> kImageArrangements{VLCardIconState::one,   VLCardIconState::two,
                                                            VLCardIconState::three, VLCardIconState::four,
                                                            VLCardIconState::five,  VLCardIconState::six};

// A state without a row in the table ends in `unreachable`, so a new arrangement needs its row
// before it can be used.
const ArrangementRow& rowOf(VLCardIconState state) {
  const auto* row =
      std::find_if(kArrangements.begin(), kArrangements.end(),
                   [state](const ArrangementRow& candidate) { return candidate.state == state; });
  if (row == kArrangements.end()) platform::foundation::unreachable("every arrangement has a row");
  return *row;
}

// Where each image sits in the arrangement's square, as shares of its side: x, y, side.
struct Slot {
  double x;
  double y;
  double side;
};
constexpr double kThird = 1.0 / 3;
// Indexed by the number of images less one, then by the image's position in its `ArrangementRow`.
// Both tables must keep the same order, with the main image first. Shorter rows are filled up with
// zeros that the layout does not read.
constexpr std::array<std::array<Slot, kMostImages>, kMostImages> kSlots{{
    {{{0, 0, 1}}},
    {{{0, 0, 0.64}, {0.36, 0.36, 0.64}}},
    {{{0.2, 0, 0.6}, {0, 0.5, 0.5}, {0.5, 0.5, 0.5}}},
    {{{0, 0, 0.5}, {0.5, 0, 0.5}, {0, 0.5, 0.5}, {0.5, 0.5, 0.5}}},
    {{{0.3, 0.3, 0.4}, {0, 0, 0.34}, {0.66, 0, 0.34}, {0, 0.66, 0.34}, {0.66, 0.66, 0.34}}},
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
  explicit IconArrangements(VLTileIconView& owner) : owner_(owner) {}

  void layoutSubviews() override {
    View::layoutSubviews();
    const double side = std::min(bounds().width(), bounds().height());
    // Bounds of 80 × 40 give a side of 40 and the square (20, 0, 40, 40).
    const Rect square((bounds().width() - side) / 2, (bounds().height() - side) / 2, side, side);
    owner_.charImage->setFrame(square);
    // The picture is a child of `charImage`, so its frame starts at zero instead of at the
    // square's origin.
    owner_.icon_ci->setFrame(Rect(0, 0, side, side));
    // `many` is left out because it shares the container of `six`, which would otherwise be laid
    // out twice.
    for (VLCardIconState state : kImageArrangements) {
      const ArrangementRow& row = rowOf(state);
      (owner_.*row.container)->setFrame(square);
      for (std::size_t index = 0; index < row.needed; ++index) {
        // With four images, the last one has the slot (0.5, 0.5, 0.5), which in a square of side
        // 40 becomes (20, 20, 20, 20).
        const Slot& slot = kSlots[row.needed - 1][index];
        (owner_.*row.images[index])
            ->setFrame(Rect(slot.x * side, slot.y * side, slot.side * side, slot.side * side));
      }
    }
  }

private:
  // A plain reference back to the view whose outlets are laid out; that view has to outlive this
  // one.
  VLTileIconView& owner_;
};

std::vector<View*> buildIconNib(const platform::ui::NibOwner& nibOwner) {
  auto* owner = nibOwner.as<VLTileIconView>();
  // For an owner of another type an empty view is returned and no outlet is written.
  if (!platform::foundation::check(owner != nullptr, "the tile icon nib is loaded for a tile icon view"))
    return {new View()};
  auto* root = new IconArrangements(*owner);
  owner->charImage = &root->add<View>();
  owner->charImage->setHidden(true);
  owner->icon_ci = &owner->charImage->add<QuorinRoundImageView>();
  owner->icon_ci->setContentMode(platform::ui::ContentMode::scaleAspectFill);
  for (VLCardIconState state : kImageArrangements) {
    const ArrangementRow& row = rowOf(state);
    View& container = root->add<View>();
    // Matches the hidden `charImage` above: a new view starts with just the single-image container
    // showing.
    container.setHidden(state != VLCardIconState::one);
    owner->*row.container = &container;
    // Back to front, so that the first image lies over the others where they meet.
    for (std::size_t index = row.needed; index-- > 0;) {
      auto& image = container.add<ImageView>();
      image.setContentMode(platform::ui::ContentMode::scaleAspectFit);
      owner->*row.images[index] = &image;
    }
  }
  return {root};
}

} // namespace

// No images gives no arrangement, and seven or more give `many`. In between, the count less one is
// the index, so 3 picks `three`; this relies on `kImageArrangements` staying in ascending order.
std::optional<VLCardIconState> arrangementFor(std::size_t count) {
  if (count == 0) return std::nullopt;
  if (count > kMostImages) return VLCardIconState::many;
  return kImageArrangements[count - 1];
}

VLTileIconView::VLTileIconView(Rect frame) : View(frame) {
  commonInit();
}

// Loads the content view, during which `buildIconNib` fills the outlets of this object.
void VLTileIconView::commonInit() {
  contentView = &loadContentView(*this, "VLTileIconView", buildIconNib);
}

void VLTileIconView::layoutSubviews() {
  View::layoutSubviews();
  // The content view covers the whole bounds; centring the square is left to its own layout.
  contentView->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
}

View* VLTileIconView::container(VLCardIconState state) const {
  return this->*rowOf(state).container;
}

// Lists the views in filling order, main image first. The character picture needs no images, so
// its list is empty.
std::vector<ImageView*> VLTileIconView::imageViews(VLCardIconState state) const {
  const ArrangementRow& row = rowOf(state);
  std::vector<ImageView*> views;
  for (std::size_t index = 0; index < row.needed; ++index)
    views.push_back(this->*row.images[index]);
  return views;
}

// Compares containers, not states, so `many` and `six` both reveal the shared one. Every other
// container is hidden in the same pass, whatever was showing before.
void VLTileIconView::set(VLCardIconState state) {
  View* shown = container(state);
  charImage->setHidden(charImage != shown);
  for (VLCardIconState each : kImageArrangements) {
    View* candidate = container(each);
    candidate->setHidden(candidate != shown);
  }
}

void VLTileIconView::setUp(VLCardIconState state, const std::vector<Image>& icons) {
  set(state);
  const std::vector<ImageView*> views = imageViews(state);
  // All or nothing: with too few icons the new arrangement shows but keeps its earlier images.
  // Surplus icons are ignored, so nine icons for `many` use the first six. For `characterIcon`
  // there are no views to fill, and `icon_ci` keeps the host's picture.
  if (icons.size() < views.size()) return;
  for (std::size_t index = 0; index < views.size(); ++index)
    views[index]->setImage(icons[index]);
}

void VLTileIconView::setUp(const std::vector<Image>& icons) {
  // An empty list has no arrangement, so both the visible container and its images stay as they
  // are.
  if (auto arrangement = arrangementFor(icons.size())) setUp(*arrangement, icons);
}

void VLTileIconView::setupBasic() {
  set(VLCardIconState::one);
  // Images set earlier in the other arrangements are not cleared.
  icon_one_m->setImage(ZiVUzeri::namedImage("charIcon"));
}

} // namespace quorin
