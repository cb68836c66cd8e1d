// Which person and horse items the day summary's grid pop-up offers on a
// cell, and the text of the day's person analysis.
#include "screens/daysummary/dsum_popup.h"

#include <gtest/gtest.h>

#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/daysummary/dsum_data.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TDsumData PopupRace() {
  TDsumData e;
  e.TopHorses[0].UXName = SJ(u8"アカ　ホシ");
  e.TopHorses[1].UXName = SJ(u8"アオ");
  e.TopHorses[2].UXName = SJ(u8"キ");
  e.Jockeys[0].KCCode = 1234;
  e.Jockeys[0].KCName = SJ(u8"武田");
  e.Jockeys[1].KCCode = 0;
  e.Trainers[2].KCCode = 77;
  e.Trainers[2].KCName = SJ(u8"藤沢");
  return e;
}

TEST(DsumPopupTest, OffersThePersonAndHorseItemsOfTheCell) {
  struct Case {
    int tab, c;
    int personTag, finisher;
    bool check;
  };
  const Case cases[] = {
      {3, 0, 0, 0, false},  {3, 4, 0, 0, false},  {3, 1, -1, 0, false}, {3, 6, 1, 0, false},
      {3, 10, 1, 0, false}, {3, 11, -1, 0, false}, {6, 4, 0, 1, true},   {6, 5, 1, 1, true},
      {6, 0, -1, 1, true},  {2, 0, -1, 1, true},   {2, 5, -1, 2, true},  {2, 11, -1, 3, true},
      {2, 12, -1, 0, false}, {4, 2, -1, 2, false}, {4, 10, -1, 3, false}, {4, 12, -1, 0, false},
      {0, 3, -1, 0, false},
  };
  const TDsumData e = PopupRace();
  for (const Case& k : cases) {
    const DsumPopup p = DsumPopupFor(e, k.tab, k.c, "x");
    EXPECT_EQ(p.personTag, k.personTag) << k.tab << "/" << k.c;
    EXPECT_EQ(p.finisher, k.finisher) << k.tab << "/" << k.c;
    EXPECT_EQ(p.checkItem, k.check) << k.tab << "/" << k.c;
  }
  // An empty cell offers nothing but the fixed items.
  const DsumPopup none = DsumPopupFor(e, 3, 0, "");
  EXPECT_EQ(none.personTag, -1);
  EXPECT_EQ(none.finisher, 0);
  // The full-width blank of a name becomes two blanks; the padding goes.
  EXPECT_EQ(DsumPopupFor(e, 6, 0, "x").horseName, SJ(u8"アカ") + "  " + SJ(u8"ホシ"));
}

TEST(DsumPopupTest, PersonTextIsTheShortNameAndTheFiveDigitCode) {
  const TDsumData e = PopupRace();
  const DsumPersonText jockey = DsumSamePersonText(e, 3, 0, 0);
  EXPECT_EQ(jockey.kind, 1);
  EXPECT_EQ(jockey.text.substr(jockey.text.size() - 5), "01234");
  EXPECT_EQ(jockey.text.substr(0, 4), SJ(u8"武田"));
  // A jockey without a code gives no text.
  EXPECT_TRUE(DsumSamePersonText(e, 3, 2, 0).text.empty());
  const DsumPersonText trainer = DsumSamePersonText(e, 3, 10, 1);
  EXPECT_EQ(trainer.kind, 3);
  EXPECT_EQ(trainer.text.substr(trainer.text.size() - 5), "00077");
  // Tab 6 takes the winner's trainer, who has no code here.
  EXPECT_TRUE(DsumSamePersonText(e, 6, 5, 1).text.empty());
  EXPECT_EQ(DsumCheckFinisher(2, 9), 3);
  EXPECT_EQ(DsumCheckFinisher(6, 4), 1);
}

TEST(DsumPopupTest, NameColumnsAreTheOnesToDrag) {
  struct Case {
    int tab, c;
    bool name;
  };
  const Case cases[] = {{2, 1, true}, {2, 5, true}, {2, 9, true}, {2, 0, false}, {2, 13, false},
                        {3, 0, true}, {3, 11, true}, {3, 12, false}, {4, 4, true}, {4, 6, false},
                        {6, 0, true}, {6, 4, true}, {6, 5, true}, {6, 1, false}, {0, 1, false},
                        {3, -1, false}};
  for (const Case& k : cases) EXPECT_EQ(DsumIsNameColumn(k.tab, k.c), k.name) << k.tab << "/" << k.c;
}

TEST(DsumPopupTest, RaceVideoAndCourseOfTheRow) {
  test::TestVlm env;
  TDsumData e;
  e.RaceKey = RaceIdToRaceKey("2024060205030111");
  e.StartTime = "1540";
  e.Distance = 1600;
  e.TrackCode = 11;
  EXPECT_EQ(DsumRaceId(e, "20240602"), "2024060205030111");
  EXPECT_EQ(DsumCourseKey(e, "20240602"), "2024060205160011");
  EXPECT_EQ(DsumCourseKey(e, "2024"), "");
  // The video is there from 4 minutes after the post time on the day, and
  // on every later day.
  struct Case {
    DateTime now;
    bool ready;
  };
  const Case cases[] = {
      {{2024, 6, 1, 16, 0}, false},  // the day before
      {{2024, 6, 2, 15, 44}, false},
      {{2024, 6, 2, 15, 45}, true},
      {{2024, 6, 3, 9, 0}, true},
  };
  for (const Case& c : cases) {
    env.clock().Set(c.now);
    EXPECT_EQ(DsumRaceVideoReady(e, "20240602"), c.ready) << c.now.day << " " << c.now.hour << ":" << c.now.minute;
  }
  e.StartTime.clear();
  EXPECT_FALSE(DsumRaceVideoReady(e, "20240602"));
}

}  // namespace
}  // namespace zelq
