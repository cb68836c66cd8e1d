// "結果の取り込み" (F10): the results now stored are filled into the bet
// memos of the gathered races, judged and written back; a race kept only
// in the old binary file is converted to the month file on the way.
#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/judgement.h"
#include "bets/me_file.h"
#include "bets/multi_tickets.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/summary/psum_screen.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"

namespace zelq {

bool PsumScreen::ImportMonthResults() {
  // The bet memo window's "expand multi tickets once the result is in".
  const bool expand = Bets().WindowFlag.IsOn(16);
  const std::vector<TPsumData> rows = Rows;
  for (const TPsumData& row : rows) {
    if (row.IsWin5() || row.RaceKey.size() < 8) continue;
    const std::string mmdd = row.Month + row.Day;
    TOddsData odds;
    const RaceAttributes race{row.AgeLimit, ' ', row.RaceCond};
    if (!LoadRaceOddsAllTypes(row.RaceKey, mmdd, odds, race, row.Runners)) continue;
    const std::string line = ReadPdCsvLine(RaceKeyToRaceId(row.RaceKey, mmdd));
    ClearPmem(memo_);
    ClearFoList(tickets_);
    bool read = false;
    if (!line.empty()) {
      // A line cut short by a bad area must not be written over.
      read = ParsePmemCsv(line, memo_, tickets_) == kPmemParsed;
    } else {
      std::string block;
      read = ReadMeBlock(row.RaceKey, row.Month, row.Day, &block) &&
             ParseMeBlock(block, row.RaceKey, memo_, tickets_);
    }
    if (!read) continue;
    FillPmemFromOdds(memo_, odds);
    if ((expand || line.empty()) && memo_.Order[0] != 0) ExpandMultiFo(tickets_);
    TallyFoList(memo_, tickets_);
    if (!WritePdCsvLine(BuildPmemCsv(memo_, tickets_))) return false;
  }
  return true;
}

bool PsumScreen::ImportResults() {
  TVLM& v = Vlm();
  bool ok = true;
  if (MonthView()) {
    if (Rows.empty()) return true;
    ok = ImportMonthResults();
  } else {
    v.BeginProgress(12);
    for (int m = 1; m <= 12 && ok; ++m) {
      v.SetProgressPosition(m);
      LoadMonth(year, m, false);
      ok = ImportMonthResults();
    }
    v.EndProgress();
  }
  if (!ok) v.messenger().Show(SJ(u8"買い目データの書き込みに失敗しました\r\n処理を中断します"));
  GatheredYear = 0;
  Reload();
  return ok;
}

}  // namespace zelq
