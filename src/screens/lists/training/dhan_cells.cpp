/*
 * Turns training-run rows into what the grid and its menus show: cell texts and colours, copy
 * texts, popup captions, and lists of names or keys. DhanGrid asks for cells by position, and
 * DhanCellOf does the work for one row and column. Horse details are not assumed to be on the row:
 * the functions that need them call the list's LookUp first and then read row.uma, which is why
 * they take the list and row as non-const. Rows are numbered from 1 in the list and from 0 in the
 * grid, while columns count from 0 in both.
 */
#include "screens/lists/training/dhan_cells.h"

#include <array>
#include <set>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/place_tallies.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"
#include "foundation/width_convert.h"
#include "store/ck_colors.h"
#include "store/store_state.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

struct DhanColumn {
  const char8_t* title;
  int units;
};
// Indexed by column number, so the order must match the column constants. The last entry, at index
// kDhanColumns, is the related-data column, which DhanColumnCount includes only when the list asks
// for it.
constexpr std::array<DhanColumn, kDhanColumns + 1> kDhanColumnTable{{
    {u8"場所", 4},
    {u8"年   月 日(曜)", 14},
    {u8" 時刻", 5},
    {u8" 馬名", 19},
    {u8"Ｃ", 2},
    {u8"性齢", 4},
    {u8"現収得賞", 8},
    {u8"  現調教師", 12},
    {u8"      調教タイム", 21},
    {u8"Lap4", 4},
    {u8"Lap3", 4},
    {u8"Lap2", 4},
    {u8"Lap1", 4},
    {u8"Time3", 5},
    {u8"Time2", 5},
    {u8"関連データ", 36},
}};

// Column 3 of race-card mode holds the horse number in front.
constexpr int kDhanCardNameUnits = 5;

bool CheckHighlight() { return Shared().MainWindow.WindowFlag.IsOn(25); }

// Times are held as whole tenths of a second: 523 prints as 52.3.
std::string Tenths(const char* format, int value) { return StrFormat(format, value / 10.0); }

// The sire name an unregistered horse's offspring text ends with.
std::string SankuSireName(const THanroData& row) {
  // The name is cut from byte 176 on; a shorter text has none, and substr would throw past its
  // end.
  if (row.SankuText.size() <= 176) return {};
  return ZenkakuToHankaku(TrimView(std::string_view(row.SankuText).substr(176, 36)));
}

// Bands are in tenths: 119 (11.9) is yellow, 120 to 129 aqua, 130 to 139 blue lettering, and 140
// up stays plain. Zero or less means no lap, shown as unknown in gray or left blank as the caller
// chooses.
DhanCell LapCell(int lap, bool blankWhenMissing) {
  DhanCell c;
  if (lap <= 0) {
    if (!blankWhenMissing) {
      c.text = SJ(u8"不明");
      c.font = kDhanGray;
    }
    return c;
  }
  c.text = Tenths("%4.1f", lap);
  if (lap <= 119) {
    c.back = kDhanYellow;
  } else if (lap < 130) {
    c.back = kDhanAqua;
  } else if (lap < 140) {
    c.font = kDhanBlue;
  }
  return c;
}

// Each part ends in a dash and missing parts keep the same byte width, so the columns of figures
// line up. With totals 523, 385, 251 and 124 the text is 21 bytes, and the cut to 20 drops the
// last dash: " 52.3-38.5-25.1-12.4".
std::string TimesText(const THanroData& row) {
  std::string text;
  if (row.Total4F > 0) {
    text = Tenths("%5.1f-", row.Total4F);
  } else {
    text = HanroTimes4F(row) ? SJ(u8" 不明-") : std::string(6, ' ');
  }
  for (const int t : {row.Total3F, row.Total2F, row.Total1F}) {
    text += t > 0 ? Tenths("%4.1f-", t) : SJ(u8"不明-");
  }
  return SjisCut(text, 20);
}

