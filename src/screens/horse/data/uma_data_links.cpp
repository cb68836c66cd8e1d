// The horse data window as a hub: the pedigree and relatives of the horse,
// its people, its past races sent to other screens, hill training, the
// other runners of the card and the memo files of its names. Every screen
// opens through its request under this window's history node; a screen not
// built yet says so through the registry.
#include <algorithm>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/external_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/width_convert.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_links.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// The horse's index entry completed from the store when its breeding
// numbers are missing (a horse shown before its entry was looked up).
UmaIndexEntry EntryWithBreedingNumbers(const O_UD& h, int number) {
  // Works on a copy, so the horse's own entry stays as it is even when the lookup finds more.
  UmaIndexEntry entry = h.OUIndex;
  if (entry.UXPtr < 0 && number <= 0) {
    // The search writes into a second copy; when it fails, the entry is returned as the horse had
    // it.
    UmaIndexEntry found = entry;
    if (Vlm().FindHorseByPedigreeNo(found) >= 0) entry = found;
  }
  return entry;
}

}  // namespace

// Lets const methods such as FunctionKeyLabels hand the limit test to PastRaceLines as a callback.
bool UmaDataScreen::RunPassesLimit(const OS_UD& run) const {
  // The runs are this screen's own horse's (Horse() hands them out const);
  // testing one reads it when it is still unread, which only fills them in.
  return const_cast<UmaDataScreen*>(this)->PassesGentei(const_cast<OS_UD&>(run));
}

// Sends the whole horse and, from a race card, the keys of its runners joined without a separator.
// Without a card the key text stays empty.
bool UmaDataScreen::ShowOpponents() {
  ShowOpponentsReq req{Horse(), {}};
  if (card_ != nullptr) {
    // The smaller of the two counts bounds the loop, so a runnerCount above the size of the vector
    // cannot read past its end.
    const int n = std::min(card_->runnerCount, static_cast<int>(card_->runners.size()));
    for (int i = 0; i < n; ++i) req.cardKeys += card_->runners[static_cast<size_t>(i)].OUIndex.UXCode.str();
  }
  return Vlm().Screens().Call(req, OpenContext{ownNode_, view_.OwnerHandle()});
}

// Takes one of three ways: from a card the request carries all its runners and the one to start
// on, for a foal the code and name, and for a stored horse just its key.
bool UmaDataScreen::spbKettoHyoClick() {
  const O_UD& h = Horse();
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  if (card_ != nullptr) {
    DispKettoHyoForRunnersReq req;
    const int n = std::min(card_->runnerCount, static_cast<int>(card_->runners.size()));
    for (int i = 0; i < n; ++i) req.keys += card_->runners[static_cast<size_t>(i)].OUIndex.UXCode.str();
    req.raceHeader = card_->raceRecord;
    // Before horse numbers are drawn OUUmaban is not positive and the row stands in: a horse with
    // number 0 on row 5 is sent as 5.
    req.n = h.OUUmaban > 0 ? h.OUUmaban : cardRow_;
    req.card = card_;
    // The card goes as a plain pointer, so its life token travels with it.
    req.cardAlive = card_->lifeToken;
    return Vlm().Screens().Call(req, ctx);
  }
  const std::string key = h.OUIndex.UXCode.str();
  if (sourceKind_ == kUmaSourceSanku) {
    // Converted to half width before the cut, so the 18 bytes hold more of a name than they would
    // in full width.
    const std::string name(TrimBlanks(LeftBytes(ZenkakuToHankaku(h.OUIndex.UXName.view()), 18)));
    return DispKettoHyoBySankuCode(key, name, ctx);
  }
  return Vlm().Screens().Call(DispKettoHyoReq{key}, ctx);
}

