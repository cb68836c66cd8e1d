/*
 * Answers lookups about the card analysis's items from one constant table whose row position is
 * the item code. The texts stand there in UTF-8 and are converted once, on the first call that
 * needs one, into three parallel columns that the title, CSV title, long name and field count
 * functions share; widths and the kept-width flag come straight from the constant rows. Codes are
 * range-checked before indexing, so one outside 0..224 gives an empty text, 0, false or a single
 * field. The comment mapping at the end is independent of this table and works on number ranges
 * plus a small table of its own.
 */
#include "screens/analysis/card_analysis/aden_items.h"

#include <array>
#include <vector>

#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// One row of the catalogue. A row carries no code of its own: its position is the code, so
// inserting or removing one in the middle shifts every later item away from its AdenItem name and
// from the codes in stored layouts. Too many rows fail to compile, but too few would compile and
// leave null text pointers at the end, which the conversion in CatalogueTexts would then be given.
struct AdenItemRow {
  // Leading spaces belong to the column title, as in row 19, and are dropped only where the CSV
  // title falls back on this text.
  const char8_t* title;
  // A comma here separates the titles of two fields and is also what AdenItemFieldCount counts.
  // Adding or removing one therefore changes how many separators the item writes in the text
  // outputs, not just its heading.
  const char8_t* csvTitle;  // empty: the title trimmed
  // Tells apart items whose short titles are equal: rows 130 and 135 both have the title M4, but
  // one long name is for the current run's mark and the other for the previous run's.
  const char8_t* longName;
  // Default column width in characters, not pixels.
  int width;
  // True for items whose column width the user may change and keep; the others are false even when
  // their default width is the same, as rows 146 (false) and 118 (true) with 8 each.
  bool widthKept;
};

