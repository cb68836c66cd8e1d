// The horse search window opened by relation: a dam's siblings, the
// offspring of a broodmare or stallion, a person's horses and a given list,
// and the requests of other screens behind them.
#include <QLabel>
#include <QMdiArea>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/wait_window.h"
#include "foundation/blank_text.h"
#include "foundation/horse_codes.h"
#include "foundation/record_fields.h"
#include "foundation/shell_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_relation.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_window.h"
#include "store/hanshoku_master.h"
#include "store/sanku_files.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

constexpr int kRelExtendedSiblings = 67;  // DENMA_MAIN WindowFlag: the extended sibling search
constexpr int kRelSkBirthYearAt = 21;     // SK birth date, year first

bool RelExtended() { return Vlm().DenmaMain.WindowFlag.IsOn(kRelExtendedSiblings); }

// A breeding mare's birth year and name (0 and empty without a record).
struct RelMare {
  int year = 0;
  std::string name;
};
// Kind 2 is passed for mares and 1 for sires, so the struct serves both. A year of 0 tells the
// callers that no birth year is known and that they need a wider range.
RelMare RelMareOf(int number, int kind) {
  RelMare m;
  const std::string record = Vlm().GetHanshokuRecord(number, kind);
  if (record.empty()) return m;
  m.year = FieldToInt(record, kHnBirthYearAt, 4);
  m.name = std::string(TrimBlanks(FieldView(record, kHnNameAt, 36)));
  return m;
}

// Runs the job under the wait window and returns what the job returns. The job receives a poll
// function that shows a progress text and answers true when the work should stop.
template <class Job>
auto RelWithWait(QWidget* w, Job&& job) {
  return RunWithWait(w, false, [&](WaitSession& wait) {
    wait.StartWait();
    return job([&wait](std::string_view text) { return wait.PollWait(text); });
  });
}

TfmSuma* RelNewWindow(const OpenContext& ctx) {
  TfmSuma* w = NewSumaWindow(ctx);
  w->ShowWindow();
  return w;
}

// Zero-padded to eight digits, 1234 becoming "00001234". Index keys and joined codes are cut at
// fixed positions, so the padding must stay.
std::string Rel8(int n) { return StrFormat("%8.8d", n); }

// DispBrotherList: the dam's foals within 17 years of the horse's birth year.
void RelBrotherList(TfmSuma* w, const std::string& name, int damNo, int damDamNo, int birthYear) {
  const int cur = Vlm().CurYear;
  // An unknown birth year is taken as that of a three-year-old.
  if (birthYear <= 0) birthYear = cur - 3;
  if (RelExtended()) {
    // The extended search takes the dam and her dam as one 16-digit code and works out its own
    // ages, so the birth year plays no part here.
    w->OpenSiblings(name, Rel8(damNo) + Rel8(damDamNo));
    return;
  }
  // Years turn into ages by subtraction, so the last year gives the low age. With current year
  // 2024 and birth year 2015 the years are 1998 to 2024, which is ages 0 to 26.
  const int first = birthYear - 17, last = std::min(birthYear + 17, cur);
  w->OpenSiblingsByDam(name, cur - last, damNo, cur - first);
}

}  // namespace

// The label is created at the first text that isn't empty and put above the tabs. Later an empty
// text only hides it, and the same label is used again.
void TfmSuma::SetTitleLine(const std::string& text) {
  titleLine_ = text;
  if (title_ == nullptr && text.empty()) return;
  if (title_ == nullptr) {
    auto* top = qobject_cast<QVBoxLayout*>(tabs_->parentWidget()->layout());
    title_ = new QLabel(tabs_->parentWidget());
    title_->setObjectName("plTitle");
    title_->setWordWrap(true);
    if (top != nullptr) top->insertWidget(0, title_);
  }
  title_->setText(ToQString(text));
  title_->setVisible(!text.empty());
}

namespace {
// The common start of an entry point.
void RelBegin(TfmSuma* w, const std::string& text) {
  w->RegisterWindow(text);
  w->UpdateLowerPanel();
  w->list().ResetLoadConditions();
}
// A negative age means "not given" and is filled from the load conditions. The swap comes last, so
// it also orders a given age against a default: 5 and 2 become 2 and 5.
void RelAges(const SumaList& list, int& low, int& high) {
  if (low < 0) low = list.LoadCond.AgeLow;
  if (high < 0) high = list.LoadCond.AgeHigh;
  if (low > high) std::swap(low, high);
}
}  // namespace

