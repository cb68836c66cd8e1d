/*
 * Turns a double click or Enter on a ranked row into an action on the runner or the run behind it.
 * TrRowOf first resolves the grid row, and nothing is opened or edited when it fails.
 * TimeRankDrillDown then lets the clicked item choose between the mark menu, a comment editor, a
 * person's or horse's data screen and the run's results. The returned TimeRankDrill tells the
 * window what is left to do, such as repainting after a stored comment or popping up the mark
 * palette.
 */
#include "screens/analysis/card_rankings/time/time_rank_drill.h"

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/time/time_rank.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"

namespace zelq {
namespace {

// Either runner and run are both set or the whole struct is at its defaults, so callers test
// runner alone and may then use run.
struct TrDrillRow {
  int position = 0;
  int runIndex = 0;
  O_UD* runner = nullptr;
  OS_UD* run = nullptr;
};

// Grid row 0 is the title row, so grid row 1 reads rows()[0]. The entry found there is one int
// that holds both the card position and the run index.
TrDrillRow TrRowOf(TimeRank& rank, int gridRow) {
  TrDrillRow d;
  if (gridRow < 1 || gridRow > static_cast<int>(rank.rows().size())) return d;
  const int row = rank.rows()[static_cast<size_t>(gridRow - 1)];
  d.position = TimeRank::RowPosition(row);
  d.runIndex = TimeRank::RowRunIndex(row);
  d.runner = rank.RowRunner(row);
  d.run = rank.RowRun(row);
  // A half-resolved row is reset completely, which keeps the both-or-neither rule of TrDrillRow.
  if (d.runner == nullptr || d.run == nullptr) d = {};
  return d;
}

TimeRankDrillResult TrSaid(const std::string& text) {
  Vlm().messenger().Show(text);
  return {TimeRankDrill::kDone, 0};
}

TimeRankDrillResult TrEdited(bool stored) {
  return {stored ? TimeRankDrill::kRepaint : TimeRankDrill::kDone, 0};
}

// The item decides which key the comment is stored under: the runner's key in the past race, the
// horse's code, the past race's key or today's race key. The return value asks for a repaint when
// the editor stored something.
TimeRankDrillResult TrEditComment(RaceCard& card, int item, const O_UD& h, const OS_UD& r) {
  const std::string caption =
      StripSpaces(h.OUIndex.UXName.view(), 18) + std::string(TrimBlanks(h.OUBamei2.view()));
  const std::string raceName(TrimBlanks(r.OSRaceName.view()));
  const std::string described =
      caption + SJ(u8"の [") + StripSpaces(Date6ToDotText(RunDate6(r)), 30) + "] " + raceName + " ";
  const std::string key = RunRunnerKey(r);
  const std::string mmdd = r.OSMonth.str() + r.OSDay.str();
  switch (item) {
    case kTrForecastComment:
    case kTrForecastCommentS:
      return TrEdited(EditComment(key, described, kEditForecast) == 1);
    case kTrResultComment:
    case kTrResultCommentS:
      return TrEdited(EditComment(key, described, kEditResult) == 1);
    case kTrKolComment:
    case kTrKolCommentS:
      // The last argument picks the text that is edited: 0 the KOL comment, 1 the memo for the
      // next start.
      return TrEdited(EditKolComment(key, mmdd, described + SJ(u8" の KOLコメント"), 0));
    case kTrKolNextMemo:
    case kTrKolNextMemoS:
      return TrEdited(EditKolComment(key, mmdd, described + SJ(u8" の KOL次走へのメモ"), 1));
    case kTrHorseComment:
    case kTrHorseCommentS:
      return TrEdited(EditComment(h.OUIndex.UXCode.view(), caption, kEditUma) == 1);
    case kTrCheckHorseComment:
    case kTrCheckHorseCommentS: {
      // A negative index means the horse is not on the check list, so there is no entry to hold a
      // comment and the user is told to register it first.
      const int i = CheckHorses().FindCheckHorse(h.OUIndex.UXCode.view());
      if (i < 0) {
        return TrSaid(
            SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます\r\nコメントを入力した場"
               u8"合は、まずチェック馬に登録して下さい"));
      }
      // No result is taken from this editor, so the grid is repainted in either case.
      CheckHorses().EditCheckHorseComment(i);
      return {TimeRankDrill::kRepaint, 0};
    }
    case kTrRaceComment:
    case kTrRaceCommentS:
      return TrEdited(EditComment(RunRaceKey(r),
                                  RaceKeyText(key, 5) + SJ(u8" 【") + raceName + SJ(u8"】"),
                                  kEditRace) == 1);
    case kTrTodayForecastComment:
    case kTrTodayForecastCommentS: {
      // The horse number is padded to two digits, so number 7 adds "07" to the race key.
      const std::string today = card.raceKey + StrFormat("%2.2d", h.OUUmaban);
      if (card.kind == kCardNormal)
        return TrEdited(EditComment(today, caption + SJ(u8"の今回"), kEditForecast) == 1);
      if (card.kind == kCardEntryList) {
        // On an entry list the horse's code is appended as well, so that runners with equal
        // numbers still get separate keys.
        return TrEdited(EditComment(today + h.OUIndex.UXCode.str(), caption + SJ(u8"の今回"),
                                    kEditPreDrawForecast) == 1);
      }
      return TrSaid(SJ(u8"特別登録・仮想出馬表での今回のレースの予想コメントの入力はできません"));
    }
    default:
      return {};
  }
}

}  // namespace

