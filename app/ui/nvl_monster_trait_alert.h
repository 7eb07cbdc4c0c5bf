#pragma once

// A sheet alert that edits one name-and-description entry of a stat block (a trait, or an action
// without attack): a title, a name field and a description box, with "Cancel" and "Save", and
// "Move" between them for an existing entry that can move. Every edit is kept trimmed; the entry
// reaches the caller on "Save", and on "Move" before the move is asked for. The character editor's
// form answers with the name and the description apart.

#include "framework/models/vl_monster_attribute.h"
#include "platform/ui/forward.h"
#include "sheets/vle_sheet_alert.h"
#include "sheets/vle_sheet_delegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class NVLMonsterTraitAlert : public vle::VLESheetAlert, public vle::VLESheetDelegate {
public:
  /// None when neither field was edited.
  using Completion = std::function<void(const std::optional<quorin::VLMonsterAttribute>&)>;
  using Move = std::function<void()>;

  /// The built alert, not shown; the caller shows it with `showUsing`. `trait` prefills the fields
  /// (none for a new entry); with both an entry and `move` the alert offers "Move".
  static std::unique_ptr<NVLMonsterTraitAlert> make(const std::optional<quorin::VLMonsterAttribute>& trait,
                                                    Move move, Completion completion);

  /// The name as left (none when left empty) and the description.
  using NamedCompletion =
      std::function<void(const std::optional<std::string>& name, const std::string& description)>;
  /// The form of the character editor: built, prefilled with `name` and `description` and shown
  /// over `parent`, which owns it from then on; "Save" answers.
  static NVLMonsterTraitAlert& present(platform::ui::ViewController& parent,
                                       const std::optional<std::string>& name,
                                       const std::optional<std::string>& description,
                                       NamedCompletion completion);

  explicit NVLMonsterTraitAlert(platform::graphics::Rect frame);

  /// The entry as edited so far; for a new entry none until a field has been edited.
  std::optional<quorin::VLMonsterAttribute> trait;
  bool isEditing = false;
  Completion completion;
  Move move;

  void VLESheetUserEdited(std::int64_t sheet, std::int64_t section, std::int64_t element,
                          std::optional<std::int64_t> secondaryIndex,
                          const std::optional<vle::VLEValue>& value) override;
  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override;
};

} // namespace velmora
