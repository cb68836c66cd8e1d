// The older standard-time file "ST*.DAT" in "基準タイム処理": its import and
// the developer's output.
#include <algorithm>
#include <string>

#include "foundation/common_dialogs.h"
#include "foundation/file_chooser.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "settings/stx_csv.h"
#include "settings/stx_old_file.h"
#include "settings/stx_processing.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// Used by both choosers, so import and output offer the same file types.
std::string OldStxFilter() { return SJ(u8"基準ﾀｲﾑﾌｧｲﾙ(ST*.DAT)|ST*.DAT|全てのﾌｧｲﾙ(*.*)|*.*"); }

// Calls `each` for every time above 0 of the year that an import takes, in
// the order place, meeting, day, race.
template <typename Each>
void ForOldStxValues(const OldStxImage& image, int year, Each each) {
  for (int place = 1; place <= kOldStxPlaces; ++place) {
    for (int meeting = 1; meeting <= kOldStxMeetings; ++meeting) {
      for (int day = 1; day <= kOldStxDays; ++day) {
        // Stops at 12 although a block has room for 16 races; times of races 13-16 are neither
        // counted nor imported.
        for (int race = 1; race <= 12; ++race) {
          // Get answers 0 for a meeting without a block, so absent meetings need no test of their
          // own.
          const int v = image.Get(year, place, meeting, day, race);
          if (v > 0) each(StxMeetingDay{place, meeting, day}, race, v);
        }
      }
    }
  }
}

int CountOldStxValues(const OldStxImage& image, int year) {
  int n = 0;
  // The same walk as the storing pass, so the number shown in the question is the number of races
  // tried afterwards.
  ForOldStxValues(image, year, [&n](const StxMeetingDay&, int, int) { ++n; });
  return n;
}

}  // namespace

void StxProcessing::spbEntryByOldFileClick() {
  const std::string name =
      SelectFileEx(SJ(u8"旧仕様基準タイムファイルの選択"), Shared().VelmorDir, OldStxFilter(), false);
  if (name.empty()) return;
  ImportOldFile(name);
}

// Runs in two passes over the image: the first counts the times of each year and builds the
// question, the second stores the chosen years. Up to the answer yes no time is stored.
void StxProcessing::ImportOldFile(std::string_view fileName) {
  StoreState& s = Store();
  Messenger& say = s.messenger();
  OldStxImage image;
  const int thisYear = s.CurYear;
  // A file that cannot be read and a first year outside the range from kStxFirstYear to this year
  // end with the same message.
  if (!ReadOldStxFile(fileName, &image) || image.firstYear() < kStxFirstYear ||
      image.firstYear() > thisYear) {
    say.Show(SJ(u8"ファイルが不正です"), MessageKind::kWarning);
    return;
  }
  const int first = image.firstYear();
  // The image spans six years but may reach past this year: first year 2021 in 2023 gives
  // min(2026, 2023) = 2023.
  const int last = std::min(first + kOldStxYears - 1, thisYear);
  std::string lines;
  int total = 0;
  std::vector<int> taken;
  for (int year = first; year <= last; ++year) {
    const int count = CountOldStxValues(image, year);
    if (count <= 0) continue;
    // Years that will be imported get the star and enter the total; the others are listed for
    // information only.
    if (YearTaken(year)) {
      lines += SJ(u8"★");
      total += count;
      taken.push_back(year);
    } else {
      lines += SJ(u8"　 ");
    }
    lines += StrFormat("%4.4d%s%4d %s", year, SJ(u8"年　").c_str(), count, SJ(u8"レース").c_str()) + "\r\n";
  }
  const std::string name(fileName);
  // No lines means that no year up to this one holds a time. Lines with a total of 0, tested next,
  // mean that there are times but only for years that are not chosen.
  if (lines.empty()) {
    say.Show(SJ(u8"有効なデータがありません　") + std::to_string(first) + SJ(u8"～"),
             MessageKind::kWarning);
    return;
  }
  if (total == 0) {
    say.Show(name + SJ(u8"には以下のデータがありますが、登録対象年のデータがありません") + "\r\n\r\n" +
                 lines,
             MessageKind::kWarning);
    return;
  }
  const std::string question = name + SJ(u8"には以下のデータがあります.") + "\r\n\r\n" + lines +
                               "\r\n\r\n" + SJ(u8"★付きの年のデータ、計 ") + std::to_string(total) +
                               SJ(u8" レース分を登録しますか？");
  if (say.Ask(question) != Answer::kYes) return;
  Busy(true);
  const int scale = s.BeginProgress(total);
  int tried = 0;
  int stored = 0;
  for (const int year : taken) {
    int storedInYear = 0;
    ForOldStxValues(image, year, [&](const StxMeetingDay& d, int race, int v) {
      // The scale is a divisor for the position: with scale 3 the seventh race shows 7 / 3 = 2.
      s.SetProgressPosition(++tried / scale);
      // Passes true where ImportCsv passes false: here the year is written once, by SaveStxYearOf
      // after the walk, not race by race.
      if (s.SetRaceStx(v, StxRaceKey(year, d, race), true)) ++storedInYear;
    });
    // A year that accepted no time is not saved.
    if (storedInYear == 0) continue;
    // A year that could not be written has stored nothing.
    if (s.SaveStxYearOf(year)) {
      // Added only after the save succeeded, so the final message does not count races of a failed
      // year.
      stored += storedInYear;
    } else {
      say.Show(std::to_string(year) + SJ(u8"年のデータの保存に失敗しました"), MessageKind::kError);
    }
  }
  s.EndProgress();
  Busy(false);
  LoadYearList();
  say.Show(StrFormat("%1d %s %1d %s", tried, SJ(u8"レース中").c_str(), stored,
                     SJ(u8"レース登録しました").c_str()));
  Reload();
}

