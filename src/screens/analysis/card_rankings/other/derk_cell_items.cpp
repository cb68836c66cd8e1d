// The rankings' items of the runner itself: numbers, marks, name, people,
// weights, ZI, corrected times, prize money, result counts, year figures,
// pedigree names and types, and the small texts of the catalogue's end.
#include <cmath>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/place_tallies.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "foundation/uma_keys.h"
#include "foundation/weight_for_age.h"
#include "foundation/width_convert.h"
#include "screens/analysis/card_rankings/other/derk_cell_parts.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_runner_check_colors.h"
#include "screens/racecard/card/card_runner_item_kokyu.h"
#include "store/ck_colors.h"
#include "store/horse_row_checks.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq::derk_cell {
namespace {

constexpr Color kBracketZero = 0xFFC0C0;  // (C0, C0, FF)
constexpr Color kHorseNoBack = 0xD8D8D8;
constexpr Color kCheckHorseBack = 0xFFFF80;  // (80, FF, FF)

std::string Trim(std::string_view t) { return std::string(TrimBlanks(t)); }

// "　☆△▲": the 2-character apprentice mark of a code.
std::string ApprenticeMark(int code) {
  // The marks are two bytes each in CP932, so the code times 2 is a byte offset: code 2 starts at
  // byte 4, the third mark. The clamp keeps the offset in the string, so code 7 is drawn as code
  // 3.
  const std::string& marks = SJ(u8"　☆△▲");
  const size_t at = static_cast<size_t>(std::clamp(code, 0, 3)) * 2;
  return marks.substr(at, 2);
}

void RateCell(Cell& c, int item) {
  const int g = RateItemGroup(item);
  // The counts lie in one flat byte array, four to a group, so group 2 covers bytes 8 to 11. The
  // span only views the runner's data and copies nothing.
  const std::span<const uint8_t> counts(c.r.OUDosu.data() + g * 4, 4);
  // A record with no runs gets a fixed text in silver and skips the rate.
  if (counts[0] + counts[1] + counts[2] + counts[3] == 0) {
    c.p.text = SJ(u8" (未)");
    c.p.style.text = vga::kSilver;
    return;
  }
  // The setting counts from 0 and is moved up by one for the call. The four counts follow the rate
  // in brackets.
  c.p.text = StrFormat("%5.1f%%(", DosuRateOfBytes(counts, c.s.rateType + 1, 4)) +
             JoinBytesDash(counts, 4, 2) + ")";
  if (c.nf() && item == 29) c.p.style.text = vga::kBlue;
  if (c.nf() && item == 30) c.p.style.text = vga::kMaroon;
}

// Builds the year figures of a jockey (items up to 51) or a trainer (above 51): wins, ranking and
// three rates. Items 51 and 53 read last year, the others this year.
void YearStatsCell(Cell& c, int item) {
  const KCRecord& k = item <= 51 ? c.r.OUKisi : c.r.OUChok;
  const bool last = item == 51 || item == 53;
  const PlacingCounts& n = last ? k.KCLastYear : k.KCThisYear;
  const int rank = last ? k.KCRankLastYear : k.KCRankThisYear;
  // Without a rank seven blanks stand in for the bracketed text, which also takes seven bytes, so
  // the rates after it stay in line.
  std::string t = StrFormat(SJ(u8"%3d勝").c_str(), n[0]) +
                  (rank != 0 ? StrFormat(SJ(u8"[%3d位]").c_str(), rank) : std::string(7, ' '));
  const int starts = n[0] + n[1] + n[2] + n[3];
  if (starts > 0) {
    // The three rates are cumulative: first, first two and first three places. Counts of 10, 8, 7
    // and 75 make 100 starts and print 10.0%, 18.0% and 25.0%. Without starts they are left out,
    // which also avoids dividing by zero.
    t += StrFormat("%5.1f%% %5.1f%% %5.1f%%", 100.0 * n[0] / starts, 100.0 * (n[0] + n[1]) / starts,
                   100.0 * (n[0] + n[1] + n[2]) / starts);
  }
  c.p.text = t;
  if (c.faded) return;
  // A rank from 1 to 10 is red in either year; the blue of last year applies only outside that
  // range.
  if (rank >= 1 && rank <= 10) {
    c.p.style.text = vga::kRed;
  } else if (last) {
    c.p.style.text = vga::kBlue;
  }
}

// Reads the cell text to pick a colour, so the caller must set the text first.
void NameColours(Cell& c) {
  if (c.faded || c.r.OUTorikeshi != 0) {
    c.p.style.text = vga::kSilver;
  } else {
    // Looks for a digit in the second byte. When a mark or blank leads the text, that is the first
    // byte of the name. The second byte of a CP932 double-byte character is never in the digit
    // range, so a kanji or kana cannot match by accident.
    c.p.style.text =
        c.p.text.size() > 1 && c.p.text[1] >= '0' && c.p.text[1] <= '9' ? vga::kRed : vga::kMaroon;
  }
  if (c.nf()) c.p.style.back = CheckHorseNameBack(c.r, c.p.style.back);
}

// Shows a check flag as text: 0 as not set, 1 to 12 through the tag, anything else through the odd
// text. The tag is used as a format string and must hold exactly one integer conversion; flag 3
// with a %2.2d tag prints 03.
void CheckFlagCell(Cell& c, int flag, int code, int kind, const char8_t* tag, const char8_t* odd) {
  if (flag == 0) {
    c.p.text = SJ(u8" (未設定)");
    c.p.style.text = vga::kSilver;
  } else if (flag >= 1 && flag <= 12) {
    c.p.text = StrFormat(Utf8ToSjis(reinterpret_cast<const char*>(tag)).c_str(), flag);
  } else {
    c.p.text = Utf8ToSjis(reinterpret_cast<const char*>(odd));
  }
  // The background follows the person's code rather than the flag, and is set for faded rows as
  // well.
  c.p.style.back = GetCKColor(code, kind, static_cast<int>(c.p.style.back));
}

}  // namespace

