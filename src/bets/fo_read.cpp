/*
 * Turns fixed-width import lines into an editable list of tickets, then hands that list on as
 * stored memos, as memo text or as a vote. The constructor parses the lines, the mark, delete and
 * amount commands change the list in place, and Ok picks the outcome from the mode. The texts and
 * sums are worked out from the list at each call, so they follow every edit. Memos are built from
 * runs of neighbouring lines with one race key, which makes the order of the list matter.
 */
#include "bets/fo_read.h"

#include <algorithm>

#include "app/bet_log.h"
#include "app/tvlm.h"
#include "bets/bet_memo_windows.h"
#include "bets/bet_texts.h"
#include "bets/fo_line.h"
#include "bets/ipat_gate.h"
#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/vote_data.h"
#include "foundation/common_dialogs.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// Held inside a function so that it is constructed on first use, whichever of SetFoReadOpener and
// ShowFoRead is called first.
FoReadOpener& FoReadWindow() {
  static FoReadOpener opener;
  return opener;
}

// A field of an input line, read as if the line were padded with blanks.
std::string FoReadField(const std::string& line, TextPart f) {
  // Thirty blanks are enough for the area at position 12 to give a character even for an empty
  // line, and the constructor takes [0] of it. A field that starts beyond the padding comes back
  // empty.
  std::string padded = line + std::string(30, ' ');
  const auto pos = static_cast<size_t>(f.at), len = static_cast<size_t>(f.len);
  if (pos >= padded.size()) return {};
  return padded.substr(pos, std::min(len, padded.size() - pos));
}

constexpr uint8_t kFoReadMark = kFoReadMarked;

// Lines [first, last) of a command's scope: 0 all, 1 the cursor row to the
// last, 2 the first to the cursor row, 3 the cursor row only.
std::pair<size_t, size_t> FoReadScope(int scope, int cursorRow, size_t count) {
  if (scope == 0) return {0, count};
  // Scope 0 is answered before this test and so works with no row selected; the other scopes touch
  // nothing when the cursor is off the list. With 5 lines and the cursor on row 2, scope 1 gives
  // [2, 5) and scope 2 gives [0, 3).
  if (cursorRow < 0 || static_cast<size_t>(cursorRow) >= count) return {0, 0};
  const auto row = static_cast<size_t>(cursorRow);
  switch (scope) {
    case 1:
      return {row, count};
    case 2:
      return {0, row + 1};
    case 3:
      return {row, row + 1};
    default:
      return {0, 0};
  }
}

// The return is in yen and the stake in 100-yen units, so the plain quotient is already a
// percentage: 1,500 yen back on 10 units (1,000 yen) gives 150.0. A zero stake gives 0 instead of
// a division by zero.
double FoReadRate(int64_t ret, int64_t stake) {
  return stake > 0 ? static_cast<double>(ret) / stake : 0.0;
}

// A new memo of a line's race, as the opener's race gives it.
void FoReadNewMemo(const FoReadRace& race, TPmemData& memo) {
  // Callers reuse one memo from race to race. Without clearing it, the fields not set below would
  // keep the previous race's payouts and totals.
  ClearPmem(memo);
  memo.RaceKey = race.RaceKey;
  memo.Month = race.Month;
  memo.Day = race.Day;
  memo.RunnerCount = race.RunnerCount;
  memo.RaceCond = race.RaceCond;
  memo.Grade = race.Grade;
  memo.AgeLimit = race.AgeLimit;
}

}  // namespace

// The stake in 100-yen units. The amount of a multi ticket applies to each combination, so 20
// points at 3 units stake 60 units, or 6,000 yen; without points the amount counts once. The
// result is 64-bit because callers multiply it by 100 to get yen.
int64_t FoReadStake(const TFoRead& line) {
  const TFoData& fo = line.Ticket;
  return fo.Points > 0 && IsMultiBetType(fo.BetType) ? static_cast<int64_t>(fo.Points) * fo.Amount
                                                     : fo.Amount;
}

