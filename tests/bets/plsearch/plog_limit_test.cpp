/*
 * Checks the filter that decides whether a bought race stays in the list. Each case starts from
 * one fixed race that passes an enabled panel with default settings, then changes the panel, the
 * race or both and states whether RowPasses should accept it. As one condition is usually tested
 * at a time, a wrong result points to that condition.
 */
#include "bets/plsearch/plog_limit.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/course_flags.h"

namespace zelq {
namespace {

// A 1,600 m turf race of 14 runners at racecourse 05, good going, 1000万
// class (ClassCode 43), handicap for fillies, with a kind-2 race mark.
TPlogData PlogLimitRow() {
  // The cases depend on these values. Changing one, such as the distance or the class code, can
  // turn the expected result of several cases around.
  TPlogData row;
  row.RaceKey8 = "05243812";
  row.CourseFlags = 0;
  row.Kyori = 1600;
  row.Tosu = 14;
  row.Baba = 1;
  row.ClassCode = 43;
  // The handicap and fillies tests both read this value: 0x12 counts as both, while 0x10 is a
  // handicap open to all.
  row.KigoJuryo = 0x12;
  // Marks are six characters wide, padded with blanks, and kinds count from 1, so kind 2 is the
  // middle entry. A panel mark must match with its trailing blanks.
  row.RMark = {"      ", "1RAA  ", "      "};
  return row;
}

TEST(PlogLimitTest, EachTestOfThePanel) {
  using Set = std::function<void(PlogLimit&, TPlogData&)>;
  // Setters receive references to both objects, since some conditions need a different race as
  // well as a different panel setting.
  const struct {
    const char* what;
    Set set;
    bool passes;
  } cases[] = {
      {"panel off passes anything",
       [](PlogLimit& l, TPlogData& r) { l.Enabled = false, r.Baba = 2, l.Going[1] = false; }, true},
      {"all defaults", [](PlogLimit&, TPlogData&) {}, true},
      {"turf on turf", [](PlogLimit& l, TPlogData&) { l.Surface = PlogSurface::Turf; }, true},
      {"dirt on turf", [](PlogLimit& l, TPlogData&) { l.Surface = PlogSurface::Dirt; }, false},
      {"dirt on dirt",
       [](PlogLimit& l, TPlogData& r) {
         l.Surface = PlogSurface::Dirt, r.CourseFlags = kCourseDirt;
       },
       true},
      {"turf on jump",
       [](PlogLimit& l, TPlogData& r) {
         // A jump race must not pass as turf, although its flags do not say dirt either.
         l.Surface = PlogSurface::Turf, r.CourseFlags = kCourseJump;
       },
       false},
      {"jump on jump",
       [](PlogLimit& l, TPlogData& r) {
         l.Surface = PlogSurface::Jump, r.CourseFlags = kCourseJump;
       },
       true},
      {"distance at the upper edge",
       [](PlogLimit& l, TPlogData& r) { l.UseDistance = true, r.Kyori = 1800; }, true},
      {"distance beyond", [](PlogLimit& l, TPlogData& r) { l.UseDistance = true, r.Kyori = 1900; },
       false},
      {"distance range 0",
       [](PlogLimit& l, TPlogData& r) {
         // The default range still accepts 1800; with range 0 even 1700 is refused.
         l.UseDistance = true, l.DistanceRange = 0, r.Kyori = 1700;
       },
       false},
      {"racecourse 05", [](PlogLimit& l, TPlogData&) { l.UsePlace = true, l.Place = 5; }, true},
      {"racecourse 06", [](PlogLimit& l, TPlogData&) { l.UsePlace = true, l.Place = 6; }, false},
      {"他 takes codes outside 1..10",
       [](PlogLimit& l, TPlogData& r) {
         // The racecourse is read from the first two digits of the race key, so 30 falls outside
         // 1..10 and belongs to the other group.
         l.UsePlace = true, l.Place = kPlogOtherPlace, r.RaceKey8 = "30243812";
       },
       true},
      {"他 on a central racecourse",
       [](PlogLimit& l, TPlogData&) { l.UsePlace = true, l.Place = kPlogOtherPlace; }, false},
      {"runners within",
       [](PlogLimit& l, TPlogData&) { l.UseRunners = true, l.RunnersLow = 14, l.RunnersHigh = 16; },
       true},
      {"runners above", [](PlogLimit& l, TPlogData&) { l.UseRunners = true, l.RunnersHigh = 13; },
       false},
      {"going 稍 up on 稍", [](PlogLimit& l, TPlogData& r) { l.Going[0] = false, r.Baba = 2; },
       true},
      {"going 良 up on 良", [](PlogLimit& l, TPlogData&) { l.Going[0] = false; }, false},
      {"unknown going passes",
       [](PlogLimit& l, TPlogData& r) {
         // Going flags are indexed by Baba - 1: good going, 1, reads Going[0]. Baba 0 has no flag,
         // so the race passes even with all four off.
         l.Going = {false, false, false, false}, r.Baba = 0;
       },
       true},
      {"class 1000万 以上", [](PlogLimit& l, TPlogData&) { l.UseClass = true, l.ClassRank = 4; },
       true},
      {"class 1600万 以上", [](PlogLimit& l, TPlogData&) { l.UseClass = true, l.ClassRank = 5; },
       false},
      {"class 500万 以下",
       [](PlogLimit& l, TPlogData&) {
         // Class code 43 ranks as 4, which is above the limit of 3. The same race passes with
         // limit 4 in both directions, so the limit itself is included.
         l.UseClass = true, l.ClassRank = 3, l.ClassMode = PlogClassMode::AtMost;
       },
       false},
      {"class 1000万 以下",
       [](PlogLimit& l, TPlogData&) {
         l.UseClass = true, l.ClassRank = 4, l.ClassMode = PlogClassMode::AtMost;
       },
       true},
      {"class G1 のみ",
       [](PlogLimit& l, TPlogData&) {
         // Only demands an equal rank, and 4 is not 9.
         l.UseClass = true, l.ClassRank = 9, l.ClassMode = PlogClassMode::Only;
       },
       false},
      {"handicap のみ", [](PlogLimit& l, TPlogData&) { l.Handicap = PlogOnlyOrNot::Only; }, true},
      {"handicap 以外", [](PlogLimit& l, TPlogData&) { l.Handicap = PlogOnlyOrNot::Not; }, false},
      {"fillies 以外 on an open race",
       [](PlogLimit& l, TPlogData& r) { l.Fillies = PlogOnlyOrNot::Not, r.KigoJuryo = 0x10; },
       true},
      {"fillies のみ", [](PlogLimit& l, TPlogData&) { l.Fillies = PlogOnlyOrNot::Only; }, true},
      {"race mark 2 equal", [](PlogLimit& l, TPlogData&) { l.MarkKind = 2, l.Mark = "1RAA  "; },
       true},
      {"race mark 2 another", [](PlogLimit& l, TPlogData&) { l.MarkKind = 2, l.Mark = "1BBB  "; },
       false},
      {"印無し on a marked kind", [](PlogLimit& l, TPlogData&) { l.MarkKind = 2; }, false},
      {"印無し on an unmarked kind", [](PlogLimit& l, TPlogData&) { l.MarkKind = 1; }, true},
  };
  for (const auto& c : cases) {
    // A new panel and race for each case keep one setter's changes from reaching the next.
    PlogLimit limit;
    limit.Enabled = true;
    TPlogData row = PlogLimitRow();
    c.set(limit, row);
    EXPECT_EQ(RowPasses(row, limit), c.passes) << c.what;
  }
}

}  // namespace
}  // namespace zelq