// Maps the panel clicked to a breeding number and a side, 1 for the two sire panels and 2 for the
// two dam panels. An unknown panel opens nothing.
bool UmaDataScreen::KettoPanelDblClick(int panel) {
  const O_UD& h = Horse();
  const bool damPanel = panel == kTagDam || panel == kUmaSecondDamPanel;
  // While this flag is on, a double click on either dam panel is left unhandled.
  if (damPanel && Flag(uma_flag::kCheckSireType)) return false;
  int number = 0;
  int side = 1;
  switch (panel) {
    case kTagSire: number = EntryWithBreedingNumbers(h, h.OUIndex.UXKtF1Code).UXKtF1Code; break;
    case kTagDam: number = EntryWithBreedingNumbers(h, h.OUIndex.UXKtM1Code).UXKtM1Code; side = 2; break;
    // Held in the horse record and not in its index entry, so there is no lookup to complete it.
    case kTagBroodmareSire: number = h.OUMFCode; break;
    case kUmaSecondDamPanel: number = EntryWithBreedingNumbers(h, h.OUIndex.UXKtM2Code).UXKtM2Code; side = 2; break;
    default: return false;
  }
  // The number goes as eight digits with leading zeros: 1234 becomes 00001234.
  return Vlm().Screens().Call(DispKettoHyoByHanshokuReq{StrFormat("%8.8d", number), side},
                              OpenContext{ownNode_, view_.OwnerHandle()});
}

bool UmaDataScreen::mmDJBTClick() {
  return Vlm().Screens().Call(ShowKeitoExplainReq{Horse().OUIndex.UXKtF1Code}, OpenContext{ownNode_, nullptr});
}

// A foal is looked up through the breeding numbers of its entry and its birth year, a stored horse
// through its own key.
bool UmaDataScreen::spbBrotherClick() {
  const O_UD& h = Horse();
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  if (sourceKind_ == kUmaSourceSanku) {
    DispBrotherListReq req;
    req.damName = h.OUIndex.UXName.str();
    req.damNo = h.OUIndex.UXKtM1Code;
    req.damDamNo = h.OUIndex.UXKtM2Code;
    const std::string key = h.OUIndex.UXCode.str();
    const int yy = key.size() >= 2 ? std::atoi(key.substr(0, 2).c_str()) : 0;
    // The first two digits of the key give the year: 21 becomes 2021 and 98 becomes 1998. The
    // split lies at 50, and a key shorter than two characters counts as 00, so 2000.
    req.birthYear = yy < 50 ? 2000 + yy : 1900 + yy;
    return Vlm().Screens().Call(req, ctx);
  }
  return Vlm().Screens().Call(DispUmaBrothersReq{h.OUIndex.UXCode.str(), h.OUIndex.UXName.str()}, ctx);
}

// Uses the dam's breeding number as the entry holds it, without the lookup that KettoPanelDblClick
// makes.
bool UmaDataScreen::pmBrotherXClick() {
  const O_UD& h = Horse();
  DispSankuListReq req;
  req.code = h.OUIndex.UXKtM1Code;
  req.name = std::string(TrimBlanks(h.OUMName.view()));
  req.kind = 2;
  return Vlm().Screens().Call(req, OpenContext{ownNode_, view_.OwnerHandle()});
}

// Finds the key of the dam line first, then opens the siblings for tag 1 and the kinship screen
// for other tags. Both store lookups are passed as callables, so DamLineKey decides whether they
// run.
bool UmaDataScreen::spbKinshinClick(int tag) {
  const O_UD& h = Horse();
  const std::string umaKey = h.OUIndex.UXCode.str();
  const std::string key = DamLineKey(
      h,
      [&] {
        // A copy, because FindHorseByPedigreeNo takes the entry to fill it in.
        UmaIndexEntry entry = h.OUIndex;
        std::string text;
        if (Vlm().FindHorseByPedigreeNo(entry) < 0) return std::string();
        // A failed read must not leave part of a record for DamLineKey to work on.
        if (!Vlm().ReadUmaRecord(entry, text)) text.clear();
        return text;
      },
      [&] { return Vlm().FindSankuRecord(umaKey); });
  if (key.empty()) {
    Vlm().messenger().Show(SJ(u8"血統コードが見つかりません"));
    // True although no screen opened: the command was handled, as the user has been told.
    return true;
  }
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  if (tag == 1) return Vlm().Screens().Call(DispSumaSiblingsReq{h.OUIndex.UXName.str(), key}, ctx);
  return Vlm().Screens().Call(DispDumaKinshipReq{key, 2}, ctx);
}

