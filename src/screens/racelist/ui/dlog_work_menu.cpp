/*
 * Copies texts between the race list's work lists and comments, marks, index ranks and grid
 * columns, and sets or replaces work texts in bulk. Build creates the menu items, whose handlers
 * pass the rows from Rows() to a copy engine. The copy engines reach the window through a
 * DlogWorkHost, made for one command, which asks, reports progress and redraws after a change. A
 * grid column takes a longer way: it is written to a temporary file, read back as entries and then
 * copied like other sources.
 */
#include "screens/racelist/ui/dlog_work_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>

#include <algorithm>
#include <functional>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/file_ops.h"
#include "foundation/form_broadcast.h"
#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/output_files.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/output/dlog_list_output.h"
#include "screens/racelist/dlog_row_marker.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_mark_menu.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/dlog_work_copy_stores.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_notice.h"

namespace zelq {
namespace {

// Summary kinds that show work data; WorkChanged rebuilds the summary for these alone. Keep the
// numbers equal to IsWorkLoadKind in dlog_work_load.cpp.
bool IsWorkKind(int kind) {
  return kind == 90 || kind == 91 || kind == 94 || kind == 95 || kind == 118 || kind == 141;
}

// Summary kinds that MarksChanged has to build again after horse marks were written.
bool IsHorseMarkKind(int kind) {
  return kind == 28 || (kind >= 72 && kind <= 75) || kind == 79 || (kind >= 101 && kind <= 110);
}

// Connects the copy engines with the window, so that they need no knowledge of dialogs or widgets.
// It owns neither pointer and lives on the stack for one command.
class DlogWorkHost : public StoreWorkCopyHost {
 public:
  DlogWorkHost(TfmDlog* w, DlogWorkMenu* menu) : w_(w), menu_(menu) {}
  bool Confirm(std::string_view q) override {
    return Vlm().messenger().Ask(q, Buttons::kYesNo, Answer::kYes) == Answer::kYes;
  }
  void Say(std::string_view m) override { Vlm().messenger().Show(m, MessageKind::kInformation); }
  int AskImportMode() override { return AskCommentImportMode(1); }
  int AskOverwrite(int* focus, std::string_view title, std::string_view oldText, std::string_view newText) override {
    return AskCommentOverwrite(focus, "", title, oldText, newText);
  }
  // The queue is served first, otherwise a press of the stop would not yet have set the flag.
  bool Stopped() override {
    Vlm().ProcessMessages();
    return Vlm().StopRequested;
  }
  // Must be paired with EndBusy, which puts back the cursor and ends the progress. A total of 0 is
  // raised to 1.
  void BeginBusy(int total) override {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    divisor_ = Vlm().BeginProgress(std::max(total, 1), 0);
    Vlm().BeginStoppable();
  }
  // BeginProgress may leave the divisor below 1, so it is raised here before dividing: a divisor
  // of 4 turns done = 20 into position 5, a divisor of 0 turns it into 20.
  void Progress(int done) override { Vlm().SetProgressPosition(done / std::max(divisor_, 1)); }
  void EndBusy() override {
    Vlm().EndStoppable();
    Vlm().EndProgress();
    QApplication::restoreOverrideCursor();
  }
  bool IndexLoaded() override { return w_->search().ExtIndexKind != 0; }
  void WorkChanged() override {
    w_->listView()->RefreshListGrids();
    if (IsWorkKind(w_->sumView()->engine().kind)) w_->RefreshSumKind();
  }
  // The flag ownMarkChange stays up during the broadcast and while the queue is served, so that
  // messages it leaves waiting are still handled as the window's own change. The changed kind is
  // set and the key cleared before the broadcast, ready for the receivers to read.
  void MarksChanged(int set) override {
    w_->listView()->RefreshListGrids();
    if (IsHorseMarkKind(w_->sumView()->engine().kind)) w_->RefreshSumKind();
    menu_->ownMarkChange = true;
    Vlm().ChangedMarkKey.clear();
    Vlm().ChangedMarkKind = set;
    BroadcastFormMessage(kRefreshMarks, 0);
    Vlm().ProcessMessages();
    menu_->ownMarkChange = false;
  }

