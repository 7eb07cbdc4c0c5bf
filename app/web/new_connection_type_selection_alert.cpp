/*
 * Builds the question for a relationship's type and colour, together with the two follow-up alerts
 * behind its two-part button. A tap on a fixed row goes straight to the completion and closes the
 * alert, with nothing stored here. The follow-ups write their answer to the line first and then
 * report it, paired with the half of the relationship they did not ask for, read from the line.
 * The line runs through the deferred callbacks as a raw pointer, so it is checked against the
 * store again before it is read or written. A null line fails that check like a deleted one.
 */
#include "app/web/new_connection_type_selection_alert.h"

#include "app/store/live_entity.h"
#include "app/store/store_edit.h"
#include "app/ui/later.h"
#include "app/universal/web/character_web_store.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"

#include <QPointer>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertType;

// The line may have been deleted meanwhile (a deleted object stays readable, but empty).
bool lineStillStored(CWLine* line) {
  return liveEntity(line) != nullptr;
}

// The setter is called before this returns, so a caller's lambda may capture its locals by
// reference.
void storeRelationship(const std::function<platform::foundation::Status()>& set) {
  StoreEdit edit("changing a relationship");
  edit.change(set());
  edit.commit(); // a failed save is told and stays pending
}

// Prefills the question with the line's type, or with nothing when there is no stored line. The
// answer is stored, shown on the left button of `typeAlert` and then reported with the line's
// unchanged colour: "Rival" with colour 19, extended to "Rival of old", reports ("Rival of old",
// 19).
void askOtherRelationship(QPointer<QuorinAlert> typeAlert, CWLine* line,
                          NewConnectionTypeSelectionAlert::Completion completion) {
  auto alert =
      QuorinAlert::question("Other", "What kind of relationship is this?", QuorinAlertType::textfield,
                            lineStillStored(line) ? line->type() : std::nullopt);
  alert->setTextfield([typeAlert, line, completion](std::optional<std::string> text) {
    later([typeAlert, line, completion, text] {
      log("new : " + text.value_or("nil"));
      later([typeAlert, line, completion, text] {
        // A missing or empty text leaves the line, the button and the caller untouched.
        if (!text || text->empty()) return;
        if (lineStillStored(line)) storeRelationship([line, &text] { return line->setType(*text); });
        // For a connection still to be made this is the sole effect of the answer: the button
        // shows the text, and the completion is not called.
        if (typeAlert) typeAlert->setButton(QuorinAlertButtonStyle::doubleText, {*text, "Color"}, {});
        if (lineStillStored(line)) completion(*text, line->colorIndex());
      });
    });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  // The cancel icon is the one button here, so closing the alert has to deliver the text too.
  alert->performDismissActions = true;
  QuorinAlert::present(std::move(alert)).startEditing();
}

void askRelationshipColor(CWLine* line, NewConnectionTypeSelectionAlert::Completion completion) {
  auto alert =
      QuorinAlert::question("Color", "What color would you like to use?", QuorinAlertType::collection);
  alert->setCollection(quorin_alert::QuorinAlertCollectionType{quorin_alert::QuorinAlertCollectionColors{}});
  alert->setCollection([line, completion](std::optional<std::int64_t> position) {
    // No position counts as colour 0.
    const std::int64_t color = position.value_or(0);
    later([line, completion, color] {
      if (lineStillStored(line)) storeRelationship([line, color] { return line->setColorIndex(color); });
      log("newColor : " + std::to_string(color));
      if (!lineStillStored(line)) return;
      // A line without a type gets its colour stored, but there is no pair to report.
      if (const auto type = line->type()) completion(*type, color);
    });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  // The grid opens on the line's present colour, brought into range first, or on 0 without a
  // stored line.
  alert->setCollection(lineStillStored(line) ? clampedColorIndex(line->colorIndex()) : 0);
  alert->set(QuorinAlertShape::padded);
  QuorinAlert::present(std::move(alert));
}

} // namespace

const std::array<NewConnectionTypeSelectionAlert::Relationship, 3>&
NewConnectionTypeSelectionAlert::relationships() {
  // Built on the first call and kept for the whole run, so the returned reference and its rows
  // stay valid in callbacks that run later.
  static const std::array<Relationship, 3> rows = [] {
    const auto indexOf = [](quorin::DuDIvozar color) {
      // The position is looked up in the palette instead of being written down here; a colour the
      // palette does not hold falls back to 0.
      return quorin::DuDIvozar::actions().indexFrom(color.color()).value_or(0);
    };
    return std::array<Relationship, 3>{{
        {"Friend", indexOf(quorin::DuDIvozar::druidGreen)},
        {"Neutral", indexOf(quorin::DuDIvozar::humanGray)},
        {"Enemy", indexOf(quorin::DuDIvozar::barbarianCrimson)},
    }};
  }();
  return rows;
}

// Titles, colours and flags are parallel lists in the order of relationships(), so the position a
// tap reports is also the index into that array.
std::unique_ptr<QuorinAlert> NewConnectionTypeSelectionAlert::make(CWLine* line, Completion completion) {
  auto alert = QuorinAlert::choice("Relationship", "What kind of relationship is this?");
  std::vector<std::string> types;
  std::vector<platform::graphics::Color> colors;
  for (const Relationship& row : relationships()) {
    types.emplace_back(row.type);
    colors.push_back(quorin::DuDIvozar::actions().colorFrom(row.colorIndex));
  }
  alert->setButtonList(types, std::nullopt);
  alert->setButtonList(colors, std::nullopt);
  alert->setButtonList(std::vector<bool>(types.size(), true));
  // The alert's own callbacks hold it weakly: ownership goes to the caller, and the alert may be
  // gone by the time a deferred step runs.
  const QPointer<QuorinAlert> self(alert.get());
  alert->setButtonList([self, completion](std::optional<std::int64_t> position) {
    // With three rows, positions 0 to 2 pass; anything else reports nothing and leaves the alert
    // open.
    if (!position || *position < 0 || *position >= std::ssize(relationships())) return;
    const Relationship& row = relationships()[static_cast<std::size_t>(*position)];
    completion(row.type, row.colorIndex);
    if (self) self->dismiss();
  });
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"Other", "Color"}, {},
                   [self, line, completion](QuorinAlertButton button) {
                     later([self, line, completion, button] {
                       if (!self) return;
                       if (button == QuorinAlertButton::doubleTextLeft)
                         askOtherRelationship(self, line, completion);
                       if (button == QuorinAlertButton::doubleTextRight)
                         askRelationshipColor(line, completion);
                     });
                   });
  // The alert has to stay open beneath "Other" and "Color", whose answers come back to it; a row
  // choice therefore calls dismiss() itself.
  alert->dismissOnButtonPressed = false;
  return alert;
}

} // namespace velmora
