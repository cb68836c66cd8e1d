/*
 * Decides the colours, fonts and texts of the head-to-head table's cells and returns them as
 * CellPaint values, without drawing. The functions share a TaisenLook, which ReadTaisenLook fills
 * from the switches and the settings' colours. Runner cells also need the facts from
 * CardRunnerFacts, worked out beforehand with the same look. Meeting cells are either one plain
 * text or a row of coloured pieces that ModePieces lays out from left to right for the display
 * mode.
 */
#include "screens/matchups/taisen_paint.h"

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/matchups/taisen_star_table.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_runner_check_colors.h"
#include "store/ck_colors.h"
#include "store/o_ud.h"
#include "store/os_ud.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

constexpr Color kHeaderGreen = 0xC0FFC0;
constexpr Color kTaisenLightYellow = 0x80FFFF;
constexpr Color kTaisenLightGreen = 0x80FF80;
constexpr Color kTaisenLightBlue = 0xFFC0C0;  // a bracket not drawn yet ("仮")
constexpr int kTextLeft = 2;                  // texts start 2 pixels inside the cell

// The texts of a meeting cell, laid one after another.
class Pieces {
 public:
  // Keeps a reference to the cell, so the CellPaint must outlive this object.
  Pieces(CellPaint& p, int charWidth) : p_(p), cw_(charWidth) {}
  // The width is the byte count times the character width: with 7 pixels, a first text of 5 bytes
  // runs from 2 to 37 and the next starts at 37. An empty text adds no piece, not even a filled
  // one. The texts are also joined in the cell's own text.
  void Add(const std::string& text, Color fore, Color back = 0, bool fill = false) {
    if (text.empty()) return;
    CellPiece piece;
    piece.left = x_;
    piece.right = x_ + static_cast<int>(text.size()) * cw_;
    piece.text = text;
    piece.textColor = fore;
    piece.fill = fill;
    piece.back = back;
    p_.pieces.push_back(piece);
    p_.text += text;
    x_ = piece.right;
  }
  // Moves only the drawing position; the joined text gets no blank for the gap.
  void Gap(int pixels) { x_ += pixels; }

 private:
  CellPaint& p_;
  int cw_;
  int x_ = kTextLeft;
};

// 1 yellow, 2 aqua, 3 lime, any other placing silver.
Color PlacingBack(int placing) {
  // The range is tested before the narrowing cast, since a value such as 257 would become 1 as a
  // uint8_t and take the winner's colour.
  return placing >= 1 && placing <= 3 ? Top3Color(static_cast<uint8_t>(placing), 0, 0)
                                      : vga::kSilver;
}

void AddPosition(Pieces& out, const OS_UD& run) {
  out.Add(TaisenPositionText(run), vga::kBlack, PlacingBack(MeetingPlacing(run)), true);
}

// Ranks 1 to 3 on their colours; other ranks keep the cell's.
void AddRanked(Pieces& out, const std::string& text, int rank) {
  const bool coloured = rank >= 1 && rank <= 3;
  out.Add(text, vga::kBlack, coloured ? Top3Color(static_cast<uint8_t>(rank), 0, 0) : 0, coloured);
}

void AddMark(Pieces& out, const TaisenLook& look, const std::string& mark) {
  // The separating blank belongs to the mark, so a run without one adds nothing to the cell.
  if (!mark.empty()) out.Add(" " + mark, TextColorOfKind(look.markSet));
}

// The tests run from the top down, so each needs only a lower bound: 100 is fuchsia, 99 yellow, 94
// aqua and 89 silver.
Color HoseiBack(int t) {
  if (t > 99) return vga::kFuchsia;
  if (t >= 95) return vga::kYellow;
  if (t >= 90) return vga::kAqua;
  return vga::kSilver;
}

// Values above 4 fold into 5, which StyleColor shows in silver; 2 and 3 fall through to black
// there.
int StyleIndex(const OS_UD& run) { return run.OSKyakusitu <= 4 ? run.OSKyakusitu : 5; }

Color StyleColor(int k) {
  if (k == 0) return vga::kRed;
  if (k == 1 || k == 4) return vga::kBlue;
  if (k == 5) return vga::kSilver;
  return vga::kBlack;
}

