#pragma once

// One criterion of the filter sheet: a grey panel with soft corners, a title and a tag list of
// options the user switches on and off, with optional icon buttons (select all, deselect all,
// add, settings, information) and a cover button that can be laid over the panel. The block keeps
// its last set-up so that `redraw()` restores it, reads back which options are on, and forwards
// the presses of its buttons and tags to its delegate. The states live in the list: taps, select
// all and deselect all change the list only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/kit/quorin_views.h"
#include "framework/ui/zav_button_list.h"
#include "platform/graphics/color.h"
#include "platform/ui/appearance.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace quorin {

class VLFilterBlockView;

/// Observed, never owned; every requirement does nothing by default.
class VLFilterBlockDelegate {
public:
  virtual ~VLFilterBlockDelegate() = default;
  virtual void VLFilterBlockCoverPressed(VLFilterBlockView& block);
  virtual void VLFilterBlockAddPressed(VLFilterBlockView& block);
  virtual void VLFilterBlockInfoPressed(VLFilterBlockView& block);
  /// After the tag's state changed.
  virtual void VLFilterBlockItemPressed(VLFilterBlockView& block, std::int64_t index,
                                        const std::string& value);
  virtual void VLFilterBlockSettingsPressed(VLFilterBlockView& block);
};

class VLFilterBlockView : public platform::ui::View, private ZAVButtonListDelegate {
public:
  explicit VLFilterBlockView(platform::graphics::Rect frame = {});
  ~VLFilterBlockView() override;

  VLFilterBlockDelegate* delegate = nullptr;
  /// Whether a tap flips a tag in multiple selection; copied to the list.
  bool shouldToggleStates = true;

  // Outlets of the nib "VLFilterBlockView"; the block owns the content view, which owns the rest
  // (Qt parenting).
  platform::ui::View* contentView = nullptr;
  ZAVButtonList* list = nullptr;
  platform::ui::StackView* options = nullptr;
  platform::ui::Button* selectAll = nullptr;
  platform::ui::Button* deselectAll = nullptr;
  platform::ui::Button* titleButton = nullptr;
  platform::ui::Button* add = nullptr;
  platform::ui::Button* settings = nullptr;
  platform::ui::Label* name = nullptr;
  platform::ui::Button* cover = nullptr;
  platform::ui::Button* infoButton = nullptr;
  QuorinStdGryView* backer = nullptr;

  // The caller's numbers and flag; the block does not read them.
  std::int64_t section = 0;
  std::int64_t sheet = 0;
  bool isTogglable = true;

  // The last set-up.
  std::vector<std::string> content;
  std::vector<bool> states;
  std::optional<platform::graphics::Color> color;
  std::vector<platform::graphics::Color> colors;

  /// Icon tints, title colour and panel for the current appearance; runs again on each change.
  void configureDarkMode();
  void debugLayout();
  /// Every state on (off), unless the list is in single selection.
  void selectAllOptions();
  void deselectAllOptions();
  /// The list's states; empty without titles.
  std::vector<bool> getStates() const;
  /// The titles that are on, in order; empty without titles or with states of the wrong count.
  std::vector<std::string> getSelected() const;
  void setCover(bool toFront);
  /// Title, options and states (`states` when their count fits, else all off; else the titles
  /// matching `selected` ignoring letter case; else none, which the list shows as all on), then
  /// the list's modes, the buttons' visibility, and `redraw()`.
  void setUpBlock(const std::string& name, const std::vector<std::string>& content,
                  std::optional<platform::graphics::Color> color,
                  const std::optional<std::vector<platform::graphics::Color>>& colors,
                  const std::optional<std::vector<bool>>& states,
                  const std::optional<std::vector<std::string>>& selected, bool selectOptions,
                  bool settingsOption, bool addOption, bool infoOption, bool singleSelect,
                  bool canToggleSingleOff, bool shouldToggleStates, bool isToggleable);
  /// Hands the last set-up to the list again.
  void redraw();

  platform::graphics::Size intrinsicContentSize() const override;
  bool intrinsicContentSizeDependsOnWidth() const override { return true; }
  platform::graphics::Size sizeThatFits(platform::graphics::Size size) const override;
  void layoutSubviews() override;

private:
  void loadNib();
  void ZAVButtonListPressed(ZAVButtonList& list, const std::string& item, std::int64_t index) override;
  void setAllStates(bool isOn);

  bool isDebugging_ = false;
  platform::ui::AppearanceObservation appearanceObserver_;
};

} // namespace quorin
