// The summary blocks of a simulation's rows and their text forms.
#include "screens/simulation/simx_summary.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "screens/simulation/simx_conditions.h"

namespace zelq {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The figures of one pass. The sums of payouts and composite odds are kept
// in 64 bits: a decade of every trifecta passes 2^31 yen.
struct Pass {
  int64_t n = 0, tickets = 0, hits = 0, pay = 0, hitRaces = 0, multiHitRaces = 0;
  Dosu a{}, b{};
  int64_t highest = 0, lowest = 0;
  // These figures cover only rows with composite odds, which are held in hundredths: 250 is 2.50
  // times.
  int64_t gCount = 0, gSum = 0, weightedG = 0, weights = 0, overReturn = 0;
  // s1 sums the reciprocals of the odds, and s3 is the same sum times 100.
  double s1 = 0, s3 = 0;
};

Pass Gather(const std::vector<TSimxData>& rows, bool markedOnly, int foType) {
  Pass p;
  bool anyPay = false;
  for (const TSimxData& row : rows) {
    if (markedOnly && (row.RowFlags & 1) == 0) continue;
    ++p.n;
    p.tickets += row.TicketCount;
    p.hits += row.HitCount;
    p.pay += row.HitPay;
    if (row.HitPay > 0) ++p.hitRaces;
    if (row.HitCount > 1) ++p.multiHitRaces;
    if (row.AUmaban != 0) AddDosu(p.a, row.AChaku);
    if (row.BUmaban != 0) AddDosu(p.b, row.BChaku);
    p.highest = std::max<int64_t>(p.highest, row.HitPay);
    if (row.HitPay > 0) {
      // The first payout is taken as it is, because the starting 0 would otherwise win every
      // minimum.
      p.lowest = anyPay ? std::min<int64_t>(p.lowest, row.HitPay) : row.HitPay;
      anyPay = true;
    }
    const int64_t g = row.GouseiOdds;
    // Rows without composite odds leave here, so figures meant for every row must be gathered
    // above this point.
    if (g <= 0) continue;
    ++p.gCount;
    p.s1 += 100.0 / static_cast<double>(g);
    p.gSum += g;
    p.s3 += 10000.0 / static_cast<double>(g);
    if (row.HitPay > 0) {
      // Wide and place can hit several times in one race, so their odds are weighted by the number
      // of hits.
      const int64_t w = foType == kSimxWide || foType == kSimxPlace ? row.HitCount : 1;
      p.weightedG += g * w;
      p.weights += w;
      // Odds in hundredths and pay per ticket are on the same scale: odds of 250 against 1200 yen
      // on 5 tickets compare 250 with 240, and the race counts.
      if (row.TicketCount > 0 &&
          static_cast<double>(g) > static_cast<double>(row.HitPay) / row.TicketCount) {
        ++p.overReturn;
      }
    }
  }
  return p;
}

std::string Block1(const Pass& p) {
  std::string t = SJ(u8"該当レース数 :") + StrFormat("%6d", static_cast<int>(p.n)) +
                  SJ(u8" レース") + std::string(kCrLf);
  // Without tickets only the race count is shown, which also keeps the divisions below away from
  // zero.
  if (p.tickets <= 0) return t;
  const double n = static_cast<double>(p.n), tickets = static_cast<double>(p.tickets);
  const std::vector<std::string> lines = {
      SJ(u8"的中レース数 : ") + StrFormat("%5d", static_cast<int>(p.hitRaces)) + SJ(u8" レース"),
      SJ(u8"レース的中率 : ") + StrFormat("%5.1f %%", p.hitRaces / n * 100),
      SJ(u8"総買い目数　 :") + StrFormat("%6d", static_cast<int>(p.tickets)) + SJ(u8" 点"),
      SJ(u8"的中目数　　 :") + StrFormat("%6d", static_cast<int>(p.hits)) + SJ(u8" 点"),
      SJ(u8"目的中率　　 : ") + StrFormat("%5.1f %%", p.hits / tickets * 100),
      SJ(u8"平均買い目数 : ") + StrFormat("%5.1f", tickets / n) + SJ(u8" 点"),
      SJ(u8"複数的中Ｒ数 : ") + StrFormat("%5d", static_cast<int>(p.multiHitRaces)) +
          SJ(u8" レース"),
      SJ(u8"回収率　　　 :") + StrFormat("%6.1f %%", static_cast<double>(p.pay) / tickets),
  };
  // Breaks go between the lines only, so a full block ends without one and callers add their own.
  for (size_t i = 0; i < lines.size(); ++i) t += (i == 0 ? "" : std::string(kCrLf)) + lines[i];
  return t;
}

std::string Yen(const char8_t* label, int64_t v) {
  return detail::SjisFromU8(label) + StrFormat("%8lld", static_cast<long long>(v)) + SJ(u8" 円") +
         std::string(kCrLf);
}

std::string Block2(const Pass& p, bool gousei) {
  if (p.tickets <= 0) return {};
  std::string t = Yen(u8"最高獲得配当 :", p.highest) + Yen(u8"最低獲得配当 :", p.lowest);
  // Whole-yen division drops the fraction: 1000 yen over 3 races shows 333.
  if (p.hitRaces > 0) t += Yen(u8"平均獲得配当 :", p.pay / p.hitRaces);
  if (gousei && p.gCount > 0) {
    const double n = static_cast<double>(p.gCount);
    t += std::string(kCrLf);
    // This is the harmonic mean and the next line the plain one. Odds of 2.00 and 4.00 give 2 /
    // 0.75 = 2.67 here and 3.00 there.
    t += SJ(u8"合成オッズのシェア平均値 :") + StrFormat("%6.2f", n / p.s1) + SJ(u8" 倍") +
         std::string(kCrLf);
    t += SJ(u8"合成オッズの　単純平均値 :") +
         StrFormat("%6.2f", static_cast<double>(p.gSum) / n / 100) + SJ(u8" 倍") +
         std::string(kCrLf);
    // Hundredths divided by races read directly as a percentage. With races at 200 and 400 and
    // only the second hit, this gives 400 / 2 = 200.0 %, and the line below gives 10000 / 75 =
    // 133.3 %.
    t += SJ(u8"自動配分による適正回収率 :") +
         StrFormat("%6.1f %%", static_cast<double>(p.weightedG) / n) + std::string(kCrLf);
    if (p.s3 > 0) {
      t += SJ(u8"同額回収による適正回収率 :") +
           StrFormat("%6.1f %%", static_cast<double>(p.weights) * 10000 / p.s3) +
           std::string(kCrLf);
    }
    if (p.weights > 0) {
      t += SJ(u8"[合成オッズ>回収率]のR率 :") +
           StrFormat("%6.1f %%",
                     static_cast<double>(p.overReturn) * 100 / static_cast<double>(p.weights)) +
           std::string(kCrLf);
    }
  }
  return t;
}

// SummaryToTabText relies on the brackets and " / " used here to split the rates into lines of
// their own, so both must change together.
std::string HorseLines(const char8_t* title, const Dosu& d) {
  return detail::SjisFromU8(title) + std::string(kCrLf) + SJ(u8"  着度数 : ") + DosuText(d, 4, 4) +
         std::string(kCrLf) + SJ(u8"  勝率 ") + StrFormat("[ %5.1f%% ]", DosuRate(d, 1)) +
         SJ(u8" / 連対率 ") + StrFormat("[ %5.1f%% ]", DosuRate(d, 2)) + SJ(u8" / ３着内 ") +
         StrFormat("[ %5.1f%% ]", DosuRate(d, 3)) + std::string(kCrLf);
}

std::string Block3(const Pass& p) {
  // The second horse's lines appear only together with the first's; without results for the first
  // the block is empty.
  if (p.tickets <= 0 || SumDosu(p.a) == 0) return {};
  std::string t = HorseLines(u8"軸Ａ馬成績", p.a);
  if (SumDosu(p.b) > 0) t += std::string(kCrLf) + HorseLines(u8"軸Ｂ馬成績", p.b);
  return t;
}

// The number at the start of `rest`: blanks skipped, an optional sign,
// digits and at most one decimal point; empty when only a sign or a point.
std::string LeadingNumber(std::string_view rest) {
  size_t i = 0;
  while (i < rest.size() && rest[i] == ' ') ++i;
  std::string out;
  if (i < rest.size() && (rest[i] == '-' || rest[i] == '+')) out += rest[i++];
  bool point = false, digit = false;
  for (; i < rest.size(); ++i) {
    if (rest[i] >= '0' && rest[i] <= '9') {
      out += rest[i];
      digit = true;
    } else if (rest[i] == '.' && !point) {
      out += '.';
      point = true;
    } else {
      break;
    }
  }
  return digit ? out : std::string();
}

// ShowSummary puts a line break into res[5] even when Block3 gives nothing, so testing for an
// empty string would not be enough.
bool Blank(std::string_view s) { return TrimView(s).empty(); }

}  // namespace