 private:
  TfmDlog* w_;
  DlogWorkMenu* menu_;
  int divisor_ = 1;
};

// Takes a caption already in Shift-JIS, since many are joined from parts; Sub takes a plain UTF-8
// literal. The connection ends with the menu.
QAction* Item(QMenu* menu, const QString& name, const std::string& caption, std::function<void()> act) {
  QAction* a = menu->addAction(ToQString(caption));
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, menu, std::move(act));
  return a;
}

QMenu* Sub(QMenu* menu, const char* name, const char8_t* caption) {
  QMenu* m = menu->addMenu(Q(caption));
  m->setObjectName(QString::fromLatin1(name));
  return m;
}

// " １" / " ２" of work list k (0, 1).
std::string Digit(int k) { return k == 0 ? SJ(u8"１") : SJ(u8"２"); }

}  // namespace

// A light view made of pointers to the lists and the rows, with no copy of either. It is built at
// each use because prev depends on whether the previous runs are loaded at that moment, and is
// null until they are.
WorkDataRows DlogWorkMenu::Rows() {
  WorkDataRows r;
  r.lists = &lists_;
  r.rows = &w_->search().Rows;
  r.prev = w_->listView()->shared().state.zenLoaded != 0 ? &w_->prevRuns() : nullptr;
  return r;
}

// Tells the summary which work lists hold anything and gives it a way to read them. The stored
// function uses this object, so it must not be called after the menu is gone. A negative index
// gives an empty text instead of being cast to a huge size_t.
void DlogWorkMenu::FillSumLoaded(SumLoadedData& d) {
  for (size_t n = 0; n < d.workLoaded.size(); ++n) d.workLoaded[n] = !lists_.Empty(static_cast<int>(n));
  d.workText = [this](int list, int index) {
    return index < 0 ? std::string() : Rows().Text(list, static_cast<size_t>(index));
  };
}

