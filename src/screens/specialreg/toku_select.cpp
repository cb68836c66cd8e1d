/*
 * Loads a week's special registrations, keeps the selected race with its nominees, and supplies
 * the window with cell texts and colours. Loading sorts the lines, fills races_ and lines_ side by
 * side under one index, and then selects the first race. SelectRace is the way to change the race:
 * it empties Nominees, has ShowRace fill it and the labels, and then tells the view. Ticks live in
 * Nominees and so last only until the next selection. Neighbouring weeks, virtual cards and the
 * course map all start from this loaded state.
 */
#include "screens/specialreg/toku_select.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/class_code.h"
#include "foundation/course_table.h"
#include "foundation/file_info.h"
#include "foundation/folder_ops.h"
#include "foundation/meeting_area.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_race_card_openers.h"
#include "store/sanku_files.h"

namespace zelq {
namespace {

constexpr Color kTokuBlue = 0xFF0000, kTokuMaroon = 0x000080, kTokuRed = 0x0000FF;
constexpr Color kTokuSilver = 0xC0C0C0, kTokuGreen = 0x008000, kTokuLime = 0x00FF00;
constexpr Color kTokuDarkRed = 0x0000C0;  // RGB(192, 0, 0)

// The line's sort key: date, the settings' racecourse order, race id.
std::string TokuSortKey(std::string_view line) {
  // Keys are made before the lines are checked, so a stray line may give a short id. The full id
  // at the end puts the races of one meeting in race order.
  const std::string_view id = FieldView(line, tk::kRaceId, 16);
  return std::string(id.substr(0, std::min<size_t>(8, id.size()))) +
         RaceKeySortKey(RaceIdToRaceKey(id), {}).substr(0, 2) + std::string(id);
}

bool TokuFileExists(const std::string& day) {
  const std::string path = TokuFilePath(day);
  // A file counts only when it carries the archive attribute; an empty path means there is none
  // for that day.
  return !path.empty() && HasFileAttr(path, kFileAttrArchive);
}

}  // namespace

// The controller is registered for refresh codes for its whole life, and the destructor takes it
// out again. The view is held by reference and must outlive it.
TfmTTDS::TfmTTDS(TtdsView& view) : view_(view) { Shared().receivers().Add(this); }

TfmTTDS::~TfmTTDS() {
  Shared().receivers().Remove(this);
  // The history node may already have been removed elsewhere, so it is looked up before removal.
  if (ownNode_ != 0 && Vlm().IsHistoryNode(ownNode_)) Vlm().RemoveHistoryNode(ownNode_);
}

bool TfmTTDS::OpenTokuFile(std::string_view fileName, NodeId parent) {
  // The node is added before loading because LoadTokuFile renames it to the week's caption. It
  // stays in place when the load fails and is removed in the destructor.
  ownNode_ = Vlm().AddHistoryNode(parent, &view_, 3, SJ(u8"特別登録出馬表選択"));
  return LoadTokuFile(fileName);
}

// An empty name asks the user for a file. Returns true only when at least one race was loaded.
bool TfmTTDS::LoadTokuFile(std::string_view fileName) {
  std::string name(fileName);
  if (name.empty()) {
    const std::string de = Shared().DeDataDir;
    const std::string year = de + std::to_string(Vlm().CurYear) + "/";
    name = SelectFileEx({}, FolderExists(year) ? year : de, SJ(u8"特別登録(Data Lab仕様)|tk*.dat"), false);
    // Cancelling returns before anything is cleared, so the week on show stays.
    if (name.empty()) return false;
  }
  Nominees.clear();
  lines_.clear();
  races_.clear();
  // The old index would point into the emptied lists, so no race counts as shown until SelectRace
  // runs.
  shown_ = -1;
  std::string text;
  if (!LoadTextFile(name, &text)) return false;
  std::vector<std::pair<std::string, std::string>> keyed;
  // The key is a string of its own, finished before the line is moved into the pair, so using the
  // line twice here is sound.
  for (std::string& line : SplitTextLines(text)) keyed.emplace_back(TokuSortKey(line), std::move(line));
  // Lines with equal keys keep their order in the file.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [key, line] : keyed) {
    TTDTable row;
    if (!AddTokuRace(line, row)) continue;
    // The column goes up by one whenever the racecourse differs from the race before. Racecourses
    // 5, 5, 8, 8, 5 give columns 0, 0, 1, 1, 2, so a return to the same course on a later day
    // opens a new column.
    row.MeetingColumn = races_.empty() ? 0
                        : static_cast<std::uint8_t>(races_.back().MeetingColumn +
                                                    (races_.back().PlaceCode != row.PlaceCode ? 1 : 0));
    races_.push_back(std::move(row));
    // Both lists grow together and only for accepted lines, so one index fits the row and its raw
    // line.
    lines_.push_back(std::move(line));
  }
  weekPlaces_.clear();
  std::set<int> places;
  std::set<std::string> days;
  for (const TTDTable& r : races_) {
    days.insert(r.Month + r.Day);
    // Only racecourses 1 to 10 enter the list, each once and in order of first appearance.
    // RaceCell hands the list on for the meeting colours.
    if (r.PlaceCode >= 1 && r.PlaceCode <= 10 && places.insert(r.PlaceCode).second) {
      weekPlaces_ += PartText(r.RaceKey, race_key::Meeting);
    }
  }
  days_ = static_cast<int>(days.size());
  if (races_.empty()) {
    weekYY_.clear();
    weekMmdd_.clear();
    view_.WeekLoaded();  // the window shows the empty week
    return false;
  }
  // The second race in sorted order gives the week's date; the size test keeps a week with a
  // single race from reading past the end.
  const TTDTable& week = races_[races_.size() > 1 ? 1 : 0];
  weekYY_ = PartText(week.RaceId, race_id::Year2);
  weekMmdd_ = week.Month + week.Day;
  // The caption is made from the week fields, so renaming has to wait until they are set.
  if (ownNode_ != 0) Vlm().RenameHistoryNode(ownNode_, Caption());
  // The view hears of the new week before the first race is selected, so it can set up its list
  // before RaceShown arrives.
  view_.WeekLoaded();
  SelectRace(0);
  return true;
}

