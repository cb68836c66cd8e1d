// The trade-price list on the offscreen platform, opened through the main
// menu of a started program over a generated season with its summer sale:
// the year's trades with a price as its stored record holds it, the sale
// picker of the market mode, the download offered for missing sale data,
// and Esc.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../seri_fixture.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_span.h"
#include "foundation/file_system.h"
#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/extras/trade_prices/ui/seri_window.h"
#include "screens/extras/trade_prices/ui/seri_slist_window.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "support/answering_editor.h"
#include "support/batched_records.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_editor_dialog.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

class TfmSeriWindowTest : public ::testing::Test {
 protected:
  // The sale of the season: sold in July, so the clock stands after it.
  static constexpr DateTime kAfterTheSale{2024, 12, 1, 10, 0, 0, 0};

  static devtools::GeneratedSeason Season() {
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    EXPECT_TRUE(span.Next(&season));
    EXPECT_TRUE(season.problem.empty()) << season.problem;
    return season;
  }
  static void Register(test::StartedProgram& p, const devtools::GeneratedSeason& season,
                       bool sales) {
    test::BatchedRecords batched(p.vlm());
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind == "HS" && !sales) continue;
      devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    }
    batched.Finish();
    p.vlm().CloseStoreFiles();
  }
  static size_t SaleCount(const devtools::GeneratedSeason& season) {
    size_t n = 0;
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind == "HS") n += f.count;
    }
    return n;
  }
  static TfmSeri* Shown(test::StartedProgram& p) {
    TfmSeri* found = nullptr;
    for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSeri*>(sub)) found = w;
    }
    return found;
  }
  static TfmSeri* Open(test::StartedProgram& p, const char* command) {
    QAction* a = p.window().findAction(QString::fromLatin1(command));
    EXPECT_NE(a, nullptr) << command;
    if (a == nullptr) return nullptr;
    a->trigger();
    test::Settle(p.window());
    return Shown(p);
  }
  static int ColumnOf(TfmSeri* w, int id) {
    for (int c = 0; c < w->list().ColumnCount(); ++c) {
      if (w->list().ColumnId(c) == id) return c;
    }
    return -1;
  }
};

TEST_F(TfmSeriWindowTest, TheYearListsItsTradesAndEscCloses) {
  test::StartedProgram p(true, kAfterTheSale);
  p.window().show();
  const devtools::GeneratedSeason season = Season();
  Register(p, season, true);
  TfmSeri* w = Open(p, "mmDispSale");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"市場取引価格・年別一覧"));
  // The older sale years are not stored: the download was offered (and declined).
  ASSERT_FALSE(p.messenger().texts().empty());
  EXPECT_NE(
      p.messenger().texts().back().find(SJ(u8"競走馬市場取引価格データが未登録か、不足しています")),
      std::string::npos);
  EXPECT_EQ(w->yearCombo()->currentText(), Q(u8"2024年"));
  QTableView* grid = w->grid();
  ASSERT_TRUE(w->gridShown());
  ASSERT_EQ(static_cast<size_t>(grid->model()->rowCount()), SaleCount(season));
  EXPECT_EQ(grid->model()->columnCount(), 14);
  EXPECT_EQ(w->sortStatus()->text(), Q(u8" ソート状態 : 開催開始日順"));
  // A price cell is the stored record's price.
  const TSeriData& row = w->list().Rows[static_cast<size_t>(w->list().RowToIndex(1))];
  const std::string record =
      p.vlm().GetSaleRecord(row.Uma.UXCode.view(), row.MarketCode, row.FirstDay);
  ASSERT_FALSE(record.empty());
  const jv::HsView hs(record);
  const QString price = grid->model()->index(0, ColumnOf(w, 5)).data().toString();
  EXPECT_EQ(price,
            ToQString(StrFormat("%10lld", static_cast<long long>(StrToInt64Z(hs[jv::Hs::Price])))) +
                Q(u8"円"));
  // With ZELQ_SCREENSHOT_DIR set, its document's picture.
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    p.window().resize(1500, 600);
    w->resize(1400, 420);
    test::Settle(p.window());
    w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/trade-prices.png"));
  }
  // A tab of its own columns; the price header sorts the highest first.
  w->ChangeTab(5);
  EXPECT_EQ(grid->model()->columnCount(), 13);
  w->ChangeTab(0);
  w->SortByColumn(5);
  const int64_t first = w->list().Rows[static_cast<size_t>(w->list().RowToIndex(1))].Price;
  const int64_t last =
      w->list().Rows[static_cast<size_t>(w->list().RowToIndex(w->list().ShownCount()))].Price;
  EXPECT_GE(first, last);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(grid, &esc);
  test::Settle(p.window());
  EXPECT_EQ(Shown(p), nullptr);
}

TEST_F(TfmSeriWindowTest, TheMarketModeOpensThePickerAtOnce) {
  test::StartedProgram p(true, kAfterTheSale);
  p.window().show();
  const devtools::GeneratedSeason season = Season();
  Register(p, season, true);
  bool picked = false;
  test::AnswerModal<TfmSList>([&picked](TfmSList* d) {
    ASSERT_GE(d->list()->count(), 1);
    d->list()->setCurrentRow(0);
    picked = true;
    d->spbOkClick();
  });
  TfmSeri* w = Open(p, "mmDispSaleList");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(picked);
  EXPECT_EQ(static_cast<size_t>(w->grid()->model()->rowCount()), SaleCount(season));
  EXPECT_TRUE(w->saleLabel()->text().contains(Q(u8"サマーイヤリングセール")))
      << w->saleLabel()->text().toStdString();
  EXPECT_TRUE(w->saleLabel()->text().startsWith(Q(u8"　2024年 【")));
  // No market or organiser column in this mode.
  EXPECT_EQ(ColumnOf(w, 2), -1);
  // OK without a choice says so and keeps the picker open.
  test::AnswerModal<TfmSList>([](TfmSList* d) {
    d->list()->clearSelection();
    d->list()->setCurrentRow(-1);
    d->spbOkClick();
    d->spbCancelClick();
  });
  w->spbOtherSaleClick();
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"開催が選択されていません"));
  w->close();
}

