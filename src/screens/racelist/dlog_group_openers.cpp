// The horse-group openers of the race list (list mode 3).
#include "screens/racelist/dlog_group_openers.h"

#include <algorithm>
#include <optional>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

namespace Um = jv::Um;

constexpr size_t kGroupKeyLength = 8;
constexpr size_t kGroupNameLength = 36;
// Horses of the three-generation block: sire, dam, dam's sire.
constexpr int kGroupSire = 0, kGroupDam = 1, kGroupDamSire = 4;
// Placing counts of ChakuSogo: 1st, 2nd, 3rd, then 4th, 5th and out.
constexpr int kGroupPlacings = 3;

// The length comes from SjisBoundary and not straight from n, since a cut at a fixed byte could
// split a two-byte character.
std::string GroupCut(std::string_view text, size_t n) { return std::string(text.substr(0, SjisBoundary(text, n))); }

// Racecourse code of a race id (characters 9-10) as 01-10.
bool IsCentralRunId(std::string_view id) {
  // Short ids and non-digits are refused before the two characters are turned into a number: "05"
  // gives 5 and passes, "44" does not.
  if (id.size() < 10) return false;
  const char a = id[8], b = id[9];
  if (a < '0' || a > '9' || b < '0' || b > '9') return false;
  const int place = (a - '0') * 10 + (b - '0');
  return place >= 1 && place <= 10;
}

// Ends the status-bar progress whatever leaves the opener.
struct GroupProgress {
  explicit GroupProgress(int total) : divisor(Vlm().BeginProgress(total)) {}
  ~GroupProgress() { Vlm().EndProgress(); }
  // BeginProgress gives the divisor that scales the count of finished horses down to a bar
  // position.
  void At(int done) const { Vlm().SetProgressPosition(done / divisor); }
  int divisor;
};

// The opener decides what is collected beside the group: kSuma no races, kHorseList race keys of
// central runs, kByKind race ids with the horse key appended.
enum class GroupRowsOpener { kSuma, kHorseList, kByKind };

// The sale texts of rows that do not know them yet ("-").
void FillRowSaleTexts(std::vector<TXuma>& rows) {
  TVLM& v = Vlm();
  for (TXuma& row : rows) {
    // "-" means not looked up yet and an empty text means looked up without a result, so a horse
    // without a sale is not asked for again.
    if (row.SaleText != "-") continue;
    const std::string key = row.UXCode.str();
    row.SaleText = v.GetSaleText(key, 0, 0);
    if (!row.SaleText.empty()) row.SaleMarket = v.GetSaleText(key, 5, 4);
  }
}

// A group entry from a horse search row.
TUList GroupEntryOfRow(const TXuma& row, GroupRowsOpener opener) {
  TUList e;
  e.BreederName = row.BreederName;
  e.OwnerName = row.OwnerName;
  e.Birthplace = row.BirthPlace;
  e.SireName = GroupCut(row.FatherName, kGroupNameLength);
  e.DamName = GroupCut(row.MotherName, kGroupNameLength);
  e.DamSireName = GroupCut(row.MFatherName, kGroupNameLength);
  // The price is kept in units of 10000 yen: 5000000 yen becomes 500.
  e.SalePrice = ParseYenText(row.SaleText) / 10000;
  // The entry's SaleText takes the row's SaleMarket; the row's own SaleText only served for the
  // price above.
  e.SaleText = row.SaleMarket;
  UmaIndexEntry& x = e.Entry;
  x.UXCode = row.UXCode.view().substr(0, kGroupKeyLength);
  x.UXMark = row.UXMark;
  x.UXSex = row.UXSex;
  x.UXChokCode = row.UXChokCode;
  x.UXOwnrCode = row.UXOwnrCode;
  x.UXBrdrCode = row.UXBrdrCode;
  x.UXName = row.UXName;
  x.UXBirth = row.UXBirth;
  x.UXHonsho = row.UXHonsho;
  if (opener != GroupRowsOpener::kSuma) x.UXKeiro = row.UXKeiro;
  x.UXPtr = -1;
  // Only the first set of the row's placing counts goes into the group.
  for (size_t i = 0; i < e.Dosu.size(); ++i) e.Dosu[i] = row.Dosu[0][i];
  return e;
}

