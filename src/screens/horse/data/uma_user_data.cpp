// The user's own data on the horse data window: the check horse, the horse
// marks of the card's race and the comments of the horse, the card and the
// runs.
#include "screens/horse/data/uma_user_data.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/form_texts.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// Card kinds of the window (UmaCardKindOf).
constexpr int kKindNormal = 0;
constexpr int kKindTokubetsu = 1;
// Cards of this kind take no horse marks: the panels stay hidden and both click handlers refuse
// with a message.
constexpr int kKindVirtual = 2;
// On these cards marks and forecast comments are filed under the horse's key, not its number, and
// a bracket of 0 is captioned as provisional.
constexpr int kKindEntryList = 3;

// The palette items of a mark menu start a new column after every 16.
constexpr int kMarkColumnItems = 16;

std::string HorseNameWithSuffix(const O_UD& h) {
  return StripSpaces(h.OUIndex.UXName.view(), 18) + std::string(TrimBlanks(h.OUBamei2.view()));
}

// A mark read from a store: two bytes, or nothing stored (blank); an invalid
// key gives nothing to take.
void TakeMark(std::string& mark, const std::string& read) {
  // The size test lets the caller preset a fallback: any answer that is not two bytes long leaves
  // the mark as it was.
  if (read.size() == 2) mark = read;
}

}  // namespace

// The palette is a string of two-byte marks, and an item's tag is its position there, which
// pmUMarkSClick later passes to UmaMarkText. An empty palette gives an empty menu, without the
// clear and input items.
std::vector<UMarkMenuItem> BuildUMarkMenu(int set) {
  std::vector<UMarkMenuItem> items;
  const std::string palette = GetUmaMarkChars(set);
  // The condition asks for a complete pair, so an odd byte at the end is ignored: 5 bytes give two
  // items.
  for (size_t i = 0; i * 2 + 2 <= palette.size(); ++i) {
    UMarkMenuItem item;
    item.caption = palette.substr(i * 2, 2);
    item.tag = static_cast<int>(i);
    item.newColumn = i > 0 && i % kMarkColumnItems == 0;
    items.push_back(std::move(item));
  }
  if (items.empty()) return items;
  UMarkMenuItem line;
  line.separator = true;
  line.caption = "-";
  items.push_back(line);
  // The tags of the two fixed items are negative so that they cannot clash with a palette
  // position.
  items.push_back({SJ(u8"クリア(&C)"), -2, false, false});
  items.push_back({SJ(u8"入力(&E)"), -1, false, false});
  return items;
}

std::string CheckTypeItemCaption(int type) {
  return StrFormat("%2d", type) + SJ(u8" :［") + CheckHorseList::CheckHorseTypeName(type) + SJ(u8"］ 　");
}

// ---- the check horse ----

void UmaDataScreen::ShowCheckHorse() {
  // The state is built afresh, so a horse that is no longer on the list keeps nothing of its old
  // title, colours or comment.
  CheckHorseShow c;
  const std::string key = Horse().OUIndex.UXCode.str();
  c.index = key.empty() ? -1 : CheckHorses().FindCheckHorse(key);
  if (c.index < 0) {
    c.caption = SJ(u8"ﾁｪｯｸ馬OFF");
  } else {
    const TCheckUmaList& e = CheckHorses().entry(c.index);
    c.checked = true;
    c.type = e.type;
    c.caption = SJ(u8"ﾁｪｯｸ馬");
    c.title = CheckHorseList::CheckHorseTypeName(e.type);
    c.back = CheckHorseList::CheckHorseTypeColor(e.type);
    c.color = CheckHorseList::CheckHorseTypeFontColor(e.type);
    c.comment = e.comment;
    c.hint = Date6ToJpText(e.date) + " / " + e.comment;
    c.label = SJ(u8"チェック馬コメント[") + c.title + "]";
    c.date = "[" + e.date + "]";
  }
  // Must be stored before UpdateCommentBar runs, because the bar takes its check-horse part from
  // checkShow_.
  checkShow_ = std::move(c);
  UpdateCommentBar();
}

void UmaDataScreen::pmEntryCUmaClick(int type) {
  // The type comes from a menu item and has to be a valid index into the check types before it is
  // stored.
  if (type < 0 || type >= CheckHorseList::kTypes) return;
  const std::string key = Horse().OUIndex.UXCode.str();
  if (key.empty()) return;
  CheckHorses().AddCheckHorse(key, type);
  ShowCheckHorse();
}

