// Captions of the aggregation kinds and the condition lines of outputs.
#include <string>

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/odds_timing.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_sum_engine.h"

namespace zelq {

namespace {

// Builds the texts that describe an aggregation: the caption of a kind in several styles, and the
// header lines for period, limits, previous-run track and sort. ItemCaption starts from the kind's
// base name, lets RelabelPrevRun reword it for the current mode, then adds odds timing or
// popularity trend details. SumHeaderLine joins phrases from the active filters and returns empty
// text when a line has nothing to say. The engine's mode, filters and labels are read here and
// never changed.
std::string Trimmed(std::string_view t) { return std::string(TrimBlanks(t)); }

std::string TrackOnly(int track) {
  switch (track) {
    case kTrackFilterTurf:
      return SJ(u8"芝のみ");
    case kTrackFilterDirt:
      return SJ(u8"ダートのみ");
    case kTrackFilterJump:
      return SJ(u8"障害のみ");
    // Empty for no track limit, so callers can add the result without a test.
    default: return {};
  }
}

}  // namespace

std::string SumEngine::RelabelPrevRun(std::string caption) const {
  // Mode 2 is tested first and wins over the interval list when both apply.
  if (prevRunMode == 2) {
    ReplaceAll(caption, SJ(u8"前走"), SJ(u8"次走"));
    ReplaceAll(caption, SJ(u8"前"), SJ(u8"次"));
  } else if (listMode == kListIntervals) {
    // The longer word has to go first. "前走人気" becomes "起Ｒ人気"; with the two steps swapped it would
    // become "起走人気".
    ReplaceAll(caption, SJ(u8"前走"), SJ(u8"起Ｒ"));
    ReplaceAll(caption, SJ(u8"前"), SJ(u8"起"));
  }
  return caption;
}

void SumEngine::NinkiTrendLabel(int style, std::string& text) const {
  const int c = ninkiTrend;
  // Stays 0 for a trend code outside the cases below; a label is still built then.
  int from = 0;
  switch (c) {
    case kTrend1ToFinal:
    case kTrend1To2:
    case kTrend1To3:
    case kTrend1To4:
      from = 1;
      break;
    case kTrend2ToFinal:
    case kTrend2To1:
    case kTrend2To3:
    case kTrend2To4:
      from = 2;
      break;
    case kTrend3ToFinal:
    case kTrend3To1:
    case kTrend3To2:
    case kTrend3To4:
      from = 3;
      break;
    case kTrend4ToFinal:
    case kTrend4To1:
    case kTrend4To2:
    case kTrend4To3:
      from = 4;
      break;
    default: break;
  }
  std::string label = SJ(u8"指時") + std::to_string(from) + (style == 2 ? std::string(",") : SJ(u8"→"));
  if (c >= kTrend1ToFinal && c <= kTrend4ToFinal) {
    label += SJ(u8"確定");
  } else {
    // Whole-number division gives the target time, three codes in a row to each: 4 to 6 give 1, 7
    // to 9 give 2, 10 to 12 give 3, 13 to 15 give 4.
    label += SJ(u8"指時") + std::to_string((c - 1) / 3);
  }
  if (style == 3) label = "[" + label + "]";
  text += label;
}

std::string SumEngine::ItemCaption(int style, int ofKind) const {
  if (ofKind < 0 || ofKind >= kSumKindCount) return {};
  std::string text(SumKindCaption(ofKind));
  // Style 0 returns the base name before any relabelling, and style 2 the relabelled name without
  // details. Style 1 puts the detail in place of the name, style 3 puts it behind the name.
  if (style == 0) return text;
  text = RelabelPrevRun(std::move(text));
  if (style == 2) return text;
  std::string extra;
  if (ofKind >= 120 && ofKind <= 127) {
    // Two runs of four kinds share the timings 1 to 4: kinds 122 and 126 both give 3.
    const int n = (ofKind - 120) % 4 + 1;
    const std::string timing = OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(n)], 2);
    if (!TrimBlanks(timing).empty()) {
      if (style == 1) {
        // Kind 121 gives "[指2]" before its timing and kind 125 gives "[2]", which keeps the two
        // runs apart.
        extra = (ofKind <= 123 ? SJ(u8"[指") : std::string("[")) + std::to_string(n) + "]" + timing;
      } else if (style == 3) {
        extra = "[" + timing + "]";
      }
    }
  }
  if (ofKind == 138 || ofKind == 139) NinkiTrendLabel(style, extra);
  // A blank timing leaves the detail empty, and styles 1 and 3 then fall back to the plain name.
  if (!TrimBlanks(extra).empty()) {
    if (style == 1) return extra;
    if (style == 3) return text + extra;
  }
  return text;
}

