// Adding the runs a race-id list names to the race list: the key of each
// line, which keys are read, the counts and messages, and the re-sort that
// carries the previous-run list with the rows.
#include "screens/racelist/dlog_race_id_adds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/dlog_race_search.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Runs race-id lines through the adder and the file menu command against a small store of three
// races, then checks rows, counts, messages and the paired previous-run list. The fixture stores
// the races, loads the calendar and sets up the search before a test starts. The adder works on
// the fixture's own rows and previous-run list, so a test can rearrange either between calls and
// see the effect. The host here answers false to its questions and counts the calls it gets;
// message texts come from the test messenger.
struct AddHost : RaceAddHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return false; }
  void Reading(bool on) override { reading += on ? 1 : 0; }
  void RowsChanged() override { ++changed; }
  int reading = 0, changed = 0;
};

class RaceIdAddsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir));
    // 東京, meeting 2 of 2010, day 4 (5/2): races 1 and 2; day 3 (5/1) race 1
    // without payouts (no result yet).
    Store("2010050205020401", 5, true);
    Store("2010050205020402", 6, true);
    Store("2010050105020301", 4, false);
    // Comes after the stores; the key test needs the meeting of 2010-05-02 in the calendar to
    // complete an id that has only date, track, race and horse.
    Vlm().LoadCalendar();
    search_.Create();
    search_.InitListMode();
  }
  // Enters one race record, then runners numbered 1 to the given count, then the payouts if
  // wanted. A failed ASSERT leaves only this function, so SetUp would go on to the next race.
  static void Store(const std::string& id, int runners, bool payouts) {
    TVLM& v = Vlm();
    JvRecordBuilder ra = test::ResultRa(id, '7', runners);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1) << id;
    for (int h = 1; h <= runners; ++h) {
      JvRecordBuilder se = test::ResultSe(id, '7', h);
      ASSERT_TRUE(v.EntJvSE(test::Body(se))) << id;
    }
    // Leaves a race with runners but no result, the case that "0510230101" tries below.
    if (!payouts) return;
    JvRecordBuilder hr = test::ResultHr(id, '7');
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false)) << id;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const OS_UD& r : search_.Rows) keys.push_back(RunRunnerKey(r));
    return keys;
  }
  const std::vector<std::string>& Said() { return env_.messenger().texts(); }

  RaceSearch search_;
  std::vector<OS_UD> zen_;
  AddHost host_;
  // Declared after the three members it is built from, since members are initialised in
  // declaration order.
  RaceIdAdder adder_{search_, zen_, host_};
  test::FakeCommonDialogs dialogs_;
};

