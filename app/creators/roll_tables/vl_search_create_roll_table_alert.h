#pragma once

// The roll-table editor: a list picker whose rows are the table's die and title, "Add option(s)"
// and one row per option; presses open small prompts that change the working table. The table it
// is given is copied, and the finished table is handed back only when every roll of its die is
// covered, so cancelling leaves the given table as it was.

#include "app/universal/roll_tables/roll_table_draft.h"
#include "app/universal/roll_tables/vl_custom_roll_table.h"
#include "framework/models/vl_row.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/ui/forward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class VLSearchCreateRollTableAlert : public quorin::VLSearchAlert {
public:
  using TableCompletion = std::function<void(std::shared_ptr<VLCustomRollTable>)>;
  using VLSearchAlert::VLSearchAlert;

  /// The editor of a copy of `previous` (a new d20 table for none), not shown yet; the caller owns
  /// it until it is shown over `parent`. `completion` receives the finished table.
  static std::unique_ptr<VLSearchCreateRollTableAlert>
  make(platform::ui::ViewController* parent, const VLCustomRollTable* previous, TableCompletion completion);

  /// The working die, title and options.
  RollTableDraft draft;
  /// The screen the editor and its prompts are shown over.
  std::weak_ptr<platform::ui::ViewController> parent;

  virtual void addOption();
  virtual void showPastePrompt();
  virtual void refreshRows();
  virtual void editOption(std::int64_t index);
  virtual void editHeader();
  /// The first row: "1d20 - Result" and "Table Header - 20 total option(s)".
  virtual std::pair<std::string, std::string> headerTexts() const;

  /// The rows of the table as the DM screen will show it.
  std::vector<quorin::VLRow> previewRows() const;
  /// Reads pasted text and, once confirmed, replaces the options with it.
  void pastedTextEntered(std::optional<std::string> text);
  /// Hands the table back when every roll is covered.
  void confirmTable();
  /// The "Custom" prompt of a new option starting at `firstRoll`.
  void addCustomOption(std::int64_t firstRoll);

private:
  TableCompletion tableCompletion_;

  platform::ui::ViewController* parentController() const { return parent.lock().get(); }
  void rowPressed(std::int64_t index);
  void optionButtonPressed(std::int64_t index);
  void showResetMenu();
  void showViewOrRoll();
  void fillMany();
  void fillFew();
  void editDice();
  void editTitle();
};

/// The value and subtitle of an option's row: "2 - 3" and "Gold (Roll on d6 Gems table)".
std::pair<std::string, std::string> optionRowTexts(const VLCustomRollTableOption& option);

} // namespace velmora
