// The list's commands on rows and marks, the chooser's picks, the stable
// information of jockeys and the meeting-days progress.
#include <algorithm>
#include <set>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/date_steps.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/people/kc_list.h"
#include "screens/people/kc_list_columns.h"
#include "store/calendar_file.h"
#include "store/ck_colors.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

constexpr int kYearMeetingDays = 288;

void Say(const std::string& text) { Shared().messenger().Show(text); }

}  // namespace

// Opens what belongs to the clicked column: the comment editor for column 24, the stable trainer's
// data for column 31 of a jockey, and the person's own data otherwise. In a trainer list column 31
// falls through to the trainer's own data.
void KCList::DataCommand(int row, int id, const OpenContext& ctx) {
  KCRecord* r = RowEntry(row);
  if (r == nullptr) return;
  if (id == kc_col::kComment) {
    EditComment(row);
    return;
  }
  if (id == kc_col::kStable && kind_ == 0) {
    // This has to run before the test below, because it fills KCTrainerCode from the master
    // record. A code still at 0 afterwards opens nothing.
    LoadStableInfo(*r);
    if (r->KCTrainerCode > 0) DispChokData(Vlm().GetChok(r->KCTrainerCode), ctx);
    return;
  }
  if (kind_ == 0) {
    DispKisiData(*r, ctx);
  } else {
    DispChokData(*r, ctx);
  }
}

void KCList::RaceHistory(int row, const OpenContext& ctx) {
  if (const KCRecord* r = RowEntry(row)) DispKisiDlog(StrFormat("%5.5d", r->KCCode), kind_ == 1, ctx);
}

// Joins the codes of the visible rows without a separator, which works because each is padded to
// five digits: 666 and 1088 give "0066601088".
void KCList::BulkRaceHistory(bool markedOnly, const OpenContext& ctx) {
  std::string codes;
  for (const int i : visible_) {
    const KCRecord& r = table()[static_cast<size_t>(i)];
    if (!markedOnly || IsMarked(r)) codes += StrFormat("%5.5d", r.KCCode);
  }
  if (codes.empty()) {
    Say(SJ(u8"該当するデータがありません"));
    return;
  }
  DispKisiDlog(codes, kind_ == 1, ctx);
}

// Asks once, then sets the type person by person. Marked persons outside `visible_` keep theirs,
// and a type of 0 or below is worded as "無し" in the question.
void KCList::SetMarkedCheckType(int type) {
  const std::string typeText = type > 0 ? StrFormat("[%2.2d]", type) : SJ(u8"無し");
  if (Shared().messenger().Ask(SJ(u8" マーク者のチェック状態を一括して タイプ ") + typeText + SJ(u8" に変更しますか？")) !=
      Answer::kYes) {
    return;
  }
  for (const int i : visible_) {
    const KCRecord& r = table()[static_cast<size_t>(i)];
    if (IsMarked(r)) SetCKColor(r.KCCode, kind_, type);
  }
}

bool KCList::EditComment(int row) {
  const KCRecord* r = RowEntry(row);
  if (r == nullptr) return false;
  // The list moves to the comment tab before the editor opens, and stays there whatever the editor
  // returns.
  tab = kKCTabComment;
  return EditKisiChokComment(kind_, r->KCCode, r->KCName.view());
}

std::string KCList::NamesText(bool markedOnly) const {
  std::string text;
  for (const int i : visible_) {
    const KCRecord& r = table()[static_cast<size_t>(i)];
    if (!markedOnly || IsMarked(r)) text += StripSpaces(r.KCName.view(), 16) + "\r\n";
  }
  return TrimView(text).empty() ? std::string() : text;
}

void KCList::MeetingAnalysis(int days, const OpenContext& ctx) const {
  TVLM& v = Vlm();
  DispMeetingAnalysisReq req;
  req.days = true;
  req.title = StrFormat("%d", days) + SJ(u8"日以内");
  // Every meeting day of the last `days` days, today included, oldest first.
  for (int back = days - 1; back >= 0; --back) {
    // With `days` = 3 the steps are -2, -1 and 0, so the last date is today itself.
    const std::string date6 = AddDaysYymmdd(v.TodayDate6, -back);
    const std::string keys = v.GetDayKaisaiKeys(date6);
    // Each meeting takes six characters of the key text; a shorter remainder at the end is not
    // read.
    for (size_t at = 0; at + 6 <= keys.size(); at += 6) {
      // The meeting key is the four-digit year, month and day, then the first two characters of
      // the day key and its fifth and sixth turned into digits. The third and fourth are left out.
      req.meetings.push_back(StrFormat("%4d", FullYear(date6.substr(0, 2))) + date6.substr(2, 4) + keys.substr(at, 2) +
                             CodeCharToNumStr(keys[at + 4]) + CodeCharToNumStr(keys[at + 5]));
    }
  }
  v.Screens().Call(req, ctx);
}

