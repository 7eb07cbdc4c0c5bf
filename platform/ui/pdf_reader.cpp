/*
 * Runs one child process for a document and turns what it prints into calls of the listener. The
 * phase goes from opening through handing to idle, then round drawing, handing and idle for each
 * picture, and ends at over when a refusal or the destructor stops it. Output is gathered in one
 * buffer and parsed as it arrives. Results pass through the main queue, which holds the process
 * state weakly, so dropping the reader drops them too. Requests go out one at a time, each under a
 * deadline.
 */
#include "platform/ui/pdf_reader.h"

#include <charconv>
#include <cstring>
#include <utility>

#include <dlfcn.h>

#include <QProcess>
#include <QString>

#include "platform/services/main_queue.h"

namespace platform::ui {

namespace {

// Number of readers whose phase is opening, drawing or handing. The constructor adds a new reader
// and setPhase keeps the count in step afterwards, so a phase assigned directly would leave it
// wrong.
int readersBusy = 0;    // main thread only
// Follows processes rather than phases: a reader that is over stays counted until its process has
// ended or its state is destroyed.
int readersRunning = 0; // main thread only

constexpr const char* kReaderFile = "velmora-pdf-checker";
constexpr const char* kStoppedReader = "reading it stopped the reader";
// The view draws squares of at most this side; more pixels than such a square are not an answer.
constexpr int kLargestClip = 4096;
// Answers no document gives: more pages than a PDF can list, a page side longer than any in points.
constexpr double kMostPages = 1 << 30;
constexpr double kLongestSide = 1e6;

// The reader lies beside this library.
std::filesystem::path readerProgram() {
  // The address of this very function tells which loaded file holds the code. If the lookup fails
  // only the bare name is left, and starting it then depends on the search path.
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&readerProgram), &info) == 0 || info.dli_fname == nullptr)
    return kReaderFile;
  return std::filesystem::path(info.dli_fname).parent_path() / kReaderFile;
}

// Rounds to the nearest whole second for the messages: 20 gives "20 seconds", 1.4 gives "1
// second".
std::string seconds(double budget) {
  const auto whole = static_cast<long long>(budget + 0.5);
  return std::to_string(whole) + (whole == 1 ? " second" : " seconds");
}

// Reads the numbers of `line` into `numbers` in order; false unless it holds exactly that many.
bool readNumbers(std::string_view line, std::initializer_list<double*> numbers) {
  for (double* number : numbers) {
    // std::from_chars does not skip blanks itself.
    while (!line.empty() && line.front() == ' ')
      line.remove_prefix(1);
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), *number);
    if (error != std::errc()) return false;
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
  }
  // Anything left over, even one trailing space, makes the line wrong. NaN and infinity do parse
  // as numbers, so callers have to check the range.
  return line.empty();
}

} // namespace

// Shared so that signal handlers, deadlines and queued work can hold it weakly and find out
// whether the reader still exists.
struct PdfReader::Process {
  // `handing`: an answer waits on the main queue for its turn, so the reader is still busy.
  enum class Phase { opening, idle, drawing, handing, over };

  QProcess process;
  Listener listener;
  double budget = 0;
  Phase phase = Phase::opening;
  std::vector<QSizeF> pages;
  int pagesExpected = -1; // until the "ready" line
  // Output not yet consumed; it can end in the middle of a line or of a picture.
  QByteArray received;
  std::optional<Drawing> drawing;
  std::optional<QSize> answerSize; // once the drawing's "image" line came
  services::MainQueue::TaskId deadline = 0;
  // Set once the outcome of opening is told, good or bad; a refusal after that goes to `stopped`
  // instead of `opened`.
  bool toldOpen = false;

  bool counted = true; // in `readersRunning`, until the process is known to have ended