// Folds the multi codes into their base type by tens: 73 becomes trio (6), 86 becomes trifecta
// (7). Codes 8-69 and those from 90 up give -1, which SumTypeText must skip because it uses the
// result as an array index.
int FoReadTypeOf(const TFoData& fo) {
  const int type = fo.BetType;
  if (type >= 70 && type < 80) return kFoTrio;
  if (type >= 80 && type < 90) return kFoTrifecta;
  return type <= kFoTrifecta ? type : -1;
}

// Values out of range are brought into range instead of rejecting the line: an unknown area letter
// becomes A, horses are held to 0-18, negative amounts and odds become 0. Only too large an amount
// drops a line, so LineIndex keeps the position in the request for display.
FoReadList::FoReadList(const FoReadRequest& request)
    : mode_(request.mode), raceDate_(request.raceDate) {
  int seq = 0;
  for (size_t i = 0; i < request.lines.size(); ++i) {
    const std::string& l = request.lines[i];
    TFoRead r;
    r.LineIndex = static_cast<int>(i);
    namespace F = fo_line;
    r.RaceKey = FoReadField(l, F::RaceKey);
    r.MonthDay = FoReadField(l, F::MonthDay);
    // Goes up where the key differs from the last line kept, so it numbers runs and not distinct
    // races: keys A, A, B, A get 0, 0, 1, 2.
    if (!lines_.empty() && lines_.back().RaceKey != r.RaceKey) ++seq;
    r.RaceSeq = seq;
    TFoData& fo = r.Ticket;
    const char area = FoReadField(l, F::Area)[0];
    fo.Area = area >= 'A' && area < 'A' + kFoAreas ? static_cast<uint8_t>(area - 'A') : 0;
    const int type = StrToIntZ(FoReadField(l, F::Type));
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 =
        static_cast<uint8_t>(std::clamp(StrToIntZ(FoReadField(l, F::Horse1)), 0, kFoMaxHorse));
    fo.Horse2 =
        static_cast<uint8_t>(std::clamp(StrToIntZ(FoReadField(l, F::Horse2)), 0, kFoMaxHorse));
    fo.Horse3 =
        static_cast<uint8_t>(std::clamp(StrToIntZ(FoReadField(l, F::Horse3)), 0, kFoMaxHorse));
    // An amount above what a ticket holds makes no ticket of the line.
    const int64_t units = std::max<int64_t>(StrToInt64Z(FoReadField(l, F::Amount)), 0) / 100;
    // Ten characters of yen can pass 2^31, hence the 64-bit read above. The division has already
    // cut the part below 100 yen: 1250 is 12 units here.
    if (units > kFoMaxAmount) continue;
    fo.Amount = static_cast<int32_t>(units);
    fo.Mark = std::string(TrimView(FoReadField(l, F::Mark)));
    fo.Odds10 = std::max(StrToIntZ(FoReadField(l, F::Odds10)), 0);
    if (type == 9) {
      // The 9 stored above is only a marker and gives way to the two-digit code, such as 73. Left
      // as 9, the ticket would stake as a multi ticket but have no base type in FoReadTypeOf.
      fo.BetType = static_cast<uint8_t>(StrToIntZ(FoReadField(l, F::MultiType)));
      fo.Points = std::max(StrToIntZ(FoReadField(l, F::MultiPoints)), 0);
      fo.MultiSpec = std::string(TrimView(FoReadField(l, F::MultiSpec)));
    }
    // The races run parallel to the request's lines, so the index is i and not the position in
    // lines_, which falls behind once a line is dropped. A line without a race entry gets an empty
    // one.
    r.Race = i < request.races.size() ? request.races[i] : FoReadRace{};
    lines_.push_back(std::move(r));
  }
}

// Both summary texts count by this rule, so their totals leave out lines that the list still
// shows.
bool FoReadList::Voteable(const TFoRead& line) {
  const TFoData& fo = line.Ticket;
  return fo.Horse1 != 0 && fo.Amount > 0 && !IsStruckOut(fo) && (fo.Flags & kFoRefunded) == 0;
}

