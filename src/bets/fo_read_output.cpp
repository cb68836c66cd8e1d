/*
 * Turns the batch bet list into text and saves it to a file the user picks. The tag chooses
 * between a formatted table, whose header, ticket lines and optional totals are built here, and
 * CSV, whose lines come from FoCsvLine. The whole text is built before the file is asked for, so a
 * cancelled choice leaves nothing behind. Lines keep the order of the list, and the list itself is
 * not changed.
 */
#include "bets/fo_read_output.h"

#include <algorithm>

#include "app/tvlm.h"
#include "bets/bet_outputs.h"
#include "bets/bet_texts.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

std::string FoOutDate6(const FoReadList& list) {
  const std::string& d = list.raceDate();
  // "20240503" becomes "240503"; a date of another length is passed on as it is.
  return d.size() == 8 ? d.substr(2) : d;
}

std::string FoOutTicketLine(const TFoRead& l, int tag) {
  const TFoData& fo = l.Ticket;
  const bool refunded = (fo.Flags & kFoRefunded) != 0;
  std::string line = PlaceName(StrToIntZ(PartOf(l.RaceKey, race_key::Place))) +
                     StrFormat("%2dR ", StrToIntZ(PartOf(l.RaceKey, race_key::RaceNum)));
  if (IsMultiBetType(fo.BetType)) {
    // The text of a multi ticket takes a line of its own, and its amount follows on the next line
    // after 23 blanks.
    line += MultiTicketText(1, fo.BetType, fo.MultiSpec, fo.Points, fo.Amount) + "\r\n" + std::string(23, ' ');
  } else {
    line += FixedTicketText(fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
  }
  if (fo.Amount >= 1) {
    line += StrFormat(" %8lld", static_cast<long long>(fo.Amount) * 100) + SJ(u8"円 ");
  } else {
    line += l.Payout > 0 ? SJ(u8" ◆的中◆   ") : std::string(12, ' ');
  }
  if (tag == 4 || tag == 5) {
    if (refunded) {
      line += SJ(u8"   取消し  ");
    } else if (fo.Odds10 >= 1) {
      line += StrFormat(" (%7.1f) ", fo.Odds10 / 10.0);
    } else if (l.Payout > 0) {
      // Without odds the payout per 100 yen stands in for them: 1250 yen is shown as 12.5, with a
      // prefix that tells it from read odds.
      line += SJ(u8"確") + StrFormat("%7.1f  ", l.Payout / 100.0);
    } else {
      line += std::string(11, ' ');
    }
  }
  if (tag == 5) {
    if (refunded) {
      line += SJ(u8" 無効・返還");
    } else if (l.Payout < 0) {
      line += SJ(u8"       未");
    } else if (l.Payout == 0) {
      line += "        x";
    } else if (fo.Amount <= 0) {
      line += SJ(u8"配") + StrFormat("%7d", l.Payout) + SJ(u8"円");
    } else {
      // The payout is per 100 yen and the amount counts units of 100 yen, so their product is yen:
      // 450 with 3 units returns 1350.
      line += StrFormat("%9lld", static_cast<long long>(l.Payout) * fo.Amount) + SJ(u8"円");
    }
  }
  return line;
}

std::string FoOutFormatted(const FoReadList& list, int tag) {
  std::string header = SJ(u8"場所 Ｒ 買い目            購入金額 ");
  if (tag == 4) header += SJ(u8" (オッズ) ");
  if (tag == 5) header += SJ(u8" (オッズ)   払戻し金額");
  // The rule is as long as the header in bytes; in code page 932 a full-width character takes two
  // bytes and two columns, so both end together.
  const std::string dashes(header.size(), '-');
  std::string out = Date6ToJpText(FoOutDate6(list)) + "\r\n\r\n" + header + "\r\n" + dashes + "\r\n";
  for (const TFoRead& l : list.Lines()) out += FoOutTicketLine(l, tag) + "\r\n";
  if (tag == 0) {
    const auto counted = std::count_if(list.Lines().begin(), list.Lines().end(), FoReadList::Voteable);
    out += dashes + "\r\n" + SJ(u8"総買い目件数 ") + std::to_string(list.Lines().size()) + SJ(u8" 件　/ 投票可能な買い目 ") +
           std::to_string(counted) + SJ(u8" 件") + "\r\n" + list.Sum2Text() + "\r\n\r\n";
  }
  return out;
}

std::string FoOutCsv(const FoReadList& list) {
  std::string out;
  for (const TFoRead& l : list.Lines()) {
    const TFoData& fo = l.Ticket;
    std::string odds;
    if (fo.Odds10 > 0) {
      odds = StrFormat("%3.1f", fo.Odds10 / 10.0);
    } else if (l.Payout > 0) {
      odds = StrFormat("%3.1f", l.Payout / 100.0);
    }
    TFoData ticket = fo;
    ticket.Mark = std::string(TrimView(fo.Mark));
    out += FoCsvLine(RaceKeyToRaceId(l.RaceKey, l.MonthDay), ticket, l.Race.RunnerCount, odds, l.Payout) + "\r\n";
  }
  return out;
}

}  // namespace

std::string FoReadOutputText(const FoReadList& list, int tag) {
  switch (tag) {
    case 0:
    case 4:
    case 5: return FoOutFormatted(list, tag);
    case 3: return FoOutCsv(list);
    default: return {};
  }
}

bool WriteFoReadOutput(const FoReadList& list, int tag) {
  const std::string text = FoReadOutputText(list, tag);
  // An empty list still gives a CSV file, with nothing in it. For the other tags empty text means
  // an unknown tag, since the formatted text has at least its header.
  if (text.empty() && tag != 3) return false;
  const std::string name =
      tag == 3 ? SelectCsvOutputFile(SJ(u8"買い目CSV形式一括出力ファイル名の指定"),
                                     Shared().TextOutDir + "FF" + FoOutDate6(list) + ".TXT")
               : SelectTextOutputFile(SJ(u8"買い目整形テキスト形式一括出力ファイル名の指定"), "");
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(text);
  return file.Close();
}

}  // namespace zelq
