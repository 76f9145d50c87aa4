// The real window against a bare Qt window built in the same run from the
// same description: the same 188 controls with the same places and texts, as
// plain QLineEdit, QLabel, QGroupBox and QPushButton with nothing bound. The
// bare window is what Qt costs anyway; the ratios show what the field store,
// the handlers and our controls add on top. Aims, printed last:
//   quick clear + repaint / 268 bare setText calls + repaint   <= 2
//   start-up to the first painted frame / the bare window's     <= 1.3
//   peak memory of building the window / the bare window's      <= 1.2
// Start-up and peak memory are measured in fresh child processes (this
// program run with --first-frame=real or =bare), alternately and several
// times, because both depend on what a process loads once (fonts, glyphs) and
// a process's peak never goes down. The in-process start-up benchmarks show
// the same with everything loaded already.

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qt_window/main_window.h"
#include "window_model/window_description.h"

namespace {

using abacus::ControlType;

// How many texts a quick clear of the real window sets: the 88 writes of its
// clear order and the writes of the ripples they set off.
constexpr int quick_clear_set_text_calls = 268;

QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The bare window: every control of the description, unbound and unstyled.
struct BareWindow {
  std::unique_ptr<QWidget> window;
  std::vector<QLineEdit*> fields;
};

BareWindow build_bare_window() {
  BareWindow bare;
  const auto description = abacus::window_description();
  const std::vector<std::size_t> parents = abacus::parent_rows(description);
  std::vector<QWidget*> controls(description.size(), nullptr);
  for (std::size_t index = 0; index < description.size(); ++index) {
    const abacus::ControlDescription& row = description[index];
    if (row.type == ControlType::window) {
      bare.window = std::make_unique<QWidget>();
      bare.window->setWindowTitle(qt_text(row.text));
      bare.window->resize(row.width, row.height);
      controls[index] = bare.window.get();
      continue;
    }
    QWidget* parent = controls[parents[index]];
    QWidget* control = nullptr;
    switch (row.type) {
      case ControlType::group_box:
        control = new QGroupBox(qt_text(row.text), parent);
        break;
      case ControlType::label:
        control = new QLabel(qt_text(row.text), parent);
        break;
      case ControlType::field: {
        auto* field = new QLineEdit(qt_text(row.text), parent);
        bare.fields.push_back(field);
        control = field;
        break;
      }
      case ControlType::button:
        control = new QPushButton(qt_text(row.text), parent);
        break;
      case ControlType::window:
        break;
    }
    control->setGeometry(row.left, row.top, row.width, row.height);
    controls[index] = control;
  }
  return bare;
}

// Shows the window and returns once it has been painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      painted_ = true;
    }
    return false;
  }

 private:
  QWidget& window_;
  bool painted_ = false;
};

void show_and_paint(QWidget& window) {
  const PaintWatch watch(window);
  window.show();
  for (int round = 0; round < 10'000 && !watch.painted(); ++round) {
    QCoreApplication::processEvents();
  }
}

// Start-up to the first painted frame: build, show, paint. Tearing the
// window down is not timed.
void real_window_start_up(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<abacus::QtMainWindow>();
    show_and_paint(*window);
    state.PauseTiming();
    window.reset();
    // Objects deleted later would otherwise go in the next timed round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void bare_window_start_up(benchmark::State& state) {
  for (auto _ : state) {
    BareWindow bare = build_bare_window();
    show_and_paint(*bare.window);
    state.PauseTiming();
    bare.window.reset();
    // Objects deleted later would otherwise go in the next timed round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// Every field holding a price, set without running a handler: the state a
// player clears.
void fill_fields(abacus::FieldStore& fields) {
  fields.hold();
  for (abacus::FieldIndex field = 0; field < fields.size(); ++field) fields.write(field, "12.5");
  fields.release();
}

// How many texts one quick clear of a filled window sets: its clear order's
// writes and the writes of the ripples they set off.
int count_quick_clear_writes() {
  abacus::QtMainWindow window;
  fill_fields(window.calculator().fields());
  int writes = 0;
  window.calculator().fields().set_write_observer(
      [&writes](std::string_view, std::string_view) { ++writes; });
  window.calculator().quick_clear();
  return writes;
}

// The whole quick clear as the player sees it: every write and ripple, then
// the window painted once.
void real_quick_clear(benchmark::State& state) {
  abacus::QtMainWindow window;
  show_and_paint(window);
  for (auto _ : state) {
    state.PauseTiming();
    fill_fields(window.calculator().fields());
    state.ResumeTiming();
    window.calculator().quick_clear();
    window.repaint();
  }
}

// As many texts set into plain line edits, then one repaint. Each field's
// first text is the empty one and every third is "0", as in a clear.
void bare_set_text(benchmark::State& state) {
  BareWindow bare = build_bare_window();
  show_and_paint(*bare.window);
  const QString price = QStringLiteral("12.5");
  const QString empty;
  const QString zero = QStringLiteral("0");
  for (auto _ : state) {
    state.PauseTiming();
    for (QLineEdit* field : bare.fields) field->setText(price);
    state.ResumeTiming();
    for (int call = 0; call < quick_clear_set_text_calls; ++call) {
      QLineEdit* field = bare.fields[static_cast<std::size_t>(call) % bare.fields.size()];
      field->setText(call % 3 == 2 ? zero : empty);
    }
    bare.window->repaint();
  }
}

// Keeps each round's time per iteration, by benchmark, for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      std::string name = run.benchmark_name();
      name = name.substr(0, name.find("/round:"));
      seconds[name].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
    }
  }
  std::map<std::string, std::vector<double>> seconds;
};

long peak_resident_kilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::strtol(line.c_str() + 6, nullptr, 10);
    }
  }
  return -1;
}