std::string TfmTTDS::WeekLabel() const {
  return Date6ToJpText(WeekDate6()) + SJ(u8"～") + " (" + std::to_string(days_) + SJ(u8"日間)");
}

std::string TfmTTDS::Caption() const {
  return SJ(u8"特別登録ﾚｰｽ選択(") + Date6ToJpText(WeekDate6()) + SJ(u8"～") + ")";
}

std::string TfmTTDS::NeighbourWeekFile(int direction) const {
  if (races_.empty()) return {};
  // Two days are skipped and then up to 16 days tried one by one. The search therefore covers days
  // 3 to 18 before or after the week's date, and the nearest file wins.
  std::string day = AddDaysYymmdd(WeekDate6(), 2 * direction);
  for (int i = 0; i < 16 && !day.empty(); ++i) {
    day = AddDaysYymmdd(day, direction);
    if (!day.empty() && TokuFileExists(day)) return TokuFilePath(day);
  }
  return {};
}

bool TfmTTDS::ScanWeek(int direction) {
  const std::string file = NeighbourWeekFile(direction);
  // Nothing has been cleared at this point, so a failed search leaves the present week loaded.
  if (file.empty()) {
    Vlm().messenger().Show(direction < 0 ? SJ(u8"過去２週間以内の特別登録ファイルが見つかりません")
                                         : SJ(u8"この先２週間以内の特別登録ファイルが見つかりません"));
    return false;
  }
  return LoadTokuFile(file);
}

void TfmTTDS::SelectRace(int index) {
  // An index outside the list is ignored and the shown race stays.
  if (index < 0 || index >= RaceCount()) return;
  // ShowRace only appends, so the list must be empty first. Selecting the same race again thus
  // also drops its ticks.
  Nominees.clear();
  ShowRace(index);
  view_.RaceShown();
}

void TfmTTDS::StepRace(int step) {
  const int next = shown_ + step;
  // Stops at both ends without wrapping round.
  if (next >= 0 && next < RaceCount()) SelectRace(next);
}

