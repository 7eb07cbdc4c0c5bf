#include "platform/ui/accessible_editor.h"

#include <QString>
#include <QWidget>

#include "platform/ui/accessibility.h"
#include "platform/ui/accessible_view.h"

namespace platform::ui {

void nameEditorAsItsInput(const View& input, QWidget& editor) {
  if (!isReaderReading()) return;
  const AccessibleDescription description = describe(input);
  // Set only when it changed: each setting is told to the reader as a change of name.
  if (const QString name = QString::fromStdString(description.label); editor.accessibleName() != name)
    editor.setAccessibleName(name);
  if (const QString hint = QString::fromStdString(description.hint); editor.accessibleDescription() != hint)
    editor.setAccessibleDescription(hint);
}

} // namespace platform::ui