// The rows by item code.
constexpr std::array<AdenItemRow, kAdenItemCount> kAdenItemRows = {{
    {u8"場所", u8"", u8"場所", 4, false},                                             // 0
    {u8"Ｒ", u8"", u8"競走番号", 2, false},                                           // 1
    {u8"レース名", u8"", u8"レース名(クラス)", 12, false},                            // 2
    {u8" 距離", u8"芝ダ,距離", u8"芝ダ・距離", 6, false},                             // 3
    {u8"R印1", u8"", u8"レース印", 4, false},                                         // 4
    {u8"枠", u8"枠番", u8"枠番", 2, false},                                           // 5
    {u8"番", u8"馬番", u8"馬番", 2, false},                                           // 6
    {u8"B", u8"", u8"ブリンカー", 2, false},                                          // 7
    {u8"印", u8"馬印1", u8"馬印1", 2, false},                                         // 8
    {u8" 馬名", u8"馬名", u8"馬名", 20, false},                                       // 9
    {u8"Ｃ", u8"", u8"チェック馬マーク", 2, false},                                   // 10
    {u8"人", u8"人気", u8"人気", 3, false},                                           // 11
    {u8"オッズ", u8"単オッズ", u8"単勝オッズ", 7, false},                             // 12
    {u8"着", u8"着", u8"結果着順", 2, false},                                         // 13
    {u8"単勝", u8"", u8"単勝配当", 6, false},                                         // 14
    {u8"複勝", u8"", u8"複勝配当", 5, false},                                         // 15
    {u8"性齢", u8"性,齢", u8"性齢", 4, false},                                        // 16
    {u8" 騎手", u8"騎手", u8"騎手", 9, false},                                        // 17
    {u8"斤量", u8"", u8"斤量", 4, false},                                             // 18
    {u8"     調教師", u8"所属,調教師", u8"調教師", 13, false},                        // 19
    {u8"本賞金", u8"", u8"本賞金(最新)", 6, false},                                   // 20
    {u8"収得賞", u8"収得賞金", u8"収得賞金(最新)", 6, false},                         // 21
    {u8"馬主", u8"", u8"馬主", 13, false},                                            // 22
    {u8"生産者", u8"", u8"生産者", 13, false},                                        // 23
    {u8"種牡馬", u8"", u8"種牡馬", 15, false},                                        // 24
    {u8"母名", u8"", u8"母名", 15, false},                                            // 25
    {u8"母父名", u8"", u8"母父名", 15, false},                                        // 26
    {u8"毛色", u8"", u8"毛色", 4, false},                                             // 27
    {u8"間隔", u8"", u8"前走との間隔", 4, false},                                     // 28
    {u8"騎手誕生日", u8"騎手誕生日(歳)", u8"騎手誕生日", 20, false},                  // 29
    {u8"調教師誕生日", u8"調教師誕生日(歳)", u8"調教師誕生日", 20, false},            // 30
    {u8"前人", u8"前人気", u8"前走人気", 4, false},                                   // 31
    {u8"前着", u8"前着順", u8"前走着順", 4, false},                                   // 32
    {u8"前差", u8"前着差", u8"前走着差", 4, false},                                   // 33
    {u8"前走騎手→今回騎手", u8"前走騎手", u8"前走騎手", 18, false},                   // 34
    {u8"前走開催", u8"", u8"前走開催", 15, false},                                    // 35
    {u8"前R1", u8"前レース印", u8"前走レース印", 4, false},                           // 36
    {u8"前印", u8"前馬印1", u8"前走馬印1", 4, false},                                 // 37
    {u8"指数1", u8"", u8"指数1", 8, true},                                            // 38
    {u8"順1", u8"指数順位1", u8"指数順1", 4, false},                                  // 39
    {u8"ﾁｪｯｸ日", u8"チェック日", u8"チェック日", 6, false},                           // 40
    {u8"チェック馬コメント", u8"", u8"チェック馬コメント", 24, false},                // 41
    {u8"馬コメント", u8"", u8"馬コメント", 24, false},                                // 42
    {u8"予想コメント", u8"", u8"予想コメント", 24, false},                            // 43
    {u8"結果コメント", u8"", u8"結果コメント", 24, false},                            // 44
    {u8"前走結果コメント", u8"", u8"前走結果コメント", 24, false},                    // 45
    {u8"前走KOLコメント", u8"", u8"前走KOLコメント", 24, false},                      // 46
    {u8"前走KOL次走メモ", u8"", u8"前走KOL次走メモ", 24, false},                      // 47
    {u8"場 R", u8"", u8"場 R", 4, false},                                             // 48
    {u8"クラス", u8"", u8"クラス", 6, false},                                         // 49
    {u8"距離", u8"", u8"距離", 4, false},                                             // 50
    {u8"馬名S", u8"", u8"馬名S", 14, true},                                           // 51
    {u8"複オッズ", u8"複勝オッズ下,上", u8"複勝オッズ", 12, false},                   // 52
    {u8"年限定", u8"", u8"年齢限定", 6, false},                                       // 53
    {u8"馬記号", u8"", u8"馬記号", 10, false},                                        // 54
    {u8"生年", u8"", u8"生年", 4, false},                                             // 55
    {u8"誕生日", u8"", u8"誕生日", 4, false},                                         // 56
    {u8"レースID(旧)", u8"", u8"レースID(旧)", 10, false},                            // 57
    {u8"レースID(新)", u8"", u8"レースID(新)", 18, false},                            // 58
    {u8"血統登録番号", u8"", u8"血統登録番号", 10, false},                            // 59
    {u8"TrC", u8"トラックC", u8"トラックコード", 3, false},                           // 60
    {u8"ClC", u8"クラスC", u8"クラスコード", 3, false},                               // 61
    {u8"種C", u8"競走種別C", u8"競走種別コード", 3, false},                           // 62
    {u8"重C", u8"重量C", u8"重量コード", 2, false},                                   // 63
    {u8"騎ｺｰﾄﾞ", u8"騎手コード", u8"騎手コード", 5, false},                           // 64
    {u8"調ｺｰﾄﾞ", u8"調教師コード", u8"調教師コード", 5, false},                       // 65
    {u8"前距離", u8"前芝ダ,前距離", u8"前距離", 6, false},                            // 66
    {u8"前ｸﾗｽ", u8"", u8"前クラス", 6, false},                                        // 67
    {u8"前頭数", u8"", u8"前頭数", 4, false},                                         // 68
    {u8"前通過順", u8"前通過1,前通過2,前通過3,前通過4", u8"前通過順", 11, false},     // 69
    {u8"前脚質", u8"", u8"前脚質", 4, false},                                         // 70
    {u8"所属", u8"", u8"所属", 4, false},                                             // 71
    {u8"Ｃ馬C", u8"チェック馬コメント", u8"チェック馬コメントS", 8, true},            // 72
    {u8"馬C", u8"馬コメント", u8"馬コメントS", 8, true},                              // 73
    {u8"予想C", u8"予想コメント", u8"予想コメントS", 8, true},                        // 74
    {u8"結果C", u8"結果コメント", u8"結果コメントS", 8, true},                        // 75
    {u8"前結果C", u8"前走結果コメント", u8"前走結果コメントS", 8, true},              // 76
    {u8"前KOLC", u8"前走KOLコメント", u8"前走KOLコメントS", 8, true},                 // 77
    {u8"前KOLM", u8"前走KOL次走メモ", u8"前走KOL次走メモS", 8, true},                 // 78
    {u8"父タイプ名", u8"", u8"父タイプ名", 15, true},                                 // 79
    {u8"母父タイプ名", u8"", u8"母父タイプ名", 15, true},                             // 80
    {u8"頭", u8"", u8"頭数", 2, false},                                               // 81
    {u8"馬主ｺｰﾄﾞ", u8"馬主コード", u8"馬主コード", 8, false},                         // 82
    {u8"M2", u8"馬印2", u8"馬印2", 2, false},                                         // 83
    {u8"M3", u8"馬印3", u8"馬印3", 2, false},                                         // 84
    {u8"騎手コメント", u8"", u8"騎手コメント", 24, false},                            // 85
    {u8"調教師コメント", u8"", u8"調教師コメント", 24, false},                        // 86
    {u8"騎手C", u8"騎手コメント", u8"騎手コメントS", 8, true},                        // 87
    {u8"調教師C", u8"調教師コメント", u8"調教師コメントS", 8, true},                  // 88
    {u8"ｷｬﾘｱ", u8"キャリア(当時/取消等含)", u8"キャリア(当時/取消等含)", 4, false},   // 89
    {u8"前確", u8"前確定着順", u8"前確定着順", 4, false},                             // 90
    {u8"前入", u8"前入線順位", u8"前入線順位", 4, false},                             // 91
    {u8"前異C", u8"前異常コード", u8"前異常コード", 4, false},                        // 92
    {u8"マイニング", u8"マイニング値,マイニング順位", u8"マイニング順位", 12, true},  // 93
    {u8"兄弟(収得1位)", u8"兄弟(収得1位),勝数", u8"兄弟(収得1位)", 17, false},        // 94
    {u8"兄弟(収得2位)", u8"兄弟(収得2位),勝数", u8"兄弟(収得2位)", 17, false},        // 95
    {u8"兄弟(収得3位)", u8"兄弟(収得3位),勝数", u8"兄弟(収得3位)", 17, false},        // 96
    {u8"兄弟(収得4位)", u8"兄弟(収得4位),勝数", u8"兄弟(収得4位)", 17, false},        // 97
    {u8"兄弟(収得5位)", u8"兄弟(収得5位),勝数", u8"兄弟(収得5位)", 17, false},        // 98
    {u8"発走", u8"発走時刻", u8"発走時刻", 5, false},                                 // 99
    {u8"記C", u8"競走記号コード", u8"競走記号コード", 3, false},                      // 100
    {u8"性C", u8"性別コード", u8"性別コード", 2, false},                              // 101
    {u8"UkC", u8"馬記号コード", u8"馬記号コード", 3, false},                          // 102
    {u8"騎CT", u8"チェック騎手タイプ", u8"チェック騎手タイプ", 4, false},             // 103
    {u8"調CT", u8"チェック調教師タイプ", u8"チェック調教師タイプ", 4, false},         // 104
    {u8"減C", u8"見習いコード", u8"見習いコード", 2, false},                          // 105
    {u8"所C", u8"調教師所属コード", u8"調教師所属コード", 2, false},                  // 106
    {u8"調多", u8"調教師多頭出し数", u8"調教師多頭出し数", 4, false},                 // 107
    {u8"消", u8"取消しフラグ", u8"取消しフラグ", 2, false},                           // 108
    {u8"主多", u8"馬主多頭出し数", u8"馬主多頭出し数", 4, false},                     // 109
    {u8"区", u8"コース区分", u8"コース区分", 2, false},                               // 110
    {u8"KOL関係者コメント", u8"", u8"KOL関係者コメント", 24, false},                  // 111
    {u8"KOL次走へのメモ", u8"", u8"KOL次走へのメモ", 24, false},                      // 112
    {u8"KOL関C", u8"KOL関係者コメント", u8"KOL関係者コメントS", 8, true},             // 113
    {u8"KOL次M", u8"KOL次走へのメモ", u8"KOL次走へのメモS", 8, true},                 // 114
    {u8"レースコメント", u8"", u8"レースコメント", 24, false},                        // 115
    {u8"レースC", u8"レースコメント", u8"レースコメントS", 8, true},                  // 116
    {u8"前レースコメント", u8"", u8"前走レースコメント", 24, false},                  // 117
    {u8"前ﾚｰｽC", u8"前走レースコメント", u8"前走レースコメントS", 8, true},           // 118
    {u8"日付", u8"", u8"日付", 8, false},                                             // 119
    {u8"日", u8"日次", u8"日次", 2, false},                                           // 120
    {u8"性", u8"性別", u8"性別", 2, false},                                           // 121
    {u8"齢", u8"年齢", u8"年齢", 2, false},                                           // 122
    {u8"体重", u8"馬体重", u8"馬体重", 4, false},                                     // 123
    {u8"増減", u8"増減", u8"増減", 4, false},                                         // 124
    {u8"前M2", u8"前印2", u8"前走馬印2", 4, false},                                   // 125
    {u8"前M3", u8"前印3", u8"前走馬印3", 4, false},                                   // 126
    {u8"替", u8"乗替", u8"乗替", 2, false},                                           // 127
    {u8"馬名の意味由来", u8"", u8"馬名の意味由来", 24, true},                         // 128
    {u8"日付S", u8"", u8"日付S", 12, true},                                           // 129
    {u8"M4", u8"馬印4", u8"馬印4", 2, false},                                         // 130
    {u8"M5", u8"馬印5", u8"馬印5", 2, false},                                         // 131
    {u8"M6", u8"馬印6", u8"馬印6", 2, false},                                         // 132
    {u8"M7", u8"馬印7", u8"馬印7", 2, false},                                         // 133
    {u8"M8", u8"馬印8", u8"馬印8", 2, false},                                         // 134
    {u8"M4", u8"前印4", u8"前走馬印4", 4, false},                                     // 135
    {u8"M5", u8"前印5", u8"前走馬印5", 4, false},                                     // 136
    {u8"M6", u8"前印6", u8"前走馬印6", 4, false},                                     // 137
    {u8"M7", u8"前印7", u8"前走馬印7", 4, false},                                     // 138
    {u8"M8", u8"前印8", u8"前走馬印8", 4, false},                                     // 139
    {u8"Gr", u8"グレード", u8"グレードコード", 2, false},                             // 140
    {u8"ワーク1", u8"ワーク1", u8"ワークデータ1", 24, false},                         // 141
    {u8"ワーク1S", u8"ワーク1S", u8"ワークデータ1S", 8, true},                        // 142
    {u8"ワーク2", u8"ワーク2", u8"ワークデータ2", 24, false},                         // 143
    {u8"ワーク2S", u8"ワーク2S", u8"ワークデータ2S", 8, true},                        // 144
    {u8"前走予想コメント", u8"", u8"前走予想コメント", 24, false},                    // 145
    {u8"前予想C", u8"前走予想コメント", u8"前走予想コメントS", 8, false},             // 146
    {u8" No.", u8"No.", u8"No./マーク", 4, false},                                    // 147
    {u8"R印2", u8"レース印2", u8"レース印2", 4, false},                               // 148
    {u8"R印3", u8"レース印3", u8"レース印3", 4, false},                               // 149
    {u8"前R2", u8"前レース印2", u8"前走レース印2", 4, false},                         // 150
    {u8"前R3", u8"前レース印3", u8"前走レース印3", 4, false},                         // 151
    {u8"枠連", u8"枠連配当", u8"枠連配当", 6, false},                                 // 152
    {u8"馬連", u8"馬連配当", u8"馬連配当", 6, false},                                 // 153
    {u8"馬単", u8"馬単配当", u8"馬単配当", 7, false},                                 // 154
    {u8"３連複", u8"３連複配当", u8"３連複配当", 8, false},                           // 155
    {u8"３連単", u8"３連単配当", u8"３連単配当", 8, false},                           // 156
    {u8"頭/ﾌﾙG", u8"頭数,フルゲート頭数", u8"頭数/フルゲート頭数", 6, false},         // 157
    {u8"TrJ", u8"トラックコード(JV)", u8"トラックコード(JV)", 3, false},              // 158
    {u8"前斤", u8"前斤量", u8"前走斤量", 4, false},                                   // 159
    {u8"斤差", u8"斤量差", u8"斤量差", 4, false},                                     // 160
    {u8"指数2", u8"", u8"指数2", 8, true},                                            // 161
    {u8"順2", u8"指数順位2", u8"指数順2", 4, false},                                  // 162
    {u8"前状", u8"前馬場状態", u8"前馬場状態", 4, false},                             // 163
    {u8"前場", u8"前場所,同場", u8"前走場所", 5, false},                              // 164
    {u8"距離差", u8"距離差", u8"距離差", 6, false},                                   // 165
    {u8"前体重", u8"前馬体重", u8"前走馬体重", 5, false},                             // 166
    {u8"前増減", u8"前馬体重増減", u8"前走馬体重増減", 4, false},                     // 167
    {u8"前レースID(新)", u8"前レースID(新)", u8"前走レースID(新)", 18, false},        // 168
    {u8"前レースID(旧)", u8"前レースID(旧)", u8"前走レースID(旧)", 10, false},        // 169
    {u8"芝ダ推移", u8"前芝ダ,今芝ダ", u8"芝ダ推移", 6, false},                        // 170
    {u8"斤体比", u8"斤量体重比", u8"斤量体重比", 6, false},                           // 171
    {u8"複人", u8"複勝人気", u8"複勝人気", 2, false},                                 // 172
    {u8"降級", u8"降級戦", u8"降級戦", 4, false},                                     // 173
    {u8"馬主タイプ", u8"", u8"チェック馬主タイプ", 15, true},                         // 174
    {u8"指差1", u8"", u8"指数差1", 5, true},                                          // 175
    {u8"指差2", u8"", u8"指数差2", 5, true},                                          // 176
    {u8"前3F順", u8"", u8"前走上3F順位", 4, false},                                   // 177
    {u8"ｺｰｽﾏｰｸ", u8"コースマーク", u8"コースマーク", 7, true},                        // 178
    {u8"コースグループ名1", u8"コースグループ数,コースグループ名1", u8"コースグループ名", 19,
     true},                                                               // 179
    {u8"前ｺｰｽﾏｰｸ", u8"前走コースマーク", u8"前走コースマーク", 7, true},  // 180
    {u8"前コースグループ名1", u8"前走コースグループ数,前走コースグループ名1",
     u8"前走コースグループ名", 19, true},           // 181
    {u8" ﾏｲ差", u8"", u8"マイニング差", 5, false},  // 182
    {u8"指時系1・単", u8"指時系1・単勝,指時系1・人気", u8"指定時系列オッズ1・単勝", 11,
     false},  // 183
    {u8"指時系2・単", u8"指時系2・単勝,指時系2・人気", u8"指定時系列オッズ2・単勝", 11,
     false},  // 184
    {u8"指時系3・単", u8"指時系3・単勝,指時系3・人気", u8"指定時系列オッズ3・単勝", 11,
     false},  // 185
    {u8"指時系4・単", u8"指時系4・単勝,指時系4・人気", u8"指定時系列オッズ4・単勝", 11,
     false},  // 186
    {u8"指時系1・複", u8"指時系1・複勝下,複上1,複人1", u8"指定時系列オッズ1・複勝", 16,
     false},  // 187
    {u8"指時系2・複", u8"指時系2・複勝下,複上2,複人2", u8"指定時系列オッズ2・複勝", 16,
     false},  // 188
    {u8"指時系3・複", u8"指時系3・複勝下,複上3,複人3", u8"指定時系列オッズ3・複勝", 16,
     false},  // 189
    {u8"指時系4・複", u8"指時系4・複勝下,複上4,複人4", u8"指定時系列オッズ4・複勝", 16,
     false},                                          // 190
    {u8"指数3", u8"", u8"指数3", 8, true},            // 191
    {u8"順3", u8"指数順位3", u8"指数順3", 4, false},  // 192
    {u8"指差3", u8"", u8"指数差3", 5, true},          // 193
    {u8"指数4", u8"", u8"指数4", 8, true},            // 194
    {u8"順4", u8"指数順位4", u8"指数順4", 4, false},  // 195
    {u8"指差4", u8"", u8"指数差4", 5, true},          // 196
    {u8"対戦型ﾏｲﾆﾝｸﾞ", u8"対戦型マイニング値,対戦型マイニング順位", u8"対戦型マイニング順位", 12,
     true},                                                                             // 197
    {u8"Tﾏ差", u8"", u8"対戦型マイニング差", 5, false},                                 // 198
    {u8"投票", u8"", u8"投票回数", 4, false},                                           // 199
    {u8"単ｼｪｱ", u8"", u8"単勝シェア(概算値)", 6, false},                                // 200
    {u8"複ｼｪｱ", u8"", u8"複勝シェア(概算値)", 6, false},                                // 201
    {u8"単複S比", u8"", u8"単複シェア比(概算値)", 7, false},                            // 202
    {u8"全度数(最新)", u8"全1,全2,全3,全外", u8"全・着度数(最新)", 12, false},          // 203
    {u8"中平地(最新)", u8"平1,平2,平3,平外", u8"中央平地・着度数(最新)", 12, false},    // 204
    {u8"芝度数(最新)", u8"芝1,芝2,芝3,芝外", u8"中央芝・着度数度数(最新)", 12, false},  // 205
    {u8"ダ度数(最新)", u8"ダ1,ダ2,ダ3,ダ外", u8"中央ダート・着度数(最新)", 12, false},  // 206
    {u8"障度数(最新)", u8"障1,障2,障3,障外", u8"中央障害・着度数(最新)", 12, false},    // 207
    {u8"中央以外(最新)", u8"他1,他2,他3,他外", u8"中央以外・着度数(最新)", 12, false},  // 208
    {u8"|(境界線)", u8"", u8"|(境界線)", 1, false},                                     // 209
    {u8"休明", u8"休明戦目", u8"休み明け～戦目", 4, false},                             // 210
    {u8"現ｷｬﾘｱ", u8"キャリア(最新)", u8"キャリア(最新)", 4, false},                     // 211
    {u8"外", u8"外回り", u8"外回り", 2, false},                                         // 212
    {u8"前決手", u8"前走決め手", u8"前走決め手", 4, false},                             // 213
    {u8"生産者タイプ", u8"", u8"チェック生産者タイプ", 15, true},                       // 214
    {u8"父母父名", u8"", u8"父母父名", 15, true},                                       // 215
    {u8"母母父名", u8"", u8"母母父名", 15, true},                                       // 216
    {u8"父母父タイプ名", u8"", u8"父母父タイプ名", 15, true},                           // 217
    {u8"母母父タイプ名", u8"", u8"母母父タイプ名", 15, true},                           // 218
    {u8"頭差", u8"", u8"頭数差", 4, false},                                             // 219
    {u8"前番", u8"", u8"前走馬番", 4, false},                                           // 220
    {u8"ワーク3", u8"ワーク3", u8"ワークデータ3", 8, false},                            // 221
    {u8"ワーク3S", u8"ワーク3S", u8"ワークデータ3S", 24, true},                         // 222
    {u8"ワーク4", u8"ワーク4", u8"ワークデータ4", 8, false},                            // 223
    {u8"ワーク4S", u8"ワーク4S", u8"ワークデータ4S", 24, true},                         // 224
}};

