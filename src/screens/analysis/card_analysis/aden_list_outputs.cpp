/*
 * Turns the runners of a card analysis into fixed-width text, an HTML table, CSV or a list of win
 * and place bets, and writes the result to a file the user names. The click functions check for
 * rows, ask for the name, have the whole output built as one string and write it last. The list
 * builders walk the rows from 1 and map them with RowToRunner, so output follows the grid. A kind
 * number picks the columns, with 100 added for HTML. The virtual-owner functions instead find
 * runners through a list of names, changing the analysis's marks as they go.
 */
#include "screens/analysis/card_analysis/aden_list_outputs.h"

#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_name_list.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/horse/search/suma_name_list.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// The line end is spelled out as CR LF, and the builders end their lines through this function.
void AloLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

std::string AloRule() { return std::string(78, '-'); }

// The age is worked out for the year of the card, so an old card shows the age the horse had then.
int AloAge(const CardAnalysis& a, const TADen& d) {
  return UmaAgeAtYear(d.Uma.UXCode.view(), a.YearYY);
}
int AloRaceNo(const TADen& d) { return StrToIntZ(d.RaceNo); }

std::string AloCheckComment(const TADen& d) {
  return CheckHorses().GetCheckHorseComment(CheckHorses().FindCheckHorse(d.Uma.UXCode.view()));
}

// The comment of text kinds 8 to 13 (comment kinds 2 to 7), and of kind 4
// the check horse's.
std::string AloComment(const CardAnalysis& a, const TADen& d, int kind) {
  if (kind == 4) return AloCheckComment(d);
  return a.GetCommentText(kind - 6, AdenRunnerIndex(a, d));
}

// Both the text header and the HTML titles fall back on this; a kind with no title here gets an
// empty heading.
std::string AloKindTitle(int kind) {
  switch (kind) {
    case kAdenListCheckTypes:
      return SJ(u8"チェック馬コメント");
    case kAdenListHorseComment:
      return SJ(u8"馬コメント");
    case kAdenListYosoComment:
      return SJ(u8"予想コメント");
    case kAdenListKekkaComment:
      return SJ(u8"結果コメント");
    case kAdenListZenKekkaComment:
      return SJ(u8"前走・結果コメント");
    case kAdenListZenKolComment:
      return SJ(u8"前走・KOLコメント");
    case kAdenListZenKolMemo:
      return SJ(u8"前走・KOL次走へのメモ");
    default:
      return {};
  }
}

// Eight blanks hold the place when there is no jockey code. The %-4s pads a short name but does
// not cut a long one.
std::string AloJockey(const TADen& d) {
  if (d.Kisi.KCCode <= 0) return std::string(8, ' ');
  return StrFormat("%-4s", std::string(d.Kisi.KCName.view()).c_str());
}
// Futan is in tenths: 555 gives " 55.5 ".
std::string AloWeight(const TADen& d) { return StrFormat(" %4.1f ", d.Futan / 10.0); }
std::string AloPop(const TADen& d) { return d.WinPop == 0 ? "  " : StrFormat("%2d", d.WinPop); }
// Also in tenths: 123 gives "  12.3 ", seven characters like the blanks for a runner without odds.
std::string AloOdds(const TADen& d) {
  return d.WinOdds <= 0 ? std::string(7, ' ') : StrFormat("%6.1f ", d.WinOdds / 10.0);
}
// The finishing order's word, empty for an order that is a number.
std::string AloOrderWord(int order) {
  switch (order) {
    case kAdenOrderOutside:
      return SJ(u8"着外");
    case kAdenOrderStopped:
      return SJ(u8"中止");
    case kAdenOrderDisqualified:
      return SJ(u8"失格");
    case kAdenOrderScratched:
      return SJ(u8"取消");
    default:
      return {};
  }
}
// Order 0 means no result yet and leaves four blanks, as wide as a two-character word in
// Shift-JIS, so the payouts after it stay in line.
std::string AloFinish(const TADen& d) {
  if (d.Order == 0) return std::string(4, ' ');
  const std::string word = AloOrderWord(d.Order);
  return word.empty() ? ZenkakuNum2(d.Order) + SJ(u8"着") : word;
}

// The mark sets besides the first that the lists carry.
bool AloMarkSetShown(int set, const AdenListOptions& o) {
  // The header and the runner lines both ask here for sets 2 to 8, which keeps titles and marks in
  // the same columns.
  return !o.onlyMark1 && UmaMarkSetInUse(set);
}