void UmaDataScreen::pmDelCheckUmaClick() {
  const std::string key = Horse().OUIndex.UXCode.str();
  // Nothing is deleted or redrawn when the horse is not on the list.
  if (key.empty() || CheckHorses().FindCheckHorse(key) < 0) return;
  CheckHorses().DeleteCheckHorse(key);
  ShowCheckHorse();
}

void UmaDataScreen::pmEditCUCommClick() {
  // The index is looked up at the time of the click and not taken from checkShow_, so it fits the
  // list as it is now.
  const int i = CheckHorses().FindCheckHorse(Horse().OUIndex.UXCode.str());
  if (i < 0) return;
  CheckHorses().EditCheckHorseComment(i);
  ShowCheckHorse();
}

void UmaDataScreen::lbCheckUmaDateDblClick() {
  const int i = CheckHorses().FindCheckHorse(Horse().OUIndex.UXCode.str());
  if (i < 0) return;
  CheckHorses().EditCheckHorseDate(i);
  ShowCheckHorse();
}

void UmaDataScreen::pmCUMarkCustomizeClick() {
  Vlm().ShowSetEnvDialog(11, false);
  // Type names and colours may have been changed in the dialog, so the display is built again from
  // them.
  ShowCheckHorse();
}

// ---- the horse marks of the card's race ----

void UmaDataScreen::ShowUMarkPanels() {
  // Not const, because the marks read from the stores are written back into the horse's row below.
  O_UD& h = Horse();
  const bool card = card_ != nullptr && cardKind_ != kKindVirtual;
  const std::string umaKey = h.OUIndex.UXCode.str();
  for (int set = 1; set <= 8; ++set) {
    UMarkPanel p;
    // With a suitable card the first set is shown in any case, the other seven when they are in
    // use. Hidden sets are not read and leave the row's mark alone.
    p.visible = card && (set == 1 || UmaMarkSetInUse(set));
    p.hint = SJ(u8"馬印") + std::to_string(set) + " : " + MarkSymbolText(set);
    if (p.visible) {
      // A key the store cannot read (a horse number beyond its records)
      // keeps the row's mark.
      std::string mark = h.OUUmaMark[static_cast<size_t>(set - 1)].str();
      switch (cardKind_) {
        // The normal store is keyed by runner: the race key followed by the horse number in two
        // digits, so number 7 adds "07". The other two kinds go by race key and horse key.
        case kKindNormal: TakeMark(mark, GetUmaMark(card_->raceKey + StrFormat("%2.2d", h.OUUmaban), set)); break;
        case kKindTokubetsu: TakeMark(mark, GetTkUmaMark(card_->raceKey, umaKey, set)); break;
        case kKindEntryList: TakeMark(mark, GetVdumUmaMark(card_->raceKey, umaKey, set)); break;
        default: break;
      }
      // A row mark that is not two bytes long becomes two blanks, which the test below treats as
      // unmarked.
      if (mark.size() != 2) mark = "  ";
      h.OUUmaMark[static_cast<size_t>(set - 1)] = mark;
      p.marked = TrimBlanks(mark).size() > 0;
      if (p.marked) {
        p.text = mark;
        p.color = TextColorOfKind(set);
        p.back = static_cast<Color>(Shared().MainWindow.BackColor);
      } else {
        // An unmarked panel shows the set's own symbol in black on grey, so the user can still
        // tell which set it belongs to.
        p.text = MarkSymbolText(set);
        p.color = 0;
        p.back = 0xE0E0E0;
      }
    }
    umarks_[static_cast<size_t>(set - 1)] = std::move(p);
  }
}

// Opens the menu and reports whether it did; the chosen item then arrives in pmUMarkSClick, which
// repeats the checks.
bool UmaDataScreen::plUMarkClick(int set) {
  if (card_ == nullptr || set < 1 || set > 8) return false;
  if (cardKind_ == kKindVirtual) {
    Vlm().messenger().Show(SJ(u8"この仮想出馬表では馬印を打つことができません"));
    return false;
  }
  view_.PopupUMarkMenu(set);
  return true;
}

