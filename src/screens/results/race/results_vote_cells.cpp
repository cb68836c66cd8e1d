// The value renderers of the vote grid's combination pools.
#include "screens/results/race/results_vote_cells.h"

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "intake/votes/hyosu_estimate.h"

namespace zelq {
namespace {

// Colours given as #RRGGBB, kept as $BBGGRR.
constexpr Color VoteRgb(uint32_t rgb) { return ColorFromRgb(rgb); }
constexpr Color kVoteLightYellow = VoteRgb(0xFFFF80);
constexpr Color kVoteLightCyan = VoteRgb(0x80FFFF);
constexpr Color kVotePaleGreen = VoteRgb(0xC0FFC0);
constexpr Color kVotePink = VoteRgb(0xFFC0C0);
constexpr Color kVoteGreen80 = VoteRgb(0x80FF80);
constexpr Color kVoteStrongRed = VoteRgb(0xFF2020);
constexpr Color kVoteYellow = VoteRgb(0xFFFF00);

// The odds text of a pool in modes 0 and 1.
std::string VoteOddsText(int bet, int x, int high, bool popular) {
  // Odds arrive in tenths: 125 becomes 12.5.
  const double odds = x / 10.0;
  switch (bet) {
    case kVoteBracket: {
      const std::string t = FormatOdds6(odds);
      // The blank is added only to real text. An empty result has to stay empty, because the grid
      // draws its focus frame on any cell with text.
      return t.empty() ? t : " " + t;
    }
    case kVoteQuinella: return popular ? FormatOdds7(odds) : FormatOdds6(odds);
    case kVoteWide: {
      const std::string low = FormatOdds5(odds), up = FormatOdds5(high / 10.0);
      // The range is dropped only when both ends format to nothing; one usable end still shows
      // with the separator.
      return low.empty() && up.empty() ? std::string() : low + SJ(u8"～") + up;
    }
    // Exacta, trio and trifecta share this branch.
    default: return popular ? FormatOdds9(odds) : FormatOdds7(odds);
  }
}

// Mode 1: the colour of odds x (tenths).
void VoteOddsColours(VoteText& t, int x) {
  // Bands run upward from 1.0: 99 (9.9) gets a yellow background, 100 (10.0) a cyan one, 200 red
  // text, 500 maroon and 1000 blue. From 10000 (1000.0) up, and below 10, the default colours
  // stay.
  if (x < 10) return;
  if (x < 100) {
    t.back = kVoteLightYellow;
  } else if (x < 200) {
    t.back = kVoteLightCyan;
  } else if (x < 500) {
    t.font = vga::kRed;
  } else if (x < 1000) {
    t.font = vga::kMaroon;
  } else if (x < 10000) {
    t.font = vga::kBlue;
  }
}

// One combination in the view's mode: x its odds (tenths), `high` the
// upper wide odds.
VoteText VoteComboText(const ResultVotes& v, int bet, int64_t votes, bool refunded, int x, int high,
                       bool popular) {
  VoteText t;
  const HyosuRecord& rec = v.rec;
  const int64_t net = rec.Net(bet);
  switch (v.mode) {
    case kVoteModeOdds:
      // The odds modes look at neither the votes nor the refund flag; the caller's x alone decides
      // what appears.
      t.text = VoteOddsText(bet, x, high, popular);
      t.font = vga::kMaroon;
      break;
    case kVoteModeColouredOdds:
      t.text = VoteOddsText(bet, x, high, popular);
      VoteOddsColours(t, x);
      break;
    case kVoteModeShare:
      // Leaves the cell empty for a refunded or unsold combination, and keeps a pool of 0 or 1
      // votes out of the division below.
      if (refunded || votes <= 0 || net <= 1) break;
      {
        // The formats differ only in padding, to suit the column: 250 votes of 10000 give 2.50% in
        // each of them.
        const char* format = "%6.2f%%";
        if (bet == kVoteWide) {
          format = "   %6.2f%%";
        } else if (bet == kVoteExacta) {
          format = popular ? "  %6.2f%%" : "%5.2f%%";
        } else if (bet == kVoteTrio || bet == kVoteTrifecta) {
          format = popular ? " %6.2f%%" : "%5.2f%%";
        }
        t.text = StrFormat(format, static_cast<double>(votes) * 100.0 / static_cast<double>(net));
      }
      t.font = vga::kBlue;
      break;
    case kVoteModeVotes: {
      if (votes <= 0) break;
      const char* format = "%7lld";
      // The division runs before the wide and popularity cases replace its result with the raw
      // count, so the divisor of every pool must be non-zero. It drops the remainder: 1999 votes
      // with a divisor of 100 show as 19.
      int64_t shown = votes / v.divisors[static_cast<size_t>(bet)];
      if (bet == kVoteWide) {
        format = "%10lld";
        shown = votes;
      } else if (popular) {
        shown = votes;
        format = bet == kVoteBracket ? "%7lld" : bet == kVoteExacta ? "%10lld" : "%9lld";
      }
      t.text = StrFormat(format, static_cast<long long>(shown));
      // Refunded combinations keep their count here and are told apart by colour, unlike the share
      // mode, which blanks them.
      t.font = refunded ? vga::kFuchsia : vga::kGreen;
      break;
    }
    case kVoteModeAmount: {
      if (votes <= 0) break;
      const HyosuMoney money = FormatHyosuMoney(votes);
      const std::string& yen = SJ(u8"円");
      if (bet == kVoteWide) {
        // Wide takes this branch on every tab, so it must be tested before the popularity cases.
        t.text = "  " + money.text + yen;
      } else if (popular && bet == kVoteQuinella) {
        t.text = money.text + yen;
      } else if (popular && bet != kVoteBracket) {
        t.text = " " + money.text + yen;
      } else {
        // Matrix and triangle cells, and brackets on either tab, go without the yen sign.
        t.text = " " + money.text;
      }
      t.font = refunded ? vga::kFuchsia : money.color;
      break;
    }
    default:
      // Wide has a low and a high figure instead of one set of odds, so no single rate is worked
      // out for it.
      if (bet == kVoteWide || refunded || votes <= 0 || net < 2) break;
      // The odds are tenths and the result a percentage, hence the factor 10: odds of 5.0 (50)
      // with 1600 of 10000 votes give 50 x 1600 / 10000 x 10 = 80.00%.
      t.text = StrFormat("%6.2f%%", static_cast<double>(x) * static_cast<double>(votes) /
                                        static_cast<double>(net) * 10.0);
      break;
  }
  return t;
}

}  // namespace

VoteText WakuCellText(const ResultVotes& v, int a, int b, bool popular) {
  const int k = WakuPairIndex(a, b);
  // A pair without an index returns an empty cell before the record is read. The other pool
  // renderers open with the same test.
  if (k < 0) return {};
  return VoteComboText(v, kVoteBracket, ComboVotes(v.rec, kVoteBracket, a, b),
                       ComboRefunded(v.rec, kVoteBracket, a, b), CalcWakuOddsByHyosu(v.rec, k), 0, popular);
}

VoteText UmarenCellText(const ResultVotes& v, int a, int b, bool popular) {
  const int k = UmarenPairIndex(a, b);
  if (k < 0) return {};
  return VoteComboText(v, kVoteQuinella, ComboVotes(v.rec, kVoteQuinella, a, b),
                       ComboRefunded(v.rec, kVoteQuinella, a, b), CalcUmarenOddsByHyosu(v.rec, k), 0, popular);
}

VoteText WideCellText(const ResultVotes& v, int a, int b, bool popular) {
  // Wide borrows the quinella index purely to validate the pair; its odds functions take the two
  // horse numbers themselves.
  if (UmarenPairIndex(a, b) < 0) return {};
  return VoteComboText(v, kVoteWide, ComboVotes(v.rec, kVoteWide, a, b), ComboRefunded(v.rec, kVoteWide, a, b),
                       CalcWideOddsLowByHyosu(v.rec, a, b), CalcWideOddsHighByHyosu(v.rec, a, b), popular);
}

VoteText UmatanCellText(const ResultVotes& v, int first, int second, bool popular) {
  // Order matters here: first and second name the finishing places, so swapping them asks for a
  // different combination.
  const int k = UmatanPairIndex(first, second);
  if (k < 0) return {};
  return VoteComboText(v, kVoteExacta, ComboVotes(v.rec, kVoteExacta, first, second),
                       ComboRefunded(v.rec, kVoteExacta, first, second), CalcUmatanOddsByHyosu(v.rec, k), 0,
                       popular);
}

VoteText SanrenpukuCellText(const ResultVotes& v, int a, int b, int c, bool popular) {
  const int k = SanrenpukuIndex(a, b, c);
  if (k < 0) return {};
  return VoteComboText(v, kVoteTrio, ComboVotes(v.rec, kVoteTrio, a, b, c),
                       ComboRefunded(v.rec, kVoteTrio, a, b, c), CalcSanrenpukuOddsByHyosu(v.rec, k), 0, popular);
}

VoteText SanrentanCellText(const ResultVotes& v, int first, int second, int third, bool popular) {
  const int k = SanrentanIndex(first, second, third);
  if (k < 0) return {};
  return VoteComboText(v, kVoteTrifecta, ComboVotes(v.rec, kVoteTrifecta, first, second, third),
                       ComboRefunded(v.rec, kVoteTrifecta, first, second, third),
                       CalcSanrentanOddsByHyosu(v.rec, k), 0, popular);
}

VoteText FukuComboCellText(const ResultVotes& v, int s, int f, int p) {
  VoteText t;
  const HyosuRecord& rec = v.rec;
  const int n = v.runners();
  const int k = rec.PlacesPaid;
  const auto inField = [n](int h) { return h >= 1 && h <= n; };
  // All three must be in the field, even p when it takes no part in the payout.
  if (!inField(s) || !inField(f) || !inField(p)) return t;
  const auto& out = rec.RunnerRefund;
  // A refunded p matters at this point only with three places paid; the return-rate mode below
  // tests it in every case.
  if (out[static_cast<size_t>(s)] || out[static_cast<size_t>(f)] || (k == 3 && out[static_cast<size_t>(p)])) {
    return t;
  }
  // x is the payout of s alone, in tenths, given its fellows; f and p get their own calls where
  // the return rate needs them.
  const int x = CalcFukuPayoutByHyosu(rec, s, f, false, p);
  const int64_t net = rec.Net(kVotePlace);
  // Negative counts are taken as 0 so that they cannot lower the sum.
  const auto votes = [&](int h) -> int64_t { return rec.Fuku[static_cast<size_t>(h)] > 0 ? rec.Fuku[static_cast<size_t>(h)] : 0; };
  const int64_t sum = votes(s) + votes(f) + (k == 3 ? votes(p) : 0);
  switch (v.mode) {
    case kVoteModeOdds:
      t.text = FormatOdds6(x / 10.0);
      t.font = vga::kMaroon;
      // Compares this payout with the ends of the range of s. The high end is tested first, so
      // green wins when both ends are equal.
      if (x == CalcFukuOddsHighByHyosu(rec, s)) {
        t.back = kVotePaleGreen;
      } else if (x == CalcFukuOddsLowByHyosu(rec, s, 0)) {
        t.back = kVotePink;
      }
      break;
    case kVoteModeColouredOdds:
      t.text = FormatOdds6(x / 10.0);
      if (x < 10) return t;
      // Place payouts are small, so the bands are much finer than in VoteOddsColours: 10 yellow,
      // 11 cyan, 12 to 14 red, 15 to 19 maroon, 20 to 49 blue, and black from 50.
      if (x <= 10) {
        t.back = kVoteLightYellow;
      } else if (x <= 11) {
        t.back = kVoteLightCyan;
      } else if (x <= 14) {
        t.font = vga::kRed;
      } else if (x < 20) {
        t.font = vga::kMaroon;
      } else if (x < 50) {
        t.font = vga::kBlue;
      }
      break;
    case kVoteModeShare: {
      if (net < 2) break;
      const double y = static_cast<double>(sum) * 100.0 / static_cast<double>(net);
      t.text = StrFormat("%6.2f%%", y);
      // The highest bound comes first: 8000 of 10000 votes is 80.00%, which misses the first and
      // takes the green background.
      if (y > 90.899) {
        t.back = kVotePink;
      } else if (y > 78.799) {
        t.back = kVoteGreen80;
      } else if (y > 49.999) {
        t.font = vga::kRed;
      } else {
        t.font = vga::kBlue;
      }
      break;
    }
    case kVoteModeVotes:
      t.text = StrFormat("%7lld", static_cast<long long>(sum / v.divisors[kVotePlace]));
      t.font = vga::kGreen;
      break;
    case kVoteModeAmount: {
      const HyosuMoney money = FormatHyosuMoney(sum);
      t.text = " " + money.text;
      t.font = money.color;
      break;
    }
    default: {
      if (out[static_cast<size_t>(p)] || net < 2) break;
      // Adds up payout times votes for each placed horse, each time with the others as its
      // fellows. Payouts 15, 20 and 30 on 1000, 800 and 500 votes total 46000; with a net pool of
      // 5750 the rate is 80.00%.
      double r = static_cast<double>(CalcFukuPayoutByHyosu(rec, s, f, false, p)) * votes(s) +
                 static_cast<double>(CalcFukuPayoutByHyosu(rec, f, s, false, p)) * votes(f);
      if (k == 3) r += static_cast<double>(CalcFukuPayoutByHyosu(rec, p, s, false, f)) * votes(p);
      const double rate = r * 10.0 / static_cast<double>(net);
      t.text = StrFormat("%6.2f%%", rate);
      if (rate > 89.999) {
        t.back = kVotePink;
      } else if (rate > 84.999) {
        t.back = kVoteGreen80;
      }
      break;
    }
  }
  // Runs after the mode's own colours and overrides them, so a payout of 1.0 (10) stands out in
  // every mode, even on a cell whose text stayed empty.
  if (rec.LoadedParts > kHyosuTanFukuWaku) {
    if (x == 10) {
      t.back = kVoteStrongRed;
      t.font = vga::kBlack;
    } else if (x == 11 && CalcFukuPayoutByHyosu(rec, s, f, true, p) == 10) {
      t.back = kVoteYellow;
    }
  }
  return t;
}

}  // namespace zelq