// The opening shared by the text layouts. The titles in AdenTextHeader are spaced for these
// widths, such as the race name padded to 12.
std::string AloRacePart(const TADen& d) {
  return PlaceName(StrToIntZ(d.Place)) + std::string(1, d.Nichi) + StrFormat(" %2d", AloRaceNo(d)) +
         StrFormat(" %-12s ", d.RaceName.c_str()) + std::string(SurfaceLetter(d.Course));
}

// "</TD><TD>", and the cell ends opening a right-aligned or centred cell.
const std::string& AloN() {
  static const std::string n = "</TD><TD>";
  return n;
}

// Areas other than 1 and 2, 0 included, come out red.
std::string AloAffiliationTag(int area) {
  if (area == 1) return "<FONT COLOR=\"black\">";
  if (area == 2) return "<FONT COLOR=\"blue\">";
  return "<FONT COLOR=\"red\">";
}

// The mask keeps the surface bits, so other bits in the course code do not affect the colour.
std::string AloCourseTag(int course) {
  switch (course & 3) {
    case kCourseTurf:
      return "<FONT COLOR=\"blue\">";
    case kCourseDirt:
      return "<FONT COLOR=\"black\">";
    default:
      return "<FONT COLOR=\"green\">";
  }
}

// The cells are chained: a piece closes the cell before it and opens its own, and the return
// closes the last one. A missing value must therefore still add an empty cell, or the cells after
// it would move one column to the left.
std::string AloHtmlRow(const CardAnalysis& a, const TADen& d, int kind) {
  const HtmlCellTags& t = HtmlTags();
  const std::string& n = AloN();
  std::string row = "<TR><TD>" + HtmlEscape(PlaceName(StrToIntZ(d.Place))) +
                    StrFormat("%d", CodeCharToInt(d.Nichi));
  row += t.HtmlNextTdRight + "<FONT COLOR=\"blue\">" + StrFormat("%d", AloRaceNo(d)) + "</FONT>";
  row += n + "<FONT COLOR=\"maroon\">" + HtmlEscape(d.RaceName) + "</FONT>";
  row += n + AloCourseTag(d.Course) + std::string(SurfaceLetter(d.Course)) +
         StrFormat("%4d", d.Distance) + "</FONT>";
  row += t.HtmlNextTdRight + "<FONT COLOR=\"black\">" + StrFormat("%d", d.Umaban) + "</FONT>";
  row += n + "<FONT COLOR=\"maroon\">" +
         HtmlEscape(std::string(1, d.Uma.UXMark) + std::string(d.Uma.UXName.view()) + d.NameTail) +
         "</FONT>";
  row += n + SexAgeText(d.Sex, AloAge(a, d));
  // Without a jockey the bare cell change is returned, which leaves the cell empty but in its
  // place.
  auto jockey = [&] {
    if (d.Kisi.KCCode <= 0) return n;
    return n + AloAffiliationTag(d.Kisi.KCArea) + HtmlEscape(TrimBlanks(d.Kisi.KCName.view())) +
           "</FONT>";
  };
  auto weight = [&] { return t.HtmlNextTdCenter + StrFormat("%4.1f", d.Futan / 10.0); };
  // The tag is left open so that a BGCOLOR can still be added before the ">".
  const std::string right = "</TD><TD" + t.HtmlRightAttr;
  auto results = [&] {
    std::string s;
    if (d.WinPop == 0) {
      s += n;
    } else {
      // No colour for this popularity just closes the tag; otherwise the background goes in first.
      const std::string_view back = Top3HtmlColor(d.WinPop, "");
      s += right + (back.empty() ? std::string(">") : " BGCOLOR=\"" + std::string(back) + "\">") +
           StrFormat("%d", d.WinPop);
    }
    s += d.WinOdds < 1 ? n : t.HtmlNextTdRight + StrFormat("%6.1f ", d.WinOdds / 10.0);
    const std::string word = AloOrderWord(d.Order);
    if (d.Order == 0) {
      s += n;
    } else if (!word.empty()) {
      s += t.HtmlNextTdRight + word;
    } else {
      // Index 0 is the colour for places past the third: order 2 gives "aqua" and order 7 "white".
      static constexpr const char* kBacks[] = {"white", "yellow", "aqua", "lime"};
      s += right + " BGCOLOR=\"" + kBacks[d.Order <= 3 ? d.Order : 0] + "\">" +
           ZenkakuNum2(d.Order) + SJ(u8"着");
    }
    return s;
  };
  auto owner = [&] { return n + HtmlEscape(FitUmaName18(d.Owner)); };
  switch (kind) {
    case kAdenListJockeyOwner:
      row += jockey() + weight() + owner();
      break;
    case kAdenListJockeyTrainer:
      row += jockey() + weight() + n + AloAffiliationTag(d.Chok.KCArea) +
             std::string(ShozokuMark(d.Chok.KCArea)) +
             HtmlEscape(TrimBlanks(d.Chok.KCName.view())) + "</FONT>";
      break;
    case kAdenListOddsResults:
      row += results();
      // Win comes before place, as in the titles. With the three cells of results() this makes the
      // five that AloHtmlTitles announces, a payout below 1 leaving its cell empty.
      for (const int pay : {d.PayWin, d.PayPlace}) {
        row += pay < 1 ? n : t.HtmlNextTdRight + StrFormat("%d", pay);
      }
      break;
    case kAdenListResultsOwner:
      row += results() + owner();
      break;
    case kAdenListMarks:
      // The table has a single mark column, the first set, and does not depend on the mark options
      // of the text list.
      row += n + HtmlEscape(TrimBlanks(d.UmaMark[0]));
      break;
    default:
      // A kind without a case of its own is taken as a comment kind.
      row += n + HtmlEscapeLines(AloComment(a, d, kind));
      break;
  }
  return row + "</TD></TR>";
}

