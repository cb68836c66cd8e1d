// The horse list's output dialog texts and the choices of its output commands.
#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_out_choice.h"

namespace zelq {
namespace {

const char8_t kTxt[] =
    u8"ファイル名の拡張子を「.txt」とすれば、出力したファイルをダブルクリックするだけで、メモ帳等で開くことができ、印刷も可能です";
const char8_t kCsv[] =
    u8"ファイル名の拡張子を「.csv」とすれば、出力したファイルをダブルクリックするだけで、Excel等で開くことができ、印刷等も可能です";
const char8_t kHtm[] =
    u8"ファイル名の拡張子を「.htm」とすれば、出力したファイルをダブルクリックするだけで、インターネットブラウザ等で開くことができ、"
    u8"印刷等も可能です。\r\nまた、Excelにも色やレイアウトを反映したまま取り込むことができます。";
const char8_t kUser[] = u8"項目の内容や順番はユーザー設定画面を利用すれば任意に指定できます";
const char8_t kTabs[] = u8"続いて、馬データ画面のタブを指定します。\r\n\r\n項目内容や設定は事前に馬データ画面で設定しておいて下さい。";

// Converts each note from UTF-8 to code page 932 and puts a blank line ahead of it, so the result
// can be compared byte for byte with the tail of an explanation.
std::string Notes(std::initializer_list<const char8_t*> notes) {
  std::string s;
  for (const char8_t* n : notes) s += "\r\n\r\n" + detail::SjisFromU8(n);
  return s;
}

TEST(SumaOutChoiceTest, EveryFormatHasItsKindExplanationAndNotes) {
  // Rows stand in the order in which SumaOutFormats lists the formats, which is not the order of
  // the kinds: kind 12 comes third and kind 9 last.
  const struct {
    int kind;
    const char8_t* head;  // the first line of the explanation
    std::string notes;    // what follows the explanation
  } cases[] = {
      {0, u8"【馬名リスト1】", Notes({kTxt})},
      {1, u8"【馬名リスト2】", Notes({kTxt})},
      {12, u8"【馬名リスト3】", Notes({kTxt})},
      {2, u8"【馬名のみ】", Notes({kTxt})},
      {6, u8"【馬コメント・コメント無も出力(整形テキスト)】", Notes({kTxt})},
      {11, u8"【馬コメント・コメント無も出力(CSV形式/エクスポート用)】", Notes({kCsv})},
      {10, u8"【馬コメント・コメント有のみ(CSV形式/エクスポート用)】", Notes({kCsv})},
      {7, u8"【画面イメージHTML形式】", Notes({kUser, kHtm})},
      {3, u8"【画面イメージCSV形式】", Notes({kUser, kCsv})},
      {4, u8"【馬データ検索CSV形式】", Notes({kCsv})},
      {5, u8"【馬データ検索CSV形式(タイトル付)】", Notes({kCsv})},
      {8, u8"【馬データ画面イメージHTML形式一括出力】", Notes({kTabs, kHtm})},
      {9, u8"【馬データ画面イメージCSV形式一括出力】", Notes({kTabs, kCsv})},
  };
  // The loop indexes both lists with the same i, so a difference in length has to end the test
  // here.
  ASSERT_EQ(SumaOutFormats().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(SumaOutFormats()[i].kind, c.kind) << i;
    const std::string text = SumaOutExplanation(c.kind);
    // The loop compares just the two ends of each text; the description between them is checked in
    // full for kinds 2 and 9 below.
    EXPECT_TRUE(text.starts_with(detail::SjisFromU8(c.head) + "\r\n\r\n")) << i;
    EXPECT_TRUE(text.ends_with(c.notes)) << i;
  }
  EXPECT_EQ(SumaOutExplanation(2), SJ(u8"【馬名のみ】\r\n\r\n馬名だけの整形テキスト形式") + Notes({kTxt}));
  EXPECT_EQ(SumaOutExplanation(9),
            SJ(u8"【馬データ画面イメージCSV形式一括出力】\r\n\r\n各馬の馬データ画面内の指定したタブ画面のイメージを一括出力(CSV形式)"
               u8"\r\n　(注意:戦歴の無い馬は出力されません)") +
                Notes({kTabs, kCsv}));
  // 89 is in no row above: an unknown kind gives an empty text.
  EXPECT_EQ(SumaOutExplanation(89), "");
}

TEST(SumaOutChoiceTest, KindsAndTagsChooseTheirFileOrTheClipboard) {
  for (int kind : {3, 4, 5, 10, 11}) EXPECT_EQ(SumaOutFileTypeOf(kind), SumaOutFileType::kCsv) << kind;
  EXPECT_EQ(SumaOutFileTypeOf(7), SumaOutFileType::kHtml);
  for (int kind : {0, 1, 2, 6, 12}) EXPECT_EQ(SumaOutFileTypeOf(kind), SumaOutFileType::kText) << kind;
  EXPECT_EQ(SumaOutFileTitle(SumaOutFileType::kCsv), SJ(u8"馬データ検索・CSV形式出力ファイル名の指定"));
  EXPECT_EQ(SumaOutFileTitle(SumaOutFileType::kHtml), SJ(u8"馬データ検索・HTML形式出力ファイル名の指定"));
  EXPECT_EQ(SumaOutFileTitle(SumaOutFileType::kText), SJ(u8"馬データ検索・整形テキスト形式出力ファイル名の指定"));
  // A clipboard tag is the kind plus 100, so 107 stands for kind 7 and 193 for kind 93. None of
  // these may count as a file tag too.
  for (int tag : {100, 101, 102, 103, 107, 193}) {
    EXPECT_TRUE(SumaRangeToClipboard(tag)) << tag;
    EXPECT_FALSE(SumaRangeToFile(tag)) << tag;
  }
  EXPECT_EQ(SumaRangeKind(193), 93);
  EXPECT_EQ(SumaRangeKind(107), 7);
  EXPECT_TRUE(SumaRangeToFile(3));
  EXPECT_TRUE(SumaRangeToFile(7));
  // The two predicates are joined so that each tag must fail both. Tag 0 is neither, although kind
  // 0 is a format, and 99 and 200 border the range from 100 to 199.
  for (int tag : {0, 203, 99, 200}) EXPECT_FALSE(SumaRangeToClipboard(tag) || SumaRangeToFile(tag)) << tag;
}

}  // namespace
}  // namespace zelq
