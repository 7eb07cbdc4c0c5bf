/*
 * Shows the parts of a `VLSource` as four list rows and opens an editor for the pressed one. An
 * editor's answer travels as a small function to the member `later`, which runs it on the source
 * in a later turn and then calls `changed`. That call saves the source as the default for new
 * creations and has the host refresh its review and list. Clearing the book row and resetting the
 * source skip the delay and call `changed` directly. The book and the user's own name share one
 * row, and choosing one removes the other.
 */
#include "app/ui/creator/page_wrappers/vlo_source_page_wrapper.h"

#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/later.h"
#include "app/ui/quorin_source_type_alert.h"
#include "app/ui/screen_colors.h"
#include "framework/rules/dnd_source_type.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_icons.h"
#include "platform/foundation/assert.h"
#include "platform/graphics/color.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>

#include <array>
#include <limits>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::DnDSourceType;
using quorin::VLSource;

constexpr Color kSourceRowDark = Color::fromRgb255(83, 95, 101);
constexpr const char* kSourceNone = "\u274C None";

// The order is the order on screen. `rowCount` comes last and so equals the number of rows, 4; a
// new row belongs before it and needs a case in each switch below.
enum SourceRow : std::int64_t { typeRow, bookRow, pageRow, linkRow, rowCount };

struct SourceTypeRow {
  DnDSourceType::Case type;
  const char* title;
  const char* subtitle;
};

constexpr std::array<SourceTypeRow, 4> kSourceTypes{{
    {DnDSourceType::canon, "Official", "from canon D&D rulebooks"},
    {DnDSourceType::unearthedArcana, "Unearthed Arcana",
     "experimental content put out by Dungeons and Dragons"},
    {DnDSourceType::homebrew, "Homebrew", "from the wily depths of your imagination!"},
    {DnDSourceType::quorin, "Quorin", "this content is Velmora original content"},
}};

struct SourceRowText {
  std::string title;
  std::string subtitle;
  bool clearable = false;
};

// A source without a type, or with one that the table above lacks, shows as none.
SourceRowText typeText(const VLSource& source) {
  for (const SourceTypeRow& row : kSourceTypes)
    if (source.sourceType && source.sourceType->value() == row.type) return {row.title, row.subtitle};
  return {kSourceNone, "source type"};
}

SourceRowText bookText(const VLSource& source) {
  // The book wins should a source hold both a book and an own name. Only a filled book row is
  // clearable, which gives it the icon that `VLOListPaneDetailPressedFor` answers.
  if (source.book) return {source.book->proper(), "book name", true};
  if (source.customName) return {*source.customName, "book name", true};
  return {kSourceNone, "book name"};
}

SourceRowText rowText(const VLSource& source, std::int64_t row) {
  switch (static_cast<SourceRow>(row)) {
  case typeRow:
    return typeText(source);
  case bookRow:
    return bookText(source);
  case pageRow:
    return {source.page ? std::to_string(*source.page) : kSourceNone, "book page"};
  case linkRow:
    return {source.link.value_or(kSourceNone), "web link"};
  case rowCount:
    break;
  }
  // `VLOListPaneItemFor` checks the index before it calls this function; another caller has to do
  // the same, since an index outside the four rows ends here.
  platform::foundation::unreachable("a source row past the last");
}

// An empty text removes the field.
std::optional<std::string> presentSourceText(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace

void VLOSourcePageWrapper::resetSource() {
  // A new object takes the place of the old one, so anyone still holding the former pointer keeps
  // the former values. Edits that are still waiting look up `source` when they run and therefore
  // land in the new one.
  source = std::make_shared<VLSource>();
  changed();
}

void VLOSourcePageWrapper::askCustomName() {
  promptCreator(presenter(), "Custom Name", "Do you want to add another name identifier to this source?",
                source->customName.value_or(""), [this, self = weak_from_this()](const std::string& text) {
                  // `this` is captured for the call to the member `later` and may be used only
                  // once `self` shows that the wrapper still lives.
                  if (self.expired()) return;
                  later([text](VLSource& edited) {
                    // The book is removed for an emptied text as well, which leaves the source
                    // with neither a book nor an own name.
                    edited.customName = presentSourceText(text);
                    edited.book.reset();
                  });
                });
}

std::optional<std::int64_t> VLOSourcePageWrapper::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return rowCount;
}

std::optional<vlo::VLOListPaneItem> VLOSourcePageWrapper::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                             std::int64_t index) {
  if (index < 0 || index >= rowCount) return std::nullopt;
  const SourceRowText text = rowText(*source, index);
  const bool dark = screen_colors::isDark();
  std::optional<platform::graphics::Image> icon;
  if (text.clearable) icon = vlo::VLOIcons(vlo::VLOIcons::cancel).template_();
  return vlo::VLOListPaneItem{text.title,
                              text.subtitle,
                              std::nullopt,
                              icon,
                              dark ? Color::white() : Color::black(),
                              dark ? kSourceRowDark : Color::white(),
                              1.0};
}

