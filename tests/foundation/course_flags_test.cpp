/*
 * Checks how a track code becomes a set of course flags and how flags, place, distance and year
 * become display texts. Bit 1 is dirt, 2 jump, 4 Arab, 8 the outer loop, and 0x80 means there was
 * no track code. Most text functions start from these flags; TrackCodeName and CourseLongText
 * start from the raw track code and so can tell more layouts apart.
 */
#include "foundation/course_flags.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(CourseFlags, MadeFromTrackCodeAndRaceKind) {
  struct Case {
    int track;
    char kind;
    // Track codes 12 and 18 set the outer bit, 23, 24 and 29 dirt, and codes from 51 up jump, with
    // 52 adding dirt. Kind '2' adds the Arab bit whatever the code: 24 gives 1 | 4, and code 0
    // gives 0x80 | 4 = 0x84.
    int flags;
  } cases[] = {
      {10, '1', 0},   {11, ' ', 0},     {12, '1', 8},     {18, '1', 8},   {17, '1', 0},
      {22, '1', 0},   {23, '1', 1},     {24, '1', 1},     {29, '1', 1},   {25, '1', 0},
      {28, '1', 0},   {50, '1', 0},     {51, '1', 2},     {52, '1', 3},   {59, '1', 2},
      {0, '1', 0x80}, {12, '2', 8 | 4}, {24, '2', 1 | 4}, {0, '2', 0x84}, {99, '1', 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeCourseFlags(static_cast<std::uint8_t>(c.track), c.kind), c.flags)
        << "track " << c.track << " kind " << c.kind;
  }
}

TEST(CourseFlags, SurfaceTextsOverEveryMaskedValue) {
  struct Case {
    int flags;
    std::string letter, name, letterJ, name2J, longJ, nameJ;
    // The colour sides with the J forms: flag 2 has the jump colour though its plain letter is 芝,
    // and 0x83 has the unknown colour though its plain name is AW.
    Color color;
  } cases[] = {
      {0, SJ(u8"芝"), SJ(u8"芝"), SJ(u8"芝"), SJ(u8"芝"), SJ(u8"芝"), SJ(u8"芝"), 0xFF0000},
      {1, SJ(u8"ダ"), SJ(u8"ダート"), SJ(u8"ダ"), SJ(u8"ダ"), SJ(u8"ダート"), SJ(u8"ダート"),
       0x000000},
      // A jump race: the plain forms show its surface, the J forms the jump.
      {2, SJ(u8"芝"), SJ(u8"芝"), SJ(u8"障"), SJ(u8"障芝"), SJ(u8"障害・芝"), SJ(u8"障害"),
       0x008000},
      {3, SJ(u8"ダ"), SJ(u8"ダート"), SJ(u8"障"), SJ(u8"障ダ"), SJ(u8"障害・ダ"),
       SJ(u8"障害(直線ダ)"), 0x008000},
      {0x81, "AW", "AW", "AW", "AW", "AW", "AW", 0x000080},
      // No track code: unknown everywhere.
      {0x80, SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), 0x0000FF},
      // Jump with no code: the plain forms mask it away, the J forms do not.
      {0x82, SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), 0x0000FF},
      {0x83, "AW", "AW", SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), SJ(u8"？"), 0x0000FF},
      // The outer-loop and Arab bits take no part.
      {8 | 4 | 1, SJ(u8"ダ"), SJ(u8"ダート"), SJ(u8"ダ"), SJ(u8"ダ"), SJ(u8"ダート"),
       SJ(u8"ダート"), 0x000000},
  };
  for (const auto& c : cases) {
    const auto f = static_cast<CourseFlags>(c.flags);
    // Names the flags when one of the seven checks below fails.
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(SurfaceLetter(f), c.letter);
    EXPECT_EQ(SurfaceName(f), c.name);
    EXPECT_EQ(SurfaceLetterJ(f), c.letterJ);
    EXPECT_EQ(SurfaceName2J(f), c.name2J);
    EXPECT_EQ(SurfaceNameLongJ(f), c.longJ);
    EXPECT_EQ(SurfaceNameJ(f), c.nameJ);
    EXPECT_EQ(SurfaceColor(f), c.color);
  }
}

