// The newspaper PDF card's settings and the layouts they choose: where the
// past runs go (columns newest or oldest first, one line each, under the VLX
// line), monochrome pages without fills, this race's marks in the header,
// the index column's values, the frame labels and the odds note.
#include "screens/racecard/card/card_pdf_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "card_output_fixture.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/run_texts.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/odds_texts.h"
#include "screens/racecard/card/card_pdf_settings.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

using CardPdfLayoutTest = test::CardOutputTest;

// The text steps of a page that hold `text`.
std::vector<PdfCardStep> TextSteps(const PdfCardPage& page, const std::string& text) {
  std::vector<PdfCardStep> out;
  for (const PdfCardStep& s : page.steps) {
    if (s.kind == PdfCardStep::Kind::kText && s.text == text) out.push_back(s);
  }
  return out;
}

TEST(CardPdfSettings, ReadFromTheMainWindowSwitches) {
  const PdfCardSettings d = PdfCardSettingsOf(FlagString(kMainWindowFlagDefault));
  EXPECT_TRUE(d.color);
  EXPECT_EQ(d.runMode, 0);
  EXPECT_TRUE(d.checkHorse);
  EXPECT_TRUE(d.raceMarks);
  EXPECT_TRUE(d.zi);
  EXPECT_TRUE(d.horseMarks);
  EXPECT_FALSE(d.mining || d.matchMining || d.horseMarks6 || d.checkSires || d.checkOwner);
  EXPECT_EQ(d.runItem, 0);
  EXPECT_EQ(d.runColoring, 1);
  EXPECT_FALSE(d.extIndex[0] || d.extIndex[1] || d.extIndex[2] || d.extIndex[3]);
  EXPECT_EQ(PdfCardOptionsText(d),
            SJ(u8"形式[COLOR][BOX:BGCOLOR(着):NEW][R印][C馬][ZI][1(2)着馬]"));

  FlagString f(kMainWindowFlagDefault);
  f.SetOn(54, false);  // monochrome
  f.Set(55, '5');      // VLX, oldest on top
  f.Set(62, '0');
  f.SetOn(68, true);
  f.SetOn(61, false);
  f.SetOn(56, false);
  f.SetOn(57, false);
  f.SetOn(60, true);
  f.SetOn(120, true);
  f.SetOn(67, true);
  f.SetOn(121, true);
  f.SetOn(58, true);
  f.Set(59, '7');
  const PdfCardSettings s = PdfCardSettingsOf(f);
  EXPECT_TRUE(s.WithVlx() && s.OneLine() && !s.NewestFirst());
  EXPECT_EQ(PdfCardOptionsText(s), SJ(u8"形式[MONO][LINE:VLX:HTCOLOR:OLD][MINING][対戦ﾏｲ][外指数1]["
                                      u8"外指数4][C種牡馬][R印・外指A]"));
  // Out-of-range digits fall back to the first choice.
  f.Set(55, '9');
  f.Set(59, '8');
  EXPECT_EQ(PdfCardSettingsOf(f).runMode, 0);
  EXPECT_EQ(PdfCardSettingsOf(f).runItem, 0);
}

