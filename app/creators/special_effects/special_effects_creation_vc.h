#pragma once

// The special-effect creator: one effect of one kind for a home-made feature, built on the
// creator frame from the pages of its kind and sub-kind, checked, and handed back to the opener's
// receiver before the screen unwinds to it. Everything that differs by kind is a row of the kind
// table (special_effect_kinds.h) or of the page lists; the screen itself holds the panes.

#include "app/creators/special_effects/special_effect_kinds.h"
#include "app/creators/special_effects/special_effect_values.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/special_effects_receiver.h"
#include "app/universal/effects/cse_pages.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_wrapping_list_pane.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class SpecialEffectsCreationVC : public CreatorScreen,
                                 public SpecialEffectOrderReceiver,
                                 public CustomCreationDelegate,
                                 public vlo::VLOPickerPaneDelegate,
                                 public vlo::VLOWrappingListPaneDelegate,
                                 public vlo::VLOListPaneDelegate,
                                 public vlo::VLONumberfieldPaneDelegate,
                                 public vlo::VLOCardPaneDelegate {
public:
  static constexpr auto kCreationColor =
      platform::graphics::Color(0.9450980392156862, 0.35294117647058826, 0.1450980392156863);

  SpecialEffectsCreationVC();

  using CreatorScreen::receive;
  void receive(SpecialEffectOrder order) override;

  /// The working values of the effect.
  SpecialEffectValues values;
  /// The pages of the kind, in order.
  const std::vector<CSEPages>& effectPages() const { return effectPages_; }
  /// The choices of the level picker.
  const std::vector<std::int64_t>& levels() const { return levels_; }
  /// Whether the screen edits an effect the opener handed over.
  bool isEditing() const { return order_.previous.has_value(); }
  /// The effect the values describe now, or "ERROR : " and the kind name.
  std::string reviewText() const;
  /// The checks of the kind, then the hand-over and the way back to the opener.
  void validateAndSave();

  void viewDidAppear(bool animated) override;
  void confirmLeave() override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;
  void VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) override;
  /// The special-circumstances page shows its note on the status button.
  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  void VLOPagesStatusPressed(vlo::VLOPage& page) override;
  /// The note editor of the special circumstances.
  void editSpecialCircumstancesNote();
  /// "📝 Note: " and the note, or "None" when it is blank.
  std::string specialCircumstancesStatus() const;

  // The panes.
  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;
  void VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) override;
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane, std::optional<double> value) override;
  void VLOCardPanePressed(vlo::VLOCardPane& pane) override;

  // The pickers: each fetches its content, shows what is chosen, and stores the choice in
  // `values`; a picker with "Create New" keeps what is on so far and opens the child creator.
  void selectLanguages();
  void selectFreeFeature();
  void selectSelectionGroup();
  void selectRaces();
  void selectSubraces();
  void selectCasters();
  void selectSchools();
  void selectSpellLevels();
  void selectCustomSpells();
  /// The equipment the kind allows; a replaced damage names one weapon only ("Oops").
  void selectEquipment();
  void selectFeats();
  /// The dice picker on the roll at `index`, or for a new roll.
  void editDice(std::optional<std::size_t> index);
  /// The equation that a template makes: "<ability> Save", 8 + proficiency bonus + its modifier.
  void applyEquationTemplate(std::optional<std::int64_t> index);
  /// "Clear" of a list page, after a "Yes".
  void askClear(CSEPages page);

  /// The content a child creator opens on; none opens it empty.
  UVLObjectPtr targetObject;
  /// Opens the child creator of `segue` on `edited`.
  void openChild(DnDSegue segue, UVLObjectPtr edited);

  // What the child creators hand back.
  void didCreateLanguage(const UVLObjectPtr& language) override;
  void didCreateFeature(const UVLObjectPtr& feature) override;
  void didCreateWeapon(const UVLObjectPtr& weapon) override;
  void didCreateArmor(const UVLObjectPtr& armor) override;
  void didCreateSelectionGroup(const UVLObjectPtr& group) override;
  void didCreate(const UVLSpell& spell) override;
  void didCreateEquipment(const UVLObjectPtr& item) override;
  void didUpdateChildObject() override;

  /// A page of choices on a wheel: its rows, the row of the stored value (none: not among them)
  /// and what choosing a row stores.
  struct ChoicePage {
    std::function<std::vector<std::string>()> rows;
    std::function<std::optional<std::int64_t>()> current;
    std::function<void(std::int64_t)> choose;
  };
  /// A page of toggled buttons: their titles, which are on, what a press stores, and whether only
  /// one may be on.
  struct TogglePage {
    std::function<std::vector<std::string>()> titles;
    std::function<std::vector<bool>()> on;
    std::function<void(std::int64_t, bool)> toggle;
    std::function<bool()> onlyOne;
  };
  /// A page of rows: their items, a press and the delete icon.
  struct RowsPage {
    std::function<std::vector<vlo::VLOListPaneItem>()> items;
    std::function<void(std::int64_t)> press;
    std::function<void(std::int64_t)> remove;
  };