TEST(CourseFlags, LoopLetterOnlyForTurfAtCoursesWithTwoLoops) {
  struct Case {
    int flags, place;
    // The loop shows only on turf without the jump bit, at places 4, 8 and 9 in these cases: 外
    // with bit 8, else 内. The Arab bit does not get in the way. Without a loop letter the combined
    // form falls back to the surface.
    std::string loop, surfaceOrLoop;
  } cases[] = {
      {8, 4, SJ(u8"外"), SJ(u8"外")}, {0, 4, SJ(u8"内"), SJ(u8"内")},
      {8, 8, SJ(u8"外"), SJ(u8"外")}, {0, 9, SJ(u8"内"), SJ(u8"内")},
      {0, 5, "", SJ(u8"芝")},         {1, 4, "", SJ(u8"ダ")},
      {2, 9, "", SJ(u8"芝")},         {8 | 4, 8, SJ(u8"外"), SJ(u8"外")},
  };
  for (const auto& c : cases) {
    const auto f = static_cast<CourseFlags>(c.flags);
    EXPECT_EQ(LoopLetter(f, c.place), c.loop) << c.flags << " at " << c.place;
    EXPECT_EQ(SurfaceOrLoopLetter(f, c.place, true), c.surfaceOrLoop);
    // With the last argument false the loop is left out, even where the course has two.
    EXPECT_EQ(SurfaceOrLoopLetter(f, c.place, false), SurfaceLetter(f));
  }
}

TEST(CourseFlags, TrackCodeNames) {
  struct Case {
    // Codes without a name print their number with at least two digits, so 9 shows as 09 and 255
    // stays whole. 25 is among them.
    int code;
    std::string text;
  } cases[] = {
      {0, SJ(u8"指定無し(0)")},          {10, SJ(u8"芝 直線")},
      {13, SJ(u8"芝 左回り 内-外回り")}, {18, SJ(u8"芝 右回り 外回り")},
      {22, SJ(u8"芝 右回り 外２周")},    {23, SJ(u8"ダート 左回り")},
      {24, SJ(u8"ダート 右回り")},       {29, SJ(u8"ダート 直線")},
      {51, SJ(u8"障害 芝 襷")},          {52, SJ(u8"障害 芝 ダート")},
      {59, SJ(u8"障害 芝 外２周")},      {25, SJ(u8"(不明コード25)")},
      {9, SJ(u8"(不明コード09)")},       {50, SJ(u8"(不明コード50)")},
      {60, SJ(u8"(不明コード60)")},      {255, SJ(u8"(不明コード255)")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrackCodeName(static_cast<std::uint8_t>(c.code)), c.text) << c.code;
  }
}

TEST(CourseFlags, CourseDirectionAndSlope) {
  struct Case {
    // Direction is 0 for right-handed, 1 for left-handed, 2 for straight and 3 for unknown. Places
    // 4 and 60 turn from right to left between 2000 and 2001. The straight course needs place 4,
    // turf and 1000 m together: on dirt the same distance gives 1.
    int year, place, distance, flags, direction;
  } cases[] = {
      {2024, 0, 1600, 0, 3},  {2024, 5, 1600, 0, 1},  {2024, 7, 1200, 1, 1},
      {2024, 35, 1200, 1, 1}, {2024, 61, 1200, 1, 1}, {2000, 60, 1200, 1, 0},
      {2001, 60, 1200, 1, 1}, {2000, 4, 1000, 0, 0},  {2001, 4, 1000, 0, 2},
      {2001, 4, 1000, 1, 1},  {2001, 4, 1600, 0, 1},  {2024, 6, 2000, 0, 0},
      {2024, 9, 1600, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CourseDirection(c.year, c.place, c.distance, static_cast<CourseFlags>(c.flags)),
              c.direction)
        << c.year << " " << c.place << " " << c.distance << " " << c.flags;
  }
  EXPECT_TRUE(HasSlopeStretch(1980, 5));
  EXPECT_TRUE(HasSlopeStretch(1980, 6));
  // Places 7 and 9 gained their slope over time, so both sides of the change are checked: 2011 and
  // 2012 here, 1990 and 1991 below.
  EXPECT_FALSE(HasSlopeStretch(2011, 7));
  EXPECT_TRUE(HasSlopeStretch(2012, 7));
  EXPECT_FALSE(HasSlopeStretch(1990, 9));
  EXPECT_TRUE(HasSlopeStretch(1991, 9));
  EXPECT_FALSE(HasSlopeStretch(2024, 8));
  EXPECT_FALSE(HasSlopeStretch(2024, 0));
  EXPECT_FALSE(HasSlopeStretch(2024, 45));
}

