#pragma once

// The icon area of a tile: seven prepared arrangements (one to six images, and a round character
// picture), each in its own container, of which exactly one shows. The tile picks the arrangement
// from the number of images it is given; a host may also drive the view directly. Images stay
// until they are replaced, so an arrangement shown again without enough images shows its old ones.
// Only the framework's build counts the images for the host (velmora_add_tiles with COUNTED_ICONS).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "kit/quorin_round_image_view.h"
#include "platform/graphics/image.h"
#include "platform/ui/image_view.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

/// The arrangements; `many` is the six-image arrangement filled from a longer list.
enum class TileIconArrangement : std::uint8_t { one, two, three, four, five, six, many, characterIcon };

/// The arrangement for `count` images: none for 0, `one` to `six` for 1 to 6, `many` beyond.
std::optional<TileIconArrangement> arrangementFor(std::size_t count);

class TileIconView : public platform::ui::View {
public:
  explicit TileIconView(platform::graphics::Rect frame = {});

  // Outlets of the library's tile icon nib; the view owns the content view, which owns the rest (Qt
  // parenting). In each arrangement the `_m` view takes the first image, `_one`, `_two` ... the
  // following ones.
  platform::ui::View* contentView = nullptr;
  platform::ui::View* charImage = nullptr;
  QuorinRoundImageView* icon_ci = nullptr;
  platform::ui::View* one = nullptr;
  platform::ui::ImageView* icon_one_m = nullptr;
  platform::ui::View* two = nullptr;
  platform::ui::ImageView* icon_two_m = nullptr;
  platform::ui::ImageView* icon_two_one = nullptr;
  platform::ui::View* three = nullptr;
  platform::ui::ImageView* icon_three_m = nullptr;
  platform::ui::ImageView* icon_three_one = nullptr;
  platform::ui::ImageView* icon_three_two = nullptr;
  platform::ui::View* four = nullptr;
  platform::ui::ImageView* icon_four_m = nullptr;
  platform::ui::ImageView* icon_four_one = nullptr;
  platform::ui::ImageView* icon_four_two = nullptr;
  platform::ui::ImageView* icon_four_three = nullptr;
  platform::ui::View* five = nullptr;
  platform::ui::ImageView* icon_five_m = nullptr;
  platform::ui::ImageView* icon_five_one = nullptr;
  platform::ui::ImageView* icon_five_two = nullptr;
  platform::ui::ImageView* icon_five_three = nullptr;
  platform::ui::ImageView* icon_five_four = nullptr;
  platform::ui::View* six = nullptr;
  platform::ui::ImageView* icon_six_m = nullptr;
  platform::ui::ImageView* icon_six_one = nullptr;
  platform::ui::ImageView* icon_six_two = nullptr;
  platform::ui::ImageView* icon_six_three = nullptr;
  platform::ui::ImageView* icon_six_four = nullptr;
  platform::ui::ImageView* icon_six_five = nullptr;

  /// The placeholder look: arrangement `one` showing the library's placeholder picture.
  void setupBasic();
#ifdef VELMORA_TILES_COUNTED_ICONS
  /// Arrangement by count: nothing for none, `one` to `five` for 1 to 5, `six` with the first six
  /// for more.
  void setUp(const std::vector<platform::graphics::Image>& icons);
#endif
  /// Shows `state` and fills it from `icons` when they are enough. `characterIcon` shows the first
  /// image in the round picture where the library's build does so, and otherwise leaves the
  /// picture to the host (`icon_ci`).
  void setUp(TileIconArrangement state, const std::vector<platform::graphics::Image>& icons);
  /// Shows the container of `state` and hides the other six.
  void set(TileIconArrangement state);

  /// The container `state` shows (`six` for `many`, `charImage` for `characterIcon`).
  platform::ui::View* container(TileIconArrangement state) const;
  /// The image views `state` fills, first image first; none for `characterIcon`.
  std::vector<platform::ui::ImageView*> imageViews(TileIconArrangement state) const;

  /// Keeps the content view over the whole view.
  void layoutSubviews() override;

private:
  void commonInit();
};

} // namespace VELMORA_KIT_NAMESPACE
