#pragma once

// For tests only: fonts, PDF writing, views and the main queue need an application object. This makes
// one on the offscreen platform before the first test, unless the program already has one.

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <gtest/gtest.h>

namespace quorin::gui_test {

class GuiTestEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    if (QCoreApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { application_.reset(); }

private:
  int argc_ = 1;
  char name_[32] = "QuorinFramework_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

// One registration for the whole test program, however many files include this header.
inline ::testing::Environment* const kGuiTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

/// Runs the main queue until `done()` holds or nothing is left to run; gives `done()`.
template <typename Predicate>
bool runMainQueueUntil(Predicate done) {
  constexpr int kMostTurns = 1000;
  for (int turn = 0; turn < kMostTurns && !done(); ++turn) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  return done();
}

} // namespace quorin::gui_test
