// The tickets of one race: horses A and B, the groups C, D, E and C(DE),
// the index race tests, the tickets of the bet kind and buying style, and
// the filters and judgement that follow.
#include <algorithm>

#include "bets/fo_data.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "intake/odds/sale_rules.h"
#include "screens/racelist/dlog_sr.h"
#include "screens/simulation/simx_dialog_form.h"
#include "screens/simulation/simx_run.h"
#include "screens/simulation/simx_work.h"
#include "store/race_row_fields.h"
#include "store/uma_mark_record.h"

namespace zelq {
namespace {

// One runner with this index value is enough for SimulateBets to drop the whole race.
constexpr int32_t kIndexDataMissing = -999998;

// The groups by their place in the mark sets: A 0, B 1, C 2, D 3, E 4.
enum Who { kA = 0, kB = 1 };

// Turns the bet settings into ticket codes for one race. A style method picks A and B where it
// needs them, then appends codes to the shared work record, in no fixed order and possibly
// repeated; SimulateBets sorts them and removes the repeats. A false result means the race is not
// bet, and codes already appended are then ignored. The object keeps references only, so the work
// record, bet and sources must outlive it.
class Generator {
 public:
  Generator(SimxRaceWork& w, const TSrSimxBet& bet, SimxSources& sources)
      : w_(w), bet_(bet), sources_(sources) {}

  // Exactly one criterion applies, chosen by HimoStyle, and the odds range can only narrow it
  // further. Runners that are scratched or out of range never belong, and an unknown style matches
  // nobody even with the odds range switched on.
  bool InGroup(const TSimxGroup& g, int set, int h) const {
    if (h < 1 || h > w_.tosu || w_.scratched[static_cast<size_t>(h)]) return false;
    const size_t i = static_cast<size_t>(h);
    bool in = false;
    switch (g.HimoStyle) {
      case kSxgNinki:
        in = InSet(g.Ninki, w_.ninki[i]);
        break;
      // Marks are stored one higher than their index, so 0 means no usable mark and must not reach
      // the bit test.
      case kSxgUMark:
        in = w_.mark[static_cast<size_t>(set)][i] > 0 &&
             g.UMark.test(static_cast<size_t>(w_.mark[static_cast<size_t>(set)][i]));
        break;
      // On a bracket bet with WakuF set, the set holds waku numbers instead of horse numbers:
      // horse 5 in waku 3 belongs when 3 is in the set.
      case kSxgUmaban:
        in = InSet(g.Umaban, g.WakuF && w_.type == kFoBracket ? w_.waku[i] : h);
        break;
      case kSxgCKisi:
        in = InSet(g.CKisi, sources_.KisiCheck(w_.kisi[i]));
        break;
      case kSxgCChok:
        in = InSet(g.CChok, sources_.ChokCheck(w_.chok[i]));
        break;
      case kSxgIndexRank:
        in = InSet(g.IndexRank, w_.indexRank[i]);
        break;
      case kSxgSex:
        in = InSet(g.Sex, w_.sexAge[i]);
        break;
      default:
        break;
    }
    return in && (!g.UseOdds || SimxInRange(w_.odds[i], g.OddsLow, g.OddsHigh));
  }
  bool InGroupC(int h) const { return InGroup(bet_.C, 2, h); }
  bool InGroupD(int h) const { return InGroup(bet_.D, 3, h); }
  bool InGroupE(int h) const { return InGroup(bet_.E, 4, h); }
  bool InGroupCDE(int h) const {
    const bool c = InGroupC(h), d = InGroupD(h), e = InGroupE(h);
    // Grouping matters in the mixed cases: with kSimxCOrDAndE a horse in C alone belongs and one
    // in D alone does not, while kSimxCAndDOrE requires C plus at least one of D and E.
    switch (bet_.CDCombi) {
      case kSimxCOrDOrE:
        return c || d || e;
      case kSimxCAndDAndE:
        return c && d && e;
      case kSimxCOnly:
        return c;
      case kSimxDOnly:
        return d;
      case kSimxEOnly:
        return e;
      case kSimxCAndDOrE:
        return c && (d || e);
      case kSimxCOrDAndE:
        return c || (d && e);
      default:
        return false;
    }
  }