// The dam number stands between the two ages in the parameter list; all are ints, so a mix-up
// would compile. A dam number of 0 or less leaves the window open and empty after the message.
void TfmSuma::OpenSiblingsByDam(const std::string& name, int ageLow, int damNo, int ageHigh) {
  RelBegin(this, "");
  list_.NoCloseConfirm = true;
  if (damNo <= 0) {
    Vlm().messenger().Show(SJ(u8"母馬のコードが異常です : ") + Rel8(damNo));
    return;
  }
  RelAges(list_, ageLow, ageHigh);
  SetTitleLine(StrFormat(SJ(u8"　[%-1s] の兄弟馬 ( %1d歳～%1d歳 )").c_str(), name.c_str(), ageLow, ageHigh));
  RelWithWait(this, [&](const SumaWaitPoll& poll) {
    return ScanIndexByDam(list_, ageLow, ageHigh, Rel8(damNo), 0, 0, poll);
  });
  ResetModel();
  UpdateRowCount();
  UpdateControls();
}

// The code holds the dam's number in its first eight digits and, as RelBrotherList builds it, her
// dam's in the next eight. The dam's record decides the way: with a birth year the age range is
// derived from it, without one a plain index scan uses the ages of the load conditions.
void TfmSuma::OpenSiblings(const std::string& name, const std::string& code) {
  RelBegin(this, "");
  list_.NoCloseConfirm = true;
  const int damNo = FieldToInt(code, kSumaDamCode);
  if (damNo <= 0) {
    Vlm().messenger().Show(SJ(u8"母馬のコードが異常です : ") + code.substr(0, std::min<size_t>(8, code.size())));
    return;
  }
  const RelMare dam = RelMareOf(damNo, 2);
  if (dam.year <= 0) {
    const int low = list_.LoadCond.AgeLow, high = list_.LoadCond.AgeHigh;
    SetTitleLine(StrFormat(SJ(u8"　[%-1s] の兄弟馬 ( %1d歳～%1d歳 )").c_str(), name.c_str(), low, high));
    RelWithWait(this, [&](const SumaWaitPoll& poll) { return ScanIndexByDam(list_, low, high, Rel8(damNo), 0, 0, poll); });
  } else {
    const SumaAgeRange r = SiblingAgeRange(Vlm().CurYear, dam.year);
    SetTitleLine(StrFormat(SJ(u8"　[%-1s] の兄弟馬 ( %1d歳～%1d歳 / 母 %-1s %4d年産 )").c_str(), name.c_str(), r.low,
                           r.high, dam.name.c_str(), dam.year));
    // Read once before the job starts, so one load keeps to one mode throughout.
    const bool extended = RelExtended();
    RelWithWait(this, [&](const SumaWaitPoll& poll) {
      return LoadDamOffspring(list_, code, r.low, dam.year, r.high, extended, poll);
    });
  }
  ResetModel();
  UpdateRowCount();
  UpdateControls();
}

void TfmSuma::OpenMareOffspring(const std::string& name, int ageLow, int maresDamNo, int mareNo, int ageHigh) {
  RelBegin(this, "");
  list_.NoCloseConfirm = true;
  if (mareNo <= 0) {
    Vlm().messenger().Show(SJ(u8"繁殖牝馬のコードが異常です : ") + Rel8(mareNo));
    return;
  }
  // A blank name is replaced by the breeding number so that the title still identifies the mare.
  const std::string shown = TrimBlanks(name).empty() ? SJ(u8"繁殖コード:") + std::to_string(mareNo) : name;
  RelAges(list_, ageLow, ageHigh);
  SetTitleLine(StrFormat(SJ(u8"　繁殖牝馬 [%-1s] の産駒 ( %1d歳～%1d歳 )").c_str(), shown.c_str(), ageLow, ageHigh));
  // The extended list needs the mare's dam as a second number; without it the plain scan below is
  // used. The ages are already filled and ordered here, and this call takes the high one first.
  if (RelExtended() && maresDamNo > 0) {
    OpenDamOffspringList(shown, Rel8(mareNo) + Rel8(maresDamNo), ageHigh, ageLow);
    return;
  }
  RelWithWait(this, [&](const SumaWaitPoll& poll) {
    return ScanIndexByDam(list_, ageLow, ageHigh, Rel8(mareNo), 0, 0, poll);
  });
  ResetModel();
  UpdateRowCount();
  UpdateControls();
}

