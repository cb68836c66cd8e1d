#include "program_warmup.h"

#include <QApplication>
#include <QFont>
#include <vector>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/heap_policy.h"
#include "foundation/ui/glyph_warmer.h"
#include "foundation/ui/standard_icon_cache.h"
#include "screens/racecard/ui/card_grid_view.h"

namespace zelq {
namespace {

// More than the first race-day menu, race card, results and odds windows
// take from the heap (about 10 MB).
constexpr size_t kHeapReserve = size_t{32} << 20;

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
  // The heap after the glyphs: the glyphs' caches would take the reserve.
  heapTimer_.setInterval(0);
  connect(&heapTimer_, &QTimer::timeout, this, [this] { TouchHeap(); });
  glyphs_->SetFinished([this] { heapTimer_.start(); });
  glyphs_->Start();
}

ProgramWarmUp::~ProgramWarmUp() = default;

void ProgramWarmUp::TouchHeap() {
  // A megabyte at a time, the event loop between.
  if (heap_->TouchNext()) return;
  heapTimer_.stop();
  done_ = true;
}

ProgramWarmUp* StartWarmingUp(QObject* parent) { return new ProgramWarmUp(parent); }

void SetUpProgramProcess() {
  InstallFontMapping();
  InstallStandardIconCache();
  UseResidentHeap();
}

}  // namespace zelq
