/*
 * Keeps a list of typed names with an index by name and a separate display order, and gives
 * screens the colours and titles of the types. Changes go through Put, which keeps entries, index
 * and order in step; Register adds the redraw and notice that Add leaves to its caller. Removing
 * an entry shifts the list indexes behind it, so the index is rebuilt and the order renewed or
 * emptied. The parameter set decides what differs between the lists, such as limit, flags and
 * notice.
 */
#include "userdata/check_names.h"

#include "app/tvlm.h"
#include "foundation/form_broadcast.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "userdata/check_lists_view.h"
#include "userdata/check_names_params.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

// The colours of types 0-19 (also what a reset stores), and type 20's default.
constexpr Color kFixedColours[20] = {0x00FFFF, 0x80FFFF, 0xFF8080, 0xFFC0C0, 0x00FF00,
                                     0x80FF80, 0xC0FF00, 0xFFFF00, 0xFF00FF, 0xFF80FF,
                                     0xFFC0FF, 0x8080FF, 0x80C0FF, 0x0080FF, 0xB0B0B0,
                                     0x808080, 0x00C0C0, 0xFF8000, 0xFF60A8, 0x40A000};
constexpr Color kType20Default = 0x80FF80;
constexpr Color kWhite = 0xFFFFFF;
constexpr int kBroodmareFlag = 41;

Color Background() { return static_cast<Color>(Vlm().MainWindow.BackColor); }
Color OrBackground(int fallback) {
  return fallback == -1 ? Background() : static_cast<Color>(fallback);
}

// Types outside 0-98 become 0: both -1 and 99 give 0, while 98 stays.
uint8_t NormalNameType(int type) {
  return static_cast<uint8_t>(type < 0 || type >= CheckNameList::kTypes ? 0 : type);
}

}  // namespace

CheckNameList::CheckNameList(const CheckNameParams& params) : p_(params) {}

std::string CheckNameList::FileName() const { return p_.fileName(); }

int CheckNameList::Find(std::string_view name) const {
  // Put stores names trimmed, so the lookup has to trim as well.
  const auto it = index_.find(std::string(TrimView(name)));
  return it == index_.end() ? -1 : it->second;
}

int CheckNameList::Type(std::string_view name) const {
  const int i = Find(name);
  return i < 0 ? 999 : entries_[i].type;
}

bool CheckNameList::colourOption() const {
  // A list without a flag number in its parameters keeps the option in the member instead, for
  // this run only.
  return p_.colourFlag ? Vlm().MainWindow.WindowFlag.IsOn(p_.colourFlag) : colourOption_;
}

void CheckNameList::set_colour_option(bool on) {
  if (p_.colourFlag) {
    Vlm().MainWindow.WindowFlag.SetOn(p_.colourFlag, on);
  } else {
    colourOption_ = on;
  }
}

bool CheckNameList::sortOption() const {
  return p_.sortFlag ? Vlm().MainWindow.WindowFlag.IsOn(p_.sortFlag) : sortOption_;
}

void CheckNameList::set_sort_option(bool on) {
  if (p_.sortFlag) {
    Vlm().MainWindow.WindowFlag.SetOn(p_.sortFlag, on);
  } else {
    sortOption_ = on;
  }
}

Color CheckNameList::ColorOf(std::string_view name) const { return ColorOr(name, -1); }

Color CheckNameList::ColorOr(std::string_view name, int fallback) const {
  // With the option off the lookup is skipped and the name is treated as unlisted.
  const int i = colourOption() ? Find(name) : -1;
  return i < 0 ? OrBackground(fallback) : TypeColor(entries_[i].type, -1);
}

Color CheckNameList::ColorIfOn(std::string_view name) const { return ColorIfOnOr(name, -1); }

bool CheckNameList::BroodmaresColoured() const {
  return p_.broodmares && Vlm().MainWindow.WindowFlag.IsOn(kBroodmareFlag);
}

