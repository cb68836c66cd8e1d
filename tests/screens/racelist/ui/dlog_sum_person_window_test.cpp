// The tallies by horse and by jockey and trainer pair in a started program
// over a generated season: the race card's "出走馬の同コース成績をレース検索で
// 一覧(馬別集計)" shows one group per runner that ran the card's course, each
// with the runs the season's records hold; a double click on a horse opens
// its data; the results window's "全馬と同じ騎手・調教師組み合せ一括戦歴"
// shows the pairs.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <map>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_sum_grid_cells.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/ui/results_window.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

// A name without its trailing half- and full-width blanks.
std::string NameOf(std::string_view text) {
  std::string s(text);
  const std::string wide = SJ(u8"　");
  for (;;) {
    if (!s.empty() && s.back() == ' ') {
      s.pop_back();
    } else if (s.size() >= 2 && s.compare(s.size() - 2, 2, wide) == 0) {
      s.resize(s.size() - 2);
    } else {
      return s;
    }
  }
}

class DlogSumPersonWindowTest : public test::SessionFixture {
 protected:
  struct Race {
    std::string place;
    int distance = 0, trackCode = 0;
  };
  struct Run {
    std::string raceId, horse, name;
    int kakutei = 0, abnormal = 0;
  };
  // The generated season stored through the store's writers, and its
  // final races and runs.
  void StoreSeason(TVLM& v) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2023);
    ASSERT_EQ(season.problem, "");
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        if (f.kind == "RA") {
          const jv::RaView ra(r);
          if (ra.Char(jv::Ra::DataKubun) != '7') return;
          Race& race = races_[std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum))];
          race.place = std::string(ra.Span(jv::Ra::JyoCD, jv::Ra::JyoCD));
          race.distance = ra.Int(jv::Ra::Kyori);
          race.trackCode = ra.Int(jv::Ra::TrackCD);
        } else if (f.kind == "SE") {
          const jv::SeView se(r);
          if (se.Char(jv::Se::DataKubun) != '7') return;
          runs_.push_back({std::string(se.Span(jv::Se::Year, jv::Se::RaceNum)),
                           std::string(se.Span(jv::Se::KettoNum, jv::Se::KettoNum)),
                           NameOf(se.Span(jv::Se::Bamei, jv::Se::Bamei)), se.Int(jv::Se::KakuteiJyuni),
                           se.Int(jv::Se::IJyoCD)});
        }
      });
    }
    batched.Finish();
    v.CloseStoreFiles();
  }
  // The card of the first race of the newest day, through "出馬表" and the menu.
  TMden* OpenNewestCard(AppSession& s) {
    test::AnswerModal<QDialog>([](QDialog* d) {
      test::ChooseLine(d, 0);
      d->accept();
    });
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
    if (menus.size() != 1 || !menus[0]->core().OpenRaceCard(0, 0)) return nullptr;
    test::Settle(s.window());
    const std::vector<TMden*> cards = Windows<TMden>(s);
    return cards.size() == 1 ? cards[0] : nullptr;
  }
  // The season's runs of the runners of race `raceId` on its course before
  // its day, by horse name: those that finished (a scratched run counts
  // nowhere).
  std::map<std::string, int64_t> SameCourseRuns(const std::string& raceId) {
    std::map<std::string, int64_t> out;
    const Race course = races_[raceId];
    for (const Run& runner : runs_) {
      if (runner.raceId != raceId) continue;
      for (const Run& r : runs_) {
        const Race& race = races_[r.raceId];
        if (r.horse != runner.horse || r.raceId.substr(0, 8) >= raceId.substr(0, 8) || race.place != course.place ||
            race.distance != course.distance || race.trackCode != course.trackCode) {
          continue;
        }
        if (r.kakutei >= 1 && r.kakutei <= 28 && (r.abnormal < 1 || r.abnormal > 3)) ++out[r.name];
      }
    }
    return out;
  }
  static TfmDlog* NewSearch(AppSession& s, const QList<QMdiSubWindow*>& before) {
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmDlog*>(sub); w != nullptr && !before.contains(sub)) return w;
    }
    return nullptr;
  }
  std::map<std::string, Race> races_;
  std::vector<Run> runs_;
};