bool UmaDataScreen::pmUMarkSClick(int set, int tag) {
  if (card_ == nullptr || set < 1 || set > 8) return false;
  if (cardKind_ == kKindVirtual) {
    Vlm().messenger().Show(SJ(u8"この仮想出馬表では馬印を打つことができません"));
    return false;
  }
  const std::string mark = UmaMarkText(set, tag);
  if (mark.empty()) return false;  // the typed mark was cancelled
  O_UD& h = Horse();
  const std::string umaKey = h.OUIndex.UXCode.str();
  // Stays false when the card kind has no store or the store refuses the mark, and is also the
  // return value.
  bool stored = false;
  switch (cardKind_) {
    case kKindNormal:
      stored = SetUmaMark(card_->raceKey + StrFormat("%2.2d", h.OUUmaban), mark, false, set);
      break;
    // This store's key is built from the race's class, weight type, course and distance as well.
    // An empty key means it could not be made, and nothing is written then. The braces are needed
    // because a later case label may not jump past these initialised locals.
    case kKindTokubetsu: {
      TkRaceFields f;
      f.classCode = card_->header.classCode;
      f.weightType = card_->header.weightType;
      f.courseFlags = card_->header.courseFlags;
      f.distance = card_->header.distance;
      const std::string key = MakeTkMarkKey(card_->raceKey, umaKey, f);
      stored = !key.empty() && SetTkUmaMark(key, mark, set);
      break;
    }
    case kKindEntryList: stored = SetVdumUmaMark(card_->raceKey, umaKey, mark, set); break;
    default: break;
  }
  // The row takes the new mark only after a successful write. ShowUMarkPanels then reads the store
  // again, so after a failure the panels do not show the rejected mark.
  if (stored) h.OUUmaMark[static_cast<size_t>(set - 1)] = mark;
  ShowUMarkPanels();
  view_.UserDataShown();
  return stored;
}

// ---- comments ----

bool UmaDataScreen::mnEditUmaComClick() {
  const O_UD& h = Horse();
  const std::string key = h.OUIndex.UXCode.str();
  // The horse's key is also the key of its comment, so without one there is nothing to edit.
  if (key.empty()) return false;
  const std::string caption = SJ(u8"【") + StripSpaces(h.OUIndex.UXName.view(), 18) + SJ(u8"】 ");
  return EditComment(key, caption, kEditUma) == 1;
}

std::string UmaDataScreen::ForecastCommentCaption() const {
  if (card_ == nullptr) return {};
  const O_UD& h = Horse();
  std::string numbers = StrFormat("  %1d", h.OUWakuban) + SJ(u8"枠") + StrFormat(" %1d", h.OUUmaban) + SJ(u8"番  ");
  if (cardKind_ == kKindEntryList) {
    const std::string zero = "0" + SJ(u8"枠");
    // Replaces the zero bracket with the word for a provisional one: bracket 0 and number 5 give
    // "仮枠 5番" in place of "0枠 5番". Another bracket does not match and stays.
    const size_t at = numbers.find(zero);
    if (at != std::string::npos) numbers.replace(at, zero.size(), SJ(u8"仮枠"));
  }
  return "[" + std::string(TrimBlanks(card_->header.raceName)) + "]" + numbers + SJ(u8"【") +
         HorseNameWithSuffix(h) + SJ(u8"】　");
}

bool UmaDataScreen::spbEditYoCommClick() {
  if (card_ == nullptr || (cardKind_ != kKindNormal && cardKind_ != kKindEntryList)) return false;
  const O_UD& h = Horse();
  const std::string caption = ForecastCommentCaption();
  if (cardKind_ == kKindNormal) {
    return EditComment(card_->raceKey + StrFormat("%2.2d", h.OUUmaban), caption, kEditForecast) == 1;
  }
  // EditComment is not used for entry lists: the comment is read, edited and stored here, under
  // the race part of the card's key and the horse's key.
  const std::string raceKey = PartText(card_->raceKey, race_key::Race);
  const std::string umaKey = h.OUIndex.UXCode.str();
  std::string text = GetVdumComment(raceKey, umaKey);
  const int answer = ShowCommentEditor(&text, caption, false);
  if (answer == kEditorUnchanged) return false;
  // Clearing in the editor is stored as an empty text, while an unchanged text has already
  // returned without a write.
  return SetVdumComment(raceKey, umaKey, answer == kEditorCleared ? std::string() : text);
}

