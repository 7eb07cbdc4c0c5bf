#pragma once

// The monster creator: a home-made monster's stat block on 21 pages (name, description, sizes,
// creature type or a custom race, alignments, armour class, hit points and dice, movement,
// challenge rating and experience, scores, skills, the traits and the four action lists, a
// picture, source and tags), reviewed as a stat-block card and written with the monster writer.
// It can start from any monster, built-in or home-made, and keeps its unfinished work across
// quitting the program. The frame does the rest.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_movement_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_sizes_pane_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_skills_pane_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_wrapping_list_subclass_delegate.h"
#include "app/universal/creator_pages/m_pages.h"
#include "app/universal/forward.h"
#include "framework/models/dnd_monster_races.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_monster_action.h"
#include "framework/models/vl_monster_attribute.h"
#include "framework/rules/dnd_alignment.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_stat_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/graphics/image.h"
#include "platform/services/image_picker.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class NewVLOMonsterCreatorVC : public CreatorScreenOf<CustomPMonster>,
                               public vlo::VLONumberfieldPaneDelegate,
                               public vlo::VLOPickerPaneDelegate,
                               public vlo::VLOWrappingListPaneDelegate,
                               public vlo::VLOStatPaneDelegate,
                               public vlo::VLOListPaneDelegate,
                               public vlo::VLOImageButtonPaneDelegate,
                               public VLOWrappingListSubclassDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(112, 45, 158);

  NewVLOMonsterCreatorVC();

  std::string tempName;
  std::optional<std::string> tempCustomRace;
  std::string tempDescription;
  double tempChallengeRating = 0;
  /// -1: not given.
  std::int64_t tempAC = -1;
  std::int64_t tempHP = -1;
  std::shared_ptr<quorin::VLDice> tempHPDice;
  std::string tempACString;
  std::int64_t tempExperiencePoints = 0;
  quorin::DnDMonsterRaces tempRace = quorin::DnDMonsterRaces::allCases().front();
  std::vector<quorin::VLMonsterAttribute> tempMonsterTraits;
  std::vector<quorin::VLMonsterAction> tempActions;
  /// Empty: the standard text.
  std::string tempLegendaryActionsDescription;
  std::vector<quorin::VLMonsterAction> tempLegendaryActions;
  std::vector<quorin::VLMonsterAction> tempBonusActions;
  std::vector<quorin::VLMonsterAction> tempReactions;
  std::vector<quorin::DnDAlignment> tempAlignments;
  /// Strength to charisma; -1: not given.
  std::vector<std::int64_t> tempStats = std::vector<std::int64_t>(6, 0);
  std::optional<platform::graphics::Image> tempImage;
  bool pictureDidChange = false;
  bool isUsingCustomRace = false;
  std::shared_ptr<VLOSizesPaneWrapper> sizesWrapper = std::make_shared<VLOSizesPaneWrapper>();
  std::shared_ptr<VLOSkillsPaneWrapper> skillsWrapper = std::make_shared<VLOSkillsPaneWrapper>();
  /// Speed, climb, fly, hover, burrow, swim in feet; none set at first.
  std::shared_ptr<VLOMovementPageWrapper> movementWrapper = std::make_shared<VLOMovementPageWrapper>();

  /// The page's position in the form.
  static std::int64_t indexOf(MPages page) { return page.index(); }
  /// The built page; none before the form has built it.
  vlo::VLOPage* page(MPages page) const;
  /// The page's pane when it is a `Pane`.
  template <class Pane>
  Pane* paneOf(MPages page) const;
  /// The number field of the page reads a number.
  bool hasNumber(MPages page) const;

  void updateReview() { refreshReview(); }
  /// Every working value into its pane.
  void reloadAllPanes() { fillPanes(); }
  void updateLegendaryDescriptionStatus();
  void askCustomRace();
  void setCustomRace(const std::optional<std::string>& text);
  void autofillExperiencePoints();
  /// The template list: every monster, built-in and home-made.
  void startFromTemplate();
  void showTemplatePicker(const std::vector<std::shared_ptr<UVLMonster>>& monsters);
  void applyTemplate(const std::shared_ptr<UVLMonster>& monster);

  // The five lists of the stat block.
  void editAction(std::int64_t index, MPages list);
  void editEntryText(std::int64_t index, MPages list);
  void addAttack(MPages list);
  void appendEntry(const std::optional<quorin::VLMonsterAttribute>& entry, MPages list);
  void appendAction(const quorin::VLMonsterAction& action, MPages list);
  void replaceAction(MPages list, std::int64_t index, const quorin::VLMonsterAction& action);
  void applyTextEdit(const std::optional<quorin::VLMonsterAttribute>& entry, MPages list, std::int64_t index);
  void askMoveAction(MPages from, std::int64_t index);
  void askMoveTrait(MPages from, std::int64_t index);
  void moveAction(std::optional<std::int64_t> target, MPages from, std::int64_t index);
  void moveTrait(std::optional<std::int64_t> target, MPages from, std::int64_t index);
  /// The number of entries of a list page; none for another page.
  std::optional<std::int64_t> entryCount(MPages list) const;
  void confirmDelete(MPages list, std::int64_t index);

  // Page buttons.
  void showMonsterTraitChoice();
  void addStandardTrait(std::optional<std::int64_t> index);
  void showActionTypeChoice(MPages list);
  void addAction(std::optional<std::int64_t> choice, MPages list);
  void selectAllAlignments(bool on);
  void confirmResetStats();
  void resetStats();
  void editArmorClassNote();
  void setArmorClassNote(const std::optional<std::string>& note);
  void pickHitPointDice();
  void setHitPointDice(std::shared_ptr<quorin::VLDice> dice);
  void editLegendaryActionsDescription();
  void setLegendaryActionsDescription(const std::optional<std::string>& text);

  // The picture.
  void askImageSource();
  void pickImage(platform::services::ImagePickerSource source);
  void setPicture(const std::optional<platform::graphics::Image>& image);

  // The paged form.
  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  void VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) override;
  void VLOPagesStatusPressed(vlo::VLOPage& page) override;
  void viewDidAppear(bool animated) override;

  // The panes.
  void VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane, std::optional<double> value) override;
  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;
  void VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) override;
  void VLOStatPaneStatsChanged(vlo::VLOStatPane& pane) override;
  void VLOStatsCustomEditRequest(vlo::VLOStatPane& pane, std::int64_t index) override;
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOImageButtonPanePressed(vlo::VLOImageButtonPane& pane, std::int64_t index) override;

  // The page wrappers of movement, sizes and skills.
  void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) override;
  void VLOWrappingListSubclassDidUpdate() override { updateReview(); }
  vlo::VLOPage* VLOWrappingListSubclassPageFor(const std::string& pageName) override;
  platform::ui::NavigationController* VLOWrappingListSubclassNavigationController() override {
    return navigationController();
  }

  /// The largest armour class, hit points, score or speed the store holds (16 bits).
  static constexpr std::int64_t kMostStoredNumber = 32'767;

  /// The score prompt of the ability at `index` (0 strength to 5 charisma).
  void editScore(std::int64_t index);

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::monster; }
  void loadEdited() override;
  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void didStore(platform::store::ManagedObject* stored, bool wasEdit) override;
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::vector<KeptField> keptFields() override;
  void fillOwnPanes() override;

private:
  vlo::VLOPaneRequest makePane(MPages page);
  std::vector<quorin::VLMonsterAction>* actionList(MPages list);
  const std::vector<quorin::VLMonsterAction>* actionList(MPages list) const;
  /// The list page of a pane, by its tag; none for another pane.
  std::optional<MPages> listPageOf(const vlo::VLOPane& pane) const;
  void restoreRace();
  void restoreWrappingList(MPages page);
  void takeNumber(MPages page, vlo::VLONumberFieldPane& pane, std::optional<double> value);
  /// The "Move" prompt over `targets`, the entry's own list `from` highlighted.
  void askMove(const std::vector<MPages>& targets, const std::string& question, MPages from,
               std::function<void(std::optional<std::int64_t>)> chosen);
  void showTraitEditor(const std::optional<quorin::VLMonsterAttribute>& preset, MPages list);
};

} // namespace velmora
