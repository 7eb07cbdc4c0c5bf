#pragma once

// The modal filter sheet: a vertical stack of filter blocks, one per criterion, with a reset
// button and an action button below. The presenting screen adds the blocks after presenting
// (`addFilter` needs the loaded view); each time the view disappears, the sheet answers the
// delegate with one entry per stacked view, in block order: the states of its options and the
// titles of those that are on. With `requireFilterPress` only a close through the action button
// answers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/kit/quorin_buttons.h"
#include "framework/ui/vl_filter_block_view.h"
#include "platform/graphics/color.h"
#include "platform/ui/bundle.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view_controller.h"

namespace quorin {

class VLFilterAlert;

/// Observed, never owned; every requirement has an empty default.
class VLFilterAlertDelegate {
public:
  virtual ~VLFilterAlertDelegate() = default;
  /// Never called by the sheet.
  virtual void VLFilterAlertPressed(std::int64_t section, std::int64_t index, std::optional<bool> state);
  virtual void VLFilterAlertFinishedWith(std::int64_t index,
                                         const std::vector<std::vector<std::string>>& selectedStrings);
  virtual void VLFilterAlertFinishedWith(std::int64_t index,
                                         const std::vector<std::vector<bool>>& selectedStates);
  virtual void VLFilterAlertFinishedWith(std::int64_t index,
                                         const std::vector<std::vector<bool>>& selectedStates,
                                         const std::vector<std::vector<std::string>>& selectedStrings);
  /// Never called by the sheet.
  virtual std::optional<std::vector<bool>> VLFilterAlertGetSelectedStatesFor(std::int64_t section);
  /// Never called by the sheet.
  virtual std::optional<std::vector<std::string>> VLFilterAlertGetSelectedStringsFor(std::int64_t section);
  virtual void VLFilterAlertResetPressed(VLFilterAlert& alert);
};

class VLFilterAlert : public platform::ui::ViewController {
public:
  static constexpr const char* nibName = "VLFilterAlert";
  /// This library's bundle, holding the nib "VLFilterAlert".
  static const platform::ui::Bundle* nibBundle();

  VLFilterAlert(std::string nibName, const platform::ui::Bundle* bundle);

  VLFilterAlertDelegate* delegate = nullptr;
  /// The caller's number for this sheet; every answer carries it as `index`.
  std::int64_t tag = 0;
  /// Called each time the view disappears.
  std::function<void()> dismissCompletion;
  bool requireFilterPress = false;

  // Outlets of the nib; the view owns them (Qt parenting). `stack` lies inside `scrollview`.
  platform::ui::StackView* stack = nullptr;
  platform::ui::ScrollView* scrollview = nullptr;
  QuorinButton* actionButton = nullptr;
  QuorinButton* resetButton = nullptr;

  void viewDidLoad() override;
  void viewDidDisappear(bool animated) override;
  void viewWillTransition(platform::graphics::Size size) override;

  /// The reset icon in white, and the sheet's background for the current appearance.
  void setUpView();
  /// A colour, when given, also becomes the button's background.
  void setActionButton(const std::string& title, std::optional<platform::graphics::Color> color);
  /// Appends a block for `options` (none when they are empty); its number is its place in the stack.
  void addFilter(const std::string& name, const std::vector<std::string>& options,
                 const std::optional<std::vector<std::string>>& selected,
                 std::optional<platform::graphics::Color> color,
                 const std::optional<std::vector<platform::graphics::Color>>& colors,
                 const std::optional<std::vector<bool>>& states, bool toggleOption, bool settingsOption,
                 bool infoOption, bool singleSelect, bool canToggleSingleOff, VLFilterBlockDelegate* delegate,
                 bool addOption, bool isToggleable);
  /// Sets block `index` up again in place, keeping its delegate; nothing for an index past the
  /// blocks.
  void updateFilter(std::int64_t index, const std::string& name, const std::vector<std::string>& options,
                    const std::optional<std::vector<std::string>>& selected,
                    std::optional<platform::graphics::Color> color,
                    const std::optional<std::vector<platform::graphics::Color>>& colors,
                    const std::optional<std::vector<bool>>& states, bool toggleOption, bool settingsOption,
                    bool infoOption, bool singleSelect, bool canToggleSingleOff,
                    VLFilterBlockDelegate* delegate, bool addOption, bool isToggleable);
  /// Turns every option of the multiple-selection blocks off, then tells the delegate.
  void resetFilters();
  void filterPressed();
  void resetFilterPressed();

private:
  bool filterWasPressed_ = false;
};

} // namespace quorin
