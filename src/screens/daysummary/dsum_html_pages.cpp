// The day summary's HTML pages: the column lists of tags 10-21, the page
// frame, the header cells and the cells of the race, payout and first-three
// codes (00-51). The sales, favourite, runner and horse codes (52-63) are in
// dsum_html_runners.cpp.
#include <algorithm>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/meeting_area.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/sale_rules.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_html_output.h"
#include "screens/daysummary/dsum_html_parts.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/daysummary/dsum_text_parts.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace dsum_html {

namespace {
constexpr int kDsumHtmlCheckHorseAqua = 25;  // [MAIN_WINDOW] WindowFlag: check horses on aqua
constexpr int kDsumHtmlExcelGuard = 17;      // [TEXT_OUT] EnvFlag: keep Excel from reading dates
}  // namespace

// The cell is complete, closing tag included, and holds one full-width space, so callers append it
// as it stands to fill a column.
std::string EmptyCell() { return SJ(u8"<TD>　</TD>"); }

// Ranks 4 and 5, 0 and anything above 28 give the empty string, which callers hand to HtmlCell as
// no font colour. So 3 is "green", 5 is "" and 6 is "gray".
std::string RankFont(int rank) {
  if (rank == 1) return "red";
  if (rank == 2) return "blue";
  if (rank == 3) return "green";
  if (rank >= 6 && rank <= 28) return "gray";
  return {};
}

// The caller counts n up to the widest displayed race, so n can lie beyond this race's field. With
// 10 runners and code 60, n = 12 gives h = 12, which is above RunnerCount and comes back as 0,
// meaning a blank cell.
int CellHorse(const TDsumData& e, int code, int n) {
  // This range check has to come first, because n indexes PopOrder directly below.
  if (n < 1 || n > kDsumHorses) return 0;
  int h = n;
  if (code == 58) h = e.PopOrder[static_cast<size_t>(n)];
  else if (code == 59) h = n <= kDsumSlots ? e.Order[static_cast<size_t>(n)] : 0;
  // The numbers read from PopOrder and Order are checked as well as n itself, because callers use
  // the result as an index into the per-horse arrays. A 0 stored in either table stays 0.
  return h > e.RunnerCount || h > kDsumHorses ? 0 : h;
}

// The header cells and the runner cells both loop up to this number, which keeps the rows of short
// races as wide as the header. Races of 8, 16 and 12 runners give 16. An empty display list gives
// 1.
int MaxRunners(const DaySummary& d) {
  int r = 1;
  for (const int index : d.DisplayList) r = std::max<int>(r, d.EntryList[static_cast<size_t>(index)].RunnerCount);
  // The cap keeps a column number within the per-horse arrays whatever count an entry carries.
  return std::min(r, kDsumHorses);
}

// Counting starts at set 2 because the mark cells show set 1 without asking whether it is in use;
// callers add that cell themselves. With sets 2 and 5 in use, a `last` of 8 gives 2 and a `last`
// of 4 gives 1.
int FurtherMarkSets(int last) {
  int m = 0;
  for (int s = 2; s <= last; ++s) m += DaySummary::MarkSetInUse(s) ? 1 : 0;
  return m;
}

// Membership is tested before the type is read, so -1 stands for "not in the list" and a type of 0
// still counts as a check horse.
int CheckType(const std::string& key) {
  if (CheckHorses().FindCheckHorse(key) < 0) return -1;
  return CheckHorses().CheckHorseType(key);
}

std::string CheckTypeCell(const std::string& key) {
  const int type = CheckType(key);
  if (type < 0) return EmptyCell();
  return HtmlCell(CheckHorseList::CheckHorseTypeName(type), 102, {},
                  static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                  static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
}

// k counts from 0 here, while Order counts its finishing slots from 1. Nothing in this function
// tests whether the slot is filled, so callers first check HasResult() or Order[k + 1].
std::string HorseNameCell(const TDsumData& e, std::size_t k) {
  const UmaIndexEntry& h = e.TopHorses[k];
  const std::string key(h.UXCode.view());
  // The aqua background needs both a listed horse and the window flag; the horse's type plays no
  // part.
  const bool aqua = CheckType(key) >= 0 && Shared().MainWindow.WindowFlag.IsOn(kDsumHtmlCheckHorseAqua);
  return HtmlCell(StripSpacesIfOpt(h.UXName.view(), 18), 10, {}, 0, 0, aqua ? "aqua" : "");
}

}  // namespace dsum_html

