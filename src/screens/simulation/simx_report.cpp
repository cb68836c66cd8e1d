// The report header of the simulation.
#include "screens/simulation/simx_report.h"

#include <algorithm>
#include <initializer_list>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/horse_codes.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/simulation/simx_dialog_form.h"
#include "userdata/course_groups.h"
#include "userdata/marks_palette.h"
#include "userdata/race_mark_chooser.h"

namespace zelq {
namespace {

using Names = std::initializer_list<const char8_t*>;

// The names of the items of a set whose bit `first + i` stands for name i,
// each followed by " ".
std::string SetNames(uint32_t set, int first, Names names) {
  std::string out;
  int i = 0;
  for (const char8_t* n : names) {
    // The place of a name in the list decides its bit, so names can't be reordered or left out
    // without changing what is printed. With `first` 1, a set of binary 110 prints names 0 and 1.
    if ((set >> (first + i) & 1u) != 0) out += detail::SjisFromU8(n) + " ";
    ++i;
  }
  return out;
}

// An index outside the list gives an empty text, so an unknown code leaves a line with its title
// only instead of reading past the names.
const char8_t* NameAt(Names names, int i) {
  if (i < 0 || i >= static_cast<int>(names.size())) return u8"";
  return *(names.begin() + i);
}

std::string RaceMarkNames(const std::bitset<256> (&set)[2],
                          const std::vector<std::string>& palette) {
  std::string out;
  const size_t n = std::min<size_t>(palette.size(), 128);
  for (size_t i = 0; i < n; ++i) {
    if (set[i / 256].test(i % 256)) out += palette[i] + " ";
  }
  return out;
}

bool AnyRaceMark(const std::bitset<256> (&set)[2]) { return set[0].any() || set[1].any(); }

// The chosen marks of a set, each followed by ",".
std::string MarkNames(const SimxUmaMarks& marks, int set) {
  std::string out;
  const int n = std::min(UmaMarkCount(set), 128);
  for (int i = 0; i < n; ++i) {
    // Mark i is held at bit i + 1, so bit 0 names no mark and is not looked at here.
    if (marks.test(static_cast<size_t>(i + 1))) out += UmaMarkText(set, i) + ",";
  }
  return out;
}

// Lists the numbers 1..count whose bit k is set, bit 0 being ignored. Binary 1010 with "%d" gives
// "1,3,", and the caller takes off the last comma with DropLast.
std::string Numbers(uint32_t set, int count, const char* format) {
  std::string out;
  for (int k = 1; k <= count; ++k) {
    if ((set >> k & 1u) != 0) out += StrFormat(format, k) + ",";
  }
  return out;
}

// Takes off one byte, which is right for the "," that MarkNames and Numbers leave at the end. On a
// text ending in a double-byte character it would cut that character in half, so it should only be
// given lists that end in a comma or are empty.
std::string DropLast(std::string s) {
  if (!s.empty()) s.pop_back();
  return s;
}

// Writes the conditions of one axis horse, h being 0 for A and 1 for B. The bits of CondA or CondB
// decide which lines appear, while the values come from arrays indexed by h. SimxReportHeader
// calls it only when the bet style uses that horse.
void HorseSection(std::vector<std::string>& lines, const TSrSimxBet& bet, size_t h, int markSet) {
  lines.push_back(h == 0 ? SJ(u8"  【軸Ａ条件】") : SJ(u8"  【軸Ｂ条件】"));
  const uint8_t cond = h == 0 ? bet.CondA : bet.CondB;
  // Remembered so that the end of the function can tell whether a condition bit added a line.
  const size_t before = lines.size();
  if ((cond & kSimxCondMark) != 0) {
    lines.push_back(SJ(u8"     馬印") + StrFormat("%d", markSet) + "  : " +
                    DropLast(MarkNames(h == 0 ? bet.UMarkA : bet.UMarkB, markSet)));
  }
  if ((cond & kSimxCondNinki) != 0) {
    const int lo = bet.NinkiLow[h], hi = bet.NinkiHigh[h];
    // Equal bounds print as a single popularity, so 3 and 3 give "3番人気" and 1 and 3 give "1～3"
    // after the title.
    lines.push_back(lo == hi ? "     " + StrFormat("%d", lo) + SJ(u8"番人気")
                             : SJ(u8"     人気   : ") + StrFormat("%d", lo) + SJ(u8"～") +
                                   StrFormat("%d", hi));
  }
  if ((cond & kSimxCondOdds) != 0) {
    // The odds bounds are held in tenths: 15 is printed as 1.5.
    lines.push_back(SJ(u8"     単勝   : ") + StrFormat("%1.1f", bet.OddsLow[h] / 10.0) +
                    SJ(u8"～") + StrFormat("%1.1f", bet.OddsHigh[h] / 10.0));
  }
  if ((cond & kSimxCondKisi) != 0) {
    const std::string name(TrimView(Vlm().GetKisi(bet.Kisi[h]).KCName.view()));
    // The cut is made after the label is put in front, so the limit of 22 covers label and name
    // together.
    lines.push_back(SjisCut(SJ(u8"     騎手　 : ") + name, 22));
  }
  if ((cond & kSimxCondChok) != 0) {
    const std::string name(TrimView(Vlm().GetChok(bet.Chok[h]).KCName.view()));
    lines.push_back(SjisCut(SJ(u8"     調教師 : ") + name, 22));
  }
  if ((cond & kSimxCondIndexRank) != 0) {
    const int lo = bet.IndexRankLow[h], hi = bet.IndexRankHigh[h];
    lines.push_back(SJ(u8"     指数順位 : ") +
                    (lo == hi ? StrFormat("%d", lo) + SJ(u8"位")
                              : StrFormat("%d", lo) + SJ(u8"～") + StrFormat("%d", hi)));
  }
  // No line was added, either because no condition bit is set or because none of the set bits is
  // known here, so the section says "(無し)" instead of ending after its title.
  if (lines.size() == before) lines.push_back(SJ(u8"     (無し)"));
}

// Describes the one criterion by which a group of horses C, D or E is chosen. HimoStyle picks
// which member of the group is read; the others may hold values but are not printed. The result is
// empty when the criterion has nothing chosen or the style is unknown, and the caller then writes
// "(無し)".
std::string GroupList(const TSimxGroup& g, int markSet) {
  std::string items;
  std::string head;
  switch (g.HimoStyle) {
    case kSxgNinki:
      head = SJ(u8"人気 : ");
      items = Numbers(g.Ninki, 18, "%d");
      break;
    case kSxgUMark:
      head = SJ(u8"馬印") + StrFormat("%d", markSet) + " : ";
      items = MarkNames(g.UMark, markSet);
      break;
    case kSxgUmaban:
      head = SJ(u8"馬番 : ");
      items = Numbers(g.Umaban, 18, "%d");
      break;
    case kSxgCKisi:
    case kSxgCChok:
      // Jockeys and trainers share this branch, and the literal 3 tells them apart, so kSxgCKisi
      // has to keep that value for the title and the set to agree.
      head = g.HimoStyle == 3 ? SJ(u8"チェック騎手 : ") : SJ(u8"チェック調教師 : ");
      items = Numbers(g.HimoStyle == 3 ? g.CKisi : g.CChok, 12, "Type%1d");
      break;
    case kSxgIndexRank:
      head = SJ(u8"指数順位 : ");
      items = Numbers(g.IndexRank, 18, "%d");
      break;
    case kSxgSex:
      head = SJ(u8"性齢 : ");
      // The 18 items are three sexes of six ages each, 3 to 8, the last of them open-ended. Item 9
      // gives age 8 % 6 + 3 = 5 and sex 8 / 6 + 1 = 2; item 6 is sex 1 at age 8 and gets "～".
      // SimxSexAgeItem does the same sum the other way round, so the two have to change together.
      for (int k = 1; k <= 18; ++k) {
        if ((g.Sex >> k & 1u) == 0) continue;
        const int age = (k - 1) % 6 + 3;
        items += std::string(SexName(static_cast<uint8_t>((k - 1) / 6 + 1))) +
                 StrFormat("%d", age) + (age == 8 ? SJ(u8"～") : std::string()) + ",";
      }
      break;
    default:
      break;
  }
  // The empty case is tested before the title is joined on, since DropLast would otherwise take
  // the last character of a bare title.
  return items.empty() ? std::string() : DropLast(head + items);
}

// StyleLine indexes these style lists by FoStyle % 20, so the order of the names is the numbering
// of the styles within a bet kind. A new style can't be put in the middle without renaming those
// after it. This list serves the kinds that have no list of their own.
constexpr Names kPairStyleNames = {
    u8"Ｃ(ＤＥ)ボックス", u8"ＡＣ(ＤＥ)ボックス", u8"ＡＢＣ(ＤＥ)ボックス",
    u8"Ａ→Ｃ(ＤＥ)流し",  u8"ＡＢ→Ｃ(ＤＥ)流し",  u8"Ａ－Ｂ １点",
    u8"Ａ→Ｃ,Ｂ→Ｄ流し",  u8"Ｃ→ＤＥ流し",        u8"全ての目"};
constexpr Names kSingleStyleNames = {u8"Ａ馬", u8"Ａ馬またはＢ馬", u8"Ａ・Ｂ両馬",
                                     u8"Ｃ(ＤＥ)群全馬", u8"Ａ・Ｂ・Ｃ(ＤＥ)群全馬"};
constexpr Names kExactaStyleNames = {
    u8"Ａ→Ｂ 1点",         u8"Ａ→Ｂ 表裏",       u8"Ａ→Ｃ(ＤＥ)流し", u8"Ｃ(ＤＥ)→Ａ流し",
    u8"ＡＢ→Ｃ(ＤＥ)流し", u8"Ｃ(ＤＥ)ボックス", u8"Ｃ→ＤＥ流し",     u8"全ての目"};
constexpr Names kTrioStyleNames = {u8"Ｃ(ＤＥ)ボックス",
                                   u8"ＡＣ(ＤＥ)ボックス",
                                   u8"ＡＢＣ(ＤＥ)ボックス",
                                   u8"ＡorＢ→Ｃ(ＤＥ)流し",
                                   u8"ＡＢ→Ｃ(ＤＥ)流し",
                                   u8"フォーメーション ＡＢＣ－ＤＥ－ＤＥ",
                                   u8"フォーメーション ＡＢ－Ｃ－ＤＥ",
                                   u8"フォーメーション Ｃ－Ｃ－ＡＢＤＥ",
                                   u8"フォーメーション ＡＢ－Ｃ(ＤＥ)－Ｃ(ＤＥ)",
                                   u8"フォーメーション ＡＢＣ－Ｄ－Ｅ",
                                   u8"フォーメーション ＡＣ－ＢＤ－Ｅ",
                                   u8"全ての目"};
constexpr Names kTrifectaStyleNames = {u8"Ｃ(ＤＥ)ボックス",
                                       u8"ＡＣ(ＤＥ)ボックス",
                                       u8"ＡＢＣ(ＤＥ)ボックス",
                                       u8"ＡorＢ→Ｃ(ＤＥ)流し",
                                       u8"Ａ→Ｂ→Ｃ(ＤＥ)流し",
                                       u8"フォーメーション ＡＢ→ＡＢＣ(ＤＥ)→ＡＢＣ(ＤＥ)",
                                       u8"フォーメーション Ｃ→ＡＤ→ＢＥ",
                                       u8"フォーメーション Ｃ→ＡＢＣ→ＡＢＣＤＥ",
                                       u8"フォーメーション Ｃ→ＣＤ→ＡＢＣＤＥ",
                                       u8"フォーメーション ＣＤ→ＣＤＥ→ＡＢＣＤＥ",
                                       u8"フォーメーション Ｃ(ＤＥ)→Ａ→Ｂ",
                                       u8"フォーメーション ＡＢ→ＡＢＣ→ＤＥ",
                                       u8"フォーメーション ＡＢＣ→ＡＢＤ→ＡＢＥ",
                                       u8"フォーメーション ＡＢＣ→ＡＢＣＤ→ＡＢＣＤＥ",
                                       u8"フォーメーション ＡＢＣ→Ｄ→Ｅ",
                                       u8"フォーメーション ＡＣ→ＢＤ→Ｅ",
                                       u8"フォーメーション Ｃ(ＤＥ)→Ｃ(ＤＥ)→ＡＢＣ(ＤＥ)",
                                       u8"フォーメーション Ｃ(ＤＥ)→ＡＢＣ(ＤＥ)→ＡＢＣ(ＤＥ)",
                                       u8"全ての目"};

// FoType chooses the list and the remainder of FoStyle by 20 the name in it. For a trifecta, style
// 83 has remainder 3 and prints "ＡorＢ→Ｃ(ＤＥ)流し". A remainder beyond the end of the list prints the
// title alone.
std::string StyleLine(const TSrSimxBet& bet) {
  const int item = bet.FoStyle % 20;
  switch (bet.FoType) {
    case kSimxWin:
    case kSimxPlace:
      return SJ(u8"  買目指定 : ") + detail::SjisFromU8(NameAt(kSingleStyleNames, item));
    case kSimxExacta:
      return SJ(u8"  軸・相手 : ") + detail::SjisFromU8(NameAt(kExactaStyleNames, item));
    case kSimxTrio:
      return SJ(u8"  軸・相手 : ") + detail::SjisFromU8(NameAt(kTrioStyleNames, item));
    case kSimxTrifecta:
      return SJ(u8"  軸・相手 : ") + detail::SjisFromU8(NameAt(kTrifectaStyleNames, item));
    default:
      return SJ(u8"  軸・相手 : ") + detail::SjisFromU8(NameAt(kPairStyleNames, item));
  }
}

}  // namespace

// Builds the lines from top to bottom: period, race conditions, bet kind, bet style, then the
// sections for the horses and groups that the style uses. Race conditions not in use are left out,
// whereas a horse or group in use but without a condition is shown as "(無し)".
std::vector<std::string> SimxReportHeader(const SimxReportPeriod& period, const TSrSimxRace& race,
                                          const TSrSimxBet& bet, const std::array<int, 5>& markSets,
                                          bool allRaces) {
  std::array<int, 5> sets = markSets;
  // A mark set outside 1..8 is read as set 1, so the marks below are named from a set in that
  // range.
  for (int& set : sets) set = set < 1 || set > 8 ? 1 : set;
  std::vector<std::string> lines;
  lines.push_back(SJ(u8"◆検索期間  ") + DateToStyleText(period.from) + SJ(u8" ～ ") +
                  DateToStyleText(period.to));
  lines.push_back(SJ(u8"◆レース選択条件"));
  // Adds a line only when something is chosen, so an unused condition leaves no bare title behind.
  auto condition = [&lines](const char8_t* title, const std::string& names) {
    if (!names.empty()) lines.push_back(detail::SjisFromU8(title) + names);
  };
  // Class and special-race choices are two separate sets that share one line, which therefore
  // appears when either has a choice.
  condition(u8"  クラス : ",
            SetNames(race.ClassSet, 1,
                     {u8"新馬", u8"未勝利", u8"未出走", u8"500万", u8"1000万", u8"1600万",
                      u8"オープン特別", u8"Ｇ３", u8"Ｇ２", u8"Ｇ１", u8"重賞"}) +
                SetNames(race.SpecialSet, 1, {u8"特別", u8"平場"}));
  std::string places;
  for (int p = 1; p <= 10; ++p) {
    if ((race.PlaceSet >> p & 1u) != 0) places += PlaceName(p) + " ";
  }
  condition(u8"  場所　 : ", places);
  std::string months;
  for (int m = 1; m <= 12; ++m) {
    if ((race.MonthSet >> m & 1u) != 0) months += ZenkakuNum2(m) + SJ(u8"月 ");
  }
  condition(u8"  月　　 : ", months);
  // The track set is counted from bit 0, unlike the sets around it, which start at bit 1.
  // MatchRaceConditions uses the same items 0, 1 and 2.
  condition(u8"  コース : ", SetNames(race.TrackSet, 0, {u8"芝", u8"ダート", u8"障害"}));
  condition(u8"  馬場　 : ", SetNames(race.BabaSet, 1, {u8"良", u8"稍重", u8"重", u8"不良"}));
  condition(u8"  天候　 : ",
            SetNames(race.TenkoSet, 1, {u8"晴れ", u8"曇り", u8"雨", u8"小雨", u8"雪", u8"小雪"}));
  condition(u8"  世代　 : ", SetNames(race.ShubetsuSet, 1,
                                      {u8"２歳限定ﾞ", u8"３歳限定", u8"３歳以上", u8"４歳以上"}));
  condition(u8"  限定　 : ", SetNames(race.GenteiSet, 1,
                                      {u8"牝馬", u8"全性", u8"牡牝", u8"混合", u8"○父", u8"特指",
                                       u8"○指", u8"国際", u8"若手", u8"市抽"}));
  condition(u8"  重量　 : ", SetNames(race.JuryoSet, 1, {u8"ﾊﾝﾃﾞ", u8"別定", u8"馬齢", u8"定量"}));
  std::string races;
  for (int r = 1; r <= 12; ++r) {
    if ((race.RaceNoSet >> r & 1u) != 0) races += StrFormat("%d", r) + "R ";
  }
  condition(u8"  Ｒ　　 : ", races);
  // Without any race mark names there is nothing to print for the chosen marks, so both mark lines
  // are left out when this list is empty.
  const std::vector<std::string> palette = RaceMarkChoices();
  if (!palette.empty() && AnyRaceMark(race.RMark1Set)) {
    lines.push_back(SJ(u8"  全R印  : ") + RaceMarkNames(race.RMark1Set, palette));
  }
  if (!palette.empty() && AnyRaceMark(race.RMark2Set)) {
    // RMark2Kind counts from 0 and is shown from 1.
    lines.push_back(SJ(u8"  R印") + StrFormat("%d", race.RMark2Kind + 1) + SJ(u8"　 : ") +
                    RaceMarkNames(race.RMark2Set, palette));
  }
  // 1000 to 5000 stands for no limit on the distance and prints nothing, as 1 to 18 does for the
  // runners below. If the default bounds change elsewhere, these tests have to follow, or the
  // header will list a limit nobody chose.
  if (race.KyoriLow != 1000 || race.KyoriHigh != 5000) {
    lines.push_back(SJ(u8"  距離　 : ") + StrFormat("%4dm", race.KyoriLow) + SJ(u8"～") +
                    StrFormat("%4dm", race.KyoriHigh));
  }
  if (race.TousuLow != 1 || race.TousuHigh != 18) {
    lines.push_back(SJ(u8"  頭数　 : ") + StrFormat("%d", race.TousuLow) + SJ(u8"～") +
                    StrFormat("%d", race.TousuHigh) + SJ(u8" 頭立"));
  }
  if (!race.CourseGroup.empty())
    lines.push_back(SJ(u8"  コースグループ : ") + CourseGroupInfo(race.CourseGroup, 1));

  lines.push_back(SJ(u8"◆馬券条件"));
  // The order is the numbering of FoType: 0 is 連勝, 1 ワイド, 2 単勝 and so on to 7 for ３連単. It is not
  // the order of kPayKinds in the race row code, which goes by the kind of a ticket.
  static constexpr Names kKinds = {u8"連勝", u8"ワイド", u8"単勝",   u8"複勝",
                                   u8"枠連", u8"馬単",   u8"３連複", u8"３連単"};
  std::string kind = SJ(u8"  馬券種別 : ") + detail::SjisFromU8(NameAt(kKinds, bet.FoType));
  // The style and the horse and group conditions are left out here, but the closing empty line is
  // still added as at the normal end.
  if (allRaces) {
    lines.push_back(kind + SJ(u8" (全検索レース)"));
    lines.emplace_back();
    return lines;
  }
  lines.push_back(kind);
  std::string style = StyleLine(bet);
  const int code = bet.FoStyle;
  // These codes are exacta styles 2, 3, 4 and 6 by their remainder of 20, the wheels. The single
  // pair, the two-way pair, the box and the full set carry no such note even if Multi is set.
  if ((code == 42 || code == 43 || code == 44 || code == 46) && bet.Multi)
    style += SJ(u8" [マルチ]");
  // Codes 83 to 97 are items 3 to 17 of the trifecta list, which leaves out the three boxes and
  // the full set. Multi3 of 0 is no multi and adds nothing, so the first name of the list only
  // holds the place of 0.
  if (code >= 83 && code <= 97 && bet.Multi3 != 0) {
    static constexpr Names kMulti3 = {u8"マルチ無し", u8"マルチ", u8"１－２着マルチ",
                                      u8"２－３着マルチ"};
    style += " [" + detail::SjisFromU8(NameAt(kMulti3, bet.Multi3)) + "]";
  }
  lines.push_back(style);
  const SimxStyle* s = FindSimxStyle(bet.FoType, bet.FoStyle);
  // How C, D and E are combined is printed only for styles that treat them as one group.
  if (s != nullptr && s->combined) {
    static constexpr Names kCombi = {u8"Ｃ馬またはＤ馬またはＥ馬",
                                     u8"Ｃ馬かつＤ馬かつＥ馬",
                                     u8"Ｃ馬のみ",
                                     u8"Ｄ馬のみ",
                                     u8"Ｅ馬のみ",
                                     u8"Ｃ馬かつ(Ｄ馬またはＥ馬)",
                                     u8"Ｃ馬または(Ｄ馬かつＥ馬)"};
    lines.push_back(SJ(u8"  Ｃ(ＤＥ) : ") + detail::SjisFromU8(NameAt(kCombi, bet.CDCombi)));
  }
  // An unknown style uses no horse and no group, so the header then ends after the style line.
  const uint8_t uses = s != nullptr ? s->uses : 0;
  if ((uses & kSimxUsesA) != 0) HorseSection(lines, bet, 0, sets[0]);
  if ((uses & kSimxUsesB) != 0) HorseSection(lines, bet, 1, sets[1]);
  // These three arrays run in step, and the mark set of group g is sets[g + 2] because places 0
  // and 1 belong to horses A and B.
  const TSimxGroup* groups[3] = {&bet.C, &bet.D, &bet.E};
  const uint8_t flags[3] = {kSimxUsesC, kSimxUsesD, kSimxUsesE};
  const char8_t* titles[3] = {u8"  【Ｃ群条件】", u8"  【Ｄ群条件】", u8"  【Ｅ群条件】"};
  for (size_t g = 0; g < 3; ++g) {
    if ((uses & flags[g]) == 0) continue;
    lines.push_back(detail::SjisFromU8(titles[g]));
    const std::string list = GroupList(*groups[g], sets[g + 2]);
    lines.push_back(list.empty() ? SJ(u8"     (無し)") : "     " + list);
  }
  lines.emplace_back();
  return lines;
}

}  // namespace zelq
