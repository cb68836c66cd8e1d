/*
 * Carries out what a user asks of the offspring list: opening screens for a row, marking and
 * removing rows, and bulk changes to check horses and comments. The openers don't show a screen
 * themselves but return a request, or nothing, for the caller to act on. Commands aimed at a grid
 * row first test that the row exists and then map it to its place in the stored rows. Removals
 * finish through one helper that refreshes title and grid, and most long loops run under a scoped
 * progress object whose step also reports a stop request.
 */
#include "screens/pedigree/offspring/dsnk_commands.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/confirm_by_number.h"
#include "foundation/csv_fields.h"
#include "foundation/katakana_words.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/horse/search/suma_navigation.h"
#include "screens/pedigree/offspring/dsnk_columns.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

// The caption of pmDispHanro spells out 60 days as text, so the two have to change together.
constexpr int kDsnkHanroDays = 60;
// The second question in SetAllCheckHorses names 10000 in its text, so a new value needs a new
// text as well.
constexpr int kDsnkManyCheckHorses = 10000;

// Grid rows start at 1, so row 0 is refused, and so is every row of an empty list.
bool DsnkIsRow(const DsnkList& list, int gridRow) {
  return gridRow >= 1 && gridRow <= list.Count();
}

// Does no range check: callers pass a row that DsnkIsRow accepted or one from a loop over 1 to
// Count(). The reference points into list.Rows and ends its life when rows are erased.
TSankuData& DsnkRowAt(DsnkList& list, int gridRow) {
  return list.Rows[static_cast<size_t>(list.RowToIndex(gridRow))];
}

bool DsnkYes(std::string_view question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kYes) == Answer::kYes;
}

// The progress and the stop button of a long command, ended also when the
// command leaves early.
class DsnkLongJob {
 public:
  // BeginProgress returns the number by which positions are divided, and max keeps it at 1 or more
  // so that Step never divides by zero. With a divisor of 4, position 10 is shown as 2.
  explicit DsnkLongJob(int total, int start = 0)
      : divisor_(std::max(1, Shared().BeginProgress(total, start))) {
    Shared().BeginStoppable();
  }
  // Undoes the constructor's two calls in reverse order. Callers put the job in its own block when
  // the progress has to be gone before a message or a repaint.
  ~DsnkLongJob() {
    Shared().EndStoppable();
    Shared().EndProgress();
  }
  // A copy would end the same progress a second time when it is destroyed.
  DsnkLongJob(const DsnkLongJob&) = delete;
  DsnkLongJob& operator=(const DsnkLongJob&) = delete;
  // Shows the position; true when the user asked to stop.
  bool Step(int position) {
    // Messages are processed before the flag is read, so that a stop asked for since the last step
    // already counts in this one.
    SharedState& s = Shared();
    s.SetProgressPosition(position / divisor_);
    s.ProcessMessages();
    return s.StopRequested;
  }

 private:
  int divisor_;
};

// Has to run after list.Rows has changed, since it brings the title and the grid into line with
// the rows that are left.
void DsnkRowsRemoved(DsnkList& list) {
  list.Searched = true;
  list.UpdateTitle();
  list.RowsChanged();
}

// Removes the rows whose index `drop` gives, from the last to the first;
// stops at a stop request, keeping what was removed before.
void DsnkRemoveRows(DsnkList& list, const std::function<bool(int index)>& drop) {
  // The first pass only sets flags, so no row moves while drop runs and the index it gets stays
  // right, even when drop completes the row. Rows not reached before a stop keep 0 and stay. With
  // 5 rows and a stop at the third step, only indexes 4 and 3 were judged and only they can go.
  std::vector<char> gone(list.Rows.size(), 0);
  {
    DsnkLongJob job(list.Count());
    for (int i = list.Count() - 1; i >= 0; --i) {
      if (job.Step(list.Count() - i)) break;
      gone[static_cast<size_t>(i)] = drop(i) ? 1 : 0;
    }
  }
  size_t at = 0;
  // The predicate gets a row without its index, so a counter walks the flags in step with the
  // rows. It is captured by reference because the algorithm may copy the predicate.
  std::erase_if(list.Rows, [&](const TSankuData&) { return gone[at++] != 0; });
  DsnkRowsRemoved(list);
}

}  // namespace

std::string DsnkPopupName(const TSankuData& row) {
  return std::string(TrimBlanks(ExpandZenkakuSpaces(SankuRows::DisplayName(row))));
}

