// The pedigree search's check-sire commands, deletions and reports.
#include "screens/pedigree/search/hin_commands.h"

#include <algorithm>
#include <unordered_set>

#include "app/tvlm.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Carries out the menu commands on the search's rows: it changes the check-sire list by the rows'
// names, erases rows, and builds reports by comparing rows in pairs. Bulk list changes run inside
// one HinCheckBatch, opened after the user has answered. Deletions by rule take two passes,
// marking in display order and then erasing from the end. Some functions take a 1-based display
// row and go through RowAt or RowToIndex, while the others index Rows directly; the two orders can
// differ, so the numbers must not be mixed.
constexpr int kHinUnlisted = 999;
constexpr int kHinTypes = 99;
// 24 for the name, 3 + 8 + 3 for the bracket, number and slash, 4 for the year and 4 for 年産 make
// 46. The closing bracket and the remarks after it stay out of the comparison.
constexpr size_t kSameNamePairBytes = 46;  // name, number and birth year of a line
constexpr size_t kSameNameNameBytes = 24;

bool HinIsMare(const THinData& r) { return r.kind == 2; }
// Accepts 0 to 98. The 999 of an unlisted name falls outside, so a row whose parent is not listed
// is left alone.
bool HinIsCheckType(int t) { return t >= 0 && t < kHinTypes; }

bool HinConfirm(const char8_t* question) {
  return Vlm().messenger().Ask(detail::SjisFromU8(question), Buttons::kYesNo) == Answer::kYes;
}

// The frame of a bulk change of the check-sire list: whatever way the loop
// ends, the list's grid is laid out again and every screen told once.
class HinCheckBatch {
 public:
  // The progress member is built before the batch begins and destroyed after it ends.
  HinCheckBatch(int rows, bool progress) : progress_(rows, progress) { CheckSires().BeginBatch(); }
  // Runs on a break or an exception too. It reads `removed` at that moment, so the loop must have
  // set the flag by then.
  ~HinCheckBatch() { CheckSires().EndBatch(removed); }
  // A copy would end the same batch a second time.
  HinCheckBatch(const HinCheckBatch&) = delete;
  HinCheckBatch& operator=(const HinCheckBatch&) = delete;
  void Step(int i) const { progress_.Step(i); }
  bool removed = false;

 private:
  HinProgress progress_;
};

// Each row of one kind (broodmares or the others) put on the list with the
// type `typeOf` gives it (none: below 0 or above 98), until the list is full.
template <class TypeOf>
void HinAddTypes(HinSearch& s, bool mares, TypeOf typeOf) {
  const HinCheckBatch batch(s.count(), true);
  for (int i = 0; i < s.count(); ++i) {
    batch.Step(i);
    THinData& r = s.Rows[static_cast<size_t>(i)];
    if (HinIsMare(r) != mares) continue;
    const int type = typeOf(r);
    // The order of the two tests matters: an invalid type just skips the row, while a refused
    // addition ends the loop.
    if (HinIsCheckType(type) && !AddCheckKetto(r.name, type)) break;  // the list is full (said)
  }
}

void HinRemoveTypes(HinSearch& s, bool mares, bool progress) {
  HinCheckBatch batch(s.count(), progress);
  for (int i = 0; i < s.count(); ++i) {
    batch.Step(i);
    const THinData& r = s.Rows[static_cast<size_t>(i)];
    // Only a removal that succeeded sets the flag, so a run that finds no listed name reports
    // none.
    if (HinIsMare(r) == mares && CheckSires().Remove(r.name)) batch.removed = true;
  }
}

// After the question: each sire (`mares` off) the type of its sire's name,
// each broodmare the type of her dam's name, when that name is listed.
bool HinTypesOfParent(HinSearch& s, bool mares, const char8_t* question) {
  // Asked before the batch exists, so a refusal neither touches the list nor triggers the notice
  // to the screens.
  if (!HinConfirm(question)) return false;
  HinAddTypes(s, mares, [&s, mares](THinData& r) {
    // The row may not have been drawn yet, and "?" would then be looked up as if it were a name.
    if (r.sireName == "?") s.ResolveParentNames(r);
    return CheckKettoType(mares ? r.damName : r.sireName);
  });
  return true;
}