// The order of the Add calls is the order on screen. Modes 6 to 9 do not come here, because
// TaisenMeetingCell returns their comments first, so the default branch serves the modes from 10
// up.
void ModePieces(Pieces& out, const TaisenLook& look, const OS_UD& run, const TaisenCellExtras& x) {
  switch (look.mode) {
    case kTaisenModeArrivalTime: {
      AddPosition(out, run);
      // A time equal to OSStx already counts as fast. When OSStx is 0 there is nothing to compare
      // with and the time stays black.
      const bool fast = run.OSStx != 0 && run.OSTime <= run.OSStx;
      out.Add(" " + TimeToText(run.OSTime), fast ? vga::kRed : vga::kBlack);
      AddMark(out, look, x.mark);
      return;
    }
    case kTaisenModeHoseiTime: {
      // With OSStx set, the index or " --" is shown. Without it, a race outside the central
      // courses shows one of two labels, chosen by whether its racecourse code starts with a
      // capital letter, and a central race adds nothing before the weight.
      if (run.OSStx != 0) {
        if (run.OSHoseiTime == 0) {
          out.Add(" --", vga::kBlack);
        } else {
          out.Add(StrFormat("%3d", run.OSHoseiTime), vga::kBlack, HoseiBack(run.OSHoseiTime), true);
        }
      } else if (!TaisenCentralRace(run)) {
        const char c = run.OSJyoCD.view().empty() ? ' ' : run.OSJyoCD.view()[0];
        out.Add(c >= 'A' && c <= 'Z' ? SJ(u8" 海") : SJ(u8" 地"), vga::kBlack);
      }
      const bool handicap = (run.OSJoken >> 4) == 1;
      out.Add(KinryoText(run.OSFutan, run.OSMinarai), handicap ? vga::kBlue : vga::kBlack);
      // From 26 up the interval is red, from 10 to 25 green, and up to 9 black.
      const Color weeks = run.OSKankaku > 25  ? vga::kRed
                          : run.OSKankaku > 9 ? vga::kGreen
                                              : vga::kBlack;
      out.Add(" " + StrFormat("(%3d)", run.OSKankaku), weeks);
      return;
    }
    case kTaisenModeCorners: {
      out.Add(TaisenCornersText(run), vga::kMaroon);
      out.Add(" ", vga::kBlack);
      AddPosition(out, run);
      return;
    }
    case kTaisenModeLast3F:
      out.Add(Last3FText(run.OSAgari), vga::kBlack);
      // A jump race ends with its placing; the last-3F rank and the time difference are left out.
      if ((run.OSCourseFlags & kCourseJump) != 0) {
        out.Add(" ", vga::kBlack);
        AddPosition(out, run);
        return;
      }
      if (run.OSAgariRank == 0) {
        out.Add("(--)", vga::kBlack);
      } else {
        AddRanked(out, StrFormat("(%2d)", run.OSAgariRank), run.OSAgariRank);
      }
      // The first to arrive is marked twice: by the flag passed to TimeDiffText and by the yellow
      // fill. Others get no fill, so the 0 passed as their background is not used.
      out.Add(TimeDiffText(run.OSNyusen == 1 ? 1 : 0, run.OSTimeSa), vga::kBlack,
              run.OSNyusen == 1 ? vga::kYellow : 0, run.OSNyusen == 1);
      return;
    case kTaisenModeRunningStyle: {
      out.Add(TaisenRunningStyle(run),
              run.OSNyusen == 0 ? vga::kBlack : StyleColor(StyleIndex(run)));
      out.Gap(4);
      AddPosition(out, run);
      out.Gap(8);
      const bool good =
          IsGoodLast3F(run.OSSyussoTosu, run.OSNyusen, run.OSAgariRank, run.OSTimeSa, run.OSPci);
      // OSPci is held in tenths, so 523 reads "52.3". OSPci3 in TaisenHeaderCell is held in
      // hundredths.
      out.Add(StrFormat("%4.1f", run.OSPci / 10.0), good ? vga::kBlack : vga::kSilver);
      if (good) out.Add("*", vga::kRed);
      return;
    }
    case kTaisenModeNumberNinki:
      out.Add(StrFormat("%2d", StrToIntZ(run.OSUmaban.view())), WakuFontColor(run.OSWakuban),
              WakuColor(run.OSWakuban), true);
      out.Add(StrFormat("%2d", run.OSNinki) + SJ(u8"人 "), vga::kBlack);
      // The placing and its colour come from OSKakutei here, not from MeetingPlacing as in
      // AddPosition.
      out.Add(ChakuMark(run.OSKakutei, run.OSIjyo), vga::kBlack, PlacingBack(run.OSKakutei), true);
      AddMark(out, look, x.mark);
      return;
    default:
      AddPosition(out, run);
      // The bound check protects substr, which throws when the start lies past the end. With
      // rankFrom 2, the first two bytes stay plain and the rest goes to AddRanked, which fills
      // only for ranks 1 to 3.
      if (x.rank >= 1 && x.rankFrom <= x.extra.size()) {
        out.Add(x.extra.substr(0, x.rankFrom), vga::kBlack);
        AddRanked(out, x.extra.substr(x.rankFrom), x.rank);
      } else {
        out.Add(x.extra, vga::kBlack);
      }
      return;
  }
}

}  // namespace

