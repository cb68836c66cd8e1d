// The horse data area of the screen-image output (plain and table form) and
// the card comments under it. Data texts are escaped where the markup takes
// them; the markup itself is written as it stands.
#include <span>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/place_tallies.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// Writes the horse's data block either as plain lines with font tags or as an HTML table, and the
// forecast and result comments of a card below it. Both forms read the same horse record and share
// the helpers for age, card date and whether the jockey is shown, so those details agree between
// them. Rows are written to the file as they are built, so the order of the WriteLine calls is the
// order on the page, and the table form must reach its last line to close the table it opened.
std::string ImgGrey(std::string_view label) { return "<FONT COLOR=\"gray\">" + std::string(label) + "</FONT>"; }
// Escapes its value, unlike ImgGrey and ImgLabel, which insert their text as it is and suit fixed
// labels only. Text that already contains tags must not pass through here, or the tags would be
// shown.
std::string ImgMaroon(std::string_view value) {
  return "<FONT COLOR=\"maroon\">" + HtmlEscape(value) + "</FONT>";
}
// Colours keep red in the low byte, while HTML wants it first, so 0x00FFFF is swapped to #ffff00.
// The result brings its own quotation marks; callers write COLOR= without any.
std::string ImgColour(Color c) { return StrFormat("\"#%6.6x\"", RgbSwap(c)); }

std::string ImgCounts(const O_UD& h, DosuGroup group) {
  // The tallies are one flat byte array with four bytes per group, so group 2 is bytes 8 to 11.
  // The group must lie inside the array, as subspan does not check it.
  return JoinBytesDash(std::span<const uint8_t>(h.OUDosu).subspan(static_cast<size_t>(group) * 4, 4), 4, 2);
}

// Dividing by 10 turns the stored prize into units of 10,000 yen and drops the rest. 12345 becomes
// 1234, padded to six characters here but not in the table form; anything below 10 shows as 0 yen.
std::string ImgPlainPrize(int p) { return p / 10 >= 1 ? StrFormat("%6d", p / 10) + SJ(u8"万円") : SJ(u8"0円"); }
std::string ImgTablePrize(int p) { return p / 10 >= 1 ? StrFormat("%1d", p / 10) + SJ(u8"万円") : SJ(u8"0円"); }

std::string ImgLabel(std::string_view text) {
  return "<TH" + HtmlTags().HtmlNowrapAttr + "><FONT SIZE=\"-1\">" + std::string(text) + "</TH>";
}

// The name comes back unescaped, so callers have to escape it before putting it into markup.
std::string ImgName(const O_UD& h) {
  return StripSpaces(h.OUIndex.UXName.view(), 18) + std::string(TrimBlanks(h.OUBamei2.view()));
}

}  // namespace

std::string UmaDataScreen::ImageCardDate8() const {
  // The card's date has six digits and the century is put in front, 240512 becoming 20240512.
  // Without a card the result is empty.
  return card_ != nullptr ? "20" + card_->header.Date6() : std::string();
}

int UmaDataScreen::ImageAge() const {
  const std::string_view key = Horse().OUIndex.UXCode.view();
  // With a card the age is that of the card's year, so an old card shows the horse as old as it
  // was then; otherwise the current age is used.
  return card_ != nullptr ? UmaAgeAtYear(key, card_->header.year) : UmaAgeNow(key);
}

bool UmaDataScreen::ImageJockeyShown() const {
  return CardMode() && header_.kisi.visible && !TrimBlanks(header_.kisi.text).empty();
}

