#pragma once

// A character-sheet box (title over text, tapped through its cover) that knows which of the
// sheet's boxes it stands for: a tap reports that kind, then the box itself, to the delegate.

#include <optional>
#include <string>

#include "framework/kit/tiles/titled_box.h"
#include "framework/ui/quorin_mf_box_type.h"

namespace quorin {

class QuorinMFBigBox;

class QuorinMFBigBoxDelegate {
public:
  virtual ~QuorinMFBigBoxDelegate() = default;
  virtual void bigBoxCoverPressed(std::optional<QuorinMFBoxType> /*type*/) {}
  virtual void bigBoxCoverPressed(QuorinMFBigBox& /*box*/) {}
};

class QuorinMFBigBox : public TitledBox {
public:
  explicit QuorinMFBigBox(platform::graphics::Rect frame = {});

  std::optional<QuorinMFBoxType> type;
  /// Observed, not owned.
  QuorinMFBigBoxDelegate* delegate = nullptr;

  void setUpFor(const std::string& titleText, const std::string& contentText, QuorinMFBoxType newType);
  /// The texts only; the kind stays.
  using TitledBox::setUpFor;
  void coverPressed() override;
};

} // namespace quorin
