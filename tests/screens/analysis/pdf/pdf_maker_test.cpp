// The PDF writer: the file of an empty document byte for byte, the
// operators of a page's canvas, the numbering of pages and fonts, the
// information strings and the refusals; the files pass qpdf's check and
// read back with pdftotext.
#include "screens/analysis/pdf/pdf_maker.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/pdf/pdf_numbers.h"
#include "support/pdf_tools.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Drives a PDF maker from BeginDoc through its canvas and NewPage to EndDoc, and compares what it
// wrote into one string with literal PDF text. The checks look at three levels: the operators
// gathered in a page's canvas, the bodies of numbered objects, and the finished file. Objects can
// be read back both while a document is open and after EndDoc, but the canvas exists only between
// the two. Several tests also hand the finished file to outside tools, which read it from a
// temporary directory.
class PdfMakerTest : public test::VlmTest {
 protected:
  // The creation date is taken from this clock, so it is fixed to let the expected file hold a
  // literal date: 2026, 3, 5, 7, 8, 9 becomes D:20260305070809.
  void SetUp() override { env_.clock().Set(DateTime{2026, 3, 5, 7, 8, 9, 0}); }

  // The body of object n (1-based).
  std::string Body(int n) const {
    // Object numbers start at 1 and the list's index at 0, so Body(2) reads Item(1). A refused
    // index returns its message, which then shows up in the failed comparison.
    PdfResult<TPDFObject*> o = maker_.Objects().Item(n - 1);
    return o.ok() ? o.value->BodyText() : o.error;
  }
  // The result is not checked, so call this only between a successful BeginDoc and EndDoc. It
  // gives the current page's canvas, so a reference taken earlier does not follow NewPage.
  TPDFContents& Canvas() { return *maker_.Canvas().value; }
  // The file written so far, saved under `name` for the outside tools.
  std::filesystem::path Saved(const std::string& name) {
    // Call it after EndDoc: a reader needs the cross-reference table and trailer that close the
    // file.
    const std::filesystem::path p = dir_ / name;
    test::WriteAll(p, file_);
    return p;
  }

  TPDFMaker maker_;
  // BeginDoc gets the address of this string and later calls name no stream, so the string must
  // stay in place until EndDoc.
  std::string file_;
  test::TempDir dir_;
};

TEST_F(PdfMakerTest, AnEmptyDocumentIsFiveObjectsAndASixEntryTable) {
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  ASSERT_TRUE(maker_.EndDoc().ok());
  const std::string prefix = "<FEFF>";
  // The table's offsets count bytes from the start, so a change in any line shifts all later ones.
  // The header takes 11 bytes, so object 1 starts at 11; its 55 bytes put object 2 at 66. Object 5
  // starts at 435 and takes 56, which gives the startxref of 491. The six entries are the free
  // entry 0 and the five objects.
  const std::string expected =
      "%PDF-1.2 \r\n"
      "1 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 2 0 R\r\n>>\r\nendobj\r\n"
      "2 0 obj\r\n<<\r\n/Kids [4 0 R ]\r\n/Count 1\r\n/Type /Pages\r\n/MediaBox [ 0 0 596 842 "
      "]\r\n>>\r\nendobj\r\n"
      "3 0 obj\r\n<<\r\n/CreationDate (D:20260305070809)\r\n/Creator " +
      prefix +
      "\r\n/Producer (PDFMaker0.4)\r\n"
      "/Author " +
      prefix + "\r\n/Title " + prefix + "\r\n/Subject " + prefix +
      "\r\n>>\r\nendobj\r\n"
      "4 0 obj\r\n<<\r\n/Type /Page\r\n/Parent 2 0 R\r\n/Resources <<\r\n/Font "
      "<<\r\n>>\r\n/ProcSet [ /PDF /Text ]\r\n"
      ">>\r\n/Contents 5 0 R\r\n>>\r\nendobj\r\n"
      "5 0 obj\r\n<<\r\n/Length 0\r\n>>\r\nstream\r\n\nendstream\r\nendobj\r\n"
      "xref\r\n0 6\r\n"
      "0000000000 65535 f\r\n"
      "0000000011 00000 n\r\n"
      "0000000066 00000 n\r\n"
      "0000000158 00000 n\r\n"
      "0000000307 00000 n\r\n"
      "0000000435 00000 n\r\n"
      "trailer\r\n<<\r\n/Size 6\r\n/Root 1 0 R\r\n/Info 3 0 "
      "R\r\n>>\r\nstartxref\r\n491\r\n%%EOF\r\n";
  EXPECT_EQ(file_, expected);
  std::string report;
  EXPECT_TRUE(test::QpdfCheckPasses(Saved("empty.pdf"), &report)) << report;
}

