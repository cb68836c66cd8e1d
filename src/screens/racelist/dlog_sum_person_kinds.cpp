// The horse, the jockey and trainer pair, their check flags and their
// classes in the aggregation.
#include "screens/racelist/dlog_sum_person_kinds.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "app/tvlm.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_key_index.h"
#include "screens/racelist/dlog_sum_key_texts.h"
#include "screens/racelist/dlog_sum_keyed_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

namespace {

// The check flags of the jockeys (or trainers) met in one build: each code
// is looked up once.
class CheckFlags {
 public:
  explicit CheckFlags(bool trainer) : trainer_(trainer) {}
  int Of(int code) {
    auto [at, added] = flags_.try_emplace(code, 0);
    if (added) at->second = trainer_ ? Vlm().GetChokCheckFlag(code) : Vlm().GetKisiCheckFlag(code);
    return at->second;
  }

 private:
  bool trainer_;
  std::unordered_map<int, int> flags_;
};

// ---- 3 馬 ----

// The interval list with "起走レースを反映する": the starting race is a second key.
bool ByStartRace(const SumBuildInput& in) {
  return in.listMode == 6 && in.useStartRace && in.prevRuns != nullptr && in.rows != nullptr &&
         in.prevRuns->size() >= in.rows->size();
}

// The key text of kind 3 in fixed bytes: the mark, the name's first 18
// bytes, zeros, and its length in the last byte.
using UmaKeyBytes = std::array<char, 20>;
constexpr size_t kUmaKeyLength = 19;

UmaKeyBytes UmaKeyBytesOf(const OS_UD& row) {
  UmaKeyBytes b{};
  b[0] = row.OSUma.UXMark == '$' ? '$' : ' ';
  const std::string_view name = row.OSUma.UXName.view().substr(0, 18);
  std::memcpy(b.data() + 1, name.data(), name.size());
  b[kUmaKeyLength] = static_cast<char>(name.size() + 1);
  return b;
}

struct UmaKeyBytesHash {
  size_t operator()(const UmaKeyBytes& b) const {
    return std::hash<std::string_view>{}(std::string_view(b.data(), b.size()));
  }
};

void UmaKey(const SumBuildInput& in, int i, bool byStart, SumKeyedRow& k) {
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  k.key.assign(1, row.OSUma.UXMark == '$' ? '$' : ' ');
  k.key.append(row.OSUma.UXName.view().substr(0, 18));
  k.keyNum = StrToIntZ(row.OSUma.UXCode.view());
  if (byStart) {
    const OS_UD& start = (*in.prevRuns)[static_cast<size_t>(i)];
    if (start.OSStatus == kRunLoaded) k.key2 = RaceKeyToRaceId(RunRaceKey(start), start.OSMonth.str() + start.OSDay.str());
  }
}

// ---- 45 騎手 x 調教師, 81 Type:騎手x調教師 ----

void PairKey(const OS_UD& row, SumKeyedRow& k) {
  k.key.clear();
  AppendZeroPadded(k.key, static_cast<int>(row.OSKisi.KCCode), 5);
  AppendZeroPadded(k.key, static_cast<int>(row.OSChok.KCCode), 5);
}

void TypeKey(const OS_UD& row, CheckFlags& jockeys, CheckFlags& trainers, SumKeyedRow& k) {
  k.key = StrFormat("%2.2d%2.2d", jockeys.Of(row.OSKisi.KCCode), trainers.Of(row.OSChok.KCCode));
}

// ---- 58 騎手分類, 59 調教師分類 (fixed 26) ----

std::vector<std::string> KCClassCaptions() {
  std::vector<std::string> out;
  for (const char8_t* t : {u8"  美浦", u8"  栗東", u8"  地方", u8"  外国", u8"Type無し"}) out.push_back(detail::SjisFromU8(t));
  for (int n = 1; n <= 12; ++n) out.push_back(StrFormat("Type[%2.2d]", n));
  for (const char8_t* t : {u8"  初年", u8" ２年目", u8" ３年目", u8" 4～10年", u8"11～20年", u8"21年～", u8"誕生日当日",
                           u8"誕±1日内", u8"誕±1週内"}) {
    out.push_back(detail::SjisFromU8(t));
  }
  return out;
}

// The day numbers of the birthday groups, found once per birth date and per
// run day instead of two dates parsed per row (DaysBetween's reading).
class BirthdayDays {
 public:
  int Between(const FixedText<8>& birth, const OS_UD& row) {
    const int a = Birth(birth), b = RowDay(row);
    return a <= 0 || b <= 0 ? -1 : std::abs(a - b);
  }

