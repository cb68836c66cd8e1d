/*
 * Builds CS course records and BT sire-line records, hands them to EntJvCS and EntJvBT and reads
 * back what they leave on disk. A course text has a file of its own, named after the course and
 * the date. A sire line has a text file plus an entry held both in BT_INDEX.IDX and in KeitoList,
 * so the three have to change together. The data kind decides the action: '1' stores and '0'
 * deletes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "devtools/jv_record_builder.h"
#include "support/sjis_text.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::S;

// A CS record of 東京 芝 2400 m (track code 11) described on `date`.
std::string Cs(char dataKind, const char* date, const char* text, int distance = 2400) {
  devtools::JvRecordBuilder b("CS");
  b.Header(dataKind, "20240101")
      .Set("JyoCD", 5)
      .Set("Kyori", distance)
      .Set("TrackCD", 11)
      .Set("KaishuDate", date)
      .Set("CourseEx", S(text));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string Bt(char dataKind, const char* makeDate, const char* name, const char* text) {
  devtools::JvRecordBuilder b("BT");
  b.Header(dataKind, makeDate)
      .Set("HansyokuNum", "01234567")
      .Set("KeitoId", "1A2B")
      .Set("KeitoName", S(name))
      .Set("KeitoEx", S(text));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class ExplanationTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  // CE, racecourse 05, distance 2400, track code 11, then the date: the name matches records from
  // Cs() with its default distance.
  std::filesystem::path CourseFile(const char* date) {
    return SjisToPath(vlm().VelmorDir + "CS_DATA/CE05240011" + date + ".TXT");
  }
  std::filesystem::path SireFile() { return SjisToPath(vlm().KtDataDir + "BT/BT01234567.TXT"); }
  std::filesystem::path SireIndex() { return SjisToPath(vlm().KtDataDir + "BT/BT_INDEX.IDX"); }
};

TEST_F(ExplanationTest, CourseTextIsStoredTrimmedAndDeleted) {
  ASSERT_TRUE(vlm().EntJvCS(Cs('1', "20240101", "  東京の芝2400mは…  ")));
  EXPECT_EQ(test::ReadAll(CourseFile("20240101")), S("東京の芝2400mは…") + "\r\n");
  EXPECT_TRUE(vlm().EntJvCS(Cs('0', "20240101", "")));
  EXPECT_FALSE(std::filesystem::exists(CourseFile("20240101")));
  EXPECT_TRUE(vlm().EntJvCS(Cs('0', "20240101", "")));  // nothing left to delete
}

TEST_F(ExplanationTest, CourseTextWithoutAFileName) {
  // Refused in turn: a distance of 700, a month 13, a record of another kind and one cut to three
  // bytes.
  EXPECT_FALSE(vlm().EntJvCS(Cs('1', "20240101", "x", 700)));
  EXPECT_FALSE(vlm().EntJvCS(Cs('1', "20241301", "x")));
  EXPECT_FALSE(vlm().EntJvCS(Cs('1', "20240101", "x").replace(0, 2, "BT")));
  EXPECT_FALSE(vlm().EntJvCS("CS1"));
}

TEST_F(ExplanationTest, SireLineTextAndIndex) {
  ASSERT_TRUE(vlm().EntJvBT(Bt('1', "20240101", "サンデー サイレンス", " 米国で… ")));
  EXPECT_EQ(test::ReadAll(SireFile()), S("【サンデーサイレンス系】\r\n米国で…\r\n"));
  const std::string index = test::ReadAll(SireIndex());
  // The index line is the record's first 85 bytes with the name as sent, blank included; the
  // heading in the text file drops the blank. The expected record can be built with an empty text
  // because the explanation starts after those bytes.
  EXPECT_EQ(index, Bt('1', "20240101", "サンデー サイレンス", "").substr(0, 85) + "\r\n");
  EXPECT_EQ(vlm().KeitoList.size(), 1u);

  ASSERT_TRUE(vlm().EntJvBT(Bt('1', "20240201", "サンデーサイレンス", "改訂")));
  EXPECT_EQ(test::ReadAll(SireFile()), S("【サンデーサイレンス系】\r\n改訂\r\n"));
  ASSERT_EQ(vlm().KeitoList.size(), 1u);
  // Bytes 3 to 10 hold the make date, after BT and the data kind.
  EXPECT_EQ(vlm().KeitoList[0].substr(3, 8), "20240201");

  ASSERT_TRUE(vlm().EntJvBT(Bt('0', "20240301", "", "")));
  EXPECT_FALSE(std::filesystem::exists(SireFile()));
  EXPECT_TRUE(vlm().KeitoList.empty());
  EXPECT_EQ(test::ReadAll(SireIndex()), "");
}

// An older record, a deletion among them, leaves a newer text untouched.
TEST_F(ExplanationTest, AnOlderSireLineRecordDoesNotTouchTheText) {
  ASSERT_TRUE(vlm().EntJvBT(Bt('1', "20240201", "ノーザンダンサー", "新しい解説")));
  const std::string text = test::ReadAll(SireFile());
  const std::string index = test::ReadAll(SireIndex());
  EXPECT_TRUE(vlm().EntJvBT(Bt('0', "20240101", "", "")));
  EXPECT_TRUE(vlm().EntJvBT(Bt('1', "20240101", "ノーザンダンサー", "古い解説")));
  // An equal date is not newer either, so the first text of 20240201 stays; the call still reports
  // success.
  EXPECT_TRUE(vlm().EntJvBT(Bt('1', "20240201", "ノーザンダンサー", "同じ日の解説")));
  EXPECT_EQ(test::ReadAll(SireFile()), text);
  EXPECT_EQ(test::ReadAll(SireIndex()), index);
}

TEST_F(ExplanationTest, SireLineRecordsWithoutAFileName) {
  std::string zero = Bt('1', "20240101", "x", "y");
  // Offset 11 is the breeding number, which names the file; all zeros give no name.
  zero.replace(11, 8, "00000000");
  EXPECT_FALSE(vlm().EntJvBT(zero));
  EXPECT_FALSE(vlm().EntJvBT(Bt('1', "20240101", "x", "y").substr(0, 60)));
  EXPECT_FALSE(vlm().EntJvBT(Bt('1', "20240101", "x", "y").replace(0, 2, "CS")));
  EXPECT_FALSE(std::filesystem::exists(SireIndex()));
}

}  // namespace
}  // namespace zelq