// The tag picks both the key taken from the horse and the kind of analysis. F4 sends 0 for the
// jockey and F6 sends 1 for the trainer's stable.
bool UmaDataScreen::FindTodaySame(int tag) {
  // The tag indexes kTodaySameKinds below, hence the range check before anything else.
  if (card_ == nullptr || tag < 0 || tag > 5) return false;
  const std::string key = TodaySameKey(Horse(), tag);
  if (key.empty()) return false;
  return Vlm().Screens().Call(DispCardAnalysisReq{card_, kTodaySameKinds[tag], key},
                              OpenContext{ownNode_, view_.OwnerHandle()});
}

// Searches horses by a text of this one. A horse key goes out by its own request, and other kinds
// go with their kind number.
bool UmaDataScreen::OpenSumaBy(int kind, std::string_view text) {
  if (text.empty()) return false;
  view_.SetBusy(true);
  // Hangs under the general root and not under this window's node, unlike the other screens opened
  // here.
  const OpenContext ctx{Vlm().GeneralRoot, view_.OwnerHandle()};
  bool opened = false;
  if (kind == kTagHorseKey) {
    opened = Vlm().Screens().Call(SendToSumaReq{std::string(text), true}, ctx);
  } else {
    opened = Vlm().Screens().Call(DispSumaModeReq{kind, std::string(text)}, ctx);
  }
  view_.SetBusy(false);
  return opened;
}

// Runs shut out by the display limit are not sent. When none is left, nothing opens and the result
// is false.
bool UmaDataScreen::mmDlogClick() {
  const std::string lines = PastRaceLines(Horse(), [this](const OS_UD& r) { return RunPassesLimit(r); }, true);
  if (lines.empty()) return false;
  return Vlm().Screens().Call(DispRaceListDlogReq{lines, {}, {}}, OpenContext{ownNode_, view_.OwnerHandle()});
}

// Hands the race search finished race keys, one a line, instead of conditions to search by.
bool UmaDataScreen::mmDlogSClick() {
  const std::string lines = PastRaceLines(Horse(), [this](const OS_UD& r) { return RunPassesLimit(r); }, false);
  if (lines.empty()) return false;
  DispRaceSearchReq req;
  req.cond.listMode = 5;
  req.cond.raceMode = 4;
  req.cond.rangeKind = 6;
  req.cond.raceKeys = lines;
  return Vlm().Screens().Call(req, OpenContext{ownNode_, view_.OwnerHandle()});
}

bool UmaDataScreen::mnDrnkClick() {
  const std::string lines =
      PastRaceLines(Horse(), [this](const OS_UD& r) { return RunPassesLimit(r); }, false);
  if (lines.empty()) return false;
  OpenDrnkRaceListReq req;
  // This request takes the keys as separate strings, where the race search takes them as one text.
  req.raceKeys = SplitTextLines(lines);
  return Vlm().Screens().Call(req, OpenContext{ownNode_, view_.OwnerHandle()});
}

bool UmaDataScreen::mmTanaClick() {
  const std::string lines = PastRaceLines(Horse(), [this](const OS_UD& r) { return RunPassesLimit(r); }, false);
  // The races of the shown runs, sorted, each once.
  std::vector<std::string> keys = SplitTextLines(lines);
  // An empty line names no race; left in, it would also make the list look filled when there is
  // nothing to open.
  std::erase(keys, std::string());
  if (keys.empty()) return false;
  std::sort(keys.begin(), keys.end());
  // unique drops only neighbours that are equal, so the sort has to come first: B, A, B becomes A,
  // B, B and then A, B.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return Vlm().Screens().Call(OpenTanaRacesReq{keys}, OpenContext{ownNode_, view_.OwnerHandle()});
}

// The jockey is either that of the selected past run or the one booked on the race card. Without a
// card there is no booking, so the second case gives false.
bool UmaDataScreen::OpenJockey(bool ofRun) {
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  if (ofRun) {
    OS_UD* r = SelectedRun();
    // The checks run from left to right: the run must exist before its jockey is read, and the
    // code must be positive before a screen is asked for.
    return r != nullptr && r->OSKisi.KCCode > 0 && DispKisiData(r->OSKisi, ctx);
  }
  return card_ != nullptr && Horse().OUKisi.KCCode > 0 && DispKisiData(Horse().OUKisi, ctx);
}

