// The matched-horses list: cells, sort keys and double-click targets.
#include "screens/racelist/dlog_ul_list.h"

#include <algorithm>
#include <utility>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/year_window.h"
#include "foundation/vga_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

constexpr Color kLightAqua = 0xFFFF80;
constexpr char kFF = '\xFF';
// "チェック馬の馬名の背景色を水色で表示する"
constexpr int kCheckHorseNameBgFlag = 25;

// Titles are kept as UTF-8 and converted by ColumnTitle when asked for.
struct Column {
  const char8_t* title;
  int width;
};
// The order must match DlogULColumn, because ColumnTitle and ColumnWidth index this table directly
// with those values.
constexpr Column kColumns[kDlogULColumns] = {
    {u8"馬名", 15},         {u8"Ｃ", 2},      {u8"性齢", 4},    {u8"    調教師", 12},
    {u8"平地全着度数", 12}, {u8"本賞金", 6},  {u8"馬主", 15},   {u8"種牡馬", 15},
    {u8"母名", 15},         {u8"母父名", 15}, {u8"生産者", 15}, {u8"毛色", 4},
    {u8"生年月日", 6},      {u8"産地", 10},
};

std::string HorseName(const TUList& u) { return std::string(TrimBlanks(u.Entry.UXName.view())); }

// The mark is for display in the name cell only; SortKey and EditText use the bare HorseName, so
// marked horses sort and copy like the others.
std::string MarkedName(const TUList& u) {
  std::string t;
  if (u.Entry.UXMark != '\0') t += u.Entry.UXMark;
  return t + HorseName(u);
}

// Each count is padded to two characters, so counts of 3 and 10 begin " 3-10". SortKey uses the
// same text, and the equal widths keep the counts lined up when keys are compared as text, as long
// as they stay below 100.
std::string DosuText(const TUList& u) {
  std::string t;
  for (size_t i = 0; i < u.Dosu.size(); ++i) {
    if (i > 0) t += '-';
    t += StrFormat("%2d", static_cast<int>(u.Dosu[i]));
  }
  return t;
}

std::string BirthText(const TUList& u) {
  return JoinRaceIdText(u.Entry.UXCode.view().substr(0, 2), u.Entry.UXBirth.view(), 6);
}

KCRecord TrainerOf(const TUList& u) { return Vlm().GetChok(u.Entry.UXChokCode); }

std::string TrainerText(const KCRecord& k) {
  return std::string(ShozokuMark(k.KCArea)) + std::string(TrimBlanks(k.KCName.view()));
}

std::string TypeText(int type) { return StrFormat("%3.3d", type); }

// Columns 7 and 9: one sire line first, the other second.
std::string SireLineKey(const std::string& first, const std::string& second) {
  // With the check-sire sort option on, the three-digit type leads (type 7 gives "007"), which
  // groups sires of one type before their names are compared. Otherwise each key starts with the
  // same 0xFF byte, so the names alone decide.
  if (CheckSires().sortOption()) return TypeText(CheckKettoType(first)) + first + second;
  return kFF + first + second;
}

bool DescendingFirst(int c) { return c == kULDosu || c == kULPrize; }

}  // namespace

std::string DlogULList::ColumnTitle(int c) {
  return c >= 0 && c < kDlogULColumns ? detail::SjisFromU8(kColumns[c].title) : std::string();
}

int DlogULList::ColumnWidth(int c) { return c >= 0 && c < kDlogULColumns ? kColumns[c].width : 0; }

const std::string& DlogULList::Notice() {
  static const std::string text =
      SJ(u8"各馬の成績やデータは最新の状態の内容です。検索・集計範囲のものではありません。");
  return text;
}

// Ends in Resort, so a new list takes the current column's first direction even if the user had
// turned the previous list round.
void DlogULList::SetHorses(std::string title, std::vector<TUList> horses) {
  Title = std::move(title);
  Caption = SJ(u8"該当馬一覧 ") + Title;
  Horses = std::move(horses);
  CountText = StrFormat(" %d", static_cast<int>(Horses.size())) + SJ(u8" 頭");
  Resort();
}

// Horses stays in ascending key order and a descending view is read from the back. With three
// horses, row 1 is index 0 ascending and index 2 descending. The result is not range-checked here;
// At does that.
int DlogULList::RowToIndex(int row) const {
  return Ascending ? row - 1 : static_cast<int>(Horses.size()) - row;
}

