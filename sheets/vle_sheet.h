#pragma once

// One sheet: a table with one row per element, grouped in numbered sections, a row of action
// buttons along the bottom, two backing views, a loading cover and, on request, confetti. Callers
// fill it section by section (kind, optional row height, content dictionary) and redraw it; every
// press and edit on an element goes to one VLESheetDelegate, naming the sheet by its tag.
//
// Invariants: `elements` never holds a `textbox` without a "title" text; the table's rows are
// those of `elements` after each reload (`isConsistent`).

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <QPointer>

#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/confetti_view.h"
#include "platform/ui/control.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view.h"
#include "sheets/vle_action_type.h"
#include "sheets/vle_content.h"
#include "sheets/vle_description.h"
#include "sheets/vle_element.h"
#include "sheets/vle_sheet_delegate.h"
#include "sheets/vle_title.h"

namespace vle {

class VLESheetDataSource;
// Held by pointer only: its header names the library's own build of the kit.
class VLELoading;

/// One element of a sheet: its kind, its row height (none: the row sizes itself) and its content.
struct VLESheetEntry {
  VLEElement type;
  std::optional<double> height;
  VLEContent content;
};

/// A container of sheets with a header above them (the multi-sheet pager); a sheet placed in one,
/// five superviews up, fills the height below the header.
class VLESheetPager {
public:
  virtual ~VLESheetPager() = default;
  /// The header's height in points.
  virtual double headerHeightConstant() const = 0;
};

/// An action button with its own background and highlight colour (none: the defaults).
using VLEActionWithColors = std::tuple<VLEActionType, std::optional<platform::graphics::Color>,
                                       std::optional<platform::graphics::Color>>;

class VLESheet : public platform::ui::View, public VLETitleDelegate, public VLEDescriptionDelegate {
public:
  explicit VLESheet(platform::graphics::Rect frame = {});
  /// A sheet with a zero frame, its delegate and that many empty sections.
  VLESheet(VLESheetDelegate* delegate, std::int64_t numberOfSections);
  ~VLESheet() override;

  platform::foundation::Observation transitionObserver;
  WeakDelegate<VLESheetDelegate> delegate;
  std::vector<std::vector<VLESheetEntry>> elements{1};
  /// Set by `configureSheet` when the count changed; the sheet itself does not read it.
  bool didChangeSections = false;
  std::int64_t numberOfSections = 1;
  bool shouldAttemptToCacheOnEmpty = true;
  /// The table's bottom inset while no keyboard shows: 80 once a page of actions is added.
  double originalBottomInset = 0;
  bool isDebugging = false;
  QPointer<platform::ui::ConfettiView> confetti;
  // Parts of the nib "VLESheet"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::TableView* table = nullptr;
  platform::ui::View* topBacker = nullptr;
  platform::ui::View* bottomBacker = nullptr;
  platform::ui::StackView* actionStack = nullptr;
  VLELoading* loader = nullptr;

  bool hideBackers() const { return hideBackers_; }
  /// Hides or shows both backers.
  void setHideBackers(bool hide);
  bool isEditingCells() const { return isEditingCells_; }
  /// Puts the table into or out of editing.
  void setIsEditingCells(bool editing);

  // Sections and elements. Nothing here redraws unless it says so.

  void configureSheet(VLESheetDelegate* delegate, std::int64_t numberOfSections);
  /// Keeps the first `numberOfSections` sections (dropping the rest and reloading), or appends empty
  /// ones up to that count (without reloading).
  void configureSections();
  /// Appends an element. A `textbox` without a "title" text is skipped; a section that does not
  /// exist logs "VLESheet addElement " and the section. Counted kinds and most others store the
  /// default height when none is given; `custom`, `description`, `textbox` and `tableRow` keep the
  /// given one (none sizes the row to its content); `customFullScreen` stores the full-screen height.
  void addElement(std::int64_t section, const VLEElement& type, std::optional<double> height,
                  VLEContent content);
  void addElementKeyContent(std::int64_t section, const VLEElement& type, std::optional<double> height,
                            const VLEKeyContent& keyContent);
  /// Inserts before the existing element `at` and reloads; anything out of range does nothing.
  void insertElement(std::int64_t section, std::int64_t at, const VLEElement& type,
                     std::optional<double> height, VLEContent content);
  /// Replaces the element's content, or writes each given key into it, then reloads its row (and
  /// the whole table when asked). Positions out of range and no content do nothing.
  void update(std::int64_t section, const std::optional<VLEContent>& content, std::int64_t atElement,
              bool shouldReplace, bool reloadData);
  void updateKeyContent(std::int64_t section, const std::optional<VLEKeyContent>& keyContent,
                        std::int64_t atElement, bool shouldReplace, bool reloadData);
  /// Replaces each named element's content, then reloads those rows together.
  void updateMultiple(std::int64_t section,
                      const std::vector<std::pair<std::int64_t, VLEContent>>& contentElementPairs);
  /// Removes one element and reloads; out of range does nothing.
  void removeElement(std::int64_t section, std::int64_t at);
  /// Empties a section without reloading; a section beyond the last logs "clearElements section mismatch".
  void clearElements(std::int64_t section);
  /// Clears the section, adds each element in order and reloads.
  void refreshSheetUsing(std::int64_t section, const std::vector<VLESheetEntry>& content);
  /// Reloads the whole table (the section is not used).
  void redraw(std::int64_t section);
  void redrawAll();