  static bool isBusyIn(Phase p) { return p == Phase::opening || p == Phase::drawing || p == Phase::handing; }
  // Adds the difference between the two phases to the count: idle to drawing is +1, drawing to
  // handing 0, handing to idle -1.
  void setPhase(Phase next) {
    readersBusy += static_cast<int>(isBusyIn(next)) - static_cast<int>(isBusyIn(phase));
    phase = next;
  }
  // Can be reached from stop, from the signals and from the destructor for the same process; the
  // exchange lets the first call count and makes the others do nothing.
  void ended() {
    if (std::exchange(counted, false)) --readersRunning;
  }
  ~Process() { ended(); }

  // Runs `work` from the main queue while the reader lives, so that whoever holds it may drop it there.
  static void deliver(const std::shared_ptr<Process>& self,
                      std::function<void(const std::shared_ptr<Process>&)> work) {
    services::MainQueue::main().async([weak = std::weak_ptr<Process>(self), work = std::move(work)] {
      if (const std::shared_ptr<Process> alive = weak.lock()) work(alive);
    });
  }

  void stop() {
    // The phase must be over before the kill: waiting for the end can emit `finished`, whose
    // handler would otherwise report a refusal for a stop that was asked for.
    services::MainQueue::main().cancel(deadline);
    setPhase(Phase::over);
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      // A killed process ends at once; waiting for it leaves no zombie behind.
      process.waitForFinished(1000);
    }
    // A process that outlasts the wait stays in `readersRunning` until `finished` comes or this
    // object is destroyed.
    if (process.state() == QProcess::NotRunning) ended();
  }

  // The first refusal wins, because stop makes the phase over and later ones return at once. The
  // listener is told from the main queue, not from inside the signal or parser that found the
  // trouble.
  static void refuse(const std::shared_ptr<Process>& self, std::string refusal) {
    if (self->phase == Phase::over) return;
    self->stop();
    deliver(self, [refusal = std::move(refusal)](const std::shared_ptr<Process>& reader) {
      if (!std::exchange(reader->toldOpen, true)) {
        if (reader->listener.opened) reader->listener.opened(refusal);
      } else if (reader->listener.stopped) {
        reader->listener.stopped(refusal);
      }
    });
  }

  // One deadline covers the whole opening, and another each drawing. There is room for one id, so
  // the previous deadline must have been cancelled before this is called; readAnswers does that
  // when an answer is complete.
  void startDeadline(const std::shared_ptr<Process>& self) {
    deadline = services::MainQueue::main().asyncAfter(budget, [weak = std::weak_ptr<Process>(self)] {
      const std::shared_ptr<Process> reader = weak.lock();
      if (!reader) return;
      if (reader->phase == Phase::opening)
        return refuse(reader, "reading it takes longer than " + seconds(reader->budget));
      if (reader->phase == Phase::drawing)
        refuse(reader, "drawing page " + std::to_string(reader->drawing->page + 1) + " takes longer than " +
                           seconds(reader->budget));
    });
  }

  // The next whole line received, without its end; none until it has come.
  std::optional<std::string> takeLine() {
    const qsizetype end = received.indexOf('\n');
    if (end < 0) return std::nullopt;
    std::string line(received.constData(), static_cast<std::size_t>(end));
    received.remove(0, end + 1);
    return line;
  }

  // Does nothing unless the phase is idle. A wake that comes while the reader is busy is not lost,
  // since each delivered answer calls this again.
  static void wakeUp(const std::shared_ptr<Process>& self) {
    if (self->phase != Phase::idle || !self->listener.next) return;
    std::optional<Drawing> next = self->listener.next();
    if (!next) return;
    self->drawing = std::move(next);
    self->answerSize.reset();
    self->setPhase(Phase::drawing);
    const Drawing& d = *self->drawing;
    // A square in the second row of the first page, drawn 1000 by 1400, is asked for as "draw 0
    // 1000 1400 0 512 512 512".
    const std::string request = "draw " + std::to_string(d.page) + " " +
                                std::to_string(d.pagePixels.width()) + " " +
                                std::to_string(d.pagePixels.height()) + " " + std::to_string(d.clip.x()) +
                                " " + std::to_string(d.clip.y()) + " " + std::to_string(d.clip.width()) +
                                " " + std::to_string(d.clip.height()) + "\n";
    self->process.write(request.data(), static_cast<qint64>(request.size()));
    self->startDeadline(self);
  }

  // Reads what the reader said so far; false when it said something it never says.
  static bool readAnswers(const std::shared_ptr<Process>& self) {
    // Called after each piece of output. Returning true with an incomplete answer means waiting
    // for more; what was already parsed is kept in the members, so the next call goes on from
    // there.
    Process& reader = *self;
    while (reader.phase == Phase::opening) {
      // Anything but "ready" is the reason of a refusal, kept until the reader exits.
      if (reader.pagesExpected < 0 && !reader.received.startsWith("ready ")) return true;
      const std::optional<std::string> line = reader.takeLine();
      if (!line) return true;
      double first = 0;
      double second = 0;
      if (reader.pagesExpected < 0) {
        // "ready 3" announces three lines, each with a page's width and height. The condition is
        // written so that NaN fails it, and a count of zero must fail too, or the comparison below
        // would open a document without pages.
        if (!readNumbers(std::string_view(*line).substr(6), {&first}) || !(first >= 1 && first <= kMostPages))
          return false;
        reader.pagesExpected = static_cast<int>(first);
      } else {
        const auto isSide = [](double points) { return points > 0 && points <= kLongestSide; };
        if (!readNumbers(*line, {&first, &second}) || !isSide(first) || !isSide(second)) return false;
        reader.pages.emplace_back(first, second);
      }
      if (std::ssize(reader.pages) == reader.pagesExpected) {
        services::MainQueue::main().cancel(reader.deadline);
        reader.setPhase(Phase::handing);
        deliver(self, [](const std::shared_ptr<Process>& opened) {
          // The phase becomes idle and `toldOpen` true before the listener is called, so that
          // isOpen already holds inside `opened`. The listener may also drop the reader there;
          // `opened` keeps this state alive until the call returns.
          if (opened->phase != Phase::handing) return; // stopped meanwhile: the refusal tells
          opened->setPhase(Phase::idle);
          opened->toldOpen = true;
          if (opened->listener.opened) opened->listener.opened(std::nullopt);
          wakeUp(opened);
        });
      }
    }
    while (reader.phase == Phase::drawing) {
      // The size is remembered between calls because the pixels usually come in several later
      // pieces.
      if (!reader.answerSize) {
        const std::optional<std::string> line = reader.takeLine();
        if (!line) return true;
        double width = 0;
        double height = 0;
        if (line->rfind("image ", 0) != 0 ||
            !readNumbers(std::string_view(*line).substr(6), {&width, &height}))
          return false;
        if (!(width >= 0 && width <= kLargestClip && height >= 0 && height <= kLargestClip)) return false;
        const QSize size(static_cast<int>(width), static_cast<int>(height));
        // The picture has to be exactly the part asked for; 0 by 0 is the answer for a page that
        // could not be drawn.
        if (size != reader.drawing->clip.size() && !size.isNull()) return false;
        reader.answerSize = size;
      }
      const QSize size = *reader.answerSize;
      // Four bytes for each pixel: a 512 by 512 square is complete at 1048576 bytes.
      const qsizetype bytes = static_cast<qsizetype>(size.width()) * size.height() * 4;
      if (reader.received.size() < bytes) return true;
      if (size.isNull()) {
        refuse(self, "page " + std::to_string(reader.drawing->page + 1) + " could not be drawn");
        return true;
      }
      QImage image(size, QImage::Format_ARGB32_Premultiplied);
      const std::size_t rowBytes = static_cast<std::size_t>(size.width()) * 4;
      // The rows arrive without padding, while scanLine gives the place where QImage keeps each
      // row.
      for (int row = 0; row < size.height(); ++row)
        std::memcpy(image.scanLine(row), reader.received.constData() + static_cast<qsizetype>(rowBytes) * row,
                    rowBytes);
      reader.received.remove(0, bytes);
      services::MainQueue::main().cancel(reader.deadline);
      reader.setPhase(Phase::handing);
      deliver(self, [image = std::move(image),
                     done = std::move(reader.drawing->drawn)](const std::shared_ptr<Process>& drawn) {
        if (drawn->phase != Phase::handing) return;
        // Idle comes before `done`, so that the receiver may wake the reader itself; the wakeUp
        // below then finds it drawing and returns.
        drawn->setPhase(Phase::idle);
        if (done) done(image);
        wakeUp(drawn);
      });
      reader.drawing.reset();
    }
    return true;
  }
};