TEST_F(PdfMakerTest, TheCanvasWritesTheOperatorsOfEachCall) {
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  TPDFContents& c = Canvas();
  c.FontId = kPdfCentury;
  c.FontSize = 12;
  // Brackets and backslashes would end or alter a PDF string, so each is written with a backslash
  // before it.
  ASSERT_TRUE(c.TextOut("A(B)\\C", 10, 20.5).ok());
  // Each TextOut writes its whole state again: font, colour, leading, character and word spacing.
  // Century is F0 here because it is the first font used, not because of its id.
  const std::string textHead = "BT\r/F0 12 Tf\r0 0 0 rg \r0 TL\r0 Tc\r0 Tw\r";
  EXPECT_EQ(c.Data(), textHead + "10 20.5 Td\r(A\\(B\\)\\\\C) Tj\rET\r");

  const size_t at = c.Data().size();
  c.FontId = kPdfGothic;
  c.FontSize = 8;
  c.FillColor = 0x0000FF;  // red
  // A text with a double-byte character is written in hexadecimal as a whole: x is 78 and the
  // character is 8BA3 in Shift-JIS, giving <788BA3>.
  ASSERT_TRUE(c.TextOut("x" + SJ(u8"競"), 1, 2).ok());
  EXPECT_EQ(c.Data().substr(at),
            "BT\r/F1 8 Tf\r1 0 0 rg \r0 TL\r0 Tc\r0 Tw\r1 2 Td\r<788BA3> Tj\rET\r");
}

TEST_F(PdfMakerTest, LineBreaksOfATextBecomeNextLineOperators) {
  // A carriage return at the very end adds nothing, but a closing CR LF still writes T*. Two
  // returns in a row show an empty string for the blank line between them.
  struct Case {
    std::string text, lines;
  } cases[] = {
      {"A\r\nB", "(A) Tj\rT*\r(B) Tj\r"},
      {"A\r", "(A) Tj\r"},
      {"A\r\n", "(A) Tj\rT*\r"},
      {"A\r\rB", "(A) Tj\rT*\r() Tj\rT*\r(B) Tj\r"},
  };
  for (const Case& k : cases) {
    // BeginDoc is called again without an EndDoc, and the canvas must come back empty with its
    // default font size of 10, since the whole data is compared.
    ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
    ASSERT_TRUE(Canvas().TextOut(k.text, 0, 0).ok());
    EXPECT_EQ(Canvas().Data(),
              "BT\r/F0 10 Tf\r0 0 0 rg \r0 TL\r0 Tc\r0 Tw\r0 0 Td\r" + k.lines + "ET\r")
        << k.text.size();
  }
}

