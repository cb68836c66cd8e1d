/*
 * Builds two Shift-JIS texts for a card runner by appending fragments in a fixed order, leaving
 * out each fragment whose value is missing. The status text depends on the runner and the optional
 * external index alone. The notes compare the runner with its newest run, the front entry of its
 * runs, and with facts the caller supplies. One of those facts, the runs since the layoff, has the
 * meaning that RunsSinceLayoffOf returns, so the runs have to be read before either is called.
 */
#include "screens/horse/data/uma_card_lines.h"

#include <cstdlib>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_dosu.h"
#include "store/horse_row_checks.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

bool LinesIsReadRun(const OS_UD& run) { return run.OSStatus >= 1 && run.OSStatus <= 3; }

bool LinesIsCentral(const OS_UD& run) {
  // The comparison is by text, so the length test is needed: a lone "1" would otherwise sort
  // between "01" and "10" and pass.
  const std::string_view c = run.OSJyoCD.view();
  return c.size() == 2 && c >= "01" && c <= "10";
}

// The surface rate note: "●芝高連対率( 50.0%)  " or the first run on it.
void SurfaceNote(const O_UD& r, int group, int otherGroup, const char8_t* rate, const char8_t* first,
                 std::string& out) {
  // The counts lie in groups of four, and the rate is the first two over the sum of the group.
  // Counts 3, 2, 1, 4 give 5 * 100 / 10 = 50.0%, which passes the threshold of 40. The "first run"
  // note needs runs on the other surface, so a horse with no counts in either group gets no note.
  const auto count = [&](int g, int k) { return static_cast<int>(r.OUDosu[static_cast<size_t>(g * 4 + k)]); };
  const int c = count(group, 0) + count(group, 1) + count(group, 2) + count(group, 3);
  const int other = count(otherGroup, 0) + count(otherGroup, 1) + count(otherGroup, 2) + count(otherGroup, 3);
  if (c > 0) {
    const double pct = (count(group, 0) + count(group, 1)) * 100.0 / c;
    if (pct >= 40) out += detail::SjisFromU8(rate) + StrFormat("%4.1f%%)  ", pct);
  } else if (other > 0) {
    out += detail::SjisFromU8(first);
  }
}

}  // namespace

std::string CardStatusLineText(const O_UD& r, const CardLineIndex& index) {
  const std::string sign(1, r.OUEntryMark == '\0' ? ' ' : r.OUEntryMark);
  const std::string tag = r.OUIndexTag.str();
  std::string s = r.OUEntryRank != 0
                      ? StrFormat("[ ZI : %1s%3d (%1d", sign.c_str(), r.OUEntryValue, r.OUEntryRank) + SJ(u8"位") +
                            StrFormat(") %2s ]", tag.c_str())
                      : StrFormat("[ ZI : %1s%3d  %2s ]", sign.c_str(), r.OUEntryValue, tag.c_str());
  // A scratched runner loses its odds and body weight, but the external index below is still
  // added.
  if (r.OUTorikeshi != 0) {
    s += SJ(u8"  【 取消し 】");
  } else {
    if (r.OUTanOdds > 0) {
      s += SJ(u8"  単勝オッズ") + StrFormat(" %5.1f", r.OUTanOdds) + " (" + std::to_string(r.OUNinki) +
           SJ(u8"番人気)");
    }
    // The product is zero when either end of the range is missing, so half a range is not shown.
    if (r.OUFukuOddsLow * r.OUFukuOddsHigh > 0) {
      s += SJ(u8"  複勝") + StrFormat("(%3.1f", r.OUFukuOddsLow) + SJ(u8"～") +
           StrFormat("%3.1f / %1d", r.OUFukuOddsHigh, r.OUFukuNinki) + SJ(u8"番人気)");
    }
    if (r.OUBataiju != 0) {
      s += SJ(u8"  馬体重") + StrFormat(" %3dkg", r.OUBataiju);
      // A change of 999 or -999 is not a real difference; the weight then stands alone.
      if (r.OUZogen != 999 && r.OUZogen != -999) s += " ( " + IntToSignedStr(r.OUZogen) + " )";
    }
  }
  if (index.on && r.OUIndexRank != 0 && r.OUIndexValue >= -999995) {
    s += "  [ " + index.name + " : " + FormatExtIndexValue(r.OUIndexValue, index.valueType, 0) + " (" +
         std::to_string(r.OUIndexRank) + SJ(u8"位") + ") ]";
  }
  return s;
}