// Rows first..last (display order) of a name-list tag.
std::pair<int, int> TagRange(const DhanList& list, int tag, int currentRow) {
  const int last = list.ShownCount();
  switch (tag) {
    case kDhanRowsToCurrent:
      return {1, std::min(currentRow, last)};
    case kDhanRowsFromCurrent:
      return {std::max(currentRow, 1), last};
    default:
      return {1, last};
  }
}

}  // namespace

int DhanColumnCount(const DhanList& list) {
  return kDhanColumns + (list.RelatedDataColumn ? 1 : 0);
}

std::string DhanTitle(int column) {
  if (column < 0 || column > kDhanColumns) return {};
  return detail::SjisFromU8(kDhanColumnTable[static_cast<size_t>(column)].title);
}

int DhanColumnUnits(const DhanList& list, int column) {
  if (column < 0 || column > kDhanColumns) return 0;
  const int units = kDhanColumnTable[static_cast<size_t>(column)].units;
  // The extra units make room for the "[%2d] " prefix DhanCellOf puts before the name, five
  // characters, so 19 becomes 24.
  return column == 3 && list.RaceCardMode() ? units + kDhanCardNameUnits : units;
}

bool DhanColumnRuled(int column) {
  return column == 8 || column == 9 || column == 13 || column == 15;
}

std::string HanroWeekdayText(const THanroData& row) {
  // The weekday is worked out from the date without its first two digits, 20240605 becoming
  // 240605. A TrainWeekday of 0 skips this and ends as a question mark, as does a date that yields
  // no weekday.
  const std::string w = row.TrainWeekday == 0
                            ? std::string()
                            : WeekdayOfDate6(std::string_view(row.TrainDate).substr(2));
  return w.empty() ? SJ(u8"？") : w;
}

std::string HanroTimeText(const THanroData& row, bool padded) {
  // The time is read as one number, hours times 100 plus minutes: 0630 becomes 630, then 6 and 30.
  // Padding gives " 6:30", which keeps the column aligned.
  const int t = StrToIntZ(row.TrainTime);
  return StrFormat(padded ? "%2d:%2.2d" : "%1d:%2.2d", t / 100, t % 100);
}

// Reads row.uma as it stands, so callers run LookUp on the row beforehand.
std::string HanroTrainerName(const THanroData& row) {
  if (row.uma.UXChokCode <= 0) return {};
  return StripSpacesIfOpt(Store().GetChok(row.uma.UXChokCode).KCName.view(), 8);
}