// The table's texts after conversion, stored by column. The three vectors have one entry per row
// in row order, so the same item code indexes each of them.
struct AdenCatalogue {
  std::vector<std::string> title, csvTitle, longName;
};

// Gives the converted texts, building them on the first call. References into them stay valid
// until the program's static objects are destroyed, because nothing changes the vectors after they
// are built; the title functions rely on this when they return references.
const AdenCatalogue& CatalogueTexts() {
  // The initialiser of a local static runs once, and the language makes other threads that arrive
  // during it wait, so no caller sees half-filled columns.
  static const AdenCatalogue t = [] {
    AdenCatalogue r;
    // Each row adds exactly one entry to every column, empty CSV titles included. Skipping the
    // empty ones would shift the later entries away from their item codes.
    for (const AdenItemRow& row : kAdenItemRows) {
      r.title.push_back(detail::SjisFromU8(row.title));
      r.csvTitle.push_back(detail::SjisFromU8(row.csvTitle));
      r.longName.push_back(detail::SjisFromU8(row.longName));
    }
    return r;
  }();
  return t;
}

// Bounds-checked access to one text column, shared by the title, CSV title and long name lookups.
const std::string& CatalogueCell(const std::vector<std::string>& column, int item) {
  // Has to be static: the function returns a reference, and a local or temporary empty string
  // would be gone by the time the caller reads it.
  static const std::string none;
  // The check comes before the cast, since a negative code cast to size_t would become a huge
  // index. Both branches are const std::string lvalues, so the result refers to the stored string
  // itself; a literal "" in place of none would make it a temporary copy and leave the returned
  // reference dangling.
  return IsAdenItem(item) ? column[static_cast<size_t>(item)] : none;
}

