#pragma once
// The training-video list's grid: row r the list's entry r + 1, the number
// on navy, the date in its weekday's colour, the days since it, then the
// horse's cells from the horse index (name, check type, sex and age,
// trainer). Nothing shows while the list loads.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "foundation/code_colors.h"
#include "foundation/data_paths.h"
#include "foundation/grid_cell.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/run_texts.h"
#include "foundation/vga_colors.h"
#include "foundation/weekdays.h"
#include "screens/extras/training_videos/dcml_list.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"

namespace zelq {

class DcmlGrid : public GridSource {
 public:
  // `today6`: "yymmdd", for the days since a training.
  DcmlGrid(const DcmlList& list, DcmlHorseLookup lookup, std::function<std::string()> today6)
      : list_(list), lookup_(std::move(lookup)), today6_(std::move(today6)) {}
  bool loading = false;

  int RowCount() const override { return list_.count(); }
  int ColumnCount() const override { return kDcmlColumns; }
  // The sort column black on lime, the others white on green.
  std::optional<GridCell> TitleCell(int column) const override {
    const bool sorted = column == list_.sortColumn();
    return ColouredCell(DcmlColumnTitle(column), sorted ? vga::kBlack : vga::kWhite,
                        sorted ? kLime : kHeaderBack);
  }
  GridCell Cell(int row, int column) const override {
    GridCell c;
    if (loading) return c;
    const std::string entry = list_.RowEntry(row + 1);
    c.align = column == kDcmlColNo || column == kDcmlColDaysAgo ? GridAlign::kCenter : GridAlign::kLeft;
    const std::string_view d6 = std::string_view(entry).substr(2, 6);
    DcmlHorse horse;
    switch (column) {
      case kDcmlColNo:
        c.text = std::to_string(row + 1);
        c.font = vga::kWhite;
        c.back = vga::kNavy;
        return c;
      case kDcmlColDate: {
        const int weekday = WeekdayNumOfDate6(d6);
        c.text = DcmlDateText(entry);
        c.font = weekday == 3 ? vga::kMaroon : weekday == 4 ? vga::kBlue : vga::kBlack;
        return c;
      }
      case kDcmlColDaysAgo:
        c.text = DcmlDaysAgoText(d6, today6_());
        return c;
      default:
        break;
    }
    if (!HorseAt(entry, &horse)) return c;
    const bool check = horse.checkType != 999;
    switch (column) {
      case kDcmlColName:
        c.text = horse.name;
        if (check) c.font = vga::kMaroon;
        break;
      case kDcmlColSexAge:
        c.text = SexAgeText(static_cast<std::uint8_t>(horse.sex), horse.age);
        c.font = SexFontColor(static_cast<std::uint8_t>(horse.sex));
        break;
      case kDcmlColTrainer:
        if (horse.trainer.empty()) break;
        c.text = horse.trainer;
        c.font = ShozokuColor(static_cast<std::uint8_t>(horse.affiliation));
        c.back = GetCKColorDef(horse.trainerCode, 1);
        break;
      default:
        break;
    }
    return c;
  }
  // Column "Ｃ": the type's title.
  std::string Hint(int row, int column) const override {
    const std::optional<int> type = column == kDcmlColCheck ? CheckTypeAt(row) : std::nullopt;
    return type ? CheckHorseList::CheckHorseTypeName(*type) : std::string();
  }
  // The check type column "Ｃ" draws as its badge; none for a horse not checked.
  std::optional<int> CheckTypeAt(int row) const {
    if (loading) return std::nullopt;
    DcmlHorse horse;
    if (!HorseAt(list_.RowEntry(row + 1), &horse) || horse.checkType == 999) return std::nullopt;
    return horse.checkType;
  }

 private:
  static constexpr Color kHeaderBack = 0x008040;  // RGB(64, 128, 0)
  static constexpr Color kLime = 0x00FF00;
  bool HorseAt(const std::string& entry, DcmlHorse* horse) const {
    return lookup_(FieldView(entry, cv_entry::kHorseKey), StrToIntZ(entry.substr(0, 4)), horse);
  }
  const DcmlList& list_;
  DcmlHorseLookup lookup_;
  std::function<std::string()> today6_;
};

}  // namespace zelq