// Loads the foals of one or two mares, eight digits each: the mare herself and, in the extended
// search, her dam. Both scans add to the same list, which is then sorted and freed of duplicates.
void TfmSuma::OpenDamOffspringList(const std::string& name, const std::string& numbers, int ageHigh, int ageLow) {
  TVLM& v = Vlm();
  if (ageLow < 0) ageLow = 0;
  if (ageHigh < 0) ageHigh = 999;
  SetTitleLine(SJ(u8"　母：") + name + SJ(u8"の産駒一覧　"));
  // Fewer than 16 characters can't hold a second full number, so only the first is read.
  const int count = numbers.size() < 16 ? 1 : 2;
  int damYear = 0;
  // busy() reports true from here until the list has been sorted and thinned out.
  delegate_->busy = true;
  RelWithWait(this, [&](const SumaWaitPoll& poll) {
    for (int i = 0; i < count; ++i) {
      const int number = FieldToInt(numbers, i * 8, 8);
      if (number <= 0) {
        if (Shared().DeveloperMode) Vlm().messenger().Show(name + SJ(u8"の繁殖牝馬のコードが異常です : ") + std::to_string(number));
        continue;
      }
      // Stopping leaves the loop but not the method: horses loaded so far are still sorted and
      // shown.
      if (poll && poll(name + SJ(u8"の産駒を検索中…計") + std::to_string(list_.count()) + SJ(u8"頭 読込済"))) break;
      const RelMare mare = RelMareOf(number, 2);
      int first = 1970, last = v.CurYear - 1;
      if (mare.year > 0) {
        // Foals are looked for from the mare's 3rd to her 28th year, but not after last year. This
        // upper limit differs from the 25 years in RelOffspringYears.
        first = mare.year + 3;
        last = std::min(mare.year + 28, v.CurYear - 1);
      }
      // Then the ages narrow the years. With current year 2024, a mare born in 2005 and ages 2 to
      // 10, the years 2008 to 2023 shrink to 2014 to 2022.
      first = std::max(first, v.CurYear - ageHigh);
      if (last > v.CurYear - ageHigh) last = std::min(last, v.CurYear - ageLow);
      SetTitleLine(SJ(u8"　母：") + name + "(" + std::to_string(mare.year) + SJ(u8"年産)の産駒一覧(") +
                   std::to_string(v.CurYear - last) + SJ(u8"～") + std::to_string(v.CurYear - first) + SJ(u8"歳 検索)　"));
      // Only the first mare's birth year is kept; it goes into both scans together with the pass
      // number.
      if (i == 0) damYear = mare.year;
      if (!ScanIndexByDam(list_, v.CurYear - last, v.CurYear - first, Rel8(number), damYear, i, poll)) break;
    }
    return true;
  });
  if (!list_.Horses.empty()) {
    // Birth year, newest first, each horse once.
    std::stable_sort(list_.Horses.begin(), list_.Horses.end(),
                     [](const TXuma& a, const TXuma& b) { return a.UXCode.view() > b.UXCode.view(); });
    list_.Horses.erase(std::unique(list_.Horses.begin(), list_.Horses.end(),
                                   [](const TXuma& a, const TXuma& b) { return a.UXCode.view() == b.UXCode.view(); }),
                       list_.Horses.end());
    list_.SortItem = -1;
  }
  delegate_->busy = false;
  ResetModel();
  UpdateRowCount();
  UpdateControls();
  grid_->viewport()->update();
}

// Answers false as long as there is no delegate.
bool TfmSuma::busy() const { return delegate_ != nullptr && delegate_->busy; }