// The list view and its grids must exist already, as the pop-up part at the end connects to them,
// and load_ must be set. Handlers capture their numbers by value, because the loop variables are
// gone when an item is chosen.
void DlogWorkMenu::Build(QMenu* edit, QMenu* popup) {
  edit->addSeparator();
  load_->Build(edit);
  // Into work data.
  QMenu* to = Sub(edit, "mmCopyToWork", u8"ワークデータ へ コピーする");
  struct Src {
    int source;
    const char8_t* caption;
  };
  static constexpr Src kComments[] = {
      {kWorkSrcForecast, u8"予想コメント"},          {kWorkSrcResult, u8"結果コメント"},
      {kWorkSrcKol, u8"KOL関係者コメント"},          {kWorkSrcKolMemo, u8"KOL次走へのメモ"},
      {kWorkSrcRace, u8"レースコメント"},            {kWorkSrcHorse, u8"馬コメント"},
      {kWorkSrcCheck, u8"チェック馬コメント"},       {kWorkSrcCheckMark, u8"チェック馬マーク"},
  };
  // Makes the handler for one source and destination. What sub means depends on the source: the
  // mark number for race and horse marks, the list copied from for kWorkSrcWork, and 0 where it is
  // not needed. These items work on all rows, not just marked ones.
  auto copyTo = [this](int source, int sub, int dest) {
    return [this, source, sub, dest] {
      WorkCopySource s;
      s.source = source;
      s.sub = sub;
      mmCopyToWorkClick(s, dest, false);
    };
  };
  for (const Src& s : kComments) {
    for (int k = 0; k < 2; ++k) {
      Item(to, QStringLiteral("mmCopyToWork_%1_%2").arg(s.source).arg(k),
           detail::SjisFromU8(s.caption) + SJ(u8"　→　ワーク ") + Digit(k), copyTo(s.source, 0, k));
    }
  }
  for (int k = 0; k < 2; ++k) {
    QMenu* rm = to->addMenu(ToQString(SJ(u8"レース印の文字列→ワーク ") + Digit(k)));
    for (int j = 1; j <= 3; ++j) {
      static constexpr const char8_t* kMarks[] = {u8"レース印１", u8"レース印２", u8"レース印３"};
      Item(rm, QStringLiteral("mmCopyToWork_RaceMark%1_%2").arg(j).arg(k),
           detail::SjisFromU8(kMarks[j - 1]) + SJ(u8"　→　ワーク ") + Digit(k), copyTo(kWorkSrcRaceMark, j, k));
    }
  }
  for (int k = 0; k < 2; ++k) {
    QMenu* um = to->addMenu(ToQString(SJ(u8"馬印　→　ワーク ") + Digit(k)));
    for (int j = 1; j <= 8; ++j) {
      Item(um, QStringLiteral("mmCopyToWork_UmaMark%1_%2").arg(j).arg(k), std::to_string(j),
           copyTo(kWorkSrcUmaMark, j, k));
    }
  }
  for (int k = 0; k < 2; ++k) {
    Item(to, QStringLiteral("mmCopyToWork_Index_%1").arg(k), SJ(u8"外部指数順位(01～18) → ワーク ") + Digit(k),
         copyTo(kWorkSrcIndexRank, 0, k));
  }
  Item(to, QStringLiteral("mmCopyToWork_W0_1"), SJ(u8"ワーク １ → ワーク ２"), copyTo(kWorkSrcWork, 0, 1));
  Item(to, QStringLiteral("mmCopyToWork_W1_0"), SJ(u8"ワーク ２ → ワーク １"), copyTo(kWorkSrcWork, 1, 0));
  struct PrevCopy {
    int from, to;
    const char8_t* caption;
  };
  // Lists 2 and 3 are the previous-run lists. The pairs leave out copying a list onto itself.
  static constexpr PrevCopy kPrev[] = {
      {2, 0, u8"前走ワークデータ １　→　ワーク １"}, {2, 1, u8"前走ワークデータ １　→　ワーク ２"},
      {2, 3, u8"前走ワークデータ １　→　前走ワーク ２"}, {3, 0, u8"前走ワークデータ ２　→　ワーク １"},
      {3, 1, u8"前走ワークデータ ２　→　ワーク ２"}, {3, 2, u8"前走ワークデータ ２　→　前走ワーク １"},
  };
  for (const PrevCopy& p : kPrev) {
    Item(to, QStringLiteral("mmCopyToWork_W%1_%2").arg(p.from).arg(p.to), detail::SjisFromU8(p.caption),
         copyTo(kWorkSrcWork, p.from, p.to));
  }

  // A typed text into every (marked) row.
  QMenu* bulk = Sub(edit, "mmSetWorkText", u8"ワークデータ の 一括設定");
  static constexpr const char8_t* kDestNames[] = {u8"ワーク １", u8"ワーク ２", u8"前走ワーク １", u8"前走ワーク ２"};
  // The outer loop gives first the four items for all rows, then the four for marked rows, so the
  // items of one kind stay together.
  for (int marked = 0; marked < 2; ++marked) {
    for (int n = 0; n < kWorkListCount; ++n) {
      std::string caption = SJ(u8"指定した文字列を ") + detail::SjisFromU8(kDestNames[n]) + SJ(u8" に一括設定する");
      if (marked != 0) caption += SJ(u8"(マーク行のみ)");
      Item(bulk, QStringLiteral("mmSetWorkText_%1_%2").arg(n).arg(marked), caption, [this, n, marked] {
        const std::string name = WorkListName(n);
        // Lists 2 and 3 belong to previous runs. The test comes before the input box, so nobody
        // types a text that then has nowhere to go.
        if (n >= 2 && !Rows().PrevLoaded()) {
          Vlm().messenger().Show(SJ(u8"前走成績を読み込んで下さい (Shift+F11)"), MessageKind::kInformation);
          return;
        }
        std::string text;
        // Leaving the box without confirming ends the command before any row is changed.
        if (!Dialogs().InputText("[" + name + SJ(u8"] 一括設定"),
                                 SJ(u8"一括して設定する [") + name + SJ(u8"] の内容を指定して下さい"), &text)) {
          return;
        }
        WorkCopySource s;
        s.source = kWorkSrcText;
        s.text = text;
        mmCopyToWorkClick(s, n, marked != 0);
      });
    }
  }

  // Back into comments, race comments and marks.
  static constexpr const char8_t* kCommentDest[] = {u8"予想コメント", u8"結果コメント", u8"KOL関係者コメント",
                                                     u8"KOL次走へのメモ"};
  for (int k = 0; k < 2; ++k) {
    QMenu* from = edit->addMenu(ToQString(SJ(u8"ワークデータ ") + Digit(k) + SJ(u8" を コピーする")));
    from->setObjectName(QStringLiteral("mmCopyFromWork%1").arg(k + 1));
    // Destinations 0 to 3 are the comments, in the order of kCommentDest, and the number goes to
    // the engine unchanged. Reordering the captions alone would send texts to the wrong comment.
    for (int d = 0; d < 4; ++d) {
      Item(from, QStringLiteral("mmCopyFromWork_%1_%2").arg(k).arg(d), detail::SjisFromU8(kCommentDest[d]),
           [this, k, d] { mmCopyFromWorkClick(k, d); });
    }
    for (int d = kWorkDestPrev1; d <= kWorkDestPrev2; ++d) {
      // Turns the destination into a list number for the caption: kWorkDestPrev1 gives 1 - 1 + 2
      // style counting from list 2, the first previous-run list, and the next destination gives
      // list 3.
      Item(from, QStringLiteral("mmCopyFromWork_%1_%2").arg(k).arg(d), WorkListName(d - kWorkDestPrev1 + 2),
           [this, k, d] { mmCopyFromWorkClick(k, d); });
    }
  }
  Item(edit, QStringLiteral("mmCopyRFromWork_0"), SJ(u8"ワーク  1　→　レースコメント"),
       [this] { mmCopyRFromWorkClick(0); });
  Item(edit, QStringLiteral("mmCopyRFromWork_1"), SJ(u8"ワーク ２　→　レースコメント"),
       [this] { mmCopyRFromWorkClick(1); });
  for (int k = 0; k < 2; ++k) {
    QMenu* mk = edit->addMenu(ToQString(k == 0 ? SJ(u8"ワーク  1　→　馬印") : SJ(u8"ワーク ２　→　馬印")));
    mk->setObjectName(QStringLiteral("mmCopyToMarkFromWork%1").arg(k + 1));
    for (int j = 1; j <= 8; ++j) {
      QAction* a = Item(mk, QStringLiteral("mmCopyToMarkFromWork_%1_%2").arg(k).arg(j), std::to_string(j),
                        [this, k, j] { mmCopyToMarkFromWorkClick(k, j); });
      // The symbol of a mark is looked up at each opening of the submenu, so a changed symbol
      // shows without building the menu again. Until the first opening the item bears only its
      // number.
      QObject::connect(mk, &QMenu::aboutToShow, a,
                       [a, j] { a->setText(ToQString(std::to_string(j) + ":" + MarkSymbolText(j))); });
    }
  }

  // Search and replace.
  QMenu* rep = Sub(edit, "mmReplaceWork", u8"ワークデータを一括して置換する");
  static constexpr const char8_t* kRepNames[] = {u8"ワーク １ を置換する", u8"ワーク ２ を置換する",
                                                 u8"前走ワーク １ を置換する", u8"前走ワーク ２ を置換する"};
  for (int marked = 0; marked < 2; ++marked) {
    for (int n = 0; n < kWorkListCount; ++n) {
      std::string caption = detail::SjisFromU8(kRepNames[n]);
      if (marked != 0) caption += SJ(u8"(マークのみ)");
      Item(rep, QStringLiteral("mmReplaceWork_%1_%2").arg(n).arg(marked), caption,
           [this, n, marked] { mmReplaceWorkClick(n, marked != 0); });
    }
  }

  // The list pop-up: the column under the cursor of the grid it opened over.
  QMenu* col = popup->addMenu(Q(u8"全データのこの項目をワークデータにコピーする"));
  col->setObjectName(QStringLiteral("pmCopyColumnToWork"));
  for (int n = 0; n < kWorkListCount; ++n) {
    // popupGrid_ is read when the item is chosen, not when it is built, so it names the grid the
    // pop-up was last opened on. Without a grid the column is -1 and the copy does nothing.
    Item(col, QStringLiteral("pmCopyColumnToWork_%1").arg(n), detail::SjisFromU8(kDestNames[n]), [this, n] {
      QTableView* g = w_->listView()->grid(popupGrid_);
      pmCopyColumnToWork(popupGrid_, g != nullptr ? g->currentIndex().column() : -1, n);
    });
  }
  for (int tag : {kListGridLeft, kListGridMain, kListGridZen}) {
    QTableView* g = w_->listView()->grid(tag);
    // Notes which grid was asked for its pop-up and moves the cursor to the column under the
    // pointer, because the copy item takes its column from the cursor.
    QObject::connect(g, &QWidget::customContextMenuRequested, popup, [this, tag, g](const QPoint& at) {
      popupGrid_ = tag;
      const int column = g->columnAt(at.x());
      // A point beside the columns gives -1 and leaves the cursor alone, as does a point in the
      // cursor's own column.
      if (column >= 0 && column != g->currentIndex().column()) {
        // The cursor keeps its row. Without a current cell the row under the pointer is taken, and
        // a point below the last row gives -1, which becomes row 0.
        const int row = g->currentIndex().isValid() ? g->currentIndex().row() : g->rowAt(at.y());
        g->setCurrentIndex(g->model()->index(std::max(row, 0), column));
      }
    });
  }
}

