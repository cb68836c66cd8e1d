#pragma once
// The state and commands of the owner window "馬主データ" and the breeder
// window "生産者データ": the code and record shown, the check-list state of
// the name, the horse lists and the texts for the clipboard. The Qt windows
// (ui/person_down_window.h, ui/tfm_dbrd.h) draw what this holds.

#include <string>
#include <string_view>

#include "app/open_request_base.h"
#include "app/window_history.h"
#include "foundation/color.h"
#include "foundation/refresh.h"
#include "screens/owners/person_records.h"

namespace zelq {

enum class PersonKind { kOwner, kBreeder };

// Horse-list relation kinds of the horse search: an owner's horses, a
// breeder's registered horses, a breeder's registered and unregistered ones.
inline constexpr int kOwnerHorses = 3;
inline constexpr int kBreederHorses = 4;
inline constexpr int kBreederAllHorses = 8;

class PersonWindowView {
 public:
  virtual ~PersonWindowView() = default;
  // The check-list state changed (refresh 0x60D or the user's choice).
  virtual void CheckShown() = 0;
};

// How the check-list state is drawn.
struct PersonCheckState {
  int type = 999;             // 999: not on the list
  bool coloured = false;      // listed and the list colours every screen
  std::string caption;        // the check button's caption
  Color colour = 0;           // when coloured: the name label's and panel's colour
};

class PersonWindow : public RefreshReceiver {
 public:
  PersonWindow(PersonKind kind, PersonWindowView* view);
  ~PersonWindow() override;
  PersonWindow(const PersonWindow&) = delete;
  PersonWindow& operator=(const PersonWindow&) = delete;

  PersonKind kind() const { return kind_; }
  int code() const { return code_; }
  const std::string& record() const { return record_; }
  const PersonTexts& texts() const { return texts_; }
  WindowHistory::NodeId OwnNode() const { return ownNode_; }

  // Registers the window's node under `parent` and reads the record of
  // `code`; a missing record says so (false), and the window closes.
  bool Open(int code, WindowHistory::NodeId parent, HistoryWindow* window);
  // Reads the store's record of `code`: true when found, and only then are
  // the code, record and texts replaced.
  bool ReadRecord(int code);
  // The owner code typed by the user: 1 the new owner is shown, 0 the text
  // is not a code (nothing happens), -1 no such owner (said; the shown one stays).
  int EnterCode(std::string_view text);

  // "馬主コードの入力": EnterCode of the typed text (0 when cancelled).
  int AskCode();
  // "服色文字列の入力": a typed silks description fetched as the scratch
  // picture; true when it came (the silks label then shows the text).
  bool AskSilks();
  // "勝負服取得": the shown owner's silks fetched again.
  void DownloadSilks();
  // The silks label, and whether the picture is the scratch one.
  const std::string& silksLabel() const { return silksLabel_; }
  bool scratchSilks() const { return scratchSilks_; }

  PersonCheckState CheckState() const;
  // The user's choice of check type for the shown name; true when chosen.
  bool ChooseCheckType();

  // The horse search with the person's horses: `relation` one of the kinds
  // above, `view` 0 the list or 2000 + n the summary tab n.
  bool OpenHorseList(int relation, int view, bool allAges, void* owner) const;

  // The record in the text dump window (developer mode).
  void ShowDump() const;

  // RefreshReceiver
  void OnRefresh(int code, intptr_t param) override;

 private:
  PersonKind kind_;
  PersonWindowView* view_;
  int code_ = 0;
  std::string record_;
  PersonTexts texts_;
  std::string silksLabel_;
  bool scratchSilks_ = false;
  WindowHistory::NodeId ownNode_ = 0;
};

}  // namespace zelq