// Walks the sire index by birth year and sex and adds the horses by key. ShowRelationList sets the
// closing question from the count at the end, so it isn't set at the start as for the mares.
void TfmSuma::OpenSireOffspring(const std::string& name, int ageLow, int sireNo, int ageHigh) {
  RelBegin(this, "");
  if (sireNo <= 0) {
    Vlm().messenger().Show(SJ(u8"種牡馬のコードが異常です : ") + Rel8(sireNo));
    return;
  }
  const std::string shown = TrimBlanks(name).empty() ? SJ(u8"繁殖コード:") + std::to_string(sireNo) : name;
  RelAges(list_, ageLow, ageHigh);
  SetTitleLine(StrFormat(SJ(u8"　種牡馬 [%-1s] の産駒 ( %1d歳～%1d歳 )").c_str(), shown.c_str(), ageLow, ageHigh));
  TVLM& v = Vlm();
  const int added = RelWithWait(this, [&](const SumaWaitPoll& poll) {
    int n = 0;
    bool stop = false;
    // Youngest foals first: with current year 2024 and ages 2 to 4 the years run 2022, 2021, 2020.
    for (int year = v.CurYear - ageLow; year >= v.CurYear - ageHigh && !stop; --year) {
      for (int part = 1; part <= 2 && !stop; ++part) {
        // The index is asked with the last two digits of the year, 2005 giving "05", once for each
        // sex. The answer is a run of 8-character keys, and the loop bound ignores a shorter
        // remainder.
        const std::string keys = v.ListSankuBySire(StrFormat("%2.2d", year % 100), Rel8(sireNo), part);
        for (size_t k = 0; k + 8 <= keys.size() && !stop; k += 8) {
          // Polled before each horse. A stop still adds the horse in hand and then ends all three
          // loops through their conditions.
          stop = poll && poll(std::to_string(n) + SJ(u8" 頭 読み込み済み ") + std::to_string(v.CurYear - year) + SJ(u8"歳 ") +
                              std::string(SexName(static_cast<uint8_t>(part))) + SJ(u8"馬 検索中 "));
          // Counts only the horses the list accepted, so the closing message can show fewer than
          // the index returned.
          n += list_.AddHorseByKey(std::string_view(keys).substr(k, 8)) ? 1 : 0;
        }
      }
    }
    return n;
  });
  ShowMessagePanel(SumaList::LoadedText(added));
  list_.CountMarks();
  ShowRelationList();
}

namespace {
// The foals' birth years of a breeding horse: its 3rd to 25th year (before
// this year), else 1970 on; clipped to the ages.
std::pair<int, int> RelOffspringYears(int birthYear, int ageLow, int ageHigh) {
  const int cur = Vlm().CurYear;
  int first = 1970, last = cur - 1;
  if (birthYear > 0) {
    first = birthYear + 3;
    last = std::min(birthYear + 25, cur - 1);
  }
  first = std::max(first, cur - ageHigh);
  if (last > cur - ageHigh) last = std::min(last, cur - ageLow);
  return {first, last};
}
}  // namespace

// The numbers are joined eight digits at a time, and each sire gets a year range from its own
// birth year. Unlike the ages, an invalid number doesn't end the search: it is skipped, with a
// message in developer mode only.
void TfmSuma::OpenSiresOffspring(const std::string& numbers, int ageLow, int ageHigh) {
  RelBegin(this, "");
  RelAges(list_, ageLow, ageHigh);
  SetTitleLine(SJ(u8"　種牡馬(複数)の産駒　"));
  TVLM& v = Vlm();
  const int added = RelWithWait(this, [&](const SumaWaitPoll& poll) {
    int n = 0;
    bool stop = false;
    for (size_t at = 0; at + 8 <= numbers.size() && !stop; at += 8) {
      const int number = FieldToInt(numbers, static_cast<int>(at), 8);
      if (number <= 0) {
        if (Shared().DeveloperMode) v.messenger().Show(SJ(u8"種牡馬のコードが異常です : ") + std::to_string(number));
        continue;
      }
      const RelMare sire = RelMareOf(number, 1);
      const auto [first, last] = RelOffspringYears(sire.year, ageLow, ageHigh);
      for (int year = last; year >= first && !stop; --year) {
        for (int part = 1; part <= 2 && !stop; ++part) {
          // Polled once for each year and sex, not for each horse as with a single sire. After a
          // stop the keys of this step are still added.
          stop = poll && poll(sire.name + SJ(u8"の産駒(") + std::to_string(v.CurYear - year) + SJ(u8"歳") +
                              std::string(SexName(static_cast<uint8_t>(part))) + SJ(u8"馬)検索中 …計") +
                              std::to_string(n) + SJ(u8"頭"));
          const std::string keys = v.ListSankuBySire(StrFormat("%2.2d", year % 100), Rel8(number), part);
          for (size_t k = 0; k + 8 <= keys.size(); k += 8) n += list_.AddHorseByKey(std::string_view(keys).substr(k, 8)) ? 1 : 0;
        }
      }
    }
    return n;
  });
  ShowMessagePanel(SumaList::LoadedText(added));
  list_.CountMarks();
  ShowRelationList();
}

