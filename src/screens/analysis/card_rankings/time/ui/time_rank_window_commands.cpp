// The time ranking's condition commands, function keys and keys: each
// command changes one condition, paints its control aqua while the rows
// load again and hands the focus back to the grid.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>

#include "app/function_keys.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_rankings/time/time_rank_card.h"
#include "screens/analysis/card_rankings/time/time_rank_cells.h"
#include "screens/analysis/card_rankings/time/time_rank_image.h"
#include "screens/analysis/card_rankings/time/time_rank_outputs.h"
#include "screens/analysis/card_rankings/time/ui/time_rank_window.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// The change runs before LoadRows, so the rows load under the new condition while the control is
// aqua. The control's own style sheet is saved first and put back afterwards, so styling set
// elsewhere survives. With no rows the focus stays where it is.
void TfmDtrk::Flash(QWidget* control, const std::function<void()>& change) {
  const QString before = control->styleSheet();
  control->setStyleSheet(QStringLiteral("background-color: aqua;"));
  change();
  LoadRows();
  control->setStyleSheet(before);
  if (!rank_->rows().empty()) dgDtrk_->setFocus();
}

void TfmDtrk::SetRankKind(int kind) {
  // The double modulo also brings negative numbers into range: -1 becomes kTimeRankKinds - 1, the
  // last kind, and kTimeRankKinds becomes 0.
  rank_->cond.rankKind = ((kind % kTimeRankKinds) + kTimeRankKinds) % kTimeRankKinds;
  LoadRows();
}

// Adding kTimeRankKinds once before the modulo is enough for steps of 1 or -1, which is what the
// callers here pass: kind 0 stepped by -1 gives kTimeRankKinds - 1. A larger negative step could
// leave a negative kind; SetRankKind handles that range.
void TfmDtrk::StepRankKind(int delta) {
  Flash(rgMenuBox_, [this, delta] {
    rank_->cond.rankKind = (rank_->cond.rankKind + delta + kTimeRankKinds) % kTimeRankKinds;
  });
}

void TfmDtrk::StepPeriod(int delta) {
  Flash(rgKikanBox_, [this, delta] {
    rank_->cond.period = (rank_->cond.period + delta + kTimeRankPeriods) % kTimeRankPeriods;
  });
}

void TfmDtrk::StepSurface() {
  Flash(rgTDBox_, [this] { rank_->cond.surface = (rank_->cond.surface + 1) % kTimeRankSurfaces; });
}

void TfmDtrk::StepGoing() {
  Flash(rgBabaBox_, [this] { rank_->cond.going = (rank_->cond.going + 1) % kTimeRankGoings; });
}

void TfmDtrk::StepBest() {
  Flash(rgBestBox_, [this] { rank_->cond.best = (rank_->cond.best + 1) % kTimeRankBests; });
}

void TfmDtrk::StepStyle() {
  Flash(rgKimeteBox_, [this] { rank_->cond.style = (rank_->cond.style + 1) % kTimeRankStyles; });
}

void TfmDtrk::TogglePlace() {
  Flash(ckbPlace_, [this] { rank_->cond.placeOn = !rank_->cond.placeOn; });
}

void TfmDtrk::ToggleWeight() {
  Flash(ckbKinryo_, [this] { rank_->cond.weightOn = !rank_->cond.weightOn; });
}

// The base distance cannot be stepped while the range controls are enabled with choice 2.
// Otherwise the result is held within 1000 to 4000, so 3900 stepped by 200 ends at 4000.
void TfmDtrk::StepDistance(int delta) {
  TimeRankConditions& c = rank_->cond;
  if (RangeControlsEnabled(c) && c.rangeChoice == 2) return;
  Flash(cbKyori_, [&c, delta] { c.baseDistance = std::clamp(c.baseDistance + delta, 1000, 4000); });
}

// Steps whichever of the two ranges the choice selects: 0 takes range1 and its edit, 1 takes
// range2. With choice 2, or with the range controls disabled, there is no range to step. A range
// of 50 stepped by -100 stops at 0.
void TfmDtrk::StepRange(int delta) {
  TimeRankConditions& c = rank_->cond;
  if (!RangeControlsEnabled(c) || c.rangeChoice == 2) return;
  // The reference points into rank_->cond and is used by the lambda only while Flash runs, so it
  // must not be kept for later.
  int& range = c.rangeChoice == 0 ? c.range1 : c.range2;
  Flash(c.rangeChoice == 0 ? edRange1_ : edRange2_,
        [&range, delta] { range = std::clamp(range + delta, 0, 3000); });
}

// Stepping the horse also switches the one-horse condition on, so the step takes effect even if
// the condition was off. An empty list changes nothing and loads nothing.
void TfmDtrk::StepHorseChoice(int delta) {
  const int count = cbxUmaGentei_->count();
  if (count <= 0) return;
  // busy_ goes back to its former value and not simply to false, so a caller that had already set
  // it keeps it set. It is restored before LoadRows runs.
  const bool was = busy_;
  busy_ = true;
  rank_->cond.oneHorse = NextHorseChoice(rank_->cond.oneHorse, count, delta);
  rank_->cond.oneHorseOn = true;
  busy_ = was;
  LoadRows();
}