void StxProcessing::spbMakeOldClick() {
  // The output chooser as SelectOutputFile opens it, starting in the data
  // folder, where the older program kept the file.
  FileChooserRequest request;
  request.mode = 4;
  request.title = SJ(u8"旧仕様基準タイムファイルの選択");
  request.folder = Shared().VelmorDir;
  request.filter = OldStxFilter();
  request.defaultExt = ".DAT";
  request.initialName = Shared().VelmorDir + "STIME.DAT";
  const std::string name = Dialogs().ChooseFile(request);
  if (name.empty()) return;
  MakeOldFile(name);
}

// Builds the whole image in memory from the store's tables and writes it in one go at the end, so
// the chosen file is not touched while the years are read.
void StxProcessing::MakeOldFile(std::string_view fileName) {
  StoreState& s = Store();
  const int thisYear = s.CurYear;
  OldStxImage image;
  // Five years ending with this one, 2019 to 2023 in 2023; the sixth year of the image stays
  // empty.
  const int first = thisYear - 4;
  // Must come before the first Put, which works out its directory row from this year and refuses
  // years outside the image.
  image.set_firstYear(first);
  Busy(true);
  s.BeginProgress(4);
  int counted = 0;
  int stored = 0;
  for (int year = first; year <= thisYear; ++year) {
    s.SetProgressPosition(year - first);
    // A year whose table cannot be loaded is passed over without a message.
    if (!s.LoadStxYear(year, 4)) continue;
    const StxTable table = s.StxTableOf(4);
    for (const StxMeetingDay& d : StxMeetingDays(table)) {
      // Meeting 9 is counted but has no place in the directory (meetings 1-8).
      if (d.place < 1 || d.place > 10 || d.meeting < 1 || d.meeting > 9 || d.day < 1 ||
          d.day > kOldStxDays) {
        continue;
      }
      for (int race = 1; race <= 12; ++race) {
        const int v = s.GetRaceStx(StxRaceKey(year, d, race));
        if (v <= 0) continue;
        ++counted;
        // Put fails for meeting 9 and when the blocks run out: five years can have 5 x 10 x 8 =
        // 400 meetings for 248 blocks. Such races raise only the first counter, and the closing
        // message shows both as stored/counted.
        if (image.Put(year, d.place, d.meeting, d.day, race, v)) ++stored;
      }
    }
  }
  s.EndProgress();
  Busy(false);
  const std::string name(fileName);
  if (!WriteOldStxFile(name, image)) {
    s.messenger().Show(name + SJ(u8" に書き込むことができませんでした"), MessageKind::kError);
    return;
  }
  s.messenger().Show(StrFormat("[%4d%s%4d%s]", first, SJ(u8"年～").c_str(), thisYear, SJ(u8"年").c_str()) +
                     "\r\n\r\n" +
                     StrFormat("%s %2d/%1d", SJ(u8"　有効データ数").c_str(), stored, counted) + "\r\n\n" +
                     SJ(u8"を ") + name + SJ(u8" に書き込みました。"));
}

}  // namespace zelq