int RunsSinceLayoffOf(const O_UD& r, int layoffWeeks) { return RunsSinceLayoff(r.OURuns, 0, layoffWeeks); }

std::string CardNotesText(const O_UD& r, const CardNotesContext& c) {
  // This has to come before front(), which needs at least one entry.
  if (RunCount(r) == 0) return {};
  const OS_UD& last = r.OURuns.front();
  std::string s;
  if (c.kokyu) s += SJ(u8"●降級馬  ");
  if (c.surface == 1) SurfaceNote(r, kDosuTurf, kDosuDirt, u8"●芝高連対率(", u8"●初・芝  ", s);
  if (c.surface == 2) SurfaceNote(r, kDosuDirt, kDosuTurf, u8"●ダート高連対率(", u8"●初・ダート  ", s);
  // A layoff today excludes the notes in the other branch, while those two can appear together.
  if (r.OUKankaku >= c.layoffWeeks) {
    s += SJ(u8"●休明け  ");
  } else {
    if (r.OUKankaku == 1) s += SJ(u8"●連闘  ");
    if (c.runsSinceLayoff >= 0 && c.runsSinceLayoff <= 2) {
      // Zero means the newest run was itself the return from the layoff, so today is the second: 0
      // gives "２戦目" and 2 gives "４戦目". Larger values and -1 give no note.
      s += SJ(u8"●休明け") + ZenkakuDigits(c.runsSinceLayoff + 2) + SJ(u8"戦目  ");
    }
  }
  if (r.OUBlinker != 0) {
    if (last.OSBlinker != 0) {
      s += SJ(u8"●ブリンカー  ");
    } else if (!LinesIsCentral(last)) {
      // A last run outside the central courses with no blinker flag does not prove they were off,
      // so the note says the previous state is unknown.
      s += SJ(u8"●今走ブリンカー(前走不明)  ");
    } else {
      s += SJ(u8"●今走ブリンカー  ");
    }
  } else if (last.OSBlinker != 0) {
    s += SJ(u8"●ブリンカー外す  ");
  }
  // Everything below is skipped when the newest run was not read, including the stable count,
  // which does not depend on that run.
  if (!LinesIsReadRun(last)) return s;
  // Weights are in tenths of a kilogram: 570 today after 540 gives 30, shown as "+3.0kg". The
  // casts keep a drop in weight negative.
  const int diff = static_cast<int>(r.OUFutan) - static_cast<int>(last.OSFutan);
  if (std::abs(diff) >= 30) {
    s += SJ(u8"●今回斤量") + (diff > 0 ? "+" : "-") + StrFormat("%3.1fkg  ", std::abs(diff) / 10.0);
  }
  if (last.OSNinki == 1) s += SJ(u8"●前走１番人気　");
  const int e = last.OSZogen;
  // Only changes of 8 to 99 kg are noted, which also keeps out markers such as 999.
  if (last.OSBataiju != 0 && std::abs(e) > 7 && std::abs(e) < 100) {
    s += SJ(u8"●前走馬体重") + (e > 0 ? "+" : "-") + std::to_string(std::abs(e)) + "kg  ";
  }
  const std::string lastKisi = StripSpaces(last.OSKisi.KCName.view(), 8);
  const std::string kisi = StripSpaces(r.OUKisi.KCName.view(), 8);
  // Without a jockey code on the last run, the change counts only if the trimmed names differ; the
  // trainer note below follows the same rule.
  if (IsJockeyChanged(r, c.raceDate6) && (last.OSKisi.KCCode > 0 || lastKisi != kisi)) {
    s += SJ(u8"●乗り替り(") + lastKisi + SJ(u8"→") + kisi + ")  ";
  }
  if (c.stableCount > 0) s += SJ(u8"●厩舎") + ZenkakuNum2(c.stableCount) + SJ(u8"頭出し  ");
  if (IsNewlyGelded(r, c.raceDate6)) s += SJ(u8"●去勢初戦  ");
  const std::string lastChok = StripSpaces(last.OSChok.KCName.view(), 8);
  const std::string chok = StripSpaces(r.OUChok.KCName.view(), 8);
  if (IsTrainerChanged(r, c.raceDate6) && (last.OSChok.KCCode > 0 || lastChok != chok)) {
    s += SJ(u8"●転厩初戦(") + std::string(ShozokuMark(last.OSChok.KCArea)) + lastChok + SJ(u8"→") +
         std::string(ShozokuMark(r.OUChok.KCArea)) + chok + ")  ";
  }
  return s;
}

}  // namespace zelq
