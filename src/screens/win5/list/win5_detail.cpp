/*
 * Turns a filled day row into the ready-made texts of the detail strip. BuildWin5DayDetail writes
 * the date, notices, totals and carry-overs itself and leaves the winning combinations to
 * Win5HitText, which also lowers the font size when there are several. Strings left empty mean
 * that the part is hidden.
 */
#include "screens/win5/list/win5_detail.h"

#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"
#include "foundation/win5_texts.h"

namespace zelq {

namespace {

constexpr size_t kWin5ComboBlock = 29;  // five 2-digit numbers, payout 9, votes 10

std::string Win5HitText(const TDLW5Data& r, int& fontSize) {
  if (r.ComboCount == 0) {
    // Without a combination, money carried out tells a day nobody hit from one not yet decided.
    return r.CarryOverOut > 0 ? SJ(u8"◆配当◆　 (的中無し)") : SJ(u8"◆配当◆　 (未確定)");
  }
  if (r.ComboCount == 1) {
    // The even slots hold the legs' first winners, which are the whole combination when there is
    // just one.
    std::string t = StrFormat(SJ(u8"的中馬番組合せ [ %2d-%2d-%2d-%2d-%2d ]　").c_str(), r.Winner[0],
                              r.Winner[2], r.Winner[4], r.Winner[6], r.Winner[8]);
    t += r.Payout[0] <= 0 ? SJ(u8"　(的中無し)")
                          : StrFormat(SJ(u8"%11s円 (的中 :%7d票)").c_str(),
                                      IntToCommaStr(r.Payout[0]).c_str(), r.HitVotes[0]);
    return std::string(TrimView(t));
  }
  fontSize = r.ComboCount > 4 ? 9 : 10;
  std::string t;
  // Reads ComboText rather than Payout and HitVotes, which stop at four entries. A partial last
  // block is ignored, and a first number of 0 ends the list.
  for (size_t at = 0; at + kWin5ComboBlock <= r.ComboText.size(); at += kWin5ComboBlock) {
    const std::string_view block = std::string_view(r.ComboText).substr(at, kWin5ComboBlock);
    if (StrToIntZ(block.substr(0, 2)) == 0) break;
    t += "[";
    for (int h = 0; h < 5; ++h) {
      if (h > 0) t += "-";
      t += StrFormat("%2d", StrToIntZ(block.substr(2 * h, 2)));
    }
    const int payout = StrToIntZ(block.substr(10, 9));
    t += payout <= 0 ? SJ(u8"]　　(的中無し)")
                     : StrFormat(SJ(u8"]　%11s円 ( 的中 :%7d票 )").c_str(),
                                 IntToCommaStr(payout).c_str(), StrToIntZ(block.substr(19, 10)));
    t += "\r\n";
  }
  return std::string(TrimView(t));
}

}  // namespace

Win5DayDetail BuildWin5DayDetail(const TDLW5Data& r) {
  Win5DayDetail d;
  d.date = Date8ToJpText(r.Date) + "(" + WeekdayOfDate6(r.Date.substr(2)) + ")";
  if (r.ComboCount >= 2)
    d.deadHeat = StrFormat(SJ(u8"同着あり 配当 計 %1d 件").c_str(), int{r.ComboCount});
  d.refund = r.Refund != 0;
  int64_t combos = 1;
  for (uint8_t t : r.Tousu) combos *= t;
  if (r.TotalVotes != 0) {
    d.totals = SJ(u8"総票数：") + IntToCommaStr(r.TotalVotes) + SJ(u8" 票 (約 ") +
               Win5ManYenText(r.TotalVotes) + SJ(u8"万円)") + "\r\n";
  }
  d.totals += SJ(u8"組合せ総数 ＝ ") + Int64ToCommaStr(combos) +
              StrFormat(SJ(u8" 点 (約%3.1f万点)").c_str(), static_cast<double>(combos) / 10000);
  d.hits = Win5HitText(r, d.hitFontSize);
  if (r.CarryOverIn > 0) {
    d.carryIn =
        SJ(u8"前回からのキャリーオーバー　：　") + Int64ToCommaStr(r.CarryOverIn) + SJ(u8" 円");
    const double n = static_cast<double>(r.TotalVotes) - r.RefundVotes;
    if (n > 0 && r.Win5Rate > 0) {
      // Carry-over as a percentage of the day's own payout money: 73,800,000 yen with 10,000,000
      // votes at rate 738 gives +10.00%. The expected value per yen staked is then 0.812 instead
      // of 0.738.
      const double bonus = static_cast<double>(r.CarryOverIn) / n / r.Win5Rate * 1000;
      const double expected =
          (n * r.Win5Rate / 1000 + static_cast<double>(r.CarryOverIn) / 100) / n;
      d.carryIn += StrFormat(SJ(u8"　( 配当 +%4.2f%%").c_str(), bonus) +
                   StrFormat(SJ(u8"　/　期待値 %5.3f )").c_str(), expected);
    }
  }
  if (r.CarryOverOut > 0)
    d.carryOut =
        SJ(u8"次回へのキャリーオーバー　：　") + Int64ToCommaStr(r.CarryOverOut) + SJ(u8" 円");
  return d;
}

}  // namespace zelq
