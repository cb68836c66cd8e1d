/*
 * Turns a place, distance and track code into 8-digit course keys and back, and packs a colour and
 * a short text into a 6-character mark. A key enters ParseInitialCourse as text, passes through
 * CourseChoices as a plain number and leaves DecideCourses or DirectCourse as text again. Those
 * two show their own refusal, so an empty result means the user has already been told. The only
 * lasting state is the menu list, built on first use.
 */
#include "settings/course_select.h"

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

// Signs and blanks fail as well, and an empty text counts as no number.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> CoursePlaceNames() {
  std::vector<std::string> out;
  for (int p = 1; p <= kCoursePlaceCount; ++p) out.push_back(std::string(TrimView(PlaceName(p))));
  return out;
}

// Each part is judged by itself: "05160011" gives place 5, distance 1600 and track 11, while
// "05099911" keeps place and track but leaves the distance at 0. Text after the eighth character
// is ignored, so a whole course line may be passed.
InitialCourse ParseInitialCourse(std::string_view text) {
  InitialCourse c;
  if (text.size() < 8) return c;
  const int place = StrToIntZ(text.substr(0, 2));
  const int distance = StrToIntZ(text.substr(2, 4));
  // 0 is a valid track code, so a parsed 0 could not show that the text was no number; the digits
  // are tested first. Place and distance need no such test, as 0 lies outside both ranges.
  const int track = AllDigits(text.substr(6, 2)) ? StrToIntZ(text.substr(6, 2)) : -1;
  if (place >= 1 && place <= kCoursePlaceCount) c.place = place;
  if (distance >= 1000 && distance <= 5000) c.distance = distance;
  if (track >= 0 && track <= 99) c.trackCode = track;
  return c;
}

std::vector<CourseChoice> CourseChoices(int place, int surface, bool former) {
  std::vector<std::string> keys;
  ListCoursesOfPlace(place, surface, former, keys);
  std::vector<CourseChoice> out;
  for (const std::string& key : keys) {
    const int track = StrToIntZ(std::string_view(key).substr(6, 2));
    const CourseFlags flags = MakeCourseFlags(static_cast<std::uint8_t>(track), ' ');
    CourseChoice c;
    c.text = PlaceName(StrToIntZ(std::string_view(key).substr(0, 2))) +
             StrFormat(" [%2.2d] %2s %4.4dm    ", track, std::string(SurfaceLetterJ(flags)).c_str(),
                       StrToIntZ(std::string_view(key).substr(2, 4))) +
             TrackCodeName(static_cast<std::uint8_t>(track));
    // The number loses its leading zero: "05160011" becomes 5160011. DecideCourses pads it back to
    // 8 digits.
    c.key = StrToIntZ(key);
    out.push_back(std::move(c));
  }
  return out;
}

std::string DecideCourses(const std::vector<int>& keys) {
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"コースが選択されていません."), MessageKind::kWarning);
    return {};
  }
  std::string result;
  for (int key : keys) {
    const std::string text = StrFormat("%8.8d", key);
    // Zero, negative numbers and numbers of more than 8 digits are left out, so the joined text
    // can be cut into 8-character pieces. The message below appears only when no key is left.
    if (key > 0 && text.size() == 8) result += text;
  }
  if (!result.empty() && result.size() % 8 == 0) return result;
  Vlm().messenger().Show(SJ(u8"選択した内容は不正です.\r\n\r\n[") + result + "]", MessageKind::kWarning);
  return {};
}

std::string DirectCourse(int place, std::string_view distance, std::string_view trackCode) {
  const std::string text =
      std::string(TrimView(StrFormat("%2.2d", place) + std::string(distance) + std::string(trackCode)));
  // The length test catches a short distance: place 5, "800" and "11" give "0580011", 7
  // characters. A blank between the parts survives the trim but fails the digit test.
  if (text.size() == 8 && AllDigits(text) && StrToIntZ(text) > 0) return text;
  Vlm().messenger().Show(SJ(u8"設定されている内容が正しくありません.\r\n\r\n[") + text + "]",
                         MessageKind::kWarning);
  return {};
}

const std::vector<std::string>& TrackCodeMenuItems() {
  static const std::vector<std::string> items = [] {
    const char* texts[] = {
        "  0 ： (指定無し/JRA-VANトラックコード)", "10 ： 平地　芝　直線", "11 ： 平地　芝　左回り",
        "12 ： 平地　芝　左回り　外回り", "13 ： 平地　芝　左回り　内－外回り",
        "14 ： 平地　芝　左回り　外－内回り", "15 ： 平地　芝　左回り　内２周",
        "16 ： 平地　芝　左回り　外２周", "17 ： 平地　芝　右回り", "18 ： 平地　芝　右回り　外回り",
        "19 ： 平地　芝　右回り　内－外回り", "20 ： 平地　芝　右回り　外－内回り",
        "21 ： 平地　芝　右回り　内２周", "22 ： 平地　芝　右回り　外２周", "23 ： 平地　ダート　左回り",
        "24 ： 平地　ダート　右回り", "29 ： 平地　ダート　直線", "", "51 ： 障害　芝　襷",
        "52 ： 障害　芝　ダート", "53 ： 障害　芝・左", "54 ： 障害　芝", "55 ： 障害　芝　外回り",
        "56 ： 障害　芝　外－内回り", "57 ： 障害　芝　内－外回り", "58 ： 障害　芝　内２周",
        "59 ： 障害　芝　外２周"};
    std::vector<std::string> out;
    for (const char* t : texts) out.push_back(Utf8ToSjis(t));
    return out;
  }();
  return items;
}

int TrackCodeOfMenuItem(std::string_view item) {
  // Without a colon, find returns npos and the whole item is read.
  const size_t colon = item.find(SJ(u8"："));
  return StrToIntZ(TrimView(item.substr(0, colon)));
}

std::string CourseMarkText(std::string_view mark) {
  if (TrimView(mark).empty() || mark.size() < 3) return "    ";
  return std::string(mark.substr(2, 4));
}

int CourseMarkColour(std::string_view mark) {
  if (TrimView(mark).empty() || mark.size() < 2) return 0;
  const int c = CodeCharToInt(mark[1]);
  // A code beyond the 32 colour items falls back to item 0.
  return c < kCourseMarkColours ? c : 0;
}

// The limit counts bytes, so two double-byte characters fill it.
bool AcceptCourseMarkText(std::string_view text) { return !TrimView(text).empty() && text.size() <= 4; }

std::string BuildCourseMark(int colour, std::string_view text) {
  std::string mark = "0";
  mark += IntToCodeChar(colour);
  // The four extra blanks guarantee enough length for the cut: "AB" gives 1 + 1 + 2 + 4 = 8 bytes,
  // of which the first 6 stay.
  mark += FitBytes(text, 4) + "    ";
  return mark.substr(0, 6);
}

}  // namespace zelq
