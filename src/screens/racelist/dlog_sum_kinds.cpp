// Kind captions, kind families and the grouping frame.
#include "screens/racelist/dlog_sum_kinds.h"

#include <array>
#include <initializer_list>
#include <unordered_map>
#include <utility>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_course_kinds.h"
#include "screens/racelist/dlog_sum_check_kinds.h"
#include "screens/racelist/dlog_sum_date_kinds.h"
#include "screens/racelist/dlog_sum_horse_kinds.h"
#include "screens/racelist/dlog_sum_key_index.h"
#include "screens/racelist/dlog_sum_loaded_kinds.h"
#include "screens/racelist/dlog_sum_mark_kinds.h"
#include "screens/racelist/dlog_sum_market.h"
#include "screens/racelist/dlog_sum_pace_kinds.h"
#include "screens/racelist/dlog_sum_person_kinds.h"
#include "screens/racelist/dlog_sum_prev_kinds.h"
#include "screens/racelist/dlog_sum_race_kinds.h"
#include "screens/racelist/dlog_sum_runner_kinds.h"
#include "screens/racelist/dlog_sum_word_kinds.h"

namespace zelq {

namespace {

// Holds what the summary knows of a kind by its number: a caption, membership in several sets, a
// help topic and the way to its groups. The yes-or-no questions are mostly answered by bit tables
// filled once on first use. BuildSumKindGroups is the entry for grouping: it refuses kinds that
// SumKindBuilt does not know, offers the rest to the builder of each family in turn and falls back
// to BuildByRowKey, which walks the rows with the keys of SumRowKey. Captions are found by
// position, so inserting one in the middle would shift the kinds after it.
constexpr std::array<const char8_t*, kSumKindCount> kCaptions = {
    u8"戦歴", u8"騎手", u8"調教師", u8"馬", u8"月", u8"クラス",
    u8"場所", u8"距離", u8"年齢", u8"人気", u8"脚質上り", u8"馬場状態",
    u8"コース", u8"斤量", u8"馬体重", u8"枠番", u8"馬番", u8"競走番号",
    u8"年・年月", u8"単勝オッズ", u8"頭数", u8"日次他", u8"馬主(最新/仮想)", u8"生産者",
    u8"種牡馬", u8"母父馬", u8"毛色", u8"生月", u8"印1", u8"間隔",
    u8"前入線順位", u8"前走人気", u8"前走クラス", u8"前走場所", u8"前走平地距離", u8"前走レース名",
    u8"前走騎手", u8"前走コース", u8"前走馬場状態", u8"前走斤量", u8"前印1", u8"前走脚質",
    u8"前走頭数", u8"前走着差", u8"ブリンカー他", u8"騎手 x 調教師", u8"レース名", u8"世代",
    u8"初角位置", u8"４角位置", u8"前走初角", u8"前走４角", u8"騎手乗替1", u8"騎手乗替2",
    u8"チェック種牡馬", u8"チェック母父馬", u8"チェック・ニックス", u8"チェック馬", u8"騎手分類", u8"調教師分類",
    u8"コース区分", u8"Ｒ印１", u8"指数値", u8"指数順", u8"指数差", u8"指数範囲",
    u8"３角位置", u8"前走３角", u8"前走個別レース", u8"キャリア", u8"ﾁｪｯｸ種牡馬色", u8"ﾁｪｯｸ母父馬色",
    u8"印2", u8"印3", u8"前印2", u8"前印3", u8"チェック色・ニックス", u8"取引価格",
    u8"取引市場(最終)", u8"前Ｒ印１", u8"PCI3", u8"Type:騎手x調教師", u8"複勝配当", u8"単勝配当",
    u8"RPCI", u8"開催", u8"前枠", u8"前馬番", u8"上3F時差", u8"馬主(レース時)",
    u8"ワーク1", u8"ワーク2", u8"週別履歴", u8"日別履歴", u8"ﾜｰｸ1順", u8"ﾜｰｸ2順",
    u8"前走PCI3", u8"前走RPCI", u8"年月累積", u8"週別累積", u8"日別累積", u8"印4",
    u8"印5", u8"印6", u8"印7", u8"印8", u8"前印4", u8"前印5",
    u8"前印6", u8"前印7", u8"前印8", u8"Ｒ印２", u8"Ｒ印３", u8"前Ｒ印２",
    u8"前Ｒ印３", u8"チェック馬主", u8"チェック馬主(レース時)", u8"コースグループ名", u8"ワーク1xワーク2", u8"前走コースグループ名",
    u8"指時１・オッズ", u8"指時２・オッズ", u8"指時３・オッズ", u8"指時４・オッズ", u8"指時１・人気", u8"指時２・人気",
    u8"指時３・人気", u8"指時４・人気", u8"複下限オッズ", u8"複勝人気", u8"指時１・複人", u8"指時２・複人",
    u8"指時３・複人", u8"指時４・複人", u8"指時1･複下ｵｯｽﾞ", u8"指時2･複下ｵｯｽﾞ", u8"指時3･複下ｵｯｽﾞ", u8"指時4･複下ｵｯｽﾞ",
    u8"人気推移", u8"複勝・人気推移", u8"前確定着順", u8"ワーク2xワーク1", u8"２角位置", u8"前走２角",
    u8"個別レース", u8"前走馬体重", u8"チェック生産者", u8"結果コメント", u8"予想コメント", u8"レースコメント",
    u8"KOLコメント", u8"KOLメモ", u8"チェック馬コメント", u8"ワーク１", u8"ワーク２", u8"産地",
};

// A set of kinds as a bit table, from single kinds and ranges {lo, hi}.
struct KindSet {
  // Indexed by kind number, with false for kinds that no range names.
  std::array<bool, kSumKindCount> in{};
  KindSet(std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [lo, hi] : ranges) {
      // Both ends count, so {1, 3} sets 1, 2 and 3, and {12, 12} sets 12 alone. The ranges must
      // stay within 0 to kSumKindCount - 1.
      for (int k = lo; k <= hi; ++k) in[k] = true;
    }
  }
  // The range tests come before the array access, so any number may be asked about; those outside
  // the table give false.
  bool Has(int kind) const { return kind >= 0 && kind < kSumKindCount && in[kind]; }
};

const KindSet& OpenKinds() {
  static const KindSet s{{1, 3},     {12, 12},   {22, 27},   {35, 37},   {45, 47},   {52, 57},
                         {60, 61},   {68, 68},   {70, 71},   {76, 76},   {78, 79},   {81, 81},
                         {85, 85},   {89, 91},   {111, 116}, {118, 118}, {141, 141}, {144, 144},
                         {146, 146}, {155, 155}};
  return s;
}

const KindSet& HorseDataKinds() {
  static const KindSet s{{22, 27}, {54, 56}, {70, 71}, {76, 78}, {115, 115}, {146, 146}, {155, 155}};
  return s;
}

// Also the base of SumKindShowsPrevTrack, so a kind added here changes both answers.
const KindSet& PrevRunKinds() {
  static const KindSet s{{29, 43},   {50, 53},   {67, 68},   {74, 75},   {79, 79},   {86, 87},
                         {96, 97},   {106, 110}, {113, 114}, {119, 119}, {140, 140}, {143, 143},
                         {145, 145}};
  return s;
}

const KindSet& DragKinds() {
  static const KindSet s{{1, 3}, {22, 25}, {36, 36}, {77, 77}};
  return s;
}

// Pads with zeros to at least five digits: 123 becomes "00123". A longer code keeps all its
// digits, so different codes do not share a key.
std::string CodeKey(int32_t code) { return StrFormat("%5.5d", static_cast<int>(code)); }

// Frame of an on-demand kind keyed by the row alone: one group per key, in
// the order of the first rows met; then the minimum race count, which the
// engine applies to every open kind.
void BuildByRowKey(int kind, const SumBuildInput& in, SumGroups& groups) {
  const std::vector<OS_UD>& rows = *in.rows;
  // The context is copied because the input is const and the filter has to see the kind being
  // built.
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  SumKeyIndex<std::string> index;
  // The last row is part of the range, and the second test ends the walk at the end of the table
  // when the range reaches past it.
  for (int i = in.first; i <= in.last && i < static_cast<int>(rows.size()); ++i) {
    const OS_UD& row = rows[i];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    std::optional<std::string> key = SumRowKey(kind, row);
    // A row without a key joins no group.
    if (!key) continue;
    // The same answer as FindSumGroup, without a walk of the groups per row.
    size_t g = groups.size();
    // The index knows only the groups made in this walk, so the group list is expected to arrive
    // empty.
    if (const uint32_t* at = index.Find(*key)) {
      g = *at;
    } else {
      // The index takes a copy of the key and has to do so before the text is moved into the group
      // below.
      index.Insert(*key, static_cast<uint32_t>(g));
      groups.emplace_back();
      groups.back().key = std::move(*key);
    }
    // The group is reached by number, as adding a group may move the vector's elements and leave
    // an older reference dangling.
    AddRowToSum(groups[g], row, ctx.tally);
  }
}

}  // namespace

