#pragma once

// The custom method of the ability-score pane: six free scores that are rolled by a dice rule
// (four six-sided dice, the lowest dropped, by default), dragged between the abilities in move
// mode, or handed to the host for editing by a tap in edit mode.

#include <cstdint>
#include <vector>

#include "pages/kit/quorin_buttons.h"
#include "platform/foundation/random_source.h"
#include "platform/graphics/color.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view.h"

namespace vlo {

/// Observed, never owned: the ability-score pane.
class VLOCustomStatPaneDelegate {
public:
  virtual ~VLOCustomStatPaneDelegate() = default;
  virtual void customStatsChanged() = 0;
  virtual void customEditRequested(std::int64_t index) = 0;
  virtual void customEditRollRequested() = 0;
};

class VLOCustomStatPane : public platform::ui::View,
                          public platform::ui::TableViewDataSource,
                          public platform::ui::TableViewDelegate {
public:
  explicit VLOCustomStatPane(platform::graphics::Rect frame = {});
  ~VLOCustomStatPane() override;

  // Outlets of the nib "VLOCustomStatPane"; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::TableView* table = nullptr;
  std::vector<std::int64_t> stats{0, 0, 0, 0, 0, 0};
  platform::graphics::Color color = platform::graphics::Color::fromRgb255(241, 90, 37);
  bool isMoving = true;
  std::int64_t rollNum = 4;
  std::int64_t rollType = 6;
  std::int64_t rollDrop = 1;
  VLOCustomStatPaneDelegate* delegate = nullptr;
  QuorinRoundButton* move = nullptr;
  QuorinRoundButton* edit = nullptr;
  QuorinRoundButton* roll = nullptr;
  QuorinRoundButton* settings = nullptr;
  double statLabelSize = 22;
  bool statBubbleShape = true;
  double statResultSize = 26;
  platform::ui::StackView* statStack = nullptr;

  /// Fills the button of the current mode in `color` and outlines the other.
  void styleModeButtons();
  void editPressed();
  void movePressed();
  void set(bool isMoving);
  /// The kept dice of one score: `rollNum` dice of `rollType` faces, the `rollDrop` lowest dropped.
  /// Counts below 0 and dice of fewer than one face roll nothing.
  std::vector<std::int64_t> rollScore(
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
  void settingsPressed();
  /// Rolls all six scores, shows them and tells the delegate.
  void
  rollAllScores(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard());
  void update(const platform::graphics::Color& color);

  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  bool canMoveRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  void moveRowAt(platform::ui::TableView& table, platform::ui::IndexPath source,
                 platform::ui::IndexPath destination) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  void layoutSubviews() override;

private:
  void commonInit();
};

} // namespace vlo
