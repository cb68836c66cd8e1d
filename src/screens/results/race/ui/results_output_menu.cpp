/*
 * Builds the file-output menu and carries out what its items ask for. An item carries a mode
 * number; RunResultsOutput turns it into a kind of file, asks for the name and passes the window
 * to the dispatcher wrapped in a host object. The grid is read through TfmDseiGridImage, also for
 * a selected range. The options live in WindowFlag, which the menu and the range output share; the
 * range output changes it for its own run and puts it back. The batch forms drive the same host
 * over a window of their own.
 */
#include "screens/results/race/ui/results_output_menu.h"

#include <QActionGroup>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/file_chooser.h"
#include "foundation/file_info.h"
#include "foundation/file_ops.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/output_item_sets.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/results/race/results_grid_image_titles.h"
#include "screens/results/race/results_grid_item_output.h"
#include "screens/results/race/results_race_data_csv_screen.h"
#include "screens/results/race/results_ext_index.h"
#include "screens/results/race/results_grid_output_file.h"
#include "screens/results/race/results_html_output.h"
#include "screens/results/race/results_output_dispatch.h"
#include "screens/results/race/results_tabs.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {

int TfmDseiGridImage::TabCount() { return w_.tabs()->count(); }
void TfmDseiGridImage::SelectTab(int tab) { w_.SelectTab(tab); }
int TfmDseiGridImage::CurrentTab() { return w_.tab(); }
int TfmDseiGridImage::RowCount() { return w_.grid()->model()->rowCount(); }
int TfmDseiGridImage::ColCount() { return w_.grid()->model()->columnCount(); }
int TfmDseiGridImage::ItemOfColumn(int col) { return w_.columns().ColumnItem(col); }

// The row is looked up through the grid's present state. Runner numbers count from 1; a result
// below 1 is a row without a runner, as RunRangeOutput treats it.
int TfmDseiGridImage::RunnerOfRow(int row) {
  return ResultRowRunner(w_.screen().sd(), w_.screen().load(), w_.gridState(), row);
}

// Rows count from 1 and index finishRows directly, so row 1 reads element 1. Row 0 and rows beyond
// kResultSlots give 0 instead of reading outside the array.
int TfmDseiGridImage::RunnerOfFinishRow(int row) {
  return row >= 1 && row <= kResultSlots ? w_.screen().load().finishRows[static_cast<size_t>(row)] : 0;
}

std::string TfmDseiGridImage::RaceCsv(int mode, char separator) {
  return BuildRaceCsv(w_.screen(), mode, separator);
}

std::string TfmDseiGridImage::HeaderTitle(int item) { return GridImageTitle(item, w_.screen().sd()); }
std::string TfmDseiGridImage::HeaderAttributes(int item) { return GridImageTitleAttributes(item); }

namespace {

// Gives the action back so that the caller can still grey it out, hide it, make it checkable or
// change its text.
QAction* AddOutItem(QMenu* menu, const char* name, const char8_t* caption, std::function<void()> act) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, menu, [act = std::move(act)] { act(); });
  return a;
}

// The window as the output dispatcher sees it.
class TfmDseiOutputHost final : public ResultsOutputHost {
 public:
  // The host keeps a reference to the window and owns the grid adapter that GridImage points to:
  // the window must outlive the host, and the host every use of that pointer.
  explicit TfmDseiOutputHost(TfmDsei& w) : w_(w), grid_(w) {}
  ResultsScreen& screen() override { return w_.screen(); }
  std::vector<int> ResortAgari() override {
    return SortRunnersByItem(w_.screen().sd(), std::max(w_.gridState().sortItem, 0));
  }
  int ShowVoteCounts() override {
    w_.ShowVoteView(true);
    return w_.screen().votes().tab;
  }
  GridImageSource* GridImage() override { return &grid_; }
  void OptionsChanged() override { w_.SelectTab(w_.tab()); }

 private:
  TfmDsei& w_;
  TfmDseiGridImage grid_;
};