std::string_view SumKindCaption(int kind) {
  // The captions are converted once and kept for the life of the program, so the returned view
  // stays valid.
  static const std::array<std::string, kSumKindCount> texts = [] {
    std::array<std::string, kSumKindCount> t;
    for (int i = 0; i < kSumKindCount; ++i) t[i] = detail::SjisFromU8(kCaptions[i]);
    return t;
  }();
  // A number outside the table gives an empty caption.
  if (kind < 0 || kind >= kSumKindCount) return {};
  return texts[kind];
}

bool IsOpenSumKind(int kind) { return OpenKinds().Has(kind); }
bool SumKindNeedsHorseData(int kind) { return HorseDataKinds().Has(kind); }
bool SumKindNeedsPrevRuns(int kind) { return PrevRunKinds().Has(kind); }
// Kind 44 is the one addition: it shows the previous track without being among the kinds that need
// previous runs.
bool SumKindShowsPrevTrack(int kind) { return kind == 44 || PrevRunKinds().Has(kind); }
bool SumKindDragsName(int kind) { return DragKinds().Has(kind); }

// Gives the help topic number, or 0 when there is none. Most kinds follow the rule 24001 + kind
// near the end; the steps before it pick out kinds that share a topic, so they have to come first.
// Kind 121, for example, gives 24121 and not 24122.
int SumHelpTopic(int kind) {
  if ((kind >= 120 && kind <= 123) || (kind >= 134 && kind <= 137)) return 24121;
  if ((kind >= 124 && kind <= 127) || (kind >= 130 && kind <= 133)) return 24125;
  if (kind == 138 || kind == 139) return 24139;
  if (kind >= 147 && kind <= 154) return 24126;
  // Kinds that share the topic of another.
  switch (kind) {
    // Kinds in this switch are renumbered, not answered: these two become 28 and leave through the
    // general rule as 24029.
    case kSumKindHorseMark2: case kSumKindHorseMark3: kind = 28; break;
    case kSumKindPrevHorseMark2: case kSumKindPrevHorseMark3: kind = 40; break;
    case kSumKindWork2: kind = 90; break;
    case kSumKindMonthCumulative: kind = 18; break;
    case kSumKindWeekCumulative: kind = 92; break;
    case kSumKindDayCumulative: kind = 93; break;
    case kSumKindPrevKakutei: kind = 30; break;
    case kSumKindWork2ByWork1: kind = 118; break;
    default: break;
  }
  // Kinds 1 and 2 share a topic, so 3 gets 24003 and the general rule starts with 4, which gives
  // 24005.
  if (kind == 1 || kind == 2) return 24002;
  if (kind == 3) return 24003;
  if (kind >= 4 && kind < kSumKindCount) return 24001 + kind;
  return 0;
}

