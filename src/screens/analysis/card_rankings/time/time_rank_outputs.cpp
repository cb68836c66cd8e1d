/*
 * Writes the ranking's rows as text in two shapes, a fixed-column listing and a CSV. Each walks
 * rows() in display order, looks up the row's runner and past run, and hands both to a helper that
 * builds one line. Times are held in tenths of a second and scaled as they are printed. The CSV
 * path drops runs without a final time before its helper is called, since that helper divides by
 * the time.
 */
#include "screens/analysis/card_rankings/time/time_rank_outputs.h"

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_rankings/time/time_rank.h"
#include "screens/racecard/card/card_text_header.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

const std::string& TrkRule() {
  static const std::string rule(77, '-');
  return rule;
}

// The run's meeting: meeting, racecourse letter and day for the central
// racecourses, the racecourse's name elsewhere.
std::string TrkMeeting(const OS_UD& run) {
  const int place = StrToIntZ(run.OSJyoCD.view());
  if (place < 1 || place > 10) return PlaceCodeName(run.OSJyoCD.view());
  return std::string(1, run.OSKai) + PlaceLetter(place) + std::string(1, run.OSNichi);
}

// `position` is the runner's place in today's card. Fields are padded to fixed widths, so a change
// to one must be matched in the column titles of TimeRankFormattedText.
std::string TrkFormattedLine(const O_UD& h, const OS_UD& run, int position) {
  std::string line = TimeToCode4(run.OSTime);
  // 9999 stands for no margin; the dashes fill the same four characters as a printed one, which
  // keeps the later columns in line.
  line += run.OSTimeSa == 9999 ? std::string(" ---") : StrFormat("%4.1f", run.OSTimeSa / 10.0);
  line += StrFormat(" %3d", run.OSHoseiTime);
  // The star marks a run that was first at one or more of the four corners.
  const bool lead =
      run.OSCorner1 == 1 || run.OSCorner2 == 1 || run.OSCorner3 == 1 || run.OSCorner4 == 1;
  line += lead ? "*" : " ";
  line += StrFormat("%2d %-14s ", position, FitBytes(h.OUIndex.UXName.view(), 14).c_str());
  // Distance in whole hundreds of metres by integer division: 1600 prints 16 and 1150 prints 11.
  line += std::string(SurfaceLetterJ(run.OSCourseFlags)) + StrFormat("%2d ", run.OSKyori / 100);
  line += run.OSYear.str() + run.OSMonth.str() + run.OSDay.str() + " ";
  line += TrkMeeting(run);
  line += StrFormat(" %-12s ", run.OSRaceName.str().c_str()) + StrFormat("%2d ", run.OSNinki);
  line += ZenkakuNum2(run.OSNyusen) + KinryoText(run.OSFutan, run.OSMinarai) +
          std::string(BabaLetter(run.OSBaba)) + " " + Last3FText(run.OSAgari);
  return line;
}

