/*
 * Turns a menu choice in the race list window into an output, with one integer code carrying the
 * form, the source (list or tally) and the destination. Whole outputs run through spbTextOutClick
 * and selected blocks through pmRangeOutTextClick; both derive a mode from the code, gather a view
 * of the window as it stands, and hand it with the check options to a writer that fills a sink.
 * The views point into the live grids and engines, so they are built for one writer call and not
 * kept. The check options live in the window's flags, and the basic menu reads them back whenever
 * it opens.
 */
#include "screens/racelist/ui/dlog_output_menu.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/output/dlog_list_csv_fixed.h"
#include "screens/racelist/output/dlog_list_output.h"
#include "screens/racelist/output/dlog_race_id_commands.h"
#include "screens/racelist/output/dlog_sum_csv_fixed.h"
#include "screens/racelist/output/dlog_sum_output.h"
#include "screens/racelist/output/dlog_totals_text.h"
#include "screens/racelist/ui/dlog_grid.h"
#include "screens/racelist/ui/dlog_id_menu.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_totals.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/ui/dlog_window_batch_out.h"

namespace zelq {
namespace {

// The hourglass while an output runs, reset on every path.
struct DlogOutputCursor {
  DlogOutputCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~DlogOutputCursor() { QGuiApplication::restoreOverrideCursor(); }
  // Override cursors form a stack in Qt, so a copy would pop one that it never pushed.
  DlogOutputCursor(const DlogOutputCursor&) = delete;
  DlogOutputCursor& operator=(const DlogOutputCursor&) = delete;
};

// The file of a whole or range output by its code; empty when the code
// names no file or the dialog was cancelled.
std::string ChooseOutputFile(int code) {
  // Codes from 100 up name the tally. Only file outputs come here, so the clipboard's 200 never
  // reaches this test.
  std::string title = detail::SjisFromU8(code >= kTextOutSummary ? u8"集計結果" : u8"レース一覧");
  // The hundreds are dropped and each twenty codes share a form: 143 gives 43 / 20 = 2, HTML. The
  // fixed CSV's 20 and the screen CSV's 23 both give 1, and the totals text's 101 gives 0, plain
  // text.
  switch ((code % kTextOutSummary) / kTextOutFormWidth) {
    case kFormText:
      title += detail::SjisFromU8(u8"・整形テキスト形式出力ファイルの指定");
      return SelectTextOutputFile(title, {});
    case kFormCsv:
    case kFormBare:
      title += detail::SjisFromU8(u8"・CSV形式出力ファイルの指定");
      return SelectCsvOutputFile(title, {});
    case kFormHtml:
      title += detail::SjisFromU8(u8"・HTML形式出力ファイルの指定");
      return SelectHtmlOutputFile(title, {});
    // The tab form (63 / 20 = 3) has no file chooser, so it ends here and the caller stops on the
    // empty name.
    default: return {};
  }
}

// Matches exact codes, where ChooseOutputFile takes whole blocks of twenty: 123 becomes 23 and
// gives the CSV mode, but 20, 101 and 120 give -1. A caller that accepts those must pick their
// mode itself.
int ModeOfCode(int code) {
  switch (code % kTextOutSummary) {
    case kTextOutText:
      return kListOutText;
    case kTextOutCsv:
      return kListOutCsv;
    case kTextOutHtml:
      return kListOutHtml;
    case kTextOutTab:
      return kListOutTab;
    case kTextOutBare:
      return kListOutBare;
    default: return -1;
  }
}

// Bounds are inclusive at both ends and counted the way the writers count: grid rows with the
// title as row 0, columns across all grids written together.
struct OutputRect {
  int firstColumn = -1, lastColumn = -1, firstRow = 0, lastRow = 0;
};

// The selection's bounds; grid row = model row + 1 (row 0 is the title).
bool SelectedRect(const QTableView* view, int columnOffset, OutputRect* rect) {
  if (view == nullptr) return false;
  // A view that has no model yet has no selection model either; that counts as nothing selected.
  const QModelIndexList cells = view->selectionModel() != nullptr ? view->selectionModel()->selectedIndexes()
                                                                  : QModelIndexList{};
  if (cells.isEmpty()) return false;
  int c0 = cells.front().column(), c1 = c0, r0 = cells.front().row(), r1 = r0;
  // Takes the rectangle around all selected cells, so gaps in a scattered selection are written
  // too. Cells at row 2, column 1 and row 5, column 3 with an offset of 4 give columns 5 to 7 and
  // rows 3 to 6.
  for (const QModelIndex& i : cells) {
    c0 = std::min(c0, i.column());
    c1 = std::max(c1, i.column());
    r0 = std::min(r0, i.row());
    r1 = std::max(r1, i.row());
  }
  *rect = {c0 + columnOffset, c1 + columnOffset, r0 + 1, r1 + 1};
  return true;
}

}  // namespace

// Both menus are children of the window, while their connections call back into this object; it
// has to stay alive and in place as long as the menus can fire.
DlogOutputMenu::DlogOutputMenu(TfmDlog& w) : w_(w) {
  BuildBasic();
  BuildExtended();
}

bool DlogOutputMenu::ListEmpty() const { return w_.search().Rows.empty(); }

// popup() returns at once, so the choice arrives later through the actions' triggered signals, not
// as a result here.
void DlogOutputMenu::Popup(QMenu* menu) {
  if (ListEmpty()) {
    Vlm().messenger().Show(SJ(u8"データがありません"), MessageKind::kInformation);
    return;
  }
  QWidget* panel = w_.findChild<QStackedWidget*>(QStringLiteral("plMain"));
  // Without the panel the same offset is measured from the window's own corner.
  if (panel == nullptr) panel = &w_;
  menu->popup(panel->mapToGlobal(QPoint(20, 15)));
}

void DlogOutputMenu::mmTextOutClick() { Popup(basic_); }
void DlogOutputMenu::mmTextOut2Click() { Popup(extended_); }

namespace {

// The characters of [DLOG] "WindowFlag" that keep the check options.
constexpr std::array<int, DlogOutputMenu::kOptionCount> kOptionFlag = {
    18,  // pmTextAddLineL
    21,  // pmCsvOutTitleL
    12,  // pmCsvOutExIdx
    19,  // pmPickUpComm
    15,  // pmFukaTani
    20,  // pmTextAddLineS
    11,  // pmCsvOutTitleS
};

}  // namespace

// The table is indexed by the enum's value, so its order must follow Option: kUnits is 4 and reads
// character 15. A new option needs an entry at the matching place.
bool DlogOutputMenu::option(Option o) const { return w_.flags().IsOn(kOptionFlag[o]); }

void DlogOutputMenu::setOption(Option o, bool on) { w_.flags().SetOn(kOptionFlag[o], on); }

// Serves every check option, not just the CSV title. The flag is stored before the menu reopens,
// because the check marks are reread from the flags as it shows.
void DlogOutputMenu::pmCsvOutTitleLClick(Option o, bool on) {
  setOption(o, on);
  mmTextOutClick();  // the menu opens again after an option
}

void DlogOutputMenu::BuildBasic() {
  basic_ = new QMenu(&w_);
  basic_->setObjectName(QStringLiteral("pmTextOut"));
  // The code is captured by value, since the parameter is gone by the time the item is clicked.
  // The menu is the connection's context, so the connection ends with it.
  auto output = [this](const char* name, const char8_t* text, int code) {
    QAction* a = basic_->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setData(code);
    QObject::connect(a, &QAction::triggered, basic_, [this, code] { spbTextOutClick(code); });
  };
  auto option = [this](const char* name, const char8_t* text, Option o) {
    QAction* a = basic_->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    // The marks are refreshed at each opening, so a flag changed elsewhere shows correctly. The
    // explicit this-> is needed because the local lambda named option hides the member function.
    QObject::connect(basic_, &QMenu::aboutToShow, a, [this, a, o] { a->setChecked(this->option(o)); });
    // triggered comes from the user's choice and not from setChecked, so refreshing the marks
    // above does not store them again or reopen the menu.
    QObject::connect(a, &QAction::triggered, basic_, [this, o](bool on) { pmCsvOutTitleLClick(o, on); });
  };
  output("pmListHtml", u8"レース一覧・★画面イメージ(&HTML)", kTextOutHtml);
  output("pmListCsv", u8"レース一覧・★画面イメージ(&CSV形式)", kTextOutCsv);
  output("pmListText", u8"レース一覧・★画面イメージ(整形テキスト/&T)", kTextOutText);
  output("pmListCsvFixed", u8"レース一覧・成績CSV形式(項目固定)", kTextOutCsvFixed);
  option("pmTextAddLineL", u8"　[設定] 罫線を付ける(整形テキスト)", kRuleLinesL);
  option("pmCsvOutTitleL", u8"　[設定] 各CSV形式出力時に項目名を付加する", kCsvTitleL);
  option("pmCsvOutExIdx", u8"　[設定] 外部指数を付加する(成績CSV形式)", kExIdx);
  option("pmPickUpComm", u8"　[設定] コメントがある場合、別行にする(HTML)", kPickUpComm);
  basic_->addSeparator();
  // The tally items reuse the list's form codes plus 100: HTML is 143, CSV 123, text 103 and the
  // fixed CSV 120.
  output("pmSumHtml", u8"集計・★画面イメージ(&HTML)", kTextOutSummary + kTextOutHtml);
  output("pmSumCsv", u8"集計・★画面イメージ(&CSV形式)", kTextOutSummary + kTextOutCsv);
  output("pmSumText", u8"集計・★画面イメージ(整形テキスト/&T)", kTextOutSummary + kTextOutText);
  output("pmSumCsvFixed", u8"集計(CSV形式/項目固定)", kTextOutSummary + kTextOutCsvFixed);
  // This code is 101 by itself, not a form plus 100, and spbTextOutClick tests for it before the
  // general tally codes.
  output("pmTotalsText", u8"総集計値(下段)のみ(整形テキスト)", kTextOutTotalsText);
  option("pmFukaTani", u8"　[設定] 単位等を付加する(画面イメージ共通)", kUnits);
  option("pmTextAddLineS", u8"　[設定] 罫線を付ける(整形テキスト)", kRuleLinesS);
  option("pmCsvOutTitleS", u8"　[設定] 各CSV形式出力時に項目名を付加する", kCsvTitleS);
  basic_->addSeparator();
  AddRaceIdOutputItems(w_, basic_, [this] { mmTextOutClick(); });
  QAction* other = basic_->addAction(Q(u8"◆その他の拡張出力メニューへ"));
  other->setObjectName(QStringLiteral("pmToTextOut2"));
  QObject::connect(other, &QAction::triggered, basic_, [this] { mmTextOut2Click(); });
  // Connected after the options' own handlers, so on opening it runs once their check marks are up
  // to date. The call with true on showing is paired with one with false on hiding.
  QObject::connect(basic_, &QMenu::aboutToShow, basic_, [this] { PrepareBasicOutputMenu(w_, basic_, true); });
  QObject::connect(basic_, &QMenu::aboutToHide, basic_, [this] { PrepareBasicOutputMenu(w_, basic_, false); });
}

void DlogOutputMenu::BuildExtended() {
  extended_ = new QMenu(&w_);
  extended_->setObjectName(QStringLiteral("pmTextOut2"));
  new DlogBatchOut(w_, extended_, [this] { mmTextOut2Click(); });
  extended_->addSeparator();
  QAction* back = extended_->addAction(Q(u8"◆基本出力メニューへ"));
  back->setObjectName(QStringLiteral("pmToTextOut"));
  // The two menus lead to each other through the click methods, which look up the menu pointer
  // only when clicked, so the order of building does not matter.
  QObject::connect(back, &QAction::triggered, extended_, [this] { mmTextOutClick(); });
}

namespace {

// The views of the two engines over the window as it is now.
ListOutputView ListViewOf(TfmDlog& w) {
  // The grid and the state are taken by address from the data the list's grids share, so the
  // output follows what the window holds at that moment.
  DlogGridShared& shared = w.listView()->shared();
  ListOutputView view;
  view.grid = &shared.data;
  view.tab = w.listView()->tab();
  view.state = &shared.state;
  view.source = shared.source;
  view.caption = FromQString(w.windowTitle());
  // A window without this label leaves the title at its default.
  if (const auto* title = w.findChild<QLabel*>(QStringLiteral("edTitle"))) view.title = FromQString(title->text());
  // The heading line comes from the tally's engine even though this is the list's view.
  view.sumHeaderLine = w.sumView()->engine().SumHeaderLine(0);
  return view;
}

SumOutputView SumViewOf(TfmDlog& w) {
  DlogSumView* sum = w.sumView();
  SumOutputView view;
  view.engine = &sum->engine();
  view.columns = &sum->columnItems();
  view.caption = FromQString(w.windowTitle());
  if (const auto* title = w.findChild<QLabel*>(QStringLiteral("edTitle"))) view.title = FromQString(title->text());
  // Copies the title just read, so it must stay below the label lookup.
  view.listTitle = view.title;
  view.kindPanel = sum->engine().ItemCaption(3, sum->engine().kind);
  // Parsed afresh from the flag string, so the current setting counts.
  view.dosuCols = ParseDlogWindowFlag(w.flags().str()).dosuCols;
  view.prevRuns = sum->engine().prevRuns;
  view.dispUdItem = sum->dispUdItem();
  // The horses are handed over only once their data has been read; the null tells the writer there
  // are none.
  view.horseGroup = sum->engine().horseDataRead ? sum->engine().horses : nullptr;
  view.horseTotals = sum->engine().horseTotals;
  return view;
}

// The fixed list CSV's view: the aggregation range in the order shown.
ListCsvFixedView ListCsvFixedViewOf(TfmDlog& w) {
  SumEngine& e = w.sumView()->engine();
  DlogGridShared& shared = w.listView()->shared();
  ListCsvFixedView view;
  view.grid = &shared.data;
  // The engine needs its rows before SetSumRange, and first and last are read only after that call
  // has worked them out. Changing the order would pass on the bounds of an earlier range.
  e.rows = &w.search().Rows;
  view.rangeSet = e.SetSumRange();
  view.first = e.first;
  view.last = e.last;
  view.state = &shared.state;
  view.source = shared.source;
  return view;
}

// A period edit of the tally view as typed.
std::string PeriodEdit(TfmDlog& w, const char* name) {
  // A missing edit reads as empty text, the same as one left blank.
  const auto* e = w.sumView()->findChild<QLineEdit*>(QString::fromLatin1(name));
  return e != nullptr ? FromQString(e->text()) : std::string();
}

// The fixed tally CSV's view: the groups on show and the conditions.
SumCsvFixedView SumCsvFixedViewOf(TfmDlog& w) {
  // Groups, filters and sort item are read as the engine holds them; nothing is tallied again for
  // the output.
  const SumEngine& e = w.sumView()->engine();
  SumCsvFixedView view;
  view.groups = &e.groups;
  view.kind = e.kind;
  view.totals = e.totals;
  view.kindCaption = e.ItemCaption(2, e.kind);
  view.periodStart = PeriodEdit(w, "meStartDate");
  view.periodEnd = PeriodEdit(w, "meEndDate");
  view.sexFilter = e.filters.sex;
  view.foreignOnly = e.filters.foreignOnly;
  view.trackFilter = e.filters.track;
  view.sortCode = e.sortItem;
  view.raceCountText = e.raceCountText;
  return view;
}

// The totals panel and the period edits as they show now.
TotalsTextView TotalsViewOf(TfmDlog& w) {
  TotalsTextView view;
  // The tally view's edits; the range dialog has edits of the same names.
  auto edit = [&w](const char* name) {
    const auto* e = w.sumView()->findChild<QLineEdit*>(QString::fromLatin1(name));
    return e != nullptr ? FromQString(e->text()) : std::string();
  };
  view.startDate = edit("meStartDate");
  view.endDate = edit("meEndDate");
  const DlogTotalsPanel* p = w.totals();
  // The view's array sets the count, so the panel has to supply a label for each of its indexes.
  for (size_t i = 0; i < view.lines.size(); ++i) view.lines[i] = FromQString(p->line(static_cast<int>(i))->text());
  view.prizeSum = FromQString(p->prizeSum->text());
  view.prizePerRow = FromQString(p->prizePerRow->text());
  view.prizePerDay = FromQString(p->prizePerDay->text());
  view.trust = FromQString(p->trust->text());
  view.in3Ninki = FromQString(p->in3Ninki->text());
  view.in3 = FromQString(p->in3->text());
  return view;
}

}  // namespace

void DlogOutputMenu::spbTextOutClick(int code) {
  // Tested first because these codes overlap the forms: 83 is also kTextOutBare and would
  // otherwise be written as a bare list.
  if (IsCommentExportCode(code)) {
    // The exporter switches the hourglass through this callback; each call with true must be
    // matched by one with false, as override cursors stack.
    OutputCommentExport(RaceIdViewOf(w_), RaceIdOptionsFromFlags(w_.flags()), code, [](bool on) {
      if (on) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      } else {
        QGuiApplication::restoreOverrideCursor();
      }
    });
    return;
  }
  // Shift held as the command starts picks the short tally CSV.
  const bool shift = (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
  const bool csvFixed = code == kTextOutCsvFixed || code == kTextOutSummary + kTextOutCsvFixed;
  // The totals text and the two fixed CSVs have no mode in ModeOfCode and would be stopped by the
  // check below. The mode given here only lets them pass; their own writers do not receive it.
  const int mode = code == kTextOutTotalsText ? kListOutText
                   : csvFixed                 ? kListOutCsv
                                              : ModeOfCode(code);
  if (mode < 0) return;
  const std::string name = ChooseOutputFile(code);
  // A cancelled chooser ends the command before any file is opened.
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  {
    // The inner block ends the sink and then the hourglass before the file is closed.
    DlogOutputCursor wait;
    FileListSink sink(file);
    // The special codes come before the range test, since 101 and 120 are also at or above 100 and
    // would be written as a whole tally. Likewise 20 must be caught before the final list branch.
    if (code == kTextOutTotalsText) {
      WriteTotalsText(TotalsViewOf(w_), sink);
    } else if (code == kTextOutSummary + kTextOutCsvFixed) {
      WriteSummaryCsvFixed(SumCsvFixedViewOf(w_), {option(kCsvTitleS), option(kUnits), shift}, sink);
    } else if (code == kTextOutCsvFixed) {
      WriteListCsvFixed(ListCsvFixedViewOf(w_), {option(kCsvTitleL), option(kExIdx)}, sink);
    } else if (code >= kTextOutSummary) {
      // The settings are filled by position, and the tally's order (units, rules, title) differs
      // from the list's (rules, title, comment rows).
      const SumOutputSettings settings{option(kUnits), option(kRuleLinesS), option(kCsvTitleS)};
      WriteWholeSummary(SumViewOf(w_), settings, sink, mode);
    } else {
      const ListOutputSettings settings{option(kRuleLinesL), option(kCsvTitleL), option(kPickUpComm)};
      WriteWholeListOutput(ListViewOf(w_), settings, sink, mode);
    }
  }
  file.Close();
}

void DlogOutputMenu::pmRangeOutTextClick(int code) {
  // Removing the clipboard's 200 first leaves the list or tally code: 323 % 200 = 123, which is
  // the tally, and ModeOfCode then takes 23 for CSV. The same 323 is at least 200, so it goes to
  // the clipboard.
  const bool summary = code % kTextOutClipboard >= kTextOutSummary;
  const bool clipboard = code >= kTextOutClipboard;
  const int mode = ModeOfCode(code % kTextOutClipboard);
  if (mode < 0) return;
  OutputRect rect;
  if (summary) {
    // With nothing selected the command ends here, before a file name is asked for.
    if (!SelectedRect(w_.sumView()->grid(), 0, &rect)) return;
  } else {
    // The grid the pop-up was opened on: the one with the focus, else the main grid.
    DlogListView* list = w_.listView();
    int tag = kListGridMain;
    for (int t : {kListGridLeft, kListGridZen}) {
      if (list->grid(t)->hasFocus()) tag = t;
    }
    // The offset turns a column of one grid into a column of the joined row. With 3 columns on the
    // left and 10 in the main grid, column 2 of the kListGridZen grid becomes 3 + 10 + 2 = 15.
    int offset = 0;
    if (list->tab() == 0) {
      // Tab 0 writes the three grids side by side: columns count across them.
      if (tag >= kListGridMain) offset += list->model(kListGridLeft)->columnCount();
      if (tag == kListGridZen) offset += list->model(kListGridMain)->columnCount();
    }
    // On the other tabs the offset stays 0 and the grid's own column numbers are used.
    if (!SelectedRect(list->grid(tag), offset, &rect)) return;
  }
  // Range outputs write no rule lines nor comment rows, and one column no CSV title.
  const bool oneColumn = rect.firstColumn == rect.lastColumn;
  std::string bytes;
  StringListSink memory;
  OutputTextFile file;
  if (!clipboard) {
    const std::string name = ChooseOutputFile(code);
    if (name.empty() || !OpenOutputTextFile(name, &file, 0)) return;
  }
  // Built for both destinations, but written to only when the file was opened above.
  FileListSink fileSink(file);
  // The cast gives both branches the same base type, so the reference binds to the chosen sink
  // itself without a copy.
  ListOutputSink& sink = clipboard ? static_cast<ListOutputSink&>(memory) : fileSink;
  {
    DlogOutputCursor wait;
    if (summary) {
      const SumOutputSettings settings{option(kUnits), false, option(kCsvTitleS) && !oneColumn};
      WriteSummaryOutput(SumViewOf(w_), settings, sink, mode, rect.firstColumn, rect.lastColumn, rect.firstRow,
                         rect.lastRow);
    } else {
      const ListOutputSettings settings{false, option(kCsvTitleL) && !oneColumn, false};
      WriteListOutput(ListViewOf(w_), settings, sink, mode, rect.firstColumn, rect.lastColumn, rect.firstRow,
                      rect.lastRow);
    }
  }
  // An output that produced no bytes leaves the clipboard as it was.
  if (clipboard) {
    // The lines go straight from memory to the clipboard; no work file.
    if (!memory.bytes.empty()) CopyToClipboard(memory.bytes);
  } else {
    file.Close();
  }
}

std::vector<std::string> DlogOutputMenu::SelectedSummaryLines() {
  OutputRect rect;
  if (!SelectedRect(w_.sumView()->grid(), 0, &rect)) return {};
  // Rule lines and title are off, as in the range outputs, but the units option still applies.
  const SumOutputSettings settings{option(kUnits), false, false};
  return SummaryDataLines(SumViewOf(w_), settings, rect.firstColumn, rect.lastColumn, rect.firstRow, rect.lastRow);
}

void DlogOutputMenu::AddRangeItems(QMenu* menu, bool summary) {
  if (menu == nullptr) return;
  struct Item {
    const char8_t* text;
    int code;
  };
  // The codes are the list's; the tally's pop-up gets 100 more on each, so 223 becomes 323.
  static constexpr Item kItems[] = {
      {u8"選択範囲をファイルに出力(整形テキスト)", kTextOutText},
      {u8"選択範囲をファイルに出力(CSV)", kTextOutCsv},
      {u8"選択範囲をファイルに出力(HTML)", kTextOutHtml},
      {u8"選択範囲をクリップボードにコピー(整形テキスト)", kTextOutClipboard + kTextOutText},
      {u8"選択範囲をクリップボードにコピー(CSV)", kTextOutClipboard + kTextOutCsv},
      {u8"選択範囲をクリップボードにコピー(HTML)", kTextOutClipboard + kTextOutHtml},
      {u8"選択範囲をクリップボードにコピー(CSV/エクセル用)", kTextOutClipboard + kTextOutTab},
      {u8"選択範囲をクリップボードにコピー(整形テキスト/データのみ)",
       kTextOutClipboard + kTextOutBare},
  };
  // Taken before anything is inserted: all new items go in front of this one action, which keeps
  // the table's order. In an empty menu it is null, and insertAction then appends.
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  QAction* separator = new QAction(menu);
  separator->setSeparator(true);
  // The property marks what ShowRangeItems may hide; the separator carries it too, so no stray
  // line stays at the top.
  separator->setProperty("dlogRangeItem", true);
  for (const Item& item : kItems) {
    const int code = item.code + (summary ? kTextOutSummary : 0);
    auto* a = new QAction(Q(item.text), menu);
    a->setObjectName(QStringLiteral("pmRangeOut%1").arg(code));
    a->setProperty("dlogRangeItem", true);
    QObject::connect(a, &QAction::triggered, menu, [this, code] { pmRangeOutTextClick(code); });
    menu->insertAction(first, a);
  }
  menu->insertAction(first, separator);
  // Visibility is decided at each opening. The method is meant to run once per menu, as a second
  // call would insert the items again.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu, summary] { ShowRangeItems(menu, summary); });
}

void DlogOutputMenu::ShowRangeItems(QMenu* menu, bool summary) {
  bool block = false;
  if (summary) {
    block = HasMultiCellSelection(w_.sumView()->grid());
  } else {
    // A block in one of the three grids is enough to show the items, whichever grid has the focus.
    for (int t : {kListGridLeft, kListGridMain, kListGridZen}) block = block || HasMultiCellSelection(w_.listView()->grid(t));
  }
  for (QAction* a : menu->actions()) {
    // Actions without the property are left alone, so the menu's own items keep their visibility.
    if (a->property("dlogRangeItem").toBool()) a->setVisible(block);
  }
}

}  // namespace zelq
