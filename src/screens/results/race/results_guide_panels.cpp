// Excluded horses, course groups, user tab titles, the bookmark and the
// training videos of the results window.
#include "screens/results/race/results_guide_panels.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/code_chars.h"
#include "foundation/common_dialogs.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/day_numbers.h"
#include "foundation/entry_votes.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/text_files.h"
#include "foundation/mark_colors.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/intake_state.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_tabs.h"
#include "userdata/bookmarks.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// The trainer text of an excluded horse: affiliation mark and short name.
std::string ExcludedTrainerText(std::string_view horseKey) {
  UmaIndexEntry entry;
  // Without an index entry or a trainer code the text stays empty, and no trainer record is read.
  if (Vlm().FindHorseByPedigreeNoStr(horseKey, 0, entry) < 0 || entry.UXChokCode <= 0) return {};
  const KCRecord trainer = Vlm().GetChok(entry.UXChokCode);
  return std::string(ShozokuMark(trainer.KCArea)) + StripSpacesIfOpt(trainer.KCName.view(), 8);
}

}  // namespace

std::string ResultRaceId(const S_SD& sd) { return RaceKeyToRaceId(sd.RaceKey(), sd.MonthText + sd.DayText); }

// Sorts the records into two groups, joins them under a summary line and returns display lines.
// `header` comes with its bracket open; each of the three outcomes closes it here.
std::vector<std::string> ExcludedHorseLines(const std::string& header, const std::vector<std::string>& lines) {
  if (lines.empty()) return {header + ")", SJ(u8"(このレースの除外情報データがありません)")};
  std::vector<std::string> first, second;
  int lottery = 0;
  for (const std::string& line : lines) {
    const jv::JgView jg(line);
    // A record of another kind or state, or one too short to hold the exclusion state, is passed
    // over.
    if (jg[jv::Jg::RecordSpec] != "JG" || jg.Char(jv::Jg::DataKubun) != '1' ||
        line.size() < static_cast<size_t>(jv::Jg::JogaiJotaiKubun.End())) {
      continue;
    }
    const char state = jg.Char(jv::Jg::JogaiJotaiKubun);
    const char entry = jg.Char(jv::Jg::ShussoKubun);
    const std::string text =
        JogaiLineText(line, ExcludedTrainerText(jg.Text(jv::Jg::KettoNum.Part(2, 8))), 10, true, false);
    // The lottery count covers states 1 and 2 alone, while states 1 to 9 go to the first group.
    // State 0 goes to the second unless the entry code is '1'. With states 1, 2 and 5 the summary
    // says 2 although three lines are listed.
    if (state == '1' || state == '2') ++lottery;
    if (state > '0' && state <= '9') {
      first.push_back(text);
    } else if (state == '0' && entry != '1') {
      second.push_back(text);
    }
  }
  std::vector<std::string> all = first;
  // The row of dashes separates the groups, so it is added only when both have lines.
  if (!first.empty() && !second.empty()) all.push_back(std::string(40, '-'));
  all.insert(all.end(), second.begin(), second.end());
  std::vector<std::string> out;
  if (all.empty()) {
    out.push_back(SJ(u8"－除外馬無し－") + header + ")");
    return out;
  }
  out.push_back(header + StrFormat(" / ") + SJ(u8"抽選除外馬 ") + std::to_string(lottery) + SJ(u8" 頭 )"));
  for (size_t i = 0; i < all.size(); ++i) {
    std::string line = all[i];
    // After the first, a leading number or eight blanks is not shown.
    const std::string head = line.substr(0, std::min<size_t>(8, line.size()));
    if (i > 0 && line.size() >= 8 && (StrToIntZ(head) > 0 || head == std::string(8, ' '))) line = line.substr(8);
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> ExcludedHorsesOf(const S_SD& sd, const std::string& header) {
  std::vector<std::string> lines;
  LoadJogaiLines(ResultRaceId(sd), lines);
  return ExcludedHorseLines(header, lines);
}

ResultCourseGroupLabels CourseGroupLabelsOf(const S_SD& sd) {
  ResultCourseGroupLabels out;
  const std::string id = "20" + sd.Year2 + sd.MonthText + sd.DayText + sd.PlaceCode;
  // The codes come back joined, four characters each: 40 characters mean ten groups, of which
  // eight become labels and the overflow reads 他2件.
  const std::string codes = CourseGroupsOfCourse(id, sd.Distance, sd.TrackCode);
  const size_t count = codes.size() / 4;
  for (size_t i = 0; i < count && i < 8; ++i) {
    const std::string code = codes.substr(i * 4, 4);
    const std::string display = CourseGroupInfo(code, 2);
    ResultGroupLabel l;
    // Counting from 0, character 1 of the display text is the colour code and up to four bytes
    // from position 2 are the caption. Shorter texts give colour 0 or an empty caption in place of
    // reading past the end.
    l.caption = display.size() > 2 ? display.substr(2, 4) : std::string();
    const int colour = display.size() > 1 ? CodeCharToInt(display[1]) : 0;
    l.back = CellColorOfCode(colour);
    l.text = CellTextColorOfCode(colour);
    // The formats pad with zeros, so the hint's tail has a fixed width: distance 1600 and track 10
    // end it with 160010.
    l.hint = CourseGroupInfo(code, 0) + "|" + code + sd.PlaceCode + StrFormat("%4.4d%2.2d", sd.Distance, sd.TrackCode);
    out.labels.push_back(l);
  }
  if (count > 8) out.overflow = SJ(u8"他") + std::to_string(count - 8) + SJ(u8"件");
  return out;
}

bool AddResultCourseToGroup(const S_SD& sd) {
  const std::string id = "20" + sd.Year2 + sd.MonthText + sd.DayText + sd.PlaceCode;
  return AddCourseToGroupBySelect(id, sd.Distance, sd.TrackCode);
}

bool RenameStarTab(int k) {
  if (k < 1 || k > 8) return false;
  std::string& stored = ResultsSettings().TabTitle[static_cast<size_t>(k - 1)];
  // An untitled tab offers its full-width number as the text. Accepting it stores it as a title,
  // since it differs from the empty string held so far.
  std::string text = stored.empty() ? ZenkakuDigits(k) : stored;
  if (!Dialogs().InputText(SJ(u8"タブ名の変更"),
                           SJ(u8"タブ名を設定して下さい\r\n(全角10字/半角20字以内/頭に★が付きます)"), &text)) {
    return false;
  }
  const std::string title = SjisCut(TrimBlanks(text), 20);
  // Compared after trimming and cutting, so putting blanks around the old title does not count as
  // a change.
  if (title == stored) return false;
  stored = title;
  return true;
}

std::string ResultBookmarkTitle(const S_SD& sd) {
  return RaceShortName(sd.RaceName, sd.RaceSymbol, sd.TrackFlags, false, sd.RaceKind, sd.SymbolWeight,
                       sd.ClassCode);
}

bool ResultBookmarked(const S_SD& sd) { return FindBookMark(1, ResultRaceId(sd)) >= 0; }

void SetResultBookmark(const S_SD& sd, bool on) {
  if (on) {
    AddBookMark(1, ResultRaceId(sd), ResultBookmarkTitle(sd));
  } else {
    DeleteBookMark(1, ResultRaceId(sd));
  }
}

std::vector<std::string> LoadResultTrainingVideos(const S_SD& sd, std::vector<int>* horses) {
  std::vector<std::string> out;
  if (horses != nullptr) horses->clear();
  const std::string year4 = "20" + sd.Year2;
  if (StrToIntZ(year4) <= 2006) return out;
  std::vector<std::string> lines;
  const std::string month = year4 + sd.MonthText;
  AppendFileToStrings(&lines, CvDataPath(month), false);
  // The window reaches back 14 days, so from the 15th on it lies within the race month. On the
  // 14th it already touches the last day of the month before.
  if (StrToIntZ(sd.DayText) < 15) {
    // Stepping back from the 1st also handles the year: for January 2025, 250101 becomes 241231
    // and the file of 202412 is read.
    const std::string before = AddDaysYymmdd(sd.Year2 + sd.MonthText + "01", -1);
    if (before.size() == 6) AppendFileToStrings(&lines, CvDataPath("20" + before.substr(0, 4)), true);
  }
  const int raceDay = DateNumYymmdd(sd.Date6());
  for (const std::string& line : lines) {
    if (line.size() < static_cast<size_t>(cv_entry::kPedigreeNo.End())) continue;
    const int day = DateNumYymmdd(FieldView(line, cv_entry::kDate.Part(2, 6)));
    // Drops day numbers of zero or less, dates after the race and those 15 or more days earlier.
    // For a race on the 26th, the 12th is kept and the 11th is not.
    if (day <= 0 || day > raceDay || raceDay - day >= 15) continue;
    const std::string_view key = FieldView(line, cv_entry::kHorseKey);
    for (int n = 1; n <= sd.EntryCount; ++n) {
      if (sd.Runners[static_cast<size_t>(n - 1)].Horse.UXCode.view() != key) continue;
      out.push_back(line);
      // Pushed together with the line, so horses[i] belongs to the returned line i; the break
      // keeps a line from being added twice.
      if (horses != nullptr) horses->push_back(n);
      break;
    }
  }
  return out;
}

int UpdateResultTrainingVideos(const S_SD& sd) {
  int total = 0;
  std::string day = sd.Date6();
  for (int week = 0; week < 2 && day.size() == 6; ++week) {
    std::vector<std::string> list;
    const int n = Intake().FetchChokyoVideoList("20" + day, false, true, list);
    if (n > 0) {
      Intake().MergeChokyoVideoList(list);
      total += n;
    }
    // A result below -1 ends the loop, while 0 and -1 still let the week before be tried.
    if (n < -1) break;
    day = AddDaysYymmdd(day, -7);
  }
  if (total == 0) {
    Vlm().messenger().Show(SJ(u8"現在、映像リストが取得できないか、または、\r\n該当期間の映像リストデータは登録されていません."));
  }
  return total;
}

bool PlayResultTrainingVideo(const S_SD& sd, int n) {
  if (n < 1 || n > sd.EntryCount || StrToIntZ("20" + sd.Year2) <= 2006) return false;
  const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
  const std::string name = StripSpaces(r.Horse.UXName.str() + std::string(TrimBlanks(r.NameRest)), 36);
  // Loads the lists anew on each call, so the second call can pick up what the update changed. The
  // flag tells that no runner of the race has a line, not just that this horse has none.
  const auto best = [&sd, &r](bool* listEmpty) {
    std::string found = "00";
    const std::vector<std::string> lines = LoadResultTrainingVideos(sd, nullptr);
    *listEmpty = lines.empty();
    for (const std::string& line : lines) {
      // Lines are compared whole as bytes, so their leading characters decide which one wins. The
      // seed "00" stands for nothing found and becomes an empty string at the end.
      if (std::string_view(line).substr(10, 8) == r.Horse.UXCode.view() && line > found) found = line;
    }
    return found == "00" ? std::string() : found;
  };
  bool empty = true;
  std::string line = best(&empty);
  Messenger& m = Vlm().messenger();
  if (line.empty()) {
    const std::string question =
        empty ? SJ(u8"レース日前２週間以内の調教映像リストが取得されていません．\r\n\r\n調教映像リストを取得しますか？")
              : SJ(u8"レース日前２週間以内の調教映像リスト内に") + name + SJ(u8"の調教映像が見つかりません．") +
                    "\r\n\r\n" + SJ(u8"調教映像リストを更新しますか？");
    if (m.Ask(question, Buttons::kYesNo) != Answer::kYes) return false;
    UpdateResultTrainingVideos(sd);
    // The count returned by the update is not used; this fresh look-up decides, since lists may
    // arrive without this horse.
    line = best(&empty);
    if (line.empty()) {
      m.Show(empty ? SJ(u8"調教映像リストが取得できないか、あるいはこのレースの出走馬の調教映像はありません．")
                   : name + SJ(u8"の調教映像が見つかりませんでした．"));
      return false;
    }
  }
  Intake().PlayChokyoVideo(line);
  return true;
}

}  // namespace zelq
