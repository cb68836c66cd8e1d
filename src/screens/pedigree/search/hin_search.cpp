// The pedigree search's rows, its file reading and its searches.
#include "screens/pedigree/search/hin_search.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/file_info.h"
#include "foundation/horse_codes.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/kana_match.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/search/hin_files.h"
#include "store/hanshoku_master.h"
#include "store/ketto_corrections.h"

namespace zelq {
namespace {

// Fills HinSearch::Rows from breeding-horse records and the broodmare name index. A word search
// folds the typed text, clears the list, adds the matching rows and sorts them by name; a parent
// search compares one parent number in ten record files and leaves the rows in file order. Both
// routes end in AddFromRecord or AddFromNameIndex, which turn stored bytes into a THinData. The
// opener methods set the caption, hide the guide, run one of these searches and report an empty
// result. The parent searches need the file sizes measured beforehand, and several scans share
// buffer_, so a record view lasts only until the next read.
constexpr size_t kHinOriginSize = 20;
constexpr int kHinSortName = 1;

std::string HinTrimmed(std::string_view s) { return std::string(TrimBlanks(s)); }

// Whether the record passes the sire word w (with its date limit).
bool SireWordAccepts(const HinSireWord& w, std::string_view record) {
  // The starred words compared here are the spellings that ParseHinSireWord produces, so the two
  // functions must change together.
  const jv::HnView hn(record);
  const std::string& word = w.word;
  if (word == SJ(u8"*輸入馬")) return hn.Int(jv::Hn::ImportYear) > 0;
  // The first two characters are skipped and the rest must be above 0, the same test as
  // THinData::HasKettoNo.
  if (word == SJ(u8"*血統")) return StrToIntZ(hn.Text(jv::Hn::KettoNum).substr(2)) > 0;
  const std::string& origin = SJ(u8"*産地 ");
  if (word.starts_with(origin)) {
    // The origin must equal the typed place as a whole; a partial place name finds nothing, unlike
    // the horse name below, which matches by its beginning.
    return HinMatchKey(hn.Text(jv::Hn::SanchiName), kHinOriginSize) ==
           HinTrimmed(word.substr(origin.size()));
  }
  const std::string& coat = SJ(u8"*毛色 ");
  if (word.starts_with(coat)) {
    return CoatColorName(static_cast<uint8_t>(hn.Int(jv::Hn::KeiroCD))) ==
           HinTrimmed(word.substr(coat.size()));
  }
  const std::string_view name = hn.Text(jv::Hn::Bamei);
  // "*" takes any name, while the other two look only at the first character: one byte for a
  // letter, two bytes for a katakana character.
  bool accepted =
      word == "*" || (word == "*A-Z" && !name.empty() && IsAsciiLetter(name[0])) ||
      (word == "*KANA" && name.size() >= 2 &&
       IsKatakanaChar(static_cast<unsigned char>(name[0]), static_cast<unsigned char>(name[1])));
  if (!accepted) accepted = HinMatchKey(name).starts_with(word);
  // Both sides are yyyymmdd text, so comparing bytes compares dates, and a record made on the
  // limit day itself passes. The four word forms above return before this point, so the limit
  // applies to names, "*", "*A-Z" and "*KANA".
  if (accepted && !w.dateLimit.empty())
    accepted = hn.Text(jv::Hn::MakeDate) >= std::string_view(w.dateLimit);
  return accepted;
}

// The shown rows after a word search: sorted by name, or the message.
int FinishWordSearch(HinSearch& s, const char8_t* none) {
  if (s.count() == 0) {
    Vlm().messenger().Show(detail::SjisFromU8(none));
  } else {
    // BeginWordSearch has already set SortColumn to the name, and SortByColumn on an unchanged
    // column would only flip the direction. ResortResults forces a real sort.
    s.ResortResults();
  }
  return s.count();
}

}  // namespace

HinProgress::HinProgress(int total, bool show) : on_(show) {
  if (on_) divisor_ = Vlm().BeginProgress(total);
}

void HinProgress::Step(int position) const {
  // BeginProgress hands back the divisor that scales positions, so callers pass plain counts of
  // files or entries.
  if (on_) Vlm().SetProgressPosition(position / divisor_);
}

HinProgress::~HinProgress() {
  if (on_) Vlm().EndProgress();
}

bool THinData::HasKettoNo() const {
  // The length test comes first, so a short or empty number counts as no number and the digits
  // after the first two are read only when all eight are there.
  return kettoNo.size() >= 10 && StrToIntZ(std::string_view(kettoNo).substr(2, 8)) > 0;
}

std::string HinMatchKey(std::string_view text, size_t limit) {
  // Blanks are removed before the key is cut to its limit, so they do not use up any of it.
  return MakeKanaMatchKey(StripSpaces(text, text.size()), limit);
}

std::string HinDaysBefore(int year, int month, int day, int steps) {
  std::string date = StrFormat("%4.4d%2.2d%2.2d", year, month, day);
  // Stepping one day at a time leaves month ends and leap years to PrevDayYyyymmdd: one step from
  // 20240301 gives 20240229.
  for (int i = 0; i < steps; ++i) date = PrevDayYyyymmdd(date);
  return date;
}

std::string HinYearBefore(int year, int month, int day) {
  // The day is not checked against the calendar. 29 February 2024 gives "20230229", which still
  // works as a limit because it is only compared as text and sorts between 20230228 and 20230301.
  return StrFormat("%4.4d%2.2d%2.2d", year - 1, month, day);
}

// The typed text is folded first, so the heads below are tested on a key without blanks. Text that
// matches no head stays as it is and is searched as the beginning of a name.
HinSireWord ParseHinSireWord(std::string_view typed, int year, int month, int day) {
  HinSireWord w{HinMatchKey(typed), {}};
  std::string& word = w.word;
  const auto rest = [&](size_t from) {
    return from >= word.size() ? std::string() : HinTrimmed(word.substr(from));
  };
  const auto starts = [&](const std::string& head) { return word.starts_with(head); };
  // A name may follow the head: "*NEWABC" searches names beginning with ABC among records made in
  // the last 61 days, while "*NEW" alone becomes "*", any name. *YEAR works the same way.
  if (starts("*NEW")) {
    const std::string r = rest(4);
    w.dateLimit = HinDaysBefore(year, month, day, 61);
    word = r.empty() ? "*" : r;
  } else if (starts("*WEEK")) {
    // The number of weeks is held to 1..100, so "*WEEK2" goes back 7 * 2 + 1 = 15 days and
    // "*WEEK500" counts as 100 weeks. Text after the number is not used as a name.
    const int weeks = std::clamp(StrToIntZ(rest(5)), 1, 100);
    w.dateLimit = HinDaysBefore(year, month, day, 7 * weeks + 1);
    word = "*";
  } else if (starts("*YEAR")) {
    const std::string r = rest(5);
    w.dateLimit = HinYearBefore(year, month, day);
    word = r.empty() ? "*" : r;
  } else if (starts(SJ(u8"*英字")) || starts("*EIJI") || starts("*ALPH")) {
    // From here on several spellings are reduced to the one word SireWordAccepts knows, without a
    // date limit. For letters, kana, pedigree and import, whatever follows the head is dropped.
    word = "*A-Z";
  } else if (starts(SJ(u8"*仮名")) || starts(SJ(u8"*カナ"))) {
    word = "*KANA";
  } else if (starts("*KETTO") || starts(SJ(u8"*血統"))) {
    word = SJ(u8"*血統");
  } else if (starts(SJ(u8"*輸入")) || starts("*YUNY")) {
    word = SJ(u8"*輸入馬");
  } else if (starts(SJ(u8"*産地"))) {
    // The offset counts bytes: the star is one and each of the two Shift-JIS characters is two,
    // which makes 5. The blank put back after the head belongs to the form SireWordAccepts looks
    // for.
    word = SJ(u8"*産地 ") + rest(5);
  } else if (starts("*SANCHI")) {
    word = SJ(u8"*産地 ") + rest(7);
  } else if (starts(SJ(u8"*毛色"))) {
    word = SJ(u8"*毛色 ") + rest(5);
  }
  return w;
}

bool THinData::OnPath(int32_t n) const {
  return n == number || std::find(path.begin(), path.end(), n) != path.end();
}

std::vector<int32_t> THinData::ChildPath() const {
  std::vector<int32_t> p = path;
  p.push_back(number);
  return p;
}

std::string HinChildLabel(const THinData& from) {
  // The new character goes in front, so the label reads from the row back to its root. A child of
  // a mare labelled 父 gets 母父, four bytes, which Depth() counts as 2.
  return (from.kind == 2 ? SJ(u8"母") : SJ(u8"父")) + from.relation;
}

std::string HinSearch::CountText() const {
  return SJ(u8"該当馬頭数 ") + std::to_string(count()) + SJ(u8" 頭");
}

void HinSearch::MeasureSireFiles() { MaxSireFileSize = LargestHinFile(1); }
void HinSearch::MeasureMareFiles() { MaxMareFileSize = LargestHinFile(2); }

int HinSearch::RowToIndex(int row) const {
  if (row < 1 || row > count()) return -1;
  // Rows stay in ascending order and only the view is turned round: with 5 rows in descending
  // order, grid row 1 is index 4 and grid row 5 is index 0.
  return Ascending ? row - 1 : count() - row;
}

THinData* HinSearch::RowAt(int row) {
  const int i = RowToIndex(row);
  // The pointer leads into Rows, so adding, clearing or sorting rows makes it invalid.
  return i < 0 ? nullptr : &Rows[static_cast<size_t>(i)];
}

int HinSearch::IndexOfCode(int number) const {
  for (int i = 0; i < count(); ++i) {
    if (Rows[static_cast<size_t>(i)].number == number) return i;
  }
  return -1;
}

void HinSearch::ClearResults() {
  Rows.clear();
  ResetExpansion();
}

// Appends one row without looking for duplicates; callers that must not list a horse twice ask
// IndexOfCode first. A record shorter than kHnTextSize is dropped silently, so callers that need
// to know compare count(). The row owns its texts, so the record's buffer may be reused
// afterwards.
void HinSearch::AddFromRecord(std::string_view record, std::string_view label) {
  if (record.size() < static_cast<size_t>(kHnTextSize)) return;
  const jv::HnView hn(record);
  THinData row;
  row.name = ZenkakuFieldText(hn.Text(jv::Hn::Bamei), kHnNameSize);
  row.number = hn.Int(jv::Hn::HansyokuNum);
  row.kind = static_cast<uint8_t>(hn.Int(jv::Hn::SexCD));
  row.relation = std::string(label);
  Rows.push_back(std::move(row));
  THinData& added = Rows.back();
  FillHinDetails(added, record);
}

// Builds a row from an index entry, which gives number, name and record position, then reads the
// horse's own record for the rest. If that read fails, the row stays in the list with just what
// the entry gave.
void HinSearch::AddFromNameIndex(std::string_view entry, std::string_view label) {
  if (entry.size() < static_cast<size_t>(kMareRecordNoAt + kMareRecordNoSize)) return;
  THinData row;
  row.number = FieldToInt(entry, kHinEntryNumberAt, kHnNumberSize);
  row.name = ZenkakuFieldText(FieldView(entry, kMareNameAt, kHnNameSize), kHnNameSize);
  row.recordNo = FieldToInt(entry, kMareRecordNoAt, kMareRecordNoSize);
  row.kind = 2;
  row.relation = std::string(label);
  Rows.push_back(std::move(row));
  LoadRecordDetails(Rows.back());
}

void HinSearch::LoadRecordDetails(THinData& row) {
  if (row.recordNo <= 0) return;
  std::string record;
  // recordNo counts from 1 and is passed one lower, so record number 1 asks for 0. Rows not taken
  // from the name index keep -1 and were turned away above.
  if (!Vlm().ReadHanshokuRecord(StrFormat("%8.8d", row.number), row.kind, record, row.recordNo - 1))
    return;
  if (record.size() < static_cast<size_t>(kHnTextSize)) return;
  FillHinDetails(row, record);
}

void HinSearch::ResolveParentNames(THinData& row) {
  TVLM& v = Vlm();
  row.sireName = ZenkakuFieldText(v.GetHanshokuName(row.sire, 1), kHnNameSize);
  row.damName = ZenkakuFieldText(v.GetHanshokuName(row.dam, 2), kHnNameSize);
}

bool HinSearch::BeginWordSearch(std::string_view typed, bool noWord,
                                std::vector<std::string>& history, const std::string& captionHead) {
  // Returning before ClearResults keeps the previous rows on an empty word, and the callers then
  // return that old count.
  if (noWord) {
    if (GuideVisible) Vlm().messenger().Show(SJ(u8"検索する名前を入力てし下さい"));
    return false;
  }
  ClearResults();
  SortColumn = kHinSortName;
  Ascending = true;
  const std::string text = HinTrimmed(typed);
  StringsMruPush(history, text);
  Caption = captionHead + text + "]";
  return true;
}

int HinSearch::SearchSiresByName(std::string_view typed) {
  TVLM& v = Vlm();
  const HinSireWord w = ParseHinSireWord(typed, v.CurYear, v.TodayMonth, v.TodayDay);
  if (!BeginWordSearch(typed, w.word.empty(), v.KettoFHistory.items, SJ(u8"血統検索・種牡馬 [")))
    return count();
  const HinProgress progress(10, true);
  // Each ReadHinFile call refills buffer_, so the records r are valid only within their own pass.
  // AddFromRecord copies what it keeps.
  for (int d = 0; d <= 9; ++d) {
    progress.Step(d);
    for (std::string_view r : HinRecords(ReadHinFile(1, d, buffer_))) {
      if (SireWordAccepts(w, r)) AddFromRecord(r, {});
    }
  }
  return FinishWordSearch(*this, u8"該当する種牡馬が見つかりませんでした");
}

int HinSearch::SearchMaresByName(std::string_view typed) {
  TVLM& v = Vlm();
  const std::string w = HinMatchKey(typed);
  if (!BeginWordSearch(typed, w.empty(), v.KettoMHistory.items, SJ(u8"血統検索・繁殖牝馬名 [")))
    return count();
  // The entries are views into buffer_, so nothing called in the loop may refill it.
  // AddFromNameIndex keeps to this because LoadRecordDetails reads into a string of its own.
  const std::vector<std::string_view> entries = HinNameEntries(ReadHinNameIndex(w, buffer_));
  const HinProgress progress(static_cast<int>(entries.size()), true);
  int i = 0;
  for (std::string_view e : entries) {
    progress.Step(++i);
    if (HinMatchKey(FieldView(e, kMareNameAt, kHnNameSize)).starts_with(w)) AddFromNameIndex(e, {});
  }
  return FinishWordSearch(*this, u8"該当する繁殖牝馬が見つかりませんでした");
}

// Adds to the present list instead of replacing it: sires whose whole folded name equals the key
// and whose number is not listed yet. The result tells whether this call added a row, not whether
// the list holds one, and the rows are left unsorted.
bool HinSearch::AddSiresByExactName(std::string_view name) {
  const std::string key = HinMatchKey(name);
  if (key.empty()) return false;
  TVLM& v = Vlm();
  bool added = false;
  const HinProgress progress(10, true);
  for (int d = 0; d <= 9; ++d) {
    progress.Step(d);
    for (std::string_view r : HinRecords(ReadHinFile(1, d, buffer_))) {
      v.ProcessMessages();
      if (v.StopRequested) break;
      const jv::HnView hn(r);
      if (HinMatchKey(hn.Text(jv::Hn::Bamei)) != key ||
          IndexOfCode(hn.Int(jv::Hn::HansyokuNum)) >= 0)
        continue;
      AddFromRecord(r, {});
      added = true;
    }
  }
  return added;
}

bool HinSearch::AddMaresByExactName(std::string_view name) {
  const std::string key = HinMatchKey(name);
  if (key.empty()) return false;
  TVLM& v = Vlm();
  // With its own buffer the entry views do not depend on buffer_ while ProcessMessages runs
  // between them.
  std::string bucket;
  const std::vector<std::string_view> entries = HinNameEntries(ReadHinNameIndex(key, bucket));
  const HinProgress progress(static_cast<int>(entries.size()), true);
  bool added = false;
  int i = 0;
  for (std::string_view e : entries) {
    progress.Step(++i);
    v.ProcessMessages();
    if (v.StopRequested) break;
    if (HinMatchKey(FieldView(e, kMareNameAt, kHnNameSize)) != key ||
        IndexOfCode(FieldToInt(e, kHinEntryNumberAt, kHnNumberSize)) >= 0) {
      continue;
    }
    AddFromNameIndex(e, {});
    added = true;
  }
  return added;
}

bool HinSearch::AddSiresByParent(int number, std::string_view name, bool showProgress,
                                 std::string_view label, bool clearFirst, int side) {
  return AddByParent(1, number, name, showProgress, label, clearFirst, side);
}

bool HinSearch::AddMaresByParent(int number, std::string_view name, bool showProgress,
                                 std::string_view label, bool clearFirst, int side) {
  return AddByParent(2, number, name, showProgress, label, clearFirst, side);
}

// Scans the ten files of one kind for records whose sire or dam number equals the given one.
// MeasureSireFiles or MeasureMareFiles must have run, since a size of 0 ends the call at once
// without a message. A number of 0 is refused before the list is touched.
bool HinSearch::AddByParent(int kind, int number, std::string_view name, bool showProgress,
                            std::string_view label, bool clearFirst, int side) {
  const long long size = kind == 1 ? MaxSireFileSize : MaxMareFileSize;
  if (size <= 0) return false;
  // The record holds the parent as 8 digits of text, so the number is padded once and compared as
  // text: 1234567 becomes "01234567".
  const std::string number8 = StrFormat("%8.8d", number);
  if (number == 0) {
    Vlm().messenger().Show(SJ(u8"繁殖コードがありません : ") + std::string(name) + " [" + number8 +
                           " ]");
    return false;
  }
  if (clearFirst) ClearResults();
  // The rows arrive in file order, so no column counts as sorted and the next SortByColumn really
  // sorts.
  SortColumn = -1;
  // Room for the largest file is made once, so the ten reads need not grow the buffer in turn.
  buffer_.reserve(static_cast<size_t>(size));
  {
    // The inner block ends the progress display before a message may come up below.
    const HinProgress progress(10, showProgress);
    const auto& parent = side == 2 ? jv::Hn::HansyokuMNum : jv::Hn::HansyokuFNum;
    for (int d = 0; d <= 9; ++d) {
      progress.Step(d);
      for (std::string_view r : HinRecords(ReadHinFile(kind, d, buffer_))) {
        if (jv::HnView(r).Text(parent) == number8) AddFromRecord(r, label);
      }
    }
  }
  // Without clearFirst, rows from earlier calls count too, so true does not prove that this parent
  // had offspring. The message is likewise left to callers that collect several results.
  if (count() > 0) return true;
  if (clearFirst) {
    Vlm().messenger().Show(kind == 1 ? SJ(u8"該当する種牡馬が見つかりませんでした")
                                     : SJ(u8"該当する繁殖牝馬が見つかりませんでした"));
  }
  return false;
}

bool HinSearch::OpenByHanshoku(int number, std::string_view name, int kind) {
  Caption = (kind == 2 ? SJ(u8"血統検索・繁殖牝馬 [") : SJ(u8"血統検索・種牡馬[")) +
            std::string(name) + "]";
  // With the guide hidden, BeginWordSearch stays silent on an empty name, and the general message
  // at the end is given instead.
  GuideVisible = false;
  if (number != 0) {
    const std::string record = Vlm().GetHanshokuRecord(number, kind == 2 ? 2 : 1);
    if (!record.empty()) AddFromRecord(record, {});
  } else {
    // The word searches write their own caption, so the opener's is saved and put back.
    const std::string caption = Caption;
    if (kind == 2) {
      SearchMaresByName(name);
    } else {
      SearchSiresByName(name);
    }
    Caption = caption;
    // A found-nothing search said so; a name without letters searched nothing.
    if (count() == 0 && !HinMatchKey(name).empty()) return false;
  }
  if (count() == 0) {
    Vlm().messenger().Show(SJ(u8"該当する繁殖馬が見つかりませんでした"));
    return false;
  }
  ResortResults();
  return true;
}

bool HinSearch::OpenOffspring(int which, int number, std::string_view name, int side) {
  static const char8_t* const kCaptions[3][2] = {
      {u8"血統検索・同父・種牡馬 [", u8"血統検索・同母・種牡馬 ["},
      {u8"血統検索・同父・繁殖牝馬 [", u8"血統検索・同母・繁殖牝馬 ["},
      {u8"血統検索・同父・繁殖馬 [", u8"血統検索・同母・繁殖馬 ["},
  };
  // The clamp keeps the index into kCaptions inside its three rows.
  which = std::clamp(which, 0, 2);
  Caption = detail::SjisFromU8(kCaptions[which][side == 2 ? 1 : 0]) + std::string(name) + "]";
  GuideVisible = false;
  if (which == 0) {
    MeasureSireFiles();
    return AddSiresByParent(number, name, true, {}, true, side);
  }
  if (which == 1) {
    MeasureMareFiles();
    return AddMaresByParent(number, name, true, {}, true, side);
  }
  // For both kinds the list is cleared and the number checked here, once. The two calls below pass
  // clearFirst as false, so the broodmares do not wipe out the sires and neither call reports an
  // empty result alone.
  ClearResults();
  if (number == 0) {
    Vlm().messenger().Show(SJ(u8"繁殖コードがありません : ") + std::string(name));
    return false;
  }
  MeasureSireFiles();
  MeasureMareFiles();
  AddSiresByParent(number, name, true, {}, false, side);
  AddMaresByParent(number, name, true, {}, false, side);
  if (count() == 0) {
    Vlm().messenger().Show(SJ(u8"該当する繁殖馬が見つかりませんでした"));
    return false;
  }
  return true;
}

// Takes the numbers as 8-character groups with nothing between them; a shorter rest at the end is
// ignored, so 20 characters give 2 groups. The list is not cleared first, and numbers already in
// it count as duplicates.
bool HinSearch::OpenCodeList(std::string_view numbers, int kind) {
  Caption = kind == 2   ? SJ(u8"血統検索・繁殖牝馬一括検索")
            : kind == 1 ? SJ(u8"血統検索・種牡馬一括検索")
                        : SJ(u8"血統検索・繁殖コード一括検索");
  GuideVisible = false;
  TVLM& v = Vlm();
  const int n = static_cast<int>(numbers.size() / 8);
  int found = 0, duplicates = 0;
  {
    const HinProgress progress(n, true);
    for (int i = 0; i < n; ++i) {
      progress.Step(i);
      const std::string_view group = numbers.substr(static_cast<size_t>(8 * i), 8);
      const int number = StrToIntZ(group);
      // The number must fill all eight digits: "01234567" is 1234567 and is skipped, though it
      // still counts in n.
      if (number <= 9999999) continue;
      if (IndexOfCode(number) >= 0) {
        ++duplicates;
        continue;
      }
      // With kind 0 the second digit of each number selects the kind: "12000345" is looked up as
      // kind 2.
      const int k = kind != 0 ? kind : StrToIntZ(group.substr(1, 1));
      const std::string record = v.GetHanshokuRecord(number, k);
      if (record.empty()) continue;
      AddFromRecord(record, {});
      ++found;
    }
  }
  if (count() == 0) {
    v.messenger().Show(SJ(u8"該当する繁殖馬が見つかりませんでした"));
    return false;
  }
  ResortResults();
  // Of 10 numbers with 2 repeated and 1 without a record, 7 are found, and the message names 10, 7
  // and 2.
  if (found != n) {
    v.messenger().Show(std::to_string(n) + SJ(u8" 頭中 ") + std::to_string(found) +
                       SJ(u8" 頭見つかりました(重複削除 ") + std::to_string(duplicates) +
                       SJ(u8" 頭)"));
  }
  return true;
}

}  // namespace zelq
