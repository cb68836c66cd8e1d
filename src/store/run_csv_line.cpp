/*
 * Builds the text of one run as a single CSV line, field by field, from an OS_UD it only reads. A
 * reader can tell a field only by its place, so an add() inserted, dropped or moved shifts the
 * columns after it. Code characters become numbers, texts pass through the quoting helper and
 * tenths through TenthsShortText, which the selectable-items line in run_items_csv.cpp uses too.
 */
#include "store/run_csv_line.h"

#include <cstdlib>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"

namespace zelq {

// The sign comes from the value itself and the digits from its absolute value: for -7 the whole
// part is 0, which alone would lose the minus, and the result is "-0.7". A zero tenth leaves out
// the point too, so 0 gives "0".
std::string TenthsShortText(int tenths) {
  const int whole = std::abs(tenths) / 10, part = std::abs(tenths) % 10;
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(whole);
  if (part != 0) {
    text += '.';
    text += static_cast<char>('0' + part);
  }
  return text;
}

std::string UmaRunCsvLine(const OS_UD& run) {
  const std::string horseKey = run.OSUma.UXCode.str();
  const std::string runnerKey = RunRunnerKey(run);
  const std::string area(ShozokuMark(run.OSChok.KCArea));
  std::string l;
  // Puts the comma after the field, so the last field must not go through here, and neither must
  // the weight, whose format brings its own comma.
  const auto add = [&l](std::string_view field) {
    l.append(field);
    l += ',';
  };
  add(run.OSYear.view());
  add(run.OSMonth.view());
  add(run.OSDay.view());
  add(std::to_string(CodeCharToInt(run.OSKai)));
  add(QuoteCsvField(PlaceName(StrToIntZ(run.OSJyoCD.view()))));
  add(std::to_string(CodeCharToInt(run.OSNichi)));
  add(run.OSRaceNum.view());
  add(QuoteCsvField(run.OSRaceName.view()));
  add(std::to_string(run.OSClass));
  // Only bit 0 picks the letter, while the next column keeps bits 0, 1 and 3 as a number: flags
  // 0x0D give the letter for 1 and then 9.
  add(QuoteCsvField(SurfaceLetter(static_cast<CourseFlags>(run.OSCourseFlags & 0x01))));
  add(std::to_string(run.OSCourseFlags & 0x0B));
  add(std::to_string(run.OSKyori));
  add(QuoteCsvField(BabaLetter(run.OSBaba)));
  add(QuoteCsvField(ExpandZenkakuSpaces(run.OSUma.UXName.view())));
  add(QuoteCsvField(SexName(run.OSSexCD)));
  add(std::to_string(UmaAgeAtYear(horseKey, run.OSYear.view())));
  add(QuoteCsvField(StripSpacesIfOpt(run.OSKisi.KCName.view(), 8)));
  // Stored in tenths: 550 gives "55.0,". The width of 4 puts a blank before a weight under 10.
  l += StrFormat("%4.1f,", run.OSFutan / 10.0);
  add(std::to_string(run.OSTorokuTosu));
  add(run.OSUmaban.view());
  add(std::to_string(run.OSKakutei));
  add(std::to_string(run.OSNyusen));
  add(std::to_string(run.OSIjyo));
  add(TenthsShortText(run.OSTimeSa));
  add(std::to_string(run.OSNinki));
  add(TenthsShortText(run.OSTime));
  // Quoted by hand, so the quotes are there whatever the code's text is.
  std::string code = "\"";
  code += TimeToCode4(run.OSTime);
  code += '"';
  add(code);
  add(std::to_string(run.OSHoseiTime));
  add(std::to_string(run.OSCorner1));
  add(std::to_string(run.OSCorner2));
  add(std::to_string(run.OSCorner3));
  add(std::to_string(run.OSCorner4));
  add(TenthsShortText(run.OSAgari));
  add(std::to_string(run.OSBataiju));
  add(QuoteCsvField(StripSpacesIfOpt(run.OSChok.KCName.view(), 8)));
  // Takes the two bytes after the mark's first one; a mark shorter than three bytes counts as no
  // affiliation.
  add(QuoteCsvField(area.size() >= 3 ? area.substr(1, 2) : std::string()));
  add(std::to_string(run.OSHonsho));
  add(UmaIdForCsv(horseKey));
  add(KisiCodeForCsv(run.OSKisi.KCCode));
  add(ChokCodeForCsv(run.OSChok.KCCode));
  const bool fullId = Shared().TextOut.EnvFlag.IsOn(11);
  // Appended without add(), as no comma may follow the last field.
  l += RaceIdForCsv(fullId ? RaceKeyToRaceId(runnerKey, run.OSMonth.str() + run.OSDay.str())
                           : runnerKey);
  return l;
}

}  // namespace zelq