 private:
  int Birth(const FixedText<8>& birth) {
    const std::string_view t = birth.view();
    if (t.size() != 8) return CurrentYearDayNum(t);
    uint64_t key = 0;
    std::memcpy(&key, t.data(), 8);
    if (const uint32_t* at = births_.Find(key)) return static_cast<int>(*at);
    const int n = CurrentYearDayNum(t);
    births_.Insert(key, static_cast<uint32_t>(n));
    return n;
  }
  int RowDay(const OS_UD& row) {
    if (!rowKnown_ || row.OSYear != year_ || row.OSMonth != month_ || row.OSDay != day_) {
      year_ = row.OSYear, month_ = row.OSMonth, day_ = row.OSDay;
      rowDay_ = CurrentYearDayNum(FullYearStr(row.OSYear.view()) + row.OSMonth.str() + row.OSDay.str());
      rowKnown_ = true;
    }
    return rowDay_;
  }

  SumKeyIndex<uint64_t> births_{1u << 10};
  FixedText<2> year_, month_, day_;
  int rowDay_ = 0;
  bool rowKnown_ = false;
};

void KCClassHits(bool trainer, const OS_UD& row, CheckFlags& flags, BirthdayDays& days, SumHits& hits) {
  const KCRecord& r = trainer ? row.OSChok : row.OSKisi;
  if (r.KCArea >= 1 && r.KCArea <= 4) hits.Add(r.KCArea - 1);
  const int flag = flags.Of(r.KCCode);
  if (flag >= 0 && flag <= 12) hits.Add(4 + flag);
  // Jockeys' licence years turn in March.
  const int month = StrToIntZ(row.OSMonth.view());
  const int y = FullYear(row.OSYear.view()) - r.KCLicenseYear - (!trainer && (month == 1 || month == 2) ? 1 : 0);
  if (y >= 0 && (r.KCArea == 1 || r.KCArea == 2)) {
    if (y <= 2) hits.Add(17 + y);
    else if (y <= 9) hits.Add(20);
    else if (y <= 19) hits.Add(21);
    else hits.Add(22);
  }
  const int d = days.Between(r.KCBirthDate, row);
  if (d == 0) hits.Add(23);
  if (d == 0 || d == 1) hits.Add(24);
  if (d >= 0 && d <= 7) hits.Add(25);
}

void AddHorseRun(const OS_UD& row, const SumTallyOptions& tally, HorseRunStats* stats) {
  if (stats == nullptr || RunDidNotStart(row)) return;
  stats->prize += RowSumPrize(row, tally);
  const int pos = SumPosition(row, tally);
  if (pos == 1) {
    stats->winDist += row.OSKyori;
    ++stats->wins;
  }
  if (pos == 1 || pos == 2) {
    stats->renDist += row.OSKyori;
    ++stats->ren;
  }
}

}  // namespace

bool IsPersonSumKind(int kind) { return kind == 3 || kind == 45 || kind == 58 || kind == 59 || kind == 81; }

std::optional<SumRowKeys> PersonRowKey(int kind, const SumBuildInput& in, int index) {
  const OS_UD* row = SumRowAt(in, index);
  if (row == nullptr) return std::nullopt;
  SumKeyedRow k;
  switch (kind) {
    case kSumKindHorse: UmaKey(in, index, ByStartRace(in), k); break;
    case kSumKindJockeyTrainer: PairKey(*row, k); break;
    case kSumKindJockeyTrainerType: {
      CheckFlags jockeys(false), trainers(true);
      TypeKey(*row, jockeys, trainers, k);
      break;
    }
    default: return std::nullopt;
  }
  return SumRowKeys{std::move(k.key), std::move(k.key2)};
}

std::vector<int> PersonGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  const OS_UD* row = SumRowAt(in, index);
  if (row == nullptr || (kind != 58 && kind != 59)) return {};
  CheckFlags flags(kind == 59);
  BirthdayDays days;
  SumHits hits;
  KCClassHits(kind == 59, *row, flags, days, hits);
  return hits.Sorted();
}

