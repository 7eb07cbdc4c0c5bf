#pragma once

// The feature creator: a home-made feature, feat, fighting style, metamagic augment or pact boon
// with its name, type and level, description, the special effects it grants, source and tags.
// Each chosen kind of effect is a page listing its effects; an effect is made or edited in the
// special-effect creator, which hands it back through the receiver, and joins its list after the
// checks of its kind. Everything stays in the working values until the save.

#include "app/creators/feature/feature_creation_values.h"
#include "app/creators/feature/feature_effect_intake.h"
#include "app/creators/feature/feature_effect_lists.h"
#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/special_effects_receiver.h"
#include "app/ui/table_effect_receiver.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_picker_pane.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class NCustomFeatureCreationVC : public CreatorScreenOf<CustomPFeature>,
                                 public SpecialEffectsCreationDelegate,
                                 public TableEffectReceiver,
                                 public vlo::VLOPickerPaneDelegate,
                                 public vlo::VLOListPaneDelegate {
public:
  static constexpr auto kCreationColor =
      platform::graphics::Color(0.3843137254901961, 0.8666666666666667, 0.6588235294117647);

  /// A leveled feature; the other types start with their own word and colour (a feat keeps the
  /// feature's colour).
  explicit NCustomFeatureCreationVC(quorin::DnDFeatureType type = quorin::DnDFeatureType::leveledFeature);

  FeatureCreationValues values;

  /// The kinds the special-effects page offers, in order.
  static const std::vector<CFPages>& offeredKinds();

  // The route of the effect being made or edited in the special-effect creator.
  std::optional<CFPages> targetSpecialEffect;
  std::optional<quorin::DnDSpecialEffectType> targetSpecialEffectType;
  std::optional<SpecialEffectModel> targetEffect;
  std::optional<std::size_t> targetIndex;
  /// The table being edited in the table creator; none for a new table.
  std::shared_ptr<quorin::VLSETable> targetTable;

  /// Chooses or unchooses the kind at `row` of the special-effects page.
  void chooseSpecialEffectKind(std::int64_t row);
  void removeSpecialEffectKind(CFPages kind);
  /// The action alert of the effect at `index` of the page's list; nothing for a row not there.
  void showSpecialEffectActions(CFPages page, std::int64_t index);
  void deleteSpecialEffect(CFPages page, std::int64_t index);
  void editSpecialEffect(CFPages page, std::int64_t index);
  void duplicateSpellEffect(std::int64_t index);
  /// The page's Add button: the special-effect creator, a menu of variants first, or an effect
  /// added at once.
  void addSpecialEffect(CFPages page);
  /// Switches leveled and no-level features, asking first when effects would be lost.
  void selectType(quorin::DnDFeatureType type);
  /// The spells page's template menu (a leveled feature's "Template").
  void showSpellTemplateMenu();
  /// Replaces the spell effects with the template's at `index`; none or out of range: nothing.
  void applySpellTemplate(std::optional<std::int64_t> index);
  /// "Template" and "Add" for a leveled feature, "Add" for the others.
  std::vector<std::string> spellsPageButtons() const;
  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  /// Copies a template feature's level, description, effects and tags, and tells so; the name stays.
  void applyTemplate(const UVLFeatureContainer& feature);
  /// The review page's boxes.
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewBoxes() const;

  void viewDidLoad() override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  // The receiver of finished effects.
  void addAbilityScoreEffect(std::shared_ptr<quorin::VLSEAbilityScore> effect) override;
  void addArmorClassEffect(std::shared_ptr<quorin::VLSEArmorClass> effect) override;
  void addEquipmentProficiencyEffect(std::shared_ptr<VLSEEquipmentProficiency> effect) override;
  void addChargesEffect(std::shared_ptr<quorin::VLSECharges> effect) override;
  void addConcentrationEffect(std::shared_ptr<quorin::VLSEConcentration> effect) override;
  void addConditionsEffect(std::shared_ptr<quorin::VLSEConditions> effect) override;
  void addDamageEffect(std::shared_ptr<VLSEAttack> effect) override;
  void addDeathSavingThrowEffect(std::shared_ptr<quorin::VLSEDeathSavingThrows> effect) override;
  void addEquationEffect(std::shared_ptr<quorin::VLSEEquation> effect) override;
  void addFeatureEffect(std::shared_ptr<VLSEFeatures> effect) override;
  void addHitpointsEffect(std::shared_ptr<quorin::VLSEHitpoints> effect) override;
  void addInitiativeEffect(std::shared_ptr<quorin::VLSEInitiative> effect) override;
  void addLanguageEffect(std::shared_ptr<VLSELanguage> effect) override;
  void addPassiveInsightEffect(std::shared_ptr<quorin::VLSEPassiveInsight> effect) override;
  void addPassiveInvestigationEffect(std::shared_ptr<quorin::VLSEPassiveInvestigation> effect) override;
  void addPassivePerceptionEffect(std::shared_ptr<quorin::VLSEPassivePerception> effect) override;
  void addPrerequisiteEffect(std::shared_ptr<VLSEPrerequisite> effect) override;
  void addSavingThrowEffect(std::shared_ptr<quorin::VLSESavingThrow> effect) override;
  void addSelectionGroupEffect(std::shared_ptr<VLSESelectionGroup> effect) override;
  void addSkillEffect(std::shared_ptr<quorin::VLSESkill> effect) override;
  void addSpeedEffect(std::shared_ptr<quorin::VLSESpeed> effect) override;
  void addSpellsEffect(std::shared_ptr<VLSESpells> effect) override;
  void addSpellAttackBonusEffect(std::shared_ptr<quorin::VLSESpellAttackBonus> effect) override;
  void addSpellSaveDCEffect(std::shared_ptr<quorin::VLSESpellSaveDC> effect) override;
  void addToHitEffect(std::shared_ptr<VLSEAttack> effect) override;
  void addFeatSelectionEffect(std::shared_ptr<VLSEFeatSelection> effect) override;
  void addTableEffect(std::shared_ptr<quorin::VLSETable> table) override;

  // The panes.
  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane&) override { return 24; }
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::feature; }
  void loadEdited() override;
  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void didStore(platform::store::ManagedObject* stored, bool wasEdit) override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override {
    return reviewBoxes();
  }
  void fillOwnPanes() override;

private:
  std::optional<CFPages> pageOf(std::int64_t tag) const;
  std::string question(CFPages page) const;
  std::function<bool()> visibilityOf(CFPages page);
  vlo::VLOPaneRequest makePane(CFPages page);
  void listChanged(CFPages page);
  void refreshEffectPages();
  void take(const FeatureIntake& intake);
  void takeEffect(CFPages kind, const SpecialEffectModel& effect);
  void openEffectCreator(CFPages kind, std::optional<quorin::DnDSpecialEffectType> variant);
  void showKindMenu(CFPages kind, const std::string& subtitle, std::vector<std::string> titles,
                    std::function<void(std::int64_t)> chosen);
  void askMinimumLevel();
  void showTemplates();
  /// Takes a feature's level, description, effects and tags into the values and shows them.
  void takeFeature(const UVLFeatureContainer& feature);
  void offerTemplates(const UVLFeatureContainerList& features);
  void showError(const std::string& title, const std::optional<std::string>& message);
  void selectTypeRow(quorin::DnDFeatureType type);
  bool isOptionPage(CFPages page) const;
  void setSpellsPageButtons(vlo::VLOPage& page) const;
  void updateSpellsPageButtons();
};

} // namespace velmora
