#pragma once

// A controller for tests that writes each life-cycle call it receives into a shared event log as
// "<name>.<call>", so that a test can check what happened and in which order.

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/view_controller.h"

namespace platform::ui::testing {

class EventLog {
public:
  void add(std::string event) { events_.push_back(std::move(event)); }
  const std::vector<std::string>& events() const { return events_; }
  /// The events so far, leaving the log empty.
  std::vector<std::string> take() { return std::exchange(events_, {}); }
  /// The events so far that begin with `prefix`.
  std::vector<std::string> startingWith(const std::string& prefix) const;

private:
  std::vector<std::string> events_;
};

class RecordingViewController : public ViewController {
public:
  RecordingViewController(std::string name, EventLog& log) : name_(std::move(name)), log_(log) {}

  const std::string& name() const { return name_; }
  /// Each segue this controller prepared, as "<identifier>-><destination name>".
  const std::vector<std::string>& preparedSegues() const { return prepared_; }

  void viewDidLoad() override { record("viewDidLoad"); }
  void viewWillAppear(bool animated) override {
    record(animated ? "viewWillAppear(animated)" : "viewWillAppear");
  }
  void viewDidAppear(bool animated) override {
    record(animated ? "viewDidAppear(animated)" : "viewDidAppear");
  }
  void viewWillDisappear(bool animated) override {
    record(animated ? "viewWillDisappear(animated)" : "viewWillDisappear");
  }
  void viewDidDisappear(bool animated) override {
    record(animated ? "viewDidDisappear(animated)" : "viewDidDisappear");
  }
  void viewWillTransition(graphics::Size size) override;
  void traitCollectionDidChange(InterfaceStyle previous) override;
  void willMoveToParent(ViewController* parent) override {
    record(parent ? "willMoveToParent" : "willMoveToNone");
  }
  void didMoveToParent(ViewController* parent) override {
    record(parent ? "didMoveToParent" : "didMoveToNone");
  }
  void prepare(Segue& segue, const std::any& sender) override;
  void decodeRestorableState(const KeyedCoder& coder) override;
  void applicationFinishedRestoringState() override { record("applicationFinishedRestoringState"); }

protected:
  void record(const std::string& call) { log_.add(name_ + "." + call); }

private:
  std::string name_;
  EventLog& log_;
  std::vector<std::string> prepared_;
};

/// The name of a recording controller; "?" for any other controller or none.
std::string nameOf(const ViewController* controller);

} // namespace platform::ui::testing
