/*
 * Writes a race card in the output format given by a kind number, either into one file the user
 * picks or into a file or PDF document the caller holds open. CardOutputKindOf gives the file type
 * and title, and CardOutputWritten decides whether the kind is written at all. CardOutputClick
 * checks the kind, asks for the file, opens it and hands it to WriteCardOutput, which passes the
 * card to the kind's writer. For a PDF the click calls a separate writer with the file name.
 */
#include "screens/racecard/card/card_output.h"

#include "app/tvlm.h"
#include "foundation/file_chooser.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/other/derk_card_outputs.h"
#include "screens/horse/data/uma_image_bulk.h"
#include "screens/racecard/card/card_csv_outputs.h"
#include "screens/racecard/card/card_html_outputs.h"
#include "screens/racecard/card/card_pdf.h"
#include "screens/racecard/card/card_screen_image.h"
#include "screens/racecard/card/card_text_outputs.h"
#include "screens/racecard/card/card_text_virtual.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

namespace {

// The limit itself is refused: 99 runners pass, 100 do not.
constexpr int kPdfRunnerLimit = 100;

// Hourglass while a file is written; reset whatever happens.
class BusyCursor {
 public:
  // The view is taken once and not owned, so it must outlive this object. A card without a view
  // needs no hourglass.
  explicit BusyCursor(RaceCard& card) : view_(card.view()) {
    if (view_ != nullptr) view_->SetBusy(true);
  }
  ~BusyCursor() {
    if (view_ != nullptr) view_->SetBusy(false);
  }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  CardView* view_;
};

}  // namespace

// The file type picks the file chooser in CardOutputClick and also the text writer in
// WriteCardOutput, so changing it here changes the contents too.
CardOutputKindInfo CardOutputKindOf(int kind) {
  using D = CardOutputDialog;
  switch (kind) {
    case kCardOutText: return {D::kText, SJ(u8"整形テキスト形式")};
    case kCardOutVlxText: return {D::kText, SJ(u8"VLX(整形テキスト)")};
    case kCardOutCsv: return {D::kCsv, SJ(u8"CSV形式")};
    case kCardOutHoseiHtml: return {D::kHtml, SJ(u8"補正タイム(HTML形式)")};
    case kCardOutMarksText: return {D::kText, SJ(u8"馬印付き(整形テキスト)")};
    case kCardOutAllRunsCsv0: case kCardOutAllRunsCsv1: case kCardOutAllRunsCsv2:
    case kCardOutAllRunsCsv3: case kCardOutAllRunsCsvUser: return {D::kCsv, SJ(u8"全馬成績(CSV形式)")};
    case kCardOutAnalysisCsv: return {D::kCsv, SJ(u8"出馬表分析(CSV形式)")};
    case kCardOutAnalysisVlxCsv: return {D::kCsv, SJ(u8"出馬表分析+VLX(CSV形式)")};
    case kCardOutKolText: return {D::kText, SJ(u8"KOLコメント・メモデータ(整形テキスト)")};
    case kCardOutDosuCsv: return {D::kCsv, SJ(u8"出馬表着度数(CSV形式)")};
    case kCardOutVlxDevCsv: return {D::kCsv, SJ(u8"VLX(開発用CSV形式)")};
    case kCardOutVlaDevCsv: return {D::kCsv, SJ(u8"VLA(開発用CSV形式)")};
    case kCardOutPedigreeHtml: return {D::kHtml, SJ(u8"血統(HTML形式)")};
    case kCardOutPedigreeTypeHtml: return {D::kHtml, SJ(u8"血統:タイプ名(HTML形式)")};
    case kCardOutDosuText: return {D::kText, SJ(u8"出馬表着度数(整形テキスト)")};
    case kCardOutHoseiMarksHtml: return {D::kHtml, SJ(u8"補正タイム+馬印(HTML形式)")};
    case kCardOutClassChakuMarksHtml: return {D::kHtml, SJ(u8"クラス別着順+馬印(HTML形式)")};
    case kCardOutPdf: return {D::kPdf, SJ(u8"競馬新聞(PDF)形式")};
    case kCardOutVlxPlainText: return {D::kText, SJ(u8"整形VLX形式")};
    case kCardOutVlxHtml: return {D::kHtml, SJ(u8"VLX(HTML形式)")};
    default: return {};
  }
}