std::string SumEngine::SubConditionPanelCaption() const {
  if (filters.subCond == 0) return SJ(u8"(簡易絞り込み)");
  return SubCondCaption(filters.subCond);
}

std::string SumEngine::SumHeaderLine(int line) const {
  std::string text;
  switch (line) {
    case kSumHeaderPeriod:
      text = SJ(u8"集計期間：") + Date6ToDotText(period.start) + SJ(u8" ～ ") + Date6ToDotText(period.end);
      break;
    case kSumHeaderLimits: {
      std::string a, b;
      if (filters.sex == kSumSexMale) a = SJ(u8"牡・セン馬");
      if (filters.sex == kSumSexFemale) a = SJ(u8"牝馬");
      if (filters.foreignOnly) a = a.empty() ? SJ(u8"外国産馬") : a + SJ(u8"の外国産馬");
      if (filters.eastWest == kSumEast) b = SJ(u8"関東馬");
      if (filters.eastWest == kSumWest) b = SJ(u8"関西馬");
      if (filters.eastWest == kSumOtherStable) b = SJ(u8"招待馬等");
      if (filters.multiOnly) b = b.empty() ? SJ(u8"多頭出し") : b + SJ(u8"・多頭出し");
      if (!a.empty() && !b.empty()) {
        // Sex and origin are joined with the stable group in brackets: mares of western stables
        // give "牝馬(関西馬)", and "のみ" is added behind the bracket.
        a += "(" + b + ")";
      } else if (!b.empty()) {
        a = b;
      }
      // "のみ" must come before the notes below, as it belongs to the sex, origin and stable limits
      // alone. The leading blanks part them from the track text put in front later; without a
      // track they are trimmed off.
      if (!a.empty()) a = "     " + a + SJ(u8"のみ");
      if (filters.noFillyRaces) a += SJ(u8"(牝馬限定戦を除く)");
      if (filters.multiOnly) a += SJ(u8"(同一厩舎の多頭出しのみ)");
      a = TrackOnly(filters.track) + a;
      if (filters.subCond != 0) a += SJ(u8" [簡易絞り込み:") + SubConditionPanelCaption() + "]";
      if (!Trimmed(a).empty()) text = SJ(u8"限定条件：") + Trimmed(a);
      break;
    }
    case kSumHeaderPrevTrack:
      if (kind > 0 && SumKindShowsPrevTrack(kind)) {
        const std::string t = TrackOnly(filters.prevTrack);
        // Only the heading is relabelled, so it reads "次走限定：" in mode 2 and "起Ｒ限定：" in the
        // interval list.
        if (!t.empty()) text = RelabelPrevRun(SJ(u8"前走限定：")) + t;
      }
      break;
    case kSumHeaderSort:
      if (kind > 0 && IsOpenSumKind(kind)) {
        text = Trimmed(sortLabel);
        // A minimum of 1 excludes no group that has a race, so it is not mentioned.
        if (MinRaceCount() > 1) {
          if (!text.empty()) text += SJ(u8"　　　");
          text += SJ(u8"レース機会数 : ") + raceCountText + SJ(u8" 回以上");
        }
      }
      break;
    default: break;
  }
  return Trimmed(text);
}

}  // namespace zelq