// Also the last step of the bulk setting and of the column copy, which differ only in the source
// they fill in.
void DlogWorkMenu::mmCopyToWorkClick(const WorkCopySource& source, int dest, bool markedOnly) {
  DlogWorkHost host(w_, this);
  CopyToWork(Rows(), host, source, dest, markedOnly);
}

void DlogWorkMenu::mmCopyFromWorkClick(int k, int dest) {
  DlogWorkHost host(w_, this);
  CopyFromWork(Rows(), host, k, dest);
}

void DlogWorkMenu::mmCopyRFromWorkClick(int k) {
  DlogWorkHost host(w_, this);
  CopyRaceFromWork(Rows(), host, k);
}

// Here k is the work list, 0 or 1, and set the mark number, 1 to 8 from the menu.
void DlogWorkMenu::mmCopyToMarkFromWorkClick(int k, int set) {
  DlogWorkHost host(w_, this);
  CopyMarkFromWork(Rows(), host, k, set);
}

void DlogWorkMenu::mmReplaceWorkClick(int n, bool markedOnly) {
  const WorkDataRows rows = Rows();
  const std::string name = WorkListName(n);
  // An empty list is reported before the search box opens, since there is nothing to replace in
  // it.
  if (lists_.Empty(n)) {
    Vlm().messenger().Show(name + SJ(u8"は設定されていません"), MessageKind::kInformation);
    return;
  }
  // The box starts with the text last held by the mark menu's marker, or empty when there is no
  // such menu.
  std::string search = w_->markMenu() != nullptr ? w_->markMenu()->marker().searchText : std::string();
  std::string replacement;
  // An empty search text ends the command. The replacement is not tested, so an empty one goes
  // through.
  if (!InputFindText2(name + SJ(u8" 内一括置換"), search, replacement) || search.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The last argument asks to ignore case, hence the negated setting.
  ReplaceWork(rows, n, markedOnly, search, replacement, CommentSearchRegex(), !CommentSearchCaseSensitive());
  QApplication::restoreOverrideCursor();
  // A host is made just for its redraw step, so that this command updates the grids and the
  // summary in the same way as the copies.
  DlogWorkHost(w_, this).WorkChanged();
}

// Goes through the normal list output, so the copied texts are those an output of the column would
// give. The column counts within its grid and is turned into an output column first.
void DlogWorkMenu::pmCopyColumnToWork(int tag, int column, int dest) {
  if (column < 0) return;
  DlogGridShared& shared = w_->listView()->shared();
  const ListColumns* columns = shared.data.columns;
  if (columns == nullptr) return;
  // On the first tab the output columns run on across the three grids.
  int first = column;
  // With 5 left and 20 main columns, column 2 of the main grid becomes 2 + 5 = 7 and column 2 of
  // the third grid 2 + 5 + 20 = 27. The >= test counts the left columns for the third grid only
  // while kListGridZen is greater than kListGridMain.
  if (w_->listView()->tab() == 0) {
    if (tag >= kListGridMain) first += static_cast<int>(columns->left.size());
    if (tag == kListGridZen) first += static_cast<int>(columns->main.size());
  } else if (tag != kListGridMain) {
    // On the other tabs only the main grid can be copied, and its columns need no shift.
    return;
  }
  const std::string name = TempFileName1();
  // Removes what an earlier run may have left under the same name before the file is opened.
  DeleteFileForce(name);
  {
    OutputTextFile file;
    if (!OpenOutputTextFile(name, &file, kOutputReplaceSilently)) return;
    ListOutputView view;
    view.grid = &shared.data;
    view.tab = w_->listView()->tab();
    view.state = &shared.state;
    view.source = shared.source;
    FileListSink sink(file);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The same column is given as first and last, so the output holds that one column.
    const bool ok = WriteListOutput(view, ListOutputSettings{}, sink, kListOutWorkCopy, first, first, 1, -1);
    QApplication::restoreOverrideCursor();
    // Close stands first in the test so that it runs even when writing failed; the file has to be
    // closed before it is deleted.
    if (!file.Close() || !ok) {
      DeleteFileForce(name);
      return;
    }
  }
  std::string bytes;
  const bool read = LoadTextFile(name, &bytes);
  // Deleted before the result is looked at, so that a failed read leaves no temporary file behind.
  DeleteFileForce(name);
  if (!read) return;
  WorkCopySource s;
  s.source = kWorkSrcColumn;
  // The file's bytes are split into entries for the copy engine, which from here on treats the
  // column like another source, with all rows included.
  s.entries = WorkColumnEntries(bytes);
  mmCopyToWorkClick(s, dest, false);
}

}  // namespace zelq
