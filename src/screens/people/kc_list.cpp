// The list's state: opening, the filters, sorting, marks and the status line.
#include "screens/people/kc_list.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/jockey_trainer_choosers.h"
#include "app/tvlm.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "screens/people/kc_list_columns.h"
#include "screens/people/kc_output.h"
#include "screens/people/kc_people_settings.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

// The first kana of each initial filter row (half-width katakana).
const char8_t* const kKanaRows[8] = {u8"ｱｲｳｴｵ", u8"ｶｷｸｹｺ", u8"ｻｼｽｾｿ", u8"ﾀﾁﾂﾃﾄ",
                                     u8"ﾅﾆﾇﾈﾉ", u8"ﾊﾋﾌﾍﾎ", u8"ﾏﾐﾑﾒﾓ", u8"ﾔﾕﾖﾗﾘﾙﾚﾛﾜ"};

// The default case keeps active people and also retired ones with at least one start this year,
// whose results still count for the season.
bool PassesActive(const KCRecord& r, int filter) {
  switch (filter) {
    case kKCActive: return !KCRetired(r);
    case kKCRetiredOnly: return KCRetired(r);
    case kKCAll: return true;
    default: return !KCRetired(r) || KCStarts(r.KCThisYear) > 0;
  }
}

// The "%5.5d" codes of a codes text: the digits of each line in groups of five.
std::vector<int> CodesOf(std::string_view codes) {
  // Digits are gathered until another character comes, then cut into fives: "0066601234" gives 666
  // and 1234, as does "00666,01234". A remainder of fewer than five digits is dropped.
  std::vector<int> out;
  std::string digits;
  const auto flush = [&] {
    for (size_t i = 0; i + 5 <= digits.size(); i += 5) out.push_back(StrToIntZ(digits.substr(i, 5)));
    digits.clear();
  };
  for (const char c : codes) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else {
      flush();
    }
  }
  flush();
  return out;
}

}  // namespace

// Any kind other than 0 is taken as trainer. With the this-year-first setting the list opens on
// that column in descending order, otherwise by name ascending.
KCList::KCList(int kind, bool chooser) : kind_(kind == 0 ? 0 : 1), chooser_(chooser) {
  const bool thisYearFirst = PeopleSettings().On(kc_flag::kThisYearFirst);
  sortKey = thisYearFirst ? kc_col::kThisYear : kc_col::kName;
  descending = thisYearFirst;
  image = kind_ == 0 ? 2 : 7;
  title = CKListTitle(kind_, {}, {});
  // `items` is a reference, so the completed item string goes back into the shared people
  // settings.
  std::string& items = PeopleSettings().OutFieldFlag1;
  items = CompleteKCOutputItems(items);
}

// The table belongs to TVLM and not to the list, so marks set through it outlive this object and
// are seen by others that use the table.
KCList::Table& KCList::table() const { return kind_ == 0 ? Vlm().KisiTable : Vlm().ChokTable; }

void KCList::Opened() {
  image = kind_ == 0 ? 2 : 7;
  daysRate = MeetingDaysText(MeetingDaysThisYear());
}

void KCList::OpenList() {
  Opened();
  title = CKListTitle(kind_, {}, {});
  RebuildVisible();
  ClearAllMarks();
}

// Shows the people in `codes` by marking them and turning on markOnly. A caption takes precedence
// over the name for the title.
void KCList::OpenSearch(std::string_view codes, std::string_view name, std::string_view caption) {
  Opened();
  const bool named = !TrimView(name).empty();
  if (!caption.empty()) {
    title = std::string(caption);
  } else if (named) {
    title = (kind_ == 0 ? SJ(u8"騎手検索 [") : SJ(u8"調教師検索 [")) + std::string(name) + "]";
  } else {
    title = CKListTitle(kind_, {}, {});
  }
  // A jockey looked for by name may have retired since.
  if (named && kind_ == 0) activeFilter = kKCAll;
  RebuildVisible();
  const std::vector<int> wanted = CodesOf(codes);
  for (KCRecord& r : table()) {
    const bool found = std::find(wanted.begin(), wanted.end(), r.KCCode) != wanted.end();
    // Sets or clears the mark on every entry, so marks from earlier use do not mix with the
    // result. This must come before ApplyFilters, which reads the marks.
    r.KCFlags = static_cast<uint8_t>(found ? r.KCFlags | kKCFlagListMark : r.KCFlags & ~kKCFlagListMark);
  }
  markOnly = true;
  ApplyFilters();
}

void KCList::OpenCommentList() {
  Opened();
  title = CKListTitle(kind_, {}, {});
  RebuildVisible();
  ClearAllMarks();
  activeFilter = kKCAll;
  nameFilter = kKCFilterComment;
  ApplyFilters();
  tab = kKCTabComment;
}