std::string FoReadList::Sum1Text() const {
  const auto counted = std::count_if(lines_.begin(), lines_.end(), Voteable);
  return SJ(u8"総買い目件数 ") + std::to_string(lines_.size()) + SJ(u8" 件　／ 投票可能な買い目 ") +
         std::to_string(counted) + SJ(u8" 件");
}

// Payout is negative while the result is open, 0 for a loss, else the yen paid per 100-yen ticket.
// Both lines show the same return and differ in stake: all voteable lines, then only the settled
// ones. With stakes of 10 units (settled, payout 250) and 5 units (open), the return is 2,500 yen
// and the rates are 166.7% and 250.0%.
std::string FoReadList::Sum2Text() const {
  int64_t stake = 0, confirmed = 0, ret = 0;
  for (const TFoRead& l : lines_) {
    if (!Voteable(l)) continue;
    stake += FoReadStake(l);
    if (l.Payout >= 0) confirmed += FoReadStake(l);
    // Multiplied by the amount and not by FoReadStake, so the points of a multi ticket add to its
    // stake but not to its return.
    if (l.Payout > 0) ret += static_cast<int64_t>(l.Payout) * l.Ticket.Amount;
  }
  const auto line = [&](const std::string& head, int64_t s) {
    return head + StrFormat("%8lld", static_cast<long long>(s * 100)) + SJ(u8"円  払戻し") +
           StrFormat("%8lld", static_cast<long long>(ret)) + SJ(u8"円　収支 ") +
           StrFormat("%8lld", static_cast<long long>(ret - s * 100)) + SJ(u8"円(回収率") +
           StrFormat("%6.1f%%", FoReadRate(ret, s)) + ")";
  };
  return line(SJ(u8"購入合計"), stake) + "\r\n" + line(SJ(u8"確定合計"), confirmed);
}

// Gives false and leaves the ticket unchanged on a bad row, a cancelled dialog or an unusable
// answer. The test of the first character refuses signs, so no negative amount gets through. Yen
// below a full hundred are cut off: 1250 is kept as 12 units.
bool FoReadList::EditAmount(int row) {
  if (row < 0 || static_cast<size_t>(row) >= lines_.size()) return false;
  TFoData& fo = lines_[static_cast<size_t>(row)].Ticket;
  std::string answer = StrFormat("%1lld", static_cast<long long>(fo.Amount) * 100);
  if (!Dialogs().InputText(SJ(u8"金額の入力"), SJ(u8"金額を入力して下さい(円)."), &answer))
    return false;
  const std::string_view text = TrimView(answer);
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  bool ok = false;
  const int64_t yen = StrToInt64Z(text, &ok);
  if (!ok || yen / 100 > kFoMaxAmount) return false;
  fo.Amount = static_cast<int32_t>(yen / 100);
  return true;
}

// The mark borrows a bit of the ticket's own Flags. StoreLines and PmemLinesText zero the flags of
// their copies, which keeps it out of the memos they build.
bool FoReadList::Marked(const TFoRead& line) { return (line.Ticket.Flags & kFoReadMark) != 0; }

void FoReadList::InvertMark(int row) {
  if (row >= 0 && static_cast<size_t>(row) < lines_.size())
    lines_[static_cast<size_t>(row)].Ticket.Flags ^= kFoReadMark;
}

