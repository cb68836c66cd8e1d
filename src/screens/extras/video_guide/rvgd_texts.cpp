// The guide's texts: the header, the payout boxes, the lap page and the
// corner memo of a shown race, the no-data label and the grid's cells.
#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/time_colors.h"
#include "foundation/vga_colors.h"
#include "foundation/width_convert.h"
#include "screens/extras/video_guide/rvgd_guide.h"
#include "screens/extras/video_guide/rvgd_settings.h"
#include "screens/results/race/results_cells.h"
#include "screens/results/race/results_horse_cells.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_settings.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// The guide's payout boxes: the results' boxes without popularities, the
// win and place horses as one full-width digit.
std::array<PayoutBox, 8> RvgdPayoutBoxes(const S_SD& sd, bool comma) {
  std::array<PayoutBox, 8> b;
  const auto horse = [](int n) { return std::string(" ") + ZenkakuNum2(n) + " "; };
  // Every loop in this function ends at the first unused pay, so entries must be stored without
  // gaps: pays of 350, 0, 200 would list only the first. The increment step counts an entry after
  // its text is appended.
  for (size_t i = 0; i < sd.TanPay.size() && sd.TanPay[i] >= 1; ++i, ++b[0].entries)
    b[0].text += horse(sd.TanUma[i]) + PayoutText(sd.TanPay[i], comma) + " /";
  for (size_t i = 0; i < sd.FukuPay.size() && sd.FukuPay[i] >= 1; ++i, ++b[1].entries)
    b[1].text += horse(sd.FukuUma[i]) + PayoutText(sd.FukuPay[i], comma) + " /";
  for (size_t i = 0; i < sd.WakuPay.size() && sd.WakuPay[i] >= 1; ++i, ++b[2].entries)
    b[2].text += StrFormat(" %1d-%1d ", sd.WakuPair[i][0], sd.WakuPair[i][1]) +
                 PayoutText(sd.WakuPay[i], comma) + " /";
  for (size_t i = 0; i < sd.UmarenPay.size() && sd.UmarenPay[i] >= 1; ++i, ++b[3].entries)
    b[3].text += StrFormat(" %2.2d-%2.2d ", sd.UmarenPair[i][0], sd.UmarenPair[i][1]) +
                 PayoutText(sd.UmarenPay[i], comma) + " /";
  // Wide entries end in "/" without the blank before it. That one-character separator matches the
  // 1 passed to FinishPayoutBox for box 4, where the others pass 2; change both together.
  for (size_t i = 0; i < sd.WidePay.size() && sd.WidePay[i] >= 1; ++i, ++b[4].entries)
    b[4].text += StrFormat(" %2.2d-%2.2d ", sd.WidePair[i][0], sd.WidePair[i][1]) +
                 PayoutText(sd.WidePay[i], comma) + "/";
  for (size_t i = 0; i < sd.UmatanPay.size() && sd.UmatanPay[i] != 0; ++i, ++b[5].entries)
    b[5].text += StrFormat(" %2.2d-%2.2d ", sd.UmatanPair[i][0], sd.UmatanPair[i][1]) +
                 PayoutText(sd.UmatanPay[i], comma) + " /";
  for (size_t i = 0; i < sd.SanrenpukuPay.size() && sd.SanrenpukuPay[i] != 0; ++i, ++b[6].entries) {
    const auto& t = sd.SanrenpukuTriple[i];
    b[6].text += StrFormat(" %2.2d-%2.2d-%2.2d ", t[0], t[1], t[2]) +
                 PayoutText(sd.SanrenpukuPay[i], comma) + " /";
  }
  for (size_t i = 0; i < sd.SanrentanPay.size() && sd.SanrentanPay[i] != 0; ++i, ++b[7].entries) {
    const auto& t = sd.SanrentanTriple[i];
    b[7].text += StrFormat(" %2.2d-%2.2d-%2.2d ", t[0], t[1], t[2]) +
                 PayoutText(sd.SanrentanPay[i], comma) + " /";
  }
  // Usual number of entries per box, in box order: three for place and wide, one for the rest.
  static constexpr int kUsual[8] = {1, 3, 1, 1, 3, 1, 1, 1};
  for (size_t i = 0; i < 8; ++i) FinishPayoutBox(b[i], i == 4 ? 1 : 2, i >= 5, kUsual[i]);
  // The win box shows even without a payout. Set after the loop, so that nothing FinishPayoutBox
  // does to box 0 can undo it.
  b[0].visible = true;
  return b;
}

