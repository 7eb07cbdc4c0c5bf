#pragma once

// The spell creator: name, level, school, the four casting texts (with ready-made phrases),
// ritual, the classes that can cast it, damage by slot or character level and how it is applied,
// descriptions, source and tags on sixteen pages, reviewed and written with the spell writer. The
// page plumbing, the name check, the write and the kept state are the creator frame's.

#include "app/creators/spell/spell_damage_entries.h"
#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/creator_pages/cust_sp_page.h"
#include "app/universal/creator_pages/vl_autofill_type.h"
#include "framework/rules/dnd_spell_schools.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_picker_pane.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class NCustomSpellCreationVC : public CreatorScreenOf<CustomPSpell>,
                               public vlo::VLOPickerPaneDelegate,
                               public vlo::VLOListPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(213, 82, 55);

  NCustomSpellCreationVC();

  // The working values; the source and tags live in the page wrappers until the write.
  std::string tempName;
  std::int64_t tempAppliedDamageIndex = 0;
  std::string tempRange;
  std::string tempDuration;
  std::string tempComponents;
  std::string tempOfficialDescription;
  std::string tempAdditionalInformation;
  quorin::DnDSpellSchools tempSchool = quorin::DnDSpellSchools::constants::all().front();
  std::int64_t tempLevel = 0;
  std::string tempCastingTime;
  bool tempRitual = false;
  bool tempConcentration = false;
  std::vector<UVLClass> tempClassesThatKnow;
  SpellDamage tempDamage;
  /// Every class when the screen was made: the "every class" test of the review and the buttons.
  UVLClass::List allClasses;

  /// The new-entry window's last choices (dice count, faces, modifier, damage type); the level is
  /// never remembered.
  std::optional<quorin::DnDDamageTypes> lastSpellDamageUsed;
  std::optional<std::int64_t> lastDiceNumUsed;
  std::optional<std::int64_t> lastDiceTypeUsed;
  std::optional<std::int64_t> lastDiceBaseUsed;

  void viewDidAppear(bool animated) override;

  std::string damageReviewText() const;
  std::string casterReviewText() const;
  void updateConcentrationStatus();
  void applyCreationColor();
  /// The school and its colour, on every page that takes it.
  void setSchool(quorin::DnDSpellSchools school);
  /// Copies `spell` into the working values, keeping the name, the applied damage and the source.
  void useTemplate(const UVLSpell& spell);
  /// Brings the damage in line with `tempLevel`.
  void adjustDamageToLevel();
  void addDamage();
  void editDamage(std::int64_t index);
  void presentCasterPicker(const UVLClass::List& classes);
  void confirmRemoveCasterClass(std::int64_t index);
  void updateCasterButtons();

  // The paged form: the autofill pages' buttons, the duration page's status, the page colours.
  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  void VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) override;
  void VLOPagesStatusPressed(vlo::VLOPage& page) override;

  // The pickers of the level, school, ritual and applied-damage pages.
  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;

  // The lists of the caster classes and the damage.
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::spell; }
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
  std::optional<CustSpPage> pageOf(const platform::ui::View& pane) const;
  vlo::VLOPage* page(CustSpPage page) const;
  template <class Pane>
  Pane* paneOf(CustSpPage page) const;
  void reloadList(CustSpPage page, bool refresh);
  void setPicker(CustSpPage page);
  std::vector<std::string> pickerRows(CustSpPage page) const;
  std::string* autofillText(CustSpPage page);
  void autofill(CustSpPage page, VLAutofillType kind);
  void takeAutofill(CustSpPage page, const std::string& phrase);
  void clearAutofillPage(CustSpPage page);
  void showTemplatePicker();
  void selectOrRemoveAllClasses();
  void clearAllDamage();
  void damageChanged();
  void askThenLater(const std::string& title, const std::string& question, std::function<void()> yes);
};

} // namespace velmora