// Gives 0 for a nominee without a horse key, since the offspring records are looked up by key.
int TfmTTDS::OffspringSex(std::string_view block) const {
  const int key = NomineeKeyNumber(block);
  if (key <= 0) return 0;
  const std::string sk = Vlm().FindSankuRecord(StrFormat("%8.8d", key));
  return FieldToInt(sk, kSkSexAt, 1);
}

void TfmTTDS::ShowRace(int index) {
  // Set first because BuildLabels at the end reads the shown race through it.
  shown_ = index;
  const std::string& line = lines_[static_cast<size_t>(index)];
  const int n = races_[static_cast<size_t>(index)].NomineeCount;
  for (int k = 0; k < n; ++k) {
    const std::string_view block = NomineeBlock(line, k);
    // Indexing is within bounds because NomineeCount covers only whole 70-byte blocks. The
    // offspring record is looked up only when the block has no sex code of its own.
    const char sex = block[tk::kSex];
    const int offspringSex = sex >= '1' && sex <= '9' ? 0 : OffspringSex(block);
    Nominees.push_back({NomineeItemText(block, weekYY_, offspringSex), NomineeKeyNumber(block), false});
  }
  BuildLabels();
}

// No tick at all means the full list, so the outputs work without any selection. The results are
// 0-based indexes into Nominees.
std::vector<int> TfmTTDS::UsedNominees() const {
  std::vector<int> used;
  for (size_t i = 0; i < Nominees.size(); ++i) {
    if (Nominees[i].checked) used.push_back(static_cast<int>(i));
  }
  if (used.empty()) {
    for (size_t i = 0; i < Nominees.size(); ++i) used.push_back(static_cast<int>(i));
  }
  return used;
}

void TfmTTDS::CheckAll(bool on) {
  for (TokuNomineeItem& item : Nominees) item.checked = on;
}

const std::vector<std::string>& TfmTTDS::GridHeaders() {
  static const std::vector<std::string> headers = {SJ(u8" 日付"), SJ(u8"開催名  Ｒ"), SJ(u8"レース名"),
                                                   SJ(u8"年齢"), SJ(u8"距離"), SJ(u8"頭数/ﾌﾙG")};
  return headers;
}

const std::vector<int>& TfmTTDS::GridWidths() {
  static const std::vector<int> widths = {6, 11, 13, 4, 6, 8};
  return widths;
}

TokuCell TfmTTDS::RaceCell(int row, int column) const {
  TokuCell c;
  if (row < 0 || row >= RaceCount()) return c;
  const TTDTable& r = races_[static_cast<size_t>(row)];
  const Color grid = static_cast<Color>(Shared().MainWindow.BackColor);
  // The columns up to the meeting get the colour of the racecourse's area; the others start from
  // the window's grid colour.
  c.brush = column <= kRaceColMeeting ? RaceKeyAreaColor(r.RaceKey, weekPlaces_, grid) : grid;
  switch (column) {
    case kRaceColDate: c.text = StrFormat("%2d/%2d", StrToIntZ(r.Month), StrToIntZ(r.Day)); break;
    case kRaceColMeeting: c.text = StrFormat("%-7s %2dR", RaceKeyText(r.RaceKey, 11).c_str(), r.RaceNo); break;
    case kRaceColName:
      c.text = r.NameText;
      // Class codes from 132 up are set in bold, and the bold flag then also selects red.
      c.bold = r.ClassCode >= 132;
      c.textColor = c.bold ? kTokuRed : kTokuMaroon;
      break;
    case kRaceColAge: {
      c.text = RaceAgeText(r.RaceKind);
      const bool unknown = c.text == SJ(u8"不明");
      c.textColor = r.RaceKind == kRaceKind2yo   ? kTokuBlue
                    : r.RaceKind == kRaceKind3yo ? kTokuDarkRed
                    : unknown                    ? kTokuSilver
                                                 : 0;
      break;
    }
    case kRaceColDistance:
      c.text = std::string(SurfaceLetter(r.CourseFlags)) + StrFormat("%4d", r.Distance);
      // Jump goes before dirt here as in the label colours, so a jump race with the dirt flag
      // stays green.
      c.textColor = (r.CourseFlags & kCourseJump) != 0   ? kTokuGreen
                    : (r.CourseFlags & kCourseDirt) != 0 ? 0x000000
                                                         : kTokuBlue;
      break;
    case kRaceColNominees: {
      c.text = StrFormat(" %3d", r.NomineeCount);
      const int full = FullGateCount(r.RaceId, r.Distance, r.TrackCode, r.Grade, r.CourseLetter);
      if (full > 0) {
        c.text += StrFormat("/%3d", full);
        // Lime marks a race whose nominees all fit the full gate: 16 nominees at a gate of 18 show
        // "  16/ 18" on lime, while 20 keep the grid colour. An unknown gate leaves both text and
        // colour alone.
        if (full >= r.NomineeCount) c.brush = kTokuLime;
      }
      break;
    }
    default: break;
  }
  return c;
}

