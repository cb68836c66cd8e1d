// The result of one overseas race over races registered through the store:
// the rows placed by finish with the winner added, the horses the horse
// index does not know, the highlighted horse, the cells, the header texts,
// the pop-up, the bookmark and a full grid.
#include "screens/lists/overseas_race/dkai_race.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "dkai_fixture.h"
#include "foundation/color.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "support/test_vlm.h"
#include "userdata/bookmarks.h"

namespace zelq {
namespace dkai_race_test {
namespace {

using namespace dkai_col;
using test::DkaiFixtureRace;
using test::DkaiFixtureRunner;

// Open registers a race in the store and then opens it by its id. The id may carry a two-digit
// horse number at its end, and the key names the horse to highlight, so a test can drive either
// way of finding that horse.
class DkaiRaceTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  // Stores the race and opens it for the horse key.
  void Open(DkaiRace& race, const DkaiFixtureRace& ra, const std::vector<DkaiFixtureRunner>& se,
            const std::string& idTail = "", const std::string& key = "") {
    // A fatal assertion in a helper ends only the helper: the calling test runs on, with a race
    // that may not be open.
    ASSERT_TRUE(test::StoreDkaiRace(vlm(), ra, se));
    ASSERT_TRUE(race.OpenRace(test::DkaiRaceId(ra) + idTail, key));
  }
  // Puts a horse into the horse index. Call it before Open when the race has to find the horse as
  // a known one.
  void Horse(const std::string& ketto, const std::string& name) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "19990101").Set("KettoNum", ketto).Set("Bamei", name).Set("SexCD", 1);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().StoreUmaRecord(b.Take()));
  }
};

// Only the third and the seventh of a field of twelve are stored. Each sits on the row of its
// finish, the grid still has a row for the whole field, and row 1 is made up from the winner's
// name in the runner records.
TEST_F(DkaiRaceTest, TheThirdAndSeventhOfTwelveFillRowsOneThreeAndSeven) {
  DkaiRace race;
  Open(race, {},
       {{.umaban = 4,
         .name = "THIRD",
         .position = 3,
         .time = "2253",
         .timeDiff = "0005",
         .winnerKetto = "0000000000",
         .winnerName = "THE WINNER"},
        {.umaban = 9,
         .name = "SEVENTH",
         .position = 7,
         .time = "2260",
         .timeDiff = "0012",
         .winnerKetto = "0000000000",
         .winnerName = "THE WINNER"}});
  EXPECT_EQ(race.RowCount(), 12);
  ASSERT_NE(race.RowAt(1), nullptr);
  ASSERT_NE(race.RowAt(3), nullptr);
  ASSERT_NE(race.RowAt(7), nullptr);
  EXPECT_EQ(race.RowAt(3)->run.OSUma.UXName.str(), "THIRD");
  EXPECT_EQ(race.RowAt(7)->run.OSUma.UXName.str(), "SEVENTH");
  // The winner from the names the records carry, its time the third's less
  // the third's time behind.
  EXPECT_EQ(race.RowAt(1)->run.OSUma.UXName.str(), "THE WINNER");
  // The third ran 2:25.3 and was 0.5 behind, which gives 2:24.8. The seventh agrees: 2:26.0 less
  // 1.2. The horse number stays blank because the records do not carry the winner's.
  EXPECT_EQ(race.Cell(kTime, 1).text, "2.24.8");
  EXPECT_EQ(race.Cell(kUmaban, 1).text, "");
  for (int row : {2, 4, 5, 6, 8, 9, 10, 11, 12}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(race.RowAt(row), nullptr);
    const DkaiCell c = race.Cell(kChaku, row);
    EXPECT_EQ(c.text, ZenkakuNum2(row));
    EXPECT_TRUE(c.back.has_value());
    // A row without a runner still shows its place number, and its colours change after the fifth
    // place: black on aqua up to 5, white on blue from 6.
    EXPECT_EQ(c.back, row <= 5 ? vga::kAqua : vga::kBlue);
    EXPECT_EQ(c.font, row <= 5 ? vga::kBlack : vga::kWhite);
    EXPECT_EQ(race.Cell(kName, row).text, "");
  }
}

// Rows 12 and 11 are taken by finishers, so the search down from the field size of 12 ends at row
// 10 for the runner with finish 0.
TEST_F(DkaiRaceTest, AScratchedRunnerTakesTheHighestFreeRowOfTheField) {
  DkaiRace race;
  Open(race, {},
       {{.umaban = 1, .name = "WINNER", .position = 1},
        {.umaban = 2, .name = "LAST", .position = 12},
        {.umaban = 3, .name = "ELEVENTH", .position = 11},
        {.umaban = 5, .name = "SCRATCHED", .position = 0, .abnormality = 1, .time = "0000"}});
  ASSERT_NE(race.RowAt(10), nullptr);
  EXPECT_EQ(race.RowAt(10)->run.OSUma.UXName.str(), "SCRATCHED");
  EXPECT_EQ(race.RunnerCount(), 4);  // a stored winner: no row added
  EXPECT_EQ(race.RowAt(1)->run.OSUma.UXName.str(), "WINNER");
}