void SumUma(const SumBuildInput& in, SumGroups& groups, HorseRunStats* stats) {
  const bool byStart = ByStartRace(in);
  if (byStart || in.rows == nullptr) {
    WalkKeyedKind(3, in, groups, [&](int i, SumKeyedRow& k) {
      UmaKey(in, i, byStart, k);
      AddHorseRun((*in.rows)[static_cast<size_t>(i)], in.ctx.tally, stats);
      return true;
    });
    return;
  }
  // The rows of one horse key nearly always bear one name: the key number
  // finds the group, whose key text must still be the row's; otherwise the
  // key text finds it. The same groups as by the key text alone, with far
  // fewer texts hashed over tens of thousands of horses; the groups' key
  // texts are also kept in one array, so that the check reads no group.
  const std::vector<OS_UD>& rows = *in.rows;
  SumFilterContext ctx = in.ctx;
  ctx.kind = 3;
  SumKeyIndex<int32_t> byHorse(1u << 14);
  SumKeyIndex<UmaKeyBytes, UmaKeyBytesHash> byKey(1u << 14);
  std::vector<UmaKeyBytes> texts;
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    const UmaKeyBytes text = UmaKeyBytesOf(row);
    const int32_t keyNum = StrToIntZ(row.OSUma.UXCode.view());
    size_t g = groups.size();
    if (const uint32_t* h = byHorse.Find(keyNum); h != nullptr && texts[*h] == text) {
      g = *h;
    } else {
      if (const uint32_t* at = byKey.Find(text)) {
        g = *at;
      } else {
        TDLDosu& made = groups.emplace_back();
        made.key.assign(text.data(), static_cast<size_t>(text[kUmaKeyLength]));
        made.keyNum = keyNum;
        texts.push_back(text);
        byKey.Insert(text, static_cast<uint32_t>(g));
      }
      byHorse.Set(keyNum, static_cast<uint32_t>(g));
    }
    AddRowToSum(groups[g], row, ctx.tally);
    AddHorseRun(row, ctx.tally, stats);
  }
}

void SumKisiChok(const SumBuildInput& in, SumGroups& groups) {
  if (in.rows == nullptr) return;
  // Two codes of five digits give a key of ten: the pair of numbers finds its
  // group without a key text per row. A longer or negative code gives
  // another length, so its text finds it as before; no text of one kind
  // equals one of the other.
  const std::vector<OS_UD>& rows = *in.rows;
  SumFilterContext ctx = in.ctx;
  ctx.kind = 45;
  SumKeyIndex<int64_t> byPair(1u << 12);
  SumKeyIndex<std::string> byText;
  SumKeyedRow k;
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    const int jockey = static_cast<int>(row.OSKisi.KCCode), trainer = static_cast<int>(row.OSChok.KCCode);
    const bool plain = jockey >= 0 && jockey <= 99999 && trainer >= 0 && trainer <= 99999;
    const int64_t pair = static_cast<int64_t>(jockey) * 100000 + trainer;
    size_t g = groups.size();
    const uint32_t* at = nullptr;
    if (plain) {
      at = byPair.Find(pair);
    } else {
      PairKey(row, k);
      at = byText.Find(k.key);
    }
    if (at != nullptr) {
      g = *at;
    } else {
      PairKey(row, k);
      if (plain) {
        byPair.Insert(pair, static_cast<uint32_t>(g));
      } else {
        byText.Insert(k.key, static_cast<uint32_t>(g));
      }
      groups.emplace_back().key = k.key;
    }
    AddRowToSum(groups[g], row, ctx.tally);
  }
}

void SumKisiChokType(const SumBuildInput& in, SumGroups& groups) {
  CheckFlags jockeys(false), trainers(true);
  WalkKeyedKind(81, in, groups, [&](int i, SumKeyedRow& k) {
    TypeKey((*in.rows)[static_cast<size_t>(i)], jockeys, trainers, k);
    return true;
  });
}

void SumKCClass(bool trainer, const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(KCClassCaptions(), groups);
  CheckFlags flags(trainer);
  BirthdayDays days;
  WalkFixedKind(trainer ? 59 : 58, in, groups, [&](int i, SumHits& hits) {
    KCClassHits(trainer, (*in.rows)[static_cast<size_t>(i)], flags, days, hits);
  });
}

bool BuildPersonSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindHorse: SumUma(in, groups); return true;
    case kSumKindJockeyTrainer: SumKisiChok(in, groups); return true;
    case kSumKindJockeyTrainerType: SumKisiChokType(in, groups); return true;
    case kSumKindJockeyClass: SumKCClass(false, in, groups); return true;
    case kSumKindTrainerClass: SumKCClass(true, in, groups); return true;
    default: return false;
  }
}

std::array<std::string, 6> HorseGuideTexts(const HorseRunStats& stats, const SumGroups& groups) {
  std::array<std::string, 6> t;
  int64_t horses = 0, winners = 0;
  for (const TDLDosu& g : groups) {
    if (g.Runs() >= 1) ++horses;
    if (g.place[0] > 0) ++winners;
  }
  t[0] = std::to_string(horses);
  t[1] = std::to_string(winners);
  if (horses > 0) {
    t[2] = StrFormat("%5.1f%%", static_cast<double>(winners) * 100.0 / static_cast<double>(horses));
    t[3] = std::to_string(stats.prize / horses) + SJ(u8"万円");
  }
  const auto mean = [](int64_t sum, int64_t n) { return StrFormat("%6.1fm", static_cast<double>(sum) / static_cast<double>(n)); };
  if (stats.wins > 0) t[4] = mean(stats.winDist, stats.wins);
  if (stats.ren > 0) t[5] = mean(stats.renDist, stats.ren);
  return t;
}

}  // namespace zelq