// "A".."I" of a stored corner string back to "10".."18" (after its head).
std::string CornerNumbers(const std::string& stored) {
  const std::string sep = SJ(u8"角 : ");
  const size_t at = stored.find(sep);
  // The head is copied unchanged because the second byte of a Shift-JIS character can fall in
  // 'A'..'I' and would be turned into digits. Without the separator, from is 0 and the whole
  // string is converted.
  const size_t from = at == std::string::npos ? 0 : at + sep.size();
  std::string out = stored.substr(0, from);
  for (size_t i = from; i < stored.size(); ++i) {
    const char c = stored[i];
    // 'A' gives 10, 'C' gives 12 and 'I' gives 18, so "3,A,C" becomes "3,10,12". Anything else,
    // later letters included, is copied as it is.
    if (c >= 'A' && c <= 'I')
      out += std::to_string(10 + c - 'A');
    else
      out += c;
  }
  return out;
}

std::string PostTimeText(const S_SD& sd) {
  if (sd.RaDataKind == 9) return SJ(u8"中止");
  if (sd.RaDataKind == 0) return SJ(u8"無効");
  // The digits are split as hhmm: "0955" becomes 955, then "9:55", which the outer format pads to
  // five characters so that it lines up with "15:40".
  const int t = StrToIntZ(sd.StartTime);
  return StrFormat(SJ(u8"%5s発走").c_str(), StrFormat("%d:%2.2d", t / 100, t % 100).c_str());
}

}  // namespace

