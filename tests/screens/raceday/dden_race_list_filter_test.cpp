// The filter panel of the race-day menu's list view and the fixed parts of
// its sort keys.
#include "screens/raceday/dden_race_list_filter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screens/raceday/dden_race_day.h"

namespace zelq {
namespace {

// Builds race rows by hand and checks which of them the list filter lets through, how its buttons
// are reset, and what the list's sort starts from. FilterRace gives a race of data kind '2' with
// three blank six-character marks, and the tests then change the fields their cases turn on. Most
// checks go through Passes, which forwards to PassesListFilter. The AND/OR test also calls
// PassesListFilter directly with a counting callback, because there the question is when the
// comment gets read.
RaceTable FilterRace(const char* postTime, int raceNo = 3, int place = 5) {
  RaceTable r;
  r.RaceKey = "05241203";
  r.RaceNo = static_cast<std::uint8_t>(raceNo);
  r.PlaceCode = static_cast<std::uint8_t>(place);
  r.PostTime = postTime;
  r.DataKind = '2';
  r.RaceMark1 = r.RaceMark2 = r.RaceMark3 = std::string(6, ' ');
  return r;
}

// The comment callback answers false, but no case sent through here presses the comment button, so
// that answer decides nothing.
bool Passes(const RaceTable& r, const ListFilter& f, bool useOr = false, bool started = false) {
  return PassesListFilter(r, f, useOr, started, [] { return false; });
}

TEST(ListFilterTest, TimeFinishSurfaceAndPlaceNarrowAlways) {
  using T = ListFilter::Time;
  using F = ListFilter::Finish;
  using S = ListFilter::Surface;
  // The time cases come in pairs on either side of a boundary: 11:59 and 12:00 for noon, 8R and 9R
  // for the late races. The finish cases share one post time, so the started flag alone separates
  // them.
  struct Case {
    const char* what;
    const char* postTime;
    int raceNo;
    int surface;  // course flags bits 0-1
    bool started;
    T time;
    F finish;
    S surfaceChoice;
    bool passes;
  } cases[] = {
      {"all", "12:00", 1, 0, false, T::kAll, F::kAll, S::kAll, true},
      {"morning keeps 11:59", "11:59", 3, 0, false, T::kMorning, F::kAll, S::kAll, true},
      {"morning drops 12:00", "12:00", 3, 0, false, T::kMorning, F::kAll, S::kAll, false},
      {"afternoon keeps 12:00", "12:00", 3, 0, false, T::kAfternoon, F::kAll, S::kAll, true},
      {"afternoon drops 11:59", "11:59", 3, 0, false, T::kAfternoon, F::kAll, S::kAll, false},
      {"9R- drops 8R", "15:00", 8, 0, false, T::kFrom9R, F::kAll, S::kAll, false},
      {"9R- keeps 9R", "15:00", 9, 0, false, T::kFrom9R, F::kAll, S::kAll, true},
      {"ended keeps a started race", "10:00", 1, 0, true, T::kAll, F::kEnded, S::kAll, true},
      {"ended drops a coming race", "10:00", 1, 0, false, T::kAll, F::kEnded, S::kAll, false},
      {"not ended drops a started race", "10:00", 1, 0, true, T::kAll, F::kNotEnded, S::kAll, false},
      {"turf keeps turf", "10:00", 1, 0, false, T::kAll, F::kAll, S::kTurf, true},
      {"turf drops dirt", "10:00", 1, 1, false, T::kAll, F::kAll, S::kTurf, false},
      {"turf drops a jump race", "10:00", 1, 2, false, T::kAll, F::kAll, S::kTurf, false},
      {"dirt keeps dirt", "10:00", 1, 1, false, T::kAll, F::kAll, S::kDirt, true},
      {"dirt drops a jump race over dirt", "10:00", 1, 3, false, T::kAll, F::kAll, S::kDirt, false},
  };
  for (const Case& c : cases) {
    RaceTable r = FilterRace(c.postTime, c.raceNo);
    // The number goes in as the raw flags: 0 is turf, 1 dirt, 2 a jump race and 3 a jump race over
    // dirt. The dirt choice must therefore look at both bits, since testing bit 0 alone would let
    // 3 through.
    r.CourseFlags = static_cast<CourseFlags>(c.surface);
    ListFilter f;
    f.time = c.time;
    f.finish = c.finish;
    f.surface = c.surfaceChoice;
    EXPECT_EQ(Passes(r, f, false, c.started), c.passes) << c.what;
    // The expected value is the same under OR because time, finish and surface narrow the list
    // before the combinable conditions count. A 12:00 race stays out of the morning list in both
    // modes.
    EXPECT_EQ(Passes(r, f, true, c.started), c.passes) << c.what << " (OR)";
  }

  // Place buttons: none down keeps every place; a down button keeps its place.
  ListFilter f;
  // Tags and down states pair up by index: button 0 stands for place 5 and button 1 for place 8.
  f.placeTag = {5, 8, 0};
  EXPECT_TRUE(Passes(FilterRace("10:00", 1, 8), f));
  f.placeDown[0] = true;
  EXPECT_TRUE(Passes(FilterRace("10:00", 1, 5), f));
  EXPECT_FALSE(Passes(FilterRace("10:00", 1, 8), f));
  // Buttons that are down widen each other: with 5 and 8 both down, the place 8 race refused just
  // above passes again, even though the AND mode is in use.
  f.placeDown[1] = true;
  EXPECT_TRUE(Passes(FilterRace("10:00", 1, 8), f));
}

TEST(ListFilterTest, ConditionsCombineWithAndOrOr) {
  // A race with bet tickets, race mark 2 and no mark 1.
  RaceTable r = FilterRace("10:00");
  // A nonzero bet state is what makes the bets condition hold; setting it back to 0 further down
  // makes the same condition fail.
  r.BetState = 1;
  // This makes six characters, the same length as the blank marks. Mark 1 keeps its six spaces and
  // so counts as not set.
  r.RaceMark2 = "01" + std::string("AB") + "  ";
  struct Case {
    const char* what;
    bool bets, mark1, mark2, checks;
    bool andPasses, orPasses;
  } cases[] = {
      {"nothing pressed", false, false, false, false, true, true},
      {"bets", true, false, false, false, true, true},
      {"bets and mark 1", true, true, false, false, false, true},
      {"mark 1 alone", false, true, false, false, false, false},
      {"bets and mark 2", true, false, true, false, true, true},
      {"mark 1 and check horses", false, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    ListFilter f;
    f.bets = c.bets;
    f.marks[0] = c.mark1;
    f.marks[1] = c.mark2;
    f.checkHorses = c.checks;
    EXPECT_EQ(Passes(r, f, false), c.andPasses) << c.what << " AND";
    // With nothing pressed the race must still pass, although an OR over no conditions would come
    // out false. Mark 1 with check horses fails here because neither pressed condition holds for
    // this race.
    EXPECT_EQ(Passes(r, f, true), c.orPasses) << c.what << " OR";
  }

  // The comment is read only when it decides: OR stops at the first holding
  // condition, AND at the first failing one.
  ListFilter f;
  f.bets = true;
  f.comment = true;
  // A running total over the four calls below, never set back: it goes 0, 1, 1, 2.
  int asked = 0;
  auto comment = [&] {
    ++asked;
    return true;
  };
  EXPECT_TRUE(PassesListFilter(r, f, true, false, comment));
  EXPECT_EQ(asked, 0);
  // Bets already hold, but under AND the comment can still fail the race, so it has to be read.
  EXPECT_TRUE(PassesListFilter(r, f, false, false, comment));
  EXPECT_EQ(asked, 1);
  r.BetState = 0;
  EXPECT_FALSE(PassesListFilter(r, f, false, false, comment));
  EXPECT_EQ(asked, 1);
  // With the bets condition failing, OR has nothing that holds yet and must ask the comment, which
  // then lets the race through.
  EXPECT_TRUE(PassesListFilter(r, f, true, false, comment));
  EXPECT_EQ(asked, 2);
}

TEST(ListFilterTest, ResetAndReloadReleaseButtons) {
  ListFilter f;
  f.placeTag = {5, 8, 9};
  f.placeDown = {true, true, true};
  f.time = ListFilter::Time::kMorning;
  f.finish = ListFilter::Finish::kEnded;
  f.surface = ListFilter::Surface::kDirt;
  f.bets = f.checkHorses = f.comment = true;
  f.marks = {true, true, true};
  f.Reset();
  EXPECT_FALSE(f.AnyCondition());
  EXPECT_EQ(f.placeDown, (std::array<bool, 3>{}));
  EXPECT_EQ(f.time, ListFilter::Time::kAll);
  EXPECT_EQ(f.finish, ListFilter::Finish::kAll);
  EXPECT_EQ(f.surface, ListFilter::Surface::kAll);
  // The tags survive a reset because they say which place a button stands for, not whether it is
  // pressed.
  EXPECT_EQ(f.placeTag, (std::array<int, 3>{5, 8, 9}));

  // A new day with 東京 in slot 1 and 阪神 in slot 2, no third meeting: the
  // first button stays down, the second and third are released.
  RaceDay day;
  day.MeetingCount = 2;
  day.RaceRows.resize(2);
  day.RaceCount = 2;
  day.RaceRows[0].PlaceCode = 5;
  day.RaceRows[1].PlaceCode = 9;
  // Each entry is the index in RaceRows of a meeting's first race, so slot 1 leads to place 5 and
  // slot 2 to place 9. The third 0 is no meeting, as MeetingCount is 2; following it would give
  // place 5 a second time.
  day.MeetingFirstRace = {0, 1, 0};
  f.placeDown = {true, true, true};
  f.TakePlaces(day);
  // The second tag goes from 8 to 9 and the third from 9 to 0. A button left down across such a
  // change would filter on a place the user did not choose.
  EXPECT_EQ(f.placeTag, (std::array<int, 3>{5, 9, 0}));
  EXPECT_EQ(f.placeDown, (std::array<bool, 3>{true, false, false}));
}

TEST(ListSortTest, FirstOrderAndPostTimes) {
  for (int key = 0; key < kListSortKeys; ++key) {
    // Keys 9, 16 and 19 to 27 start descending; a new sort key has to be placed on one side or the
    // other here.
    const bool descending = key == 9 || key == 16 || (key >= 19 && key <= 27);
    EXPECT_EQ(ListSortStartsAscending(key), !descending) << key;
  }
  // Kinds '9' and '0' replace the real post time with texts no clock can show, so they sort after
  // any race that is run, with '9' ahead of '0'.
  struct Case {
    char kind;
    const char* want;
  } cases[] = {{'2', "15:35"}, {'7', "15:35"}, {'9', "99:98"}, {'0', "99:99"}};
  for (const Case& c : cases) {
    RaceTable r = FilterRace("15:35");
    r.DataKind = c.kind;
    EXPECT_EQ(ListSortPostTime(r), c.want) << c.kind;
  }
  // Ascending by post time: the latest race, then the cancelled one, then
  // the void one, whatever their day order.
  std::vector<std::string> texts;
  // The day order runs against the expected order on purpose. The index is appended behind a
  // five-character time, so it could settle only equal times: "99:982" still precedes "99:991".
  const std::pair<char, int> races[] = {{'0', 1}, {'9', 2}, {'2', 3}};
  for (const auto& [kind, index] : races) {
    RaceTable r = FilterRace("16:30");
    r.DataKind = kind;
    texts.push_back(ListSortPostTime(r) + std::to_string(index));
  }
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"16:303", "99:982", "99:991"}));
}

}  // namespace
}  // namespace zelq