// Gathers the rows twice: blocks 0 to 2 describe all of them and 3 to 5 the marked ones. With no
// rows, only the no-data text and the zero mark count are set.
SimxSummary ShowSummary(const std::vector<TSimxData>& rows, int foType, bool gouseiComputed) {
  SimxSummary s;
  s.res[0] = SJ(u8"(データ無し)");
  s.markCount = SJ(u8"マーク 0 件");
  if (rows.empty()) return s;
  const Pass all = Gather(rows, false, foType), marked = Gather(rows, true, foType);
  s.res[0] = Block1(all);
  s.res[1] = Block2(all, gouseiComputed);
  s.res[2] = Block3(all);
  s.res[3] = SJ(u8"－　マークデータ　－") + std::string(kCrLf) + Block1(marked);
  s.res[4] = std::string(kCrLf) + Block2(marked, gouseiComputed);
  s.res[5] = std::string(kCrLf) + Block3(marked);
  if (marked.n >= 1 && all.n >= 1) {
    // Without a marked row the flag and the zero count keep their defaults. Otherwise 5 marked of
    // 40 gives a rate of 12.5%.
    s.anyMarked = true;
    s.markCount =
        SJ(u8"マーク ") + StrFormat("%1d", static_cast<int>(marked.n)) + SJ(u8" 件 (マーク率 ") +
        StrFormat("%3.1f%%)", static_cast<double>(marked.n) * 100 / static_cast<double>(all.n));
  }
  return s;
}

