#include "program_warmup.h"

#include <QApplication>
#include <QFont>
#include <QMdiArea>
#include <vector>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/heap_policy.h"
#include "foundation/ui/glyph_warmer.h"
#include "foundation/ui/standard_icon_cache.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {
namespace {

// Whether SetUpProgramEnvironment set QT_NO_GLIB (to be taken back once the
// application is made).
bool g_setNoGlib = false;

// More than the first race-day menu, race card, results and odds windows
// take from the heap (about 10 MB).
constexpr size_t kHeapReserve = size_t{32} << 20;

// The ages of a season's runners, whose horse and race-history indexes a
// race card reads.
constexpr int kYoungestRunner = 2;
constexpr int kRunnerAges = 9;

std::vector<QFont> FirstWindowsFonts() {
  const QFont base = QApplication::font();
  QFont table = base;
  table.setPointSize(Vlm().GridFontSize(1));
  std::vector<QFont> fonts;
  for (const QFont& f : {base, table}) {
    fonts.push_back(f);
    QFont bold = f;
    bold.setBold(true);
    fonts.push_back(bold);
  }
  const CardGridFonts card = MakeCardGridFonts();
  fonts.push_back(card.grid);
  fonts.push_back(card.ui);
  return fonts;
}

}  // namespace

ProgramWarmUp::ProgramWarmUp(QObject* parent)
    : QObject(parent),
      glyphs_(new GlyphWarmer(FirstWindowsFonts(), CommonJapaneseCharacters(), this)),
      heap_(std::make_unique<HeapReserve>(kHeapReserve)) {
  // The heap after the glyphs (their caches would take the reserve), the
  // horse indexes after the heap (their copies come from it).
  steps_.setInterval(0);
  connect(&steps_, &QTimer::timeout, this, [this] { Step(); });
  glyphs_->SetFinished([this] { steps_.start(); });
  glyphs_->Start();
}

ProgramWarmUp::~ProgramWarmUp() = default;

void ProgramWarmUp::Step() {
  // The event loop runs between steps: a megabyte of the heap reserve at a
  // time, then one birth year's indexes at a time (from a cold disk a read
  // may take a while), the youngest runners' first.
  if (heap_->TouchNext()) return;
  if (nextAge_ < kRunnerAges) {
    Vlm().ReadAheadHorseIndexes(Vlm().CurYear - kYoungestRunner - nextAge_);
    ++nextAge_;
    return;
  }
  if (!sparesMade_) {
    // Last, a race-day menu, a race card, a results and an odds window made
    // ahead for the first ones the user opens.
    if (auto* window = qobject_cast<QWidget*>(parent())) {
      QMdiArea* area = window->findChild<QMdiArea*>();
      MakeSpareWindow(area, SpareRaceDayMenus());
      MakeSpareWindow(area, SpareCardWindows());
      MakeSpareWindow(area, SpareResultsWindows());
      MakeSpareWindow(area, SpareOddsWindows());
    }
    sparesMade_ = true;
    return;
  }
  steps_.stop();
  done_ = true;
}

ProgramWarmUp* StartWarmingUp(QObject* parent) { return new ProgramWarmUp(parent); }

void SetUpProgramEnvironment() {
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) {
    qputenv("QT_NO_GLIB", "1");
    g_setNoGlib = true;
  }
  // A desktop's own dialogs (GTK's) run on GLib's loop.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void SetUpProgramProcess() {
  // The loop is chosen: the programs this one starts choose their own.
  if (g_setNoGlib) qunsetenv("QT_NO_GLIB");
  g_setNoGlib = false;
  InstallFontMapping();
  InstallStandardIconCache();
  UseResidentHeap();
}

}  // namespace zelq