// Null for the title row and for rows past the end, which Cell, EditText and DblClickTarget rely
// on. The pointer is into Horses, so it must not be kept across SetHorses or a sort that rebuilds
// the vector.
const TUList* DlogULList::At(int row) const {
  if (row < 1) return nullptr;
  const int i = RowToIndex(row);
  return i >= 0 && i < static_cast<int>(Horses.size()) ? &Horses[static_cast<size_t>(i)] : nullptr;
}

// Builds text whose order stands for the column's order, which is why numbers are padded to a
// fixed width. The horse's name is appended in each case, so equal values fall back to name order,
// and an unknown column sorts by name alone.
std::string DlogULList::SortKey(const TUList& u, int c) const {
  std::string k;
  switch (c) {
    case kULCheck: {
      const int t = CheckHorses().CheckHorseType(u.Key());
      // The leading digit puts horses with a check type ahead of those without: type 3 gives
      // "003", while a negative type starts with "1".
      k = std::string(t >= 0 ? "0" : "1") + StrFormat("%2.2d", t);
      break;
    }
    case kULSexAge:
      k = std::string(SexName(u.Entry.UXSex)) + StrFormat("%3d", UmaAgeNow(u.Key()));
      break;
    case kULTrainer: {
      const KCRecord t = TrainerOf(u);
      // The 0xFF byte marks where the trainer's kana ends, before the horse's name is appended;
      // the dam and breeder keys do the same.
      k = std::string(t.KCKana.view()) + std::string(t.KCKana2.view()) + kFF;
      break;
    }
    case kULDosu:
      k = DosuText(u);
      break;
    case kULPrize:
      k = StrFormat("%7d", u.Entry.UXHonsho);
      break;
    case kULOwner:
      k = CheckOwners().sortOption() ? TypeText(CheckOwnerType(u.OwnerName)) + u.OwnerName
                                     : kFF + u.OwnerName;
      break;
    case kULSire:
      k = SireLineKey(u.SireName, u.DamSireName);
      break;
    case kULDam:
      k = u.DamName + kFF;
      break;
    case kULDamSire:
      k = SireLineKey(u.DamSireName, u.SireName);
      break;
    case kULBreeder:
      k = u.BreederName + kFF;
      break;
    case kULCoat:
      k = std::string(CoatColorName(u.Entry.UXKeiro));
      break;
    case kULBirthDate:
      k = BirthText(u);
      break;
    case kULBirthplace:
      k = u.Birthplace;
      break;
    default:
      break;
  }
  return k + HorseName(u);
}

