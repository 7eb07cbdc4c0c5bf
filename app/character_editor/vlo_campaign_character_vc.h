#pragma once

// The campaign character editor: a player character of a campaign or a session on 24 pages (name,
// initiative, armour class, hit points, passive perception, inspiration, classes, race, subrace,
// background, scores, saving throws, skills, alignment, equipment, spells, spell slots, actions,
// portrait, player, notes, colour, icon, review), created new or edited, optionally started from a
// monster, and written with the character writer. The creator frame runs the pages and the save.

#include "app/content-file/records/dnd_import_dm_class_object.h"
#include "app/store/velmora_model.h"
#include "app/ui/character_editor_receiver.h"
#include "app/ui/creator/creator_screen.h"
#include "app/universal/creator_pages/ncc_pages.h"
#include "app/universal/forward.h"
#include "app/writers/character_writer.h"
#include "framework/rules/dnd_alignment.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_icon_picker_pane.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_stat_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/graphics/image.h"
#include "platform/services/image_picker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// What the picture page shows until a picture is chosen, in the look of the moment.
platform::graphics::Image characterPicturePlaceholder();

class VLOCampaignCharacterVC : public CreatorScreenOf<CampaignCharacter>,
                               public CharacterEditorReceiver,
                               public vlo::VLONumberfieldPaneDelegate,
                               public vlo::VLOPickerPaneDelegate,
                               public vlo::VLOWrappingListPaneDelegate,
                               public vlo::VLOStatPaneDelegate,
                               public vlo::VLOListPaneDelegate,
                               public vlo::VLOImageButtonPaneDelegate,
                               public vlo::VLOColorPickerPaneDelegate,
                               public vlo::VLOIconPickerPaneDelegate,
                               public vlo::VLOReviewPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(112, 45, 158);
  /// The largest level, score, number or slot count the store holds (16 bits).
  static constexpr std::int64_t kMostStoredNumber = 32'767;

  VLOCampaignCharacterVC();

  /// The working values, as the character writer takes them.
  CampaignCharacterValues values;
  /// The subrace page's text; empty: no subrace.
  std::string subraceText;
  /// The alignment `values` stores, when its text names one.
  std::optional<quorin::DnDAlignment> alignment() const;
  /// The portrait shown; `values.picture` holds what is stored.
  std::optional<platform::graphics::Image> tempCharacterImage;
  Campaign* campaign = nullptr;
  Session* session = nullptr;
  bool arrivedFromCampaign = false;

  using CreatorScreenOf::receive;
  void receive(CampaignCharacter* edited, Campaign* fromCampaign, Session* fromSession,
               bool fromCampaignMenu) override;

  /// The page's position among the pages shown; none when hidden.
  std::optional<std::int64_t> visiblePageIndex(NCCPages page) const;
  /// The built page's pane when it is a `Pane`.
  template <class Pane>
  Pane* paneOf(NCCPages page) const;
  void updateReviewPage() { refreshReview(); }
  /// Rebuilds the review when asked, then reloads the page's list.
  void refreshListPage(NCCPages page, bool updatingReview);
  /// Every working value into its pane.
  void updatePanesFromFields() { fillPanes(); }

  /// The review page's titles and contents, one per review page.
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  /// "Wizard 5\r\nSchool of Evocation Wizard 5"; "None" without classes.
  std::string multiclassesText() const;
  /// "STR 8 (-1)  DEX 14 (2)  CON 12 (1)\r\nINT 18 (4)  WIS 10 (0)  CHR 11 (0)".
  std::string statsText() const;

  // The page buttons and their dialogs.
  void quickCreate();
  void startFromMonster();
  void applyMonster(const UVLMonster& monster);
  void confirmResetStats();
  void confirmRemoveAll(NCCPages page);
  void confirmResetSlots();
  void addClass();
  /// Appends the class unless one of that name (lower-cased, trimmed) is listed.
  void appendClass(const DnDImportDMClassObject& added);
  /// Replaces the class at `index` unless another class has that name.
  void changeClass(std::int64_t index, const DnDImportDMClassObject& changed);

  // The list prompts.
  void chooseSpells();
  void chooseEquipment();
  void takeSpells(const std::optional<UVLObjectList>& chosen);
  void takeEquipment(const std::optional<UVLObjectList>& chosen);
  void addAction();
  void editAction(std::int64_t index);
  void editLongRestSlots(std::int64_t level);
  void editShortRestSlots(std::int64_t level);
  /// The answer of a slot prompt: expended and total counts of `level`.
  void storeSlotCounts(const std::vector<std::int64_t>& answer, std::int64_t level, bool longRest);

  // The scores.
  void editScore(std::int64_t index);

  // The portrait.
  void askImageSource();
  void pickImageFrom(platform::services::ImagePickerSource source);

  // The review's shortcuts.
  void showEditMenu();
  void askToEdit(NCCPages page);

  // The paged form.
  void confirmLeave() override;
  void VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) override;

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
  void VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) override;
  void VLOIconPickerPaneSelected(std::int64_t index) override;
  void VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane& pane, std::int64_t index) override;
  void VLOReviewPaneTileCardPressed(vlo::VLOReviewPane& pane) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void loadEdited() override;
  std::optional<CreatorProblem> problem() override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  void fillOwnPanes() override;

private:
  vlo::VLOPaneRequest makePane(NCCPages page);
  void setNumber(NCCPages page, std::optional<std::int64_t> number);
  std::optional<std::int64_t> numberOf(NCCPages page) const;
  void restoreToggles(NCCPages page);
  void removeAt(NCCPages page, std::int64_t index);
  void showSpellCard(std::int64_t index);
  void showEquipmentCard(std::int64_t index);
  void confirmRemoval(NCCPages page, std::int64_t index, const std::string& message);
  void editSlots(std::int64_t level, bool longRest);

  /// The stored character's values and subrace text as opened: left so, it is written not at all.
  CampaignCharacterValues opened_;
  std::string openedSubraceText_;
};

} // namespace velmora
