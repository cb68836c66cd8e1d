/*
 * Turns tickets into coded vote lines, packs them into votes within the line and amount limits,
 * and hands each vote to the installed sender. Both entry points first collect VoteItems, then ask
 * about tickets of unknown fate, then do a counting VoteRun if a limit is passed, and last a
 * VoteRun that sends. The flag kFoInVote is the shared state: both clear it up front, and VoteRun
 * sets it on the tickets of the vote being built and drops it after the send callback. Stamping
 * and logging therefore have to happen inside that callback.
 */
#include "bets/vote_data.h"

#include <functional>

#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/ipat_gate.h"
#include "foundation/date_checks.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// The masks packed as "%4.4X%1.1X%4.4X%5.5X".
std::string VoteMasks(uint32_t m1, uint32_t m2, uint32_t m3) {
  // Joins 18 + 18 + 20 bits into 14 hex digits, with the fifth digit shared by the low two bits of
  // m1 and the top two of m2. With m1 = 1 (horse 18) and m2 = 0x20000 (horse 1) the digits are
  // "0000", then 1 * 4 + 2 = "6", then "0000". m3 is wider because its two lowest bits lie below
  // the horse mask.
  return StrFormat("%4.4X%1.1X%4.4X%5.5X", m1 / 4, (m1 % 4) * 4 + m2 / 0x10000, m2 % 0x10000, m3);
}

// Sets one bit for each horse found in the column: horses 1 and 18 give 0x20001.
uint32_t VoteColumnMask(std::string_view spec, int column) {
  uint32_t m = 0;
  for (int h = 1; h <= kFoMaxHorse; ++h) {
    if (MultiColumnHas(spec, column, h)) m |= VoteHorseMask(h);
  }
  return m;
}

// Used by the counting loop and by the building loop of VoteRaceTickets; both need the same test,
// or the split decision and the collected items would disagree. A filter other than 1 or 2 lets
// the ticket through on the first line's conditions.
bool VoteEligible(const TFoData& fo, int filter) {
  if (fo.Horse1 == 0 || fo.Amount <= 0 || IsStruckOut(fo)) return false;
  if (filter == 1) return (fo.Flags & kFoFilter1) != 0;
  if (filter == 2) return (fo.Flags & kFoFilter2) != 0;
  return true;
}

// In 100-yen units. From type 8 on the amount is per combination: an amount of 5 with 6 points
// costs 30. The cast comes before the multiplication so that the product cannot overflow 32 bits.
int64_t VoteCost(const TFoData& fo) {
  return fo.BetType < 8 ? fo.Amount : static_cast<int64_t>(fo.Amount) * fo.Points;
}

// One ticket to vote: its line parts and where its receipt goes.
struct VoteItem {
  // Not owned: it points into the caller's list or rows, which must stay unchanged until the votes
  // are done.
  TFoData* ticket;
  std::string race;  // place, race number and weekday digits
  std::string code;
};

// A ticket sent in a vote whose fate is unknown (interrupted after the
// service's vote button) may have been bought: the user decides before it
// goes again. `raceId` gives the ticket's race for the day's vote log.
bool MayVoteAgain(const std::vector<VoteItem>& items,
                  const std::function<std::string(size_t)>& raceId) {
  // The first doubtful ticket triggers one question for the whole set. Yes lets everything go, No
  // stops it before anything is sent.
  for (size_t i = 0; i < items.size(); ++i) {
    const TFoData& t = *items[i].ticket;
    if (t.VoteResult == kVoteResultUnknown || FocusLogHoldsUnknownFate(raceId(i), &t))
      return ConfirmVoteOfUnknownFate();
  }
  return true;
}

// Splits the items into votes and sends each (or only counts them when
// `send` is empty). The sender's receipt is stamped on the vote's tickets,
// and `logged` is called with the vote's tickets and number.
struct VoteRun {
  std::vector<VoteItem>& items;
  std::string date6;
  std::function<bool(std::vector<TFoData*>&, const IpatVote&)> send;
  int votes = 0;