// Applies only the active and area filters; name, check and mark filters belong to ApplyFilters.
// The result holds table indexes in ascending key order, and RowToIndex handles the direction.
void KCList::RebuildVisible() {
  visible_.clear();
  const Table& t = table();
  for (size_t i = 0; i < t.size(); ++i) {
    const KCRecord& r = t[i];
    if (r.KCRecNo < 0 || !PassesActive(r, activeFilter)) continue;
    // Area n is bit n - 1: areaSet 5 (1 + 4) shows areas 1 and 3. Zero means no limit, but once a
    // bit is set, entries outside areas 1 to 4 are hidden too.
    if (areaSet != 0 && (r.KCArea < 1 || r.KCArea > 4 || (areaSet & (1 << (r.KCArea - 1))) == 0)) continue;
    visible_.push_back(static_cast<int>(i));
  }
  if (!visible_.empty() && sortKey >= 0) SortVisible(sortKey);
}

// Starts again from the table, so loosening a filter brings rows back. Rows are only dropped from
// the sorted list, so no second sort is needed.
void KCList::ApplyFilters() {
  RebuildVisible();
  std::vector<int> kept;
  const Table& t = table();
  for (const int i : visible_) {
    const KCRecord& r = t[static_cast<size_t>(i)];
    if (!PassesName(r)) continue;
    if (checkFilter > 0) {
      const int type = kind_ == 0 ? Vlm().GetKisiCheckFlag(r.KCCode) : Vlm().GetChokCheckFlag(r.KCCode);
      if (type != checkFilter) continue;
    }
    if (markOnly && !IsMarked(r)) continue;
    kept.push_back(i);
  }
  visible_ = std::move(kept);
}

bool KCList::PassesName(const KCRecord& r) const {
  const TVLM& v = Vlm();
  if (nameFilter >= kKCFilterKanaFirst && nameFilter <= kKCFilterKanaLast) {
    if (r.KCKana.empty()) return false;
    const std::string row = detail::SjisFromU8(kKanaRows[nameFilter - kKCFilterKanaFirst]);
    // Half-width katakana take one byte each in Shift_JIS, so comparing the first byte of the name
    // with the row's bytes is enough. An empty kana was turned away above.
    return row.find(r.KCKana[0]) != std::string::npos;
  }
  if (nameFilter >= kKCFilterYearsFirst && nameFilter <= kKCFilterYearsLast) {
    // The licence year counts as the first year: a 2022 licence in 2024 gives 3 and matches the
    // third years filter, kKCFilterYearsFirst + 2.
    return KCCentral(r) && v.CurYear - r.KCLicenseYear + 1 == nameFilter - kKCFilterYearsFirst + 1;
  }
  switch (nameFilter) {
    // True when the count is within ten of the next hundred: 294 passes, 300 does not.
    case kKCFilterReach: return r.KCCareer[0] % 100 >= 90;
    case kKCFilterBirthday: {
      // The birthday in today's year, without a wrap over the turn of the year.
      if (r.KCBirthDate.size() < 8 || v.Today.size() < 8) return false;
      // Joins this year's two digits with the month and day of birth: on 20240510 a birth date of
      // 19790514 becomes "240514", 4 days away and within the 7 allowed on either side.
      const int birthday = DateNumYymmdd(v.Today.substr(2, 2) + r.KCBirthDate.str().substr(4, 4));
      return birthday > 0 && std::abs(birthday - v.TodayNum) <= 7;
    }
    case kKCFilterComment: return !TrimView(Comment(r)).empty();
    case kKCFilterWomen: return (r.KCFlags & kKCFlagFemale) != 0;
    default: return true;
  }
}

std::string KCList::Comment(const KCRecord& r) const {
  std::string text;
  GetKisiChokComment(kind_, r.KCCode, &text);
  return text;
}

// Builds each key once before sorting, as a key may need a comment or stable lookup. The order is
// ascending whatever `descending` says.
void KCList::SortVisible(int id) {
  const Table& t = table();
  std::vector<std::pair<std::string, int>> keys;
  keys.reserve(visible_.size());
  for (const int i : visible_) {
    KCRecord& r = table()[static_cast<size_t>(i)];
    KCSortContext ctx;
    ctx.kind = kind_;
    // ctx.stable points at this local copy, which has to live until KCSortKey has run.
    KCRecord stable;
    if (id == kc_col::kComment) ctx.comment = Comment(r);
    if ((id == kc_col::kStable || id == kc_col::kLicence) && kind_ == 0) {
      LoadStableInfo(r);
      if (r.KCTrainerCode > 0) {
        stable = Vlm().GetChok(r.KCTrainerCode);
        ctx.stable = &stable;
      }
    }
    keys.emplace_back(KCSortKey(id, t[static_cast<size_t>(i)], ctx), i);
  }
  // Rows with equal keys keep their former order: table order after RebuildVisible, or the
  // previous column's order when called from SortByColumn.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return CompareTextCI(a.first, b.first) < 0; });
  for (size_t n = 0; n < keys.size(); ++n) visible_[n] = keys[n].second;
}

