/*
 * Turns the runners of a rankings list into comma-separated text and saves it to a file the user
 * picks. OutputFixedCsv makes sure there is a card with rows, opens the file and passes it on; the
 * text is then built whole in memory and written in one go. Each line is put together from left to
 * right out of the card's header, the runner and its first past run, so a field added or moved
 * there needs the same change in the title.
 */
#include "screens/analysis/card_rankings/other/derk_csv.h"

#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_parts.h"

namespace zelq {
namespace {

// OUDosu is one flat array with four counts a group, k running from first, second and third to
// unplaced: group 2 with k 3 reads element 11.
int DosuOf(const O_UD& r, int group, int k) { return r.OUDosu[static_cast<size_t>(group * 4 + k)]; }

}  // namespace

const std::string& DerkFixedCsvTitle() {
  static const std::string title = SJ(
      u8"レースID(旧),年月日,コースコード,距離,クラスコード,世代限定コード,重量コード,頭数,馬番,"
      u8"枠番,ブリンカー,馬名,血統登録番号,性別コード,騎手名,騎手コード,調教師名,調教師コード,"
      u8"人気,単勝オッズ,着順,斤量,間隔,ZI,前走補正タイム,過去7走最大値・芝,過去7走最大値・ダート,"
      u8"キャリア,本賞金,1走当の本賞金,収得賞金,前走のクラスコード,前走の距離,前走のコースコード,"
      u8"前走の確定着順,異常コード,前走の人気,前走の斤量,全成績1着数,全成績2着数,全成績3着数,"
      u8"全成績着外数,芝成績1着数,芝成績2着数,芝成績3着数,芝成績着外数,ダート成績1着数,"
      u8"ダート成績2着数,ダート成績3着数,ダート成績着外数,馬印1,馬印2,馬印3,馬体重,馬体重増減,"
      u8"レースID(新)");
  return title;
}

std::string DerkFixedCsvLine(DerkRanking& m, int gridRow) {
  RaceCard* card = m.card();
  const RankingRow* row = m.RowAt(gridRow);
  if (card == nullptr || row == nullptr) return {};
  const Denma& h = card->header;
  const O_UD& r = *row->runner;
  // The popularity and odds getters take this index, not the grid row.
  const int index = m.RowIndex(gridRow);
  // Fields 1 to 8: the race.
  std::string line = RaceIdForCsv(card->raceKey) + "," + card->raceKey.substr(2, 2) + h.month +
                     h.dayOfMonth + "," +
                     StrFormat("%2d,%4d,%3d,%2d,%1d,%2d", h.courseFlags, h.distance, h.classCode,
                               h.raceKind, h.weightType, h.runnerCount);
  // Fields 9 to 31: the runner today.
  line += StrFormat(",%2d,%1d,%d,", r.OUUmaban, r.OUWakuban, r.OUBlinker) +
          runner_item::FullName(r) + "," + UmaIdForCsv(r.OUIndex.UXCode.view()) +
          StrFormat(",%d,", r.OUSex) + StripSpacesIfOpt(r.OUKisi.KCName.view(), 8) + "," +
          KisiCodeForCsv(r.OUKisi.KCCode) + "," + StripSpacesIfOpt(r.OUChok.KCName.view(), 8) +
          "," + ChokCodeForCsv(r.OUChok.KCCode);
  const bool jump = runner_item::IsJumpRace(*card);
  // A runner without past runs gets a default record, so its past-run fields are still written and
  // the later columns do not shift; front() on an empty list would be undefined.
  const OS_UD prev = r.OURuns.empty() ? OS_UD{} : r.OURuns.front();
  // The carried weight is held in tenths, so 555 prints as 55.5, while the main and earned prizes
  // lose their last digit by whole-number division: 12345 becomes 1234. The widths only pad with
  // blanks; a longer value still prints in full.
  line += StrFormat(",%2d,%6.1f,%2d,%4.1f,%3d,%3d,%3d,%3d,%3d,%3d,%7d,%8.1f,%7d",
                    m.GetPopularity(index), m.GetWinOdds(index), r.OUChakujun, r.OUFutan / 10.0,
                    r.OUKankaku, r.OUEntryValue, prev.OSHoseiTime, r.OUHoseiMax[kHoseiTurf7],
                    r.OUHoseiMax[kHoseiOther7], row->career, r.OUHonsho / 10, row->perRunPrize,
                    (jump ? r.OUShutokuJ : r.OUShutoku) / 10);
  // Fields 32 to 38: the first past run, valid or not.
  line += StrFormat(",%3d,%4d,%1d,%2d,%1d,%2d,%4.1f", prev.OSClass, prev.OSKyori,
                    prev.OSCourseFlags & 3, prev.OSNyusen, prev.OSIjyo, prev.OSNinki,
                    prev.OSFutan / 10.0);
  // Fields 39 to 50: the central, turf and dirt counts. Central is the group
  // of the screen's 中央連対率 (turf and dirt), not the overall one with
  // local, overseas and jump runs.
  for (int group : {kDosuFlat, kDosuTurf, kDosuDirt}) {
    for (int k = 0; k < 4; ++k) line += StrFormat(",%2d", DosuOf(r, group, k));
  }
  // Fields 51 to 56: marks, body weight and the new race id.
  for (int set = 0; set < 3; ++set)
    line += "," + QuoteCsvField(r.OUUmaMark[static_cast<size_t>(set)].view());
  line += StrFormat(",%1d,", r.OUBataiju);
  // A change outside -998 to 998 leaves its field empty, with both commas kept: weight 480 and
  // change 999 give ",480,,".
  if (r.OUZogen > -999 && r.OUZogen < 999) line += IntToSigned2(r.OUZogen);
  // Unlike field 1, this id includes the runner: horse number 7 adds "07" to the race key before
  // the conversion.
  line += "," + RaceIdForCsv(RaceKeyToRaceId(card->raceKey + StrFormat("%2.2d", r.OUUmaban),
                                             h.month + h.dayOfMonth));
  return line;
}

std::string DerkFixedCsvText(DerkRanking& m) {
  std::string text;
  if (DerkScreenSettings().WindowFlag.IsOn(5)) text += DerkFixedCsvTitle() + "\r\n";
  // One line a row of the list: the header's count may differ from it.
  for (int row = 1; row <= static_cast<int>(m.rows().size()); ++row)
    text += DerkFixedCsvLine(m, row) + "\r\n";
  return text;
}

void WriteFixedCsv(DerkRanking& m, OutputTextFile& file) { file.Write(DerkFixedCsvText(m)); }

bool OutputFixedCsv(DerkRanking& m) {
  if (m.card() == nullptr || m.rows().empty()) return false;
  const std::string name = SelectCsvOutputFile({}, {});
  OutputTextFile file;
  if (name.empty() || !OpenOutputTextFile(name, &file, 0)) return false;
  WriteFixedCsv(m, file);
  // The result is that of Close alone, so true is returned only after the file was closed
  // successfully.
  return file.Close();
}

}  // namespace zelq
