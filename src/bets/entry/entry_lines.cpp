// The generation of combination lines from the entry dialog's grid.

#include "bets/entry/entry_lines.h"

#include <algorithm>
#include <initializer_list>

#include "bets/fo_data.h"
#include "bets/multi_tickets.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"

namespace zelq {

namespace {

// Collects the lines for one choice. The methods push duplicates freely where two orders mean the
// same ticket, and GenerateTicketLines removes them at the end.
class LineMaker {
 public:
  explicit LineMaker(const EntryGridChoice& c) : c_(c) {}

  bool In(int row, int k) const { return k >= 1 && k <= 18 && c_.rows[row][k] != 0; }
  bool Scratched(int k) const { return k >= 1 && k <= 18 && c_.scratched[k] != 0; }
  // The horses of a row (or every horse not scratched for row -1).
  std::vector<int> Horses(int row, int last) const {
    std::vector<int> h;
    for (int k = 1; k <= last; ++k) {
      if (row < 0 ? !Scratched(k) : In(row, k)) h.push_back(k);
    }
    return h;
  }
  std::vector<int> AllPartners() const { return Horses(-1, c_.runners); }
  // The 18 '0'/'1' flags of the horses 1..runners.
  std::string Column(const std::vector<int>& horses) const {
    std::string col(18, '0');
    for (int h : horses) {
      // Horse 1 is the first character: horses 1 and 3 give "101" and fifteen zeros. The length is
      // 18 whatever the field size, which the fixed offsets of the readers need.
      if (h >= 1 && h <= c_.runners && h <= 18) col[static_cast<size_t>(h - 1)] = '1';
    }
    return col;
  }

  void Single(int a) { lines.push_back(StrFormat("%2.2d%2.2d", c_.betType, a)); }
  // A pair, ascending except for exacta.
  void Pair(int a, int b) {
    // Sorting makes 7-3 and 3-7 the same text, "030307" for quinella, so that the final removal of
    // duplicates merges them.
    if (c_.betType != kFoExacta && a > b) std::swap(a, b);
    lines.push_back(StrFormat("%2.2d%2.2d%2.2d", c_.betType, a, b));
  }
  // A triple, ascending for trio.
  void Triple(int a, int b, int c) {
    // The parameter `c` is the third horse here; the choice is `c_`.
    if (c_.betType == kFoTrio) {
      int h[3] = {a, b, c};
      std::sort(h, h + 3);
      a = h[0], b = h[1], c = h[2];
    }
    lines.push_back(StrFormat("%2.2d%2.2d%2.2d%2.2d", c_.betType, a, b, c));
  }
  // A trifecta in the order given, and with `all` (or the single flags) the
  // other orders of its horses.
  void Orders(int k, int l, int h, bool all, bool swap23, bool swap12) {
    // For 1-2-3, swap23 adds 1-3-2 and swap12 adds 2-1-3; `all` gives the full six orders.
    Triple(k, l, h);
    if (all || swap23) Triple(k, h, l);
    if (all || swap12) Triple(l, k, h);
    if (all) {
      Triple(l, h, k);
      Triple(h, k, l);
      Triple(h, l, k);
    }
  }
  void Multi(int code, int axis1, int axis2, bool flag, const std::string& columns) {
    // Eight digits of head, then 18 flags, or 54 for a formation. After the two-digit code this is
    // the layout LoadTicket reads.
    lines.push_back(StrFormat("%2.2d%2.2d%2.2d%s", code, axis1, axis2, flag ? "01" : "00") +
                    columns);
  }

  std::vector<std::string> lines;