// Both runners claim row 99. The one stored first keeps it and the other is not counted, rather
// than overwriting it. The grid grows to 99 rows although the race line gives a field of 2.
TEST_F(DkaiRaceTest, ARunnerFindingNoFreeRowIsLeftOutAndHidesNone) {
  DkaiRace race;
  Open(race, {.field = 2},
       {{.umaban = 1, .name = "FIRST AT 99", .position = 99},
        {.umaban = 2, .name = "SECOND AT 99", .position = 99}});
  ASSERT_NE(race.RowAt(99), nullptr);
  EXPECT_EQ(race.RowAt(99)->run.OSUma.UXName.str(), "FIRST AT 99");
  EXPECT_EQ(race.RunnerCount(), 1);
  EXPECT_EQ(race.RowCount(), 99);
}

TEST_F(DkaiRaceTest, HorsesTheIndexDoesNotKnow) {
  struct Case {
    std::string date8;
    std::string name;
    std::string age;
    std::string key;
    std::string shown;
  };
  // The expected key is the last two digits of the birth year followed by six zeros: 1999 less age
  // 4 gives 95, 2001 less age 5 gives 96. The shown name starts with a space when its first letter
  // is a capital, and with an x for the lower-case and the katakana name.
  const std::vector<Case> cases = {
      {"19991003", "MONTJEU", "4", "95000000", " MONTJEU"},
      {"20011003", "SAKHEE", "5", "96000000", " SAKHEE"},
      {"19991003", "el condor", "4", "95000000", "xel condor"},
      // A long name in its two parts, joined again.
      {"19991003", "HURRICANE RUN OF THE NORTH", "4", "95000000", " HURRICANE RUN OF THE NORTH"},
      {"19991003", SJ(u8"エルコンドル"), "4", "95000000", "x" + SJ(u8"エルコンドル")},
  };
  int raceNum = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DkaiRace race;
    // Each case takes its own race number, since those on the same date would otherwise share one
    // race id. The stored age is 5 throughout: Japanese horse ages were counted one higher before
    // 2001, so the 1999 races show 4 and the 2001 race shows 5.
    Open(race, {.date8 = c.date8, .race = ++raceNum}, {{.name = c.name, .age = 5, .sex = 1}});
    const DkaiRow* r = race.RowAt(1);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->inIndex);
    EXPECT_EQ(r->run.OSUma.UXCode.str(), c.key);
    EXPECT_EQ(race.Cell(kSexAge, 1).text, SJ(u8"牡") + c.age);
    const DkaiCell name = race.Cell(kName, 1);
    EXPECT_EQ(name.text, c.shown);
    EXPECT_EQ(name.font, vga::kGray);
  }
}

TEST_F(DkaiRaceTest, TheHorseOfInterestIsHighlighted) {
  Horse("1995100007", "REGISTERED");
  {
    // By horse number from the race id when no key matches.
    DkaiRace race;
    // The tail 07 picks horse number 7, as the key matches neither runner. The yellow covers the
    // columns from kWaku to kSexAge only, and the runner in row 2 must not get it there.
    Open(race, {},
         {{.umaban = 7, .name = "SEVEN", .position = 1},
          {.umaban = 3, .name = "THREE", .position = 2}},
         "07", "12345678");
    for (int column = kChaku; column <= kOwner; ++column) {
      SCOPED_TRACE(column);
      const bool lit = column >= kWaku && column <= kSexAge;
      EXPECT_EQ(race.Cell(column, 1).back == vga::kYellow, lit);
      EXPECT_FALSE(race.Cell(column, 2).back == vga::kYellow && column >= kWaku &&
                   column <= kSexAge);
    }
  }
  {
    // By the horse key of a horse the index knows.
    DkaiRace race;
    // The id has no horse number here, so only the key can light the row. It is the registration
    // number without its first two digits: 1995100007 becomes 95100007. A horse found in the index
    // has its name in maroon, an unknown one in gray.
    Open(race, {.race = 12},
         {{.umaban = 2, .ketto = "1995100007", .name = "REGISTERED", .position = 1}}, "",
         "95100007");
    const DkaiRow* r = race.RowAt(1);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->inIndex);
    EXPECT_EQ(race.Cell(kName, 1).font, vga::kMaroon);
    EXPECT_EQ(race.Cell(kUmaban, 1).back, vga::kYellow);
  }
}

TEST_F(DkaiRaceTest, WeightsInKilogramsAndPounds) {
  DkaiRace race;
  // The carried weight is stored in tenths of a kilogram, the body weight in whole ones. At about
  // 2.2046 pounds each, 57.0 gives 125.7 and 480 gives 1058; a factor of 2.2 would miss both.
  Open(race, {}, {{.futan = 570, .bataiju = 480}});
  EXPECT_EQ(race.Cell(kFutan, 1).text, " 57.0/125.7");
  EXPECT_EQ(race.Cell(kBodyWeight, 1).text, " 480/1058");
}

