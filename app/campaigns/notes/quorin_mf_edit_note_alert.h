#pragma once

// The modal editor of one campaign note: its title, rich text, icon and colour, over a dimmed
// backdrop. Every change is written into the stored note and saved here; deleting is left to the
// opener, which the completion tells (true: delete was asked for, false: the editor was closed).
// Whatever way the editor is left, the text written so far is kept: the close button, a tap on
// the backdrop and the delete button all save first, so a delete the user then declines loses
// nothing.

#include "app/campaigns/notes/quorin_mf_edit_note_alert_view.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/attributed_string.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/hand_to_host.h"
#include "platform/ui/view.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class QuorinMFEditNoteAlert : public platform::ui::View, public QuorinMFEditNoteAlertViewDelegate {
public:
  using Completion = std::function<void(bool isDeleted)>;

  static constexpr double kBackdropAlpha = 0.66;
  /// How long an empty note waits before the keyboard comes up on its text.
  static constexpr double kKeyboardDelay = 0.5;

  /// Laid out, filled from `note` and hidden below the window; `show` presents it.
  QuorinMFEditNoteAlert(VLCDNote* note, Completion completion);
  ~QuorinMFEditNoteAlert() override;

  platform::ui::View* backgroundView = nullptr;
  QuorinMFEditNoteAlertView* view = nullptr;
  bool hasKeyboard = true;

  /// Over the window's root screen.
  void show();
  /// Shows `alert` as `show` does and gives it to its host; it frees itself once closed.
  static QuorinMFEditNoteAlert& present(std::unique_ptr<QuorinMFEditNoteAlert> alert) {
    return platform::ui::handToHost(std::move(alert), [](QuorinMFEditNoteAlert& shown) { shown.show(); });
  }
  /// Stores title, text and rich text into the note and saves; nothing without a note.
  void saveNote() override;
  void dismiss() override;
  void completion(bool isDeleted) override;
  VLCDNote* previous() const override { return note_; }
  void showIconAndColorChoice(const QMFJournalEntry& entry) override;
  /// The icon and colour of `entry` stored into the note and shown.
  void applyIconAndColor(const QMFJournalEntry& entry);
  /// The backdrop: as the close button, so that nothing written is lost.
  void didTappedOnBackgroundView();
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide();
  void layoutSubviews() override;

private:
  void fill();
  void paint(std::int64_t colorIndex, std::int64_t iconIndex);
  void observe();
  platform::graphics::Size windowSize() const;

  VLCDNote* note_ = nullptr;
  Completion completion_;
  /// The title and the text as last filled in or stored.
  std::string shownTitle_;
  platform::foundation::AttributedString shownContent_;
  bool closing_ = false;
  std::vector<platform::foundation::Observation> observers_;
};

} // namespace velmora
