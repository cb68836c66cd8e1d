// Loading the old comment list's tabs, their row objects, sorting and the
// commands on its rows.
#include "userdata/old_comment_list.h"

#include <algorithm>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/file_info.h"
#include "foundation/folder_path.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/uma_keys.h"
#include "store/run_of_runner_id.h"
#include "userdata/old_comment_files.h"

namespace zelq {
namespace {

// The current year is not among them: in 2024 the files run from MU23 back to MU94.
constexpr int kUmaYears = 30;

// Relies on the four KOL tabs being the last values of dcom_tab.
bool IsKolTab(int tab) { return tab >= dcom_tab::kKolBrief; }
bool IsRaceTab(int tab) { return tab == dcom_tab::kRaceBrief || tab == dcom_tab::kRaceDetail; }

// The test keeps substr from throwing when a trimmed line ends before `at`; the result is then
// empty.
std::string Part(std::string_view s, size_t at, size_t n) {
  return at < s.size() ? std::string(s.substr(at, n)) : std::string();
}

// A numbered racecourse (1-99); a letter marks a foreign course.
bool NumberedCourse(std::string_view line) {
  if (line.size() < 2 || line[0] < '0' || line[0] > '9' || line[1] < '0' || line[1] > '9')
    return false;
  return StrToIntZ(line.substr(0, 2)) >= 1;
}

}  // namespace

OldCommentList::OldCommentList() = default;
OldCommentList::~OldCommentList() = default;

std::string OldCommentList::TabCaption(int tab) {
  // Indexed by the tab number, so the order must follow dcom_tab.
  static const char8_t* const kCaptions[kOldCommentTabs] = {
      u8"旧馬コメント",   u8"旧予想コメ(簡)",   u8"旧予想コメ(詳)",   u8"旧結果コメ(簡)",
      u8"旧結果コメ(詳)", u8"旧レースコメ(簡)", u8"旧レースコメ(詳)", u8"旧KOL関係C(簡)",
      u8"旧KOL関係C(詳)", u8"旧KOL次M(簡)",     u8"旧KOL次M(詳)"};
  return tab < 0 || tab >= kOldCommentTabs ? std::string() : detail::SjisFromU8(kCaptions[tab]);
}

// The detailed race tab is left out because it has its own, shorter column table; these four share
// the 13 columns of dcom_col.
bool OldCommentList::IsDetailTab(int tab) {
  return tab == dcom_tab::kYosDetail || tab == dcom_tab::kKekDetail ||
         tab == dcom_tab::kKolDetail || tab == dcom_tab::kMemoDetail;
}
// Works by parity: the brief tabs are the odd numbers, the race one included, so a tab inserted in
// dcom_tab would break it.
bool OldCommentList::IsBriefTab(int tab) { return tab >= 1 && tab % 2 == 1; }

// Collects the raw lines, drops the unusable ones, lets BuildRows turn the rest into rows and
// resets the sorting. Row pointers handed out by RowAt are invalid afterwards.
void OldCommentList::LoadCommentList(int tab, int year, bool keepForeign) {
  TVLM& v = Vlm();
  rows_.clear();
  order_.clear();
  year_ = year;
  std::vector<std::string> lines;
  if (tab == dcom_tab::kUma) {
    for (int back = 1; back <= kUmaYears; ++back) {
      ReadOldCommentRecords(OldUmaCommentFileName(StrFormat("%2.2d", (v.CurYear - back) % 100)),
                            &lines);
    }
  } else {
    // The year's record files, or its KOL text files, under the progress bar.
    const bool kol = IsKolTab(tab);
    // Tabs 7 and 8 read KC, 9 and 10 KM, 1 and 2 MD, 3 to 6 MS. Tab 6 of 2004 gives MS04*.DAT,
    // which holds result and race comments together; BuildRows separates them.
    const std::string pattern =
        kol ? OldKolFilePattern(year, tab <= dcom_tab::kKolDetail ? 0 : 1)
            : AddBackslash(v.PersonalDataFolder) +
                  StrFormat(tab <= dcom_tab::kYosDetail ? "MD%2.2d" : "MS%2.2d", year % 100) +
                  "*.DAT";
    const std::vector<std::string> files = MatchingFileNames(pattern);
    const int divisor = v.BeginProgress(static_cast<int>(files.size()));
    for (size_t i = 0; i < files.size(); ++i) {
      // The divisor is raised to at least 1 so that the division cannot be by zero.
      v.SetProgressPosition(static_cast<int>(i + 1) / std::max(1, divisor));
      if (kol) {
        AppendFileToStrings(&lines, files[i], true);
      } else {
        ReadOldCommentRecords(files[i], &lines);
      }
    }
    v.EndProgress();
  }
  // KOL lines pass here and are checked in BuildRows. The others need more than the 8 key
  // characters, which also drops blank records; the course test does not apply to horse comments,
  // whose lines start with a horse key.
  std::erase_if(lines, [&](const std::string& l) {
    if (IsKolTab(tab)) return false;
    if (l.size() <= 8) return true;
    return tab != dcom_tab::kUma && !keepForeign && !NumberedCourse(l);
  });
  // Must be set before BuildRows, which takes the tab from it.
  loadedKind_ = tab;
  BuildRows(lines);
  sortColumn_ = -1;
  ascending_ = true;
}

// Turns the lines that have a valid key into rows and skips the rest, so Count() can be below the
// number of lines read. Nothing is looked up in the database yet; the rows are only marked for it.
void OldCommentList::BuildRows(std::vector<std::string>& lines) {
  const int tab = loadedKind_;
  TVLM& v = Vlm();
  const int divisor = v.BeginProgress(static_cast<int>(lines.size()));
  int built = 0;
  for (std::string& line : lines) {
    v.SetProgressPosition(++built / std::max(1, divisor));
    const std::string_view l(line);
    auto row = std::make_unique<OldCommentRow>();
    OS_UD& run = row->run;
    if (tab == dcom_tab::kUma) {
      if (!IsUmaKey(l.substr(0, 8))) continue;
      row->horse.UXCode = l.substr(0, 8);
      row->horse.UXPtr = kUXPtrSearching;
    } else if (IsKolTab(tab)) {
      if (l.size() < 18 || !IsRaceId(l.substr(0, 18))) continue;
      run = MakeRunOfRunnerId(l.substr(0, 18));
      // Keeps LookDate away from KOL rows, since it would take the first 8 characters of the race
      // id for a race key.
      row->dateLooked = true;
    } else {
      const bool race = IsRaceTab(tab);
      if (race) {
        // Race comments only: the horse number "00" of a result record.
        if (l.size() < 11 || !IsRaceKey(l.substr(0, 8)) || l.substr(8, 3) != "001") continue;
      } else if (l.size() < 10 || l.substr(8, 2) == "00" || !IsRaceKey(l.substr(0, 10))) {
        continue;
      }
      run.OSJyoCD = PartOf(l, race_key::Place);
      run.OSYear = PartOf(l, race_key::Year2);
      run.OSKai = PartOf(l, race_key::Kaiji)[0];
      run.OSNichi = PartOf(l, race_key::Nichiji)[0];
      run.OSRaceNum = PartOf(l, race_key::RaceNum);
      // "00" names no runner, so race comments use horse 01 to give CompleteRun a run to load.
      // OpenRow and ListRaces cut the number off again.
      run.OSUmaban = race ? std::string_view("01") : PartOf(l, race_key::Umaban);
    }
    // Set after the branches because the KOL branch assigns the whole run.
    run.OSStatus = kRunNotLoaded;
    // The line is moved last: `l` is a view of it and must not be used after this.
    row->line = std::move(line);
    rows_.push_back(std::move(row));
  }
  v.EndProgress();
  order_.resize(rows_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
}

// Looks the horse up once. The search gets a copy, so a miss leaves the row's horse code as it was
// and changes just the state.
void OldCommentList::CompleteHorse(OldCommentRow& r) {
  if (r.horse.UXPtr != kUXPtrSearching) return;
  UmaIndexEntry entry = r.horse;
  if (Vlm().FindHorseByPedigreeNo(entry) >= 0) {
    r.horse = entry;
  } else {
    r.horse.UXPtr = kUXPtrNone;
  }
}

void OldCommentList::CompleteRun(OldCommentRow& r) {
  if (r.run.OSStatus != kRunNotLoaded) return;
  Vlm().LoadRaceRowJra(r.run);
  // A load that leaves the status unchanged is marked as ended, or the next cell would try it
  // again.
  if (r.run.OSStatus == kRunNotLoaded) r.run.OSStatus = kRunEnd;
}

void OldCommentList::LookDate(OldCommentRow& r) {
  if (r.dateLooked) return;
  // Set before the lookup so that a race without a date is not asked for again.
  r.dateLooked = true;
  const std::string date = Vlm().GetKaisaiDate(Part(r.line, 0, 8));
  // The date is read as yymmdd: "040530" gives month 05 and day 30. With a shorter answer the
  // month stays unset, and HasDate then reports no date.
  if (date.size() >= 6) {
    r.run.OSMonth = std::string_view(date).substr(2, 2);
    r.run.OSDay = std::string_view(date).substr(4, 2);
  }
}

std::string OldCommentList::Comment(const OldCommentRow& r) const {
  return IsKolTab(loadedKind_) ? Part(r.line, 18, std::string::npos) : Part(r.line, 11, 60);
}

std::string OldCommentList::Key10(const OldCommentRow& r) const {
  const OS_UD& run = r.run;
  return run.OSJyoCD.str() + run.OSYear.str() + std::string(1, run.OSKai) +
         std::string(1, run.OSNichi) + run.OSRaceNum.str() + run.OSUmaban.str();
}

// Descending order is the same order_ read from its end: of 5 rows, row 1 is index 4 and row 5
// index 0.
int OldCommentList::RowToIndex(int row) const { return ascending_ ? row - 1 : Count() - row; }

OldCommentRow* OldCommentList::RowAt(int row) {
  const int i = RowToIndex(row);
  if (row < 1 || i < 0 || i >= Count()) return nullptr;
  return rows_[static_cast<size_t>(order_[static_cast<size_t>(i)])].get();
}

void OldCommentList::SortByColumn(int column) {
  if (rows_.empty()) return;
  column = std::max(0, column);
  // The same column again just turns the direction; the keys are not built anew.
  if (column == sortColumn_) {
    ascending_ = !ascending_;
    return;
  }
  sortColumn_ = column;
  ascending_ = true;
  std::vector<std::pair<std::string, int>> keyed;
  keyed.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) {
    // The keys are taken once per row, since SortKey may load from the database, and in reading
    // order rather than the present one. With the stable sort, equal keys therefore keep the order
    // of reading.
    keyed.emplace_back(SortKey(*rows_[i], column), static_cast<int>(i));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) order_[i] = keyed[i].second;
}

std::string OldCommentList::CountStatus() const {
  return StrFormat(SJ(u8"ｺﾒﾝﾄ数 %4d 件").c_str(), Count());
}

std::string OldCommentList::SortStatus() const {
  if (sortColumn_ < 0) return SJ(u8"ソート状態:無し(読み込み順)");
  return SJ(u8"ソート状態:") + StripSpaces(StatusName(sortColumn_), 30) + SJ(u8"順(") +
         (ascending_ ? SJ(u8"昇順)") : SJ(u8"降順)"));
}

bool OldCommentList::OpenRow(int row, const OpenContext& ctx) {
  OldCommentRow* r = RowAt(row);
  if (r == nullptr) return false;
  if (loadedKind_ == dcom_tab::kUma) {
    CompleteHorse(*r);
    return DispUmaOrSanku(r->horse.UXCode.view(), r->horse.UXName.view(), ctx);
  }
  const std::string key = Key10(*r);
  // A course code starting with a letter is a foreign one and is not opened.
  if (key.empty() || key[0] < '0' || key[0] > '9') return false;
  DispSeiseki(IsRaceTab(loadedKind_) ? key.substr(0, 8) : key, {}, ctx);
  return true;
}

bool OldCommentList::SendToSuma(const OpenContext& ctx) {
  std::string keys;
  for (int row = 1; row <= Count(); ++row) {
    OldCommentRow* r = RowAt(row);
    if (loadedKind_ == dcom_tab::kUma) {
      // The code needs no lookup here, as BuildRows has already tested it with IsUmaKey. The codes
      // are joined without a separator.
      keys += r->horse.UXCode.str();
      continue;
    }
    CompleteRun(*r);
    if (r->run.OSStatus == kRunLoaded && IsUmaKey(r->run.OSUma.UXCode.view()))
      keys += r->run.OSUma.UXCode.str();
  }
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"有効な馬データがありません"));
    return false;
  }
  return Vlm().Screens().Call(SendToSumaReq{keys, false},
                              OpenContext{Vlm().GeneralRoot, ctx.owner});
}

bool OldCommentList::ListRaces(const OpenContext& ctx) {
  if (loadedKind_ == dcom_tab::kUma || rows_.empty()) return false;
  std::string keys;
  for (size_t i = 0; i < order_.size(); ++i) {
    const OldCommentRow& r = *rows_[static_cast<size_t>(order_[i])];
    const int place = StrToIntZ(r.run.OSJyoCD.view());
    // Only courses 1 to 10 go to the race list, so a tab of other courses gives no keys and
    // returns false.
    if (place < 1 || place > 10) continue;
    const std::string key = Key10(r);
    keys += (IsRaceTab(loadedKind_) ? key.substr(0, 8) : key) + "\r\n";
  }
  if (keys.empty()) return false;
  return DispRaceListDlogEx(keys, IsRaceTab(loadedKind_) ? 1 : 28, 0, false, ctx);
}

}  // namespace zelq