bool KCList::MasterDump(int row, std::string* text, std::string* dumpTitle) {
  const KCRecord* r = RowEntry(row);
  if (r == nullptr) return false;
  const bool read = kind_ == 0 ? Vlm().ReadKisiMaster(*r, *text) : Vlm().ReadChokMaster(*r, *text);
  if (!read) return false;
  *dumpTitle = (kind_ == 0 ? SJ(u8"騎手") : SJ(u8"調教師")) + SJ(u8"データ :") + r->KCName.str() + "/" +
               r->KCSurname.str() + " [" + StrFormat("%5.5d", r->KCCode) + "] " +
               ((r->KCFlags & kKCFlagFoundByName) != 0 ? SJ(u8"重複") : std::string());
  return true;
}

// Returns the table index plus 1, so that 0 can mean no choice: the entry at index 0 gives 1.
int KCList::ChooserResult(int row) const {
  const int i = RowToIndex(row);
  return i < 0 ? 0 : i + 1;
}

// The name is resolved to a code first and the table is searched by that code, so the result
// counts from 1 as in ChooserResult. Entries with a negative KCRecNo cannot be picked.
int KCList::PickByName(std::string_view name) {
  const KCRecord found = kind_ == 0 ? Vlm().GetKisiByName(name) : Vlm().GetChokByName(name);
  const Table& t = table();
  for (size_t i = 0; i < t.size(); ++i) {
    if (found.KCCode > 0 && t[i].KCCode == found.KCCode && t[i].KCRecNo >= 0) return static_cast<int>(i) + 1;
  }
  Say(SJ(u8"該当するデータがてありませんでした"));
  return 0;
}

std::vector<std::pair<std::string, int>> KCList::HistoryNames() const {
  TVLM& v = Vlm();
  std::vector<std::pair<std::string, int>> out;
  for (const std::string& name : (kind_ == 0 ? v.KisiNameHistory : v.ChokNameHistory).items) {
    const KCRecord r = kind_ == 0 ? v.GetKisiByName(name) : v.GetChokByName(name);
    // Remembered names that do not resolve to a code of 1 to 99999 are dropped from the list.
    if (r.KCCode >= 1 && r.KCCode <= 99999) out.emplace_back(name, r.KCCode);
  }
  return out;
}

std::array<int, 13> KCList::CheckTypeCounts() const {
  std::array<int, 13> counts{};
  for (const KCRecord& r : table()) {
    // The limit of 12 keeps the index within the 13 counters; higher types are not counted.
    if (r.KCRecNo >= 0 && r.KCCheck <= 12) ++counts[r.KCCheck];
  }
  return counts;
}

// Fills the licence, retired flag and trainer code of a jockey from the master record. Licence
// bits already set mean the work is done, so the record is not read again; a failed read leaves
// the flags and trainer code as they were.
void KCList::LoadStableInfo(KCRecord& r) {
  if (kind_ != 0 || (r.KCFlags & kKCFlagLicence) != 0) return;
  std::string master;
  if (!Vlm().ReadKisiMaster(r, master)) return;
  const std::string_view qualification = FieldView(master, jv::Ks::SikakuCD.Offset(), jv::Ks::SikakuCD.len);
  const int licence = qualification == "1" ? 4 : qualification == "2" ? 8 : qualification == "3" ? 12 : 0;
  const bool retired = FieldView(master, jv::Ks::DelKubun.Offset(), jv::Ks::DelKubun.len) == "1";
  // Only the licence bits and bit 0, which KCRetired tests, are replaced; marks and other flags
  // survive. Qualification "2" with deletion "1" on clear flags gives 8 + 1 = 9.
  r.KCFlags = static_cast<uint8_t>((r.KCFlags & ~(kKCFlagLicence | 1)) | licence | (retired ? 1 : 0));
  r.KCTrainerCode = FieldToInt(master, jv::Ks::ChokyosiCode.Offset(), jv::Ks::ChokyosiCode.len);
}

int MeetingDaysThisYear() {
  CalendarBlock block{};
  if (!Vlm().GetCalendarYear(Shared().CurYear, block)) return 0;
  std::set<uint16_t> days;
  for (int i = 0; i < kCalendarEntries; ++i) {
    const CalendarEntry e = GetCalendarEntry(block, i);
    // A zero date ends the used part of the block, so the entries behind it are not looked at.
    if (e.date == 0) break;
    if (e.month() >= 1 && e.month() <= 12 && e.day() >= 1 && e.day() <= 31) days.insert(e.meeting);
  }
  return static_cast<int>(days.size());
}

// For a count of 72 the text shows 72/288, 25.0% and 216 days left.
std::string MeetingDaysText(int count) {
  return SJ(u8"年間開催日数 消化率\r\n") +
         StrFormat(" [ %1d/%d", count, kYearMeetingDays) + SJ(u8"日") +
         StrFormat("(%3.1f%%) ]", count * 100.0 / kYearMeetingDays) + "\r\n" + SJ(u8"   残り開催 ") +
         StrFormat("%1d", kYearMeetingDays - count) + SJ(u8" 日分");
}

}  // namespace zelq