// The hourglass while an output runs, restored however it ends.
class OutputWaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each set needs one restore; a copy of this object
  // would restore twice.
  OutputWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~OutputWaitCursor() { QApplication::restoreOverrideCursor(); }
  OutputWaitCursor(const OutputWaitCursor&) = delete;
  OutputWaitCursor& operator=(const OutputWaitCursor&) = delete;
};

// The selection of the grid: rows and columns of its corners.
struct OutputRange {
  // Without a selection left and right both stay -1, which RunRangeOutput's comparison takes for a
  // single column.
  int bottom = 0, top = 0, right = -1, left = -1;
  std::vector<int> rows;
};
// The corners are the box around all selected cells, while rows lists just the rows that have one:
// cells in rows 2 and 5 give top 2, bottom 5 and rows 2, 5.
OutputRange SelectedRange(TfmDsei& w) {
  OutputRange r;
  bool first = true;
  for (const QModelIndex& i : w.grid()->selectionModel()->selectedIndexes()) {
    if (first) {
      r.top = r.bottom = i.row();
      r.left = r.right = i.column();
      first = false;
    }
    r.top = std::min(r.top, i.row());
    r.bottom = std::max(r.bottom, i.row());
    r.left = std::min(r.left, i.column());
    r.right = std::max(r.right, i.column());
    // A row turns up once for every selected cell in it, and in no promised order, hence this
    // check and the sort below.
    if (std::find(r.rows.begin(), r.rows.end(), i.row()) == r.rows.end()) r.rows.push_back(i.row());
  }
  std::sort(r.rows.begin(), r.rows.end());
  return r;
}

// The range output's settings: no head-count limit, no race data, one
// record per runner in arrival order, no item names for a single column.
void SetRangeOutputOptions(FlagString& flags, bool oneColumn) {
  using namespace results_out_flag;
  // The flag constants count from 0 and SetOn from 1.
  for (const int pos : {kHtmlUseLimit, kCsvUseLimit, kOneRecord, kRaceFirst, kRaceHead, kRaceEnd}) {
    flags.SetOn(pos + 1, false);
  }
  StoreOutputLimit(flags, 0);
  StoreRowOrder(flags, 0);
  if (oneColumn) flags.SetOn(kCsvNames + 1, false);
}

// Opens the menu again once the current one has closed.
void ReopenOutputMenu(TfmDsei& w) {
  // The zero timer fires from the event loop, after the handler that called this has returned. By
  // then the window may be gone, so it is held by a guarded pointer that turns null.
  QPointer<TfmDsei> alive(&w);
  QTimer::singleShot(0, &w, [alive] {
    if (alive) ShowResultsOutputMenu(*alive);
  });
}

}  // namespace

std::string TfmDseiGridImage::HtmlCellOf(int item, int runner) {
  GridItemContext ctx = w_.screen().ItemContext();
  return GridItemHtml(ctx, item, runner);
}

std::string TfmDseiGridImage::CsvFieldsOf(int item, int runner, char separator) {
  GridItemContext ctx = w_.screen().ItemContext();
  return GridItemCsv(ctx, item, runner, separator);
}

