// The extraction title above the grids: the condition's title (with its
// text), chained to the title shown before in the narrow (" → ") and add
// (" + ") modes.
#include <unordered_map>

#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// Titles are kept as UTF-8 literals here and converted to Shift-JIS when AdenConditionTitle builds
// its map, so a row can be added without touching other code.
struct AetEntry {
  int code;
  const char8_t* title;
};

// The title of each condition of the table; the ranges build theirs.
const AetEntry kAetTitles[] = {
    {1, u8"騎手"},
    {3, u8"調教師"},
    {6, u8"馬主"},
    {7, u8"生産者"},
    {8, u8"種牡馬"},
    {10, u8"母父名"},
    {99, u8"マーク馬"},
    {100, u8"１着馬"},
    {101, u8"連対馬"},
    {102, u8"１～３着馬"},
    {103, u8"マル外馬"},
    {104, u8"持ち込み馬"},
    {105, u8"連闘馬"},
    {106, u8"１番人気馬"},
    {107, u8"騎手・誕生日１週間以内"},
    {108, u8"調教師・誕生日１週間以内"},
    {109, u8"ブリンカー着用馬"},
    {110, u8"前走１番人気馬"},
    {111, u8"前走１番人気で敗退馬"},
    {112, u8"チェック馬"},
    {113, u8"馬印１"},
    {114, u8"前走"},
    {115, u8"全印１馬"},
    {116, u8"(父)馬"},
    {117, u8"(地)馬"},
    {118, u8"[地]馬"},
    {119, u8"(市)馬"},
    {120, u8"(抽)馬"},
    {121, u8"同一厩舎多頭数出し"},
    {122, u8"芝"},
    {123, u8"ダート"},
    {124, u8"障害"},
    {125, u8"馬名検索"},
    {126, u8"文字列検索"},
    {127, u8"同一馬主多頭数出し"},
    {128, u8"兄弟馬"},
    {129, u8"関東馬"},
    {130, u8"関西馬"},
    {131, u8"地方・海外所属馬"},
    {132, u8"前走騎手"},
    {133, u8"チェック馬コメントあり"},
    {134, u8"馬コメントあり"},
    {135, u8"予想コメントあり"},
    {136, u8"結果コメントあり"},
    {137, u8"前走結果コメントあり"},
    {138, u8"前走KOLコメントあり"},
    {139, u8"前走KOL次走へのメモあり"},
    {140, u8"前走・馬印１"},
    {141, u8"前走・全馬印"},
    {142, u8"前走・全レース印１"},
    {143, u8"前走・レース印１"},
    {144, u8"チェック馬コメント内検索"},
    {145, u8"馬コメント内検索"},
    {146, u8"予想コメント内検索"},
    {147, u8"結果コメント内検索"},
    {148, u8"前走結果コメント内検索"},
    {149, u8"前走KOLコメント内検索"},
    {150, u8"前走KOL次走へのメモ内検索"},
    {151, u8"チェック馬・馬・予想・結果コメント内検索"},
    {152, u8"前走各コメント内検索"},
    {153, u8"全コメント内検索"},
    {154, u8"何かコメントあり"},
    {155, u8"[消]以外馬印１"},
    {156, u8"[消]以外馬印２"},
    {157, u8"[消]以外馬印３"},
    {158, u8"馬印２"},
    {159, u8"馬印３"},
    {160, u8"全印２馬"},
    {161, u8"全印３馬"},
    {162, u8"騎手コメントあり"},
    {163, u8"調教師コメントあり"},
    {164, u8"騎手コメント内検索"},
    {165, u8"調教師コメント内検索"},
    {166, u8"全レース印１"},
    {167, u8"レース印１"},
    {168, u8"KOL関係者コメントあり"},
    {169, u8"KOL次走へのメモあり"},
    {170, u8"KOL関係者コメント内検索"},
    {171, u8"KOL次走へのメモ内検索"},
    {172, u8"レースコメントあり"},
    {173, u8"前走レースコメントあり"},
    {174, u8"レースコメント内検索"},
    {175, u8"前走レースコメント内検索"},
    {176, u8"馬名の意味由来内検索"},
    {177, u8"馬印４"},
    {178, u8"馬印５"},
    {179, u8"馬印６"},
    {180, u8"馬印７"},
    {181, u8"馬印８"},
    {182, u8"全印４馬"},
    {183, u8"全印５馬"},
    {184, u8"全印６馬"},
    {185, u8"全印７馬"},
    {186, u8"全印８馬"},
    {187, u8"[消]以外馬印４"},
    {188, u8"[消]以外馬印５"},
    {189, u8"[消]以外馬印６"},
    {190, u8"[消]以外馬印７"},
    {191, u8"[消]以外馬印８"},
    {192, u8"ワーク1有り"},
    {193, u8"ワーク2有り"},
    {194, u8"ワーク1内検索"},
    {195, u8"ワーク2内検索"},
    {196, u8"前走予想コメントあり"},
    {197, u8"前走予想コメント内検索"},
    {198, u8"前走・全レース印２"},
    {199, u8"前走・全レース印３"},
    {200, u8"前走・レース印２"},
    {201, u8"前走・レース印３"},
    {202, u8"全レース印２"},
    {203, u8"全レース印３"},
    {204, u8"レース印２"},
    {205, u8"レース印３"},
    {206, u8"降級戦"},
    {207, u8"コースグループ"},
    {208, u8"前走コースグループ"},
    {209, u8"２歳戦"},
    {210, u8"３歳戦"},
    {211, u8"３歳以上"},
    {212, u8"４歳以上"},
    {213, u8"WIN5対象レース"},
    {214, u8"該当データの同レース全馬"},
    {215, u8"昇級戦馬"},
    {216, u8"騎手名リスト"},
    {217, u8"調教師名リスト"},
    {218, u8"休み明け馬"},
    {219, u8"長期休み明け馬"},
    {220, u8"休み明け２戦目"},
    {221, u8"休み明け３戦目"},
    {222, u8"休み明け４戦目"},
    {223, u8"休み明け５戦目"},
    {224, u8"ワークデータ１"},
    {225, u8"ワークデータ２"},
    {226, u8"ワーク１xワーク２"},
    {227, u8"種牡馬名リスト"},
    {228, u8"母父馬名リスト"},
    {229, u8"ワークデータ３"},
    {230, u8"ワークデータ４"},
    {231, u8"ワーク3有り"},
    {232, u8"ワーク4有り"},
    {233, u8"ワーク3内検索"},
    {234, u8"ワーク4内検索"},
};

