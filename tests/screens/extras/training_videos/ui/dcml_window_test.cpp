// The training-video list on the offscreen platform, opened as a user opens
// it in a started program: the main menu's "取得済み調教映像リスト" over this
// year's month files, newest first, a date's double click that asks JV-Link
// for the video, and a horse's list from the horse data window's request.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/extras/training_videos/ui/dcml_window.h"

namespace zelq {
namespace {

TfmDcml* LastDcml(test::StartedProgram& p) {
  test::Settle(p.window());
  TfmDcml* found = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmDcml*>(sub)) found = w;
  }
  return found;
}

void WriteMonths() {
  ASSERT_TRUE(SaveStringsToFile({"202402141990103456", "2024021519901034"}, CvDataPath("202402")));
  ASSERT_TRUE(
      SaveStringsToFile({"202405291990107777", "202405221990103456"}, CvDataPath("202405")));
  ASSERT_TRUE(SaveStringsToFile({"202312271990103456"}, CvDataPath("202312")));
}

TEST(TfmDcmlWindowTest, TheMainMenuOpensThisYearsListNewestFirst) {
  test::StartedProgram p;
  p.window().show();
  WriteMonths();
  QAction* a = p.window().findAction(QStringLiteral("pmDispChokyoMVListClick"));
  ASSERT_NE(a, nullptr);
  a->trigger();
  TfmDcml* w = LastDcml(p);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->gridShown());
  EXPECT_EQ(w->grid()->model()->rowCount(), 3);
  EXPECT_EQ(w->list().RowEntry(1), "202405291990107777");
  EXPECT_EQ(w->countLabel()->text(), Q(u8"調教映像リスト件数 3 件"));
  // Oldest first after a click on "調教年月日".
  w->list().SortByColumn(1);
  EXPECT_EQ(w->list().RowEntry(1), "202402141990103456");

  // The local JV-Link lists no such video.
  const size_t said = p.messenger().texts().size();
  w->OpenCell(1, 1);
  ASSERT_EQ(p.messenger().texts().size(), said + 1);
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"この調教映像はありません"));
  w->close();
}

TEST(TfmDcmlWindowTest, AHorsesListShowsItsVideosOfEveryYear) {
  test::StartedProgram p;
  p.window().show();
  WriteMonths();
  p.vlm().Screens().Call(DispChokyoMovieListReq{"90103456"}, OpenContext{0, &p.window()});
  TfmDcml* w = LastDcml(p);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->gridShown());
  EXPECT_EQ(w->grid()->model()->rowCount(), 3);
  EXPECT_EQ(w->list().RowEntry(3), "202312271990103456");
  EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("spbThisYear"))->isVisible(), false);
  w->close();
}

}  // namespace
}  // namespace zelq
