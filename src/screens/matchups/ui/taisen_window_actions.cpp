// The head-to-head table's menu switches, the runner grid's double click
// (horse data, horse marks), the arrows between the grids and the refresh
// codes it follows.

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>

#include "app/tvlm.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/matchups/ui/taisen_window.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_input.h"
#include "userdata/ui/mark_palette_menu.h"

namespace zelq {

namespace {

// Menu switches, double clicks, arrow keys and refresh codes end in the same few steps here. A
// switch or a chosen mark changes flags_ or the card, then FillRunnerCells, FillMeetingCells or
// both rebuild the cells, with ApplyLayout ahead of them where the geometry changes. Runner
// numbers start at 1 and come from the grid row by taking off kTaisenFixedRows and adding 1.
// ForgetCard can null card_ at some point, so the code that reaches into the card tests it first.
constexpr int kDtaiMarkColumn = 2;  // "印"

// Returns a reference, so one switch serves both the reading in AddFlagMenu and the writing in
// FlagToggled. A number without its own case lands on `large`.
bool& FlagOf(TaisenFlags& f, int n) {
  switch (n) {
    case kTaisenFlagRaceMarkColour:
      return f.raceMarkColour;
    case kTaisenFlagOdds:
      return f.odds;
    case kTaisenFlagStripes:
      return f.stripes;
    case kTaisenFlagComments:
      return f.comments;
    default:
      return f.large;
  }
}

}  // namespace

void TfmDtai::AddFlagMenu(QMenu* menu) {
  // Entry n - 1 belongs to switch n, so this order must follow the kTaisenFlag numbers.
  static const std::pair<const char*, const char8_t*> kFlags[] = {
      {"mmRMarkColor", u8"レース印の指定色をレース名に反映させる"},
      {"mmOdds", u8"単勝オッズを表示する"},
      {"mmStripe", u8"背景色をストライプ表示にする"},
      {"mmRaceComment", u8"レースコメントを表示する"},
      {"mmLarge", u8"この画面の表以外の文字等をを拡大する"}};
  for (int n = kTaisenFlagRaceMarkColour; n <= kTaisenFlagLarge; ++n) {
    QAction* a = menu->addAction(Q(kFlags[n - 1].second));
    a->setObjectName(kFlags[n - 1].first);
    a->setCheckable(true);
    a->setChecked(FlagOf(flags_, n));
    // Connected after setChecked, so that setting the initial state does not run FlagToggled and
    // refill the grids.
    connect(a, &QAction::toggled, this, [this, n](bool on) { FlagToggled(n, on); });
    flagActions_.push_back(a);
  }
}

void TfmDtai::FlagToggled(int n, bool on) {
  FlagOf(flags_, n) = on;
  // The odds, the comment row and the enlargement change the layout; the
  // race-mark colours and the stripes only the paint.
  if (n == kTaisenFlagOdds || n == kTaisenFlagComments || n == kTaisenFlagLarge) ApplyLayout();
  FillRunnerCells();
  FillMeetingCells();
}

void TfmDtai::RunnerDoubleClicked(int row, int column) {
  if (card_ == nullptr) return;
  // The first row below the fixed ones gives 1; the fixed rows give 0 or less and are turned away.
  const int n = row - kTaisenFixedRows + 1;
  if (n < 1 || n > static_cast<int>(card_->runners.size())) return;
  if (column != kDtaiMarkColumn) {
    card_->OpenUmaData(n);
    return;
  }
  if (card_->kind == kCardVirtual) {
    Vlm().messenger().Show(SJ(u8"この仮想出馬表では馬印を打つことができません"));
    return;
  }
  PopupMarkMenu(row, column);
}

void TfmDtai::PopupMarkMenu(int row, int column) {
  // A popup menu stays a child of the window after it closes, so the previous one is removed
  // before a new one takes its name.
  delete findChild<QMenu*>(QStringLiteral("pmUMark"), Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmUMark"));
  const int set = flags_.markSet, n = row - kTaisenFixedRows + 1;
  // The choice arrives after this method has returned, so set and n are captured by value and
  // card_ is tested again.
  AddUmaMarkPalette(menu, set, [this, set, n](int tag) {
    // The card stores the mark by its kind and puts it on the runner.
    if (card_ != nullptr && ChooseRunnerMark(*card_, n, set, tag)) FillRunnerCells();
  });
  const QRect cell = sgDen0_->visualRect(sgDen0_->model()->index(row, column));
  if (isVisible()) menu->popup(sgDen0_->viewport()->mapToGlobal(cell.topRight()));
}

bool TfmDtai::ArrowBetweenGrids(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Column -1, meaning no current cell, counts as the left edge too. Returning true consumes the
  // key, so the grid does not also act on it.
  if (watched == dgDtai_ && key == Qt::Key_Left && dgDtai_->currentColumn() <= 0) {
    const int row = std::max(dgDtai_->currentRow(), 0);
    sgDen0_->setCurrentCell(row, sgDen0_->columnCount() - 1);
    sgDen0_->setFocus();
    return true;
  }
  if (watched == sgDen0_ && key == Qt::Key_Right &&
      sgDen0_->currentColumn() == sgDen0_->columnCount() - 1 && dgDtai_->isVisible() &&
      dgDtai_->columnCount() > 0) {
    dgDtai_->setCurrentCell(std::max(sgDen0_->currentRow(), 0), 0);
    dgDtai_->setFocus();
    return true;
  }
  return false;
}

void TfmDtai::OnRefresh(int code, intptr_t param) {
  if (card_ == nullptr) return;
  switch (code) {
    case kRefreshLayout:
      ApplyLayout();
      FillRunnerCells();
      FillMeetingCells();
      break;
    case kRefreshComments:
      FillMeetingCells();
      break;
    case kRefreshMarks: {
      const std::string& changed = Vlm().ChangedMarkKey;
      // An empty key refills whatever the card; otherwise only a change to this card's race does.
      if (changed.empty() || changed == card_->raceKey) FillRunnerCells();
      break;
    }
    case kRefreshKCCheck:
      if (param == 0) FillRunnerCells();
      break;
    case kRefreshCheckUma:
      FillRunnerCells();
      break;
    default:
      break;
  }
}

}  // namespace zelq
