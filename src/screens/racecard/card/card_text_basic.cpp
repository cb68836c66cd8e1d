// The basic card text (kind 0), the horse-mark text (kind 5), the KOL text
// (kind 12) and the dispatch of the formatted kinds.
#include <array>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_output.h"
#include "screens/racecard/card/card_text_header.h"
#include "screens/racecard/card/card_text_outputs.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_text_sources.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/run_hosei_time.h"

namespace zelq {

namespace {

constexpr int kOnlyMark1Flag = 37;  // DENMA_MAIN WindowFlag: "馬印1のみ出力する"
constexpr int kPastRunsShown = 7;

void AddHeader(std::string& out, const RaceCard& card, int kind) {
  for (const std::string& line : TextRaceHeaderLines(card, kind)) AddLine(out, line);
}

std::string Padded19(std::string_view name) {
  std::string s(TrimBlanks(name));
  if (s.size() > 36) s = FitBytes(s, 36);
  if (s.size() < 19) s.append(19 - s.size(), ' ');
  return s;
}

// " ---" or "%4d" of the corrected time and the run's letter.
std::string RunPiece(const RaceCard& card, O_UD& runner, OS_UD& run) {
  // Runs are loaded on first use, so this function writes into the card's runner data and needs
  // non-const references. The load must come before the calculation and before the status and
  // course flag tests below, which read the run as it stands afterwards. The corrected time is
  // worked out against this card's own class, course and distance.
  if (run.OSStatus == kRunNotLoaded || run.OSStatus == kRunReload) {
    Vlm().LoadRaceRow(run, runner.OUIndex.UXCode.view());
    const HoseiRace race{card.header.classCode, card.header.courseFlags, card.header.distance,
                         card.header.raceKind};
    CalcHoseiTime(run, &race);
  }
  // Both forms take 4 bytes, so with the letter a run fills 5 columns: 85 on turf gives "  85T",
  // no time on dirt gives " ---D".
  std::string out = run.OSHoseiTime <= 0 ? std::string(" ---") : StrFormat("%4d", run.OSHoseiTime);
  if (run.OSStatus == kRunRaceMissing) {
    // A missing race is tested before the course flags. Jump is tested before dirt, so a run with
    // both bits gets "S".
    out += "-";
  } else if (run.OSCourseFlags & kCourseJump) {
    out += "S";
  } else if (run.OSCourseFlags & kCourseDirt) {
    out += "D";
  } else {
    out += "T";
  }
  return out;
}

}  // namespace

void AddLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

std::string BasicCardText(RaceCard& card) {
  std::string out;
  AddHeader(out, card, 0);
  AddLine(out, "");
  AddLine(out, SJ(u8"B枠馬 馬名               性齢 騎手    斤量     調教師   馬主     生産者   毛色"));
  // The codes must stay in the order of the heading above. Their widths add up to 78 bytes
  // (3+2+20+4+9+5+13+9+9+4), the same as the heading.
  static constexpr int kCodes[] = {0, 1, 3, 5, 6, 7, 11, 13, 14, 15};
  const int n = static_cast<int>(card.runners.size());
  for (int row = 1; row <= n; ++row) AddLine(out, FormatRunnerTextRow(card, row, kCodes));
  AddLine(out, "");

  AddLine(out, SJ(u8"馬 父                 母                 母の父             母の母"));
  for (int row = 1; row <= n; ++row) {
    const O_UD& r = card.runners[row - 1];
    AddLine(out, StrFormat("%2d ", row) + Padded19(r.OUFName.view()) + Padded19(r.OUMName.view()) +
                     Padded19(r.OUMFName.view()) + Padded19(r.OUMMName.view()));
  }
  AddLine(out, "");

  for (int row = 1; row <= n; ++row) {
    O_UD& r = card.runners[row - 1];
    // An unset mark is a NUL character, which "%c" would put into the text, so a blank takes its
    // place.
    const char mark = r.OUEntryMark == '\0' ? ' ' : r.OUEntryMark;
    std::string line = StrFormat("%2d ZI[%c%3d]", row, mark, r.OUEntryValue);
    // Stops at seven runs or at the end marker, whichever comes first. Runs past that point are
    // not loaded by this text, because RunPiece does the loading.
    for (size_t i = 0; i < r.OURuns.size() && i < kPastRunsShown; ++i) {
      if (r.OURuns[i].OSStatus == kRunEnd) break;
      line += RunPiece(card, r, r.OURuns[i]);
    }
    AddLine(out, line);
  }
  AddLine(out, "");
  return out;
}

// Builds the heading and the code list side by side, so that each mark set in use adds one heading
// symbol and one column at the same place.
std::string MarkCardText(RaceCard& card) {
  std::string out;
  AddHeader(out, card, 5);
  AddLine(out, "");
  std::string head = SJ(u8"B枠馬 印");
  std::vector<int> codes = {0, 1, 999, 202};
  if (!Shared().DenmaMain.WindowFlag.IsOn(kOnlyMark1Flag)) {
    // Indexed by the mark set number. Entries 0 and 1 only fill the places, since the loop starts
    // at 2 and mark 1 is already in the list as code 202.
    static constexpr std::array<int, 9> kMarkCodes = {0, 0, 257, 258, 413, 414, 415, 416, 417};
    for (int set = 2; set <= 8; ++set) {
      if (!UmaMarkSetInUse(set)) continue;
      // The two added blanks make sure there are 2 bytes to keep even for an empty symbol,
      // matching the 2-byte mark piece in the rows.
      head += FitBytes(MarkSymbolText(set) + "  ", 2);
      codes.push_back(kMarkCodes[set]);
    }
  }
  head += SJ(u8"  馬名               性齢 騎手     斤量");
  for (int code : {999, 3, 5, 6, 7}) codes.push_back(code);
  AddLine(out, head);
  for (int row = 1; row <= static_cast<int>(card.runners.size()); ++row) {
    AddLine(out, FormatRunnerTextRow(card, row, codes));
  }
  AddLine(out, "");
  return out;
}

std::string CardFormattedText(RaceCard& card, int kind) {
  switch (kind) {
    case kCardOutText:
      return BasicCardText(card);
    case kCardOutVlxText:
      return VlxCardText(card);
    case kCardOutMarksText:
      return MarkCardText(card);
    case kCardOutKolText:
      // This text comes from the installed sources. With the neutral set it is empty, just as for
      // an unknown kind.
      return CurrentCardTextSources().KolCommentListText(card);
    case kCardOutDosuText:
      return FinishCountCardText(card);
    case kCardOutStdTimeText:
      return RatingCardText(card);
    case kCardOutVlxPlainText:
      return PlainVlxCardText(card);
    default:
      return {};
  }
}

}  // namespace zelq
