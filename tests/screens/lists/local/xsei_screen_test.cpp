// The local results screen without widgets: the openers of each mode and
// their fall-backs, the list steps, the authority page, the bookmark and
// the grid's double click.
#include "screens/lists/local/xsei_screen.h"

#include <gtest/gtest.h>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "xsei_local_race_fixture.h"
#include "store/kc_fixtures.h"
#include "support/fake_launcher.h"
#include "support/test_vlm.h"
#include "userdata/bookmarks.h"

namespace zelq {
namespace xsei_screen_test {
namespace {

using test::LocalRaceSpec;
using test::LocalRunnerSpec;

class XseiScreenTest : public test::KCTest {
 protected:
  // The chooser answers with the template of `choice`.
  void Choose(std::string choice) {
    choice_ = std::move(choice);
    if (installed_) return;
    installed_ = vlm().Screens().Set<ChooseLocalPlaceYearReq>(
        [this](const ChooseLocalPlaceYearReq& r, const OpenContext&) {
          askedYears.push_back(r.year);
          return choice_;
        });
  }
  std::vector<int> askedYears;
  std::string choice_;
  bool installed_ = false;
};

TEST_F(XseiScreenTest, PlaceModeListsTheYearAndStepsWithinIt) {
  test::StoreLocalRace(vlm(), {.id = "2023050344030211", .ryaku = SJ(u8"Ａ")});
  test::StoreLocalRace(vlm(), {.id = "2023061244040101", .ryaku = SJ(u8"Ｂ")});
  test::StoreLocalRace(vlm(), {.id = "2023061244040102", .ryaku = SJ(u8"Ｃ")});
  Choose("2023010144010101");
  XseiScreen s;
  ASSERT_TRUE(s.OpenByPlace());
  EXPECT_EQ(askedYears, std::vector<int>{2024});  // nothing shown yet: this year
  ASSERT_EQ(s.List(0).Count(), 3);
  // The latest race is shown.
  EXPECT_EQ(s.GetRaceId(), "2023061244040102");
  EXPECT_EQ(s.placeLabel, SJ(u8"大井"));
  EXPECT_FALSE(s.CanNext(0));
  EXPECT_FALSE(s.PageStep(1));  // Page Down on the last race
  EXPECT_EQ(s.GetRaceId(), "2023061244040102");
  ASSERT_TRUE(s.PageStep(-1));
  ASSERT_TRUE(s.PageStep(-1));
  EXPECT_EQ(s.GetRaceId(), "2023050344030211");
  EXPECT_FALSE(s.CanBack(0));
  EXPECT_FALSE(s.PageStep(-1));  // Page Up on the first race
  EXPECT_EQ(s.GetRaceId(), "2023050344030211");
  // "他場・年" asks again on the year shown; a cancelled chooser keeps all.
  Choose("");
  EXPECT_FALSE(s.OtherPlace());
  EXPECT_EQ(askedYears.back(), 2023);
  EXPECT_EQ(s.List(0).Count(), 3);
}

// Each case in a program state of its own.
TEST(XseiScreenMonthTest, MonthModeFallsBackToTheLastMonthAndToLastYear) {
  struct Case {
    const char* what;
    std::vector<std::string> races;
    const char* shown;  // empty: the opener fails
  };
  const Case cases[] = {
      // Today is 2024-06-01: June has none, the last month with races is March.
      {"this year",
       {"2024010344010101", "2024032044030101", "2024031044020105"},
       "2024032044030101"},
      // Nothing this year: 31 December of last year, its last month.
      {"last year", {"2023111044020101", "2022121044020101"}, "2023111044020101"},
      {"no data", {}, ""},
  };
  for (const Case& c : cases) {
    test::TestVlm env;
    for (const std::string& id : c.races) test::StoreLocalRace(env.vlm(), {.id = id});
    XseiScreen s;
    EXPECT_EQ(s.OpenByMonth(), std::string(c.shown) != "") << c.what;
    EXPECT_EQ(s.GetRaceId(), c.shown) << c.what;
  }
  EXPECT_EQ(XseiScreen::NotFoundText(), SJ(u8"該当する地方成績データがありません"));
  EXPECT_EQ(XseiScreen::NotFoundText("2023050344030211"),
            SJ(u8"該当する地方成績データがありません") + "\r\n\r\n2023050344030211");
}

TEST_F(XseiScreenTest, MonthOfADateSelectsItsDayAndTheMonthBox) {
  test::StoreLocalRace(vlm(), {.id = "2023050344030211"});
  test::StoreLocalRace(vlm(), {.id = "2023051044040101"});
  test::StoreLocalRace(vlm(), {.id = "2023071044040101"});
  XseiScreen s;
  ASSERT_TRUE(s.OpenMonthOfDate("230503"));
  EXPECT_EQ(s.GetRaceId(), "2023050344030211");
  ASSERT_EQ(s.months().size(), 2u);
  EXPECT_EQ(s.monthItem(), 0);
  // A month without files: the last month with races.
  ASSERT_TRUE(s.OpenMonthOfDate("230612"));
  EXPECT_EQ(s.GetRaceId(), "2023071044040101");
  // The busy flag stops a second fill.
  s.busy = true;
  EXPECT_FALSE(s.LoadMonthList("230503"));
}

TEST_F(XseiScreenTest, GradedListsRetryLastYearAndFilter) {
  test::StoreLocalRace(vlm(), {.id = "2023050344030211", .name = SJ(u8"中央交流特別")});
  test::StoreLocalRace(vlm(), {.id = "2024050344030211", .name = SJ(u8"普通のレース")});
  XseiScreen s;
  ASSERT_TRUE(s.OpenGraded(2));  // 交流
  EXPECT_EQ(s.gradedYear, 2023);
  EXPECT_EQ(s.GetRaceId(), "2023050344030211");
  EXPECT_EQ(s.NodeText(), SJ(u8"地方競馬成績(交流レースのみ)"));
  EXPECT_EQ(s.GradedTopText(), SJ(u8"年 交流レース"));
  XseiScreen g;
  EXPECT_FALSE(g.OpenGraded(0));  // 重賞: none in either year
  EXPECT_EQ(g.NodeText(), SJ(u8"地方競馬成績(重賞レースのみ)"));
  // "他場・年" only in place mode.
  Choose("2023010144010101");
  EXPECT_FALSE(s.OtherPlace());
  EXPECT_TRUE(askedYears.empty());
}

TEST_F(XseiScreenTest, AuthorityPageOfTheRace) {
  test::FakeLauncher launcher;
  struct Case {
    const char* id;
    bool searchable;
  };
  for (const Case& c : {Case{"2023050344030211", true}, Case{"2023050349030211", false},
                        Case{"2023050359030211", false}}) {
    test::StoreLocalRace(vlm(), {.id = c.id});
    XseiScreen s;
    ASSERT_TRUE(s.OpenRace(c.id)) << c.id;
    s.OpenAuthorityPage();
    EXPECT_EQ(!s.AuthorityQuery().empty(), c.searchable) << c.id;
  }
  ASSERT_EQ(launcher.urls.size(), 1u);
  EXPECT_NE(launcher.urls[0].find("/KeibaWeb/TodayRaceInfo/RaceMarkTable?k_raceDate=2023%2F05%2F03"
                                  "&k_raceNo=11&k_babaCode=" +
                                  std::to_string(LocalRacingSiteCodeAll("44"))),
            std::string::npos);
  ASSERT_EQ(env_.messenger().texts().size(), 2u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"このレースの検索はできません"));
}

TEST_F(XseiScreenTest, SingleRaceBookmarkAndDoubleClicks) {
  test::KCPerson jockey;
  jockey.code = 5;
  jockey.shortName = SJ(u8"浜田達");
  ASSERT_TRUE(vlm().EntJvKS(test::KSRecord(jockey)));
  vlm().LoadKisiTable();
  const std::string id = "2023050344030211";
  test::StoreLocalRace(vlm(), {.id = id, .name = SJ(u8"羽田盃")});
  test::StoreLocalRunner(vlm(), {.id = id,
                                 .umaban = 1,
                                 .name = SJ(u8"ウマ　ワン"),
                                 .kakutei = 1,
                                 .kisiCode = 5,
                                 .chokCode = 0});
  XseiScreen s;
  EXPECT_FALSE(s.OpenRace("2023050344030212"));
  ASSERT_TRUE(s.OpenRace(id));
  EXPECT_EQ(s.listMode(), 0);

  EXPECT_FALSE(s.HasBookmark());
  s.SetBookmark(true);
  EXPECT_TRUE(s.HasBookmark());
  EXPECT_GE(FindBookMark(1, id), 0);
  s.SetBookmark(false);
  EXPECT_FALSE(s.HasBookmark());
  EXPECT_EQ(XseiScreen::CornerOrderText(), SJ(u8"コーナー順位のデータがありません"));

  std::vector<std::string> opened;
  vlm().Screens().Set<DispKisiDataReq>([&](const DispKisiDataReq& r, const OpenContext&) {
    opened.push_back("kisi " + std::to_string(r.person.KCCode));
    return true;
  });
  vlm().Screens().Set<DispSankuUmaReq>([&](const DispSankuUmaReq& r, const OpenContext&) {
    opened.push_back("sanku " + r.horseKey);
    return true;
  });
  s.OpenCell(13, 1, {});  // owner: nothing
  s.OpenCell(7, 1, {});   // jockey
  s.OpenCell(3, 1, {});   // horse: not in the master, from its offspring data
  s.OpenCell(3, 2, {});   // no runner in row 2
  s.OpenCell(12, 1, {});  // trainer code 0: nothing
  EXPECT_EQ(opened, (std::vector<std::string>{"kisi 5", "sanku 19100001"}));
  const XseiScreen::PopupCaptions c = s.Captions(1);
  EXPECT_EQ(c.horse, SJ(u8"ウマ  ワン の馬データ"));
  EXPECT_EQ(c.web, SJ(u8"ウマ  ワン をNARのホームページで検索"));
  EXPECT_EQ(c.jockey, SJ(u8"浜田達 の騎手データ"));
  EXPECT_EQ(c.trainer, "");
  EXPECT_EQ(s.Captions(2).horse, "");
}

}  // namespace
}  // namespace xsei_screen_test
}  // namespace zelq