// The strings hold just the inner tag changes; AdenHtmlList supplies the first <TH> and the last
// </TH>. The number of titles has to match the cells AloHtmlRow adds for the same kind.
std::string AloHtmlTitles(int kind) {
  switch (kind) {
    case kAdenListJockeyOwner:
      return SJ(u8"騎手</TH><TH>斤量</TH><TH>馬主");
    case kAdenListOddsResults:
      return SJ(u8"人</TH><TH>オッズ</TH><TH>着順</TH><TH>単勝</TH><TH>複勝");
    case kAdenListJockeyTrainer:
      return SJ(u8"騎手</TH><TH>斤量</TH><TH>調教師");
    case kAdenListResultsOwner:
      return SJ(u8"人</TH><TH>オッズ</TH><TH>着順</TH><TH>馬主");
    case kAdenListMarks:
      return SJ(u8"印");
    default:
      return AloKindTitle(kind);
  }
}

}  // namespace

// The remaining options, such as onlyMark1 and resultText, keep their defaults and are for the
// caller to fill in.
AdenListOptions AdenListOptionsFromSettings() {
  AdenListOptions o;
  o.csvTitle = AdenWindowFlag().IsOn(12);
  o.csvNewId = AdenWindowFlag().IsOn(9);
  return o;
}

// Kind 6 has a line of its own, with horse number and marks but no sex and age; the other kinds
// share one opening and add their columns to it. The widths are repeated as spacing in
// AdenTextHeader, so a change here needs one there.
std::string AdenTextLine(const CardAnalysis& a, const TADen& d, int kind,
                         const AdenListOptions& o) {
  if (kind == 6) {
    std::string s = AloRacePart(d) + StrFormat("%4d ", d.Distance) + StrFormat("%2d ", d.Umaban) +
                    std::string(1, d.Uma.UXMark) +
                    StrFormat("%-18s ", std::string(d.Uma.UXName.view()).c_str()) +
                    StrFormat("%-2s", d.UmaMark[0].c_str());
    for (int set = 2; set <= 8; ++set) {
      if (AloMarkSetShown(set, o)) {
        // UmaMark counts from 0, so set 2 is UmaMark[1]; UmaMark[0] is already in the line.
        s += StrFormat(" %-2s", d.UmaMark[static_cast<size_t>(set - 1)].c_str());
      }
    }
    return s;
  }
  std::string s = AloRacePart(d) + StrFormat("%4d", d.Distance) + std::string(1, d.Uma.UXMark) +
                  StrFormat("%-18s", std::string(d.Uma.UXName.view()).c_str()) +
                  SexAgeText(d.Sex, AloAge(a, d));
  switch (kind) {
    case kAdenListJockeyOwner:
      return s + AloJockey(d) + AloWeight(d) + LeftBytes(d.Owner, 12);
    case kAdenListOddsResults:
      // A missing win payout still takes six blanks because the place payout follows it; a missing
      // place payout ends the line and needs none.
      return s + AloPop(d) + AloOdds(d) + AloFinish(d) +
             (d.PayWin == 0 ? std::string(6, ' ') : StrFormat("%6d", d.PayWin)) +
             (d.PayPlace == 0 ? std::string() : StrFormat("%5d", d.PayPlace));
    case kAdenListJockeyTrainer:
      return s + AloJockey(d) + AloWeight(d) + std::string(ShozokuMark(d.Chok.KCArea)) +
             std::string(d.Chok.KCName.view());
    case kAdenListResultsOwner:
      return s + AloPop(d) + AloOdds(d) + AloFinish(d) + " " + LeftBytes(d.Owner, 12);
    default:
      return s + AloComment(a, d, kind);
  }
}