// The screen images the bulk outputs pass (HTML without head and foot,
// CSV with a tab, CSV).
static bool IsScreenImageKind(int kind) {
  return (kind >= 400 && kind <= 499) || kind == 550 || kind == 551 || (kind >= 600 && kind <= 699);
}

// Both the click and the writer ask here. A new kind needs its case here as well as in
// CardOutputKindOf, or the click returns without writing it.
bool CardOutputWritten(int kind) {
  if (IsScreenImageKind(kind) || UmaImageKindOfBulk(kind) != 0) return true;
  if (IsRankingOutputKind(kind)) return true;
  switch (kind) {
    case kCardOutPdf:
    case kCardOutText: case kCardOutVlxText: case kCardOutMarksText: case kCardOutKolText:
    case kCardOutDosuText: case kCardOutStdTimeText: case kCardOutVlxPlainText:  // formatted texts
    case kCardOutCsv: case kCardOutAllRunsCsv0: case kCardOutAllRunsCsv1: case kCardOutAllRunsCsv2:
    case kCardOutAllRunsCsv3: case kCardOutAnalysisCsv: case kCardOutAnalysisVlxCsv:
    case kCardOutDosuCsv: case kCardOutAllRunsCsvUser:  // CSV
    case kCardOutVlxDevCsv: case kCardOutVlaDevCsv:  // developer CSV
    case kCardOutHoseiHtml: case kCardOutPedigreeHtml: case kCardOutPedigreeTypeHtml:
    case kCardOutHoseiMarksHtml: case kCardOutClassChakuMarksHtml: case kCardOutVlxHtml:  // HTML
      return true;
    default:
      return false;
  }
}

// The special families are tested first, each with an early return; what remains is chosen by file
// type. The caller opens and closes the file, so several races can share it.
void WriteCardOutput(RaceCard& card, OutputTextFile& file, int kind, bool firstOfSeries,
                     bool bulk) {
  if (!CardOutputWritten(kind)) return;
  if (kind == kCardOutPdf) {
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
    // The titles are switched off in the stored options, not by an argument, and not for kinds 400
    // to 499: the second race of a series at kind 600 gets none.
    if (!firstOfSeries && (kind < 400 || kind > 499)) {
      ScreenImageOptions later = saved;
      later.addTitles = false;
      StoreScreenImageOptions(later);
    }
    file.Write(ScreenImageText(card, kind));
    // Puts the saved options back; otherwise the titles would stay off for later outputs.
    StoreScreenImageOptions(saved);
    return;
  }
  switch (CardOutputKindOf(kind).dialog) {
    case CardOutputDialog::kCsv: file.Write(CardCsvText(card, kind)); break;
    case CardOutputDialog::kHtml: file.Write(CardHtmlText(card, kind, bulk)); break;
    // Also takes kinds without a case in CardOutputKindOf, such as kCardOutStdTimeText.
    default: file.Write(CardFormattedText(card, kind)); break;
  }
}

bool CardOutputClick(RaceCard& card, int kind) {
  const CardOutputKindInfo info = CardOutputKindOf(kind);
  if (info.dialog == CardOutputDialog::kNone) return false;
  // Tested before the chooser, so no file name is asked for a card that will be refused.
  if (kind == kCardOutPdf && card.runnerCount >= kPdfRunnerLimit) {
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
  if (name.empty()) return false;
  // The PDF writer takes the file name and not an OutputTextFile, so this branch must leave before
  // the text file is opened under that name.
  if (kind == kCardOutPdf) {
    BusyCursor busy(card);
    return WriteNewspaperPdfFile(card, name);
  }
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  // Created after the chooser and the opening, so the hourglass covers just the writing and the
  // Close, which runs before this object is destroyed.
  BusyCursor busy(card);
  WriteCardOutput(card, file, kind, false, false);
  return file.Close();
}

// There is no kind to check, as the text has a single source. An empty name ends it before a file
// is opened, and the result is that of Close.
bool WriteVirtualCardFile(RaceCard& card) {
  const std::string name = SelectTextOutputFile(SJ(u8"仮想出馬表形式テキスト出力ファイル名の指定"), {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(VirtualCardText(card));
  return file.Close();
}

}  // namespace zelq
