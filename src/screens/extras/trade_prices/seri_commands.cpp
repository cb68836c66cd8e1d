// The trade-price list's commands: the cell text, the pop-up, the double
// click, the name search and the hand-over of the shown horses.
#include "screens/extras/trade_prices/seri_commands.h"

#include <algorithm>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "screens/extras/trade_prices/seri_list.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Columns whose text loads the horse's details first.
bool TextNeedsDetails(int id) {
  // Narrower than the test used for drawing, since only these ids have a text below that depends
  // on the details. Market and organiser are read straight from the row.
  return id == 6 || (id >= 8 && id <= 10) || (id >= 14 && id <= 16) || id == 31;
}

// The pointer leads into list.Rows, so it must not be kept across anything that refills the list.
// It is null for a row that is not shown.
TSeriData* RowOf(SeriList& list, int gridRow) {
  const int i = list.RowToIndex(gridRow);
  return i < 0 ? nullptr : &list.Rows[static_cast<size_t>(i)];
}

std::string KeyOf(const TSeriData& r) { return r.Uma.UXCode.str(); }

}  // namespace

std::string SeriEditText(SeriList& list, int column, int gridRow, std::string_view asked) {
  const int id = list.ColumnId(column);
  const int row = list.RowToIndex(gridRow);
  if (id < 0 || row < 0) return {};
  TSeriData& r = list.Rows[static_cast<size_t>(row)];
  const std::string key = KeyOf(r);
  // Asking for the comment returns here for every column, so any id other than 24 and 25 gives an
  // empty text. The reverse holds too: without that word the comment columns reach the default and
  // give nothing.
  if (asked == SJ(u8"コメント")) {
    std::string text;
    if (id == 24) {
      const int k = CheckHorses().FindCheckHorse(key);
      if (k >= 0) text = CheckHorses().GetCheckHorseComment(k);
    } else if (id == 25) {
      GetUmaComment(key, &text);
    }
    return std::string(TrimBlanks(text));
  }
  if (TextNeedsDetails(id)) list.LoadHorseDetails(row);
  switch (id) {
    case kSeriColMarket:
      return r.MarketName;
    case kSeriColOrganiser:
      return r.OrganiserName;
    case kSeriColHorseName:
      return list.HorseDisplayName(row);
    case kSeriColSire:
      return list.SireNameOf(row);
    case kSeriColDam:
      return list.DamNameOf(row);
    case kSeriColDamSire:
      return list.DamSireNameOf(row);
    case kSeriColTrainer:
      return r.Uma.UXChokCode > 0 ? Vlm().GetChok(r.Uma.UXChokCode).KCName.str() : std::string();
    case kSeriColOwner:
      return list.OwnerNameOf(row);
    case kSeriColBreeder:
      return list.BreederNameOf(row);
    case kSeriColBirthPlace:
      return r.Birthplace;
    default:
      return {};
  }
}

bool SeriDragColumn(int id) {
  // These are the columns for which SeriEditText has a text, except the birthplace, id 31, which
  // can be copied but not dragged.
  return id == 2 || id == 3 || id == 6 || (id >= 8 && id <= 10) || (id >= 14 && id <= 16);
}