// The branches follow those of AdenTextLine, kind 6 first, so that a list gets the titles of its
// own columns.
std::string AdenTextHeader(const CardAnalysis& a, int kind, const AdenListOptions& o) {
  std::string out;
  AloLine(out, Date6ToJpText(a.LoadDate) + SJ(u8" 【出走馬一覧】 ") + a.SelTitle);
  AloLine(out, AloRule());
  std::string head;
  if (kind == 6) {
    head = SJ(u8"場所  Ｒ レース名       距離 番  馬名               印");
    for (int set = 2; set <= 8; ++set) {
      // Three characters per set, the same as a mark takes in the runner lines.
      if (AloMarkSetShown(set, o)) head += StrFormat(" %-2s", MarkSymbolText(set).c_str());
    }
  } else {
    head = SJ(u8"場所  Ｒ レース名       距離 馬名              性齢 ");
    switch (kind) {
      case kAdenListJockeyOwner:
        head += SJ(u8"騎手     斤量 馬主");
        break;
      case kAdenListOddsResults:
        head += SJ(u8"人オッズ 着順  単勝 複勝");
        break;
      case kAdenListJockeyTrainer:
        head += SJ(u8"騎手     斤量     調教師");
        break;
      case kAdenListResultsOwner:
        head += SJ(u8"人オッズ 着順 馬主");
        break;
      default:
        head += AloKindTitle(kind);
        break;
    }
  }
  AloLine(out, head);
  AloLine(out, AloRule());
  return out;
}

// Nothing is added up here: resultText comes ready from the caller, and kinds 1 and 3 print it.
std::string AdenTextFooter(int kind, const AdenListOptions& o) {
  std::string out;
  AloLine(out, AloRule());
  if (kind == 1 || kind == 3) AloLine(out, SJ(u8"集計") + o.resultText);
  return out;
}

std::string AdenTextList(const CardAnalysis& a, int kind, const AdenListOptions& o) {
  std::string out = AdenTextHeader(a, kind, o);
  for (int r = 1; r <= a.RowCount(); ++r) {
    const int at = a.RowToRunner(r);
    // A row without a runner maps to a negative number, which must not be used as an index.
    if (at < 0) continue;
    const std::string line = AdenTextLine(a, a.Runners[static_cast<size_t>(at)], kind, o);
    if (!line.empty()) AloLine(out, line);
  }
  out += AdenTextFooter(kind, o);
  AloLine(out, "");
  return out;
}

// The kind is the plain one, with the 100 that asks for HTML already taken off.
std::string AdenHtmlList(const CardAnalysis& a, int kind, const AdenListOptions& o) {
  const std::string title = Date6ToJpText(a.LoadDate) + SJ(u8"　【出走馬一覧】　") + a.SelTitle;
  std::string out;
  AloLine(out, HtmlHeader(title));
  AloLine(out, SJ(u8"<TT><H4>◆") + HtmlEscape(title) + SJ(u8"◆") + "</H4>" + HtmlTableTag() +
                   "<TR BGCOLOR=\"silver\">");
  // These seven titles match the seven cells AloHtmlRow writes before those of the kind; the last
  // <TH> is left open for AloHtmlTitles.
  AloLine(out, SJ(u8"<TH>場所</TH><TH>Ｒ</TH><TH>レース名</TH><TH>　距離　</TH><TH>番</TH>"
                  u8"<TH>馬名</TH><TH>性齢</TH><TH>") +
                   AloHtmlTitles(kind) + "</TH></TR>");
  for (int r = 1; r <= a.RowCount(); ++r) {
    const int at = a.RowToRunner(r);
    if (at >= 0) AloLine(out, AloHtmlRow(a, a.Runners[static_cast<size_t>(at)], kind));
  }
  AloLine(out, "</TABLE>");
  if (kind == 1) AloLine(out, SJ(u8"<H3>●集計●　") + HtmlEscape(o.resultText) + "</H3>");
  AloLine(out, "<HR></TT>" + HtmlFooter());
  return out;
}