int TimeRankKindOfTitle(int item) {
  switch (item) {
    case kTrHoseiTime:
      return 0;
    case kTrTime:
      return 1;
    case kTrLast3f:
      return 2;
    case kTrAve3f:
      return 3;
    case kTrSpeed:
    case kTrAverageFurlong:
      return 4;
    case kTrPci:
      return 5;
    case kTrTodayOdds:
    case kTrTodayNinki:
      return 6;
    default:
      return -1;
  }
}

bool TimeRankOpenResults(TimeRank& rank, RaceCard& card, int gridRow) {
  const TrDrillRow d = TrRowOf(rank, gridRow);
  return d.runner != nullptr && OpenPastRunResult(card, d.position, d.runIndex);
}

bool TimeRankOpenHorse(TimeRank& rank, RaceCard& card, int gridRow) {
  const TrDrillRow d = TrRowOf(rank, gridRow);
  return d.runner != nullptr && card.OpenUmaData(d.position);
}

bool TimeRankOpenHorseOdds(TimeRank& rank, RaceCard& card, int gridRow) {
  const TrDrillRow d = TrRowOf(rank, gridRow);
  if (d.runner == nullptr || card.kind != kCardNormal) return false;
  // The card's command opens the odds of its cursor runner.
  const int was = card.currentRow;
  card.currentRow = d.position;
  const bool opened = OpenCardLink(card, CardLink::kHorseOdds);
  // The cursor is put back whether or not the odds opened, so the card's own selection is
  // unchanged for the user.
  card.currentRow = was;
  return opened;
}

TimeRankDrillResult TimeRankDrillDown(TimeRank& rank, RaceCard& card, int item, int gridRow,
                                      const OpenContext& ctx) {
  const TrDrillRow d = TrRowOf(rank, gridRow);
  if (d.runner == nullptr || item < 0) return {};
  const O_UD& h = *d.runner;
  const OS_UD& r = *d.run;
  // Marks and comments are handled before the switch because its default would open the run's
  // results for them. Marks of the past run are not today's marks and do end there.
  if (IsTodayMarkItem(item)) {
    if (card.kind == kCardVirtual)
      return TrSaid(SJ(u8"この仮想出馬表では馬印を打つことができません"));
    return {TimeRankDrill::kMarkMenu, MarkSetOfItem(item)};
  }
  if (IsTimeRankCommentItem(item)) return TrEditComment(card, item, h, r);
  switch (item) {
    case kTrTodayUmaban:
    case kTrHorseNameS:
    case kTrCheckHorseMark:
    case kTrTodayOdds:
    case kTrTodayNinki:
    case kTrTodaySexAge:
      card.OpenUmaData(d.position);
      return {TimeRankDrill::kDone, 0};
    case kTrJockeyS:
      // Without a jockey code no screen opens, but the click still counts as done.
      if (r.OSKisi.KCCode > 0) DispKisiData(r.OSKisi, ctx);
      return {TimeRankDrill::kDone, 0};
    case kTrTodayJockeyS:
      if (h.OUKisi.KCCode > 0) DispKisiData(h.OUKisi, ctx);
      return {TimeRankDrill::kDone, 0};
    case kTrTodayTrainerS:
      if (h.OUChok.KCCode > 0) DispChokData(h.OUChok, ctx);
      return {TimeRankDrill::kDone, 0};
    default:
      OpenPastRunResult(card, d.position, d.runIndex);
      return {TimeRankDrill::kDone, 0};
  }
}

}  // namespace zelq
