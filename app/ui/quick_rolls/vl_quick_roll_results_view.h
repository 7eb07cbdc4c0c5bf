#pragma once

// The card on which the quick-roll composer shows a roll's outcome: one large total, or two totals
// side by side with optional headers and footers, above the breakdown text.

#include "framework/kit/quorin_views.h"
#include "platform/ui/label.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/text_view.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

class VLQuickRollResultsView : public platform::ui::View {
public:
  explicit VLQuickRollResultsView(platform::graphics::Rect frame = {});

  bool isDebugging = false;
  /// Two totals are shown.
  bool showingMultiple = false;

  // Outlets of the nib "VLQuickRollResultsView"; the card owns them through `contentView`.
  quorin::QuorinSoftRoundShadowView* contentView = nullptr;
  platform::ui::Label* headerLabel = nullptr;
  platform::ui::Label* roll1 = nullptr;
  platform::ui::Label* roll2 = nullptr;
  platform::ui::StackView* rollStack = nullptr;
  platform::ui::StackView* headerStack = nullptr;
  platform::ui::Label* roll1Header = nullptr;
  platform::ui::Label* roll2Header = nullptr;
  platform::ui::StackView* footerStack = nullptr;
  platform::ui::Label* roll2Footer = nullptr;
  platform::ui::Label* roll1Footer = nullptr;
  platform::ui::Label* roll = nullptr;
  platform::ui::TextView* results = nullptr;

  void setUp();
  /// Smaller totals on screens lower than 600 points.
  void adjustFontsForSmallScreen();
  void updateColors();
  /// One total.
  void show(std::int64_t total, const std::optional<std::string>& text);
  /// One group rolled twice: the kept total beside the dimmed other.
  void show(std::int64_t first, std::int64_t second, const std::optional<std::string>& text);
  /// Two groups; headers show only with a first header, footers only with a first footer.
  void show(std::int64_t first, const std::optional<std::string>& header1,
            std::optional<std::int64_t> footer1, std::int64_t second,
            const std::optional<std::string>& header2, std::optional<std::int64_t> footer2,
            const std::optional<std::string>& text);
  void showHeaders(const std::string& header1, const std::optional<std::string>& header2);
  void showFooters(std::int64_t footer1, std::optional<std::int64_t> footer2);
  /// Hides headers and footers, dims the second total and shows one or two totals.
  void reset(bool multiple);

private:
  void setResults(const std::optional<std::string>& text);
};

} // namespace velmora
