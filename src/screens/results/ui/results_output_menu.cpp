/*
 * Builds the popup menu of output commands for the results window and runs the commands that write
 * a file. ShowResultsOutputMenu creates the menu and PrepareResultsOutputMenu fills it from the
 * flags in the results settings. An image command goes through WriteImage, which hands the
 * TfmDseiGridImage adapter to the file writer; the adapter answers from the live window, so a tab
 * switched during the output changes what it reports. Changing an option stores it in the same
 * flags and opens a newly built menu, so the entries show the stored state.
 */
#include "screens/results/ui/results_output_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

#include <functional>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/output_item_sets.h"
#include "foundation/ui/qt_text.h"
#include "screens/results/grid_image_titles.h"
#include "screens/results/grid_item_output.h"
#include "screens/results/race_data_csv_screen.h"
#include "screens/results/results_grid_output_file.h"
#include "screens/results/results_output_options.h"
#include "screens/results/results_settings.h"
#include "screens/results/ui/results_grid_view.h"
#include "screens/results/ui/tfm_dsei.h"

namespace zelq {

int TfmDseiGridImage::TabCount() { return w_.tabs()->count(); }
void TfmDseiGridImage::SelectTab(int tab) { w_.SelectTab(tab); }
int TfmDseiGridImage::CurrentTab() { return w_.tab(); }
int TfmDseiGridImage::RowCount() { return w_.grid()->model()->rowCount(); }
int TfmDseiGridImage::ColCount() { return w_.grid()->model()->columnCount(); }
int TfmDseiGridImage::ItemOfColumn(int col) { return w_.columns().ColumnItem(col); }

// The row is resolved through the window's current grid state, whereas RunnerOfFinishRow reads the
// finish table directly and does not depend on that state.
int TfmDseiGridImage::RunnerOfRow(int row) {
  return ResultRowRunner(w_.screen().sd(), w_.screen().load(), w_.gridState(), row);
}

// The table is indexed by the row itself, from 1 to kResultSlots; a row outside that range, the
// caption row 0 included, gives 0 for no runner.
int TfmDseiGridImage::RunnerOfFinishRow(int row) {
  return row >= 1 && row <= kResultSlots ? w_.screen().load().finishRows[static_cast<size_t>(row)] : 0;
}

std::string TfmDseiGridImage::RaceCsv(int mode, char separator) {
  return BuildRaceCsv(w_.screen(), mode, separator);
}

std::string TfmDseiGridImage::HeaderTitle(int item) { return GridImageTitle(item, w_.screen().sd()); }
std::string TfmDseiGridImage::HeaderAttributes(int item) { return GridImageTitleAttributes(item); }

namespace {

// The context points into the window's screen and its callback captures w by reference, so it must
// not outlive the window. Both users build it for a single call.
GridItemContext ResultsItemContext(TfmDsei& w) {
  GridItemContext ctx;
  ctx.sd = &w.screen().sd();
  ctx.load = &w.screen().load();
  ctx.prepare = [&w](int runner, int item) { w.screen().PrepareItem(runner, item); };
  return ctx;
}

// The menu is the connection's context object, so the callback cannot run once the menu is gone.
// The action is returned so that the caller can disable, hide or tick it.
QAction* AddOutItem(QMenu* menu, const char* name, const char8_t* caption, std::function<void()> act) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, menu, [act = std::move(act)] { act(); });
  return a;
}

void SayOutputNotBuilt() {
  Vlm().messenger().Show(ScreenRegistry::NotBuiltText(u8"成績出力"));
}

// Writes an image output of the window into a file the user names.
void WriteImage(TfmDsei& w, int code) {
  if (w.screen().loadFailed()) return;
  TfmDseiGridImage grid(w);
  WriteGridImageFile(grid, code, w.screen().caption());
  w.RepaintGrid();  // the output may have loaded data or switched the tab
}

// Opens the menu again once the current one has closed.
void ReopenOutputMenu(TfmDsei& w) {
  QPointer<TfmDsei> alive(&w);
  // The zero delay lets the triggering menu finish its own event handling before another one pops
  // up. The window may be destroyed in between, hence the guarded pointer.
  QTimer::singleShot(0, &w, [alive] {
    if (alive) ShowResultsOutputMenu(*alive);
  });
}

}  // namespace

std::string TfmDseiGridImage::HtmlCellOf(int item, int runner) {
  GridItemContext ctx = ResultsItemContext(w_);
  return GridItemHtml(ctx, item, runner);
}

std::string TfmDseiGridImage::CsvFieldsOf(int item, int runner, char separator) {
  GridItemContext ctx = ResultsItemContext(w_);
  return GridItemCsv(ctx, item, runner, separator);
}