std::optional<OpenRequest> DsnkKettoHyoRequest(DsnkList& list, int gridRow) {
  if (!DsnkIsRow(list, gridRow)) return std::nullopt;
  // Completed first, so that the test of UXPtr and the fields used for reading the record see the
  // completed row.
  list.CompleteRow(list.RowToIndex(gridRow));
  const TSankuData& row = DsnkRowAt(list, gridRow);
  if (row.UXPtr >= 0) return DispKettoHyoReq{row.UXCode.str()};
  std::string record;
  // A horse with a negative UXPtr has no entry to open by key, so its stored record is read and
  // handed over whole. A failed read and an empty record both end without a request.
  if (!Vlm().ReadSankuRecord(row.UXCode.view(), row.UXSex, record, row.RecordNumber) ||
      record.empty()) {
    return std::nullopt;
  }
  return DispKettoHyoBySankuRecReq{record};
}

// Every valid row gives a request here: a registered horse by its key alone, an unregistered one
// by key and display name. The pop-up hides this item for unregistered horses, but a double click
// on the name still reaches the second case.
std::optional<OpenRequest> DsnkUmaDataRequest(DsnkList& list, int gridRow) {
  if (!DsnkIsRow(list, gridRow)) return std::nullopt;
  list.CompleteRow(list.RowToIndex(gridRow));
  const TSankuData& row = DsnkRowAt(list, gridRow);
  if (row.UXPtr >= 0) return DispUmaDataReq{row.UXCode.str()};
  return DispSankuUmaReq{row.UXCode.str(), SankuRows::DisplayName(row)};
}

// The same item names are added for every valid row, and an item that does not apply is only made
// invisible. Code that looks items up by name can therefore count on finding them. The requests
// are built here, from the row as it is when the menu is made.
std::vector<DsnkPopupItem> DsnkPopupItems(DsnkList& list, int gridRow, std::string_view cellText,
                                          bool developer) {
  std::vector<DsnkPopupItem> items;
  if (!DsnkIsRow(list, gridRow)) return items;
  list.CompleteRow(list.RowToIndex(gridRow));
  const TSankuData& row = DsnkRowAt(list, gridRow);
  const std::string name = DsnkPopupName(row);
  const std::string key = row.UXCode.str();
  const bool check = CheckHorses().FindCheckHorse(key) >= 0;
  const bool registered = row.UXPtr >= 0;
  const auto add = [&](const char* n, std::string caption, std::optional<OpenRequest> r = {},
                       bool visible = true) {
    items.push_back({n, std::move(caption), visible, std::move(r)});
  };
  add("pmKettoHyo", name + SJ(u8" の血統表"));
  // One item serves both cases: only the caption tells whether the horse will be registered or its
  // type changed.
  add("pmEntryCheckUma",
      name + (check ? SJ(u8" のチェック馬Typeを変更する") : SJ(u8" をチェック馬に登録する")));
  add("pmDelCheckUma", name + SJ(u8" をチェック馬から外す"), {}, check);
  add("pmUmaData", name + SJ(u8" の馬データ"), {}, registered);
  add("pmDispHanro", name + SJ(u8" の坂路調教(過去60日間)"),
      DispHanroOfUmasReq{key, Vlm().TodayDate6, kDsnkHanroDays});
  add("N39", SJ(u8"同一コードをマーク(高速)"));
  add("pmMarkSame", SJ(u8"同一項目内容をマーク"));
  add("N33", SJ(u8"この項目内容を指定してマーク"));
  add("pmMarkUpper", SJ(u8"カーソル以上をマークする"));
  add("N17", SJ(u8"カーソル以下をマークする"));
  add("N20", SJ(u8"カーソル以上のマークを消す"));
  add("N19", SJ(u8"カーソル以下のマークを消す"));
  add("pmBrother", name + SJ(u8" の兄弟馬(未登録馬も含む)"),
      DispBrotherListReq{SankuRows::DisplayName(row), row.DamCode(),
                         row.AncestorCodes[kAncestorDamDam], FullYear(row.UXCode.view())});
  add("pmBrotherX", SJ(u8"兄弟馬一覧(未登録馬も含む)"),
      DispSankuListReq{row.DamCode(), kDsnkDam, row.DamName}, false);
  // The number belongs to the code before it: 2 goes with the dam's code, 0 with the sire's and 4
  // with the breeder's. Code and number must be changed as a pair.
  add("pmDoukei", name + SJ(u8" の同牝系産駒(登録馬のみ)"),
      DispDumaRelationReq{row.DamCode(), 2, row.DamName});
  add("pmDispChild", name + SJ(u8" の同父産駒(登録馬のみ)"),
      DispDumaRelationReq{row.SireCode(), 0, row.SireName});
  add("pmDispSanku", name + SJ(u8" の同父産駒(未登録馬も含む)"),
      DispSankuListReq{row.SireCode(), kDsnkSire, row.SireName});
  add("pmDJBT", name + SJ(u8" の父系の系統解説"), ShowKeitoExplainReq{row.SireCode()});
  add("pmScanNarSite", name + SJ(u8" をNARのホームページで検索"));
  // A single ampersand in a menu caption marks the shortcut key, so those in the cell text are
  // doubled to be shown as they are. The "(&C)" added afterwards keeps its single one and stays
  // the shortcut.
  add("pmCopyToClip", DoubleAmpersands(cellText) + SJ(u8" をクリップボードにコピーする(&C)"), {},
      !cellText.empty());
  // The trainer is looked up only for a code above 0. Otherwise the item is still added, but
  // hidden and without a request.
  if (row.UXChokCode > 0) {
    const KCRecord chok = Vlm().GetChok(row.UXChokCode);
    add("pmDispChok", StripSpacesIfOpt(chok.KCName.view(), 8) + SJ(u8" の調教師データ"),
        DispChokDataReq{chok});
  } else {
    add("pmDispChok", SJ(u8" の調教師データ"), {}, false);
  }
  add("pmDispBreeder", DoubleAmpersands(row.BreederName) + SJ(u8" の生産者データ"),
      DispBreederDataReq{row.UXBrdrCode});
  add("pmSameBreeder", DoubleAmpersands(row.BreederName) + SJ(u8" の生産馬一覧"),
      DispDumaRelationReq{row.UXBrdrCode, 4, row.BreederName});
  add("pmClearData", SJ(u8"このデータを削除する"));
  add("pmDelData", SJ(u8"このデータの物理的削除"), {}, developer);
  add("pmDispRawData", SJ(u8"JRA-VANﾃﾞｰﾀの表示"), {}, developer);
  return items;
}

