/*
 * Decides what a grid about one race shows: which runners, which columns and which runner stands
 * in which row. Open looks for results first, downloads and looks again, and falls back to the
 * day's race card files. LoadResults and LoadEntries both fill race_ and then call BuildColumns,
 * which depends on noResults_, the tab, the layouts and the settings. Moves to other races go
 * through CheckResults, so they stop only at races with results. Runner slots count from 1, while
 * the Runners array counts from 0.
 */
#include "screens/extras/video_guide/rvgd_guide.h"

#include <algorithm>
#include <cctype>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_notice.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "screens/extras/video_guide/rvgd_settings.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

constexpr size_t kRvgdSeSize = jv::SeKind::kLength;
constexpr int kRvgdMarkHorses = 18;  // a horse-mark record holds 18 horses

// Heading, width in characters and name of each column item. The index is the item number that the
// tab lists and the layout texts use, so a changed order would change the meaning of stored
// layouts.
const RvgdItemInfo kRvgdItemTable[kRvgdItems] = {
    {u8"着", 2, u8"着順"},     {u8"枠", 2, u8"枠番"},           {u8"馬", 2, u8"馬番"},
    {u8"印", 2, u8"馬印1"},    {u8"馬名", 15, u8"馬名"},        {u8"Ｃ", 2, u8"Ｃ"},
    {u8"性齢", 4, u8"性齢"},   {u8"斤量", 4, u8"斤量"},         {u8"騎手", 8, u8"騎手"},
    {u8"ﾀｲﾑ", 4, u8"タイム"},  {u8" 補", 3, u8"補正タイム"},    {u8"着差", 5, u8"着差"},
    {u8"PCI", 5, u8"PCI"},     {u8"通過順位", 8, u8"通過順位"}, {u8" Ave-3F", 7, u8" Ave-3F"},
    {u8"上3F", 4, u8"上り3F"}, {u8"人", 2, u8"人気"},           {u8" 単勝", 5, u8"単勝オッズ"},
    {u8"体重", 4, u8"体重"},   {u8" ±", 3, u8"馬体重増減"},     {u8"調教師", 8, u8"調教師"},
    {u8"M2", 2, u8"馬印2"},    {u8"M3", 2, u8"馬印3"},          {u8"M4", 2, u8"馬印4"},
    {u8"M5", 2, u8"馬印5"},    {u8"M6", 2, u8"馬印6"},          {u8"M7", 2, u8"馬印7"},
    {u8"M8", 2, u8"馬印8"},
};

// The fixed tabs' items in display order; the first one opens with horse number, mark 1 and name.
// The user's tabs get an empty list, since BuildColumns takes theirs from the layouts.
const std::vector<int>& FixedTabItems(int tab) {
  static const std::vector<int> kEntries{2, 3, 4, 5, 8, 6, 20, 7};
  static const std::vector<int> kOdds{2, 17, 16, 3, 4, 5, 8, 18, 19};
  static const std::vector<int> kArrival{0, 2, 3, 4, 5, 11, 8, 17, 9};
  static const std::vector<int> kPassing{0, 2, 3, 4, 5, 13, 14, 15, 12};
  static const std::vector<int> kNone;
  switch (tab) {
    case rvgd_tab::kEntries:
      return kEntries;
    case rvgd_tab::kOdds:
      return kOdds;
    case rvgd_tab::kArrival:
      return kArrival;
    case rvgd_tab::kPassing:
      return kPassing;
    default:
      return kNone;
  }
}

// Writes three characters an item, a shown flag and a two-digit number: items 2 and 3 with one
// shown give "102003".
std::string LayoutOf(const std::vector<int>& items, size_t shown) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i)
    out += (i < shown ? "1" : "0") + StrFormat("%2.2d", items[i]);
  return out;
}

// The runner records of slots 1..n back to back, each 555 bytes (a missing
// one blank), from the card file's runner lines by horse number.
std::string CardRunnerBlock(const std::vector<std::string>& lines, int n, bool* ok) {
  std::string block(static_cast<size_t>(n) * kRvgdSeSize, ' ');
  for (const std::string& line : lines) {
    const jv::SeView se(line);
    const int horse = se.Int(jv::Se::Umaban);
    // A number outside 1 to n fails the whole block, as it has no slot to go to.
    if (horse < 1 || horse > n) {
      *ok = false;
      return {};
    }
    // Cut or padded to the exact record size, so that the replacement does not shift the slots
    // after it. Horse 3 goes to offset 2 * 555 = 1110. A second line with the same number
    // overwrites the first.
    std::string record = line.substr(0, std::min(line.size(), kRvgdSeSize));
    record.resize(kRvgdSeSize, ' ');
    block.replace(static_cast<size_t>(horse - 1) * kRvgdSeSize, kRvgdSeSize, record);
  }
  return block;
}

}  // namespace

