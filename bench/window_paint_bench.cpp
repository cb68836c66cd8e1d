// The program's windows on a thirty-year store, timed from the user's action
// to the window painted: the day chooser ("ファイル" > "出馬表"), the race-day
// menu (OK in the chooser), the race card (a double click on a race of the
// menu's grid), the results (F9 on the card) and the odds (F10 on the card),
// each opened a first time and, after it was closed, a second time (another
// main race, the day before). The cards are of the day's main races, whose
// odds and votes the store holds.
//
// Each round is a program of its own (this benchmark started again with
// --window-round), so that every first opening is the program's first, as a
// user starting the program has it; it starts as main() starts the program
// (Qt's own event loop, the font mapping, the style's icon cache, the
// program's heap, AppSession with RegisterScreens, a settings file naming an
// empty JV-Link folder, the clock on the day after the last season) on the
// offscreen platform given a screen of 1600x1000, shows the main window
// maximised, lets it make ready what it makes ready while idle after it
// starts (StartWarmingUp, as main() does: the fonts' common characters
// drawn, a reserve of heap touched, the horse indexes of the season's
// runners read; "warmed_up" is how long that took, and ZELQ_WINDOW_COLD set
// skips it, for a user who acts at once), and after each action runs the
// event loop until the program is idle, the window painted (see Paint). The
// figures are the medians over the rounds (ZELQ_WINDOW_ROUNDS, 7 unless
// given) in milliseconds.
//
// The store, seasons 1995-2024 of one generated world (SeasonSpan, with the
// final odds and votes of every day's main races) each registered by a
// `zelq-tool register` of its own, is made once and kept in
// ZELQ_WINDOW_BENCH_STORE, or else in "window-bench-store" of the build
// folder; a later run reuses it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZELQ_UNDER_CALLGRIND() (RUNNING_ON_VALGRIND != 0)
#define ZELQ_CALLGRIND_MARK(what) CALLGRIND_DUMP_STATS_AT(what)
#else
#define ZELQ_UNDER_CALLGRIND() false
#define ZELQ_CALLGRIND_MARK(what) ((void)(what))
#endif

#include "../tests/support/paint_counter.h"
#include "app/plain_services.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/clock.h"
#include "foundation/ui/item_choice_list.h"
#include "program_warmup.h"
#include "register_screens.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_parallel_view.h"
#include "screens/results/race/ui/results_window.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFirstSeason = 1995;
constexpr int kLastSeason = 2024;
constexpr zelq::DateTime kToday{2024, 12, 29, 10, 0, 0, 0};

// The order the figures are printed in; "_1" is the first opening, "_2" the second.
const char* const kFigures[] = {"day_chooser_1", "race_day_menu_1", "race_card_1", "results_1", "odds_1",
                                "race_card_2",   "results_2",       "odds_2",      "day_chooser_2",
                                "race_day_menu_2"};

fs::path StoreFolder() {
  if (const char* given = std::getenv("ZELQ_WINDOW_BENCH_STORE"); given != nullptr && *given != '\0') return given;
  return fs::path(ZELQ_BENCH_BUILD_DIR) / "window-bench-store";
}