TEST_F(PdfMakerTest, LinesAndRectanglesFollowTheirOperatorOrder) {
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  TPDFContents& c = Canvas();
  // The lowest byte is red: FF gives 255/255 = 1, 80 gives 128/255 = 0.502, written 0.5, and 00
  // gives 0 for blue.
  c.StrokeColor = 0x0080FF;  // orange: red 255, green 128
  c.LineWidth = 2;
  // Coordinates are rounded to two decimals, so 3.004 is written as 3.
  c.DrawLine(1, 2, 3.004, 4);
  EXPECT_EQ(c.Data(), "1 2 m\r0 J\r1 0.5 0 RG \r2 w\r3 4 l\rS\rn\r");

  // The corners are (1, 2) and (3, 4). The path starts at 1 2 with the m operator, and these three
  // lines lead round to 3 2.
  const std::string path = "1 4 l\r3 4 l\r3 2 l\r";
  size_t at = c.Data().size();
  c.StrokeColor = 0;
  c.FillColor = 0xFFFFFF;
  // True asks for clipping. W stands between the path and the painting operator because PDF
  // applies a clip only once the path has been painted. Colours and line width are fields that
  // stay set, and each call writes only the colours it uses.
  c.FillFrameRect(true, 1, 2, 3, 4);
  EXPECT_EQ(c.Data().substr(at), "1 2 m\r2 w\r0 j\r1 1 1 rg \r0 0 0 RG \r" + path + "q\rW\rB\r");
  // The state is saved once a page: a second clip writes no "q".
  at = c.Data().size();
  c.FrameRect(true, 1, 2, 3, 4);
  EXPECT_EQ(c.Data().substr(at), "1 2 m\r2 w\r0 j\r0 0 0 RG \r" + path + "W\rs\r");
  at = c.Data().size();
  c.FillRect(false, 1, 2, 3, 4);
  EXPECT_EQ(c.Data().substr(at), "1 2 m\r2 w\r0 j\r1 1 1 rg \r" + path + "h\rf\r");
  at = c.Data().size();
  c.FrameRect(false, 1, 2, 3, 4);
  EXPECT_EQ(c.Data().substr(at), "1 2 m\r2 w\r0 j\r0 0 0 RG \r" + path + "s\r");

  // A new page has a canvas of its own, whose first clip saves again.
  ASSERT_TRUE(maker_.NewPage().ok());
  Canvas().FillRect(true, 1, 2, 3, 4);
  EXPECT_NE(Canvas().Data().find("q\rW\rf\r"), std::string::npos);
  ASSERT_TRUE(maker_.EndDoc().ok());
  std::string report;
  EXPECT_TRUE(test::QpdfCheckPasses(Saved("shapes.pdf"), &report)) << report;
}

TEST_F(PdfMakerTest, ASecondPageFollowsTheFirstsContents) {
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  ASSERT_TRUE(maker_.NewPage().ok());
  ASSERT_TRUE(maker_.EndDoc().ok());
  // The first five objects are fixed, so the second page becomes object 6 and its contents object
  // 7. With the free entry 0 that makes a table of 8.
  EXPECT_EQ(Body(2),
            "<<\r\n/Kids [4 0 R 6 0 R ]\r\n/Count 2\r\n/Type /Pages\r\n/MediaBox [ 0 0 596 842 "
            "]\r\n>>\r\n");
  EXPECT_EQ(Body(6).substr(0, 38), "<<\r\n/Type /Page\r\n/Parent 2 0 R\r\n/Resou");
  EXPECT_NE(Body(6).find("/Contents 7 0 R\r\n"), std::string::npos);
  EXPECT_NE(file_.find("xref\r\n0 8\r\n"), std::string::npos);
  EXPECT_NE(file_.find("/Size 8\r\n"), std::string::npos);
}