  // Returns false as soon as a send does, leaving the later items unsent. `totalVotes` below 2
  // marks an unsplit vote and gives vote number 0; from 2 on the votes are numbered 1, 2, 3 and so
  // forth.
  bool Run(int totalVotes) {
    IpatVote vote;
    vote.raceDate = date6;
    vote.voteCount = totalVotes;
    std::vector<TFoData*> tickets;
    auto flush = [&]() {
      if (vote.lines.empty()) return true;
      ++votes;
      vote.voteNumber = totalVotes < 2 ? 0 : votes;
      bool ok = true;
      if (send) ok = send(tickets, vote);
      // Dropped whether or not the send succeeded, so the next vote starts with just its own
      // tickets flagged. The cast is needed because ~ works on int.
      for (TFoData* t : tickets) t->Flags &= static_cast<uint8_t>(~kFoInVote);
      vote.lines.clear();
      tickets.clear();
      vote.amount = 0;
      return ok;
    };
    for (VoteItem& item : items) {
      const int64_t c = VoteCost(*item.ticket);
      // Closes the current vote before a ticket that would break a limit: with 9,900 units
      // gathered, a ticket of 200 would make 10,100 and so starts a new vote. The test for
      // gathered lines keeps an empty vote from being closed when a single ticket exceeds the
      // amount by itself.
      if (static_cast<int>(vote.lines.size()) >= kVoteMaxLines ||
          (!vote.lines.empty() && vote.amount + c > kVoteMaxAmount)) {
        if (!flush()) return false;
      }
      // The index restarts at 0 in each vote, so a vote's fourth line begins Nb[3] = "1003,
      // followed by race digits and code.
      const int i = static_cast<int>(vote.lines.size());
      vote.lines.push_back({StrFormat("Nb[%1d] = \"1%3.3d", i, i) + item.race + item.code + "\";",
                            item.ticket->BetType < 8 ? 0 : item.ticket->Points});
      tickets.push_back(item.ticket);
      vote.amount += c;
      item.ticket->Flags |= kFoInVote;
    }
    return flush();
  }
};

// Stamps the receipt on the vote's tickets.
void VoteStamp(std::vector<TFoData*>& tickets, const std::string& receipt) {
  // The receipt starts with a two-digit result code, followed by eight characters shared by the
  // vote's tickets. The ticket's place in the vote is appended: "00ABCDEFGH" gives the third
  // ticket the reference "ABCDEFGH03". With a receipt shorter than 10 the reference is just that
  // two-digit place.
  const int result = StrToIntZ(std::string_view(receipt).substr(0, 2));
  const std::string stamp = receipt.size() >= 10 ? receipt.substr(2, 8) : std::string();
  for (size_t k = 0; k < tickets.size(); ++k) {
    tickets[k]->VoteResult = static_cast<uint8_t>(result);
    tickets[k]->VoteRef = stamp + StrFormat("%2.2d", static_cast<int>(k + 1));
  }
}

// The message spells out the limits as 50 tickets and 1,000,000 yen, so its wording has to change
// together with kVoteMaxLines and kVoteMaxAmount (10,000 x 100 yen).
void VoteAnnounceSplit(int votes, size_t lines) {
  Vlm().messenger().Show(
      SJ(u8"買い目が50件を越えているか、合計が100万円を越えているため、[ ") + std::to_string(votes) +
          SJ(u8" ] 回 に分割して投票します。\r\n各投票ごとに内容を確認して「投票」ボタンを押してください。\r\n\r\n"
             u8"また、締切時間等によっては一部の買い目しか投票できない可能性があります。\r\n(有効買い目件数 : ") +
          std::to_string(lines) + SJ(u8" 件)"),
      MessageKind::kInformation);
}

void VoteShow(const std::string& text) { Vlm().messenger().Show(text, MessageKind::kWarning); }

