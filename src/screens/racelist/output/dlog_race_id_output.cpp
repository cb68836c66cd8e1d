/*
 * Turns the rows of a race list into race-id lines, comment and race-mark exports and clipboard
 * text. RangeRows picks the rows and their order for all three race-list writers; each then builds
 * a race or runner key per row, converts it to the new id form if its own option says so, and adds
 * the texts that belong to the code. The file writers pass finished lines to a sink and return
 * false only when a write fails. The clipboard functions return their whole text with CR LF line
 * ends.
 */
#include "screens/racelist/output/dlog_race_id_output.h"

#include <string>

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_list_items.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// A number field of a row ("05", " 5"); 0 when it holds no number.
int FieldNumber(std::string_view s) {
  // Blanks are skipped wherever they stand, and any other non-digit makes the whole field 0: " 5"
  // and "05" give 5, "1A" gives 0. There is no overflow check, so it suits short fields only.
  int n = 0;
  for (char ch : s) {
    if (ch >= '0' && ch <= '9') {
      n = n * 10 + (ch - '0');
    } else if (ch != ' ') {
      return 0;
    }
  }
  return n;
}

// Handed over together with the key wherever a key is turned into the new id form.
std::string MonthDay(const OS_UD& run) { return run.OSMonth.str() + run.OSDay.str(); }

// Padded to 15 bytes to keep the following columns aligned; a longer name is not cut.
std::string RaceNameField(const OS_UD& run) { return StrFormat("%-15s", run.OSRaceName.str().c_str()); }

std::string CourseText(const OS_UD& run) {
  return std::string(SurfaceLetter(run.OSCourseFlags)) + std::to_string(run.OSKyori) +
         std::string(BabaLetter(run.OSBaba));
}

// Codes 0 and 2 in the text form: course, race, position and the horse; the
// name mark and name are the listed row's, the rest the run's.
std::string RunnerAddOn(const RaceIdListView& view, const OS_UD& row, const OS_UD& run, bool anyCourse) {
  const int position = view.dispKakutei ? run.OSKakutei : run.OSNyusen;
  // A course code containing a letter would come out of FieldNumber as 0, so previous runs look
  // the name up by the code text itself.
  const std::string place = anyCourse ? PlaceCodeName(run.OSJyoCD.view()) : PlaceName(FieldNumber(run.OSJyoCD.view()));
  // Only '$' is shown; every other mark becomes a blank, which keeps the width the same.
  const char mark = row.OSUma.UXMark == '$' ? '$' : ' ';
  return " " + place + " " + RaceNameField(run) + CourseText(run) + " " +
         ChakuText(static_cast<uint8_t>(position), run.OSIjyo) + std::string(1, mark) + row.OSUma.UXName.str() + " " +
         std::string(SexName(run.OSSexCD)) + StrFormat("%2d ", UmaAgeAtYear(row.OSUma.UXCode.view(), run.OSYear.view())) +
         run.OSKisi.KCName.str();
}

// Codes 1 and 3 in the text form: date, course, race, runners and the first race mark.
std::string RaceAddOn(const OS_UD& run, bool anyCourse) {
  const std::string place = anyCourse ? PlaceCodeName(run.OSJyoCD.view()) : PlaceName(FieldNumber(run.OSJyoCD.view()));
  const std::string mark = run.OSRaceMark[0].str();
  // The first two bytes of the mark are left out and up to four bytes after them shown. The size
  // test keeps substr from throwing on a shorter mark.
  return " " + RunDate6(run) + " " + place + " " + RaceNameField(run) + CourseText(run) + " " +
         StrFormat("%2d", run.OSTorokuTosu) + SJ(u8"頭 ") + (mark.size() > 2 ? mark.substr(2, 4) : std::string());
}

}  // namespace

// Reads the options from the stored flag string. A mode outside its range falls back to 0, so the
// writers need not check it again.
RaceIdOptions RaceIdOptionsFromFlags(const FlagString& f) {
  using namespace race_id_flag;
  RaceIdOptions o;
  o.useNewId = f.IsOn(kUseNewID);
  o.addOn = f.Digit(kOutIDAddItem);
  if (o.addOn < 0 || o.addOn > 2) o.addOn = 0;
  o.useNewId2 = f.IsOn(kUseNewID2);
  o.outThisId = f.IsOn(kOutThisID);
  o.noUmaban = f.IsOn(kNoUmaban);
  o.outExRace = f.IsOn(kOutExRaceID);
  o.addUmaCode = f.IsOn(kAddUmaCode);
  o.someIdMode = f.Number(kOutSomeIDMode, 2);
  if (o.someIdMode < 0 || o.someIdMode > 6) o.someIdMode = 0;
  o.useNewId3 = f.IsOn(kUseNewID3);
  o.outNoComm = f.IsOn(kOutNoComm);
  o.copyNewId = f.IsOn(kCopyNewRaceID);
  return o;
}

