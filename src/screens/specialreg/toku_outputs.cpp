// Text, CSV and clipboard outputs of the special-registration window.
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/specialreg/toku_select.h"

namespace zelq {
namespace {

// The dash rule is 36 bytes long and frames the text forms that have a heading.
const std::string kTokuDashes(36, '-');

// A part of a nominee's list text by its 1-based positions, without blanks.
std::string TokuItemPart(std::string_view text, int from, int to) {
  // Positions are 1-based and include both ends, so 22 to 23 becomes offset 21, length 2.
  return StripSpaces(FieldView(text, from - 1, to - from + 1), 100);
}

}  // namespace

// The tag's tens digit switches the heading on when it is 1 and its units digit picks the kind, so
// 16 means kind 6 with heading and 6 the same kind without. With no race shown the text is empty.
std::string TfmTTDS::BuildRaceText(int tag) const {
  if (ShownRace() < 0) return {};
  const bool heading = tag / 10 == 1;
  const int kind = tag % 10;
  const TTDTable& r = Race(ShownRace());
  const TokuRaceLabels& l = Labels();
  const std::string name(TrimBlanks(l.raceName));
  std::string text;
  if (heading && kind == kTextCsv) {
    // The class code goes out with its two lowest bits set, so 132 is written as 135 and codes
    // that differ only in those bits read alike.
    text += RaceIdForCsv(r.RaceId) +
            StrFormat(",%1d,%1d,%1d,%1d", r.ClassCode | 3, r.CourseFlags, r.Distance, r.NomineeCount) + "\r\n";
    text += QuoteCsvField(l.date) + "," + l.meeting + "," + l.count + "\r\n";
    text += l.raceNo + "," + QuoteCsvField(name) + "\r\n";
    text += QuoteCsvField(l.classText) + "," + l.course + "\r\n";
  } else if (heading) {
    text += l.date + "  [" + l.meeting + "]  " + l.count + "\r\n";
    text += SJ(u8"【") + l.raceNo + SJ(u8"】 ") + name + "\r\n";
    text += l.classText + "   " + l.course + "\r\n";
    text += kTokuDashes + "\r\n";
  }
  if (kind == kTextDuplicates) {
    const std::string dup = BuildDuplicateText();
    text += (dup.empty() ? SJ(u8"このレースには重複登録馬はいません") : dup) + "\r\n";
  } else {
    // Goes over the ticked nominees, or over the full list when none is ticked. The duplicates
    // branch above ignores ticks.
    for (const int i : UsedNominees()) {
      const std::string_view item = TrimBlanks(Nominees[static_cast<size_t>(i)].text);
      switch (kind) {
        case kTextNames: text += StripSpaces(item.substr(0, tk::kNameBytes), tk::kNameBytes); break;
        case kTextNameDetails: text += item; break;
        case kTextCsv:
          // The ranges follow the columns laid down by NomineeItemText: name, sex, age, weight,
          // exchange mark. Column 21 lies between two ranges, so the asterisk for a sex taken from
          // the offspring record doesn't reach the CSV.
          text += TokuItemPart(item, 1, 18) + "," + TokuItemPart(item, 22, 23) + "," +
                  TokuItemPart(item, 24, 25) + "," + TokuItemPart(item, 28, 31) + "," +
                  TokuItemPart(item, 33, 36);
          break;
        // This continues the nominee loop, so an unknown kind adds no line break either.
        default: continue;
      }
      text += "\r\n";
    }
  }
  if (heading && kind != kTextCsv) text += kTokuDashes + "\r\n";
  return text;
}

bool TfmTTDS::CopyRaceText(int tag) {
  const std::string text = BuildRaceText(tag);
  // The check comes before the copy, so a blank text leaves the clipboard as it was.
  if (TrimBlanks(text).empty()) {
    Vlm().messenger().Show(SJ(u8"有効なデータがありません"));
    return false;
  }
  CopyToClipboard(text);
  return true;
}

bool TfmTTDS::WriteRaceText(int tag, std::string_view fileName) {
  // Both checks come before the file is opened, so an empty name, such as one handed on from a
  // chooser, creates nothing.
  if (ShownRace() < 0 || fileName.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(fileName, &file, 0)) return false;
  file.Write(BuildRaceText(tag) + "\r\n");
  return file.Close();
}

bool TfmTTDS::WriteAllRaces(int tag, std::string_view fileName) {
  if (RaceCount() == 0 || fileName.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(fileName, &file, 0)) return false;
  const int former = ShownRace();
  for (int i = 0; i < RaceCount(); ++i) {
    // BuildRaceText reads only the shown race, so each race has to be selected in turn. Selecting
    // rebuilds the nominees unticked, and therefore each race is written with its full list.
    SelectRace(i);
    file.Write(BuildRaceText(tag) + "\r\n");
  }
  SelectRace(former);
  return file.Close();
}

bool TfmTTDS::OutputRaceFile(int tag) {
  if (ShownRace() < 0) return false;
  return WriteRaceText(tag, SelectCsvOutputFile({}, {}));
}

bool TfmTTDS::OutputAllRaces(int tag) {
  if (RaceCount() == 0) return false;
  // The name is chosen only once races are known to exist. Tag 16 gets the CSV chooser and other
  // tags the text chooser.
  const std::string name = tag == 16 ? SelectCsvOutputFile({}, {}) : SelectTextOutputFile({}, {});
  return WriteAllRaces(tag, name);
}

}  // namespace zelq