// The place, race number and weekday digits of a race, or an empty text
// with the message of the first that is wrong.
std::string VoteRaceDigits(std::string_view raceKey, std::string_view mmdd, bool show) {
  // A key shorter than 8 characters yields 0 here and so fails the place test below. With `show`
  // false the caller gets the empty text alone and words its own message.
  const int place = raceKey.size() >= 8 ? StrToIntZ(PartOf(raceKey, race_key::Place)) : 0;
  const int race = raceKey.size() >= 8 ? StrToIntZ(PartOf(raceKey, race_key::RaceNum)) : 0;
  const std::string date6 = std::string(PartOf(raceKey, race_key::Year2)) + std::string(mmdd);
  const int weekday = IsDate6(date6) ? WeekdayNumOfDate6(date6) : 0;
  if (place < 1 || place > 10) {
    if (show) VoteShow(SJ(u8"場所コードが不正です"));
    return {};
  }
  if (race < 1 || race > 12) {
    if (show) VoteShow(SJ(u8"競走番号が不正です"));
    return {};
  }
  if (weekday < 1) {
    if (show) VoteShow(SJ(u8"日付が不正です:") + date6);
    return {};
  }
  // The weekday number is shifted to start at Sunday: 7 becomes 7 % 7 + 1 = 1, and 6 becomes 7.
  // Place 10 prints as "A" and race 12 as "C", which keeps the result at three characters.
  return StrFormat("%1X%1X%1d", place, race, weekday % 7 + 1);
}

int VoteLogKind(int logKind, int filter) {
  return logKind == 1 ? 10 + (filter == 1 ? 1 : 0) + (filter == 2 ? 2 : 0) : logKind;
}

}  // namespace

// Anything but a Yes counts as No, so the tickets are not sent again without consent.
bool ConfirmVoteOfUnknownFate() {
  return Vlm().messenger().Ask(
             SJ(u8"前回の投票は結果を確かめる前に中断されたため、受け付けられたかどうか分からない買い目があります．\r\n"
                u8"もう一度投票すると二重に購入されるおそれがあります．\r\n\r\n投票しますか？"),
             Buttons::kYesNo, Answer::kNo) == Answer::kYes;
}

// Horse 1 gives 0x20000 and horse 18 gives 1. A number outside the range, such as the 0 of an
// unused second or third horse, gives an empty mask and keeps the shift count valid.
uint32_t VoteHorseMask(int horse) {
  return horse >= 1 && horse <= kFoMaxHorse ? 1u << (18 - horse) : 0;
}