// The character width is not set here and stays at 7 unless the caller changes it.
TaisenLook ReadTaisenLook(bool stripes, bool raceMarkColour, bool odds, int mode, int markSet) {
  TaisenLook look;
  look.stripes = stripes;
  look.raceMarkColour = raceMarkColour;
  look.odds = odds;
  look.mode = mode;
  look.markSet = markSet;
  look.commentFont = ReadCardDrawState().commentFont;
  look.gridBack = GridBgColor(false);
  look.gridAlternate = GridBgColor(true);
  return look;
}

Color TaisenRowColor(const TaisenLook& look, int row) {
  return look.stripes && row % 2 == 0 ? look.gridAlternate : look.gridBack;
}

TaisenRunnerFacts CardRunnerFacts(const O_UD& runner, int position, std::string_view yy,
                                  const TaisenLook& look) {
  TaisenRunnerFacts f;
  f.position = position;
  f.yy = std::string(yy);
  // Must be the same row formula as in TaisenRunnerGridCell: position 1 gives row 4. Otherwise the
  // name and jockey backgrounds would be based on the wrong stripe.
  const Color back = TaisenRowColor(look, position + kTaisenFixedRows - 1);
  f.checkType = CheckHorses().CheckHorseType(runner.OUIndex.UXCode.view());
  f.nameBack = CheckHorseNameBack(runner, back);
  f.jockeyBack = GetCKColor(runner.OUKisi.KCCode, 0, static_cast<int>(back));
  return f;
}

CellPaint TaisenRunnerTitleCell(int row, const std::string& title) {
  CellPaint p;
  p.style.back = vga::kBtnFace;
  if (row == kTaisenFixedRows - 1) p.text = title;
  return p;
}

CellPaint TaisenRunnerCommentCell(int col) {
  CellPaint p;
  p.style.back = col == kTaisenColWaku ? vga::kBtnFace : kTaisenLightYellow;
  if (col == kTaisenColName) p.text = SJ(u8"レースコメント");
  return p;
}

// Starts from the stripe colour, which a column keeps unless its case sets another background.
CellPaint TaisenRunnerGridCell(const TaisenLook& look, const O_UD& r, const TaisenRunnerFacts& f,
                               int col) {
  CellPaint p;
  CellStyle& st = p.style;
  st.back = TaisenRowColor(look, f.position + kTaisenFixedRows - 1);
  const bool scratched = r.OUTorikeshi != 0;
  switch (col) {
    case kTaisenColWaku:
      if (r.OUWakuban == 0) {
        p.text = SJ(u8"仮");
        st.back = kTaisenLightBlue;
      } else {
        p.text = std::string(r.OUBlinker != 0 ? "B" : " ") + std::to_string(r.OUWakuban);
        st.back = WakuColor(r.OUWakuban);
        st.text = WakuFontColor(r.OUWakuban);
      }
      break;
    case kTaisenColUmaban:
      p.text = HorseNumberPiece(f.position);
      break;
    case kTaisenColMark:
      p.text = r.OUUmaMark[static_cast<size_t>(std::clamp(look.markSet, 1, 8) - 1)].str();
      st.text = TextColorOfKind(look.markSet);
      break;
    case kTaisenColName: {
      // One character always precedes the name, a blank if there is no mark, so index 1 below is
      // the first character of the name. A digit there turns the text red unless the runner is
      // scratched.
      p.text = std::string(1, r.OUMark == '\0' ? ' ' : r.OUMark) + RunnerNameText(r);
      // The 20 bytes include the leading mark. With odds shown the column is narrower, so the font
      // changes whatever the length.
      if (p.text.size() >= 20 || look.odds) st.font = CellFont::kUiGothic;
      const bool digit = p.text.size() > 1 && p.text[1] >= '0' && p.text[1] <= '9';
      st.text = scratched ? vga::kSilver : digit ? vga::kRed : vga::kMaroon;
      st.back = f.nameBack;
      break;
    }
    case kTaisenColCheck:
      if (f.checkType >= 0) {
        // A small rounded box in the type's colours holding its title.
        CellPiece box;
        box.left = 1;
        box.right = -2;
        box.top = 2;
        box.fill = true;
        box.rounded = true;
        box.back = CheckHorseList::CheckHorseTypeColor(f.checkType);
        p.pieces.push_back(box);
        CellPiece title;
        title.left = 2;
        title.top = 2;
        title.text = CheckHorseList::CheckHorseTypeName(f.checkType);
        title.textColor = CheckHorseList::CheckHorseTypeFontColor(f.checkType);
        p.pieces.push_back(title);
      }
      break;
    case kTaisenColSexAge:
      // The age is taken for the year of the card race, not for today.
      p.text = SexAgeText(r.OUSex, UmaAgeAtYear(r.OUIndex.UXCode.view(), f.yy));
      st.text = SexFontColor(r.OUSex);
      break;
    case kTaisenColJockey: {
      const std::string name = r.OUKisi.KCName.str();
      // With neither a code nor a name the cell stays empty, without a "*" or a colour of its own.
      if (r.OUKisi.KCCode <= 0 && TrimBlanks(name).empty()) break;
      // "*" when the jockey is not the one of the horse's latest run.
      const OS_UD* latest = r.OURuns.empty() ? nullptr : &r.OURuns.front();
      // The comparison needs a decoded horse record and a latest run with a status of 240 or less.
      // Failing that, a blank takes the place of the "*", so the names still line up.
      const bool changed = latest != nullptr && latest->OSStatus <= 240 && r.OUDecoded != 0 &&
                           latest->OSKisi.KCCode != r.OUKisi.KCCode;
      p.text = (changed ? "*" : " ") + name;
      st.text = ShozokuColor(r.OUKisi.KCArea);
      st.back = f.jockeyBack;
      break;
    }
    case kTaisenColKinryo:
      p.text = KinryoText(r.OUFutan, r.OUMinarai);
      break;
    case kTaisenColOdds:
      if (scratched) {
        p.text = SJ(u8"取消し");
        st.text = vga::kRed;
        break;
      }
      p.text = StrFormat("%5.1f", r.OUTanOdds);
      if (r.OUNinki > 0) p.text += " " + CircledNum(r.OUNinki);
      // Capping at 255 keeps a larger rank from wrapping in the cast and landing on 1 to 3.
      st.back = Top3Color(static_cast<uint8_t>(std::min<int>(r.OUNinki, 255)), st.back, 0);
      // Outside the first three favourites the odds decide the text: 10.0 is maroon, 9.9 blue.
      if (r.OUNinki < 1 || r.OUNinki > 3) st.text = r.OUTanOdds >= 10 ? vga::kMaroon : vga::kBlue;
      break;
    default:
      break;
  }
  return p;
}

