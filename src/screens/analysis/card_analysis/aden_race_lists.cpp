/*
 * Builds text from the card analysis's shown rows. ArlRows walks the display rows and hands each
 * row's runner to a lambda, which appends its part to the result, so the output follows the order
 * on screen. The builders only read the analysis and return strings. AdenExportCommsClick adds the
 * user's side to one of them: the file dialog, the file and the messages. AdenEditText works apart
 * from the walk, on one runner and one item.
 */
#include "screens/analysis/card_analysis/aden_race_lists.h"

#include <algorithm>
#include <unordered_set>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

constexpr size_t kArlIdSize = 18;

template <class Each>
void ArlRows(const CardAnalysis& a, Each each) {
  // Display rows count from 1. A row that gives a negative runner index is passed over, and a
  // `return` inside a caller's lambda ends only that runner's turn, not the walk.
  for (int r = 1; r <= a.RowCount(); ++r) {
    const int at = a.RowToRunner(r);
    if (at >= 0) each(a.Runners[static_cast<size_t>(at)]);
  }
}

void ArlAdd(std::string& list, std::string_view line) {
  list += line;
  list += "\r\n";
}

// The analysed runner as the race search's work data 2 shows it.
std::string ArlDescription(const TADen& d) {
  return PlaceCodeName(d.Place) + std::string(1, d.Nichi) +
         StrFormat(" %2dR %-12s ", StrToIntZ(d.RaceNo), d.RaceName.c_str()) +
         std::string(SurfaceLetter(d.Course)) +
         StrFormat(SJ(u8"%4.4d %2d番 %-8s %4.1f").c_str(), d.Distance, d.Umaban,
                   StripSpaces(d.Kisi.KCName.view(), 8).c_str(), d.Futan / 10.0);
}

}  // namespace

AdenRaceLists AdenThisRaceLists(const CardAnalysis& a) {
  AdenRaceLists l;
  ArlRows(a, [&](const TADen& d) {
    const std::string key = AdenRunnerKeyOf(a, d);
    ArlAdd(l.keys, key);
    // The key list gets a line for every shown runner, but the work lists only where the text is
    // not blank. The three lists may therefore differ in length, and each work line carries its
    // own key instead of relying on its position.
    if (!TrimBlanks(d.Work[0]).empty()) ArlAdd(l.work1, key + d.Work[0]);
    if (!TrimBlanks(d.Work[1]).empty()) ArlAdd(l.work2, key + d.Work[1]);
  });
  return l;
}

AdenRaceLists AdenPastRaceLists(const CardAnalysis& a, int tag, int n, const AdenRunIdsOf& runs) {
  AdenRaceLists l;
  ArlRows(a, [&](const TADen& d) {
    const std::string ids = AdenRunIds(a, d, runs);
    // The ids stand back to back, so the count is the length divided by 18, and the division drops
    // an incomplete tail.
    const int c = static_cast<int>(ids.size() / kArlIdSize);
    // With 7 runs and n = 5, the last n are positions 0 to 4, the first n are 2 to 6, and the
    // debut is 6; the n-th previous with n = 3 is position 2. The starting pair 0 and -1 is an
    // empty range, so an unknown tag or an n-th run that does not exist adds nothing.
    int from = 0, to = -1;  // the chosen positions, newest first
    switch (tag) {
      case kPastPrevRun:
        to = std::min(c, 1) - 1;
        break;
      case kPastLastN:
        to = std::min(n, c) - 1;
        break;
      case kPastDebut:
        from = to = c - 1;
        break;
      case kPastFirstN:
        from = std::max(c - n, 0);
        to = c - 1;
        break;
      case kPastNthPrev:
        if (n >= 1 && n <= c) from = to = n - 1;
        break;
      default:
        break;
    }
    // The debut of a horse without runs gives position -1. Cast to size_t it would put substr far
    // beyond the end of the ids, which throws.
    if (from < 0) return;
    // The id and the description belong to the analysed runner, not to the past run, so they are
    // made once and repeated on each of its lines.
    const std::string id = RaceKeyToRaceId(AdenRunnerKeyOf(a, d), d.MonthDay);
    const std::string text = ArlDescription(d);
    for (int i = from; i <= to; ++i) {
      const std::string p = RaceIdToRaceKey(
          std::string_view(ids).substr(static_cast<size_t>(i) * kArlIdSize, kArlIdSize));
      const int place = StrToIntZ(p.substr(0, 2));
      // The key begins with the racecourse code, and only 1 to 10 pass. The positions were chosen
      // before this test, so a skipped run is not replaced by an older one: the last 5 with two
      // skipped give three lines.
      if (TrimBlanks(p).empty() || place < 1 || place > 10) continue;
      ArlAdd(l.keys, p);
      ArlAdd(l.work1, p + id);
      ArlAdd(l.work2, p + text);
    }
  });
  return l;
}