// Runs `args` with its output into `out` and its errors into `out` + ".err";
// true when it ended with 0.
bool Run(const std::vector<std::string>& args, const fs::path& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string errors = out.string() + ".err";
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the store holds: a store made by a run before that says otherwise is
// made again.
const char* const kStoreContents = "seasons 1995-2024 with the main races' odds and votes";

// The thirty seasons registered into <store>/DATA, unless a run before made them.
bool EnsureStore(const fs::path& store) {
  const fs::path done = store / "complete";
  if (std::ifstream marker(done); marker) {
    std::string contents;
    std::getline(marker, contents);
    if (contents == kStoreContents) return true;
  }
  fs::remove_all(store);
  fs::create_directories(store / "DATA");
  // The main race of every day with its final odds, so that the odds window
  // shows odds as a user's does.
  zelq::devtools::SeasonSpan span(kFirstSeason, kLastSeason, zelq::devtools::SeasonOptions{.odds = true});
  zelq::devtools::GeneratedSeason season;
  const fs::path input = store / "season.txt";
  while (span.Next(&season)) {
    {
      std::ofstream os(input, std::ios::binary);
      for (const auto& file : season.files) os << file.records;
    }
    if (!Run({ZELQ_TOOL_PATH, "register", "--data-folder", (store / "DATA").string(), input.string()},
             store / "register.log")) {
      return false;
    }
  }
  fs::remove(input);
  std::ofstream(done) << kStoreContents << "\n";
  return true;
}

// --- One round, in a process of its own ---

struct Round {
  std::map<std::string, double> ms;
  std::string fault;
};

// The event loop run until the program is idle, as after the user's action:
// the posted events (the window's layouts, then the update it asked for on
// showing: its painting into the main window's backing store and out to
// the screen, what the user sees) and the timers that are due. A window
// that was not painted is a fault of the round. Gives the milliseconds it
// took.
double Paint(QWidget* window, Round& r) {
  zelq::test::PaintCounter counter;
  window->installEventFilter(&counter);
  QElapsedTimer t;
  t.start();
  QAbstractEventDispatcher* loop = QThread::currentThread()->eventDispatcher();
  int passes = 0;
  while (loop->processEvents(QEventLoop::AllEvents)) {
    if (++passes == 100000) {
      r.fault = "the program never fell idle";
      break;
    }
  }
  const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
  window->removeEventFilter(&counter);
  if (counter.paints == 0 && r.fault.empty())
    r.fault = window->windowTitle().toStdString() + " was not painted";
  return ms;
}

// The program idle for `ms`, as in its event loop: the posted events run,
// and the windows closed meanwhile are deleted (processEvents alone leaves
// them to the next loop, which would be inside the next action's dialog).
void Settle(int ms) {
  // Under callgrind the program runs some fifty times slower: the idle
  // while as long in its terms, so that what the program does while idle
  // (a spare window made 20 ms after one closes) comes where it comes
  // natively.
  if (ZELQ_UNDER_CALLGRIND()) ms *= 50;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

template <class W>
W* ChildWindow(zelq::MainWindow& main) {
  for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<W*>(sub->widget())) return w;
  }
  return nullptr;
}

// The key as the user presses it in `target`.
void Press(QWidget* target, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &up);
}

double Ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Under callgrind, the instructions counted since the mark before dumped as
// a profile of their own, named "<figure> <step>": a round run as
//   valgrind --tool=callgrind zelq_bench_window_paint --window-round <store>
// gives each window's making ("made", from the action to its painting) and
// painting ("painted") apart; "before" is what came before the action.
// Natively a few instructions.
void Mark(const char* figure, const char* step) {
  if (!ZELQ_UNDER_CALLGRIND()) return;
  const std::string what = std::string(figure) + " " + step;
  ZELQ_CALLGRIND_MARK(what.c_str());
}

// "ファイル" > "出馬表", the day of line `line` chosen: the chooser's time to
// its painting and the menu's from OK to its painting.
zelq::DdenWindow* OpenDay(zelq::MainWindow& main, int line, const char* chooser, const char* menu, Round& r) {
  QElapsedTimer action;
  QElapsedTimer ok;
  std::function<void()> answer;
  answer = [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr) {
      QTimer::singleShot(0, qApp, answer);
      return;
    }
    Mark(chooser, "made");
    r.ms[std::string(chooser) + "_paint"] = Paint(d, r);
    Mark(chooser, "painted");
    r.ms[chooser] = Ms(action);
    if (auto* lines = d->findChild<zelq::ItemChoiceList*>()) lines->choose(line);
    Mark(menu, "before");
    ok.start();
    d->accept();
    // As a desktop's window manager does once a dialog closes: the main
    // window active again. The offscreen platform leaves no window active,
    // and the next window that asks for it (the first race card) took the
    // activation of every widget of the main window, and painted its own
    // grid and frame a second time. Here it comes while the menu is made,
    // as the window manager's answer does, and counts in its time.
    main.activateWindow();
  };
  QTimer::singleShot(0, qApp, answer);
  Mark(chooser, "before");
  action.start();
  main.findAction(QStringLiteral("mmDenma"))->trigger();
  zelq::DdenWindow* w = ChildWindow<zelq::DdenWindow>(main);
  if (w == nullptr) return nullptr;
  Mark(menu, "made");
  r.ms[std::string(menu) + "_paint"] = Paint(w->subWindow(), r);
  Mark(menu, "painted");
  r.ms[menu] = Ms(ok);
  return w;
}