std::string RvgdTabCaption(int tab) {
  static const char8_t* const kTabs[rvgd_tab::kCount] = {u8"出馬", u8"オッズ", u8"★出馬",
                                                         u8"着順", u8"通過",   u8"★成績"};
  return tab >= 0 && tab < rvgd_tab::kCount ? detail::SjisFromU8(kTabs[tab]) : std::string();
}

// The tabs whose rows follow the order of arrival; without results they have no columns and no
// grid.
bool RvgdFinishOrderTab(int tab) {
  return tab == rvgd_tab::kArrival || tab == rvgd_tab::kPassing || tab == rvgd_tab::kUser2;
}

bool RvgdUserTab(int tab) { return tab == rvgd_tab::kUser1 || tab == rvgd_tab::kUser2; }

// The index is not checked, so the caller must pass an item from 0 to kRvgdItems - 1.
const RvgdItemInfo& RvgdItem(int item) { return kRvgdItemTable[item]; }

// Item 3 is mark set 1 and items 21 to 27 are sets 2 to 8, as 21 - 19 = 2; 0 means not a mark
// column.
int RvgdMarkSetOfItem(int item) {
  if (item == 3) return 1;
  if (item >= 21 && item <= 27) return item - 19;
  return 0;
}

std::vector<std::string> RvgdLayoutNames() {
  std::vector<std::string> names;
  for (const RvgdItemInfo& i : kRvgdItemTable) names.push_back(detail::SjisFromU8(i.name));
  return names;
}

// Both defaults list all 28 items, so that hidden ones can still be switched on. The first shows
// its 11 leading items, from 2 to 16 in the list's order; the other shows them all.
std::string RvgdDefaultLayout(int which) {
  if (which == 1) {
    return LayoutOf({2,  3,  21, 22, 23, 24, 25, 26, 27, 4,  16, 13, 0,  8,
                     17, 20, 7,  6,  18, 19, 1,  5,  9,  10, 11, 12, 14, 15},
                    11);
  }
  return LayoutOf({0,  2,  4,  6,  16, 17, 8,  7,  9,  10, 11, 12, 13, 14,
                   15, 18, 19, 20, 1,  3,  21, 22, 23, 24, 25, 26, 27, 5},
                  kRvgdItems);
}

std::string RvgdCompleteLayout(const std::string& stored, int which) {
  if (stored.empty()) return RvgdDefaultLayout(which);
  std::string tail;
  // The template names each item once as hidden: "000", "001" and so on to "027".
  for (int i = 0; i < kRvgdItems; ++i) tail += "0" + StrFormat("%2.2d", i);
  return FillFromTemplate(stored, tail);
}

// Reads the shown items in their order: "102003104" gives 2 and 4. A rest shorter than three
// characters is ignored, and so are numbers outside the table.
std::vector<int> RvgdLayoutItems(const std::string& layout) {
  std::vector<int> items;
  for (size_t at = 0; at + 3 <= layout.size() && items.size() < kRvgdItems; at += 3) {
    if (layout[at] != '1') continue;
    const int item = StrToIntZ(std::string_view(layout).substr(at + 1, 2));
    if (item >= 0 && item < kRvgdItems) items.push_back(item);
  }
  return items;
}

bool RvgdHideItem(std::string& layout, int item) {
  for (size_t at = 0; at + 3 <= layout.size(); at += 3) {
    // The digit test asks for a real number at that place, so an entry of blanks cannot pass for
    // item 0.
    if (StrToIntZ(std::string_view(layout).substr(at + 1, 2)) == item &&
        std::isdigit(static_cast<unsigned char>(layout[at + 1]))) {
      layout[at] = '0';
      return true;
    }
  }
  return false;
}

RvgdGuide::RvgdGuide() {
  const RvgdState& s = RvgdSettings();
  layout1 = RvgdCompleteLayout(s.DispFieldFlag1, 1);
  layout2 = RvgdCompleteLayout(s.DispFieldFlag2, 2);
}

std::string RvgdGuide::RaceId() const { return RaceKeyToRaceId(raceKey, monthDay); }

