#pragma once

// The searchable list picker: a modal over the top-most screen with a title, a search bar, a
// table of rows, cancel and confirm buttons and up to three option buttons. It is filled from
// parallel lists (names, short labels, subtitles, on/off states, colours, counts; only the names
// set the number of rows), configured for single choice, multiple choice with states or counts,
// counts edited by the delegate or reordering, and answers through completions.
//
// Rows keep the position their item had in `all` when the rows were built: every completion
// reports that position, also while filtering and after rows were moved. Changes of a row's state
// or count find the row by that position, never by where the row stands now.
//
// Ownership: as every `VLSearchModal`; the delegate is held weakly, completions strongly (a
// completion that refers to the alert holds it by a guarded pointer).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "framework/ui/vl_loading.h"
#include "framework/ui/vl_search_alert_delegate.h"
#include "framework/ui/vl_search_alert_view.h"
#include "framework/ui/vl_search_modal.h"
#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/ui/appearance.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/nib.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/table_view.h"

namespace quorin {

class QuorinSearchAlertCell;

class VLSearchAlert : public VLSearchModal,
                      public platform::ui::TableViewDataSource,
                      public platform::ui::TableViewDelegate,
                      public platform::ui::SearchBarDelegate {
public:
  using Completion = std::function<void()>;
  using IndexCompletion = std::function<void(std::int64_t)>;
  using States = std::vector<std::optional<bool>>;

  static constexpr double kRowHeight = 50;
  static constexpr double kDimmedAlpha = 0.3;
  static constexpr double kInitialBackdropAlpha = 0.6;

  /// Over the top-most screen's frame; the rows are empty.
  VLSearchAlert();
  VLSearchAlert(std::vector<std::string> values, std::optional<States> states,
                std::optional<std::vector<std::string>> shorts,
                std::optional<std::vector<std::string>> subtitles);
  VLSearchAlert(std::vector<std::string> values, std::optional<States> states,
                std::optional<std::vector<std::string>> shorts,
                std::optional<std::vector<platform::graphics::Color>> colors,
                std::optional<std::vector<std::string>> subtitles,
                std::optional<std::vector<std::int64_t>> numbers);
  /// The fields' defaults and an unwired body; the other constructors build on it.
  explicit VLSearchAlert(platform::graphics::Rect frame);
  ~VLSearchAlert() override;

  bool hasKeyboard = true;
  platform::graphics::Color alertColor = platform::graphics::Color::fromRgb255(241, 90, 37);
  std::weak_ptr<VLSearchAlertDelegate> delegate;
  bool canChangeState = true;
  bool toggleOnNumZero = false;
  bool emptyCell = false;
  /// Kept for hosts and the delegate; the alert never reads it.
  std::optional<std::int64_t> maxNumber;
  bool automaticNumericChangeState = false;
  bool dismissKeyboardOnPress = false;
  std::vector<std::string> all;
  std::optional<std::vector<std::string>> shorts = std::vector<std::string>();
  std::optional<std::vector<std::string>> subtitles = std::vector<std::string>();
  std::optional<States> states = States();
  std::vector<platform::graphics::Color> colors;
  std::optional<std::vector<std::int64_t>> numbers = std::vector<std::int64_t>();
  bool isKeyboardActive = false;

  IndexCompletion indexCompletion;
  IndexCompletion shortCompletion;
  IndexCompletion optionCompletion;
  std::function<void(const std::vector<bool>&)> statesCompletion;
  IndexCompletion detailCompletion;
  Completion dismissCompletion;
  Completion confirmCompletion;
  Completion cancelCompletion;
  std::function<void(const std::vector<std::int64_t>&)> numCompletion;
  std::function<void(std::int64_t, std::int64_t)> reorderCompletion;

  bool hasExpandedCells() const { return hasExpandedCells_; }
  /// Reloads the table.
  void setHasExpandedCells(bool expanded);
  bool canSelectMultiple() const { return canSelectMultiple_; }
  /// Shows the confirm button when true, hides it when false.
  void setCanSelectMultiple(bool canSelectMultiple);
  bool canMoveItems() const { return canMoveItems_; }
  /// Switches the table's reorder handles on or off.
  void setCanMoveItems(bool canMoveItems);

  // Content.
  virtual void updateSearchContentWith(std::vector<std::string> values, std::optional<States> states,
                                       std::optional<std::vector<std::string>> shorts);
  virtual void updateSearchContentWith(std::vector<std::string> values, std::optional<States> states,
                                       std::optional<std::vector<std::string>> shorts,
                                       std::optional<std::vector<platform::graphics::Color>> colors,
                                       std::optional<std::vector<std::string>> subtitles,
                                       std::optional<std::vector<std::int64_t>> numbers);
  /// Rebuilds the rows from the lists and reloads the table.
  virtual void createSearchItems();
  virtual void configureDarkMode();
  virtual void rotated();
  void ViewDidTransitionRectToSize();
  /// Runs the dismiss completion, clears the delegate and animates out; reports no results.
  virtual void cleanDismiss();
  virtual void scrollToCenter(std::int64_t index);
  /// Reports states and counts, runs the dismiss completion, clears the delegate, animates out.
  virtual void confirmActions();
  virtual void set(const std::string& title);
  virtual void setDismissCompletion(Completion completion);
  virtual void setDetailCompletion(IndexCompletion completion);
  virtual void setShortCompletion(IndexCompletion completion);
  /// Also shows the confirm button.
  virtual void setConfirmCompletion(Completion completion);
  virtual void setCancelCompletion(Completion completion);
  virtual void setIndexCompletion(IndexCompletion completion);
  /// Also shows the confirm button.
  virtual void setStatesCompletion(std::function<void(const std::vector<bool>&)> completion);
  /// Also shows the confirm button.
  virtual void setNumCompletion(std::function<void(const std::vector<std::int64_t>&)> completion);
  virtual void setReorderCompletion(std::function<void(std::int64_t, std::int64_t)> completion);
  /// Colour of the buttons and of rows without a colour of their own.
  virtual void setBaseColor(const platform::graphics::Color& color);
  /// The state of every row, in table order.
  virtual States getStates() const;
  /// The count of every row, in table order.
  virtual std::vector<std::optional<std::int64_t>> getNumbers() const;
  /// Sets entry `index` of `states` and the state of the row built from it; nothing when that
  /// entry is absent or outside `states`.
  virtual void update(bool state, std::int64_t index, bool shouldRefresh);
  virtual void refreshTable();
  /// Only a list with one colour per row is taken.
  virtual void setColors(std::vector<platform::graphics::Color> colors);
  /// Shows up to three option buttons titled in order; a press reports the title's position.
  virtual void setOption(const std::vector<std::string>& titles, IndexCompletion completion);
  virtual void updateOption(const std::vector<std::string>& titles);
  virtual void bubblePressed(platform::ui::Control& sender);
  virtual void registerEmptyCell(const platform::ui::Nib& nib, const std::string& reuseIdentifier);
  virtual void didTappedOnBackgroundView();
  virtual void optionPressed(platform::ui::Control& sender);
  void numPressed(platform::ui::Control& sender);
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide();
  void animateOut();

  // The loading overlay: `createLoader` once, then start and stop as often as needed.
  void createLoader();
  void startLoader();
  void stopLoader();
  VLLoading* loader() const { return loader_; }

  /// The search bar holds text: rows come from the matches.
  bool isFiltering() const;

  // Table and search bar.
  std::int64_t numberOfRowsInSection(platform::ui::TableView& tableView, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& tableView,
                                            platform::ui::IndexPath indexPath) override;
  bool canMoveRowAt(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
  void moveRowAt(platform::ui::TableView& tableView, platform::ui::IndexPath source,
                 platform::ui::IndexPath destination) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& tableView,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
  void accessoryButtonTappedForRowWith(platform::ui::TableView& tableView,
                                       platform::ui::IndexPath indexPath) override;
  void textDidChange(platform::ui::SearchBar& searchBar, const std::string& searchText) override;
  void searchBarSearchButtonClicked(platform::ui::SearchBar& searchBar) override;

private:
  struct VLSearchAlertItem {
    std::string name;
    std::optional<std::string> short_;
    std::optional<std::string> subtitle;
    std::optional<bool> state;
    std::optional<std::int64_t> index;
    std::optional<platform::graphics::Color> color;
    std::optional<std::int64_t> num;
    // Lower-cased once when the rows are built, so that typing does not case-map every row.
    std::string searchName;
    std::optional<std::string> searchSubtitle;
  };

  void commonInit();
  void wireBody();
  void observeNotifications();
  void cancelPressed();
  void confirmPressed();
  void completeSearch();
  void closeWithoutResults();
  bool showsEmptyRow() const;
  const std::vector<VLSearchAlertItem>& rows() const;
  /// The item shown in `row`; null when there is none (the empty row, or out of range).
  const VLSearchAlertItem* itemOfRow(std::int64_t row) const;
  /// The entry of `list` built from the same position of `all` as `item`; null when none is.
  static VLSearchAlertItem* entryOf(std::vector<VLSearchAlertItem>& list, const VLSearchAlertItem& item);
  void selectMultiple(std::int64_t row, const VLSearchAlertItem& tapped);
  /// Applies `change` to the item's entry in the rows and, while filtering, in the matches.
  void changeEntry(const VLSearchAlertItem& item, const std::function<void(VLSearchAlertItem&)>& change);
  void dress(QuorinSearchAlertCell& cell, std::int64_t row, const VLSearchAlertItem& item);
  void applyOptionSpacing(bool showsOptions);
  void setOptionTitle(platform::ui::Button& option, const std::string& title);
  void resize(platform::graphics::Size size, bool animated);

  bool hasExpandedCells_ = false;
  bool canSelectMultiple_ = false;
  bool canMoveItems_ = false;
  bool keyboardObserved_ = false;
  std::vector<VLSearchAlertItem> items_;
  std::vector<VLSearchAlertItem> filteredItems_;
  QPointer<VLLoading> loader_;
  platform::foundation::Observation transitionObserver_;
  std::vector<platform::foundation::Observation> keyboardObservers_;
  platform::ui::AppearanceObservation appearanceObserver_;
};

} // namespace quorin