bool TfmTTDS::DayEndsAfter(int row) const {
  if (row < 0 || row >= RaceCount()) return false;
  // The last row closes its day, which also keeps the access to the next row within the list.
  if (row == RaceCount() - 1) return true;
  const TTDTable& a = races_[static_cast<size_t>(row)];
  const TTDTable& b = races_[static_cast<size_t>(row + 1)];
  return a.Month + a.Day != b.Month + b.Day;
}

void TfmTTDS::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) view_.LayoutChanged();
}

std::vector<std::string> TfmTTDS::FunctionKeyLabels() {
  // Slots that aren't set below stay empty texts.
  std::vector<std::string> labels(24);
  labels[2] = SJ(u8"↑レース");
  labels[3] = SJ(u8"↓レース");
  labels[4] = SJ(u8"１頭検索");
  labels[5] = SJ(u8"仮想出馬");
  labels[6] = SJ(u8"出馬分析");
  labels[7] = SJ(u8"一括出力");
  labels[8] = SJ(u8"ｺｰｽｸﾞﾙｰﾌﾟ");
  labels[9] = SJ(u8"別ﾌｧｲﾙ");
  labels[11] = SJ(u8"閉じる");
  labels[19] = SJ(u8"ﾚｰｽ出力");
  return labels;
}

// Passes on only the nominees really ticked. Unlike UsedNominees, an empty list stays empty and
// isn't turned into the full one.
bool TfmTTDS::OpenVirtualCard() {
  if (shown_ < 0) return false;
  TokuCardOpening o;
  o.tkLine = lines_[static_cast<size_t>(shown_)];
  for (size_t i = 0; i < Nominees.size(); ++i) {
    if (Nominees[i].checked) o.ticked.push_back(static_cast<int>(i));
  }
  o.raceName = races_[static_cast<size_t>(shown_)].NameText;
  o.parent = ownNode_;
  o.owner = view_.OwnerHandle();
  return OpenTokuCard(o);
}

bool TfmTTDS::OpenVirtualCardForKey(std::string_view raceKey) {
  if (!IsRaceKeyMsg(raceKey)) return false;
  for (int i = 0; i < RaceCount(); ++i) {
    // The stored keys have eight characters, so only the race part of the given key is compared.
    if (races_[static_cast<size_t>(i)].RaceKey == PartText(raceKey, race_key::Race)) {
      // Selecting rebuilds the nominees, so the card opened from a key starts with no ticks, even
      // for the race already shown.
      SelectRace(i);
      return OpenVirtualCard();
    }
  }
  return false;
}

std::string TfmTTDS::CourseRaceId() const {
  if (shown_ < 0) return {};
  return races_[static_cast<size_t>(shown_)].RaceId;
}

void TfmTTDS::OpenCourseMap() {
  if (shown_ < 0) return;
  const TTDTable& r = races_[static_cast<size_t>(shown_)];
  const std::string key =
      PartText(r.RaceId, race_id::DatePlace) + StrFormat("%4.4d%2.2d", r.Distance, r.TrackCode);
  Vlm().Screens().Call(DispCourseDataReq{key}, OpenContext{ownNode_, view_.OwnerHandle()});
}

}  // namespace zelq