SeriPopup SeriPopupOf(SeriList& list, int column, int gridRow) {
  SeriPopup p;
  const int row = list.RowToIndex(gridRow);
  // An invalid row returns with valid still false and all captions empty, so callers can test that
  // one field.
  if (row < 0) return p;
  p.valid = true;
  // The captions and flags below read the name, breeder and trainer, so the details are loaded
  // once up front.
  list.LoadHorseDetails(row);
  TSeriData& r = list.Rows[static_cast<size_t>(row)];
  const std::string n = list.HorseDisplayName(row);
  // A single ampersand in a menu caption marks the shortcut key, so "A&B" has to be passed as
  // "A&&B" to appear as written.
  const std::string dn = DoubleAmpersands(n);
  p.umaData = dn + SJ(u8" の馬データ");
  p.umaDataVisible = r.Uma.UXPtr >= 0;
  p.kettoHyo = dn + SJ(u8" の血統表");
  p.brother = dn + SJ(u8" の兄弟馬");
  p.brotherX = dn + SJ(u8" の兄弟馬(未登録馬も含む)");
  p.doukei = dn + SJ(u8" の同牝系産駒");
  p.scanNar = dn + SJ(u8" をNARのホームページで検索");
  // One lookup steers two items: a check horse gets the removal item and the caption for changing
  // its type, any other horse only the caption for registering it.
  const bool check = CheckHorses().FindCheckHorse(KeyOf(r)) >= 0;
  p.deleteCheckVisible = check;
  p.deleteCheck = dn + SJ(u8" をチェック馬から外す");
  p.entryCheck =
      dn + (check ? SJ(u8" のチェック馬Typeを変更する") : SJ(u8" をチェック馬に登録する"));
  const std::string breeder = DoubleAmpersands(list.BreederNameOf(row));
  p.breeder = breeder + SJ(u8" の生産者データ");
  p.sameBreeder = breeder + SJ(u8" の生産馬一覧");
  p.breederVisible = !breeder.empty();
  p.trainerVisible = r.Uma.UXChokCode > 0;
  if (p.trainerVisible)
    p.trainer = Vlm().GetChok(r.Uma.UXChokCode).KCName.str() + SJ(u8" の調教師データ");
  // Kept without doubled ampersands, because this is the text for the clipboard; only the caption
  // below is doubled. On the comment columns it is empty, which hides the copy item.
  p.copyText = SeriEditText(list, column, gridRow, {});
  p.copyVisible = !p.copyText.empty();
  p.copy = DoubleAmpersands(p.copyText) + SJ(u8" をクリップボードにコピーする(&C)");
  return p;
}

void SeriOpenPedigree(SeriList& list, int gridRow, const OpenContext& ctx) {
  TSeriData* r = RowOf(list, gridRow);
  if (r == nullptr) return;
  // Without a horse record the pedigree is drawn from the offspring record found by key. If the
  // search returns nothing that starts with "SK", no window opens.
  if (r->Uma.UXPtr < 0) {
    const std::string sk = Vlm().FindSankuRecord(KeyOf(*r));
    if (sk.starts_with("SK")) Vlm().Screens().Call(DispKettoHyoBySankuRecReq{sk}, ctx);
    return;
  }
  Vlm().Screens().Call(DispKettoHyoReq{KeyOf(*r)}, ctx);
}

void SeriOpenUmaData(SeriList& list, int gridRow, const OpenContext& ctx) {
  const int row = list.RowToIndex(gridRow);
  if (row < 0) return;
  Vlm().Screens().Call(
      DispUmaOrSankuReq{KeyOf(list.Rows[static_cast<size_t>(row)]), list.HorseDisplayName(row)},
      ctx);
}

void SeriOpenBrothers(SeriList& list, int gridRow, bool unregistered, const OpenContext& ctx) {
  const int row = list.RowToIndex(gridRow);
  if (row < 0) return;
  // Loaded before the dam's code is tested, because the code and the names used below belong to
  // the horse's details.
  list.LoadHorseDetails(row);
  TSeriData& r = list.Rows[static_cast<size_t>(row)];
  if (r.Uma.UXKtM1Code <= 0) return;
  // The list that includes unregistered horses needs only the dam's code and name; the plain one
  // also takes the dam's dam and the birth year.
  if (unregistered) {
    Vlm().Screens().Call(DispSankuListReq{r.Uma.UXKtM1Code, 2, list.DamNameOf(row)}, ctx);
    return;
  }
  DispBrotherListReq req;
  req.damName = list.DamNameOf(row);
  req.damNo = r.Uma.UXKtM1Code;
  req.damDamNo = r.Uma.UXKtM2Code;
  // The temporary string from KeyOf lives until the end of this statement, which is long enough
  // for FullYear. Storing the view in a variable first would leave it pointing at freed text.
  req.birthYear = FullYear(std::string_view(KeyOf(r)).substr(0, 2));
  Vlm().Screens().Call(req, ctx);
}

void SeriOpenDamLine(SeriList& list, int gridRow, const OpenContext& ctx) {
  const int row = list.RowToIndex(gridRow);
  if (row < 0) return;
  TSeriData& r = list.Rows[static_cast<size_t>(row)];
  if (r.Uma.UXKtM1Code <= 0) return;
  Vlm().Screens().Call(DispDumaRelationReq{r.Uma.UXKtM1Code, 2, list.DamNameOf(row)}, ctx);
}