// Removes the rows marked for deletion, from the end.
void HinRemoveMarked(HinSearch& s) {
  const HinProgress progress(s.count(), true);
  // Going backwards, an erase shifts only rows already visited.
  for (int i = s.count() - 1; i >= 0; --i) {
    progress.Step(s.count() - i);
    if (s.Rows[static_cast<size_t>(i)].work == kHinMarkDelete) s.Rows.erase(s.Rows.begin() + i);
  }
}

bool HinMarkedByRule(const THinData& r, int tag, int type) {
  // Looked up by name; 999 means not on the list.
  const int listed = CheckKettoType(r.name);
  switch (tag) {
    case kHinDeleteStallions:
      return r.kind == 1 || r.kind == 3;
    case kHinDeleteMares:
      return r.kind == 2;
    case kHinDeleteNotThoroughbred:
      return r.breed != '1';
    case kHinDeleteType:
      return !HinIsMare(r) && listed == type;
    case kHinDeleteAllButType:
      // Marks everything except kind 1 of the chosen type, so broodmares go, and so do kind 3 rows
      // even when they have that type.
      return !(r.kind == 1 && listed == type);
    case kHinDeleteUnlisted:
      return !HinIsMare(r) && listed == kHinUnlisted;
    case kHinDeleteListed:
      return !HinIsMare(r) && listed != kHinUnlisted;
    case kHinDeleteDataKind1:
      return r.dataKind == '1';
    // The two cursor tags do not get here; HinDeleteByRule decides them by position.
    default:
      return false;
  }
}

// Four digits and one breed character: 2015 with breed '1' gives "20151". Both duplicate searches
// demand equal keys.
std::string HinYearBreedKey(const THinData& r) {
  return StrFormat("%4.4d", r.birthYear) + std::string(1, r.breed);
}

}  // namespace

bool HinChooseRowCheckType(HinSearch& search, int row, bool checkMares) {
  const THinData* r = search.RowAt(row);
  if (r == nullptr || (HinIsMare(*r) && !checkMares)) return false;
  return ChooseCheckKettoType(r->name);
}

bool HinBulkCheckTypes(HinSearch& search, HinCheckBulk command) {
  // Leaves before any question is put to the user.
  if (search.Rows.empty()) return false;
  switch (command) {
    case HinCheckBulk::kAllSires:
    case HinCheckBulk::kAllMares: {
      const int type = SelectCheckKettoColor("", 1);
      // A negative type means the picker was cancelled.
      if (type < 0) return false;
      HinAddTypes(search, command == HinCheckBulk::kAllMares,
                  [type](const THinData&) { return type; });
      return true;
    }
    case HinCheckBulk::kAllSiresOff:
      if (!HinConfirm(u8"全種牡馬のチェック種牡馬の指定を外しますか？")) return false;
      // The flags are `mares`, then `progress`.
      HinRemoveTypes(search, false, true);
      return true;
    case HinCheckBulk::kAllMaresOff:
      if (!HinConfirm(u8"全繁殖牝馬のチェック種牡馬の指定を外しますか？")) return false;
      HinRemoveTypes(search, true, false);
      return true;
    case HinCheckBulk::kSiresAsSire:
      return HinTypesOfParent(search, false,
                              u8"全種牡馬のチェック種牡馬を父と同一のタイプに指定しますか？");
    case HinCheckBulk::kMaresAsDam:
      return HinTypesOfParent(search, true,
                              u8"全繁殖牝馬のチェック種牡馬を母と同一タイプに指定しますか？");
  }
  return false;
}

bool HinDeleteByRule(HinSearch& search, int tag, int cursorRow) {
  const int n = search.count();
  // Only the cursor rules need a valid cursor row; the others ignore it.
  if ((tag == kHinCursorUp || tag == kHinCursorDown) && search.RowAt(cursorRow) == nullptr)
    return false;
  // The type is chosen before the first row is marked, so cancelling leaves no marks behind.
  int type = -1;
  if (tag == kHinDeleteType || tag == kHinDeleteAllButType) {
    type = SelectCheckKettoColor("", 1);
    if (type < 0) return false;
  }
  {
    // The block ends this progress display before HinRemoveMarked starts its own.
    const HinProgress progress(n, true);
    // Rows are only marked here. Erasing would change the display positions still to be visited,
    // and with the count unchanged RowAt finds a row for each number from 1 to n.
    for (int row = 1; row <= n; ++row) {
      progress.Step(row);
      THinData& r = *search.RowAt(row);
      // The cursor row itself goes both ways: with the cursor on 3 of 5 rows, up marks 1 to 3 and
      // down marks 3 to 5.
      const bool marked = tag == kHinCursorUp     ? row <= cursorRow
                          : tag == kHinCursorDown ? row >= cursorRow
                                                  : HinMarkedByRule(r, tag, type);
      if (marked) r.work = kHinMarkDelete;
    }
  }
  HinRemoveMarked(search);
  return true;
}

