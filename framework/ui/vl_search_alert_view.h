#pragma once

// The body of the search alert: a rounded panel with the title, the cancel and confirm buttons,
// the search bar and the table of rows, and below it up to three option buttons. Its colours
// follow light or dark mode, also when the appearance changes while it shows.

#include <memory>

#include "platform/ui/appearance.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view.h"

namespace quorin {

class VLSearchAlertView : public platform::ui::View {
public:
  explicit VLSearchAlertView(platform::graphics::Rect frame = {});
  ~VLSearchAlertView() override;

  bool isDebugging = false;
  // Outlets of the nib "VLSearchAlertView"; the body owns every view (Qt parenting). The kit's
  // classes stay inside the library, so the outlets name their platform bases: the buttons are
  // capsule buttons of the kit and `backer` a soft round view.
  platform::ui::View* contentView = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Button* cancel = nullptr;
  platform::ui::Button* confirm = nullptr;
  platform::ui::TableView* table = nullptr;
  platform::ui::SearchBar* searchBar = nullptr;
  platform::ui::View* backer = nullptr;
  platform::ui::Button* option1 = nullptr;
  platform::ui::Button* option2 = nullptr;
  platform::ui::Button* option3 = nullptr;
  /// Height of the option area at the bottom: 0 while no option shows.
  std::shared_ptr<platform::ui::LayoutConstraint> optionStackSpacing;
  /// Gap between the panel and the option area.
  std::shared_ptr<platform::ui::LayoutConstraint> optionStackBackerSpacing;

  /// The light or dark colours of panel, table, search bar and title.
  virtual void configureDarkMode();
  void layoutSubviews() override;

private:
  void commonInit();

  platform::ui::AppearanceObservation appearanceObserver_;
};

/// The bottom safe-area inset of the key window (the phone's home indicator); 0 without one.
double searchAlertBottomInset();

} // namespace quorin
