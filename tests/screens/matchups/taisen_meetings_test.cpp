// The meeting list: which races become columns, in which order, and when the
// store is read.

#include "screens/matchups/taisen_meetings.h"

#include <gtest/gtest.h>

#include "foundation/course_flags.h"
#include "foundation/day_numbers.h"
#include "foundation/str_format.h"
#include "screens/matchups/taisen_fixture.h"

namespace zelq::test {
namespace {

// Three races on different days and racecourses, declared newest first. The expected lists below
// rely on that order: 240526, then 240414, then 240301.
const RunSpec kDerby{"05", "240526", "11", 1};
const RunSpec kSpring{"06", "240414", "06", 2};
const RunSpec kSolo{"08", "240301", "05", 3};

struct MeetingCase {
  const char* name;
  std::vector<std::vector<RunSpec>> runners;
  bool singles;
  // An entry has 13 bytes for the race and 6 for each runner in it: 19 for one runner, 25 for two,
  // 31 for three.
  std::vector<size_t> lengths;  // entry lengths, list order
};

class MeetingListTest : public TaisenTest, public ::testing::WithParamInterface<MeetingCase> {};
using MeetingBuildTest = TaisenTest;

// Comparing lengths in list order checks three things at once: which races were kept, how many
// runners each has, and their order.
TEST_P(MeetingListTest, EntriesHaveTheirLengths) {
  const MeetingCase& c = GetParam();
  std::vector<O_UD> runners;
  for (const auto& runs : c.runners) runners.push_back(MakeRunner("ウマ", runs));
  MeetingFilters f;
  f.includeSingles = c.singles;
  CountingSource source;
  const std::vector<std::string> list = BuildMeetings(runners, f, source);
  std::vector<size_t> lengths;
  for (const std::string& e : list) lengths.push_back(e.size());
  EXPECT_EQ(lengths, c.lengths);
}

// In TwoRaces the derby has two runners and comes first with 13 + 2 * 6 = 25 bytes; the older race
// has three and gives 31. SinglesKept differs from TwoMetOnce just in the flag, which adds the
// 19-byte entry of the race with one runner.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingListTest,
    ::testing::Values(MeetingCase{"TwoMetOnce", {{kDerby, kSolo}, {kDerby}}, false, {25}},
                      MeetingCase{"ThreeInOneRace", {{kDerby}, {kDerby}, {kDerby}}, false, {31}},
                      MeetingCase{"SinglesKept", {{kDerby, kSolo}, {kDerby}}, true, {25, 19}},
                      MeetingCase{"SinglesDropped", {{kSolo}, {kSpring}}, false, {}},
                      MeetingCase{"TwoRaces",
                                  {{kDerby, kSpring}, {kSpring, kDerby}, {kSpring}},
                                  false,
                                  {25, 31}}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry starts with 99999 minus the day number, so a later day has the smaller number. Then
// come place, year, meeting and day digits ("05", "24", "1", "2") and the race number. A runner's
// six digits are his number counted from 1 and the index of the run counted from 0: "001001" is
// runner 1, run 1.
TEST_F(MeetingBuildTest, EntryNamesTheRaceAndItsRunners) {
  std::vector<O_UD> runners{MakeRunner("ア", {kSpring, kDerby}), MakeRunner("イ", {kDerby})};
  CountingSource source;
  const std::vector<std::string> list = BuildMeetings(runners, MeetingFilters{}, source);
  ASSERT_EQ(list.size(), 1u);
  // The derby is runner 1's second run (index 1) and runner 2's first.
  EXPECT_EQ(list[0], StrFormat("%5d", 99999 - DateNumYymmdd("240526")) +
                         "052412"
                         "11"
                         "001001"
                         "002000");
  // MeetingRun returns a pointer into the runner's own OURuns, not a copy, so it is good only as
  // long as that vector is not changed. A number without a reference in the entry gives null.
  ASSERT_EQ(MeetingRefs(list[0]).size(), 2u);
  EXPECT_EQ(MeetingRun(runners, list[0], 1), &runners[0].OURuns[1]);
  EXPECT_EQ(MeetingRun(runners, list[0], 3), nullptr);
}

// The newer race has the higher place code, so an order by racecourse would put 05 first and fail.
// Bytes 5 to 12 are place, year, meeting, day and race: "06" "24" "12" "06".
TEST_F(MeetingBuildTest, NewestRaceIsTheFirstColumn) {
  const RunSpec older{"05", "230528", "11", 4};
  std::vector<O_UD> runners{MakeRunner("ア", {kSpring, older}), MakeRunner("イ", {kSpring, older})};
  CountingSource source;
  const std::vector<std::string> list = BuildMeetings(runners, MeetingFilters{}, source);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].substr(5, 8), "06241206");
  EXPECT_EQ(list[1].substr(5, 8), "05231211");
}

// The place filter works on a run that was not loaded, while the track filter needs race data and
// has both runners' runs completed, hence 2 reads. CompleteRun changes the status in the caller's
// runners, which is why the repeated build leaves the count at 2.
TEST_F(MeetingBuildTest, StoreIsReadOnlyForRaceDataFilters) {
  RunSpec notRead = kDerby;
  notRead.status = kRunNotLoaded;
  std::vector<O_UD> runners{MakeRunner("ア", {notRead}), MakeRunner("イ", {notRead})};
  CountingSource source;
  MeetingFilters f;
  f.place = 5;  // the racecourse is a field of the run itself
  EXPECT_EQ(BuildMeetings(runners, f, source).size(), 1u);
  EXPECT_EQ(source.reads, 0);
  f.track = 1;
  EXPECT_EQ(BuildMeetings(runners, f, source).size(), 1u);
  EXPECT_EQ(source.reads, 2);
  // Completed runs stay completed: the next build reads nothing.
  EXPECT_EQ(BuildMeetings(runners, f, source).size(), 1u);
  EXPECT_EQ(source.reads, 2);
}

// Both runners share all three races, so a race is missing from the result because of the filter
// and not for want of a second runner.
TEST_F(MeetingBuildTest, FiltersTestTheRace) {
  RunSpec dirt = kSpring;
  dirt.course = kCourseDirt;
  RunSpec jump = kSolo;
  jump.course = kCourseJump;
  std::vector<O_UD> runners{MakeRunner("ア", {kDerby, dirt, jump}),
                            MakeRunner("イ", {kDerby, dirt, jump})};
  CountingSource source;
  // Lists the two place digits after the five-digit day number, in list order; "05 06 08 " is
  // therefore also newest first.
  const auto racesOf = [&](const MeetingFilters& f) {
    std::string places;
    for (const std::string& e : BuildMeetings(runners, f, source)) places += e.substr(5, 2) + " ";
    return places;
  };
  MeetingFilters f;
  EXPECT_EQ(racesOf(f), "05 06 08 ");
  f.track = 1;
  EXPECT_EQ(racesOf(f), "05 ");
  f.track = 2;
  EXPECT_EQ(racesOf(f), "06 ");
  f.track = 3;
  EXPECT_EQ(racesOf(f), "08 ");
  f.track = 0;
  // Place values can stand for groups: 20 lets 05 and 06 through, 19 lets 08 through, whereas 5 in
  // the test above is a single racecourse. Track is set back to 0 first, or it would narrow the
  // result too.
  f.place = 20;  // 東京・中山
  EXPECT_EQ(racesOf(f), "05 06 ");
  f.place = 19;  // 関西４場
  EXPECT_EQ(racesOf(f), "08 ");
}

// Without the second horse the derby has one runner left, and singles are dropped by default, so
// the list is empty.
TEST_F(MeetingBuildTest, RunsOfAHorseNotFoundAreLeftOut) {
  std::vector<O_UD> runners{MakeRunner("ア", {kDerby}), MakeRunner("イ", {kDerby})};
  runners[1].OUDecoded = 0;
  CountingSource source;
  EXPECT_TRUE(BuildMeetings(runners, MeetingFilters{}, source).empty());
}

// The run keeps its year but has blanks for month and day. The date then comes from the source's
// KaisaiDate, which answers 240101, and the leading number is computed from that.
TEST_F(MeetingBuildTest, InvalidRunDateTakesTheCalendarsDate) {
  RunSpec noDate = kDerby;
  noDate.date = "24    ";
  std::vector<O_UD> runners{MakeRunner("ア", {noDate}), MakeRunner("イ", {noDate})};
  CountingSource source;
  const std::vector<std::string> list = BuildMeetings(runners, MeetingFilters{}, source);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].substr(0, 5), StrFormat("%5d", 99999 - DateNumYymmdd("240101")));
}

}  // namespace
}  // namespace zelq::test