TEST_F(TfmSeriWindowTest, YesDownloadsTheSalesAndLoadsTheYearAgain) {
  test::StartedProgram p(true, kAfterTheSale);
  p.window().show();
  devtools::GeneratedSeason season = Season();
  Register(p, season, false);
  // The sales wait in the local JV-Link folder.
  devtools::GeneratedSeason sales = season;
  std::erase_if(sales.files, [](const devtools::JvDataFile& f) { return f.kind != "HS"; });
  std::string error;
  ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), sales, p.jvFolder(), &error)) << error;
  p.vlm().CheckJvLink();
  p.messenger().Script(Answer::kYes);
  TfmSeri* w = Open(p, "mmDispSale");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(static_cast<size_t>(w->grid()->model()->rowCount()), SaleCount(season));
  w->close();
}

// Without sale data (the download declined) the empty panel says that this
// is what is missing.
TEST_F(TfmSeriWindowTest, WithoutSaleDataTheEmptyPanelSaysSo) {
  test::StartedProgram p(true, kAfterTheSale);
  p.window().show();
  Register(p, Season(), false);
  TfmSeri* w = Open(p, "mmDispSale");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->gridShown());
  EXPECT_TRUE(w->emptyText()->isVisibleTo(w));
  EXPECT_EQ(w->emptyText()->text(), Q(u8"該当するデータがありません\n(市場取引データはありません)"));
  w->close();
}

TEST_F(TfmSeriWindowTest, OutputsCheckHorsesAndComments) {
  test::StartedProgram p(true, kAfterTheSale);
  p.window().show();
  const devtools::GeneratedSeason season = Season();
  Register(p, season, true);
  // One of the yearlings sold is registered already, so that it can be a check horse.
  std::string key;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind == "HS" && key.empty()) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        if (key.empty()) key = std::string(jv::HsView(r).Text(jv::Hs::KettoNum.Part(2, 8)));
      });
    }
  }
  test::SeriHorse registered;
  registered.key = key;
  registered.name = SJ(u8"ゼルクイヤリング");
  ASSERT_TRUE(p.vlm().StoreUmaRecord(test::SeriUmRecord(registered)));
  p.vlm().CloseStoreFiles();
  TfmSeri* w = Open(p, "mmDispSale");
  ASSERT_NE(w, nullptr);
  w->ChangeTab(3);  // "コメント"
  w->SortByColumn(5);
  w->SortByColumn(5);  // reversed: the lowest price first
  QTableView* grid = w->grid();
  // "★画面イメージ(CSV形式)" of F8's menu: the rows as the screen shows them.
  const std::filesystem::path out = p.dir() / "trades.csv";
  QMenu* menu = w->OutputMenu();
  QAction* csv = menu->findChild<QAction*>(QStringLiteral("pmTextOutImage"));
  ASSERT_NE(csv, nullptr);
  test::AnswerModal<FileChooserDialog>([&out](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(out.string()));
    d->accept();
  });
  csv->trigger();
  delete menu;
  test::Settle(p.window());
  const std::string text = test::ReadAll(out);
  const size_t firstEnd = text.find("\r\n");
  ASSERT_NE(firstEnd, std::string::npos);
  // The first line after the title (the title line is on by default) is grid row 1.
  const size_t second = text.find("\r\n", firstEnd + 2);
  const std::string row1 = text.substr(firstEnd + 2, second - firstEnd - 2);
  const QString name = grid->model()->index(0, ColumnOf(w, 6)).data().toString();
  EXPECT_TRUE(row1.starts_with("1,")) << row1;
  EXPECT_NE(row1.find(FromQString(name)), std::string::npos) << row1;
  EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')),
            grid->model()->rowCount() + 1);

  // The pop-up's "チェック馬登録" > "3": the main window's list and the badge.
  int row = 0;
  for (int r = 1; r <= w->list().ShownCount() && row == 0; ++r) {
    if (w->list().Rows[static_cast<size_t>(w->list().RowToIndex(r))].Uma.UXCode.str() == key)
      row = r - 1;
  }
  grid->setCurrentIndex(grid->model()->index(row, ColumnOf(w, 6)));
  QMenu* popup = w->BuildPopup();
  ASSERT_NE(popup, nullptr);
  QAction* entry = popup->findChild<QAction*>(QStringLiteral("pmEntryCheckUma"));
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->menu(), nullptr);
  for (QAction* a : entry->menu()->actions()) {
    if (a->data().toInt() == 3) a->trigger();
  }
  delete popup;
  EXPECT_EQ(CheckHorses().CheckHorseType(key), 3);
  EXPECT_FALSE(
      grid->model()->index(row, ColumnOf(w, 7)).data(list_role::kBadgeText).toString().isEmpty());

  // A double click on "馬コメント" edits the comment; the cell shows it.
  test::AnsweringEditor editor;
  CommentEditorDialog* before = Comments().editor;
  Comments().editor = &editor;
  editor.answers.push_back(SJ(u8"よく動く"));
  grid->setCurrentIndex(grid->model()->index(0, ColumnOf(w, 25)));
  w->OpenCurrent();
  Comments().editor = before;
  EXPECT_EQ(grid->model()->index(0, ColumnOf(w, 25)).data().toString(), Q(u8"よく動く"));
  w->close();
}

}  // namespace
}  // namespace zelq