DhanCell DhanCellOf(DhanList& list, THanroData& row, int column) {
  DhanCell c;
  const UmaIndexEntry& u = row.uma;
  // Only the horse columns need the lookup; the others read the run itself and skip its cost.
  // Because u is a reference, it shows whatever LookUp puts in row.uma.
  if (column >= 3 && column <= 7) list.LookUp(row);
  switch (column) {
    case kDhanColPlace:
      c.text = HanroCenterName(row.TrainCenter);
      c.back = row.TrainCenter == 0 ? kDhanMihoBack : kDhanLightAqua;
      break;
    case kDhanColDate:
      c.text = Date8ToDotText(row.TrainDate) + "(" + HanroWeekdayText(row) + ")";
      if (row.TrainWeekday == 3 || row.TrainWeekday == 4) c.back = kDhanYellow;
      break;
    case kDhanColTime:
      c.text = HanroTimeText(row, true);
      break;
    case kDhanColHorseName: {
      if (list.RaceCardMode()) {
        const int n = list.RunnerNumberOfName(u.UXName.view());
        // A horse without a runner number gets five blanks, the width of "[12] ", so names stay
        // aligned.
        c.text = n > 0 ? StrFormat("[%2d] ", n) : std::string(5, ' ');
      }
      c.font = kDhanMaroon;
      if (u.UXPtr == kHanroUnregistered) {
        c.text += SJ(u8" 未登録(") + std::string(row.Key()) + ")";
        c.font = kDhanRed;
      } else {
        if (u.UXMark != '\0') c.text += u.UXMark;
        c.text += u.UXName.str();
        if (u.UXPtr == kHanroFromSanku) c.font = kDhanBlue;
      }
      // The mark depends on a window flag as well as on the horse being in the check list.
      if (CheckHighlight() && CheckHorses().FindCheckHorse(row.Key()) >= 0) c.back = kDhanLightAqua;
      break;
    }
    case kDhanColCheckHorseMark: {
      const int type = CheckHorses().CheckHorseType(row.Key());
      if (type >= 0) {
        c.text = CheckHorseList::CheckHorseTypeName(type);
        c.back = CheckHorseList::CheckHorseTypeColor(type);
        c.font = CheckHorseList::CheckHorseTypeFontColor(type);
        c.label = true;
      }
      break;
    }
    case kDhanColSexAge:
      c.text = std::string(SexName(u.UXSex)) + std::to_string(UmaAgeNow(row.Key()));
      c.font = SexFontColor(u.UXSex);
      break;
    case kDhanColEarnedPrize:
      // The order of the tests matters: a negative UXPtr is settled first, then a horse with no
      // prize money and no counted runs is shown as unraced. What remains shows its amount, blue
      // up to 2999 and red from 3000.
      if (u.UXPtr < 0) {
        c.text = SJ(u8" 未登録");
        c.font = kDhanGreen;
      } else if (u.UXShutoku <= 0 && u.UXHonsho <= 0 && SumBytes(u.UXDosu, 4) == 0) {
        c.text = SJ(u8" 未出走");
      } else {
        c.text = StrFormat("%7d", u.UXShutoku);
        c.font = u.UXShutoku < 3000 ? kDhanBlue : kDhanRed;
      }
      break;
    case kDhanColTrainer:
      // Without a trainer code the cell falls back to the sire name, in red to set it apart.
      if (u.UXChokCode < 1) {
        c.text = SankuSireName(row);
        c.font = kDhanRed;
      } else {
        const KCRecord chok = Store().GetChok(u.UXChokCode);
        c.text = std::string(ShozokuMark(chok.KCArea)) + chok.KCName.str();
        c.font = ShozokuColor(chok.KCArea);
        c.back = GetCKColorDef(u.UXChokCode, 1);
      }
      break;
    case kDhanColTrainingTime:
      c.text = TimesText(row);
      c.font = kDhanMaroon;
      if (IsGoodTime(row)) c.back = kDhanGoodBack;
      break;
    case kDhanColLap4:
      // A missing fourth lap is left blank only where centre 0 did not time four furlongs;
      // otherwise it reads as unknown, like the other laps.
      c = LapCell(row.Lap4, row.TrainCenter == 0 && !HanroTimes4F(row));
      break;
    case kDhanColLap3:
      c = LapCell(row.Lap3, false);
      break;
    case kDhanColLap2:
      c = LapCell(row.Lap2, false);
      break;
    case kDhanColLap1:
      c = LapCell(row.Lap1, false);
      break;
    case kDhanColTime3:
    case kDhanColTime2: {
      const int t = column == 13 ? row.Total3F : row.Total2F;
      if (t > 0) c.text = Tenths("%5.1f", t);
      c.font = kDhanMaroon;
      break;
    }
    case kDhanRelatedColumn: {
      c.text = list.RelatedData(row.Key());
      if (c.text.find("G1") != std::string::npos || c.text.find("G2") != std::string::npos ||
          c.text.find("G3") != std::string::npos) {
        c.font = kDhanRed;
      }
      if (c.text.find(SJ(u8" ▼ ")) != std::string::npos) c.back = kDhanLightAqua;
      break;
    }
    default:
      break;
  }
  return c;
}

// Gives text only for the name, the trainer and, when comment is set, the related data under the
// Time3 column. An empty string means there is nothing to edit or copy, and DhanPopupOf hides its
// copy item on it.
std::string DhanCellEditText(DhanList& list, THanroData& row, int column, bool comment) {
  list.LookUp(row);
  switch (column) {
    case kDhanColHorseName:
      return row.uma.UXPtr == kHanroUnregistered ? std::string()
                                                 : StripSpaces(row.uma.UXName.view(), 36);
    case kDhanColTrainer:
      return HanroTrainerName(row);
    case kDhanColTime3:
      return comment ? list.RelatedData(row.Key()) : std::string();
    default:
      return {};
  }
}