// The cast is needed because Utf8ToSjis takes plain char, while a u8 literal is char8_t.
std::string AetSj(const char8_t* s) { return Utf8ToSjis(reinterpret_cast<const char*>(s)); }

// Both ends are included, so AetIn(c, 400, 411) accepts twelve codes.
bool AetIn(int x, int from, int to) { return x >= from && x <= to; }

// The codes whose title is followed by " : " and the condition text.
bool AetWithText(int c) {
  // The spans mix kinds: 174 to 181 takes in two race comment searches, the name meaning search
  // and horse marks 4 to 8. A new code next to a span has to be checked against both of its ends.
  return c == 113 || c == 125 || c == 140 || AetIn(c, 144, 153) || c == 158 || c == 159 ||
         c == 164 || c == 165 || c == 170 || c == 171 || AetIn(c, 174, 181) || c == 216 ||
         c == 217 || AetIn(c, 224, 226) || c == 229 || c == 230;
}

// These codes also show their text, but only a part of it, so they must stay out of AetWithText,
// which is asked first and would show the whole text.
bool AetRaceMarkText(int c) {
  return c == 143 || c == 167 || c == 200 || c == 201 || c == 204 || c == 205;
}

std::string AetNum(int v) { return std::to_string(v); }

// A path without a separator comes back whole.
std::string AetFileName(const std::string& path) {
  const size_t at = path.find_last_of("\\/");
  return at == std::string::npos ? path : path.substr(at + 1);
}

