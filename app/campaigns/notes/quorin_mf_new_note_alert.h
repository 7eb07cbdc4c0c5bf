#pragma once

// The small alert in which a new campaign note gets its name, icon and colour, or an existing
// note its icon and colour (the update mode, with the name locked). It stores nothing: its answer,
// a journal entry, goes to its completion, and the alert closes.

#include "app/campaigns/notes/qmf_journal_entry.h"
#include "app/campaigns/notes/quorin_mf_new_note_alert_view.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/hand_to_host.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class QuorinMFNewNoteAlert : public platform::ui::View,
                             public QuorinMFNewNoteAlertViewDelegate,
                             public platform::ui::CollectionViewDataSource,
                             public platform::ui::CollectionViewDelegate,
                             public platform::ui::TextFieldDelegate {
public:
  using Completion = std::function<void(const QMFJournalEntry&)>;

  static constexpr double kBackdropAlpha = 0.66;
  static constexpr double kIconAlphaOff = 0.2;
  static constexpr double kColorAlphaOff = 0.3;

  /// A new note: the first icon and the first colour chosen, the name empty.
  explicit QuorinMFNewNoteAlert(Completion completion);
  /// The update mode for `previous`: its name shown and locked, its icon and colour chosen.
  QuorinMFNewNoteAlert(const QMFJournalEntry& previous, Completion completion);
  ~QuorinMFNewNoteAlert() override;

  platform::ui::View* backgroundView = nullptr;
  QuorinMFNewNoteAlertView* view = nullptr;
  Completion completion;
  std::int64_t colorIndex = 0;
  std::int64_t iconIndex = 0;
  std::vector<bool> colorStates;
  std::vector<bool> iconStates;
  std::optional<QMFJournalEntry> previous;

  /// Over the key window's top-most screen.
  void show();
  /// Shows `alert` as `show` does and gives it to its host; it frees itself once closed.
  static QuorinMFNewNoteAlert& present(std::unique_ptr<QuorinMFNewNoteAlert> alert) {
    return platform::ui::handToHost(std::move(alert), [](QuorinMFNewNoteAlert& shown) { shown.show(); });
  }
  void dismiss() override;
  /// The done button: answers and closes; a new note without a name is refused with a message.
  void save();
  void didTappedOnBackgroundView();
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide();

  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& collection,
                                      std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& collection,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& collection, platform::ui::IndexPath indexPath) override;
  bool textFieldShouldReturn(platform::ui::TextField& field) override;
  void layoutSubviews() override;

private:
  void setUpStates();
  void setUpDelegates();
  void choose(std::vector<bool>& states, std::int64_t index);
  platform::graphics::Size windowSize() const;

  std::vector<platform::foundation::Observation> observers_;
};

} // namespace velmora
