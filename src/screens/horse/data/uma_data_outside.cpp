// The horse data window's commands that reach outside it: videos of a run,
// the bookmark, the silks download, the market sales, the name meaning, the
// link variables, the check lists of the pedigree pop-up and this week's
// entries. None changes the window's own data.
#include <string>

#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "intake/jv_features.h"
#include "foundation/clipboard.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_navigation.h"
#include "foundation/small_utils.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_links.h"
#include "screens/horse/data/uma_this_week.h"
#include "store/os_ud.h"
#include "store/uma_name_template.h"
#include "userdata/bookmarks.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Finding, adding and deleting must use the same list number, or the menu's check mark would speak
// of another list.
constexpr int kHorseBookmarks = 2;

// The race id of the run on grid row `row` when it may have a video.
std::string VideoRaceId(const O_UD& h, int row) {
  // The row is tested against 1 before the cast, because a negative row would turn into a huge
  // unsigned number.
  if (row < 1 || static_cast<size_t>(row) > RunCount(h)) return {};
  const OS_UD& r = h.OURuns[static_cast<size_t>(row - 1)];
  // A run not loaded yet has no sure course or date to build the id from, and a course code of 0
  // or less names no course.
  if (r.OSStatus != kRunLoaded || StrToIntZ(r.OSJyoCD.view()) <= 0) return {};
  return RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str());
}

// Passed to the template as its value filter, so the dump shows the values unchanged.
std::string KeepAll(std::string_view value) { return std::string(value); }

}  // namespace

// Takes the row from the caller and not currentRow_. False means the row gave no race id and
// nothing was played.
bool UmaDataScreen::pmLinkRacingViewerClick(int row) {
  const std::string id = VideoRaceId(Horse(), row);
  if (id.empty()) return false;
  Vlm().PlayRaceVideo(0, -1, id, -1);
  return true;
}

// Decides whether the menu offers a video; it does not look for one. A run at place 5 in 2011
// offers the race but no paddock, which starts in 2012. A run at place 44 needs the year 2004 or
// later and a grade from A to C.
bool UmaDataScreen::RunVideoOffered(int row, bool paddock) const {
  const O_UD& h = Horse();
  if (!Shared().RaceVideoEnabled || row < 1 || static_cast<size_t>(row) > zelq::RunCount(h)) return false;
  const OS_UD& r = h.OURuns[static_cast<size_t>(row - 1)];
  const int place = StrToIntZ(r.OSJyoCD.view());
  const int year = 2000 + StrToIntZ(r.OSYear.view());  // runs with video are from this century
  // Places 1 to 10 count as central, others above 0 as not central.
  const bool central = place >= 1 && place <= 10;
  if (paddock) return central && year >= 2012;
  return central || (place >= 1 && year >= 2004 && r.OSGrade >= 'A' && r.OSGrade <= 'C');
}

bool UmaDataScreen::pmLinkRacingViewerPClick(int row) {
  const std::string id = VideoRaceId(Horse(), row);
  if (id.empty()) return false;
  Vlm().PlayPaddockVideo(0, id);
  return true;
}

// Changes nothing: it tells whether the horse is bookmarked, a found position being 0 or more.
bool UmaDataScreen::mmEditClick() const {
  return FindBookMark(kHorseBookmarks, Horse().OUIndex.UXCode.view()) >= 0;
}

// The argument is the state wanted, so true adds and false removes. Removal goes by the key alone;
// the name is stored only for a new bookmark.
void UmaDataScreen::mmBookMarkClick(bool checked) {
  const O_UD& h = Horse();
  if (checked) {
    AddBookMark(kHorseBookmarks, h.OUIndex.UXCode.view(), TrimBlanks(h.OUIndex.UXName.view()));
  } else {
    DeleteBookMark(kHorseBookmarks, h.OUIndex.UXCode.view());
  }
}

bool UmaDataScreen::spbDownloadFukuDataClick() {
  const int r = Vlm().DownloadFukuData(Horse().OUOwnrCode, {}, 0);
  // The download says nothing itself of an owner without silks to fetch.
  if (r == kFukuBadCode || r == kFukuNoDescription) {
    Vlm().messenger().Show(SJ(u8"この勝負服データのダウンロードができませんでした."));
  }
  // A negative result ends here without refreshing the header, as no new picture has arrived.
  if (r < 0) return false;
  view_.HeaderShown();  // the header loads the picture again
  return true;
}

void UmaDataScreen::spbGetPriceClick() {
  Vlm().messenger().Show(SaleDetailMessage(Vlm().GetSaleText(Horse().OUIndex.UXCode.view(), 2, 3)));
}

void UmaDataScreen::mmCopyYuraiClick() {
  std::string meaning(TrimBlanks(Horse().OUNameMeaning));
  if (meaning == "--") meaning.clear();  // the header's mark for none
  if (meaning.empty()) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  CopyToClipboard(meaning);
}