// Weights are in tenths. 555 prints as 55.5 without an apprentice mark, while 540 prints as 54
// followed by the mark, with a blank in front when lead is set.
std::string WeightText(int w, int apprentice, bool lead) {
  if (w % 10 != 0) return StrFormat("%4.1f", w / 10.0);
  return StrFormat(lead ? " %2d" : "%2d", w / 10) + ApprenticeMark(apprentice);
}

// Fills the cells that come from the runner itself. True means that the item was recognised, even
// if it has nothing to print; false leaves the cell untouched.
bool RunnerItemCell(Cell& c, int item) {
  O_UD& r = c.r;
  CellPaint& p = c.p;
  CellStyle& st = p.style;
  const Denma& h = c.card.header;
  const bool scratched = r.OUTorikeshi != 0;
  const int w = r.OUFutan;
  switch (item) {
    case kDerkRank:
      // Positions count from the best end. In ascending order index 0 is 1; in descending order
      // with 16 rows index 0 is 16 and index 15 is 1. A negative index prints 0.
      p.text = StrFormat(
          "%2d", c.index >= 0
                     ? c.m.ascending ? c.index + 1 : static_cast<int>(c.m.rows().size()) - c.index
                     : 0);
      st.text = vga::kWhite;
      st.back = vga::kBlue;
      return true;
    case kDerkWaku:
      // Bracket 0 means that none is drawn yet, so a provisional label takes the place of the
      // number.
      if (r.OUWakuban == 0) {
        p.text = std::string(r.OUBlinker != 0 ? "B" : " ") + SJ(u8"仮");
        st.back = kBracketZero;
      } else {
        p.text = std::string(r.OUBlinker != 0 ? "B" : " ") + std::to_string(r.OUWakuban);
        st.back = WakuColor(r.OUWakuban);
        st.text = WakuFontColor(r.OUWakuban);
      }
      return true;
    case kDerkUmaban:
      // Numbers above 99 must fit two characters, so the tens turn into a letter: 100 gives 10 +
      // 55 = 65, printed as A0, and 115 prints as B5.
      p.text = r.OUUmaban > 99
                   ? StrFormat("%c%1d", static_cast<char>(r.OUUmaban / 10 + 55), r.OUUmaban % 10)
                   : StrFormat("%2d", r.OUUmaban);
      st.back = kHorseNoBack;
      return true;
    case kDerkHorseMark1:
    case kDerkHorseMark2:
    case kDerkHorseMark3:
    case kDerkHorseMark4:
    case kDerkHorseMark5:
    case kDerkHorseMark6:
    case kDerkHorseMark7:
    case kDerkHorseMark8: {
      // Mark sets count from 1, the array from 0.
      const int set = MarkSetOfItem(item);
      p.text = r.OUUmaMark[static_cast<size_t>(set - 1)].str();
      if (c.nf()) st.text = TextColorOfKind(set);
      return true;
    }
    case kDerkHorseName: {
      // A blank replaces an absent mark so that the name starts at the second byte either way,
      // which NameColours relies on.
      const std::string name =
          std::string(1, r.OUMark == '\0' ? ' ' : r.OUMark) + Trim(r.OUIndex.UXName.view());
      const std::string suffix = Trim(r.OUBamei2.view());
      // The name is fitted to 19 bytes before the suffix is added, so the suffix starts at a fixed
      // place; the pair together is held to 37.
      p.text = suffix.empty() ? FitBytes(name, 19) : FitBytes(FitBytes(name, 19) + suffix, 37);
      // A name with its suffix is drawn a point smaller to stay in its column.
      if (!suffix.empty()) st.sizeStep = -1;
      NameColours(c);
      return true;
    }
    case kDerkHorseNameS:
      p.text = FitBytes(Trim(r.OUIndex.UXName.view()) + Trim(r.OUBamei2.view()), 36);
      NameColours(c);
      return true;
    case kDerkCheckHorseMark: {
      const int type = CheckHorses().CheckHorseType(r.OUIndex.UXCode.view());
      // A negative type means that the horse is not on the check list. Its cell gets no text, and
      // a faded row keeps the text but loses the type's colours.
      if (type >= 0) p.text = CheckHorseList::CheckHorseTypeName(type);
      if (c.faded) {
        st.text = vga::kWhite;
        st.back = vga::kSilver;
      } else if (type >= 0) {
        st.back = CheckHorseList::CheckHorseTypeColor(type);
        st.text = CheckHorseList::CheckHorseTypeFontColor(type);
      }
      return true;
    }
    case kDerkSexAge: {
      const bool demoted = IsKokyuUma(c.card, c.cardRow);
      p.text = std::string(SexName(r.OUSex)) +
               std::to_string(UmaAgeAtYear(r.OUIndex.UXCode.view(), h.year)) + (demoted ? "*" : "");
      if (c.nf()) st.text = SexFontColor(r.OUSex);
      if (demoted) st.back = vga::kAqua;
      return true;
    }
    case kDerkJockey:
      if (r.OUKisi.KCCode > 0) p.text = Trim(r.OUKisi.KCName.view());
      if (c.nf()) {
        st.text = ShozokuColor(r.OUKisi.KCArea);
        // The second argument is 0 for jockeys and 1 for trainers, the same kinds that
        // CheckFlagCell takes.
        st.back = GetCKColor(r.OUKisi.KCCode, 0, static_cast<int>(st.back));
      }
      return true;
    case kDerkTrainer:
      if (r.OUChok.KCCode > 0)
        p.text = std::string(ShozokuMark(r.OUChok.KCArea)) + Trim(r.OUChok.KCName.view());
      if (c.nf()) {
        st.text = ShozokuColor(r.OUChok.KCArea);
        st.back = GetCKColor(r.OUChok.KCCode, 1, static_cast<int>(st.back));
      }
      return true;
    case kDerkBodyWeight:
      if (!scratched && r.OUBataiju != 0) p.text = StrFormat("%4d", r.OUBataiju);
      return true;
    case kDerkWeightChange:
      // The change needs a body weight beside it, and a figure beyond 998 either way is left out.
      if (!scratched && r.OUBataiju != 0 && std::abs(r.OUZogen) <= 998) {
        p.text = " " + IntToSigned2(r.OUZogen);
        // Yellow starts at a change of 8, up or down.
        if (c.nf() && std::abs(r.OUZogen) > 7) st.back = vga::kYellow;
      }
      return true;
    case kDerkKinryoWeightRatio:
      if (!scratched && r.OUBataiju != 0 && w != 0)
        p.text = StrFormat("%5.1f%%", w / static_cast<double>(r.OUBataiju) * 10.0);
      return true;
    case kDerkKinryo:
      p.text = WeightText(w, r.OUMinarai, true);
      return true;
    case kDerkAgeKinryoDiff: {
      // The standard weight is in whole units and the carried one in tenths, hence the factor 10
      // below. With 550 carried and a standard of 54 the difference is 10, printed as +1.0. No
      // carried weight or a standard below 1 leaves the cell empty.
      const int sw = w == 0 ? 0 : StandardWeightOf(c.card, c.r);
      if (w == 0 || sw < 1) return true;
      const int d = w - 10 * sw;
      // The minus sign comes from the number format itself, so only plus and the blank for zero
      // are added here.
      p.text = " " + std::string(d > 0 ? "+" : (d == 0 ? " " : "")) + StrFormat("%3.1f", d / 10.0);
      if (c.nf() && d > 0) st.back = vga::kYellow;
      if (c.nf() && d < 0) st.back = vga::kAqua;
      return true;
    }
    case kDerkInterval:
      IntervalCell(c, r.OUKankaku);
      return true;
    case kDerkZi:
    case kDerkZiNumber: {
      const int zi = r.OUEntryValue;
      p.text = item == 18 ? StrFormat("%c%3d", r.OUEntryMark == '\0' ? ' ' : r.OUEntryMark, zi)
                          : StrFormat("%3d", zi);
      if (c.nf()) {
        // The limits are tested from the top down, so 132 stops at yellow and never reaches the
        // test for 125.
        if (zi >= 140)
          st.back = vga::kFuchsia;
        else if (zi >= 130)
          st.back = vga::kYellow;
        else if (zi >= 125)
          st.back = vga::kAqua;
      }
      return true;
    }
    case kDerkZiRank:
      if (r.OUEntryRank != 0) p.text = StrFormat("%2d", r.OUEntryRank);
      RankBack(c, r.OUEntryRank);
      // Comes after RankBack so that ranks 4 and 5 end up silver whatever that call did.
      if (c.nf() && (r.OUEntryRank == 4 || r.OUEntryRank == 5)) st.back = vga::kSilver;
      return true;
    case kDerkPrevHoseiTime: {
      // Needed before front(), which has no element to return for a runner without past runs.
      if (r.OURuns.empty()) return true;
      const OS_UD& run = r.OURuns.front();
      const int t = run.OSHoseiTime;
      // Bit 0 of the course flags tells the surfaces apart, with 0 for turf as used for the best
      // times below. A time from the other surface than today's stands in brackets.
      const bool differs = (run.OSCourseFlags & 0x01) != (h.courseFlags & 0x01);
      p.text = differs ? "(" + Int3TextSp(t) + ")" : " " + Int3TextSp(t);
      if (c.nf() && t != 0) st.back = HoseiTimeColor(t, st.back);
      return true;
    }
    case kDerkBestHosei7:
    case kDerkBestHosei5:
    case kDerkBestHosei3: {
      const bool turf = (h.courseFlags & 0x01) == 0;
      const int base = item == 20 ? kHoseiTurf7 : (item == 129 ? kHoseiTurf5 : kHoseiTurf3);
      // The best times lie in pairs, turf at the base index and the other surface one after it.
      // Today's surface is tried first.
      int v = r.OUHoseiMax[static_cast<size_t>(turf ? base : base + 1)];
      p.text = " " + Int3TextSp(v);
      // Falls back to the other surface and marks it with brackets. If that is zero too, the
      // brackets stay but no colour is set.
      if (v == 0) {
        v = r.OUHoseiMax[static_cast<size_t>(turf ? base + 1 : base)];
        p.text = "(" + Int3TextSp(v) + ")";
      }
      if (c.nf() && v != 0) st.back = HoseiTimeColor(v, st.back);
      return true;
    }
    case kDerkCareer:
      p.text = StrFormat("%3d", c.row.career);
      return true;
    case kDerkMainPrize:
      p.text = StrFormat("%7d", r.OUHonsho / 10);
      return true;
    case kDerkPrizePerRun:
      p.text = StrFormat("%8.1f", c.row.perRunPrize);
      return true;
    case kDerkEarnedPrize:
      ClassEarningsCell(c.m, c.row, c.faded, p);
      return true;
    case kDerkRecordCentral:
    case kDerkRecordTurf:
    case kDerkRecordDirt:
    case kDerkRecordTurfHeavy:
    case kDerkRecordDirtHeavy:
    case kDerkRecordJump:
    case kDerkRecordAll:
      RateCell(c, item);
      return true;
    case kDerkMarketPrice:
      // The sale text is fetched once and kept in the runner. The dashes are stored as well, so a
      // horse without a sale is not looked up again at the next draw.
      if (r.OUSaleText.empty()) {
        r.OUSaleText = Vlm().GetSaleText(r.OUIndex.UXCode.view(), 0, 0);
        if (r.OUSaleText.empty()) r.OUSaleText = "      --";
      }
      p.text = r.OUSaleText;
      // Compared after trimming, because the stored placeholder has blanks in front.
      if (Trim(p.text) == "--")
        st.text = vga::kSilver;
      else if (c.nf() && p.text.find(SJ(u8"他")) != std::string::npos)
        st.back = vga::kAqua;
      return true;
    case kDerkJockeyThisYear:
    case kDerkJockeyLastYear:
    case kDerkTrainerThisYear:
    case kDerkTrainerLastYear:
      YearStatsCell(c, item);
      return true;
    case kDerkJockeyChange:
      if (IsJockeyChanged(r, h.Date6())) p.text = SJ(u8"替");
      return true;
    case kDerkRaceIdOld:
      // The horse number is padded to two digits, so number 5 adds 05 to the race key.
      p.text = c.card.raceKey + StrFormat("%2.2d", r.OUUmaban);
      return true;
    case kDerkRaceIdNew:
      p.text =
          RaceKeyToRaceId(c.card.raceKey + StrFormat("%2.2d", r.OUUmaban), h.month + h.dayOfMonth);
      return true;
    case kDerkKettoNum:
      p.text = UmaKeyToKettoNum(r.OUIndex.UXCode.view());
      return true;
    case kDerkHorseSymbolCode:
      p.text = StrFormat(" %2.2d", r.OUUmaKigo);
      return true;
    case kDerkVlxLast:
    case kDerkVlxTurfShort:
    case kDerkVlxTurfMiddle:
    case kDerkVlxDirtShort:
    case kDerkVlxDirtMiddle: {
      if (r.OUUmaban == 0) return true;
      // The item number less 63 picks the column; the running style below asks for column 6
      // directly.
      p.text = VlxCell(c.card, c.cardRow, item - 63);
      // The size and the fourth character are checked first, since the number is cut from
      // characters 2 to 4. A text such as " 105" gives 105 for the colour.
      if (c.nf() && p.text.size() >= 4 && p.text[3] >= '0' && p.text[3] <= '9') {
        st.back = HoseiTimeColor(std::atoi(p.text.substr(1, 3).c_str()), st.back);
      }
      return true;
    }
    case kDerkVlxRunningStyle:
      if (r.OUUmaban == 0) return true;
      p.text = VlxCell(c.card, c.cardRow, 6);
      if (c.nf() && p.text.find(SJ(u8"逃")) != std::string::npos) st.back = vga::kAqua;
      if (c.nf() && p.text.find(SJ(u8"先")) != std::string::npos) st.text = vga::kBlue;
      return true;
    case kDerkSire:
    case kDerkDam:
    case kDerkDamSire:
    case kDerkDamDam:
    case kDerkDamDamSire:
    case kDerkSireDamSire: {
      // Binds a reference to the name that the item stands for, with the sire's dam sire as the
      // last branch, so an item added to the cases above needs its own test here.
      const FixedText<36>& n = item == 88   ? r.OUFName
                               : item == 89 ? r.OUMName
                               : item == 90 ? r.OUMFName
                               : item == 91 ? r.OUMMName
                               : item == 94 ? r.OUMMFName
                                            : r.OUFMFName;
      p.text = Trim(n.view());
      if (c.faded) return true;
      // Dam and dam's dam are coloured only when the dam line setting is on; the sires always go
      // through the colour check unless the row is faded.
      if (item == 89 || item == 91) {
        if (c.s.damLineColour) st.back = CheckKettoColorIfOnOr(p.text, static_cast<int>(st.back));
      } else {
        st.back = CheckKettoColorOr(p.text, static_cast<int>(st.back));
      }
      return true;
    }
    case kDerkSireType:
    case kDerkDamSireType:
    case kDerkDamDamSireType:
    case kDerkSireDamSireType: {
      const FixedText<36>& n = derk::TypeSireOfItem(r, item);
      // The type is looked up by the sire's name and printed, but the background is chosen by the
      // name, not the type.
      const std::string name = Trim(n.view());
      p.text = CheckTypeName(CheckKettoType(name), "Type ");
      if (c.nf()) st.back = CheckKettoColorOr(name, static_cast<int>(st.back));
      return true;
    }
    case kDerkDemoted:
      if (IsKokyuUma(c.card, c.cardRow)) p.text = SJ(u8"降");
      st.text = vga::kRed;
      return true;
    case kDerkOwner:
      p.text = Trim(r.OUOwnrName);
      st.back = CheckOwnerColorOr(p.text, static_cast<int>(st.back));
      return true;
    case kDerkBreeder:
      p.text = Trim(r.OUBrdrName);
      st.back = CheckBreederColorOr(p.text, static_cast<int>(st.back));
      return true;
    case kDerkOwnerCheckType:
      p.text = CheckTypeName2(CheckOwnerType(Trim(r.OUOwnrName)), "Type ");
      if (c.nf()) st.back = CheckOwnerColorOr(Trim(r.OUOwnrName), static_cast<int>(st.back));
      return true;
    case kDerkBreederCheckType:
      p.text = CheckTypeName3(CheckBreederType(Trim(r.OUBrdrName)), "Type ");
      if (c.nf()) st.back = CheckBreederColorOr(Trim(r.OUBrdrName), static_cast<int>(st.back));
      return true;
    case kDerkRunsAfterRest:
      if (r.OURunsSinceRest != 0) p.text = StrFormat(SJ(u8"%2d戦").c_str(), r.OURunsSinceRest);
      return true;
    case kDerkSilks:
      if (r.OUOwnrCode >= 1) {
        // The cell gets no text here: the owner code is handed over in the paint data. A code
        // below 1 leaves it unset.
        p.silksOwner = r.OUOwnrCode;
        if (c.nf()) st.back = CheckOwnerColorOr(Trim(r.OUOwnrName), static_cast<int>(st.back));
      }
      return true;
    case kDerkDaysOld: {
      const int days = DaysSinceBirth(c.card, r);
      // A negative count covers missing birth data, which DaysSinceBirth reports as -1, and leaves
      // the cell empty.
      if (days >= 0) p.text = StrFormat(SJ(u8"%4d日").c_str(), days);
      return true;
    }
    case kDerkFirstSurface:
      p.text = c.m.FirstStartText(c.index);
      st.text = vga::kNavy;
      return true;
    case kDerkHorseSymbol:
      p.text = ZenkakuFieldText(UmaSymbolMarks(r.OUUmaKigo), 12);
      return true;
    case kDerkJockeyCheckType:
      CheckFlagCell(c, Vlm().GetKisiCheckFlag(r.OUKisi.KCCode), r.OUKisi.KCCode, 0,
                    u8"[騎Type%2.2d]", u8"   (異常)");
      return true;
    case kDerkTrainerCheckType:
      CheckFlagCell(c, Vlm().GetChokCheckFlag(r.OUChok.KCCode), r.OUChok.KCCode, 1,
                    u8"[調Type%2.2d]", u8"  (異常)");
      return true;
    case kDerkPrevJockeyCheckType: {
      const OS_UD* run = PrevRun(r);
      // A runner without a previous run, or whose previous jockey has no code, leaves the cell
      // empty instead of showing the text for a flag not set.
      if (run == nullptr || run->OSKisi.KCCode <= 0) return true;
      CheckFlagCell(c, Vlm().GetKisiCheckFlag(run->OSKisi.KCCode), run->OSKisi.KCCode, 0,
                    u8"[騎Type%2.2d]", u8"   (異常)");
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zelq::derk_cell

namespace zelq {

// Maps a record item to its group of counts, which RateCell multiplies by 4 to find the bytes. Any
// item without a case gets the group of all runs.
int RateItemGroup(int item) {
  switch (item) {
    case kDerkRecordCentral:
      return kDosuFlat;
    case kDerkRecordTurf:
      return kDosuTurf;
    case kDerkRecordDirt:
      return kDosuDirt;
    case kDerkRecordTurfHeavy:
      return kDosuTurfHeavy;
    case kDerkRecordDirtHeavy:
      return kDosuDirtHeavy;
    case kDerkRecordJump:
      return kDosuJump;
    default:
      return kDosuAll;
  }
}

// Gives the horse's age in days on race day, or -1 when the horse key or the birthday is too short
// to cut a date from.
int DaysSinceBirth(const RaceCard& card, const O_UD& runner) {
  const std::string_view key = runner.OUIndex.UXCode.view();
  const std::string_view birth = runner.OUBirthday.view();
  if (key.size() < 4 || birth.size() < 8) return -1;
  // The birth year comes from the horse key and the month and day from the birthday. A key
  // starting 2019 with birthday 20190412 makes 190412, in the same six-digit form as the race
  // date.
  return DateNumYymmdd(card.header.Date6()) -
         DateNumYymmdd(std::string(key.substr(2, 2)) + std::string(birth.substr(4, 4)));
}

// Looks up the standard weight for the runner's age, sex and birth data under this race's
// conditions. The caller multiplies the result by 10 to compare it with carried weights.
int StandardWeightOf(const RaceCard& card, const O_UD& r) {
  const Denma& h = card.header;
  const std::string_view birth = r.OUBirthday.view();
  // Passes month and day on from the fifth character. Limiting the start to the length matters
  // because substr throws when it starts past the end; a short birthday gives an empty text
  // instead.
  return CalcBareiKinryo(UmaAgeAtYear(r.OUIndex.UXCode.view(), h.year), r.OUSex, h.courseFlags,
                         birth.substr(std::min<size_t>(4, birth.size())), r.OUSanti.view(),
                         h.Date6(), h.distance, h.classCode, h.raceKind);
}

}  // namespace zelq
