#include "screens/horse/uma_data_rows.h"

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

std::array<std::string, kUmaBasicColumns> UmaBasicTitles() {
  return {SJ(u8"日付"), SJ(u8"場"), SJ(u8"レース名"), SJ(u8"コース"), SJ(u8"着順")};
}

std::array<std::string, kUmaBasicColumns> UmaBasicCells(const OS_UD& run) {
  std::array<std::string, kUmaBasicColumns> c;
  c[0] = run.OSYear.str() + "." + run.OSMonth.str() + "." + run.OSDay.str();
  c[1] = PlaceCodeName(run.OSJyoCD.view());
  if (run.OSStatus != kRunLoaded) {
    c[2] = SJ(u8"(データなし)");
    return c;
  }
  c[2] = std::string(TrimBlanks(run.OSRaceName.view()));
  c[3] = std::string(SurfaceLetterJ(run.OSCourseFlags)) + std::to_string(run.OSKyori);
  c[4] = run.OSIjyo != 0 && run.OSKakutei == 0 ? SJ(u8"取消") : StrFormat("%d", run.OSKakutei);
  return c;
}

}  // namespace zelq
