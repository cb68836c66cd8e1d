// The eight font definitions: their widths as read from their width texts,
// their descriptors, the refusal of an unknown id, and text measuring.
#include "screens/analysis/pdf/pm_fonts.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Builds font definitions by id and checks their widths, descriptors and dictionary text, then the
// text measuring that rests on those widths. Def takes the definition out of the result and drops
// any error, so it suits known ids only; the test of refused ids calls CreateFontDef itself.
// Widths are in thousandths of the font size.
std::unique_ptr<TPDFFontDef> Def(int id) { return std::move(CreateFontDef(id).value); }

TEST(PdfFontsTest, WidthsAreTheTablesEntries) {
  // Code 0 shows how the kinds differ: Gothic falls back to its default width of 1000, while
  // Century, whose table starts at 31, gives 0.
  struct Case {
    int id, code, width;
  } cases[] = {
      {kPdfGothic, '0', 479},      {kPdfGothic, 0, 1000},       {kPdfGothic, '~', 0},
      {kPdfGothic, ' ', 479},      {kPdfGothic, '}', 479},      {kPdfGothic, 160, 958},
      {kPdfGothic, 0xB1, 479},     {kPdfGothic, 224, 0},        {kPdfMincho, 'A', 479},
      {kPdfCentury, ' ', 266},     {kPdfCentury, 0, 0},         {kPdfCentury, 31, 719},
      {kPdfCentury, '5', 533},     {kPdfCentury, 'A', 692},     {kPdfCentury, 255, 515},
      {kPdfCenturyBold, ' ', 267}, {kPdfCenturyBold, 'A', 693}, {kPdfCenturyBold, 255, 515},
      {kPdfArial, 'A', 639},       {kPdfArial, 255, 479},       {kPdfArial, '9', 533},
      {kPdfArialBold, 'A', 692},   {kPdfArialBold, 255, 533},   {kPdfArialBold, ' ', 266},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetWidth(*Def(c.id), c.code), c.width) << c.id << " " << c.code;
  // ASSERT stops at the first wrong code instead of reporting up to 225 of them per font.
  for (int id : {kPdfCourier, kPdfCourierBold}) {
    const auto d = Def(id);
    for (int code = 31; code <= 255; ++code)
      ASSERT_EQ(GetWidth(*d, code), 575) << id << " " << code;
  }
}

TEST(PdfFontsTest, TrueTypeWidthsAreFifteenLinesOfSixteen) {
  const auto d = Def(kPdfArial);
  // The cast is unchecked and holds only because Arial is a TrueType definition; a Japanese font
  // has no such table.
  const auto& tt = static_cast<const TPDFTrueTypeFontDef&>(*d);
  // Counting starts at 1 because the breaks stand between lines. Codes 31 to 255 are 225 widths:
  // 14 lines of 16, then code 255 alone on the fifteenth.
  size_t lines = 1;
  for (size_t at = tt.WidthsText.find("\r\n"); at != std::string::npos;
       at = tt.WidthsText.find("\r\n", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 15u);
  EXPECT_EQ(tt.WidthsText.substr(0, 6), "[ 719 ");
  EXPECT_EQ(tt.WidthsText.substr(tt.WidthsText.size() - 7), "\r\n479 ]");
}

TEST(PdfFontsTest, JapaneseFontsKeepTheirDescriptorInTheDescendant) {
  const auto d = Def(kPdfMincho);
  EXPECT_EQ(d->Subtype, "Type0");
  EXPECT_EQ(d->Descriptor, nullptr);
  // These are ASSERTs because the lines below read through both pointers.
  ASSERT_NE(d->Descendant, nullptr);
  ASSERT_NE(d->Descendant->Descriptor, nullptr);
  EXPECT_EQ(d->Descendant->Subtype, "CIDFontType2");
  EXPECT_EQ(d->Descendant->Descriptor->FontName, "#82#6C#82#72#20#96#BE#92#A9");
  EXPECT_EQ(d->Descendant->Descriptor->FontName, d->BaseFont);
  EXPECT_EQ(d->Descendant->Descriptor->Flags, 6);
  // The object number, /Type, /Name and the reference to the descendant are not part of these
  // lines; they appear only in the object the maker writes.
  EXPECT_EQ(
      d->DictionaryLines(),
      "/Subtype /Type0\r\n/BaseFont /#82#6C#82#72#20#96#BE#92#A9\r\n/Encoding /90msp-RKSJ-H\r\n");
  const auto bold = Def(kPdfCourierBold);
  EXPECT_EQ(bold->BaseFont, "Courier,Bold");
  EXPECT_EQ(bold->Descriptor->Flags, 16416);
  // The outer brackets keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(bold->Descriptor->FontBBox, (std::array<int, 4>{-305, -305, 759, 845}));
}

TEST(PdfFontsTest, AnUnknownIdIsRefused) {
  const auto r = CreateFontDef(8);
  EXPECT_EQ(r.value, nullptr);
  EXPECT_EQ(r.error, SJ(u8"このフォントは現在サポートされていません (8)"));
  EXPECT_EQ(CreateFontDef(-1).error, SJ(u8"このフォントは現在サポートされていません (-1)"));
}

TEST(PdfFontsTest, TextWidthsCountDoubleByteCharactersAsTheDefaultWidth) {
  const auto gothic = Def(kPdfGothic);
  // Two characters at the default 1000 make 2000/1000 * 8 = 16; the digit below is 479/1000 * 8 =
  // 3.832.
  EXPECT_DOUBLE_EQ(PdfTextWidth(*gothic, SJ(u8"競馬"), 8), 16);
  EXPECT_DOUBLE_EQ(PdfTextWidth(*gothic, "0", 8), 3.832);
  // Spacing between characters only, word spacing after blanks.
  EXPECT_DOUBLE_EQ(PdfTextWidth(*gothic, SJ(u8"競馬"), 8, 1), 17);
  // Three characters of 4.79 make 14.37, two gaps of 0.5 add 1 and the one blank adds 2, in all
  // 17.37.
  EXPECT_DOUBLE_EQ(PdfTextWidth(*gothic, "a b", 10, 0.5, 2), 3 * 4.79 + 2 * 0.5 + 2);
  const auto century = Def(kPdfCentury);
  EXPECT_DOUBLE_EQ(PdfTextWidth(*century, "AA", 10), 13.84);
}

}  // namespace
}  // namespace zelq