void SetOutIdAddItem(FlagString& flags, int mode) {
  // A mode outside 0-2 leaves the flags as they are.
  if (mode >= 0 && mode <= 2) flags.SetSlice(race_id_flag::kOutIDAddItem, std::to_string(mode));
}

void SetOutSomeIdMode(FlagString& flags, int mode) {
  // Stored as two digits, 3 as "03", because RaceIdOptionsFromFlags reads two characters back.
  if (mode >= 0 && mode <= 6) flags.SetSlice(race_id_flag::kOutSomeIDMode, StrFormat("%2.2d", mode));
}

// Returns list indexes, with `first` and `last` both included. In ascending mode the list is
// walked from its end: five rows with the range 1 to 3 give 3, 2, 1. A `last` beyond the list does
// no harm, as only existing rows are visited.
std::vector<size_t> RaceIdListView::RangeRows() const {
  std::vector<size_t> out;
  if (!inRange || rows == nullptr || first < 0 || last < first) return out;
  const size_t n = rows->size();
  for (size_t r = 0; r < n; ++r) {
    const size_t index = dateAscending ? n - 1 - r : r;
    if (index >= static_cast<size_t>(first) && index <= static_cast<size_t>(last)) out.push_back(index);
  }
  return out;
}

// Writes at most one line per row and does not merge rows of the same race. An unknown code writes
// nothing and counts as success.
bool WriteRaceIdList(const RaceIdListView& view, const RaceIdOptions& options, int code, int raceNo,
                     ListOutputSink& sink) {
  if (code < kIdOutRunners || code > kIdOutNoRaceNo) return true;
  for (size_t index : view.RangeRows()) {
    const OS_UD& row = (*view.rows)[index];
    const OS_UD* run = &row;
    if (code == kIdOutPrevRunners || code == kIdOutPrevRaces) {
      // The previous runs share the index of the listed rows; a row without a loaded entry there
      // gives no line.
      if (view.zenRows == nullptr || index >= view.zenRows->size()) continue;
      run = &(*view.zenRows)[index];
      if (run->OSStatus != kRunLoaded) continue;
    }
    const std::string raceKey = RunRaceKey(*run);
    const int race = FieldNumber(row.OSRaceNum.view());
    std::string key;
    switch (code) {
      case kIdOutRunners:
      case kIdOutPrevRunners:
        key = RunRunnerKey(*run);
        break;
      case kIdOutRaces:
      case kIdOutPrevRaces:
        key = raceKey;
        break;
      case kIdOutRaceBefore:
        // Race 1 has no race before it, so the row is skipped; a race number that could not be
        // read, being 0, is skipped too. Race 5 gives the meeting part followed by "04".
        if (race - 1 < 1) continue;
        key = PartText(raceKey, race_key::Meeting) + StrFormat("%2.2d", race - 1);
        break;
      case kIdOutRaceAfter:
        // Race 12 is taken as the last of a meeting.
        if (race + 1 > 12) continue;
        key = PartText(raceKey, race_key::Meeting) + StrFormat("%2.2d", race + 1);
        break;
      case kIdOutSameDayRaceNo:
        // The number is used unchecked; pmRaceIDOutXClick lets only 1-12 through.
        key = PartText(raceKey, race_key::Meeting) + StrFormat("%2.2d", raceNo);
        break;
      default:
        key = PartText(raceKey, race_key::Meeting);
        break;
    }
    if (options.useNewId) key = RaceKeyToRaceId(key, MonthDay(*run));
    std::string line;
    // Add-on 0 is the text form with a description after the id, 1 the id alone, 2 the id followed
    // by work data.
    if (options.addOn != 0) {
      line = RaceIdForCsv(key);
      if (options.addOn == 2) {
        const std::string work =
            "," + QuoteCsvField(view.source != nullptr ? view.source->LookupWorkDataText(0, index) : std::string());
        // Race codes repeat the work-data field once per registered runner, so 16 runners give 16
        // copies; runner codes write it once.
        const int copies = code == kIdOutRaces || code == kIdOutPrevRaces ? run->OSTorokuTosu : 1;
        for (int i = 0; i < copies; ++i) line += work;
      }
    } else {
      line = key;
      switch (code) {
        case kIdOutRunners:
          line += RunnerAddOn(view, row, row, false);
          break;
        case kIdOutRaces:
          line += RaceAddOn(row, false);
          break;
        case kIdOutPrevRunners:
          line += RunnerAddOn(view, row, *run, true);
          break;
        case kIdOutPrevRaces:
          line += RaceAddOn(*run, true);
          break;
        default: line += " " + RunDate6(row); break;
      }
    }
    if (!line.empty() && !sink.WriteLine(line)) return false;
  }
  return true;
}