// The last check before a code goes into a vote line. It rejects the empty text VoteTicketCode
// returns on failure, and also a code that grew too long, since printf widths are minimums.
bool IsVoteTicketCode(std::string_view code) {
  if (code.size() != 20) return false;
  for (char c : code) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

std::string VoteTicketCode(int betType, int h1, int h2, int h3, std::string_view multiSpec, int32_t amount) {
  // Beyond 0xFFFF the amount would need a fifth hex digit and push the code past 20 characters.
  if (amount < 0 || amount > 0xFFFF) return {};
  const std::string tail = StrFormat("%4.4X", static_cast<unsigned>(amount));
  if (betType <= 8) {
    if (betType > kFoTrifecta) return {};
    // For betType 0, h1 = 3, no other horse and amount 5, the parts are "01", "2000", "0", "0000",
    // "00000" and "0005". The factor 4 moves the third mask above the two low bits, which stay
    // zero for a single ticket.
    return StrFormat("%2.2d", betType + 1) + VoteMasks(VoteHorseMask(h1), VoteHorseMask(h2), VoteHorseMask(h3) * 4) +
           tail;
  }
  const std::string_view spec = TrimView(multiSpec);
  if (spec.size() <= 23 || !IsKnownMultiBetType(betType)) return {};
  uint32_t a = 0, b = 0, c = 0;
  switch (betType) {
    case kFoTrioFormation:
    case kFoTrifectaFormation:
      // The three columns are read below, so a formation needs the full length, not just the 24
      // characters that suffice for the other kinds.
      if (spec.size() < kMultiSpecFull) return {};
      a = VoteColumnMask(spec, 1);
      b = VoteColumnMask(spec, 2);
      c = VoteColumnMask(spec, 3);
      break;
    case kFoTrioBox:
    case kFoTrifectaBox: a = VoteColumnMask(spec, 1); break;
    case kFoTrioAxis1:
    case kFoTrifectaAxis1:
      // With one axis the second mask stays 0 and the partner horses go into the third, the same
      // place they have with two axes.
      a = VoteHorseMask(MultiAxis(spec, 1));
      c = VoteColumnMask(spec, 1);
      break;
    default:
      a = VoteHorseMask(MultiAxis(spec, 1));
      b = VoteHorseMask(MultiAxis(spec, 2));
      c = VoteColumnMask(spec, 1);
      break;
  }
  // The flag is honoured for the two trifecta axis kinds and ignored for the others. It occupies
  // the lowest bit, which c * 4 leaves free.
  const bool any = (betType == kFoTrifectaAxis1 || betType == kFoTrifectaAxis12) && MultiFlag(spec);
  // The digits of the type are swapped: a type of 27 would be written "72".
  return StrFormat("%1d%1d", betType % 10, betType / 10) + VoteMasks(a, b, c * 4 + (any ? 1 : 0)) + tail;
}

bool VoteRaceTickets(const TPmemData& memo, TFoList& list, int filter, int logKind) {
  if (memo.Stake == 0 || list.empty()) {
    VoteShow(SJ(u8"有効な買い目がありません"));
    return false;
  }
  const std::string race = VoteRaceDigits(memo.RaceKey, memo.Month + memo.Day, true);
  if (race.empty()) return false;
  const std::string date6 = PartText(memo.RaceKey, race_key::Year2) + memo.Month + memo.Day;
  std::vector<VoteItem> items;
  int64_t cost = 0;
  int eligible = 0;
  for (auto& p : list) p->Flags &= static_cast<uint8_t>(~kFoInVote);
  for (auto& p : list) {
    if (!VoteEligible(*p, filter)) continue;
    ++eligible;
    cost += VoteCost(*p);
  }
  if (eligible == 0) {
    VoteShow(SJ(u8"有効な買い目がありません"));
    return false;
  }
  // Counts eligible tickets, not list entries, so the number in the message skips tickets that
  // were struck out or filtered away.
  int position = 0;
  for (auto& p : list) {
    if (!VoteEligible(*p, filter)) continue;
    ++position;
    const std::string code = VoteTicketCode(p->BetType, p->Horse1, p->Horse2, p->Horse3, p->MultiSpec, p->Amount);
    if (!IsVoteTicketCode(code)) {
      VoteShow(SJ(u8"買い目データが不正です\r\n") + std::to_string(position) + SJ(u8"番目 [") + code + "]");
      continue;
    }
    items.push_back({p.get(), race, code});
  }
  const std::string raceId = RaceKeyToRaceId(memo.RaceKey, memo.Month + memo.Day);
  if (!MayVoteAgain(items, [&](size_t) { return raceId; })) return false;
  int total = -1;
  if (eligible > kVoteMaxLines || cost > kVoteMaxAmount) {
    // A dry run: without a sender the same splitting code just counts, so the announced total
    // matches the votes sent afterwards. The 2 stands for "split" and has no effect on the count.
    VoteRun count{items, date6, nullptr};
    count.Run(2);
    total = count.votes;
    VoteAnnounceSplit(total, items.size());
  }
  const int kind = VoteLogKind(logKind, filter);
  VoteRun run{items, date6, [&](std::vector<TFoData*>& tickets, const IpatVote& vote) {
                // Tested again for each vote, so turning the link off between two votes stops the
                // rest.
                if (!IpatLinkEnabled()) return false;
                std::string receipt;
                const bool sent = Bets().sender->SendIpatVote(vote, &receipt);
                // A vote of unknown fate is stored and logged as such, then nothing more goes.
                if (!sent && !IsVoteFateUnknown(receipt)) return false;
                // The stamp comes before the log call, which receives the whole list while this
                // vote's tickets are stamped and still flagged kFoInVote.
                VoteStamp(tickets, receipt);
                AppendFocusLog(raceId, Bets().IpatAccount, kind, vote.voteNumber, true, list,
                               static_cast<int>(vote.lines.size()));
                return sent;
              }};
  return run.Run(total);
}

bool VoteBatchTickets(std::vector<BatchVoteRow>& rows, std::string_view date6, int logKind) {
  if (!IsDate6(date6)) {
    VoteShow(SJ(u8"日付が不正です:") + std::string(date6));
    return false;
  }
  bool ok = true;
  std::vector<VoteItem> items;
  int64_t cost = 0;
  for (BatchVoteRow& row : rows) {
    if (row.ticket != nullptr) row.ticket->Flags &= static_cast<uint8_t>(~kFoInVote);
  }
  for (size_t n = 0; n < rows.size(); ++n) {
    BatchVoteRow& row = rows[n];
    if (row.ticket == nullptr) continue;
    cost += VoteCost(*row.ticket);
    if (!VoteEligible(*row.ticket, 0)) continue;
    // Silent, because the message below names the row for a bad race and for a bad code alike.
    const std::string race = VoteRaceDigits(row.raceKey, row.mmdd, false);
    const TFoData& t = *row.ticket;
    const std::string code = VoteTicketCode(t.BetType, t.Horse1, t.Horse2, t.Horse3, t.MultiSpec, t.Amount);
    if (race.empty() || !IsVoteTicketCode(code)) {
      VoteShow(SJ(u8"買い目データが不正です\r\n") + std::to_string(n + 1) + SJ(u8"番目 [") + code + "]");
      ok = false;
      continue;
    }
    items.push_back({row.ticket, race, code});
  }
  if (items.empty()) {
    VoteShow(SJ(u8"有効な買い目がありません"));
    return false;
  }
  // Items leave out some rows, so an item's index is not a row index; the row is found again
  // through its ticket pointer.
  const auto rowRace = [&](size_t i) {
    for (const BatchVoteRow& row : rows) {
      if (row.ticket == items[i].ticket) return RaceKeyToRaceId(row.raceKey, row.mmdd);
    }
    return std::string();
  };
  if (!MayVoteAgain(items, rowRace)) return false;
  int total = -1;
  if (rows.size() > static_cast<size_t>(kVoteMaxLines) || cost > kVoteMaxAmount) {
    VoteRun count{items, std::string(date6), nullptr};
    count.Run(2);
    total = count.votes;
    VoteAnnounceSplit(total, items.size());
  }
  // Replaces the two-digit year with the four-digit one, making yymmdd into yyyymmdd.
  const std::string logDate = std::to_string(FullYear(date6)) + std::string(date6.substr(2));
  VoteRun run{items, std::string(date6), [&](std::vector<TFoData*>& tickets, const IpatVote& vote) {
                if (!IpatLinkEnabled()) return false;
                std::string receipt;
                const bool sent = Bets().sender->SendIpatVote(vote, &receipt);
                // A vote that failed with a known outcome leaves its tickets and the log
                // untouched.
                if (sent || IsVoteFateUnknown(receipt)) {
                  VoteStamp(tickets, receipt);
                  AppendFocusLogBatch(logDate, Bets().IpatAccount, logKind, vote.voteNumber, true,
                                      rows, static_cast<int>(vote.lines.size()));
                }
                if (sent) return true;
                // Unlike in VoteRaceTickets, a failed vote need not end the run. The question is
                // whether to stop the remaining votes too, so No returns true to VoteRun and it
                // carries on, while `ok` remembers the failure.
                ok = false;
                // The user chooses whether the remaining votes go on.
                return Vlm().messenger().Ask(SJ(u8"残りの投票も中断しますか？ "), Buttons::kYesNo, Answer::kYes) ==
                       Answer::kNo;
              }};
  // Run() has to be the left operand: its callback may still clear `ok`, which is read afterwards.
  return run.Run(total) && ok;
}

}  // namespace zelq