// Builds the whole menu from nothing, since captions, greyed items and the first state of the
// ticks are fixed at this point. It has to run each time before the menu is shown, or the menu
// would not follow a changed limit or view.
void PrepareResultsOutputMenu(TfmDsei& w, QMenu& menu) {
  menu.clear();
  menu.setObjectName("pmTextOut");
  FlagString& flags = ResultsSettings().WindowFlag;
  std::vector<std::pair<QAction*, int>> ticks;
  const auto tick = [&](const char* name, int pos) {
    for (const OutputTickOption& o : OutputTickOptions()) {
      if (o.pos != pos) continue;
      QAction* a = menu.addAction(ToQString(o.caption));
      a->setObjectName(name);
      a->setCheckable(true);
      a->setChecked(flags.IsOn(pos + 1));
      ticks.emplace_back(a, pos);
      return;
    }
  };
  const bool images = !w.voteViewShown() && !w.screen().loadFailed();

  // Makes a handler for one mode. The number also decides the file dialog later: 0 leads to a text
  // file, 335 to HTML, 700 to CSV.
  const auto output = [&w](int mode) { return [&w, mode] { RunResultsOutput(w, mode); }; };
  AddOutItem(&menu, "O1", u8"成績・整形テキスト(&O)", output(0));
  AddOutItem(&menu, "N36", u8"上がり・整形テキスト(&A)", output(1));
  AddOutItem(&menu, "N37", u8"単複票数・整形テキスト", output(200));
  AddOutItem(&menu, "KOLM1", u8"&KOLコメント・メモ出力", output(100));
  menu.addSeparator();
  AddOutItem(&menu, "pmImageOutHtml", u8"成績・★画面イメージ(HTML)", output(360))->setEnabled(images);
  tick("pmHtmlUseLimit", results_out_flag::kHtmlUseLimit);
  AddOutItem(&menu, "HTML1", u8"成績(&HTML)", output(300));
  for (const auto& [name, caption, base] : {std::tuple{"HTML3", u8"成績・上位(HTML)", 320},
                                            std::tuple{"HTML4", u8"成績・上位・血統・タイプ(HTML)", 330},
                                            std::tuple{"HTML5", u8"成績・上位・血統(HTML)", 335},
                                            std::tuple{"N55", u8"成績・上位・血統+前走(HTML)", 340}}) {
    QMenu* sub = menu.addMenu(Q(caption));
    sub->menuAction()->setObjectName(name);
    int mode = base;
    // The order of the captions is part of the mode code: base 320 gives 320 for the first five,
    // 321 for the first three and 322 for all runners. Moving a caption would change what it
    // writes.
    for (const char8_t* top : {u8"５着以内", u8"３着以内", u8"全頭"}) AddOutItem(sub, name, top, output(mode++));
  }
  tick("pmHtmlOutLap", results_out_flag::kHtmlLap);
  tick("pmHtmlOutHaitou", results_out_flag::kHtmlPayouts);
  tick("pmHtmlOutUMark", results_out_flag::kHtmlHorseMark);
  menu.addSeparator();
  AddOutItem(&menu, "pmImageOutCsv", u8"成績・★画面イメージ(CSV形式)", output(760))->setEnabled(images);
  tick("pmCsvOutTitle", results_out_flag::kCsvNames);
  tick("pmCsvUseLimit", results_out_flag::kCsvUseLimit);
  QMenu* order = menu.addMenu(Q(u8"　[設定] 出力順の指定(CSV形式)"));
  order->menuAction()->setObjectName("pmCsvOutOrderM");
  auto* group = new QActionGroup(order);
  const int rowOrder = ReadGridOutputOptions(flags).rowOrder;
  int tag = 0;
  for (const char8_t* caption : {u8"入線順位", u8"確定着順", u8"馬番"}) {
    QAction* a = AddOutItem(order, "pmCsvOutOrder", caption, [&w, tag] {
      StoreRowOrder(ResultsSettings().WindowFlag, tag);
      ReopenOutputMenu(w);
    });
    a->setCheckable(true);
    a->setChecked(tag == rowOrder);
    group->addAction(a);
    ++tag;
  }
  tick("pmCsvLap1Data", results_out_flag::kOneRecord);
  tick("pmDseiCsvAddRace1", results_out_flag::kRaceFirst);
  tick("pmDseiCsvAddRace2", results_out_flag::kRaceHead);
  tick("pmDseiCsvAddRace3", results_out_flag::kRaceEnd);
  AddOutItem(&menu, "pmSetRaceCsvItem", u8"　[設定] レースデータの項目を設定する(CSV形式)",
             [] { SetupSeiOutItems(1); });
  AddOutItem(&menu, "CSV1", u8"レースデータのみ出力(CSV形式)", output(700));
  menu.addSeparator();
  QAction* limit = AddOutItem(&menu, "pmOutTousuLimit", u8"出力頭数制限値の変更", [&w] {
    AskOutputLimit();
    ReopenOutputMenu(w);
  });
  limit->setText(ToQString(OutputLimitCaption(ReadGridOutputOptions(flags).limit)));
  menu.addSeparator();
  AddOutItem(&menu, "pmTextOutVLI", u8"馬番順", output(2))->setVisible(Vlm().DeveloperMode);

  // A tick stores every option as the menu shows it, then the menu opens again.
  for (const auto& [action, pos] : ticks) {
    // A checkable action has already changed its state when triggered arrives, so isChecked gives
    // the new value. Each handler copies the list, as the local one ends with this function.
    QObject::connect(action, &QAction::triggered, &menu, [&w, ticks] {
      for (const auto& [a, p] : ticks) ResultsSettings().WindowFlag.SetOn(p + 1, a->isChecked());
      ReopenOutputMenu(w);
    });
  }
}

