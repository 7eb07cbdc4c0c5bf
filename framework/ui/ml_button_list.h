#pragma once

// The collection-view form of the toggle-tag list: titles as cells of a collection view laid out
// by `QuorinCellLayout` (left aligned), with the tag list's colours and tap rules. It learns its
// height from the layout, writes it into `viewHeight` and asks its delegate to reload the
// surrounding layout when the height changed. It reloads its cells after each size transition.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/kit/kit_colors.h"
#include "framework/ui/quorin_cell_layout.h"
#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/view.h"

namespace quorin {

class MLButtonList;

/// Observed, never owned.
class MLButtonListDelegate {
public:
  virtual ~MLButtonListDelegate() = default;
  /// After each tap on an ordinary tag, once the states have changed.
  virtual void MLButtonListPressed(MLButtonList& list, const std::string& item, std::int64_t index) = 0;
  /// Only while the list has hidden options: a tap on the last tag.
  virtual void MLButtonListPressedLastItem(MLButtonList& list, const std::vector<std::string>& hiddenOptions);
  /// The layout found a height other than the list's own.
  virtual void MLButtonListRequestReload(MLButtonList& list, double height);
};

class MLButtonList : public platform::ui::View,
                     private platform::ui::CollectionViewDataSource,
                     private platform::ui::CollectionViewDelegate,
                     private QuorinCellLayoutDelegate {
public:
  static constexpr const char* cellIdentifier = "cell";

  explicit MLButtonList(platform::graphics::Rect frame = {});
  ~MLButtonList() override;

  std::string fontFamily = "Montserrat";
  double fontSize = 17;
  /// Every cell is this + 8 high.
  double lineHeight = 30;
  /// The titles, one cell each; assigning it reloads nothing.
  std::vector<std::string> content;
  platform::graphics::Color offColor = kOffTagColor;
  MLButtonListDelegate* delegate = nullptr;
  bool shouldChangeState = true;
  bool singleToggle = false;
  bool canToggleSingleOff = false;

  // Outlets of the nib "MLButtonList"; the list owns the content view, which owns the collection
  // view (Qt parenting). `viewHeight` is the list's height constraint, made inactive: an owner that
  // places the list by constraints activates it.
  platform::ui::View* contentView = nullptr;
  platform::ui::CollectionView* collectionView = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> viewHeight;

  /// `fontFamily` at `fontSize`; none when that font is not installed.
  std::optional<platform::graphics::Font> font() const;
  std::optional<bool> hasHiddenOptions() const { return hasHiddenOptionsFlag_; }
  platform::graphics::Color onColor(std::int64_t index) const;

  /// Colours first (a colour for all drops the per-title colours; per-title colours, repeated to
  /// one per title, drop the colour; neither keeps both), then, unless `content` is empty
  /// ("MLButtonList setUp no content"), the titles and states (all on for the wrong count).
  void setUp(const std::vector<std::string>& content, std::optional<platform::graphics::Color> color,
             const std::optional<std::vector<platform::graphics::Color>>& colors,
             const std::vector<bool>& states, bool shouldReload);
  /// Ignored in single selection.
  void toggleAll(bool isOn);
  /// None without titles.
  std::optional<std::vector<bool>> getStates() const;
  void setHeight(double height);
  /// Reloads the cells on a later turn of the main queue.
  void ViewDidTransitionRectToSize();
  /// The content view and its collection view follow the list's bounds.
  void layoutSubviews() override;

private:
  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& view, std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& view,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& view, platform::ui::IndexPath indexPath) override;
  platform::graphics::Size quorinCellLayoutTagSize(QuorinCellLayout& layout, std::int64_t atIndex) override;
  void quorinCellLayoutEstimatedContentSizeDidChange(QuorinCellLayout& layout, double height) override;

  std::vector<bool> states_;
  std::optional<platform::graphics::Color> baseColor_ = kDefaultTagColor;
  std::optional<std::vector<platform::graphics::Color>> colors_ = std::vector<platform::graphics::Color>{};
  std::shared_ptr<QuorinCellLayout> layout_;
  platform::foundation::Observation transitionObserver_;
  bool hasHiddenOptionsFlag_ = false;
};

} // namespace quorin
