#pragma once

// The full-window picker of a token's icon and colour: two grids, the chosen entry of each shown
// undimmed. Every tap is reported at once to the delegate, which stores it; a tap on the dimmed
// screen closes the picker.

#include "platform/foundation/notification_center.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class IconSelectionDelegate {
public:
  virtual ~IconSelectionDelegate() = default;
  /// One of the two is given: the icon's id, or the colour's position.
  virtual void iconSelectionChanged(std::optional<std::int64_t> iconIndex,
                                    std::optional<std::int64_t> colorIndex) = 0;
};

class IconSelectionAlert : public platform::ui::View,
                           public platform::ui::CollectionViewDataSource,
                           public platform::ui::CollectionViewDelegate {
public:
  static constexpr double kShownAlpha = 0.66;

  /// Positions from a stored or imported token may lie outside the grids: they are clamped to the
  /// nearest entry, never used to index.
  IconSelectionAlert(std::int64_t iconIndex, std::int64_t colorIndex);
  ~IconSelectionAlert() override;

  /// A new picker over the key window's root screen, owned by that screen's view until it leaves.
  static IconSelectionAlert& make(std::int64_t iconIndex, std::int64_t colorIndex);

  platform::ui::View* backgroundView = nullptr;
  platform::ui::View* dialogView = nullptr;
  /// Observed, never owned.
  IconSelectionDelegate* delegate = nullptr;
  platform::ui::CollectionView* iconCV = nullptr;
  platform::ui::CollectionView* colorCV = nullptr;
  std::vector<bool> highlightedIconStates;
  std::vector<bool> highlightedColorStates;
  std::int64_t selectedIconIndex = -1;
  std::int64_t selectedColorIndex = -1;

  void show(bool animated);
  void dismiss(bool animated);
  void didTappedOnBackgroundView();

  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& collection,
                                      std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& collection,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& collection, platform::ui::IndexPath indexPath) override;
  void layoutSubviews() override;

private:
  platform::ui::CollectionView& addGrid(std::shared_ptr<platform::ui::CollectionViewFlowLayout>& layout);
  platform::ui::Label& addTitle(const char* text);
  platform::graphics::Point belowScreen() const;

  platform::ui::Label* iconTitle_ = nullptr;
  platform::ui::Label* colorTitle_ = nullptr;
  std::shared_ptr<platform::ui::CollectionViewFlowLayout> iconLayout_;
  std::shared_ptr<platform::ui::CollectionViewFlowLayout> colorLayout_;
  platform::foundation::Observation transitionObserver_;
};

} // namespace velmora
