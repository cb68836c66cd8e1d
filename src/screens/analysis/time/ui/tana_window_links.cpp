// The time analysis window's commands on a row and its links: the cell
// actions (race marks, comments, the race's results), the course map and
// course groups, the race and horse searches, and the external indexes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTableView>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/common_dialogs.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/progress.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/ext_index_menu_items.h"
#include "screens/analysis/time/tana_commands.h"
#include "screens/analysis/time/tana_ext_index.h"
#include "screens/analysis/time/ui/tana_window.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_menu.h"
#include "userdata/marks_race.h"
#include "userdata/marks_state.h"

namespace zelq {

namespace {

// The hourglass while a command reads or writes.
class TanaWaitCursor {
 public:
  // Qt stacks override cursors, so each one set needs exactly one restore. The destructor does it
  // on every way out of the scope, and copying is barred so that it can't run twice.
  TanaWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TanaWaitCursor() { QApplication::restoreOverrideCursor(); }
  TanaWaitCursor(const TanaWaitCursor&) = delete;
  TanaWaitCursor& operator=(const TanaWaitCursor&) = delete;
};

// The status bar's progress over the rows.
void TanaRowProgress(int done, int all) {
  // Handed to the loaders as their progress callback. A count of 0 takes the bar away, and the
  // other counts move it.
  ProgressSink& p = Vlm().progress();
  if (done == 0) {
    p.HideBar();
    return;
  }
  // The range is set only at count 1, so a run has to report its first row. With 200 rows, (1,
  // 200) shows the bar from 0 to 200 and (2, 200) just moves it.
  if (done == 1) p.ShowBar(0, all);
  p.SetPosition(done);
}

// The object name tells this separator from the plain ones in the same menu. The menu owns the
// action.
QAction* TanaMarker(QMenu* menu, const char* name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

}  // namespace

// Goes by the last clicked row, kept 1-based in lastRow_, and not by the view's current index as
// CurrentCellRow does. Null when no row was clicked or the row maps outside the rows now shown.
TanaRec* TfmTANA::CurrentRow() const {
  if (lastRow_ < 1) return nullptr;
  const int index = list_.RowIndex(lastRow_);
  if (index < 0 || index >= static_cast<int>(rows_.ShownRows.size())) return nullptr;
  return rows_.ShownRows[static_cast<size_t>(index)];
}

// Goes by the view's current index, and gives null in class mode, where the race list isn't the
// active grid.
TanaRec* TfmTANA::CurrentCellRow() const {
  if (ClassMode()) return nullptr;
  const QModelIndex i = dgTana_->currentIndex();
  if (!i.isValid()) return nullptr;
  // RowIndex takes 1-based grid rows while the model counts from 0, so view row 0 asks for row 1.
  const int index = list_.RowIndex(i.row() + 1);
  if (index < 0 || index >= static_cast<int>(rows_.ShownRows.size())) return nullptr;
  return rows_.ShownRows[static_cast<size_t>(index)];
}

// Acts on lastRow_ and lastCol_, so both must be set before the call. The column is turned into
// its item first, and the item picks the action, so the result doesn't depend on where the column
// stands.
void TfmTANA::OpenCell() {
  if (ClassMode()) return;
  const TanaRec* row = CurrentRow();
  if (row == nullptr) return;
  const int item = list_.Columns.ItemOf(lastCol_);
  switch (TanaActionOf(item)) {
    case TanaCellAction::kRaceMark:
      // An empty answer means there is nothing new to draw, so the grid is left as it is.
      if (!ChooseRaceMark(row->RaceKey, TanaRaceMarkKind(item), false, false).empty()) Repaint();
      break;
    case TanaCellAction::kComment:
      if (TanaEditComment(*row, item)) Repaint();
      break;
    case TanaCellAction::kResults: {
      // The braces of this case keep the hourglass up until the call that opens the results has
      // returned.
      TanaWaitCursor wait;
      Vlm().Screens().Call(DispSeisekiReq{TanaResultsKey(*row), {}}, OpenContext{node(), this});
      break;
    }
  }
}

void TfmTANA::DispCourseData() {
  if (const TanaRec* row = CurrentCellRow())
    Vlm().Screens().Call(DispCourseDataReq{TanaCourseKey(*row)}, OpenContext{node(), this});
}

// The grid draws course-group labels, so it is repainted, but only when the course was really
// added.
void TfmTANA::AddCourseGroup() {
  if (const TanaRec* row = CurrentCellRow()) {
    if (AddCourseToGroupBySelect(RaceKeyToRaceId(row->RaceKey, row->MonthDay), row->Kyori,
                                 row->TrackCode)) {
      Repaint();
    }
  }
}

// Works on the shown rows as a whole, so it needs no current row and runs in class mode too. The
// distance chosen in the combo box becomes the title of the list.
void TfmTANA::mmSelDlogClick() {
  if (rows_.ShownRows.empty()) return;
  DispRaceListDlogExReq req;
  req.keys = TanaRaceSearchKeys(rows_, list_);
  req.preset = 0;  // every finishing position
  req.openConditions = true;
  req.title = FromQString(cbxKyori_->currentText());
  Vlm().Screens().Call(req, OpenContext{Vlm().RaceCardRoot, this});
}

void TfmTANA::mmSelSumaClick() {
  if (rows_.ShownRows.empty()) return;
  const std::string keys = TanaWinnerKeys(rows_, list_);
  // Rows can be shown and still yield no winner key, so the keys are checked apart from the rows.
  if (keys.empty()) return;
  Vlm().Screens().Call(SendToSumaReq{keys, false}, OpenContext{Vlm().GeneralRoot, this});
}

// ---- external indexes ----

void TfmTANA::BuildExtIndexMenu(QMenu* file) {
  // Only the fixed items are made here. The entries of the index list are put in by
  // FillExtIndexMenu each time the menu is about to show, so a changed list appears without
  // rebuilding the menu.
  mmLoadExtIndex_ = file->addMenu(Q(u8"外部指数の読み込み(&I)"));
  mmLoadExtIndex_->setObjectName(QStringLiteral("mmLoadExtIndex"));
  mmLoadExtIndex_->setToolTipsVisible(true);
  // A disabled item serving as the heading. FillExtIndexMenu finds it again by this object name,
  // so the two names must stay equal.
  QAction* guide = AddNamedItem(mmLoadExtIndex_, QStringLiteral("mmExtIndexGuide"),
                                Q(u8"<<<　外部指数の選択　>>>"));
  guide->setEnabled(false);
  TanaMarker(mmLoadExtIndex_, "ExtIndexDummyS");
  TanaMarker(mmLoadExtIndex_, "ExtIndexDummyE");
  AddNamedItem(mmLoadExtIndex_, "mmLoadExtIndexByNum", Q(u8"番号で外部指数を指定して読み込む(&N)"),
               [this] {
                 std::string answer;
                 if (!Dialogs().InputText(SJ(u8"番号による外部指数の指定"),
                                          SJ(u8"読み込む外部指数の番号を指定して下さい"), &answer))
                   return;
                 // The user counts from 1 and LoadExtIndex from 0: typing 3 loads index 2.
                 // Anything below 1 is dropped without a message.
                 if (const int n = StrToIntZ(answer); n >= 1) LoadExtIndex(n - 1);
               });
  AddNamedItem(mmLoadExtIndex_, "mmClearAllIndex", Q(u8"読み込んだ外部指数をクリアする(&C)"),
               [this] { mmClearAllIndexClick(); });
  mmLoadExtIndex_->addSeparator();
  AddNamedItem(mmLoadExtIndex_, "mmLoadMining", Q(u8"マイニングを外部指数として読み込む(&M)"),
               [this] { LoadMining(kTanaExtMining); });
  AddNamedItem(mmLoadExtIndex_, "mmLoadTmMining",
               Q(u8"対戦型マイニングを外部指数として読み込む(&T)"),
               [this] { LoadMining(kTanaExtMatchMining); });
  connect(mmLoadExtIndex_, &QMenu::aboutToShow, this, [this] { FillExtIndexMenu(); });
}

void TfmTANA::FillExtIndexMenu() {
  const std::vector<std::string>& lines = Marks().ExtIndexList;
  // The earlier entries are cleared before new ones go in. The result is the place to insert at,
  // and a negative one means nothing is to be inserted.
  int at = ClearExtIndexMenu(mmLoadExtIndex_, !lines.empty());
  const ExtIndexMenu built = zelq::BuildExtIndexMenu(lines);
  // The heading is renewed before the early return below, so it is also right when no entries
  // follow.
  if (auto* guide = mmLoadExtIndex_->findChild<QAction*>(QStringLiteral("mmExtIndexGuide")))
    guide->setText(ToQString(built.guide));
  if (at < 0) return;
  InsertExtIndexItems(mmLoadExtIndex_, at, built.items, [this](int tag) { LoadExtIndex(tag); });
}

// Serves both the menu entries and the typed number, with n counted from 0.
void TfmTANA::LoadExtIndex(int n) {
  TanaExtLoad result;
  {
    // The inner block ends the hourglass before the message below can open.
    TanaWaitCursor wait;
    result = LoadTanaExtIndex(rows_, list_.Ext, n, TanaRowProgress);
  }
  if (result == TanaExtLoad::kNotSelectable)
    Vlm().messenger().Show(SJ(u8"外部指数ファイルを読み込めません"), MessageKind::kWarning);
  // Runs after a refused load as well, so the grids always show what list_.Ext holds now.
  AfterIndexChange();
}

void TfmTANA::LoadMining(int tag) {
  {
    TanaWaitCursor wait;
    LoadTanaMining(rows_, list_.Ext, tag, TanaRowProgress);
  }
  AfterIndexChange();
}

void TfmTANA::mmClearAllIndexClick() {
  {
    TanaWaitCursor wait;
    ClearTanaExtIndex(rows_, list_.Ext);
  }
  AfterIndexChange();
}

// Common end of loading and clearing an index. Both models are reset whichever grid is showing,
// because both read the same data and the user may switch between them.
void TfmTANA::AfterIndexChange() {
  if (ClassMode()) ShowMode();
  listModel_->Reset();
  classModel_->Reset();
  Repaint();
}

}  // namespace zelq