void KCList::SortByColumn(int id) {
  if (visible_.empty() || id < 0 || id >= kKCColumnCount) return;
  // A second click on the same column turns the direction round; a new column starts with its own
  // default direction.
  descending = id == sortKey ? !descending : KCColumnDescending(id);
  sortKey = id;
  SortVisible(id);
}

void KCList::SetAreaButton(int button, bool down) {
  if (button < 0 || button >= kKCAreaButtons) return;
  areaSet = down ? areaSet | (1 << button) : areaSet & ~(1 << button);
  ApplyFilters();
}

// Rows count from 1. Descending order is read from the end of the ascending list: of 5 rows, row 1
// is position 4 and row 5 position 0. A row outside the list gives -1, which RowEntry turns into
// nullptr.
int KCList::RowToIndex(int row) const {
  const int n = RowCount();
  if (row < 1 || row > n) return -1;
  return visible_[static_cast<size_t>(descending ? n - row : row - 1)];
}

KCRecord* KCList::RowEntry(int row) {
  const int i = RowToIndex(row);
  return i < 0 ? nullptr : &table()[static_cast<size_t>(i)];
}

std::vector<int> KCList::ColumnMap() const { return KCColumnMap(tab, kind_, Shared().DeveloperMode); }

// Counts the whole table, hidden entries included, so the number can exceed the rows shown. A
// chooser reports 0 whatever marks the shared table holds.
int KCList::MarkedCount() const {
  if (chooser_) return 0;
  return static_cast<int>(std::count_if(table().begin(), table().end(), [](const KCRecord& r) { return IsMarked(r); }));
}

void KCList::FlipMark(int row) {
  if (KCRecord* r = RowEntry(row)) r->KCFlags ^= kKCFlagListMark;
}

void KCList::ClearAllMarks() {
  for (KCRecord& r : table()) r.KCFlags &= static_cast<uint8_t>(~kKCFlagListMark);
}

// Entries hidden by a filter keep their marks. The row list is not rebuilt here, so with markOnly
// on, unmarked rows stay until ApplyFilters runs.
void KCList::MarkVisible(KCMarkOp op) {
  for (const int i : visible_) {
    uint8_t& f = table()[static_cast<size_t>(i)].KCFlags;
    if (op == KCMarkOp::kSet) f |= kKCFlagListMark;
    if (op == KCMarkOp::kClear) f &= static_cast<uint8_t>(~kKCFlagListMark);
    if (op == KCMarkOp::kFlip) f ^= kKCFlagListMark;
  }
}

// The given row is included both ways: of 10 rows, row 4 covers 4 to 10 with `below` and 1 to 4
// without. The limits keep r within the list, because RowEntry's result is used without a null
// test.
void KCList::MarkRows(int row, bool below, bool set) {
  const int first = below ? std::max(1, row) : 1;
  const int last = below ? RowCount() : std::min(row, RowCount());
  for (int r = first; r <= last; ++r) {
    uint8_t& f = RowEntry(r)->KCFlags;
    f = static_cast<uint8_t>(set ? f | kKCFlagListMark : f & ~kKCFlagListMark);
  }
}

// Only adds marks; visible rows without a comment keep the mark they had.
void KCList::MarkCommented() {
  for (const int i : visible_) {
    KCRecord& r = table()[static_cast<size_t>(i)];
    if (!TrimView(Comment(r)).empty()) r.KCFlags |= kKCFlagListMark;
  }
}

std::string KCList::StatusLeft() const {
  return SJ(u8" 選択 ") + std::to_string(RowCount()) + SJ(u8" 件 / 全 ") + std::to_string(TableCount()) +
         SJ(u8" 件 (マーク ") + std::to_string(MarkedCount()) + SJ(u8" 件)");
}

std::string KCList::StatusRight() const {
  std::string s;
  // The sort text is left out for an empty list or a negative sortKey, while the fixed hint is
  // always appended.
  if (!visible_.empty() && sortKey >= 0) {
    s = SJ(u8" ソート状態:") + KCColumnStatusName(sortKey, KCTallyBase()) + SJ(u8"・") +
        (descending ? SJ(u8"降順") : SJ(u8"昇順"));
  }
  return s + SJ(u8"     ◆上段項目名をクリックするとソートできます　◆成績は全て中央競馬のみのものです");
}

}  // namespace zelq