void SeriOpenSameBreeder(SeriList& list, int gridRow, const OpenContext& ctx) {
  const int row = list.RowToIndex(gridRow);
  if (row < 0) return;
  // Must precede the test of the breeder code, which would otherwise be made on a row whose
  // details may not be loaded. A code of 0 or less opens nothing.
  list.LoadHorseDetails(row);
  TSeriData& r = list.Rows[static_cast<size_t>(row)];
  if (r.Uma.UXBrdrCode <= 0) return;
  Vlm().Screens().Call(DispDumaRelationReq{r.Uma.UXBrdrCode, 4, list.BreederNameOf(row)}, ctx);
}

void SeriOpenBreeder(SeriList& list, int gridRow, const OpenContext& ctx) {
  TSeriData* r = RowOf(list, gridRow);
  if (r == nullptr) return;
  list.LoadHorseDetails(list.RowToIndex(gridRow));
  if (r->Uma.UXBrdrCode > 0) Vlm().Screens().Call(DispBreederDataReq{r->Uma.UXBrdrCode}, ctx);
}

void SeriOpenTrainer(SeriList& list, int gridRow, const OpenContext& ctx) {
  TSeriData* r = RowOf(list, gridRow);
  // The request carries the whole trainer record and not the code, so the code is checked before
  // the record is fetched.
  if (r == nullptr || r->Uma.UXChokCode <= 0) return;
  Vlm().Screens().Call(DispChokDataReq{Vlm().GetChok(r->Uma.UXChokCode)}, ctx);
}

std::string SeriRawRecord(SeriList& list, int gridRow, std::string* title) {
  const int row = list.RowToIndex(gridRow);
  // The title is left unchanged when the row is invalid.
  if (row < 0) return {};
  TSeriData& r = list.Rows[static_cast<size_t>(row)];
  *title = SJ(u8"競走馬市場取引価格データ / ") + list.HorseDisplayName(row);
  // The horse's key alone is not enough, as one horse can be sold several times; market code and
  // first day pick out the trade of this row.
  return Vlm().GetSaleRecord(r.Uma.UXCode.view(), r.MarketCode, r.FirstDay);
}

// Only the edits of the check date and the comments can return true. The branches that open a
// window or show a message return false, as they change nothing in the grid.
bool SeriDoubleClick(SeriList& list, int column, int gridRow, const OpenContext& ctx) {
  const int id = list.ColumnId(column);
  const int row = list.RowToIndex(gridRow);
  if (id < 0 || row < 0) return false;
  TSeriData& r = list.Rows[static_cast<size_t>(row)];
  const std::string key = KeyOf(r);
  TVLM& v = Vlm();
  switch (id) {
    case kSeriColMeetingStart:
    case kSeriColMeetingEnd:
    case kSeriColMarket:
    case kSeriColOrganiser:
    case kSeriColSaleAge:
    case kSeriColMarketCode:
      return false;
    case kSeriColSire:
    case kSeriColDam:
    case kSeriColDamSire:
    case kSeriColSireCode:
    case kSeriColDamCode:
      // Clicking a parent's name or code opens the pedigree of the row's horse, not that of the
      // parent.
      SeriOpenPedigree(list, gridRow, ctx);
      return false;
    case kSeriColTrainer:
      SeriOpenTrainer(list, gridRow, ctx);
      return false;
    case kSeriColOwner:
      if (r.Uma.UXOwnrCode > 0) v.Screens().Call(DispOwnerDataReq{r.Uma.UXOwnrCode}, ctx);
      return false;
    case kSeriColBreeder:
      SeriOpenBreeder(list, gridRow, ctx);
      return false;
    case kSeriColCheckDate:
    case kSeriColCheckHorseComment: {
      const int k = CheckHorses().FindCheckHorse(key);
      // Date and comment are stored with the check horse entry, so without one there is nothing to
      // edit and the user is told to register the horse first.
      if (k < 0) {
        v.messenger().Show(id == 23
                               ? SJ(u8"チェック馬の設定日は、チェック馬に対してのみ変更できます\r\n"
                                    u8"設定日を指定した場合は、まずチェック馬に登録して下さい")
                               : SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます\r\n"
                                    u8"コメントを入力した場合は、まずチェック馬に登録して下さい"));
        return false;
      }
      if (id == 23) {
        CheckHorses().EditCheckHorseDate(k);
      } else {
        CheckHorses().EditCheckHorseComment(k);
      }
      return true;
    }
    case kSeriColHorseComment:
      // Asks for a repaint only when EditComment returns 1.
      return EditComment(key, SJ(u8"【") + list.HorseDisplayName(row) + SJ(u8"】 "), 2) == 1;
    case kSeriColSaleCount: {
      const int n = list.TradeCountOf(row);
      // Only counts from 2 to 97 have a list to show; a single sale or a count outside that range
      // does nothing.
      if (n < 2 || n > 97) return false;
      std::string text = v.GetSaleText(key, 2, 3);
      // Replaces the blank after each full stop, so "1. A" becomes "1._A". The search goes on two
      // characters further, behind the pair just changed.
      for (size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at + 2))
        text[at + 1] = '_';
      v.messenger().Show(text);
      return false;
    }
    default:
      SeriOpenUmaData(list, gridRow, ctx);
      return false;
  }
}