// Takes over the race only when its record has one of the three result kinds. On failure no member
// changes, which lets StepRace try one key after another.
bool RvgdGuide::CheckResults(const std::string& key) {
  TVLM& v = Vlm();
  const std::string ra = v.GetJraRaceData(key, 0);
  const char kind = jv::DataKubunOf(ra);
  if (jv::RecordSpecOf(ra) != "RA" || (kind != '5' && kind != '6' && kind != '7')) return false;
  ra_ = ra;
  hr_ = v.GetJraRaceData(key, 99);
  raceKey = key;
  noResults_ = false;
  return true;
}

bool RvgdGuide::LoadResults() {
  // Set first and cleared only after a full load, so a failed load leaves the finish-order tabs
  // without a grid.
  noResults_ = true;
  loaded_ = false;
  race_ = RvgdRace{};
  const int count = std::clamp(jv::RaView(ra_).Int(jv::Ra::TorokuTosu), 0, kResultSlots);
  TVLM& v = Vlm();
  // The number of runners is part of the request, and none is made for a race without runners.
  const std::string runners = count > 0 ? v.GetJraRaceData(raceKey, 100 + count) : std::string();
  if (!LoadRace(ra_, hr_, runners, race_.sd, race_.load)) return false;
  S_SD& sd = race_.sd;
  for (int s = 0; s < sd.EntryCount; ++s) {
    SU_SD& r = sd.Runners[static_cast<size_t>(s)];
    UmaIndexEntry entry;
    entry.UXCode = r.Horse.UXCode.view();
    // The horse index replaces the entry taken from the record; a horse it lacks keeps what the
    // record gave.
    if (v.FindHorseByPedigreeNo(entry) >= 0) r.Horse = entry;
  }
  monthDay = sd.MonthText + sd.DayText;
  race_.standardTime = v.GetRaceStx(raceKey);
  // Has to be cleared before BuildColumns, which would leave a finish-order tab without columns.
  noResults_ = false;
  loaded_ = true;
  BuildColumns();
  return true;
}

bool RvgdGuide::LoadEntries() {
  loaded_ = false;
  race_ = RvgdRace{};
  // Stays true after a successful load too, since a race card holds no order of arrival.
  noResults_ = true;
  const std::string date6 = PartText(RaceId(), race_id::Date6);
  std::vector<std::string> races, lines;
  if (!AppendFileToStrings(&races, DenFilePath(date6, 'R'), false)) return false;
  std::string ra;
  for (const std::string& l : races) {
    if (l.size() < 27 || !l.starts_with("RA")) continue;
    const std::string id(jv::RaView(l).Span(jv::Ra::Year, jv::Ra::RaceNum));
    // The loop runs on after a match, so with several lines for the race the last one counts.
    if (PartText(RaceIdToRaceKey(id), race_key::Race) == raceKey) ra = l;
  }
  if (ra.empty()) return false;
  if (!AppendFileToStrings(&lines, DenFilePath(date6, 'U'), false)) return false;
  std::vector<std::string> mine;
  for (const std::string& l : lines) {
    if (l.size() < 30 || !l.starts_with("SE")) continue;
    const jv::SeView se(l);
    const std::string id(se.Span(jv::Se::Year, jv::Se::RaceNum));
    if (PartText(RaceIdToRaceKey(id), race_key::Race) != raceKey) continue;
    if (se.Span(jv::Se::Wakuban, jv::Se::Umaban).substr(0, 2) == "00") continue;
    mine.push_back(l);
  }
  const int count = jv::RaView(ra).Int(jv::Ra::TorokuTosu);
  // The card is taken only when the number of runner lines equals the race's own count, so a card
  // with lines lacking is refused.
  if (count < 1 || count > kResultSlots || static_cast<int>(mine.size()) != count) return false;
  bool ok = true;
  const std::string runners = CardRunnerBlock(mine, count, &ok);
  if (!ok || !LoadRace(ra, {}, runners, race_.sd, race_.load)) return false;
  S_SD& sd = race_.sd;
  TVLM& v = Vlm();
  TOddsData odds;
  LoadRaceOdds(raceKey, monthDay, odds, {sd.RaceKind, sd.GradeChar, sd.ClassCode}, count);
  // The day's jockey changes.
  std::vector<std::string> events;
  AppendFileToStrings(&events, EventFilePath(date6), false);
  for (int s = 0; s < count; ++s) {
    SU_SD& r = sd.Runners[static_cast<size_t>(s)];
    UmaIndexEntry entry;
    entry.UXCode = r.Horse.UXCode.view();
    if (v.FindHorseByPedigreeNo(entry) >= 0) r.Horse = entry;
    // The odds tables are indexed by horse number (slot 0 unused).
    const auto h = static_cast<size_t>(r.Umaban > 0 ? r.Umaban : s + 1);
    // Slots beyond the odds tables keep the values from the card.
    if (h < odds.TanNinki.size()) {
      r.Ninki = odds.TanNinki[h];
      // A negative value would wrap to a large number in the unsigned field, so it becomes 0.
      r.TanOdds = static_cast<uint16_t>(std::max(0, odds.TanOdds[h]));
      // Without a positive weight, the card's weight and difference stay as they are.
      if (odds.BodyWeight[h] > 0) {
        r.BodyWeight = static_cast<uint16_t>(odds.BodyWeight[h]);
        r.WeightDiff = odds.WeightChange[h];
      }
    }
    if (s + 1 > 18) continue;
    int jockey = 0;
    for (const std::string& e : events) {
      const std::string_view line = TrimView(e);
      if (!line.starts_with("JC") || line.size() < 81) continue;
      const jv::JcView jc(line);
      const std::string id(jc.Span(jv::Jc::Year, jv::Jc::RaceNum));
      if (PartText(RaceIdToRaceKey(id), race_key::Race) != raceKey) continue;
      // The loop does not stop at a match, so the last change listed for the horse wins. Slot s +
      // 1 is the horse number, because CardRunnerBlock placed the records by it.
      if (jc.Int(jv::Jc::Umaban) == s + 1) jockey = jc.Int(jv::Jc::KisyuCodeAfter);
    }
    if (jockey > 0) r.Kisi = v.GetKisi(jockey);
  }
  race_.standardTime = v.GetRaceStx(raceKey);
  loaded_ = true;
  BuildColumns();
  return true;
}

