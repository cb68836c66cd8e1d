// The race-day menu's list view in the core: its column map, rows, post-time
// intervals and cell looks, and the result state, going and weather of the
// day's races.
#include "screens/raceday/dden_race_list_items.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "screens/raceday/dden_race_result_state.h"
#include "foundation/shared_state.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// $BBGGRR of "#RRGGBB".
constexpr Color Rgb(unsigned rgb) {
  // Red and blue change places while green stays where it is: 0x80FFFF becomes 0xFFFF80.
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// A race that is run, unless the kind says otherwise: '9' is cancelled and '0' void. Month and day
// match the 0602 announcements used further down, and the result state is left at its blank
// default.
RaceTable Race(const char* postTime, char dataKind = '2') {
  RaceTable r;
  r.RaceKey = "05241203";
  r.RaceNo = 3;
  r.PlaceCode = 5;
  r.DataKind = dataKind;
  r.PostTime = postTime;
  r.Month = "06";
  r.Day = "02";
  r.ShortName = "TEST";
  r.Distance = 1600;
  return r;
}

// The facts carry what the cell needs beyond the race row, such as the interval, whether the race
// is today's and whether it belongs to the Win5. Leaving them out gives a race with none of these
// set.
ListCellLook Cell(const RaceTable& race, int item, const ListRaceFacts& facts = {}) {
  return RaceListCell(race, item, facts, ListCellStyle{});
}

TEST(RaceListColumnsTest, TheDefaultHiddenFlagsShowItemsZeroToTen) {
  // A '1' hides the item at that position, and the default text has zeros at 0 to 10. The result
  // follows the list's own column order, which puts item 9 before item 8. Item 8 drops out in the
  // next check because the video switch is off.
  EXPECT_EQ(BuildListColumns(kDefaultListHidden, true),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10}));
  EXPECT_EQ(BuildListColumns(kDefaultListHidden, false),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10}));
  // Items 0 and 1 stay whatever their flags say; shown items keep the
  // list's order; the paddock video follows the video switch too.
  EXPECT_EQ(BuildListColumns("11111111111111011111111111110", false),
            (std::vector<int>{0, 1, 14}));
  // The last flag is '0' here as in the check above, but with the video switch on item 28 now
  // appears.
  EXPECT_EQ(BuildListColumns("11111111111111111111111111110", true), (std::vector<int>{0, 1, 28}));
  // An empty text hides nothing, so the two columns missing from the full count are the video
  // items 8 and 28.
  EXPECT_EQ(BuildListColumns("", false).size(), static_cast<size_t>(kRaceListItemCount - 2));
}

TEST(RaceListColumnsTest, RowsReadForwardsOrBackwards) {
  // Row 0 is the header and rows past the count have no race, so both give -1. Data rows count
  // from 1: forwards the index is row - 1, backwards count - row, so row 1 of 5 reads index 4.
  const struct {
    int row, count;
    bool ascending;
    int index;
  } cases[] = {{0, 5, true, -1}, {1, 5, true, 0},  {5, 5, true, 4},
               {6, 5, true, -1}, {1, 5, false, 4}, {5, 5, false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ListRowIndex(c.row, c.count, c.ascending), c.index) << c.row << " " << c.ascending;
  }
}

