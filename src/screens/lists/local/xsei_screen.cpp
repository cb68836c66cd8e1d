// The local results screen's modes, list loads, list steps and commands.
#include "screens/lists/local/xsei_screen.h"

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/data_paths.h"
#include "foundation/external_files.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/process_launcher.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/system_links.h"
#include "foundation/text_trim.h"
#include "foundation/web_links.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "userdata/bookmarks.h"

namespace zelq {

namespace {

// Bookmarks of races.
constexpr int kRaceBookmark = 1;
// The external-file kind of race memos.
constexpr int kRaceMemoKind = 10;

// The horse name of a runner for captions: full-width blanks as two
// blanks, trimmed.
std::string CaptionName(const SU_SD& r) {
  return std::string(TrimBlanks(ExpandZenkakuSpaces(r.Horse.UXName.view())));
}

}  // namespace

// Both year boxes start at the current year and the place label at its general text. No list is
// loaded and no race shown until an opener is called.
XseiScreen::XseiScreen() {
  monthYear = Shared().CurYear;
  gradedYear = Shared().CurYear;
  placeLabel = SJ(u8"地方");
}

std::string XseiScreen::NotFoundText(std::string_view raceId) {
  std::string text = SJ(u8"該当する地方成績データがありません");
  if (!raceId.empty()) text += "\r\n\r\n" + std::string(raceId);
  return text;
}

std::string XseiScreen::GradedKindText(int kind) {
  switch (kind) {
    case kGradedRaces:
      return SJ(u8"  重賞");
    case kGradeRaces:
      return SJ(u8"グレード");
    case kExchangeRaces:
      return SJ(u8"交流");
    case kCertifiedRaces:
      return SJ(u8"認定");
    default:
      return {};
  }
}

// Modes 2..5 become kinds 0..3 by subtracting 2, so mode 3 gives kind 1, "グレード". In modes 0 and 1
// the kind is negative and its text empty.
std::string XseiScreen::GradedTopText() const {
  return SJ(u8"年 ") + GradedKindText(listMode_ - 2) + SJ(u8"レース");
}

std::string XseiScreen::NodeText() const {
  if (listMode_ == kXseiPlaceMode) return SJ(u8"地方競馬成績(場所別)");
  if (listMode_ == kXseiMonthMode) return SJ(u8"地方競馬成績(年月別)");
  // The trim removes the two leading blanks that the text of kind 0 carries; the label beside the
  // year box keeps them.
  return SJ(u8"地方競馬成績(") + std::string(TrimBlanks(GradedKindText(listMode_ - 2))) +
         SJ(u8"レースのみ)");
}

bool XseiScreen::OpenByPlace() {
  listMode_ = kXseiPlaceMode;
  return LoadPlaceYear();
}

bool XseiScreen::OpenByMonth() {
  listMode_ = kXseiMonthMode;
  if (LoadMonthList(Shared().TodayDate6)) return true;
  // The date is built as yymmdd: with CurYear 2010 the year part is 2009 % 100 = 9, padded to
  // "09", so the result is "091231". LoadMonthList cuts it at fixed positions, so the leading zero
  // must stay.
  return LoadMonthList(StrFormat("%2.2d1231", (Shared().CurYear - 1) % 100));
}

bool XseiScreen::OpenMonthOfDate(std::string_view date6) {
  listMode_ = kXseiMonthMode;
  return LoadMonthList(date6);
}

bool XseiScreen::OpenGraded(int kind) {
  if (kind < 0 || kind > 3) return false;
  // The mode has to be set before the load, because LoadGradedRaces takes both its list and its
  // filter from listMode_. When neither year has a race, the mode and last year's number remain
  // set.
  listMode_ = kind + 2;
  gradedYear = Shared().CurYear;
  if (LoadGradedRaces()) return true;
  gradedYear = Shared().CurYear - 1;
  return LoadGradedRaces();
}

bool XseiScreen::OpenRace(std::string_view raceId) {
  listMode_ = kXseiPlaceMode;
  return ShowRace(raceId);
}

std::string XseiScreen::ChoosePlaceYear(const OpenContext& ctx) const {
  const int shown = view_.HasRace() ? StrToIntZ(std::string_view(view_.raceId()).substr(0, 4)) : 0;
  // The year comes from the first four characters of the race id. A year before 1980 or after the
  // current one, or no race at all, presets the current year.
  const int year = shown >= 1980 && shown <= Shared().CurYear ? shown : Shared().CurYear;
  return Vlm().Screens().Call(ChooseLocalPlaceYearReq{year}, ctx);
}

bool XseiScreen::LoadPlaceYear(const OpenContext& ctx) {
  const std::string tmpl = ChoosePlaceYear(ctx);
  // An empty template ends here, before anything is cleared, so the old list and the race shown
  // stay.
  if (tmpl.empty()) return false;
  return LoadPlaceYearOf(tmpl);
}

// Collects a year of one racecourse by putting the months 01 to 12 in turn into characters 4 and 5
// of the 16-character template and reading the file each id leads to. Months without a file are
// skipped. The last race read is then selected and shown.
bool XseiScreen::LoadPlaceYearOf(const std::string& tmpl) {
  if (tmpl.size() != 16) return false;
  LocalRaceList& list = List(kXseiPlaceMode);
  list.Clear();
  selected_[0] = -1;
  for (int m = 1; m <= 12; ++m) {
    const std::string id = tmpl.substr(0, 4) + StrFormat("%2.2d", m) + tmpl.substr(6);
    const std::string path = LocalRaceFilePath(id, 'R');
    if (path.empty() || !Shared().files().Stat(SjisToPath(path)).exists) continue;
    std::string place;
    const int before = list.Count();
    ReadNarResultFile(path, 0, list, &place);
    // Only the first file that adds races names the place; for later months the list is no longer
    // empty. If no file adds any, the label keeps its former text.
    if (list.Count() > before && before == 0) placeLabel = PlaceCodeFullName(place);
  }
  if (list.Count() == 0) return false;
  return SelectItem(kXseiPlaceMode, list.Count() - 1);
}

// Fills the month box for the year of a yymmdd date, then selects a month and a day in it.
// "240315" asks for month 3 and day 15. A date shorter than six characters keeps monthYear and
// takes the last month and its last race. While busy is set, a further call returns false without
// changing anything.
bool XseiScreen::LoadMonthList(std::string_view date6) {
  if (busy) return false;
  busy = true;
  months_.clear();
  monthItem_ = -1;
  if (date6.size() >= 6) monthYear = FullYear(date6.substr(0, 2));
  months_ = ListLocalMonths(monthYear);
  const int wanted = date6.size() >= 6 ? StrToIntZ(date6.substr(2, 2)) : 0;
  // The last month is the default, and is kept when the wanted month is not in the list. With no
  // months the item is -1 and nothing is selected.
  int item = static_cast<int>(months_.size()) - 1;
  for (size_t i = 0; i < months_.size(); ++i) {
    if (months_[i].month == wanted) item = static_cast<int>(i);
  }
  bool shown = false;
  if (item >= 0) shown = SelectMonth(item, date6.size() >= 6 ? StrToIntZ(date6.substr(4, 2)) : 0);
  busy = false;
  return item >= 0 && shown;
}

// Loads the races of one box item and shows one of them. monthYear must already hold the year of
// months_, since LoadMonthRaces looks for its files by that year.
bool XseiScreen::SelectMonth(int item, int day) {
  if (item < 0 || item >= static_cast<int>(months_.size())) return false;
  monthItem_ = item;
  LoadMonthRaces(months_[static_cast<size_t>(item)].month);
  const LocalRaceList& list = List(kXseiMonthMode);
  if (list.Count() == 0) return false;
  // The last race is taken when day is 0 or no race fell on that day; otherwise the first race of
  // the day wins.
  int pick = list.Count() - 1;
  if (day > 0) {
    for (int i = 0; i < list.Count(); ++i) {
      // The day is read from characters 10 and 11 of the item text, so this must change together
      // with the layout of that text. A text shorter than 10 characters would make substr throw.
      if (StrToIntZ(TrimBlanks(std::string_view(list.at(i).text).substr(10, 2))) == day) {
        pick = i;
        break;
      }
    }
  }
  return SelectItem(kXseiMonthMode, pick);
}

void XseiScreen::LoadMonthRaces(int month) {
  LocalRaceList& list = List(kXseiMonthMode);
  list.Clear();
  // The old index pointed into the list just cleared, so it is dropped before new races come in.
  selected_[1] = -1;
  for (const LocalResultFile& f : FindLocalResultFiles(monthYear, month)) {
    ReadNarResultFile(f.path, 0, list);
  }
}

bool XseiScreen::LoadGradedRaces() {
  if (busy) return false;
  busy = true;
  // Modes 2 to 5 share one list and one selection, so loading one graded kind replaces the races
  // of the one before.
  LocalRaceList& list = List(listMode_);
  list.Clear();
  selected_[2] = -1;
  TVLM& v = Vlm();
  v.BeginProgress(12);
  for (int m = 1; m <= 12; ++m) {
    v.SetProgressPosition(m);
    // The months are read in rising order, so the last entry, which is selected below, comes from
    // the latest month with a matching race.
    for (const LocalResultFile& f : FindLocalResultFiles(gradedYear, m)) {
      ReadNarResultFile(f.path, listMode_ - 1, list);
    }
  }
  v.EndProgress();
  bool shown = false;
  if (list.Count() > 0) shown = SelectItem(listMode_, list.Count() - 1);
  busy = false;
  return shown;
}

bool XseiScreen::SelectItem(int mode, int index) {
  const LocalRaceList& list = List(mode);
  if (index < 0 || index >= list.Count()) return false;
  // The index is stored before the race is read and stays even if ShowRace fails, so Step goes on
  // from this item. An index outside the list changes nothing.
  selected_[mode <= 1 ? mode : 2] = index;
  return ShowRace(LocalRaceItemRaceId(list.at(index)));
}

bool XseiScreen::Step(int mode, int delta) {
  const int to = Selected(mode) + delta;
  // The test for a selection is needed on its own: with none, -1 + 1 = 0 would pass as a valid
  // index and a step forward would open the first race.
  if (Selected(mode) < 0 || to < 0 || to >= List(mode).Count()) return false;
  return SelectItem(mode, to);
}

bool XseiScreen::OtherPlace(const OpenContext& ctx) {
  if (listMode_ != kXseiPlaceMode) return false;
  return LoadPlaceYear(ctx);
}

std::string XseiScreen::AuthorityQuery() const {
  const std::string& id = view_.raceId();
  if (id.size() != 16) return {};
  // Characters 8 and 9 of the id are the racecourse, 0 to 7 the date and 14 to 15 the race number.
  // An id beginning "20230715" and ending in "09" gives the date "2023/07/15", encoded for its
  // slashes, and race number 9 without the zero.
  const int course = LocalRacingSiteCodeAll(std::string_view(id).substr(8, 2));
  if (course <= 0) return {};
  const std::string date = id.substr(0, 4) + "/" + id.substr(4, 2) + "/" + id.substr(6, 2);
  return "k_raceDate=" + UrlEncodeComponent(date) +
         "&k_raceNo=" + StrFormat("%d", StrToIntZ(std::string_view(id).substr(14, 2))) +
         "&k_babaCode=" + StrFormat("%d", course);
}

void XseiScreen::OpenAuthorityPage() const {
  const std::string query = AuthorityQuery();
  if (query.empty()) {
    Vlm().messenger().Show(SJ(u8"このレースの検索はできません"));
    return;
  }
  // The race pages live on the same site as the horse pages.
  const std::string_view horsePage = kLocalRacingHorsePage;
  // Keeps what stands before "KeibaWeb/" in the horse page address. That constant must contain
  // this text, or the whole address would be kept and the path added behind it.
  const std::string host(horsePage.substr(0, horsePage.find("KeibaWeb/")));
  Launcher().OpenUrl(host + "KeibaWeb/TodayRaceInfo/RaceMarkTable?" + query);
}

bool XseiScreen::HasBookmark() const {
  return view_.HasRace() && FindBookMark(kRaceBookmark, view_.raceId()) >= 0;
}

void XseiScreen::SetBookmark(bool on) {
  if (!view_.HasRace()) return;
  if (on) {
    AddBookMark(kRaceBookmark, view_.raceId(), GetRaceTitle());
  } else {
    DeleteBookMark(kRaceBookmark, view_.raceId());
  }
}

std::string XseiScreen::RaceMemoTitle() const {
  const S_SD& sd = view_.sd();
  // The meeting and day numbers pass through an integer to lose leading zeros, so "03" is shown as
  // 3; the race number is added as the record holds it.
  return view_.raceId().substr(0, 4) + SJ(u8"年") + StrFormat("%d", StrToIntZ(sd.KaisaiNo2)) +
         SJ(u8"回") + PlaceCodeName(sd.PlaceCode) + StrFormat("%d", StrToIntZ(sd.NichiNo2)) +
         SJ(u8"日") + sd.RaceNo + SJ(u8"Ｒ");
}

bool XseiScreen::OpenRaceMemo(void* owner) {
  if (!view_.HasRace()) return false;
  const S_SD& sd = view_.sd();
  // RaceMemoExists must pass the same title, file key, kind, date and race key, or it would test
  // for another memo than the one opened here. The calls differ only in the owner and the number
  // after it.
  ShowExternalFile(RaceMemoTitle(), "R" + view_.raceId(), "", kRaceMemoKind, owner, 1,
                   sd.MonthText + sd.DayText, sd.RaceKey());
  return RaceMemoExists();
}

bool XseiScreen::RaceMemoExists() const {
  if (!view_.HasRace()) return false;
  const S_SD& sd = view_.sd();
  return ShowExternalFile(RaceMemoTitle(), "R" + view_.raceId(), "", kRaceMemoKind, nullptr, 2,
                          sd.MonthText + sd.DayText, sd.RaceKey());
}

void XseiScreen::OpenPlaceMemo(void* owner) const {
  // The qualifier is needed because the member of the same name hides the free function.
  if (view_.HasRace()) zelq::OpenPlaceMemo(view_.sd().PlaceCode, owner);
}

std::string XseiScreen::CornerOrderText() { return SJ(u8"コーナー順位のデータがありません"); }

std::string XseiScreen::DumpText() const {
  return view_.raceLine() + "\r\n" + std::string(40, '-') + "\r\n" + view_.runnerLines();
}

std::string XseiScreen::RaceLinkKey() const {
  const S_SD& sd = view_.sd();
  std::string key = sd.PlaceCode + sd.Year2;
  key += NumStrToCodeChar(sd.KaisaiNo2);
  key += NumStrToCodeChar(sd.NichiNo2);
  // The last part is always six digits for distances up to 9999: 1400 m gives "001400".
  return key + sd.RaceNo + sd.MonthText + sd.DayText + StrFormat("%2.2d%4.4d", 0, sd.Distance);
}

int XseiScreen::ScanSanku() {
  TVLM& v = Vlm();
  int filled = 0;
  for (int k = 0; k < view_.HeadCount(); ++k) {
    SU_SD& r = view_.sd().Runners[static_cast<size_t>(k)];
    // Skips empty slots, runners that have a horse record, and those completed by an earlier scan,
    // which carry kUXPtrSearching. A repeated scan therefore counts only new ones.
    if (r.Umaban == 0 || r.Horse.UXPtr >= 0 || r.Horse.UXPtr == kUXPtrSearching) continue;
    const std::string record = v.FindSankuRecord(r.Horse.UXCode.view());
    if (!record.starts_with("SK")) continue;
    const jv::SkView sk(record);
    // Only the coat colour is taken from the offspring record; the marker set next records that
    // this runner is done.
    r.Horse.UXKeiro = static_cast<uint8_t>(sk.Int(jv::Sk::KeiroCD));
    r.Horse.UXPtr = kUXPtrSearching;
    ++filled;
  }
  return filled;
}

void XseiScreen::OpenCell(int column, int row, const OpenContext& ctx) {
  if (view_.RunnerAt(row) == nullptr) return;
  switch (column) {
    case kLocalRaceColJockey:
      ShowJockey(row, ctx);
      break;
    case kLocalRaceColTrainer:
      ShowTrainer(row, ctx);
      break;
    case kLocalRaceColOwner:
      break;
    default:
      ShowHorseData(row, ctx);
      break;
  }
}

void XseiScreen::ShowHorseData(int row, const OpenContext& ctx) {
  const SU_SD* r = view_.RunnerAt(row);
  if (r == nullptr) return;
  // A negative UXPtr means no horse record, so the display goes by the offspring code and the
  // name. Otherwise the race key and horse number are passed along with the horse code.
  if (r->Horse.UXPtr < 0) {
    DispSankuUma(r->Horse.UXCode.view(), ZenkakuFieldText(r->Horse.UXName.view(), 18), ctx);
    return;
  }
  Vlm().Screens().Call(
      DispUmaDataForRaceReq{r->Horse.UXCode.str(), RaceIdToRaceKey(view_.raceId()), r->Umaban},
      ctx);
}

void XseiScreen::ShowPedigree(int row, const OpenContext& ctx) {
  const SU_SD* r = view_.RunnerAt(row);
  if (r == nullptr) return;
  if (r->Horse.UXPtr < 0) {
    DispKettoHyoBySankuCode(r->Horse.UXCode.view(), r->Horse.UXName.view(), ctx);
    return;
  }
  Vlm().Screens().Call(DispKettoHyoReq{r->Horse.UXCode.str()}, ctx);
}

void XseiScreen::ShowHillTraining(int row, const OpenContext& ctx) {
  const SU_SD* r = view_.RunnerAt(row);
  // The 60 days are also written out in the hill training caption in Captions; change both
  // together.
  if (r != nullptr) DispHanroOfUmas(r->Horse.UXCode.view(), Shared().TodayDate6, 60, ctx);
}

void XseiScreen::ShowHorsePage(int row) const {
  const SU_SD* r = view_.RunnerAt(row);
  if (r != nullptr) OpenUmaInfoWebPage(r->Horse.UXCode.view());
}

void XseiScreen::ShowJockey(int row, const OpenContext& ctx) {
  const SU_SD* r = view_.RunnerAt(row);
  if (r != nullptr && r->Kisi.KCCode > 0) DispKisiData(r->Kisi, ctx);
}

void XseiScreen::ShowTrainer(int row, const OpenContext& ctx) {
  const SU_SD* r = view_.RunnerAt(row);
  if (r != nullptr && r->Chok.KCCode > 0) DispChokData(r->Chok, ctx);
}

XseiScreen::PopupCaptions XseiScreen::Captions(int row) const {
  PopupCaptions c;
  const SU_SD* r = view_.RunnerAt(row);
  if (r == nullptr) return c;
  const std::string name = CaptionName(*r);
  c.horse = name + SJ(u8" の馬データ");
  c.pedigree = name + SJ(u8" の血統表");
  c.hanro = name + SJ(u8" の坂路調教(過去60日間)");
  c.web = name + SJ(u8" をNARのホームページで検索");
  // The same test as in ShowJockey, so the caption is filled just when the command would act; the
  // trainer's works likewise.
  if (r->Kisi.KCCode > 0)
    c.jockey = std::string(TrimBlanks(r->Kisi.KCName.view())) + SJ(u8" の騎手データ");
  if (r->Chok.KCCode > 0)
    c.trainer = std::string(TrimBlanks(r->Chok.KCName.view())) + SJ(u8" の調教師データ");
  return c;
}

}  // namespace zelq
