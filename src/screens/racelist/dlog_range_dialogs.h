#pragma once
// The rules of the two small dialogs that fix the time span of a search,
// without widgets: the period dialog "期間指定" (TfmEntDateR) and the search
// range dialog "検索範囲の設定" (TfmDlogS1). Each model holds what its
// controls show; the dialogs (ui/dlog_ent_date_r_dialog.h, ui/dlog_s1_dialog.h)
// mirror it. Dates are "yyyymmdd" texts; today and the current year are
// handed in so that the rules follow the program's clock.

#include <string>
#include <string_view>

namespace zelq {

// A real calendar date: IsDate8 and a day within its month.
bool IsRealDate8(std::string_view date8);
// The number of days from `first` to `last`, both counted; 0 unless both are
// real dates.
int DaysInPeriod(std::string_view first, std::string_view last);
// The date with its year replaced, the day held to the new month's length.
std::string WithYear(std::string_view date8, int year);

// "期間指定": a start and an end date with steps, today, year and month
// ends, and a label of the period.
class EntDateRModel {
 public:
  enum Side { kStart, kEnd };
  enum class LabelColour { kBlack, kRed, kBlue };
  struct Label {
    std::string text;  // also the label's hint
    LabelColour colour = LabelColour::kBlack;
  };

  EntDateRModel(std::string today, int curYear);

  // In: the dates shown first; out: the chosen period, StartDate empty
  // unless OK closed the dialog.
  std::string StartDate, EndDate;

  // On show: each edit takes its value when it is a date, else today; both
  // values are emptied so that only OK fills them.
  void Show();
  std::string& edit(Side s) { return s == kStart ? start_ : end_; }
  const std::string& edit(Side s) const { return s == kStart ? start_ : end_; }

  Label PeriodLabel() const;

  // "－１ 年"/"＋１ 年": 1900 up to the current year + 2.
  void StepYear(Side s, int delta);
  // "－１ 月"/"＋１ 月": the day held to the new month's length.
  void StepMonth(Side s, int delta);
  // "－７ 日"/"＋７ 日".
  void StepWeek(Side s, int delta);
  // The up-down: one day, refused beyond the year limits.
  void StepDay(Side s, int delta);
  void SetToday(Side s);       // "本日"
  void StartYearHead();        // "年頭"
  void EndYearEnd();           // "年末"
  void StartEndMonthHead();    // "右同月頭"
  void EndStartMonthEnd();     // "左同月末"

  // "OK": empty and both values set, or the message that keeps it open.
  std::string Ok();
  // "キャンセル" and closing.
  void Cancel() { StartDate.clear(); }

 private:
  bool YearAllowed(int year) const { return year >= 1900 && year <= curYear_ + 2; }

  std::string today_;
  int curYear_;
  std::string start_, end_;
};

// "検索範囲の設定": the start date, the range kind (radio items 0..7, item
// 7 handed over as kind 9), the end date, the months and the row count.
class DlogS1Model {
 public:
  // What Enter moves the focus to from the chosen radio item or an edit.
  enum class EnterTarget { kNone, kExecute, kEndDate, kMonths, kCount };
  // The items of the "▼" menu in their order.
  enum EndMenu {
    kDays, kWeek, kTwoWeeks, kOneMonth, kThreeMonths, kSixMonths, kOneYear, kThreeYears, kTenYears,
    kEndToday, kJanuaryFirst, kJuneFirst, kEndMenuCount
  };
  // The radio items; the last is handed over as range kind 9.
  enum Item {
    kItemBlank3Months = 0,
    kItemUnlimited = 1,
    kItemEndDate = 2,
    kItemMonths = 3,
    kItemMaxCount = 4,
    kItemMeeting = 5,
    kItemIdFile = 6,
    kItemIdFileToLatest = 7,
    kItemCount = 8,
  };
  static constexpr int kRangeKindIdFileToLatest = 9;
  static constexpr int kMaxMonths = 1000;
  static constexpr int kGroupHeightWithoutItem7 = 216;

  DlogS1Model(std::string today, int curYear);

  // In and out.
  int RangeKind = 0;
  bool RangeFixed = false;
  std::string StartDate, EndDate;
  int MaxMonths = 12, MaxCount = 1000;
  bool Accepted = false;
  // Item 7 ("レースIDリストファイル + ...") shown; a caller may remove it.
  bool HasItem7 = true;

  // On show: the controls take the values; the chosen item is 1, then the
  // handed-in kind's item when it is enabled.
  void Show();
  int itemCount() const { return HasItem7 ? 8 : 7; }
  bool ItemEnabled(int item) const;
  // The radio group's height with the display scale: 216 at 100 % without
  // item 7; 0 with all eight (the layout's own height).
  int GroupHeight(int scalePercent) const;

  // The controls.
  int item = 1;
  std::string startEdit, endEdit, countEdit;
  int months = 12;
  void Choose(int i) {
    if (i >= 0 && i < itemCount() && ItemEnabled(i)) item = i;
  }

  // Start date buttons "本日", "年末", "前年", "翌年".
  void StartToday() { startEdit = today_; }
  void StartYearEnd();
  void StepStartYear(int delta);
  // End date buttons "前年", "翌年" (choose item 2).
  void StepEndYear(int delta);
  // "+12" and "-12" (choose item 3).
  void PlusTwelve();
  void MinusTwelve();
  void SetMonths(int n);  // the up-down and its edit (choose item 3)
  // The "▼" menu (chooses item 2); `days` is the answer to "検索日数の指定"
  // for kDays (nullptr: cancelled).
  void EndFromMenu(EndMenu which, const std::string* days = nullptr);
  static std::string EndMenuCaption(EndMenu which);

  // "期間で指定(F4)": the period dialog's start and end (each empty when this
  // dialog's date is not a date); then what it handed back.
  std::string PeriodStart() const;
  std::string PeriodEnd() const;
  // True when the period was taken: end edit := its start, start edit := its
  // end, item 2 chosen.
  bool TakePeriod(std::string_view start, std::string_view end);

  EnterTarget EnterOnItem() const;

  // "検索実行": empty and the values set (Accepted), or the message of a
  // count that is not a number (the dialog stays open).
  std::string Execute();
  // "ｷｬﾝｾﾙ", F12, Esc and the keypad's "/".
  void Cancel();

 private:
  static bool YearOf(std::string_view date8, int* year);
  std::string today_;
  int curYear_;
};

}  // namespace zelq
