// "前走読込": the entries built from the rows' run ids, the weight change and
// interval relative to the other run, the stop, the standard time, the slots
// filled from a horse's history and the captions of the three modes.
#include "screens/racelist/dlog_prev_runs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_kind_menus.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Stored runs keyed by their 10-character runner key.
class FakeRuns : public PrevRunSource {
 public:
  std::map<std::string, OS_UD> stored;
  // Each value is a run of 18-character ids with nothing between them, the one nearest to the
  // row's race first.
  std::map<std::string, std::string> before, after;  // by horse key
  int stx = 0;
  // Returns 1 whether or not the run is stored; a miss is told only by the status kRunRaceMissing.
  int LoadRaceRow(OS_UD& run, std::string_view) override {
    auto it = stored.find(RunRunnerKey(run));
    if (it == stored.end()) {
      run.OSStatus = kRunRaceMissing;
      return 1;
    }
    // The assignment below overwrites the whole entry, and Stored() fills in no date, place or
    // number. The fields that identify the run are therefore saved here and put back one by one.
    const OS_UD keyed = run;
    run = it->second;
    run.OSJyoCD = keyed.OSJyoCD;
    run.OSYear = keyed.OSYear;
    run.OSKai = keyed.OSKai;
    run.OSNichi = keyed.OSNichi;
    run.OSRaceNum = keyed.OSRaceNum;
    run.OSUmaban = keyed.OSUmaban;
    run.OSMonth = keyed.OSMonth;
    run.OSDay = keyed.OSDay;
    run.OSStatus = kRunLoaded;
    return 1;
  }
  int GetRaceStx(std::string_view) override { return stx; }
  // For a horse without history, operator[] adds and returns an empty string, so nothing has to be
  // set up for it.
  std::string RaceKeysBefore(std::string_view, std::string_view key) override { return before[std::string(key)]; }
  std::string RaceKeysAfter(std::string_view, std::string_view key) override { return after[std::string(key)]; }
};

// A row of 2024-05-12 at Tokyo (05), meeting 2, day 6, race 11, horse 3.
OS_UD Row(uint16_t weight, int32_t weeks = 4) {
  OS_UD r = PrevRunEntryFromId("202405120502061103");
  r.OSStatus = kRunLoaded;
  r.OSUma.UXCode = "20190001";
  r.OSBataiju = weight;
  r.OSKankaku = weeks;
  // A value that none of the cases works out, so a change of 12 after a read means that the row
  // was not touched.
  r.OSZogen = 12;
  return r;
}

// Sets no key fields and no status; FakeRuns::LoadRaceRow() supplies them from the entry being
// loaded.
OS_UD Stored(uint16_t weight, uint16_t stx = 0, uint8_t flags = 0) {
  OS_UD s;
  s.OSBataiju = weight;
  s.OSStx = stx;
  s.OSCourseFlags = flags;
  s.OSNinki = 2;
  return s;
}

// Day numbers widen two-digit years by the program's shared state.
class PrevRunsTest : public ::testing::Test {
 protected:
  // One environment serves the whole suite. It is released in TearDownTestSuite() and not left to
  // the destruction of statics at program exit.
  static void SetUpTestSuite() { env_ = std::make_unique<test::TestVlm>(); }
  static void TearDownTestSuite() { env_.reset(); }
  static std::unique_ptr<test::TestVlm> env_;
};
std::unique_ptr<test::TestVlm> PrevRunsTest::env_;

TEST_F(PrevRunsTest, EntryFromIdTakesTheIdsParts) {
  // The id splits into 20240502, place 05, meeting 01, day 02, race 12 and horse 04.
  const OS_UD e = PrevRunEntryFromId("202405020501021204");
  EXPECT_EQ(e.OSJyoCD.view(), "05");
  EXPECT_EQ(e.OSYear.view(), "24");
  EXPECT_EQ(e.OSKai, '1');
  EXPECT_EQ(e.OSNichi, '2');
  EXPECT_EQ(e.OSRaceNum.view(), "12");
  EXPECT_EQ(e.OSUmaban.view(), "04");
  EXPECT_EQ(RunDate6(e), "240502");
  EXPECT_EQ(e.OSStatus, kRunNotLoaded);
  // Meeting 11 has to fit one character, so counting goes on with letters after 9: 10 is 'A' and
  // 11 is 'B'.
  EXPECT_EQ(PrevRunEntryFromId("202405020511021204").OSKai, 'B');
  // A blank id is accepted and gives blank fields, which is how a row without a previous run gets
  // its entry.
  EXPECT_EQ(PrevRunEntryFromId(std::string(18, ' ')).OSJyoCD.view(), "  ");
}

