// The batch bet list's commands that reshape its lines: reading odds and
// results, marks and deletions by bet type and odds, the range commands of
// the grid's selection, areas, ticket marks, merging duplicates, deleting
// the stored bet data of the list's races, and sorting.

#include <algorithm>
#include <memory>
#include <set>

#include "app/tvlm.h"
#include "bets/fo_read.h"
#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "bets/pmem_store.h"
#include "foundation/code_chars.h"
#include "foundation/common_dialogs.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"

namespace zelq {
namespace {

void FoReadSetMark(TFoData& fo, bool on) {
  fo.Flags = static_cast<uint8_t>(on ? fo.Flags | kFoReadMarked : fo.Flags & ~kFoReadMarked);
}

std::string FoReadTypeName(int type) {
  static const std::string names[8] = {SJ(u8"単勝"),   SJ(u8"複勝"), SJ(u8"枠連"),   SJ(u8"馬連"),
                                       SJ(u8"ワイド"), SJ(u8"馬単"), SJ(u8"３連複"), SJ(u8"３連単")};
  return type >= 0 && type < 8 ? names[type] : std::string();
}

// Two lines name the same ticket of the same race.
bool FoReadSameTicket(const TFoRead& a, const TFoRead& b) {
  const TFoData& x = a.Ticket;
  const TFoData& y = b.Ticket;
  // The multi spec takes part only for multi bet types, so whatever a plain ticket holds there
  // cannot keep two equal tickets apart. Amount, odds, area and mark are left out, so tickets that
  // differ only in these count as the same one.
  return a.RaceKey == b.RaceKey && x.BetType == y.BetType && x.Horse1 == y.Horse1 && x.Horse2 == y.Horse2 &&
         x.Horse3 == y.Horse3 && (!IsMultiBetType(x.BetType) || x.MultiSpec == y.MultiSpec);
}

// The race part of a sort key, in the order of the places or reversed.
std::string FoReadRaceKeyPart(const std::string& raceKey, bool reversed) {
  const int weight = PlaceSortWeight(raceKey);
  const int day = raceKey.size() > 5 ? Base36Digit(raceKey[5]) : 0;
  const int race = raceKey.size() >= 8 ? StrToIntZ(PartOf(raceKey, race_key::RaceNum)) : 0;
  // Fixed widths make text order equal to number order. With weight 5, day 3 and race 11 the
  // forward key is "94311" and the reversed one "05688". The reversed key complements each part
  // because Sort turns the whole list round afterwards, and the races still have to come out in
  // forward order.
  return reversed ? StrFormat("%2.2d%1d%2.2d", weight, 9 - day, 99 - race)
                  : StrFormat("%2.2d%1d%2.2d", 99 - weight, day, race);
}

// Builds a text key whose ascending order is the wanted order: numbers are zero-padded, and those
// that should run from high to low are subtracted from a maximum. Each key ends in the input
// position, which settles ties between otherwise equal lines.
std::string FoReadSortKey(const TFoRead& l, int code) {
  const TFoData& fo = l.Ticket;
  const std::string read = StrFormat("%6.6d", l.LineIndex);
  const std::string race = FoReadRaceKeyPart(l.RaceKey, false);
  switch (code) {
    case 1: return race + read;
    case 2:
      return l.Race.Month + l.Race.Day + l.Race.PostTime +
             StrFormat("%2.2d", StrToIntZ(std::string_view(l.RaceKey).substr(std::min<size_t>(6, l.RaceKey.size())))) +
             read;
    case 3:
      return StrFormat("%2.2d", std::max(FoReadTypeOf(fo), 0)) + race +
             StrFormat("%2.2d%2.2d%2.2d", fo.Horse1, fo.Horse2, fo.Horse3) + read;
    case 4: return StrFormat("%9.9d", std::clamp(fo.Odds10, 0, 999999999)) + read;
    case 5: return StrFormat("%8.8d", 99999999 - std::clamp(fo.Amount, 0, 99999999)) + race + read;
    case 6: return std::string(1, AreaLetter(fo.Area)) + read;
    case 7: return fo.Mark + read;
    case 8: {
      // An unknown payout (-1) sorts as no payout.
      const int64_t pay = std::max(l.Payout, 0);
      const int64_t won = std::min<int64_t>(pay * fo.Amount, 999999999);
      // Refunded lines go last, and among the rest those without an amount go first. Then come the
      // highest returns: a payout of 1250 with 3 units gives 3750 yen and the key part 999996249.
      // The payout itself decides between equal returns.
      return std::string((fo.Flags & kFoRefunded) != 0 ? "1" : "0") + (fo.Amount > 0 ? "1" : "0") +
             StrFormat("%9.9lld%9.9lld", static_cast<long long>(999999999 - won),
                       static_cast<long long>(999999999 - std::min<int64_t>(pay, 999999999))) +
             read;
    }
    default: return read;
  }
}

// The odds of a line's combination taken into its ticket.
void FoReadTakeOdds(TFoData& fo, const TOddsData& odds) {
  if (IsMultiBetType(fo.BetType)) {
    // A multi ticket's odds are worked out only while it has none, so a second read keeps the
    // first figure. A single ticket takes the new odds whenever they are above zero.
    if (fo.Odds10 == 0) MultiTicketOdds(fo, odds);
    return;
  }
  const int32_t o = SingleTicketOdds(odds, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
  if (o > 0) fo.Odds10 = o;
}

}  // namespace

void FoReadList::ReadOdds() {
  const int step = Vlm().BeginProgress(static_cast<int>(lines_.size()));
  auto odds = std::make_unique<TOddsData>();
  std::string key;
  bool hasOdds = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    Vlm().SetProgressPosition(static_cast<int>(i + 1) / step);
    TFoRead& l = lines_[i];
    // Odds are loaded once per run of lines with the same race key, so a list grouped by race
    // loads each race once and a mixed order loads again at every change. The test for the first
    // line makes it load even if its key equals the empty starting value.
    if (i == 0 || l.RaceKey != key) {
      key = l.RaceKey;
      const FoReadRace& r = l.Race;
      hasOdds = LoadRaceOdds(r.RaceKey, r.Month + r.Day, *odds, {r.AgeLimit, r.Grade, r.RaceCond}, r.RunnerCount);
    }
    if (!hasOdds) continue;
    TFoData& fo = l.Ticket;
    // The refund flag is cleared first because it may stem from an earlier read. A line found void
    // now gets it back and keeps its former odds and payout.
    fo.Flags = static_cast<uint8_t>(fo.Flags & ~kFoRefunded);
    if (IsTicketVoidOdds(*odds, fo)) {
      fo.Flags |= kFoRefunded;
      continue;
    }
    FoReadTakeOdds(fo, *odds);
    if ((odds->OddsFlags & kOddsResult) != 0) {
      int64_t payout = 0;
      // A miss is stored as 0, which differs from the -1 of a result not known. Without the result
      // flag the payout keeps its former value.
      if (!HitTestOdds(*odds, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3, fo.MultiSpec, &payout)) payout = 0;
      l.Payout = static_cast<int32_t>(std::clamp<int64_t>(payout, 0, INT32_MAX));
    }
  }
  Vlm().EndProgress();
}

void FoReadList::MarkByType(int type) {
  for (TFoRead& l : lines_) {
    if (FoReadTypeOf(l.Ticket) == type) FoReadSetMark(l.Ticket, true);
  }
}

bool FoReadList::MarkByOdds(int tag) {
  const int value = InputOdds();
  if (value < 10) return false;
  for (TFoRead& l : lines_) {
    const int32_t o = l.Ticket.Odds10;
    // Odds are in tenths, so an answer of 55 means 5.5. Lines without odds hold 0: the comparison
    // for tag 0 leaves them out by itself, but tag 1 needs the extra test or they would pass as
    // the lowest odds.
    FoReadSetMark(l.Ticket, tag == 0 ? o >= value : o > 0 && o <= value);
  }
  return true;
}

bool FoReadList::MarkFirstOfRaces() {
  std::string answer;
  if (!Dialogs().InputText(SJ(u8"上位点数の指定"), SJ(u8"マークするレース毎の表示上位の点数を指定して下さい"), &answer)) {
    return false;
  }
  const int n = StrToIntZ(TrimView(answer));
  if (n < 1 || static_cast<size_t>(n) > lines_.size()) return false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Counting the earlier lines of the same race works for interleaved races as well. With n = 2
    // the third line of a race finds two before it and keeps the mark it had.
    const auto earlier = std::count_if(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(i),
                                       [&](const TFoRead& l) { return l.RaceKey == lines_[i].RaceKey; });
    if (earlier < n) FoReadSetMark(lines_[i].Ticket, true);
  }
  return true;
}