void TfmDtrk::ChooseChakuRange() {
  // The dialog works on copies, so the stored range stays untouched unless InputRangeEx returns
  // true.
  int from = rank_->cond.chakuFrom, to = rank_->cond.chakuTo;
  if (InputRangeEx(from, to, 1, 28, 0, "%1d", SJ(u8"確定着順の範囲を指定して下さい"), SJ(u8"着"), 1,
                   0, 0)) {
    // The two ends may be entered in either order: 5 and 3 are stored as 3 to 5.
    rank_->cond.chakuFrom = std::clamp(std::min(from, to), 1, 28);
    rank_->cond.chakuTo = std::clamp(std::max(from, to), 1, 28);
  }
  // The rows load again in every case.
  LoadRows();
}

// Panel2_, which takes the splitter drag in eventFilter, is shown and hidden together with the
// condition panel, so no splitter is left without its panel.
void TfmDtrk::PlaceConditionPanel() {
  condPanel_->setVisible(mnCondPanel_->isChecked());
  Panel2_->setVisible(mnCondPanel_->isChecked());
}

// Reached from eventFilter for the keys and from the card entries of the View menu, so the checks
// on the card apply to both routes. Codes without a case do nothing.
void TfmDtrk::FunctionKeyAction(int code) {
  // Guards the commands that need a normal card: without a card nothing happens, with another kind
  // of card a message names the command that cannot be used. The act runs only after both checks,
  // which is why the lambdas below use card_ without testing it.
  const auto cardOnly = [this](const std::string& what, const std::function<void()>& act) {
    if (card_ == nullptr) return;
    if (cardKind_ != kCardNormal) {
      Vlm().messenger().Show(what + SJ(u8"は、この出馬表では使えません"));
      return;
    }
    act();
  };
  switch (code) {
    case kKeyF3:
      StepPeriod(1);
      break;
    case kKeyShiftF3:
      StepPeriod(-1);
      break;
    case kKeyF4:
      StepSurface();
      break;
    case kKeyShiftF4:
      StepGoing();
      break;
    case kKeyF5:
      TogglePlace();
      break;
    case kKeyShiftF5:
      ToggleWeight();
      break;
    case kKeyF6:
      StepRankKind(1);
      break;
    case kKeyShiftF6:
      StepRankKind(-1);
      break;
    case kKeyF7:
      StepBest();
      break;
    case kKeyF8:
      // The menu opens at a fixed offset from the grid's corner, since a key press brings no mouse
      // position with it.
      if (isVisible()) pmOutText_->popup(dgDtrk_->mapToGlobal(QPoint(20, 40)));
      break;
    case kKeyF9:
      StepRange(-100);
      break;
    case kKeyF10:
      StepRange(100);
      break;
    case kKeyF11:
      StepStyle();
      break;
    case kKeyF12:
      close();
      break;
    case kKeyShiftF9:
      cardOnly(SJ(u8"「このレースの結果」"), [this] { card_->PressResults(); });
      break;
    case kKeyShiftF10:
      cardOnly(SJ(u8"「オッズ」"), [this] { OpenCardLink(*card_, CardLink::kOdds); });
      break;
    case kKeyShiftF11:
      cardOnly(SJ(u8"「買い目記入」"), [this] { OpenCardLink(*card_, CardLink::kBetMemo); });
      break;
    default:
      break;
  }
}

// The result tells eventFilter whether the key ends here. Delete and Space do their work and still
// return false, so the focused control receives them as well; a true result keeps the key from
// everyone else.
bool TfmDtrk::TakeKey(QKeyEvent* e) {
  const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
  switch (e->key()) {
    case Qt::Key_Zenkaku_Hankaku:
      StepSurface();
      return true;
    case Qt::Key_Muhenkan:
      TogglePlace();
      return true;
    case Qt::Key_Delete:
      StepBest();
      return false;
    case Qt::Key_Help:
      StepRankKind(shift ? -1 : 1);
      return true;
    case Qt::Key_Space:
      // The next or previous tab; the key goes on to the control.
      SetTab(tcDtrk_->currentIndex() + (shift ? -1 : 1));
      return false;
    default:
      return false;
  }
}

