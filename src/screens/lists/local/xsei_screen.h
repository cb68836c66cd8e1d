#pragma once
// XseiScreen: the local results screen "地方競馬成績" (form TfmXSEI) without
// widgets. It holds the mode, the race list of each mode (by racecourse and
// year, by month, graded or special races of a year), the month box, and
// the race shown (LocalRaceView); its openers, list steps and commands are
// what the window's buttons, keys and menus call.

#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "screens/lists/local/xsei_local_race_view.h"
#include "screens/lists/local/xsei_list.h"

namespace zelq {

// ListMode: 0 by racecourse (also a single race), 1 by month, 2..5 the
// graded lists 重賞, グレード, 交流, 認定 (list filter = mode - 1).
inline constexpr int kXseiPlaceMode = 0;
inline constexpr int kXseiMonthMode = 1;

class XseiScreen {
 public:
  XseiScreen();

  // ---- openers: true when a race is shown ----
  // The chooser, then the races of its racecourse and year.
  bool OpenByPlace();
  // The month of today, else 31 December of last year.
  bool OpenByMonth();
  bool OpenMonthOfDate(std::string_view date6);
  // kind 0..3: 重賞, グレード, 交流, 認定; a year without such races retries
  // last year.
  bool OpenGraded(int kind);
  bool OpenRace(std::string_view raceId);
  // "該当する地方成績データがありません" (with two line breaks and the race
  // id for a single race).
  static std::string NotFoundText(std::string_view raceId = {});
  // The window-history text of the mode before a race is shown.
  std::string NodeText() const;
  // "  重賞", "グレード", "交流", "認定" of a graded mode.
  enum GradedKind : int { kGradedRaces = 0, kGradeRaces = 1, kExchangeRaces = 2, kCertifiedRaces = 3 };
  static std::string GradedKindText(int kind);
  // "年 " + kind + "レース" (the label beside the graded year box).
  std::string GradedTopText() const;

  // ---- loads ----
  // The chooser preset to the year of the race shown; the template or empty.
  std::string ChoosePlaceYear(const OpenContext& ctx = {}) const;
  bool LoadPlaceYear(const OpenContext& ctx = {});
  bool LoadPlaceYearOf(const std::string& raceIdTemplate);
  bool LoadMonthList(std::string_view date6);
  // The month box's item and the day of the race to select (0 the last).
  bool SelectMonth(int item, int day = 0);
  void LoadMonthRaces(int month);
  bool LoadGradedRaces();

  // ---- the lists ----
  int listMode() const { return listMode_; }
  void setListMode(int mode) { listMode_ = mode; }
  LocalRaceList& List(int mode) { return lists_[mode <= 1 ? mode : 2]; }
  const LocalRaceList& List(int mode) const { return lists_[mode <= 1 ? mode : 2]; }
  LocalRaceList& CurrentList() { return List(listMode_); }
  int Selected(int mode) const { return selected_[mode <= 1 ? mode : 2]; }
  // Selecting an item shows its race (cbxXsei2Change).
  bool SelectItem(int mode, int index);
  bool CanBack(int mode) const { return Selected(mode) > 0; }
  bool CanNext(int mode) const {
    return Selected(mode) < List(mode).Count() - 1 && Selected(mode) >= 0;
  }
  // One item back (-1) or on (+1) in a mode's list; nothing at an end.
  bool Step(int mode, int delta);
  // Page Up / Page Down: the current mode's list.
  bool PageStep(int delta) { return Step(listMode_, delta); }
  // "他場・年" and F10: only in place mode.
  bool OtherPlace(const OpenContext& ctx = {});

  const std::vector<LocalMonthCount>& months() const { return months_; }
  int monthItem() const { return monthItem_; }
  // The year of the month box and of the graded box.
  int monthYear = 0;
  int gradedYear = 0;
  bool busy = false;
  // The place label: "地方", then the racecourse of the list.
  std::string placeLabel;

  // ---- the race ----
  LocalRaceView& view() { return view_; }
  const LocalRaceView& view() const { return view_; }
  bool ShowRace(std::string_view raceId) { return view_.ShowRace(raceId); }
  std::vector<std::string> marked;  // up to 99 horse keys of the opener
  std::string GetRaceId() const { return view_.raceId(); }
  std::string GetRaceTitle() const { return view_.RaceTitle(); }

  // ---- commands ----
  // The query of the authority's race page; empty when the racecourse has
  // no course number there.
  std::string AuthorityQuery() const;
  // Opens the race page, or says "このレースの検索はできません".
  void OpenAuthorityPage() const;
  // The race bookmark: whether it is set, and the check item's click.
  bool HasBookmark() const;
  void SetBookmark(bool on);
  // "レースメモを開く": opens the memo; afterwards whether the file exists.
  bool OpenRaceMemo(void* owner);
  bool RaceMemoExists() const;
  std::string RaceMemoTitle() const;
  void OpenPlaceMemo(void* owner) const;
  // "コーナー順位": this screen has none.
  static std::string CornerOrderText();
  // "JRA-VANﾃﾞｰﾀの表示": the race line, 40 "-" and the runner lines.
  std::string DumpText() const;
  // The race web-link key: racecourse, year, meeting and day characters,
  // race number, month, day, "%2.2d%4.4d" of 0 and the distance.
  std::string RaceLinkKey() const;
  // "未登録馬検索": runners without a horse record completed from their
  // offspring record; the count completed.
  int ScanSanku();
  // A double click or Enter on a cell: jockey, trainer, nothing (owner) or
  // the horse data.
  void OpenCell(int column, int row, const OpenContext& ctx);
  void ShowHorseData(int row, const OpenContext& ctx);
  void ShowPedigree(int row, const OpenContext& ctx);
  void ShowHillTraining(int row, const OpenContext& ctx);
  void ShowHorsePage(int row) const;
  void ShowJockey(int row, const OpenContext& ctx);
  void ShowTrainer(int row, const OpenContext& ctx);
  // The pop-up's captions for a runner row (empty texts outside one): horse
  // name + " の馬データ" etc.; the jockey and trainer captions are empty when
  // their code is 0.
  struct PopupCaptions {
    std::string horse, pedigree, hanro, web, jockey, trainer;
  };
  PopupCaptions Captions(int row) const;

 private:
  // Reads the files of the list into the current mode's list.
  void ReadFile(const std::string& path, int filter);

  int listMode_ = 0;
  LocalRaceList lists_[3];
  int selected_[3] = {-1, -1, -1};
  std::vector<LocalMonthCount> months_;
  int monthItem_ = -1;
  LocalRaceView view_;
};

}  // namespace zelq
