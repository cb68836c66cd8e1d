/*
 * Keeps the state behind an owner or breeder window and carries out its commands without touching
 * Qt widgets. Open adds the history node and loads the first record through ReadRecord; EnterCode
 * later loads others the same way, and kind_ picks the owner or breeder variant of the calls. The
 * check-list commands look the person up by texts_.listName, so they need a loaded record. Changes
 * of the check state go back to the window through view_.
 */
#include "screens/owners/person_window.h"

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/input_dialogs.h"
#include "foundation/str_format.h"
#include "intake/jv_features.h"
#include "foundation/refresh_codes.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// History images of the two windows.
constexpr int kOwnerImage = 7;
constexpr int kBreederImage = 1;
// Check types below this value count as listed; it must agree with the default type in
// PersonCheckState.
constexpr int kNotListed = 999;

}  // namespace

// The view is not owned and may be null. The receiver list holds this object's address until the
// destructor takes it out.
PersonWindow::PersonWindow(PersonKind kind, PersonWindowView* view) : kind_(kind), view_(view) {
  Shared().receivers().Add(this);
}

PersonWindow::~PersonWindow() {
  Shared().receivers().Remove(this);
  // Zero means Open never added a node. The second test covers a node that has already left the
  // history.
  if (ownNode_ != 0 && Vlm().IsHistoryNode(ownNode_)) Vlm().RemoveHistoryNode(ownNode_);
}

// Call it once per window: a second call would overwrite ownNode_, and the destructor removes only
// the node stored there.
bool PersonWindow::Open(int code, WindowHistory::NodeId parent, HistoryWindow* window) {
  const bool owner = kind_ == PersonKind::kOwner;
  // The node is added before the record is read, so it exists even when the read fails and goes
  // away with this object.
  ownNode_ = Vlm().AddHistoryNode(parent, window, owner ? kOwnerImage : kBreederImage,
                                  owner ? SJ(u8"馬主データ") : SJ(u8"生産者データ"));
  code_ = code;
  if (ReadRecord(code)) return true;
  Vlm().messenger().Show(owner ? MissingOwnerText(code) : MissingBreederText(code));
  return false;
}

bool PersonWindow::ReadRecord(int code) {
  std::string record = kind_ == PersonKind::kOwner ? Vlm().GetOwnerRecord(code) : Vlm().GetBreederRecord(code);
  // The record stays in a local until it is known to exist, so a failed read leaves the person
  // shown untouched.
  if (record.empty()) return false;
  code_ = code;
  record_ = std::move(record);
  texts_ = kind_ == PersonKind::kOwner ? OwnerTexts(record_, code_) : BreederTexts(record_, code_);
  // Drops a silks text typed for the previous person. For a breeder this holds the location.
  silksLabel_ = texts_.extra;
  scratchSilks_ = false;
  return true;
}

int PersonWindow::EnterCode(std::string_view text) {
  const int code = EnteredPersonCode(text);
  if (code == 0) return 0;
  if (ReadRecord(code)) return 1;
  // Names the code just typed, while code_ still holds that of the person shown.
  Vlm().messenger().Show(kind_ == PersonKind::kOwner ? MissingOwnerText(code) : MissingBreederText(code));
  return -1;
}

int PersonWindow::AskCode() {
  std::string text = StrFormat("%6.6d", code_);
  if (!Dialogs().InputText(SJ(u8"馬主コードの入力"), SJ(u8"馬主コード(6桁)"), &text)) return 0;
  return EnterCode(TrimBlanks(text));
}

// The label and the flag change only after the fetch succeeds; a cancel, a blank text or a
// negative result leaves both alone.
bool PersonWindow::AskSilks() {
  std::string text = silksLabel_;
  if (!Dialogs().InputText(SJ(u8"服色文字列の入力"), SJ(u8"服色を入力して下さい"), &text)) return false;
  if (TrimBlanks(text).empty()) return false;
  text = SilksInputText(text);
  // Fetched under kFukuTestCode rather than code_, since the typed text need not be the shown
  // owner's silks.
  if (Vlm().DownloadFukuData(kFukuTestCode, text, 0) < 0) return false;
  scratchSilks_ = true;
  silksLabel_ = text;
  return true;
}

// Sends the description from the record, not the typed one in silksLabel_.
void PersonWindow::DownloadSilks() {
  Vlm().DownloadFukuData(code_, OwnerSilks(record_), 0);
  scratchSilks_ = false;
}

PersonCheckState PersonWindow::CheckState() const {
  const bool owner = kind_ == PersonKind::kOwner;
  PersonCheckState s;
  s.type = owner ? CheckOwnerType(texts_.listName) : CheckBreederType(texts_.listName);
  const bool colours = owner ? CheckOwners().colourOption() : CheckBreeders().colourOption();
  // A listed name still gets the plain caption and no colour when the list's colour option is off.
  s.coloured = s.type < kNotListed && colours;
  if (s.coloured) {
    s.caption = "[ " + (owner ? CheckTypeName2(s.type, "Type ") : CheckTypeName3(s.type, "Type ")) + " ]";
    s.colour = owner ? CheckTypeColor2(s.type, -1) : CheckTypeColor3(s.type, -1);
  } else {
    s.caption = owner ? SJ(u8"チェック馬主設定･変更") : SJ(u8"チェック生産者設定･変更");
  }
  return s;
}

bool PersonWindow::ChooseCheckType() {
  const bool chosen = kind_ == PersonKind::kOwner ? ChooseCheckOwnerType(texts_.listName)
                                                  : ChooseCheckBreederType(texts_.listName);
  // Runs whether or not a type was chosen, so the window redraws from the list's current state.
  if (view_ != nullptr) view_->CheckShown();
  return chosen;
}

bool PersonWindow::OpenHorseList(int relation, int view, bool allAges, void* owner) const {
  DispSumaOfPersonReq req;
  req.name = texts_.listName;
  req.relation = relation;
  req.code = code_;
  // With allAges the request covers ages 0 to 99; otherwise both limits are sent as -1.
  req.ageMin = allAges ? 0 : -1;
  req.ageMax = allAges ? 99 : -1;
  req.view = view;
  return Vlm().Screens().Call(req, OpenContext{ownNode_, owner});
}

void PersonWindow::ShowDump() const {
  ShowDataDump(record_, kind_ == PersonKind::kOwner ? SJ(u8"馬主データ") : SJ(u8"生産者データ"));
}

void PersonWindow::OnRefresh(int code, intptr_t) {
  // The same code serves owner and breeder lists, so both kinds of window answer it; other codes
  // are ignored.
  if (code == kRefreshCheckOwnerBreeder && view_ != nullptr) view_->CheckShown();
}

}  // namespace zelq