int FoReadList::DeleteIf(const std::function<bool(const TFoRead&)>& drop) {
  const size_t before = lines_.size();
  lines_.erase(std::remove_if(lines_.begin(), lines_.end(), drop), lines_.end());
  return static_cast<int>(before - lines_.size());
}

int FoReadList::DeleteByType(int type) {
  if (Vlm().messenger().Ask(FoReadTypeName(type) + SJ(u8"の全買い目を一括して削除します.\r\n\n　　　　　　よろしいですか？")) !=
      Answer::kYes) {
    return 0;
  }
  return DeleteIf([type](const TFoRead& l) { return FoReadTypeOf(l.Ticket) == type; });
}

int FoReadList::DeleteByOdds(int tag) {
  const int value = InputOdds();
  if (value < 10) return 0;
  if (Vlm().messenger().Ask(StrFormat("%3.1f ", value / 10.0) + SJ(u8"倍") + (tag == 0 ? SJ(u8"以上") : SJ(u8"以下")) +
                            SJ(u8"の買い目を削除します.\r\n\n　　　　　　よろしいですか？")) != Answer::kYes) {
    return 0;
  }
  return DeleteIf([&](const TFoRead& l) {
    const int32_t o = l.Ticket.Odds10;
    return o > 0 && (tag == 0 ? o >= value : o <= value);
  });
}

