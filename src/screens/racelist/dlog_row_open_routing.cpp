/*
 * Turns a grid row and a column item into a RowOpen value and runs that value in a separate step.
 * RouteRowDblClick maps the item to a kind and passes the result, jockey, trainer and previous-run
 * cases to RowCommandOpen, so a double click and a pop-up command build the same request;
 * RunRowOpen then dispatches on the kind. A default RowOpen has kind kNone and stands for nothing
 * to open. The hand-over has two steps as well: RunHandOver needs keys that HandOverRaceKeys built
 * for the same target, because kPlog keys have their own format.
 */
#include "screens/racelist/dlog_row_open_routing.h"

#include <algorithm>

#include "app/open_screens.h"
#include "app/race_day_openers.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_sum_mark_slots.h"

namespace zelq {
namespace {


bool IsAnyOf(int item, std::initializer_list<int> items) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// The run may be the row itself or its previous-run entry; index stays the list row in both cases,
// so the keys and the index can belong to different runs.
RowOpen ResultOf(const OS_UD& run, long index) {
  RowOpen o;
  o.kind = RowOpenKind::kRaceResult;
  o.key = RunRunnerKey(run);
  o.mmdd = std::string(run.OSMonth.view()) + std::string(run.OSDay.view());
  o.horseKey = std::string(TrimView(run.OSUma.UXCode.view()));
  o.index = index;
  return o;
}

RowOpen PersonOf(RowOpenKind kind, const KCRecord& person, long index) {
  RowOpen o;
  o.kind = kind;
  o.person = person;
  o.index = index;
  return o;
}

// The horse-group entry of the row's horse, or nullptr.
const TUList* GroupEntry(ListItemSource& source, const OS_UD& run) {
  int at = -1;
  return source.FindGroupHorse(TrimView(run.OSUma.UXCode.view()), &at);
}

// A blank name returns before the kind is set, so the result stays kNone. The kind argument
// travels in code: 1 for a sire or dam's sire, 2 for a dam.
RowOpen KettoByName(const std::string& name, int kind, long index) {
  RowOpen o;
  if (TrimView(name).empty()) return o;
  o.kind = RowOpenKind::kKettoHyoByName;
  o.name = ZenkakuFieldText(name, 36);
  o.code = kind;
  o.index = index;
  return o;
}

}  // namespace

// Track code 1 and distance 800 end the key with "010800". The zero padding keeps the parts at
// fixed positions: 8 + 4 + 2 + 4 characters.
std::string RunRaceLinkKey(const OS_UD& run) {
  return RunRaceKey(run) + std::string(run.OSMonth.view()) + std::string(run.OSDay.view()) +
         StrFormat("%2.2d%4.4d", run.OSTrackCD, run.OSKyori);
}

RowOpen RowCommandOpen(const ListGridData& data, int curRow, RowCommand command) {
  // Grid rows and list indexes are numbered differently. A negative index means no row is shown
  // there, and it has to be caught before data.rows is indexed with it.
  const long index = data.RowToListIndex(curRow);
  if (index < 0) return {};
  const OS_UD& run = (*data.rows)[static_cast<size_t>(index)];
  switch (command) {
    case RowCommand::kSeiseki:
      return ResultOf(run, index);
    case RowCommand::kDen: {
      RowOpen o;
      o.kind = RowOpenKind::kRaceCard;
      o.key = RaceKeyToRaceId(RunRaceKey(run),
                              std::string(run.OSMonth.view()) + std::string(run.OSDay.view()));
      o.index = index;
      return o;
    }
    case RowCommand::kUmaData: {
      RowOpen o;
      o.kind = RowOpenKind::kUmaData;
      o.horseKey = std::string(TrimView(run.OSUma.UXCode.view()));
      o.index = index;
      return o;
    }
    case RowCommand::kKisiData:
      return PersonOf(RowOpenKind::kKisiData, run.OSKisi, index);
    case RowCommand::kChokData:
      return PersonOf(RowOpenKind::kChokData, run.OSChok, index);
    case RowCommand::kZenRace:
    case RowCommand::kZenKishu: {
      // An entry without a run has no keys: the openers open nothing.
      const OS_UD* zen = data.ZenEntry(static_cast<size_t>(index));
      // The pointer is tested before HoldsRun dereferences it. What is returned below carries the
      // previous run's keys or jockey together with the current row's index.
      if (zen == nullptr || !HoldsRun(*zen)) return {};
      return command == RowCommand::kZenRace ? ResultOf(*zen, index)
                                             : PersonOf(RowOpenKind::kKisiData, zen->OSKisi, index);
    }
  }
  // Each enumerator returns inside the switch, so only a value outside the enum gets here.
  return {};
}

// The tests run in order and the first match decides; the result screen is the fallback for items
// no test claims. A matching test that lacks its data returns nothing instead of falling through:
// item 57 without a group entry opens no screen, not the race result.
RowOpen RouteRowDblClick(const ListGridData& data, ListItemSource& source, int tag, int curCol,
                         int curRow, int item) {
  // Only the left grid refuses column 0; the other grids go on to the item tests with it.
  if (tag == kListGridLeft && curCol <= 0) return {};
  // Row 0 is refused here for every item, so the RowCommandOpen calls below receive rows from 1 to
  // RowCount only.
  if (curRow <= 0 || static_cast<size_t>(curRow) > data.RowCount()) return {};
  const long index = data.RowToListIndex(curRow);
  if (index < 0) return {};
  const OS_UD& run = (*data.rows)[static_cast<size_t>(index)];
  // No item list or range written out below contains 999, so on the three-line grid those cases
  // are skipped and the column tests near the end can decide.
  const int b = tag == kListGrid3Line ? 999 : item;
  if (IsAnyOf(b, {5, 6, 7, 61, 62, 66, 86, 89, 137, 138})) {
    RowOpen o;
    o.kind = RowOpenKind::kUmaDataForRace;
    o.horseKey = std::string(TrimView(run.OSUma.UXCode.view()));
    o.key = RunRaceKey(run);
    o.umaban = StrToIntZ(run.OSUmaban.view());
    o.index = index;
    return o;
  }
  if (IsAnyOf(b, {8, 67, 90, 206})) return RowCommandOpen(data, curRow, RowCommand::kKisiData);
  // A slot of 0 or less means the item belongs to no mark set, and the search goes on with the
  // next test.
  if (const int slot = dlog::UmaMarkSlotOfItem(b); slot > 0) {
    RowOpen o;
    o.kind = RowOpenKind::kUmaMark;
    o.code = slot;
    o.index = index;
    return o;
  }
  if (IsAnyOf(b, {13, 186, 187})) {
    RowOpen o;
    o.kind = RowOpenKind::kRaceMark;
    o.code = dlog::MarkSlot2OfItem(b);
    o.index = index;
    return o;
  }
  if (IsAnyOf(b, {19, 68, 91, 207})) return RowCommandOpen(data, curRow, RowCommand::kChokData);
  if (IsAnyOf(b, {40, 69, 94, 208})) return RowCommandOpen(data, curRow, RowCommand::kZenKishu);
  if (IsAnyOf(b, {57, 204, 58, 248})) {
    const TUList* entry = GroupEntry(source, run);
    const bool owner = b == 57 || b == 204;
    // A missing group entry becomes code 0, so the one test below covers both a horse outside the
    // group and an entry without a code.
    const int code = entry == nullptr ? 0
                     : owner          ? entry->Entry.UXOwnrCode
                                      : entry->Entry.UXBrdrCode;
    if (code <= 0) return {};
    RowOpen o;
    o.kind = owner ? RowOpenKind::kOwnerData : RowOpenKind::kBreederData;
    o.code = code;
    o.index = index;
    return o;
  }
  if (IsAnyOf(b, {59, 84, 60, 85, 215, 245})) {
    const TUList* entry = GroupEntry(source, run);
    if (entry == nullptr) return {};
    if (b == 59 || b == 84) return KettoByName(entry->SireName, 1, index);
    if (b == 60 || b == 85) return KettoByName(entry->DamSireName, 1, index);
    // Items 215 and 245 are what is left here; they look up the dam, the one case that passes kind
    // 2.
    return KettoByName(entry->DamName, 2, index);
  }
  // The item number itself is handed on as the code, because the window needs it to know which
  // text to edit.
  if ((b >= 74 && b <= 83) || (b >= 143 && b <= 147) || (b >= 152 && b <= 155) ||
      (b >= 200 && b <= 203) || b == 233 || b == 234) {
    RowOpen o;
    o.kind = RowOpenKind::kEditRowText;
    o.code = b;
    o.index = index;
    return o;
  }
  if (b == 151 || b == 205) {
    // The owner at race time: a 6-character owner code, then the name.
    if (run.OSBanusiName.empty()) return {};
    // A text shorter than six characters is taken whole, since substr throws only when the start
    // lies past the end.
    const int code = StrToIntZ(std::string_view(run.OSBanusiName).substr(0, 6));
    if (code <= 0) return {};
    RowOpen o;
    o.kind = RowOpenKind::kOwnerData;
    o.code = code;
    o.index = index;
    return o;
  }
  // On the three-line grid column 3 and up lead to the previous race, column 1 to the horse, and
  // column 2 falls through to the row's own result. When the previous-run entry holds no run,
  // nothing opens.
  if (IsPrevRunItem(b) || (tag == kListGrid3Line && curCol > 2)) {
    return RowCommandOpen(data, curRow, RowCommand::kZenRace);
  }
  if (tag == kListGrid3Line && curCol == 1)
    return RowCommandOpen(data, curRow, RowCommand::kUmaData);
  return RowCommandOpen(data, curRow, RowCommand::kSeiseki);
}

bool RunRowOpen(const RowOpen& o, const OpenContext& ctx) {
  TVLM& v = Vlm();
  switch (o.kind) {
    case RowOpenKind::kRaceResult:
      return DispRaceResult(o.key, o.mmdd, o.horseKey, ctx);
    case RowOpenKind::kRaceCard:
      if (OpenDdenForRaceId(o.key, ctx.parent, ctx.owner)) return true;
      v.messenger().Show(SJ(u8"出馬表データが見つかりません"), MessageKind::kInformation);
      return false;
    case RowOpenKind::kUmaData:
      return DispUmaData(o.horseKey, ctx);
    case RowOpenKind::kUmaDataForRace:
      return v.Screens().Call(
          DispUmaDataForRaceReq{o.horseKey, PartText(o.key, race_key::Race), o.umaban}, ctx);
    case RowOpenKind::kKisiData:
      return DispKisiData(o.person, ctx);
    case RowOpenKind::kChokData:
      return DispChokData(o.person, ctx);
    case RowOpenKind::kOwnerData:
      return DispOwnerData(o.code, ctx);
    case RowOpenKind::kBreederData:
      return DispBreederData(o.code, ctx);
    case RowOpenKind::kKettoHyoByName:
      return v.Screens().Call(DispKettoHyoByNameReq{o.name, o.code}, ctx);
    // kNone ends here too, so false alone does not tell an empty request from one the window must
    // handle; the kind has to be checked for that.
    default:
      return false;
  }
}

MainPopupView MainPopupState(const ListGridData& data, const MainPopupInput& in, int curRow,
                             int item) {
  MainPopupView m;
  // With several cells selected the other fields keep their defaults, so no single-row item is
  // offered.
  if (in.multi) {
    m.rangeOnly = true;
    return m;
  }
  m.developerItems = in.developer;
  // Only the cell text gets its ampersands doubled. A menu reads a single & as the shortcut mark,
  // so "A&B" must become "A&&B", while the "(&C)" added afterwards keeps working as the shortcut.
  m.copy = !in.cellText.empty();
  if (m.copy)
    m.copyCaption = DoubleAmpersands(in.cellText) + SJ(u8" をクリップボードにコピーする(&C)");
  m.zenItems = in.zenLoaded;
  // Without a list row the flags set above stand and those that depend on a row stay false.
  const long index = data.RowToListIndex(curRow);
  if (index >= 0) {
    const OS_UD& run = (*data.rows)[static_cast<size_t>(index)];
    // A previous-run column links to the previous run's race and leaves the racing viewer off. Any
    // other column links to the row's own race: racecourse 5 can offer the viewer, racecourse 11
    // gets the links without it.
    if (!IsPrevRunItem(item)) {
      const int place = StrToIntZ(run.OSJyoCD.view());
      m.racingViewer = in.racingViewer && place >= 1 && place <= 10;
      m.raceLinks = true;
      m.raceLinkKey = RunRaceLinkKey(run);
    } else if (const OS_UD* zen = data.ZenEntry(static_cast<size_t>(index));
               zen != nullptr && HoldsRun(*zen)) {
      m.raceLinks = true;
      m.raceLinkKey = RunRaceLinkKey(*zen);
    }
    const bool userTab = in.listTab >= kListFirstUserTab && in.listTab < kListTabCount;
    m.userTabItems = userTab;
    // An item of 0 or below, such as the default -1, means there is no column to hide.
    m.unvisibleThis = userTab && in.mainItem > 0;
    m.notFirstTabItems = in.listTab != 0;
  }
  return m;
}

// Here first and last are 0-based list indexes, both inclusive, and are clipped to the list: first
// -1 and last 5 over two rows visit rows 0 and 1. A last below first gives no keys.
std::vector<std::string> HandOverRaceKeys(const std::vector<OS_UD>& rows, int first, int last,
                                          bool markedOnly, HandOver to) {
  std::vector<std::string> keys;
  if (first < 0) first = 0;
  for (long i = first; i <= last && i < static_cast<long>(rows.size()); ++i) {
    const OS_UD& r = rows[static_cast<size_t>(i)];
    if (markedOnly && (r.OSRowFlag & kRowFlagMarked) == 0) continue;
    // For kPlog the four-digit year comes from the expanded date and month and day from the row,
    // so a run of 28 May 2023 gives "20230528" followed by its race key.
    keys.push_back(to == HandOver::kPlog
                       ? Date6To8(RunDate6(r)).substr(0, 4) + std::string(r.OSMonth.view()) +
                             std::string(r.OSDay.view()) + RunRaceKey(r)
                       : RunRaceKey(r));
  }
  // std::unique removes only neighbouring duplicates, so the sort must come first. It also
  // replaces the list order: kPlog keys end up in date order, the others in race key order.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

bool RunHandOver(const std::vector<std::string>& keys, HandOver to, const OpenContext& ctx) {
  TVLM& v = Vlm();
  if (keys.empty()) {
    v.messenger().Show(SJ(u8"データがありません"), MessageKind::kInformation);
    return false;
  }
  switch (to) {
    case HandOver::kDrnk:
      // The empty context detaches the new window from the caller, as it does for kTana; only
      // kPlog passes ctx on.
      return v.Screens().Call(OpenDrnkRaceListReq{keys, 0, 0}, OpenContext{0, nullptr});
    case HandOver::kTana:
      return v.Screens().Call(OpenTanaRacesReq{keys}, OpenContext{0, nullptr});
    case HandOver::kPlog:
      return v.Screens().Call(OpenPlogRacesReq{keys}, ctx);
  }
  return false;
}

}  // namespace zelq
