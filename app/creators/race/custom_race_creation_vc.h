#pragma once

// The race creator: a home-made race on nineteen pages (name, description, edition, name
// generators, fixed and choosable ability bonuses, ages, sizes, height and weight with their dice,
// movement, free and choosable skills, features, languages, subraces, colour, source and tags),
// reviewed and written with the race writer in one save. The 2024 edition and the number of chosen
// skills hide pages. It can start from any race, built-in or home-made, hands new languages,
// features and subraces to their creators and takes them back, and keeps its unfinished work
// across quitting the program. The frame does the rest.

#include "app/creators/race/race_ability_bonus_list.h"
#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_movement_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_sizes_pane_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_skills_pane_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_wrapping_list_subclass_delegate.h"
#include "app/universal/creator_pages/cust_r_page.h"
#include "app/universal/forward.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/races/vl_ability_boost.h"
#include "framework/models/vl_dice.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_picker_pane.h"
#include "platform/ui/subview_search.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class Segue;
}

namespace velmora {

class CustomRaceCreationVC : public CreatorScreenOf<CustomPRace>,
                             public vlo::VLOPickerPaneDelegate,
                             public vlo::VLOListPaneDelegate,
                             public vlo::VLOColorPickerPaneDelegate,
                             public VLOWrappingListSubclassDelegate,
                             public CustomCreationDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(112, 45, 158);
  /// The largest number a 16-bit stored field holds (bonuses, speeds, feet).
  static constexpr std::int64_t kMostStoredNumber = 32'767;

  CustomRaceCreationVC();

  std::string tempName;
  std::string tempDescription;
  std::int64_t tempNumSkills = 0;
  std::int64_t tempColor = 0;
  /// Strength, dexterity, constitution, intelligence, wisdom, charisma.
  std::array<std::int64_t, 6> tempFreeAbilityBonuses{};
  bool tempIs2024 = false;
  /// The feature, language or subrace the next child creator edits.
  UVLObjectPtr targetObject;
  UVLFeatureContainerList tempFeatures;
  std::vector<UVLLanguage> tempLanguages;
  std::vector<std::string> tempMaleGenerators;
  std::vector<std::string> tempFemaleGenerators;
  std::vector<std::string> tempNameGenerators;
  std::optional<std::int64_t> tempAgeLowerRange;
  std::optional<std::int64_t> tempAgeHigherRange;
  std::shared_ptr<quorin::VLDice> tempSizeModifier;
  std::optional<std::int64_t> tempHeightFeet;
  std::optional<std::int64_t> tempHeightInches;
  std::optional<std::int64_t> tempWeightPounds;
  std::shared_ptr<quorin::VLDice> tempWeightPoundsMultiplier;
  std::vector<UVLSubrace> tempSubraces;
  std::vector<VLAbilityBoost> tempAbilityBonuses;
  /// The list page of both kinds of bonus.
  RaceAbilityBonusList abilityBonuses{tempFreeAbilityBonuses, tempAbilityBonuses};
  bool isNoGenderGenerator = false;

  std::shared_ptr<VLOSkillsPaneWrapper> freeSkillsWrapper = std::make_shared<VLOSkillsPaneWrapper>();
  std::shared_ptr<VLOSkillsPaneWrapper> skillsWrapper = std::make_shared<VLOSkillsPaneWrapper>();
  std::shared_ptr<VLOSizesPaneWrapper> sizesWrapper = std::make_shared<VLOSizesPaneWrapper>();
  std::shared_ptr<VLOMovementPageWrapper> movementWrapper = std::make_shared<VLOMovementPageWrapper>();

  /// The built page; none before the form has built it.
  vlo::VLOPage* page(CustRPage page) const;
  template <class Pane>
  Pane* paneOf(CustRPage page) const;

  void updateReview() { refreshReview(); }
  void reloadList(CustRPage page, bool updateReview);
  void reloadAllPanes() { fillPanes(); }
  /// Whether the program's own name generator knows the race (by the stored name while editing).
  bool hasBuiltInNameGenerator() const;
  void updatePageVisibility() { updateVisibility(); }

  // Review texts.
  std::string ageRangeText() const;
  std::string heightWeightText() const;
  std::string abilityBonusesText() const;
  std::string nameGeneratorsText() const;
  std::string languagesText() const;
  std::string featuresText() const;

