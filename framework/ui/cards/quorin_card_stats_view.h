#pragma once

// The row of the six ability scores under a card's header: one cell per ability (title, score and
// signed modifier) on a shadowed surface. The cells keep no data besides their labels; the code
// that fills a card calls the row's set-up operations.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace quorin {

class QuorinCardStatView : public platform::ui::View {
public:
  explicit QuorinCardStatView(platform::graphics::Rect frame = {});

  /// The layout "QuorinCardStatView": title, score and modifier on a shadowed surface.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  // Made by the nib; this view's subviews own them. `contentView` carries the background colour.
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* base = nullptr;
  platform::ui::Label* mod = nullptr;
};

class QuorinCardStatsView : public platform::ui::View {
public:
  explicit QuorinCardStatsView(platform::graphics::Rect frame = {});

  /// The layout "QuorinCardStatsView": the six cells side by side, titled "STR" … "CHR".
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  platform::ui::View* contentView = nullptr;
  QuorinCardStatView* str = nullptr;
  QuorinCardStatView* dex = nullptr;
  QuorinCardStatView* con = nullptr;
  QuorinCardStatView* int_ = nullptr;
  QuorinCardStatView* wis = nullptr;
  QuorinCardStatView* chr = nullptr;

  /// The background of all six cells.
  void setUp(platform::graphics::Color color);
  /// Six scores, strength first: each cell shows its score and derived modifier. Another count
  /// changes nothing.
  void setUpFor(const std::vector<std::int64_t>& stats);
  /// Six modifiers, strength first; the scores stay. Another count changes nothing.
  void setUpForMods(const std::vector<std::int64_t>& mods);

  /// The cells in ability order, strength first.
  std::array<QuorinCardStatView*, 6> cells() const { return {str, dex, con, int_, wis, chr}; }
};

} // namespace quorin
