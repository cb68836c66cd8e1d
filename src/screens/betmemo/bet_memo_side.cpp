/*
 * Holds small rules used around the bet memo: some write checked input or index values into the
 * memo, others return texts, colours or window measures. The measure functions work on their
 * arguments alone, while the mark, index and account functions also read application-wide state.
 * Calls do not depend on each other, except that UsablePmemMarkSet relies on PmemMarkSetUsed.
 */
#include "screens/betmemo/bet_memo_side.h"

#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "bets/bet_texts.h"
#include "bets/bets_state.h"
#include "bets/ipat_accounts.h"
#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/vga_colors.h"
#include "screens/betmemo/bet_memo.h"
#include "screens/raceday/dden_fo_list_html.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {

bool PmemTakesChangedKey(std::string_view changedKey, std::string_view openRaceKey) {
  // Only the first eight characters of the notice's key count, so `openRaceKey` has to be the bare
  // eight-character race key to match a longer one.
  return changedKey.empty() || changedKey.substr(0, 8) == openRaceKey;
}

void SetPmemComment(BetMemo& memo, std::string_view text) { memo.Memo.Memo = SjisCut(text, 40); }

bool SetPmemBudgetText(BetMemo& memo, std::string_view text) {
  // A text that is no whole number reads as 0 and changes nothing.
  const int32_t value = StrToIntZ(TrimView(text));
  if (value <= 0) return false;
  memo.Memo.Budget = value;
  return true;
}

PmemRaceMarkPanel RaceMarkPanelOf(std::string_view raceKey, int number) {
  PmemRaceMarkPanel p;
  const std::string mark = GetRaceMark(raceKey, number);
  // The first character tells whether a mark is set, the second is its colour code and the next
  // four bytes are the caption. The length check covers all of these.
  if (mark.size() >= 6 && mark[0] != ' ') {
    const int code = CodeCharToInt(mark[1]);
    p.set = true;
    p.background = CellColorOfCode(code);
    p.font = CellTextColorOfCode(code);
    p.caption = mark.substr(2, 4);
    return p;
  }
  p.background = vga::kSilver;
  p.font = vga::kBlack;
  p.caption = SJ(u8"ﾚｰｽ印") + std::to_string(number);
  return p;
}

std::string MultiDetailText(const BetMemo& memo, int index) {
  if (!memo.IsTicketIndex(index)) return {};
  const TFoData& fo = *memo.Tickets[static_cast<size_t>(index)];
  if (fo.BetType < 9) return {};
  return StrFormat(SJ(u8"【%1s:%1d】").c_str(), std::string(1, AreaLetter(fo.Area)).c_str(),
                   index + 1) +
         MultiTicketText(1, fo.BetType, fo.MultiSpec, fo.Points, fo.Amount);
}

// Set 1 needs no setting, which makes it a valid fallback.
bool PmemMarkSetUsed(int set) { return set == 1 || (set >= 2 && set <= 8 && UmaMarkSetInUse(set)); }

int UsablePmemMarkSet(int set) { return set >= 1 && set <= 8 && PmemMarkSetUsed(set) ? set : 1; }

std::string PmemMarkSetCaption(int set) {
  return SJ(u8"[馬印") + ZenkakuDigits(set) + " : " + MarkSymbolText(set) + "]";
}

void LoadPmemExtIndex(BetMemo& memo, bool use) {
  // Clearing comes before the `use` check, so values of an earlier race do not stay behind when
  // the index is off.
  memo.ExtIndexValue.fill(-999999);
  memo.ExtIndexRank.fill(0);
  if (!use) return;
  std::array<int32_t, 18> values{};
  std::array<uint8_t, 18> ranks{};
  ReadRaceIndexValues(memo.Memo, values, ranks);
  // The mining prediction is a time: the smaller the better.
  memo.ExtIndexLowFirst = Vlm().DenmaMain.IndexNo[0] <= 0;
  for (size_t n = 0; n < values.size(); ++n) {
    // The arrays read start at 0, while the memo's are indexed by horse number.
    memo.ExtIndexValue[n + 1] = values[n];
    memo.ExtIndexRank[n + 1] = ranks[n];
  }
}

void ShowVoteAccount(const BetMemo& memo, PmemLabel& shushi, PmemLabel& shushiN) {
  if (memo.HasResult()) return;
  static constexpr Color kAccountColors[3] = {vga::kBlue, vga::kRed, vga::kGreen};
  const int account = Bets().IpatAccount;
  shushi.text = SJ(u8"-IPAT【") + IpatAccountName(account, 0) + SJ(u8"】-");
  shushi.bold = true;
  // Account numbers above 2 share the third colour.
  shushi.font = kAccountColors[std::clamp(account, 0, 2)];
  shushiN.text = SJ(u8"現投票先");
  shushiN.font = vga::kBlack;
}

int PmemWidthAfterResultSwitch(int width, int panelWidth, bool shown, bool keepSize,
                               bool maximized) {
  if (keepSize || maximized) return width;
  return std::max(0, shown ? width + panelWidth : width - panelWidth);
}

int PmemAlignedLeft(int width, int clientLimit, int clientWidth) {
  // A margin of 18 pixels is kept: width 600 with limit and client width 1000 gives 382, while
  // width 990 gives 0.
  const int left = width < clientWidth - 18 ? clientLimit - width - 18 : 0;
  return std::max(0, left);
}

int PmemActivationLeft(int left, int width, int clientWidthLimit, int defaultLeft) {
  // For width 600 and limit 1000, `left` stays from -570 to 1010; -571 or 1011 gives the default.
  return left + width - 30 < 0 || left - 10 > clientWidthLimit ? defaultLeft : left;
}

int PmemRatePanelHeight(int height, int lowest, int highest, int fallback) {
  return height < lowest || height > highest ? fallback : height;
}

}  // namespace zelq
