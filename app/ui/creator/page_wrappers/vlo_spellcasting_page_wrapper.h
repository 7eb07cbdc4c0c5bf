#pragma once

// The spellcasting page of the class and subclass creators: whether the creation casts spells, its
// casting ability, the kind of caster, whose spell lists it uses (other classes' or a custom list
// the host keeps), the rounding of the multiclass caster level, the rest that restores slots, and
// the twenty levels of cantrips, known spells and slots, each level edited from its own menu.
// Every change is reported to the host, which refreshes its review and this list.

#include "app/ui/creator/page_wrappers/vlo_list_subclass_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_spellcasting_page_delegate.h"
#include "app/universal/classes/uvl_class.h"
#include "framework/models/vl_spell_table.h"
#include "pages/vlo_list_pane.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLOSpellcastingPageWrapper : public vlo::VLOListPaneDelegate,
                                   public std::enable_shared_from_this<VLOSpellcastingPageWrapper> {
public:
  bool isCustomSpellList = false;
  bool isCaster = false;
  std::shared_ptr<quorin::VLSpellTable> spellTable = std::make_shared<quorin::VLSpellTable>();
  /// The classes whose spell lists the creation uses while it has no custom list.
  std::vector<UVLClass> tempUVLSpellClasses;
  std::string creationName;
  std::string pageName;
  /// The host, which owns the wrapper.
  VLOListSubclassDelegate* delegate = nullptr;
  VLOSpellcastingPageDelegate* uniqueDelegate = nullptr;

  /// The rows of the caster-type list and the flags (prepared, half, third) each row sets.
  static const std::vector<std::string>& casterTypeRows();

  /// The picker of other classes' spell lists, leaving the custom list.
  void chooseStandardLists();
  /// Switches to the host's custom list and says where it is edited.
  void chooseCustomSpellList();
  /// The menu of character level `level` (1 to 20): cantrips, known spells (fixed casters), slots.
  void showLevelMenu(std::int64_t level);
  /// Row 2's title: "Prepared - Half Caster", "Fixed - Full Caster".
  std::string casterTypeTitle() const;
  /// Row 3's title: the custom spell count or the caster lists used.
  std::string spellListTitle() const;
  std::string reviewText() const;
  /// Sets the caster flags of caster-type row `row` (0 to 5); another row changes nothing.
  void setCasterType(std::int64_t row);

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

private:
  struct LevelMenu;

  platform::ui::ViewController* presenter() const;
  std::string hostName() const;
  std::size_t customSpellCount() const;
  void showAbilityPicker();
  void showCasterTypes();
  void showTable();
  void showCountPicker(const std::shared_ptr<LevelMenu>& menu, bool known);
  void showSlotList(const std::shared_ptr<LevelMenu>& menu);
  void showSlotPicker(const std::shared_ptr<LevelMenu>& menu, std::int64_t spellLevel);
  void changed();
};

} // namespace velmora