// The title of the code alone, with its colour.
std::string AetTitleOf(const CardAnalysis& a, int c, std::uint32_t& color) {
  // The tests run from top to bottom and the first match returns, so a code with a special form
  // must be caught before the plain table lookup for codes up to 234. The colour is written only
  // by the check type branches; the caller has to preset it.
  const std::string& s = a.SelText;
  const std::string sep = " : ";
  // Codes 11 and 12 have no row in the table, so the lookup gives an empty head and the words are
  // supplied here.
  if (AetIn(c, 1, 10) || c == 11 || c == 12) {
    std::string head = AdenConditionTitle(c);
    if (c == 11) head = SJ(u8"父母父");
    if (c == 12) head = SJ(u8"母母父");
    return head + sep + s;
  }
  if (AetWithText(c)) return AdenConditionTitle(c) + sep + s;
  if (AetRaceMarkText(c)) {
    // Drops the first two bytes and shows at most the next four. The size test is needed because
    // substr throws when the start lies beyond the end of a shorter text.
    return AdenConditionTitle(c) + sep + (s.size() > 2 ? s.substr(2, 4) : std::string());
  }
  // 207 and 208 have table titles as well; they are caught here because the text is not shown
  // itself but used to look up the group's description.
  if (c == 207) return SJ(u8"コースグループ：") + CourseGroupInfo(s, 1);
  if (c == 208) return SJ(u8"前走コースグループ：") + CourseGroupInfo(s, 1);
  if (c == 214) return "[" + s + SJ(u8"] の") + AdenConditionTitle(214);
  // From here on most codes carry their value as an offset: 261 reads as horse number 1 and 278 as
  // 18.
  if (AetIn(c, 261, 278)) return SJ(u8"馬番 : ") + AetNum(c - 260);
  if (AetIn(c, 281, 288)) return SJ(u8"枠番 : ") + AetNum(c - 280);
  // The two age spans have different offsets: 290 gives age 2 and 294 age 6, while 295 gives "4
  // and up" and 298 "7 and up".
  if (AetIn(c, 290, 294)) return ZenkakuDigits(c - 288) + SJ(u8"歳馬");
  if (AetIn(c, 295, 298)) return ZenkakuDigits(c - 291) + SJ(u8"歳以上馬");
  // The offset 0 to 99 is the check type. Sires and dam sires share one set of colour and name
  // functions; owners and breeders each have their own.
  if (AetIn(c, 300, 399)) {
    color = CheckTypeColor(c - 300, -1);
    return SJ(u8"チェック種牡馬：") + CheckTypeName(c - 300, " Type ");
  }
  if (AetIn(c, 800, 899)) {
    color = CheckTypeColor(c - 800, -1);
    return SJ(u8"チェック母父馬：") + CheckTypeName(c - 800, " Type ");
  }
  if (AetIn(c, 1000, 1099)) {
    color = CheckTypeColor2(c - 1000, -1);
    return SJ(u8"チェック馬主：") + CheckTypeName2(c - 1000, " Type ");
  }
  if (AetIn(c, 1200, 1299)) {
    color = CheckTypeColor3(c - 1200, -1);
    return SJ(u8"チェック生産者：") + CheckTypeName3(c - 1200, " Type ");
  }
  // Types count from 1 here, hence the offset 399: code 400 is type 1, shown as "Type[01]", and
  // 411 is type 12.
  if (AetIn(c, 400, 411)) {
    color = MarkColorOfCode(c - 399);
    return StrFormat(SJ(u8"チェック騎手 Type[%2.2d]").c_str(), c - 399);
  }
  if (AetIn(c, 450, 461)) {
    color = MarkColorOfCode(c - 449);
    return StrFormat(SJ(u8"チェック調教師 Type[%2.2d]").c_str(), c - 449);
  }
  // Unlike the jockey and trainer types, these count from 0: code 900 is type 0 and 935 is type
  // 35.
  if (AetIn(c, 900, 935)) {
    return SJ(u8"チェック馬( Type = ") + AetNum(c - 900) + sep +
           CheckHorseList::CheckHorseTypeName(c - 900) + " )";
  }
  if (AetIn(c, 501, 518)) return SJ(u8"騎手騎乗数(") + AetNum(c - 500) + SJ(u8"鞍)");
  if (AetIn(c, 531, 548)) return SJ(u8"調教師総出走頭数(") + AetNum(c - 530) + SJ(u8"頭)");
  if (AetIn(c, 571, 580)) return SJ(u8"場所:") + PlaceName(c - 570);
  // Ranked conditions: base = not known, base+1..single one rank, and
  // rangeBase+2..rangeEnd the ranks 1 to code − rangeBase. External index 2
  // has fewer single ranks than the others; the codes between are unknown.
  struct Ranked {
    int base;
    std::string head;
    // All three are codes, not counts, and both last codes belong to their span.
    int single, rangeBase, rangeEnd;
  };
  // The index k counts from 0 but is shown from 1. The index title is appended after formatting,
  // so a percent sign in it is not read as a format.
  const auto extHead = [&](int k) {
    return StrFormat(SJ(u8"外部指数%d[").c_str(), k + 1) + a.ExtIndexTitle[static_cast<size_t>(k)] +
           "]" + sep;
  };
  // With the first row, 600 is "not known", 605 is rank 5 alone and 625 is ranks 1 to 5. The rows
  // do not overlap, so their order is free.
  const Ranked ranked[] = {{600, extHead(0), 619, 620, 629},
                           {630, extHead(1), 638, 640, 649},
                           {650, SJ(u8"マイニング:"), 668, 670, 688},
                           {750, SJ(u8"対戦型マイニング:"), 768, 770, 788}};
  for (const Ranked& r : ranked) {
    if (c == r.base) return r.head + SJ(u8"未取得・不明");
    if (AetIn(c, r.base + 1, r.single)) return r.head + ZenkakuNum2(c - r.base) + SJ(u8"位");
    // Starts at 2 because a range from 1 to 1 would equal the single rank 1. Codes 620 and 621
    // therefore match nothing and end as unknown.
    if (AetIn(c, r.rangeBase + 2, r.rangeEnd)) {
      return r.head + SJ(u8"1～") + AetNum(c - r.rangeBase) + SJ(u8"位");
    }
  }
  if (c == 700) return SJ(u8"人気:未取得・不明");
  if (AetIn(c, 701, 728)) return ZenkakuNum2(c - 700) + SJ(u8"番人気");
  if (c <= 234) {
    std::string title = AdenConditionTitle(c);
    // An empty source means the clipboard, "?" leaves the bare title, and anything else is taken
    // as a path whose file name is shown.
    if (c == 99) {
      if (a.ListSource.empty()) {
        title += SJ(u8" [クリップボード]");
      } else if (a.ListSource != "?") {
        title = SJ(u8"リスト") + title + " [" + AetFileName(a.ListSource) + "]";
      }
    }
    return title;
  }
  // Codes in the gaps between the spans end here with their number, for example 639.
  return SJ(u8"不明(") + AetNum(c) + ")";
}

}  // namespace

