// Vote lines of the odds window turned into pending tickets of the race's
// bet memo and stored with it.

#include "bets/odds_vote_import.h"

#include "app/tvlm.h"
#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "foundation/blank_text.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"

namespace zelq {

namespace {

int OddsVoteField(std::string_view line, int at, int length) {
  return StrToIntZ(TrimBlanks(FieldView(line, at, length)));
}

}  // namespace

bool ParseOddsVotes(std::string_view raceKey, const std::vector<std::string>& list, std::vector<TFoData>& tickets,
                    std::string* error) {
  tickets.clear();
  if (list.empty() || raceKey.size() < 8 || list[0].size() < 8 || std::string_view(list[0]).substr(0, 8) != raceKey.substr(0, 8)) {
    if (error != nullptr) *error = SJ(u8"買い目データが見つかりませんでした");
    return false;
  }
  for (size_t i = 1; i < list.size(); ++i) {
    const std::string_view line(list[i]);
    if (TrimBlanks(line).size() <= 3) continue;
    const int type = OddsVoteField(line, 0, 2);
    if (line.substr(0, 2).find_first_not_of("0123456789") != std::string_view::npos || type < 0 || type > 7) continue;
    TFoData fo;
    fo.BetType = static_cast<uint8_t>(type);
    int first = 0, second = 0, third = 0, odds = 0;
    if (type <= 1) {
      first = OddsVoteField(line, 2, 2);
      odds = OddsVoteField(line, 4, 8);
    } else if (type == 2) {
      first = OddsVoteField(line, 2, 1);
      second = OddsVoteField(line, 3, 1);
      odds = OddsVoteField(line, 4, 8);
    } else if (type <= 5) {
      first = OddsVoteField(line, 2, 2);
      second = OddsVoteField(line, 4, 2);
      odds = OddsVoteField(line, 6, 8);
    } else {
      first = OddsVoteField(line, 2, 2);
      second = OddsVoteField(line, 4, 2);
      third = OddsVoteField(line, 6, 2);
      odds = OddsVoteField(line, 8, 8);
    }
    if (first < 1 || first > 88) continue;
    fo.Horse1 = static_cast<uint8_t>(first);
    fo.Horse2 = static_cast<uint8_t>(second);
    fo.Horse3 = static_cast<uint8_t>(third);
    fo.Odds10 = odds > 0 ? odds : 0;
    tickets.push_back(fo);
  }
  return true;
}

bool StoreOddsVotes(const TPmemData& fresh, const std::vector<TFoData>& tickets) {
  TPmemData memo = fresh;
  TFoList list;
  const std::string stored = ReadPdCsvLine(RaceKeyToRaceId(fresh.RaceKey, fresh.Month + fresh.Day));
  if (!stored.empty()) {
    const int result = ParsePmemCsv(stored, memo, list);
    if (result != kPmemParsed) {
      // Writing over a line read only in part would lose its other tickets.
      Vlm().messenger().Show(PmemParseMessage(result), MessageKind::kError);
      return false;
    }
  }
  for (const TFoData& t : tickets) AddFo(list) = t;
  TallyFoList(memo, list);
  if (!WritePdCsvLine(BuildPmemCsv(memo, list))) {
    Vlm().messenger().Show(SJ(u8"買い目データの保存ができません"), MessageKind::kError);
    return false;
  }
  return true;
}

}  // namespace zelq