// The 33 titles stand in the order of the fields in AdenCsvLine; a field added there needs its
// title at the same place here.
std::string AdenCsvTitleLine() {
  return SJ(
      u8"年月日,場所,競走番号,馬番号,レース名,芝・ダ,距離,馬名,性別,年齢,騎手名,斤量,調教師名,"
      u8"所属,馬主名,生産者名,種牡馬名,母名,血統登録番号,日次,母父名,毛色,枠番号,前走との間隔,"
      u8"前走人気,前走着順,頭数,本賞金,収得賞金,本日人気,本日オッズ,本日着順,レースID");
}

std::string AdenCsvLine(const CardAnalysis& a, const TADen& d, const AdenListOptions& o) {
  // A person without a code gives an empty field, which still gets its comma and keeps the later
  // fields in place.
  auto person = [](const KCRecord& r) {
    return r.KCCode <= 0 ? std::string() : StripSpacesIfOpt(r.KCName.view(), 8);
  };
  // Quoting is the last step, so cutting the name to length cannot take off the closing quote.
  auto party = [](const std::string& name) {
    return QuoteCsvField(FitUmaName18(ZenkakuFieldText(name, 70)));
  };
  auto pedigree = [](const std::string& name) {
    return QuoteCsvField(TrimBlanks(ZenkakuToHankakuN(name, 36)));
  };
  // The affiliation mark's middle character: "(美)" gives "美".
  const std::string_view mark = ShozokuMark(d.Chok.KCArea);
  // In Shift-JIS "(美)" is four bytes, so substr(1, 2) leaves the one double-byte character. A mark
  // shorter than four bytes gives an empty field.
  const std::string area(mark.size() >= 4 ? mark.substr(1, mark.size() - 2) : std::string_view());
  // Surface values 2 and 3 are jump races, for which the prize field below takes ShutokuJump
  // instead of ShutokuFlat.
  const bool jump = (d.Course & 3) == 2 || (d.Course & 3) == 3;
  // The horse number goes on in two digits, "07" for horse 7, and has to be there before the
  // conversion to the new id.
  std::string runnerKey = AdenRaceKey(a, d) + StrFormat("%2.2d", d.Umaban);
  if (o.csvNewId) runnerKey = RaceKeyToRaceId(runnerKey, d.MonthDay);
  const std::vector<std::string> f = {
      a.YearYY + d.MonthDay,
      PlaceName(StrToIntZ(d.Place)),
      StrFormat("%d", AloRaceNo(d)),
      StrFormat("%2d", d.Umaban),
      QuoteCsvField(d.RaceName),
      std::string(SurfaceLetter(d.Course)),
      StrFormat("%4d", d.Distance),
      QuoteCsvField(StripSpacesIfOpt(d.Uma.UXName.view(), 18) + d.NameTail),
      std::string(SexName(d.Sex)),
      StrFormat("%d", AloAge(a, d)),
      person(d.Kisi),
      StrFormat("%4.1f", d.Futan / 10.0),
      person(d.Chok),
      area,
      party(d.Owner),
      party(d.Breeder),
      pedigree(d.Father),
      pedigree(d.Mother),
      UmaIdForCsv(d.Uma.UXCode.view()),
      StrFormat("%d", CodeCharToInt(d.Nichi)),
      pedigree(d.MotherFather),
      std::string(CoatColorName(d.Keiro)),
      StrFormat("%1d", d.Waku),
      StrFormat("%d", d.Interval),
      StrFormat("%d", d.PrevPop),
      StrFormat("%d", d.PrevOrder),
      StrFormat("%d", d.Entries),
      StrFormat("%6d", d.Honsho),
      StrFormat("%6d", jump ? d.ShutokuJump : d.ShutokuFlat),
      StrFormat("%2d", d.WinPop),
      StrFormat("%6.1f", d.WinOdds / 10.0),
      StrFormat("%d", d.Order),
      RaceIdForCsv(runnerKey),
  };
  return JoinCsvFields(f, ",");
}