std::string AdenPersonCodes(const CardAnalysis& a, bool trainers, bool eachOnce) {
  std::string out;
  std::unordered_set<int> seen;
  ArlRows(a, [&](const TADen& d) {
    const int code = (trainers ? d.Chok : d.Kisi).KCCode;
    if (code <= 0) return;
    if (!eachOnce) {
      // Zero-padded to five digits, so code 666 becomes "00666". The joined form has no separator
      // and can be split only by this fixed width.
      ArlAdd(out, StrFormat("%5.5d", code));
    } else if (seen.insert(code).second) {
      out += StrFormat("%5.5d", code);
    }
  });
  return out;
}

std::string AdenSireNumbers(const CardAnalysis& a) {
  std::string out;
  std::unordered_set<int> seen;
  ArlRows(a, [&](const TADen& d) {
    const int no = d.Uma.UXKtF1Code;
    // `seen` keeps the first appearance in display order. Number 1234 is added as "00001234", and
    // the numbers are joined without a separator.
    if (no > 0 && seen.insert(no).second) out += StrFormat("%8.8d", no);
  });
  return out;
}

std::string AdenExportComments(const CardAnalysis& a, int tag, bool newId, bool noComment,
                               bool* skipped) {
  std::string out;
  const bool comments = tag < kAdenExportWork1;
  ArlRows(a, [&](const TADen& d) {
    const std::string key = AdenRunnerKeyOf(a, d);
    // Comment exports leave out runners whose bracket is not drawn; work data exports take them.
    // `skipped` is only ever set to true here, so the caller must start it at false.
    if (comments && d.Waku == 0) {
      if (skipped != nullptr) *skipped = true;
      return;
    }
    std::string text, second;
    switch (tag) {
      case kAdenExportForecast:
      case kAdenExportResult:
        // A failed lookup counts as no text, whatever it left in the string.
        if (!GetYosKekComment(key, tag, &text)) text.clear();
        break;
      case kAdenExportKol:
      case kAdenExportKolMemo:
        if (!GetKolComment(key, d.MonthDay, tag - kAdenExportKol, false, &text)) text.clear();
        break;
      case kAdenExportWork12:
      case kAdenExportWork34:
        // Each of these tags covers two neighbouring texts: tag 25 gives (25 - 24) * 2 = 2, so
        // Work[2] and Work[3].
        text = d.Work[static_cast<size_t>((tag - kAdenExportWork12) * 2)];
        second = d.Work[static_cast<size_t>((tag - kAdenExportWork12) * 2 + 1)];
        break;
      default:
        if (tag >= kAdenExportWork1 && tag <= kAdenExportWork4)
          text = d.Work[static_cast<size_t>(tag - kAdenExportWork1)];
        break;
    }
    // A runner without text gets no line, except in a comment export with `noComment` on. For the
    // paired work data one filled text is enough.
    if (text.empty() && second.empty() && !(comments && noComment)) return;
    const std::string name(d.Uma.UXName.view());
    if (!comments) {
      std::string line = name + "," + QuoteCsvField(text);
      // The second column is written even when empty, so that every line of a paired export has
      // the same number of fields.
      if (tag >= kAdenExportWork12) line += "," + QuoteCsvField(second);
      ArlAdd(out, line);
      return;
    }
    const std::string id = newId ? RaceKeyToRaceId(key, d.MonthDay) : key;
    ArlAdd(out, QuoteCsvField(RaceKeyText(key, 8) + StrFormat(SJ(u8"%2d番").c_str(), d.Umaban)) +
                    "," + QuoteCsvField(d.RaceName) + "," + StripSpaces(name, 36) + "," +
                    RaceIdForCsv(id) + "," + QuoteCsvField(text));
  });
  return out;
}

