#pragma once
// What the five-generation table's commands hand on: the slot pop-up's
// items and captions, the lookups and fallbacks behind each command, the
// "兄弟馬他" and "産駒" drop-downs, the nick and check-type keys, the
// parents of a new virtual mating, the father change and the
// nine-generation button's request. A command gives the request to open,
// or the message to show instead, or neither.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_requests.h"
#include "screens/pedigree/table/khyo_table.h"

namespace zelq {

struct KettoCommandItem {
  std::string name;  // the form's item name ("pmKettoHyo")
  std::string caption;
  int tag = 0;
};

struct KettoAction {
  std::optional<OpenRequest> request;
  std::string message;
  bool generalRoot = false;  // opened under the main window's general history root
};

// A slot is male when it is odd, or slot 0 of a male subject.
bool IsMaleSlot(const KettoTable& t, int slot);
// The name of the slot, "(不明)" counting as empty.
std::string KettoSlotName(const KettoTable& t, int slot);

// The pop-up's items for the slot, in menu order, without the web links;
// empty for a slot outside the table. `checkMares`: check types apply to
// mares; `developer`: the shell's developer mode. The nine-generation
// table (`extended`) adds the highlight, the ancestor's five-generation
// table and the data sheet, and offers the sire commands only for a named
// ancestor.
std::vector<KettoCommandItem> KettoPopupItems(const KettoTable& t, int slot, bool checkMares,
                                              bool developer, bool extended = false);
// The command of a pop-up item (by name and tag) on the slot. Lookups by
// name store the breeding number found in the slot.
KettoAction KettoSlotAction(KettoTable& t, std::string_view item, int tag, int slot, int curYear);

// The slot "同牝系" works on: the slot itself for a mare, the dam of a male
// slot; -1 when the dam lies beyond the table.
int SameFemaleLineSlot(const KettoTable& t, int slot);

// The drop-downs' items; "産駒戦歴" only for a known male subject.
std::vector<KettoCommandItem> KettoBrotherItems();
std::vector<KettoCommandItem> KettoChildItems(const KettoTable& t, bool extended = false);
KettoAction KettoBrotherAction(const KettoTable& t, std::string_view item, int tag);
KettoAction KettoChildAction(KettoTable& t, std::string_view item, int tag, int curYear);
// The panel buttons: "産駒戦歴" and "産駒一覧" of the subject (slot 0) or the sire.
KettoAction KettoPanelAction(KettoTable& t, bool offspringList, int slot);

// "同ニックス馬": the names of the sire, the dam's sire and, for tag 1,
// slot 13, each padded with blanks to 36 bytes.
std::string SameNickKey(const KettoTable& t, int tag);
// "同チェックタイプ馬": "%3.3d" of type + 1 of the same slots, an unlisted
// sire counting as 000; all zeros when none is listed.
std::string SameTypeCode(const KettoTable& t, int tag);

// A parent of a virtual mating given by a slot: its breeding number (kind
// 1) when known, else its horse key (kind 0).
struct KettoParent {
  std::string key;
  int kind = kKettoParentNone;
};
KettoParent KettoParentOf(const KettoSlot& slot);
// A new virtual mating with the slot as dam and no sire; `extended` always
// in the nine-generation table.
DispVirtualKettoHyoReq VirtualMatingWithDam(const KettoTable& t, int slot, bool extended = false);

// The virtual matings of the "仮想血統表" menu: with `asDam` the subject as
// the dam (`femaleOnly`: refused for a subject that is no mare), else the
// subject's dam.
KettoAction VirtualMatingFromMenu(const KettoTable& t, bool asDam, bool femaleOnly, bool extended);

// "種牡馬から": a breeding number typed as 8 characters starting with a
// digit, else the sire of that name; the message when none is found.
struct KettoSireChoice {
  std::string number;  // a breeding number (kind 1) or a horse key (kind 0)
  int kind = kKettoParentHanshoku;
  std::string message;
};
KettoSireChoice ChooseSireByText(std::string_view text);

// "競走馬から": the age range of the text. A leading "*" searches ages 1
// to 99; a text over 5 characters with digits at characters 1 and 4 fixes
// the birth year (the message when it is before 1900 or after this year).
struct RacehorseQuery {
  std::string name;
  int from = 0, to = 0;
  bool star = false;
  std::string message;  // not empty: the text is refused
};
RacehorseQuery ParseRacehorseText(std::string_view text, int curYear, int from, int to);
// The message when no racehorse was found; `from`/`to` the settings' range.
std::string RacehorseNotFoundText(const RacehorseQuery& q, int from, int to);
// "競走馬から": the horse of the text over the horse-name search range of
// the settings; a mare is refused with "… は牝馬です".
KettoSireChoice ChooseRacehorseSire(std::string_view text);
// The new sire of a virtual mating: tag 1 from the breeding horses, 0 from
// the racehorses; the dam of the new table is KettoParentOf(slot 2).
KettoSireChoice ChooseNewSire(int tag, std::string_view text);

// The move to an ancestor (slot above 0): its breeding number, looked up by
// name when it has none (said when none is found), and its sex; in a
// virtual mating the request of a new window of that ancestor instead.
struct KettoAncestorMove {
  std::string number;  // empty: no move
  int sex = 0;
  std::optional<OpenRequest> request;
};
KettoAncestorMove AncestorMove(KettoTable& t, int slot);

// The table of the slot's own horse: by horse key (its offspring record
// when the key is not in the horse index) for a registered horse, else by
// breeding number; none for an unknown ancestor.
std::optional<OpenRequest> SlotTableRequest(const KettoTable& t, int slot);

// "不明検索": the notice before the unknown ancestors are looked up by name.
std::string ScanByNameNotice();

// The request of "９代血統表": the subject's table, by horse key, offspring
// record or breeding number, or the same virtual mating.
std::optional<OpenRequest> NinthGenerationRequest(const KettoTable& t);

}  // namespace zelq
