// The class-demotion test of a card's runner over runs filled by hand:
// four-year-olds from the summer series, five-year-olds up to March, the
// class's money ranges, wins since the earnings were halved.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_kokyu.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "support/test_vlm.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

// A loaded run of 20yy-mm-dd at Niigata with its confirmed order and class.
OS_UD PastRun(const char* yy, const char* mm, const char* dd, int order, int cls = 20) {
  OS_UD run;
  run.OSStatus = kRunLoaded;
  run.OSJyoCD = "04";
  run.OSYear = yy;
  run.OSKai = '2';
  run.OSNichi = '3';
  run.OSRaceNum = "09";
  run.OSMonth = mm;
  run.OSDay = dd;
  run.OSKakutei = static_cast<uint8_t>(order);
  run.OSClass = static_cast<uint8_t>(cls);
  return run;
}

// A past-run slot that holds no run (a race the horse did not run in).
OS_UD NoRun() {
  OS_UD run;
  run.OSStatus = kRunNoRunFirst;
  return run;
}

class KokyuTest : public test::VlmTest {
 protected:
  // A race of 20yy-mm-dd at Niigata of class code `cls` with one runner born
  // in 2006 holding earned money `money` (thousands of yen).
  void Race(const char* yy, const char* mm, const char* dd, int cls, int money,
            std::vector<OS_UD> runs) {
    card_.header.year = yy;
    card_.header.month = mm;
    card_.header.dayOfMonth = dd;
    card_.header.classCode = static_cast<ClassCode>(cls);
    card_.raceKey = std::string("04") + yy + "2511";
    card_.runners.assign(1, O_UD{});
    O_UD& r = card_.runners[0];
    r.OUIndex.UXCode = "06100001";
    r.OUUmaban = 1;
    r.OUShutoku = money;
    runs.push_back(MakeEndEntry());
    r.OURuns = std::move(runs);
  }
  RaceCard card_;
};

TEST_F(KokyuTest, FourYearOldsFromTheSummerSeries) {
  const struct {
    const char* what;
    int cls, money;
    std::vector<OS_UD> runs;
    bool demoted;
  } cases[] = {
      {"no win since June", 20, 3000, {PastRun("10", "07", "18", 3), PastRun("10", "05", "02", 1)}, true},
      {"won in July", 20, 3000, {PastRun("10", "07", "18", 1), PastRun("10", "05", "02", 1)}, false},
      {"second in a graded race", 20, 3000, {PastRun("10", "07", "18", 2, 144)}, false},
      {"second in a class race", 20, 3000, {PastRun("10", "07", "18", 2, 40), PastRun("10", "04", "02", 5)}, true},
      {"1000万下 outside its money", 40, 3000, {PastRun("10", "05", "02", 5)}, false},
      {"1000万下 within its money", 40, 6000, {PastRun("10", "05", "02", 5)}, true},
      {"500万下 above its money", 20, 5500, {}, false},
      {"money of 2500", 20, 2500, {}, false},
      {"open class", 128, 3000, {}, false},
      {"4500 in 500万下 ignores the runs", 20, 4500, {PastRun("10", "07", "18", 1)}, true},
      // Nothing to walk: not demoted (a defined answer where the rule gives none).
      {"no run at all", 20, 3000, {}, false},
      {"only runs that were not held", 20, 3000, {NoRun()}, false},
      {"4500 in 500万下 without a run", 20, 4500, {}, true},
  };
  for (const auto& c : cases) {
    Race("10", "08", "14", c.cls, c.money, c.runs);
    EXPECT_EQ(IsKokyuUma(card_, 1), c.demoted) << c.what;
  }
  // In May the four-year-old is not in the summer series yet.
  Race("10", "05", "15", 20, 3000, {PastRun("10", "04", "02", 5)});
  EXPECT_FALSE(IsKokyuUma(card_, 1));
}

TEST_F(KokyuTest, FiveYearOldsUpToMarch) {
  const std::vector<OS_UD> runs = {PastRun("10", "12", "05", 2), PastRun("10", "08", "14", 4),
                                   PastRun("10", "05", "02", 1)};
  Race("11", "02", "13", 20, 3000, runs);
  EXPECT_TRUE(IsKokyuUma(card_, 1));
  EXPECT_EQ(RunnerItemText(card_, 218, 1, 0), Utf8ToSjis("降"));
  Race("11", "04", "10", 20, 3000, runs);
  EXPECT_FALSE(IsKokyuUma(card_, 1));
  EXPECT_EQ(RunnerItemText(card_, 218, 1, 0), "");
  Race("11", "02", "13", 20, 3000, {PastRun("10", "09", "05", 1)});
  EXPECT_FALSE(IsKokyuUma(card_, 1));
}

TEST_F(KokyuTest, OldRacesTheSettingAndOtherAges) {
  Race("06", "05", "20", 20, 3000, {});
  card_.runners[0].OUIndex.UXCode = "02100001";  // four in 2006
  EXPECT_FALSE(IsKokyuUma(card_, 1));
  Race("10", "08", "14", 20, 3000, {PastRun("10", "05", "02", 5)});
  EXPECT_TRUE(IsKokyuUma(card_, 1));
  Shared().MainWindow.WindowFlag.SetOn(96, true);
  EXPECT_FALSE(IsKokyuUma(card_, 1));
  Shared().MainWindow.WindowFlag.SetOn(96, false);
  card_.runners[0].OUIndex.UXCode = "07100001";  // three
  EXPECT_FALSE(IsKokyuUma(card_, 1));
  EXPECT_FALSE(IsKokyuUma(card_, 2));
}

}  // namespace
}  // namespace zelq