TEST_F(CardPdfLayoutTest, TheRunModesPlaceThePastRuns) {
  // The first runner's latest run (corrected time 123, 12 May); the lines
  // without a date: the first runner's third run (its second is missing)
  // and the second runner's eight runs, of which five or three are drawn.
  const std::string hosei = Int3TextSp(123);
  const struct {
    int mode;
    int hoseiRight;  // the right edge of the latest run's corrected-time box (0: not in a column)
    int dateV;       // the latest run's line (0: no line)
    size_t undatedLines;
  } cases[] = {
      {0, 523 + 182, 0, 0},        {1, 523 + 4 * 190 + 182, 0, 0}, {2, 0, 214 + 1, 6},
      {3, 0, 214 + 19 * 4 + 1, 6}, {4, 0, 214 + 31 + 1, 4},        {5, 0, 214 + 31 + 42 + 1, 4},
  };
  for (const auto& c : cases) {
    PdfCardSettings s;
    s.runMode = c.mode;
    const std::vector<PdfCardPage> pages = NewspaperPdfPages(card_, s);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PdfCardStep> h = TextSteps(pages[0], hosei);
    const std::vector<PdfCardStep> date = TextSteps(pages[0], " 5.12");
    if (c.hoseiRight != 0) {
      ASSERT_EQ(h.size(), 1u) << c.mode;
      EXPECT_TRUE(h[0].right);
      EXPECT_EQ(h[0].u1, c.hoseiRight) << c.mode;
      EXPECT_EQ(h[0].margin, 2) << c.mode;
      EXPECT_TRUE(date.empty()) << c.mode;
    } else {
      ASSERT_EQ(date.size(), 1u) << c.mode;
      EXPECT_EQ(date[0].u0, 525) << c.mode;
      EXPECT_EQ(date[0].v0, c.dateV) << c.mode;
    }
    EXPECT_EQ(TextSteps(pages[0], " 0. 0").size(), c.undatedLines) << c.mode;
    // The VLX line's cream band only in modes 4 and 5.
    bool cream = false;
    for (const PdfCardStep& st : pages[0].steps)
      cream |= st.kind == PdfCardStep::Kind::kRect && st.fill == 0xF0FBFF;
    EXPECT_EQ(cream, c.mode >= 4) << c.mode;
    EXPECT_EQ(TextSteps(pages[0], SJ(u8"ﾏｲﾆﾝｸﾞ(順位)")).size(), c.mode >= 4 ? 1u : 0u) << c.mode;
    // The past-run titles: the one-line modes name their order.
    bool lineTitle = false;
    for (const PdfCardStep& st : pages[0].steps) {
      lineTitle |= st.kind == PdfCardStep::Kind::kText && st.v0 == 192 &&
                   st.text.rfind(SJ(u8"日付") + (c.mode == 2 ? SJ(u8"↑") : SJ(u8"↓")), 0) == 0;
    }
    EXPECT_EQ(lineTitle, c.mode >= 2) << c.mode;
  }
}

TEST_F(CardPdfLayoutTest, MonochromeDrawsNoFillsAndMarksMoveTheConditions) {
  std::filesystem::create_directories(env_.dir().path() / "DATA");
  card_.raceKey = card_.header.raceKey;                       // as a race load sets it
  const std::string mark = std::string("01") + SJ(u8"勝負");  // set, colour code 1
  ASSERT_TRUE(SetRaceMark(card_.raceKey, mark, 2, false));
  for (const bool color : {true, false}) {
    for (const bool marks : {true, false}) {
      PdfCardSettings s;
      s.color = color;
      s.raceMarks = marks;
      const PdfCardPage page = NewspaperPdfPages(card_, s)[0];
      int fills = 0, boxes = 0;
      for (const PdfCardStep& st : page.steps) {
        if (st.kind != PdfCardStep::Kind::kRect) continue;
        (st.outlined ? boxes : fills) += st.filled ? 1 : 0;
      }
      EXPECT_EQ(fills > 0, color) << color << marks;
      const std::vector<PdfCardStep> markText = TextSteps(page, SJ(u8"勝負"));
      ASSERT_EQ(markText.size(), marks ? 1u : 0u) << color << marks;
      if (marks) {
        EXPECT_EQ(markText[0].u0, 197 + 54 + 4);
        EXPECT_EQ(markText[0].color, color ? CellTextColorOfCode(1) : Color{0});
        EXPECT_EQ(boxes, 1);
      }
      std::vector<PdfCardStep> cond;
      for (const PdfCardStep& st : page.steps) {
        if (st.kind == PdfCardStep::Kind::kText && st.v0 == 103 && st.size == 9) cond.push_back(st);
      }
      ASSERT_EQ(cond.size(), 1u);
      EXPECT_EQ(cond[0].u0, marks ? 359 : 197) << color << marks;
    }
  }
}