Color CheckNameList::ColorIfOnOr(std::string_view name, int fallback) const {
  return BroodmaresColoured() ? ColorOr(name, fallback) : OrBackground(fallback);
}

Color CheckNameList::TypeColor(int type, int fallback) const {
  if (type >= 0 && type < kTypes) {
    // Zero means not set, so a stored colour of 0 falls through to the type's default.
    if (colours[type] != 0) return static_cast<Color>(colours[type]);
    if (type < 20) return kFixedColours[type];
    return type == 20 ? kType20Default : kWhite;
  }
  if (type >= 100 && type < 120) return kFixedColours[type - 100];
  return OrBackground(fallback);
}

std::string CheckNameList::TypeName(int type, std::string_view prefix) const {
  if (type < 0 || type >= kTypes) return {};
  if (!TrimView(titles[type]).empty()) return titles[type];
  return std::string(prefix) + StrFormat("[%2.2d]", type + 1);
}

int CheckNameList::SelectColor(std::string_view name, int mode) const {
  // The current type goes along with the name, 999 when it is unlisted.
  return UserDialogs().SelectCheckType(p_.family, mode, TrimView(name), Type(name));
}

// A blank name is accepted without asking. A removal goes through Delete, which redraws and
// notifies by itself; a chosen type is registered, sorted in and made current.
bool CheckNameList::ChooseType(std::string_view name) {
  const std::string_view n = TrimView(name);
  if (n.empty()) return true;
  const int type = SelectColor(n, 0);
  if (type == -1) return false;
  if (type == -2) {
    Delete(n);
    return true;
  }
  if (!Register(n, type)) return false;
  Resort();
  SelectRow(n);
  return true;
}

bool CheckNameList::AtLimit() const {
  // Tested before any lookup, which is why a full list also refuses a type change.
  if (count() < p_.limit) return false;
  Vlm().messenger().Show(detail::SjisFromU8(p_.limitMessage), MessageKind::kWarning);
  return true;
}

// The result tells whether a new entry was made; *changed is also set when a listed name took a
// type. A blank name does neither.
bool CheckNameList::Put(std::string_view name, int type, bool* changed) {
  const std::string n(TrimView(name));
  *changed = false;
  if (n.empty()) return false;
  const int i = Find(n);
  if (i >= 0) {
    if (type >= 0) {
      entries_[i].type = NormalNameType(type);
      *changed = true;
    }
    return false;
  }
  entries_.push_back({NormalNameType(type), n});
  index_.emplace(n, count() - 1);
  // Shown last until the next sort, so the display order holds every entry.
  order_.Added(count() - 1);
  *changed = true;
  return true;
}

bool CheckNameList::Register(std::string_view name, int type) {
  if (AtLimit()) return false;
  bool changed = false;
  // Only a new entry redraws here, while a type change is broadcast as well.
  if (Put(name, type, &changed)) Redraw();
  if (changed) Notify();
  return true;
}

bool CheckNameList::Add(std::string_view name, int type) {
  if (AtLimit()) return false;
  bool changed = false;
  Put(name, type, &changed);
  return true;
}

void CheckNameList::Delete(std::string_view name) {
  const int i = Find(name);
  if (i < 0) return;
  entries_.erase(entries_.begin() + i);
  // Entries behind the erased one have moved down by one, so the index must be rebuilt before
  // anything is looked up by name. Resort then replaces the old row order.
  Reindex();
  Resort();
  Redraw();
  Notify();
}

bool CheckNameList::Remove(std::string_view name) {
  const int i = Find(name);
  if (i < 0) return false;
  // The row order still holds the old indexes after this, so it is emptied below and rows follow
  // list order until the next sort.
  entries_.erase(entries_.begin() + i);
  Reindex();
  // The shown order is rebuilt by the Resort that ends the batch.
  order_.Clear();
  return true;
}