TEST_F(RaceIdAddsTest, EachLineGivesItsRunnerKey) {
  // The key is track, two-digit year, meeting, day, race and horse: 2010 05 02 05 02 04 02 03
  // becomes 05 10 2 4 02 03. The id may follow other comma fields or an "rx" prefix, and text
  // after a tab or blank is ignored.
  const struct {
    const char* line;
    const char* key;
  } cases[] = {
      {"0510240203", "0510240203"},
      {"rx0510240203", "0510240203"},
      {"a,b,201005020502040203,x", "0510240203"},
      {"201005020502040203\tname", "0510240203"},
      {"20100502050203", "0510240203"},  // completed from the calendar
      {"20100503050203", ""},            // no meeting on that day
      {"201005020502040203 note", "0510240203"},
      {";0510240203", ""},
      {"3510240201", "3510240201"},      // read, but never added
      {"hello", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RunnerKeyOfIdLine(c.line), c.key) << c.line;
}

TEST_F(RaceIdAddsTest, OnlyNewStoredRunnersAreAddedNewestRaceFirst) {
  ASSERT_EQ(adder_.AddRaceRows({"0510240101", "0510240102"}), 2);
  // The previous-run list moves with the rows; added rows get empty entries.
  zen_ = {PrevRunEntryFromId("200904250502020101"), PrevRunEntryFromId("200904250502020102")};
  const int added = adder_.AddRacesFromIdList({
      "0510240101",          // held already
      "201005020502040203",  // race 2, horse 3
      "0510240203",          // the same runner again
      "0510240217",          // beyond the 6 registered runners
      "0510240200",          // no horse number
      "3510240201",          // a local race
      "0510230101",          // no payouts yet
      "0599240101",          // not stored
  });
  EXPECT_EQ(added, 1);
  // Race 2 goes above the race 1 rows, so the new runner takes index 0 and both older previous-run
  // entries must move down by one.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"0510240203", "0510240101", "0510240102"}));
  ASSERT_EQ(zen_.size(), 3u);
  EXPECT_EQ(TrimView(zen_[0].OSPrevRaceId.view()), "");
  EXPECT_EQ(RunRunnerKey(zen_[1]), RunRunnerKey(PrevRunEntryFromId("200904250502020101")));
  EXPECT_EQ(RunRunnerKey(zen_[2]), RunRunnerKey(PrevRunEntryFromId("200904250502020102")));
  EXPECT_EQ(adder_.counts().listed, 6);
  // Stays 1 for "0510240101", although "0510240203" is listed twice.
  EXPECT_EQ(adder_.counts().existing, 1);
  EXPECT_EQ(Said().back(),
            SJ(u8"1 件のデータを新たに追加しました．\r\n\r\n( リスト内レースID 6 件 / 既存レースID 1 件 )"));
  // One notice from the first add and one from the id list.
  EXPECT_EQ(host_.changed, 2);
}

TEST_F(RaceIdAddsTest, AListOfHeldRunnersAddsNothingAndSaysSo) {
  ASSERT_EQ(adder_.AddRaceRows({"0510240101", "0510240102"}), 2);
  // The long id names the held horse 2, and ";x" yields no key, so both counts are 2.
  EXPECT_EQ(adder_.AddRacesFromIdList({"0510240101", "201005020502040102", ";x"}), 0);
  EXPECT_EQ(Said().back(), SJ(u8"リスト内に追加可能なレースIDがありません．\r\n\r\n( リスト内レースID 2 件 / 既存レースID 2 件 )"));
  EXPECT_EQ(adder_.AddRacesFromIdList({"abc"}), 0);
  EXPECT_EQ(Said().back(), SJ(u8"リスト内に読み込可能なレースIDが見つかりません"));
  EXPECT_EQ(adder_.AddRacesFromIdList({}), 0);
  EXPECT_EQ(Said().back(), SJ(u8"リスト内に内容がありません"));
  EXPECT_EQ(search_.Rows.size(), 2u);
}

TEST_F(RaceIdAddsTest, TheInRaceOrderCarriesThePreviousRunEntries) {
  ASSERT_EQ(adder_.AddRaceRows({"0510240101", "0510240102", "0510240103"}), 3);
  std::swap(search_.Rows[0], search_.Rows[2]);
  // Reversed like the rows, with each entry's horse number equal to its row's, so a lost pairing
  // shows up after the sort.
  zen_ = {PrevRunEntryFromId("200904250502020103"), PrevRunEntryFromId("200904250502020102"),
          PrevRunEntryFromId("200904250502020101")};
  search_.UmaSortOrder = 0;
  search_.SortRowsWithinRaces(&zen_);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"0510240101", "0510240102", "0510240103"}));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(zen_[i].OSUmaban.view(), search_.Rows[i].OSUmaban.view()) << i;
}

TEST_F(RaceIdAddsTest, TheFileMenuCommandAsksReadsAndReports) {
  // Nothing on the clipboard.
  CopyToClipboard("");
  EXPECT_EQ(mmAddDataByRaceIDFileClick(adder_, 1, false), 0);
  EXPECT_EQ(Said().back(), SJ(u8"[レースIDリスト]\r\n  　(クリップボード内)\r\n 内に内容がありません．"));
  CopyToClipboard("201005020502040201\r\n201005020502040202\r\n");
  EXPECT_EQ(mmAddDataByRaceIDFileClick(adder_, 1, false), 2);
  EXPECT_EQ(Said().back(), SJ(u8"2 件のデータを新たに読み込みました.\r\n\r\n[レースIDリスト]\r\n  　(クリップボード内)\r\n からの読み込み結果"));
  // With rows the question comes first; No leaves the list alone.
  env_.messenger().Script(Answer::kNo);
  CopyToClipboard("201005020502040203\r\n");
  // The last argument, not the rows themselves, brings up the question: the later calls pass false
  // while two rows are still held.
  EXPECT_EQ(mmAddDataByRaceIDFileClick(adder_, 1, true), 0);
  EXPECT_EQ(search_.Rows.size(), 2u);
  // A chosen file that does not exist.
  dialogs_.onFile = [](const FileChooserRequest&) { return std::string("/nonexistent/ids.txt"); };
  EXPECT_EQ(mmAddDataByRaceIDFileClick(adder_, 0, false), 0);
  EXPECT_EQ(Said().back(), SJ(u8"指定されたファイルがありません\r\n\r\n") + "/nonexistent/ids.txt");
  // This line has a readable key but names no stored race, so the command reports no valid list
  // rather than an empty one.
  CopyToClipboard("0599240101\r\n");
  EXPECT_EQ(mmAddDataByRaceIDFileClick(adder_, 1, false), 0);
  EXPECT_EQ(Said().back(), SJ(u8"有効なレースIDリストが見つかりませんでした.\r\n\r\n[レースIDリスト]\r\n  　(クリップボード内)\r\n からの読み込み結果"));
}

}  // namespace
}  // namespace zelq