TEST(RaceListCellsTest, IntervalsAndTheSamePostTime) {
  const RaceTable a = Race("10:00"), b = Race("10:04"), c = Race("10:12"), d = Race("10:30"),
                  e = Race("10:30"), cancelled = Race("10:20", '9');
  // The cancelled race sits between 10:12 and 10:30 to show that it is skipped: the 10:30 race
  // gets 18 minutes, not the 10 from 10:20.
  const std::vector<const RaceTable*> visible = {&a, &b, &c, &cancelled, &d, &e};
  // The first race has nothing before it and the cancelled one gets no interval, hence -1. Both
  // 10:30 races report 18 minutes, because the second measures from the last different post time
  // rather than giving 0. Four minutes is drawn red, eight blue and eighteen black.
  const struct {
    int index, minutes;
    bool same;
    Color text;
  } cases[] = {{0, -1, false, 0}, {1, 4, false, Rgb(0xFF0000)}, {2, 8, false, Rgb(0x0000FF)},
               {3, -1, false, 0}, {4, 18, true, 0},             {5, 18, true, 0}};
  for (const auto& k : cases) {
    bool same = false;
    const int minutes = RaceInterval(visible, k.index, &same);
    EXPECT_EQ(minutes, k.minutes) << k.index;
    EXPECT_EQ(same, k.same) << k.index;
    ListRaceFacts facts;
    facts.interval = minutes;
    facts.sameTime = same;
    const ListCellLook look = Cell(*visible[static_cast<size_t>(k.index)], 11, facts);
    EXPECT_EQ(look.brush, k.same ? Rgb(0xFFFF00) : Rgb(0xFFFFFF)) << k.index;
    // Without an interval the text colour is left unchecked, so the 0 in those cases is only a
    // filler.
    if (minutes >= 0) {
      EXPECT_EQ(look.textColor, k.text) << k.index;
    }
  }
  // Index 6 is one past the last race and gives -1; the null pointer shows that a caller may leave
  // out the same-time answer.
  EXPECT_EQ(RaceInterval(visible, 6, nullptr), -1);
}

TEST(RaceListCellsTest, CancelledAndVoidRaces) {
  test::TestVlm env;
  const RaceTable cancelled = Race("10:20", '9');
  // The post-time cell gives up its time for the word, while the result cell, item 16, has its own
  // one-character form.
  EXPECT_EQ(Cell(cancelled, 6).text, SJ(u8"中止"));
  EXPECT_EQ(Cell(cancelled, 6).brush, Rgb(0xFFFF00));
  EXPECT_EQ(Cell(cancelled, 16).text, SJ(u8"止"));
  EXPECT_EQ(Cell(cancelled, 16).brush, Rgb(0xFFFF00));
  // The place and race number cells turn grey for a cancelled race, although the default style has
  // place colours on.
  EXPECT_EQ(Cell(cancelled, 0).brush, Rgb(0xC0C0C0));
  EXPECT_EQ(Cell(cancelled, 1).brush, Rgb(0xC0C0C0));
  EXPECT_EQ(Cell(cancelled, 0).text, SJ(u8"東京"));
  const RaceTable withdrawn = Race("10:20", '0');
  EXPECT_EQ(Cell(withdrawn, 6).text, SJ(u8"無効"));
  EXPECT_EQ(Cell(withdrawn, 16).text, SJ(u8"削"));
  EXPECT_EQ(Cell(withdrawn, 16).brush, Rgb(0xFF0000));
  // Neither asks the video service: their video cells are empty.
  EXPECT_EQ(Cell(cancelled, 8).text, "");
  // Place colours off: #E0E0E0 for a race that is run.
  ListCellStyle plain;
  plain.placeColours = false;
  // This grey is lighter than the #C0C0C0 of a cancelled race, so the two stay distinguishable
  // with place colours off.
  EXPECT_EQ(RaceListCell(Race("10:00"), 0, {}, plain).brush, Rgb(0xE0E0E0));
}

TEST(RaceListCellsTest, BetStatesAndWin5) {
  // A bet state outranks the Win5 mark: state 3 in a Win5 race still shows its own text and
  // colour. "W5" appears only when the state is 0, and then on plain white.
  const struct {
    int state;
    bool win5;
    const char8_t* text;
    unsigned brush;
  } cases[] = {{1, false, u8"買", 0x80FF80}, {2, false, u8"未", 0xFF8080}, {3, true, u8"済", 0x80FFFF},
               {0, true, u8"W5", 0xFFFFFF},  {0, false, u8"", 0xFFFFFF}};
  for (const auto& c : cases) {
    RaceTable race = Race("10:00");
    race.BetState = static_cast<std::uint8_t>(c.state);
    ListRaceFacts facts;
    facts.win5 = c.win5;
    const ListCellLook look = Cell(race, 5, facts);
    EXPECT_EQ(look.text, detail::SjisFromU8(c.text)) << c.state;
    EXPECT_EQ(look.brush, Rgb(c.brush)) << c.state;
  }
}