// A mode outside the three ranges, such as 500, leaves the name empty and ends like a cancelled
// dialog.
void RunResultsOutput(TfmDsei& w, int mode) {
  if (w.screen().loadFailed()) return;
  const std::string& title = SJ(u8"出力ファイル名の指定");
  const S_SD& race = w.screen().sd();
  const auto initial = [&race](const char* extension) {
    return ResultsOutputName(race.Date6(), race.RaceKey(), extension);
  };
  std::string name;
  if (mode >= 0 && mode < 300)
    name = SelectTextOutputFile(title, initial(".TXT"));
  else if (mode >= 300 && mode <= 399)
    name = SelectHtmlOutputFile(title, initial(".HTM"));
  else if (mode >= 700 && mode <= 799)
    name = SelectCsvOutputFile(title, initial(".CSV"));
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  {
    // The block ends the hourglass before the file is closed, so a message about a failed write
    // comes up under the normal cursor.
    OutputWaitCursor wait;
    TfmDseiOutputHost host(w);
    OutputText(host, file, mode);
  }
  file.Close();  // a failed write is shown with the file's name
  w.RepaintGrid();  // the output may have loaded data or switched the tab
}

int WriteRacesThroughResultsWindow(QWidget* owner, OutputTextFile& file, const std::vector<std::string>& keys,
                                   int mode) {
  TfmDsei* w = NewResultsWindow(owner, Vlm().RaceCardRoot);
  int written = 0;
  {
    // The host refers to the window, so it has to be gone before CloseWindow; the block sees to
    // that.
    OutputWaitCursor wait;
    TfmDseiOutputHost host(*w);
    written = OutputRaces(host, file, keys, mode);
  }
  w->CloseWindow();
  return written;
}

ResultsBatchWindow::ResultsBatchWindow(QWidget* owner)
    : w_(NewResultsWindow(owner, Vlm().RaceCardRoot)), host_(std::make_unique<TfmDseiOutputHost>(*w_)) {}

ResultsBatchWindow::~ResultsBatchWindow() {
  // The host goes first, because it still refers to the window that is closed next.
  host_.reset();
  w_->CloseWindow();
}

