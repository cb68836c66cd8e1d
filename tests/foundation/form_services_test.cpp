// Window defaults, column layout lists, command-line switches, screen scaling,
// hint texts and help links: the small services every screen uses.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "foundation/column_layout.h"
#include "foundation/command_line.h"
#include "foundation/form_texts.h"
#include "foundation/help_links.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/window_defaults.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class FormServicesTest : public test::VlmTest {};

// The left edge alone may be negative. A negative top becomes 0, and a width or height that is
// zero or negative takes the default given by the caller.
TEST_F(FormServicesTest, WindowBoundsFallBack) {
  EXPECT_EQ(FormLeftOrDefault(-20), -20);
  EXPECT_EQ(FormLeftOrDefault(0), 0);
  EXPECT_EQ(FormLeftOrDefault(35), 35);
  EXPECT_EQ(FormTopOrDefault(-20), 0);
  EXPECT_EQ(FormTopOrDefault(0), 0);
  EXPECT_EQ(FormTopOrDefault(12), 12);
  EXPECT_EQ(FormWidthOrDefault(0, 640), 640);
  EXPECT_EQ(FormWidthOrDefault(-5, 640), 640);
  EXPECT_EQ(FormWidthOrDefault(800, 640), 800);
  EXPECT_EQ(FormHeightOrDefault(-1, 480), 480);
  EXPECT_EQ(FormHeightOrDefault(300, 480), 300);
}

// The functions return the index of the last item before the end mark, or -1 when there is none.
// The second argument is the highest index to look at, and it is cut to the size of the list.
TEST(ColumnLayout, EndMarks) {
  std::array<uint8_t, 255> bytes{};
  bytes.fill(9);
  EXPECT_EQ(IndexOfFF(bytes, 254), 254);  // no end mark at all
  EXPECT_EQ(IndexOfFF(bytes, 999), 254);  // never reads beyond the list
  bytes[0] = 3, bytes[1] = 7, bytes[2] = 0xFF;
  EXPECT_EQ(IndexOfFF(bytes, 254), 1);
  // The mark at index 2 lies beyond the limit of 1, so the limit itself is the answer.
  EXPECT_EQ(IndexOfFF(bytes, 1), 1);
  EXPECT_EQ(IndexOfFF(bytes, -1), -1);
  bytes[0] = 0xFF;
  EXPECT_EQ(IndexOfFF(bytes, 254), -1);
  EXPECT_EQ(IndexOfFF({}, 3), -1);

  std::vector<uint16_t> words = {300, 0xFF, 5, 0xFFFF, 9};
  // The items are 300, 0xFF and 5, and the mark 0xFFFF at index 3 makes the last one index 2.
  EXPECT_EQ(IndexOfFFFF(words, 4), 2);  // 0xFF is an item number in a word list
  words[0] = 0xFFFF;
  EXPECT_EQ(IndexOfFFFF(words, 4), -1);
}

TEST_F(FormServicesTest, CommandLineSwitchIgnoresLetterCase) {
  EXPECT_FALSE(HasCommandLineSwitch("-nopat"));
  for (const char* arg : {"-nopat", "-NoPat", "-NOPAT"}) {
    env_.vlm().CommandLine = {"-x", arg};
    EXPECT_TRUE(HasCommandLineSwitch("-nopat")) << arg;
  }
  // The whole argument must match, including its dash: a longer word that begins with the switch
  // does not count.
  env_.vlm().CommandLine = {"-nopatx", "nopat"};
  EXPECT_FALSE(HasCommandLineSwitch("-nopat"));
}

// The percentage is three digits at flag positions 115 to 117 and is valid from 80 to 200. Reading
// it has a side effect: an invalid value, such as "079" or "1x0", is overwritten in the flags with
// "130", so later readers find a valid one.
TEST_F(FormServicesTest, EnlargementPercentIsRepairedInTheSettings) {
  struct Case {
    const char* stored;
    int percent;
    const char* after;
  } cases[] = {
      {"130", 130, "130"}, {"080", 80, "080"}, {"200", 200, "200"},
      {"079", 130, "130"}, {"201", 130, "130"}, {"000", 130, "130"}, {"1x0", 130, "130"},
  };
  FlagString& flags = env_.vlm().MainWindow.WindowFlag;
  for (const Case& c : cases) {
    flags.SetSlice(115, c.stored);
    EXPECT_EQ(GetLargeScalePercent(), c.percent) << c.stored;
    EXPECT_EQ(flags.Slice(115, 3), c.after) << c.stored;
  }
}

