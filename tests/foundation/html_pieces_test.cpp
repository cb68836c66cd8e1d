/*
 * Checks the functions that build HTML fragments: colours, escaping, table cells, the page head
 * and foot, and the table tag. The tests without a fixture pass everything as arguments. Those on
 * the fixture change the shared TextOut and MainWindow settings first and then call the functions,
 * which take the settings as they are at the time of the call. Expected strings are spelled out in
 * full, so a change of a single blank in the output fails a test.
 */
#include "foundation/html_pieces.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::WriteAll;

class HtmlPiecesTest : public test::VlmTest {
 protected:
  // This refers to the live settings, so a Set on it takes effect in the next HtmlCell, HtmlTags
  // or HtmlHeader call.
  FlagString& env() { return env_.vlm().TextOut.EnvFlag; }
};

TEST(HtmlPieces, RgbSwapExchangesRedAndBlueAndDropsTheFourthByte) {
  EXPECT_EQ(RgbSwap(0xDDFFFF), 0xFFFFDDu);  // the default BackColor
  EXPECT_EQ(RgbSwap(0x0000FF), 0xFF0000u);
  // 0x12 is dropped, 0x78 and 0x34 change places and 0x56 stays, which gives 0x785634.
  EXPECT_EQ(RgbSwap(0x12345678), 0x785634u);
  EXPECT_EQ(RgbSwap(RgbSwap(0xA1B2C3)), 0xA1B2C3u);
  EXPECT_EQ(HtmlColorText(0xDDFFFF), "#ffffdd");
  EXPECT_EQ(HtmlColorText(0), "#000000");
}

TEST(HtmlPieces, EscapeLeavesDoubleByteCharactersAlone) {
  // A quotation mark is left alone in text and becomes an entity only inside an attribute value,
  // where it would end the value.
  EXPECT_EQ(HtmlEscape("<b>&\"x\""), "&lt;b&gt;&amp;\"x\"");
  EXPECT_EQ(HtmlEscapeAttr("a\"b<"), "a&quot;b&lt;");
  // A CR LF pair counts as one break, while a lone LF or a lone CR gives one of its own.
  EXPECT_EQ(HtmlEscapeLines("a<\r\nb\nc\rd&"), "a&lt;<BR>b<BR>c<BR>d&amp;");
  // Second bytes in code page 932 start at 0x40, so they can equal a backslash but not <, > or &.
  // The text must come back byte for byte.
  const std::string kana = SJ(u8"ソ表ダ");  // second bytes 0x5C, 0x5C, 0x5F
  EXPECT_EQ(HtmlEscape(kana), kana);
}