// The tens digit of the tag is the scope and the units digit the operation: tag 13 with the cursor
// on row 4 marks the lines from row 4 on that have an amount. Operations 3 and 4 only add marks;
// lines that do not match keep theirs.
void FoReadList::MarkLines(int tag, int cursorRow) {
  const auto [first, last] = FoReadScope(tag / 10, cursorRow, lines_.size());
  for (size_t i = first; i < last; ++i) {
    uint8_t& flags = lines_[i].Ticket.Flags;
    const int32_t amount = lines_[i].Ticket.Amount;
    switch (tag % 10) {
      case 0:
        flags |= kFoReadMark;
        break;
      case 1:
        flags &= static_cast<uint8_t>(~kFoReadMark);
        break;
      case 2:
        flags ^= kFoReadMark;
        break;
      case 3:
        if (amount > 0) flags |= kFoReadMark;
        break;
      case 4:
        if (amount == 0) flags |= kFoReadMark;
        break;
      default:
        break;
    }
  }
}

// Splits the tag as MarkLines does, but with its own operations: tag 23 with the cursor on row 4
// drops the unmarked lines among rows 0-4. Lines outside the scope are kept. The survivors move to
// a new vector in the same order, so earlier row numbers and pointers to lines no longer hold.
int FoReadList::DeleteLines(int tag, int cursorRow) {
  const auto [first, last] = FoReadScope(tag / 10, cursorRow, lines_.size());
  const int op = tag % 10;
  std::vector<TFoRead> kept;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const TFoRead& l = lines_[i];
    bool drop = false;
    if (i >= first && i < last) {
      switch (op) {
        case 0:
          drop = true;
          break;
        case 1:
          drop = Marked(l);
          break;
        case 2:
          drop = l.Ticket.Amount == 0;
          break;
        case 3:
          drop = !Marked(l);
          break;
        case 4:
          drop = l.Ticket.BetType == kFoWin;
          break;
        default:
          break;
      }
    }
    if (!drop) kept.push_back(l);
  }
  // Taken before the move below, which replaces the old size of lines_.
  const int deleted = static_cast<int>(lines_.size() - kept.size());
  lines_ = std::move(kept);
  return deleted;
}

// The names must stay in the order of bet type codes 0-7, since one index serves names, counts and
// stakes. Struck-out and refunded lines are included here, unlike in Sum2Text. A trio axis ticket
// of 20 points at 1 unit adds 1 to the trio count and 2,000 yen to its stake.
std::string FoReadList::SumTypeText() const {
  const std::string names[8] = {SJ(u8"単勝  "), SJ(u8"複勝  "), SJ(u8"枠連  "), SJ(u8"馬連  "),
                                SJ(u8"ワイド"), SJ(u8"馬単　"), SJ(u8"３連複"), SJ(u8"３連単")};
  int count[8] = {};
  int64_t stake[8] = {};
  for (const TFoRead& l : lines_) {
    const int type = FoReadTypeOf(l.Ticket);
    if (type < 0) continue;
    ++count[type];
    stake[type] += FoReadStake(l);
  }
  std::string text;
  for (int t = 0; t < 8; ++t) {
    text += names[t] + StrFormat(" %4d ", count[t]) + SJ(u8"件   計") +
            StrFormat("%7lld ", static_cast<long long>(stake[t] * 100)) + SJ(u8"円") + "\r\n";
  }
  return text + "\r\n" + SJ(u8"一括購入目は１件としてカウントされます");
}

// Writes *amount only when it returns true. It takes 0, which clears, or 100 to 9,999,999 yen,
// with the part below 100 cut off. A cancelled or blank answer gives false without a message, any
// other refusal shows one.
bool AskFoReadAmount(std::string_view title, std::string_view prompt, int32_t* amount) {
  std::string answer = "100";
  if (!Dialogs().InputText(title, prompt, &answer)) return false;
  if (TrimView(answer).empty()) return false;
  bool ok = false;
  const int64_t yen = StrToInt64Z(answer, &ok);
  // Text that is not a number would read as 0 and clear every amount.
  if (!ok || yen < 0 || (yen > 0 && yen < 100) || yen / 100 > kFoMaxAmount) {
    Vlm().messenger().Show(SJ(u8"金額は100円以上からで、100円単位です(0円でクリア)"));
    return false;
  }
  *amount = static_cast<int32_t>(yen / 100);
  return true;
}