// Takes an index into list.Rows, not a grid row, and so has its own range check. The two
// check-horse items need an entry in the check-horse list and show a refusal without one. For them
// true means the editor was called, while for the horse comment the editor's result must be 1.
bool EditRowNote(DsnkList& list, int item, int index) {
  if (index < 0 || index >= list.Count()) return false;
  TSankuData& row = list.Rows[static_cast<size_t>(index)];
  const std::string key = row.UXCode.str();
  CheckHorseList& checks = CheckHorses();
  const int k = checks.FindCheckHorse(key);
  switch (item) {
    case kDsnkItemCheckDate:
      if (k < 0) {
        Vlm().messenger().Show(CheckHorseDateRefusal());
        return false;
      }
      checks.EditCheckHorseDate(k);
      return true;
    case kDsnkItemCheckHorseComment:
      if (k < 0) {
        Vlm().messenger().Show(CheckHorseCommentRefusal());
        return false;
      }
      checks.EditCheckHorseComment(k);
      return true;
    case kDsnkItemHorseComment:
      return EditComment(key, SJ(u8"【") + SankuRows::DisplayName(row) + SJ(u8"】 "), kEditUma) ==
             1;
    default:
      return false;
  }
}

DsnkAction DsnkDoubleClick(DsnkList& list, int gridRow, int column) {
  DsnkAction a;
  if (!DsnkIsRow(list, gridRow)) return a;
  const int item = list.ColumnItem(column);
  const int index = list.RowToIndex(gridRow);
  TSankuData& row = list.Rows[static_cast<size_t>(index)];
  switch (item) {
    // Handled on its own so that a double click on the mark does not fall to the default and open
    // the pedigree table.
    case kDsnkItemMark:
      break;
    case kDsnkItemHorseName:
    case kDsnkItemKettoNum:
      a.request = DsnkUmaDataRequest(list, gridRow);
      break;
    case kDsnkItemBreeder:
    case kDsnkItemBreederCode:
      // The breeder code is read straight from the row, so the row is completed first. `row`
      // refers to the element in the list and sees the filled values.
      list.CompleteRow(index);
      a.request = DispBreederDataReq{row.UXBrdrCode};
      break;
    case kDsnkItemTrainer:
      if (row.UXChokCode > 0) a.request = DispChokDataReq{Vlm().GetChok(row.UXChokCode)};
      break;
    case kDsnkItemMarketPrice:
    case kDsnkItemSaleName:
      // The price text is loaded before it is tested. A price of "--" leaves the message empty.
      SankuRows::LoadSaleTexts(row);
      if (TrimBlanks(row.SalePriceText) != "--") {
        a.message = SaleDetailMessage(Vlm().GetSaleText(row.UXCode.view(), 2, 3));
      }
      break;
    case kDsnkItemCheckDate:
    case kDsnkItemCheckHorseComment:
    case kDsnkItemHorseComment:
      a.edited = EditRowNote(list, item, index);
      break;
    case kDsnkItemSibling1:
    case kDsnkItemSibling2:
    case kDsnkItemSibling3:
    case kDsnkItemSibling4:
    case kDsnkItemSibling5: {
      // Turns the item code into the sibling's number: kDsnkItemSibling1 is 25 and gives 1,
      // kDsnkItemSibling5 is 29 and gives 5. The five codes must stay consecutive for this to
      // hold.
      const UmaIndexEntry e = list.SiblingEntry(row, item - 24);
      // Opens only a sibling with an index entry, and one whose UXDosu[0] is 0 only while
      // DispNoWin is set. In other cases the action stays empty.
      if (e.UXPtr >= 0 && (list.DispNoWin || e.UXDosu[0] > 0)) {
        a.request = DispUmaDataReq{e.UXCode.str()};
      }
      break;
    }
    default:
      a.request = DsnkKettoHyoRequest(list, gridRow);
      break;
  }
  return a;
}