protected:
  std::vector<CreatorPage> makePages() override;
  platform::store::ManagedObject* editedObject() const override { return nullptr; }
  bool adoptEdited(platform::store::ManagedObject*) override { return false; }
  std::optional<CreatorProblem> problem() override { return std::nullopt; }
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void leave() override;
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  void fillOwnPanes() override;

private:
  void setUpPages();
  std::optional<CSEPages> pageOf(std::int64_t tag) const;
  std::optional<std::int64_t> indexOf(CSEPages page) const;
  bool has(CSEPages page) const { return indexOf(page).has_value(); }
  bool isKind(CFPages kind) const { return values.kind == kind; }
  vlo::VLOPaneRequest makePane(CSEPages page);
  std::vector<std::string> buttonsOf(CSEPages page) const;
  void pressed(CSEPages page, vlo::VLOPageButton type);
  std::function<bool()> visibilityOf(CSEPages page);
  void refuse(const EffectRefusal& refusal);
  void refreshChoice(CSEPages page);
  void refreshToggles(CSEPages page);
  void refreshRows(CSEPages page);
  void refreshMultiplierButton(CSEPages page);
  void refreshSpeedFields();
  void refreshCard(CSEPages page);
  void presentObjectPicker(const UVLObjectList& offered, const UVLObjectList& selected,
                           std::optional<DnDSegue> createNew, std::function<void(const UVLObjectList&)> take);
  void presentSelection(const UVLObjectList& offered, const UVLObjectList& selected,
                        const std::optional<std::string>& title,
                        std::function<void(const UVLObjectList&)> take);
  void presentSinglePicker(const UVLObjectList& offered, const UVLObjectPtr& selected,
                           std::optional<DnDSegue> createNew, std::function<void(const UVLObjectPtr&)> take);
  /// A content card with "Edit" when `edit` names a creator (it opens on `target`), or the trash
  /// action when `trash` is given.
  void showItemCard(std::unique_ptr<quorin::QuorinCardAlert> card, std::optional<DnDSegue> edit,
                    UVLObjectPtr target, std::function<void()> trash);
  void showRowCard(CSEPages page, std::int64_t index);
  void addEquipment(UVLEquipment piece);
  void explainSpecialCircumstances();
  void refreshSpecialCircumstancesStatus();
  void showEquationTemplates();
  /// The multiplier prompt; `store` takes the entry rounded to the nearest quarter (0 for less than
  /// an eighth). With `trash` the prompt has a trash button that runs it.
  void askMultiplier(const std::string& question, double current, std::function<void(double)> store,
                     std::function<void()> trash = {});
  void changed();
  void buildChoicePages();
  // The wheel pages whose rows are not fixed, one each.
  ChoicePage levelChoice();
  ChoicePage pointsChoice();
  ChoicePage minimumScoreChoice();
  ChoicePage maximumScoreChoice();
  ChoicePage numberOfStatsChoice();
  ChoicePage speedTypeChoice();
  void buildTogglePages();
  void buildRowsPages();
  // The list pages, one each.
  RowsPage statsMultipliersListRows();
  RowsPage groupTypeRows();
  RowsPage sameAsSpeedRows();
  RowsPage standardEquipmentButtonsRows();
  RowsPage languagesRows();
  RowsPage diceRows();
  RowsPage customEquipmentListRows();
  RowsPage customSpellListRows();
  RowsPage raceRows();
  RowsPage subraceRows();
  RowsPage customFeatsListRows();
  RowsPage standardSpellListRows();
  /// A press on the delete icon of a row of `list`, shown on `page`.
  template <class List>
  std::function<void(std::int64_t)> removing(List& list, CSEPages page);
  std::vector<std::int64_t> pointsChoices() const;

  SpecialEffectOrder order_;
  const SpecialEffectKindRow* row_ = nullptr;
  std::vector<CSEPages> effectPages_;
  std::vector<std::int64_t> levels_;
  std::vector<std::int64_t> points_;
  std::vector<std::int64_t> unlimited_;
  std::map<CSEPages::Case, ChoicePage> choicePages_;
  std::map<CSEPages::Case, TogglePage> togglePages_;
  std::map<CSEPages::Case, RowsPage> rowsPages_;
};

} // namespace velmora