namespace {

using dsum_html::EmptyCell;

// The order of `codes` is the order of the columns. A null `listTitle` marks a tag that has no
// page.
struct DsumHtmlPage {
  const char8_t* listTitle;
  std::vector<int> codes;
};

// The header row and the race rows both walk the list chosen here, so a code added to a list
// appears in both. It then needs a text in DsumHtmlHeader, a case in DsumHtmlRaceCell or
// RunnerCodeCells, and the same number of cells in header and row.
DsumHtmlPage DsumHtmlPageOf(int tag) {
  switch (tag) {
    case dsum_html_kind::kPayouts:
      return {u8"配当一覧", {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
    case dsum_html_kind::kWinners:
      return {u8"１着馬一覧", {0, 1, 2, 4, 5, 6, 7, 17, 18, 49, 19, 20, 21, 22, 23}};
    case dsum_html_kind::kJockeys:
      return {u8"１～３着 騎手一覧", {0, 1, 2, 3, 4, 5, 6, 7, 30, 24, 31, 25, 32, 26}};
    case dsum_html_kind::kTrainers:
      return {u8"１～３着 調教師一覧", {0, 1, 2, 3, 4, 5, 6, 7, 33, 24, 34, 25, 35, 26}};
    case dsum_html_kind::kSires:
      return {u8"１～３着 種牡馬・母父馬一覧", {0, 1, 2, 4, 5, 6, 7, 36, 37, 38, 50, 39, 40, 41}};
    case dsum_html_kind::kSireTypes:
      return {u8"１～３着 種牡馬・母父馬タイプ一覧", {0, 1, 2, 4, 5, 6, 7, 42, 43, 44, 50, 45, 46, 47}};
    case dsum_html_kind::kComments: return {u8"レースコメント一覧", {0, 1, 2, 3, 4, 5, 6, 7, 18, 49, 48}};
    // The titles of this page and the next two end in an open bracket. WriteHtmlOutput adds the
    // names of the chosen main and extra items and the closing bracket.
    case dsum_html_kind::kByPopularity: return {u8"単勝人気順　 【 ", {0, 1, 2, 3, 4, 5, 6, 7, 51, 58}};
    case dsum_html_kind::kByFinish: return {u8"着順　 【 ", {0, 1, 2, 3, 4, 5, 6, 7, 51, 59}};
    case dsum_html_kind::kByNumber: return {u8"馬番順　 【 ", {0, 1, 2, 3, 4, 5, 6, 7, 51, 60}};
    case dsum_html_kind::kSales:
      return {u8"単複売上比一覧", {0, 1, 2, 3, 4, 5, 6, 7, 51, 52, 53, 54, 55, 56, 57}};
    case dsum_html_kind::kTop3: return {u8"１～３着馬一覧", {0, 1, 2, 3, 4, 5, 6, 7, 61, 62, 63}};
    default: return {nullptr, {}};
  }
}

const char8_t* DsumHtmlHeader(int code) {
  // A text's position is its column code, so inserting or removing one shifts the headers of the
  // codes after it.
  static const char8_t* const kHeaders[] = {
      u8"場所", u8"R", u8"レース名", u8"時刻", u8"距離", u8"状態", u8"頭", u8"Ｒ印", u8"1-5着馬番", u8"単勝",
      u8"複勝", u8"枠連", u8"馬連", u8"馬単", u8"３連複", u8"３連単", u8"ワイド", u8"タイム", u8"１着馬", u8"性齢",
      u8"騎手", u8"調教師", u8"単勝", u8"人気", u8"人", u8"人", u8"人", u8"オッズ1", u8"オッズ2", u8"オッズ3",
      u8"１着騎手", u8"２着騎手", u8"３着騎手", u8"１着調教師", u8"２着調教師", u8"３着調教師", u8"１着父", u8"２着父",
      u8"３着父", u8"１着母父", u8"２着母父", u8"３着母父", u8"１着父タイプ", u8"２着父タイプ", u8"３着父タイプ",
      u8"１着母父タイプ", u8"２着母父タイプ", u8"３着母父タイプ", u8"レースコメント", u8"Ｃ", u8"　", u8"取時刻",
      u8"単勝売上", u8"複勝売上", u8"単複売上差", u8"単複売上比", u8"単勝１人気", u8"複勝１人気", u8"人気", u8"着順",
      u8"馬番", u8"１着馬", u8"２着馬", u8"３着馬"};
  // The bound must follow the length of the table. Codes 64 and 65 of DsumOutCode lie beyond it
  // and get an empty text.
  return code >= 0 && code <= 63 ? kHeaders[code] : u8"";
}

// The column spans set here must equal the number of cells the row functions write for the same
// code; otherwise the columns to the right slide out from under their headers.
std::string DsumHtmlHeaderCells(const DaySummary& d, int code) {
  const std::string text = detail::SjisFromU8(DsumHtmlHeader(code));
  // These codes write two cells per race: combination and payout for 9 to 16, horse number and
  // odds for 56 and 57.
  if ((code >= 9 && code <= 16) || code == 56 || code == 57) return "<TH COLSPAN=\"2\">" + text + "</TH>";
  if (code >= 58 && code <= 60) {
    const int main = d.WindowFlag.Number(dsum_flag::kDispItem, 2);
    const int extra = d.WindowFlag.Number(dsum_flag::kFukaItem, 2);
    // g is the number of cells per runner. Main item 4 writes mark set 1 plus each further set in
    // use, and an extra item adds one more. With item 4, sets 2 and 3 in use and an extra item, g
    // = 1 + 2 + 1 = 4. DsumHtmlRunnerCells has to write the same number.
    const int g = 1 + (main == 4 ? dsum_html::FurtherMarkSets(8) : 0) + (extra != 0 ? 1 : 0);
    const std::string unit = detail::SjisFromU8(code == 58 ? u8"人" : code == 59 ? u8"着" : u8"番");
    std::string cells;
    for (int n = 1; n <= dsum_html::MaxRunners(d); ++n) {
      cells += (g > 1 ? StrFormat("<TH COLSPAN=\"%d\">", g) : std::string("<TH>")) + StrFormat("%d", n) + unit + "</TH>";
    }
    return cells;
  }
  if (code >= 61 && code <= 63) {
    // The five fixed cells are mark set 1, name, check type, popularity and odds; sets 2 to 4 add
    // one each when in use. DsumHtmlTopHorse uses the same sum for an unfilled slot.
    return StrFormat("<TH COLSPAN=\"%d\">", 5 + dsum_html::FurtherMarkSets(4)) + text + "</TH>";
  }
  return "<TH>" + text + "</TH>";
}

// Codes 09 and 10: horse numbers and payouts of the win or place payouts.
std::string DsumHtmlWinPlace(const TDsumData& e, bool place) {
  std::vector<std::string> numbers, pays;
  // More slots are read than a plain result fills, so that extra payouts, as after a dead heat,
  // are listed too.
  const size_t n = place ? 4 : 2;
  for (size_t i = 0; i < n; ++i) {
    const int pay = place ? e.PlacePay[i] : e.WinPay[i];
    // Skipping here, before either list grows, keeps numbers and payouts on matching lines of the
    // two cells.
    if (pay <= 0) continue;
    // Payout i belongs to finishing slot i + 1, because Order counts from 1. WinPay[0] = 350 with
    // Order[1] = 7 gives "07" beside "350".
    numbers.push_back(StrFormat("%2.2d", e.Order[i + 1]));
    pays.push_back(StrFormat("%d", pay));
  }
  auto join = [](const std::vector<std::string>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i > 0 ? "<BR>" : "") + v[i];
    return s;
  };
  return HtmlTags().HtmlTdRight + join(numbers) + HtmlTags().HtmlTdNowrapRight + join(pays);
}

// Codes 11 to 16: the combinations and payouts above 0, or the unsold pair.
template <typename Combos, typename Pays>
std::string DsumHtmlCombos(bool sold, const Combos& combos, const Pays& pays, size_t count, const char* format) {
  // A bet that was not sold still opens two cells, because its header spans two columns.
  if (!sold) return SJ(u8"<TD>　</TD><TD>　");
  // A leading quote keeps a spreadsheet from taking "1-3" for a date.
  const std::string guard = Shared().TextOut.EnvFlag.IsOn(dsum_html::kDsumHtmlExcelGuard) ? "'" : "";
  std::string left, right;
  for (size_t i = 0; i < count; ++i) {
    // Unfilled slots carry no payout above 0 and are dropped from both sides, so the n-th
    // combination stays level with the n-th payout.
    if (pays[i] <= 0) continue;
    const auto& c = combos[i];
    std::string text;
    // The number of horses in a combination is known at compile time and selects the argument
    // list. `format` must have as many conversions: {3, 7} with "%2.2d-%2.2d" gives "03-07".
    if constexpr (std::tuple_size_v<std::decay_t<decltype(c)>> == 3) text = StrFormat(format, c[0], c[1], c[2]);
    else text = StrFormat(format, c[0], c[1]);
    // The guard is repeated for each combination, not just once at the start of the cell.
    left += (left.empty() ? "" : "<BR>") + guard + text;
    right += (right.empty() ? "" : "<BR>") + StrFormat("%d", pays[i]);
  }
  return HtmlTags().HtmlTdNowrapRight + left + HtmlTags().HtmlTdNowrapRight + right;
}

// A colour for HtmlCell: the lookups' "no colour" (-1) as none.
int DsumHtmlColor(Color c) { return c == static_cast<Color>(-1) ? 0 : static_cast<int>(c); }

std::string DsumHtmlJockey(const KCRecord& r) {
  // The background comes from the person's own check colour, where 0 selects jockeys and 1, in
  // DsumHtmlTrainer, trainers. The text colour comes from the area.
  return HtmlCell(StripSpacesIfOpt(r.KCName.view(), 8), 10, {}, DsumHtmlColor(GetCKColorDef(r.KCCode, 0)),
                  DsumHtmlColor(ShozokuColor(r.KCArea)));
}

std::string DsumHtmlTrainer(const KCRecord& r) {
  return HtmlCell(std::string(ShozokuMark(r.KCArea)) + StripSpacesIfOpt(r.KCName.view(), 8), 10, {},
                  DsumHtmlColor(GetCKColorDef(r.KCCode, 1)), DsumHtmlColor(ShozokuColor(r.KCArea)));
}

// Codes 36 to 47: the sire or dam sire of the k-th horse, or its check type.
std::string DsumHtmlSire(TDsumData& e, size_t k, bool dam, bool type) {
  // k counts from 0, so the horse's finishing slot is k + 1; an unfilled slot ends here before any
  // name is looked up.
  if (e.Order[k + 1] == 0) return EmptyCell();
  std::string name = dsum_text::SireName(e, k, dam);
  // "?" is treated as no name. It is cleared before the check list look-ups so that it is not
  // searched for as if it were a sire.
  if (name == "?") name.clear();
  const int bg = DsumHtmlColor(CheckKettoColor(name));
  if (!type) return HtmlCell(name.empty() ? SJ(u8"　") : name, 10, {}, bg);
  if (name.empty()) return HtmlCell("", 10, {}, bg);
  const int t = CheckKettoType(name);
  // A type above 98 is taken as not being in the check list and shows a fixed text instead of a
  // type name.
  return HtmlCell(t > 98 ? SJ(u8"(チェック無し)") : CheckTypeName(t, "Type"), 10, {}, bg);
}

// Returns what one code contributes to a race's row, which may be one cell, two for the payouts or
// a whole run of runner cells. `entryIndex` is a position in EntryList, not in DisplayList.
std::string DsumHtmlRaceCell(DaySummary& d, int entryIndex, int code) {
  TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  const HtmlCellTags& tags = HtmlTags();
  // The two-digit year of the race day, used below to work out the winner's age: "20240106" gives
  // "24". A date too short for it gives an empty string.
  const std::string yy = d.DayDate.size() >= 4 ? d.DayDate.substr(2, 2) : std::string();
  switch (code) {
    case kDsumOutPlace: {
      int bg = 0;
      switch (RaceKeyArea(e.RaceKey, d.MeetingKeys)) {
        case MeetingArea::kEastMain: bg = 0x80FFFF; break;
        case MeetingArea::kWestMain: bg = 0xC0C0FF; break;
        case MeetingArea::kThird: bg = 0xFFFFC0; break;
        default: break;
      }
      return HtmlCell(PlaceName(e.PlaceCode), 10, {}, bg);
    }
    case kDsumOutRaceNo: return tags.HtmlTdRight + StrFormat("%d", e.RaceNo) + "</TD>";
    case kDsumOutRaceName: return tags.HtmlTdNowrap + HtmlEscape(e.ShortName) + "</TD>";
    case kDsumOutStartTime: {
      std::string t(TrimBlanks(e.StartTime));
      // "0955" becomes "09:55". Shorter texts are left alone, which also keeps the insert position
      // inside the string.
      if (t.size() >= 3) t.insert(2, ":");
      return tags.HtmlTdNowrapCenter + HtmlEscape(t) + "</TD>";
    }
    case kDsumOutDistance: {
      std::string text = std::string(SurfaceLetter(e.CourseFlags)) + StrFormat("%4d", e.Distance);
      // The outer-course suffix is limited to these three place codes; elsewhere the flag is set
      // aside.
      if ((e.PlaceCode == 4 || e.PlaceCode == 8 || e.PlaceCode == 9) && (e.CourseFlags & kCourseOuter) != 0) text += SJ(u8"外");
      // Jump is tested first, so a jump race is green whatever its surface. Blue needs both the
      // dirt and jump flags clear, and dirt keeps the default colour.
      const char* font = (e.CourseFlags & kCourseJump) != 0 ? "green" : (e.CourseFlags & (kCourseDirt | kCourseJump)) == 0 ? "blue" : "";
      return HtmlCell(text, 10, font);
    }
    case kDsumOutGoing:
      if (e.Going == 0) return EmptyCell();
      return HtmlCell(BabaName(e.Going), 12, e.Going == 3 || e.Going == 4 ? "blue" : "");
    case kDsumOutRunners: return tags.HtmlTdRight + StrFormat("%d", e.RunnerCount) + "</TD>";
    case kDsumOutRaceMarks: {
      const std::string& mark = e.RaceMarks[0];
      // The first character tells whether there is a mark, the second is its colour code and up to
      // four bytes from the third are its text. The size tests let a shorter mark through without
      // reading past its end.
      if (mark.empty() || mark[0] == ' ') return EmptyCell();
      const int c = CodeCharToInt(mark.size() > 1 ? mark[1] : '\0');
      return HtmlCell(mark.size() > 2 ? mark.substr(2, 4) : std::string(), 112, {}, static_cast<int>(CellColorOfCode(c)),
                      static_cast<int>(CellTextColorOfCode(c)));
    }
    case kDsumOutTop5Umaban: {
      std::string s;
      for (size_t p = 1; p <= 5; ++p) {
        // The separator before slot p depends on that slot's own tie flag. Order 3, 7, 1, 5, 2
        // with TieFlags[3] set gives "03-07=01-05-02".
        if (p > 1) s += e.TieFlags[p] != 0 ? "=" : "-";
        s += e.Order[p] != 0 ? StrFormat("%2.2d", e.Order[p]) : SJ(u8"　");
      }
      return tags.HtmlTdNowrap + s + "</TD>";
    }
    case kDsumOutWinPay: return DsumHtmlWinPlace(e, false);
    case kDsumOutPlacePay: return DsumHtmlWinPlace(e, true);
    case kDsumOutWakurenPay:
      return DsumHtmlCombos(IsWakurenSold(e.RaceKey, e.RunnerCount), e.WakuPairs, e.WakuPay, 2, "%1d-%1d");
    case kDsumOutUmarenPay:
      return DsumHtmlCombos(IsUmarenSold(e.RaceKey, e.RunnerCount), e.UmarenPairs, e.UmarenPay, 2, "%2.2d-%2.2d");
    case kDsumOutUmatanPay:
      return DsumHtmlCombos(true, e.UmatanPairs, e.UmatanPay, 2, "%2.2d-%2.2d");
    case kDsumOutSanpukuPay:
      return DsumHtmlCombos(true, e.SanpukuSets, e.SanpukuPay, 2, "%2.2d-%2.2d-%2.2d");
    case kDsumOutSantanPay:
      // Here the first payout itself decides whether the bet counts as sold, in place of a rule on
      // race and runner count.
      return DsumHtmlCombos(e.SantanPay[0] >= 1, e.SantanSets, e.SantanPay, 2, "%2.2d-%2.2d-%2.2d");
    case kDsumOutWidePay:
      return DsumHtmlCombos(IsWideSold(e.RaceKey, e.RunnerCount), e.WidePairs, e.WidePay, 4, "%2.2d-%2.2d");
    case kDsumOutWinnerTime:
      if (e.WinnerTime == 0) return EmptyCell();
      return tags.HtmlTdNowrapCenter + TimeToText(e.WinnerTime) + "</TD>";
    case kDsumOutWinner: return e.HasResult() ? dsum_html::HorseNameCell(e, 0) : EmptyCell();
    case kDsumOutWinnerSexAge: {
      if (!e.HasResult()) return EmptyCell();
      const UmaIndexEntry& h = e.TopHorses[0];
      return HtmlCell(SexAgeText(h.UXSex, UmaAgeAtYear(h.UXCode.view(), yy)), 10, {}, 0,
                      static_cast<int>(SexFontColor(h.UXSex)));
    }
    case kDsumOutWinnerJockey: return e.HasResult() ? DsumHtmlJockey(e.Jockeys[0]) : EmptyCell();
    case kDsumOutWinnerTrainer: return e.HasResult() ? DsumHtmlTrainer(e.Trainers[0]) : EmptyCell();
    case kDsumOutWinnerPay:
      if (e.WinPay[0] < 1) return EmptyCell();
      // A second win payout means a dead heat, shown by another suffix and an aqua background.
      // {180, 240} gives "180同", while {350, 0} gives "350円".
      if (e.WinPay[1] > 0) return HtmlCell(StrFormat("%d", e.WinPay[0]) + SJ(u8"同"), 13, {}, 0, 0, "aqua");
      return HtmlCell(StrFormat("%d", e.WinPay[0]) + SJ(u8"円"), 13);
    case kDsumOutWinnerNinki:
      if (e.TopWinPop[0] == 0) return EmptyCell();
      return HtmlCell(StrFormat("%d", e.TopWinPop[0]), 2, {}, 0, 0, Top3HtmlColor(e.TopWinPop[0], ""));
    case kDsumOutNinki1: case kDsumOutNinki2: case kDsumOutNinki3: {
      // The subtraction turns codes 24 to 26 into 0 to 2. This and the similar cases below rely on
      // the three codes of a group being consecutive.
      const int pop = e.TopWinPop[static_cast<size_t>(code - kDsumOutNinki1)];
      return tags.HtmlTdRight + (pop != 0 ? StrFormat("%d", pop) : std::string()) + "</TD>";
    }
    case kDsumOutOdds1: case kDsumOutOdds2: case kDsumOutOdds3: {
      // Odds are stored in tenths, so 35 prints as "3.5"; anything below 1 leaves the cell without
      // a number.
      const int odds = e.TopWinOdds[static_cast<size_t>(code - kDsumOutOdds1)];
      return tags.HtmlTdRight + (odds >= 1 ? StrFormat("%3.1f", odds / 10.0) : std::string()) + "</TD>";
    }
    case kDsumOutJockey1: case kDsumOutJockey2: case kDsumOutJockey3: {
      const size_t k = static_cast<size_t>(code - kDsumOutJockey1);
      return e.Order[k + 1] != 0 ? DsumHtmlJockey(e.Jockeys[k]) : EmptyCell();
    }
    case kDsumOutTrainer1: case kDsumOutTrainer2: case kDsumOutTrainer3: {
      const size_t k = static_cast<size_t>(code - kDsumOutTrainer1);
      return e.Order[k + 1] != 0 ? DsumHtmlTrainer(e.Trainers[k]) : EmptyCell();
    }
    case kDsumOutSire1: case kDsumOutSire2: case kDsumOutSire3:
      return DsumHtmlSire(e, static_cast<size_t>(code - kDsumOutSire1), false, false);
    case kDsumOutDamSire1: case kDsumOutDamSire2: case kDsumOutDamSire3:
      return DsumHtmlSire(e, static_cast<size_t>(code - kDsumOutDamSire1), true, false);
    case kDsumOutSireType1: case kDsumOutSireType2: case kDsumOutSireType3:
      return DsumHtmlSire(e, static_cast<size_t>(code - kDsumOutSireType1), false, true);
    case kDsumOutDamSireType1: case kDsumOutDamSireType2: case kDsumOutDamSireType3:
      return DsumHtmlSire(e, static_cast<size_t>(code - kDsumOutDamSireType1), true, true);
    case kDsumOutRaceComment: {
      std::string comment;
      GetRaceComment(e.RaceKey, &comment);
      if (TrimBlanks(comment).empty()) comment = SJ(u8"　");
      return "<TD>" + HtmlEscapeLines(comment) + "</TD>";
    }
    case kDsumOutCheckType:
      return e.HasResult() ? dsum_html::CheckTypeCell(std::string(e.TopHorses[0].UXCode.view())) : EmptyCell();
    case kDsumOutOddsTime: {
      const char* font = !e.OddsTiming.empty() && e.OddsTiming[0] == '0'   ? "green"
                         : !e.OddsTiming.empty() && e.OddsTiming[0] == '4' ? "maroon"
                                                                           : "";
      return HtmlCell(OddsTimingNameShort(e.OddsTiming), 12, font);
    }
    default: break;
  }
  // Reached by codes that have no case above. Code 50, the spacer column, falls past this test to
  // the blank cell.
  if (code >= 52 && code <= 63) return dsum_html::RunnerCodeCells(d, entryIndex, code);
  return EmptyCell();
}

void DsumHtmlLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

}  // namespace

bool WriteHtmlOutput(DaySummary& d, std::string& out, int tag) {
  const DsumHtmlPage page = DsumHtmlPageOf(tag);
  // Tested before anything is appended, so `out` is unchanged when the tag has no page.
  if (page.listTitle == nullptr) return false;
  std::string listTitle = detail::SjisFromU8(page.listTitle);
  if (tag >= dsum_html_kind::kByPopularity && tag <= dsum_html_kind::kByNumber) {
    listTitle += dsum_text::OrderMainName(d.WindowFlag.Number(dsum_flag::kDispItem, 2)) +
                 dsum_text::OrderExtraName(d.WindowFlag.Number(dsum_flag::kFukaItem, 2)) + SJ(u8" 】　");
  }
  const std::string title = SJ(u8"結果集計・") + listTitle + "(" + Date8ToJpText(d.DayDate) + ")";
  DsumHtmlLine(out, HtmlHeader(title));
  DsumHtmlLine(out, "<H3>" + HtmlEscape(title) + "</H3>");
  DsumHtmlLine(out, HtmlTableTag());
  std::string header = "<TR BGCOLOR=\"silver\">";
  for (const int code : page.codes) header += DsumHtmlHeaderCells(d, code);
  DsumHtmlLine(out, header + "</TR>");
  // DisplayList holds positions in EntryList, and its order is the order of the rows.
  for (const int index : d.DisplayList) {
    DsumHtmlLine(out, "<TR>");
    std::string cells;
    for (const int code : page.codes) cells += DsumHtmlRaceCell(d, index, code);
    DsumHtmlLine(out, cells);
    DsumHtmlLine(out, "</TR>");
  }
  DsumHtmlLine(out, "</TABLE>");
  DsumHtmlLine(out, HtmlFooter());
  return true;
}

}  // namespace zelq