  // Returns the horse for A or B, or 0 when no condition is set or nobody meets them. Every
  // condition whose bit is set must hold. The first four rules return the first match in their
  // walking order, and any other rule compares scores. An exclude of 0 shuts nobody out.
  int SelectABHorse(int exclude, int who) const {
    const int cond = who == kA ? bet_.CondA : bet_.CondB;
    if (cond == 0) return 0;
    const size_t k = static_cast<size_t>(who);
    const SimxUmaMarks& marks = who == kA ? bet_.UMarkA : bet_.UMarkB;
    auto candidate = [&](int h) {
      const size_t i = static_cast<size_t>(h);
      // Empty places in byNinki hold 0, so the lower bound has to be tested before the horse
      // number is used as an index.
      if (h < 1 || h > w_.tosu || h == exclude || w_.scratched[i]) return false;
      if ((cond & kSimxCondNinki) && !SimxInRange(w_.ninki[i], bet_.NinkiLow[k], bet_.NinkiHigh[k]))
        return false;
      if ((cond & kSimxCondMark) &&
          !(w_.mark[k][i] > 0 && marks.test(static_cast<size_t>(w_.mark[k][i]))))
        return false;
      if ((cond & kSimxCondKisi) && w_.kisi[i] != bet_.Kisi[k]) return false;
      if ((cond & kSimxCondChok) && w_.chok[i] != bet_.Chok[k]) return false;
      if ((cond & kSimxCondOdds) && !SimxInRange(w_.odds[i], bet_.OddsLow[k], bet_.OddsHigh[k]))
        return false;
      if ((cond & kSimxCondIndexRank) &&
          !SimxInRange(w_.indexRank[i], bet_.IndexRankLow[k], bet_.IndexRankHigh[k]))
        return false;
      if ((cond & kSimxCondIndex) && !SimxInRange(w_.index[i], bet_.IndexLow[k], bet_.IndexHigh[k]))
        return false;
      return true;
    };
    const int rule = bet_.SelCond[k];
    switch (rule) {
      // Walks byNinki rather than comparing ninki values, so runners sharing a value are all
      // reached, each in its own slot.
      case kSimxSelTopNinki:
        for (int q = 1; q <= w_.tosu; ++q)
          if (candidate(w_.byNinki[static_cast<size_t>(q)]))
            return w_.byNinki[static_cast<size_t>(q)];
        return 0;
      case kSimxSelLowNinki:
        for (int q = w_.tosu; q >= 1; --q)
          if (candidate(w_.byNinki[static_cast<size_t>(q)]))
            return w_.byNinki[static_cast<size_t>(q)];
        return 0;
      case kSimxSelInner:
        for (int h = 1; h <= w_.tosu; ++h)
          if (candidate(h)) return h;
        return 0;
      case kSimxSelOuter:
        for (int h = w_.tosu; h >= 1; --h)
          if (candidate(h)) return h;
        return 0;
      default:
        break;
    }
    int best = 0, bestScore = -1;
    for (int h = 1; h <= w_.tosu; ++h) {
      if (!candidate(h)) continue;
      const int r = w_.indexRank[static_cast<size_t>(h)], p = w_.ninki[static_cast<size_t>(h)];
      // Scoring needs both ranks within 1 to 18; a runner lacking either is passed over even if it
      // meets every condition.
      if (r < 1 || r > 18 || p < 1 || p > 18) continue;
      // The index rank weighs 100 and ninki at most 18, so ninki only decides between equal ranks.
      // Under the first rule, rank 2 with ninki 5 scores 1714, rank 2 with ninki 3 scores 1716,
      // and rank 3 with ninki 1 only 1618. All four formulas stay between 101 and 1818, above the
      // starting -1.
      const int score = rule == kSimxSelHighRankTopNinki   ? 1919 - 100 * r - p
                        : rule == kSimxSelHighRankLowNinki ? 1900 - 100 * r + p
                        : rule == kSimxSelLowRankTopNinki  ? 100 * r - p + 19
                                                           : 100 * r + p;
      // The strict comparison keeps the lower horse number when two scores are equal.
      if (score > bestScore) {
        bestScore = score;
        best = h;
      }
    }
    return best;
  }

  // Copies the chosen horse's figures into the result row. With h at 0, meaning none was found,
  // the row's fields stay as they were.
  void RecordABHorse(int h, int who) {
    if (h < 1 || h > 18) return;
    const size_t i = static_cast<size_t>(h);
    TSimxData& row = *w_.row;
    const auto finish = static_cast<uint8_t>(w_.finish[i]),
               ninki = static_cast<uint8_t>(w_.ninki[i]),
               rank = static_cast<uint8_t>(w_.indexRank[i]);
    if (who == kA) {
      row.AChaku = finish, row.ANinki = ninki, row.AOdds = w_.odds[i],
      row.AUmaban = static_cast<uint8_t>(h), row.AIndexRank = rank;
    } else {
      row.BChaku = finish, row.BNinki = ninki, row.BOdds = w_.odds[i],
      row.BUmaban = static_cast<uint8_t>(h), row.BIndexRank = rank;
    }
  }

  // A first, then B: B with A excluded, or with nothing excluded where the
  // style allows B without A (`bAlone`) and no A was found.
  void ChooseAB(bool bAlone) {
    w_.a = SelectABHorse(0, kA);
    w_.b = SelectABHorse(w_.a != 0 || !bAlone ? w_.a : 0, kB);
    // Recording comes before the style decides on the race, so a rejected row can still carry A or
    // B.
    RecordABHorse(w_.a, kA);
    RecordABHorse(w_.b, kB);
  }

