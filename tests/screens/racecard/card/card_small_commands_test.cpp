// The race card's small commands: the same graded race over ten years from
// the schedule files, the runners' past runs and the meeting's races handed
// to the race search, the colour base, the header copy and the commands
// whose screens are not built yet.
#include "screens/racecard/card/card_small_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "card_fixture.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_settings.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

constexpr const char* kSmallRaceId = "2024060205030211";  // 東京 3回2日 11R, 1600 m turf

class CardSmallCommandsTest : public test::VlmTest {
 protected:
  // A special race number of 0 stands for a race without one. It is set before record() is read,
  // since the menu entry is made from that text.
  void OpenRace(RaceCard& card, int specialRaceNo) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 3; ++n) lines.push_back(test::RunnerLineOf(test::CardSe(kSmallRaceId, '2', n).record()));
    JvRecordBuilder ra = test::CardRa(kSmallRaceId, '2', 3);
    ra.Set("TokuNum", specialRaceNo);
    test::OpenCard(card, day_, day_.Add(ra.record(), lines));
  }
  // The id has fourteen digits, date, place, meeting and day, because a schedule record describes
  // a whole day. The graded race goes into the first slot, index 0. A failed build is reported
  // with EXPECT, as ASSERT cannot be used in a function that returns a value.
  std::string Ys(const std::string& dayId, int specialRaceNo) {
    JvRecordBuilder b("YS");
    b.Header('3', "20240101").SetRaceId(dayId).SetAt("JyusyoTokuNum", 0, specialRaceNo)
        .SetAt("JyusyoGradeCD", 0, std::string("A"));
    EXPECT_TRUE(b.ok()) << b.error();
    return b.Take();
  }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }
  test::FakeRaceDay day_;
};