// The tag is a file code, plus 1000 when the result is meant for the clipboard: 360 writes to a
// file the user names, 1360 writes the same to a temporary file that is then copied. A tag outside
// the branches, such as 500, does nothing.
void RunRangeOutput(TfmDsei& w, int tag) {
  if (w.screen().loadFailed()) return;
  const std::string& title = SJ(u8"出力ファイル名の指定");
  const S_SD& race = w.screen().sd();
  std::string name;
  if (tag == 360 || tag == 361) {
    name = SelectHtmlOutputFile(title, ResultsOutputName(race.Date6(), race.RaceKey(), ".HTM"));
  } else if (tag == 760) {
    name = SelectCsvOutputFile(title, ResultsOutputName(race.Date6(), race.RaceKey(), ".CSV"));
  } else if (tag >= 1000 && tag <= 1999) {
    name = TempFileName1();
    if (FileSizeByName(name) >= 0) DeleteFileForce(name);
  }
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  const OutputRange range = SelectedRange(w);
  FlagString& flags = ResultsSettings().WindowFlag;
  // The output options are read from the shared flags, so the range settings are put there for the
  // run and the user's string comes back right after the file is closed. The early returns lie
  // above this point and have nothing to restore.
  const std::string saved = flags.str();
  bool written = false;
  {
    OutputWaitCursor wait;
    SetRangeOutputOptions(flags, range.left == range.right);
    const int code = tag % 1000;
    const bool html = code >= 300 && code <= 399;
    const S_SD& sd = w.screen().sd();
    if (html) file.WriteLine(HtmlHeader(w.screen().caption()));
    // 361 has the table alone between the HTML header and footer; 360 adds the race header before
    // it and the laps and payouts after it.
    if (code == 360) file.Write(WriteRaceHeaderHtml(sd));
    if (code == 9) {
      // Goes by the listed rows and not by the corners, so unselected rows in between are left
      // out.
      for (const int row : range.rows) {
        const int n = ResultRowRunner(sd, w.screen().load(), w.gridState(), row);
        if (n < 1) continue;
        const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
        file.WriteLine(StripSpaces(r.Horse.UXName.view(), 40) + r.NameRest);
      }
    } else if (code == 360 || code == 361 || code == 760 || code == 960) {
      TfmDseiGridImage grid(w);
      // The division drops the last digit, so 361 reaches the writer as 360, while 760 and 960
      // pass unchanged.
      file.Write(WriteGridImage(grid, ReadGridOutputOptions(flags), code / 10 * 10, range.bottom, range.top,
                                range.right, range.left));
    }
    if (code == 360) file.Write(WriteLapsPayoutsHtml(BuildResultGuideTexts(w.screen().sd())));
    if (html) {
      const std::string footer = HtmlFooter();
      if (!footer.empty()) file.WriteLine(footer);
    }
    written = file.Close();
    flags.text() = saved;
  }
  if (tag >= 1000 && written) {
    std::string text;
    // The file is read back by name, which is why it is closed first. If reading fails, the
    // clipboard is not touched.
    if (LoadTextFile(name, &text)) CopyToClipboard(text);
    DeleteFileForce(name);
  }
  w.RepaintGrid();
}

QMenu* AddResultsFileMenu(TfmDsei& w, QMenuBar& bar) {
  QMenu* file = bar.addMenu(Q(u8"ファイル(&F)"));
  file->setObjectName("mmFile");
  QMenu* access = file->addMenu(Q(u8"外部指数ファイルへのアクセス"));
  access->menuAction()->setObjectName("mmCheckExtIdxFile");
  for (int k = 1; k <= kResultExtIndexes; ++k) {
    AddOutItem(access, "mmCheckExtIdxFileN", u8"", [&w, k] {
      if (w.screen().loadFailed()) return;
      const std::string report = ResultsExtIndexAccessReport(w.screen().sd(), k);
      Dialogs().ShowDataDump(report, ExtIndexAccessTitle(), false);
    })->setText(Q(u8"成績表示用・外部指数[") + QString::number(k) + "]");
  }
  AddOutItem(file, "mmSetExtIdx", u8"外部指数の設定(環境設定)", [] { Vlm().ShowSetEnvDialog(17, false); });
  return file;
}

void ShowResultsOutputMenu(TfmDsei& w) {
  // popup returns at once, so the menu lives on the heap and deletes itself when it closes; one on
  // the stack would vanish before it could be used.
  auto* menu = new QMenu(&w);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  PrepareResultsOutputMenu(w, *menu);
  menu->popup(w.mapToGlobal(QPoint(20, 40)));
}

}  // namespace zelq