void ToggleMark(DsnkList& list, int gridRow) {
  // Flips only the lowest bit, which is the mark, and leaves the other bits of RowMark as they
  // are.
  if (DsnkIsRow(list, gridRow)) DsnkRowAt(list, gridRow).RowMark ^= 1;
}

// Counts in grid order, and the clicked row belongs to the range in both directions. With 5 rows
// and grid row 3, tag 0 marks rows 1 to 3, and tag 11 clears rows 3 to 5.
void MarkByPosition(DsnkList& list, int gridRow, int tag) {
  if (!DsnkIsRow(list, gridRow)) return;
  const bool below = tag / 10 % 10 == 1;
  const bool clear = tag % 10 == 1;
  const int first = below ? gridRow : 1;
  const int last = below ? list.Count() : gridRow;
  for (int r = first; r <= last; ++r) {
    uint8_t& m = DsnkRowAt(list, r).RowMark;
    m = clear ? static_cast<uint8_t>(m & ~1) : static_cast<uint8_t>(m | 1);
  }
}

// Order does not matter here, so the stored rows are walked directly. A tag other than 0, 1 or 2
// changes nothing.
void MarkAll(DsnkList& list, int tag) {
  for (TSankuData& row : list.Rows) {
    if (tag == 0) row.RowMark &= static_cast<uint8_t>(~1);
    if (tag == 1) row.RowMark |= 1;
    if (tag == 2) row.RowMark ^= 1;
  }
}

// The list of nouns is also the list of items that can be typed in: MarkSameContent refuses an
// item whose noun is empty.
std::string DsnkMarkNoun(int item) {
  switch (item) {
    case kDsnkItemHorseName:
      return SJ(u8"馬");
    case kDsnkItemSire:
      return SJ(u8"種牡馬");
    case kDsnkItemDam:
      return SJ(u8"母");
    case kDsnkItemDamSire:
      return SJ(u8"母父");
    case kDsnkItemBreeder:
      return SJ(u8"生産者");
    case kDsnkItemBirthPlace:
      return SJ(u8"産地");
    case kDsnkItemTrainer:
      return SJ(u8"調教師");
    default:
      return {};
  }
}