bool UmaDataScreen::EditRunComment(int item, int run) {
  OS_UD* r = RunAt(run);
  if (r == nullptr || item < 41 || item > 50) return false;
  // The run may not have been read yet, so this must come before the test below, which turns away
  // runs that still have no data.
  EnsureRunRead(*r);
  if (!IsUmaReadRun(*r)) return false;
  // Items 46 to 50 do the same as 41 to 45, so 48 becomes 43 and is handled as the race comment.
  const int kind = item >= 46 ? item - 5 : item;
  const std::string name = HorseNameWithSuffix(Horse());
  const std::string raceKey = RunRaceKey(*r);
  const std::string key = RunRunnerKey(*r);
  const std::string raceCaption = "[" + RaceKeyText(raceKey, 8) + "] " + std::string(TrimBlanks(r->OSRaceName.view()));
  bool changed = false;
  // Result and forecast comments belong to one runner and use the runner's key; the race comment
  // below uses the race key and is shared by the horses of that race.
  if (kind == 41 || kind == 42) {
    changed = EditComment(key, raceCaption + SJ(u8"の") + name, kind == 41 ? kEditResult : kEditForecast) == 1;
  } else if (kind == 43) {
    changed = EditComment(raceKey, raceCaption, kEditRace) == 1;
  } else {
    const std::string caption =
        Date6ToJpText(RunDate6(*r)) + " " + PlaceCodeName(r->OSJyoCD.view()) + "  " +
        std::string(TrimBlanks(r->OSRaceName.view())) + "  " +
        std::string(SurfaceOrLoopLetter(r->OSCourseFlags, StrToIntZ(r->OSJyoCD.view()), Flag(uma_flag::kTurfInOut))) +
        StrFormat("%4.4dm(", r->OSKyori) + std::string(BabaLetter(r->OSBaba)) + ")  " + ZenkakuNum2(r->OSNinki) +
        SJ(u8"人気  ") + ChakuText(r->OSKakutei, r->OSIjyo) + "  " + name;
    // The last two kinds go to another store, which also takes the run's month and day; 44 selects
    // its part 0 and 45 its part 1.
    changed = EditKolComment(key, r->OSMonth.str() + r->OSDay.str(), caption, kind == 44 ? 0 : 1);
  }
  if (changed) view_.FlagsChanged(false);
  return changed;
}

void UmaDataScreen::UpdateCommentBar() {
  // Starting from an empty bar hides the parts for which no comment is found below.
  UmaCommentBar b;
  b.visible = Flag(uma_flag::kStatusBar);
  const O_UD& h = Horse();
  // The forecast part needs a card of a kind that has such comments and the user's setting for it;
  // the horse's own comment needs neither.
  if (card_ != nullptr && (cardKind_ == kKindNormal || cardKind_ == kKindEntryList) && Flag(uma_flag::kCardForecast)) {
    std::string text;
    if (cardKind_ == kKindNormal) {
      GetYosKekComment(card_->raceKey + StrFormat("%2.2d", h.OUUmaban), 0, &text);
    } else {
      text = GetVdumComment(PartText(card_->raceKey, race_key::Race), h.OUIndex.UXCode.view());
    }
    b.forecast = std::string(TrimView(text));
    b.forecastHint = EscapeBarChar(b.forecast);
    // Visibility is judged on the trimmed text, so a comment made of blanks counts as none. The
    // horse's comment follows the same rule.
    b.forecastVisible = !b.forecast.empty();
  }
  const std::string key = h.OUIndex.UXCode.str();
  if (!key.empty()) {
    std::string text;
    GetUmaComment(key, &text);
    b.uma = std::string(TrimView(text));
    b.umaHint = EscapeBarChar(b.uma);
    b.umaVisible = !b.uma.empty();
  }
  // Comes from the state that ShowCheckHorse stored last and is not looked up again, so a change
  // to the check list has to go through that method to appear here.
  b.checkVisible = checkShow_.checked;
  b.checkHint = EscapeBarChar(checkShow_.comment);
  commentBar_ = std::move(b);
  view_.UserDataShown();
}

}  // namespace zelq