void CheckNameList::SetTypeAt(int index, int type) {
  if (index >= 0 && index < count()) entries_[index].type = NormalNameType(type);
}

void CheckNameList::Clear() {
  entries_.clear();
  index_.clear();
  order_.Clear();
}

void CheckNameList::ResetTitles() {
  for (int t = 0; t < kTypes; ++t) {
    titles[t].clear();
    // Stores the defaults as explicit colours; from type 20 on that is the present grid
    // background, not the default TypeColor would give.
    colours[t] = static_cast<int32_t>(t < 20 ? kFixedColours[t] : Background());
  }
  LayOut();
}

void CheckNameList::RefreshGrid() {
  // Holds back this list's own redraws while the grid is laid out. The flag is dropped before
  // Resort so that its redraw goes through.
  drawSuppressed_ = true;
  LayOut();
  drawSuppressed_ = false;
  if (p_.layoutResorts) Resort();
}

void CheckNameList::BeginBatch() {
  const int current = view_ ? view_->CurrentIndex() : -1;
  // Remembered by name, because removals during the batch can shift the list indexes.
  batchCurrent_ = current >= 0 && current < count() ? entries_[current].name : std::string();
  drawSuppressed_ = true;
}

void CheckNameList::EndBatch(bool removed) {
  drawSuppressed_ = false;
  RefreshGrid();
  // Lists with layoutResorts were already sorted by RefreshGrid just above.
  if (removed && !p_.layoutResorts) Resort();
  // Finds nothing, and so selects nothing, when the batch removed that name.
  if (!batchCurrent_.empty()) SelectRow(batchCurrent_);
  Notify();
}

void CheckNameList::Sort(int mode) {
  if (!order_.Begin(mode, count())) return;
  std::vector<std::string> texts(entries_.size());
  for (int i = 0; i < count(); ++i) {
    const CheckNameEntry& e = entries_[i];
    // Padding to three places makes types compare as numbers: "  5" comes before " 12".
    if (mode == 0) texts[i] = StrFormat("%3d", e.type) + e.name;
    if (mode == 1) texts[i] = e.name;
    // Untitled types sort by their shown number, type 4 as "Type[05]", with the name deciding
    // inside a type.
    if (mode >= 2) texts[i] = TypeName(e.type, "Type") + e.name;
  }
  order_.Set(texts);
}

void CheckNameList::Resort() {
  // Again clears the remembered mode first; otherwise Begin would see the same mode and refuse the
  // sort.
  order_.Again([this](int mode) { Sort(mode); });
  Redraw();
}

int CheckNameList::RowToIndex(int row) const {
  if (row <= 0 || row > count()) return -1;
  return order_.RowToIndex(row, count());
}

void CheckNameList::SelectRow(std::string_view name) {
  const int i = Find(name);
  if (view_ && i >= 0) view_->SelectRow(i);
}

std::string CheckNameList::SortModeText() const {
  // A mode without a column title of its own is shown as the type order.
  const int mode = sortMode() >= 0 && sortMode() <= 2 ? sortMode() : 0;
  return std::to_string(count()) + detail::SjisFromU8(p_.countUnit) + "  " +
         detail::SjisFromU8(p_.columns[mode]) + SJ(u8"順");
}

void CheckNameList::Reindex() {
  index_.clear();
  index_.reserve(entries_.size());
  // emplace keeps the first entry of a repeated name, so Find returns the lowest list index.
  for (int i = 0; i < count(); ++i) index_.emplace(entries_[i].name, i);
}

void CheckNameList::Redraw() {
  // Does nothing without a grid or during a batch; EndBatch makes up for it.
  if (view_ && !drawSuppressed_) view_->Redraw();
}

void CheckNameList::LayOut() {
  if (view_) view_->LayOut();
}

void CheckNameList::Notify() const { BroadcastFormMessage(p_.notice, 0); }

}  // namespace zelq
