#pragma once

// The full-window form that makes a custom token: a name, one of the token icons and one of the
// colours. "Create" with all three hands them to the delegate (the web screen) and closes; a
// missing one shakes the button and blinks the caption of what is missing. It stores nothing.

#include "app/store/velmora_model.h"
#include "app/ui/labeled_text_field.h"
#include "app/ui/size_and_keyboard_observations.h"
#include "app/ui/views/rounded_views.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class NewCharacterTokenAlertDelegate {
public:
  virtual ~NewCharacterTokenAlertDelegate() = default;
  virtual void addNewToken(const std::string& name, std::int64_t iconIndex, std::int64_t color,
                           CampaignCharacter* character) = 0;
};

class NewCharacterTokenAlert : public platform::ui::View,
                               public platform::ui::CollectionViewDataSource,
                               public platform::ui::CollectionViewDelegate {
public:
  static constexpr const char* kTitle = "New Character";
  static constexpr double kBuiltAlpha = 0.6;
  static constexpr double kShownAlpha = 0.66;

  NewCharacterTokenAlert();
  ~NewCharacterTokenAlert() override;

  /// A new alert over the key window's root screen, owned by that screen's view until it leaves.
  static NewCharacterTokenAlert& make();

  bool isKeyboardShowing = false;
  platform::ui::View* backgroundView = nullptr;
  platform::ui::ScrollView* dialogView = nullptr;
  platform::ui::CollectionView* iconCV = nullptr;
  platform::ui::CollectionView* colorCV = nullptr;
  RoundedButton* createButton = nullptr;
  labeledTextField* nameLTF = nullptr;
  std::int64_t selectedIconIndex = -1;
  std::int64_t selectedColorIndex = -1;
  std::string tempName;
  /// One entry per icon and per colour; true is dimmed (not chosen).
  std::vector<bool> highlightedIconStates;
  std::vector<bool> highlightedColorStates;
  platform::ui::Label* iconLabel = nullptr;
  platform::ui::Label* colorLabel = nullptr;
  /// Observed, never owned.
  NewCharacterTokenAlertDelegate* delegate = nullptr;

  void show();
  void dismiss();
  void buttonPressed();
  void didTappedOnBackgroundView();
  void keyboardWillShow(double keyboardHeight);
  void keyboardWillHide();

  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& collection,
                                      std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& collection,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& collection, platform::ui::IndexPath indexPath) override;
  void layoutSubviews() override;

private:
  void build();
  platform::ui::CollectionView& addGrid(std::shared_ptr<platform::ui::CollectionViewFlowLayout>& layout);
  platform::ui::Label& addCaption(const std::string& text);
  void refuse(platform::ui::View& caption);
  double cellSide() const;

  platform::ui::Label* title_ = nullptr;
  platform::ui::View* blank_ = nullptr;
  double keyboardHeight_ = 0;
  std::shared_ptr<platform::ui::CollectionViewFlowLayout> iconLayout_;
  std::shared_ptr<platform::ui::CollectionViewFlowLayout> colorLayout_;
  SizeAndKeyboardObservations observations_;
};

} // namespace velmora