TEST_F(CardPdfLayoutTest, TheIndexColumnShowsTheChosenValues) {
  card_.runners[0].OUMiningTime = 9876;  // 98.76 s: shown as 98.8
  card_.runners[0].OUMiningRank = 2;
  const int f = 214;
  const struct {
    bool zi, mining, marks, marks6;
  } cases[] = {{true, false, true, false}, {false, true, true, true}, {true, true, false, false}};
  for (const auto& c : cases) {
    PdfCardSettings s;
    s.zi = c.zi;
    s.mining = c.mining;
    s.horseMarks = c.marks;
    s.horseMarks6 = c.marks6;
    const PdfCardPage page = NewspaperPdfPages(card_, s)[0];
    const std::vector<PdfCardStep> zi = TextSteps(page, "+105");
    ASSERT_EQ(zi.size(), c.zi ? 1u : 0u);
    if (c.zi) EXPECT_EQ(zi[0].v0, f + 74);
    const std::vector<PdfCardStep> mining = TextSteps(page, std::string(" 98.8") + CircledNum(2));
    ASSERT_EQ(mining.size(), c.mining ? 1u : 0u);
    if (c.mining) EXPECT_EQ(mining[0].v0, c.zi ? f + 54 : f + 74);
    const std::vector<PdfCardStep> mark = TextSteps(page, SJ(u8"◎"));
    ASSERT_EQ(mark.size(), c.marks ? 1u : 0u);
    if (c.marks) {
      EXPECT_EQ(mark[0].u0, 85);
      EXPECT_EQ(mark[0].v0, c.marks6 ? f + 4 : f + 20);
    }
  }
}

// The label of a frame (its circled number and "枠" 20 below) stands once
// per group of bands of that frame: in the middle band of a group of one or
// three (45 below the band's top), on the line between the bands of a group
// of two; a group broken by the page starts again on the next page.
TEST_F(CardPdfLayoutTest, FrameLabelsStandOncePerGroup) {
  struct Case {
    const char* what;
    std::vector<int> frames;
    std::vector<std::pair<int, int>> labels;  // (frame, v of the number) per page 1 label
    std::vector<std::pair<int, int>> page2;
  };
  std::vector<int> twenty(20, 1);
  for (int i = 0; i < 20; ++i) twenty[static_cast<size_t>(i)] = 1 + i / 3;  // groups of three
  const Case cases[] = {
      {"one, two and three", {1, 2, 2, 3, 3, 3}, {{1, 196 + 45}, {2, 396}, {3, 596 + 45}}, {}},
      // Runners 16-18 share frame 6 on page 1; 19 and 20 frame 7 on page 2.
      {"across pages",
       twenty,
       {{1, 296 + 45},
        {2, 596 + 45},
        {3, 896 + 45},
        {4, 1196 + 45},
        {5, 1496 + 45},
        {6, 1796 + 45}},
       {{7, 296}}},
  };
  const O_UD model = card_.runners[0];
  for (const Case& c : cases) {
    card_.runners.assign(c.frames.size(), model);
    for (size_t i = 0; i < c.frames.size(); ++i)
      card_.runners[i].OUWakuban = static_cast<uint8_t>(c.frames[i]);
    card_.runnerCount = card_.header.runnerCount = static_cast<int>(c.frames.size());
    const std::vector<PdfCardPage> pages = NewspaperPdfPages(card_, PdfCardSettings{});
    ASSERT_EQ(pages.size(), c.page2.empty() ? 1u : 2u) << c.what;
    for (size_t p = 0; p < pages.size(); ++p) {
      const auto& labels = p == 0 ? c.labels : c.page2;
      std::vector<std::pair<int, int>> found;
      for (int frame = 1; frame <= 8; ++frame) {
        for (const PdfCardStep& st : TextSteps(pages[p], CircledNum(frame))) {
          if (st.u0 == 37) found.emplace_back(frame, st.v0);
        }
      }
      EXPECT_EQ(found, labels) << c.what << " page " << p + 1;
      // Beside the column title "枠" (u 38), one under every label.
      std::vector<int> word;
      for (const PdfCardStep& st : TextSteps(pages[p], SJ(u8"枠"))) {
        if (st.u0 == 37) word.push_back(st.v0);
      }
      ASSERT_EQ(word.size(), labels.size()) << c.what;
      for (size_t k = 0; k < labels.size(); ++k)
        EXPECT_EQ(word[k], labels[k].second + 20) << c.what;
      EXPECT_TRUE(TextSteps(pages[p], SJ(u8"仮")).empty()) << c.what;
    }
  }
  // Without frame numbers every band shows "仮" and no label.
  for (O_UD& r : card_.runners) r.OUWakuban = 0;
  const PdfCardPage page = NewspaperPdfPages(card_, PdfCardSettings{})[0];
  const std::vector<PdfCardStep> kari = TextSteps(page, SJ(u8"仮"));
  ASSERT_EQ(kari.size(), 18u);
  EXPECT_EQ(kari[0].v0, 196 + 55);
  EXPECT_EQ(kari[17].v0, 1896 + 55);
  EXPECT_EQ(TextSteps(page, SJ(u8"枠")).size(), 1u);  // the column title alone
}