// The callbacks keep w by reference, so the menu must not outlive the window. Clearing first lets
// the same menu be filled again without doubled entries.
void PrepareResultsOutputMenu(TfmDsei& w, QMenu& menu) {
  menu.clear();
  menu.setObjectName("pmTextOut");
  FlagString& flags = ResultsSettings().WindowFlag;
  std::vector<std::pair<QAction*, int>> ticks;
  // Flag positions count from 0 but FlagString counts from 1, so position 4 is read with IsOn(5).
  // A position that is not in the option table adds no entry.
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

  AddOutItem(&menu, "O1", u8"成績・整形テキスト(&O)", SayOutputNotBuilt);
  AddOutItem(&menu, "N36", u8"上がり・整形テキスト(&A)", SayOutputNotBuilt);
  AddOutItem(&menu, "N37", u8"単複票数・整形テキスト", SayOutputNotBuilt);
  AddOutItem(&menu, "KOLM1", u8"&KOLコメント・メモ出力", SayOutputNotBuilt);
  menu.addSeparator();
  AddOutItem(&menu, "pmImageOutHtml", u8"成績・★画面イメージ(HTML)", [&w] { WriteImage(w, 360); })
      ->setEnabled(images);
  tick("pmHtmlUseLimit", results_out_flag::kHtmlUseLimit);
  AddOutItem(&menu, "HTML1", u8"成績(&HTML)", SayOutputNotBuilt);
  for (const auto& [name, caption] : {std::pair{"HTML3", u8"成績・上位(HTML)"},
                                      std::pair{"HTML4", u8"成績・上位・血統・タイプ(HTML)"},
                                      std::pair{"HTML5", u8"成績・上位・血統(HTML)"},
                                      std::pair{"N55", u8"成績・上位・血統+前走(HTML)"}}) {
    QMenu* sub = menu.addMenu(Q(caption));
    sub->menuAction()->setObjectName(name);
    for (const char8_t* top : {u8"５着以内", u8"３着以内", u8"全頭"}) AddOutItem(sub, name, top, SayOutputNotBuilt);
  }
  tick("pmHtmlOutLap", results_out_flag::kHtmlLap);
  tick("pmHtmlOutHaitou", results_out_flag::kHtmlPayouts);
  tick("pmHtmlOutUMark", results_out_flag::kHtmlHorseMark);
  menu.addSeparator();
  AddOutItem(&menu, "pmImageOutCsv", u8"成績・★画面イメージ(CSV形式)", [&w] { WriteImage(w, 760); })
      ->setEnabled(images);
  tick("pmCsvOutTitle", results_out_flag::kCsvNames);
  tick("pmCsvUseLimit", results_out_flag::kCsvUseLimit);
  QMenu* order = menu.addMenu(Q(u8"　[設定] 出力順の指定(CSV形式)"));
  order->menuAction()->setObjectName("pmCsvOutOrderM");
  // An action group is exclusive by default, so ticking one order clears the others.
  auto* group = new QActionGroup(order);
  const int rowOrder = ReadGridOutputOptions(flags).rowOrder;
  int tag = 0;
  for (const char8_t* caption : {u8"入線順位", u8"確定着順", u8"馬番"}) {
    // The tag is captured by value because the loop goes on counting; the three entries store 0, 1
    // and 2 in list order.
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
  // Unlike the two image entries this one stays enabled in the vote view; after a failed load
  // WriteImage simply returns.
  AddOutItem(&menu, "CSV1", u8"レースデータのみ出力(CSV形式)", [&w] { WriteImage(w, 700); });
  menu.addSeparator();
  QAction* limit = AddOutItem(&menu, "pmOutTousuLimit", u8"出力頭数制限値の変更", [&w] {
    AskOutputLimit();
    ReopenOutputMenu(w);
  });
  // Replaces the plain caption with one built from the stored limit, which is why changing the
  // limit reopens the menu.
  limit->setText(ToQString(OutputLimitCaption(ReadGridOutputOptions(flags).limit)));
  menu.addSeparator();
  AddOutItem(&menu, "pmTextOutVLI", u8"馬番順", SayOutputNotBuilt)->setVisible(false);

  // A tick stores every option as the menu shows it, then the menu opens again.
  for (const auto& [action, pos] : ticks) {
    // Each handler copies the list, since the local one ends with this function. Connecting only
    // after all ticks were added makes every copy complete.
    QObject::connect(action, &QAction::triggered, &menu, [&w, ticks] {
      for (const auto& [a, p] : ticks) ResultsSettings().WindowFlag.SetOn(p + 1, a->isChecked());
      ReopenOutputMenu(w);
    });
  }
}

// popup() returns at once, so the menu has to live on the heap; it deletes itself on closing, and
// the window owns it until then.
void ShowResultsOutputMenu(TfmDsei& w) {
  auto* menu = new QMenu(&w);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  PrepareResultsOutputMenu(w, *menu);
  menu->popup(w.mapToGlobal(QPoint(20, 40)));
}

}  // namespace zelq