// Both ends are included: 42..47 covers six codes.
bool InAdenItemRange(int x, int from, int to) { return x >= from && x <= to; }

}  // namespace

// The gate in front of every index into the catalogue. It accepts 0..224 and follows
// kAdenItemCount, so enlarging the catalogue needs no change here.
bool IsAdenItem(int item) { return item >= 0 && item < kAdenItemCount; }

const std::string& AdenItemTitle(int item) { return CatalogueCell(CatalogueTexts().title, item); }

// Returns by value because the fallback is a new, trimmed string that is stored nowhere. For an
// item of several fields the result holds the commas between their titles, so it fills as many
// columns of a CSV title line as the item has fields.
std::string AdenCsvItemTitle(int item) {
  const std::string& own = CatalogueCell(CatalogueTexts().csvTitle, item);
  // An empty text means either that the row has no CSV title or that the code is no item. In the
  // second case the ordinary title is empty too, so the result is still empty. Row 182 takes the
  // fallback: its title starts with a space, which the trimming removes.
  return own.empty() ? std::string(TrimView(AdenItemTitle(item))) : own;
}

const std::string& AdenItemLongName(int item) {
  return CatalogueCell(CatalogueTexts().longName, item);
}

// Reads the constant table directly, so asking for a width does not trigger the text conversion.
int AdenItemWidth(int item) {
  return IsAdenItem(item) ? kAdenItemRows[static_cast<size_t>(item)].width : 0;
}