// With no rows the result is the title line alone, or an empty string when csvTitle is off.
std::string AdenCsvList(const CardAnalysis& a, const AdenListOptions& o) {
  std::string out;
  if (o.csvTitle) AloLine(out, AdenCsvTitleLine());
  for (int r = 1; r <= a.RowCount(); ++r) {
    const int at = a.RowToRunner(r);
    if (at >= 0) AloLine(out, AdenCsvLine(a, a.Runners[static_cast<size_t>(at)], o));
  }
  return out;
}

// In flags, 1 asks for win bets and 2 for place bets; 3 writes both lines for a runner, and with
// neither set only the meeting headings come out.
std::string AdenTanFukuBets(const CardAnalysis& a, int flags) {
  std::string out;
  std::string meeting;
  for (int r = 1; r <= a.RowCount(); ++r) {
    const int at = a.RowToRunner(r);
    if (at < 0) continue;
    const TADen& d = a.Runners[static_cast<size_t>(at)];
    // A runner with no bracket number gets no bet line.
    if (d.Waku == 0) continue;
    const std::string key = d.Place + a.YearYY + d.Kai + d.Nichi;
    // The key is compared with that of the last runner used, so rows not grouped by meeting repeat
    // the heading each time the meeting changes.
    if (key != meeting) {
      meeting = key;
      AloLine(out, "");
      // MonthDay is read as one number: 1225 splits into 12 and 25.
      const int md = StrToIntZ(d.MonthDay);
      AloLine(out,
              StrFormat(SJ(u8"%2d月 %2d日 ").c_str(), md / 100, md % 100) + RaceKeyText(key, 2));
    }
    const std::string race = StrFormat("%2dR    ", AloRaceNo(d));
    if ((flags & 1) != 0) AloLine(out, race + StrFormat(SJ(u8"単勝     %2d").c_str(), d.Umaban));
    if ((flags & 2) != 0) AloLine(out, race + StrFormat(SJ(u8"複勝     %2d").c_str(), d.Umaban));
  }
  AloLine(out, "");
  return out;
}

namespace {

// The bytes into the file named (asked about when it exists).
bool AloWrite(const std::string& name, const std::string& bytes) {
  if (name.empty()) return false;
  OutputTextFile file;
  // When the file is not opened, nothing is written and the caller gets false.
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(bytes);
  // Success is what closing the file reports, not merely that the bytes were handed over.
  return file.Close();
}

// The click functions ask this before opening the file chooser, so with nothing to list the user
// sees the message and is not asked for a name.
bool AloHasRows(const CardAnalysis& a) {
  if (a.RowCount() > 0) return true;
  Vlm().messenger().Show(SJ(u8"データがありません"));
  return false;
}

}  // namespace

// The file chooser follows from the kind as well: 104 asks for an HTML file and builds the list of
// kind 4, while 4 asks for a text file. False covers no rows, no name and a failed write alike.
bool AdenTextOutClick(const CardAnalysis& a, int kind, const AdenListOptions& o) {
  if (!AloHasRows(a)) return false;
  if (kind >= 100) {
    const std::string name = SelectHtmlOutputFile(SJ(u8"出馬表分析HTML出力ファイル名の指定"), {});
    return !name.empty() && AloWrite(name, AdenHtmlList(a, kind - 100, o));
  }
  const std::string name =
      SelectTextOutputFile(SJ(u8"出馬表分析整形テキスト出力ファイル名の指定"), {});
  return !name.empty() && AloWrite(name, AdenTextList(a, kind, o));
}

bool AdenCsvOutClick(const CardAnalysis& a, const AdenListOptions& o) {
  if (!AloHasRows(a)) return false;
  const std::string name = SelectCsvOutputFile(SJ(u8"出馬表分析CSV形式出力ﾌｧｲﾙ名の指定"), {});
  return !name.empty() && AloWrite(name, AdenCsvList(a, o));
}

// The flags go on unchanged to AdenTanFukuBets and decide which bets are written.
bool AdenOutKaimeClick(const CardAnalysis& a, int flags) {
  if (!AloHasRows(a)) return false;
  const std::string name = SelectTextOutputFile(SJ(u8"買い目出力ファイル名の指定"), {});
  return !name.empty() && AloWrite(name, AdenTanFukuBets(a, flags));
}