TEST_F(PdfMakerTest, PagesAndFontsAreNumberedInTheOrderOfUse) {
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  // Gothic takes three objects when first measured: font 6, descendant 7 and descriptor 8. That
  // pushes the second page to 9 and its contents to 10; Century then takes 11 and 12.
  Canvas().FontId = kPdfGothic;
  ASSERT_TRUE(Canvas().TextWidth("0").ok());  // measuring adds the font too
  ASSERT_TRUE(maker_.NewPage().ok());         // page 9, contents 10
  Canvas().FontId = kPdfCentury;
  ASSERT_TRUE(Canvas().TextOut("a", 0, 0).ok());
  Canvas().FontId = kPdfGothic;
  ASSERT_TRUE(Canvas().TextOut("b", 0, 0).ok());
  ASSERT_TRUE(maker_.EndDoc().ok());
  ASSERT_EQ(maker_.Objects().Count(), 12);

  EXPECT_EQ(Body(2).substr(0, 24), "<<\r\n/Kids [4 0 R 9 0 R ]");
  EXPECT_NE(Body(2).find("/Count 2\r\n"), std::string::npos);
  // Each Shift-JIS byte of the name is written as # and two hexadecimal digits, the blank (20)
  // included, since a PDF name cannot hold a plain blank.
  const std::string gothic = "#82#6C#82#72#20#83#53#83#56#83#62#83#4E";
  EXPECT_EQ(Body(6), "<<\r\n/Type /Font\r\n/Name /F0\r\n/Subtype /Type0\r\n/BaseFont /" + gothic +
                         "\r\n/Encoding /90msp-RKSJ-H\r\n/DescendantFonts [7 0 R]\r\n>>\r\n");
  const std::string descendant = Body(7);
  // rfind from position 0 can match only at the start, so a result of 0 means the body begins with
  // this text.
  EXPECT_EQ(
      descendant.rfind("<<\r\n/Type /Font\r\n/Name /F0\r\n/Subtype /CIDFontType2\r\n/BaseFont /" +
                           gothic + "\r\n/WinCharSet /128\r\n",
                       0),
      0u);
  // DW is the width of characters that W does not list. In W, a number before a bracket is the
  // first character of a run of single widths, while three bare numbers are first, last and one
  // shared width, as in 631 631 479.
  EXPECT_NE(
      descendant.find(
          "/CIDSystemInfo <<\r\n/Registry(Adobe)\r\n/Ordering(Japan1)\r\n/Supplement 2\r\n>>\r\n"
          "/DW 1000\r\n/W [\r\n1 [ 479 "),
      std::string::npos);
  EXPECT_NE(descendant.find(" 479 479]\r\n326 [ 958 479 "), std::string::npos);
  EXPECT_NE(descendant.find("]\r\n631 631 479\r\n]\r\n/FontDescriptor 8 0 R\r\n>>\r\n"),
            std::string::npos);
  // Ascent and CapHeight repeat the top of the box, 872, and Descent its bottom, -143. Century
  // below does the same with 1001 and -219.
  EXPECT_EQ(Body(8),
            "<<\r\n/Type /FontDescriptor\r\n/FontName /" + gothic +
                "\r\n/Flags 4\r\n/FontBBox [ -143 -143 1015 872 ]\r\n/StemV 78\r\n/Ascent 872\r\n"
                "/CapHeight 872\r\n/Descent -143\r\n/ItalicAngle 0\r\n>>\r\n");
  // Century second: F1, font and descriptor.
  EXPECT_EQ(Body(11).substr(0, 83),
            "<<\r\n/Type /Font\r\n/Name /F1\r\n/Subtype /TrueType\r\n/BaseFont "
            "/Century\r\n/FirstChar 31\r\n");
  // The widths start at FirstChar: 719 belongs to code 31 and 266 to the blank, code 32.
  EXPECT_NE(Body(11).find("/Widths [ 719 266 "), std::string::npos);
  EXPECT_NE(
      Body(11).find("\r\n515 ]\r\n/Encoding /WinAnsiEncoding\r\n/FontDescriptor 12 0 R\r\n>>\r\n"),
      std::string::npos);
  EXPECT_EQ(Body(12),
            "<<\r\n/Type /FontDescriptor\r\n/FontName /Century\r\n/Flags 34\r\n"
            "/FontBBox [ -219 -219 1188 1001 ]\r\n/StemV 78\r\n/Ascent 1001\r\n/CapHeight 1001\r\n"
            "/Descent -219\r\n/ItalicAngle 0\r\n>>\r\n");
  // Every page names every font; the second page's text uses F1 then F0.
  const std::string fonts = "/Font <<\r\n/F0 6 0 R\r\n/F1 11 0 R\r\n>>\r\n";
  // Century was first used after the first page was left, yet object 4 lists it, so a page's font
  // list has to take in fonts added later.
  EXPECT_NE(Body(4).find(fonts), std::string::npos);
  EXPECT_NE(Body(9).find(fonts), std::string::npos);
  EXPECT_NE(Body(10).find("/F1 10 Tf"), std::string::npos);
  EXPECT_NE(Body(10).find("/F0 10 Tf"), std::string::npos);
  std::string report;
  EXPECT_TRUE(test::QpdfCheckPasses(Saved("fonts.pdf"), &report)) << report;
}