struct ReadCase {
  const char* name;
  int tag;
  const char* prevId;   // the row's previous-run slot
  const char* nextId;   // the row's next-run slot
  uint16_t rowWeight, otherWeight;
  bool stored;
  uint8_t status;       // of the entry
  int32_t zogen, weeks; // of the row afterwards
};

TEST_F(PrevRunsTest, WeightChangeAndIntervalFollowTheOtherRun) {
  const std::string blank(18, ' ');
  // An unknown weight on either side, 999 or 0, spoils only the weight change, which becomes 999;
  // the interval is still worked out. Without a loaded run the change also becomes 999, but the
  // row keeps the 4 weeks it came with.
  const ReadCase cases[] = {
      // 10 days before: (10 + 2) div 7 = 1 week; 480 - 470.
      {"previous 10 days before", 0, "202405020501021204", "", 480, 470, true, kRunLoaded, 10, 1},
      // 21 days later: (21 + 2) div -7 = -3.
      {"next 21 days later", 1, "", "202406020503081001", 480, 490, true, kRunLoaded, -10, -3},
      {"row weight unknown", 0, "202405020501021204", "", 999, 470, true, kRunLoaded, 999, 1},
      {"other weight unknown", 0, "202405020501021204", "", 480, 999, true, kRunLoaded, 999, 1},
      {"other weight zero", 0, "202405020501021204", "", 480, 0, true, kRunLoaded, 999, 1},
      {"debut keeps its interval", 0, "", "", 480, 470, false, kRunNotLoaded, 999, 4},
      {"race not stored", 0, "202405020501021204", "", 480, 470, false, kRunRaceMissing, 999, 4},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<OS_UD> rows{Row(c.rowWeight)};
    rows[0].OSPrevRaceId = *c.prevId ? std::string(c.prevId) : blank;
    rows[0].OSNextRaceId = *c.nextId ? std::string(c.nextId) : blank;
    FakeRuns src;
    const std::string id = c.tag == 1 ? c.nextId : c.prevId;
    // The key is built from the same id as the row's slot, so LoadRaceRow() finds the run. When it
    // is left out, the entry ends up as kRunRaceMissing.
    if (c.stored) src.stored[RunRunnerKey(PrevRunEntryFromId(id))] = Stored(c.otherWeight);
    std::vector<OS_UD> list;
    int mode = 0;
    // The result counts the rows gone through, not the runs found: it is 1 for the debut and for
    // the race that is not stored, too.
    EXPECT_EQ(ReadPrevRuns(rows, c.tag, list, mode, src, {}), 1);
    // The mode is the tag plus one, 1 for previous runs and 2 for next runs, which leaves 0 for
    // nothing read.
    EXPECT_EQ(mode, c.tag + 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].OSStatus, c.status);
    EXPECT_EQ(rows[0].OSZogen, c.zogen);
    EXPECT_EQ(rows[0].OSKankaku, c.weeks);
  }
}

TEST_F(PrevRunsTest, TheStopKeepsWhatWasRead) {
  std::vector<OS_UD> rows(3, Row(480));
  for (OS_UD& r : rows) r.OSPrevRaceId = "202405020501021204";
  FakeRuns src;
  src.stored[RunRunnerKey(PrevRunEntryFromId("202405020501021204"))] = Stored(470);
  std::vector<OS_UD> list;
  int mode = 0;
  std::vector<std::pair<int, int>> asked;
  // The callback gets the row's number, counted from 1, and the total before that row is read.
  // Returning true at 2 therefore leaves exactly one row read.
  const int read = ReadPrevRuns(rows, 0, list, mode, src, [&](int i, int n) {
    asked.emplace_back(i, n);
    return i == 2;
  });
  EXPECT_EQ(read, 1);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
  // The list has an entry for each row even after a stop, so its indexes still match the rows;
  // those not reached stay kRunNotLoaded.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].OSStatus, kRunLoaded);
  EXPECT_EQ(list[1].OSStatus, kRunNotLoaded);
  EXPECT_EQ(list[2].OSStatus, kRunNotLoaded);
  EXPECT_EQ(rows[1].OSZogen, 12);  // not reached: untouched
  // The mode is set although the reading was cut short, so the part that was read counts as
  // loaded.
  EXPECT_EQ(mode, 1);
}