int FoReadList::DeleteStoredBets() {
  std::vector<std::string> ids;
  for (const TFoRead& l : lines_) {
    const std::string id = RaceKeyToRaceId(l.RaceKey, l.MonthDay);
    // A race is listed once however many lines it has, and only when it has stored tickets, so the
    // question can name the number of races at stake.
    if (std::find(ids.begin(), ids.end(), id) == ids.end() && HasBetTickets(id)) ids.push_back(id);
  }
  if (ids.empty()) {
    Vlm().messenger().Show(SJ(u8"読み込んだ買い目に該当するレース内に買い目データのあるレースがありません"));
    return 0;
  }
  if (Vlm().messenger().Ask(SJ(u8"読み込んだ買い目に該当するレースの内、") + std::to_string(ids.size()) +
                            SJ(u8"レースに既に買い目データが存在しています.\r\nこれらの買い目データを全て削除しますか？")) !=
      Answer::kYes) {
    return 0;
  }
  int deleted = 0;
  for (const std::string& id : ids) deleted += DeleteRacePmem(id) ? 1 : 0;
  return deleted;
}

std::vector<size_t> FoReadList::RangeLines(int tag, int firstRow, int lastRow) const {
  std::vector<size_t> out;
  if (tag >= 100) {
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (Marked(lines_[i])) out.push_back(i);
    }
    return out;
  }
  if (firstRow > lastRow) std::swap(firstRow, lastRow);
  // A selection outside the lines does nothing.
  if (firstRow < 0 || static_cast<size_t>(lastRow) >= lines_.size()) return out;
  for (int r = firstRow; r <= lastRow; ++r) out.push_back(static_cast<size_t>(r));
  return out;
}