void TfmSuma::OpenMaresOffspring(const std::string& numbers, int ageLow, int ageHigh) {
  RelBegin(this, "");
  RelAges(list_, ageLow, ageHigh);
  SetTitleLine(SJ(u8"　繁殖牝馬(複数)の産駒　"));
  TVLM& v = Vlm();
  RelWithWait(this, [&](const SumaWaitPoll& poll) {
    std::string name = SJ(u8"複数繁殖牝馬");
    for (size_t at = 0; at + 8 <= numbers.size(); at += 8) {
      const int number = FieldToInt(numbers, static_cast<int>(at), 8);
      if (number <= 0) {
        if (Shared().DeveloperMode) v.messenger().Show(SJ(u8"繁殖牝馬のコードが異常です : ") + std::to_string(number));
        continue;
      }
      // A stop keeps the foals of the mares already scanned, and the common ending below shows
      // them.
      if (poll && poll(name + SJ(u8"の産駒を検索中…計") + std::to_string(list_.count()) + SJ(u8"頭 読込済"))) break;
      const RelMare mare = RelMareOf(number, 2);
      name = mare.name;
      const auto [first, last] = RelOffspringYears(mare.year, ageLow, ageHigh);
      if (!ScanIndexByDam(list_, v.CurYear - last, v.CurYear - first, Rel8(number), 0, 0, poll)) break;
    }
    return true;
  });
  ResetModel();
  UpdateRowCount();
  UpdateControls();
}

// The high age comes before the low one here. An invalid code closes the window after the message,
// whereas the dam and sire searches leave theirs open.
void TfmSuma::OpenPersonHorses(const std::string& name, int kind, int tab, int ageHigh, int ageLow, int code) {
  const std::string word = SumaPersonWord(kind);
  RelBegin(this, " (" + word + ")");
  list_.NoCloseConfirm = true;
  if (code <= 0) {
    Vlm().messenger().Show(word + SJ(u8"コードが異常です : ") + std::to_string(code));
    close();
    return;
  }
  RelAges(list_, ageLow, ageHigh);
  SetTitleLine(SumaPersonTitle(kind, name, ageLow, ageHigh));
  const int wasUnregistered = list_.IncludeUnregistered;
  ScanIndexByPerson(list_, kind, code, ageHigh, ageLow);
  // The scan can change this setting in the list, so the window is registered again when it did.
  if (list_.IncludeUnregistered != wasUnregistered) RegisterWindow(" (" + word + ")");
  ResetModel();
  UpdateRowCount();
  UpdateControls();
  // 2000 + n: the summary on its tab n; otherwise a tab of the list.
  if (tab >= 2000) {
    // A tab of 2003 opens the summary on its tab 3.
    OpenSummaryTab(tab - 2000);
  } else if (tab > 0) {
    // Only the last two digits count: 105 selects tab 5.
    SelectTab(tab % 100);
  }
}

void TfmSuma::OpenCommentSearch(int ageLow, int ageHigh, const std::string& word) {
  RelBegin(this, SJ(u8"・馬コメント検索"));
  SelectTab(6);
  RelAges(list_, ageLow, ageHigh);
  // Written after RelBegin, whose reset would otherwise discard them; the filled and ordered ages
  // are stored, not the ones passed in.
  list_.LoadCond.AgeLow = ageLow;
  list_.LoadCond.AgeHigh = ageHigh;
  list_.LoadCond.CommentOnly = 1;
  LoadCommentHorses(ageLow, ageHigh, word);
}

// The word is also kept in the search data. The prefix zelq:: reaches the free function of the
// same name, which the member would hide, and the match-case setting is passed inverted.
void TfmSuma::LoadCommentHorses(int ageLow, int ageHigh, const std::string& word) {
  searchData_.CommText = word;
  searchData_.CommScope = 2;
  std::string error;
  zelq::LoadCommentHorses(list_, ageLow, ageHigh, word, !Shared().FindMatchCase, Shared().FindRegex, &error);
  if (!error.empty()) Vlm().messenger().Show(error);
  ShowRelationList();
}

// Only registers the window and skips RelBegin, so the load conditions are not reset. AllAges is
// switched on just for the load. The return value is the closing flag set by ShowRelationList, so
// it is true for up to 999 horses, an empty list included.
bool TfmSuma::OpenFromList(const std::vector<std::string>& lines) {
  RegisterWindow("");
  list_.AllAges = true;
  std::string said;
  RelWithWait(this, [&](const SumaWaitPoll& poll) { return list_.LoadFromStrings(lines, poll, &said); });
  list_.AllAges = false;
  if (!said.empty()) ShowMessagePanel(said);
  ShowRelationList();
  return list_.NoCloseConfirm;
}

void TfmSuma::ShowRelationList() {
  // A list of fewer than 1000 horses closes without asking.
  list_.NoCloseConfirm = list_.count() < 1000;
  ResetModel();
  UpdateRowCount();
  UpdateControls();
}

