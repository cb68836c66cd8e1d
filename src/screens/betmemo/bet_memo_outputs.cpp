/*
 * Turns a memo's tickets into the text, file name and counts its output commands need, without
 * touching the window. Tickets pass from the list through OutputPasses, which
 * WritePmemFormattedText and CountVoteTickets both call, so text and vote count follow the same
 * filter. The state shared between calls is the Flags byte of the tickets: MarkSelectedRows writes
 * kFoFilter2 there, so it has to run before an output limited to the selected rows. The remaining
 * functions work from the memo, the folder settings or the loaded odds and change none of them.
 */
#include "screens/betmemo/bet_memo_outputs.h"

#include "app/tvlm.h"
#include "bets/bet_outputs.h"
#include "foundation/code_chars.h"
#include "foundation/folder_path.h"
#include "foundation/number_parse.h"
#include "foundation/output_name_templates.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"

namespace zelq {
namespace {

int PmemKeyNumber(std::string_view key, IdPart part) { return StrToIntZ(PartOf(key, part)); }

}  // namespace

void WritePmemFormattedText(const TPmemData& memo, const TFoList& list, int filter,
                            std::string* out) {
  // Each label is nine bytes wide, so the combinations line up.
  static const std::string kLabels[8] = {SJ(u8"単勝     "), SJ(u8"複勝     "), SJ(u8"枠連     "),
                                         SJ(u8"馬連     "), "WIDE     ",       SJ(u8"馬単     "),
                                         SJ(u8"３複     "), SJ(u8"３単     ")};
  const std::string_view key = memo.RaceKey;
  const std::string_view kaiji = PartOf(key, race_key::Kaiji);
  const std::string_view nichiji = PartOf(key, race_key::Nichiji);
  const std::string place = PlaceName(PmemKeyNumber(key, race_key::Place));
  out->append("\r\n");
  out->append(StrFormat(SJ(u8"%2d月 %2d日  %1s回%4s%1d日").c_str(), StrToIntZ(memo.Month),
                        StrToIntZ(memo.Day), std::string(kaiji).c_str(), place.c_str(),
                        nichiji.empty() ? 0 : Base36Digit(nichiji[0])));
  out->append("\r\n\r\n");
  bool first = true;
  int64_t total = 0;
  // The outer loop runs over bet types, so tickets come out grouped by type and keep their list
  // order inside a group. Tickets whose type lies outside kFoWin..kFoTrifecta are never reached.
  for (int type = kFoWin; type <= kFoTrifecta; ++type) {
    bool firstOfType = true;
    for (const auto& p : list) {
      const TFoData& fo = *p;
      if (fo.BetType != type || !OutputPasses(fo, filter)) continue;
      // The race number stands on the first ticket line of the whole text and the label on the
      // first line of a type; blanks of the same width (6 and 9) keep the later lines aligned.
      std::string line =
          first ? StrFormat("%2dR   ", PmemKeyNumber(key, race_key::RaceNum)) : std::string(6, ' ');
      line += firstOfType ? kLabels[type] : std::string(9, ' ');
      if (type == kFoWin || type == kFoPlace)
        line += StrFormat("%2d   ", fo.Horse1);
      else if (type == kFoTrio || type == kFoTrifecta)
        line += StrFormat("%2d-%2d-%2d", fo.Horse1, fo.Horse2, fo.Horse3);
      else
        line += StrFormat("%2d-%2d", fo.Horse1, fo.Horse2);
      // Amount counts units of 100 yen and Odds10 tenths, so Amount 5 with Odds10 35 prints 3.5
      // and 500. Widening before the multiplication keeps large stakes from overflowing an int.
      const int64_t yen = static_cast<int64_t>(fo.Amount) * 100;
      line += StrFormat(" %8.1f %7lld", fo.Odds10 / 10.0, static_cast<long long>(yen));
      out->append(line);
      out->append("\r\n");
      total += yen;
      first = firstOfType = false;
    }
  }
  out->append(
      StrFormat(SJ(u8"      合計                  %9lld").c_str(), static_cast<long long>(total)));
  out->append("\r\n\r\n");
}

std::string PatBetOutputName(const TPmemData& memo) {
  const TVLM& v = Vlm();
  const std::string folder = v.PatBetDir.empty() ? v.PmemDir : v.PatBetDir;
  std::string name =
      OutputFileNameTemplate(v.PatBetRaceFName, memo.RaceKey, memo.Month + memo.Day, 0, 0);
  if (name.empty())
    name = std::string(PartOf(memo.RaceKey, race_key::Year2)) + memo.Month + memo.Day + ".BET";
  return AddBackslash(folder) + name;
}

void MarkSelectedRows(TFoList& list, int topRow, int bottomRow, bool clear) {
  for (size_t i = 0; i < list.size(); ++i) {
    TFoData& fo = *list[i];
    // A row without a combination keeps its flags as they are, but it still takes up a row number,
    // since row comes from the list index.
    if (fo.Horse1 == 0) continue;
    const int row = static_cast<int>(i) + 1;
    if (!clear && row >= topRow && row <= bottomRow)
      fo.Flags |= kFoFilter2;
    else
      fo.Flags &= static_cast<uint8_t>(~kFoFilter2);
  }
}

bool AnyRowMarked(const TFoList& list) {
  for (const auto& p : list) {
    if ((p->Flags & kFoFilter1) != 0) return true;
  }
  return false;
}

PmemVoteCount CountVoteTickets(const TFoList& list, int filter) {
  PmemVoteCount c;
  for (const auto& p : list) {
    if (!OutputPasses(*p, filter)) continue;
    ++c.tickets;
    if (p->Amount <= 0) ++c.withoutAmount;
  }
  return c;
}

std::string OddsSourcesText(const TOddsData& odds) {
  static const char8_t* const kLabels[] = {u8"馬連　　",   u8"ワイド　　", u8"馬単　　",
                                           u8"３連複　　", u8"３連単　　", u8"馬体重　　",
                                           u8"成績  　"};
  // Runs parallel to kLabels: entry i here is printed beside label i, so both must change
  // together. Sources[0] is missing because the heading text already carries it.
  const int sources[] = {odds.Sources[1], odds.Sources[2],   odds.Sources[3],  odds.Sources[4],
                         odds.Sources[5], odds.WeightSource, odds.ResultSource};
  std::string text = SJ(u8"現在読み込まれている各オッズの情報源\r\n\n単複枠連\t") +
                     OddsSourceName(odds.Sources[0]);
  for (size_t i = 0; i < std::size(kLabels); ++i)
    text += "\r\n" + detail::SjisFromU8(kLabels[i]) + "\t" + OddsSourceName(sources[i]);
  return text;
}

}  // namespace zelq
