#include "platform/ui/accessible_view.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include "platform/services/main_queue.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/page_control.h"
#include "platform/ui/slider.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

struct RoleRow {
  AccessibleRole role;
  QAccessible::Role qt;
};
constexpr std::array kQtRoles{
    RoleRow{AccessibleRole::none, QAccessible::NoRole},
    RoleRow{AccessibleRole::window, QAccessible::Window},
    RoleRow{AccessibleRole::staticText, QAccessible::StaticText},
    RoleRow{AccessibleRole::heading, QAccessible::Heading},
    RoleRow{AccessibleRole::button, QAccessible::Button},
    RoleRow{AccessibleRole::checkBox, QAccessible::CheckBox},
    RoleRow{AccessibleRole::slider, QAccessible::Slider},
    RoleRow{AccessibleRole::editableText, QAccessible::EditableText},
    RoleRow{AccessibleRole::pageTabList, QAccessible::PageTabList},
    RoleRow{AccessibleRole::pageTab, QAccessible::PageTab},
    RoleRow{AccessibleRole::list, QAccessible::List},
    RoleRow{AccessibleRole::listItem, QAccessible::ListItem},
    RoleRow{AccessibleRole::toolBar, QAccessible::ToolBar},
    RoleRow{AccessibleRole::dialog, QAccessible::Dialog},
    RoleRow{AccessibleRole::alert, QAccessible::AlertMessage},
    RoleRow{AccessibleRole::graphic, QAccessible::Graphic},
};

QAccessible::Role qtRoleOf(AccessibleRole role) {
  const auto row = std::ranges::find(kQtRoles, role, &RoleRow::role);
  return row == kQtRoles.end() ? QAccessible::NoRole : row->qt;
}

QAccessibleInterface* accessibleInterfaceOf(QObject* object) {
  return object == nullptr ? nullptr : QAccessible::queryAccessibleInterface(object);
}

// The objects a reader has been handed: those it read something of (role, name, state, children),
// asked for them or told of them. Qt makes an object for a view on its own whenever one shows, so
// that one was made says nothing. A reader knows nothing else, so nothing else has changes to tell.
std::unordered_set<const QObject*>& handedObjects() {
  static auto* handed = new std::unordered_set<const QObject*>;
  return *handed;
}

bool isHanded(const QObject* object) {
  return object != nullptr && handedObjects().contains(object);
}

// Marks its object handed once read, while Qt keeps the accessible object made for it.
class HandedMark {
public:
  explicit HandedMark(const QObject* object) : object_(object) {}
  ~HandedMark() { handedObjects().erase(object_); }
  HandedMark(const HandedMark&) = delete;
  HandedMark& operator=(const HandedMark&) = delete;

  void read() const { handedObjects().insert(object_); }

private:
  const QObject* object_;
};

// The children of a kept view (or of the window's view) as Qt's objects.
int accessibleChildCount(const View& view) {
  return static_cast<int>(accessibleChildren(view).size());
}

QAccessibleInterface* accessibleChildAt(const View& view, int index) {
  const std::vector<View*> children = accessibleChildren(view);
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return accessibleInterfaceOf(children[static_cast<std::size_t>(index)]);
}