  // Normalises and checks one ticket, then appends its code; an invalid combination is silently
  // dropped. Kinds in which order does not matter are sorted first, so 5-3 and 3-5 yield the same
  // code and the later removal of repeats catches them.
  void AddTicket(int type, int x, int y, int z) {
    if (type == kFoBracket || type == kFoQuinella || type == kFoWide) {
      if (x > y) std::swap(x, y);
      // Two different horses may share a waku, so equal numbers are kept here: horses 3 and 4,
      // both in waku 2, give 2-2. The swap above used horse numbers, so the pair stays ordered
      // only while waku numbers do not fall as horse numbers rise.
      if (type == kFoBracket) {
        x = x >= 1 && x <= 18 ? w_.waku[static_cast<size_t>(x)] : 0;
        y = y >= 1 && y <= 18 ? w_.waku[static_cast<size_t>(y)] : 0;
      } else if (x == y) {
        return;
      }
      if (y < 1 || y > 18) return;
    } else if (type == kFoTrio) {
      // Sorting lets three neighbouring comparisons cover zero, overflow and repeated horses: 7,
      // 2, 5 becomes 2-5-7, while 2, 5, 2 is refused.
      int v[3] = {x, y, z};
      std::sort(v, v + 3);
      if (v[0] == 0 || v[2] > 18 || v[0] == v[1] || v[1] == v[2]) return;
      x = v[0], y = v[1], z = v[2];
    } else if (type == kFoExacta && (y < 1 || y > 18 || x == y)) {
      return;
    }
    // This is the only check a win or place ticket gets; for the other kinds it completes the test
    // of the first number, including a horse whose waku came out as 0.
    if (x < 1 || x > 18) return;
    w_.codes.push_back(SimxTicketCode(type, x, y, z));
  }
  void Add(int x, int y = 0, int z = 0) { AddTicket(w_.type, x, y, z); }

  // Note that the order setting sits between the second and third horse in the argument list. For
  // 1, 2, 3 the base ticket is 1-2-3; First2 adds 2-1-3, Last2 adds 1-3-2, All adds the other five
  // orders, and any other value adds nothing. Horses must be distinct and within 1 to 18.
  void AddTrifectaTickets(int a, int b, int multi, int c) {
    if (a < 1 || a > 18 || b < 1 || b > 18 || c < 1 || c > 18 || a == b || b == c || a == c) return;
    auto add = [&](int x, int y, int z) { w_.codes.push_back(SimxTicketCode(kFoTrifecta, x, y, z)); };
    add(a, b, c);
    switch (multi) {
      case kSimxMulti3All:
        add(a, c, b), add(b, a, c), add(b, c, a), add(c, a, b), add(c, b, a);
        break;
      case kSimxMulti3First2:
        add(b, a, c);
        break;
      case kSimxMulti3Last2:
        add(a, c, b);
        break;
      default:
        break;
    }
  }

  // Is h among the horses A, B (given as a mask 1 A, 2 B)?
  bool IsAB(int h, int which) const {
    // The test for 0 keeps an unset A or B from matching; a mask of 3 asks for either horse.
    return h != 0 && (((which & 1) && h == w_.a) || ((which & 2) && h == w_.b));
  }

  // Starting y above x visits each pair once: three matching horses give three pairs.
  template <class P>
  void Pairs(P in) {
    for (int x = 1; x <= w_.tosu; ++x)
      for (int y = x + 1; y <= w_.tosu; ++y)
        if (in(x) && in(y)) Add(x, y);
  }
  template <class P>
  void With(int axis, P in) {
    for (int x = 1; x <= w_.tosu; ++x)
      if (x != axis && in(x)) Add(axis, x);
  }
  // One filter per place, and never the same horse twice in a ticket. For a trio the place is lost
  // in AddTicket, so four horses passing all filters cause 24 calls but leave 4 distinct codes.
  // The multi setting has an effect only for trifectas.
  template <class P, class Q, class R>
  void Triples(P px, Q py, R pz, int multi) {
    for (int x = 1; x <= w_.tosu; ++x) {
      if (!px(x)) continue;
      for (int y = 1; y <= w_.tosu; ++y) {
        if (y == x || !py(y)) continue;
        for (int z = 1; z <= w_.tosu; ++z) {
          if (z == x || z == y || !pz(z)) continue;
          if (w_.type == kFoTrio)
            Add(x, y, z);
          else
            AddTrifectaTickets(x, y, multi, z);
        }
      }
    }
  }

  bool Generate();

 private:
  bool PairStyle(int style);
  bool SingleStyle(int style);
  bool ExactaStyle(int style);
  bool TrioStyle(int style);
  bool TrifectaStyle(int style);

