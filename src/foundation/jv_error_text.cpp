/*
 * Builds the message for a JV-Link return code by searching a constant table from the top, so the
 * table needs no sorting. The texts are kept as UTF-8 and only the matching one is converted to
 * code page 932; the head line is ASCII and needs no conversion.
 */
#include "foundation/jv_error_text.h"

#include "foundation/sjis_literal.h"

namespace zelq {

namespace {

struct CodeText {
  int code;
  const char8_t* text;
};

constexpr CodeText kTexts[] = {
    {-1, u8"該当するデータがありません"},
    {-2, u8"キャンセル"},
    {-100, u8"パラメータが不正・またはレジストリへのアクセス権限がありません"},
    {-101, u8"SIDが設定されていません"},
    {-102, u8"SIDが長すぎます"},
    {-103, u8"SIDが不正です"},
    {-111, u8"パラメータが不正です(DataSpec)"},
    {-112, u8"パラメータが不正です(FromTime)"},
    {-114, u8"パラメータが不正です(Key)"},
    {-115, u8"パラメータが不正です(DataOption)"},
    {-116, u8"パラメータの組合せが不正です"},
    {-118, u8"パスの指定が不正です"},
    {-201, u8"JVInitが呼ばれていません"},
    {-202, u8"JVCloseされていません"},
    {-203, u8"JVOpenされていません"},
    {-401, u8"JV-Link内部エラー"},
    {-402, u8"ダウンロードデータエラー(サイズが0)"},
    {-403, u8"ダウンロードデータエラー(ファイルが異常)"},
    {-411, u8"JRA-VAN Data Labのサーバーエラー(404 Not Found)"},
    {-412, u8"JRA-VAN Data Labのサーバーエラー(403 Forbidden)"},
    {-413, u8"JRA-VAN Data Labのサーバーエラー(メンテナンス中等) または\r\n"
           u8"ファイアーウォール等でJV-Linkの通信が許可されていません"},
    {-421, u8"JRA-VAN Data Labのサーバーの応答が不正です"},
    {-431, u8"JRA-VAN Data Labのサーバーの内部エラー"},
    {-501, u8"セットアップ用のCD/DVD-ROMが正しくありません"},
    {-502, u8"ダウンロードに失敗しました"},
    {-503, u8"該当するファイルがありません"},
    {-504, u8"JRA-VAN Data Labのサーバーがメンテナンス中です"},
};

}  // namespace

std::string JvErrorText(int code) {
  // The number goes in front in either case, so a code without a text can still be told: 5 gives
  // "[ JV-Link Error Code:5 ]" and the general label.
  std::string text = "[ JV-Link Error Code:" + std::to_string(code) + " ]\r\n";
  for (const CodeText& t : kTexts) {
    if (t.code == code) return text + detail::SjisFromU8(t.text);
  }
  return text + SJ(u8"エラーコード：");
}

}  // namespace zelq