// The common body of the three row openers. Mode, caption and range are set first, then one pass
// over the rows builds the entries and, except for kSuma, gathers the races.
void OpenGroupOfRows(RaceSearch& s, const std::vector<TXuma>& rows, GroupRowsOpener opener, bool localOnly) {
  s.ListMode = kListHorseGroup;
  // The caption below depends on MultiOwner, so the option has to be read before it; the other two
  // openers leave the option as it was.
  if (opener == GroupRowsOpener::kSuma) s.MultiOwner = MultiOwnerSetting();
  s.CaptionText = ListModeCaption(3, static_cast<int>(rows.size()), opener == GroupRowsOpener::kSuma && s.MultiOwner);
  s.GroupLoaded = true;
  ResetSrDlog(s.ListMode, s.Cond, kResetAll, Vlm().CurYear);
  s.UmaGroup.clear();
  const bool collects = opener != GroupRowsOpener::kSuma;
  // For kSuma the range kind, its fixed flag and the race list keep what they held before.
  if (collects) {
    s.RangeKind = opener == GroupRowsOpener::kHorseList ? 6 : 8;
    s.RangeFixed = true;
    s.RaceIdList.clear();
  }
  {
    // Optional because kSuma shows no bar; the enclosing block ends the bar before the sorting
    // starts.
    std::optional<GroupProgress> progress;
    if (collects) progress.emplace(static_cast<int>(rows.size()));
    int done = 0;
    for (const TXuma& row : rows) {
      s.UmaGroup.push_back(GroupEntryOfRow(row, opener));
      const std::string key = row.UXCode.str();
      if (opener == GroupRowsOpener::kHorseList) {
        AddCentralRaceKeys(key, s.RaceIdList);
      } else if (opener == GroupRowsOpener::kByKind) {
        std::vector<std::string> ids;
        Vlm().LoadUmaRaceIndex(key, ids);
        for (const std::string& id : ids) {
          // The horse key is put straight behind the id, so ids of another length are dropped to
          // keep the key starting after 18 characters.
          if (id.size() != 18 || !IsRaceId(id)) continue;
          if (localOnly && IsCentralRunId(id)) continue;
          s.RaceIdList.push_back(id + key);
        }
      }
      if (progress) progress->At(++done);
    }
  }
  // The entries were appended in row order, so sorting and numbering wait until the group is
  // complete.
  s.SortUmaGroup();
  s.NumberSameHorses();
}

}  // namespace

bool MultiOwnerSetting() { return Vlm().MainWindow.WindowFlag.IsOn(kMainFlagMultiOwner); }

bool GroupEntryFromHorseRecord(std::string_view record, const UmaIndexEntry& found, TUList& entry) {
  // Checked before the entry is reset, so on false the caller's entry is unchanged.
  if (!record.starts_with("UM")) return false;
  const jv::UmView um(record);
  TVLM& v = Vlm();
  entry = TUList{};
  entry.BreederName = ZenkakuNameText(um[Um::BreederName], static_cast<size_t>(Um::BreederName.len));
  entry.OwnerName = ZenkakuNameText(um[Um::BanusiName], static_cast<size_t>(Um::BanusiName.len));
  entry.Birthplace = ZenkakuNameText(um[Um::SanchiName], static_cast<size_t>(Um::SanchiName.len));
  entry.SireName = ZenkakuFieldText(um.Text(Um::Ketto3Bamei, kGroupSire), kGroupNameLength);
  entry.DamName = ZenkakuFieldText(um.Text(Um::Ketto3Bamei, kGroupDam), kGroupNameLength);
  entry.DamSireName = ZenkakuFieldText(um.Text(Um::Ketto3Bamei, kGroupDamSire), kGroupNameLength);
  // The index entry is copied first, because the copy would otherwise overwrite the owner and
  // breeder codes taken from the record below.
  entry.Entry = found;
  entry.Entry.UXOwnrCode = um.Int(Um::BanusiCode);
  entry.Entry.UXBrdrCode = um.Int(Um::BreederCode);
  const std::string key = found.UXCode.str();
  entry.SalePrice = v.GetSalePrice(key, false);
  // The sale text is looked up only for a horse that has a price.
  if (entry.SalePrice > 0) entry.SaleText = v.GetSaleText(key, 5, 4);
  for (int i = 0; i < kGroupPlacings; ++i) entry.Dosu[static_cast<size_t>(i)] = static_cast<uint16_t>(um.Int(Um::ChakuSogo, i));
  // All placings after third are summed into the fourth count: 3, 2, 1, 4, 0, 5 becomes 3, 2, 1,
  // 9.
  int others = 0;
  for (int i = kGroupPlacings; i < Um::ChakuSogo.count; ++i) others += um.Int(Um::ChakuSogo, i);
  entry.Dosu[3] = static_cast<uint16_t>(others);
  return true;
}