// The first key is remembered so that BuildOtherPlaceMenu can tell whether the user has moved away
// from it. The second check's return value is not needed, as its success shows in noResults_. When
// results are found but fail to load, the race card is not tried.
bool RvgdGuide::Open() {
  firstKey = raceKey;
  if (!CheckResults(raceKey)) {
    Vlm().DownloadRealtimeData(3, RaceId());
    CheckResults(raceKey);
  }
  if (!noResults_) return LoadResults();
  return LoadEntries();
}

void RvgdGuide::BuildColumns() {
  columns_.clear();
  if (noResults_ && RvgdFinishOrderTab(tab)) return;
  const FlagString& f = RvgdSettings().WindowFlag;
  std::vector<int> items = tab == rvgd_tab::kUser1   ? RvgdLayoutItems(layout1)
                           : tab == rvgd_tab::kUser2 ? RvgdLayoutItems(layout2)
                                                     : FixedTabItems(tab);
  for (int item : items) {
    const int set = RvgdMarkSetOfItem(item);
    // Mark columns go when marks are switched off or their set is not in use; the check column has
    // a switch of its own.
    if (set > 0 && (f.IsOn(rvgd_flag::kNoMarks) || !UmaMarkSetInUse(set))) continue;
    if (item == 5 && f.IsOn(rvgd_flag::kNoCheckBadge)) continue;
    columns_.push_back(item);
  }
}

bool RvgdGuide::GridShown() const { return !(noResults_ && RvgdFinishOrderTab(tab)); }

int RvgdGuide::ColumnItem(int col) const {
  if (col < 0 || col >= columnCount()) return -1;
  return columns_[static_cast<size_t>(col)];
}

int RvgdGuide::ColumnWidth(int col, int charWidth) const {
  const int item = ColumnItem(col);
  if (item < 0) return 0;
  // The name column, 15 characters wide, takes 15 * 8 + 4 = 124 plus the cell size at a character
  // width of 8.
  return RvgdItem(item).width * charWidth + Shared().MainWindow.CellSize + 4;
}

// Rows count from 1. On most tabs the row is the runner's slot; on the finish-order tabs it is
// looked up in the arrival order, and a place without a runner gives -1.
int RvgdGuide::RowRunner(int row) const {
  if (row < 1 || row > runners()) return -1;
  if (!RvgdFinishOrderTab(tab)) return row;
  const int slot = race_.load.arrivalRows[static_cast<size_t>(row)];
  return slot > 0 ? slot : -1;
}

