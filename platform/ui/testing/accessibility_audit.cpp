#include "platform/ui/testing/accessibility_audit.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

#include <QRegularExpression>
#include <QString>

#include "platform/ui/accessibility.h"
#include "platform/ui/operation.h"
#include "platform/ui/testing/accessible_tree.h"
#include "platform/ui/window.h"

namespace platform::ui::testing {
namespace {

std::string className(const QObject& object) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? std::string(name.get()) : std::string(typeid(object).name());
}

std::string whatIs(const View& view) {
  std::string texts = shownTexts(view);
  return className(view) + (texts.empty() ? "" : " \"" + texts + "\"");
}

bool isFiller(QAccessible::Role role) {
  return role == QAccessible::NoRole || role == QAccessible::Client || role == QAccessible::Grouping;
}

// A name a listener would not understand: one word in camel case ("btnAdd"), or a character of a
// font's private use area (an icon's code point).
bool isCodeWord(const std::string& name) {
  static const QRegularExpression camel("^[a-z]+[A-Z][A-Za-z0-9]*$");
  static const QRegularExpression privateUse("[\\x{E000}-\\x{F8FF}]");
  const QString text = QString::fromStdString(name);
  return camel.match(text).hasMatch() || privateUse.match(text).hasMatch();
}

// A name without a letter or a digit is only glyphs ("📫", "⤵️", "+"): a reader spells their code
// names or says nothing, and the listener hears no word for what the view is or does.
bool isOnlyGlyphs(const std::string& name) {
  const QList<uint> characters = QString::fromStdString(name).toUcs4();
  return std::ranges::none_of(characters, [](uint character) { return QChar::isLetterOrNumber(character); });
}

void collectControls(View& view, const View* modal, std::vector<View*>& controls) {
  if (!isOnView(view)) return;
  if (const auto* custom = accessibilityOverride(view); custom && custom->hidden) return;
  if (modal != nullptr && !modal->isDescendantOf(&view) && !view.isDescendantOf(modal)) return;
  if (isControl(view)) controls.push_back(&view);
  for (View* subview : view.subviews())
    collectControls(*subview, modal, controls);
}

} // namespace

std::vector<std::string> auditAccessibility(Window& window) {
  window.layoutIfNeeded();
  std::vector<std::string> offenders;
  const std::vector<AccessibleNode> nodes = readAccessibleTree(window);
  std::set<const QObject*> named;
  const View* modal = frontMostModal(window);
  for (const AccessibleNode& node : nodes) {
    const auto* view = dynamic_cast<const View*>(node.object);
    const std::string what = view ? whatIs(*view) : "a widget";
    if (isFiller(node.role) && node.name.empty()) offenders.push_back("an unnamed filler: " + what);
    if (!node.name.empty() && isCodeWord(node.name))
      offenders.push_back("named by a code word: " + what);
    else if (!node.name.empty() && isOnlyGlyphs(node.name))
      offenders.push_back("named by glyphs only: " + what);
    if (view && modal && !view->isDescendantOf(modal) && !modal->isDescendantOf(view))
      offenders.push_back("read under the modal on view: " + what);
    if (!node.name.empty() && !isFiller(node.role)) named.insert(node.object);
  }
  std::vector<View*> controls;
  collectControls(window, modal, controls);
  for (View* control : controls) {
    if (!showsInWindow(*control)) continue;
    bool read = false;
    for (const View* up = control; up != nullptr && !read; up = up->superview())
      read = named.contains(up);
    if (!read)
      offenders.push_back("a control read by no name: " + whatIs(*control) +
                          (control->superview() ? " in " + className(*control->superview()) : std::string()));
  }
  return offenders;
}

} // namespace platform::ui::testing
