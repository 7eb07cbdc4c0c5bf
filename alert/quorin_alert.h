#pragma once

// The modal alert: a full-host backdrop that dims the host and a body (`QuorinAlertView`) with
// title, subtitle, one content module and bottom buttons. It is built by one of the constructors,
// configured by the setters, shown over the top-most screen with `show` and answers through typed
// completions when it is dismissed with actions (or through the result readers at any time).
//
// Ownership: until shown the caller owns the alert; `show` hands it to the host view (Qt
// parenting), and after its exit animation it leaves the host and deletes itself.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alert/kit/number_pad/quorin_alert_number_pad.h"
#include "alert/quorin_alert_button_cell_state.h"
#include "alert/quorin_alert_button_list_view.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_collection_view.h"
#include "alert/quorin_alert_type.h"
#include "alert/quorin_alert_view.h"
#include "platform/foundation/attributed_string.h"
#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/services/main_queue.h"
#include "platform/ui/hand_to_host.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/view.h"

namespace platform::ui {
class PanGestureRecognizer;
class ViewController;
} // namespace platform::ui

namespace quorin_alert {

class QuorinAlert : public platform::ui::View,
                    public QuorinAlertButtonDelegate,
                    public QuorinAlertButtonListDelegate,
                    public QuorinAlertNumberPadDelegate,
                    public platform::ui::TextFieldDelegate,
                    public platform::ui::PickerViewDataSource,
                    public platform::ui::PickerViewDelegate {
public:
  using Completion = std::function<void()>;
  using NumCompletion = std::function<void(std::optional<std::int64_t>)>;
  using DoubleCompletion = std::function<void(std::optional<double>)>;
  using StringCompletion = std::function<void(const std::string&)>;
  using IntArrayCompletion = std::function<void(const std::vector<std::int64_t>&)>;
  using ButtonCompletion = QuorinAlertButtonView::Completion;

  /// Backdrop alpha once shown, and the motion of showing and leaving.
  static constexpr double kBackdropAlpha = 0.66;
  static constexpr double kBackdropFadeIn = 0.2;
  static constexpr double kBodyEntrance = 0.33;
  static constexpr double kExitDuration = 0.33;
  static constexpr double kExitDamping = 1.0;
  static constexpr double kExitVelocity = 10;
  static constexpr double kEntranceDrop = 5;

  /// An empty alert over `frame`; the constructors below build on it.
  explicit QuorinAlert(platform::graphics::Rect frame);
  QuorinAlert(const std::string& title, const std::string& subtitle, QuorinAlertType type,
              QuorinAlertShape shape, QuorinAlertTheme theme, std::optional<platform::graphics::Color> color);
  QuorinAlert(const std::string& title, const std::string& subtitle,
              std::optional<std::string> previousString, QuorinAlertType type, QuorinAlertShape shape,
              QuorinAlertTheme theme, std::optional<platform::graphics::Color> color);
  QuorinAlert(const std::string& title, const std::string& subtitle,
              std::optional<std::string> previousString, StringCompletion stringCompletion,
              QuorinAlertType type, QuorinAlertShape shape, QuorinAlertTheme theme,
              std::optional<platform::graphics::Color> color);
  QuorinAlert(const std::string& title, const std::string& subtitle, IntArrayCompletion intArrayCompletion,
              QuorinAlertType type, QuorinAlertShape shape, QuorinAlertTheme theme,
              std::optional<platform::graphics::Color> color);
  /// A square, light, orange number prompt.
  QuorinAlert(const std::string& title, const std::string& subtitle, std::optional<std::int64_t> previousInt,
              NumCompletion numCompletion);
  ~QuorinAlert() override;

  // The named entry points: square, light alerts in the default colour, owned by the caller until
  // `present` hands them to their host. Their lists and grids always report to the alert.
  /// A message: the title and the subtitle; the caller adds the bottom buttons.
  static std::unique_ptr<QuorinAlert> message(const std::string& title, const std::string& subtitle);
  /// A question answered in the content of `type` (a text field, a text view, a picker, ...), the
  /// text entry preset with `previous` when given.
  static std::unique_ptr<QuorinAlert> question(const std::string& title, const std::string& subtitle,
                                               QuorinAlertType type,
                                               std::optional<std::string> previous = std::nullopt);
  /// A button list: the caller fills it and sets its completion.
  static std::unique_ptr<QuorinAlert> choice(const std::string& title, const std::string& subtitle);
  /// Shows `alert` (this class or one built on it) as `showUsing` does and gives it to its host; it
  /// frees itself once it has left (on the next turn when there is no host to show it on).
  template <std::derived_from<QuorinAlert> T>
  static T& present(std::unique_ptr<T> alert, platform::ui::ViewController* controller = nullptr) {
    return platform::ui::handToHost(std::move(alert),
                                    [controller](T& shown) { shown.showUsing(controller); });
  }

  // Stored state callers read and write.
  platform::graphics::Color color;
  std::vector<std::vector<std::string>> stringComponents;
  std::vector<std::vector<std::int64_t>> numberComponents;
  std::vector<double> pickerBreakdown;
  QuorinAlertTheme theme = QuorinAlertTheme::light;
  Completion completion;
  NumCompletion numCompletion;
  DoubleCompletion doubleCompletion;
  StringCompletion stringCompletion;
  std::function<void(const std::vector<std::string>&)> stringArrayCompletion;
  IntArrayCompletion intArrayCompletion;
  std::function<void(const std::vector<std::string>&, const std::vector<std::int64_t>&)> multiArrayCompletion;
  std::function<void(const std::vector<bool>&)> boolArrayCompletion;
  std::optional<std::string> titleContent;
  std::optional<std::string> subTitleContent;
  bool shouldToolbarDoneDismissAlert = true;
  bool pickerShowingStrings = true;
  bool emptyProtection = false;
  bool allowNegatives = false;
  bool allowDecimals = false;
  bool dismissOnButtonPressed = true;
  bool allowBackgroundDismiss = true;
  bool performDismissActions = false;

  bool shouldDarkenAlertBackground() const { return shouldDarkenAlertBackground_; }
  /// Black backdrop when true, clear when false, whatever the shape.
  void setShouldDarkenAlertBackground(bool darken);

  platform::ui::View* backgroundView = nullptr;
  QuorinAlertView* view = nullptr;

  // Internal state, readable for tests.
  std::optional<double> keyboardHeightCache() const { return keyboardHeightCache_; }
  bool isKeyboardShowing() const { return isKeyboardShowing_; }
  bool snapped() const { return snapped_; }
  std::optional<QuorinAlertCompletionType> completionType() const { return completionType_; }
  platform::ui::TextField* activeTextField() const { return activeTextField_; }
  bool isObservingTransitions() const { return transitionObserver_.isActive(); }
  /// Whether it has begun to leave its host.
  bool isLeaving() const { return dismissing_; }

  // Presentation and dismissal.
  void show();
  /// On `controller`'s view; without one, as `show()`.
  void showUsing(platform::ui::ViewController* controller);
  /// Animates out and leaves the host; calls no completion. A pending dismiss timer is cancelled.
  void dismiss();
  void set(QuorinAlertShape shape);
  void didTappedOnBackgroundView();
  /// Esc at a desktop over a number field's or a wheel's alert: it closes without handing its entry
  /// or its rows over (where a tap beside it may close it). False for any other alert, which takes
  /// Esc for that tap.
  bool escapePressed();
  void pan(platform::ui::PanGestureRecognizer& sender);
  /// Dismisses `value` seconds later without completions; backdrop taps are ignored from now on.
  void setDismissTimer(double value);
  void addTransitionObserver();
  void removeTransitionObserver();
  void ViewDidTransitionRectToSize();
  void setTextFieldEntryToNumbers();
  void startEditing();

  // Results and completion dispatch.
  /// Hands the answer to the completions; nothing once the alert has begun to leave.
  void dismissActions();
  std::optional<std::vector<bool>> getBoolArrayResult() const;
  std::optional<std::int64_t> getIntResult() const;
  std::optional<double> getDoubleResult() const;
  std::optional<std::vector<std::int64_t>> getIntArrayResult() const;
  std::optional<std::string> getStringResult() const;

  // Title, subtitle and theme.
  void set(const std::string& title);
  void setSubtitle(platform::ui::TextAlignment alignment);
  void fastSet(const std::string& subtitle);
  void setSubtitleText(const std::string& subtitle);
  /// As `setSubtitleText`, measured by its characters; the visible view keeps the styling.
  void set(const platform::foundation::AttributedString& attributedSubtitle);
  void update(const std::string& title, const std::string& subtitle);
  void update(const std::string& title, const platform::foundation::AttributedString& attributedSubtitle);
  void updateSubtitle(const std::string& subtitle);
  void updateTitle(const std::string& title);
  void set(const std::string& title, const std::string& subtitle);
  void set(const std::string& title, const platform::foundation::AttributedString& attributedSubtitle);
  void set(QuorinAlertTheme theme);
  void setButton(QuorinAlertButtonStyle style);

  // Content configuration.
  void set(Completion completion);
  void setAllowBackgroundDismiss(bool allow) { allowBackgroundDismiss = allow; }
  void setImageButton(Completion completion) { set(std::move(completion)); }
  void setImageButton(std::optional<platform::graphics::Image> image);
  void updateImageButton(std::optional<platform::graphics::Image> image);
  void setCollection(NumCompletion numCompletion);
  void setCollection(std::int64_t selected);
  void setCollection(QuorinAlertCollectionType type);
  /// Held strongly by the grid.
  void setCollection(std::shared_ptr<QuorinAlertCollectionViewDelegate> delegate);
  /// A grid item was tapped: a number answer at once, then closing when presses close.
  void QuorinAlertCollectionViewDidSelect(std::int64_t index, const QuorinAlertCollectionType& type);
  void setButton(QuorinAlertButtonDelegate* delegate);
  void setButton(ButtonCompletion completion);
  void setButton(QuorinAlertButtonStyle type, const std::vector<std::string>& titles,
                 const std::vector<platform::graphics::Image>& icons, ButtonCompletion completion);
  void setButton(QuorinAlertButtonStyle type, const std::vector<std::string>& titles,
                 const std::vector<platform::graphics::Image>& icons);
  void setButtonList(NumCompletion numCompletion) { setCollection(std::move(numCompletion)); }
  void setPicker(std::function<void(std::optional<std::vector<std::int64_t>>)> intArrayCompletion);
  void setButtonList(std::function<void(std::optional<std::vector<std::int64_t>>)> intArrayCompletion);
  void setPicker(const std::vector<std::int64_t>& previous);
  void setPicker(std::vector<std::vector<std::string>> strings, std::optional<std::vector<double>> breakdown);
  void setPicker(std::vector<std::vector<std::int64_t>> numbers,
                 std::optional<std::vector<double>> breakdown);
  void setButtonList(QuorinAlertButtonCellState state, std::int64_t index);
  void setButtonListIsCounting(bool isCounting);
  void setButtonListShowMultiplier(bool showMultiplier);
  void setButtonListAutomaticallyTogglesState(bool toggles);
  void setButtonList(QuorinAlertButtonListDelegate* delegate);
  void setButtonList(const std::vector<std::string>& strings,
                     std::optional<std::vector<std::int64_t>> counts);
  void setButtonList(bool canSelectMultiple, std::int64_t numberOfSelections);
  void setButtonListCanSelectSame(bool canSelectSame, std::int64_t numberOfTimes);
  void setButtonListMaxCount(std::int64_t maxCount);
  void setButtonList(const std::vector<double>& numbers);
  void setButtonList(const std::vector<bool>& active);
  void setButtonList(const std::vector<QuorinAlertButtonCellState>& states);
  void setButtonListIndexToTop(std::int64_t index);
  void setButtonListIndexToMiddle(std::int64_t index);
  void setButtonList(const std::vector<platform::graphics::Color>& activeColors,
                     std::optional<platform::graphics::Color> inactive);
  void setButtonList(const std::string& string, std::int64_t forIndex);
  void setButtonList(double number, std::int64_t forIndex);

  // Text entry.
  /// The keys of the number pad; the text field becomes a number field (its pad, its bar, and Return
  /// as the bar's Done).
  void setNumberPad(bool decimals, bool negatives);
  void setTextfield(std::optional<std::string> previousString);
  void setTextfieldString(std::optional<std::string> string) { setTextfield(std::move(string)); }
  void setTextview(std::optional<std::string> previousString);
  void setTextfieldPreviousNum(std::optional<std::int64_t> previousNum);
  void setTextfieldPreviousDouble(std::optional<double> previousDouble);
  void setTextfield(std::function<void(std::optional<std::string>)> stringCompletion);
  void setTextview(std::function<void(std::optional<std::string>)> stringCompletion);
  void setTextfieldNumCompletion(NumCompletion numCompletion);
  void setTextfieldDoubleCompletion(DoubleCompletion doubleCompletion);
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide();
  void toolbarPastePressed();
  void toolbarClearPressed();
  void toolbarDonePressed();
  /// Puts a new number pad in place of the keyboard of `sender`.
  void numPadEditing(platform::ui::TextField& sender);
  static platform::graphics::Size numberPadSize();
  void numberPadPressed(std::int64_t num) override;
  void sendDeleteButtonPressed() override;
  void sendPlusMinusButtonPressed() override;
  void sendDecimalButtonPressed() override;

  // Delegates.
  void pressed(QuorinAlertButton button) override;
  bool textFieldShouldReturn(platform::ui::TextField& field) override;
  void textFieldDidBeginEditing(platform::ui::TextField& field) override;
  void textFieldDidEndEditing(platform::ui::TextField& field) override;
  void pressed(std::int64_t index, QuorinAlertButtonCellState currentState,
               std::optional<QuorinAlertButtonCellState> newState) override;
  std::int64_t numberOfComponentsInPickerView(platform::ui::PickerView& picker) override;
  std::int64_t numberOfRowsInComponent(platform::ui::PickerView& picker, std::int64_t component) override;
  std::optional<std::string> titleForRow(platform::ui::PickerView& picker, std::int64_t row,
                                         std::int64_t component) override;
  platform::ui::View* viewForRow(platform::ui::PickerView& picker, std::int64_t row, std::int64_t component,
                                 platform::ui::View* reusing) override;
  std::optional<double> rowHeightForComponent(platform::ui::PickerView& picker,
                                              std::int64_t component) override;
  std::optional<double> widthForComponent(platform::ui::PickerView& picker, std::int64_t component) override;

  void layoutSubviews() override;

  /// The ready-made alerts.
  struct actions {
    void simpleMessage(const std::string& title, const std::string& subtitle) const;
    void simpleDecision(const std::string& title, const std::string& subtitle, const std::string& yes,
                        const std::string& no, std::function<void(bool)> completion) const;
    void simpleNumberfield(const std::string& title, const std::string& subtitle,
                           std::optional<std::int64_t> previous, NumCompletion completion) const;
    void simpleDecimalField(const std::string& title, const std::string& subtitle,
                            std::optional<double> previous, DoubleCompletion completion) const;
    void simpleTextfield(const std::string& title, const std::string& subtitle,
                         std::optional<std::string> previous,
                         std::function<void(std::optional<std::string>)> completion) const;
    void simpleTextview(const std::string& title, const std::string& subtitle,
                        std::optional<std::string> previous, QuorinAlertShape shape,
                        std::function<void(std::optional<std::string>)> completion) const;
  };

private:
  struct BuildOptions;
  void build(const std::string& title, const std::string& subtitle, const BuildOptions& options);
  // What a constructor wires to the alert besides its text entry: the constructor without a preset
  // text also hears the presses of a button list and the taps of a grid; the others do not.
  enum class ContentWiring : std::uint8_t { text, textListAndGrid };
  void wireContent(QuorinAlertType type, const std::optional<std::string>& previousString,
                   ContentWiring wiring);
  void wireTextKinds(QuorinAlertType type, const std::optional<std::string>& previousString);
  void observeKeyboard();
  std::unique_ptr<platform::ui::View> makeKeyboardToolbar();
  void installToolbar();
  /// Puts `text` (drawn as `styled` when given) into the label or the scrolling view and, for a
  /// message, sizes the body to it.
  void placeSubtitle(const std::string& text,
                     const std::optional<platform::foundation::AttributedString>& styled);
  /// Fades title and subtitle out, sets the new title, lets `placeNewSubtitle` set the subtitle,
  /// fades both back in and re-centres the body.
  void crossFadeHeading(const std::string& title, std::function<void(QuorinAlert&)> placeNewSubtitle);
  void presentOn(platform::ui::View* hostView, double hostHeight, bool shifts);
  // The body was measured for the window's top-most screen; a host of another size (a pane inside
  // the window) measures it again, so it fits.
  void fitBodyTo(platform::graphics::Size host);
  /// Whether the body moves up by half of what the host leaves of the screen's height.
  static bool shiftsBody(platform::ui::ViewController& host);
  void dismissWithActions();
  bool hasNumberField() const;
  /// Return (and Enter with nothing edited) is the bar's Done: a number field, or a text prompt
  /// that hands its text over when it closes (in a text view Return is a new line: there only Enter
  /// with nothing edited).
  bool confirmsWithReturn() const;
  /// A wheel whose rows a tap beside it hands over: Return takes them so, Esc leaves without them.
  bool confirmsWheelBeside() const;
  void snapBack(platform::graphics::Point center);
  platform::ui::TextField* textField() const;
  platform::ui::TextView* textView() const;
  QuorinAlertButtonListView* buttonList() const { return view->buttonListModule; }
  /// The list when `index` names one of its rows; otherwise logs the index and gives null.
  QuorinAlertButtonListView* buttonListRow(std::int64_t index) const;
  /// Moves the body back onto the backdrop's centre over 0.1 seconds.
  void recentreOnBackdrop();
  platform::ui::PickerView* picker() const;
  std::size_t shownComponentCount() const;
  std::optional<std::string> pickerTitle(std::int64_t row, std::int64_t component) const;
  std::vector<std::int64_t> selectedPickerRows() const;

  bool shouldDarkenAlertBackground_ = true;
  std::optional<double> keyboardHeightCache_;
  bool snapped_ = false;
  bool isKeyboardShowing_ = false;
  bool dismissing_ = false;
  std::optional<QuorinAlertCompletionType> completionType_;
  platform::ui::TextField* activeTextField_ = nullptr;
  platform::ui::TextView* activeTextView_ = nullptr;
  platform::foundation::Observation transitionObserver_;
  std::vector<platform::foundation::Observation> keyboardObservers_;
  platform::services::MainQueue::TaskId dismissTimer_ = 0;
};

} // namespace quorin_alert