RvgdTexts RvgdGuide::Texts() const {
  RvgdTexts x;
  const S_SD& sd = race_.sd;
  const RaceHeaderTexts h = BuildRaceHeader(sd);
  const int place = StrToIntZ(sd.PlaceCode);
  const std::string id = RaceKeyToRaceId(sd.RaceKey(), sd.MonthText + sd.DayText);
  // The year is taken back out of the race ID; both the caption and the CourseDirection test below
  // depend on it.
  const int year = StrToIntZ(PartText(id, race_id::Year));
  x.date = Date6ToJpText(sd.Date6());
  x.raceNo = h.raceNo;
  x.meeting = h.meeting;
  x.classLine = h.classLine;
  // The meeting and day characters are single base-36 digits, so 'A' is printed as 10.
  x.caption = std::to_string(year) + SJ(u8"年") + std::to_string(Base36Digit(sd.KaisaiChar)) +
              PlaceLetter(place) + std::to_string(Base36Digit(sd.NichiChar)) + " " +
              std::to_string(StrToIntZ(sd.RaceNo)) + "R";
  // The stored name is padded with full-width blanks.
  const std::string name = ResultNoBlanks(sd.RaceName);
  // A name of blanks only leaves the title empty and ends the caption at "R". The edition prefix
  // is left out when JushoKai is 0; with 45 the title starts " 第45回".
  if (!name.empty()) {
    x.caption += " " + name;
    x.title =
        " " +
        (sd.JushoKai != 0 ? SJ(u8"第") + std::to_string(sd.JushoKai) + SJ(u8"回") : std::string()) +
        name + " ";
  }
  std::string course =
      std::string(" ") + std::string(SurfaceNameJ(sd.TrackFlags)) + StrFormat(" %4dm", sd.Distance);
  // The outer-course suffix is added for place codes 4, 8 and 9 only, and it takes precedence: at
  // place 4 the straight-course suffix is tried only when the outer flag is clear.
  if ((place == 4 || place == 8 || place == 9) && (sd.TrackFlags & kCourseOuter) != 0) {
    course += SJ(u8"・外");
  } else if (place == 4 && CourseDirection(year, 4, sd.Distance, sd.TrackFlags) == 2) {
    course += SJ(u8"・直線");
  }
  // The course section appears only when the two low track bits are clear and a section is stored;
  // "A" adds " (A)".
  if ((sd.TrackFlags & 3) == 0 && !sd.CourseKubun.empty()) course += " (" + sd.CourseKubun + ")";
  x.course = course + " ";
  x.courseColor = h.courseColor;
  x.postTime = PostTimeText(sd);
  // Code 0 blanks the going or weather text whatever BuildRaceHeader returned for it; the aqua
  // switches are still copied.
  x.going = sd.BabaCode != 0 ? h.going : std::string();
  x.weather = sd.TenkoCode != 0 ? h.weather : std::string();
  x.goingAqua = h.goingAqua;
  x.weatherAqua = h.weatherAqua;
  const ResultsState& results = ResultsSettings();
  x.payouts = RvgdPayoutBoxes(sd, results.IsOn(results_flag::kDiv3Keta));
  // Header and payout fields are filled by now, with or without results. Without them the lap,
  // passing and average texts stay empty and the memo carries the notice.
  if (noResults_) {
    x.cornerMemo = SJ(u8"データがありません");
    return x;
  }
  x.lapHint = LapStripHint(sd);
  x.laps = LapStripPieces(sd);
  x.passing = SplitText(sd, results.IsOn(results_flag::kAdjustLap)).text;
  x.lastFurlongs = LastFurlongText(sd);
  x.average = AverageFurlongText(sd);
  std::string memo = SJ(u8"◆コーナー位置◆") + "\r\n";
  // Walks the corners from last to first. The test compares i before decrementing it, so the
  // unsigned index covers size-1 down to 0 without wrapping inside the body; empty corners add no
  // line.
  for (size_t i = sd.CornerText.size(); i-- > 0;) {
    if (!sd.CornerText[i].empty()) memo += CornerNumbers(sd.CornerText[i]) + "\r\n";
  }
  x.cornerMemo = std::string(TrimView(memo));
  return x;
}

std::string RvgdGuide::NoDataText() const {
  // Uses raceKey, not race_, so the label names the current key without needing a loaded race.
  return "[ " + RaceKeyText(raceKey, 7) + " ]" + "\r\n\r\n" +
         SJ(u8"全着順確定の成績データがありません");
}

