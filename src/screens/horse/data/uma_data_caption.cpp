/*
 * Composes the window title for a horse opened from stored data or from a race card. The card form
 * opens two brackets at the start and closes both at its single return, whichever course suffix is
 * added between them.
 */
#include "screens/horse/data/uma_data_caption.h"

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {

std::string StoredUmaCaption(const O_UD& horse, bool sanku) {
  std::string caption = SJ(u8"馬データ　") + StripSpaces(horse.OUIndex.UXName.view(), 18);
  return sanku ? SJ(u8"産駒参考") + caption : caption;
}

std::string CardUmaCaption(const O_UD& horse, const Denma& h) {
  std::string caption = std::string(TrimBlanks(horse.OUIndex.UXName.view())) + " (" +
                        SjisCut(TrimBlanks(h.raceName), 14) +
                        StrFormat("[%2s%4dm", std::string(SurfaceLetterJ(h.courseFlags)).c_str(), h.distance);
  const bool loopPlace = h.place == 4 || h.place == 8 || h.place == 9;
  const bool turf = (h.courseFlags & (kCourseDirt | kCourseJump)) == 0;
  // The outer course is tested first, so place 4 is checked for the straight course only when this
  // fails. An empty year is passed on as 0.
  if (loopPlace && turf && (h.courseFlags & kCourseOuter) != 0) {
    caption += SJ(u8"・外");
  } else if (h.place == 4 &&
             CourseDirection(h.year.empty() ? 0 : FullYear(h.year), 4, h.distance, h.courseFlags) == 2) {
    caption += SJ(u8"・直線");
  }
  return caption + "])";
}

}  // namespace zelq
