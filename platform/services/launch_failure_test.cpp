#include "platform/services/launch_failure.h"

#include <optional>
#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/foundation/log.h"

namespace platform::services {
namespace {

// What the message window showed while it was open.
struct Shown {
  QString title;
  QString text;
  QString informativeText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool modal = false;
};

// On the offscreen platform the window closes as soon as it opens: a timer queued before it
// opens runs first in its event loop and reads the window that is up.
std::optional<Shown> showAndRead(const std::string& reason) {
  std::optional<Shown> shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shown = Shown{box->windowTitle(), box->text(), box->informativeText(), box->icon(), box->isModal()};
  });
  LaunchFailure::show(reason);
  QApplication::processEvents(); // the timer runs here when no window's loop ran it
  return shown;
}

TEST(LaunchFailureTest, TheMessageWindowShowsTheReasonTheStartStopped) {
  const std::string reasons[] = {
      "The store at \"/home/gm/.local/share/VelmoraDM/VelmoraDM.sqlite\" could not be opened: "
      "file is not a database",
      "The data folder \"/srv/tables/Élodie's maps\" cannot be written: Permission denied",
  };
  for (const std::string& reason : reasons) {
    SCOPED_TRACE(reason);
    foundation::LogCapture log;
    const std::optional<Shown> shown = showAndRead(reason);
    ASSERT_TRUE(shown.has_value()) << "no message window was open";
    EXPECT_EQ(shown->title, QApplication::applicationName());
    EXPECT_EQ(shown->text, QStringLiteral("VelmoraDM cannot start."));
    EXPECT_EQ(shown->informativeText.toStdString(), reason);
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_TRUE(shown->modal);
    EXPECT_TRUE(log.contains("VelmoraDM cannot start: " + reason));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // closed once show returns
  }
}

TEST(LaunchFailureTest, APresenterInPlaceOfTheWindowGetsTheReasonAndNoWindowOpens) {
  std::string presented;
  LaunchFailure::setPresenter([&](const std::string& reason) { presented = reason; });
  const std::optional<Shown> shown = showAndRead("the lock is held");
  LaunchFailure::setPresenter({});
  EXPECT_EQ(presented, "the lock is held");
  EXPECT_FALSE(shown.has_value());
}

} // namespace
} // namespace platform::services
