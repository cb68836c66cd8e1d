#include "foundation/shared_state.h"

#include <gtest/gtest.h>

#include <string>

#include "app/plain_services.h"
#include "foundation/meeting_season.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

TEST_F(VlmTest, BeginProgressScalesLargeTotals) {
  struct Case {
    int total, start, divisor, minimum, maximum;
  };
  const Case cases[] = {
      {10000, 0, 1, 0, 10000}, {10001, 0, 2, 0, 5000},  {25000, 5000, 3, 1666, 8333},
      {0, 0, 1, 0, 1},         {100, 100, 1, 100, 101},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(env_.vlm().BeginProgress(c.total, c.start), c.divisor) << c.total;
    EXPECT_TRUE(env_.progress().shown());
    EXPECT_EQ(env_.progress().start(), c.minimum) << c.total;
    EXPECT_EQ(env_.progress().total(), c.maximum) << c.total;
    EXPECT_EQ(env_.progress().position(), c.minimum) << c.total;
  }
  env_.vlm().EndProgress();
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(VlmTest, StoppableJobEndsAtTheFirstRecordAfterTheStop) {
  TVLM& v = env_.vlm();
  v.StopRequested = true;  // a stale stop from an earlier job
  v.BeginStoppable();
  EXPECT_TRUE(env_.progress().stoppable());
  EXPECT_FALSE(v.StopRequested);
  int done = 0;
  for (int record = 0; record < 100; ++record) {
    v.ProcessMessages();
    if (v.StopRequested) break;
    ++done;
    if (record == 6) v.StopRequested = true;  // the stop button, pressed during record 6
  }
  EXPECT_EQ(done, 7);
  v.EndStoppable();
  EXPECT_FALSE(env_.progress().stoppable());
  EXPECT_FALSE(v.StopRequested);
}

// A calendar that puts every day of 中山's first 2024 meeting on 6 January.
class OneDayCalendar final : public MeetingCalendar {
 public:
  std::string GetKaisaiDate(std::string_view raceKey) override {
    return raceKey.substr(0, 6) == "062411" ? "240106" : "";
  }
  std::string GetDayKaisaiKeys(std::string_view date6) override {
    return date6 == "240106" ? "062411" : "";
  }
  std::string GetSameDayKaisai(std::string_view) override { return {}; }
};

TEST(SharedState, MeetingRoutinesAskTheCalendarThatIsInstalled) {
  FixedClock clock(DateTime{2024, 6, 1, 10, 0, 0, 0});
  RecordingProgress progress;
  RecordingMessenger messenger;
  SharedState shared(clock, progress, messenger);
  shared.CurYear = 2024;
  SetShared(&shared);
  // Without a calendar no day is known, so the season of a later day is not.
  EXPECT_EQ(shared.calendar().GetKaisaiDate("062411"), "");
  EXPECT_EQ(MeetingSeason("06241103", ""), 0);
  OneDayCalendar calendar;
  shared.set_calendar(&calendar);
  EXPECT_EQ(MeetingSeason("06241103", ""), 1);  // a January day
  shared.set_calendar(nullptr);
  EXPECT_EQ(MeetingSeason("06241103", ""), 0);
  SetShared(nullptr);
}

}  // namespace
}  // namespace zelq
