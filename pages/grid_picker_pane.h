#pragma once

// What the icon and colour picker panes share: a grid of `VLOCollectionCell`s in one section, one
// selection flag per shown item (exactly one on), and a tap that tells the delegate first and then
// selects the tapped item.

#include <cstdint>
#include <string_view>
#include <vector>

#include "pages/vlo_collection_cell.h"
#include "pages/vlo_pane.h"
#include "platform/ui/collection_view.h"

namespace vlo {

class GridPickerPane : public VLOPane,
                       public platform::ui::CollectionViewDataSource,
                       public platform::ui::CollectionViewDelegate {
public:
  static constexpr const char* kCellIdentifier = "collectionCell";

  ~GridPickerPane() override;

  // Outlets of the pane's nib; the pane owns them (Qt parenting).
  platform::ui::CollectionView* picker = nullptr;
  platform::ui::View* contentView = nullptr;
  /// One flag per shown item.
  std::vector<bool> states;

  /// Selects exactly the item at `index` without telling the delegate; out of range logs and
  /// changes nothing.
  void setActive(std::int64_t index);

  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& collectionView,
                                      std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& collectionView,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& collectionView,
                       platform::ui::IndexPath indexPath) override;
  void layoutSubviews() override;

protected:
  /// Loads the nib `nibName` with `itemCount` flags, the first on.
  GridPickerPane(platform::graphics::Rect frame, std::string_view nibName, std::size_t itemCount,
                 std::string_view outOfRangeLine);

  /// `count` flags with only `index` on.
  static std::vector<bool> onlySelected(std::size_t count, std::int64_t index);
  virtual std::int64_t itemCount() const = 0;
  virtual void configure(VLOCollectionCell& cell, std::int64_t item, bool isSelected) const = 0;
  virtual void tellDelegate(std::int64_t item) = 0;

private:
  std::string_view outOfRangeLine_;
};

} // namespace vlo