bool FoReadList::EnterSameAmount() {
  int32_t amount = 0;
  if (!AskFoReadAmount(SJ(u8"金額の入力"),
                       SJ(u8"金額を入力して下さい(円/100円単位,端数は切り捨て)"), &amount)) {
    return false;
  }
  // For a multi ticket this is the amount per combination, so 100 yen on 20 points makes a stake
  // of 2,000 yen.
  for (TFoRead& l : lines_) l.Ticket.Amount = amount;
  return true;
}

std::string FoReadList::MessageText() const {
  // Modes 1 and 2 are the ones Ok sends to Vote. OkCaption tests the same pair, so the three have
  // to change together.
  if (mode_ == 1 || mode_ == 2) {
    return SJ(
        u8"上記の金額のある買い目をIPATで投票します(金額一括設定:F4)"
        u8"\r\nレース、買い目、金額等を確認後、投票ボタンを押してください");
  }
  return SJ(u8"上記の買い目を取り込みます\r\n確認後、OKボタンをおして下さい");
}

std::string FoReadList::OkCaption() const {
  return mode_ == 1 || mode_ == 2 ? SJ(u8"投票") : "OK (F10)";
}

const std::vector<std::string>& FoReadList::ColumnTitles() {
  static const std::vector<std::string> titles = {
      SJ(u8" 順/読込順"), SJ(u8"場所"), SJ(u8"Ｒ"), SJ(u8"買目"),       SJ(u8" オッズ"),
      SJ(u8"    金額"),   SJ(u8"ｴﾘｱ"),  SJ(u8"印"), SJ(u8"　 　払戻額")};
  return titles;
}