// A race of the menu: its meeting column's grid and the row in it.
struct MenuCell {
  int column = 0;
  int row = 1;
};

// The card of the menu's race at `at` (row 0 is the header), by a double click.
zelq::TMden* OpenCard(zelq::MainWindow& main, zelq::DdenWindow* menu, MenuCell at,
                      const char* figure, Round& r) {
  QElapsedTimer action;
  Mark(figure, "before");
  action.start();
  auto* grid = menu->grid(at.column);
  emit grid->doubleClicked(grid->model()->index(at.row, 0));
  zelq::TMden* card = ChildWindow<zelq::TMden>(main);
  if (card == nullptr) return nullptr;
  Mark(figure, "made");
  r.ms[std::string(figure) + "_paint"] = Paint(card->parentWidget(), r);
  Mark(figure, "painted");
  r.ms[figure] = Ms(action);
  return card;
}

// A window of the card opened by a function key, painted, then closed.
template <class W>
bool OpenFromCard(zelq::MainWindow& main, zelq::TMden* card, int key, const char* figure, Round& r) {
  card->grid()->setFocus();
  QElapsedTimer action;
  Mark(figure, "before");
  action.start();
  Press(card->grid(), key);
  W* w = ChildWindow<W>(main);
  if (w == nullptr) return false;
  Mark(figure, "made");
  r.ms[std::string(figure) + "_paint"] = Paint(w->parentWidget(), r);
  Mark(figure, "painted");
  r.ms[figure] = Ms(action);
  if constexpr (std::is_same_v<W, zelq::TfmDods>) {
    // The race's odds shown, not the notice that there are none.
    auto* none = w->template findChild<QLabel*>(QStringLiteral("plMain"));
    if (none != nullptr && none->isVisible()) r.fault = "the odds window found no odds";
  }
  w->CloseWindow();
  Settle(50);
  return true;
}

// The cells of the day's main races (race 11 of each meeting), which have
// odds and votes; the first two races of the first meeting when there are
// fewer than two.
std::vector<MenuCell> MainRaceCells(zelq::DdenWindow* menu) {
  zelq::TDden& day = menu->core();
  std::vector<MenuCell> cells;
  for (int column = 0; column < 3; ++column) {
    zelq::ParallelGrid* grid = menu->grid(column);
    if (grid == nullptr) continue;
    for (int row = 1; row < grid->model()->rowCount(); ++row) {
      const int race = grid->RaceAt(row);
      for (int place = 1; place <= 10 && race >= 0; ++place) {
        if (day.Day.FindRaceByNo(place, 11) == race) cells.push_back({column, row});
      }
    }
  }
  if (cells.size() < 2) cells = {{0, 1}, {0, 2}};
  return cells;
}

Round WalkWindows(zelq::MainWindow& main) {
  Round r;
  zelq::DdenWindow* menu = OpenDay(main, 0, "day_chooser_1", "race_day_menu_1", r);
  if (menu == nullptr) return {{}, "the race-day menu did not open"};
  Settle(100);
  const std::vector<MenuCell> mainRaces = MainRaceCells(menu);
  zelq::TMden* card = OpenCard(main, menu, mainRaces[0], "race_card_1", r);
  if (card == nullptr) return {{}, "the race card did not open"};
  Settle(100);
  if (!OpenFromCard<zelq::TfmDsei>(main, card, Qt::Key_F9, "results_1", r)) return {{}, "no results"};
  if (!OpenFromCard<zelq::TfmDods>(main, card, Qt::Key_F10, "odds_1", r)) return {{}, "no odds"};
  if (!r.fault.empty()) return r;
  card->CloseWindow();
  Settle(100);
  card = OpenCard(main, menu, mainRaces[1], "race_card_2", r);
  if (card == nullptr) return {{}, "the second race card did not open"};
  Settle(100);
  if (!OpenFromCard<zelq::TfmDsei>(main, card, Qt::Key_F9, "results_2", r)) return {{}, "no second results"};
  if (!OpenFromCard<zelq::TfmDods>(main, card, Qt::Key_F10, "odds_2", r)) return {{}, "no second odds"};
  if (!r.fault.empty()) return r;
  card->CloseWindow();
  menu->CloseWindow();
  Settle(100);
  if (OpenDay(main, 1, "day_chooser_2", "race_day_menu_2", r) == nullptr) {
    return {{}, "the second race-day menu did not open"};
  }
  return r;
}