// Resolves each variable through the file name template, in brackets as a user would write it, and
// writes it as a line of name, equals sign and value.
std::string UmaDataScreen::UmaVarLinkDump() const {
  static constexpr const char* kVariables[] = {
      "%UN1", "%UN2", "%UN3", "%UC1", "%UC2", "%UC3", "%UY1", "%UY2", "%UY3", "%US1", "%US2",
      "%TR1", "%TR2", "%TR3", "%TS1", "%TS2", "%FA1", "%FA2", "%MO1", "%MO2", "%BM1", "%BM2",
      "%MM1", "%MM2", "%BR1", "%BR2", "%OW1", "%OW2"};
  const UmaTemplateData data = UmaTemplateDataOf(Horse());
  std::string text;
  for (const char* v : kVariables) {
    const std::string name(v);
    text += name + " = " + UmaOutputFileNameTemplate("[" + name + "]", data, KeepAll);
    // Stops before the line break, so the text does not end in an empty line.
    if (name == "%OW2") break;
    text += "\r\n";
    // A second line break after these three sets the groups apart by a blank line.
    if (name == "%US2" || name == "%TS2" || name == "%MM2") text += "\r\n";
  }
  return text;
}

void UmaDataScreen::mmDispILinkUmaVClick() {
  ShowDataDump(UmaVarLinkDump(), SJ(u8"馬データ・変数・インターネットリンク・変数値"));
}

// Builds the menu texts for one name. A name already on its list gets the remove and change texts,
// another gets only the entry text, and a kind without a check list leaves all of them empty.
UmaDataScreen::CheckListItems UmaDataScreen::UmaCheckListItems(int kind) const {
  const O_UD& h = Horse();
  CheckListItems c;
  std::string name;
  const char8_t* words[3] = {};
  int found = -1;
  if (kind == kTagSire || kind == kTagBroodmareSire) {
    c.list = 0;
    // The same tag comes back in pmEntryCKLClick and pmDeleteCKLClick to choose between the two
    // sires.
    c.tag = kind == kTagSire ? 0 : 1;
    name = TrimBlanks(c.tag == 0 ? h.OUFName.view() : h.OUMFName.view());
    found = FindCheckKetto(name);
    words[0] = u8" をチェック種牡馬に登録する", words[1] = u8" をチェック種牡馬から外す";
    words[2] = u8" のチェック種牡馬のタイプを変更する";
  } else if (kind == kTagOwner) {
    c.list = 1;
    // The search takes the name as stored. Had the ampersands been doubled first, A&B would be
    // looked for as A&&B and missed.
    found = FindCheckOwner(h.OUOwnrName);
    name = DoubleAmpersands(h.OUOwnrName);  // menus take "&" as a mnemonic
    words[0] = u8" をチェック馬主に登録する", words[1] = u8" をチェック馬主から外す";
    words[2] = u8" のチェック馬主のタイプを変更する";
  } else if (kind == kTagBreeder) {
    c.list = 2;
    found = FindCheckBreeder(h.OUBrdrName);
    name = DoubleAmpersands(h.OUBrdrName);
    words[0] = u8" をチェック生産者に登録する", words[1] = u8" をチェック生産者から外す";
    words[2] = u8" のチェック生産者のタイプを変更する";
  } else {
    return c;
  }
  if (found >= 0) {
    c.remove = name + detail::SjisFromU8(words[1]);
    c.change = name + detail::SjisFromU8(words[2]);
  } else {
    c.entry = name + detail::SjisFromU8(words[0]);
  }
  return c;
}

// Trims the name just as UmaCheckListItems does, so what is registered here is found there again.
void UmaDataScreen::pmEntryCKLClick(int tag) {
  const O_UD& h = Horse();
  ChooseCheckKettoType(TrimBlanks(tag == 0 ? h.OUFName.view() : h.OUMFName.view()));
}

void UmaDataScreen::pmDeleteCKLClick(int tag) {
  const O_UD& h = Horse();
  DeleteCheckKetto(TrimBlanks(tag == 0 ? h.OUFName.view() : h.OUMFName.view()));
}

// The owner and breeder commands pass the stored name; the doubled ampersands are for the menu
// text alone.
void UmaDataScreen::pmEntryCOLClick() { ChooseCheckOwnerType(Horse().OUOwnrName); }
void UmaDataScreen::pmDeleteCOLClick() { DeleteCheckOwner(Horse().OUOwnrName); }
void UmaDataScreen::pmEntryCBLClick() { ChooseCheckBreederType(Horse().OUBrdrName); }
void UmaDataScreen::pmDeleteCBLClick() { DeleteCheckBreeder(Horse().OUBrdrName); }

// Finds this week's entry, asks, and opens its race card. False means the command was not
// available; once it starts the result is true, even when the user declines or no card is found.
bool UmaDataScreen::spbThisWeekClick() {
  // The same condition gives Shift+F5 its label, so menu, button and key agree.
  if (!header_.visible || !header_.commands.weekRace) return false;
  TVLM& v = Vlm();
  // The callback turns a jockey code into a name, which keeps the search itself free of the main
  // object.
  const ThisWeekEntry e = FindThisWeekEntry(Horse(), v.TodayDate6, [&v](std::string_view code) {
    return std::string(v.GetKisiByCodeStr(code).KCName.view());
  });
  // Without a race id the entry's text is itself the message to show.
  if (e.raceId.empty()) {
    v.messenger().Show(e.text);
    return true;
  }
  // No is the preset answer, and an answer other than Yes leaves without opening anything.
  if (v.messenger().Ask(ThisWeekQuestion(e), Buttons::kYesNo, Answer::kNo) != Answer::kYes) return true;
  if (!OpenDdenForRaceId(e.raceId, ownNode_, view_.OwnerHandle())) {
    v.messenger().Show(SJ(u8"出馬表データが見つかりません [") + e.raceId + "]");
  }
  return true;
}

}  // namespace zelq