TEST_F(DlogSumPersonWindowTest, TheRunnersOnTheCardsCourseAndThePairsOfAResult) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  TMden* card = OpenNewestCard(s);
  ASSERT_NE(card, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  // The first race of the day one of whose runners ran its course before.
  std::string raceId;
  std::map<std::string, int64_t> expected;
  for (int tries = 0; tries < 40 && expected.empty(); ++tries) {
    if (tries > 0) Press(card->grid(), Qt::Key_PageDown);
    raceId = card->card().header.RaceId();
    ASSERT_TRUE(races_.contains(raceId)) << raceId;
    expected = SameCourseRuns(raceId);
  }
  ASSERT_FALSE(expected.empty()) << "no runner of the card ran its course before";

  // "検索(&S)" > "出走馬の同コース成績をレース検索で一覧(馬別集計)".
  QList<QMdiSubWindow*> before = s.window().mdiArea()->subWindowList();
  QAction* sameCourse = card->findChild<QAction*>(QStringLiteral("mmDlogRace2"));
  ASSERT_NE(sameCourse, nullptr);
  sameCourse->trigger();
  test::Settle(s.window());
  TfmDlog* w = NewSearch(s, before);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  ASSERT_EQ(e.kind, 3);
  ASSERT_FALSE(view->isHidden());
  std::map<std::string, int64_t> shown;
  for (const TDLDosu& g : e.groups) {
    if (g.Runs() > 0) shown[NameOf(g.key.substr(1))] = g.Runs();
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(view->grid()->rowCount(), static_cast<int>(e.groups.size()));
  // The horse statistics under the grid.
  const auto* totals = view->findChild<QLabel*>(QStringLiteral("plHorseTotals"));
  ASSERT_NE(totals, nullptr);
  EXPECT_FALSE(totals->isHidden());
  EXPECT_TRUE(totals->text().startsWith(Q(u8"出走頭数  ") + QString::number(e.groups.size()) + Q(u8" 頭")))
      << totals->text().toStdString();

  // A double click on a horse opens its data (or says that screen is not built).
  before = s.window().mdiArea()->subWindowList();
  const size_t said = messenger_.texts().size();
  view->dgDlog3DblClick(0, 1);
  test::Settle(s.window());
  const bool opened = s.window().mdiArea()->subWindowList().size() == before.size() + 1;
  const bool told = messenger_.texts().size() == said + 1 &&
                    messenger_.texts().back() == SJ(u8"「馬データ」の画面はまだ作られていません");
  EXPECT_TRUE(opened || told);
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (!before.contains(sub)) sub->close();
  }
  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
  test::Settle(s.window());

  // The results of the card's race: "全馬と同じ騎手・調教師組み合せ一括戦歴"
  // after the condition dialog and the range dialog, both taken as they stand.
  card->grid()->setFocus();
  Press(card->grid(), Qt::Key_F9);
  test::Settle(s.window());
  const std::vector<TfmDsei*> open = Windows<TfmDsei>(s);
  ASSERT_EQ(open.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  QAction* pairs = open[0]->findChild<QAction*>(QStringLiteral("mmDlogPair"));
  ASSERT_NE(pairs, nullptr);
  test::AnswerModal<TfmSrDlog>([](TfmSrDlog* d) {
    test::AnswerModal<TfmDlogS1>([](TfmDlogS1* r) { r->ExecuteClick(); });
    d->AcceptClick();
  });
  before = s.window().mdiArea()->subWindowList();
  messenger_.set_fallback(Answer::kYes);  // go on over gaps between meetings
  pairs->trigger();
  test::Settle(s.window());
  w = NewSearch(s, before);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->search().Rows.empty());
  EXPECT_EQ(w->sumView()->engine().kind, 45);
  // One group per pair listed, each key the two five-digit codes.
  std::map<std::string, int64_t> byPair;
  for (const OS_UD& r : w->search().Rows) {
    if (r.OSIjyo < 1 || r.OSIjyo > 3) ++byPair[StrFormat("%5.5d%5.5d", r.OSKisi.KCCode, r.OSChok.KCCode)];
  }
  std::map<std::string, int64_t> groups;
  for (const TDLDosu& g : w->sumView()->engine().groups) {
    if (g.Runs() > 0) groups[g.key] = g.Runs();
  }
  EXPECT_EQ(groups, byPair);
  // The key column draws both names, the jockey's and the trainer's, as the
  // runner records name them.
  const TDLDosu& first = w->sumView()->engine().groups.front();
  std::string jockey, trainer;
  for (const OS_UD& r : w->search().Rows) {
    if (StrFormat("%5.5d%5.5d", r.OSKisi.KCCode, r.OSChok.KCCode) != first.key) continue;
    jockey = NameOf(r.OSKisi.KCName.view());
    trainer = NameOf(r.OSChok.KCName.view());
  }
  int keyColumn = -1;
  for (int c = 0; c < static_cast<int>(w->sumView()->columnItems().size()); ++c) {
    if (w->sumView()->columnItems()[static_cast<size_t>(c)] == 1) keyColumn = c;
  }
  ASSERT_GE(keyColumn, 0);
  const SumGridCell key = SumGroupCell(w->sumView()->gridData(), keyColumn, 1, false);
  EXPECT_EQ(key.text, std::string(kSumPass));
  ASSERT_EQ(key.parts.size(), 3u);
  EXPECT_EQ(key.parts[0].text, jockey);
  EXPECT_EQ(key.parts[2].text, trainer);
  EXPECT_EQ(key.parts[2].unit, 10);
  w->search().Rows.clear();
  w->CloseWindow();
  test::Settle(s.window());
}

}  // namespace
}  // namespace zelq