int RunRound(int argc, char** argv, const fs::path& store) {
  const fs::path config = store / "config";
  fs::remove_all(config);
  fs::create_directories(config);
  fs::create_directories(store / "jv/stored");
  {
    std::ofstream ini(config / "ZELQ.INI", std::ios::binary);
    ini << "[ENTD]\r\nJvDataDir=" << (store / "jv").string() << "/\r\n";
  }
  qputenv("ZELQ_CONFIG_DIR", QByteArray::fromStdString(config.string()));
  qputenv("ZELQ_DATA_DIR", QByteArray::fromStdString((store / "DATA").string()));
  zelq::SetUpProgramEnvironment();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelq"));
  zelq::SetUpProgramProcess();
  zelq::FixedClock clock(kToday);
  zelq::RecordingMessenger messenger;
  messenger.set_fallback(zelq::Answer::kNo);
  Round r;
  {
    zelq::AppSession session(clock, zelq::RegisterScreens, &messenger);
    if (!session.Start({})) {
      std::cerr << "the program did not start\n";
      return 1;
    }
    session.window().showMaximized();
    // As main() does once the window shows: what the program makes ready
    // while idle, before the user's first action (unless ZELQ_WINDOW_COLD
    // asks for the actions at once).
    QElapsedTimer warming;
    warming.start();
    const bool cold = std::getenv("ZELQ_WINDOW_COLD") != nullptr;
    if (!cold) {
      const zelq::ProgramWarmUp* warmer = zelq::StartWarmingUp(&session.window());
      // (Under callgrind it takes some 25 s.)
      const int limit = ZELQ_UNDER_CALLGRIND() ? 300000 : 20000;
      while (!warmer->done() && warming.elapsed() < limit) Settle(5);
    }
    const double warmed = static_cast<double>(warming.nsecsElapsed()) / 1e6;
    Settle(300);
    r = WalkWindows(session.window());
    if (!cold) r.ms["warmed_up"] = warmed;
    messenger.set_fallback(zelq::Answer::kYes);
    session.window().close();
  }
  if (!r.fault.empty()) {
    std::cerr << r.fault << "\n";
    return 1;
  }
  for (const auto& [name, ms] : r.ms) std::cout << name << " " << ms << "\n";
  return 0;
}

// --- The benchmark: the rounds and their medians ---

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string SelfPath() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).string();
}

void BM_WindowsPainted(benchmark::State& state) {
  const fs::path store = StoreFolder();
  if (!EnsureStore(store)) {
    state.SkipWithError("the thirty-year store could not be registered (see register.log in its folder)");
    return;
  }
  // A screen of a user's size on the offscreen platform.
  const fs::path screen = store / "screen_1600x1000.json";
  std::ofstream(screen) << "{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": 1600, "
                           "\"height\": 1000, \"logicalDpi\": 96}]}\n";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str(), 1);
  int rounds = 7;
  if (const char* n = std::getenv("ZELQ_WINDOW_ROUNDS"); n != nullptr && std::atoi(n) > 0) rounds = std::atoi(n);
  std::map<std::string, std::vector<double>> figures;
  for (auto _ : state) {
    for (int i = 0; i < rounds; ++i) {
      const fs::path out = store / "round.txt";
      if (!Run({SelfPath(), "--window-round", store.string()}, out)) {
        state.SkipWithError("a round failed");
        return;
      }
      std::ifstream in(out);
      std::string name;
      double ms = 0;
      while (in >> name >> ms) figures[name].push_back(ms);
    }
  }
  // Each figure, and of it the part from the posted events on (layouts and
  // the painting).
  for (const char* name : kFigures) {
    state.counters[std::string(name) + "_ms"] = Median(figures[name]);
    state.counters[std::string(name) + "_paint_ms"] = Median(figures[std::string(name) + "_paint"]);
  }
  if (!figures["warmed_up"].empty()) state.counters["warmed_up_ms"] = Median(figures["warmed_up"]);
  state.counters["rounds"] = rounds;
}
BENCHMARK(BM_WindowsPainted)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--window-round") == 0) {
    char* qtArgv[] = {argv[0], nullptr};
    int qtArgc = 1;
    return RunRound(qtArgc, qtArgv, argv[2]);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