bool IsAdenWidthKeptItem(int item) {
  return IsAdenItem(item) && kAdenItemRows[static_cast<size_t>(item)].widthKept;
}

// Derived from the field count rather than from a list of codes, so an item becomes a multi-field
// one as soon as its CSV title gets a comma. Item 170 has one comma, two fields, and gives true;
// item 165 has none and gives false.
bool IsAdenMultiFieldItem(int item) { return AdenItemFieldCount(item) > 1; }

// Counts the commas of the row's own CSV title and adds one. Item 69 has three commas and so four
// fields, item 187 two commas and three fields. Separators in aden_item_text_parts.h writes one
// separator fewer than this count, which keeps the columns aligned when an item has no data.
int AdenItemFieldCount(int item) {
  // One field, not zero, for a code that is no item: the callers' separator loop then writes
  // nothing. This check also guards the direct index below.
  if (!IsAdenItem(item)) return 1;
  const std::string& csv = CatalogueTexts().csvTitle[static_cast<size_t>(item)];
  // Starts at one because a title without a comma, including an empty one, still stands for one
  // field.
  int n = 1;
  // Going byte by byte is sound in code page 932: the second byte of a two-byte character is 0x40
  // or higher, so it can never be mistaken for a comma, 0x2C.
  for (const char c : csv) n += c == ',' ? 1 : 0;
  return n;
}