bool FoReadList::RangeCommand(int tag, int firstRow, int lastRow) {
  const std::vector<size_t> rows = RangeLines(tag, firstRow, lastRow);
  if (rows.empty()) return false;
  const int op = tag % 100;
  switch (op) {
    case 0:
    case 1:
      for (const size_t i : rows) FoReadSetMark(lines_[i].Ticket, op == 0);
      return true;
    case 2: {
      // The rows are positions in the list as it stands, so the survivors are moved out in one
      // pass. Erasing one by one would shift the positions still to come.
      const std::set<size_t> drop(rows.begin(), rows.end());
      std::vector<TFoRead> kept;
      for (size_t i = 0; i < lines_.size(); ++i) {
        if (drop.count(i) == 0) kept.push_back(std::move(lines_[i]));
      }
      lines_ = std::move(kept);
      return true;
    }
    case 3: {
      int32_t amount = 0;
      if (!AskFoReadAmount(SJ(u8"一括設定金額の入力"), SJ(u8"一括設定する金額を入力して下さい(円/100円単位,端数は切り捨て)"),
                           &amount)) {
        return false;
      }
      for (const size_t i : rows) lines_[i].Ticket.Amount = amount;
      return true;
    }
    default:
      if (op >= 20 && op < 20 + kFoAreas) {
        for (const size_t i : rows) lines_[i].Ticket.Area = static_cast<uint8_t>(op - 20);
        return true;
      }
      return false;
  }
}

void FoReadList::SetTicketMarks(int tag, int firstRow, int lastRow, std::string_view mark) {
  const std::string fitted = mark == "!|" ? std::string() : std::string(TrimView(FitBytes(mark, 2)));
  for (const size_t i : RangeLines(tag, firstRow, lastRow)) lines_[i].Ticket.Mark = fitted;
}

void FoReadList::SetAreaOfAll(int area) {
  if (area < 0 || area >= kFoAreas) return;
  for (TFoRead& l : lines_) l.Ticket.Area = static_cast<uint8_t>(area);
}

int FoReadList::MergeDuplicates() {
  int merged = 0;
  // Running from the end means that an erase moves only lines already dealt with. Each line joins
  // the first equal one: with amounts 1, 2 and 3 the last adds 3 to the first, then the second
  // adds 2, leaving one line with 6 and a result of 2.
  for (size_t i = lines_.size(); i-- > 1;) {
    for (size_t j = 0; j < i; ++j) {
      if (!FoReadSameTicket(lines_[j], lines_[i])) continue;
      lines_[j].Ticket.Amount += lines_[i].Ticket.Amount;
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
      ++merged;
      break;
    }
  }
  return merged;
}

void FoReadList::Sort(int code, bool keepRaceOrder) {
  bool grouped = keepRaceOrder;
  if (code >= 30 && code < 60) {
    code -= 30;
    grouped = true;
  } else if (code >= 60 && code < 90) {
    code -= 60;
    // Setting the column and clearing the direction makes the toggle below come out as descending,
    // so code 65 sorts column 5 in descending order however often it is given.
    sortColumn_ = code;
    sortDescending_ = false;
  }
  // Codes 5 and 35 are the same column by now, so one after the other also reverses the order. The
  // state changes even when the list is empty.
  sortDescending_ = sortColumn_ == code ? !sortDescending_ : false;
  sortColumn_ = code;
  if (lines_.empty()) return;
  std::vector<std::pair<std::string, size_t>> keys;
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string key = FoReadSortKey(lines_[i], code);
    if (grouped) key = FoReadRaceKeyPart(lines_[i].RaceKey, sortDescending_) + key;
    keys.emplace_back(std::move(key), i);
  }
  std::sort(keys.begin(), keys.end(),
            [](const auto& a, const auto& b) { return CompareTextCI(a.first, b.first) < 0; });
  // This also turns round the input order of equal lines. When grouped, the race order alone is
  // kept, through the complemented prefix.
  if (sortDescending_) std::reverse(keys.begin(), keys.end());
  std::vector<TFoRead> sorted;
  sorted.reserve(lines_.size());
  for (const auto& k : keys) sorted.push_back(std::move(lines_[k.second]));
  lines_ = std::move(sorted);
}

}  // namespace zelq