  SimxRaceWork& w_;
  const TSrSimxBet& bet_;
  SimxSources& sources_;
};

// Styles that need A or B give up the race when that horse was not found. The C to DE and
// all-pairs styles do not choose A and B at all, so nothing is recorded for them in the row.
bool Generator::PairStyle(int s) {
  auto cde = [this](int h) { return InGroupCDE(h); };
  switch (s) {
    case kSimxPairCDEBox:
      ChooseAB(false);
      Pairs(cde);
      return true;
    case kSimxPairACDEBox:
      ChooseAB(false);
      if (w_.a == 0) return false;
      // With A as 3 and the group holding 5 and 7, this gives 3-5 and 3-7, and the box below adds
      // 5-7. If A is in the group too, its pairs appear twice and are reduced to one later.
      With(w_.a, cde);
      Pairs(cde);
      return true;
    case kSimxPairABCDEBox:
      ChooseAB(false);
      if (w_.a == 0 || w_.b == 0) return false;
      Add(w_.a, w_.b), With(w_.a, cde), With(w_.b, cde), Pairs(cde);
      return true;
    case kSimxPairAToCDE:
      ChooseAB(false);
      if (w_.a == 0) return false;
      With(w_.a, cde);
      return true;
    case kSimxPairABToCDE:
      ChooseAB(false);
      if (w_.a == 0 || w_.b == 0) return false;
      // With this option a bracket bet is made only if A and B stand in the same waku.
      if (bet_.ABDouwaku && w_.type == kFoBracket &&
          w_.waku[static_cast<size_t>(w_.a)] != w_.waku[static_cast<size_t>(w_.b)])
        return false;
      With(w_.a, cde), With(w_.b, cde);
      if (bet_.IncludeAB) Add(w_.a, w_.b);
      return true;
    case kSimxPairAB:
      ChooseAB(false);
      if (w_.a == 0 || w_.b == 0) return false;
      Add(w_.a, w_.b);
      return true;
    case kSimxPairAToCBToD:
      ChooseAB(false);
      if (w_.a == 0) return false;
      With(w_.a, [this](int h) { return InGroupC(h); });
      // A's pairs are already appended at this point, but returning false abandons the race, so
      // they never become tickets.
      if (w_.b == 0) return false;
      With(w_.b, [this](int h) { return InGroupD(h); });
      return true;
    case kSimxPairCToDE:
      // Both loops cover the full field because the two sides are different groups. A horse that
      // is in both can produce a pair from either direction, which AddTicket turns into the same
      // code.
      for (int x = 1; x <= w_.tosu; ++x)
        for (int y = 1; y <= w_.tosu; ++y)
          if (x != y && InGroupC(x) && (InGroupD(y) || InGroupE(y))) Add(x, y);
      return true;
    case kSimxPairAll:
      // Takes every runner that is not scratched: 16 of them give 120 pairs.
      Pairs([this](int h) { return !w_.scratched[static_cast<size_t>(h)]; });
      return true;
    default:
      return false;
  }
}

bool Generator::SingleStyle(int s) {
  const bool bAlone = s == 21 || s == 24;
  ChooseAB(bAlone);
  switch (s) {
    case kSimxSingleA:
      if (w_.a == 0) return false;
      Add(w_.a);
      return true;
    // One found horse is enough here, and each one found gets its own ticket; the next style
    // insists on both.
    case kSimxSingleAOrB:
      if (w_.a == 0 && w_.b == 0) return false;
      if (w_.a != 0) Add(w_.a);
      if (w_.b != 0) Add(w_.b);
      return true;
    case kSimxSingleAAndB:
      if (w_.a == 0 || w_.b == 0) return false;
      Add(w_.a), Add(w_.b);
      return true;
    case kSimxSingleCDE:
    case kSimxSingleABCDE:
      if (s == 24) {
        if (w_.a != 0) Add(w_.a);
        if (w_.b != 0) Add(w_.b);
      }
      // Style 23 bets the group as it stands, A and B included if they belong to it. The other
      // style has already added those two, so the loop skips them.
      for (int h = 1; h <= w_.tosu; ++h)
        if (InGroupCDE(h) && (s == 23 || !IsAB(h, 3))) Add(h);
      return true;
    default:
      return false;
  }
}

// Order counts in these tickets, so Multi adds the reversed ones. With A as 4 and the group
// holding 6 and 9, A to CDE gives 4-6 and 4-9, and Multi adds 6-4 and 9-4.
bool Generator::ExactaStyle(int s) {
  auto cde = [this](int h) { return InGroupCDE(h); };
  ChooseAB(false);
  auto needA = [&] { return w_.a != 0; };
  auto needAB = [&] { return w_.a != 0 && w_.b != 0; };
  auto from = [&](int axis, bool reversed) {
    for (int x = 1; x <= w_.tosu; ++x)
      if (x != axis && cde(x)) reversed ? Add(x, axis) : Add(axis, x);
  };
  switch (s) {
    case kSimxExactaAB:
      if (!needAB()) return false;
      Add(w_.a, w_.b);
      return true;
    case kSimxExactaABBothWays:
      if (!needAB()) return false;
      Add(w_.a, w_.b), Add(w_.b, w_.a);
      return true;
    case kSimxExactaAToCDE:
      if (!needA()) return false;
      from(w_.a, false);
      if (bet_.Multi) from(w_.a, true);
      return true;
    case kSimxExactaCDEToA:
      if (!needA()) return false;
      from(w_.a, true);
      if (bet_.Multi) from(w_.a, false);
      return true;
    case kSimxExactaABToCDE:
      if (!needAB()) return false;
      from(w_.a, false), from(w_.b, false);
      if (bet_.Multi) from(w_.a, true), from(w_.b, true);
      return true;
    case kSimxExactaCDEBox:
      // Each unordered pair is visited once and added in both directions, so four horses give 12
      // tickets.
      for (int x = 1; x <= w_.tosu; ++x)
        for (int y = x + 1; y <= w_.tosu; ++y)
          if (cde(x) && cde(y)) Add(x, y), Add(y, x);
      return true;
    case kSimxExactaCToDE:
      for (int x = 1; x <= w_.tosu; ++x)
        for (int y = 1; y <= w_.tosu; ++y)
          if (x != y && InGroupC(x) && (InGroupD(y) || InGroupE(y))) {
            Add(x, y);
            if (bet_.Multi) Add(y, x);
          }
      return true;
    default:
      return false;
  }
}

bool Generator::TrioStyle(int s) {
  auto cde = [this](int h) { return InGroupCDE(h); };
  auto c = [this](int h) { return InGroupC(h); };
  auto d = [this](int h) { return InGroupD(h); };
  auto e = [this](int h) { return InGroupE(h); };
  auto de = [this](int h) { return InGroupD(h) || InGroupE(h); };
  ChooseAB(s == 63);
  // An axis of 0 adds nothing and is not a failure. A box with A therefore shrinks to the plain
  // group box when A was not found, where PairStyle would reject the race.
  auto withPairs = [&](int axis) {
    if (axis == 0) return;
    for (int x = 1; x <= w_.tosu; ++x)
      for (int y = x + 1; y <= w_.tosu; ++y)
        if (x != axis && y != axis && cde(x) && cde(y)) Add(axis, x, y);
  };
  auto box = [&] { Triples(cde, cde, cde, 0); };
  // The group may contain A or B itself; AddTicket refuses such a ticket because a horse would
  // repeat.
  auto abWith = [&] {
    if (w_.a == 0 || w_.b == 0) return false;
    for (int z = 1; z <= w_.tosu; ++z)
      if (cde(z)) Add(w_.a, w_.b, z);
    return true;
  };
  switch (s) {
    case kSimxTrioCDEBox:
      box();
      return true;
    case kSimxTrioACDEBox:
      withPairs(w_.a);
      box();
      return true;
    case kSimxTrioABCDEBox:
      withPairs(w_.a), withPairs(w_.b), box();
      // Although the box is already appended, a lacking A or B makes this false and the race is
      // dropped.
      return abWith();
    case kSimxTrioAOrBToCDE:
      withPairs(w_.a), withPairs(w_.b);
      return true;
    case kSimxTrioABToCDE:
      return abWith();
    // In the form styles an unset A or B just matches nobody. With A 1, B 2, C holding 3, and D
    // and E holding 5 and 6, this one gives 1-5-6, 2-5-6 and 3-5-6.
    case kSimxTrioForm_ABC_DE_DE:
      Triples([&](int h) { return IsAB(h, 3) || c(h); }, de, de, 0);
      return true;
    case kSimxTrioForm_AB_C_DE:
      for (int axis : {w_.a, w_.b})
        if (axis != 0) Triples([axis](int h) { return h == axis; }, c, de, 0);
      return true;
    case kSimxTrioForm_C_C_ABDE:
      Triples(
          c, c, [&](int h) { return IsAB(h, 3) || d(h) || e(h); }, 0);
      return true;
    case kSimxTrioForm_AB_CDE_CDE:
      Triples([&](int h) { return IsAB(h, 3); }, cde, cde, 0);
      return true;
    case kSimxTrioForm_ABC_D_E:
      Triples([&](int h) { return IsAB(h, 3) || c(h); }, d, e, 0);
      return true;
    // The masks separate the two horses: A may fill only the first place and B only the second.
    // With A 1, B 2, C 3, D 4 and E 5 the tickets are 1-2-5, 1-4-5, 2-3-5 and 3-4-5.
    case kSimxTrioForm_AC_BD_E:
      Triples([&](int h) { return IsAB(h, 1) || c(h); }, [&](int h) { return IsAB(h, 2) || d(h); },
              e, 0);
      return true;
    default:
      return false;
  }
}

bool Generator::TrifectaStyle(int s) {
  auto cde = [this](int h) { return InGroupCDE(h); };
  auto c = [this](int h) { return InGroupC(h); };
  auto d = [this](int h) { return InGroupD(h); };
  auto e = [this](int h) { return InGroupE(h); };
  auto ab = [this](int h) { return IsAB(h, 3); };
  const int m = bet_.Multi3;
  ChooseAB(s == 83);
  // Each set of three is visited once and added in all six orders, so four horses give 24 tickets
  // whatever Multi3 says.
  auto box = [&] {
    for (int x = 1; x <= w_.tosu; ++x)
      for (int y = x + 1; y <= w_.tosu; ++y)
        for (int z = y + 1; z <= w_.tosu; ++z)
          if (cde(x) && cde(y) && cde(z)) AddTrifectaTickets(x, y, kSimxMulti3All, z);
  };
  // Passes a fixed order setting instead of m, so Multi3 has no influence on the box styles.
  auto withPairs = [&](int axis) {
    if (axis == 0) return;
    for (int x = 1; x <= w_.tosu; ++x)
      for (int y = x + 1; y <= w_.tosu; ++y)
        if (x != axis && y != axis && cde(x) && cde(y)) AddTrifectaTickets(axis, x, 1, y);
  };
  // The returned test copies the axis, so it stays valid after this lambda has returned.
  auto is = [](int axis) { return [axis](int h) { return h == axis; }; };
  switch (s) {
    case kSimxTrifectaCDEBox:
      box();
      return true;
    case kSimxTrifectaACDEBox:
      withPairs(w_.a), box();
      return true;
    case kSimxTrifectaABCDEBox:
      withPairs(w_.a), withPairs(w_.b), box();
      if (w_.a == 0 || w_.b == 0) return false;
      for (int z = 1; z <= w_.tosu; ++z)
        if (cde(z)) AddTrifectaTickets(w_.a, w_.b, 1, z);
      return true;
    case kSimxTrifectaAOrBToCDE:
      for (int axis : {w_.a, w_.b})
        if (axis != 0) Triples(is(axis), cde, cde, m);
      return true;
    case kSimxTrifectaAToBToCDE:
      if (w_.a == 0 || w_.b == 0) return false;
      Triples(is(w_.a), is(w_.b), cde, m);
      return true;
    // Overlapping groups are harmless here: Triples never places a horse twice in one ticket, and
    // codes repeated through overlap or Multi3 are removed later.
    case kSimxTrifectaForm_AB_ABCDE_ABCDE:
      Triples(
          ab, [&](int h) { return ab(h) || cde(h); }, [&](int h) { return ab(h) || cde(h); }, m);
      return true;
    case kSimxTrifectaForm_C_AD_BE:
      Triples(
          c, [&](int h) { return IsAB(h, 1) || d(h); }, [&](int h) { return IsAB(h, 2) || e(h); },
          m);
      return true;
    case kSimxTrifectaForm_C_ABC_ABCDE:
      Triples(
          c, [&](int h) { return ab(h) || c(h); },
          [&](int h) { return ab(h) || c(h) || d(h) || e(h); }, m);
      return true;
    case kSimxTrifectaForm_C_CD_ABCDE:
      Triples(
          c, [&](int h) { return c(h) || d(h); },
          [&](int h) { return ab(h) || c(h) || d(h) || e(h); }, m);
      return true;
    case kSimxTrifectaForm_CD_CDE_ABCDE:
      Triples([&](int h) { return c(h) || d(h); }, [&](int h) { return c(h) || d(h) || e(h); },
              [&](int h) { return ab(h) || c(h) || d(h) || e(h); }, m);
      return true;
    case kSimxTrifectaForm_CDE_A_B:
      // A and B each fill a whole place here, so without either of them no ticket could exist and
      // the race is given up.
      if (w_.a == 0 || w_.b == 0) return false;
      Triples(cde, is(w_.a), is(w_.b), m);
      return true;
    case kSimxTrifectaForm_AB_ABC_DE:
      Triples(
          ab, [&](int h) { return ab(h) || c(h); }, [&](int h) { return d(h) || e(h); }, m);
      return true;
    case kSimxTrifectaForm_ABC_ABD_ABE:
      Triples([&](int h) { return ab(h) || c(h); }, [&](int h) { return ab(h) || d(h); },
              [&](int h) { return ab(h) || e(h); }, m);
      return true;
    case kSimxTrifectaForm_ABC_ABCD_ABCDE:
      Triples([&](int h) { return ab(h) || c(h); }, [&](int h) { return ab(h) || c(h) || d(h); },
              [&](int h) { return ab(h) || c(h) || d(h) || e(h); }, m);
      return true;
    case kSimxTrifectaForm_ABC_D_E:
      Triples([&](int h) { return ab(h) || c(h); }, d, e, m);
      return true;
    case kSimxTrifectaForm_AC_BD_E:
      Triples([&](int h) { return IsAB(h, 1) || c(h); }, [&](int h) { return IsAB(h, 2) || d(h); },
              e, m);
      return true;
    case kSimxTrifectaForm_CDE_CDE_ABCDE:
      Triples(
          cde, cde, [&](int h) { return ab(h) || cde(h); }, m);
      return true;
    case kSimxTrifectaForm_CDE_ABCDE_ABCDE:
      Triples(
          cde, [&](int h) { return ab(h) || cde(h); }, [&](int h) { return ab(h) || cde(h); }, m);
      return true;
    default:
      return false;
  }
}

// A style counts only within the family of the bet type; a style from another family ends in that
// method's default and rejects the race. The all-combination styles are handled in SimulateBets
// and do not pass through here.
bool Generator::Generate() {
  const int s = bet_.FoStyle;
  switch (w_.type) {
    case kFoBracket:
    case kFoQuinella:
    case kFoWide:
      return PairStyle(s);
    case kFoWin:
    case kFoPlace:
      return SingleStyle(s);
    case kFoExacta:
      return ExactaStyle(s);
    case kFoTrio:
      return TrioStyle(s);
    case kFoTrifecta:
      return TrifectaStyle(s);
    default:
      return false;
  }
}

}  // namespace

// Maps the chosen bet to the kind actually used in this race, or -1 when it cannot be bet. Win,
// place, trio and trifecta are accepted without looking at the payouts.
int SimxRun::InternalBetType(const TSimxData& row) const {
  const std::string key = row.RaceKey();
  switch (Bet.FoType) {
    case kSimxQuinella: {
      // A quinella bet falls back to the bracket kind when only the bracket has a payout, as with
      // 450 against 0. If both have one it stays a quinella, and without a bracket payout the sale
      // rules decide.
      const bool bracket = row.Pay[simx_pay::Bracket] > 0,
                 quinella = row.Pay[simx_pay::Quinella] > 0;
      if (bracket) return quinella ? kFoQuinella : kFoBracket;
      return IsUmarenSold(key, row.Tosu) ? kFoQuinella : kFoBracket;
    }
    case kSimxWide:
      return IsWideSold(key, row.Tosu) && row.Pay[simx_pay::Wide] != 1 ? kFoWide : -1;
    case kSimxWin:
      return kFoWin;
    case kSimxPlace:
      return kFoPlace;
    case kSimxBracket:
      return row.Pay[simx_pay::Bracket] != 0 ? kFoBracket : -1;
    case kSimxExacta:
      return row.Pay[simx_pay::Exacta] != 0 ? kFoExacta : -1;
    case kSimxTrio:
      return kFoTrio;
    case kSimxTrifecta:
      return kFoTrifecta;
    default:
      return -1;
  }
}

// Runs one race from its raw records to the judged row, returning false as soon as a test excludes
// it. The order matters: marks, entries and index figures must be in the work record before
// tickets are generated, and the filters need the tickets. On false the row may already be partly
// filled.
bool SimxRun::SimulateBets(TSimxData& row, std::string_view entries, std::string_view hrRec,
                           std::string_view raceId) {
  SimxRaceWork w;
  w.row = &row;
  w.tosu = row.Tosu;
  const std::string raceKey = RaceIdToRaceKey(raceId);
  for (int g = 0; g < 5; ++g) {
    // A set outside 1..8 is taken as set 1, as the dialog's settings read it.
    const int chosen = MarkSets[static_cast<size_t>(g)];
    const int set = chosen >= 1 && chosen <= 8 ? chosen : 1;
    const std::string record = lookups_->UmaMarkRecord(raceKey, set);
    for (int h = 1; h <= w.tosu; ++h) {
      const std::string_view mark =
          FieldView(record, marks::UmaMarkAt(h), static_cast<int>(marks::kUmaMarkSize));
      const int idx = mark.empty() ? 999 : lookups_->UmaMarkIndex(set, mark);
      // Marks beyond the bitsets of the conditions count as none.
      const bool held = idx >= 0 && idx + 1 < static_cast<int>(SimxUmaMarks().size());
      // Storing the index plus one frees 0 to mean no mark, so index 0 is held as 1.
      w.mark[static_cast<size_t>(g)][static_cast<size_t>(h)] = held ? idx + 1 : 0;
    }
  }
  w.type = InternalBetType(row);
  if (w.type < 0) return false;

  const int year = FullYear(row.Year);
  // The entry data may cover fewer runners than the row states, so reading stops at the shorter of
  // the two.
  const int n = std::min<int>(w.tosu, SimxEntryCount(entries));
  for (int h = 1; h <= n; ++h) {
    const std::string_view e =
        entries.substr(static_cast<size_t>(h - 1) * kSimxEntry.unit, kSimxEntry.unit);
    const size_t i = static_cast<size_t>(h);
    w.ninki[i] = FieldToInt(e, kSimxEntry.ninki, 2);
    w.waku[i] = FieldToInt(e, kSimxEntry.wakuban, 1);
    w.odds[i] = FieldToInt(e, kSimxEntry.odds, 4);
    w.kisi[i] = FieldToInt(e, kSimxEntry.kisiCode, 5);
    w.chok[i] = FieldToInt(e, kSimxEntry.chokCode, 5);
    w.finish[i] = FieldToInt(e, kSimxEntry.kakutei, 2);
    const int abnormal = FieldToInt(e, kSimxEntry.ijyo, 1);
    // Codes 1 to 3 bar the runner from A, B and all groups.
    w.scratched[i] = abnormal >= 1 && abnormal <= 3;
    // The first two characters of the key give the birth year; a race in 2015 and a birth in 2012
    // pass a difference of 3.
    const int birth = FullYear(FieldView(e, kSimxEntry.umaKey, 2));
    w.sexAge[i] = SimxSexAgeItem(FieldToInt(e, kSimxEntry.sex, 1), year - birth);
    // Runners sharing a ninki move on to the next free slot, so none hides another: two with ninki
    // 3 occupy slots 3 and 4, and one with ninki 4 read after them goes to 5. The runner's own
    // ninki value is unchanged, and anyone pushed past 18 gets no slot.
    int q = w.ninki[i];
    while (q >= 1 && q <= 18 && w.byNinki[static_cast<size_t>(q)] != 0) ++q;
    if (q >= 1 && q <= 18) w.byNinki[static_cast<size_t>(q)] = h;
  }

  if (Race.UseIndex) {
    for (int h = 1; h <= w.tosu; ++h) {
      const ExtIndexValue v = lookups_->ExtIndex(Race.ExtIndexNo, raceId, h, w.tosu);
      if (v.value == kIndexDataMissing) return false;
      w.index[static_cast<size_t>(h)] = v.value;
      w.indexRank[static_cast<size_t>(h)] = v.rank;
      // Unlike byNinki, a shared rank is not spread out: the runner with the higher horse number
      // overwrites the earlier one in both tables.
      if (v.rank >= 1 && v.rank <= 18) {
        w.valueByRank[static_cast<size_t>(v.rank)] = v.value;
        w.byIndexRank[static_cast<size_t>(v.rank)] = h;
      }
    }
    for (int p = 0; p < 3; ++p) {
      const int h = row.ChakuUmaban[static_cast<size_t>(p)];
      row.ChakuIndexRank[static_cast<size_t>(p)] =
          static_cast<uint8_t>(h >= 1 && h <= 18 ? w.indexRank[static_cast<size_t>(h)] : 0);
    }
    // Gives 0 for a rank outside 1 to 18, the same as an empty slot, and the tests below treat 0
    // as failed.
    auto at = [](const auto& table, int r) {
      return r >= 1 && r <= 18 ? table[static_cast<size_t>(r)] : 0;
    };
    for (size_t j = 0; j < 3; ++j) {
      // The full range from 0 to 999999 means the test is switched off. Skipping it is necessary,
      // because an empty rank would otherwise reject the race.
      if (Race.IndexVLow[j] == 0 && Race.IndexVHigh[j] == 999999) continue;
      const int32_t v = at(w.valueByRank, Race.IndexRankV[j]);
      if (v == 0 || !SimxInRange(v, Race.IndexVLow[j], Race.IndexVHigh[j])) return false;
    }
    for (size_t j = 0; j < 2; ++j) {
      if (Race.IndexNLow[j] < 2 && Race.IndexNHigh[j] == 18) continue;
      const int h = at(w.byIndexRank, Race.IndexRankN[j]);
      const int q = h != 0 ? w.ninki[static_cast<size_t>(h)] : 0;
      if (q == 0 || !SimxInRange(q, Race.IndexNLow[j], Race.IndexNHigh[j])) return false;
    }
    if (!(Race.IndexOLow <= 1 && Race.IndexOHigh == 99999)) {
      const int h = at(w.byIndexRank, Race.IndexRankO);
      const int32_t o = h != 0 ? w.odds[static_cast<size_t>(h)] : 0;
      if (o == 0 || !SimxInRange(o, Race.IndexOLow, Race.IndexOHigh)) return false;
    }
    // This test runs the other way round: it takes the runner in a given ninki slot and checks its
    // index rank.
    if (!(Race.IndexNNLow < 2 && Race.IndexNNHigh == 18)) {
      const int h = at(w.byNinki, Race.NinkiNN);
      if (h == 0 ||
          !SimxInRange(w.indexRank[static_cast<size_t>(h)], Race.IndexNNLow, Race.IndexNNHigh))
        return false;
    }
  }

  // These styles store only the number of combinations, not the tickets. With 16 as the count s,
  // that is 240 for the exacta, 560 for the trio and 3360 for the trifecta; without a payout it is
  // 0.
  if (IsAllCombinationStyle(Bet.FoStyle)) {
    const int s = row.Shusso;
    const int firstPay = Bet.FoStyle == kSimxAllExacta ? row.Pay[simx_pay::Exacta]
                         : Bet.FoStyle == kSimxAllTrio ? row.Pay[simx_pay::Trio]
                                                       : row.Pay[simx_pay::Trifecta];
    const int count = Bet.FoStyle == kSimxAllExacta ? s * (s - 1)
                      : Bet.FoStyle == kSimxAllTrio ? s * (s - 1) * (s - 2) / 6
                                                    : s * (s - 1) * (s - 2);
    row.TicketCount = static_cast<uint16_t>(firstPay > 0 && s > 0 ? count : 0);
  } else {
    Generator gen(w, Bet, *sources_);
    if (!gen.Generate()) return false;
    // Only neighbouring repeats are removed by unique, so sorting has to come first. It also
    // determines which tickets survive the limit below, namely those with the lowest codes.
    std::sort(w.codes.begin(), w.codes.end());
    w.codes.erase(std::unique(w.codes.begin(), w.codes.end()), w.codes.end());
    for (uint32_t code : w.codes) {
      if (row.Tickets.size() >= static_cast<size_t>(MaxSimxTickets)) break;
      const TSimxTicket t = SimxTicketOfCode(code);
      if (t.Uma1 != 0) row.Tickets.push_back(t);
    }
    row.TicketCount = static_cast<uint16_t>(row.Tickets.size());
  }

  // RRTensu triggers the odds filter by itself only when no filter flag is set; together with
  // other flags it does not.
  const bool oddsFilter = (Bet.RRFlags & (kSimxFilterOdds | kSimxFilterNinki)) != 0 ||
                          (Bet.RRTensu != 0 && Bet.RRFlags == 0);
  const RaceAttributes attrs{row.RaceKind, row.Grade, row.RaceClass};
  const std::string mmdd = row.Month + row.Day;
  bool oddsLoaded = false;
  if (oddsFilter) {
    odds_.RunnerCount = row.Tosu;
    // Here odds that cannot be loaded exclude the race, because the filter cannot work without
    // them.
    if (!sources_->LoadOdds(raceKey, mmdd, attrs, row.Tosu, odds_)) return false;
    oddsLoaded = true;
    if (!FilterTicketsByOdds(row, odds_)) return false;
  }
  // Runs after the odds filter and so sees the row as that left it. The ranks are copied into
  // bytes indexed by horse number, with place 0 unused.
  if (Race.UseIndex && (Bet.RRFlags & kSimxFilterIndex) != 0 &&
      !FilterTicketsByIndex(row, w.index, [&] {
        std::array<uint8_t, 19> ranks{};
        for (size_t h = 0; h < 19; ++h) ranks[h] = static_cast<uint8_t>(w.indexRank[h]);
        return ranks;
      }())) {
    return false;
  }
  if ((Bet.RRFlags & kSimxFilterGousei) != 0 && !(Bet.GSOddsLow == 0 && Bet.GSOddsHigh == 999999)) {
    // Odds loaded for the earlier filter are reused. A failed load does not reject the race
    // directly: the value becomes 0 and the range test decides.
    if (!oddsLoaded) {
      odds_.RunnerCount = row.Tosu;
      oddsLoaded = sources_->LoadOdds(raceKey, mmdd, attrs, row.Tosu, odds_);
    }
    row.GouseiOdds = oddsLoaded ? SimxGouseiOdds(row, odds_) : 0;
    GouseiComputed = true;
    // The limits are scaled by ten to match the stored value, so a lower limit of 25 is compared
    // as 250.
    if (!SimxInRange(row.GouseiOdds, static_cast<int64_t>(Bet.GSOddsLow) * 10,
                     static_cast<int64_t>(Bet.GSOddsHigh) * 10)) {
      return false;
    }
  }
  return JudgeRow(row, hrRec);
}

}  // namespace zelq
