// The texts of the time ranking: the ranking title, the condition line, the
// status panels and the count grid's cells.
#include <array>

#include "foundation/blank_text.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/time/time_rank.h"

namespace zelq {

namespace {

// Colours are written 0xBBGGRR with red in the lowest byte, so 0x0000FF is red and 0x00FFFF (green
// plus red) is yellow. DtrkColor in the window takes them apart in the same order.
constexpr uint32_t kTrBlack = 0x000000;
constexpr uint32_t kTrWhite = 0xFFFFFF;
constexpr uint32_t kTrLime = 0x00FF00;
constexpr uint32_t kTrRed = 0x0000FF;
constexpr uint32_t kTrYellow = 0x00FFFF;

// A kind outside 0 to kTimeRankKinds - 1 gets the first title instead of reading past the table.
// The table is static, so the returned reference stays valid after the call.
const std::string& TrRankTitleOf(int kind) {
  static const std::array<std::string, kTimeRankKinds> kTitles = {
      SJ(u8"補正タイムランキング"),   SJ(u8"走破タイムランキング"),
      SJ(u8"上り3Fタイムランキング"), SJ(u8"Ave-3Fタイムランキング"),
      SJ(u8"速度ランキング"),         SJ(u8"ＰＣＩランキング"),
      SJ(u8"人気→補正タイム順"),      SJ(u8"指定項目順")};
  return kTitles[static_cast<size_t>(kind >= 0 && kind < kTimeRankKinds ? kind : 0)];
}

}  // namespace

// The index is the place condition itself: the window fills its place list by calling this for 0,
// 1, 2 and so on, and stores the chosen list index in cond.place. Reordering the table therefore
// changes what a stored choice reads as. An index out of range gives the first place.
const std::string& TimeRankPlaceText(int choice) {
  static const std::array<std::string, kTimeRankPlaces> kPlaces = {
      SJ(u8"札幌"),       SJ(u8"函館"),       SJ(u8"福島"),    SJ(u8"新潟"),     SJ(u8"東京"),
      SJ(u8"中山"),       SJ(u8"中京"),       SJ(u8"京都"),    SJ(u8"阪神"),     SJ(u8"小倉"),
      SJ(u8"東京・中山"), SJ(u8"京都・阪神"), SJ(u8"中央4場"), SJ(u8"ローカル"), SJ(u8"地方海外"),
      SJ(u8"右回り"),     SJ(u8"左回り"),     SJ(u8"直線坂"),  SJ(u8"直線平坦")};
  return kPlaces[static_cast<size_t>(choice >= 0 && choice < kTimeRankPlaces ? choice : 0)];
}

std::string TimeRank::RankingTitle() const {
  static const std::array<std::string, kTimeRankBests> kBest = {SJ(u8" (複数)"), SJ(u8" (最高)"),
                                                                SJ(u8" (最新)")};
  return TrRankTitleOf(cond.rankKind) +
         kBest[static_cast<size_t>(cond.best >= 0 && cond.best < kTimeRankBests ? cond.best : 0)];
}

// Appends the parts in a fixed order: place, surface, going, distance, style, period with run
// limit, finishing range, weight and race mark. Going, style and period write nothing at 0, while
// a surface out of range falls back to the first one.
std::string TimeRank::ConditionText() const {
  static const std::array<std::string, kTimeRankSurfaces> kSurfaces = {
      SJ(u8"芝 "), SJ(u8"ダート "), SJ(u8"芝・ダ "), SJ(u8"障害 ")};
  static const std::array<std::string, kTimeRankGoings> kGoings = {
      std::string(),       SJ(u8"(良馬場) "),   SJ(u8"(稍重・重・不良) "), SJ(u8"(稍重) "),
      SJ(u8"(良・稍重) "), SJ(u8"(重・不良) "), SJ(u8"(重馬場) "),         SJ(u8"(不良) ")};
  static const std::array<std::string, kTimeRankStyles> kStyles = {
      std::string(), SJ(u8" [逃げ] "), SJ(u8" [逃・先] "), SJ(u8" [中・後] ")};
  // These texts leave their bracket open; the string t below closes it, with or without the run
  // limit in between.
  static const std::array<std::string, kTimeRankPeriods> kPeriods = {
      std::string(),    SJ(u8" (３ヶ月"), SJ(u8" (半年"),
      SJ(u8" (９ヶ月"), SJ(u8" (１年"),   SJ(u8" (１年半")};
  const TimeRankConditions& c = cond;
  std::string s;
  if (c.placeOn) s += "[" + TimeRankPlaceText(c.place) + "]  ";
  s += kSurfaces[static_cast<size_t>(c.surface >= 0 && c.surface < kTimeRankSurfaces ? c.surface
                                                                                     : 0)];
  if (c.going >= 1 && c.going < kTimeRankGoings) s += kGoings[static_cast<size_t>(c.going)];
  // The distance comes from the ranking's bounds, not from the range choice. Bounds 1600 and 1600
  // give "1600m", while 1400 and 1800 give "1400m～1800m".
  if (bounds_.minDistance == bounds_.maxDistance) {
    s += std::to_string(bounds_.minDistance) + "m";
  } else {
    s += std::to_string(bounds_.minDistance) + SJ(u8"m～") + std::to_string(bounds_.maxDistance) +
         "m";
  }
  if (c.style >= 1 && c.style < kTimeRankStyles) s += kStyles[static_cast<size_t>(c.style)];
  // The tail that closes the period's bracket. With period 1 and no run limit the result is "
  // (３ヶ月)"; with the limit on, "・", the number and "走以内)" follow the period.
  const std::string t = c.lastNOn ? SJ(u8"・") + ZenkakuNum2(c.lastN) + SJ(u8"走以内)") : ")";
  if (c.period >= 1 && c.period < kTimeRankPeriods) {
    s += kPeriods[static_cast<size_t>(c.period)] + t;
  } else if (c.lastNOn) {
    // Without a period there is nothing to separate, so the leading "・" is cut off by its length
    // in bytes and the bracket is opened here.
    s += " (" + t.substr(SJ(u8"・").size());
  }
  // 1 to 28 is the full range, as the window's "全" button sets it, and is left unsaid.
  if (c.chakuFrom != 1 || c.chakuTo != 28)
    s += StrFormat(SJ(u8"[%1d～%1d着]").c_str(), c.chakuFrom, c.chakuTo);
  if (c.weightOn) s += SJ(u8"・同斤量");
  if (c.raceMarkOn) {
    // The window pads a missing mark to six blanks, so a first blank has to count as no mark just
    // as an empty string does.
    const bool noMark = c.raceMark.empty() || c.raceMark[0] == ' ';
    s += SJ(u8"・レース印") + ZenkakuDigits(c.raceMarkNo + 1) + "[" +
         (noMark ? SJ(u8"印無し") : std::string(TrimBlanks(c.raceMark))) + "]";
  }
  return " " + s + " ";
}

std::string TimeRank::ChakuRangeText() const {
  return StrFormat(SJ(u8"着順限定 %1d～%1d着").c_str(), cond.chakuFrom, cond.chakuTo);
}

std::string TimeRank::StatusCount() const {
  return " " + std::to_string(rows_.size()) + SJ(u8" 件");
}

std::string TimeRank::StatusDistance() const {
  return SJ(u8" 基準距離:") + std::to_string(cond.baseDistance) + "m";
}

// Gives a text only when there are timed runs and none of them counted towards standardRuns_.
// ShowStatus hides the panel when this comes back empty.
std::string TimeRank::StandardTimeNote() const {
  if (timedRuns_ == 0 || standardRuns_ > 0) return {};
  return SJ(u8" 基準タイムが登録されていないため、補正タイムを算出できません");
}

// The position gets two digits ("01") and the name is padded on the right to 19 bytes; a longer
// name is not cut.
std::string HorseChoiceText(int position, const O_UD& runner) {
  return StrFormat(SJ(u8"%2.2d番 %-19s").c_str(), position, runner.OUIndex.UXName.str().c_str());
}

// Keeps the text two characters wide above 99 by turning the tens into a letter: 100 gives 10 + 55
// = 65, "A", hence "A0", and 119 gives "B9".
std::string TimeRankPositionText(int position) {
  if (position <= 99) return StrFormat("%2d", position);
  return std::string(1, static_cast<char>(position / 10 + 55)) + std::to_string(position % 10);
}

// A grid row holds five runners in ten columns, the even column with the position and the odd one
// after it with the count. Row 2, column 5 is 2 * 5 + 5 / 2 + 1 = 13, so it shows the count of
// runner 13.
TimeRankCountCell TimeRank::CountCell(int gridRow, int column) const {
  TimeRankCountCell cell;
  cell.back = kTrBlack;
  const int n = gridRow * 5 + column / 2 + 1;
  // Cells behind the last runner stay black and without text. Past this test n is at least 1,
  // which the index n - 1 below relies on.
  if (gridRow < 0 || column < 0 || column > 9 || n > runnerCount_) return cell;
  if (column % 2 == 0) {
    cell.fore = kTrLime;
    cell.text = TimeRankPositionText(n);
    return cell;
  }
  // n is bounded by runnerCount_ only, so the list's own size is tested before the element is
  // read.
  const bool scratched = n <= static_cast<int>(runners_.size()) &&
                         runners_[static_cast<size_t>(n - 1)].OUTorikeshi != 0;
  if (scratched) {
    cell.text = SJ(u8"消");
    cell.back = kTrRed;
    cell.fore = kTrBlack;
    return cell;
  }
  const int c = count(n);
  cell.text = StrFormat("%2d", c);
  // A runner without a counted run stands out in black on yellow; the others keep the black
  // background set at the top.
  if (c > 0) {
    cell.fore = kTrWhite;
  } else {
    cell.back = kTrYellow;
    cell.fore = kTrBlack;
  }
  return cell;
}

}  // namespace zelq