// Both ways end in one value that is compared with the text of each cell in the clicked column.
// The whole trimmed text must be equal, so part of a name does not match. Marks are only added,
// and those set earlier stay. With tag 1 the clicked row plays no part.
void MarkSameContent(DsnkList& list, int tag, int clickedRow, int clickedColumn) {
  TVLM& v = Vlm();
  const std::string refused = SJ(u8"現在のカーソル位置の項目内容の検索はできません");
  std::string value;
  if (tag == 1) {
    const std::string noun = DsnkMarkNoun(list.ColumnItem(clickedColumn));
    if (noun.empty()) {
      v.messenger().Show(refused);
      return;
    }
    if (!Dialogs().InputText(noun + SJ(u8"名の入力"),
                             SJ(u8"入力した") + noun + SJ(u8"名のデータをマーク"), &value)) {
      return;
    }
  } else {
    if (!DsnkIsRow(list, clickedRow) || clickedColumn < 1) return;
    value = DsnkCellEditText(list, clickedColumn, clickedRow, "");
    if (value.empty()) {
      v.messenger().Show(refused);
      return;
    }
  }
  value = std::string(TrimBlanks(value));
  // Blank input stops here, as it would otherwise match every empty cell of the column.
  if (value.empty()) return;
  DsnkLongJob job(list.Count(), 1);
  for (int r = 1; r <= list.Count(); ++r) {
    if (job.Step(r)) break;
    if (TrimBlanks(DsnkCellEditText(list, clickedColumn, r, "")) == value) {
      DsnkRowAt(list, r).RowMark |= 1;
    }
  }
}

void MarkSameCode(DsnkList& list, int clickedRow, int clickedColumn) {
  if (!DsnkIsRow(list, clickedRow) || clickedColumn < 1) return;
  const int item = list.ColumnItem(clickedColumn);
  const std::string refused =
      SJ(u8"現在のカーソル位置の項目はコードでは検索はできません") + StrFormat("%d", item);
  // Lets through items 5 to 10 and 17 to 20. Another item, such as 11, is refused with its number
  // at the end of the message.
  if (!((item >= 5 && item <= 10) || (item >= 17 && item <= 20))) {
    Vlm().messenger().Show(refused);
    return;
  }
  // A name column and its code column lead to the same code, so a click on either marks the same
  // rows. The default serves both breeder items. The birth place, item 10, never gets here because
  // it is compared by its text.
  const auto code = [item](const TSankuData& row) -> int {
    switch (item) {
      case kDsnkItemColour:
        return row.UXKeiro;
      case kDsnkItemSire:
      case kDsnkItemSireCode:
        return row.SireCode();
      case kDsnkItemDam:
      case kDsnkItemDamCode:
        return row.DamCode();
      case kDsnkItemDamSire:
      case kDsnkItemDamSireCode:
        return row.DamSireCode();
      default:
        return row.UXBrdrCode;
    }
  };
  const TSankuData& clicked = DsnkRowAt(list, clickedRow);
  const std::string place = item == 10 ? std::string(TrimBlanks(clicked.ProductionPlace)) : "";
  const int value = item == 10 ? 0 : code(clicked);
  // Code 0 and an empty birth place are refused, since they would mark all the rows that lack the
  // value.
  if (item == 10 ? place.empty() : value == 0) {
    Vlm().messenger().Show(refused);
    return;
  }
  DsnkLongJob job(list.Count(), 1);
  for (int r = 1; r <= list.Count(); ++r) {
    if (job.Step(r)) break;
    TSankuData& row = DsnkRowAt(list, r);
    if (item == 10 ? TrimBlanks(row.ProductionPlace) == place : code(row) == value) {
      row.RowMark |= 1;
    }
  }
}

void DeleteRow(DsnkList& list, int gridRow) {
  if (!DsnkIsRow(list, gridRow)) return;
  // The grid row is mapped to its index before erasing. Grid rows held from before the call may
  // name other horses afterwards.
  list.Rows.erase(list.Rows.begin() + list.RowToIndex(gridRow));
  DsnkRowsRemoved(list);
}

void DeleteAllRows(DsnkList& list) {
  if (!DsnkYes(SJ(u8"全データをクリアしますか？"))) return;
  list.ClearRows();
  DsnkRowsRemoved(list);
}

void DeleteByStatus(DsnkList& list, int tag) {
  DsnkRemoveRows(list, [&](int i) {
    // The status is read from the completed row. Completing inside the callback is possible
    // because DsnkRemoveRows erases nothing until all rows have been judged.
    list.CompleteRow(i);
    const uint8_t s = list.Rows[static_cast<size_t>(i)].RowStatus;
    // Tag 1 adds the not started and started horses to the deregistered ones. Rows with another
    // status stay under both tags.
    return s == kRowDeregistered || (tag == 1 && (s == kRowNotStarted || s == kRowStarted));
  });
}

