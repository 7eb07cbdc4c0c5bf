#pragma once

// The quick-roll composer: the view inside the quick-roll modal where the user builds a roll from
// components, rolls it and reads the outcome on the result card. Two states: editing (the list of
// components) and results (the card). The model rules (admission, order, groups, evaluation) are in
// app/services/quick_rolls; this view asks for values, shows messages and draws.

#include "app/services/quick_rolls/quick_roll_evaluation.h"
#include "app/services/quick_rolls/quick_roll_rules.h"
#include "app/ui/quick_rolls/vl_quick_roll_particles_view.h"
#include "app/ui/quick_rolls/vl_quick_roll_protocols.h"
#include "app/ui/quick_rolls/vl_quick_roll_results_view.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "platform/foundation/random_source.h"
#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorin_alert {
enum class QuorinAlertButton : std::uint8_t;
}

namespace velmora {

class VLQuickRollAlertView : public platform::ui::View,
                             public platform::ui::TableViewDataSource,
                             public platform::ui::TableViewDelegate {
public:
  static constexpr double kRowHeight = 44;

  explicit VLQuickRollAlertView(platform::graphics::Rect frame = {});
  ~VLQuickRollAlertView() override;

  /// The components in row order; kept sorted after every addition.
  QuickRollObjects objects;
  platform::graphics::Color color{241.0 / 255, 90.0 / 255, 37.0 / 255};
  /// The colour of the second group's rows, when set.
  std::optional<platform::graphics::Color> color2 =
      platform::graphics::Color(182.0 / 255, 36.0 / 255, 13.0 / 255);
  /// The modal holding the composer; observed.
  VLQuickRollAlertViewDelegate* delegate = nullptr;
  bool canUpdateRoll = true;
  bool isDebugging = false;
  bool showingResults = false;
  bool canReroll = true;
  bool canEditName = true;
  /// Where the dice and d20s of a roll come from.
  platform::foundation::RandomSource* randomSource = &platform::foundation::RandomSource::standard();

  // Outlets of the nib "VLQuickRollAlertView"; the composer owns them through `contentView`.
  platform::ui::View* contentView = nullptr;
  platform::ui::TableView* table = nullptr;
  platform::ui::Label* subtitle = nullptr;
  platform::ui::Label* title = nullptr;
  quorin::QuorinButton* add = nullptr;
  quorin::QuorinButton* roll = nullptr;
  quorin::QuorinButton* reset = nullptr;
  platform::ui::Button* menu = nullptr;
  quorin::QuorinButton* trash = nullptr;
  quorin::QuorinSoftRoundView* alertBacker = nullptr;
  quorin::QuorinButton* saveRoll = nullptr;
  platform::ui::View* backer = nullptr;
  VLQuickRollResultsView* results = nullptr;
  VLQuickRollParticlesView* confetti = nullptr;
  platform::ui::Button* dismissButton = nullptr;

  void commonInit();
  void updateColors();
  void layoutSubviews() override;

  // The composer's states and buttons.
  void updateButtons();
  void showResultsPanel();
  void resetToEditing();
  /// Skulls or confetti; a given number of seconds stops them then, unless a later roll started
  /// its own animation meanwhile.
  void showSkulls(std::optional<double> stopAfter);
  void showConfetti(std::optional<double> stopAfter);
  void hideConfetti();
  /// The animation running now.
  QuickRollCelebration celebration() const { return celebration_; }

  // The actions of the buttons.
  void dismissPressed();
  void didTappedOnBackgroundView();
  /// Rolls the list, or says that it is empty (the roll button).
  void rollPressed();
  void showAddMenu();
  void confirmClear();
  void confirmSave();
  void openSavedRollMenu();
  void editTitle() {}
  /// The multiplier or critical threshold of the row whose index is the button's tag.
  void editComponentValue(const platform::ui::View& sender);

  // Rolling.
  QuickRollGroupValues groupValues(std::int64_t group, bool isCritical);
  std::optional<VLQuickRollGroupResult> evaluate(std::int64_t group, bool isCritical);
  void showResults();

  // Roll groups.
  std::array<std::optional<DnDQuickRollTypes>, 2> getUnmappedObjectTypes() const;
  std::vector<DnDQuickRollTypes> getMappedObjectTypes() const;
  std::int64_t nextFreeRollIndex() const;
  std::optional<std::int64_t> rollIndex(DnDQuickRollTypes kind) const;

  // Adding components (each flow ends in an addition or a message).
  QuickRollAdmission canAdd(DnDQuickRollTypes kind) const;
  void showAddFailure(QuickRollAddFailure reason);
  void sortObjects();
  void addComponent(std::optional<DnDQuickRollTypes> kind);
  void addMainRoll(DnDQuickRollTypes kind);
  void addAdvantageOrDisadvantage(DnDQuickRollTypes kind);
  void addCritical();
  void addDice(std::shared_ptr<quorin::VLDiceRoll> dice);
  void addDice(std::shared_ptr<quorin::VLDiceRoll> dice, std::optional<std::int64_t> group);
  void addProficiencyBonus(std::optional<std::int64_t> bonus);
  void addCharacterLevel(std::optional<std::int64_t> level);
  void addInitiativeModifier(std::optional<std::int64_t> modifier, std::int64_t group);
  void addClassLevel(std::int64_t level, const std::optional<std::string>& className);
  void addAbilityModifier(std::optional<quorin::DnDStats> stat, std::optional<std::int64_t> modifier);
  void addSavingThrowModifier(std::optional<quorin::DnDStats> stat, std::optional<std::int64_t> modifier);
  void addSkillModifier(std::optional<quorin::DnDSkills> skill, std::optional<std::int64_t> modifier);
  void askFlatNumber();
  void addFlatNumber(std::optional<std::int64_t> number);
  /// Asks which group a new component is summed with; no answer drops it.
  void chooseRoll(std::shared_ptr<VLQuickRollObject> component);
  void addToRoll(std::shared_ptr<VLQuickRollObject> component, std::optional<std::int64_t> group);

  // Rows.
  void showOptions(platform::ui::IndexPath indexPath);
  void handleOption(quorin_alert::QuorinAlertButton button,
                    const std::shared_ptr<VLQuickRollObject>& component, platform::ui::IndexPath indexPath);
  std::int64_t numberOfRowsInSection(platform::ui::TableView& tableView, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& tableView,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& tableView,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;

private:
  void addAndShow(std::shared_ptr<VLQuickRollObject> component);
  void showError(const std::string& message);
  void startCelebration(QuickRollCelebration kind, std::optional<double> stopAfter);
  void applyTitleAfterClear();
  void layOutBody();

  QuickRollCelebration celebration_ = QuickRollCelebration::none;
  // Each animation has its number; a pending stop only stops the animation it was scheduled for.
  std::uint64_t celebrationNumber_ = 0;
};

} // namespace velmora