// Walks race by race within the same place and meeting, over day ends, until a race with results
// is found: after day 1 race 12 comes day 2 race 1, and the reverse going back. It gives up beyond
// day 12 race 12 or before day 1 race 1.
bool RvgdGuide::StepRace(bool forward) {
  if (raceKey.size() < 8) return false;
  TVLM& v = Vlm();
  // The day is a single character, so 10 to 12 are letters: day 10 race 3 ends the key with "A03".
  int d = Base36Digit(PartOf(raceKey, race_key::Nichiji)[0]);
  int r = StrToIntZ(PartText(raceKey, race_key::RaceNum));
  const std::string head = PartText(raceKey, race_key::PlaceYearKaiji);
  const std::string before = raceKey;
  while (forward ? d <= 12 : d > 0) {
    if (forward) {
      if (++r > 12) {
        if (d == 12) break;
        r = 1;
        ++d;
      }
    } else if (r >= 2) {
      --r;
    } else {
      if (d == 1) break;
      r = 12;
      --d;
    }
    // Upper-case as every race key writes days 10 to 12.
    const std::string candidate = head + StrFormat("%1X%2.2d", d, r);
    if (v.GetKaisaiDate(candidate).empty() || !CheckResults(candidate)) continue;
    if (LoadResults()) return true;
    // CheckResults has already moved raceKey to the candidate, so a failed load has to put the old
    // key back.
    raceKey = before;
    return false;
  }
  return false;
}

bool RvgdGuide::NextRace() { return StepRace(true); }

bool RvgdGuide::PrevRace() { return StepRace(false); }

std::array<RvgdPlaceItem, 3> RvgdGuide::BuildOtherPlaceMenu(bool* firstShown) const {
  std::array<RvgdPlaceItem, 3> items;
  if (firstShown != nullptr) *firstShown = raceKey != firstKey;
  TVLM& v = Vlm();
  const std::string date = v.GetKaisaiDate(raceKey);
  if (date.empty()) return items;
  const std::string keys = v.GetDayKaisaiKeys(date);
  // Each meeting takes six characters, so no more than six means there is no other place to offer.
  if (keys.size() <= 6) return items;
  const int here = StrToIntZ(PartText(raceKey, race_key::Place));
  size_t next = 0;
  // Going through the place codes in order sorts the menu by place, whatever the order of the
  // day's keys.
  for (int code = 1; code <= 10 && next < items.size(); ++code) {
    for (size_t at = 0; at + 6 <= keys.size() && next < items.size(); at += 6) {
      const std::string key = keys.substr(at, 6);
      if (StrToIntZ(PartOf(key, race_key::Place)) != code) continue;
      RvgdPlaceItem& item = items[next++];
      // The day list writes its meeting and day digits in lower case.
      item.meetingKey = key;
      for (char& c : item.meetingKey)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      item.caption = SJ(u8"同日 ") + PlaceName(code);
      item.hint = SJ(u8"同日の") + PlaceName(code) + SJ(u8"へ移動");
      // The current place takes up an item too, but a hidden one.
      item.visible = code != here;
    }
  }
  return items;
}

// Goes to the wanted race, or to the nearest earlier one with results. The number is set one too
// high and PrevRace steps back: for race 5 it starts at 6, tries 5, then 4. A six-character
// destination takes the current race number.
bool RvgdGuide::MoveToPlace(const std::string& destination) {
  const std::string key =
      destination.size() == 6 ? destination + PartText(raceKey, race_key::RaceNum) : destination;
  if (!IsRaceKey(key)) return false;
  const std::string before = raceKey;
  raceKey = PartText(key, race_key::Meeting) +
            StrFormat("%2.2d", StrToIntZ(PartText(key, race_key::RaceNum)) + 1);
  if (PrevRace()) return true;
  // StepRace would go back only to the raised number set above, so the key from before the move is
  // restored here.
  raceKey = before;
  return false;
}

bool RvgdGuide::SetMark(int slot, int set, const std::string& text) {
  if (slot <= 0 || slot > runners()) return false;
  // A mark record has no place for horses above 18, so the user is told; other bad arguments fail
  // without a message.
  if (slot > kRvgdMarkHorses) {
    Vlm().messenger().Show(SJ(u8"馬番が19番以上の馬には馬印を打つことが出来ません"));
    return false;
  }
  if (set < 1 || set > 8) return false;
  // The mark is stored first and copied into race_ only on success, so the grid does not show a
  // mark that was not kept. Slot and set count from 1, the arrays from 0.
  if (!SetUmaMark(race_.sd.HorseKey(slot), text, false, set)) return false;
  race_.sd.Runners[static_cast<size_t>(slot - 1)].UmaMarks[static_cast<size_t>(set - 1)] = text;
  return true;
}

std::vector<UmaMarkPaletteItem> BuildMarkMenu(int set) { return UmaMarkPaletteItems(set); }

}  // namespace zelq