int SeriScanSankuNames(SeriList& list) {
  const int n = list.ShownCount();
  // Leaves before the progress display starts, so each start below is matched by its end.
  if (n == 0) return 0;
  SharedState& s = Shared();
  TVLM& v = Vlm();
  // The value from BeginProgress divides the row number in the loop; max keeps it from being zero.
  const int divisor = std::max(1, s.BeginProgress(n, 0));
  s.BeginStoppable();
  int named = 0;
  for (int i = 0; i < n; ++i) {
    s.SetProgressPosition((i + 1) / divisor);
    // Lets pending input through on each row, so that a press of the stop button can set
    // StopRequested, which is tested at the end of the loop.
    s.ProcessMessages();
    const int row = list.Shown[static_cast<size_t>(i)];
    TSeriData& r = list.Rows[static_cast<size_t>(row)];
    // Rows already settled as local or named are skipped, so a second run after a stop does not
    // look them up again.
    if (r.Status != kSeriLocal && r.Status != kSeriNamed) {
      list.LoadHorseDetails(row);
      // DetailState is read only after the load above. Horses whose details came from elsewhere
      // need no search.
      if (r.DetailState == kSeriFromOffspring) {
        const std::string key = KeyOf(r);
        std::string ids;
        v.GetUmaRaceKeys(key, ids);
        if (!ids.empty()) {
          // The first 18 characters are the first race key in the list. If its line cannot be
          // read, the horse stays unnamed; the name meaning is tried only when there are no race
          // keys at all.
          const std::string line = v.ReadLocalRaceUma(std::string_view(ids).substr(0, 18), key);
          if (!line.empty()) {
            const jv::SeView se(line);
            r.Uma.UXName = ZenkakuFieldText(se[jv::Se::Bamei], 18);
            r.Uma.UXChokCode = se.Int(jv::Se::ChokyosiCode);
            r.Uma.UXOwnrCode = se.Int(jv::Se::BanusiCode);
            r.OwnerName = ZenkakuNameText(se[jv::Se::BanusiName], 64);
            r.Status = kSeriLocal;
            // The sorted order may no longer hold once a name or status has changed, so the sort
            // mark is cleared. The named branch does the same.
            list.SortColumn = -1;
            ++named;
          }
        } else {
          const std::string name = v.GetUmaNameMeaning(key, 4, {});
          if (!name.empty()) {
            // Cuts the name to 18 bytes, which is nine double-byte characters and the same length
            // as in the race branch.
            r.Uma.UXName = name.substr(0, std::min<size_t>(18, name.size()));
            r.Status = kSeriNamed;
            list.SortColumn = -1;
            ++named;
          }
        }
      }
    }
    // Tested after the row is finished, so a stop never leaves a row half filled, and the closing
    // calls below run in either case.
    if (s.StopRequested) break;
  }
  s.EndStoppable();
  s.EndProgress();
  return named;
}

std::string SeriShownKeys(const SeriList& list) {
  std::string keys;
  // Going through RowToIndex makes the keys follow a reversed list as well. Keys are joined
  // without a separator, so three rows give 24 characters, and a horse sold twice appears twice.
  for (int r = 1; r <= list.ShownCount(); ++r)
    keys += list.Rows[static_cast<size_t>(list.RowToIndex(r))].Uma.UXCode.str();
  return keys;
}

int SeriLoadAge(std::string_view typed) {
  bool ok = false;
  const int64_t n = StrToInt64Z(TrimBlanks(typed), &ok);
  // Clamped as a 64-bit number before the cast, so a very long entry cannot wrap: "150" gives 99
  // and "-3" gives 0. A result of 0 therefore does not tell a typed 0 from text that is no number.
  return ok ? static_cast<int>(std::clamp<int64_t>(n, 0, 99)) : 0;
}

}  // namespace zelq