// CourseDistText widens the year with today's year (2024 in tests).
class CourseDistTextTest : public test::VlmTest {};

TEST_F(CourseDistTextTest, SurfaceDistanceAndLoop) {
  struct Case {
    // Style 1 puts a space between surface and distance; style 0 closes them up. Both write the
    // full surface name.
    int style, place;
    int flags;
    const char* year;
    const char* placeText;
    // Written with at least four digits, so 800 becomes 0800m. The loop suffix is left out for
    // jump races, and at 1000 m even where the course has two loops.
    int distance;
    std::string text;
  } cases[] = {
      {0, 5, 0, "24", "", 1600, SJ(u8"芝1600m")},
      {1, 5, 1, "24", "", 1200, SJ(u8"ダート 1200m")},
      {0, 8, 8, "24", "", 1600, SJ(u8"芝1600m・外")},
      {0, 9, 0, "24", "", 2000, SJ(u8"芝2000m・内")},
      // 新潟's straight 1000 m exists from 2001 on; before it, 1000 m gets nothing.
      {0, 4, 0, "01", "", 1000, SJ(u8"芝1000m・直線")},
      {0, 4, 0, "00", "", 1000, SJ(u8"芝1000m")},
      {0, 8, 0, "24", "", 1000, SJ(u8"芝1000m")},
      // The place code comes from the text when the number is 0.
      {0, 0, 0, "24", "09", 1800, SJ(u8"芝1800m・内")},
      {0, 4, 1, "24", "", 1800, SJ(u8"ダート1800m")},
      {0, 4, 2, "24", "", 3000, SJ(u8"芝3000m")},
      {0, 5, 0x80, "", "", 800, SJ(u8"？0800m")},
      // An empty year is year 0: no straight course at 新潟.
      {0, 4, 0, "  ", "", 1000, SJ(u8"芝1000m")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CourseDistText(static_cast<std::uint8_t>(c.style), static_cast<std::uint8_t>(c.place),
                             static_cast<CourseFlags>(c.flags), c.year, c.placeText,
                             static_cast<std::uint16_t>(c.distance)),
              c.text)
        << c.place << " " << c.distance;
  }
}

TEST(CourseLongText, RacecourseSurfaceDistanceAndDirection) {
  struct Case {
    // The direction comes from the track code, not the place: code 14 says 左回り even at 中山. Among
    // jump codes, 51 adds 襷 and 52 adds nothing. Code 0 reads as plain 芝 with no direction, unlike
    // flag 0x80, which shows ？.
    int place, track, distance;
    std::string text;
  } cases[] = {
      {5, 11, 1600, SJ(u8"【東京】 芝 1600 メートル (左回り)")},
      {9, 18, 1600, SJ(u8"【阪神】 芝・外 1600 メートル (右回り)")},
      {8, 19, 2400, SJ(u8"【京都】 芝・内→外 2400 メートル (右回り)")},
      {6, 14, 2500, SJ(u8"【中山】 芝・外→内 2500 メートル (左回り)")},
      {3, 21, 3600, SJ(u8"【福島】 芝・内２周 3600 メートル (右回り)")},
      {7, 16, 3600, SJ(u8"【中京】 芝・外２周 3600 メートル (左回り)")},
      {4, 10, 1000, SJ(u8"【新潟】 芝 1000 メートル (直線)")},
      {4, 29, 1000, SJ(u8"【新潟】 ダート 1000 メートル (直線)")},
      {10, 24, 1700, SJ(u8"【小倉】 ダート 1700 メートル (右回り)")},
      {1, 27, 1000, SJ(u8"【札幌】 サンド 1000 メートル (左回り)")},
      {2, 26, 1000, SJ(u8"【函館】 ダート 1000 メートル (右回り)")},
      {6, 51, 4100, SJ(u8"【中山】 障害 直線・芝 4100 メートル (襷)")},
      {8, 52, 3170, SJ(u8"【京都】 障害 直線・ダート 3170 メートル")},
      {0, 0, 0, SJ(u8"【不明】 芝 0000 メートル")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CourseLongText(static_cast<std::uint8_t>(c.place), static_cast<std::uint8_t>(c.track),
                             static_cast<std::uint16_t>(c.distance)),
              c.text)
        << c.place << " " << c.track;
  }
}

}  // namespace
}  // namespace zelq