// Gives a kind that AdenTextOutClick can take: 1, 2 or 4 for text, 101, 102 or 104 for HTML. A
// result of -1 means the kind is none of the three check-type lists, so callers have to test for
// it.
int AdenCheckTypeLayout(int kind) {
  const bool html = kind >= 100;
  switch (kind % 100) {
    case kAdenListCheckTypes:
      return html ? 102 : 2;
    case kAdenListCheckTypesResults:
      return html ? 101 : 1;
    case kAdenListCheckTypesComments:
      return html ? 104 : 4;
    default:
      return -1;
  }
}

// Going through the flags instead of the runners gives each type once and in ascending order,
// however many horses share it. Types outside 0 to 35 are ignored.
std::vector<int> AdenCheckTypesOfRunners(const CardAnalysis& a) {
  std::array<bool, 36> seen{};
  for (const TADen& d : a.Runners) {
    const int type = CheckHorses().CheckHorseType(d.Uma.UXCode.view());
    if (type >= 0 && type < 36) seen[static_cast<size_t>(type)] = true;
  }
  std::vector<int> types;
  for (int t = 0; t < 36; ++t) {
    if (seen[static_cast<size_t>(t)]) types.push_back(t);
  }
  return types;
}

std::vector<std::string> AdenVirtualOwnerLines(CardAnalysis& a,
                                               const std::vector<std::string>& list, int kind,
                                               const AdenListOptions& o) {
  // Marks from before are cleared first, so those left afterwards come from this list.
  ClearMarks(a);
  std::vector<std::string> lines;
  int taken = 0;
  for (const std::string& line : list) {
    const std::string_view trimmed = TrimBlanks(line);
    // The trimmed text serves only to skip blank lines and those starting with ';'. The search
    // below reads the untrimmed line, because start and length are used as offsets into it.
    if (trimmed.empty() || trimmed.front() == ';') continue;
    size_t pos = 0, start = 0, length = 0;
    std::string_view name;
    while (NextKatakanaRun(line, pos, &start, &length)) {
      // The first katakana run of 4 to 18 bytes is taken as the name, which in Shift-JIS is two to
      // nine full-width characters; shorter or longer runs are passed over.
      if (length >= 4 && length <= 18) {
        name = std::string_view(line).substr(start, length);
        break;
      }
    }
    if (name.empty()) continue;
    // The owner is looked for behind the name, so start and length must still be those of the run
    // accepted above.
    const std::string owner = NameListOwner(line, start + length);
    // One name can match several runners. The search goes on just after the last hit and stops at
    // a negative index.
    for (int at = MarkNextByName(a, name, owner, 0); at >= 0;
         at = MarkNextByName(a, name, owner, at + 1)) {
      const TADen& d = a.Runners[static_cast<size_t>(at)];
      const std::string text = kind < 0 ? AdenCsvLine(a, d, o) : AdenTextLine(a, d, kind, o);
      // The front is a sort key of seven characters: place, day, race number and horse number,
      // such as "05311 7" for place 05, day 3, race 11, horse 7. Place and race number must come
      // to two characters each, because the key is later cut off by length.
      lines.push_back(d.Place + d.Nichi + d.RaceNo + StrFormat("%2d", d.Umaban) + text);
      // Past 1,000 runners a name yields its first runner only.
      if (++taken > 1000) break;
    }
  }
  // Sorting brings the runners into card order, whatever the order of names in the list. The key
  // must still be on the lines here.
  std::stable_sort(lines.begin(), lines.end(), TextLessCI());
  for (std::string& line : lines) line.erase(0, 7);
  return lines;
}

// Takes the lines of AdenVirtualOwnerLines and needs the same kind. A negative kind stands for CSV
// and gets the bare lines, without header, footer or title line.
std::string AdenVirtualOwnerText(const CardAnalysis& a, const std::vector<std::string>& lines,
                                 int kind, const AdenListOptions& o) {
  std::string out;
  if (kind >= 0) out = AdenTextHeader(a, kind, o);
  for (const std::string& line : lines) AloLine(out, line);
  if (kind >= 0) {
    out += AdenTextFooter(kind, o);
    AloLine(out, "");
  }
  return out;
}

}  // namespace zelq
