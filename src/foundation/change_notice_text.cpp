#include "foundation/change_notice_text.h"

#include <cstdio>

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The bytes at 1-based `pos`, cut short by a short record.
std::string_view At(std::string_view r, int pos, int len) { return FieldView(r, pos - 1, len); }
int IntAt(std::string_view r, int pos, int len) { return StrToIntZ(At(r, pos, len)); }
// A one-digit code at `pos`; 0 for a blank or a letter.
std::uint8_t CodeAt(std::string_view r, int pos) {
  return static_cast<std::uint8_t>(IntAt(r, pos, 1));
}

std::string Place(std::string_view r) { return PlaceCodeFullName(At(r, 20, 2)); }

// " 前日 " for a notice given on an earlier day than the race's, else "hh:mm ".
std::string Announced(std::string_view r) {
  if (At(r, 28, 4) != At(r, 16, 4)) return " " + SJ(u8"前日") + " ";
  return std::string(At(r, 32, 2)) + ":" + std::string(At(r, 34, 2)) + " ";
}

std::string RunnerId(std::string_view r, std::string_view horse) {
  return "RX" + std::string(At(r, 12, 16)) + std::string(horse);
}

std::string RaceAndHorse(std::string_view r) {
  char buf[32];
  std::snprintf(buf, sizeof buf, " %2dR %2d", IntAt(r, 26, 2), IntAt(r, 36, 2));
  return buf + SJ(u8"番") + " ";
}

std::string RaceOnly(std::string_view r) {
  char buf[16];
  std::snprintf(buf, sizeof buf, " %2dR ", IntAt(r, 26, 2));
  return buf;
}

std::string Weight(std::string_view r, int weightAt, int apprenticeAt) {
  // Appended piece by piece: "(" + string trips a false -Wrestrict in GCC 12.
  std::string t = "(";
  t += TrimBlanks(KinryoText(IntAt(r, weightAt, 3), IntAt(r, apprenticeAt, 1)));
  t += ')';
  return t;
}

std::string Withdrawal(std::string_view r) {
  std::string t = RunnerId(r, At(r, 36, 2)) + Announced(r);
  t += At(r, 3, 1) == "1" ? SJ(u8"【出走取消】") : SJ(u8"【競走除外】");
  t += Place(r) + RaceAndHorse(r) + StripSpaces(At(r, 38, 18), 18);
  switch (IntAt(r, 74, 3)) {
    case 1: t += " " + SJ(u8"(疾病)"); break;
    case 2: t += " " + SJ(u8"(事故)"); break;
    default: break;
  }
  return t;
}

std::string JockeyChange(std::string_view r) {
  std::string t = RunnerId(r, At(r, 36, 2)) + Announced(r) + SJ(u8"【騎手変更】") + Place(r) +
                  RaceAndHorse(r);
  t += StripSpaces(At(r, 125, 16), 16) + Weight(r, 117, 159);
  t += " " + SJ(u8"→") + " " + StripSpaces(At(r, 82, 16), 16);
  if (At(r, 82, 4) != SJ(u8"未定")) t += Weight(r, 74, 116);
  return t;
}

std::string TimeChange(std::string_view r) {
  std::string t = RunnerId(r, "00") + Announced(r) + SJ(u8"【時刻変更】") + Place(r) + RaceOnly(r);
  t += std::string(At(r, 40, 2)) + ":" + std::string(At(r, 42, 2));
  t += " " + SJ(u8"→") + " ";
  t += std::string(At(r, 36, 2)) + ":" + std::string(At(r, 38, 2));
  return t;
}

std::string CourseChange(std::string_view r) {
  std::string t = RunnerId(r, "00") + Announced(r) + SJ(u8"【コース変】") + Place(r) + RaceOnly(r);
  const std::string arrow = " " + SJ(u8"→") + " ";
  const int trackAfter = IntAt(r, 40, 2);
  const int distAfter = IntAt(r, 36, 4);
  const CourseFlags before = MakeCourseFlags(static_cast<std::uint8_t>(IntAt(r, 46, 2)), '1');
  const CourseFlags after = MakeCourseFlags(static_cast<std::uint8_t>(trackAfter), '1');
  if (trackAfter > 0 && distAfter > 0) {
    auto course = [&](CourseFlags flags, int distance) {
      return CourseDistText(0, 0, flags, At(r, 14, 2), At(r, 20, 2),
                            static_cast<std::uint16_t>(distance));
    };
    t += course(before, IntAt(r, 42, 4)) + arrow + course(after, distAfter);
  } else if (trackAfter <= 0) {
    t += std::string(At(r, 42, 4)) + "m" + arrow + std::string(At(r, 36, 4)) + "m";
  } else {
    t += std::string(SurfaceName(before)) + arrow + std::string(SurfaceName(after));
  }
  const int reason = IntAt(r, 48, 1);
  if (reason > 0) {
    static const char8_t* const kReasons[] = {u8"強風", u8"台風", u8"雪", u8"その他"};
    const std::string name = reason <= 4 ? detail::SjisFromU8(kReasons[reason - 1]) : "";
    t += " (" + name + ")";
  }
  return t;
}

std::string Weather(std::string_view r) {
  const std::string_view kind = At(r, 34, 1);
  std::string t = kind == "1" ? SJ(u8"発売前")
                              : std::string(At(r, 30, 2)) + ":" + std::string(At(r, 32, 2)) + " ";
  t += SJ(u8"【天候馬場】") + Place(r) + " ";
  const std::string arrow = " " + SJ(u8"→") + " ";
  auto weather = [&](int pos) { return std::string(TrimBlanks(WeatherName(CodeAt(r, pos)))); };
  if (kind == "1") {
    t += SJ(u8"天候：") + weather(35);
    t += "  " + SJ(u8"　芝：") + " " + std::string(BabaLetter(CodeAt(r, 36)));
    t += "  " + SJ(u8"　ダート：") + " " + std::string(BabaLetter(CodeAt(r, 37)));
  } else if (kind == "2") {
    t += SJ(u8"天候：") + weather(38) + arrow + weather(35);
  } else if (kind == "3") {
    if (At(r, 39, 1) != At(r, 36, 1)) {
      t += SJ(u8"馬場　芝：") + " " + std::string(BabaName(CodeAt(r, 39))) + arrow +
           std::string(BabaName(CodeAt(r, 36))) + "  ";
    }
    if (At(r, 40, 1) != At(r, 37, 1)) {
      t += SJ(u8"馬場　ダート：") + " " + std::string(BabaName(CodeAt(r, 40))) + arrow +
           std::string(BabaName(CodeAt(r, 37)));
    }
  } else {
    return std::string(r);
  }
  return t;
}

}  // namespace

std::string ChangeNoticeText(std::string_view record) {
  const std::string_view kind = At(record, 1, 2);
  if (kind == "WE") return Weather(record);
  if (kind == "AV") return Withdrawal(record);
  if (kind == "JC") return JockeyChange(record);
  if (kind == "TC") return TimeChange(record);
  if (kind == "CC") return CourseChange(record);
  return SJ(u8"(未対応の変更情報)") + " " + std::string(record);
}

}  // namespace zelq