// Row 0 is the title and runner rows start at 1, which is why RvgdGrid::Cell passes row + 1. A
// column without an item or a row without a runner gives a default cell.
KaigaiCell RvgdGuide::Cell(int col, int row) const {
  KaigaiCell c;
  const int item = ColumnItem(col);
  if (item < 0) return c;
  const int set = RvgdMarkSetOfItem(item);
  if (row == 0) {
    c.text = set > 0 ? MarkSymbolText(set) : detail::SjisFromU8(RvgdItem(item).heading);
    c.back = vga::kSilver;
    return c;
  }
  const int slot = RowRunner(row);
  // Slots count from 1 while Runners counts from 0. Leaving here on -1 or 0 keeps the size_t cast
  // below from wrapping to a huge index.
  if (slot <= 0) return c;
  const S_SD& sd = race_.sd;
  const SU_SD& r = sd.Runners[static_cast<size_t>(slot - 1)];
  const FlagString& f = RvgdSettings().WindowFlag;
  // A cell without a colour of its own shows the grid colour.
  const Color grid = GridBgColor(false);
  const auto back = [&c](Color colour) { c.back = colour; };
  // Mark columns return before the switch, so it never sees their items. Set 1 reads element 0 and
  // set 8 element 7; the font colour follows the set, not the mark itself.
  if (set > 0) {
    c.text = r.UmaMarks[static_cast<size_t>(set - 1)];
    c.font = TextColorOfKind(set);
    return c;
  }
  const int time = r.RaceTime;
  switch (item) {
    case kRvgdItemChakujun:
      // The order of the tests matters: a refund hides any finishing place or IjoCode, and code 7
      // is tried before the general colouring.
      if (r.RefundFlag != 0) {
        c.text = SJ(u8"返");
        back(vga::kRed);
        c.font = vga::kWhite;
      } else if (r.IjoCode == 7) {
        c.text = CircledNum(r.Chakujun);
        back(vga::kLime);
      } else {
        c.text = ChakuMark(r.Chakujun, r.IjoCode);
        if (r.IjoCode == 5) {
          back(vga::kLime);
        } else if (r.Nyusen >= 1 && r.Nyusen <= 5) {
          back(vga::kAqua);
        } else {
          back(vga::kBlue);
          c.font = vga::kWhite;
        }
      }
      break;
    case kRvgdItemWaku:
      // The blank in place of "B" keeps the frame digit in the same position on every row; frame 0
      // prints no digit.
      c.text = std::string(r.Blinker == 1 ? "B" : " ") +
               (r.Wakuban != 0 ? std::to_string(r.Wakuban) : "");
      back(WakuColor(r.Wakuban));
      c.font = WakuFontColor(r.Wakuban);
      break;
    case kRvgdItemUmaban:
      c.text = StrFormat("%2d", r.Umaban);
      back(WakuColor(r.Wakuban));
      c.font = WakuFontColor(r.Wakuban);
      break;
    case kRvgdItemHorseName:
      c.text = (r.Horse.UXMark > ' ' ? std::string(1, r.Horse.UXMark) : std::string()) +
               WithoutTrailingBlanks(r.Horse.UXName.view()) + r.NameRest;
      c.font = vga::kMaroon;
      c.uiGothic = true;
      // The highlight needs the main window's switch 25 on and the guide's own opt-out off. Both
      // are tested first, so the horse lookup runs only when its result can matter.
      if (Shared().MainWindow.WindowFlag.IsOn(25) && !f.IsOn(rvgd_flag::kNoCheckHorse) &&
          CheckHorses().FindCheckHorse(r.Horse.UXCode.view()) >= 0) {
        back(vga::kAqua);
      }
      break;
    case kRvgdItemCheckHorseMark:
      SetCheckHorseBadge(c, r.Horse.UXCode.view());
      break;
    case kRvgdItemSexAge:
      c.text = std::string(SexName(r.SexCode)) +
               std::to_string(UmaAgeAtYear(r.Horse.UXCode.view(), sd.Year2));
      c.font = SexFontColor(r.SexCode);
      break;
    case kRvgdItemKinryo:
      c.text = KinryoText(r.Kinryo, r.MinaraiCode);
      break;
    case kRvgdItemJockey:
    case kRvgdItemTrainer: {
      // Jockey and trainer share this branch: item 8 selects the jockey's record, list number 0
      // and opt-out switch, and the trainer gets the other of each pair.
      const KCRecord& k = item == 8 ? r.Kisi : r.Chok;
      c.text = WithoutTrailingBlanks(k.KCName.view());
      c.font = ShozokuColor(k.KCArea);
      if (!f.IsOn(item == 8 ? rvgd_flag::kNoCheckJockey : rvgd_flag::kNoCheckTrainer)) {
        // The present background goes in as the colour to fall back on. Getting the same colour
        // back counts as no highlight, and c.back then stays unset.
        const Color ck =
            GetCKColor(k.KCCode, item == 8 ? 0 : 1, static_cast<int>(c.back.value_or(grid)));
        if (ck != c.back.value_or(grid)) back(ck);
      }
      break;
    }
    case kRvgdItemTime:
      c.text = TimeToCode4(time);
      // Red marks a time equal to or faster than the standard. Zero means unknown on either side;
      // without these tests a missing time would count as the fastest.
      if (time != 0 && race_.standardTime != 0 && time <= race_.standardTime) c.font = vga::kRed;
      break;
    case kRvgdItemHoseiTime: {
      if (time == 0 || race_.standardTime == 0) break;
      const int v = ResultCorrectedTime(sd, r, race_.standardTime, false);
      // Values outside 1 to 999 do not fit the three-digit text, so the cell stays empty and
      // uncoloured.
      if (v < 1 || v > 999) break;
      c.text = Int3TextSp(v);
      back(HoseiTimeColor(v, c.back.value_or(grid)));
      break;
    }
    case kRvgdItemMargin:
      c.text = StrFormat("%5s", ChakusaText(r.Chakusa).c_str());
      c.font = vga::kBlue;
      break;
    case kRvgdItemPci:
      if (r.Pci == 0) break;
      c.text = StrFormat("%4.1f", r.Pci / 10.0);
      // A Pci of 525 prints "52.5"; when the closing run is judged good, from its rank and the
      // time behind TimeByArrival[1] among others, it becomes "52.5*" in red.
      if (IsGoodLast3F(sd.EntryCount, r.Nyusen, r.Last3FRank, time - sd.TimeByArrival[1], r.Pci)) {
        c.text += "*";
        c.font = vga::kRed;
      } else {
        c.font = vga::kSilver;
      }
      break;
    case kRvgdItemPassing:
      // Each corner adds three characters and the cut to 8 drops the last hyphen: 3, 12 and 0 give
      // " 3-12-  ". Element 0 of Corner is not shown.
      for (size_t k = 1; k < 4; ++k)
        c.text += r.Corner[k] > 0 ? StrFormat("%2d-", r.Corner[k]) : std::string("  -");
      c.text = c.text.substr(0, 8);
      if (r.Kyakusitu == 0) c.font = vga::kRed;
      if (r.Kyakusitu == 1 || r.Kyakusitu == 4) c.font = vga::kBlue;
      break;
    case kRvgdItemAve3f:
      c.font = vga::kNavy;
      // Times are in tenths of a second, so time * 60 / distance is seconds per 600 m. Jump races
      // average the whole distance. Others leave out the last 600 m: 940 over 1600 m with a Last3F
      // of 345 gives 595 * 60 / 1000 = 35.70. Requiring more than 600 m avoids dividing by zero.
      if (sd.IsJump()) {
        if (time != 0 && sd.Distance != 0) c.text = StrFormat("%6.2f", time * 60.0 / sd.Distance);
      } else if (time != 0 && r.Last3F != 0 && sd.Distance > 600) {
        c.text = StrFormat("%6.2f", (time - r.Last3F) * 60.0 / (sd.Distance - 600));
      }
      break;
    case kRvgdItemLast3f:
      c.text = Last3FText(r.Last3F);
      // In jump races the cell keeps its default colours; otherwise ranks 1 to 3 get a background
      // and the rest maroon text.
      if (!sd.IsJump()) {
        if (r.Last3FRank >= 1 && r.Last3FRank <= 3)
          back(Top3Color(r.Last3FRank, c.back.value_or(grid), 0));
        else
          c.font = vga::kMaroon;
      }
      break;
    case kRvgdItemNinki:
    case kRvgdItemWinOdds:
      // Item 16 is the popularity. Both columns take their background from Ninki, so the top three
      // favourites are coloured alike in each; odds of 0 print nothing.
      c.text = item == 16      ? FinishPosText(r.Ninki, r.IjoCode)
               : r.TanOdds > 0 ? StrFormat("%5.1f", r.TanOdds / 10.0)
                               : std::string();
      if (r.Ninki >= 1 && r.Ninki <= 3) back(Top3Color(r.Ninki, c.back.value_or(grid), 0));
      break;
    case kRvgdItemBodyWeight:
      c.text = Int3Text(r.BodyWeight);
      break;
    case kRvgdItemWeightChange:
      // 999 stands for no usable difference and leaves the cell empty.
      if (r.WeightDiff != 999) c.text = StrFormat("%3s", IntToSignedStr(r.WeightDiff).c_str());
      break;
    default:
      break;
  }
  return c;
}

}  // namespace zelq