std::string FoReadList::CellText(int row, int column) const {
  if (row < 0 || static_cast<size_t>(row) >= lines_.size()) return {};
  const TFoRead& l = lines_[static_cast<size_t>(row)];
  const TFoData& fo = l.Ticket;
  const bool refunded = (fo.Flags & kFoRefunded) != 0;
  switch (column) {
    case 0:
      // The first number is the present row, the second the position in the input; they drift
      // apart as lines are deleted. A refunded line shows only the second.
      return refunded ? SJ(u8" 取消/") + StrFormat("%5d", l.LineIndex + 1)
                      : StrFormat("%5d/%5d", row + 1, l.LineIndex + 1);
    case 1:
      return PlaceName(StrToIntZ(PartOf(l.RaceKey, race_key::Place)));
    case 2:
      return StrFormat("%2dR", StrToIntZ(PartOf(l.RaceKey, race_key::RaceNum)));
    case 3: {
      std::string text = ShortTicketText(fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
      if ((fo.BetType == kFoTrifectaAxis1 || fo.BetType == kFoTrifectaAxis12) &&
          MultiFlag(fo.MultiSpec)) {
        text += SJ(u8"ﾏﾙﾁ");
      }
      return text;
    }
    case 4:
      if (refunded) return SJ(u8" 取消し");
      // Without known odds a winning line shows its payout as odds: 330 yen per 100 gives 3.3, the
      // same figure as Odds10 of 33.
      if (fo.Odds10 > 0) return StrFormat("%8.1f", fo.Odds10 / 10.0);
      if (l.Payout > 0) return SJ(u8"確") + StrFormat("%6.1f", l.Payout / 100.0);
      return {};
    case 5:
      // A multi ticket shows its whole stake and leaves here, before the hit label that single
      // tickets can get.
      if (IsMultiBetType(fo.BetType) && fo.Points > 0) {
        return SJ(u8"  計") + StrFormat("%7lld", static_cast<long long>(FoReadStake(l)) * 100) +
               SJ(u8"円");
      }
      if (fo.Amount <= 0) return {};
      return (l.Payout > 0 ? SJ(u8"的中") : std::string(4, ' ')) +
             StrFormat("%7lld", static_cast<long long>(fo.Amount) * 100) + SJ(u8"円");
    case 6:
      return std::string(" ") + AreaLetter(fo.Area);
    case 7:
      return fo.Mark;
    case 8:
      if (refunded) return SJ(u8"無効・返還");
      if (l.Payout < 0) return SJ(u8"      未");
      if (l.Payout == 0) return "       x";
      // Payout is above 0 from here on. Without an amount the product below would be 0, so the
      // payout per 100 yen is shown instead.
      if (fo.Amount <= 0) return SJ(u8"配") + StrFormat("%7d", l.Payout) + SJ(u8"円");
      return StrFormat("%9lld", static_cast<long long>(l.Payout) * fo.Amount) + SJ(u8"円");
    default:
      return {};
  }
}

// Works through runs of lines with one race key: the stored tickets of the race are read, the run
// is added behind them, and the whole is tallied and written when the key changes or the list
// ends. A failed write stops the work with false, and the races written before it stay written.
bool FoReadList::StoreLines() {
  TPmemData memo;
  TFoList list;
  std::string key;
  const auto finish = [&]() {
    // The key is empty until the first usable ticket, so the call made at the first race has
    // nothing to write.
    if (key.empty()) return true;
    TallyFoList(memo, list);
    if (!WritePdCsvLine(BuildPmemCsv(memo, list))) {
      Vlm().messenger().Show(SJ(u8"買い目データの保存ができません"), MessageKind::kError);
      return false;
    }
    return true;
  };
  // A race whose stored line does not read whole is left out: writing the
  // part that was read over it would lose the rest of its tickets.
  bool skipped = false;
  for (const TFoRead& l : lines_) {
    // Comes before the key test, so a race made up only of empty rows is neither read nor written.
    if (l.Ticket.Horse1 == 0) continue;
    if (l.RaceKey != key) {
      // The previous race has to be written before key, list and memo are reset for the next one.
      // A skipped race is not written, which leaves its stored line as it was.
      if (!skipped && !finish()) return false;
      key = l.RaceKey;
      skipped = false;
      ClearFoList(list);
      // Filled before the stored line is looked up, so a race with nothing stored still gets a
      // header.
      FoReadNewMemo(l.Race, memo);
      const std::string stored =
          ReadPdCsvLine(RaceKeyToRaceId(l.Race.RaceKey, l.Race.Month + l.Race.Day));
      if (!stored.empty() && ParsePmemCsv(stored, memo, list) != kPmemParsed) {
        Vlm().messenger().Show(SJ(u8"買い目データが異常です ") + l.Race.RaceKey +
                                   SJ(u8"\r\nこのレースの買い目は取り込みませんでした"),
                               MessageKind::kWarning);
        skipped = true;
      }
    }
    if (skipped) continue;
    TFoData& fo = AddFo(list);
    fo = l.Ticket;
    fo.Flags = 0;
    if (fo.Area >= kFoAreas) fo.Area = 0;
  }
  // No key change follows the last race, so it is written here. A skipped last race counts as
  // success, since its warning has been shown.
  return skipped || finish();
}

void FoReadList::CloseAffectedMemos() const {
  bool closed = false;
  std::string key;
  for (const TFoRead& l : lines_) {
    if (l.Ticket.Horse1 == 0 || l.Ticket.Amount <= 0 || l.RaceKey == key) continue;
    key = l.RaceKey;
    // The call has to stand left of the ||. The other way round, the first closed window would
    // short-circuit the rest and leave the memos of later races open.
    closed = CloseBetMemoWindows(0, key) || closed;
  }
  if (!closed) return;
  Vlm().ProcessMessages();
  Vlm().messenger().Show(SJ(u8"取り込み対象の買い目画面が開いていましたので、一旦閉じました"));
}

bool FoReadList::Vote() {
  if (!IpatLinkEnabled()) return false;
  const auto n = std::count_if(lines_.begin(), lines_.end(), [](const TFoRead& l) {
    return l.Ticket.Horse1 != 0 && l.Ticket.Amount > 0 && !IsStruckOut(l.Ticket);
  });
  if (n == 0) {
    Vlm().messenger().Show(SJ(u8"金額が指定された買い目がありません"));
    return false;
  }
  const auto all = static_cast<long long>(lines_.size());
  // Asks only when some lines do not count for the vote; with 10 lines of which 7 count, the
  // question names 3.
  if (n < all &&
      Vlm().messenger().Ask(SJ(u8"全買い目 ") + std::to_string(all) + SJ(u8" 件中 ") +
                            std::to_string(all - n) +
                            SJ(u8" 件の買い目に金額が入っていません."
                               u8"\r\n\n　　　　金額が入力された買い目のみ投票可能です.\r\n\n"
                               u8"　　　　　　　　このまま投票しますか？")) != Answer::kYes) {
    return false;
  }
  std::vector<BatchVoteRow> rows;
  // Every line goes in, including those without an amount. The rows hold the addresses of the
  // tickets, so lines_ must not grow or shrink until the vote returns.
  for (TFoRead& l : lines_) rows.push_back({l.RaceKey, l.MonthDay, &l.Ticket});
  // An eight-digit date loses its first two digits; other lengths pass unchanged.
  const std::string date6 = raceDate_.size() == 8 ? raceDate_.substr(2) : raceDate_;
  if (!VoteBatchTickets(rows, date6, mode_ == 0 || mode_ == 2 ? 3 : 2)) return false;
  // Reached only after a successful vote; a failed one returns above and leaves the log alone.
  RotateBetLog();
  return true;
}

// Builds memos by runs as StoreLines does, but from these lines alone: stored tickets are not read
// and nothing is written. Each run gives one CSV line ended by CR LF, and a list without usable
// tickets gives an empty text.
std::string FoReadList::PmemLinesText() const {
  std::string text;
  TPmemData memo;
  TFoList list;
  std::string key;
  const auto finish = [&]() {
    if (key.empty()) return;
    TallyFoList(memo, list);
    text += BuildPmemCsv(memo, list) + "\r\n";
  };
  for (const TFoRead& l : lines_) {
    if (l.Ticket.Horse1 == 0) continue;
    if (l.RaceKey != key) {
      finish();
      key = l.RaceKey;
      ClearFoList(list);
      FoReadNewMemo(l.Race, memo);
    }
    TFoData& fo = AddFo(list);
    fo = l.Ticket;
    fo.Flags = 0;
    if (fo.Area >= kFoAreas) fo.Area = 0;
  }
  finish();
  return text;
}

// False means that the user declined or the vote did not go through, and the list is unchanged by
// the refusal. Only modes 3 and 4 set resultText_; they make the same text, but 3 asks first.
bool FoReadList::Ok() {
  switch (mode_) {
    case 3:
      if (Vlm().messenger().Ask(SJ(u8"読み込んだ買い目を本日集計画面に一時的に取り込みます."
                                   u8"\r\n\n　　　　　　よろしいですか？")) != Answer::kYes) {
        return false;
      }
      resultText_ = PmemLinesText();
      return true;
    case 4:
      resultText_ = PmemLinesText();
      return true;
    case 0:
      if (Vlm().messenger().Ask(SJ(
              u8"読み込んだ買い目を買い目データに加えます.\r\n\n　　　　　　よろしいですか？")) !=
          Answer::kYes) {
        return false;
      }
      // An open memo of a race would write its line back over the stored one.
      CloseAffectedMemos();
      StoreLines();
      return true;
    case 1:
    case 2:
      return Vote();
    default:
      return true;
  }
}

// Replaces the opener set before; an empty one makes ShowFoRead return an empty string again.
void SetFoReadOpener(FoReadOpener opener) { FoReadWindow() = std::move(opener); }

std::string ShowFoRead(const FoReadRequest& request) {
  // The program installs the window as it starts; only a program without
  // windows has none, and then nothing is taken.
  return FoReadWindow() ? FoReadWindow()(request) : std::string();
}

}  // namespace zelq