void DeleteMarkedRows(DsnkList& list, int tag) {
  const std::string question =
      (tag == 0 ? SJ(u8"マークした") : SJ(u8"マークしてない")) + SJ(u8"データをクリアしますか？");
  if (!DsnkYes(question)) return;
  // Comparing the mark with the tag covers both commands: tag 0 drops a row when it is marked,
  // another tag when it is not.
  DsnkRemoveRows(list,
                 [&](int i) { return list.Rows[static_cast<size_t>(i)].Marked() == (tag == 0); });
}

void SetAllCheckHorses(DsnkList& list, int type) {
  if (list.Count() == 0) return;
  if (!DsnkYes(SJ(u8" 全馬をチェック馬に登録しますか？  "))) return;
  if (list.Count() >= kDsnkManyCheckHorses &&
      !DsnkYes(SJ(u8" 登録頭数が10000頭を越えていますが、よろしいでしょうか？ "))) {
    return;
  }
  TVLM& v = Vlm();
  CheckHorseList& checks = CheckHorses();
  // The divisor works as in DsnkLongJob, but no stop button is offered here or in
  // DeleteAllCheckHorses, so both loops ignore stop requests.
  const int divisor = std::max(1, v.BeginProgress(list.Count(), 1));
  checks.BeginCheckHorseUpdate();
  int added = 0;
  for (int r = 1; r <= list.Count(); ++r) {
    v.SetProgressPosition(r / divisor);
    // Tested before each row, because horses added by this loop also fill the list. It leaves by
    // break, not return, so that the progress and the update begun above are still ended and the
    // count is still reported.
    if (checks.count() >= CheckHorseList::kLimit) {
      v.messenger().Show(SJ(u8"これ以上チェック馬に登録できません"), MessageKind::kWarning);
      break;
    }
    // Counts only the rows for which a record was really added, so the reported number can be
    // smaller than the list.
    if (checks.AddCheckHorseRecord(DsnkRowAt(list, r), type)) ++added;
  }
  v.EndProgress();
  checks.EndCheckHorseUpdate();
  v.messenger().Show(StrFormat("%1d", added) + SJ(u8" 頭　チェック馬に登録しました"));
}

void DeleteAllCheckHorses(DsnkList& list) {
  if (list.Count() == 0 || !DsnkYes(SJ(u8" 全馬をチェック馬から削除しますか？  "))) return;
  TVLM& v = Vlm();
  CheckHorseList& checks = CheckHorses();
  const int divisor = std::max(1, v.BeginProgress(list.Count()));
  for (int r = 1; r <= list.Count(); ++r) {
    v.SetProgressPosition(r / divisor);
    const std::string_view key = DsnkRowAt(list, r).UXCode.view();
    // A horse that is not listed is left alone and not announced.
    if (checks.FindCheckHorse(key) >= 0) checks.DeleteCheckHorse(key);
  }
  v.EndProgress();
}

namespace {

// Every row's check-horse entry gets the text.
void SetListedCheckHorseComments(DsnkList& list, std::string_view text) {
  CheckHorseList& checks = CheckHorses();
  for (int r = 1; r <= list.Count(); ++r) {
    const int k = checks.FindCheckHorse(DsnkRowAt(list, r).UXCode.view());
    // Horses without an entry in the check-horse list are passed over, not added. The deletion
    // command uses this same path with an empty text.
    if (k >= 0) checks.SetCheckHorseComment(k, text);
  }
  // One notice after the loop covers the whole change, in place of one for each horse.
  NotifyCommentChanged("");
}

bool DsnkAskBulkText(std::string_view title, std::string_view prompt, std::string* text) {
  text->clear();
  // Cancelling and blank input both give false, so the bulk setting cannot wipe comments by
  // accident. Deleting has its own commands with stronger questions.
  return Dialogs().InputText(title, prompt, text) && !TrimBlanks(*text).empty();
}

}  // namespace

void SetAllCheckHorseComments(DsnkList& list) {
  std::string text;
  if (!DsnkAskBulkText(SJ(u8"チェック馬コメント一括設定"),
                       SJ(u8"全チェック馬のチェック馬コメントを一括して設定します。"
                          u8"既にコメントがある場合には上書きされます。"),
                       &text)) {
    return;
  }
  SetListedCheckHorseComments(list, text);
}