TEST(RaceListCellsTest, PostTimesOfTodayAndResultStates) {
  RaceTable race = Race("10:00");
  // A changed post time is bold and red by itself, with no need for the race to be today's.
  race.PostTimeChanged = true;
  ListRaceFacts facts;
  EXPECT_TRUE(Cell(race, 6, facts).bold);
  EXPECT_EQ(Cell(race, 6, facts).textColor, Rgb(0xFF0000));
  // Both facts are set together: the grey background stands for a race of today whose post time
  // has passed.
  facts.today = facts.postPassed = true;
  EXPECT_EQ(Cell(race, 6, facts).brush, Rgb(0xD8D8D8));
  // Win5 is laid over the two looks before it. Its pink replaces the grey of a passed race, and
  // black text replaces the red of a changed time.
  facts.win5 = true;
  EXPECT_EQ(Cell(race, 6, facts).brush, Rgb(0xFF80FF));
  EXPECT_EQ(Cell(race, 6, facts).textColor, Rgb(0x000000));

  // States '6' and '7' share one text and differ only in the background. A state without a text of
  // its own, such as 'X', is shown behind a question mark on yellow instead of being left blank.
  const struct {
    char state;
    const char8_t* text;
    unsigned brush;
  } states[] = {{'3', u8"速", 0xFFFF80}, {'5', u8"全", 0x80FF80}, {'6', u8"確", 0xC0FFFF},
                {'7', u8"確", 0xFFFFFF}, {'9', u8"止", 0xFFFF00}, {'X', u8"?X", 0xFFFF00}};
  for (const auto& s : states) {
    RaceTable r = Race("10:00");
    r.ResultState = s.state;
    EXPECT_EQ(Cell(r, 16).text, detail::SjisFromU8(s.text)) << s.state;
    EXPECT_EQ(Cell(r, 16).brush, Rgb(s.brush)) << s.state;
  }
  // Still blank today: the horse-weight file gives "体".
  ListRaceFacts weights;
  // The result state is still blank here, so the cell falls back to the weights. The check after
  // it shows the same race without these facts, whose cell stays empty.
  weights.today = weights.bodyWeights = true;
  EXPECT_EQ(Cell(Race("10:00"), 16, weights).text, SJ(u8"体"));
  EXPECT_EQ(Cell(Race("10:00"), 16).text, "");
}

TEST(RaceListCellsTest, GoingAndWeather) {
  // Codes above 16 are an ordinary code plus 16, which changes the background alone: 19 is 16 + 3,
  // so it reads as code 3 on #E0E0E0. Code 0 means nothing is known and leaves the cell empty.
  const struct {
    int item, code;
    const char8_t* text;
    unsigned colour, brush;
  } cases[] = {{14, 1, u8"良", 0x000000, 0xFFFFFF},  {14, 19, u8"重", 0x0000FF, 0xE0E0E0},
               {14, 4, u8"不", 0x0000FF, 0xFFFFFF},  {15, 1, u8" 晴 ", 0x000000, 0xFFFFFF},
               {15, 19, u8" 雨 ", 0x0000FF, 0xE0E0E0}, {14, 0, u8"", 0x000000, 0xFFFFFF}};
  for (const auto& c : cases) {
    RaceTable race = Race("10:00");
    // Both fields get the same code, so the item number alone decides whether it reads as going
    // (14) or weather (15).
    race.Going = race.Weather = static_cast<std::uint8_t>(c.code);
    const ListCellLook look = Cell(race, c.item);
    EXPECT_EQ(look.text, detail::SjisFromU8(c.text)) << c.item << " " << c.code;
    EXPECT_EQ(look.textColor, Rgb(c.colour)) << c.item << " " << c.code;
    EXPECT_EQ(look.brush, Rgb(c.brush)) << c.item << " " << c.code;
  }
}