// Binds each request type to an entry point. The open calls load at once, so where a handler sets
// IncludeUnregistered it does so between creating the window and that call.
void RegisterHorseRelationScreens(ScreenRegistry& registry) {
  registry.Set<DispSumaSiblingsReq>([](const DispSumaSiblingsReq& r, const OpenContext& ctx) {
    TfmSuma* w = RelNewWindow(ctx);
    w->list().IncludeUnregistered = 1;
    w->OpenSiblings(r.name, r.damLineKey);
    return true;
  });
  registry.Set<DispBrotherListReq>([](const DispBrotherListReq& r, const OpenContext& ctx) {
    TfmSuma* w = RelNewWindow(ctx);
    w->list().IncludeUnregistered = 1;
    RelBrotherList(w, r.damName, r.damNo, r.damDamNo, r.birthYear);
    return true;
  });
  registry.Set<DispUmaBrothersReq>([](const DispUmaBrothersReq& r, const OpenContext& ctx) {
    // The horse record completes the entry: its dam, dam's dam and birth year.
    TVLM& v = Vlm();
    std::string record;
    int dam = 0, damDam = 0, year = 0;
    std::string name = r.name;
    // The horse record is tried first, then the foal record, which supplies no name. If neither
    // exists the dam stays 0 and the window opens with the invalid code message.
    if (v.GetUmaRecordByCode(r.horseKey, 0, record)) {
      dam = FieldToInt(record, uma::kUmDam, 8);
      damDam = FieldToInt(record, uma::kUmDam2, 8);
      year = FieldToInt(record, uma::kUmBirthYear, 4);
      if (TrimBlanks(name).empty()) name = std::string(TrimBlanks(FieldView(record, uma::kUmName, 36)));
    } else if (const std::string sk = v.FindSankuRecord(r.horseKey); !sk.empty()) {
      dam = FieldToInt(sk, kSkDamAt, 8);
      damDam = FieldToInt(sk, kSkSecondDamAt, 8);
      year = FieldToInt(sk, kRelSkBirthYearAt, 4);
    }
    TfmSuma* w = RelNewWindow(ctx);
    w->list().IncludeUnregistered = 1;
    RelBrotherList(w, name, dam, damDam, year);
    return true;
  });
  registry.Set<DispOffspringOfBreedingReq>([](const DispOffspringOfBreedingReq& r, const OpenContext& ctx) {
    TfmSuma* w = RelNewWindow(ctx);
    w->list().IncludeUnregistered = 1;
    // Kind 2 is a mare; every other kind is handled as a sire.
    if (r.kind == 2) {
      w->OpenMareOffspring(r.name, r.ageMin, r.maresDamNo, r.breedingNo, r.ageMax);
    } else {
      w->OpenSireOffspring(r.name, r.ageMin, r.breedingNo, r.ageMax);
    }
    return true;
  });
  registry.Set<DispSiresOffspringReq>([](const DispSiresOffspringReq& r, const OpenContext& ctx) {
    TfmSuma* w = RelNewWindow(ctx);
    w->list().IncludeUnregistered = 1;
    if (r.mares) {
      w->OpenMaresOffspring(r.numbers, r.ageMin, r.ageMax);
    } else {
      w->OpenSiresOffspring(r.numbers, r.ageMin, r.ageMax);
    }
    return true;
  });
  registry.Set<DispSumaOfPersonReq>([](const DispSumaOfPersonReq& r, const OpenContext& ctx) {
    TfmSuma* w = RelNewWindow(ctx);
    w->OpenPersonHorses(r.name, r.relation, r.view, r.ageMax, r.ageMin, r.code);
    return true;
  });
  registry.Set<DispSumaFromListReq>([](const DispSumaFromListReq& r, const OpenContext& ctx) {
    TfmSuma* w = RelNewWindow(ctx);
    w->list().IncludeUnregistered = r.includeUnregistered ? 1 : 0;
    std::vector<std::string> lines;
    // Splits at line feeds and drops one carriage return at each line's end. Blank lines inside
    // the text stay as empty entries, while a final line feed adds none: "a", CR LF, "b", LF gives
    // just "a" and "b".
    for (size_t at = 0; at < r.lines.size();) {
      size_t end = r.lines.find('\n', at);
      if (end == std::string::npos) end = r.lines.size();
      std::string line = r.lines.substr(at, end - at);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      at = end + 1;
    }
    return w->OpenFromList(lines);
  });
}

}  // namespace zelq
