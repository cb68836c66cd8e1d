#pragma once
// The selection grid of the bet entry dialog without its window: the horses
// (or brackets) chosen in three rows, the bet-type and buying-method lists
// with their masks, captions and guidance, the clicks and row commands,
// marking from horse marks and from the memo's tickets, the edited multi
// ticket and the "@AT" preset loaded into it, and the count line.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bets/entry/entry_lines.h"
#include "bets/fo_data.h"

namespace zelq {

struct TOddsData;

// The grid's columns of the buttons "全", "印" and "Ｃ".
inline constexpr int kGridAllColumn = 20;
inline constexpr int kGridMarkColumn = 22;
inline constexpr int kGridClearColumn = 24;
inline constexpr int kGridZoroColumn = 9;

class EntryGrid {
 public:
  EntryGrid();

  // The race: runners, scratched horses, popularity (by horse 1-18) and the
  // horse marks (2 bytes per horse from horse 1).
  int Runners = 0;
  std::array<uint8_t, 19> Scratched{};
  std::array<uint8_t, 19> Popularity{};
  std::string HorseMarks;

  // The bet types offered, by code; on the first show in a race where
  // quinella is not sold "ワイド" and "馬 連" go and bracket quinella is
  // selected (or position 3 when that is not sold either).
  const std::vector<int>& Types() const { return types_; }
  void RestrictTypes(bool umarenSold, bool wakurenSold);
  int TypePosition() const { return typePos_; }
  int BetType() const { return typePos_ >= 0 ? types_[static_cast<size_t>(typePos_)] : -1; }
  // rgTypeClick: the method list rebuilt (the method code kept when the new
  // type offers it, else the first), then the method change.
  void SelectTypePosition(int position);
  void SelectType(int code);
  // F3 / Shift+F3: the next or previous type, wrapping.
  void StepType(int delta);

  // The methods of the selected type, by code, with their captions.
  const std::vector<int>& Methods() const { return methods_; }
  std::string MethodName(int position) const;
  int MethodPosition() const { return methodPos_; }
  int Method() const { return methodPos_ >= 0 ? methods_[static_cast<size_t>(methodPos_)] : 0; }
  // rgHowToBuyClick: rows in use, check boxes, captions and guidance.
  void SelectMethodPosition(int position);
  void StepMethod(int delta);
  // "単 勝" .. "３連単".
  static std::string TypeName(int code);

  // What the method gives.
  int UsedRows = 4;  // 3 + selection rows in use
  std::array<std::string, 3> RowLabel;
  std::string Guidance;
  bool MultiVisible = false, Multi12Visible = false, SetBuyVisible = false;
  bool Multi = false, Multi12 = false, Multi23 = false, SetBuy = false;

  bool BracketMode() const { return BetType() == kFoBracket && Runners >= 9; }
  // Row 2's text of column 1-18: the horse number, or in bracket mode the
  // brackets 1-8 and "ｿﾞﾛ" in column 9 (box only).
  std::string NumberText(int col) const;
  // The cell of selection row `row` (0-2) and column 1-18.
  bool Chosen(int row, int col) const;
  void SetCell(int row, int col, bool on);
  // dgFoClick on selection row `row` (0-2): a horse column toggles, the
  // columns "全", "印", "Ｃ" act on the row.
  void Click(int row, int col);
  // Row exchanges (tags 1, 2, 12) and copies (tags 12-14, 21, 23, 31, 32).
  void ExchangeRows(int tag);
  void CopyRow(int tag);
  // "馬印でn行目をマークする": every cell of `row` still 0 whose horse has a
  // mark other than blank and "消" in `marks` (2 bytes per horse).
  void MarkRowFromMarks(int row, std::string_view marks);
  // "既存の買い目からマークを自動的に設定する" (tag 0) and
  // "既存の３連単の目からマークを自動的に設定する" (tag 8).
  void AutoMark(const TFoList& tickets, int tag);

  // The edited ticket (first show): its type and, for a multi ticket, its
  // spec into the rows.
  void LoadTicket(int betType, std::string_view multiSpec);
  // An "@AT" preset of at least 59 characters; false when ignored.
  bool ApplyPreset(std::string_view preset);
  // The default type x 100 + method position of the settings.
  void SelectDefault(int typeMethod);

  // The generation input and its lines (scratched cells cleared first).
  EntryGridChoice Choice() const;
  EntryLines Generate();
  // "作成目数 【馬 連】 ３ 点" and " (%4.2f)" of the composite odds when
  // positive; the hint with " (合成オッズ %4.2f)".
  void CountLine(const TOddsData* odds, std::string* label, std::string* hint);

 private:
  bool Blocked(int col) const;
  bool HasMark(int horse, std::string_view marks) const;
  std::string MarkOf(int horse, std::string_view marks) const;

  std::vector<int> types_;
  int typePos_ = 0;
  std::vector<int> methods_;
  int methodPos_ = 0;
  std::array<std::array<uint8_t, 19>, 3> rows_{};
};

}  // namespace zelq