std::string SummaryToTabText(std::string_view text, std::string_view sep) {
  std::string t(text);
  // The opening bracket becomes the colon that separates label from value, and " / " becomes a
  // line break. A rate line "勝率 [ 12.5% ] / 連対率 [ 30.0% ]" thus ends as two lines, 勝率 with 12.5
  // and 連対率 with 30.0.
  ReplaceAll(t, "[", ":");
  ReplaceAll(t, "]", "");
  ReplaceAll(t, " / ", kCrLf);
  const std::string doseki = SJ(u8"着度数");
  std::string out;
  size_t at = 0;
  while (at < t.size()) {
    size_t end = t.find('\n', at);
    if (end == std::string::npos) end = t.size();
    std::string_view line(t.data() + at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    at = end + 1;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      out += std::string(TrimBlanks(line));
    } else {
      const std::string_view rest = line.substr(colon + 1);
      // A tally line keeps its whole value because it holds several numbers; other lines keep just
      // the leading number and lose the unit.
      out += std::string(TrimBlanks(line.substr(0, colon))) + std::string(sep) +
             (FindText(line, doseki) != std::string_view::npos
                  ? std::string(TrimBlanks(rest))
                  : std::string(TrimBlanks(LeadingNumber(rest))));
    }
    out += kCrLf;
  }
  return out;
}

std::string SummaryCopyText(const SimxSummary& s, bool markArea) {
  const std::string br(kCrLf);
  // Block 0 gets a break here because Block1 does not end its last line, while Block2 ends its
  // own.
  std::string t = SJ(u8"◆集計結果") + br + s.res[0] + br + s.res[1] + br;
  if (!Blank(s.res[2])) t += s.res[2] + br;
  if (markArea) {
    t += br + s.res[3] + br + s.res[4];
    if (!Blank(s.res[5])) t += s.res[5] + br;
  }
  return t;
}

std::string SummaryCsvText(const SimxSummary& s, bool markArea) {
  std::string t;
  auto add = [&](std::string_view block) {
    // The extra break leaves a blank line after each block.
    t += SummaryToTabText(block, "\t") + std::string(kCrLf);
  };
  add(s.res[0]);
  add(s.res[1]);
  if (!Blank(s.res[2])) add(s.res[2]);
  if (markArea) {
    // The marked blocks 4 and 5 begin with a line break, which would turn into an empty row if it
    // were not trimmed.
    add(TrimView(s.res[3]));
    add(TrimView(s.res[4]));
    if (!Blank(s.res[5])) add(TrimView(s.res[5]));
  }
  return t;
}

std::string WriteSummaryText(const SimxSummary& s, bool markArea) {
  const std::string br(kCrLf);
  std::string t =
      SJ(u8"◆集計結果 ") + br + br + s.res[0] + br + br + std::string(TrimView(s.res[1])) + br + br;
  if (!Blank(s.res[2])) t += std::string(TrimView(s.res[2])) + br + br;
  if (markArea) {
    t += std::string(TrimView(s.res[3])) + br + br + std::string(TrimView(s.res[4])) + br + br;
    if (!Blank(s.res[5])) t += std::string(TrimView(s.res[5])) + br + br;
  }
  return t;
}

}  // namespace zelq