bool UmaDataScreen::OpenJockeyHistory(bool ofRun) {
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  // Stays 0 when there is no run or no card, and the test at the end then opens nothing.
  int code = 0;
  if (ofRun) {
    if (OS_UD* r = SelectedRun()) code = r->OSKisi.KCCode;
  } else if (card_ != nullptr) {
    code = Horse().OUKisi.KCCode;
  }
  // The code is padded to five digits, 666 becoming 00666. The false marks a jockey;
  // OpenTrainerHistory passes true.
  return code > 0 && DispKisiDlog(StrFormat("%5.5d", code), false, ctx);
}

// Needs no card, since the trainer belongs to the horse itself.
bool UmaDataScreen::OpenTrainer() {
  return Horse().OUChok.KCCode > 0 && DispChokData(Horse().OUChok, OpenContext{ownNode_, view_.OwnerHandle()});
}

bool UmaDataScreen::OpenTrainerHistory() {
  const int code = Horse().OUChok.KCCode;
  return code > 0 && DispKisiDlog(StrFormat("%5.5d", code), true, OpenContext{ownNode_, view_.OwnerHandle()});
}

bool UmaDataScreen::OpenOwner() {
  return DispOwnerData(Horse().OUOwnrCode, OpenContext{ownNode_, view_.OwnerHandle()});
}

bool UmaDataScreen::OpenBreeder() {
  return DispBreederData(Horse().OUIndex.UXBrdrCode, OpenContext{ownNode_, view_.OwnerHandle()});
}

// From a card the command is handed to the card's own link. Otherwise the horse's training is
// asked for with today as the date.
bool UmaDataScreen::spbHanroClick() {
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  if (card_ != nullptr) {
    // OpenCardLink is given the card and no runner, so the card is put on this horse's row first.
    card_->currentRow = cardRow_;
    if (card_->view() != nullptr) card_->view()->SelectRunner(cardRow_);
    return OpenCardLink(*card_, CardLink::kHillTraining);
  }
  return DispHanroOfUmas(Horse().OUIndex.UXCode.str(), Vlm().TodayDate6, 60, ctx);
}

bool UmaDataScreen::mmHanroLastClick() {
  // Run 0 is the newest, as the list runs from the latest race back.
  OS_UD* latest = RunAt(0);
  if (latest == nullptr || latest->OSStatus != 1) return false;
  // The date of that run takes the place of today's, which shows the training as it stood then.
  return DispHanroOfUmas(Horse().OUIndex.UXCode.str(), RunDate6(*latest), 60,
                         OpenContext{ownNode_, view_.OwnerHandle()});
}

// Same as mmHanroLastClick, but for the run selected in the grid.
bool UmaDataScreen::pmHanroThisClick() {
  OS_UD* r = SelectedRun();
  if (r == nullptr || r->OSStatus != 1) return false;
  return DispHanroOfUmas(Horse().OUIndex.UXCode.str(), RunDate6(*r), 60, OpenContext{ownNode_, view_.OwnerHandle()});
}

bool UmaDataScreen::pmScanChokyoMVListClick() {
  return Vlm().Screens().Call(DispChokyoMovieListReq{Horse().OUIndex.UXCode.str()},
                              OpenContext{ownNode_, view_.OwnerHandle()});
}

// The tag is the runner's row on the card, counted from 1. Without a card there is no other runner
// to go to.
bool UmaDataScreen::ShowOtherUma(int tag) {
  if (card_ == nullptr || tag < 1 || tag > card_->runnerCount) return false;
  ShowCardRunner(tag);
  return true;
}

bool UmaDataScreen::OpenNameFile(std::string_view name, int kind, int mode) {
  if (name.empty()) return false;
  return ShowExternalFile(name, {}, {}, kind, view_.OwnerHandle(), mode);
}

// Makes the same call as OpenNameFile, but in mode 2 and with no owner window. An empty name never
// reaches the call.
bool UmaDataScreen::HasExternalFile(std::string_view name, int kind) const {
  return !name.empty() && ShowExternalFile(name, {}, {}, kind, nullptr, 2);
}

bool UmaDataScreen::mmExtraClick(int mode) {
  const O_UD& h = Horse();
  const std::string name = HorseNameKey(h);
  if (name.empty()) return false;
  // Besides the name, the horse's key goes along with a U before it as a second name.
  return ShowExternalFile(name, "U" + h.OUIndex.UXCode.str(), {}, kTagHorse, view_.OwnerHandle(), mode);
}

}  // namespace zelq
