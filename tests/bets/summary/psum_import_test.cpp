/*
 * Checks that results registered from race data are copied into stored bet memos that lack them. A
 * generated season is fed to the program, memos are written for two races that have a payout
 * record, and a PsumScreen loads their month and runs ImportResults. The stored lines are then
 * read back, once after a working import and once after a write that fails.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/tvlm.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/summary/psum_screen.h"
#include "devtools/season_generator.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "psum_fixture.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

class PsumImportTest : public test::PsumTest {
 protected:
  // Registers the small 2024 season's races, runners and payouts; gives the
  // race ids with a result of its first month that has two of them.
  std::vector<std::string> RegisterTwoRacesOfAMonth() {
    // The payout records (HR) decide which races count as having a result. The ids are grouped by
    // their first six digits, year and month, and the map's order makes the earliest month with
    // two of them win. An empty return stops the callers at their size check.
    devtools::SeasonOptions options;
    options.small = true;
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, options);
    std::vector<std::string> lines;
    std::map<std::string, std::vector<std::string>> byMonth;
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) {
        lines.emplace_back(r.substr(0, r.size() - 2));
        const std::string id(r.substr(11, 16));
        if (f.kind == "HR") byMonth[id.substr(0, 6)].push_back(id);
      });
    }
    EXPECT_GT(env_.vlm().RegisterFromFile(lines), 0);
    for (const auto& [month, ids] : byMonth) {
      if (ids.size() >= 2) return {ids[0], ids[1]};
    }
    return {};
  }
  // A memo of win tickets on every horse, without its result.
  static void WriteRace(const std::string& id) {
    TPmemData memo = test::TestMemo(RaceIdToRaceKey(id), id.substr(4, 4), 16);
    std::vector<test::FixtureTicket> tickets;
    // Tickets run to horse 18, past the 16 given to the memo, so whichever horse won, one ticket
    // hits and the return is above zero.
    for (int h = 1; h <= 18; ++h) tickets.push_back({0, 0, h, 0, 1});
    WriteMemo(memo, tickets);
  }
};

TEST_F(PsumImportTest, ResultsGoIntoTheStoredLinesAndOtherLinesStay) {
  const std::vector<std::string> ids = RegisterTwoRacesOfAMonth();
  ASSERT_EQ(ids.size(), 2u);
  WriteRace(ids[0]);
  WriteRace(ids[1]);
  // A race of the month whose result is not stored: race 12 at 札幌 on the day.
  const std::string other = ids[0].substr(0, 8) + "01010112";
  WriteRace(other);
  const std::string otherBefore = ReadPdCsvLine(other);
  PsumScreen s;
  s.year = StrToIntZ(ids[0].substr(0, 4));
  s.month = StrToIntZ(ids[0].substr(4, 2));
  s.Reload();
  ASSERT_EQ(s.Rows.size(), 3u);
  EXPECT_TRUE(s.ImportResults());
  for (const std::string& id : ids) {
    TPmemData memo;
    TFoList list;
    ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(id), memo, list), kPmemParsed);
    EXPECT_NE(memo.Order[0], 0) << id;
    EXPECT_GT(memo.Return, 0) << id;  // a ticket on every horse
  }
  EXPECT_EQ(ReadPdCsvLine(other), otherBefore);
  for (const TPsumData& r : s.Rows) {
    if (r.RaceKey != RaceIdToRaceKey(other)) EXPECT_EQ(r.State, kPsumSettled) << r.RaceKey;
  }
}

TEST_F(PsumImportTest, AFailedWriteStopsWithItsMessage) {
  const std::vector<std::string> ids = RegisterTwoRacesOfAMonth();
  ASSERT_EQ(ids.size(), 2u);
  WriteRace(ids[0]);
  WriteRace(ids[1]);
  const std::string before0 = ReadPdCsvLine(ids[0]), before1 = ReadPdCsvLine(ids[1]);
  PsumScreen s;
  s.year = StrToIntZ(ids[0].substr(0, 4));
  s.month = StrToIntZ(ids[0].substr(4, 2));
  // The failure must look the same from the month list and from the year totals. Reload comes
  // before the faulty file system is installed, so the rows are read normally and the write is
  // what fails.
  for (const int view : {kPsumMonthList, kPsumYearTotals}) {
    SCOPED_TRACE(view);
    s.view = view;
    s.Reload();
    test::FaultyFileSystem fs;
    fs.failWritesTo = "PD" + ids[0].substr(0, 6);
    env_.vlm().set_files(&fs);
    const size_t shown = env_.messenger().texts().size();
    EXPECT_FALSE(s.ImportResults());
    // The pointer goes back to null before the lines are read again and before the local file
    // system ends with this pass.
    env_.vlm().set_files(nullptr);
    ASSERT_GT(env_.messenger().texts().size(), shown);
    EXPECT_EQ(env_.messenger().texts().back(),
              SJ(u8"買い目データの書き込みに失敗しました\r\n処理を中断します"));
    EXPECT_EQ(ReadPdCsvLine(ids[0]), before0);
    EXPECT_EQ(ReadPdCsvLine(ids[1]), before1);
  }
}

}  // namespace
}  // namespace zelq