TEST_F(CardSmallCommandsTest, TheSameGradedRaceOverTheTenYearsBefore) {
  // 2014 to 2023: the race of 2013 is eleven years back, the one of 2024 this year's.
  ASSERT_TRUE(env_.vlm().EntJvYS({Ys("20230604050302", 77)}));
  ASSERT_TRUE(env_.vlm().EntJvYS({Ys("20150607050302", 77)}));
  ASSERT_TRUE(env_.vlm().EntJvYS({Ys("20140608050302", 77)}));
  ASSERT_TRUE(env_.vlm().EntJvYS({Ys("20130609050302", 77)}));
  ASSERT_TRUE(env_.vlm().EntJvYS({Ys("20240602050302", 77)}));
  // This one lies within the ten years but has number 78, so it must be left out by its number
  // alone.
  ASSERT_TRUE(env_.vlm().EntJvYS({Ys("20230611050304", 78)}));
  RaceCard card;
  OpenRace(card, 77);
  // Tags 0 to 2 ask for first place only, tag 3 for places 1 to 28. Tags 1 and 2 also limit the
  // search to this card's place, distance and track, and tag 2 differs from tag 1 only in item
  // 1001.
  const struct {
    int tag, finishTo, item;
    bool sameCourse;
  } cases[] = {{0, 1, 0, false}, {1, 1, 0, true}, {2, 1, 1001, true}, {3, 28, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    // Starting from true shows that the function itself clears the flag when it finds races.
    bool none = true;
    const std::optional<DispRaceSearchReq> req = GradeRaceSearch(card, c.tag, &none);
    ASSERT_TRUE(req.has_value());
    EXPECT_FALSE(none);
    const RaceSearchCond& s = req->cond;
    EXPECT_EQ(s.raceKeys, "20230604050302\r\n20150607050302\r\n20140608050302\r\n");
    EXPECT_EQ(s.listMode, 5);
    EXPECT_EQ(s.rangeKind, 6);
    EXPECT_EQ(s.finishFrom, 1);
    EXPECT_EQ(s.finishTo, c.finishTo);
    EXPECT_EQ(s.specialRaceNo, 77);
    // The schedule ids carry no race number, so the search is narrowed to races 7 to 12 instead.
    EXPECT_EQ(s.raceNumbers, (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(s.places, c.sameCourse ? std::vector<int>{5} : std::vector<int>{});
    EXPECT_EQ(s.distanceFrom, c.sameCourse ? 1600 : 0);
    EXPECT_EQ(s.trackCode, c.sameCourse ? 11 : 0);
    EXPECT_EQ(req->item, c.item);
    EXPECT_TRUE(req->runAtOnce);
  }
  // A number with no race in those years says so; a race without one does nothing.
  RaceCard other;
  OpenRace(other, 99);
  // Messages pile up over the whole test, so the checks compare with the count taken here.
  const size_t said = messages().size();
  EXPECT_FALSE(SearchSameGradedRace(other, 0));
  ASSERT_EQ(messages().size(), said + 1);
  EXPECT_EQ(messages().back(),
            SJ(u8"該当する重賞レースが見つかりませんでした.\r\n他の方法で検索すると見つかる場合もあります."));
  RaceCard plain;
  OpenRace(plain, 0);
  // Having no special race number is a different case from finding no race: there is no request,
  // yet the flag is cleared, and the command stays silent, so the count remains at said + 1.
  bool none = true;
  EXPECT_FALSE(GradeRaceSearch(plain, 0, &none).has_value());
  EXPECT_FALSE(none);
  EXPECT_FALSE(SearchSameGradedRace(plain, 0));
  EXPECT_EQ(messages().size(), said + 1);
}

TEST_F(CardSmallCommandsTest, AColourBaseOfZeroSnapsTo100WhenShared) {
  // With the shared setting on, 1 to 999 is taken over and stored, while 0 and 1000 fall back to
  // 100 without a repaint. With it off, the typed value stays on the card, even 0, and the stored
  // 120 is not touched.
  const struct {
    bool shared;
    int typed, shown, base, stored;
    bool repaint;
  } cases[] = {
      {true, 0, 100, 100, 100, false},    {true, 1000, 100, 100, 100, false},
      {true, 150, 150, 150, 150, true},   {true, 999, 999, 999, 999, true},
      {false, 0, 0, 0, 120, true},        {false, 150, 150, 150, 120, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.shared) + "/" + std::to_string(c.typed));
    RaceCardState& st = CardSettings();
    // The switch and the stored value are set before the card is built, because a new card takes
    // its colour base from them.
    st.WindowFlag2.SetOn(card_flag2::kKeepColourBase, c.shared);
    st.STColorV = 120;
    RaceCard card;
    const ColourBaseChange change = ColourBaseEdited(card, c.typed);
    EXPECT_EQ(change.position, c.shown);
    EXPECT_EQ(change.repaint, c.repaint);
    EXPECT_EQ(card.colourBase, c.base);
    EXPECT_EQ(st.STColorV, c.stored);
  }
}

TEST_F(CardSmallCommandsTest, PastRunsOfTheRunnersAndTheMeetingsRaces) {
  RaceCard card;
  OpenRace(card, 0);
  // Year, meeting and day are the same for every run, so only place, race and horse vary.
  // run("05", "10", "03") gives the key "0524241003": place 05, year 24, meeting 2, day 4, race
  // 10, horse 03.
  auto run = [](const char* place, const char* race, const char* horse) {
    OS_UD r;
    r.OSJyoCD = place;
    r.OSYear = "24";
    r.OSKai = '2';
    r.OSNichi = '4';
    r.OSRaceNum = race;
    r.OSUmaban = horse;
    r.OSStatus = kRunLoaded;
    return r;
  };
  // Runner 1: a local run among its first three, a fourth central one.
  card.runners[0].OURuns = {run("05", "10", "03"), run("44", "05", "01"), run("06", "11", "07"),
                            run("08", "09", "02"), MakeEndEntry()};
  card.runners[1].OURuns = {run("09", "01", "12"), MakeEndEntry()};
  // The end entry closes a list of runs; alone it means no past run, and this runner adds nothing
  // to the lists.
  card.runners[2].OURuns = {MakeEndEntry()};
  // The limit counts runs before the local ones are dropped. Runner 1's first three are at 05, 44
  // and 06; 44 falls out and 08 does not move up, so two keys remain.
  const PastRunLists three = RunnerPastRunLists(card, 3);
  EXPECT_EQ(three.keys, "0524241003\r\n0624241107\r\n0924240112\r\n");
  // A limit of 0 takes all runs, which brings in the one at 08, but the local one at 44 is still
  // left out.
  const PastRunLists all = RunnerPastRunLists(card, 0);
  EXPECT_EQ(all.keys, "0524241003\r\n0624241107\r\n0824240902\r\n0924240112\r\n");
  // A pair is 28 characters: the past run's key (10), this card's race id (16) and the runner's
  // number (2).
  EXPECT_EQ(all.pairs.substr(0, 28), "05242410032024060205030211" + std::string("01"));
  const std::string desc = all.texts.substr(0, all.texts.find("\r\n"));
  // After the past run's key comes the card's own race and runner: 11R over 1600 m, although the
  // past run was race 10.
  EXPECT_EQ(desc, "0524241003" + SJ(u8"東京2 11R 短縮名0      芝1600  1番 騎手1    57.0"));

  const DispRaceSearchReq course = RunnersSameCourseSearch(card, all);
  EXPECT_EQ(course.cond.listMode, 5);
  EXPECT_EQ(course.cond.rangeKind, 6);
  EXPECT_EQ(course.cond.finishTo, 28);
  EXPECT_EQ(course.cond.places, std::vector<int>{5});
  EXPECT_EQ(course.cond.distanceFrom, 1600);
  EXPECT_EQ(course.cond.raceKeyPairs, all.pairs);
  EXPECT_EQ(course.item, 3);

  for (int tag : {0, 1}) {
    const DispRaceSearchReq m = MeetingRacesSearch(card, tag);
    // The key stops after the meeting, place 05, year 24, meeting 3, so it covers all its days.
    // Tag 0 asks for winners and tag 1 for places 1 to 28.
    EXPECT_EQ(m.cond.raceKeys, "05243\r\n");
    EXPECT_EQ(m.cond.finishTo, tag == 0 ? 1 : 28);
    EXPECT_EQ(m.item, 0);
  }
}

TEST_F(CardSmallCommandsTest, HeaderCopyAndTheScreensNotBuiltYet) {
  RaceCard card;
  OpenRace(card, 0);
  const CardHeaderView& p = card.panels;
  // The weather and going as their panels show them; a hidden panel adds nothing.
  card.going.weather = {true, SJ(u8"晴"), false, false, {}};
  card.going.going = {true, SJ(u8"稍"), true, false, {}};
  const std::string head = p.date + " " + p.meeting + " " + p.fieldSize + " " + p.time + " ";
  const std::string body = p.raceNo + " " + (p.titleVisible ? p.title + "\r\n" : "") + p.classText + " " + p.distance + " ";
  EXPECT_EQ(CardUpperText(card), head + SJ(u8"晴") + "\r\n" + body + SJ(u8"稍") + "\r\n");
  // The text 晴 is still set; the visible flag alone decides whether it is copied. The space before
  // it and the line break stay.
  card.going.weather.visible = false;
  EXPECT_EQ(CardUpperText(card), head + "\r\n" + body + SJ(u8"稍") + "\r\n");
  card.going = {};
  EXPECT_EQ(CardUpperText(card), head + "\r\n" + body + "\r\n");
  // The record list is not built: one message, and no second one.
  size_t said = messages().size();
  // No handler for the record search is set yet at this point, so this check has to come before
  // the Set below.
  EXPECT_FALSE(OpenRecordRace(card));
  EXPECT_EQ(messages().size(), said + 1);
  // Through the record list: none found, then a race the results cannot show.
  std::string found;
  Vlm().Screens().Set<FindRecordRaceReq>([&](const FindRecordRaceReq& r, const OpenContext&) {
    EXPECT_EQ(r.raceId, kSmallRaceId);
    EXPECT_EQ(r.distance, 1600);
    return found;
  });
  std::vector<DispRaceResultReq> opened;
  Vlm().Screens().Set<DispRaceResultReq>([&](const DispRaceResultReq& r, const OpenContext&) {
    opened.push_back(r);
    return false;
  });
  EXPECT_FALSE(OpenRecordRace(card));
  EXPECT_EQ(messages().back(), SJ(u8"本レースより前の当コースのレコードを記録したレースの成績は見つかりません"));
  found = "2021053005020111";
  EXPECT_FALSE(OpenRecordRace(card));
  ASSERT_EQ(opened.size(), 1u);
  // The id is rebuilt as place 05, year 21, meeting 2, day 1 and race 11. The last two digits, the
  // horse number in a past run's key, are 00 here, and the date travels separately as mmdd.
  EXPECT_EQ(opened[0].raceKey, "0521211100");
  EXPECT_EQ(opened[0].mmdd, "0530");
  EXPECT_EQ(messages().back(), SJ(u8"該当するレースのデータがありません．[2021年2回東京1日目11R]"));
  // Runners without horse data.
  RaceCard bare;
  // The card is filled by hand with two empty runners and never opened. Each of the three commands
  // has to refuse with one message of its own.
  bare.runnerCount = 2;
  bare.runners.assign(2, O_UD{});
  said = messages().size();
  EXPECT_FALSE(SendRunnersToSuma(bare));
  EXPECT_FALSE(OpenAllSiblings(bare));
  EXPECT_FALSE(OpenAllSiresOffspring(bare));
  ASSERT_EQ(messages().size(), said + 3);
  EXPECT_EQ(messages().back(), SJ(u8"有効な馬データがありません"));
}

}  // namespace
}  // namespace zelq