// A fixed list of codes, so a new comment item has to be added by hand. Not every comment item is
// in it: the check-horse comment (41 and its short form 72) and the name meaning (128) are left
// out. Of the work items only 141, 143, 221 and 223 count, not their S forms, while the previous
// forecast comment is in with both forms, 145 and 146.
bool IsAdenSeparateRowItem(int x) {
  return InAdenItemRange(x, 42, 47) || InAdenItemRange(x, 73, 78) || InAdenItemRange(x, 85, 88) ||
         InAdenItemRange(x, 111, 118) || x == 141 || x == 143 || x == 145 || x == 146 || x == 221 ||
         x == 223;
}

namespace {

// One comment kind: its items and its two extraction conditions.
struct AdenCommentKindRow {
  // item1 and item2 are the full item and its S form. present is the condition that picks runners
  // having the comment, word the one that searches its text; a present of 0 means the kind has no
  // such condition.
  int kind, item1, item2, present, word;
};
// Kinds 8..19, whose codes follow no common offset; kinds 1..7 are handled by arithmetic in
// AdenMapCommentItem. The searches take the first match, so an item or a non-zero condition code
// must not appear in two rows. Kind 14 has a single item, hence 128 twice.
constexpr std::array<AdenCommentKindRow, 12> kAdenCommentKinds = {{
    {8, 85, 87, 162, 164},
    {9, 86, 88, 163, 165},
    {10, 111, 113, 168, 170},
    {11, 112, 114, 169, 171},
    {12, 115, 116, 172, 174},
    {13, 117, 118, 173, 175},
    {14, 128, 128, 0, 176},
    {15, 141, 142, 192, 194},
    {16, 143, 144, 193, 195},
    {17, 145, 146, 196, 197},
    {18, 221, 222, 231, 233},
    {19, 223, 224, 232, 234},
}};

}  // namespace

