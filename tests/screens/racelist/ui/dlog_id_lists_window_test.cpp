// The race list's outside lists on the offscreen platform in a started
// program over a generated season: two files dropped on the list of a
// race day's runners, one of them missing, add exactly the stored runners
// the other names that the list does not hold, and the messages name both
// files; the mark menu's clipboard race-id item marks the runners named.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QUrl>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/clipboard.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

class DlogIdListsWindowTest : public test::SessionFixture {
 protected:
  // The small generated season of 2024 stored; the 18-character runner ids
  // of its final results.
  static std::set<std::string> StoreSeason(TVLM& v) {
    std::set<std::string> runners;
    test::StoreRaceSeason(v, [&](const devtools::JvDataFile& f, std::string_view r) {
      if (f.kind != "SE") return;
      const jv::SeView se(r);
      if (se.Char(jv::Se::DataKubun) == '7') {
        runners.insert(std::string(se.Span(jv::Se::Year, jv::Se::RaceNum)) +
                       std::string(se.Span(jv::Se::Umaban, jv::Se::Umaban)));
      }
    });
    return runners;
  }
  static TfmDlog* OpenDayList(AppSession& s) {
    const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
    if (days.size() != 1) return nullptr;
    return test::OpenDayList(s, days[0]);
  }
  static std::string RowId(const OS_UD& r) {
    return RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()) + r.OSUmaban.str();
  }
  static std::set<std::string> Ids(const TfmDlog& w) {
    std::set<std::string> ids;
    for (const OS_UD& r : const_cast<TfmDlog&>(w).search().Rows) ids.insert(RowId(r));
    return ids;
  }
};

TEST_F(DlogIdListsWindowTest, DroppedFilesAddTheStoredRunnersTheyName) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  const std::set<std::string> runners = StoreSeason(s.vlm());
  TfmDlog* w = OpenDayList(s);
  ASSERT_NE(w, nullptr);
  const std::set<std::string> before = Ids(*w);
  ASSERT_GT(before.size(), 20u);
  // Two runners of another day, one of them twice, and one the list holds.
  std::vector<std::string> other;
  for (const std::string& id : runners) {
    if (before.count(id) == 0 && other.size() < 2) other.push_back(id);
  }
  ASSERT_EQ(other.size(), 2u);
  const std::string file = (dir_ / "ids.txt").string(), missing = (dir_ / "none.txt").string();
  {
    std::ofstream out(file, std::ios::binary);
    out << "; ids\r\n" << other[0] << "\r\nRX" << other[1] << ",x\r\n" << other[0] << "\r\n" << *before.begin() << "\r\n";
  }
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file)), QUrl::fromLocalFile(QString::fromStdString(missing))});
  const size_t said = messenger_.texts().size();
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &drop);
  test::Settle(s.window());

  std::set<std::string> expected = before;
  expected.insert(other.begin(), other.end());
  EXPECT_EQ(Ids(*w), expected);
  EXPECT_EQ(w->search().Rows.size(), before.size() + 2);
  const std::vector<std::string>& texts = messenger_.texts();
  ASSERT_EQ(texts.size(), said + 3);
  EXPECT_EQ(texts[said], SJ(u8"ファイル[") + missing + SJ(u8"]が見つかりません."));
  EXPECT_EQ(texts[said + 1],
            SJ(u8"2 件のデータを新たに追加しました．\r\n\r\n( リスト内レースID 3 件 / 既存レースID 1 件 )"));
  EXPECT_EQ(texts[said + 2], file + "\r\n\r\n\r\n" + SJ(u8"以上の計 2 件のファイルから\r\n計 2 件のデータを新たに読み込みました."));
  // The keys go on in the list grid of the chosen tab.
  EXPECT_EQ(w->focusWidget(), w->ListGrid(w->ListTab() != 0 ? kListGridMain : kListGridLeft));
  // The list stays newest race first.
  const std::vector<OS_UD>& rows = w->search().Rows;
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_GE(RowId(rows[i - 1]).substr(0, 16), RowId(rows[i]).substr(0, 16)) << i;
  }

  // "クリップボードからレースIDを読み込んでマークする" marks the runner named.
  CopyToClipboard(other[1] + "\r\n");
  QAction* mark = w->findChild<QAction*>(QStringLiteral("mmMarkRaceID_1"));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->text(), Q(u8"クリップボードからレースIDを読み込んでマークする"));
  mark->trigger();
  test::Settle(s.window());
  std::set<std::string> marked;
  for (const OS_UD& r : rows) {
    if ((r.OSRowFlag & kRowFlagMarked) != 0) marked.insert(RowId(r));
  }
  EXPECT_EQ(marked, std::set<std::string>{other[1]});
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"1 件マークしました"));
}

}  // namespace
}  // namespace zelq