// Child process: builds one window, shows it until it is painted, and
// prints the time that took, and the peak resident size before and after.
int report_first_frame(const std::string& which) {
  QCoreApplication::processEvents();
  const long peak_before = peak_resident_kilobytes();
  QElapsedTimer clock;
  clock.start();
  std::unique_ptr<QWidget> window;
  if (which == "real") {
    auto real = std::make_unique<abacus::QtMainWindow>();
    window = std::move(real);
  } else {
    window = build_bare_window().window;
  }
  show_and_paint(*window);
  const qint64 nanoseconds = clock.nsecsElapsed();
  std::printf("%lld %ld %ld\n", static_cast<long long>(nanoseconds), peak_before,
              peak_resident_kilobytes());
  return 0;
}

struct FirstFrame {
  double milliseconds = 0;
  double build_mebibytes = 0;  // growth of the peak while building and painting
  double peak_mebibytes = 0;   // the whole process
};

std::optional<FirstFrame> measure_first_frame(const char* program, const char* which) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QString::fromLocal8Bit(program), {QStringLiteral("--first-frame=") + which});
  long long nanoseconds = 0;
  long before = 0;
  long after = 0;
  if (!child.waitForFinished(60'000) ||
      std::sscanf(child.readAllStandardOutput().constData(), "%lld %ld %ld", &nanoseconds, &before,
                  &after) != 3) {
    return std::nullopt;
  }
  return FirstFrame{static_cast<double>(nanoseconds) / 1e6,
                    static_cast<double>(after - before) / 1024.0,
                    static_cast<double>(after) / 1024.0};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void print_ratio(const char* what, double ours, double baseline, double aim, const char* unit) {
  const double ratio = ours / baseline;
  std::printf("%-44s %10.3f %s vs %10.3f %s  ratio %.2f (aim <= %.1f)%s\n", what, ours, unit,
              baseline, unit, ratio, aim, ratio <= aim ? "" : "  MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  std::string first_frame_of;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--first-frame=", 0) == 0) first_frame_of = argument.substr(14);
  }
  QApplication application(argc, argv);
  if (!first_frame_of.empty()) return report_first_frame(first_frame_of);

  const int writes = count_quick_clear_writes();
  if (writes != quick_clear_set_text_calls) {
    std::printf("A quick clear now sets %d texts, not %d: the baseline needs updating.\n", writes,
                quick_clear_set_text_calls);
  }

  // Fonts and glyphs load once per process; neither window should pay for
  // them in the in-process figures.
  {
    BareWindow bare = build_bare_window();
    show_and_paint(*bare.window);
    abacus::QtMainWindow real;
    show_and_paint(real);
  }

  // Each pair runs in alternating short rounds, so that a busy moment of a
  // shared machine hits both; the ratios compare the medians of the rounds.
  constexpr int rounds = 5;
  for (int round = 0; round < rounds; ++round) {
    const std::string suffix = "/round:" + std::to_string(round);
    benchmark::RegisterBenchmark(("start_up/real_window" + suffix).c_str(), real_window_start_up)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
    benchmark::RegisterBenchmark(("start_up/bare_window" + suffix).c_str(), bare_window_start_up)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
  }
  for (int round = 0; round < rounds; ++round) {
    const std::string suffix = "/round:" + std::to_string(round);
    benchmark::RegisterBenchmark(("quick_clear/real_window" + suffix).c_str(), real_quick_clear)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.2);
    benchmark::RegisterBenchmark(("quick_clear/bare_set_text" + suffix).c_str(), bare_set_text)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.2);
  }
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  // Fresh processes, alternately, so that a busy moment hits both.
  constexpr int child_runs = 11;
  std::map<std::string, std::vector<FirstFrame>> children;
  for (int run = 0; run < child_runs; ++run) {
    for (const char* which : {"real", "bare"}) {
      if (const auto measured = measure_first_frame(argv[0], which)) {
        children[which].push_back(*measured);
      }
    }
  }

  std::printf("\n");
  auto& seconds = reporter.seconds;
  if (!seconds["quick_clear/real_window"].empty() &&
      !seconds["quick_clear/bare_set_text"].empty()) {
    print_ratio("quick clear + repaint / setText + repaint (median)",
                median(seconds["quick_clear/real_window"]) * 1e6,
                median(seconds["quick_clear/bare_set_text"]) * 1e6, 2.0, "us");
  }
  if (!seconds["start_up/real_window"].empty() && !seconds["start_up/bare_window"].empty()) {
    print_ratio("first painted frame, fonts loaded (median)",
                median(seconds["start_up/real_window"]) * 1e3,
                median(seconds["start_up/bare_window"]) * 1e3, 1.3, "ms");
  }
  if (!children["real"].empty() && !children["bare"].empty()) {
    const auto median_of = [&children](const char* which, double FirstFrame::*figure) {
      std::vector<double> values;
      for (const FirstFrame& run : children[which]) values.push_back(run.*figure);
      return median(values);
    };
    print_ratio("first painted frame, fresh process (median)",
                median_of("real", &FirstFrame::milliseconds),
                median_of("bare", &FirstFrame::milliseconds), 1.3, "ms");
    print_ratio("peak memory growth of the build (median)",
                median_of("real", &FirstFrame::build_mebibytes),
                median_of("bare", &FirstFrame::build_mebibytes), 1.2, "MiB");
    print_ratio("peak memory of the whole process (median)",
                median_of("real", &FirstFrame::peak_mebibytes),
                median_of("bare", &FirstFrame::peak_mebibytes), 1.2, "MiB");
  } else {
    std::printf("the child processes that measure a fresh start failed\n");
  }
  benchmark::Shutdown();
  return 0;
}