TEST_F(PrevRunsTest, StandardTimeIsTakenForCentralFlatRacesWithoutOne) {
  struct Case {
    const char* id;
    uint16_t own;
    uint8_t flags;
    uint16_t want;
  } cases[] = {
      {"202405020501021204", 0, 0, 1234},      // central flat race: looked up
      {"202405020501021204", 980, 0, 980},     // has its own
      {"202405020501021204", 0, 0x02, 0},      // jump race
      {"202405024401021204", 0, 0, 0},         // local racecourse
  };
  for (const Case& c : cases) {
    std::vector<OS_UD> rows{Row(480)};
    rows[0].OSPrevRaceId = c.id;
    FakeRuns src;
    // The fake gives this time for any race, so a result of 0 below shows that the looked-up value
    // was not used.
    src.stx = 1234;
    src.stored[RunRunnerKey(PrevRunEntryFromId(c.id))] = Stored(470, c.own, c.flags);
    std::vector<OS_UD> list;
    int mode = 0;
    ReadPrevRuns(rows, 0, list, mode, src, {});
    EXPECT_EQ(list[0].OSStx, c.want) << c.id << " " << c.own;
  }
}

TEST_F(PrevRunsTest, BlankSlotsAreFilledFromTheHistory) {
  std::vector<OS_UD> rows{Row(480), Row(480), Row(480)};
  rows[1].OSPrevRaceId = "202401010601011101";  // kept
  rows[2].OSUma.UXCode = "A0000001";             // no horse key
  FakeRuns src;
  // Two ids in one string; only the first 18 characters, the nearest earlier run, belong in the
  // slot.
  src.before["20190001"] = "202405020501021204202403020601011101";
  // The first id is the very race Row() builds, so the next run has to come from the second one.
  src.after["20190001"] = "202405120502061103202406020503081001";
  FillRunSlots(rows, 0, src);
  EXPECT_EQ(rows[0].OSPrevRaceId.view(), "202405020501021204");
  EXPECT_EQ(rows[1].OSPrevRaceId.view(), "202401010601011101");
  // Passes for an empty slot as well as for one full of blanks.
  EXPECT_TRUE(rows[2].OSPrevRaceId.view().find_first_not_of(' ') == std::string_view::npos);
  FillRunSlots(rows, 1, src);
  EXPECT_EQ(rows[0].OSNextRaceId.view(), "202406020503081001");  // its own race skipped
}

TEST_F(PrevRunsTest, CaptionsFollowTheMode) {
  // PrevRunLabel() takes the tag, 0 or 1, whereas RelabelPrevRunText() takes the mode, 1 or 2.
  // Passing one for the other shifts the wording by one step.
  EXPECT_EQ(PrevRunLabel(0, 5), SJ(u8"前走"));
  EXPECT_EQ(PrevRunLabel(1, 5), SJ(u8"次走"));
  EXPECT_EQ(PrevRunLabel(0, 6), SJ(u8"起走"));
  EXPECT_EQ(RelabelPrevRunText(SJ(u8"前走人気"), 1, 5), SJ(u8"前走人気"));
  EXPECT_EQ(RelabelPrevRunText(SJ(u8"前走人気"), 2, 5), SJ(u8"次走人気"));
  // In list mode 6 the replacement inside a text is "起Ｒ", not the "起走" that the label alone gives.
  EXPECT_EQ(RelabelPrevRunText(SJ(u8"前走人気"), 1, 6), SJ(u8"起Ｒ人気"));
  SumEngine e;
  e.prevRunMode = 2;
  EXPECT_EQ(e.RelabelPrevRun(SumMenuButtonCaption(SumMenu::kZenso)), SJ(u8"次走項目▼"));
  // Going back to mode 1 restores the wording, because each call starts from the menu's own
  // caption and not from the text relabelled before.
  e.prevRunMode = 1;
  EXPECT_EQ(e.RelabelPrevRun(SumMenuButtonCaption(SumMenu::kZenso)), SJ(u8"前走項目▼"));
}

}  // namespace
}  // namespace zelq
