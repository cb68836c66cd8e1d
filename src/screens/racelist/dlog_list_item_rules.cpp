// The recurring colour and text rules of the list items.
#include <cctype>
#include <string>

#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/number_texts.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/time_colors.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_list_item_parts.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq::list_items {

// Colour and text rules that the cell painters share: each takes values from a run, a person
// record or a name and writes its answer into the cell it is given. A cell arrives with colours
// already set, and a rule touches just the fields it has a case for, so whatever it leaves alone
// keeps the earlier value. When two rules write the same field, the later call wins, which makes
// call order part of the result. The small readers at the top turn a run's raw fields into keys,
// numbers and names.
bool IsJumpRace(const OS_UD& run) { return (run.OSCourseFlags & 0x02) != 0; }

// Overseas is told by a letter as the first character of the place code. The unsigned char cast
// matters because isalpha is undefined for negative values, which a plain char can hold.
bool IsOverseasRun(const OS_UD& run) {
  return run.OSJyoCD.size() > 0 && std::isalpha(static_cast<unsigned char>(run.OSJyoCD[0])) != 0;
}

// Returns 0 for "no number": an overseas code, an empty one, or one with a non-digit anywhere.
// "05" gives 0 * 10 + 0, then 0 * 10 + 5 = 5.
int PlaceNumber(const OS_UD& run) {
  if (IsOverseasRun(run)) return 0;
  int n = 0;
  for (char ch : run.OSJyoCD.view()) {
    if (ch < '0' || ch > '9') return 0;
    n = n * 10 + (ch - '0');
  }
  return n;
}

int ShownPosition(const OS_UD& run, const ListItemState& state) {
  return state.dispKakutei ? run.OSKakutei : run.OSNyusen;
}

std::string RaceKey8(const OS_UD& run) { return RunRaceKey(run); }
std::string RaceKey10(const OS_UD& run) { return RunRunnerKey(run); }

std::string OwnerAtRaceTime(const OS_UD& run) {
  const std::string& t = run.OSBanusiName;
  // substr throws when the start lies past the end, so short texts leave here first. The counts
  // are bytes, and the length is clamped: a 40-byte text yields its last 34.
  if (t.size() <= 6) return {};
  return t.substr(6, 70);
}

std::string RaceDate8(const OS_UD& run) { return RunDate8(run); }

void Top3Back(int rank, ListCell& c) {
  if (rank == 1) c.back = kYellow;
  else if (rank == 2) c.back = kAqua;
  else if (rank == 3) c.back = kLime;
}

void PositionColours(int position, ListCell& c) {
  // Position 0 also takes the else branch and turns black on silver; places 1 to 3 keep the font
  // colour they came with.
  if (position >= 1 && position <= 3) {
    Top3Back(position, c);
  } else {
    c.font = kBlack;
    c.back = kSilver;
  }
}

std::string PositionText(int position, int abnormality) {
  if (position > 0 && abnormality >= 5 && abnormality <= 7) return CircledNum(position);
  return ChakuMark(static_cast<uint8_t>(position), static_cast<uint8_t>(abnormality));
}

void PersonColours(const KCRecord& person, int kind, const ListItemState& state, ListCell& c) {
  c.font = ShozokuColor(person.KCArea);
  c.back = GetCKColor(person.KCCode, kind, static_cast<int>(c.back));
  // Comes last so that it overrides both the area font and the check-list background.
  if (state.developerMode && (person.KCFlags & 0x10) != 0) {
    c.font = kWhite;
    c.back = kDarkRed;
  }
}

void TimeColours(const OS_UD& run, ListCell& c) {
  if (run.OSBaba == 2 || run.OSBaba == 3) c.font = kBlue;
  // Written after the going test so that a record's red replaces the blue. The background is
  // independent: a record run with a nonzero OSFukaTime is bold red on lime.
  if (run.OSRecordKubun != 0) {
    c.font = kRed;
    c.bold = true;
  }
  if (run.OSFukaTime != 0) c.back = kLime;
}

void GoingColour(const OS_UD& run, ListCell& c) {
  if (run.OSBaba == 3 || run.OSBaba == 4) c.font = kBlue;
}

void Last3FColours(const OS_UD& run, ListCell& c) {
  if (!IsJumpRace(run)) Top3Back(run.OSAgariRank, c);
}

void CornerColours(const OS_UD& run, ListCell& c) {
  const int s = run.OSKyakusitu;
  c.font = s == 0 ? kRed : (s == 1 || s == 4) ? kBlue : kMaroon;
}

void StyleColours(const OS_UD& run, ListCell& c) {
  const int s = run.OSKyakusitu;
  // Code 0 changes the background and 1, 4 and 5 the font; other codes leave the cell as it was.
  if (s == 0) c.back = kAqua;
  else if (s == 1 || s == 4) c.font = kBlue;
  else if (s == 5) c.font = kSilver;
}

void HorseNameColours(const OS_UD& run, const ListItemState& state, ListCell& c) {
  const std::string_view name = run.OSUma.UXName.view();
  const bool digit = !name.empty() && name[0] >= '0' && name[0] <= '9';
  c.font = digit ? kRed : kMaroon;
  if (state.checkHorseNameBg && CheckHorses().FindCheckHorse(run.OSUma.UXCode.view()) >= 0) {
    c.back = kLightAqua;
  }
}

void CommentColours(Ctx& x) {
  // Matches against the text already in the cell, so the text has to be set before this is called.
  if (x.source.MatchesSearchText(x.cell.text)) x.cell.font = kRed;
  if (x.state.commentGothic) x.cell.fontName = ListFont::kUiGothic;
}

void RunnerGapColours(const OS_UD& run, ListCell& c) {
  // With OSTorokuTosu 18 and OSSyussoTosu 16 the gap is 2, giving aqua. A gap of 0, below 0 or
  // above 28 changes nothing.
  const int gap = run.OSTorokuTosu - run.OSSyussoTosu;
  if (gap >= 1 && gap <= 3) Top3Back(gap, c);
  else if (gap >= 4 && gap <= 28) c.back = kPink;
}

void IndexRankColours(const OS_UD& run, ListCell& c) { Top3Back(run.OSIndexRank, c); }

void OwnerColours(std::string_view owner, ListCell& c) {
  c.back = CheckOwnerColorOr(owner, static_cast<int>(c.back));
}
void BreederColours(std::string_view breeder, ListCell& c) {
  c.back = CheckBreederColorOr(breeder, static_cast<int>(c.back));
}
void SireColours(std::string_view sire, ListCell& c) {
  c.back = CheckKettoColorOr(sire, static_cast<int>(c.back));
}

std::string_view LongStyleName(int code) {
  return code >= 0 && code <= 5 ? std::string_view(RunStyleNames()[static_cast<size_t>(code)]) : std::string_view();
}

std::string_view FieldStyleName(int code) {
  return code >= 0 && code <= 5 ? std::string_view(RunStyleNames2()[static_cast<size_t>(code)]) : std::string_view();
}

void SpeedText(double metresPerSecond, Ctx& x) {
  x.cell.text = StrFormat("%6.2f", SpeedForDisplay(metresPerSecond, x.state));
  // The colour is chosen from metres per second whatever unit is shown: 16.5 may print as " 59.40"
  // in km/h, yet is still judged as 16.5.
  x.cell.back = SpeedColor(x.cell.back, metresPerSecond);
}

}  // namespace zelq::list_items