bool AdenExportCommsClick(const CardAnalysis& a, int tag) {
  TVLM& v = Vlm();
  if (a.RowCount() == 0) {
    v.messenger().Show(SJ(u8"データがありません"));
    return false;
  }
  const std::string name =
      SelectCsvOutputFile(SJ(u8"コメント等・エクスポート(CSV形式)出力ファイル名の指定"), {});
  // An empty name ends the export before any file is opened.
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  bool skipped = false;
  file.Write(
      AdenExportComments(a, tag, AdenWindowFlag().IsOn(19), AdenWindowFlag().IsOn(20), &skipped));
  const bool written = file.Close();
  // Shown only after the file is closed, and whether or not writing succeeded. The other runners'
  // lines have been handed to the file by then.
  if (skipped) v.messenger().Show(SJ(u8"枠順未確定(仮想出馬表等)のレースの出力はできません."));
  return written;
}

bool AdenIsCommentItem(int item) {
  // AdenRowCells::CommentHint and AdenEditText both ask this one test, so a comment item added
  // here reaches both.
  return (item >= 41 && item <= 47) || (item >= 72 && item <= 78) || (item >= 85 && item <= 88) ||
         (item >= 111 && item <= 118) || item == 128 || (item >= 141 && item <= 146) ||
         (item >= 221 && item <= 224);
}

std::string AdenEditText(const CardAnalysis& a, int item, int runner, std::string_view in) {
  if (runner < 0 || runner >= a.RunnerCount()) return {};
  const TADen& d = a.Runners[static_cast<size_t>(runner)];
  // GetCommentText leaves the previous run's comments empty until they are read.
  if (in == SJ(u8"コメント") && AdenIsCommentItem(item)) return a.GetCommentText(item, runner);
  switch (item) {
    case kAdenHorseName:
    case kAdenHorseNameS:
      // The name field gives the first 18 bytes and NameTail the rest, so long names come out
      // whole.
      return StripSpacesIfOpt(d.Uma.UXName.view(), 18) + d.NameTail;
    case kAdenJockey:
    case kAdenTrainer: {
      const KCRecord& r = item == 17 ? d.Kisi : d.Chok;
      return r.KCCode <= 0 ? std::string() : StripSpacesIfOpt(r.KCName.view(), 8);
    }
    case kAdenOwner:
      return d.Owner;
    case kAdenBreeder:
      return d.Breeder;
    case kAdenSire:
      return d.Father;
    case kAdenDam:
      return d.Mother;
    case kAdenDamSire:
      return d.MotherFather;
    case kAdenSireDamSire:
      return d.FatherMotherFather;
    case kAdenDamDamSire:
      return d.MotherMotherFather;
    default:
      break;
  }
  // Items 94 to 98 stand for siblings 1 to 5. A sibling that is not found gives an empty text, and
  // one whose UXDosu[0] is 0 is named only with window flag 16 on.
  if (item >= 94 && item <= 98) {
    const UmaIndexEntry e = FindAdenSibling(d, item - 93);
    if (e.UXPtr < 0 || (e.UXDosu[0] == 0 && !AdenWindowFlag().IsOn(16))) return {};
    return StripSpaces(e.UXName.view(), 18);
  }
  return {};
}

}  // namespace zelq