void UmaDataScreen::WriteImageHeader(OutputTextFile& file) {
  const O_UD& h = Horse();
  const std::string key = h.OUIndex.UXCode.str();
  std::string first;
  // Outside card mode the horse has no number to show, so the line starts with its symbol marks.
  if (CardMode() && header_.umaNo.visible) first += HtmlEscape(header_.umaNo.text) + SJ(u8"　");
  first += UmaSymbolMarks(h.OUUmaKigo) + SJ(u8"　<FONT SIZE=\"+1\" COLOR=\"black\"><B>") +
           HtmlEscape(ImgName(h)) + "</B></FONT>" + SJ(u8"　　") + std::string(SexName(h.OUSex)) +
           SJ(u8"　") + std::to_string(ImageAge()) + SJ(u8"歳　　");
  if (ImageJockeyShown()) {
    // ImgColour supplies the quotation marks of the attribute. Name and font come from the horse
    // record, while header_ only decides, through ImageJockeyShown, whether this part appears at
    // all.
    first += "<FONT COLOR=" + ImgColour(ShozokuColor(h.OUKisi.KCArea)) + ">" +
             HtmlEscape(StripSpacesIfOpt(h.OUKisi.KCName.view(), 8)) +
             PersonAgeParenText(h.OUKisi.KCBirthDate.view(), ImageCardDate8()) + "</FONT>" +
             "<FONT COLOR=\"maroon\">" + SJ(u8"　　") + KinryoText(h.OUFutan, h.OUMinarai) + "</FONT>" + SJ(u8"　　");
  }
  // The trainer is always shown, using the text already prepared in header_; the table form builds
  // its own from the record.
  first += "<FONT COLOR=" + ImgColour(ShozokuColor(h.OUChok.KCArea)) + ">" + HtmlEscape(header_.trainer.text) +
           "</FONT>";
  file.WriteLine("<HR>" + first + "<HR>");
  file.WriteLine(ImgGrey(SJ(u8"[ 馬主 ]　")) + ImgMaroon(FitUmaName18(h.OUOwnrName)) + ImgGrey(SJ(u8"　　[ 生産者 ]　")) +
                 ImgMaroon(FitUmaName18(h.OUBrdrName)) + ImgGrey(SJ(u8"　　[ 生産地 ]　")) +
                 ImgMaroon(TrimBlanks(h.OUSanti.view())) + ImgGrey(SJ(u8"　　[生年月日]　")) +
                 ImgMaroon(Date8ToJpText(h.OUBirthday.view())) + ImgGrey(SJ(u8"　　[ 毛色 ]　")) +
                 ImgMaroon(CoatColorName(h.OUKeiro)) + "<BR>");
  // From the third label on, one gray font element spans two labels with a maroon value nested
  // inside it. It is closed before the last value, so it must not be split without moving the
  // closing tag.
  file.WriteLine(ImgGrey(SJ(u8"[　父　]　")) + ImgMaroon(TrimBlanks(h.OUFName.view())) + ImgGrey(SJ(u8"　　[　母　]　")) +
                 ImgMaroon(TrimBlanks(h.OUMName.view())) + "<FONT COLOR=\"gray\">" + SJ(u8"　　[ 母父 ]　") +
                 ImgMaroon(TrimBlanks(h.OUMFName.view())) + SJ(u8"　　[ 母母 ]　") + "</FONT>" +
                 ImgMaroon(TrimBlanks(h.OUMMName.view())) + "<BR>");
  // Horses from the Sanku source get no results or prize lines, in this form and in the table.
  if (sourceKind_ != kUmaSourceSanku) {
    file.WriteLine(ImgGrey(SJ(u8"[総合成績]　")) + ImgMaroon(ImgCounts(h, kDosuAll)) + ImgGrey(SJ(u8"　　[　芝　]　")) +
                   ImgMaroon(ImgCounts(h, kDosuTurf)) + ImgGrey(SJ(u8"　　[ 芝重 ]　")) + ImgMaroon(ImgCounts(h, kDosuTurfHeavy)) +
                   "<BR>");
    file.WriteLine(ImgGrey(SJ(u8"[中央成績]　")) + ImgMaroon(ImgCounts(h, kDosuFlat)) + ImgGrey(SJ(u8"　　[　ダ　]　")) +
                   ImgMaroon(ImgCounts(h, kDosuDirt)) + ImgGrey(SJ(u8"　　[ ダ重 ]　")) + ImgMaroon(ImgCounts(h, kDosuDirtHeavy)) +
                   "<BR>");
    file.WriteLine(ImgGrey(SJ(u8"[ 本賞金 ]　")) + ImgMaroon(ImgPlainPrize(h.OUHonsho)) + ImgGrey(SJ(u8"　　[収得賞金]　")) +
                   ImgMaroon(ImgPlainPrize(h.OUShutoku)) + "<BR>");
  }
  file.WriteLine(ImgGrey(SJ(u8"[データ作成日]　")) + ImgMaroon(Date6ToJpText(h.OUMakeDate.view())) +
                 ImgGrey(SJ(u8"　[登録日]　")) + ImgMaroon(Date8ToJpText(h.OUTorokuDate.view())) +
                 ImgGrey(SJ(u8"　[抹消日]　")) + ImgMaroon(Date8ToJpText(h.OUMassyoDate.view())) +
                 ImgGrey(SJ(u8"　[競走馬状態]　")) + ImgMaroon(header_.status.text) + "<BR>");
  std::string comment;
  // The line is left out when there is no comment or only blanks. The text goes through
  // HtmlEscapeLines instead of ImgMaroon because it can have several lines, so the font tags are
  // written by hand.
  if (GetUmaComment(key, &comment) && !TrimBlanks(comment).empty()) {
    file.WriteLine(ImgGrey(SJ(u8"[馬コメント]　")) + "<FONT COLOR=\"maroon\">" + HtmlEscapeLines(comment) + "</FONT>" +
                   "<BR>");
  }
  const int check = CheckHorses().FindCheckHorse(key);
  // A negative index means the horse is not on the check list. The index is needed for both the
  // date and the comment, so neither may be read without this test.
  if (check >= 0) {
    file.WriteLine(ImgGrey(SJ(u8"[チェック日]　")) + ImgMaroon(Date6ToDotText(CheckHorses().GetCheckHorseDate(check))) +
                   ImgGrey(SJ(u8"　[チェック馬コメント]")) + ImgMaroon(CheckHorses().GetCheckHorseComment(check)) + "<BR>");
  }
}