bool WriteCommentExport(const RaceIdListView& view, const RaceIdOptions& options, int code, ListOutputSink& sink,
                        const std::function<void(size_t)>& step) {
  // These codes give one line per runner, with race and horse name; the others work per race.
  const bool runner = code >= 32 && code <= 39;
  std::string lastKey;
  for (size_t index : view.RangeRows()) {
    if (step) step(index);
    const OS_UD& row = (*view.rows)[index];
    const std::string key = runner ? RunRunnerKey(row) : RunRaceKey(row);
    // Only neighbouring rows are compared. A race whose rows are split up by another race is
    // therefore written again.
    if (key == lastKey) continue;
    lastKey = key;
    std::string text;
    switch (code) {
      case kExportForecastComment:
        GetYosKekComment(key, 0, &text);
        break;
      case kExportResultComment:
        GetYosKekComment(key, 1, &text);
        break;
      case kExportRaceComment:
        GetRaceComment(key, &text);
        break;
      case kExportKolComment:
        GetKolComment(key, MonthDay(row), 0, false, &text);
        break;
      case kExportKolNextMemo:
        GetKolComment(key, MonthDay(row), 1, false, &text);
        break;
      case kExportRaceMark1:
      case kExportRaceMark2:
      case kExportRaceMark3:
        text = GetRaceMark(key, code - kExportRaceMark1 + 1);
        // A mark of nothing but blanks counts as no mark, so the outNoComm rule below applies to
        // it.
        if (TrimBlanks(text).empty()) text.clear();
        break;
      default: return true;
    }
    // With outNoComm on, a row without text still gets its line, ending in an empty field.
    if (text.empty() && !options.outNoComm) continue;
    std::string line = QuoteCsvField(RaceKeyText(key, 8)) + ",";
    if (runner) line += QuoteCsvField(row.OSRaceName.str()) + "," + StripSpaces(row.OSUma.UXName.view(), 36) + ",";
    line += RaceIdForCsv(options.useNewId3 ? RaceKeyToRaceId(key, MonthDay(row)) : key) + "," + QuoteCsvField(text);
    if (!sink.WriteLine(line)) return false;
  }
  return true;
}

std::string RaceIdClipboardText(const RaceIdListView& view, const RaceIdOptions& options, int code) {
  if (code != kIdOutRunners && code != kIdOutRaces && code != kIdOutMarkedRunners &&
      code != kIdOutMarkedRaces)
    return {};
  const bool marksOnly = code >= kIdOutMarkedRunners;
  // Codes ending in 0 copy runner ids, the others race ids. Race ids are not merged, so a race
  // appears once for each of its listed rows.
  const bool withHorse = code % 10 == 0;
  std::string text;
  for (size_t index : view.RangeRows()) {
    const OS_UD& row = (*view.rows)[index];
    if (marksOnly && (row.OSRowFlag & kRowFlagMarked) == 0) continue;
    std::string key = withHorse ? RunRunnerKey(row) : RunRaceKey(row);
    if (options.copyNewId) key = RaceKeyToRaceId(key, MonthDay(row));
    text += key + "\r\n";
  }
  return text;
}

std::string TotalsClipboardText(const std::array<std::string, 7>& lines) {
  // The copy puts fillies and mares before the favourites, as the totals text does.
  static constexpr std::array<size_t, 7> kPanelIndex = {0, 1, 2, 3, 5, 4, 6};
  static constexpr std::array<const char8_t*, 7> kCaptions = {u8"全成績　", u8"　芝　　", u8"ダート　", u8"特　別　",
                                                               u8"牝　馬　", u8"１人気　", u8"マル外　"};
  std::string text =
      SJ(u8"　　　　 １着- ２着- ３着- ４着- ５着- 着外/ 合計(  勝率/連対率/複勝率) 単回収値/複回収値") + "\r\n";
  for (size_t i = 0; i < kCaptions.size(); ++i) {
    text += detail::SjisFromU8(kCaptions[i]) + lines[kPanelIndex[i]] + "\r\n";
  }
  return text;
}

}  // namespace zelq
