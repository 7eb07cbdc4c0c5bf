#pragma once

// The grid of an alert of the `collection` kind: the caller's icons or the palette's colours,
// with exactly one item marked once one was chosen; taps are told to a delegate.

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace quorin_alert {

/// What the grid shows: icons (`Icons`) or the palette's colours (`Colors`).
struct QuorinAlertCollectionIcons {
  std::vector<platform::graphics::Image> images;
};
struct QuorinAlertCollectionColors {};
using QuorinAlertCollectionType = std::variant<QuorinAlertCollectionColors, QuorinAlertCollectionIcons>;

class QuorinAlertCollectionViewDelegate {
public:
  virtual ~QuorinAlertCollectionViewDelegate() = default;
  virtual void QuorinAlertCollectionViewDidSelect(std::int64_t index,
                                                  const QuorinAlertCollectionType& type) = 0;
};

class QuorinAlertCollectionViewCell : public platform::ui::CollectionViewCell {
public:
  explicit QuorinAlertCollectionViewCell(platform::graphics::Rect frame = {});
  void layoutSubviews() override;
  void set(platform::graphics::Color color, bool isSelected);
  void set(const platform::graphics::Image& icon, bool isSelected);

  platform::ui::View* colorView = nullptr;
  platform::ui::ImageView* icon = nullptr;
};

class QuorinAlertCollectionView : public platform::ui::View,
                                  private platform::ui::CollectionViewDataSource,
                                  private platform::ui::CollectionViewDelegate {
public:
  static constexpr const char* cellIdentifier = "quorinAlertCVCell";

  explicit QuorinAlertCollectionView(platform::graphics::Rect frame = {});
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);
  void layoutSubviews() override;

  platform::ui::View* contentView = nullptr;
  bool isDebugging = false;
  /// Held strongly.
  std::shared_ptr<QuorinAlertCollectionViewDelegate> delegate;
  QuorinAlertCollectionType type = QuorinAlertCollectionColors{};
  std::vector<bool> states;
  std::int64_t selected = 0;
  bool shouldRefresh = false;
  platform::ui::CollectionView* list = nullptr;

  /// Hides the grid at once, shows the new content with the selection kept where it fits (else
  /// the first item), and fades it back in.
  void set(QuorinAlertCollectionType type);
  /// Marks the item at `index`; an index outside the content changes nothing.
  void setSelected(std::int64_t index);
  /// A tap on item `index`: marked first, then told to the delegate.
  void didSelect(std::int64_t index);
  /// How many items the content has.
  std::int64_t itemCount() const;

private:
  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& collectionView,
                                      std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& collectionView,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& collectionView,
                       platform::ui::IndexPath indexPath) override;
  static std::int64_t itemCount(const QuorinAlertCollectionType& type);
};

} // namespace quorin_alert