void HinDeleteDuplicates(HinSearch& search) {
  const HinProgress progress(search.count(), true);
  std::unordered_set<int> later;
  for (int i = search.count() - 1; i >= 0; --i) {
    progress.Step(search.count() - i);
    // insert reports false for a number already met further down. Numbers 5, 7, 5 keep the last 5
    // and the 7, and the first row is erased.
    if (!later.insert(search.Rows[static_cast<size_t>(i)].number).second)
      search.Rows.erase(search.Rows.begin() + i);
  }
}

bool HinDeleteRow(HinSearch& search, int row) {
  // Turns the display row into an index of Rows; a negative result means outside the list.
  const int i = search.RowToIndex(row);
  if (i < 0) return false;
  search.Rows.erase(search.Rows.begin() + i);
  return true;
}

bool HinDeleteOthers(HinSearch& search, int row) {
  const int i = search.RowToIndex(row);
  if (i < 0) return false;
  // Moved out first, because clear destroys the rows.
  THinData kept = std::move(search.Rows[static_cast<size_t>(i)]);
  search.Rows.clear();
  search.Rows.push_back(std::move(kept));
  // No column has this number, so no title is drawn as the sorted one.
  search.SortColumn = -1;
  search.ResetExpansion();
  return true;
}

std::string HinDuplicateText(const HinSearch& search) {
  const std::vector<THinData>& rows = search.Rows;
  std::string same, other;
  // Written as i + 1 < size because size - 1 would wrap on an empty list. Each row is paired with
  // its first later match only, so three namesakes give two lines, 1 with 2 and 2 with 3.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const THinData& a = rows[i];
    const std::string key = HinYearBreedKey(a);
    for (size_t j = i + 1; j < rows.size(); ++j) {
      const THinData& b = rows[j];
      // Rows with the same number are one horse listed twice, which is not reported here.
      if (b.name == a.name && b.number != a.number && HinYearBreedKey(b) == key) {
        same += "\r\n" + a.name + StrFormat("  (%8.8d=%8.8d)", a.number, b.number);
        break;
      }
    }
  }
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const THinData& a = rows[i];
    // Dam 0 is no known mare; without this test unrelated horses of one year and breed would be
    // paired.
    if (a.dam == 0) continue;
    const std::string key = HinYearBreedKey(a);
    for (size_t j = i + 1; j < rows.size(); ++j) {
      const THinData& b = rows[j];
      if (b.name == a.name || HinYearBreedKey(b) != key || b.number == a.number || b.dam != a.dam)
        continue;
      // The Latin name first: the data service writes an imported horse's
      // name in Latin letters, and the kana one is then the near-duplicate.
      const bool aFirst = StartsWithAsciiLetter(a.name);
      other += "\r\n" + (aFirst ? a.name : b.name) + SJ(u8" ＝ ") + (aFirst ? b.name : a.name) +
               "\t" + StrFormat("(%8.8d/%8.8d)", a.number, b.number);
      break;
    }
  }
  // Stays empty when neither list has lines, which ShowHinDuplicates takes as the sign that
  // nothing was found.
  std::string text;
  if (!same.empty()) text = SJ(u8"■同名データ") + same + "\r\n";
  if (!other.empty()) text += "\r\n" + SJ(u8"■異名データ") + other;
  return text;
}

void ShowHinDuplicates(const HinSearch& search) {
  if (search.count() == 1) return;
  const std::string text = HinDuplicateText(search);
  if (text.empty()) {
    Vlm().messenger().Show(SJ(u8"重複したデータはありませんでした"));
    return;
  }
  ShowDataDump(SJ(u8"以下のデータが重複していますので注意して下さい\r\n\r\n") + text,
               SJ(u8"重複データ"));
}

