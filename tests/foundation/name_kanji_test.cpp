#include "foundation/name_kanji.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(NameKanji, OldFormsBecomeStoredForms) {
  struct Case {
    std::string name, expected;
  } cases[] = {
      {SJ(u8"濱田　一"), SJ(u8"浜田　一")},
      {SJ(u8"高橋　齋"), SJ(u8"高橋　斉")},
      {SJ(u8"渡邊　薫"), SJ(u8"渡辺　薫")},
      {SJ(u8"渡邉　薫"), SJ(u8"渡辺　薫")},
      {SJ(u8"廣瀬　實"), SJ(u8"広瀬　実")},
      {SJ(u8"櫻井　榮"), SJ(u8"桜井　栄")},
      // Only the first occurrence of each form.
      {SJ(u8"澤田　澤"), SJ(u8"沢田　澤")},
      // Three bytes or fewer stay as they are.
      {SJ(u8"澤") + "A", SJ(u8"澤") + "A"},
      {SJ(u8"田中"), SJ(u8"田中")},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeNameKanji(c.name), c.expected) << c.name;
}

TEST(NameKanji, SearchGoesByCharacters) {
  // 0xE0 0x56 is "澤"; here 0xE0 is the second byte of "粥" followed by "V",
  // which a byte search would take for the old form.
  const std::string name = "\x88\xE0VAB";
  EXPECT_EQ(NormalizeNameKanji(name), name);
  EXPECT_EQ(NormalizeNameKanji(name + SJ(u8"澤")), name + SJ(u8"沢"));
}

}  // namespace
}  // namespace zelq