CellPaint TaisenHeaderCell(const TaisenLook& look, int row, const OS_UD& run, std::string_view mark,
                           int cardDay) {
  CellPaint p;
  p.style.back = look.gridBack;
  if (!HoldsRun(run)) return p;
  p.style.back = kHeaderGreen;
  const std::string text = TaisenHeaderText(row, look.mode, run, cardDay);
  const RaceMarkPanel m = RaceMarkPanelOfMark(mark, 1);
  if (row < kTaisenFixedRows - 1) {
    p.text = text;
    if (row == kTaisenRowRaceName) {
      p.style.text = vga::kBlue;
      // The switch governs only the colours of the race name; the mark's caption in the last
      // header row appears either way.
      if (look.raceMarkColour && m.marked) {
        p.style.back = m.back;
        p.style.text = m.text;
      }
    }
    if (row == kTaisenRowCourse) p.style.text = vga::kMaroon;
    return p;
  }
  p.style.draw = CellDraw::kNone;
  Pieces out(p, look.charWidth);
  // OSPci3 / 100 gives the value for the colour, so 5230 becomes 52.3. An empty text gets no
  // colour.
  const bool pci = look.mode == 4 && !text.empty();
  out.Add(text, vga::kBlack, pci ? PciColor(kHeaderGreen, run.OSPci3 / 100.0f) : 0, pci);
  if (m.marked) {
    out.Gap(2);
    out.Add(m.caption, m.text, m.back, true);
  }
  return p;
}

CellPaint TaisenCommentRowCell(const std::string& comment) {
  CellPaint p;
  p.style.back = kTaisenLightYellow;
  p.text = comment;
  if (!comment.empty()) p.style.font = CellFont::kUiGothic;
  return p;
}

CellPaint TaisenMeetingCell(const TaisenLook& look, int row, const OS_UD* run,
                            const TaisenCellExtras& x) {
  CellPaint p;
  p.style.back = TaisenRowColor(look, row);
  // A runner without a run in this race keeps the plain stripe, so this must come before the
  // comment modes set their green, which shows even for an empty comment.
  if (run == nullptr || !HoldsRun(*run)) return p;
  if (look.mode >= 6 && look.mode <= 9) {
    // Comments are drawn as they are, clipped to the cell.
    p.style.back = kTaisenLightGreen;
    p.text = x.comment;
    if (look.commentFont && !x.comment.empty()) p.style.font = CellFont::kUiGothic;
    return p;
  }
  p.style.draw = CellDraw::kNone;
  Pieces out(p, look.charWidth);
  ModePieces(out, look, *run, x);
  return p;
}

}  // namespace zelq