// The units digit of the code picks the alignment: 1 left, 2 centre, 3 right, and none for 0 or 4.
// A tens digit of 1 adds NOWRAP, so 13 is right-aligned without wrapping and 113 also paints a
// background of 0. Character 12 of EnvFlag set to '1' takes NOWRAP out, 13 the centring and 14 the
// right alignment; left alignment has no such switch.
TEST_F(HtmlPiecesTest, Cells) {
  struct Case {
    const char* flags;  // characters 12-14 of EnvFlag
    std::string text;
    int code;
    std::string fontName;
    // A background of -1 depends on the hundreds digit: with it nothing is painted, without it the
    // low three bytes give #ffffff.
    int bg, font;
    std::string bgName, expected;
  } cases[] = {
      {"000", "5", 113, "", 0, 0, "", "<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#000000\">5</TD>"},
      {"000", "5", 13, "", 0, 0, "", "<TD NOWRAP  ALIGN=\"right\">5</TD>"},
      {"000", "a", 1, "", 0, 0, "", "<TD ALIGN=\"left\">a</TD>"},
      {"000", "a", 2, "", 0, 0, "", "<TD ALIGN=\"center\">a</TD>"},
      {"000", "a", 4, "", 0, 0, "", "<TD>a</TD>"},
      {"011", "a", 2, "", 0, 0, "", "<TD>a</TD>"},
      {"011", "a", 3, "", 0, 0, "", "<TD>a</TD>"},
      {"011", "a", 1, "", 0, 0, "", "<TD ALIGN=\"left\">a</TD>"},
      {"100", "a", 10, "", 0, 0, "", "<TD >a</TD>"},
      // Font: the name wins over the value; a value of 0 or below is none.
      {"000", "a", 0, "red", 0, 0x0000FF, "", "<TD><FONT COLOR=\"red\">a</FONT></TD>"},
      {"000", "a", 0, "", 0, 0x0000FF, "", "<TD><FONT COLOR=\"#ff0000\">a</FONT></TD>"},
      {"000", "a", 0, "", 0, -1, "", "<TD>a</TD>"},
      // Background: BackColor is never painted; 0 only with the hundreds digit.
      {"000", "a", 0, "", 0x00FF00, 0, "", "<TD BGCOLOR=\"#00ff00\">a</TD>"},
      {"000", "a", 0, "", 0xDDFFFF, 0, "", "<TD>a</TD>"},
      {"000", "a", 100, "", 0xDDFFFF, 0, "", "<TD>a</TD>"},
      {"000", "a", 100, "", -1, 0, "", "<TD>a</TD>"},
      {"000", "a", 0, "", -1, 0, "", "<TD BGCOLOR=\"#ffffff\">a</TD>"},
      {"000", "a", 0, "", 0x00FF00, 0, "#E8E8C8", "<TD BGCOLOR=\"#E8E8C8\">a</TD>"},
      // Text from the data never becomes markup.
      {"000", "<b>&", 1, "", 0, 0, "", "<TD ALIGN=\"left\">&lt;b&gt;&amp;</TD>"},
      {"000", "x", 0, "re\"d", 0, 0, "", "<TD><FONT COLOR=\"re&quot;d\">x</FONT></TD>"},
  };
  for (const Case& c : cases) {
    // All three characters are set for every row, so no row inherits flags from the one before.
    for (int i = 0; i < 3; ++i) env().Set(12 + i, c.flags[i]);
    EXPECT_EQ(HtmlCell(c.text, c.code, c.fontName, c.bg, c.font, c.bgName), c.expected)
        << c.flags << " " << c.code;
  }
}

TEST_F(HtmlPiecesTest, CellTagsFollowTheSettings) {
  const HtmlCellTags& d = HtmlTags();
  // NOWRAP carries a blank on both sides and the alignment brings its own leading blank, hence the
  // two blanks in the combined tags.
  EXPECT_EQ(d.HtmlNowrapAttr, " NOWRAP ");
  EXPECT_EQ(d.HtmlTdNowrapRight, "<TD NOWRAP  ALIGN=\"right\">");
  EXPECT_EQ(d.HtmlTdNowrapCenter, "<TD NOWRAP  ALIGN=\"center\">");
  EXPECT_EQ(d.HtmlNextTdRight, "</TD><TD ALIGN=\"right\">");
  EXPECT_EQ(d.HtmlNextTdCenter, "</TD><TD ALIGN=\"center\">");
  EXPECT_EQ(d.HtmlTdRight, "<TD ALIGN=\"right\">");
  EXPECT_EQ(d.HtmlTdCenter, "<TD ALIGN=\"center\">");
  EXPECT_EQ(d.HtmlTdNowrap, "<TD NOWRAP >");

  env().Set(12, '1');
  env().Set(14, '1');
  // The tags are fetched again after the flags change, and the earlier reference is not read any
  // more.
  const HtmlCellTags& t = HtmlTags();
  EXPECT_EQ(t.HtmlNowrapAttr, " ");
  EXPECT_EQ(t.HtmlRightAttr, " ");
  EXPECT_EQ(t.HtmlCenterAttr, " ALIGN=\"center\"");
  // A switched-off attribute leaves one blank, not an empty string, so two of them give "<TD  >".
  EXPECT_EQ(t.HtmlTdNowrapRight, "<TD  >");
  EXPECT_EQ(t.HtmlTdNowrapCenter, "<TD  ALIGN=\"center\">");
  EXPECT_EQ(t.HtmlNextTdRight, "</TD><TD >");
}

