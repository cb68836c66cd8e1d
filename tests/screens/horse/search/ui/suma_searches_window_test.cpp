// The horse list's new searches in a started program: a generated card's
// runners sent to the horse search make a virtual race card of all of them,
// and their last two central races reach the race search in list order.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/racecard/virtual/ui/vden_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/racecard/virtual/vden_maker.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

// The race lists handed to the race search, recorded in its place.
std::vector<std::string>& HandedRaceLists() {
  static std::vector<std::string> lists;
  return lists;
}

// The program's screens, with the race search's list request recorded.
void ScreensWithRecordedRaceList(ScreenRegistry& registry) {
  registry.Set<DispRaceListDlogReq>([](const DispRaceListDlogReq& r, const OpenContext&) {
    HandedRaceLists().push_back(r.keys);
    return true;
  });
  RegisterScreens(registry);
}

class SumaSearchesWindowTest : public test::SessionFixture {
 protected:
  // The runners of the first race of the newest day of a small generated
  // season (horses with runs behind them) in a new horse search window.
  TfmSuma* OpenRunners(AppSession& s) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
    EXPECT_TRUE(season.problem.empty()) << season.problem;
    test::BatchedRecords batched(s.vlm());
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    }
    batched.Finish();
    s.vlm().CloseStoreFiles();
    test::AnswerModal<QDialog>([](QDialog* d) {
      test::ChooseLine(d, 0);
      d->accept();
    });
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(s);
    if (menus.size() != 1 || !menus[0]->core().OpenRaceCard(0, 0)) return nullptr;
    QApplication::processEvents();
    const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
    if (cards.size() != 1) return nullptr;
    TMden* card = cards[0];
    card->findChild<QAction*>("mmSuma")->trigger();
    test::Settle(s.window());
    TfmSuma* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSuma*>(sub)) found = w;
    }
    return found;
  }
  static void StoreRun(AppSession& s, const std::string& key, const std::string& race, int horse) {
    devtools::JvRecordBuilder se("SE");
    se.Header('7', "20231218").SetRaceId(race).Set("Umaban", horse).Set("KettoNum", "20" + key);
    ASSERT_TRUE(se.ok()) << se.error();
    ASSERT_TRUE(s.vlm().UpdateJvURIX(se.Take())) << key;
  }
  std::string LastSaid() const { return messenger_.texts().empty() ? std::string() : messenger_.texts().back(); }
};

TEST_F(SumaSearchesWindowTest, AVirtualCardOfAllListedHorsesOpensTheMaker) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = OpenRunners(s);
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->list().count(), 2);
  std::vector<std::string> keys;
  for (int row = 1; row <= w->list().count(); ++row) {
    keys.emplace_back(w->list().Horses[static_cast<size_t>(w->list().RowToIndex(row))].UXCode.view());
  }

  QAction* make = w->findChild<QAction*>("mmMakeVDen");
  ASSERT_NE(make, nullptr);
  EXPECT_EQ(make->text(), Q(u8"全馬で仮想出馬表を作成する"));
  make->trigger();
  test::Settle(s.window());
  const std::vector<TfmVden*> makers = test::ChildWindows<TfmVden>(s);
  ASSERT_EQ(makers.size(), 1u) << LastSaid();
  std::vector<std::string> listed;
  for (const VirtualCardEntry& e : makers[0]->maker().entries) listed.emplace_back(e.horse.UXCode.view());
  EXPECT_EQ(listed, keys);

  // The marked ones only: none marked is said.
  w->findChild<QAction*>("mmMakeVDenMark")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(LastSaid(), SJ(u8"有効な馬がいません"));
  EXPECT_EQ(test::ChildWindows<TfmVden>(s).size(), 1u);
}

TEST_F(SumaSearchesWindowTest, TheLastTwoCentralRacesOfEachHorseGoToTheRaceSearch) {
  HandedRaceLists().clear();
  AppSession s(clock_, ScreensWithRecordedRaceList, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = OpenRunners(s);
  ASSERT_NE(w, nullptr);
  // A later central run of every horse, and for the first a local run after
  // it, as registration stores runner records.
  const std::vector<TXuma>& horses = w->list().Horses;
  for (size_t i = 0; i < horses.size(); ++i) {
    const std::string key(horses[i].UXCode.view());
    StoreRun(s, key, "2023120905010101", static_cast<int>(i) + 1);
    if (i == 0) StoreRun(s, key, "2023121730010101", 1);
  }
  // The stored histories, newest first, the central races of the first two
  // each, in list order.
  std::string expected;
  size_t withTwo = 0;
  for (const TXuma& h : w->list().Horses) {
    std::string ids;
    s.vlm().GetUmaRaceKeys(h.UXCode.view(), ids);
    if (ids.size() >= 36) ++withTwo;
    for (size_t at = 0; at < std::min<size_t>(ids.size(), 36); at += 18) {
      const std::string id = ids.substr(at, 18);
      const int place = StrToIntZ(PartOf(id, race_id::Place));
      if (place >= 1 && place <= 10) expected += id + "\r\n";
    }
  }
  ASSERT_GT(withTwo, 0u);
  EXPECT_TRUE(expected.starts_with("202312090501010101\r\n")) << expected;
  EXPECT_EQ(expected.find("2023121730"), std::string::npos);

  QString title;
  test::AnswerModal<QDialog>([&title](QDialog* d) {
    title = d->windowTitle();
    d->findChild<QLineEdit*>("edInput")->setText(QStringLiteral("2"));
    d->accept();
  });
  QAction* races = w->findChild<QAction*>("mmDispRaces0");
  ASSERT_NE(races, nullptr);
  EXPECT_EQ(races->text(), Q(u8"近～走一覧"));
  races->trigger();
  test::Settle(s.window());
  EXPECT_EQ(title, Q(u8"～走入力"));
  ASSERT_EQ(HandedRaceLists().size(), 1u) << LastSaid();
  EXPECT_EQ(HandedRaceLists()[0], expected);
  EXPECT_TRUE(w->isEnabled());
  HandedRaceLists().clear();
}

}  // namespace
}  // namespace zelq
