// The graded-race schedule on the offscreen platform in a started program:
// opened by "ファイル" > "年間重賞スケジュール" over schedule fixtures, sorted
// by its headers, its double clicks (the meeting results menu on the race
// before the last, the winner's horse and jockey, the messages of a day
// without results), the upcoming race centred, and the pick dialog behind
// the virtual card maker's "重賞選択".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <filesystem>
#include <fstream>

#include "../../../../app/ui/session_fixture.h"
#include "../sche_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/lists/results_menu/ui/meeting_results_window.h"
#include "screens/lists/schedule/ui/sche_window.h"
#include "screens/people/ui/kc_kcdata_window.h"
#include "screens/racecard/virtual/ui/vden_window.h"
#include "support/mouse_click.h"

namespace zelq {
namespace {

using test::ScheFixtureRace;

class TfmScheWindowTest : public test::SessionFixture {
 protected:
  template <class W>
  static W* Shown(AppSession& s) {
    W* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub)) found = w;
    }
    return found;
  }
  static TfmSche* OpenSchedule(AppSession& s) {
    QAction* item = s.window().findAction(QStringLiteral("mmSche"));
    if (item == nullptr) return nullptr;
    item->trigger();
    test::Settle(s.window());
    return Shown<TfmSche>(s);
  }
  // The derby (a G1 on 26 May, its meeting day with races 8 to 12, the
  // derby race 11) and a G3 of next Saturday.
  static void StoreDerbyYear() {
    test::StoreScheduleLines({
        test::ScheduleLine(
            "20240526050208",
            {ScheFixtureRace{101, SJ(u8"ゼルクダービー"), 'A', 12, "N00", 4, 2400, 11, 91},
             ScheFixtureRace{102, SJ(u8"むらさきステークス"), 'E', 13, "A00", 3, 1800, 23, 10}},
            '3', 2),
        test::ScheduleLine(
            "20240608050301",
            {ScheFixtureRace{103, SJ(u8"ヒンバステークス"), 'C', 13, "020", 2, 1600, 11, 5}}, '3',
            1),
    });
    for (int race = 8; race <= 12; ++race) {
      test::StoreGradedResult(
          "20240526050208" + std::to_string(race / 10) + std::to_string(race % 10),
          race == 11 ? 101 : 0, 8, race == 11 ? SJ(u8"ゼルクオー") : std::string());
    }
  }
  static int RowOf(SchePanel* p, int specialNo) {
    for (int row = 1; row <= p->list().Count(); ++row) {
      if (p->list().AtRow(row)->specialNo == specialNo) return row;
    }
    return 0;
  }
  static void DoubleClick(SchePanel* p, int row, int col) {
    QTableView* grid = p->grid();
    const QModelIndex i = grid->model()->index(row - 1, col);
    grid->scrollTo(i);
    test::LeftClick(grid->viewport(), grid->visualRect(i).center());
    emit grid->doubleClicked(i);
    QApplication::processEvents();
  }
  static void ClickHeader(SchePanel* p, int col) {
    QHeaderView* h = p->grid()->horizontalHeader();
    test::LeftClick(h->viewport(), QPointF(h->sectionViewportPosition(col) + 5, 5));
    QApplication::processEvents();
  }
};

// A year without schedule data: the empty panel says that this is what is
// missing; a year whose races the conditions leave out does not.
TEST_F(TfmScheWindowTest, AYearWithoutScheduleDataSaysSo) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDerbyYear();
  TfmSche* w = OpenSchedule(s);
  ASSERT_NE(w, nullptr);
  SchePanel* panel = w->panel();
  panel->findChild<QSpinBox*>(QStringLiteral("seYear"))->setValue(2023);
  test::Settle(s.window());
  EXPECT_TRUE(panel->emptyText()->isVisibleTo(w));
  EXPECT_EQ(panel->emptyText()->text(),
            Q(u8"該当するデータが見つかりません\n(この年の重賞スケジュールデータはありません)"));
  panel->findChild<QSpinBox*>(QStringLiteral("seYear"))->setValue(2024);
  test::Settle(s.window());
  EXPECT_FALSE(panel->emptyText()->isVisibleTo(w));
  w->close();
}

