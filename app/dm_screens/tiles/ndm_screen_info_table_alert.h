#pragma once

// The modal that shows a text or table tile of the DM screen: simple texts, information tables,
// class tables and roll tables. A roll table rolls through its tile option and shows the result in
// a "Roll!" alert with a re-roll button; the built-in name tables draw a name by gender, the
// genasi names by element.

#include "alert/quorin_alert_type.h"
#include "app/dm_screens/tiles/ndm_screen_info_table_view.h"
#include "app/dm_screens/tiles/ndm_screen_tile_modal.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "platform/graphics/color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class NDMScreenInfoTableAlert : public NDMScreenTileModal,
                                public quorin::VLTableAlertDelegate,
                                public NDMScreenInfoTableViewDelegate {
public:
  /// Results longer than this open the "Roll!" alert in its padded shape.
  static constexpr std::size_t kLongResult = 100;

  NDMScreenInfoTableAlert();
  ~NDMScreenInfoTableAlert() override;

  /// `colors` are the tile's two colours; `content` and `tables` the text blocks and tables.
  static std::unique_ptr<NDMScreenInfoTableAlert>
  make(const std::string& title, const std::vector<platform::graphics::Color>& colors,
       const std::vector<std::optional<std::string>>& content,
       const std::vector<std::optional<std::vector<quorin::VLRow>>>& tables,
       double padding = quorin::VLTableAlertView::kItemSpacing);

  // A subview of the alert, which owns it.
  NDMScreenInfoTableView* view = nullptr;
  /// Set for roll tables only: what the roll buttons roll.
  std::optional<UVLDMScreenOption> option;
  /// What the edit button runs; set for the user's own tiles.
  std::function<void()> editCompletion;

  /// Keeps the option and shows its roll controls: the four elements for the genasi names, male
  /// and female for a name table with genders, else the roll button.
  void configure(const UVLDMScreenOption& rolled);
  /// Shows the edit button, which runs `completion`.
  void setEdit(std::function<void()> completion);

  void rollPressed(std::int64_t tag) override;
  void editPressed() override;
  void dismissView() override;
  void layoutTables() override;

  /// The text a roll button gives: a drawn name as it is; a numbered row as "You rolled a N",
  /// a line break and the row; a combined result alone. None when nothing could be drawn.
  struct Result {
    std::string text;
    /// The part measured for the alert's shape: the row or name without the number line.
    std::string body;
  };
  static std::optional<Result> rollResult(const UVLDMScreenOption& rolled, std::int64_t tag);
  /// The "Roll!" alert's shape for a result: padded beyond `kLongResult` characters.
  static quorin_alert::QuorinAlertShape rollAlertShape(const std::string& body);
};

} // namespace velmora
