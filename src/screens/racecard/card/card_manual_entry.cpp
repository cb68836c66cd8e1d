/*
 * Takes win odds and body weights typed by hand, stores them in the race's work cells and puts
 * them on the runner rows. StartManualEntry sets the card's entry mode, which ConfirmManualEntry
 * reads to tell odds from weights and to choose between closing and the next row. The cell is
 * written before the row changes, so a failed write leaves the row as it was. ApplyManualEntries
 * is the way back: it uses the same key and weight rule, and leaves alone what a data source
 * supplied.
 */
#include "screens/racecard/card/card_manual_entry.h"

#include <algorithm>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/race_work_cells.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "intake/odds/odds_texts.h"
#include "screens/racecard/card/card_odds.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

constexpr int kManualWinOddsFlag2 = 8;  // "単勝オッズの手入力を認める(未取得段階のみ)"
constexpr std::string_view kEntryBlanks = "    ";

// ApplyManualEntries sets oddsLoaded without touching OddsFlags, so typed odds do not count as
// source odds here and can still be edited.
bool WinOddsFromSource(const RaceCard& card) {
  return card.oddsLoaded && (card.odds.OddsFlags & kOddsTanFukuWaku) != 0;
}

bool WeightsFromSource(const RaceCard& card) {
  return card.oddsLoaded && (card.odds.OddsFlags & kOddsBodyWeight) != 0;
}

std::string CardEntryMmdd(const RaceCard& card) { return card.header.month + card.header.dayOfMonth; }

}  // namespace

bool ManualEntryAllowed(const RaceCard& card) {
  const int race = DateNumYymmdd(card.header.Date6());
  return race > 0 && std::abs(race - Vlm().TodayNum) <= 3;
}

bool StartManualEntry(RaceCard& card, int tag) {
  TVLM& v = Vlm();
  if (card.kind != kCardNormal) {
    v.messenger().Show(SJ(u8"仮想出馬表での単勝オッズ及び馬体重の入力・変更はできません"));
    return false;
  }
  // The work cells have room for horse numbers 1 to 18 only.
  if (card.runnerCount > 18) return false;
  if (!ManualEntryAllowed(card)) {
    v.messenger().Show(SJ(u8"過去のレースの単勝オッズ及び馬体重の入力・変更はできません"));
    return false;
  }
  if (!CardSettings().WindowFlag2.IsOn(kManualWinOddsFlag2)) {
    v.messenger().Show(SJ(u8"メニューの設定で「単勝オッズの手入力を認める」にチェックを入れてください"));
    return false;
  }
  card.entryMode = tag;
  if (!EntryIsWeight(tag) && WinOddsFromSource(card)) {
    v.messenger().Show(SJ(u8"現在 [ ") + OddsSourceName(card.odds.Sources[0]) +
                       SJ(u8" ] の単勝オッズデータを表示していますので、") + "\r\n" +
                       SJ(u8"単勝オッズデータを入力・編集することはできません"));
    return false;
  }
  if (EntryIsWeight(tag) && WeightsFromSource(card)) {
    v.messenger().Show(SJ(u8"現在 [ ") + OddsSourceName(card.odds.WeightSource) +
                       SJ(u8" ] の馬体重データを表示していますので、") + "\r\n" +
                       SJ(u8"馬体重データを入力・編集することはできません"));
    return false;
  }
  return true;
}

void BeginManualEntry(RaceCard& card, int tag) {
  if (StartManualEntry(card, tag) && card.view() != nullptr) card.view()->ShowEntryPanel();
}

// The 0.1 keeps truncation from losing a unit when the product lands just under a whole number:
// "3.4" gives 34.1, then 34, stored as "  34". The upper limit keeps the text within the four-byte
// cell.
std::string WinOddsEntryText(std::string_view typed) {
  if (typed == kEntryBlanks) return std::string(kEntryBlanks);
  // Limited before the conversion: a typed "1e300" is a number too.
  const double x = std::clamp(StrToFloatZ(typed) * 10 + 0.1, 0.0, 9999.0);
  return StrFormat("%4d", static_cast<int>(x));
}