// Number 1234, year 2015 and `equal` give the name padded to 24 bytes, then " ( 00001234 / 2015年産)
// 生年一致". The four dashes for an unknown year keep the width that the comparison by leading bytes
// relies on.
std::string FormatSameNameLine(const std::string& name, int number, int birthYear, bool equal) {
  std::string line = StrFormat("%-24s ( %8.8d / ", name.c_str(), number);
  line +=
      birthYear != 0 ? StrFormat("%4.4d", birthYear) + SJ(u8"年産)") : SJ(u8"----年産)  生年異常");
  if (equal) line += SJ(u8"  生年一致");
  return line;
}

std::vector<HinSameNameLine> HinSameNameLines(const HinSearch& search, int mode) {
  const std::vector<THinData>& rows = search.Rows;
  const auto known = [](const THinData& r) { return r.birthYear != 0 && r.number != 0; };
  std::vector<HinSameNameLine> lines;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const THinData& a = rows[i];
    if (mode == 1 && !known(a)) continue;
    for (size_t j = i + 1; j < rows.size(); ++j) {
      const THinData& b = rows[j];
      if (b.name != a.name) continue;
      // Goes on to later rows, so in mode 1 a namesake of the same year does not hide one of
      // another year.
      if (mode == 1 && (!known(b) || b.birthYear == a.birthYear)) continue;
      const bool equal = a.birthYear == b.birthYear;
      lines.push_back({FormatSameNameLine(a.name, a.number, a.birthYear, equal), a.number});
      lines.push_back({FormatSameNameLine(b.name, b.number, b.birthYear, equal), b.number});
      // Stops at the nearest match. With three namesakes the middle one is in two pairs and so
      // gets two lines, which the pass below reduces.
      break;
    }
  }
  // Brings the lines of one horse together; the removal below compares neighbours only.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& x, const auto& y) { return CompareTextCI(x.text, y.text) < 0; });
  // The test comes before the decrement, so the body sees k from size - 1 down to 1 and k - 1 is a
  // valid index. With no lines the body does not run.
  for (size_t k = lines.size(); k-- > 1;) {
    if (std::string_view(lines[k].text).substr(0, kSameNamePairBytes) ==
        std::string_view(lines[k - 1].text).substr(0, kSameNamePairBytes)) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  return lines;
}

std::string HinSameNameReport(const std::vector<HinSameNameLine>& lines) {
  std::string text;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) {
      text += "\r\n";
      // Compares the padded name field, so the dashes appear only where the name changes.
      if (std::string_view(lines[k].text).substr(0, kSameNameNameBytes) !=
          std::string_view(lines[k - 1].text).substr(0, kSameNameNameBytes)) {
        text += "------------------------\r\n";
      }
    }
    text += lines[k].text;
  }
  return SJ(u8"◆同名馬データ◆\r\n\r\n") + std::string(TrimView(text));
}

std::optional<OpenRequest> HinSameNameCommand(const HinSearch& search, int tag, bool mares) {
  if (search.count() == 1) return std::nullopt;
  // The units digit is the mode and the tens digit the output: tag 11 is mode 1 sent to the list
  // window, tag 1 the same pairs as a text report.
  const std::vector<HinSameNameLine> lines = HinSameNameLines(search, tag % 10);
  if (lines.empty()) {
    Vlm().messenger().Show(SJ(u8"同名の馬はいませんでした"));
    return std::nullopt;
  }
  if (tag / 10 == 1) {
    std::string numbers;
    // Eight digits each and no separator: 12 and 345 become "0000001200000345".
    for (const HinSameNameLine& l : lines) numbers += StrFormat("%8.8d", l.number);
    return DispKettoSearchListReq{numbers, mares ? 2 : 1};
  }
  ShowDataDump(HinSameNameReport(lines), SJ(u8"同名馬データ"));
  return std::nullopt;
}

void ShowHinLongestName(const HinSearch& search) {
  // Also guarantees that Rows[0] exists.
  if (search.count() <= 1) return;
  const THinData* longest = &search.Rows[0];
  for (const THinData& r : search.Rows) {
    // Strictly greater, so the first of several equally long names stays.
    if (r.name.size() > longest->name.size()) longest = &r;
  }
  Vlm().messenger().Show(longest->name);
}

}  // namespace zelq
