/*
 * Stores HY records, which hold the meaning of a horse's name, and reads them back with
 * GetUmaNameMeaning. The fixture stores two horses before each test, so replacing or deleting one
 * can be checked against the other. A mode number picks the form of the answer, and a name passed
 * along acts as a filter on the stored name.
 */
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/text_files.h"
#include "devtools/jv_record_builder.h"
#include "support/sjis_text.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::S;

// The key has eight digits and is stored with "20" in front, as the ten digits of KettoNum. Name
// and meaning are converted to Shift-JIS here, so callers can write plain literals.
std::string Hy(char dataKind, const char* makeDate, const char* key, const char* name,
               const char* meaning) {
  devtools::JvRecordBuilder b("HY");
  b.Header(dataKind, makeDate)
      .Set("KettoNum", std::string("20") + key)
      .Set("Bamei", S(name))
      .Set("Origin", S(meaning));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class NameMeaningTest : public test::VlmTest {
 protected:
  NameMeaningTest() {
    // A constructor cannot use ASSERT macros, because they return from the function, hence EXPECT.
    EXPECT_TRUE(vlm().EntJvHY(Hy('1', "20210301", "19104567", "ソダシ", "冠名 ソダシ 純粋")));
    EXPECT_TRUE(vlm().EntJvHY(Hy('1', "20210301", "19100002", "アカイトリノムスメ", "赤い鳥の娘")));
  }
  TVLM& vlm() { return env_.vlm(); }
};

TEST_F(NameMeaningTest, MeaningInEveryMode) {
  // Mode 1 returns the leading 121 bytes of the record as stored, so its expected text is cut from
  // an identical record. The other modes that show the meaning drop its blanks.
  const std::string stored = Hy('1', "20210301", "19104567", "ソダシ", "冠名 ソダシ 純粋");
  struct Case {
    int mode;
    std::string text;
  } cases[] = {
      {0, S("冠名ソダシ純粋")},
      {3, S("冠名ソダシ純粋")},
      {2, S("[ソダシ] 冠名ソダシ純粋")},
      {4, S("ソダシ")},
      {5, "20210301" + S("冠名ソダシ純粋")},
      {1, stored.substr(0, 121)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vlm().GetUmaNameMeaning("19104567", c.mode, ""), c.text) << c.mode;
  }
  EXPECT_EQ(vlm().GetUmaNameMeaning("19100002", 0, ""), S("赤い鳥の娘"));
  EXPECT_EQ(vlm().GetUmaNameMeaning("19100003", 0, ""), "");
}

// A name filter that no longer matches the stored name (a renamed horse)
// finds nothing, unless the meaning is shown after a name change.
TEST_F(NameMeaningTest, NameFilter) {
  // Blanks inside the filter are ignored, so a spaced-out name still matches.
  EXPECT_EQ(vlm().GetUmaNameMeaning("19104567", 0, S("ソ ダ シ")), S("冠名ソダシ純粋"));
  EXPECT_EQ(vlm().GetUmaNameMeaning("19104567", 0, S("シロイ")), "");
  EXPECT_EQ(vlm().GetUmaNameMeaning("19104567", 3, S("シロイ")), "");
  // The option affects mode 3 alone, which then puts the stored name in brackets before the
  // meaning; mode 0 keeps filtering.
  vlm().MainWindow.WindowFlag.SetOn(51, true);
  EXPECT_EQ(vlm().GetUmaNameMeaning("19104567", 3, S("シロイ")), S("[ソダシ] 冠名ソダシ純粋"));
  EXPECT_EQ(vlm().GetUmaNameMeaning("19104567", 0, S("シロイ")), "");
}

TEST_F(NameMeaningTest, NewerRecordsReplaceAndDeletionsRemove) {
  EXPECT_TRUE(vlm().EntJvHY(Hy('1', "20210401", "19104567", "ソダシ", "純白")));
  EXPECT_EQ(vlm().GetUmaNameMeaning("19104567", 0, ""), S("純白"));
  // Data kind '0' asks for deletion and obeys the date rule too: January is older than the stored
  // April record, so the call succeeds and changes nothing.
  EXPECT_TRUE(vlm().EntJvHY(Hy('0', "20210101", "19104567", "", "")));  // older
  EXPECT_EQ(vlm().GetUmaNameMeaning("19104567", 0, ""), S("純白"));
  EXPECT_TRUE(vlm().EntJvHY(Hy('0', "20210501", "19104567", "", "")));
  EXPECT_EQ(vlm().GetUmaNameMeaning("19104567", 0, ""), "");
  EXPECT_EQ(vlm().GetUmaNameMeaning("19100002", 0, ""), S("赤い鳥の娘"));
  std::string text;
  // Folder and file come from the birth year and the last digit of the key, 2019 and 7. Deleting
  // the one record there leaves an empty file, while the other horse, ending in 2, is kept
  // elsewhere.
  ASSERT_TRUE(LoadTextFile(vlm().VelmorDir + "BY_DATA/2019/BY20197.DAT", &text));
  EXPECT_EQ(text, "");
}

TEST_F(NameMeaningTest, RefusedRecordsAndOldHorses) {
  EXPECT_FALSE(vlm().EntJvHY(Hy('1', "20210301", "19104567", "x", "y").replace(0, 2, "HS")));
  EXPECT_FALSE(vlm().EntJvHY(Hy('1', "20210301", "19104567", "x", "y").substr(0, 100)));
  // Such a key is accepted without an error, yet a lookup finds nothing.
  EXPECT_TRUE(vlm().EntJvHY(Hy('1', "20210301", "94104567", "ｵｰﾙﾄﾞ", "old")));
  EXPECT_EQ(vlm().GetUmaNameMeaning("94104567", 0, ""), "");
}

}  // namespace
}  // namespace zelq