 private:
  // A reference, so the choice must outlive the maker and changes to its rows show through.
  const EntryGridChoice& c_;
};

}  // namespace

// Changes the choice it is given: cells of scratched horses are set to 0, and EntryGrid::Generate
// copies the rows back.
EntryLines GenerateTicketLines(EntryGridChoice& c) {
  EntryLines out;
  const int t = c.betType;
  const int r = std::min(c.runners, kFoMaxHorse);
  const bool bracket = t == kFoBracket;
  // With 9 or more runners the columns of bracket quinella are brackets, and clearing by horse
  // number would drop the wrong ones. The clearing must come before the row lists below, which are
  // copies.
  if (!(bracket && r >= 9)) {
    for (int k = 1; k <= 18; ++k) {
      if (c.scratched[static_cast<size_t>(k)] == 0) continue;
      for (auto& row : c.rows) row[static_cast<size_t>(k)] = 0;
    }
  }
  LineMaker make(c);
  const int n = bracket ? 8 : r;
  // For brackets the list ends at 8, so "ｿﾞﾛ" in column 9 is not taken for a bracket. Every method
  // needs something in the first row; "ｿﾞﾛ" alone gives no lines.
  const std::vector<int> r1 = make.Horses(0, n);
  if (r1.empty()) return out;
  const std::vector<int> r2 = make.Horses(1, bracket ? 8 : r);
  const std::vector<int> r3 = make.Horses(2, r);
  const std::vector<int> all = make.AllPartners();
  const bool exacta = t == kFoExacta;
  // A pair of an axis and a partner; bracket quinella by the field's
  // brackets (the same bracket allowed), else distinct horses not scratched.
  const auto partnerOk = [&](int k, int l) {
    return bracket ? IsWakuPairValid(k, l, r) : (l != k && !make.Scratched(l));
  };
  const auto without = [&](const std::vector<int>& from, std::initializer_list<int> drop) {
    std::vector<int> kept;
    for (int h : from) {
      if (std::find(drop.begin(), drop.end(), h) == drop.end() && !make.Scratched(h) && h <= r)
        kept.push_back(h);
    }
    return kept;
  };
  // Bet type x 100 + method code. A combination not listed yields no lines.
  switch (t * 100 + c.method) {
    case 0:
    case 100:
      for (int k : r1) make.Single(k);
      break;
    case 200:
    case 300:
    case 400:
    case 500:
      for (int k : r1) {
        for (int l : r1) {
          // Both orders of a pair come up. Three horses push six pairs, which stay six for exacta
          // and shrink to three for the unordered types.
          if (k == l || (bracket && !IsWakuPairValid(k, l, r))) continue;
          make.Pair(k, l);
        }
        // The same bracket twice needs "ｿﾞﾛ" chosen in the first row and a field that allows the
        // pair.
        if (bracket && c.rows[0][9] != 0 && IsWakuPairValid(k, k, r)) make.Pair(k, k);
      }
      break;
    case 201:
    case 301:
    case 401:
    case 501:
    case 202:
    case 302:
    case 402:
    case 502: {
      std::vector<int> partners = c.method == 1 ? r2 : all;
      // `all` holds horse numbers, so brackets need their own list; partnerOk then drops pairs the
      // field does not allow.
      if (bracket && c.method == 2) partners = {1, 2, 3, 4, 5, 6, 7, 8};
      for (int k : r1) {
        for (int l : partners) {
          if (!partnerOk(k, l)) continue;
          make.Pair(k, l);
          if (exacta && c.multi) make.Pair(l, k);
        }
      }
      break;
    }
    case 307:
    case 407:
    case 507:
      for (int k : r1) {
        for (int l : r2) {
          if (l == k) continue;
          make.Pair(k, l);
          if (exacta && c.multi) make.Pair(l, k);
        }
      }
      break;
    case 503:
    case 504: {
      // The axis finishes second here. Method 3 has the partners in the first row and the axes in
      // the second, while method 4 has the axes in the first and takes the whole field as
      // partners; the pair is therefore written partner first.
      const std::vector<int>& axes = c.method == 3 ? r2 : r1;
      const std::vector<int>& partners = c.method == 3 ? r1 : all;
      for (int k : axes) {
        for (int l : partners) {
          if (l == k || make.Scratched(l)) continue;
          make.Pair(l, k);
          if (c.multi) make.Pair(k, l);
        }
      }
      break;
    }
    case 600:
    case 700:
      if (c.setBuy) {
        // One line covers the whole box, code 72 for trio or 82 for trifecta. Fewer than three
        // horses make no combination and no line.
        if (r1.size() >= 3) make.Multi(t * 10 + 12, 0, 0, false, make.Column(r1));
        break;
      }
      for (int k : r1)
        for (int l : r1)
          for (int h : r1)
            if (k != l && k != h && l != h) make.Triple(k, l, h);
      break;
    case 601:
    case 602:
    case 701:
    case 702: {
      const std::vector<int>& from = c.method == 1 ? r2 : all;
      for (int k : r1) {
        if (c.setBuy) {
          if (make.Scratched(k)) continue;
          const std::vector<int> partners = without(from, {k});
          // One line per axis horse, which needs two partners to fill a triple. The multi flag is
          // written for trifecta alone, as order means nothing for trio.
          if (partners.size() >= 2)
            make.Multi(t * 10 + 13, k, 0, t == kFoTrifecta && c.multi, make.Column(partners));
          continue;
        }
        for (int l : from) {
          for (int h : from) {
            if (l == h || l == k || h == k) continue;
            if (t == kFoTrio) {
              make.Triple(k, l, h);
            } else {
              make.Orders(k, l, h, c.multi, false, false);
            }
          }
        }
      }
      break;
    }
    case 605:
    case 606: {
      const std::vector<int>& from = c.method == 5 ? r2 : all;
      for (int k : r1) {
        for (int l : r1) {
          // Takes each pair of axes once: 2, 5 and 8 give 2-5, 2-8 and 5-8.
          if (k >= l) continue;
          if (c.setBuy) {
            if (make.Scratched(k) || make.Scratched(l)) continue;
            const std::vector<int> partners = without(from, {k, l});
            if (!partners.empty()) make.Multi(kFoTrioAxis2, k, l, false, make.Column(partners));
            continue;
          }
          for (int h : from) {
            if (h != k && h != l) make.Triple(k, l, h);
          }
        }
      }
      break;
    }
    case 607:
    case 707:
      if (c.setBuy) {
        const std::string c1 = make.Column(r1), c2 = make.Column(r2), c3 = make.Column(r3);
        const int code = t * 10 + 11;
        make.Multi(code, 0, 0, false, c1 + c2 + c3);
        // A trifecta formation expresses other orders by permuting its three columns into separate
        // lines, with the flag left at "00"; `multi` gives all six.
        if (t == kFoTrifecta) {
          if (c.multi || c.multi23) make.Multi(code, 0, 0, false, c1 + c3 + c2);
          if (c.multi || c.multi12) make.Multi(code, 0, 0, false, c2 + c1 + c3);
          if (c.multi) {
            make.Multi(code, 0, 0, false, c2 + c3 + c1);
            make.Multi(code, 0, 0, false, c3 + c1 + c2);
            make.Multi(code, 0, 0, false, c3 + c2 + c1);
          }
        }
        break;
      }
      for (int k : r1) {
        for (int l : r2) {
          for (int h : r3) {
            if (k == l || k == h || l == h) continue;
            if (t == kFoTrio) {
              make.Triple(k, l, h);
            } else {
              make.Orders(k, l, h, c.multi, c.multi23, c.multi12);
            }
          }
        }
      }
      break;
    case 705:
    case 706: {
      const std::vector<int>& from = c.method == 5 ? r3 : all;
      for (int k : r1) {
        for (int l : r2) {
          if (k == l) continue;
          if (c.setBuy) {
            if (make.Scratched(k) || make.Scratched(l)) continue;
            const std::vector<int> partners = without(from, {k, l});
            if (partners.empty()) continue;
            // With `multi` the order of the axes does not matter, so the smaller goes first: 7-3
            // and 3-7 both become "0307" and merge into one line. Without it the first-place axis
            // stays in front.
            make.Multi(kFoTrifectaAxis12, c.multi ? std::min(k, l) : k,
                       c.multi ? std::max(k, l) : l, c.multi, make.Column(partners));
            continue;
          }
          for (int h : from) {
            if (h != k && h != l) make.Orders(k, l, h, c.multi, false, false);
          }
        }
      }
      break;
    }
    default:
      break;
  }
  out.lines = std::move(make.lines);
  if (out.lines.size() > 1) {
    // std::unique removes just neighbouring equals, so the sort has to come first.
    std::sort(out.lines.begin(), out.lines.end());
    out.lines.erase(std::unique(out.lines.begin(), out.lines.end()), out.lines.end());
  }
  for (const std::string& line : out.lines) {
    // Codes 0 to 7 are single combinations and count 1; a higher code is a multi ticket, whose
    // combinations are counted, so `count` can exceed the number of lines.
    const bool multiLine = line.size() >= 2 && (line[0] - '0') * 10 + (line[1] - '0') >= 8;
    out.count += multiLine ? CountMultiCombinations(line) : 1;
  }
  return out;
}

}  // namespace zelq