// A weather-and-going announcement for racecourse 05 at "mmddhhmm" as the
// day's change-notice file holds it: 8 leading characters, then the record.
std::string WeLine(const char* announced, char weather, char turf, char dirt) {
  // The last three characters are weather, turf going and dirt going in that order; '1', '1', '2'
  // means weather 1, turf 1 and dirt 2. The announcement time stands ahead of them as eight
  // digits.
  return std::string("20240602") + "WE1" + "20240602" + "2024" + "0602" + "05" + "03" + "02" +
         announced + "1" + weather + turf + dirt;
}

TEST(RaceResultStateTest, AnnouncementsGiveTheGoingBeforeThePostTime) {
  DayEventLines events;
  // The announcements are two hours apart, so a 10:30 race takes the one of 09:00 and a 12:00 race
  // the one of 11:00. The 10:00 line for racecourse 06 would be the latest before 10:30 and give 2
  // for weather, were the racecourse not compared.
  events.lines = {WeLine("06020900", '1', '1', '2'), WeLine("06021100", '3', '3', '4'),
                  "20240602WE1202406022024060206030206021000" "1222"};  // another racecourse
  // The 08:30 race starts before any announcement and still gets the earliest one, not 0. The
  // fetch time is left unset in these cases, so no 16 is added.
  const struct {
    const char* post;
    bool dirt;
    int going, weather;
  } cases[] = {{"10:30", false, 1, 1}, {"12:00", false, 3, 3}, {"10:30", true, 2, 1},
               {"12:00", true, 4, 3},  {"08:30", false, 1, 1}};
  for (const auto& c : cases) {
    RaceTable race = Race(c.post);
    race.CourseFlags = c.dirt ? 1 : 0;
    EXPECT_EQ(EventGoingOrWeather(events, race, false), c.going) << c.post << c.dirt;
    EXPECT_EQ(EventGoingOrWeather(events, race, true), c.weather) << c.post << c.dirt;
  }
  // Fetched no later than the post time: +16, drawn on #E0E0E0.
  events.fetchedAt = "06021015";
  RaceTable race = Race("10:30");
  EXPECT_EQ(EventGoingOrWeather(events, race, false), 17);
  // Fetched at 10:45, after the 10:30 start, the lines are known to cover the time up to the race,
  // so the plain code 1 comes back.
  events.fetchedAt = "06021045";
  EXPECT_EQ(EventGoingOrWeather(events, race, false), 1);
  // No announcements: 0.
  EXPECT_EQ(EventGoingOrWeather(DayEventLines{}, race, false), 0);
}

