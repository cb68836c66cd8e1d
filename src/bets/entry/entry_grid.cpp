// The bet entry dialog's selection grid without its window.

#include "bets/entry/entry_grid.h"

#include <algorithm>

#include "bets/multi_tickets.h"
#include "foundation/blank_text.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"

namespace zelq {

namespace {

// The methods a bet type offers, one character per method code.
std::string_view MethodMask(int betType) {
  // The position in the string is the method code and '0' means not offered, so code 0 is written
  // 'Z' to keep the box available. "Z1200567" thus gives trio and trifecta the codes 0, 1, 2, 5, 6
  // and 7. Each string needs eight characters, because SelectTypePosition indexes 0 to 7 without a
  // length check.
  switch (betType) {
    case kFoWin:
    case kFoPlace:
      return "Z0000000";
    case kFoBracket:
      return "Z1200000";
    case kFoQuinella:
    case kFoWide:
      return "Z1200007";
    case kFoExacta:
      return "Z1234007";
    case kFoTrio:
    case kFoTrifecta:
      return "Z1200567";
    default:
      return "Z1234567";
  }
}

std::string GridMethodName(int betType, int code) {
  static constexpr const char8_t* kNames[8] = {
      u8"ボックス",   u8"１頭軸限定流し", u8"１頭軸総流し", u8"２着限定流し",
      u8"２着総流し", u8"２頭軸限定流し", u8"２頭軸総流し", u8"フォーメーション"};
  // For these unordered types a box of the smallest size (two picks, three for trio) is one
  // combination, while an exacta box of two gives both orders.
  const bool oneBox =
      betType == kFoBracket || betType == kFoQuinella || betType == kFoWide || betType == kFoTrio;
  if (code == 0 && oneBox) return SJ(u8"ボックス/１点");
  if (code == 0 && betType == kFoExacta) return SJ(u8"ボックス(表裏)");
  if (code == 7 && (betType == kFoExacta || betType == kFoTrifecta))
    return SJ(u8"フォーメーション/１点");
  // For trifecta the two axes of codes 5 and 6 are tied to first and second place and sit in
  // separate rows, which the shared names do not tell.
  if (betType == kFoTrifecta && code == 5) return SJ(u8"1･2着軸限定流し");
  if (betType == kFoTrifecta && code == 6) return SJ(u8"1･2着軸総流し");
  return detail::SjisFromU8(kNames[std::clamp(code, 0, 7)]);
}

// The guidance's middle and the captions of a method other than box.
struct MethodGuide {
  // Bet type x 100 + method code, the key GenerateTicketLines switches on too: 503 is exacta (5)
  // with method 3.
  int code;
  bool appended;  // added after "馬番を" instead of replacing it
  const char8_t* text;
  const char8_t* labels[3];  // null keeps "軸馬", "相手", ""
  bool allEmpty;
};

// A combination without an entry keeps the labels and guidance SelectMethodPosition sets before
// its lookup. The codes are distinct, so at most one entry applies.
constexpr MethodGuide kGuides[] = {
    {201, false, u8"軸馬１頭以上と相手馬を", {}, false},
    {301, false, u8"軸馬１頭以上と相手馬を", {}, false},
    {401, false, u8"軸馬１頭以上と相手馬を", {}, false},
    {202, false, u8"軸馬を１頭以上", {}, false},
    {302, false, u8"軸馬を１頭以上", {}, false},
    {402, false, u8"軸馬を１頭以上", {}, false},
    {307, true, u8"２ヶ所にそれぞれ１頭以上", {}, true},
    {407, true, u8"２ヶ所にそれぞれ１頭以上", {}, true},
    {501, false, u8"１着軸馬１頭以上と相手馬を", {u8"軸馬(1着)"}, false},
    {701, false, u8"１着軸馬１頭以上と相手馬を", {u8"軸馬(1着)"}, false},
    {601, false, u8"１着軸馬１頭以上と相手馬を", {}, false},
    {502, false, u8"１着軸馬を１頭以上", {u8"軸馬(1着)"}, false},
    {702, false, u8"１着軸馬を１頭以上", {u8"軸馬(1着)"}, false},
    {602, false, u8"１着軸馬を１頭以上", {}, false},
    {503, false, u8"２着軸馬１頭以上と相手馬を", {u8"相手(1着)", u8"軸馬(2着)"}, false},
    {504, false, u8"２着軸馬を１頭以上", {u8"軸馬(2着)"}, false},
    {507, false, u8"１・２着指定番をそれぞれ１頭以上", {u8"1着指定", u8"2着指定"}, false},
    {605, false, u8"軸馬２頭以上と相手馬を", {}, false},
    {606, false, u8"軸馬を２頭以上", {}, false},
    {607, true, u8"３ヶ所にそれぞれ１頭以上", {}, true},
    {705,
     false,
     u8"１・２着軸馬各１頭以上と相手馬を",
     {u8"軸(1着)", u8"軸(2着)", u8"相手(3着)"},
     false},
    {706, false, u8"１・２着軸馬を各１頭以上", {u8"軸(1着)", u8"軸(2着)"}, false},
    {707,
     false,
     u8"１・２・３着指定馬をそれぞれ１頭以上",
     {u8"1着指定", u8"2着指定", u8"3着指定"},
     false},
};

bool IsBlankOrStruck(std::string_view mark) {
  return TrimBlanks(mark).empty() || mark == SJ(u8"消");
}

}  // namespace

// The type list must be filled before the selection, which clamps against its size; this first
// selection also fills the method list.
EntryGrid::EntryGrid() : types_{0, 1, 2, 3, 4, 5, 6, 7} { SelectTypePosition(0); }

std::string EntryGrid::TypeName(int code) {
  static constexpr const char8_t* kNames[8] = {u8"単 勝",  u8"複 勝", u8"枠 連",  u8"馬 連",
                                               u8"ワイド", u8"馬 単", u8"３連複", u8"３連単"};
  return code >= 0 && code <= 7 ? detail::SjisFromU8(kNames[code]) : std::string();
}

void EntryGrid::RestrictTypes(bool umarenSold, bool wakurenSold) {
  if (umarenSold) return;
  // With codes 3 and 4 gone a position no longer equals the code: exacta, code 5, moves to
  // position 3. typePos_ still counts in the old list until SelectType sets it, so BetType must
  // not be called in between.
  types_ = {0, 1, 2, 5, 6, 7};
  SelectType(kFoBracket);
  if (!wakurenSold) SelectTypePosition(3);
}

void EntryGrid::SelectTypePosition(int position) {
  typePos_ = std::clamp(position, 0, static_cast<int>(types_.size()) - 1);
  const int t = BetType();
  // Read before the list is cleared, because Method() looks methodPos_ up in the old list. -1
  // covers the constructor's call, when there is no method yet, and matches no code below.
  const int kept = methods_.empty() ? -1 : Method();
  const std::string_view mask = MethodMask(t);
  methods_.clear();
  int select = -1;
  for (int i = 0; i < 8; ++i) {
    if (mask[static_cast<size_t>(i)] == '0') continue;
    if (i == kept) select = static_cast<int>(methods_.size());
    methods_.push_back(i);
  }
  SetBuyVisible = t == kFoTrio || t == kFoTrifecta;
  // Needed even when the method code is kept, since rows in use, check boxes, labels and guidance
  // depend on the type as well. Going from exacta code 3 to trio, which lacks it, leaves `select`
  // at -1 and falls back to the box.
  SelectMethodPosition(select < 0 ? 0 : select);
}

void EntryGrid::SelectType(int code) {
  const auto it = std::find(types_.begin(), types_.end(), code);
  if (it != types_.end()) SelectTypePosition(static_cast<int>(it - types_.begin()));
}

void EntryGrid::StepType(int delta) {
  const int n = static_cast<int>(types_.size());
  // Adding n before the second remainder handles steps below 0: with 8 types, position 0 and delta
  // -1, -1 % 8 is -1 and (-1 + 8) % 8 is 7.
  SelectTypePosition(((typePos_ + delta) % n + n) % n);
}

std::string EntryGrid::MethodName(int position) const {
  if (position < 0 || position >= static_cast<int>(methods_.size())) return {};
  return GridMethodName(BetType(), methods_[static_cast<size_t>(position)]);
}

void EntryGrid::SelectMethodPosition(int position) {
  methodPos_ = std::clamp(position, 0, static_cast<int>(methods_.size()) - 1);
  const int t = BetType(), m = Method();
  int used = 1;
  // The count follows what GenerateTicketLines reads. Trifecta code 5 takes first axis, second
  // axis and partners from three rows; trio code 5 keeps both axes in the first row and the
  // partners in the second. Codes 2 and 4, and 6 for trio, need just the axis row because their
  // partners are the whole field.
  if (((t == kFoTrio || t == kFoTrifecta) && m == 7) || (t == kFoTrifecta && m == 5)) {
    used = 3;
  } else if (m == 1 || m == 3 || m == 5 ||
             ((t == kFoQuinella || t == kFoWide || t == kFoExacta) && m == 7) ||
             (t == kFoTrifecta && m == 6)) {
    used = 2;
  }
  UsedRows = 3 + used;
  // Position 0 is the box for every type, as all masks begin with 'Z'. A box already yields every
  // order, so there are no further orders to offer.
  MultiVisible = (t == kFoExacta || t == kFoTrifecta) && methodPos_ != 0;
  Multi12Visible = t == kFoTrifecta && m == 7;

  const std::string begin = t == kFoBracket ? SJ(u8"枠番を") : SJ(u8"馬番を");
  const std::string& end = SJ(u8"指定して下さい");
  if (m == 0) {
    RowLabel = {};
    std::string middle;
    if (t >= 2 && t <= 5) middle = SJ(u8"２つ以上");
    if (t == kFoTrio || t == kFoTrifecta) middle = SJ(u8"３つ以上");
    Guidance = begin + middle + end;
    return;
  }
  RowLabel = {SJ(u8"軸馬"), SJ(u8"相手"), std::string()};
  Guidance = begin + end;
  for (const MethodGuide& g : kGuides) {
    if (g.code != t * 100 + m) continue;
    const std::string text = detail::SjisFromU8(g.text);
    // Code 307 is appended and reads "馬番を" + "２ヶ所にそれぞれ１頭以上" + "指定して下さい"; for code 605 the entry's
    // text stands in place of "馬番を".
    Guidance = (g.appended ? begin + text : text) + end;
    if (g.allEmpty) RowLabel = {};
    for (size_t i = 0; i < 3; ++i) {
      if (g.labels[i] != nullptr) RowLabel[i] = detail::SjisFromU8(g.labels[i]);
    }
  }
}

void EntryGrid::StepMethod(int delta) {
  const int n = static_cast<int>(methods_.size());
  SelectMethodPosition(((methodPos_ + delta) % n + n) % n);
}

std::string EntryGrid::NumberText(int col) const {
  if (BracketMode()) {
    if (col >= 1 && col <= 8) return ZenkakuNum2(col);
    return col == kGridZoroColumn && Method() == 0 ? SJ(u8"ｿﾞﾛ") : std::string();
  }
  return col >= 1 && col <= std::min(Runners, 18) ? ZenkakuNum2(col) : std::string();
}

bool EntryGrid::Chosen(int row, int col) const {
  return row >= 0 && row < 3 && col >= 1 && col <= 18 &&
         rows_[static_cast<size_t>(row)][static_cast<size_t>(col)] != 0;
}

void EntryGrid::SetCell(int row, int col, bool on) {
  if (row >= 0 && row < 3 && col >= 1 && col <= 18)
    rows_[static_cast<size_t>(row)][static_cast<size_t>(col)] = on ? 1 : 0;
}

bool EntryGrid::Blocked(int col) const {
  // In bracket mode a column is a bracket, not a horse, so scratched horse 5 must not block
  // bracket 5.
  return !BracketMode() && col >= 1 && col <= 18 && Scratched[static_cast<size_t>(col)] != 0;
}

std::string EntryGrid::MarkOf(int horse, std::string_view marks) const {
  const size_t at = static_cast<size_t>(horse - 1) * 2;
  // Horse 3 reads bytes 4 and 5. The test of `horse` is needed beside the length test: for horse 0
  // the unsigned offset wraps and at + 2 comes out as 0, which would pass. A string too short for
  // the horse gives empty text, so HasMark sees no mark.
  return horse >= 1 && at + 2 <= marks.size() ? std::string(marks.substr(at, 2)) : std::string();
}

bool EntryGrid::HasMark(int horse, std::string_view marks) const {
  return !IsBlankOrStruck(MarkOf(horse, marks));
}

void EntryGrid::Click(int row, int col) {
  if (row < 0 || row > 2) return;
  // In bracket mode this also toggles "ｿﾞﾛ" in column 9, which is in range because that mode needs
  // at least 9 runners.
  if (col >= 1 && col <= std::min(Runners, 18)) {
    if (!Blocked(col)) SetCell(row, col, !Chosen(row, col));
    return;
  }
  if (col == kGridAllColumn) {
    for (int c = 1; c <= std::min(Runners, 18); ++c) {
      // Scratches and marks belong to horses, so they are not consulted when the columns are
      // brackets; column 9, "ｿﾞﾛ", is then set along with the brackets.
      if (!Chosen(row, c) &&
          (BracketMode() || (!Blocked(c) && MarkOf(c, HorseMarks) != SJ(u8"消"))))
        SetCell(row, c, true);
    }
  } else if (col == kGridMarkColumn) {
    MarkRowFromMarks(row, HorseMarks);
  } else if (col == kGridClearColumn) {
    // Runs over all 18 columns rather than the runners. Cells of scratched horses are left as they
    // are here; Generate clears them.
    for (int c = 1; c <= 18; ++c) {
      if (!Blocked(c)) SetCell(row, c, false);
    }
  }
}

void EntryGrid::MarkRowFromMarks(int row, std::string_view marks) {
  if (!BracketMode()) {
    for (int c = 1; c <= std::min(Runners, 18); ++c) {
      if (!Blocked(c) && HasMark(c, marks)) SetCell(row, c, true);
    }
    return;
  }
  for (int bracket = 1; bracket <= 8; ++bracket) {
    int counted = 0;
    for (int h = 1; h <= std::min(Runners, 18); ++h) {
      if (UmabanToWaku(h, Runners) != bracket || Scratched[static_cast<size_t>(h)] != 0) continue;
      if (!HasMark(h, marks)) continue;
      // The second marked horse of a bracket makes the same-bracket pair possible, so "ｿﾞﾛ" goes
      // on. The bracket's own cell is set after this loop, so Chosen still tells whether it was on
      // before: if horses 1 and 2 share bracket 1 and both are marked, "ｿﾞﾛ" is set unless bracket
      // 1 was already chosen.
      if (++counted == 2 && !Chosen(row, bracket)) SetCell(row, kGridZoroColumn, true);
    }
    if (counted > 0) SetCell(row, bracket, true);
  }
}

void EntryGrid::ExchangeRows(int tag) {
  // The digits are rows counted from 0: tag 1 swaps rows 0 and 1, tag 12 rows 1 and 2. A negative
  // digit becomes a huge unsigned value and is turned away by the range test.
  const size_t a = static_cast<size_t>(tag / 10), b = static_cast<size_t>(tag % 10);
  if (a > 2 || b > 2 || a == b) return;
  for (int c = 1; c <= std::min(Runners, 18); ++c)
    std::swap(rows_[a][static_cast<size_t>(c)], rows_[b][static_cast<size_t>(c)]);
}

void EntryGrid::CopyRow(int tag) {
  // Here the digits count from 1, unlike in ExchangeRows: tag 12 copies the first row to the
  // second. A last digit of 4 stands for the two lower rows, so 14 fills rows 1 and 2 of `rows_`.
  const int from = tag / 10 - 1, to = tag % 10 - 1;
  if (from < 0 || from > 2) return;
  for (int dest : to == 3 ? std::vector<int>{1, 2} : std::vector<int>{to}) {
    if (dest < 0 || dest > 2 || dest == from) continue;
    rows_[static_cast<size_t>(dest)] = rows_[static_cast<size_t>(from)];
  }
}

void EntryGrid::AutoMark(const TFoList& tickets, int tag) {
  // Types that fix a finishing place come before the unordered ones, because quinella, trio, wide
  // and place tickets are fitted around the marks already set. Another order would give other
  // rows. Bracket and multi tickets match no entry and are passed over.
  const std::vector<int> order =
      tag == 8 ? std::vector<int>{kFoTrifecta}
               : std::vector<int>{kFoWin,  kFoExacta, kFoTrifecta, kFoQuinella,
                                  kFoTrio, kFoWide,   kFoPlace};
  // From here on rows are numbered 1 to 3, like the finishing places; the two helpers convert to
  // the grid's 0 to 2.
  auto in = [this](int r, int h) { return Chosen(r - 1, h); };
  auto set = [this](int r, int h) { SetCell(r - 1, h, true); };
  for (int type : order) {
    for (const auto& fo : tickets) {
      if (fo->BetType != type || fo->Horse1 == 0) continue;
      const int a = fo->Horse1, b = fo->Horse2, c = fo->Horse3;
      switch (type) {
        case kFoWin:
          set(1, a);
          break;
        case kFoPlace:
          if (!in(1, a) && !in(2, a) && !in(3, a)) set(3, a);
          break;
        case kFoExacta:
          set(1, a), set(2, b);
          break;
        case kFoTrifecta:
          set(1, a), set(2, b), set(3, c);
          break;
        case kFoQuinella:
          // The partner goes to the row opposite the horse already marked: for 3-5 with 3 in row
          // 1, 5 is set in row 2. With neither horse marked, both go into both rows.
          if (in(1, a))
            set(2, b);
          else if (in(1, b))
            set(2, a);
          else if (in(2, a))
            set(1, b);
          else if (in(2, b))
            set(1, a);
          else
            set(1, a), set(2, a), set(1, b), set(2, b);
          break;
        case kFoWide: {
          // The other horse goes to a row that does not hold it yet.
          auto place = [&](int x, int y) {
            if (in(1, x)) {
              if (!in(2, y) && !in(3, y)) set(3, y);
            } else if (in(2, x)) {
              if (!in(1, y) && !in(3, y)) set(3, y);
            } else {
              if (!in(2, y) && !in(3, y)) set(2, y);
            }
          };
          if (in(1, a) || in(2, a) || in(3, a))
            place(a, b);
          else if (in(1, b) || in(2, b) || in(3, b))
            place(b, a);
          else
            set(2, a), set(3, a), set(2, b), set(3, b);
          break;
        }
        case kFoTrio: {
          const int horses[3] = {a, b, c};
          // Looks for the first horse of the ticket that has a mark, trying rows 1 to 3 for each
          // horse; x is its index and rx the row. It then serves as the fixed point for the other
          // two.
          int x = -1, rx = 0;
          for (int i = 0; i < 3 && x < 0; ++i) {
            for (int r = 1; r <= 3 && x < 0; ++r) {
              if (in(r, horses[i])) x = i, rx = r;
            }
          }
          // Nothing to build on, so all three horses go into all three rows.
          if (x < 0) {
            for (int r = 1; r <= 3; ++r) set(r, a), set(r, b), set(r, c);
            break;
          }
          // y and z are the other two horses, s and t the other two rows. For 4-7-9 with just 7 in
          // row 1 and 9 in row 2: x = 1, rx = 1, y = 4, z = 9, s = 2, t = 3. Since z is in row s,
          // 4 goes to row 3.
          const int y = x == 1 ? a : b, z = x == 2 ? a : c;
          const int s = rx == 1 ? 2 : 1, t = rx == 3 ? 2 : 3;
          if (in(s, y))
            set(t, z);
          else if (in(s, z))
            set(t, y);
          else if (in(t, y))
            set(s, z);
          else if (in(t, z))
            set(s, y);
          else {
            // Both in both rows: S and T, or rows 2 and 3 from row 3.
            const int r1 = rx == 3 ? 2 : s, r2 = rx == 3 ? 3 : t;
            set(r1, y), set(r2, y), set(r1, z), set(r2, z);
          }
          break;
        }
        default:
          break;
      }
    }
  }
}

void EntryGrid::LoadTicket(int betType, std::string_view multiSpec) {
  // A single ticket selects type and method but sets no cells, and for trifecta the formation is
  // preferred to the box. Codes above 7 are multi tickets.
  if (betType <= 7) {
    SelectType(betType);
    SelectMethodPosition(0);
    if (betType == kFoTrifecta) {
      const auto it = std::find(methods_.begin(), methods_.end(), 7);
      if (it != methods_.end()) SelectMethodPosition(static_cast<int>(it - methods_.begin()));
    }
    return;
  }
  // Reverses the t * 10 + 11 to 13 of GenerateTicketLines: the trio formation 71 gives 71 / 10 - 1
  // = 6.
  SelectType(betType / 10 - 1);
  const std::string spec(multiSpec);
  auto column = [&](int index, int row) {
    // The spec is a six-character head (two axis numbers and the multi flag, two digits each)
    // followed by columns of 18 flags, so columns 0, 1 and 2 start at 6, 24 and 42. Cells are
    // added; marks already in the row stay.
    const size_t at = 6 + static_cast<size_t>(index) * 18;
    for (size_t h = 0; h < 18 && at + h < spec.size(); ++h) {
      if (spec[at + h] == '1') SetCell(row, static_cast<int>(h) + 1, true);
    }
  };
  auto axis = [&](size_t at, int row) {
    if (spec.size() < at + 2) return;
    const int h = (spec[at] - '0') * 10 + (spec[at + 1] - '0');
    if (h >= 1 && h <= 18) SetCell(row, h, true);
  };
  auto method = [&](int code) {
    const auto it = std::find(methods_.begin(), methods_.end(), code);
    SelectMethodPosition(it == methods_.end() ? 0 : static_cast<int>(it - methods_.begin()));
  };
  const bool multiFlag = spec.size() >= 6 && spec.substr(4, 2) == "01";
  switch (betType) {
    case kFoTrioFormation:
    case kFoTrifectaFormation:
      column(0, 0), column(1, 1), column(2, 2);
      method(7);
      break;
    case kFoTrioBox:
    case kFoTrifectaBox:
      column(0, 0);
      method(0);
      break;
    case kFoTrioAxis1:
    case kFoTrifectaAxis1:
      axis(0, 0), column(0, 1);
      method(1);
      Multi = multiFlag;
      break;
    case kFoTrioAxis2:
      // Both trio axes go into the first row, where GenerateTicketLines pairs them up; for
      // trifecta they take a row each because their order counts.
      axis(0, 0), axis(2, 0), column(0, 1);
      method(5);
      Multi = multiFlag;
      break;
    case kFoTrifectaAxis12:
      axis(0, 0), axis(2, 1), column(0, 2);
      method(5);
      Multi = multiFlag;
      break;
    default:
      break;
  }
  // Makes the next generation write a multi ticket again instead of its single combinations.
  SetBuy = true;
}

bool EntryGrid::ApplyPreset(std::string_view preset) {
  // 59 is the prefix of 3, a type digit, a method digit and 3 x 18 flags; the rows start at 5, 23
  // and 41.
  if (preset.size() < 59 || !preset.starts_with("@AT")) return false;
  static constexpr int kTypes[] = {kFoQuinella, kFoTrio, kFoTrifecta};
  const int typeDigit = preset[3] - '0', methodDigit = preset[4] - '0';
  if (typeDigit < 0 || typeDigit > 2) return false;
  SelectType(kTypes[typeDigit]);
  // These are positions, not codes. The last one is the formation in all three lists; position 3
  // is code 5 for trio and trifecta, and the formation itself for quinella, which has four
  // methods.
  int position = static_cast<int>(methods_.size()) - 1;
  if (methodDigit == 0) position = 0;
  if (methodDigit == 1 || methodDigit == 4) position = 1;
  if (methodDigit == 2 || methodDigit == 5) position = 3;
  SelectMethodPosition(position);
  Multi = methodDigit == 4 || methodDigit == 5 || methodDigit == 8;
  Multi23 = methodDigit == 6;
  Multi12 = methodDigit == 7;
  for (size_t r = 0; r < 3; ++r) {
    // Each cell is overwritten, so unlike LoadTicket a preset removes earlier marks.
    for (size_t h = 0; h < 18; ++h) rows_[r][h + 1] = preset[5 + r * 18 + h] == '1' ? 1 : 0;
  }
  return true;
}

void EntryGrid::SelectDefault(int typeMethod) {
  // The type goes first because it rebuilds the list the method position counts in. 300 selects
  // position 3, which is quinella in the full list, with its box. Both positions are clamped.
  SelectTypePosition(typeMethod / 100);
  SelectMethodPosition(typeMethod % 100);
}

EntryGridChoice EntryGrid::Choice() const {
  EntryGridChoice c;
  c.betType = BetType();
  c.method = Method();
  c.runners = Runners;
  c.rows = rows_;
  c.scratched = Scratched;
  // A switch counts just while its check box is shown, so a tick left from another type or method
  // has no effect on the lines.
  c.setBuy = SetBuyVisible && SetBuy;
  c.multi = MultiVisible && Multi;
  c.multi12 = Multi12Visible && Multi12;
  c.multi23 = Multi12Visible && Multi23;
  return c;
}

EntryLines EntryGrid::Generate() {
  EntryGridChoice c = Choice();
  EntryLines lines = GenerateTicketLines(c);
  // Takes over the cleared cells of scratched horses, so the grid shows what the lines were made
  // from. CountLine has this effect too, as it calls Generate.
  rows_ = c.rows;
  return lines;
}

void EntryGrid::CountLine(const TOddsData* odds, std::string* label, std::string* hint) {
  const EntryLines lines = Generate();
  *label = SJ(u8"作成目数 【") + TypeName(BetType()) + SJ(u8"】 ") + ZenkakuNum2(lines.count) +
           SJ(u8" 点");
  *hint = *label;
  // Stays 0 without odds or lines, and the label and hint then end at the count.
  const double composite =
      odds != nullptr && !lines.lines.empty() ? CompositeOddsOfLines(lines.lines, *odds) : 0.0;
  if (composite > 0) {
    *label += StrFormat(" (%4.2f)", composite);
    *hint += SJ(u8" (合成オッズ ") + StrFormat("%4.2f)", composite);
  }
}

}  // namespace zelq
