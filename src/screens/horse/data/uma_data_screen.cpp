/*
 * Shows one horse at a time, held either in own_ or among a race card's runners; Horse() hides
 * which. The open and reload methods first set the source and load the horse, then end in ShowUma,
 * which drops values of the previous horse, fills caption and header, adds or renames the history
 * node and tells the view. Next and back walk the card or the key list and end on that same path.
 * The window flags are copied from the shared settings at construction, changed in the copy, and
 * written back at destruction.
 */
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_image.h"

#include <algorithm>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "foundation/text_trim.h"
#include "store/os_ud.h"
#include "store/uma_index_entry.h"
#include "screens/horse/data/uma_data_caption.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_layout.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/comment_edit.h"

namespace zelq {

using namespace uma_flag;

// Reduces the card kinds to the numbers the function keys test. Kinds not named here become 0, the
// only one with odds and bet keys.
int UmaCardKindOf(int raceCardKind) {
  switch (raceCardKind) {
    case kCardTokubetsu: return 1;
    case kCardVirtual: return 2;
    case kCardEntryList: return 3;
    default: return 0;
  }
}

UmaDataScreen::UmaDataScreen(UmaDataView& view) : view_(view) {
  flags_ = Shared().UmaData.WindowFlag;
  // The tab of the last close; a count tab or a stored value outside the
  // tabs opens the first one.
  const int stored = flags_.Number(kLastTab, 2);
  // The tab is stored as two digits. A flag string too short to hold them counts as no stored tab
  // and opens tab 0.
  tab_ = flags_.IsOn(kAlwaysFirstTab) || IsUmaDosuTab(stored) || stored < 0 || stored >= kUmaTabCount ||
                 flags_.Slice(kLastTab, 2).size() < 2
             ? 0
             : stored;
  own_.OURuns.clear();
  courseGroup_.text = SJ(u8"未指");
  // The user layouts; an empty one takes its default.
  for (size_t i = 0; i < userLayouts_.size(); ++i) {
    const std::string& stored = Shared().UmaData.DispFieldFlag[i];
    userLayouts_[i] = stored.empty() ? std::string(UmaDefaultUserLayout(static_cast<int>(i))) : stored;
  }
  // The window is not made yet: it shows the layout once it is.
  BuildColumnItems();
  // Only computed here; ApplyLayout is left to later tab and flag changes.
  ComputeLayout();
  Shared().receivers().Add(this);
  created_ = true;
}

UmaDataScreen::~UmaDataScreen() {
  // Leaves the receivers first, so no notice reaches the object while it is being taken down.
  Shared().receivers().Remove(this);
  if (created_) {
    // On a count tab the stored tab stays as it was, since the constructor would refuse a count
    // tab anyway. Tab 3 is written as 03.
    if (!IsUmaDosuTab(tab_)) flags_.SetSlice(kLastTab, StrFormat("%2.2d", tab_));
    // The screen-image switches belong to the main form: a race card's menu
    // may have changed them while this window was open.
    for (const int position : uma_image_flag::kAll) flags_.SetOn(position, UmaImageFlag(position));
    // Replaces the whole stored string, which is why the image switches are taken over just
    // before; otherwise they would fall back to their state when this window opened.
    Shared().UmaData.WindowFlag = flags_;
    StoreUserLayouts();
  }
  // The node may already be gone from the history, so it is looked for before it is removed.
  if (ownNode_ != 0 && Vlm().IsHistoryNode(ownNode_)) Vlm().RemoveHistoryNode(ownNode_);
}

// A ten-digit key loses its century: 2019104567 becomes 19104567. Other lengths pass through
// unchanged and are judged by IsUmaKey in FindUma.
std::string UmaDataScreen::UmaKeyOf(std::string_view key) {
  const std::string_view t = TrimView(key);
  return std::string(t.size() == 10 ? t.substr(2, 8) : t);
}

// The card is borrowed, not copied, so changes to the horse reach the card. A row outside the
// runners falls back to own_.
const O_UD& UmaDataScreen::Horse() const {
  if (card_ != nullptr && cardRow_ >= 1 && cardRow_ <= static_cast<int>(card_->runners.size())) {
    return card_->runners[static_cast<size_t>(cardRow_ - 1)];
  }
  return own_;
}

// Goes through the const overload, so the choice between card and own horse stands in one place.
O_UD& UmaDataScreen::Horse() {
  return const_cast<O_UD&>(static_cast<const UmaDataScreen*>(this)->Horse());
}

int UmaDataScreen::RunCount() const { return static_cast<int>(zelq::RunCount(Horse())); }

// Empties the key as well, so callers set UXCode after this call.
void UmaDataScreen::ClearHorse() {
  own_ = O_UD{};
  sankuName_.clear();
}

// Looks up the index entry by the key in own_. A card's runner is already complete and counts as
// found.
bool UmaDataScreen::FindUma() {
  if (card_ != nullptr) return true;
  // Copied out first, because the same entry is then set up anew from this key.
  const std::string key = UmaKeyOf(own_.OUIndex.UXCode.view());
  if (!IsUmaKey(key)) return false;
  InitUmaIndexEntry(own_.OUIndex, key, 0);  // both sex files
  return Vlm().FindHorseByPedigreeNo(own_.OUIndex) >= 0;
}

// Relies on the entry FindUma has filled in. The tabs are shown only when both reading and
// decoding succeed.
bool UmaDataScreen::LoadUma() {
  if (card_ != nullptr) return true;
  view_.SetBusy(true);
  std::string record;
  const bool ok = Vlm().ReadUmaRecord(own_.OUIndex, record) && Vlm().DecodeUmaRecord(record, own_);
  // A horse that has not run still gets the end entry, so the list is not empty.
  if (ok && own_.OURuns.empty()) own_.OURuns.push_back(MakeEndEntry());
  view_.SetBusy(false);
  tabsVisible_ = ok;
  return ok;
}

void DropUmaRunsAfter(O_UD& horse, std::string_view date6) {
  // A date that is not valid sets no limit, and all runs stay.
  if (!IsValidDate6(date6)) return;
  const std::string limit = Date6To8(date6);
  auto& runs = horse.OURuns;
  const size_t before = runs.size();
  runs.erase(std::remove_if(runs.begin(), runs.end(),
                            [&](const OS_UD& r) {
                              // The end entry has to survive, as the list is closed by it.
                              if (r.OSStatus == kRunEnd) return false;
                              const std::string d6 = r.OSYear.str() + r.OSMonth.str() + r.OSDay.str();
                              // Runs on the day itself stay: with 240505 a run of 240505 is kept
                              // and one of 240512 goes. Eight digits are compared because six
                              // would place 991231 after 000105.
                              return IsValidDate6(d6) && Date6To8(d6) > limit;
                            }),
             runs.end());
  // The horse is shown as it was: runs were taken away.
  if (runs.size() != before) horse.OUProcFlags |= kProcRunsTrimmed;
}

bool UmaDataScreen::OpenUma(std::string_view key, NodeId parent) {
  parentNode_ = parent;
  sourceKind_ = kUmaSourceStored;
  ClearHorse();
  own_.OUIndex.UXCode = UmaKeyOf(key);
  if (!FindUma() || !LoadUma()) return false;
  ShowUma();
  return true;
}

bool UmaDataScreen::OpenUmaUntil(std::string_view key, std::string_view date6, NodeId parent) {
  parentNode_ = parent;
  sourceKind_ = kUmaSourceStored;
  ClearHorse();
  own_.OUIndex.UXCode = UmaKeyOf(key);
  if (!FindUma() || !LoadUma()) return false;
  // Before ShowUma, so that header, counts and grid see only the runs that are left.
  DropUmaRunsAfter(own_, date6);
  ShowUma();
  return true;
}

// The keys stand side by side, eight characters each; a shorter rest is dropped, so 20 characters
// give two keys. A start position outside the list becomes 1.
bool UmaDataScreen::OpenUmaList(std::string_view keys, int n, NodeId parent) {
  list_.clear();
  for (size_t at = 0; at + 8 <= keys.size(); at += 8) list_.emplace_back(keys.substr(at, 8));
  if (list_.empty()) return false;
  if (n < 1 || n > static_cast<int>(list_.size())) n = 1;
  listPos_ = n - 1;
  return OpenUma(list_[static_cast<size_t>(listPos_)], parent);
}

// Decodes a foal's record into own_, then looks for a better name: from the newest run if that can
// be read, else from the stored names. own_ is cleared at the start, so a caller that wants the
// old horse back must keep a copy.
bool UmaDataScreen::LoadSanku(std::string_view key, std::string_view name) {
  ClearHorse();
  const std::string k = UmaKeyOf(key);
  const std::string sk = Vlm().FindSankuRecord(k);
  if (!sk.starts_with("SK")) return false;
  if (!Vlm().DecodeSankuRecord(sk, name, own_)) return false;
  sourceKind_ = kUmaSourceSanku;
  sankuName_ = std::string(name);
  if (own_.OURuns.empty()) own_.OURuns.push_back(MakeEndEntry());
  OS_UD& newest = own_.OURuns.front();
  const bool toRead = newest.OSStatus == kRunNotLoaded || newest.OSStatus == kRunReload;
  // Nothing is left to read here. The name is looked up only when the present one does not pass as
  // a horse name.
  if (newest.OSStatus == kRunEnd || !toRead) {
    if (!IsUmaNameWord(own_.OUIndex.UXName.view())) {
      const std::string stored = Vlm().GetUmaNameMeaning(k, 4, {});
      if (!stored.empty()) {
        own_.OUIndex.UXName = SjisCut(stored, 18);
        sankuName_.clear();
      }
    }
  } else {
    Vlm().LoadRaceRow(newest, k);
    // When the run could not be read, the values from the foal's record stay.
    if (newest.OSStatus == kRunLoaded) {
      own_.OUChok = newest.OSChok;
      own_.OUOwnrName = newest.OSBanusiName;
      own_.OUUmaKigo = newest.OSUmaKigo;
      own_.OUIndex.UXName = ZenkakuFieldText(newest.OSUma.UXName.view(), 18);
      // The name from the run has taken the place of the one passed in, so that is dropped.
      sankuName_.clear();
    }
  }
  tabsVisible_ = true;
  return true;
}

bool UmaDataScreen::OpenSankuUma(std::string_view key, std::string_view name, NodeId parent) {
  parentNode_ = parent;
  if (!LoadSanku(key, name)) return false;
  ShowUma();
  return true;
}

// Tries the stored horse first and the foal record second. The view is told in between, so the
// search caption shows during the second lookup.
bool UmaDataScreen::OpenUmaOrSanku(std::string_view key, std::string_view name, NodeId parent) {
  parentNode_ = parent;
  sourceKind_ = kUmaSourceStored;
  ClearHorse();
  own_.OUIndex.UXCode = UmaKeyOf(key);
  if (FindUma() && LoadUma()) {
    ShowUma();
    return true;
  }
  caption_ = SJ(u8"産駒データ検索中...(馬データ無し)");
  view_.UmaShown();
  return OpenSankuUma(key, name, parent);
}

bool UmaDataScreen::OpenCardUma(RaceCard& card, int n) {
  // Checked before a member changes, so a refused row leaves the window on its present horse.
  if (n < 1 || n > card.runnerCount || n > static_cast<int>(card.runners.size())) return false;
  card_ = &card;
  cardRow_ = n;
  cardKind_ = UmaCardKindOf(card.kind);
  sourceKind_ = kUmaSourceCard;
  parentNode_ = card.ownNode;
  tabsVisible_ = true;
  ShowUma();
  return true;
}

// Puts another stored horse into the same window. Not for foals or cards, which have
// ReloadSankuUma and ShowCardRunner.
bool UmaDataScreen::ReloadUma(std::string_view key, std::string_view date6) {
  if (sourceKind_ != kUmaSourceStored || card_ != nullptr) return false;
  // Loading clears own_ before it is known whether the new horse exists; this copy brings the old
  // one back.
  const O_UD kept = own_;
  ClearHorse();
  own_.OUIndex.UXCode = UmaKeyOf(key);
  if (!FindUma() || !LoadUma()) {
    own_ = kept;
    // A failed LoadUma has switched the tabs off, but the old horse is on show again.
    tabsVisible_ = true;
    return false;
  }
  if (!date6.empty()) DropUmaRunsAfter(own_, date6);
  // Set before ShowUma, which then renames the history node instead of adding one.
  reload_ = true;
  ShowUma();
  return true;
}

bool UmaDataScreen::ReloadSankuUma(std::string_view key, std::string_view name) {
  if (sourceKind_ != kUmaSourceSanku) return false;
  const O_UD kept = own_;
  if (!LoadSanku(key, name)) {
    own_ = kept;
    sourceKind_ = kUmaSourceSanku;
    return false;
  }
  reload_ = true;
  ShowUma();
  return true;
}

void UmaDataScreen::FillCaption() {
  const O_UD& h = Horse();
  if (card_ != nullptr) {
    caption_ = CardUmaCaption(h, card_->header);
  } else {
    caption_ = StoredUmaCaption(h, sourceKind_ == kUmaSourceSanku);
  }
}

void UmaDataScreen::ShowUma() {
  // Comes first, as the lap texts and limit results would otherwise be taken for those of the new
  // horse.
  ForgetRunValues();
  filling_ = true;
  FillCaption();
  ShowHorseHeader();
  TakeCardRaceIntoGentei();
  filling_ = false;
  const std::string node = card_ != nullptr ? SJ(u8"☆") + caption_ : caption_;
  // Renames only a node that still exists; if it has left the history, a new one is added under
  // the parent.
  if (reload_ && ownNode_ != 0 && Vlm().IsHistoryNode(ownNode_)) {
    Vlm().RenameHistoryNode(ownNode_, node);
  } else {
    ownNode_ = Vlm().AddHistoryNode(parentNode_, &view_, 1, node);
  }
  currentRow_ = 1;
  ShowUMarkPanels();
  ShowCardStatusLine();
  ShowCardNotes();
  ShowCheckHorse();
  // The counts belong to the horse shown.
  dosuCounted_ = false;
  // Counted at once only while a count tab is open; otherwise tcUDChange counts when one is
  // chosen.
  if (IsUmaDosuTab(tab_)) CountDosu();
  view_.UmaShown();
}

std::string UmaDataScreen::RowCounterText() const {
  const int runs = RunCount();
  if (runs <= 0) return {};
  // Row 3 of 12 runs reads 3走前/全12走. A row beyond the runs is shown as the last one.
  return std::to_string(std::clamp(currentRow_, 1, runs)) + SJ(u8"走前/全") + std::to_string(runs) + SJ(u8"走");
}

// clamp needs an upper bound not below the lower, so a horse without runs still has row 1.
void UmaDataScreen::SetCurrentRow(int row) { currentRow_ = std::clamp(row, 1, std::max(1, RunCount())); }

// Card rows count from 1 and list positions from 0, hence the two different comparisons.
bool UmaDataScreen::NextEnabled() const {
  if (card_ != nullptr) return cardRow_ < std::min(card_->runnerCount, static_cast<int>(card_->runners.size()));
  return listPos_ >= 0 && listPos_ + 1 < static_cast<int>(list_.size());
}

bool UmaDataScreen::BackEnabled() const {
  if (card_ != nullptr) return cardRow_ > 1;
  return listPos_ > 0;
}

bool UmaDataScreen::NextBackVisible() const { return card_ != nullptr || listPos_ >= 0; }

// Passes the target on unchecked; the two methods called ignore one outside their range.
void UmaDataScreen::StepUma(int step) {
  if (card_ != nullptr) {
    ShowCardRunner(cardRow_ + step);
  } else if (listPos_ >= 0) {
    ShowListUma(listPos_ + step);
  }
}

void UmaDataScreen::ShowCardRunner(int n) {
  if (card_ == nullptr || n < 1 || n > card_->runnerCount || n > static_cast<int>(card_->runners.size())) return;
  view_.CloseChildren();
  cardRow_ = n;
  // The card follows along, so its own row and its view point at the same horse as this window.
  card_->currentRow = n;
  if (card_->view() != nullptr) card_->view()->SelectRunner(n);
  // Keeps the one history node and renames it while paging through the runners.
  reload_ = true;
  ShowUma();
}

void UmaDataScreen::ShowListUma(int position) {
  if (position < 0 || position >= static_cast<int>(list_.size())) return;
  view_.CloseChildren();
  listPos_ = position;
  ReloadUma(list_[static_cast<size_t>(position)]);
}

void UmaDataScreen::tcUDChange(int tab) {
  tab_ = std::clamp(tab, 0, kUmaTabCount - 1);
  // The columns belong to the tab, so they are built before the layout that places them.
  BuildColumnItems();
  ApplyLayout();
  // A count tab counts again (against the row selected now).
  if (IsUmaDosuTab(tab_)) {
    dosuTab_ = tab_ - kUmaFirstDosuTab;
    dosuCounted_ = false;
    CountDosu();
  }
  view_.TabShown();
}

// Steps round at both ends. In C++ a negative left side gives a negative remainder, so the count
// is added once more: from tab 0 a step of -1 lands on the last tab.
void UmaDataScreen::StepTab(int step) { tcUDChange(((tab_ + step) % kUmaTabCount + kUmaTabCount) % kUmaTabCount); }

std::vector<std::string> UmaDataScreen::TabCaptions() const {
  std::vector<std::string> out;
  for (int i = 0; i < kUmaTabCount; ++i) {
    // The user tabs take their titles by number from 1, the others their fixed captions.
    out.push_back(i >= kUmaFirstUserTab ? UserTabTitle(i - kUmaFirstUserTab + 1)
                                        : detail::SjisFromU8(kUmaTabCaptions[static_cast<size_t>(i)]));
  }
  return out;
}

void UmaDataScreen::SetFlag(int position, bool on) {
  if (flags_.IsOn(position) == on) return;
  // Left to mmGenteiClick before the flag is set, so that method still finds the old state.
  if (position == kDispLimit) {
    mmGenteiClick(on);
    return;
  }
  flags_.SetOn(position, on);
  // The laps are read again with the other correction; runner texts stay.
  if (position == kLapCorrect) raceItems_.ForgetRaceTexts();
  if (position == kStatusBar || position == kCardForecast) UpdateCommentBar();
  bool relayout = false;
  for (const MenuFlag& f : kMenuFlags) {
    if (f.position == position) relayout = f.relayout;
  }
  // kLarge lays the grid out again whatever the menu table says about it.
  if (relayout || position == kLarge) {
    BuildColumnItems();
    ApplyLayout();
  }
  view_.FlagsChanged(relayout);
}

}  // namespace zelq