// Both counts are raised by hand because the initial phase does not pass through setPhase. The
// signals are connected before the start so that none is missed, and they hold the state weakly: a
// strong pointer kept in a connection of its own process would keep it alive for ever.
PdfReader::PdfReader(const std::filesystem::path& path, Listener listener, double budget)
    : process_(std::make_shared<Process>()) {
  process_->listener = std::move(listener);
  process_->budget = budget;
  ++readersBusy;
  ++readersRunning;
  const std::weak_ptr<Process> weak = process_;
  QObject::connect(&process_->process, &QProcess::readyReadStandardOutput, [weak] {
    const std::shared_ptr<Process> reader = weak.lock();
    if (!reader || reader->phase == Process::Phase::over) return;
    reader->received.append(reader->process.readAllStandardOutput());
    if (!Process::readAnswers(reader)) Process::refuse(reader, kStoppedReader);
  });
  QObject::connect(&process_->process, &QProcess::finished, [weak](int code, QProcess::ExitStatus status) {
    const std::shared_ptr<Process> reader = weak.lock();
    if (!reader) return;
    reader->ended();
    if (reader->phase == Process::Phase::over) return;
    reader->received.append(reader->process.readAllStandardOutput());
    // A refusal is one line together with exit code 1 during opening, and its text is passed on as
    // it stands. Any other end, such as a crash or several lines, gives the general message.
    const QString said = QString::fromUtf8(reader->received).trimmed();
    const bool told = reader->phase == Process::Phase::opening && status == QProcess::NormalExit &&
                      code == 1 && !said.isEmpty() && !said.contains('\n');
    Process::refuse(reader, told ? said.toStdString() : std::string(kStoppedReader));
  });
  QObject::connect(&process_->process, &QProcess::errorOccurred, [weak](QProcess::ProcessError error) {
    const std::shared_ptr<Process> reader = weak.lock();
    // Qt emits no `finished` for a process that did not start; the other errors are left to
    // `finished` and the deadline.
    if (!reader || error != QProcess::FailedToStart) return;
    reader->ended();
    if (reader->phase == Process::Phase::over) return;
    Process::refuse(reader, "the PDF reader could not be started");
  });
  // Set before the start, so launching the process counts against the budget too.
  process_->startDeadline(process_);
  // Error output must not mix with the answers, which are parsed byte by byte.
  process_->process.setProcessChannelMode(QProcess::SeparateChannels);
  process_->process.setStandardErrorFile(QProcess::nullDevice());
  process_->process.start(QString::fromStdString(readerProgram().string()),
                          {QStringLiteral("--serve"), QString::fromStdString(path.string())});
}

PdfReader::~PdfReader() {
  process_->stop();
}

bool PdfReader::isOpen() const {
  // `toldOpen` is also true after a refused opening, hence the look at the phase.
  return process_->toldOpen && process_->phase != Process::Phase::over;
}

bool PdfReader::isBusy() const {
  return Process::isBusyIn(process_->phase);
}

const std::vector<QSizeF>& PdfReader::pagePointSizes() const {
  return process_->pages;
}

void PdfReader::wake() {
  Process::wakeUp(process_);
}

int PdfReader::busyCount() {
  return readersBusy;
}

int PdfReader::runningCount() {
  return readersRunning;
}

} // namespace platform::ui