// Sorts ascending whatever the direction, since RowToIndex handles the reversal. Keys are built
// once per horse, because SortKey may look up trainers and check lists and would otherwise run for
// each comparison.
void DlogULList::SortBy(int c) {
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(Horses.size());
  for (size_t i = 0; i < Horses.size(); ++i) keys.emplace_back(SortKey(Horses[i], c), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  std::vector<TUList> sorted;
  sorted.reserve(Horses.size());
  // Moving is sound because each index occurs once in keys, so no horse is taken twice. Horses
  // holds emptied entries until the assignment below replaces it.
  for (const auto& k : keys) sorted.push_back(std::move(Horses[k.second]));
  Horses = std::move(sorted);
}

void DlogULList::SortByColumn(int c) {
  c = std::clamp(c, 0, kDlogULColumns - 1);
  if (c == SortCol) {
    // The same column only turns the list round.
    Ascending = !Ascending;
  } else {
    SortCol = c;
    // Finish counts and prize start descending, so the largest values come first; the other
    // columns start ascending.
    Ascending = !DescendingFirst(c);
    SortBy(c);
  }
  // The title is trimmed because the trainer column's title carries leading blanks for the grid.
  SortText = SJ(u8"ソート：") + std::string(TrimBlanks(ColumnTitle(SortCol))) + SJ(u8"順") +
             (Ascending ? SJ(u8"(昇順)") : SJ(u8"(降順)"));
}

// SortByColumn treats a repeated column as a request to reverse and does not sort. Setting SortCol
// to -1 first makes the column look new, so the horses really are sorted again. A caller that
// changes Horses directly needs this too.
void DlogULList::Resort() {
  const int c = SortCol;
  SortCol = -1;
  SortByColumn(c);
}

// Answers for the title row first, with the sorted column picked out in aqua. A row without a
// horse gives the default empty cell; otherwise the grid background is set and single columns
// override it.
DlogULCell DlogULList::Cell(int col, int row) const {
  DlogULCell cell;
  if (row == 0) {
    cell.text = ColumnTitle(col);
    const bool sorted = col == SortCol;
    cell.color = sorted ? vga::kBlack : vga::kWhite;
    cell.background = sorted ? vga::kAqua : vga::kBlue;
    return cell;
  }
  const TUList* h = At(row);
  if (h == nullptr) return cell;
  const TUList& u = *h;
  cell.background = GridBgColor(false);
  cell.narrow = col == kULName || (col >= kULOwner && col <= kULBreeder);
  switch (col) {
    case kULName:
      cell.text = MarkedName(u);
      cell.color = vga::kMaroon;
      // The flag is tested first, so the check-horse search is skipped when the option is off.
      if (Shared().MainWindow.WindowFlag.IsOn(kCheckHorseNameBgFlag) &&
          CheckHorses().FindCheckHorse(u.Key()) >= 0) {
        cell.background = kLightAqua;
      }
      break;
    case kULCheck:
      // This column has no text of its own; the check type goes out as a badge number.
      cell.badgeType = CheckHorses().CheckHorseType(u.Key());
      break;
    case kULSexAge:
      cell.text = std::string(SexName(u.Entry.UXSex)) + std::to_string(UmaAgeNow(u.Key()));
      break;
    case kULTrainer: {
      const KCRecord t = TrainerOf(u);
      cell.text = TrainerText(t);
      cell.color = ShozokuColor(t.KCArea);
      break;
    }
    case kULDosu:
      cell.text = DosuText(u);
      break;
    case kULPrize:
      cell.text = StrFormat("%6d", u.Entry.UXHonsho);
      cell.color = vga::kMaroon;
      break;
    case kULOwner:
      cell.text = u.OwnerName;
      cell.background = CheckOwnerColorOr(u.OwnerName, -1);
      break;
    case kULSire:
      cell.text = u.SireName;
      cell.background = CheckKettoColorOr(u.SireName, -1);
      break;
    case kULDam:
      cell.text = u.DamName;
      break;
    case kULDamSire:
      cell.text = u.DamSireName;
      cell.background = CheckKettoColorOr(u.DamSireName, -1);
      break;
    case kULBreeder:
      cell.text = u.BreederName;
      break;
    case kULCoat:
      cell.text = std::string(CoatColorName(u.Entry.UXKeiro));
      break;
    case kULBirthDate:
      cell.text = BirthText(u);
      break;
    case kULBirthplace:
      cell.text = u.Birthplace;
      break;
    default:
      break;
  }
  return cell;
}

// The columns answered here are the ones DlogULGrid::Drags accepts, so the two must change
// together. The trainer is given by name only, without the area mark that the cell shows.
std::string DlogULList::EditText(int col, int row) const {
  const TUList* u = At(row);
  if (u == nullptr) return {};
  switch (col) {
    case kULName:
      return StripSpacesIfOpt(HorseName(*u), 18);
    case kULTrainer:
      return std::string(TrimBlanks(TrainerOf(*u).KCName.view()));
    case kULOwner:
      return u->OwnerName;
    case kULSire:
      return u->SireName;
    case kULDam:
      return u->DamName;
    case kULDamSire:
      return u->DamSireName;
    case kULBreeder:
      return u->BreederName;
    case kULBirthplace:
      return u->Birthplace;
    default:
      return {};
  }
}

// The horse key is filled in for every row that has a horse, even when the trainer column is
// clicked. A trainer record without a positive code leaves the target at kNone, so nothing opens.
// Sire, dam and dam's sire lead to the pedigree, and the remaining columns to the horse.
DlogULOpen DlogULList::DblClickTarget(int col, int row) const {
  DlogULOpen o;
  const TUList* u = At(row);
  if (u == nullptr) return o;
  o.horseKey = std::string(u->Key());
  if (col == kULTrainer) {
    o.trainer = TrainerOf(*u);
    if (o.trainer.KCCode > 0) o.what = DlogULOpen::kTrainer;
    return o;
  }
  o.what = col >= kULSire && col <= kULDamSire ? DlogULOpen::kPedigree : DlogULOpen::kHorse;
  return o;
}

}  // namespace zelq
