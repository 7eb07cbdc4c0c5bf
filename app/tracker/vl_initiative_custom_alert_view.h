#pragma once

// The form in which the game master edits one participant: name, initiative (typed or rolled),
// armour class and cover, current, total and temporary hit points, conditions and row colour, and
// the action buttons (close, card, finish turn, previous, leave combat, attacks). Every change goes
// to the participant at once through the host, `NVLInitiativeAlert`, which holds the participant.

#include "app/services/initiative/initiative_participant.h"
#include "framework/rules/dnd_conditions.h"
#include "platform/foundation/random_source.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// What the editor asks of its host.
class VLInitiativeCustomAlertViewDelegate {
public:
  virtual ~VLInitiativeCustomAlertViewDelegate() = default;
  virtual InitiativeParticipant* editedParticipant() = 0;
  virtual void runUpdateCompletion() {}
  virtual void nameChanged(const std::string& /*name*/) {}
  virtual void initiativeChanged(std::optional<std::int64_t> /*initiative*/, bool /*rolled*/) {}
  virtual void armorClassChanged(std::optional<std::int64_t> /*armorClass*/) {}
  virtual void conditionPressed(quorin::DnDConditions /*condition*/) {}
  virtual void colorPressed(std::int64_t /*index*/) {}
  virtual void closeRequested() {}
  virtual void showCard() {}
  virtual void finishTurnRequested() {}
  virtual void previousRequested() {}
  virtual void leaveCombatRequested() {}
  virtual void attacksRequested() {}
};

class VLInitiativeCustomAlertView : public platform::ui::View,
                                    public platform::ui::TextFieldDelegate,
                                    public platform::ui::ScrollViewDelegate {
public:
  /// The hit-point fields, as the plus, minus and math buttons carry them in their tags.
  enum HitPointField : std::int64_t { current = 0, total = 1, temporary = 2 };
  /// The action buttons, by position.
  enum Action : std::int64_t { close = 0, card = 1, finish = 2, previous = 3, leave = 4, attacks = 5 };
  /// Pulling the form down further than this closes the alert.
  static constexpr double kPullToClose = -50;

  explicit VLInitiativeCustomAlertView(platform::graphics::Rect frame = {});

  /// The host; observed.
  VLInitiativeCustomAlertViewDelegate* delegate = nullptr;
  std::vector<quorin::DnDConditions> activeConditions;
  bool halfCover = false;
  bool threeQuarter = false;

  platform::ui::View* backer = nullptr;
  platform::ui::ScrollView* scrollview = nullptr;
  platform::ui::TextField* name = nullptr;
  platform::ui::TextField* initiativeTF = nullptr;
  platform::ui::Button* rollInitiativeButton = nullptr;
  platform::ui::TextField* armorClassTF = nullptr;
  platform::ui::StackView* coverStack = nullptr;
  /// Half cover, then three-quarters cover.
  std::array<platform::ui::Button*, 2> coverButtons{};
  /// Current, total and temporary hit points, in the order of `HitPointField`.
  std::array<platform::ui::TextField*, 3> hitPointFields{};
  std::array<platform::ui::Button*, 3> plusButtons{};
  std::array<platform::ui::Button*, 3> minusButtons{};
  std::array<platform::ui::Button*, 3> mathButtons{};
  /// One per condition, in the conditions' alphabetical order.
  std::vector<platform::ui::Button*> conditionButtons;
  /// One per colour of the palette, by colour index.
  std::vector<platform::ui::Button*> colorButtons;
  platform::ui::Label* conditionsLabel = nullptr;
  platform::ui::StackView* actionStack = nullptr;
  /// In the order of `Action`.
  std::vector<platform::ui::Button*> actionButtons;

  /// Fills every control from the participant; the host calls it once.
  void load(const InitiativeParticipant& participant);

  void rollInitiativeButtonPressed(
      platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());
  void coverButtonPressed(std::int64_t tag);
  void plusButtonPressed(std::int64_t tag);
  void minusButtonPressed(std::int64_t tag);
  /// "Math": how much to add or subtract on one hit-point field.
  void showMathPrompt(std::int64_t field);
  /// Subtracting from temporary hit points takes what they cannot cover off the current ones.
  void applyMath(bool add, std::int64_t amount, std::int64_t field);
  void conditionTapped(std::size_t index);
  void colorTapped(std::size_t index);
  void actionStackButtonPressed(std::int64_t tag);
  void updateConditionsLabel();
  void updateCoverTitles();

  void textFieldDidBeginEditing(platform::ui::TextField& field) override;
  void textFieldDidEndEditing(platform::ui::TextField& field) override;
  bool textFieldShouldReturn(platform::ui::TextField& field) override;
  void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;

private:
  void setUp();
  platform::ui::StackView& row(platform::ui::StackView& form);
  /// A captioned number field in `row`.
  platform::ui::TextField& numberField(platform::ui::StackView& row, const char* caption);
  void setUpHitPoints(platform::ui::StackView& form);
  void setUpConditions(platform::ui::StackView& form);
  void setUpColors(platform::ui::StackView& form);
  void setUpActions(platform::ui::StackView& form);
  void applyColor(platform::graphics::Color color);
  void updateCoverButtons(std::optional<platform::graphics::Color> color);
  void updateConditionButtons();
  /// Writes a new value of one hit-point field into the field and the participant.
  void setHitPoints(std::int64_t field, std::int64_t value);
  std::int64_t fieldNumber(std::int64_t field) const;

  bool closing_ = false;
  /// What the field being edited showed when editing began: a number field shows it again when
  /// what was typed is no number.
  std::string textBeforeEditing_;
};

} // namespace velmora