// The percentage is passed by reference and corrected in place: 24 or 0 is too small and becomes
// 100, while 25 is kept. That is why p is set again before the next case.
TEST_F(FormServicesTest, ScalingRoundsHalvesToEven) {
  int p = 24;
  EXPECT_EQ(ScaleByPercent(150, p), 150);
  EXPECT_EQ(p, 100);
  p = 25;
  EXPECT_EQ(ScaleByPercent(150, p), 38);  // 37.5
  p = 0;
  EXPECT_EQ(ScaleByPercent(7, p), 7);
  EXPECT_EQ(p, 100);
  p = 130;
  EXPECT_EQ(ScaleByPercent(100, p), 130);
  p = 50;
  // Together with the next line this tells rounding to even from rounding up: 2.5 goes down to 2,
  // but 3.5 goes up to 4.
  EXPECT_EQ(ScaleByPercent(5, p), 2);  // 2.5
  EXPECT_EQ(ScaleByPercent(7, p), 4);  // 3.5

  // Unscaling multiplies by 96 and divides by the screen's pixels per inch, so 150 at 144 gives
  // 150 * 96 / 144 = 100, and at 96 a value is unchanged.
  env_.vlm().ScreenPpi = 144;
  EXPECT_EQ(UnscaleDpi(150), 100);
  EXPECT_EQ(UnscaleDpi(3), 2);  // 2.0
  env_.vlm().ScreenPpi = 192;
  EXPECT_EQ(UnscaleDpi(5), 2);  // 2.5
  env_.vlm().ScreenPpi = 96;
  EXPECT_EQ(UnscaleDpi(77), 77);
}

TEST(FormTexts, EscapeBarAndMiningKinds) {
  EXPECT_EQ(EscapeBarChar("a|b||c"), "a" + SJ(u8"｜") + "b" + SJ(u8"｜｜") + "c");
  EXPECT_EQ(EscapeBarChar(""), "");
  // A second byte 0x7C of a double-byte character is not a bar.
  const std::string twoByte = "\x83\x7C";
  // The text must be walked by characters: a search for the byte 0x7C would break the double-byte
  // character apart.
  EXPECT_EQ(EscapeBarChar(twoByte + "|"), twoByte + SJ(u8"｜"));

  // Indexed by kind. Kinds 1 to 4 have their own texts, 7 shares the text of 4, and the others
  // tested read as unknown.
  const char8_t* texts[] = {u8"データ区分不明", u8"前日値(出馬表発表時)",
                            u8"当日値(天候馬場発表時)", u8"レース直前値(馬体重発表時)",
                            u8"レース直前値(成績確定)", u8"データ区分不明",
                            u8"データ区分不明", u8"レース直前値(成績確定)",
                            u8"データ区分不明"};
  for (int kind = 0; kind <= 8; ++kind) {
    EXPECT_EQ(MiningDataKindText(kind), detail::SjisFromU8(texts[kind])) << kind;
  }
}

TEST_F(FormServicesTest, HelpModesAndPages) {
  TVLM& v = env_.vlm();
  InitHelp(2);
  EXPECT_EQ(v.HelpMode, 2);
  EXPECT_EQ(v.HelpFile, v.ProgramDir + "ZELQ.HLP");
  EXPECT_EQ(v.MainWindow.WindowFlag.At(122), '2');
  InitHelp(0);
  EXPECT_EQ(v.HelpMode, 1);
  EXPECT_EQ(v.HelpFile, "");
  // Puts '2' back into flag 122 first, so that the '1' read below must come from InitHelp(1).
  InitHelp(2);
  InitHelp(1);
  EXPECT_EQ(v.HelpMode, 1);
  EXPECT_EQ(v.MainWindow.WindowFlag.At(122), '1');  // stored like mode 2
  EXPECT_EQ(DefaultHelpMode(0), 0);
  EXPECT_EQ(DefaultHelpMode(2), 2);

  // Contexts without a page of their own, such as 12345 and 0, lead to page 10, while -1 is handed
  // through.
  struct Case {
    int context, page;
  } cases[] = {{-1, -1},     {10000, 10010}, {79000, 10018}, {80000, 10019},
               {20003, 161}, {32001, 146},   {90006, 2136},  {12345, 10}, {0, 10}};
  for (const Case& c : cases) EXPECT_EQ(HelpContextToFaqId(c.context), c.page) << c.context;

  v.HelpHost.clear();
  EXPECT_EQ(FaqUrl(161), "");  // no help host: no page
  v.HelpHost = "https://help.test/";
  // The id picks the kind of page: 1 and 10000 go to userqa with the id as it is, 10001 goes to
  // usernavi with 10000 taken off, and 0 goes to usernavi with no id.
  EXPECT_EQ(FaqUrl(10000), "https://help.test/faq2/userqa.do?user=jravan&faq=faq01_velmor&id=10000");
  EXPECT_EQ(FaqUrl(10001), "https://help.test/faq2/usernavi.do?user=jravan&faq=faq01_velmor&id=1");
  EXPECT_EQ(FaqUrl(0), "https://help.test/faq2/usernavi.do?user=jravan&faq=faq01_velmor");
  EXPECT_EQ(FaqUrl(1), "https://help.test/faq2/userqa.do?user=jravan&faq=faq01_velmor&id=1");
}

}  // namespace
}  // namespace zelq