// The source of the win odds stands below the last band when the card's
// odds record holds win odds.
TEST_F(CardPdfLayoutTest, TheOddsNoteNamesTheSource) {
  auto note = [&]() {
    std::vector<PdfCardStep> out;
    const std::vector<PdfCardPage> pages = NewspaperPdfPages(card_, PdfCardSettings{});
    for (const PdfCardStep& st : pages[0].steps) {
      if (st.kind == PdfCardStep::Kind::kText && st.text.rfind(SJ(u8"単勝オッズ"), 0) == 0)
        out.push_back(st);
    }
    return out;
  };
  EXPECT_TRUE(note().empty());  // no odds loaded
  card_.oddsLoaded = true;
  card_.odds.OddsFlags = kOddsTanFukuWaku;
  card_.odds.Sources[0] = 1;
  card_.odds.Timings[0] = "41540";  // confirmed
  std::vector<PdfCardStep> n = note();
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].text, SJ(u8"単勝オッズ [ ") + OddsSourceName(1) + SJ(u8"(確定)]"));
  EXPECT_EQ(n[0].u0, 65);
  EXPECT_EQ(n[0].v0, 216 + 100 * 3);  // three bands
  EXPECT_EQ(n[0].size, 8);
  EXPECT_FALSE(n[0].gothic);
  card_.odds.Timings[0].clear();
  n = note();
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].text, SJ(u8"単勝オッズ [ ") + OddsSourceName(1) + "]");
  card_.odds.OddsFlags = 0;  // place odds only, say
  EXPECT_TRUE(note().empty());
}

// The course line of the header: inner, outer or straight course at the
// racecourses with two turf loops, and the course division of a turf race.
TEST_F(CardPdfLayoutTest, TheCourseLineNamesTheLoopAndTheDivision) {
  const struct {
    int place, distance, flags;
    const char* division;
    std::string expected;
  } cases[] = {
      {4, 1000, 0, "", SJ(u8"芝・直線 1000m")},
      {4, 1600, 0x08, "B", SJ(u8"芝・外 1600m (B)")},
      {8, 1400, 0, "C", SJ(u8"芝・内 1400m (C)")},
      {5, 1600, 0, "A", SJ(u8"芝 1600m (A)")},
  };
  for (const auto& c : cases) {
    card_.header.place = static_cast<uint8_t>(c.place);
    card_.header.distance = static_cast<uint16_t>(c.distance);
    card_.header.courseFlags = static_cast<uint8_t>(c.flags);
    card_.header.courseDivision = c.division;
    const std::vector<PdfCardPage> pages = NewspaperPdfPages(card_, PdfCardSettings{});
    std::string course;
    for (const PdfCardStep& st : pages[0].steps) {
      if (st.kind == PdfCardStep::Kind::kText && st.u0 == 1005 && st.v0 == 86) course = st.text;
    }
    EXPECT_EQ(course, c.expected) << c.place << " " << c.distance;
  }
}

}  // namespace
}  // namespace zelq
