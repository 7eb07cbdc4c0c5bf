#pragma once

// The dialog that starts a new session: a name and two colours, picked from rows of swatches. It
// stores nothing; Start hands the name and the two colour indexes to its delegate (the campaign
// hub) and closes. A tap on the dimmed backdrop or on empty dialog space closes it too.

#include "app/ui/labeled_text_field.h"
#include "app/ui/views/rounded_views.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class NewSessionAlertDelegate {
public:
  virtual ~NewSessionAlertDelegate() = default;
  virtual void startNewSession(const std::string& name, std::int64_t color1, std::int64_t color2) = 0;
};

class NewSessionAlert : public platform::ui::View,
                        public platform::ui::CollectionViewDataSource,
                        public platform::ui::CollectionViewDelegate {
public:
  static constexpr const char* kTitle = "Start a New Session";
  static constexpr double kBackdropAlpha = 0.66;
  static constexpr double kSwatchSide = 56;

  /// Each argument is the colour first chosen in its row, or -1 for none.
  NewSessionAlert(std::int64_t color1, std::int64_t color2);
  ~NewSessionAlert() override;

  platform::ui::View* backgroundView = nullptr;
  platform::ui::ScrollView* dialogView = nullptr;
  /// Observed, never owned.
  NewSessionAlertDelegate* delegate = nullptr;
  platform::ui::CollectionView* color1CV = nullptr;
  platform::ui::CollectionView* color2CV = nullptr;
  /// One entry per colour; true is a dimmed (not chosen) swatch.
  std::vector<bool> highlightedColor1States;
  std::vector<bool> highlightedColor2States;
  std::int64_t selectedColor1Index = -1;
  std::int64_t selectedColor2Index = -1;
  labeledTextField* nameLTF = nullptr;
  RoundedButton* createButton = nullptr;
  std::string tempName;

  /// Over the key window's top-most screen.
  void show();
  void dismiss();
  void startSessionButtonPressed();
  void didTappedOnBackgroundView();

  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& collection,
                                      std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& collection,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& collection, platform::ui::IndexPath indexPath) override;
  void layoutSubviews() override;

private:
  void build();
  platform::ui::CollectionView& addSwatchRow();
  platform::ui::Label& addHeading(const std::string& text);
  void flashNameTitle();
  std::vector<bool>& statesOf(const platform::ui::CollectionView& collection);
  std::int64_t& selectionOf(const platform::ui::CollectionView& collection);
};

} // namespace velmora