// TakeKey sees each key press first, whichever watched object it came from. The mouse, resize and
// Enter handling follows, then the function keys, and the base class gets what is left. dgDtrk_ is
// tested before its viewport is asked for, so events that arrive before the grid exists do no
// harm.
bool TfmDtrk::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && TakeKey(static_cast<QKeyEvent*>(event))) return true;
  // The grid's pressed signal carries only an index, so the button is noted here. The filter runs
  // before the view handles the press, and GridPressed then reads pressButton_.
  if (dgDtrk_ != nullptr && watched == dgDtrk_->viewport() &&
      event->type() == QEvent::MouseButtonPress)
    pressButton_ = static_cast<QMouseEvent*>(event)->button();
  // A width dragged on the title row is kept.
  if (dgDtrk_ != nullptr && watched == dgDtrk_->viewport() &&
      event->type() == QEvent::MouseButtonRelease) {
    const auto* m = static_cast<QMouseEvent*>(event);
    // Grid row 0 holds the titles, so a release counts as a possible width drag only above that
    // row's height: with a title row of 20 pixels, y = 10 saves the widths and y = 30 does not.
    if (m->button() == Qt::LeftButton && m->position().y() < dgDtrk_->rowHeight(0))
      SaveColumnWidths();
  }
  if (dgDtrk_ != nullptr && watched == dgDtrk_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter is consumed here so that the table does not act on it as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      DrillDown();
      return true;
    }
  }
  if (dgDtrk_ != nullptr && watched == dgDtrk_ && event->type() == QEvent::Resize) {
    // The present widths are collected for each column of the map and handed to StretchComments to
    // fit the new size. The event is not consumed, so the grid still handles its own resize.
    std::vector<int> widths;
    for (int c = 0; c < static_cast<int>(rank_->columns.size()); ++c)
      widths.push_back(dgDtrk_->columnWidth(c));
    StretchComments(std::move(widths));
  }
  if (watched == Panel2_ && event->type() == QEvent::MouseMove)
    return TakeSplitterDrag(static_cast<QMouseEvent*>(event));
  // The selected course group's label opens the chooser as "変更" does.
  if (watched == sttCondCG_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ChooseCourseGroup();
    return true;
  }
  if (watched == plMenu_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* m = static_cast<QMouseEvent*>(event);
    // Left goes to the next ranking kind and right to the previous one. Releases of other buttons
    // are consumed without effect.
    if (m->button() == Qt::LeftButton) StepRankKind(1);
    if (m->button() == Qt::RightButton) StepRankKind(-1);
    return true;
  }
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    // Both presses and releases go to the shared filter, which calls back into this window. A
    // press that TakeKey has consumed does not get this far.
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKeyAction(code); };
    keys.close = [this] { close(); };
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq

namespace zelq {

void TfmDtrk::BuildOutputMenu() {
  pmOutText_ = new QMenu(this);
  pmOutText_->setObjectName("pmOutText");
  // The first entry is a heading only, hence disabled.
  pmOutText_->addAction(Q(u8"◆◆◆タイムランキング・テキスト出力◆◆◆"))->setEnabled(false);
  // The number is the tag that OutputText receives. Adding 100 asks for the same format with item
  // names: 101 belongs to 1 and 103 to 3.
  static const std::pair<const char8_t*, int> kItems[] = {
      {u8"整形テキスト形式出力(項目固定/&F)", 0}, {u8"★画面イメージHTML形式出力(&H)", 2},
      {u8"★画面イメージCSV形式出力", 3},          {u8"★画面イメージCSV形式出力(項目名付き)", 103},
      {u8"タイムランクCSV形式出力(&T)", 1},       {u8"タイムランクCSV形式出力(項目名付き)", 101}};
  for (const auto& [caption, tag] : kItems) {
    QAction* a = pmOutText_->addAction(Q(caption));
    a->setObjectName(QStringLiteral("pmTextOut%1").arg(tag));
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag = tag] { OutputText(tag); });
  }
}

void TfmDtrk::OutputText(int tag) {
  if (card_ == nullptr || !rank_) return;
  const std::string name =
      tag == 0 ? SelectTextOutputFile(SJ(u8"タイムランク整形テキスト出力ファイル名の指定"), {})
      : tag == 2 ? SelectHtmlOutputFile(SJ(u8"タイムランクHTML形式出力ファイル名の指定"), {})
                 : SelectCsvOutputFile(SJ(u8"タイムランクCSV形式出力ファイル名の指定"), {});
  // An empty name ends the command before a file is opened.
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  // The wait cursor is set only after the file is open, so the early returns above need no
  // restore. A return added between here and restoreOverrideCursor would leave it on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string text;
  // Tags 1 and 101 both leave 1 after % 100 and go to the plain CSV, 101 with the item names. The
  // remaining tags 2, 3 and 103 are screen images, which get the tag itself to tell them apart.
  if (tag == 0) {
    text = TimeRankFormattedText(*rank_, *card_);
  } else if (tag % 100 == 1) {
    text = TimeRankCsvText(*rank_, *card_, tag == 101);
  } else {
    const TimeRankImagePage page{SJ(u8"タイムランク ") + card_->caption,
                                 zelq::ShowRaceHeader(card_->header)};
    // The draw state is read from the flags at this moment, so the image follows the display
    // switches as they are now set.
    text = TimeRankScreenImage(*rank_, source(), TimeRankTodayOf(*card_),
                               ReadTimeRankDrawState(flags_), page, tag);
  }
  file.Write(text);
  file.Close();
  QApplication::restoreOverrideCursor();
}

}  // namespace zelq
