// The registered-horse counts "登録馬・世代別登録頭数一覧" in the started
// program over a generated season: from the main menu, where every count is
// the size of its file; "頭数" and "シェア", "表以外拡大" kept for the next
// opening; and from the horse search's "ﾂｰﾙ(&T)".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <string>

#include "app/command_registry.h"
#include "app/enlarge_switches.h"
#include "app/open_requests_horses.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/menu_panel.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "app/ui/window_fit.h"
#include "devtools/season_generator.h"
#include "foundation/data_paths.h"
#include "foundation/file_info.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/pedigree/registered/ui/uage_window.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

void RegisterUageSeason(TVLM& v) {
  const devtools::GeneratedSeason season =
      devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  test::BatchedRecords batched(v);
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
  }
  batched.Finish();
  v.CloseStoreFiles();
}

// The count its file's size gives, as the table shows it ("" for none).
QString Count(long long size, int recordSize, int least) {
  if (size < least) return {};
  return ToQString(StrFormat("%7lld", size / recordSize) + SJ(u8"頭"));
}

TEST(UageWindowTest, TheMainMenuShowsTheCountsOfTheFiles) {
  test::StartedProgram p;
  RegisterUageSeason(p.vlm());
  p.vlm().MainWindow.WindowFlag2.SetOn(42, false);
  bool checked = false;
  test::AnswerModal<TfmUage>([&](TfmUage* d) {
    checked = true;
    EXPECT_EQ(d->windowTitle(), Q(u8"登録馬・世代別登録頭数一覧"));
    // Every label holds its text whole.
    for (const QString& fault : test::WindowFitFaults(d)) ADD_FAILURE() << fault.toStdString();
    QTableWidget* g = d->grid();
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), Q(u8"馬名登録数"));
    const int current = p.vlm().CurYear;
    ASSERT_GE(g->rowCount(), 20);
    int shownWithFiles = 0;
    for (int r = 0; r < g->rowCount(); ++r) {
      const int year = g->item(r, 1)->text().left(4).toInt();
      ASSERT_GE(year, 1970) << r;
      EXPECT_EQ(g->item(r, 0)->text(), ToQString(StrFormat(" %2d", current - year) + SJ(u8"歳")));
      for (int part = 1; part <= 2; ++part) {
        const long long names = FileSizeByName(UmaIndexPath(year, part));
        const long long kettos =
            FileSizeByName(SankuFilePath(StrFormat("%2.2d", year % 100), part, 'D'));
        EXPECT_EQ(g->item(r, 2 + part)->text(), Count(names, 64, 64)) << year << " " << part;
        EXPECT_EQ(g->item(r, 5 + part)->text(), Count(kettos, 178, 178)) << year << " " << part;
        if (names >= 64 || kettos >= 178) ++shownWithFiles;
      }
    }
    EXPECT_GT(shownWithFiles, 0);
    // Each cell's text fits its column whole ("2023年産", not "2023…").
    const QFontMetrics metrics(g->font());
    for (int c = 0; c < g->columnCount(); ++c) {
      for (int r = 0; r < g->rowCount(); ++r) {
        const QString text = g->item(r, c)->text();
        EXPECT_EQ(metrics.elidedText(text, Qt::ElideRight, g->columnWidth(c) - 6), text)
            << r << " " << c << " " << text.toStdString();
      }
    }
    // The totals of the generated horses, and the masters below.
    const UageTable& t = d->table();
    EXPECT_GT(t.nameTotal, 0);
    EXPECT_EQ(d->totalLabel()->text(), ToQString(UageTotalText(t)));
    EXPECT_TRUE(d->masterLabel(0)->text().startsWith(Q(u8"種牡馬　 登録頭数 :")));
    const long long sires = FileSizeByName(HansyokuFilePath("11111111", 1, 'D'));
    if (sires > 0) EXPECT_NE(d->masterLabel(0)->text(), Q(u8"種牡馬　 登録頭数 :      0 頭"));

    // "シェア": a row with foals shows shares of them; "頭数" the counts again.
    int shareRow = -1;
    for (int r = 0; r < g->rowCount() && shareRow < 0; ++r) {
      if (g->item(r, 5)->text().trimmed() != Q(u8"0頭")) shareRow = r;
    }
    const QString count = g->item(shareRow >= 0 ? shareRow : 0, 3)->text();
    d->shareButton()->click();
    if (shareRow >= 0) {
      EXPECT_TRUE(g->item(shareRow, 3)->text().endsWith('%'))
          << g->item(shareRow, 3)->text().toStdString();
      EXPECT_TRUE(g->item(shareRow, 5)->text().endsWith(Q(u8"頭")));
    }
    d->countButton()->click();
    EXPECT_EQ(g->item(shareRow >= 0 ? shareRow : 0, 3)->text(), count);

    // "表以外拡大" scales the dialog and is kept when it closes.
    const QSize small = d->size();
    d->largeBox()->setChecked(true);
    EXPECT_GT(d->percent(), 100);
    EXPECT_GT(d->width(), small.width());
    d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  p.vlm().ShowMenuPanel(false);
  ASSERT_TRUE(Commands().Run("mmUage", 0, OpenContext{0, &p.window()}));
  test::Settle(p.window());
  EXPECT_TRUE(checked);
  EXPECT_TRUE(p.vlm().MainWindow.WindowFlag2.IsOn(42));
  EXPECT_TRUE(EnlargeSwitchOn(p.vlm(), kUageScreenNo));
  // Nothing is open: the menu panel is back.
  EXPECT_TRUE(p.vlm().MenuPanelVisible);

  // The twin item opens it enlarged; Esc closes it.
  bool large = false;
  test::AnswerModal<TfmUage>([&](TfmUage* d) {
    large = d->largeBox()->isChecked() && d->percent() > 100;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &esc);
  });
  ASSERT_TRUE(Commands().Run("mmUage", 1, OpenContext{0, &p.window()}));
  test::Settle(p.window());
  EXPECT_TRUE(large);
}

TEST(UageWindowTest, TheHorseSearchsToolMenuOpensTheCounts) {
  test::StartedProgram p;
  RegisterUageSeason(p.vlm());
  TVLM& v = p.vlm();
  ASSERT_TRUE(v.Screens().Call(SendToSumaReq{"2110000121100002", false},
                               OpenContext{v.GeneralRoot, nullptr}));
  test::Settle(p.window());
  TfmSuma* suma = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmSuma*>(sub)) suma = w;
  }
  ASSERT_NE(suma, nullptr);
  QWidget* owner = nullptr;
  test::AnswerModal<TfmUage>([&](TfmUage* d) {
    owner = d->parentWidget();
    d->accept();
  });
  const size_t said = p.messenger().texts().size();
  QAction* item = suma->findChild<QAction*>(QStringLiteral("mnGeneration"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(p.window());
  EXPECT_EQ(owner, suma);
  EXPECT_EQ(p.messenger().texts().size(), said);
  suma->list().NoCloseConfirm = true;
}

}  // namespace
}  // namespace zelq
