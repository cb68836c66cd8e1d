// The simulation's marks and clean-ups on the offscreen platform, in the
// window the main menu opens in a started program over a generated season:
// rows marked with Ctrl+M and their horses A listed in the race search; a
// ticket CSV of stored races dropped twice, judged against the stored
// payouts, its duplicates removed again with the summary tab shown anew; a
// file of header lines only.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <map>
#include <set>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "foundation/date_steps.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/simulation/simx_sums.h"
#include "screens/simulation/ui/simx_window.h"
#include "screens/simulation/ui/simx_window_sums.h"
#include "store/os_ud.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

TfmSIMX* OpenSimxForMarks(test::StartedProgram& program) {
  program.window().findAction(QStringLiteral("mmSimulation"))->trigger();
  test::Settle(program.window());
  TfmSIMX* w = nullptr;
  for (QMdiSubWindow* sub : program.window().mdiArea()->subWindowList()) {
    if (auto* found = qobject_cast<TfmSIMX*>(sub)) w = found;
  }
  return w;
}

template <class W>
std::vector<W*> SimxMarksWindows(test::StartedProgram& program) {
  std::vector<W*> out;
  for (QMdiSubWindow* sub : program.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
  }
  return out;
}

TEST(TfmSimxMarksWindowTest, ThreeRowsMarkedWithCtrlMListTheirHorsesA) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  const std::string last = program.RegisterSmallSeason();
  TfmSIMX* w = OpenSimxForMarks(program);
  ASSERT_NE(w, nullptr);
  // Trifecta A→B→C(DE): A the favourite, B the second, C favourites 3-8.
  TSrSimxBet& bet = w->screen().run().Bet;
  bet.FoType = kSimxTrifecta;
  bet.FoStyle = 84;
  bet.CondA = bet.CondB = kSimxCondNinki;
  bet.NinkiLow = {1, 2};
  bet.NinkiHigh = {1, 2};
  for (int i = 3; i <= 8; ++i) bet.C.Ninki |= 1u << i;
  const std::string from = "20" + last;
  test::AnswerModal<TfmDlogS1>([&](TfmDlogS1* d) {
    d->item(2)->click();
    d->startEdit()->setDate(from);
    d->endEdit()->setDate(AddDaysYyyymmdd(from, -30));
    d->button("spbExecute")->click();
  });
  w->ReSearch();
  test::Settle(program.window());
  SimxScreen& s = w->screen();
  ASSERT_GE(s.RowCount(), 4);
  w->button("spbMarkSumArea")->click();
  w->grid()->setFocus();
  for (int r : {0, 1, 3}) {
    w->grid()->setCurrentIndex(w->grid()->model()->index(r, 1));
    QTest::keyClick(w->grid(), Qt::Key_M, Qt::ControlModifier);
  }
  EXPECT_EQ(w->markCountLabel()->text(),
            Q(u8"マーク 3 件 (マーク率 %1%)").arg(QString::number(300.0 / s.RowCount(), 'f', 1)));
  std::set<std::string> horsesA;
  for (int r : {0, 1, 3}) {
    const TSimxData& row = s.RowAt(r);
    ASSERT_NE(row.AUmaban, 0);
    horsesA.insert(row.RaceId() + StrFormat("%2.2d", row.AUmaban));
  }
  // "マークしたレースをレース検索で一覧" > "A馬": their runs in a race list.
  const size_t lists = SimxMarksWindows<TfmDlog>(program).size();
  w->findChild<QAction*>(QStringLiteral("mmDispMarked_10"))->trigger();
  test::Settle(program.window());
  const std::vector<TfmDlog*> now = SimxMarksWindows<TfmDlog>(program);
  ASSERT_EQ(now.size(), lists + 1);
  std::set<std::string> listed;
  for (const OS_UD& r : now.back()->search().Rows) {
    listed.insert(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()) +
                  r.OSUmaban.str());
  }
  EXPECT_EQ(listed, horsesA);
  for (TfmDlog* l : now) {
    l->search().Rows.clear();
    l->close();
  }
  s.ClearRows();
  w->close();
  test::Settle(program.window());
}

TEST(TfmSimxMarksWindowTest, ADroppedTicketCsvOfStoredRacesAndItsDuplicatesRemoved) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  const std::string last = program.RegisterSmallSeason();
  TVLM& v = program.vlm();
  std::string meeting = v.GetDayKaisaiKeys(last).substr(0, 6);
  for (char& c : meeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Each race's winning quinella and the pair 1-2 unless that won; the
  // stored payout of the winner.
  std::vector<std::string> lines = {SJ(u8"レースID,返還,券種,馬番1,馬番2")};
  std::map<std::string, int> paid;
  for (const char* race : {"01", "02", "03"}) {
    const std::string hr = v.GetJraRaceData(meeting + race, 99);
    ASSERT_FALSE(hr.empty());
    const jv::HrView pays(hr);
    const int kumi = pays.Int(jv::Hr::PayUmarenKumi, 0);
    const std::string id = RaceKeyToRaceId(meeting + race, last.substr(2));
    lines.push_back(id + StrFormat(",0,3,%d,%d", kumi / 100, kumi % 100));
    if (kumi != 102) lines.push_back(id + ",0,3,1,2");
    paid[race] = pays.Int(jv::Hr::PayUmarenPay, 0);
  }
  test::TempDir dir;
  const std::string a = (dir.path() / "a.csv").string(), b = (dir.path() / "b.csv").string(),
                    header = (dir.path() / "header.csv").string();
  ASSERT_TRUE(SaveStringsToFile(lines, a));
  ASSERT_TRUE(SaveStringsToFile(lines, b));
  ASSERT_TRUE(SaveStringsToFile({lines[0]}, header));
  TfmSIMX* w = OpenSimxForMarks(program);
  ASSERT_NE(w, nullptr);
  // A file of header lines only adds nothing and says so.
  w->DropFiles({header});
  test::Settle(program.window());
  EXPECT_EQ(program.messenger().texts().back(), SJ(u8"読み込み可能なデータがありません."));
  EXPECT_EQ(w->screen().RowCount(), 0);

  // Both files: every race twice, each hit for its stored quinella payout.
  SimxSumPanel* p = w->sumPanel();
  p->SetTab(kSumSize);
  w->DropFiles({a, b});
  test::Settle(program.window());
  const SimxScreen& s = w->screen();
  ASSERT_EQ(s.RowCount(), 6);
  for (int r = 0; r < s.RowCount(); ++r) {
    const TSimxData& row = s.RowAt(r);
    SCOPED_TRACE(row.RaceNo);
    EXPECT_EQ(row.HitPay, paid[row.RaceNo]);
    EXPECT_EQ(row.HitCount, 1);
  }
  const auto groupRaces = [&] {
    int n = 0;
    for (size_t i = 0; i < 5; ++i) n += p->sums().rows[i].Races;
    return n;
  };
  EXPECT_EQ(groupRaces(), 6);
  // "重複レースを１件残して他を削除する": each race once, the tab shown anew.
  w->findChild<QAction*>(QStringLiteral("mmDelDupRace"))->trigger();
  test::Settle(program.window());
  ASSERT_EQ(s.RowCount(), 3);
  EXPECT_EQ(groupRaces(), 3);
  std::set<std::string> races;
  for (int r = 0; r < s.RowCount(); ++r) races.insert(s.RowAt(r).RaceNo);
  EXPECT_EQ(races, (std::set<std::string>{"01", "02", "03"}));
  w->screen().ClearRows();
  w->close();
  test::Settle(program.window());
}

}  // namespace
}  // namespace zelq