std::string AdenConditionTitle(int code) {
  // Built once, on the first call, so the conversion to Shift-JIS is not repeated for each title.
  static const std::unordered_map<int, std::string> titles = [] {
    std::unordered_map<int, std::string> m;
    for (const AetEntry& e : kAetTitles) m.emplace(e.code, AetSj(e.title));
    return m;
  }();
  const auto it = titles.find(code);
  return it == titles.end() ? std::string() : it->second;
}

bool BuildExtractionTitle(CardAnalysis& a, AdenSelMode mode) {
  // Worked out before the dirty test, so the caller gets the current button state even when the
  // title is left alone.
  bool selAll = a.SelCode != 0 || a.RowCount() != a.RunnerCount();
  // Without this return a repeated call in narrow or add mode would chain the title to itself
  // again.
  if (!a.SelTitleDirty) return selAll;
  a.SelTitleColor = kAdenTitleBack;
  // Copied before SelTitle is overwritten below. A new extraction over all runners starts with no
  // chain.
  std::string prev =
      mode == AdenSelMode::kReSelect ? std::string() : std::string(TrimView(a.SelTitle));
  std::string title;
  if (a.SelCode == 0) {
    if (a.RowCount() == a.RunnerCount()) {
      title = SJ(u8"全抽出");
      prev.clear();
      selAll = false;
    } else {
      // For example 12 rows out of 160 runners end in "(12/160)".
      title = SJ(u8"部分抽出(") + AetNum(a.RowCount()) + "/" + AetNum(a.RunnerCount()) + ")";
    }
  } else {
    title = AetTitleOf(a, a.SelCode, a.SelTitleColor);
  }
  // "全抽出" stands for the whole list and adds nothing to a chain. Otherwise "芝" followed by code
  // 100 becomes "芝 → １着馬" when narrowing and "芝 + １着馬" when adding.
  if (a.SelCode != 214 && !prev.empty() && prev != SJ(u8"全抽出")) {
    if (mode == AdenSelMode::kAdd) title = prev + " + " + title;
    if (mode == AdenSelMode::kNarrow) title = prev + SJ(u8" → ") + title;
  }
  a.SelTitle = title;
  // Whoever changes the extraction has to set the flag again, or the old title stays.
  a.SelTitleDirty = false;
  return selAll;
}

}  // namespace zelq