void DeleteAllCheckHorseComments(DsnkList& list) {
  // The confirmation by number is asked only after a yes to the first question, and both are
  // needed before anything is changed.
  if (!DsnkYes(SJ(u8"全チェック馬のチェック馬コメントを一括して削除します。よろしいですか？")) ||
      !ConfirmByNumber()) {
    return;
  }
  SetListedCheckHorseComments(list, "");
}

void SetAllHorseComments(DsnkList& list) {
  std::string text;
  if (!DsnkAskBulkText(SJ(u8"馬コメント一括設定"),
                       SJ(u8"全馬の馬コメントを一括して設定します。"
                          u8"既に馬コメントがある場合には上書きされます。"),
                       &text)) {
    return;
  }
  for (int r = 1; r <= list.Count(); ++r)
    SetUmaComment(DsnkRowAt(list, r).UXCode.view(), text, false);
  NotifyCommentChanged("");
}

void DeleteAllHorseComments(DsnkList& list) {
  if (!DsnkYes(SJ(u8"全馬の馬コメントを一括して削除します。よろしいですか？")) ||
      !ConfirmByNumber(SJ(u8"馬コメントの一括削除"))) {
    return;
  }
  // Comments are removed through the delete call, unlike those of check horses, which are
  // overwritten with an empty text.
  for (int r = 1; r <= list.Count(); ++r) DeleteUmaComment(DsnkRowAt(list, r).UXCode.view(), false);
  NotifyCommentChanged("");
}

std::optional<OpenRequest> SendToSumaRequest(DsnkList& list, int tag) {
  if (list.Count() == 0) return std::nullopt;
  std::string keys;
  {
    DsnkLongJob job(list.Count());
    for (const TSankuData& row : list.Rows) {
      // The row's offset from the start of the vector plus 1 gives its position. A stop gives up
      // the whole request, so a partial selection is never sent.
      if (job.Step(static_cast<int>(&row - list.Rows.data()) + 1)) return std::nullopt;
      if (tag == 2 && !row.Marked()) continue;
      // Keys are joined without a separator.
      keys += row.UXCode.view();
    }
  }
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"該当馬がいません"));
    return std::nullopt;
  }
  // The flag is false only for tag 0, so the marked rows of tag 2 are sent with the same setting
  // as tag 1.
  return SendToSumaReq{keys, tag > 0};
}

std::optional<OpenRequest> MotherDataRequest(DsnkList& list) {
  if (list.Count() == 0) return std::nullopt;
  std::string lines;
  {
    DsnkLongJob job(list.Count());
    for (int i = 0; i < list.Count(); ++i) {
      if (job.Step(i + 1)) return std::nullopt;
      // The dam's name is read only after the row is completed.
      list.CompleteRow(i);
      const TSankuData& row = list.Rows[static_cast<size_t>(i)];
      // The size counts bytes, so the longest name accepted has 18. Rows whose dam fails either
      // test are left out without a message, unless none remain.
      if (row.DamName.size() < 19 && IsUmaNameWord(row.DamName)) {
        // Each row gives its own line, so a dam with two foals in the list appears twice, each
        // time with another foal's name.
        lines += row.DamName + "," + QuoteCsvField(SankuRows::DisplayName(row)) + "\r\n";
      }
    }
  }
  if (lines.empty()) {
    Vlm().messenger().Show(SJ(u8"馬名として検索可能な母名が見つかりませんでした."));
    return std::nullopt;
  }
  return DispSumaFromListReq{lines, false};
}

// Compares each row with those after it and stops at the first match, so a key is reported once
// for every row that has a later twin. A key held by 3 rows appears twice in the report. The work
// grows with the square of the count: 4 rows need up to 6 comparisons, 1000 rows up to 499500.
void ShowDuplicateRows(DsnkList& list) {
  std::string report;
  {
    DsnkLongJob job(list.Count());
    for (int i = 0; i < list.Count(); ++i) {
      // A stop leaves without a message, since an unfinished search cannot say that there are no
      // duplicates.
      if (job.Step(i + 1)) return;
      const std::string_view key = list.Rows[static_cast<size_t>(i)].UXCode.view();
      for (int j = i + 1; j < list.Count(); ++j) {
        if (list.Rows[static_cast<size_t>(j)].UXCode.view() == key) {
          report += "\r\n" + std::string(key);
          break;
        }
      }
    }
  }
  Vlm().messenger().Show(report.empty() ? SJ(u8"重複データはありませんでした")
                                        : SJ(u8"以下のデータが重複しています") + report);
}

}  // namespace zelq