int accessibleIndexOf(const View& view, const QAccessibleInterface* child) {
  if (child == nullptr) return -1;
  const std::vector<View*> children = accessibleChildren(view);
  const auto found = std::ranges::find(children, child->object());
  return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

// A part a view draws itself (a segment, a bar's title): an object without a widget of its own,
// made by its view's object, which lets it go.
class AccessiblePart final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  AccessiblePart(View* owner, std::size_t index) : owner_(owner), index_(index) {}

  bool isValid() const override { return part().has_value(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return owner_ ? accessibleInterfaceOf(owner_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    const auto shown = part();
    return shown && kind == QAccessible::Name ? QString::fromStdString(shown->label) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const auto shown = part();
    if (!shown) return {};
    const QRect inOwner = owner_->toWidget().mapRect(shown->frame.toQt()).toAlignedRect();
    return {owner_->mapToGlobal(inOwner.topLeft()), inOwner.size()};
  }
  QAccessible::Role role() const override {
    const auto shown = part();
    return shown ? qtRoleOf(shown->role) : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    const auto shown = part();
    if (!shown || !isOnView(*owner_)) {
      state.invisible = true;
      return state;
    }
    state.selected = shown->selected;
    state.selectable = shown->operable;
    state.focusable = shown->operable;
    state.disabled = shown->role == AccessibleRole::pageTab && !shown->operable;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override {
    const auto shown = part();
    return shown && shown->operable ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    const auto shown = part();
    if (shown && shown->operable && action == pressAction() && takesTouches(*owner_))
      tapThrough(*owner_, shown->frame.center());
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
  std::optional<DrawnPart> part() const {
    if (!owner_) return std::nullopt;
    std::vector<DrawnPart> parts = drawnParts(*owner_);
    if (index_ >= parts.size()) return std::nullopt;
    return parts[index_];
  }

  QPointer<View> owner_;
  std::size_t index_;
};

// The share of a slider's range that one increase or decrease moves it.
constexpr double kSliderStep = 0.1;

class AccessibleView final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
  explicit AccessibleView(View* view) : QAccessibleWidget(view), handed_(view) {}
  ~AccessibleView() override {
    for (QAccessible::Id part : parts_)
      QAccessible::deleteAccessibleInterface(part);
  }
  AccessibleView(const AccessibleView&) = delete;
  AccessibleView& operator=(const AccessibleView&) = delete;

  QAccessible::Role role() const override { return qtRoleOf(description().role); }

  QString text(QAccessible::Text kind) const override {
    const AccessibleDescription shown = description();
    switch (kind) {
    case QAccessible::Name:
      return QString::fromStdString(shown.label);
    case QAccessible::Value:
      return QString::fromStdString(shown.value);
    case QAccessible::Description:
      return QString::fromStdString(shown.hint);
    default:
      return {};
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const AccessibleDescription shown = description();
    if (shown.role == AccessibleRole::none || !isOnView(view())) state.invisible = true;
    if (shown.checked) {
      state.checkable = true;
      state.checked = *shown.checked;
    }
    state.selected = has(shown.traits, AccessibleTrait::selected);
    state.selectable = shown.operation == Operation::select;
    // A control a tap cannot reach now (an alert still coming in) is not enabled to a reader either.
    if (has(shown.traits, AccessibleTrait::notEnabled) ||
        (shown.operation != Operation::none && !takesTouches(view())))
      state.disabled = true;
    if (shown.operation != Operation::none) state.focusable = true;
    if (shown.role == AccessibleRole::editableText) {
      state.editable = true;
      // The keys go to the editor inside, so the input has the focus while it does.
      if (QWidget* editor = editorInside(); editor != nullptr && editor->hasFocus()) state.focused = true;
    }
    if (shown.modal) state.modal = true;
    return state;
  }

  QAccessibleInterface* parent() const override {
    if (View* kept = accessibleParent(view())) return accessibleInterfaceOf(kept);
    return accessibleInterfaceOf(view().window());
  }
  int childCount() const override {
    handed_.read();
    return partCount() + accessibleChildCount(view());
  }
  QAccessibleInterface* child(int index) const override {
    const int parts = partCount();
    return index < parts ? partAt(index) : accessibleChildAt(view(), index - parts);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int parts = partCount();
    for (int index = 0; index < parts; ++index)
      if (partAt(index) == child) return index;
    const int found = accessibleIndexOf(view(), child);
    return found < 0 ? -1 : parts + found;
  }

  QStringList actionNames() const override {
    switch (description().operation) {
    case Operation::none:
      return {};
    case Operation::press:
    case Operation::select:
      return {pressAction()};
    case Operation::toggle:
      return {toggleAction()};
    case Operation::adjust:
      return {increaseAction(), decreaseAction()};
    case Operation::edit:
      return {setFocusAction()};
    }
    return {};
  }

  void doAction(const QString& action) override {
    if (!actionNames().contains(action) || !takesTouches(view())) return;
    if (action == increaseAction() || action == decreaseAction()) {
      adjust(action == increaseAction() ? 1 : -1);
      return;
    }
    tapThrough(view());
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && (slider() != nullptr || pageControl() != nullptr))
      return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface) {
      // The editor inside a text input has Qt's own text object: its text, cursor and editing.
      if (QWidget* editor = editorInside()) {
        if (QAccessibleInterface* own = accessibleInterfaceOf(editor)) return own->interface_cast(type);
      }
      return nullptr;
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override {
    if (const Slider* bar = slider()) return bar->value();
    if (const PageControl* pages = pageControl()) return static_cast<qlonglong>(pages->currentPage());
    return {};
  }
  void setCurrentValue(const QVariant& value) override {
    if (Slider* bar = slider(); bar && takesTouches(*bar)) dragSliderTo(*bar, value.toDouble());
  }
  QVariant maximumValue() const override {
    if (const Slider* bar = slider()) return bar->maximumValue();
    if (const PageControl* pages = pageControl())
      return static_cast<qlonglong>(std::max<std::int64_t>(0, pages->numberOfPages() - 1));
    return {};
  }
  QVariant minimumValue() const override {
    if (const Slider* bar = slider()) return bar->minimumValue();
    return pageControl() ? QVariant(qlonglong{0}) : QVariant();
  }
  QVariant minimumStepSize() const override {
    if (const Slider* bar = slider()) return (bar->maximumValue() - bar->minimumValue()) * kSliderStep;
    return pageControl() ? QVariant(qlonglong{1}) : QVariant();
  }

private:
  View& view() const { return *static_cast<View*>(widget()); }
  AccessibleDescription description() const {
    handed_.read();
    return describe(view());
  }
  Slider* slider() const { return dynamic_cast<Slider*>(&view()); }
  PageControl* pageControl() const { return dynamic_cast<PageControl*>(&view()); }

  int partCount() const { return static_cast<int>(drawnParts(view()).size()); }
  // Made on first need and kept while the view's object lives.
  QAccessibleInterface* partAt(int index) const {
    if (index < 0) return nullptr;
    while (static_cast<int>(parts_.size()) <= index)
      parts_.push_back(QAccessible::registerAccessibleInterface(new AccessiblePart(&view(), parts_.size())));
    return QAccessible::accessibleInterface(parts_[static_cast<std::size_t>(index)]);
  }

  QWidget* editorInside() const {
    if (auto* line = view().findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) return line;
    return view().findChild<QTextEdit*>(QString(), Qt::FindDirectChildrenOnly);
  }

  mutable std::vector<QAccessible::Id> parts_;
  HandedMark handed_;

  // Increase and decrease do what a finger does: a tap beside a page control's current dot, a
  // drag of a slider's thumb by a tenth of its range.
  void adjust(int direction) {
    if (PageControl* pages = pageControl()) {
      const graphics::Rect dot = pages->indicatorRect(pages->currentPage());
      tapThrough(*pages, graphics::Point{direction > 0 ? dot.maxX() + 1 : dot.minX() - 1, dot.midY()});
      return;
    }
    if (Slider* bar = slider())
      dragSliderTo(*bar,
                   bar->value() + direction * (bar->maximumValue() - bar->minimumValue()) * kSliderStep);
  }

  static void dragSliderTo(Slider& bar, double value) {
    const graphics::Rect bounds = bar.bounds();
    const graphics::Rect track = bar.trackRect(bounds);
    const double target = std::clamp(value, bar.minimumValue(), bar.maximumValue());
    const graphics::Point from = bar.thumbRect(bounds, track, bar.value()).center();
    const graphics::Point to = bar.thumbRect(bounds, track, target).center();
    dragThrough(bar, from, to);
  }
};

// The top-level window that carries a view tree: its children are the tree's.
class AccessibleWindow final : public QAccessibleWidget {
public:
  AccessibleWindow(QWidget* native, Window* root)
      : QAccessibleWidget(native, QAccessible::Window), root_(root), handed_(native) {}

  QString text(QAccessible::Text kind) const override {
    handed_.read();
    return QAccessibleWidget::text(kind);
  }
  int childCount() const override {
    handed_.read();
    return root_ ? accessibleChildCount(*root_) : 0;
  }
  QAccessibleInterface* child(int index) const override {
    return root_ ? accessibleChildAt(*root_, index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return root_ ? accessibleIndexOf(*root_, child) : -1;
  }

private:
  QPointer<Window> root_;
  HandedMark handed_;
};

Window* viewTreeCarriedBy(QWidget& native) {
  for (QObject* child : native.children())
    if (auto* root = dynamic_cast<Window*>(child)) return root;
  return nullptr;
}

std::size_t& viewObjectsMade() {
  static std::size_t made = 0;
  return made;
}

QAccessibleInterface* makeAccessibleInterface(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<View*>(object)) {
    ++viewObjectsMade();
    return new AccessibleView(view);
  }
  if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow())
    if (Window* root = viewTreeCarriedBy(*widget)) return new AccessibleWindow(widget, root);
  return nullptr;
}

AccessibleChangeReader& changeReader() {
  static auto* reader = new AccessibleChangeReader;
  return *reader;
}

void tell(QAccessibleEvent& event) {
  const StillTree still;
  if (const AccessibleChangeReader& reader = changeReader()) {
    reader(event);
    return;
  }
  QAccessible::updateAccessibility(&event);
}

bool readerReads() {
  return changeReader() || QAccessible::isActive();
}

void tellOf(QObject& object, QAccessible::Event type) {
  QAccessibleEvent event(&object, type);
  tell(event);
}

// What a reader knows nearest to a view that changed: the nearest view above it that it was handed,
// else its window's object when it was handed that; null when it knows nothing there.
QObject* nearestHandedAbove(View& view) {
  for (View* up = view.superview(); up != nullptr; up = up->superview())
    if (isHanded(up)) return up;
  QWidget* top = view.window();
  return top != &view && isHanded(top) ? top : nullptr;
}

// What changed inside the objects a reader knows since they were last told: each told once, when
// all is in place, so that a list reloaded or scrolled is told once a row on view, not once a text;
// and only then read, so that the change itself costs a look-up.
// `joined`: a view inside may have come or gone, not only changed its text.
struct HeldChange {
  QPointer<QObject> inside;
  bool joined = false;
};
std::vector<HeldChange>& heldChanges() {
  static auto* changes = new std::vector<HeldChange>;
  return *changes;
}

// The object a reader reads a change inside `object` in: the nearest one it was handed that is in
// the tree (a view that only groups is not), `object` itself or one above it.
QObject* readerObjectAt(QObject& object) {
  auto* view = dynamic_cast<View*>(&object);
  if (view == nullptr) return &object; // the window's
  for (View* up = view; up != nullptr; up = up->superview())
    if (isHanded(up) && isKept(*up)) return up;
  QWidget* top = view->window();
  return isHanded(top) && top != view ? top : nullptr;
}

// The objects right under `object` in the tree: a kept view's, or those of the tree its window
// carries.
std::vector<View*> childrenOf(QObject& object) {
  if (auto* view = dynamic_cast<View*>(&object)) return accessibleChildren(*view);
  auto* native = qobject_cast<QWidget*>(&object);
  Window* root = native ? viewTreeCarriedBy(*native) : nullptr;
  return root ? accessibleChildren(*root) : std::vector<View*>{};
}

// What the reader has not read under `object` is new to it: told as made, which the desktop's bus
// hears as a child added (Qt's bridge tells a reorder in a form its readers drop). Inside what it
// read, too: rows may have come to a list while an alert hid it.
template <class Tell>
void tellUnreadUnder(QObject& object, const Tell& tellOnce) {
  for (View* child : childrenOf(object)) {
    if (isHanded(child))
      tellUnreadUnder(*child, tellOnce);
    else
      tellOnce(*child, QAccessible::ObjectCreated);
  }
}

void tellHeldChanges() {
  const StillTree still;
  std::vector<std::pair<QObject*, QAccessible::Event>> told;
  const auto tellOnce = [&told](QObject& object, QAccessible::Event type) {
    if (std::ranges::find(told, std::pair{&object, type}) != told.end()) return;
    told.emplace_back(&object, type);
    tellOf(object, type);
  };
  for (const HeldChange& held : std::exchange(heldChanges(), {})) {
    if (!held.inside || !readerReads()) continue;
    QObject* object = readerObjectAt(*held.inside);
    if (object == nullptr) continue;
    // A row, a tile or a button that reads its texts is named by them.
    if (auto* view = dynamic_cast<View*>(object); view && describe(*view).readsItsTexts) {
      tellOnce(*object, QAccessible::NameChanged);
      continue;
    }
    if (held.joined) tellUnreadUnder(*object, tellOnce);
  }
}

// The held changes are told a frame's time after the first of them, once the window has drawn the
// frame that shows them: what a reader reads of them is then no part of the window's answer to the
// key or the tap (told at the end of that turn, a list's new rows took a sixth of a letter's frame).
constexpr double kTellAfterSeconds = 1.0 / 60;

void holdChangeInside(View& view, bool joined) {
  QObject* inside = nearestHandedAbove(view);
  if (inside == nullptr) return; // a reader that gets there reads it as it is then
  std::vector<HeldChange>& changes = heldChanges();
  const auto found =
      std::ranges::find(changes, inside, [](const HeldChange& held) { return held.inside.data(); });
  if (found != changes.end()) {
    found->joined = found->joined || joined;
    return;
  }
  if (changes.empty()) services::MainQueue::main().asyncAfter(kTellAfterSeconds, tellHeldChanges);
  changes.push_back({inside, joined});
}

} // namespace

void announceAccessibleChange(View& view, AccessibleChange change) {
  if (!readerReads()) return;
  switch (change) {
  case AccessibleChange::name: {
    const bool handed = isHanded(&view);
    if (handed) tellOf(view, QAccessible::NameChanged);
    // Unknown to the reader, it may show a text now, and so join what holds it.
    holdChangeInside(view, !handed);
    return;
  }
  case AccessibleChange::value: {
    if (!isHanded(&view)) return;
    QAccessibleInterface* object = accessibleInterfaceOf(&view);
    QAccessibleValueInterface* value = object ? object->valueInterface() : nullptr;
    QAccessibleValueChangeEvent event(&view, value    ? value->currentValue()
                                             : object ? QVariant(object->text(QAccessible::Value))
                                                      : QVariant());
    tell(event);
    return;
  }
  case AccessibleChange::state: {
    if (!isHanded(&view)) return;
    QAccessible::State changed;
    changed.checked = true;
    changed.selected = true;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(&view, changed);
    tell(event);
    return;
  }
  case AccessibleChange::shown:
  case AccessibleChange::hidden: {
    const bool shown = change == AccessibleChange::shown;
    // An alert or a card that opens is announced by its title, and its closing too.
    if ((shown ? nearestHandedAbove(view) != nullptr : isHanded(&view)) && isModal(view))
      tellOf(view, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    holdChangeInside(view, true);
    return;
  }
  }
}

void setAccessibleChangeReader(AccessibleChangeReader reader) {
  changeReader() = std::move(reader);
}

bool isReaderReading() {
  return changeReader() || QAccessible::isActive();
}

void installAccessibleViews() {
  static const bool installed = [] {
    QAccessible::installFactory(makeAccessibleInterface);
    return true;
  }();
  (void)installed;
}

void makeAccessibleObjectsAhead(View& root) {
  installAccessibleViews(); // else Qt would keep objects of its own for these views
  (void)QAccessible::queryAccessibleInterface(&root);
  for (QWidget* widget : root.findChildren<QWidget*>())
    (void)QAccessible::queryAccessibleInterface(widget);
}

std::size_t accessibleObjectsMadeForViews() {
  return viewObjectsMade();
}

} // namespace platform::ui
