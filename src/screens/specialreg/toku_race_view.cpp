// The shown race's labels and the nominee double click of the
// special-registration window.
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/specialreg/toku_select.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

// Colours are held as blue, green, red from the high byte down, which is why 0xFFFF00 below is
// aqua and not yellow.
constexpr Color kTokuJumpPanel = 0xC0FFC0;  // RGB(192, 255, 192)
constexpr Color kTokuTurfPanel = 0xFFFF00;  // aqua

// " 芝1600m・外 (B) " and the like.
std::string TokuCourseText(const TTDTable& r) {
  std::string suffix;
  const int place = r.PlaceCode;
  // The outer-course mark is tested first, so a race at racecourse 4 that carries the outer flag
  // never gets the straight-course mark.
  if ((place == 4 || place == 8 || place == 9) && (r.CourseFlags & kCourseOuter) != 0) {
    suffix = SJ(u8"・外");
  } else if (place == 4 && CourseDirection(StrToIntZ(PartText(r.RaceId, race_id::Year)), 4,
                                           r.Distance, r.CourseFlags) == 2) {
    suffix = SJ(u8"・直線");
  }
  // Turf means neither the dirt nor the jump flag is set. Only then is the course letter added,
  // for example " (B)".
  const bool turf = (r.CourseFlags & (kCourseDirt | kCourseJump)) == 0;
  if (turf && !r.CourseLetter.empty()) suffix += " (" + r.CourseLetter + ")";
  return " " + std::string(SurfaceNameJ(r.CourseFlags)) + StrFormat("%4dm", r.Distance) + suffix + " ";
}

}  // namespace

// Works on shown_ and takes it as valid, so ShowRace sets the index before calling. Values the
// race row doesn't keep, such as the creation date, edition and handicap date, are read again from
// the raw line.
void TfmTTDS::BuildLabels() {
  const TTDTable& r = Race(shown_);
  const std::string& line = Line(shown_);
  TokuRaceLabels& l = labels_;
  // Starting from fresh labels matters because handicap and fullGateKnown are set only under a
  // condition below. Values from the race shown before would otherwise remain.
  l = TokuRaceLabels{};
  l.makeDate = SJ(u8"データ作成日：") + Date8ToJpText(FieldView(line, tk::kMakeDate, 8));
  const int edition = FieldToInt(line, tk::kEdition, 3);
  l.raceName = " ";
  // An edition of 0 means no number is shown, while 12 gives "第12回" before the name.
  if (edition > 0) l.raceName += SJ(u8"第") + std::to_string(edition) + SJ(u8"回");
  l.raceName += StripSpaces(AbbrevRaceName(FieldView(line, tk::kName, 60), 0), 40) + " ";
  l.date = Date6ToJpText(FieldView(line, tk::kDate6, 6));
  l.meeting = RaceKeyText(r.RaceKey, 2);
  l.raceNo = ZenkakuNum2(r.RaceNo) + SJ(u8"Ｒ");
  l.classText = RaceKindText(r.RaceKind) + SJ(u8"・") + ClassText(r.ClassCode, r.CourseFlags) + "(" +
                std::string(WeightTypeText(r.WeightType)) + ")" +
                RaceSymbolText(FieldView(line, tk::kSymbol, 3));
  l.course = TokuCourseText(r);
  // Jump is tested before dirt, so a jump race that also has the dirt flag gets the jump colour.
  l.courseColor = (r.CourseFlags & kCourseJump) != 0   ? kTokuJumpPanel
                  : (r.CourseFlags & kCourseDirt) != 0 ? 0xFFFFFF
                                                       : kTokuTurfPanel;
  l.count = SJ(u8"登録 ") + std::to_string(r.NomineeCount) + SJ(u8"頭");
  const int full = FullGateCount(r.RaceId, r.Distance, r.TrackCode, r.Grade, r.CourseLetter);
  // A count of 0 or less is taken as unknown. The label then shows the nominees alone and
  // fullGateKnown stays false.
  if (full > 0) {
    l.count += StrFormat(SJ(u8"/フルゲート %1d頭").c_str(), full);
    l.fullGateKnown = true;
  }
  // The announcement date is read only for weight type 1; other races keep an empty handicap text.
  if (r.WeightType == 1) {
    l.handicap = SJ(u8"-ハンデ発表日-\r\n") + Date8ToJpText(FieldView(line, tk::kHandiDate, 8));
  }
}

// Takes one of two ways: a nominee with a horse key opens directly, and one without a key is
// looked up by name after the user agrees. An index outside the list, or no shown race, does
// nothing.
void TfmTTDS::OpenNominee(int item) {
  if (shown_ < 0 || item < 0 || item >= static_cast<int>(Nominees.size())) return;
  const std::string_view block = NomineeBlock(Line(shown_), item);
  const std::string name = StripSpaces(NomineeName18(block), 18);
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  const int key = Nominees[static_cast<size_t>(item)].key;
  if (key > 0) {
    // The key is kept as a number, so it is padded back to eight digits here: 1234567 becomes
    // "01234567".
    DispUmaOrSanku(StrFormat("%8.8d", key), name, ctx);
    return;
  }
  TVLM& v = Vlm();
  const std::string question =
      name + SJ(u8"　　[ ") + std::string(FieldView(block, tk::kHorseKey, 8)) + " ]" + "\r\n\r\n" +
      SJ(u8"このデータ内のこの馬には、まだ血統登録番号が設定されていません\r\n"
         u8"よって馬データ及び産駒データを直接検索することができません\r\n"
         u8"当該馬のデータは、登録済みか、あるいはこのレースの出馬表が確定し、\r\n"
         u8"出走すれば登録される可能性があります\r\n\r\n"
         u8"ここから名前だけで検索しますか？\r\n"
         u8"(同名の別の馬が検索される場合もありますのでご注意ください)");
  // Any answer but yes ends here, since a search by name alone may hit another horse of the same
  // name.
  if (v.messenger().Ask(question, Buttons::kYesNo) != Answer::kYes) return;
  UmaIndexEntry e;
  e.UXName = name;
  // The entry carries the name into the search, and the horse code is read from the same entry
  // afterwards.
  if (v.FindHorseByNameDefault(e)) {
    DispUmaOrSanku(e.UXCode.str(), name, ctx);
  } else {
    // The message names the age limits in force, because a horse outside them can be missed
    // although it exists.
    v.messenger().Show(name + SJ(u8" という馬名は、現在の ") + std::to_string(v.SearchAgeMin) +
                       SJ(u8"歳～") + std::to_string(v.SearchAgeMax) +
                       SJ(u8"歳 の登録馬の中に見つかりませんでした"));
  }
}

}  // namespace zelq