TEST_F(DkaiRaceTest, TrackAndClassTexts) {
  const std::vector<std::pair<int, const char8_t*>> tracks = {
      {12, u8"芝外(左)"}, {25, u8"ダート(直線)"}, {52, u8"障害(直線ダート)"},
      {99, u8"不明"},     {10, u8"芝(直線)"},     {57, u8"障害(直線芝)"},
      {19, u8"芝(右)"}};
  for (const auto& [code, text] : tracks) {
    EXPECT_EQ(DkaiTrackText(code), detail::SjisFromU8(text)) << code;
  }
  // The flag adds the handicap wording behind the class text and leaves the class itself
  // unchanged.
  EXPECT_EQ(DkaiClassText(3, false), SJ(u8"クラス不明"));
  EXPECT_EQ(DkaiClassText(3, true), SJ(u8"クラス不明・ハンデ"));
}

TEST_F(DkaiRaceTest, TheHeaderOfAStoredRace) {
  DkaiRace race;
  // Without its spaces this name has 31 characters, so the caption's limit of 32 keeps it whole.
  // The title has the same text with a space on either side.
  const std::string longName = "GRAND PRIX DE LA VILLE DE TEST MAISONS";
  Open(race, {.race = 11, .name = longName, .track = 52, .distance = 800}, {{.position = 1}});
  const DkaiHeader h = race.ShowHeader();
  EXPECT_EQ(h.date, SJ(u8"1999年10月 3日"));
  EXPECT_EQ(h.title, " GRANDPRIXDELAVILLEDETESTMAISONS ");
  EXPECT_EQ(h.caption,
            SJ(u8"海外成績・") + std::string("GRANDPRIXDELAVILLEDETESTMAISONS").substr(0, 32));
  EXPECT_EQ(h.ownName, "PRIX DE TEST");
  EXPECT_EQ(h.raceNum, SJ(u8"１１Ｒ"));
  EXPECT_EQ(h.field, SJ(u8"12頭"));
  EXPECT_EQ(h.track, SJ(u8"障害(直線ダート)"));
  EXPECT_EQ(h.trackFont, vga::kGreen);
  // The distance is filled with zeros to four digits, whereas the day in the date above is filled
  // with a space.
  EXPECT_EQ(h.distance, "0800m");
}

TEST_F(DkaiRaceTest, NoRaceLineOpensNothing) {
  DkaiRace race;
  // Nothing is stored under this id. After the failed open the race must still answer its row and
  // header calls, with no rows and empty texts.
  EXPECT_FALSE(race.OpenRace("1999100399A8000011", ""));
  EXPECT_FALSE(race.loaded());
  EXPECT_EQ(race.RowCount(), 0);
  EXPECT_EQ(race.RowAt(1), nullptr);
  EXPECT_EQ(race.ShowHeader().caption, "");
}

TEST_F(DkaiRaceTest, PopupItemsFollowTheRow) {
  DkaiRace race;
  // Row 1 has a jockey code but owner code 0, and row 2 has an owner but no horse name, so each
  // item's own condition shows apart from the rule that a nameless row gets no menu.
  Open(race, {},
       {{.umaban = 1, .name = "NAMED", .position = 1, .jockey = 1234, .owner = 0},
        {.umaban = 2, .name = "", .position = 2, .owner = 55, .ownerName = "SOMEONE"}});
  const DkaiPopup named = race.Popup(1);
  EXPECT_TRUE(named.shown);
  EXPECT_EQ(named.horse, "NAMED" + SJ(u8" の馬データ"));
  EXPECT_FALSE(named.showOwner);  // owner code 0
  EXPECT_FALSE(named.showHorse);  // no registered key
  EXPECT_TRUE(named.showJockey);
  EXPECT_FALSE(race.Popup(2).shown);  // an empty name hides every item
  EXPECT_FALSE(race.Popup(5).shown);  // an empty row
  EXPECT_EQ(race.DragText(kName, 1), "NAMED");
  // Dragging does not depend on the pop-up: row 2 has no menu, yet its owner can be dragged. The
  // time column gives no text even though the runner has a time.
  EXPECT_EQ(race.DragText(kOwner, 2), "SOMEONE");
  EXPECT_EQ(race.DragText(kTime, 1), "");
}

TEST_F(DkaiRaceTest, TheBookmarkOfTheRace) {
  DkaiRace race;
  // The race is opened with horse number 01 at the end of its id. The bookmark key leaves that
  // out, so the mark belongs to the race and not to one horse.
  Open(race, {.shortName = "ARC"}, {{.position = 1}}, "01");
  EXPECT_FALSE(race.Bookmarked());
  race.SetBookmark(true);
  EXPECT_TRUE(race.Bookmarked());
  const int index = FindBookMark(1, race.BookmarkKey());
  // The index must be checked before it is cast, as a negative one would turn into a huge position
  // in the list.
  ASSERT_GE(index, 0);
  EXPECT_EQ(race.BookmarkKey(), "19991003A8000011");
  EXPECT_EQ(BookmarkList(1)[static_cast<size_t>(index)], race.BookmarkKey() + race.BookmarkTitle());
  race.SetBookmark(false);
  EXPECT_FALSE(race.Bookmarked());
}

}  // namespace
}  // namespace dkai_race_test
}  // namespace zelq
