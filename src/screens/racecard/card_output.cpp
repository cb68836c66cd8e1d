/*
 * Writes the race card to files in the form that a kind number selects. CardOutputClick serves a
 * single output: it checks the kind, asks for a file name, opens the file and hands it to
 * WriteCardOutput. WriteCardOutput can also be called for a series of races into one file that the
 * caller has opened. It sends PDF, rankings, horse data and screen images to their own writers,
 * and the remaining kinds to the CSV, HTML or formatted text builder.
 */
#include "screens/racecard/card_output.h"

#include "app/tvlm.h"
#include "foundation/file_chooser.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/derk_card_outputs.h"
#include "screens/horse/uma_image_bulk.h"
#include "screens/racecard/card_csv_outputs.h"
#include "screens/racecard/card_html_outputs.h"
#include "screens/racecard/card_pdf.h"
#include "screens/racecard/card_screen_image.h"
#include "screens/racecard/card_text_outputs.h"
#include "screens/racecard/card_text_virtual.h"
#include "screens/racecard/race_card.h"

namespace zelq {

namespace {

constexpr int kPdfKind = 70;
constexpr int kPdfRunnerLimit = 100;

// Hourglass while a file is written; reset whatever happens.
class BusyCursor {
 public:
  // A card may have no view; the cursor is then left alone here and in the destructor.
  explicit BusyCursor(RaceCard& card) : view_(card.view()) {
    if (view_ != nullptr) view_->SetBusy(true);
  }
  ~BusyCursor() {
    if (view_ != nullptr) view_->SetBusy(false);
  }
  // Not copyable, since a second destructor would reset the cursor while the file is still being
  // written.
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  CardView* view_;
};

}  // namespace

// The dialog type also decides which text builder WriteCardOutput uses. A kind without an entry
// comes back with the default info, which CardOutputClick refuses.
CardOutputKindInfo CardOutputKindOf(int kind) {
  using D = CardOutputDialog;
  switch (kind) {
    case 0: return {D::kText, SJ(u8"整形テキスト形式")};
    case 1: return {D::kText, SJ(u8"VLX(整形テキスト)")};
    case 2: return {D::kCsv, SJ(u8"CSV形式")};
    case 3: return {D::kHtml, SJ(u8"補正タイム(HTML形式)")};
    case 5: return {D::kText, SJ(u8"馬印付き(整形テキスト)")};
    case 6: case 7: case 8: case 9: case 40: return {D::kCsv, SJ(u8"全馬成績(CSV形式)")};
    case 10: return {D::kCsv, SJ(u8"出馬表分析(CSV形式)")};
    case 11: return {D::kCsv, SJ(u8"出馬表分析+VLX(CSV形式)")};
    case 12: return {D::kText, SJ(u8"KOLコメント・メモデータ(整形テキスト)")};
    case 13: return {D::kCsv, SJ(u8"出馬表着度数(CSV形式)")};
    case 51: return {D::kCsv, SJ(u8"VLX(開発用CSV形式)")};
    case 52: return {D::kCsv, SJ(u8"VLA(開発用CSV形式)")};
    case 14: return {D::kHtml, SJ(u8"血統(HTML形式)")};
    case 15: return {D::kHtml, SJ(u8"血統:タイプ名(HTML形式)")};
    case 16: return {D::kText, SJ(u8"出馬表着度数(整形テキスト)")};
    case 17: return {D::kHtml, SJ(u8"補正タイム+馬印(HTML形式)")};
    case 18: return {D::kHtml, SJ(u8"クラス別着順+馬印(HTML形式)")};
    case 70: return {D::kPdf, SJ(u8"競馬新聞(PDF)形式")};
    case 99: return {D::kText, SJ(u8"整形VLX形式")};
    case 100: return {D::kHtml, SJ(u8"VLX(HTML形式)")};
    default: return {};
  }
}

// The screen images the bulk outputs pass (HTML without head and foot,
// CSV with a tab, CSV).
static bool IsScreenImageKind(int kind) {
  return (kind >= 400 && kind <= 499) || kind == 550 || kind == 551 || (kind >= 600 && kind <= 699);
}

// Tells whether a kind has a writer. It accepts more than CardOutputKindOf lists: screen images
// and kind 98 have no dialog there, yet WriteCardOutput can write them.
bool CardOutputWritten(int kind) {
  if (IsScreenImageKind(kind) || UmaImageKindOfBulk(kind) != 0) return true;
  if (IsRankingOutputKind(kind)) return true;
  switch (kind) {
    case kPdfKind:
    case 0: case 1: case 5: case 12: case 16: case 98: case 99:  // formatted texts
    case 2: case 6: case 7: case 8: case 9: case 10: case 11: case 13: case 40:  // CSV
    case 51: case 52:                                                          // developer CSV
    case 3: case 14: case 15: case 17: case 18: case 100:                       // HTML
      return true;
    default:
      return false;
  }
}

void WriteCardOutput(RaceCard& card, OutputTextFile& file, int kind, bool firstOfSeries,
                     bool bulk) {
  if (!CardOutputWritten(kind)) return;
  // Comes before the branches that use the file, because the PDF goes to a document of its own.
  if (kind == kPdfKind) {
    // Into the PDF document the caller opened; the file stays untouched.
    NewspaperPdf().WriteRace(card);
    return;
  }
  if (IsRankingOutputKind(kind)) {
    // The rankings of the card, through its rankings window when one stands.
    WriteRankingsOutput(card, file, kind, firstOfSeries);
    return;
  }
  if (const int uma = UmaImageKindOfBulk(kind); uma != 0) {
    // Every runner through the horse data screen's own writer.
    WriteAllUmaImages(card, file, uma, firstOfSeries);
    return;
  }
  if (IsScreenImageKind(kind)) {
    // CSV titles once per file: only the first race of a series has them.
    const ScreenImageOptions saved = ReadScreenImageOptions();
    // Kinds 400 to 499 are HTML and have no CSV titles to suppress. For 550, 551 and 600 to 699, a
    // later race turns the titles off in the stored options, which is where the change has to be
    // for ScreenImageText to see it.
    if (!firstOfSeries && (kind < 400 || kind > 499)) {
      ScreenImageOptions later = saved;
      later.addTitles = false;
      StoreScreenImageOptions(later);
    }
    file.Write(ScreenImageText(card, kind));
    // Puts the user's options back; otherwise the titles would stay off after the series.
    StoreScreenImageOptions(saved);
    return;
  }
  switch (CardOutputKindOf(kind).dialog) {
    case CardOutputDialog::kCsv: file.Write(CardCsvText(card, kind)); break;
    case CardOutputDialog::kHtml: file.Write(CardHtmlText(card, kind, bulk)); break;
    // Takes formatted text and also kind 98, which has no dialog entry.
    default: file.Write(CardFormattedText(card, kind)); break;
  }
}

bool CardOutputClick(RaceCard& card, int kind) {
  const CardOutputKindInfo info = CardOutputKindOf(kind);
  // Screen image kinds end here, as they have no dialog entry; they are written only by calling
  // WriteCardOutput directly.
  if (info.dialog == CardOutputDialog::kNone) return false;
  // Checked before the file dialog, so the user is not asked for a name in vain. 99 runners pass,
  // 100 are refused.
  if (kind == kPdfKind && card.runnerCount >= kPdfRunnerLimit) {
    Shared().messenger().Show(SJ(u8"100頭以上の出馬表では競馬新聞形式の出力はできません"));
    return false;
  }
  if (!CardOutputWritten(kind)) return false;
  const std::string title = SJ(u8"出馬表 ") + info.title + SJ(u8"出力ファイルの指定");
  std::string name;
  switch (info.dialog) {
    case CardOutputDialog::kHtml: name = SelectHtmlOutputFile(title, {}); break;
    case CardOutputDialog::kCsv: name = SelectCsvOutputFile(title, {}); break;
    case CardOutputDialog::kPdf: name = SelectPdfOutputFile(title, {}); break;
    default: name = SelectTextOutputFile(title, {}); break;
  }
  // Without a name nothing is opened or written, and the result is false.
  if (name.empty()) return false;
  if (kind == kPdfKind) {
    // Starts only after the dialog has closed, so the hourglass covers just the writing.
    BusyCursor busy(card);
    return WriteNewspaperPdfFile(card, name);
  }
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  BusyCursor busy(card);
  WriteCardOutput(card, file, kind, false, false);
  // Closing is part of the result: a file that does not close properly counts as not written. The
  // cursor is reset after this call.
  return file.Close();
}

// Takes the same steps as CardOutputClick but has no kind number, so WriteCardOutput is not
// involved; the whole text is built at once and written in one go.
bool WriteVirtualCardFile(RaceCard& card) {
  const std::string name = SelectTextOutputFile(SJ(u8"仮想出馬表形式テキスト出力ファイル名の指定"), {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(VirtualCardText(card));
  return file.Close();
}

}  // namespace zelq
