// The entries of the card analysis's "抽出(&S)" menu in menu order.
#include "screens/analysis/card_analysis/aden_select_menu.h"

namespace zelq {
namespace {

// The code is the number AdenSelectMenuCodes later hands out, so an entry made here is also run by
// whoever walks those codes.
AdenMenuLine AsmCode(const char8_t* caption, int code, const char* name = nullptr) {
  return {AdenMenuKind::kCode, caption, code, name};
}
// Opens a level in a flat list: the lines that follow belong to it until the matching AsmEnd.
// Nothing checks the balance, so a forgotten end would pull all later entries into this sub-menu.
// The code stays 0, which marks a sub-menu that needs no external index.
AdenMenuLine AsmSub(const char8_t* caption, const char* name = nullptr) {
  return {AdenMenuKind::kSub, caption, 0, name};
}
// Ends and separators carry an empty caption instead of a null pointer; their code and name keep
// the defaults.
AdenMenuLine AsmEnd() { return {AdenMenuKind::kEnd, u8""}; }
AdenMenuLine AsmSep() { return {AdenMenuKind::kSep, u8""}; }
// The number goes into the code field but is a mark set, not a condition, which is why the kind
// differs from kCode.
AdenMenuLine AsmUMarks(const char8_t* caption, int set) {
  return {AdenMenuKind::kUMarkSet, caption, set};
}
// A list's sub-menu: from a file (tag + 0) or the clipboard (tag + 1).
std::vector<AdenMenuLine> AsmList(const char8_t* caption, AdenMenuKind kind, int tag) {
  // Brings its own closing line, so callers must not add an AsmEnd. A tag of 10 yields 10 for the
  // file and 11 for the clipboard.
  return {{AdenMenuKind::kSub, caption},
          {kind, u8"ファイルからリストの読み込み", tag},
          {kind, u8"クリップボードからリストの読み込み", tag + 1},
          {AdenMenuKind::kEnd, u8""}};
}
// A race-mark sub-menu of the chooser, one entry per mark with its condition.
std::vector<AdenMenuLine> AsmRaceMarks(const char8_t* caption, int m1, int m2, int m3) {
  // The three numbers are the conditions for race marks 1 to 3. Like AsmList, it closes itself.
  return {{AdenMenuKind::kSub, caption},
          {AdenMenuKind::kRaceMark, u8"レース印１", m1},
          {AdenMenuKind::kRaceMark, u8"レース印２", m2},
          {AdenMenuKind::kRaceMark, u8"レース印３", m3},
          {AdenMenuKind::kEnd, u8""}};
}
void AsmAppend(std::vector<AdenMenuLine>& m, const std::vector<AdenMenuLine>& more) {
  m.insert(m.end(), more.begin(), more.end());
}
// The count summary of a classification.
AdenMenuLine AsmSum(const char8_t* caption, int kind) {
  // The kind uses its own numbering, which differs from that of the check lists' chooser: sires
  // are 4 here and 0 there, dam sires 5 here and 1 there.
  return {AdenMenuKind::kSummary, caption, kind};
}

}  // namespace

// Builds the whole menu anew on each call and returns it by value. Position in the vector is
// position in the menu, so moving a block moves its entries, and sub-menus opened before a loop
// are closed by the first line of the insert after it.
std::vector<AdenMenuLine> AdenSelectMenu() {
  std::vector<AdenMenuLine> m = {{AdenMenuKind::kJockey, u8"騎手"}};
  // Jockeys take tags 0 and 1, trainers below 10 and 11; both use the same kind, so the tag alone
  // tells them apart.
  AsmAppend(m, AsmList(u8"騎手名リスト", AdenMenuKind::kKCList, 0));
  m.push_back(AsmSub(u8"チェック騎手", "mmSelCheckKisi"));
  // Shared by the jockey and the trainer sub-menus, which differ only in their base code.
  static const char8_t* kTypes[12] = {u8"　Type [01]", u8"　Type [02]", u8"　Type [03]",
                                      u8"　Type [04]", u8"　Type [05]", u8"　Type [06]",
                                      u8"　Type [07]", u8"　Type [08]", u8"　Type [09]",
                                      u8"　Type [10]", u8"　Type [11]", u8"　Type [12]"};
  // The index starts at 0 while the captions start at 01, so Type [01] carries 400 and Type [12]
  // carries 411.
  for (int t = 0; t < 12; ++t) m.push_back(AsmCode(kTypes[t], 400 + t));
  // The leading AsmEnd closes the check jockey sub-menu filled by the loop above.
  m.insert(m.end(), {AsmEnd(),
                     AsmSub(u8"騎手・本日騎乗数", "mmSelKisi12"),
                     AsmCode(u8"１頭", 501),
                     AsmCode(u8"２頭", 502),
                     AsmEnd(),
                     AsmCode(u8"騎手・誕生日1週間以内", 107),
                     AsmSep(),
                     {AdenMenuKind::kTrainer, u8"調教師"}});
  AsmAppend(m, AsmList(u8"調教師名リスト", AdenMenuKind::kKCList, 10));
  m.push_back(AsmSub(u8"チェック調教師"));
  // The trainers' types run from 450 to 461, clear of the jockeys' 400 to 411.
  for (int t = 0; t < 12; ++t) m.push_back(AsmCode(kTypes[t], 450 + t));
  m.insert(m.end(), {AsmEnd(),
                     AsmCode(u8"同一厩舎多頭数出し", 121),
                     AsmSub(u8"調教師・本日出走頭数"),
                     AsmCode(u8"１頭", 531),
                     AsmCode(u8"２頭", 532),
                     AsmEnd(),
                     AsmCode(u8"調教師・誕生日1週間以内", 108),
                     AsmSep(),
                     AsmSum(u8"馬主", 2),
                     {AdenMenuKind::kCheckColor, u8"チェック馬主", 2},
                     AsmCode(u8"同一馬主多頭数出し", 127),
                     AsmSep(),
                     AsmSum(u8"生産者", 3),
                     {AdenMenuKind::kCheckColor, u8"チェック生産者", 3},
                     AsmSep(),
                     AsmSum(u8"種牡馬", 4)});
  // Reuses tags 0 and 1 of the jockey list; the kKettoList kind keeps the two apart. The dam
  // sires' list takes 10 and 11.
  AsmAppend(m, AsmList(u8"種牡馬名リスト", AdenMenuKind::kKettoList, 0));
  m.insert(m.end(), {{AdenMenuKind::kCheckColor, u8"チェック種牡馬", 0}, AsmSum(u8"母父馬", 5)});
  AsmAppend(m, AsmList(u8"母父馬名リスト", AdenMenuKind::kKettoList, 10));
  m.insert(m.end(), {{AdenMenuKind::kCheckColor, u8"チェック母父馬", 1},
                     AsmCode(u8"兄弟馬", 128),
                     AsmSep(),
                     AsmSub(u8"馬記号等"),
                     AsmCode(u8"(外)馬", 103),
                     AsmCode(u8"持ち込み馬", 104),
                     AsmCode(u8"(父)馬", 116),
                     AsmCode(u8"(地)馬", 117),
                     AsmCode(u8"[地]馬", 118),
                     AsmCode(u8"(市)馬", 119),
                     AsmCode(u8"(抽)馬", 120),
                     AsmEnd(),
                     AsmSep(),
                     AsmCode(u8"連闘馬", 105),
                     AsmCode(u8"休み明け馬", 218),
                     AsmCode(u8"長期休み明け馬", 219),
                     AsmSub(u8"休み明けn戦馬"),
                     AsmCode(u8"休み明け２戦目", 220),
                     AsmCode(u8"休み明け３戦目", 221),
                     AsmCode(u8"休み明け４戦目", 222),
                     AsmCode(u8"休み明け５戦目", 223),
                     AsmEnd(),
                     AsmCode(u8"ブリンカー着用馬", 109, "mnBlinker"),
                     AsmCode(u8"降級戦馬(４歳夏～５歳春)", 206),
                     AsmCode(u8"昇級戦馬(前走比較)", 215),
                     AsmCode(u8"関東馬", 129),
                     AsmCode(u8"関西馬", 130),
                     AsmCode(u8"地方・海外所属馬", 131),
                     AsmSep(),
                     AsmCode(u8"１着馬", 100, "mnSelWIn"),
                     AsmCode(u8"連対馬", 101, "mnSelRentai"),
                     AsmCode(u8"３着以内馬", 102, "mnSelFuku"),
                     AsmCode(u8"１番人気馬", 106, "mnSel1Ninki"),
                     AsmCode(u8"前走１番人気馬", 110),
                     AsmCode(u8"前走１番人気で負け", 111),
                     AsmSep(),
                     AsmSub(u8"馬番", "mmSelUmaNo")});
  static const char8_t* kNumbers[18] = {u8"１番", u8"２番", u8"３番", u8"４番", u8"５番", u8"６番",
                                        u8"７番", u8"８番", u8"９番", u8"10番", u8"11番", u8"12番",
                                        u8"13番", u8"14番", u8"15番", u8"16番", u8"17番", u8"18番"};
  // Numbers 1 to 18 map to 261 to 278, which ends just short of the bracket codes starting at 281.
  for (int n = 0; n < 18; ++n) m.push_back(AsmCode(kNumbers[n], 261 + n));
  m.insert(m.end(), {AsmEnd(),
                     AsmSub(u8"枠番", "mmSelWakuNo"),
                     AsmCode(u8"１枠", 281),
                     AsmCode(u8"２枠", 282),
                     AsmCode(u8"３枠", 283),
                     AsmCode(u8"４枠", 284),
                     AsmCode(u8"５枠", 285),
                     AsmCode(u8"６枠", 286),
                     AsmCode(u8"７枠", 287),
                     AsmCode(u8"８枠", 288),
                     AsmEnd(),
                     AsmSub(u8"年齢"),
                     AsmCode(u8"２歳馬", 290),
                     AsmCode(u8"３歳馬", 291),
                     AsmCode(u8"４歳馬", 292),
                     AsmCode(u8"５歳馬", 293),
                     AsmCode(u8"６歳馬", 294),
                     AsmCode(u8"４歳以上", 295),
                     AsmCode(u8"５歳以上", 296),
                     AsmCode(u8"６歳以上", 297),
                     AsmCode(u8"７歳以上", 298),
                     AsmEnd(),
                     AsmSep(),
                     AsmCode(u8"マーク馬", 99),
                     AsmCode(u8"全チェック馬", 112),
                     {AdenMenuKind::kCheckType, u8"チェック馬(Type別)"},
                     AsmSep(),
                     AsmSub(u8"全印馬")});
  static const char8_t* kSets[8] = {u8"[馬印1]", u8"[馬印2]", u8"[馬印3]", u8"[馬印4]",
                                    u8"[馬印5]", u8"[馬印6]", u8"[馬印7]", u8"[馬印8]"};
  // The codes of the eight sets are not consecutive, so they are looked up instead of computed.
  // Each position must match the caption at the same position in kSets: the third set has 161, the
  // fourth 182.
  static constexpr int kAllMarks[8] = {115, 160, 161, 182, 183, 184, 185, 186};
  // Follows the same order as kAllMarks, for the conditions that leave out the deleting mark.
  static constexpr int kNotDeleted[8] = {155, 156, 157, 187, 188, 189, 190, 191};
  for (int s = 0; s < 8; ++s) m.push_back(AsmCode(kSets[s], kAllMarks[s]));
  m.insert(m.end(), {AsmEnd(), AsmSub(u8"[消]以外の全馬印")});
  for (int s = 0; s < 8; ++s) m.push_back(AsmCode(kSets[s], kNotDeleted[s]));
  // The first AsmEnd closes the sub-menu of the loop above. The mark sets that follow are single
  // lines, each a palette and not an opened level, so they need no end of their own.
  m.insert(m.end(), {AsmEnd(), AsmUMarks(u8"馬印１", 1), AsmUMarks(u8"馬印２", 2),
                     AsmUMarks(u8"馬印３", 3), AsmUMarks(u8"馬印４", 4), AsmUMarks(u8"馬印５", 5),
                     AsmUMarks(u8"馬印６", 6), AsmUMarks(u8"馬印７", 7), AsmUMarks(u8"馬印８", 8),
                     AsmUMarks(u8"前走・馬印1", 0), AsmCode(u8"前走・全馬印1", 141), AsmSep(),
                     AsmSub(u8"全レース印"), AsmCode(u8"全レース印１", 166),
                     AsmCode(u8"全レース印２", 202), AsmCode(u8"全レース印３", 203), AsmEnd()});
  // These entries ask for one particular mark, unlike the sub-menu just closed, whose codes take
  // any mark of the set.
  AsmAppend(m, AsmRaceMarks(u8"レース印", 167, 204, 205));
  m.insert(m.end(), {AsmSub(u8"前走・全レース印"), AsmCode(u8"全レース印１", 142),
                     AsmCode(u8"全レース印２", 198), AsmCode(u8"全レース印３", 199), AsmEnd()});
  AsmAppend(m, AsmRaceMarks(u8"前走・レース印", 143, 200, 201));
  m.insert(m.end(), {AsmCode(u8"WIN5対象レース", 213),
                     AsmSep(),
                     AsmCode(u8"芝", 122),
                     AsmCode(u8"ダート", 123),
                     AsmCode(u8"障害", 124),
                     {AdenMenuKind::kCourseGroup, u8"コースグループ", 207},
                     {AdenMenuKind::kCourseGroup, u8"前走コースグループ", 208},
                     AsmSep(),
                     AsmCode(u8"２歳限定戦", 209),
                     AsmCode(u8"３歳限定戦", 210),
                     AsmCode(u8"３歳以上戦", 211),
                     AsmCode(u8"４歳以上戦", 212),
                     AsmSep(),
                     AsmSub(u8"コメント有り"),
                     AsmCode(u8"予想コメント有り", 135, "mmSelYComm"),
                     AsmCode(u8"結果コメント有り", 136, "mmSelRComm"),
                     AsmCode(u8"KOL関係者コメント有り", 168),
                     AsmCode(u8"KOL次走へのメモ有り", 169),
                     AsmCode(u8"レースコメント有り", 172),
                     AsmSep(),
                     AsmCode(u8"チェック馬コメント有り", 133),
                     AsmCode(u8"馬コメント有り", 134),
                     AsmCode(u8"騎手コメント有り", 162),
                     AsmCode(u8"調教師コメント有り", 163),
                     AsmSep(),
                     AsmCode(u8"前走予想コメント有り", 196),
                     AsmCode(u8"前走結果コメント有り", 137),
                     AsmCode(u8"前走KOLコメント有り", 138),
                     AsmCode(u8"前走KOL次走メモ有り", 139),
                     AsmCode(u8"前走レースコメント有り", 173),
                     AsmSep(),
                     AsmCode(u8"ワークデータ １", 192),
                     AsmCode(u8"ワークデータ ２", 193),
                     AsmCode(u8"ワークデータ ３", 231),
                     AsmCode(u8"ワークデータ ４", 232),
                     AsmEnd(),
                     AsmCode(u8"なにかコメント有り", 154),
                     AsmSep(),
                     {AdenMenuKind::kTextScan, u8"文字列検索(馬名)", 125}});
  // One sub-menu of ranks; its entry codes are offsets from base.
  struct Ranks {
    const char8_t* caption;
    int base;
    int slot;  // the external index the ranks need (1, 2), 0 none
    const char* name;
  };
  // The external indexes lie 30 apart. The largest offset used is 25, so the first ends at 625 and
  // the second begins at 631.
  const Ranks ranks[4] = {{u8"マイニング順位", 650, 0, "mmSelMiningRank"},
                          {u8"対戦型マイニング順位", 750, 0, nullptr},
                          {u8"外部指数１順位", 600, 1, "mmSelIndexRank"},
                          {u8"外部指数２順位", 630, 2, "mmSelIndexRank2"}};
  // Offsets 1 to 3 stand for a single rank, 22 to 25 for the ranks from first down to second,
  // third, fourth or fifth. With base 650, third place is 653 and first to third is 673. The slot
  // lands in the code field of the sub-menu line, where it is an index number and not a condition.
  auto addRanks = [&m](const Ranks& r) {
    m.insert(m.end(), {{AdenMenuKind::kSub, r.caption, r.slot, r.name},
                       AsmCode(u8"１位", r.base + 1),
                       AsmCode(u8"２位", r.base + 2),
                       AsmCode(u8"３位", r.base + 3),
                       AsmCode(u8"１～２位", r.base + 22),
                       AsmCode(u8"１～３位", r.base + 23),
                       AsmCode(u8"１～４位", r.base + 24),
                       AsmCode(u8"１～５位", r.base + 25),
                       AsmEnd()});
  };
  // The mining ranks come before the text searches and the external index ranks after them, hence
  // the separate calls instead of a loop over the table.
  addRanks(ranks[0]);
  addRanks(ranks[1]);
  // This sub-menu stays open across the table of searches and is closed by the AsmEnd after it.
  m.insert(m.end(), {{AdenMenuKind::kTextScan, u8"文字列検索(コメント以外)", 126},
                     AsmSub(u8"コメント等内検索")});
  // Their kind is kTextScan, so AdenSelectMenuCodes passes them over: these conditions need a text
  // that only the user can supply.
  static const AdenMenuLine kCommentScans[] = {
      {AdenMenuKind::kTextScan, u8"馬名の意味由来", 176},
      {AdenMenuKind::kTextScan, u8"予想コメント", 146},
      {AdenMenuKind::kTextScan, u8"結果コメント", 147},
      {AdenMenuKind::kTextScan, u8"KOL関係者コメント", 170},
      {AdenMenuKind::kTextScan, u8"KOL次走へのメモ", 171},
      {AdenMenuKind::kTextScan, u8"レースコメント", 174},
      {AdenMenuKind::kTextScan, u8"チェック馬コメント", 144},
      {AdenMenuKind::kTextScan, u8"馬コメント", 145},
      {AdenMenuKind::kTextScan, u8"騎手コメント", 164},
      {AdenMenuKind::kTextScan, u8"調教師コメント", 165},
      {AdenMenuKind::kTextScan, u8"前走予想コメント", 197},
      {AdenMenuKind::kTextScan, u8"前走結果コメント", 148},
      {AdenMenuKind::kTextScan, u8"前走KOL関係者コメント", 149},
      {AdenMenuKind::kTextScan, u8"前走KOL次走へのメモ", 150},
      {AdenMenuKind::kTextScan, u8"前走レースコメント", 175},
      {AdenMenuKind::kTextScan, u8"チェック馬+馬+予想+結果コメント", 151},
      {AdenMenuKind::kTextScan, u8"前走各コメント", 152},
      {AdenMenuKind::kTextScan, u8"全コメント", 153},
      {AdenMenuKind::kTextScan, u8"ワークデータ １", 194},
      {AdenMenuKind::kTextScan, u8"ワークデータ ２", 195},
      {AdenMenuKind::kTextScan, u8"ワークデータ ３", 233},
      {AdenMenuKind::kTextScan, u8"ワークデータ ４", 234}};
  m.insert(m.end(), std::begin(kCommentScans), std::end(kCommentScans));
  m.insert(m.end(), {AsmEnd(), AsmSep()});
  addRanks(ranks[2]);
  addRanks(ranks[3]);
  // These commands are told apart by kind alone and leave the code at 0.
  m.insert(m.end(), {AsmSep(),
                     {AdenMenuKind::kReverse, u8"抽出状態を反転させる"},
                     {AdenMenuKind::kAll, u8"抽出解除"},
                     {AdenMenuKind::kSameRace, u8"表示中データの同レース全馬(再抽出)"}});
  return m;
}

// Filtering by kind is essential because other lines use the same field for list tags, mark sets
// and index numbers. The ranks of both external indexes are included whether or not those are
// loaded, so a caller has to expect codes such as 601 without data behind them.
std::vector<int> AdenSelectMenuCodes() {
  std::vector<int> codes;
  for (const AdenMenuLine& line : AdenSelectMenu()) {
    if (line.kind == AdenMenuKind::kCode) codes.push_back(line.code);
  }
  return codes;
}

}  // namespace zelq
