/*
 * Turns one stored hill-training line into a THanroData and judges such rows against time limits.
 * Parsing copies the line's own fields and leaves the horse marked as not looked up, so the index
 * search can wait until it is needed. The tests read the row's numbers and, for good times, the
 * current settings. They treat 0 as not measured, so a missing time is not taken for a fast one.
 */
#include "screens/lists/training/dhan_hanro_rows.h"

#include <array>

#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/weekdays.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "store/day_record_files.h"

namespace zelq {

namespace {

// A field of the HC record as the day file keeps it (from kHcLine on).
int HanroLineInt(std::string_view line, const jv::Field<jv::HcKind>& f) {
  // The layout counts offsets from the start of the whole record, but a stored line begins at
  // kHcLine, hence the subtraction.
  return FieldToInt(line, f.Offset() - static_cast<int>(kHcLine), f.len);
}
std::string_view HanroLineText(std::string_view line, const jv::Field<jv::HcKind>& f) {
  return FieldView(line, f.Offset() - static_cast<int>(kHcLine), f.len);
}

// The limit itself still passes: with 353, a value of 353 is within and 354 is not.
bool WithinLimit(int value, int limit) { return value > 0 && value <= limit; }

}  // namespace

bool ParseHanroFields(std::string_view line, THanroData& row) {
  // The length is tested before the row is reset, so a rejected line leaves the caller's row as it
  // was.
  if (line.size() < kHanroLineMin) return false;
  row = THanroData{};
  InitUmaIndexEntry(row.uma, HanroLineText(line, jv::Hc::KettoNum.Part(2, 8)), 0);
  row.uma.UXName = std::string_view();
  row.uma.UXMark = ' ';
  row.uma.UXPtr = kHanroNotLookedUp;
  row.TrainCenter = static_cast<uint8_t>(HanroLineInt(line, jv::Hc::TresenKubun));
  row.TrainDate = std::string(HanroLineText(line, jv::Hc::ChokyoDate));
  row.TrainWeekday =
      static_cast<uint8_t>(WeekdayNumOfDate6(std::string_view(row.TrainDate).substr(2)));
  row.TrainTime = std::string(HanroLineText(line, jv::Hc::ChokyoTime));
  row.Total4F = HanroLineInt(line, jv::Hc::HaronTime4);
  row.Lap4 = HanroLineInt(line, jv::Hc::LapTime4);
  row.Total3F = HanroLineInt(line, jv::Hc::HaronTime3);
  row.Lap3 = HanroLineInt(line, jv::Hc::LapTime3);
  row.Total2F = HanroLineInt(line, jv::Hc::HaronTime2);
  row.Lap2 = HanroLineInt(line, jv::Hc::LapTime2);
  row.Lap1 = HanroLineInt(line, jv::Hc::LapTime1);
  // The final furlong's lap is also the total over one furlong.
  row.Total1F = row.Lap1;
  return true;
}

bool HanroTimes4F(const THanroData& row) {
  return row.TrainCenter == kHanroRitto || std::string_view(row.TrainDate) > kHanroMiho3FUntil;
}

bool IsHardTime(const THanroData& row) {
  switch (row.TrainCenter) {
    case kHanroMiho:
      return WithinLimit(row.Total3F, 353);
    case kHanroRitto:
      return WithinLimit(row.Total4F, 509);
    default:
      return false;
  }
}

bool IsGoodTime(const THanroData& row) {
  // Without this test a centre number above 1 would be judged by the 栗東 limits.
  if (row.TrainCenter > kHanroRitto) return false;
  const HanroLimits& limit = row.TrainCenter == kHanroMiho ? Hanro().Miho : Hanro().Ritto;
  // The order of the limits: the 4F to 1F totals, then the laps 4F-3F, 3F-2F, 2F-1F.
  const std::array<int, kHanroLimitCount> values{row.Total4F, row.Total3F, row.Total2F, row.Total1F,
                                                 row.Lap4,    row.Lap3,    row.Lap2};
  // One hit is enough. With the default 美浦 limits, a Total4F of 590 misses 580, but a Total3F of
  // 430 meets 430 and the run counts as good.
  for (size_t i = 0; i < values.size(); ++i) {
    if (WithinLimit(values[i], limit[i])) return true;
  }
  return false;
}

bool IsWithinLapLimit(const THanroData& row, int limit) {
  for (const int lap : {row.Lap1, row.Lap2, row.Lap3, row.Lap4}) {
    if (WithinLimit(lap, limit)) return true;
  }
  return false;
}

std::string HanroCenterName(int center) { return center == 0 ? SJ(u8"美浦") : SJ(u8"栗東"); }

}  // namespace zelq