void VLOSourcePageWrapper::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  // The enum has a fixed underlying type, so the cast is valid for any index, and one outside the
  // rows matches no case and does nothing.
  switch (static_cast<SourceRow>(index)) {
  case typeRow:
    return chooseSourceType();
  case bookRow:
    return chooseBook();
  case pageRow:
    return askPage();
  case linkRow:
    return askLink();
  case rowCount:
    return;
  }
}

void VLOSourcePageWrapper::VLOListPaneDetailPressedFor(vlo::VLOListPane&, std::int64_t index) {
  // The other rows show no icon and have nothing to clear here. Both fields go together because
  // either could be what the row shows.
  if (index != bookRow) return;
  source->book.reset();
  source->customName.reset();
  changed();
}

platform::ui::ViewController* VLOSourcePageWrapper::presenter() const {
  return delegate != nullptr ? delegate->VLOListSubclassNavigationController() : nullptr;
}

void VLOSourcePageWrapper::chooseSourceType() {
  auto alert = QuorinSourceTypeAlert::make([self = weak_from_this()](DnDSourceType type) {
    if (auto wrapper = self.lock()) wrapper->later([type](VLSource& edited) { edited.sourceType = type; });
  });
  quorin_alert::QuorinAlert::present(std::move(alert), presenter());
}

void VLOSourcePageWrapper::chooseBook() {
  std::weak_ptr<VLOSourcePageWrapper> self = weak_from_this();
  auto picker = VLSearchSourceBookAlert::make(source->book, [self](std::optional<quorin::DnDBooks> book) {
    if (auto wrapper = self.lock())
      wrapper->later([book](VLSource& edited) {
        edited.book = book;
        edited.customName.reset();
      });
  });
  const bool hasOwnName = source->customName && !quorin::isBlank(*source->customName);
  // Taken before `picker` is moved into `present`. The pointer turns null when the alert is
  // destroyed, so the option handler can tell whether there is still something to dismiss.
  const QPointer<VLSearchSourceBookAlert> shown(picker.get());
  picker->setOption({"Clear", hasOwnName ? "\u2705 Other Book" : "Other Book"},
                    [self, shown](std::int64_t option) {
                      auto wrapper = self.lock();
                      if (!wrapper || option < 0 || option > 1) return;
                      // "Clear" removes the book but keeps an own name, which the row then shows.
                      // Picking a book in the list, by contrast, removes the own name.
                      if (option == 0) wrapper->later([](VLSource& edited) { edited.book.reset(); });
                      if (option == 1) wrapper->askCustomName();
                      if (shown) shown->cleanDismiss();
                    });
  quorin::VLSearchAlert::present(std::move(picker), presenter());
}

void VLOSourcePageWrapper::askPage() {
  // An emptied field clears the page; text that is no page is refused and the page stays.
  promptCreatorNumber(presenter(), "Book Page", "What page does this " + creationName + " start on?",
                      source->page, {"page", 0, std::numeric_limits<std::int16_t>::max()},
                      [self = weak_from_this()](std::optional<std::int64_t> page) {
                        if (auto wrapper = self.lock())
                          wrapper->later(
                              [page](VLSource& edited) { edited.page = page == 0 ? std::nullopt : page; });
                      });
}

void VLOSourcePageWrapper::askLink() {
  promptCreator(presenter(), "Web Link",
                "Is there any link that you would like to reference for this source?",
                source->link.value_or(""), [self = weak_from_this()](const std::string& text) {
                  if (auto wrapper = self.lock())
                    wrapper->later([text](VLSource& edited) { edited.link = presentSourceText(text); });
                });
}

void VLOSourcePageWrapper::later(std::function<void(VLSource&)> change) {
  // The qualified name is needed, since the member hides the free function and a plain `later`
  // would mean this method. `change` is moved into the task, which thus owns what it needs until
  // it runs.
  velmora::later([self = weak_from_this(), change = std::move(change)] {
    auto wrapper = self.lock();
    if (!wrapper) return;
    // The source is read here and not when the edit was queued, so `change` works on the object
    // that is current now.
    change(*wrapper->source);
    wrapper->changed();
  });
}

void VLOSourcePageWrapper::changed() {
  // Saved before the host is told, so a host that reads the default during its refresh finds the
  // new values.
  source->saveAsCreationDefault();
  if (delegate != nullptr) delegate->VLOListSubclassDidUpdate(pageName, true);
}

} // namespace velmora