TEST_F(PdfMakerTest, AFileWithTextsReadsBackInAReader) {
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  TPDFContents& c = Canvas();
  c.FontId = kPdfCentury;
  c.FontSize = 12;
  // The results of these calls are not asserted; a refused text would show up as missing from the
  // text read back.
  c.TextOut("A(B)\\C", 50, 700);
  c.FontId = kPdfGothic;
  c.TextOut(SJ(u8"競馬新聞 出馬表"), 50, 650);
  c.Leading = 14;  // T* moves down by the leading
  c.TextOut("one\r\ntwo", 50, 600);
  c.StrokeColor = 0x0080FF;
  c.DrawLine(50, 590, 300, 590);
  c.FillColor = 0xE0E0FF;
  // The box spans 40 to 400 and 500 to 800, so it is painted over the start of all three texts.
  // The reader takes text from the operators, so they are still found.
  c.FillFrameRect(true, 40, 500, 400, 800);
  ASSERT_TRUE(maker_.EndDoc().ok());
  const std::filesystem::path p = Saved("texts.pdf");
  std::string report;
  EXPECT_TRUE(test::QpdfCheckPasses(p, &report)) << report;
  // The reader decides the blanks and line breaks, so they are removed, and the expected texts
  // leave them out too: the two lines become "onetwo".
  const std::string text = test::WithoutBlanks(test::PdfToText(p));
  EXPECT_NE(text.find("A(B)\\C"), std::string::npos) << text;
  EXPECT_NE(text.find(SjisToUtf8(SJ(u8"競馬新聞出馬表"))), std::string::npos) << text;
  EXPECT_NE(text.find("onetwo"), std::string::npos) << text;
}

TEST_F(PdfMakerTest, ASecondDocumentStartsAgainAtObjectOne) {
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  Canvas().TextOut("a", 0, 0);
  maker_.NewPage();
  ASSERT_TRUE(maker_.EndDoc().ok());
  const std::string first = file_;
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  // The five objects of an empty document exist as soon as BeginDoc returns. Pages and fonts of
  // the earlier document must be gone, or numbers and font names would carry on from it.
  EXPECT_EQ(maker_.Objects().Count(), 5);
  EXPECT_EQ(maker_.PageCount(), 1);
  EXPECT_EQ(maker_.Fonts().Count(), 0);
  ASSERT_TRUE(maker_.EndDoc().ok());
  EXPECT_NE(file_, first);
  EXPECT_NE(file_.find("xref\r\n0 6\r\n"), std::string::npos);
}