// Item codes and condition codes are separate numberings that overlap, so direction decides what
// code means. 146 as a condition (direction 1) is the word search of kind 3, while 146 as an item
// (direction 2) is the short previous forecast comment and gives condition 196.
int AdenMapCommentItem(int code, int direction) {
  if (direction == 1) {
    // An additional set of conditions for kinds 2..7: 8 gives 2 and 13 gives 7. Kind 1 has no code
    // here, so 7 ends as 0. Directions 2 and 3 never return a code from this range.
    if (InAdenItemRange(code, 8, 13)) return code - 6;
    // Conditions for the presence of a comment, 133..139 to kinds 1..7; the inverse of the 132 +
    // kind further down, so both offsets must change together.
    if (InAdenItemRange(code, 133, 139)) return code - 132;
    // Word searches, 144..150 to kinds 1..7, the inverse of 143 + kind below.
    if (InAdenItemRange(code, 144, 150)) return code - 143;
    for (const AdenCommentKindRow& k : kAdenCommentKinds) {
      // The test against 0 keeps kind 14 from claiming code 0: its present field is 0, and without
      // the test an input of 0 would return 14 instead of "no kind".
      if ((k.present != 0 && code == k.present) || code == k.word) return k.kind;
    }
    return 0;
  }
  // Rejects unknown directions here, because the expressions below treat everything that is not 2
  // as 3.
  if (direction != 2 && direction != 3) return 0;
  // 0 stands for "not one of the first seven kinds" and sends the code on to the table search.
  int kind = 0;
  // Full items 41..47 become kinds 1..7.
  if (InAdenItemRange(code, 41, 47)) kind = code - 40;
  // The S forms 72..78 become the same kinds 1..7, so both forms of a comment lead to the same
  // condition. The two ranges do not overlap, so at most one of these assignments takes effect.
  if (InAdenItemRange(code, 72, 78)) kind = code - 71;
  // Item 43 is kind 3 and gives 135 for presence or 146 for the word search. Fed back with
  // direction 1, both return 3.
  if (kind != 0) return direction == 2 ? 132 + kind : 143 + kind;
  for (const AdenCommentKindRow& k : kAdenCommentKinds) {
    // Either form of the item matches. For item 128 direction 2 returns the stored 0, the same
    // answer as for a code that is no comment item, so callers cannot tell the two apart;
    // direction 3 gives 176.
    if (code == k.item1 || code == k.item2) return direction == 2 ? k.present : k.word;
  }
  return 0;
}

}  // namespace zelq