  // Ages, heights, weights and bonuses.
  void askAgeLowerRange();
  void askAgeHigherRange();
  void askHeightFeet();
  void askHeightInches();
  void askWeightPounds();
  void setHeightInches(const std::vector<std::int64_t>& picked);
  void pickSizeModifier();
  void pickWeightMultiplier();
  void askFixedBonus(std::int64_t ability);
  void setFixedBonus(std::int64_t ability, std::optional<std::int64_t> bonus);
  void addAbilityBonus();
  void editAbilityBonus(std::int64_t index);

  // Name generators.
  void addName();
  void addName(std::vector<std::string>& list);
  void addNameList(std::vector<std::string>& list);
  /// Adds the typed name (untrimmed) to `list`, kept sorted; a name holding the list separator is
  /// refused with a message.
  void takeName(std::vector<std::string>& list, const std::string& name);
  /// Adds every comma-separated piece, trimmed; refused whole when a piece holds the separator.
  void takeNameList(std::vector<std::string>& list, const std::string& text);
  void editName(std::int64_t position, bool isNoGender, bool isMale, bool isFemale);
  void renameName(std::int64_t position, bool isNoGender, bool isMale, bool isFemale,
                  const std::string& name);
  void updateNameGeneratorStatus();
  /// The status line and rows of the name page; true when the race keeps lists of its own.
  bool showNameGeneratorStatus();

  // Languages, features and subraces.
  void selectLanguages();
  void selectFeatures();
  void selectSubraces();
  void takeLanguages(const UVLObjectList& chosen);
  void takeFeatures(const UVLObjectList& chosen);
  void takeSubraces(const UVLObjectList& chosen);
  /// The multiple-choice picker of a content list; an option keeps what is switched on, then goes on.
  void presentContentPicker(const UVLObjectList& offered, const UVLObjectList& selected,
                            const std::vector<std::string>& options,
                            std::function<void(const UVLObjectList&)> take,
                            std::function<void(std::int64_t)> afterOption);
  void quickCreateFeature();
  void showContentCard(CustRPage list, std::int64_t row);
  void removeContent(CustRPage list, std::int64_t row);
  void openChildCreator(CustRPage list, UVLObjectPtr edited);

  // Template.
  void startFromTemplate();
  void showTemplatePicker(const std::vector<std::shared_ptr<UVLRace>>& races);
  void applyTemplate(const UVLObjectPtr& chosen);

  // Child creators.
  void viewDidLoad() override;
  void prepare(platform::ui::Segue& segue, const std::any& sender) override;
  /// The subrace creator works for this race: a new subrace comes back into it.
  void didCreateLanguage(const UVLObjectPtr& language) override;
  void didCreateFeature(const UVLObjectPtr& feature) override;
  void didCreateSubrace(const UVLObjectPtr& subrace) override;
  void didUpdateChildObject() override;

  // The paged form and the panes.
  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;
  void VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) override;
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneStatusPressedFor(vlo::VLOListPane& pane) override;

  // The page wrappers.
  void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) override;
  void VLOWrappingListSubclassDidUpdate() override { updateReview(); }
  vlo::VLOPage* VLOWrappingListSubclassPageFor(const std::string& pageName) override;
  platform::ui::NavigationController* VLOWrappingListSubclassNavigationController() override {
    return navigationController();
  }

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::race; }
  void loadEdited() override;
  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::vector<KeptField> keptFields() override;
  void fillOwnPanes() override;

private:
  vlo::VLOPaneRequest makePane(CustRPage page);
  void pressed(CustRPage page, vlo::VLOPageButton button);
  std::optional<CustRPage> pageOf(const vlo::VLOPane& pane) const;
  void restoreWrappingList(CustRPage page);
  void askNumber(const std::string& title, const std::string& message, std::optional<std::int64_t>& field,
                 std::int64_t lowest, std::int64_t highest, CustRPage list);
  void pickDice(std::shared_ptr<quorin::VLDice>& field);
  /// The list of names a row of the name page shows, and the row's position in it.
  std::pair<std::vector<std::string>*, std::int64_t> nameAt(std::int64_t row);
  void restoreLookups(const std::vector<std::string>& features, const std::vector<std::string>& languages,
                      const std::vector<std::string>& subraces);
};

template <class Pane>
Pane* CustomRaceCreationVC::paneOf(CustRPage shown) const {
  vlo::VLOPage* built = page(shown);
  return built != nullptr ? platform::ui::findSubview<Pane>(*built) : nullptr;
}

} // namespace velmora