std::string DhanRunText(DhanList& list, THanroData& row) {
  list.LookUp(row);
  return HanroCenterName(row.TrainCenter) + SJ(u8"　") + Date8ToDotText(row.TrainDate) + "(" +
         HanroWeekdayText(row) + SJ(u8")　") + HanroTimeText(row, true) + SJ(u8"　") +
         row.uma.UXName.str() + "\r\n\r\n" + list.RelatedData(row.Key());
}

DhanPopupTexts DhanPopupOf(DhanList& list, THanroData& row, int column) {
  list.LookUp(row);
  DhanPopupTexts p;
  // An unregistered horse has no name to show, so its key in brackets stands in for it in the
  // captions below.
  const std::string name = row.uma.UXPtr == kHanroUnregistered
                               ? "(" + std::string(row.Key()) + ")"
                               : ZenkakuFieldText(row.uma.UXName.view(), 36);
  p.dispUma = name + SJ(u8" の馬データ");
  p.kettoHyo = name + SJ(u8" の血統表");
  p.hanro60 = name + SJ(u8" のみの坂路調教(過去60日間)");
  p.checkHorse = CheckHorses().FindCheckHorse(row.Key()) >= 0;
  p.delCheckUma = name + SJ(u8" をチェック馬から外す");
  p.entryCheckUma =
      name + (p.checkHorse ? SJ(u8" のチェック馬Typeを変更する") : SJ(u8" をチェック馬に登録する"));
  p.chokVisible = row.uma.UXChokCode > 0;
  if (p.chokVisible) p.dispChok = HanroTrainerName(row) + SJ(u8" の調教師データ");
  const std::string cell =
      column == 3 || column == 7 ? DhanCellEditText(list, row, column, false) : std::string();
  p.copyVisible = !cell.empty();
  if (p.copyVisible) p.copyToClip = cell + SJ(u8" をクリップボードにコピーする(&C)");
  return p;
}

// One name per line, in display order, with unregistered horses left out. A horse with several
// runs appears once for each, unlike in DhanKeyList. If only blanks and line ends result, the text
// is returned empty so callers can test for that.
std::string DhanNameList(DhanList& list, int tag, int currentRow) {
  std::string text;
  const auto [first, last] = TagRange(list, tag, currentRow);
  for (int r = first; r <= last; ++r) {
    THanroData* row = list.RowAt(r);
    if (row == nullptr) continue;
    list.LookUp(*row);
    if (row->uma.UXPtr == kHanroUnregistered) continue;
    text += StripSpaces(row->uma.UXName.view(), 36) + "\r\n";
  }
  return TrimView(text).empty() ? std::string() : text;
}

// Keys are joined without a separator. The set keeps the first appearance of each, so a horse with
// three runs in the range adds its key once, at its first row.
std::string DhanKeyList(DhanList& list, int tag, int currentRow) {
  std::string keys;
  std::set<std::string, std::less<>> met;
  const auto [first, last] = TagRange(list, tag, currentRow);
  for (int r = first; r <= last; ++r) {
    const THanroData* row = list.RowAt(r);
    if (row == nullptr || !met.emplace(row->Key()).second) continue;
    keys += row->Key();
  }
  return keys;
}

std::optional<GridCell> DhanGrid::TitleCell(int column) const {
  const bool sorted = column == list_.SortColumn;
  return ColouredCell(DhanTitle(column), sorted ? 0x000000 : kDhanWhite,
                      sorted ? kDhanLime : kDhanGreen);
}

GridCell DhanGrid::Cell(int row, int column) const {
  THanroData* data = list_.RowAt(row + 1);
  if (data == nullptr) return {};
  const DhanCell d = DhanCellOf(list_, *data, column);
  GridCell c =
      ColouredCell(d.text, d.font,
                   d.back == kDhanPlain ? static_cast<Color>(Vlm().MainWindow.BackColor) : d.back);
  // Tag 1 sets apart the check-horse mark, the one cell DhanCellOf flags as a label.
  c.tag = d.label ? 1 : 0;
  return c;
}

}  // namespace zelq