// Needs a run with a nonzero OSTime. Separators are written even around an empty value, so each
// line keeps the same number of fields as the header.
std::string TrkCsvLine(TimeRank& rank, const RaceCard& card, const O_UD& h, const OS_UD& run) {
  const std::string runKey = RunRunnerKey(run);
  const std::string sep = ",";
  // The interval is in weeks, (days + 5) / 7 in whole numbers: 9 to 15 days give 2, and 16 days
  // give 3. The course code keeps bits 0, 1 and 3 of the flags, and the class is printed with its
  // two lowest bits set.
  std::string line =
      RaceIdForCsv(card.raceKey + StrFormat("%2.2d", h.OUUmaban)) + sep + RaceIdForCsv(runKey) +
      sep + StrFormat("%4.4d", FullYear(run.OSYear.str())) + run.OSMonth.str() + run.OSDay.str() +
      sep + StrFormat("%3d", (rank.raceDay() - DateNumYymmdd(RunDate6(run)) + 5) / 7) + sep +
      StrFormat("%-12s", run.OSRaceName.str().c_str()) + sep + StrFormat("%4.4d", run.OSKyori) +
      sep + std::string(SurfaceLetterJ(run.OSCourseFlags)) + sep +
      StrFormat("%2d", run.OSCourseFlags & 0x0B) + sep + std::string(BabaLetter(run.OSBaba)) + sep +
      StrFormat("%3d", run.OSClass | 3) + sep + StrFormat("%2d", run.OSSyussoTosu) + sep;
  // The two name parts form one field, with no separator between them.
  line += StripSpacesIfOpt(h.OUIndex.UXName.view(), 18) +
          std::string(TrimBlanks(h.OUBamei2.view())) + sep;
  line += std::string(SexName(h.OUSex)) + sep +
          StrFormat("%2d", UmaAgeAtYear(h.OUIndex.UXCode.view(), card.header.year)) + sep +
          StrFormat("%2d", run.OSNyusen) + sep + StrFormat("%2d", run.OSNinki) + sep +
          StrFormat("%4.1f", run.OSFutan / 10.0) + sep +
          StripSpacesIfOpt(run.OSKisi.KCName.view(), 8) + sep +
          StrFormat("%5.1f", run.OSTime / 10.0) + sep + StrFormat("%4.1f", run.OSTimeSa / 10.0) +
          sep + StrFormat("%3d", run.OSHoseiTime);
  for (int c : {run.OSCorner1, run.OSCorner2, run.OSCorner3, run.OSCorner4})
    line += sep + StrFormat("%2d", c);
  // Zero means no last-3F time. The values derived from it are then left empty, while their
  // separators are still written.
  const bool last3f = run.OSAgari != 0;
  line += sep + StrFormat("%4.1f", run.OSAgari / 10.0) + sep;
  // The time before the last 600 metres: 95.0 s with a last 3F of 35.0 s prints 60.0.
  if (last3f) line += StrFormat("%5.1f", (run.OSTime - run.OSAgari) / 10.0);
  // Metres per second; the factor 10 offsets the tenths: 1600 m in 950 tenths gives 16000 / 950 =
  // 16.84.
  line += sep + StrFormat("%6.2f", run.OSKyori * 10.0 / run.OSTime) + sep;
  if (last3f) line += StrFormat("%4.1f", run.OSPci / 10.0);
  line += sep + StrFormat("%5.1f", h.OUTanOdds) + sep + StrFormat("%2d", h.OUNinki) + sep +
          StrFormat("%2d", h.OUChakujun) + sep;
  // Average seconds per 600 m before the last 600: 600 tenths over 1000 m of a 1600 m run give 600
  // * 60 / 1000 = 36.00. A 600 m run has no such part and would divide by zero.
  if (last3f && run.OSKyori != 600)
    line += StrFormat("%6.2f", (run.OSTime - run.OSAgari) * 60.0 / (run.OSKyori - 600));
  return line;
}

}  // namespace

std::string TimeRankFormattedText(TimeRank& rank, const RaceCard& card) {
  std::string out;
  const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
  for (const std::string& header : TextRaceHeaderLines(card, 0)) line(header);
  line(TrkRule());
  line(rank.RankingTitle() + rank.ConditionText());
  line(TrkRule());
  line(SJ(u8"ﾀｲﾑ 着差  補 番 馬名                年月日 開催 レース名     人 着斤量状 上り"));
  line(TrkRule());
  for (int row : rank.rows()) {
    const O_UD* h = rank.RowRunner(row);
    const OS_UD* run = rank.RowRun(row);
    // Rows lacking a runner or a run are passed over. A run without a final time is still listed
    // here, unlike in the CSV.
    if (h != nullptr && run != nullptr)
      line(TrkFormattedLine(*h, *run, TimeRank::RowPosition(row)));
  }
  line(TrkRule());
  line({});
  return out;
}

std::string TimeRankCsvText(TimeRank& rank, const RaceCard& card, bool header) {
  // Tested before the header, so an empty ranking gives an empty text even when the header is
  // asked for.
  if (rank.rows().empty()) return {};
  std::string out;
  if (header) {
    out += SJ(u8"本レースID,成績レースID,年月日,間隔,レース名,距離,芝・ダ,コースコード,馬場状態,"
              u8"クラスコード,頭数,馬名,性別,年齢,入線着順,人気,斤量,騎手名,走破タイム,着差タイム,"
              u8"補正タイム,通過順1,通過順2,通過順3,通過順4,上り3F,テンタイム,速度,PCI,今回オッズ,"
              u8"今回人気,今回着順,Ave-3F") +
           "\r\n";
  }
  for (int row : rank.rows()) {
    const O_UD* h = rank.RowRunner(row);
    const OS_UD* run = rank.RowRun(row);
    // Rows may all be dropped here, in which case the header line can be the whole result.
    if (h == nullptr || run == nullptr || run->OSTime == 0) continue;
    out += TrkCsvLine(rank, card, *h, *run) + "\r\n";
  }
  return out;
}

}  // namespace zelq