void UmaDataScreen::WriteImageHeaderTable(OutputTextFile& file) {
  const O_UD& h = Horse();
  const HtmlCellTags& tags = HtmlTags();
  const std::string key = h.OUIndex.UXCode.str();
  const std::string spacer = SJ(u8"<TD>　</TD>");
  // Looked up once and used twice: for the type cell beside the name and for the check row at the
  // end of the table.
  const int check = CheckHorses().FindCheckHorse(key);
  std::string s = "<HR><TABLE BORDER=\"0\"><TR>";
  if (CardMode() && header_.umaNo.visible) s += tags.HtmlTdNowrap + HtmlEscape(header_.umaNo.text) + "</TD>" + spacer;
  s += "<TD>" + UmaSymbolMarks(h.OUUmaKigo) + "</TD><TD>" + "<FONT SIZE=\"+1\" COLOR=\"MAROON\"><B>" +
       HtmlEscape(ImgName(h)) + "</B></FONT></TD>";
  if (check >= 0) {
    const int type = CheckHorses().CheckHorseType(key);
    s += HtmlCell(CheckHorseList::CheckHorseTypeName(type), 102, {},
                  static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                  static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
  }
  s += SJ(u8"<TD>　　") + std::string(SexName(h.OUSex)) + SJ(u8"　") + std::to_string(ImageAge()) + SJ(u8"歳</TD>") +
       spacer;
  if (ImageJockeyShown()) {
    // The background is the colour set for this jockey and the font colour comes from the
    // affiliation. The last argument of GetCKColorDef is 0 for the jockey here and 1 for the
    // trainer below.
    s += HtmlCell(StripSpacesIfOpt(h.OUKisi.KCName.view(), 8) + " " +
                      PersonAgeParenText(h.OUKisi.KCBirthDate.view(), ImageCardDate8()),
                  0, {}, static_cast<int>(GetCKColorDef(h.OUKisi.KCCode, 0)),
                  static_cast<int>(ShozokuColor(h.OUKisi.KCArea)));
    s += SJ(u8"<TD>　") + KinryoText(h.OUFutan, h.OUMinarai) + "</TD>" + spacer;
  }
  // The trainer is shown with or without a card, so outside card mode the age is reckoned to
  // today. The jockey cell needs no such choice because it appears in card mode only.
  const std::string date8 = CardMode() ? ImageCardDate8() : Shared().Today;
  s += HtmlCell(std::string(ShozokuMark(h.OUChok.KCArea)) + SJ(u8"　") + StripSpacesIfOpt(h.OUChok.KCName.view(), 8) +
                    " " + PersonAgeParenText(h.OUChok.KCBirthDate.view(), date8),
                0, {}, static_cast<int>(GetCKColorDef(h.OUChok.KCCode, 1)),
                static_cast<int>(ShozokuColor(h.OUChok.KCArea)));
  // The name row is a table of its own and ends here. The next one is opened with the owner row
  // and stays open until the last line of this method.
  s += "</TR></TABLE><HR>";
  file.WriteLine(s);
  const std::string owner = FitUmaName18(h.OUOwnrName);
  const std::string breeder = FitUmaName18(h.OUBrdrName);
  const std::string sire(TrimBlanks(h.OUFName.view())), dam(TrimBlanks(h.OUMName.view()));
  const std::string damSire(TrimBlanks(h.OUMFName.view())), secondDam(TrimBlanks(h.OUMMName.view()));
  file.WriteLine("<TABLE BORDER=\"0\"><TR>" + ImgLabel(SJ(u8"馬主")) +
                 HtmlCell(owner, 10, {}, static_cast<int>(CheckOwnerColor(h.OUOwnrName))) + ImgLabel(SJ(u8"父")) +
                 HtmlCell(sire, 10, {}, static_cast<int>(CheckKettoColor(sire))) + ImgLabel(SJ(u8"母父")) +
                 HtmlCell(damSire, 10, {}, static_cast<int>(CheckKettoColor(damSire))) + "</TR>");
  // The dam and second dam use CheckKettoColorIfOn, whereas the sire and dam sire above use
  // CheckKettoColor without that condition.
  file.WriteLine("<TR>" + ImgLabel(SJ(u8"生産者")) +
                 HtmlCell(breeder, 10, {}, static_cast<int>(CheckBreederColor(h.OUBrdrName))) + ImgLabel(SJ(u8"母")) +
                 HtmlCell(dam, 10, {}, static_cast<int>(CheckKettoColorIfOn(dam))) + ImgLabel(SJ(u8"母母")) +
                 HtmlCell(secondDam, 10, {}, static_cast<int>(CheckKettoColorIfOn(secondDam))) + "</TR>");
  std::string place = "<TR>" + ImgLabel(SJ(u8"生産地")) + tags.HtmlTdNowrap + HtmlEscape(TrimBlanks(h.OUSanti.view())) +
                      "</TD>" + ImgLabel(SJ(u8"生年月日")) + tags.HtmlTdNowrap + Date8ToJpText(h.OUBirthday.view()) +
                      "</TD>" + ImgLabel(SJ(u8"毛色")) + "<TD>" + std::string(CoatColorName(h.OUKeiro)) + "</TD>";
  if (header_.chikuCaption) {
    place += ImgLabel(SJ(u8"地区")) + "<TD>" + HtmlEscape(TrimBlanks(h.OUShotai)) + "</TD>";
  }
  file.WriteLine(place + "</TR>");
  if (sourceKind_ != kUmaSourceSanku) {
    // The jump columns are added to both result rows or to neither, so the two rows keep the same
    // number of cells.
    const bool jumps = DosuSum(h, kDosuJump) > 0;
    // The last cell is left open on purpose: either the jump part closes it and opens another, or
    // the final WriteLine does. The second row works the same way.
    std::string a = "<TR>" + ImgLabel(SJ(u8"総合成績")) + "<TD>" + ImgCounts(h, kDosuAll) + "</TD>" + ImgLabel(SJ(u8"芝")) +
                    "<TD>" + ImgCounts(h, kDosuTurf) + "</TD>" + ImgLabel(SJ(u8"芝重")) + "<TD>" +
                    ImgCounts(h, kDosuTurfHeavy) + "</TD>" + ImgLabel(SJ(u8"収得賞金")) + tags.HtmlTdRight +
                    ImgTablePrize(h.OUShutoku);
    if (jumps) {
      a += "</TD>" + ImgLabel(SJ(u8"障害収得")) + tags.HtmlTdRight + std::to_string(h.OUShutokuJ / 10) + SJ(u8"万円");
    }
    file.WriteLine(a + "</TD></TR>");
    std::string b = "<TR>" + ImgLabel(SJ(u8"中央成績")) + "<TD>" + ImgCounts(h, kDosuFlat) + "</TD>" + ImgLabel(SJ(u8"ダ")) +
                    "<TD>" + ImgCounts(h, kDosuDirt) + "</TD>" + ImgLabel(SJ(u8"ダ重")) + "<TD>" +
                    ImgCounts(h, kDosuDirtHeavy) + "</TD>" + ImgLabel(SJ(u8"本賞金")) + tags.HtmlTdRight +
                    ImgTablePrize(h.OUHonsho);
    if (jumps) b += "</TD>" + ImgLabel(SJ(u8"障害")) + "<TD>" + ImgCounts(h, kDosuJump);
    file.WriteLine(b + "</TD></TR>");
  }
  file.WriteLine("<TR>" + ImgLabel(SJ(u8"データ作成日")) + tags.HtmlTdNowrap + Date6ToJpText(h.OUMakeDate.view()) +
                 "</TD>" + ImgLabel(SJ(u8"登録日")) + "<TD>" + Date8ToJpText(h.OUTorokuDate.view()) + "</TD>" +
                 ImgLabel(SJ(u8"抹消日")) + "<TD>" + Date8ToJpText(h.OUMassyoDate.view()) + "</TD>" +
                 ImgLabel(SJ(u8"競走馬状態")) +
                 HtmlCell(header_.status.text, 2, {},
                          header_.status.back == kHeaderPlainColor ? 0 : static_cast<int>(header_.status.back)) +
                 "</TR>");
  std::string comment;
  if (GetUmaComment(key, &comment) && !TrimBlanks(comment).empty()) {
    // The label and the 13 spanned columns make 14, the same width as the check row below with its
    // label, date, label and 11.
    file.WriteLine("<TR>" + ImgLabel(SJ(u8"馬コメント")) + "<TD COLSPAN=\"13\">" + HtmlEscapeLines(comment) +
                   "</TD></TR>");
  }
  if (check >= 0) {
    file.WriteLine("<TR>" + ImgLabel(SJ(u8"チェック日")) + "<TD>" +
                   Date6ToDotText(CheckHorses().GetCheckHorseDate(check)) + "</TD>" +
                   ImgLabel(SJ(u8"チェック馬コメント")) + "<TD COLSPAN=\"11\">" +
                   HtmlEscapeLines(CheckHorses().GetCheckHorseComment(check)) + "</TD></TR><BR>");
  }
  file.WriteLine("</TABLE>");
}

void UmaDataScreen::WriteImageComments(OutputTextFile& file) {
  // This return also protects card_, which is dereferenced below without a test.
  if (!CardMode()) return;
  const O_UD& h = Horse();
  file.WriteLine(HtmlEscape(cardStatus_) + "<BR>");
  // Virtual cards keep comments of their own.
  const int source = cardKind_ >= 2 ? 3 : 0;
  // The horse number is padded to two digits, so horse 7 adds "07" to the race key.
  const std::string key = PartText(card_->raceKey, race_key::Race) + StrFormat("%2.2d", h.OUUmaban);
  std::string text;
  if (source == 0) {
    GetYosKekComment(key, 0, &text);
  } else {
    // Virtual cards look the comment up by race and horse code, so the horse number is cut off the
    // key again.
    text = GetVdumComment(PartOf(key, race_key::Race), h.OUIndex.UXCode.view());
  }
  if (!TrimBlanks(text).empty()) file.WriteLine(SJ(u8"[予想コメント]　") + HtmlEscapeLines(text) + "<BR>");
  // Result comments are read for ordinary cards only.
  if (source == 0) {
    // The lookup's return value is not tested, so the text is emptied first. Otherwise a forecast
    // comment left in it could be written again as the result comment.
    text.clear();
    GetYosKekComment(key, 1, &text);
    if (!TrimBlanks(text).empty()) file.WriteLine(SJ(u8"[結果コメント]　") + HtmlEscapeLines(text) + "<BR>");
  }
}

}  // namespace zelq