  // Views and navigation.

  /// The element view of a row on screen; none for other rows, spacers and failed look-ups (each
  /// logged).
  platform::ui::View* getElementView(std::int64_t in, std::int64_t at);
  /// Scrolls the row to the middle (animated unless `blink`), then flashes it with a red border.
  void goTo(std::int64_t section, std::int64_t element, bool blink);
  /// The pager five superviews up; none when there is none.
  VLESheetPager* parent() const;
  /// The height a `customFullScreen` row takes: the pager's height below its header and above the
  /// bottom safe area, or the sheet's own height outside a pager.
  double fullScreenHeight() const;

  // Action buttons.

  /// One button per action with one background (the last page's, else the slate) and highlight.
  void addPage(const std::vector<VLEActionType>& actions,
               std::optional<platform::graphics::Color> buttonColor,
               std::optional<platform::graphics::Color> highlightColor);
  /// One button per action with its own colours (orange red and white when none).
  void addPage(const std::vector<VLEActionWithColors>& actionsArray);
  void updateActionColor(const platform::graphics::Color& color);
  void setActionStack(bool isHidden);
  /// Reports section -1, element -1 and the button's position.
  void actionButtonPressed(platform::ui::Control& sender);

  // Appearance and state.

  void configureDarkMode();
  void updatePageWith(const platform::graphics::Color& color);
  void setIsScrollEnabled(bool enabled);
  void setToOriginalContentInset();
  /// On the main queue: starts the cover ("Loading...", "One moment please...") and stops touches.
  void startLoader();
  /// On the main queue: fades the cover out and takes touches again at once.
  void stopLoader();
  void startConfetti();
  void stopConfetti();
  /// Reloads the table on the main queue.
  void ViewDidTransitionRectToSize();
  void layoutSubviews() override;
  /// The table's counts match `elements`.
  bool isConsistent() const;

  // What element views report; each goes to the delegate with the view's section and row.

  void VLETitleCoverPressed(VLETitle& title) override;
  void VLETitleActionPressed(VLETitle& title) override;
  void VLEDescriptionPressed(VLEDescription& description) override;
  /// The shared path of every element report.
  void reportInteraction(const VLEElementView& view, std::optional<std::int64_t> secondaryIndex);
  /// Stores the edited text under "content" (a number field keeps the whole number's decimal text
  /// and ignores values that are neither text nor whole number), then reports the value as received.
  void VLEEditableTextfieldDidEndEditing(const VLEElementView& textfield, bool isNumberfield,
                                         const std::optional<VLEValue>& value);
  /// Reports the text; the content is not changed.
  void VLEEditableTextboxDidEndEditing(const VLEElementView& textbox,
                                       const std::optional<std::string>& value);
  /// Logs the row and, 0.2 s later, scrolls it to the top.
  void VLEEditableTextboxDidBeginEditing(const VLEElementView& textbox);

private:
  void commonInit();
  void observeTransitions();
  void applyAppearance();
  bool hasElement(std::int64_t section, std::int64_t at) const;
  platform::ui::View& backerTarget() const;
  struct ActionButton {
    VLEActionType action;
    platform::graphics::Color background;
    std::optional<platform::graphics::Color> highlight;
  };
  void replaceActions(const std::vector<ActionButton>& buttons);

  std::unique_ptr<VLESheetDataSource> dataSource_;
  platform::ui::AppearanceObservation appearance_;
  bool hideBackers_ = true;
  bool isEditingCells_ = false;
};

} // namespace vle