TEST_F(HtmlPiecesTest, HeadFootAndTableFromTheDefaults) {
  // CR LF stands between the lines of the header but not after the last one, which leaves the
  // final line end to the caller.
  EXPECT_EQ(HtmlHeader(SJ(u8"出馬表")),
            "<HTML><HEAD>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=shift_jis\">\r\n"
            "<TITLE>" + SJ(u8"出馬表") + "</TITLE></HEAD>\r\n"
            "<BODY BGCOLOR=\"white\">");
  EXPECT_EQ(HtmlFooter(), "</BODY></HTML>");
  EXPECT_EQ(HtmlTableTag(),
            "<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\"\r\n"
            "BORDERCOLOR=\"white\" BGCOLOR=\"#E8E8C8\">");
}

// With these switches at '0' the header shrinks to an HTML comment around the title, the footer to
// nothing and the table tag to a plain border.
TEST_F(HtmlPiecesTest, SwitchedOffPresets) {
  env().Set(1, '0');
  env().Set(2, '0');
  env().Set(15, '0');
  EXPECT_EQ(HtmlHeader("T"), "<!--\r\nT\r\n-->");
  EXPECT_EQ(HtmlFooter(), "");
  EXPECT_EQ(HtmlTableTag(), "<TABLE  BORDER=\"1\">");
  // A title cannot close the comment early.
  EXPECT_EQ(HtmlHeader("a-->b"), "<!--\r\na--&gt;b\r\n-->");
}

TEST_F(HtmlPiecesTest, PresetPlaceholdersAndMarkers) {
  TextOutSettings& t = env_.vlm().TextOut;
  MainWindowSettings& mw = env_.vlm().MainWindow;
  mw.BackColor2 = 0x0000FF;
  // Placeholder names match in either case, and %$cR$% becomes CR LF. BGCOLOR1 stands for
  // BackColor and BGCOLOR2 for BackColor2, both after the exchange of red and blue: 0x0000FF
  // becomes #ff0000.
  t.HtmlHeader = "<BODY BGCOLOR=\"%%bgcolor1%%\">%$cR$%<H1>%%Title%%</H1>%%TITLE%%";
  t.HtmlFooter = "<HR>%$cR$%</BODY>";
  // The preset holds only the attributes; "<TABLE " and the closing bracket are added around it.
  t.HtmlTable = "BGCOLOR=\"%%BGCOLOR2%%\"%$cR$%BORDER=\"0\"";
  EXPECT_EQ(HtmlHeader("x"), "<BODY BGCOLOR=\"#ffffdd\">\r\n<H1>x</H1>x");
  EXPECT_EQ(HtmlFooter(), "<HR>\r\n</BODY>");
  EXPECT_EQ(HtmlTableTag(), "<TABLE BGCOLOR=\"#ff0000\"\r\nBORDER=\"0\">");
  // A title is text: its markup is escaped and its placeholders stay.
  EXPECT_EQ(HtmlHeader("<b>&%%BGCOLOR1%%"),
            "<BODY BGCOLOR=\"#ffffdd\">\r\n<H1>&lt;b&gt;&amp;%%BGCOLOR1%%</H1>"
            "&lt;b&gt;&amp;%%BGCOLOR1%%");
}

TEST_F(HtmlPiecesTest, ShortEnvFlagIsCompletedFromTheDefault) {
  // The file holds just the two leading characters. Loading must fill in the rest, since the
  // switches tested above sit as far back as position 15.
  WriteAll(SjisToPath(env_.vlm().IniFilePath()), "[TEXT_OUT]\r\nEnvFlag=11\r\n");
  ASSERT_TRUE(env_.vlm().LoadIniFile());
  EXPECT_EQ(env().str(), "1100000000000011111");
}

}  // namespace
}  // namespace zelq