TEST_F(PdfMakerTest, RefusalsComeBackWithTheirMessages) {
  EXPECT_EQ(maker_.BeginDoc(nullptr).error, "Invarid Stream");
  EXPECT_EQ(maker_.Canvas().error, SJ(u8"BeginDocが呼び出されていません"));
  EXPECT_EQ(maker_.NewPage().error, SJ(u8"BeginDocが呼び出されていません"));
  // The page size can be set only before BeginDoc. The negative height reports success but leaves
  // 842 in place, as the MediaBox below shows.
  ASSERT_TRUE(maker_.SetPageWidth(608).ok());
  ASSERT_TRUE(maker_.SetPageHeight(-5).ok());  // ignored
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  EXPECT_EQ(maker_.SetPageWidth(100).error, SJ(u8"出力中はサイズ変更はできません。"));
  EXPECT_EQ(maker_.SetPageHeight(100).error, SJ(u8"出力中はサイズ変更はできません。"));
  EXPECT_NE(Body(2).find("/MediaBox [ 0 0 608 842 ]"), std::string::npos);

  // Setting the field accepts any id; the refusal comes when the font is needed. It must leave
  // neither an object nor an operator behind, so the count stays 5 and the canvas empty.
  Canvas().FontId = 8;
  EXPECT_EQ(Canvas().TextOut("a", 0, 0).error,
            SJ(u8"このフォントは現在サポートされていません (8)"));
  EXPECT_EQ(Canvas().TextWidth("a").error, SJ(u8"このフォントは現在サポートされていません (8)"));
  EXPECT_EQ(maker_.GetFont(8).error, SJ(u8"このフォントは現在サポートされていません (8)"));
  EXPECT_EQ(maker_.Objects().Count(), 5);
  EXPECT_EQ(Canvas().Data(), "");
  // With five objects the valid indexes are 0 to 4, so 5 is the first one refused.
  EXPECT_EQ(maker_.Objects().Item(5).error, "Internel Error Invalid Index 5");
  EXPECT_EQ(maker_.Objects().Item(-1).error, "Internel Error Invalid Index -1");

  // After the end the canvas is gone.
  ASSERT_TRUE(maker_.EndDoc().ok());
  EXPECT_EQ(maker_.Canvas().error, SJ(u8"BeginDocが呼び出されていません"));
}

TEST_F(PdfMakerTest, InformationTextsAreUtf16InHexadecimal) {
  EXPECT_EQ(PdfInfoText(""), "FEFF");
  EXPECT_EQ(PdfInfoText(SJ(u8"競馬新聞")), "FEFF7AF699AC65B0805E");
  EXPECT_EQ(PdfInfoText("A ") + "|", "FEFF00410020|");
  // Every letter becomes four digits after the four of the mark: 4 + 4 * 1024 = 4100. One letter
  // more and the text is dropped whole, leaving only the mark.
  EXPECT_EQ(PdfInfoText(std::string(1024, 'a')).size(), 4u + 4 * 1024);
  EXPECT_EQ(PdfInfoText(std::string(1025, 'a')), "FEFF");
  // Half-width katakana are one code unit each.
  EXPECT_EQ(PdfInfoText(SJ(u8"ｱ")), "FEFFFF71");

  // The texts are set before BeginDoc and written inside angle brackets, PDF's form for
  // hexadecimal strings.
  maker_.Title = SJ(u8"競馬新聞");
  maker_.Author = "ZELQ";
  ASSERT_TRUE(maker_.BeginDoc(&file_).ok());
  ASSERT_TRUE(maker_.EndDoc().ok());
  EXPECT_NE(file_.find("/Title <FEFF7AF699AC65B0805E>\r\n"), std::string::npos);
  EXPECT_NE(file_.find("/Author <FEFF005A0045004C0051>\r\n"), std::string::npos);
}

TEST(PdfNumbersTest, NumbersAreRoundedToTwoDecimalsInTheirShortestForm) {
  // A result that rounds to zero loses its minus sign. 0.995 is stored slightly below its decimal
  // value, so plain two-decimal printing would give 0.99; the expected 1 needs the value scaled to
  // 99.5 before rounding.
  struct Case {
    double v;
    const char* text;
  } cases[] = {{12.345, "12.35"}, {0.004, "0"},     {100.0, "100"}, {-3.0, "-3"}, {0.5, "0.5"},
               {-0.004, "0"},     {-1.25, "-1.25"}, {830, "830"},   {7.1, "7.1"}, {0.995, "1"}};
  for (const Case& c : cases) EXPECT_EQ(PdfNumberText(c.v), c.text) << c.v;
  EXPECT_EQ(PdfColorText(0x0080FF), "1 0.5 0");
  EXPECT_EQ(PdfColorText(0xFF0000), "0 0 1");
  // From the lowest byte up: FF is 1, FB is 251/255 = 0.984, written 0.98, and F0 is 240/255 =
  // 0.941, written 0.94.
  EXPECT_EQ(PdfColorText(0xF0FBFF), "1 0.98 0.94");
}

}  // namespace
}  // namespace zelq