TEST(RaceResultStateTest, StoredRecordsOnceTheRaceHasStarted) {
  // A stored race record in state '5': weather 2, turf going 3, dirt going 4.
  std::string record = "RA5" + std::string(887, ' ');
  // The text is 890 characters long, so these three digits are its very last ones, at 887 to 889.
  // The state is at index 2.
  record[887] = '2';
  record[888] = '3';
  record[889] = '4';
  int reads = 0;
  // The record is captured by reference, so later edits to it are what the next read returns. The
  // counter shows whether the refresh read the store at all.
  auto stored = [&] {
    ++reads;
    return record;
  };
  const DayClock at1001{"20240602", 10 * 60 + 1};
  const DayClock at1002{"20240602", 10 * 60 + 2};
  // A race of today at 10:00 has not started (-3) until a minute past 10:01.
  EXPECT_FALSE(HasRaceStarted("20240602", "10:00", -3, at1001));
  EXPECT_TRUE(HasRaceStarted("20240602", "10:00", -3, at1002));
  // The third argument shifts the moment of the start: for a 10:00 race, -5 counts as started at
  // 10:00 itself, while -3 needs 10:02.
  EXPECT_TRUE(HasRaceStarted("20240602", "10:00", -5, DayClock{"20240602", 10 * 60}));
  // The date is compared before the time: yesterday's 23:00 race has started although the clock
  // says 10:01, and tomorrow's 00:10 race has not.
  EXPECT_TRUE(HasRaceStarted("20240601", "23:00", -3, at1001));
  EXPECT_FALSE(HasRaceStarted("20240603", "00:10", -3, at1001));

  RaceTable race = Race("10:00");
  // Before the start the stored record must not be touched, so the state stays blank and the read
  // count stays 0.
  RefreshResultState(race, HasRaceStarted("20240602", race.PostTime, -3, at1001), stored);
  EXPECT_EQ(race.ResultState, ' ');
  EXPECT_EQ(reads, 0);
  RefreshResultState(race, HasRaceStarted("20240602", race.PostTime, -3, at1002), stored);
  EXPECT_EQ(race.ResultState, '5');
  // The course flags are at their default, so the going is the turf digit, 3, not the dirt digit,
  // 4.
  EXPECT_EQ(race.Going, 3);
  EXPECT_EQ(race.Weather, 2);
  // Not final: read again, until it is.
  record[2] = '7';
  RefreshResultState(race, true, stored);
  EXPECT_EQ(race.ResultState, '7');
  EXPECT_EQ(reads, 2);
  // State '7' is final, so this refresh returns without a read and the count stays at 2. Without
  // that stop each refresh would go back to the store for every finished race.
  RefreshResultState(race, true, stored);
  EXPECT_EQ(reads, 2);

  // A flat dirt race takes the dirt going; a short or foreign line changes nothing.
  RaceTable dirt = Race("10:00");
  // The flag moves the going from the turf digit at 888 to the dirt digit at 889, so the same
  // record now gives 4.
  dirt.CourseFlags = 1;
  EXPECT_TRUE(ApplyStoredRaceRecord(dirt, record));
  EXPECT_EQ(dirt.Going, 4);
  EXPECT_FALSE(ApplyStoredRaceRecord(dirt, "RA7"));
  // This line has the full length and fails on its record type alone, whereas the one before has
  // the right type and is too short.
  EXPECT_FALSE(ApplyStoredRaceRecord(dirt, "SE" + record.substr(2)));

  // Going and weather before the start come from the announcements; after a
  // result has come, from the record.
  DayEventLines events;
  events.lines = {WeLine("06020900", '1', '1', '2')};
  RaceTable early = Race("10:30");
  // Not started, so the announcement of 09:00 decides, although the stored record is at hand with
  // other values.
  RefreshGoingAndWeather(early, false, stored, events);
  EXPECT_EQ(early.Going, 1);
  EXPECT_EQ(early.Weather, 1);
  RaceTable late = Race("10:30");
  // The race comes in with a blank state, so this call fetches the result state itself before
  // choosing the source. The record's 3 and 2 then win over the announcement's 1 and 1.
  RefreshGoingAndWeather(late, true, stored, events);
  EXPECT_EQ(late.ResultState, '7');
  EXPECT_EQ(late.Going, 3);
  EXPECT_EQ(late.Weather, 2);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST(RaceListItemMenuTest, OnlyChoosableItemsChangeTheHiddenFlags) {
  // The return value says whether the text changed, and the whole text is compared so that a
  // refused call is seen to leave it alone. Showing an item writes '0' at its position: item 11
  // turns the first '1' of the list's default into '0'. The list has 29 flags and the parallel
  // view 27, so 29 and 27 are the first items refused.
  struct Case {
    const char* what;
    bool parallel;
    int item;
    bool shown;
    bool changed;
    const char* want;
  } cases[] = {
      {"list: show the interval", false, 11, true, true, "00000000000011111111111111111"},
      {"list: hide the race name", false, 2, false, true, "00100000000111111111111111111"},
      {"list: the paddock video", false, 28, true, true, "00000000000111111111111111110"},
      {"list: already shown", false, 3, true, false, "00000000000111111111111111111"},
      {"list: the fixed place", false, 0, false, false, "00000000000111111111111111111"},
      {"list: beyond the items", false, 29, true, false, "00000000000111111111111111111"},
      {"parallel: show mark 2", true, 7, true, true, "000000001011111111111111111"},
      {"parallel: the fixed course", true, 2, false, false, "000000011011111111111111111"},
      {"parallel: the paddock video", true, 26, true, true, "000000011011111111111111110"},
      {"parallel: beyond the items", true, 27, true, false, "000000011011111111111111111"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the default, so no case sees the change made by
    // another.
    std::string hidden(c.parallel ? kDefaultParallelHidden : kDefaultListHidden);
    EXPECT_EQ(SetItemShown(hidden, c.item, c.shown, c.parallel), c.changed) << c.what;
    EXPECT_EQ(hidden, c.want) << c.what;
  }
  // A short stored text is completed from the default first.
  std::string shortText = "1";
  // Position 0 keeps the stored '1', the rest comes from the default, and then item 12 is set to
  // '0'. Item 11 stays hidden, which gives "101" at positions 10 to 12 after the completion...
  // read as 0, 1, 0.
  EXPECT_TRUE(SetItemShown(shortText, 12, true, false));
  EXPECT_EQ(shortText, "10000000000101111111111111111");
  EXPECT_EQ(detail::SjisFromU8(ParallelItemCaption(15)), SJ(u8"ｺｰｽグループマーク"));
  // One past the last parallel item gives an empty caption, so a caller may ask for it without
  // checking the range first.
  EXPECT_EQ(detail::SjisFromU8(ParallelItemCaption(27)), "");
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

class RaceListWidthTest : public test::VlmTest {};

TEST_F(RaceListWidthTest, KeptWidthsReplaceTheListsStoredOnes) {
  // A reference into the shared state, so what the save writes is visible through it without
  // fetching the list again.
  std::vector<std::string>& lines = Shared().ColWidthList.items;
  // A line is three digits for the screen, nine for the item and six for the width: 008, item 13,
  // width 70. This list's lines start with 008.
  lines = {"008000000013000070", "007000000007000055"};  // mark 3 of this list, another screen's
  // Each entry is item, width and default width. Item 12 equals its default, and items 10 and 2
  // are not among those kept, so items 7 and 17 are written. The old line for item 13 goes because
  // the save replaces all of this list's lines.
  SaveListColumnWidths({{7, 50, 40}, {12, 40, 40}, {10, 300, 200}, {17, 90, 60}, {2, 99, 80}});
  // Only the kept items that differ from their defaults; the other screen's line stays.
  EXPECT_EQ(lines, (std::vector<std::string>{"007000000007000055", "008000000007000050", "008000000017000090"}));
  // A stored width is capped by the limit, so 50 becomes 30 when that is all there is. Without a
  // stored line the answer is 0, which leaves the default to the caller. Item 7 gives 50, not the
  // 55 of the other screen's line.
  struct Case {
    int item, limit, want;
  } cases[] = {{7, 1000, 50}, {7, 30, 30}, {17, 1000, 90}, {12, 1000, 0}, {13, 1000, 0}, {2, 1000, 0}};
  for (const Case& c : cases) EXPECT_EQ(StoredListColumnWidth(c.item, c.limit), c.want) << c.item;
}

TEST(RaceListWidthsTest, TheCommentTakesTheRestFromEightyPixels) {
  // The fallback width is used as soon as the rest drops under 80: 520 leaves 87 and is taken, 510
  // leaves 77 and is not. A grid of 300 leaves a negative rest, which the same rule has to catch
  // before it becomes a column width.
  struct Case {
    int grid, others, scrollBar, columns, fallback, want;
  } cases[] = {
      {800, 400, 16, 10, 200, 367},  // 800 - 400 - 16 - 10 - 7
      {520, 400, 16, 10, 200, 87},
      {510, 400, 16, 10, 200, 200},  // 77 would be under 80
      {300, 400, 16, 10, 200, 200},  // the columns do not fit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StretchedCommentWidth(c.grid, c.others, c.scrollBar, c.columns, c.fallback), c.want) << c.grid;
  }
}

}  // namespace
}  // namespace zelq
