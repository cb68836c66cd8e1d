#pragma once
// The bet memos of a fixture month for the summary's tests: June 2024 with
// four races and one WIN5 day (the values each test checks are worked out
// by hand in psum_screen_test.cpp).

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "bets/bets_test_env.h"
#include "bets/fo_data.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/pw_store.h"
#include "foundation/cp932.h"
#include "foundation/str_format.h"
#include "support/temp_dir.h"

namespace zelq::test {

struct FixtureTicket {
  int area, betType, h1, h2, amount;
};

class PsumTest : public BetsTest {
 protected:
  static void WriteMemo(const TPmemData& memo, const std::vector<FixtureTicket>& tickets) {
    TFoList list;
    for (const FixtureTicket& t : tickets) {
      TFoData& fo = AddFo(list);
      fo.Area = static_cast<uint8_t>(t.area);
      fo.BetType = static_cast<uint8_t>(t.betType);
      fo.Horse1 = static_cast<uint8_t>(t.h1);
      fo.Horse2 = static_cast<uint8_t>(t.h2);
      fo.Amount = t.amount;
    }
    ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(memo, list)));
  }

  // A WIN5 day of five 10-runner legs won by horses 1-5, paying `payout` yen
  // per 100 yen, with one ticket on 1-2-3-4-(5 or 6) of `amount` units.
  static void WriteWin5Day(const std::string& date, int amount, int refunded, int payout) {
    TWin5Data day;
    day.Date = date;
    const std::string yy = date.substr(2, 2);
    day.RaceKeys = {"05" + yy + "3211", "08" + yy + "3111", "05" + yy + "3210", "08" + yy + "3110",
                    "05" + yy + "3209"};
    day.RunnerCounts = {10, 10, 10, 10, 10};
    day.PayoutCount = 1;
    day.PayoutText = "5001" + std::string("0102030405") + StrFormat("%9.9d", payout) + "0000000001";
    TW5FoList list;
    TW5FoData& fo = AddW5Fo(list);
    fo.Picks[0] = fo.Picks[18 + 1] = fo.Picks[36 + 2] = fo.Picks[54 + 3] = 1;
    fo.Picks[72 + 4] = fo.Picks[72 + 5] = 1;
    fo.Amount = amount;
    fo.Points = 2;
    fo.Refunded = refunded;
    ASSERT_TRUE(WritePwCsvLine(BuildPwCsvLine(day, list)));
  }

  // June 2024: two races on Saturday the 1st at Tokyo (one settled, one
  // without result), a void race and a Kyoto race with a scratched horse on
  // Sunday the 2nd, and the WIN5 of the 2nd.
  static void WriteJune() {
    TPmemData a = TestMemo("05243201", "0601", 10);
    a.Order = {3, 7, 1, 0, 0};
    a.PayWin[0] = 25;
    a.PayPlace = {11, 12, 13, 0, 0};
    a.PayQuinella[0] = 120;
    WriteMemo(a, {{0, 0, 3, 0, 10}, {0, 3, 3, 7, 5}, {0, 1, 9, 0, 2}});
    TPmemData b = TestMemo("05243202", "0601", 12);
    WriteMemo(b, {{0, 0, 5, 0, 3}});
    TPmemData c = TestMemo("05243203", "0602", 12);
    c.Cancelled = 1;
    WriteMemo(c, {{0, 0, 1, 0, 4}});
    TPmemData d = TestMemo("08243101", "0602", 8);
    d.Order = {1, 2, 3, 0, 0};
    d.PayWin[0] = 30;
    d.Scratched[3] = 1;
    WriteMemo(d, {{0, 0, 1, 0, 0}, {0, 0, 4, 0, 2}, {0, 0, 2, 0, 1}});
    WriteWin5Day("20240602", 1, 0, 123450);
  }

  std::string ReadIni() const { return ReadAll(SjisToPath(Vlm().ProgramDir) / "ZELQ.INI"); }
};

}  // namespace zelq::test
