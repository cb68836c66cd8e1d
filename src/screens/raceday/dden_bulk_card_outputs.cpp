/*
 * Writes the race cards of a day's races as text, CSV, HTML or PDF. A menu action settles the file
 * name and the races, opens the target, hands a loop to RunBulkWait, closes the target and shows a
 * closing message. WriteBulkCards is the loop for one open target and is shared by the
 * chosen-races item and the pair of kinds 51 and 52; WriteFormattedCardFiles opens and closes its
 * own files, one per racecourse. Both loops load the races into hidden cards over one DdenRaceDay
 * and poll the wait window before each race.
 */
#include "screens/raceday/dden_bulk_card_outputs.h"

#include <memory>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/html_pieces.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_pdf.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_bulk_run.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"

namespace zelq {
namespace {

constexpr int kBulkPdfKind = kCardOutPdf;
constexpr int kBulkExtIndexFlag = 20;  // [DENMA_MAIN] WindowFlag: the card's external index
constexpr int kBulkAnalysisTitleFlag = 10;  // [ADEN] WindowFlag: the analysis CSV's title line

bool BulkKindIn(int kind, int lo, int hi) { return kind >= lo && kind <= hi; }

}  // namespace

// The ranges include both ends and do not overlap, so the order of the entries does not matter:
// kind 7 lies in 6 to 9 and gives "DS" and ".CSV". On false both strings are left as they were.
bool BulkCardFileParts(int kind, std::string* prefix, std::string* extension) {
  struct Entry {
    int lo, hi;
    const char* prefix;
    const char* extension;
  };
  static constexpr Entry kEntries[] = {
      {0, 0, "DN", ".TXT"},     {5, 5, "DM", ".TXT"},     {1, 1, "DX", ".TXT"},     {12, 12, "KC", ".TXT"},
      {70, 70, "RF", ".PDF"},   {3, 3, "DH", ".HTM"},     {17, 17, "DM", ".HTM"},   {18, 18, "CM", ".HTM"},
      {14, 14, "DK", ".HTM"},   {15, 15, "KT", ".HTM"},   {100, 100, "DX", ".HTM"}, {2, 2, "DC", ".CSV"},
      {13, 13, "CD", ".CSV"},   {10, 11, "DE", ".CSV"},   {4, 4, "RN", ".CSV"},     {300, 319, "DR", ".CSV"},
      {6, 9, "DS", ".CSV"},     {40, 40, "DS", ".CSV"},   {451, 493, "DG", ".HTM"}, {651, 693, "DG", ".CSV"},
      {600, 600, "DG", ".CSV"}, {201, 230, "DI", ".HTM"}, {151, 180, "DI", ".CSV"}, {51, 51, "KK", ".CSV"},
      {52, 52, "KA", ".CSV"},
  };
  for (const Entry& e : kEntries) {
    if (BulkKindIn(kind, e.lo, e.hi)) {
      *prefix = e.prefix;
      *extension = e.extension;
      return true;
    }
  }
  return false;
}

// substr(2) drops the century: kind 0 on 20240601 gives DN240601.TXT.
std::string BulkCardFileName(int kind, std::string_view date8) {
  std::string prefix, extension;
  if (date8.size() != 8 || !BulkCardFileParts(kind, &prefix, &extension)) return {};
  return AddBackslash(Vlm().TextOutDir) + prefix + std::string(date8.substr(2)) + extension;
}

// True also makes WriteBulkCards write HtmlHeader and HtmlFooter, so a new HTML kind has to be
// covered here. The ranges are wider than the name table: kind 240 counts as HTML but has no
// default file.
bool IsBulkHtmlKind(int kind) {
  switch (kind) {
    case kCardOutHoseiHtml:
    case kCardOutPedigreeHtml:
    case kCardOutPedigreeTypeHtml:
    case kCardOutHoseiMarksHtml:
    case kCardOutClassChakuMarksHtml:
    case kCardOutVlxHtml:
      return true;
    default: return BulkKindIn(kind, 200, 249) || BulkKindIn(kind, 400, 499);
  }
}

CardOutputDialog BulkCardDialog(int kind) {
  if (IsBulkHtmlKind(kind)) return CardOutputDialog::kHtml;
  if (kind == kBulkPdfKind) return CardOutputDialog::kPdf;
  switch (kind) {
    case kCardOutCsv:
    case kCardOutRankingText:
    case kCardOutAllRunsCsv0:
    case kCardOutAllRunsCsv1:
    case kCardOutAllRunsCsv2:
    case kCardOutAllRunsCsv3:
    case kCardOutAnalysisCsv:
    case kCardOutAnalysisVlxCsv:
    case kCardOutDosuCsv:
    case kCardOutAllRunsCsvUser:
    case kCardOutVlxDevCsv:
    case kCardOutVlaDevCsv:
      return CardOutputDialog::kCsv;
    default:
      break;
  }
  // These ranges also take in kinds without an entry in the name table, such as 320; their dialog
  // starts with an empty name.
  if (BulkKindIn(kind, 150, 199) || BulkKindIn(kind, 300, 320) || BulkKindIn(kind, 600, 699)) {
    return CardOutputDialog::kCsv;
  }
  return CardOutputDialog::kText;
}

std::string BulkCardDialogTitle(int kind) {
  return kind == kBulkPdfKind ? SJ(u8"出馬表 競馬新聞(PDF)形式出力ファイル名の指定")
                              : SJ(u8"出馬表一括出力ファイル名の指定");
}

// This is only a preset: the loop sets the states after InitRaceSelection, and OutputBulkCards
// reads the choice after SelectRaces has run.
void PrepareBulkCardSelection(TDden& menu, int kind) {
  menu.InitRaceSelection(menu.Selection);
  menu.Selection.Note.clear();
  const bool noJump = kind == kCardOutVlxText || kind == kCardOutCsv || kind == kCardOutVlxDevCsv ||
                      kind == kCardOutVlaDevCsv || kind == kCardOutVlxHtml;
  for (int i = 0; i < menu.Day.RaceCount; ++i) {
    const RaceTable& row = menu.Day.RaceRows[static_cast<size_t>(i)];
    bool chosen = !(noJump && (row.CourseFlags & kCourseJump) != 0);
    // Class codes 12 to 15, both included, are unselected for this kind alone; OutputVlxVlaFiles
    // leaves them out for both of its kinds.
    if (kind == kCardOutVlxDevCsv && row.ClassCode >= 12 && row.ClassCode <= 15) chosen = false;
    menu.Selection.State[static_cast<size_t>(i)] = chosen ? kRaceChosen : kRaceNotChosen;
  }
}

std::string BulkCardTitleLine(int kind, bool extIndex) {
  if (kind != kCardOutAnalysisCsv && kind != kCardOutAnalysisVlxCsv) return {};
  std::string line = SJ(
      u8"年月日,場所,R,馬番,レース名,芝・ダ,距離,馬名,性別,年齢,騎手,斤量,調教師,所属,馬主,生産者,種牡馬,母,"
      u8"血統登録番号,日次,母父,毛色,枠,間隔,前人気,前着,頭数,本賞金,収得賞金,本人気,本オッズ,本着順,レースID");
  // The longer kind appends its columns to the shared ones and the external index comes last, so
  // the earlier columns keep their places. extIndex has no effect on the shorter kind.
  if (kind == kCardOutAnalysisVlxCsv) {
    line += SJ(u8",ZI,直前,芝短,芝中,ダ短,ダ中,脚質,7走芝,7走ダ");
    if (extIndex) line += SJ(u8",外部指数1,順位1");
  }
  return line;
}

// Each pass puts the next race on the shared card, loads it with ShowRace and writes it with
// WriteCardOutput. A stop or a failed write ends the loop, but the HTML foot and EndProgress still
// follow. A stop at the poll for race 5 of 12 gives a count of 4. For the PDF kind the caller
// leaves out unopened and opens NewspaperPdf() instead.
BulkCardResult WriteBulkCards(TDden& menu, int kind, const std::vector<int>& races, OutputTextFile& out,
                              WaitSession& wait) {
  BulkCardResult result;
  TVLM& v = Vlm();
  const bool html = IsBulkHtmlKind(kind);
  if (html) out.WriteLine(HtmlHeader(menu.WindowCaption()));
  if ((kind == kCardOutAnalysisCsv || kind == kCardOutAnalysisVlxCsv) &&
      v.Aden.WindowFlag.IsOn(kBulkAnalysisTitleFlag)) {
    out.WriteLine(BulkCardTitleLine(kind, v.DenmaMain.WindowFlag.IsOn(kBulkExtIndexFlag)));
  }
  const int total = static_cast<int>(races.size());
  const int step = v.BeginProgress(total);
  static const std::string& waitText = SJ(u8"出馬表一括出力中 ");
  // One hidden card serves the whole run; it goes when the run ends.
  DdenRaceDay day(menu);
  // Declared after day, to which it keeps a pointer, so the card is destroyed first on every way
  // out.
  std::unique_ptr<RaceCard> card;
  for (int n = 1; n <= total && !out.failed(); ++n) {
    v.SetProgressPosition(n / step);
    // The stop is looked at before the race is loaded, so the file holds
    // exactly the races counted.
    if (wait.PollWait(waitText + BulkRaceOfCount(n, total))) {
      result.stopped = true;
      break;
    }
    // n counts from 1 for the progress text; the value read is the race's index in the day, not
    // its place in the list.
    const int index = races[static_cast<size_t>(n - 1)];
    // The first race makes the card and uses the page already there; each later race of a PDF
    // begins a new page.
    if (!card) {
      card = std::make_unique<RaceCard>();
      card->day = &day;
      card->parentNode = menu.OwnNode;
    } else if (kind == kBulkPdfKind) {
      NewspaperPdf().NewPage();
    }
    card->raceIndex = index;
    card->raceRecord = menu.GetRaceLine(index);
    card->noReproduction = menu.NotReold;
    card->ShowRace();
    WriteCardOutput(*card, out, kind, n == 1, true);
    ++result.count;
    v.ProcessMessages();
  }
  if (html) out.WriteLine(HtmlFooter());
  card.reset();
  v.EndProgress();
  return result;
}

std::string BulkCardDoneText(std::string_view file, const BulkCardResult& result) {
  return std::string(file) + "\r\n\n" + SJ(u8"への出力") + (result.stopped ? SJ(u8"を中断") : SJ(u8"が終了")) +
         SJ(u8"しました") + "\r\n\r\n" + StrFormat(SJ(u8"(%1d レース出力完了)").c_str(), result.count);
}

// A cancelled race selection or file dialog returns before anything is opened. The closing message
// appears only once the target has been closed successfully.
void OutputBulkCards(TDden& menu, int kind) {
  if (menu.Day.DayDate.size() != 8 || menu.Day.RaceCount == 0) return;
  PrepareBulkCardSelection(menu, kind);
  if (!menu.SelectRaces(menu.Selection, kind + 1000)) return;
  const std::vector<int> races = ChosenRaces(menu.Selection, menu.Day.RaceCount);
  const std::string title = BulkCardDialogTitle(kind);
  const std::string initial = BulkCardFileName(kind, menu.Day.DayDate);
  std::string file;
  switch (BulkCardDialog(kind)) {
    case CardOutputDialog::kHtml: file = SelectHtmlOutputFile(title, initial); break;
    case CardOutputDialog::kCsv: file = SelectCsvOutputFile(title, initial); break;
    case CardOutputDialog::kPdf: file = SelectPdfOutputFile(title, initial); break;
    default: file = SelectTextOutputFile(title, initial); break;
  }
  if (file.empty()) return;
  OutputTextFile out;
  if (kind == kBulkPdfKind) {
    // The overwrite question comes first, so a refusal leaves the existing PDF unopened.
    if (!ConfirmOverwrite(file) || !NewspaperPdf().Open(file, Date8ToJpText(menu.Day.DayDate))) return;
  } else if (!OpenOutputTextFile(file, &out, 1)) {
    return;
  }
  BulkCardResult result;
  RunBulkWait([&](WaitSession& wait) { result = WriteBulkCards(menu, kind, races, out, wait); });
  if (kind == kBulkPdfKind) {
    if (!NewspaperPdf().Close()) return;
  } else if (!out.Close()) {
    return;
  }
  Vlm().messenger().Show(BulkCardDoneText(file, result));
}

// There is no race selection or file dialog here: one race list serves both kinds, each with its
// own file and wait run. A failure in the first file leaves the second unmade.
void OutputVlxVlaFiles(TDden& menu) {
  if (menu.Day.DayDate.size() != 8 || menu.Day.RaceCount == 0) return;
  // Every race but the jump and newcomer races, in day order.
  std::vector<int> races;
  for (int i = 0; i < menu.Day.RaceCount; ++i) {
    const RaceTable& row = menu.Day.RaceRows[static_cast<size_t>(i)];
    if ((row.CourseFlags & kCourseJump) == 0 && !(row.ClassCode >= 12 && row.ClassCode <= 15)) races.push_back(i);
  }
  const std::string base = AddBackslash(Vlm().TextOutDir);
  for (const auto& [k, prefix] : {std::pair{51, "KK"}, std::pair{52, "KA"}}) {
    const int kind = k;
    const std::string file = base + prefix + menu.Day.DayDate.substr(2) + ".CSV";
    OutputTextFile out;
    if (!OpenOutputTextFile(file, &out, kOutputReplaceSilently)) return;
    BulkCardResult result;
    RunBulkWait([&](WaitSession& wait) { result = WriteBulkCards(menu, kind, races, out, wait); });
    if (!out.Close()) return;
    Vlm().messenger().Show(BulkCardDoneText(file, result));
    // The stopped file has been closed and reported by now; the other kind is not started.
    if (result.stopped) return;
  }
}

// Without a dot, because the callers supply it in "%2.2d." and "__.".
static std::string FormattedCardExtension(int kind) {
  return kind == kCardOutVlxPlainText ? "VLX" : kind == kCardOutStdTimeText ? "VLI" : "HTM";
}

// Changes files whenever the place code changes, so the day's rows must stand together by
// racecourse; a place that came back would have its file opened again with kOutputReplaceSilently.
// Place 5 on 20240601 with the extension VLX gives 24060105.VLX.
int WriteFormattedCardFiles(TDden& menu, int kind, WaitSession& wait) {
  TVLM& v = Vlm();
  const std::string folder = AddBackslash(v.VelmorDir) + "ODATA";
  // Tested before BeginProgress, so this return leaves no progress display running.
  if ((kind != kCardOutStdTimeText && kind != kCardOutVlxPlainText && kind != kCardOutVlxHtml) ||
      menu.Day.DayDate.size() != 8 || !FolderExists(folder)) {
    return -1;
  }
  const std::string base = AddBackslash(folder) + menu.Day.DayDate.substr(2);
  const int total = menu.Day.RaceCount;
  const int step = v.BeginProgress(total);
  static const std::string& waitText = SJ(u8"出馬表一括出力中 ");
  DdenRaceDay day(menu);
  OutputTextFile out;
  // Stands for no racecourse yet, so that the first race opens a file.
  int place = -1;
  int count = 0;
  bool failed = false;
  for (int p = 1; p <= total; ++p) {
    v.SetProgressPosition(p / step);
    if (wait.PollWait(waitText + BulkRaceOfCount(p, total))) break;
    const RaceTable& row = menu.Day.RaceRows[static_cast<size_t>(p - 1)];
    if (row.PlaceCode != place) {
      // The file of the racecourse before is finished; a failure ends the run.
      if (out.is_open() && !out.Close()) {
        failed = true;
        break;
      }
      place = row.PlaceCode;
      const std::string file = base + StrFormat("%2.2d.", place) + FormattedCardExtension(kind);
      if (!OpenOutputTextFile(file, &out, kOutputReplaceSilently)) {
        failed = true;
        break;
      }
    }
    // This comes after the change of file, so a racecourse whose races are all skipped still gets
    // its file.
    if (kind == kCardOutStdTimeText && ((row.CourseFlags & kCourseJump) != 0 || row.ClassCode <= 15)) {
      continue;
    }
    RaceCard card;
    card.day = &day;
    card.parentNode = menu.OwnNode;
    card.raceIndex = p - 1;
    card.raceRecord = menu.GetRaceLine(p - 1);
    card.noReproduction = menu.NotReold;
    card.ShowRace();
    WriteCardOutput(card, out, kind, false, true);
    ++count;
    v.ProcessMessages();
  }
  v.EndProgress();
  // A file that could not be written has been told of: the run is not done.
  if (out.is_open() && !out.Close()) failed = true;
  return failed ? -1 : count;
}

// n stays negative when nothing was done or a file failed, and then no message follows. The "__"
// in the message stands for the two place digits, which differ from file to file.
void OutputFormattedCards(TDden& menu, int kind) {
  if (!Shared().DeveloperMode) return;
  int n = -1;
  RunBulkWait([&](WaitSession& wait) { n = WriteFormattedCardFiles(menu, kind, wait); });
  if (n < 0) return;
  Vlm().messenger().Show(AddBackslash(Vlm().VelmorDir) + "ODATA/" + menu.Day.DayDate.substr(2) + "__." +
                         FormattedCardExtension(kind) + "\r\n\n" + SJ(u8"への出力が終了しました"));
}

// The star is tested last, on whichever text was taken, so "A" becomes "★A" while "★A" stays as it
// is. With an empty user name, a number of 0 or below leads to the design caption.
std::string BulkStarCaption(std::string_view userName, int number, std::string_view designCaption) {
  std::string caption(userName);
  if (caption.empty()) caption = number > 0 ? ZenkakuNum2(number) : std::string(designCaption);
  const std::string& star = SJ(u8"★");
  return caption.starts_with(star) ? caption : star + caption;
}

}  // namespace zelq
