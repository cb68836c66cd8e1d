/*
 * Turns the ticket list into one or more votes and hands them to the program's vote sender. Run
 * counts each ticket's combinations, refuses or asks about the bad ones, and then walks the list
 * with one splitting rule: first as a dry count when the limits are passed, then for real. The
 * flag kW5FoInVote ties the steps together: the walk sets it on tickets entering the current vote,
 * StoreVoteReceipts stamps just those, and it must be cleared before the next vote is gathered.
 */
#include "screens/win5/virtual/dvw5_vote.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/ipat_gate.h"
#include "bets/vote_data.h"
#include "bets/voting/ipat_voting.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_tickets.h"

namespace zelq {

void Dvw5Vote::ClearVoteFlags() {
  for (auto& fo : s_.FocusList) fo->Flags &= static_cast<uint8_t>(~kW5FoInVote);
}

// The result "0007123456" gives code 0 and stamp "07123456", so the flagged tickets get the
// references "0712345601", "0712345602" and so on in list order. A result shorter than two
// characters gives code 0 and an empty stamp.
void Dvw5Vote::StoreVoteReceipts(std::string_view result) {
  const int code = result.size() >= 2 ? std::atoi(std::string(result.substr(0, 2)).c_str()) : 0;
  const std::string stamp(result.size() > 2 ? result.substr(2, 8) : std::string_view());
  int number = 0;
  for (auto& fo : s_.FocusList) {
    if ((fo->Flags & kW5FoInVote) == 0) continue;
    fo->VoteResult = static_cast<uint8_t>(code);
    fo->VoteRef = stamp + StrFormat("%2.2d", ++number);
  }
}

bool Dvw5Vote::Run() {
  BadTicket = -1;
  if (s_.SimulationMode || !IpatLinkEnabled() || !EnsureIpatSettings()) return false;
  Messenger& m = Vlm().messenger();
  t_.UpdateFocusTotals();
  TW5FoList& list = s_.FocusList;
  if (s_.Win5.TotalStake == 0 || list.empty()) {
    m.Show(SJ(u8"金額が設定された有効な買い目がありません"));
    return false;
  }
  ClearVoteFlags();
  const int marked = t_.MarkedCount();
  bool onlyMarked = false;
  if (marked > 0 && marked < static_cast<int>(list.size())) {
    onlyMarked =
        m.Ask(SJ(u8"マークされた買い目が [ ") + std::to_string(marked) + SJ(u8" 件 ]あります．") +
              "\r\n\r\n" + SJ(u8"マークされた買い目のみ投票しますか？？")) == Answer::kYes;
  }
  // The combinations that can be voted: scratched horses leave them.
  int all = 0, invalid = 0, oversized = 0;
  for (auto& p : list) {
    TW5FoData& fo = *p;
    // Product of the countable horses of each leg: 2, 1, 3, 1 and 2 give 12 combinations. One leg
    // without any makes it 0 and ends the loop, which marks the ticket invalid below.
    int64_t combos = 1;
    for (int leg = 0; leg < kW5Legs && combos > 0; ++leg) {
      // Horses past the leg's runners (a typed vote code may name them)
      // are not counted, as the screen's totals do not count them.
      int n = 0;
      const int runners = s_.Runners(leg);
      for (int h = 1; h <= runners; ++h) {
        n += fo.Picks[static_cast<size_t>(18 * leg + h - 1)] != 0 && !s_.Scratched(leg, h) ? 1 : 0;
      }
      combos *= n;
    }
    fo.Points = static_cast<int32_t>(combos);
    if (onlyMarked && (fo.Flags & kW5FoMarked) == 0) continue;
    ++all;
    // Amounts are in 100-yen units, so 50 (5,000 yen) on 240 combinations is 12000 and oversized,
    // while exactly 10000 still passes. A single oversized ticket ends the whole run, so the walk
    // below meets none.
    if (fo.Points == 0 || fo.Amount == 0) {
      ++invalid;
    } else if (static_cast<int64_t>(fo.Amount) * fo.Points > kW5VoteMaxUnits) {
      ++oversized;
    }
  }
  if (oversized >= 1) {
    m.Show(SJ(u8"１件で100万円を超えている目が ") + std::to_string(oversized) +
           SJ(u8" 件あります.") + "\r\n\r\n" +
           SJ(u8"IPATでは、１件が100万円を超える目の投票はできません.") + "\r\n" +
           SJ(u8"目あるいは金額を分割した目を作成するか、目を削除して下さい."));
    return false;
  }
  if (all == invalid) {
    m.Show(
        SJ(u8"全ての目が金額が設定されていないか、買い目が完全には設定されておらず、\r\n"
           u8"投票できる有効な買い目がありませんので投票作業を中止します."));
    return false;
  }
  if (invalid > 0 && m.Ask(SJ(u8"金額が設定されていないか、未設定/無効の買い目が ") +
                           std::to_string(invalid) + SJ(u8" 件あります．") + "\r\n\r\n" +
                           SJ(u8"それ以外の有効な買い目をこのまま投票しますか？")) != Answer::kYes)
    return false;

  const std::string date6 = s_.DayDate.size() == 8 ? s_.DayDate.substr(2, 6) : std::string();
  const std::string key = s_.DayDate + "WIN50101";
  const int kind = onlyMarked ? 6 : 5;
  // One walk of the splitting rule; `send` is called for every full vote
  // and for the last one, and ends the walk when it gives false.
  const auto walk = [&](const std::function<bool(IpatVote&)>& send, int* codes) {
    IpatVote vote;
    vote.raceDate = date6;
    *codes = 0;
    for (size_t n = 0; n < list.size(); ++n) {
      TW5FoData& fo = *list[n];
      fo.Flags &= static_cast<uint8_t>(~kW5FoInVote);
      if ((onlyMarked && (fo.Flags & kW5FoMarked) == 0) || fo.Amount == 0 || fo.Points <= 0)
        continue;
      const std::string code = EncodeW5VoteCode(fo);
      if (code.size() != 29) {
        m.Show(SJ(u8"買い目データが不正です\r\n") + std::to_string(n + 1) + SJ(u8"番目 [") + code +
               "]");
        BadTicket = static_cast<int>(n);
        continue;
      }
      const int64_t stake = static_cast<int64_t>(fo.Amount) * fo.Points;
      // The full vote goes out before this ticket joins: with 7000 gathered and a stake of 4000,
      // the 7000 are sent and the 4000 open the next vote. The flag is set only after that, or the
      // earlier vote's receipt would be stamped on this ticket too.
      if (vote.lines.size() >= static_cast<size_t>(kW5VoteMaxCodes) ||
          vote.amount + stake > kW5VoteMaxUnits) {
        if (!send(vote)) return false;
        vote.lines.clear();
        vote.amount = 0;
      }
      fo.Flags |= kW5FoInVote;
      vote.lines.push_back({code, fo.Points});
      vote.amount += stake;
      ++*codes;
    }
    if (!vote.lines.empty()) send(vote);
    return true;
  };
  int codes = 0;
  int64_t total = 0;
  int valid = 0;
  for (const auto& p : list) {
    if ((onlyMarked && (p->Flags & kW5FoMarked) == 0) || p->Amount == 0 || p->Points <= 0) continue;
    ++valid;
    total += static_cast<int64_t>(p->Amount) * p->Points;
  }
  // Tickets of a vote whose fate is unknown may have been bought already.
  bool unknownFate = FocusLogHoldsUnknownFate(key, nullptr);
  for (const auto& p : list) {
    if ((onlyMarked && (p->Flags & kW5FoMarked) == 0) || p->Amount == 0 || p->Points <= 0) continue;
    unknownFate = unknownFate || p->VoteResult == kVoteResultUnknown;
  }
  if (unknownFate && !ConfirmVoteOfUnknownFate()) return false;
  int voteCount = -1;
  if (valid > kW5VoteMaxCodes || total > kW5VoteMaxUnits) {
    int counted = 0;
    // Dry run that only counts. The rule fills votes in list order, so the count can exceed what
    // the total suggests: three stakes of 6000 need three votes, though 18000 is less than two
    // full ones. The flags it leaves are cleared before the real walk.
    walk([&](IpatVote&) { return ++counted, true; }, &codes);
    ClearVoteFlags();
    voteCount = counted;
    m.Show(SJ(u8"買い目が50件を越えているか、合計が100万円を越えているため、[ ") +
           std::to_string(counted) + SJ(u8" ] 回 に分割して投票します。") + "\r\n" +
           SJ(u8"各投票ごとに内容を確認して「投票」ボタンを押してください。") + "\r\n\r\n" +
           SJ(u8"また、締切時間等によっては一部の買い目しか投票できない可能性があります。") +
           "\r\n" + SJ(u8"(有効件数 : ") + std::to_string(codes) + SJ(u8" 件)"));
    if (codes == 0) {
      m.Show(SJ(u8"有効な買い目がありません"));
      return false;
    }
  }
  int number = voteCount < 0 ? 0 : 1;
  bool sentAny = false;
  walk(
      [&](IpatVote& vote) {
        if (!IpatLinkEnabled()) return false;
        vote.voteCount = voteCount;
        vote.voteNumber = number;
        std::string result;
        const bool sent = Bets().sender->SendIpatWin5Vote(vote, &result);
        // A vote of unknown fate is stored and logged as such; nothing more goes.
        if (!sent && !IsVoteFateUnknown(result)) return false;
        // The order matters: the receipts go on the flagged tickets before the list is handed to
        // the log, and the flags are cleared last, because the receipts need them.
        StoreVoteReceipts(result);
        AppendFocusLog(key, Bets().IpatAccount, kind, number, true, list,
                       static_cast<int>(vote.lines.size()));
        ClearVoteFlags();
        // A vote of unknown fate ends the walk without setting sentAny, so Run can return false
        // although tickets were stamped and logged.
        if (!sent) return false;
        sentAny = true;
        if (voteCount > 0) ++number;
        return true;
      },
      &codes);
  if (codes == 0 && !sentAny) m.Show(SJ(u8"有効な買い目がありません"));
  ClearVoteFlags();
  return sentAny;
}

}  // namespace zelq
