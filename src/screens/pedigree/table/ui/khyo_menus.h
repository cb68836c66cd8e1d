#pragma once
// What both pedigree tables' windows do alike with the commands of
// screens/pedigree/table/khyo_commands.h: the menus built from the core's items,
// the requests and messages run, the pop-up items every table handles the
// same way, the memo and external files, and the question of a new sire
// for a virtual mating.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen_registry.h"
#include "screens/pedigree/table/khyo_commands.h"

class QAction;
class QMenu;
class QString;
class QWidget;

namespace zelq {

class ScreenWindow;

// A menu called `name` of the items, each calling `run` with its name and
// tag (also set as the action's "tag"); with `linkName` the web links of
// that name follow the memo file item.
QMenu* BuildKettoMenu(QWidget* parent, const char* name, const std::vector<KettoCommandItem>& items,
                      const std::function<void(const std::string& id, int tag)>& run,
                      std::string_view linkName = {});
// The message of a command, then its request under the window's own node
// (the general root when it asks for it) with the window as owner.
void RunKettoAction(ScreenWindow* window, const KettoAction& action);
// A pedigree table's request: that of an offspring record through its
// wrapper, which says when there is no such record.
void OpenKettoTable(const OpenRequest& request, const OpenContext& ctx);
// [KETTO_HYO] Flags: the pedigree requests open the nine-generation table.
inline constexpr int kKettoExtendedFlag = 9;
// OpenKettoTable with that setting forced for this one request (true: the
// nine-generation table) and put back afterwards.
void OpenKettoTableAs(bool extended, const OpenRequest& request, const OpenContext& ctx);
// The pop-up items both tables handle alike: the check-sire choice (then
// `redraw`), the copy, the raw record and the core's requests.
void RunKettoSlotItem(ScreenWindow* window, KettoTable& t, const std::string& id, int tag, int slot,
                      const std::function<void()>& redraw);
// The memo (tag mod 10 = 1) or external file of the slot's horse.
void OpenKettoExtraFile(QWidget* owner, const KettoTable& t, int tag, int slot);
// A check item of an output menu: choosing it calls `toggled` with the new
// state (the caller keeps the switch and pops the menu up again).
QAction* AddKettoOutputSwitch(QMenu* menu, QWidget* owner, const char* name, const QString& caption,
                              bool on, std::function<void(bool)> toggled);
// The hourglass of a page being written (the `busy` of the HTML outputs).
void KettoHourglass(bool on);
// "種牡馬" (tag 1) or "競走馬" (tag 0) asked for with the sire's name
// preset; none when cancelled, blank or refused (the refusal said).
std::optional<KettoSireChoice> AskNewSire(const KettoTable& t, int tag);

}  // namespace zelq