// With a last weight of 480, a typed 4 gives weight 484 and change 4, while a typed 486 gives
// weight 486 and change 6. The limits at 0 and 65535 keep the unsigned 16-bit weight from
// wrapping.
void ApplyTypedBodyWeight(O_UD& runner, int value) {
  const int last = CardLastBodyWeight(runner);
  if (value <= 200) {
    runner.OUZogen = value;
    runner.OUBataiju = static_cast<uint16_t>(last > 0 ? std::max(last + value, 0) : 0);
  } else {
    runner.OUBataiju = static_cast<uint16_t>(std::min(value, 65535));
    runner.OUZogen = last > 0 ? value - last : 999;
  }
}

EntryNext ConfirmManualEntry(RaceCard& card, int row, std::string_view edited, bool clear) {
  // The blanks of a clear are not trimmed, so they pass the test for empty text below and reach
  // the cell. An edit left empty stores nothing, yet the panel still moves on.
  const std::string text = clear ? std::string(kEntryBlanks) : std::string(TrimView(edited));
  if (!text.empty() && row >= 1 && row <= card.runnerCount && row <= static_cast<int>(card.runners.size())) {
    O_UD& r = card.runners[static_cast<size_t>(row - 1)];
    const bool weight = EntryIsWeight(card.entryMode);
    const std::string stored = weight ? FitBytes(text, 4) : WinOddsEntryText(text);
    // The row takes the value as the cell keeps it, as the next load reads it.
    const std::string_view kept = TrimView(stored);
    if (!WriteRaceWorkCell(card.raceKey, CardEntryMmdd(card), weight ? 1 : 0, stored, r.OUUmaban)) {
      Vlm().messenger().Show(SJ(u8"データの保存ができませんでした"));
    } else if (!weight) {
      r.OUTanOdds = StrToIntZ(kept) / 10.0;
      if (card.view() != nullptr) card.view()->RefreshGrids();
    } else {
      // A cleared weight must not reach ApplyTypedBodyWeight, which would take it for a change of
      // 0 and fill in the last run's weight.
      if (kept.empty()) {
        r.OUBataiju = 0;
        r.OUZogen = 999;
      } else {
        ApplyTypedBodyWeight(r, StrToIntZ(kept));
      }
      if (card.view() != nullptr) {
        card.view()->ArrangeGrids(false);
        card.view()->RefreshGrids();
      }
    }
  }
  if (EntryIsSingle(card.entryMode) || row + 1 > card.runnerCount) return EntryNext::kClose;
  return EntryNext::kNextRow;
}

bool ApplyManualEntries(RaceCard& card) {
  const bool oddsFromSource = WinOddsFromSource(card);
  const bool weightsFromSource = WeightsFromSource(card);
  if (!ManualEntryAllowed(card) || (oddsFromSource && weightsFromSource)) return false;
  const std::string cells = ReadRaceWorkCells(card.raceKey, CardEntryMmdd(card));
  if (cells.size() < 144) return false;
  for (O_UD& r : card.runners) {
    const int h = r.OUUmaban;
    if (h < 1 || h > 18) continue;
    // Eight bytes per horse, odds then weight: horse 3 has its odds in bytes 16 to 19 and its
    // weight in 20 to 23. The size test above covers all 18 groups.
    const std::string_view group = std::string_view(cells).substr(static_cast<size_t>(h - 1) * 8, 8);
    if (!oddsFromSource) r.OUTanOdds = StrToIntZ(TrimView(group.substr(0, 4))) / 10.0;
    const std::string_view weight = TrimView(group.substr(4, 4));
    if (!weightsFromSource && !weight.empty()) ApplyTypedBodyWeight(r, StrToIntZ(weight));
  }
  card.oddsLoaded = true;
  return true;
}

}  // namespace zelq