TEST_F(TfmScheWindowTest, TheScheduleSortsAndOpensItsDays) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDerbyYear();
  test::StoreJockey(1001, SJ(u8"騎手一"));
  TfmSche* w = OpenSchedule(s);
  ASSERT_NE(w, nullptr);
  TVLM& v = s.vlm();
  SchePanel* p = w->panel();
  EXPECT_EQ(w->windowTitle(), Q(u8"2024年 年間重賞スケジュール一覧"));
  ASSERT_NE(v.History.Find(w->node()), nullptr);
  EXPECT_EQ(v.History.Find(w->node())->parent, v.RaceCardRoot);
  ASSERT_EQ(p->grid()->model()->rowCount(), 3);
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 3), SJ(u8"結果一覧"));
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kShift, 3), SJ(u8"全結果"));
  // Opened on 1 June: next Saturday's race is the upcoming one.
  EXPECT_EQ(p->CurrentRow(), 3);

  // "レース名" sorts by name; "日付" twice lists the newest first.
  ClickHeader(p, 2);
  EXPECT_EQ(p->list().AtRow(1)->specialNo, 102);  // むらさきＳ
  ClickHeader(p, 0);
  ClickHeader(p, 0);
  EXPECT_FALSE(p->list().SortAsc);
  EXPECT_EQ(p->list().AtRow(1)->specialNo, 103);
  EXPECT_EQ(p->grid()->model()->index(0, 2).data().toString(), Q(u8"ヒンバＳ"));

  // The derby's name: its meeting results menu on the race before the last.
  DoubleClick(p, RowOf(p, 101), 2);
  test::Settle(s.window());
  TfmMsei* menu = Shown<TfmMsei>(s);
  ASSERT_NE(menu, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(menu->menu().KaisaiKey, "052428");
  ASSERT_EQ(menu->menu().RaceCount, 5);
  EXPECT_EQ(menu->CurrentRow(), 4);
  EXPECT_EQ(v.History.Find(menu->node())->parent, w->node());
  menu->close();
  test::Settle(s.window());

  // The winner's name and jockey.
  w->ShowWindow();
  const int derby = RowOf(p, 101);
  EXPECT_EQ(p->grid()->model()->index(derby - 1, 10).data().toString(), Q(u8"ゼルク１"));
  EXPECT_EQ(p->grid()->model()->index(derby - 1, 13).data().toString().trimmed(), Q(u8"騎手一"));
  DoubleClick(p, derby, 13);
  test::Settle(s.window());
  TfmKCData* jockey = Shown<TfmKCData>(s);
  ASSERT_NE(jockey, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  jockey->close();
  test::Settle(s.window());
  w->ShowWindow();
  const size_t said = messenger_.texts().size();
  DoubleClick(p, derby, 10);
  test::Settle(s.window());
  bool horseShown = false;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList())
    horseShown = horseShown || sub->widget()->objectName() == QStringLiteral("fmDUMA");
  EXPECT_TRUE(horseShown);
  EXPECT_EQ(messenger_.texts().size(), said);

  // Next Saturday: no results, no special registrations; then with them.
  w->ShowWindow();
  DoubleClick(p, RowOf(p, 103), 2);
  ASSERT_GT(messenger_.texts().size(), said);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"この日の成績データは提供されていないか、未登録です."
                                          u8"\r\n\r\n日付あるいはデータを確認してください."));
  const std::filesystem::path tk = SjisToPath(TokuFilePath("240608"));
  std::filesystem::create_directories(tk.parent_path());
  std::ofstream(tk, std::ios::binary) << "x\r\n";
  messenger_.Script(Answer::kNo);
  DoubleClick(p, RowOf(p, 103), 2);
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"この日(近辺)の特別登録データがありますが、開きますか？"));

  // Esc closes it.
  w->ShowWindow();
  Press(p->grid(), Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_EQ(Shown<TfmSche>(s), nullptr);
}

TEST_F(TfmScheWindowTest, OpenedInMarchItCentresTheUpcomingRace) {
  clock_.Set(DateTime{2024, 3, 20, 10, 0, 0, 0});
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  // A race every Saturday and Sunday of the year: 23 March, the first not
  // before today, is row 23.
  std::vector<std::string> lines;
  for (int day = 0; day < 104; ++day) {
    const QDate date = QDate(2024, 1, 6).addDays(7 * (day / 2) + day % 2);
    const std::string id = date.toString(QStringLiteral("yyyyMMdd")).toStdString() + "060101";
    lines.push_back(test::ScheduleLine(id, {ScheFixtureRace{day + 1, SJ(u8"ゼルク"), 'C'}}));
  }
  test::StoreScheduleLines(lines);
  TfmSche* w = OpenSchedule(s);
  ASSERT_NE(w, nullptr);
  SchePanel* p = w->panel();
  ASSERT_EQ(p->list().Count(), 104);
  EXPECT_EQ(p->CurrentRow(), 23);
  EXPECT_EQ(p->list().AtRow(23)->raceId.substr(0, 8), "20240323");
  const int rowHeight = p->grid()->verticalHeader()->defaultSectionSize();
  const int visible = p->grid()->viewport()->height() / rowHeight;
  ASSERT_LT(visible, 44);
  EXPECT_EQ(p->TopRow(), 23 - visible / 2);
}

TEST_F(TfmScheWindowTest, TheVirtualCardMakerPicksAGradedRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreDerbyYear();
  QAction* item = s.window().findAction(QStringLiteral("mmVden"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(s.window());
  const std::vector<TfmVden*> makers = Windows<TfmVden>(s);
  ASSERT_EQ(makers.size(), 1u);
  TfmVden* maker = makers[0];
  auto* choose = maker->findChild<QPushButton*>(QStringLiteral("spbSelJusho"));
  ASSERT_NE(choose, nullptr);
  // Cancelled: nothing changes; then the derby picked with "OK".
  const std::string title = maker->maker().inputs.title;
  test::AnswerModal<TfmScheModal>(
      [](TfmScheModal* d) { d->findChild<QPushButton*>("btnCancel")->click(); });
  choose->click();
  EXPECT_EQ(maker->maker().inputs.title, title);
  QString caption;
  test::AnswerModal<TfmScheModal>([&caption](TfmScheModal* d) {
    caption = d->windowTitle();
    SchePanel* p = d->panel();
    EXPECT_FALSE(p->menuBar()->isVisibleTo(d));
    p->grid()->setCurrentIndex(p->grid()->model()->index(0, 2));
    d->findChild<QPushButton*>("btnOK")->click();
  });
  choose->click();
  test::Settle(s.window());
  EXPECT_EQ(caption, Q(u8"2024年 年間重賞スケジュール一覧"));
  const VdenInputs& in = maker->maker().inputs;
  EXPECT_EQ(in.title, SJ(u8"ゼルクダービー"));
  EXPECT_EQ(in.date, "240526");
  EXPECT_EQ(in.place, 4);  // 東京
  EXPECT_EQ(in.distance, 2400);
  EXPECT_EQ(in.cls, 11);  // Ｇ１
  EXPECT_EQ(in.edition, 91);
}

}  // namespace
}  // namespace zelq
