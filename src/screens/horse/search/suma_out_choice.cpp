/*
 * Describes the output formats of the horse list and derives what a save dialog needs from a
 * format's kind number. The kind in a SumaOutFormats entry goes to SumaOutExplanation for the help
 * text and to SumaOutFileTypeOf, whose result SumaOutFileTitle turns into a dialog title. The
 * remaining functions sort the tags of range commands by target and build a sink that gathers
 * lines in a string.
 */
#include "screens/horse/search/suma_out_choice.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/sjis_literal.h"

namespace zelq {

// The second field is the kind, and it does not follow the position: the third entry has kind 12.
// Look entries up by kind, not by index. The table is built on the first call and lives until the
// program ends, so the reference may be kept.
const std::array<SumaOutFormat, kSumaOutFormatCount>& SumaOutFormats() {
  static const std::array<SumaOutFormat, kSumaOutFormatCount> formats = {{
      {u8"馬名リスト１ (整形テキスト)", 0,
       u8"【馬名リスト1】\r\n\r\n馬名+性齢+父名+母名+調教師\r\n\r\nの整形テキスト形式"},
      {u8"馬名リスト２ (整形テキスト)", 1,
       u8"【馬名リスト2】\r\n\r\n1行目:馬名+性齢+父名+母名+毛色\r\n2行目:調教師+馬主+生産者+抹消表示\r\n\r\nの2行の整形テキスト形式"},
      {u8"馬名リスト３ (未登録馬を含む) 【読み込み保存用】", 12,
       u8"【馬名リスト3】\r\n\r\n未登録馬を含む馬名リストとして、後からも読み込むための保存用のリストとしての出力\r\n"},
      {u8"馬名のみ", 2, u8"【馬名のみ】\r\n\r\n馬名だけの整形テキスト形式"},
      {u8"馬コメント・コメント無も出力(整形テキスト)", 6,
       u8"【馬コメント・コメント無も出力(整形テキスト)】\r\n\r\n馬名+性齢+馬コメント\r\n\r\nの整形テキスト形式"},
      {u8"馬コメント・コメント無も出力(CSV形式/エクスポート用)", 11,
       u8"【馬コメント・コメント無も出力(CSV形式/エクスポート用)】\r\n\r\n馬名+血統登録番号+馬コメント\r\n\r\nのCSV形式"},
      {u8"馬コメント・コメント有のみ(CSV形式/エクスポート用)", 10,
       u8"【馬コメント・コメント有のみ(CSV形式/エクスポート用)】\r\n\r\n馬名+血統登録番号+馬コメント\r\n\r\nのCSV形式"},
      {u8"★画面イメージ(HTML形式)", 7,
       u8"【画面イメージHTML形式】\r\n\r\n現在表示中の画面の表内のデータとほぼ同内容のHTML形式"},
      {u8"★画面イメージ(CSV形式)", 3,
       u8"【画面イメージCSV形式】\r\n\r\n現在表示中の画面の表内のデータとほぼ同内容のCSV形式"},
      {u8"馬データ検索CSV形式", 4,
       u8"【馬データ検索CSV形式】\r\n\r\n馬データ検索CSV形式仕様で、ほぼ全項目をCSV形式で出力します。項目の内容等についてはヘルプで確認してください。"},
      {u8"馬データ検索CSV形式(項目名付き)", 5,
       u8"【馬データ検索CSV形式(タイトル付)】\r\n\r\n馬データ検索CSV形式仕様で、ほぼ全項目をCSV形式で出力します。項目の内容等についてはヘルプで確認してください。１行目に各項目名が付加されます"},
      {u8"馬データ・★画面イメージ(HTML)・一括(選択)", 8,
       u8"【馬データ画面イメージHTML形式一括出力】\r\n\r\n各馬の馬データ画面内の指定したタブ画面のイメージを一括出力(HTML形式)\r\n　(注意:戦歴の無い馬は出力されません)"},
      {u8"馬データ・★画面イメージ(CSV形式)・一括(選択)", 9,
       u8"【馬データ画面イメージCSV形式一括出力】\r\n\r\n各馬の馬データ画面内の指定したタブ画面のイメージを一括出力(CSV形式)\r\n　(注意:戦歴の無い馬は出力されません)"},
  }};
  return formats;
}

namespace {

bool KindIn(int kind, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

std::string SumaOutExplanation(int kind) {
  const auto& formats = SumaOutFormats();
  const auto f = std::find_if(formats.begin(), formats.end(), [kind](const SumaOutFormat& x) { return x.kind == kind; });
  // An unknown kind gives an empty text, without any of the notes below.
  if (f == formats.end()) return {};
  std::string text = detail::SjisFromU8(f->explanation);
  // Each note is set off by a blank line. The notes add up: kind 3 gets the one on user settings
  // and the one on ".csv", kind 8 the two on tabs and the one on ".htm".
  const auto add = [&text](const char8_t* note) { text += "\r\n\r\n" + detail::SjisFromU8(note); };
  if (KindIn(kind, {3, 7})) add(u8"項目の内容や順番はユーザー設定画面を利用すれば任意に指定できます");
  if (KindIn(kind, {8, 9})) {
    add(u8"続いて、馬データ画面のタブを指定します。");
    add(u8"項目内容や設定は事前に馬データ画面で設定しておいて下さい。");
  }
  if (KindIn(kind, {0, 1, 2, 6, 12})) {
    add(u8"ファイル名の拡張子を「.txt」とすれば、出力したファイルをダブルクリックするだけで、メモ帳等で開くことができ、印刷も可能です");
  }
  if (KindIn(kind, {3, 4, 5, 9, 10, 11})) {
    add(u8"ファイル名の拡張子を「.csv」とすれば、出力したファイルをダブルクリックするだけで、Excel等で開くことができ、印刷等も可能です");
  }
  if (KindIn(kind, {7, 8})) {
    add(u8"ファイル名の拡張子を「.htm」とすれば、出力したファイルをダブルクリックするだけで、インターネットブラウザ等で開くことができ、印刷等も可能です。\r\nまた、Excelにも色やレイアウトを反映したまま取り込むことができます。");
  }
  return text;
}

// A kind not named here, an unknown one included, counts as text.
SumaOutFileType SumaOutFileTypeOf(int kind) {
  if (KindIn(kind, {3, 4, 5, 10, 11})) return SumaOutFileType::kCsv;
  if (kind == 7) return SumaOutFileType::kHtml;
  return SumaOutFileType::kText;
}

std::string SumaOutFileTitle(SumaOutFileType type) {
  switch (type) {
    case SumaOutFileType::kCsv: return SJ(u8"馬データ検索・CSV形式出力ファイル名の指定");
    case SumaOutFileType::kHtml: return SJ(u8"馬データ検索・HTML形式出力ファイル名の指定");
    // Leaves the switch for the return below, which therefore also serves a value outside the
    // enumeration.
    case SumaOutFileType::kText: break;
  }
  return SJ(u8"馬データ検索・整形テキスト形式出力ファイル名の指定");
}

bool SumaRangeToClipboard(int tag) { return tag >= 100 && tag <= 199; }
// Shares no tag with the clipboard range, so a tag has at most one of the two targets.
bool SumaRangeToFile(int tag) { return tag == 3 || tag == 7; }

// The sink keeps a reference, so the string must outlive it. Lines are added behind what the
// string already holds, each with a line end, the last one too, and the result is true every time.
SumaLineSink SumaTextSink(std::string& text) {
  return [&text](std::string_view line) {
    text.append(line);
    text += "\r\n";
    return true;
  };
}

}  // namespace zelq
