#pragma once

// What the token detail alert and the connection detail alert share: a full-window card over a
// dimmed screen with one token's picture, name and note, the tokens related to it, "Deeper Web"
// and "Delete", and a cancel button. Edits are stored as they end; the web screen is told through
// its delegate to redraw what changed.

#include "app/store/velmora_model.h"
#include "app/ui/cw_confirmation_alert.h"
#include "app/ui/detail_icon_button.h"
#include "app/ui/size_and_keyboard_observations.h"
#include "app/ui/views/rounded_views.h"
#include "app/web/character_token_detail_delegate.h"
#include "app/web/icon_selection_alert.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/text_view.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class WebDetailAlert : public platform::ui::View,
                       public platform::ui::CollectionViewDataSource,
                       public platform::ui::CollectionViewDelegate,
                       public platform::ui::TextFieldDelegate,
                       public platform::ui::TextViewDelegate,
                       public IconSelectionDelegate,
                       public CWConfirmationAlertDelegate {
public:
  static constexpr const char* kNotePlaceholder = "Put your note here.";
  static constexpr double kShownAlpha = 0.66;
  /// One view of a presentation's fade-in: how long it takes and the alpha it ends at.
  struct FadeStep {
    platform::ui::View* view;
    double duration;
    double alpha = 1;
  };

  ~WebDetailAlert() override;

  platform::ui::View* backgroundView = nullptr;
  platform::ui::ScrollView* dialogView = nullptr;
  DetailIconButton* tokenImage = nullptr;
  platform::ui::TextField* nameTF = nullptr;
  platform::ui::TextView* characterDetailsTV = nullptr;
  platform::ui::Label* relationshipsTitleLabel = nullptr;
  platform::ui::CollectionView* relationshipsCV = nullptr;
  RoundedButton* deepWebButton = nullptr;
  RoundedButton* deleteButton = nullptr;
  platform::ui::Button* cancelButton = nullptr;
  /// The single token shown; none while a connection alert shows its relationship.
  CWToken* token = nullptr;
  std::vector<CWToken*> relationships;
  /// Which picture the open icon picker is about: 0 the single token, 1 and 2 a pair's.
  std::int64_t selectedImageIconTag = -1;
  /// Observed, never owned.
  CharacterTokenDetailDelegate* delegate = nullptr;

  void dismiss(bool animated);
  void cancelButtonPressed();
  void deleteButtonPressed();
  virtual void deepWebButtonPressed();

  // Text inputs.
  bool textFieldShouldReturn(platform::ui::TextField& field) override;
  void textFieldDidEndEditing(platform::ui::TextField& field) override;
  void textViewDidChange(platform::ui::TextView& view) override;
  void textViewDidEndEditing(platform::ui::TextView& view) override;

  // The related tokens.
  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& collection,
                                      std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& collection,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& collection, platform::ui::IndexPath indexPath) override;

  void iconSelectionChanged(std::optional<std::int64_t> iconIndex,
                            std::optional<std::int64_t> colorIndex) override;
  void confirmationResult(bool confirmed) override;
  void layoutSubviews() override;

protected:
  WebDetailAlert();

  /// Writes the edited texts into the stored objects.
  virtual void saveChanges() = 0;
  /// "Token" or "Connection": what "Delete" asks about.
  virtual std::string deletionName() const = 0;
  virtual void deletionConfirmed() = 0;
  /// The stored token and the picture a tag of `selectedImageIconTag` stands for.
  virtual std::pair<CWToken*, DetailIconButton*> picture(std::int64_t tag);
  /// Lays out everything; `top` is where the single token's name field goes.
  virtual void layOutContent();
  /// A related token was chosen in the list.
  virtual void showToken(CWToken& related);

  /// Fills the single token's parts from `shown`.
  void fillSingle(CWToken& shown);
  /// What the single token's name field is filled with: its name, "None" without one.
  static std::string shownName(const CWToken& shown);
  /// The name, note, list and buttons stacked from `top` down; gives the bottom of "Delete".
  double stackBelow(double top);
  void openIconPicker(std::int64_t tag);
  /// Puts the alert over the key window's root screen.
  bool addToHost();
  /// Each view fades to its alpha in an animation of its own, all starting together.
  static void fadeIn(const std::vector<FadeStep>& steps);
  /// The presentations' spring (0.33 s, damping 0.7); `then` runs once it has ended.
  void springStep(const std::function<void()>& animations, const std::function<void()>& then);
  /// Where the single token's picture stands once shown: its top, its side and its centre.
  double singleImageTop() const;
  platform::graphics::Point singleImageCenter() const;
  /// The card scrolls down to 16 points below `bottom` (the bottom of "Delete").
  void setContentBottom(double bottom);
  std::unique_ptr<platform::ui::View> doneBar();
  platform::ui::TextField& addNameField();
  void saveText(std::string_view action, const std::function<platform::foundation::Status()>& set);
  /// Whether the note was typed in since it was filled (an untouched placeholder is not a note).
  bool noteEdited = false;
  double singleImageSide() const;

private:
  void keyboardWillShow(double height);
  void keyboardWillHide();
  void fitToWindow();

  std::shared_ptr<platform::ui::CollectionViewFlowLayout> relationshipsLayout_;
  double keyboardHeight_ = 0;
  SizeAndKeyboardObservations observations_;
};

} // namespace velmora
