/*
 * Checks that JvErrorText builds a Shift-JIS text from a bracketed line with the numeric code,
 * ended by CR LF, and a message chosen by that code.
 */
#include "foundation/jv_error_text.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(JvErrorTextTest, KnownCodesGiveTheirMessageAfterTheCodeLine) {
  struct Case {
    int code;
    const char8_t* message;
  } cases[] = {
      {-502, u8"ダウンロードに失敗しました"},
      {-1, u8"該当するデータがありません"},
      {-201, u8"JVInitが呼ばれていません"},
      {-413, u8"JRA-VAN Data Labのサーバーエラー(メンテナンス中等) または\r\n"
             u8"ファイアーウォール等でJV-Linkの通信が許可されていません"},
  };
  for (const Case& c : cases) {
    // The code line is plain ASCII, the same bytes in both encodings, so just the message is
    // converted.
    const std::string expected = "[ JV-Link Error Code:" + std::to_string(c.code) + " ]\r\n" +
                                 Utf8ToSjis(reinterpret_cast<const char*>(c.message));
    EXPECT_EQ(JvErrorText(c.code), expected) << c.code;
  }
}

TEST(JvErrorTextTest, CodesWithoutMessageGetTheGenericText) {
  // 0 and a positive code are treated like unlisted negative ones.
  for (int code : {0, 7, -3, -999}) {
    EXPECT_EQ(JvErrorText(code),
              "[ JV-Link Error Code:" + std::to_string(code) + " ]\r\n" + SJ(u8"エラーコード："))
        << code;
  }
}

}  // namespace
}  // namespace zelq