// Has to cover each family that BuildSumKindGroups tries, since a kind refused here does not get
// as far as the builders.
bool SumKindBuilt(int kind) {
  return kind == 1 || kind == 2 || IsMarketSumKind(kind) || IsRunnerSumKind(kind) || IsPaceSumKind(kind) ||
         IsRaceAttrSumKind(kind) || IsDateSumKind(kind) || IsPersonSumKind(kind) || IsCourseSumKind(kind) ||
         IsPrevRunSumKind(kind) || IsHorseSumKind(kind) || IsCheckSumKind(kind) || IsMarkSumKind(kind) ||
         IsLoadedSumKind(kind) || IsWordSumKind(kind);
}

// Gives a key only for kinds that can be grouped by a code in the row itself. For other kinds the
// result is empty, and BuildByRowKey then skips the row.
std::optional<std::string> SumRowKey(int kind, const OS_UD& row) {
  switch (kind) {
    case kSumKindJockey: return CodeKey(row.OSKisi.KCCode);
    case kSumKindTrainer: return CodeKey(row.OSChok.KCCode);
    default: return std::nullopt;
  }
}

bool BuildSumKindGroups(int kind, const SumBuildInput& in, SumGroups& groups) {
  // Returning false here leaves the groups untouched. The null test also covers BuildByRowKey,
  // which reads the rows without a test of its own.
  if (!SumKindBuilt(kind) || in.rows == nullptr) return false;
  // The first builder to return true ends the chain, so at most one of them reports the kind as
  // done.
  if (BuildMarketSumKind(kind, in, groups)) return true;
  if (BuildRunnerSumKind(kind, in, groups)) return true;
  if (BuildPaceSumKind(kind, in, groups)) return true;
  if (BuildRaceAttrSumKind(kind, in, groups)) return true;
  if (BuildDateSumKind(kind, in, groups)) return true;
  if (BuildPersonSumKind(kind, in, groups)) return true;
  if (BuildCourseSumKind(kind, in, groups)) return true;
  if (BuildPrevRunSumKind(kind, in, groups)) return true;
  if (BuildHorseSumKind(kind, in, groups)) return true;
  if (BuildCheckSumKind(kind, in, groups)) return true;
  if (BuildMarkSumKind(kind, in, groups)) return true;
  if (BuildLoadedSumKind(kind, in, groups)) return true;
  if (BuildWordSumKind(kind, in, groups)) return true;
  // Reached when every family has declined the kind, which leaves the kinds keyed by SumRowKey.
  BuildByRowKey(kind, in, groups);
  return true;
}

// Walks the groups from the front and returns the position of the first match, or -1. The cost
// grows with the number of groups, which is why BuildByRowKey keeps an index instead.
int FindSumGroup(const SumGroups& groups, std::string_view key) {
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

// Both texts must match, so groups that share the first key but differ in the second stay apart.
int FindSumGroupByKeys(const SumGroups& groups, std::string_view key, std::string_view key2) {
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].key == key && groups[i].key2 == key2) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace zelq