// The list is neither cleared nor checked for duplicates, so that calls for several horses can
// gather their runs in one vector.
void AddCentralRaceKeys(std::string_view horseKey, std::vector<std::string>& keys) {
  std::vector<std::string> ids;
  Vlm().LoadUmaRaceIndex(horseKey, ids);
  for (const std::string& id : ids) {
    if (IsRaceId(id) && IsCentralRunId(id)) keys.push_back(RaceIdToRaceKey(id));
  }
}

void OpenSumaGroup(RaceSearch& s, std::vector<TXuma>& rows) {
  // Has to come before the group is built, since the entries copy price and market from the rows;
  // the texts found also stay in the caller's rows.
  FillRowSaleTexts(rows);
  OpenGroupOfRows(s, rows, GroupRowsOpener::kSuma, false);
}

void OpenHorseList(RaceSearch& s, std::vector<TXuma>& rows) {
  FillRowSaleTexts(rows);
  OpenGroupOfRows(s, rows, GroupRowsOpener::kHorseList, false);
}

void OpenSumaGroupByKind(RaceSearch& s, const std::vector<TXuma>& rows, bool localOnly) {
  OpenGroupOfRows(s, rows, GroupRowsOpener::kByKind, localOnly);
}

bool OpenHorseGroup(RaceSearch& s, std::string_view keys, std::string_view name, int kind, GroupOpenHost& host) {
  TVLM& v = Vlm();
  s.ListMode = kListHorseGroup;
  s.MultiOwner = MultiOwnerSetting();
  // Whole division drops an incomplete key at the end: 20 characters give 2 horses.
  const int count = static_cast<int>(keys.size() / kGroupKeyLength);
  if (count == 0) {
    v.messenger().Show(SJ(u8"馬が１頭も指定されていません"));
    return false;
  }
  const std::string kindWord = GroupKindWord(kind);
  s.CaptionText = kindWord + SJ(u8"戦歴(") + StrFormat("%d", count) + SJ(u8"頭)");
  s.GroupTitle = kindWord.empty() ? std::string(name) : kindWord + SJ(u8"：") + std::string(name);
  s.GroupLoaded = true;
  // Called once caption, title and GroupLoaded are in place and before the long read, so the
  // window can appear while the horses are still loading.
  host.GroupCaptionSet();
  host.ShowMainPanel(std::string(name) + SJ(u8"の") + GroupHorseWord(kind) + SJ(u8" 馬データ読込み中 (") +
                     StrFormat("%1d", count) + SJ(u8"頭)"));
  ResetSrDlog(s.ListMode, s.Cond, kResetAll, v.CurYear);
  s.UmaGroup.clear();
  s.RangeKind = 6;
  s.RangeFixed = true;
  s.RaceIdList.clear();
  bool stopped = false;
  {
    host.StartWait();
    // Declared before the progress object and so destroyed after it: the bar ends first, then the
    // wait window closes, also when the loop is left early.
    struct Ender {
      GroupOpenHost& host;
      ~Ender() { host.EndWait(); }
    } ender{host};
    const GroupProgress progress(count);
    for (int i = 0; i < count; ++i) {
      const std::string_view key = keys.substr(static_cast<size_t>(i) * kGroupKeyLength, kGroupKeyLength);
      UmaIndexEntry found;
      InitUmaIndexEntry(found, key, 0);
      // A horse that is not stored adds neither entry nor races, but the poll below still runs for
      // it.
      if (v.FindHorseByPedigreeNo(found) >= 0) {
        std::string record;
        v.ReadUmaRecord(found, record);
        progress.At(i + 1);
        TUList entry;
        if (GroupEntryFromHorseRecord(record, found, entry)) s.UmaGroup.push_back(std::move(entry));
        // The runs are collected even when the record gave no group entry.
        AddCentralRaceKeys(key, s.RaceIdList);
      }
      if (host.PollWait(StrFormat(" %1d/%1d ", i + 1, count) + SJ(u8"頭 読み込み中"))) {
        stopped = true;
        break;
      }
    }
  }
  // After a stop the group stays partly filled and unsorted, which is why the caller must not go
  // on with it.
  if (stopped) return false;
  s.SortUmaGroup();
  host.ShowMainPanel(SJ(u8"データがありません"));
  return true;
}

}  // namespace zelq
