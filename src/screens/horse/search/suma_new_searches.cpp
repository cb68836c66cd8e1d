/*
 * Collects keys, breeding numbers, text lines or race ids from the listed horses and hands them to
 * other screens as open requests. A command first settles its marks or asks for a number, then
 * collects, and returns early when there is nothing to pass on. Walks with a progress bar run
 * inside a StoppableScan whose block closes before a message or screen appears, so the bar and the
 * busy state are gone by then. CollectMainSiblings is the exception that returns its keys to the
 * caller instead of opening a screen.
 */
#include "screens/horse/search/suma_new_searches.h"

#include <algorithm>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/horse/search/suma_derived.h"
#include "screens/horse/search/suma_race_scans.h"

namespace zelq {
namespace {

constexpr int kMareSex = 2;
constexpr size_t kDamNameLimit = 19;   // bytes; a longer dam name is no search word
constexpr size_t kDamLineCut = 55;     // bytes before the rest of the name
constexpr int kMaxRaceCount = 999;
constexpr int kHanroDays = 7;

void ShowNotice(std::string_view text) { Vlm().messenger().Show(text); }

// Nothing separates the keys; an empty list gives an empty text, which the caller reads as nothing
// found.
std::string Joined(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& k : keys) text += k;
  return text;
}

// Puts the new screen under the general root instead of the caller's node, but keeps the caller's
// owner.
OpenContext UnderGeneralRoot(const OpenContext& ctx) { return {Vlm().GeneralRoot, ctx.owner}; }

// False (nothing said) unless some horse is marked.
bool HasMarks(SumaList& list) {
  // The stored count is refreshed first, because the test below reads it.
  list.CountMarks();
  if (list.MarkCount > 0) return true;
  ShowNotice(SJ(u8"マークされた馬はいません"));
  return false;
}

// A number asked in the input box; false when cancelled or not a number
// above 0.
bool AskCount(std::string_view title, std::string_view prompt, const char* preset, int limit, int* value) {
  // The value is left untouched when the box is cancelled. An unusable number ends the same way as
  // a cancel: false and no message.
  std::string text = preset;
  if (!Dialogs().InputText(title, prompt, &text)) return false;
  *value = TypedCount(text, limit);
  return *value > 0;
}

// The progress bar over the list, the stop button (unless `stoppable` is
// false) and the busy window for the time of a scan; all of it ends with
// the scope, whatever ends the scan.
class StoppableScan {
 public:
  // The divisor is kept at 1 or more because Poll divides by it. With a divisor of 4, ten finished
  // horses put the bar at position 2.
  StoppableScan(int total, const SumaBusy& busy, bool stoppable = true)
      : busy_(busy), divisor_(std::max(1, Vlm().BeginProgress(total))), stoppable_(stoppable) {
    if (stoppable_) Vlm().BeginStoppable();
    if (busy_) busy_(true);
  }
  // Also runs on a break or an exception inside the scan, so the callers need no clean-up of their
  // own.
  ~StoppableScan() {
    TVLM& v = Vlm();
    if (stoppable_) v.EndStoppable();
    v.EndProgress();
    if (busy_) busy_(false);
  }
  // A copy would end the progress bar and the busy state a second time.
  StoppableScan(const StoppableScan&) = delete;
  StoppableScan& operator=(const StoppableScan&) = delete;
  // After `done` horses: true when the stop button was pressed.
  bool Poll(int done) const {
    TVLM& v = Vlm();
    v.SetProgressPosition(done / divisor_);
    // Handles waiting window messages, among them a click on the stop button, so it has to come
    // before StopRequested is read.
    v.ProcessMessages();
    return stoppable_ && v.StopRequested;
  }

 private:
  SumaBusy busy_;
  int divisor_;
  bool stoppable_;
};

}  // namespace

// With a limit of 999, "1500" gives 999; with a limit of 0 it stays 1500. Text that is no number
// and numbers below 1 both give 0.
int TypedCount(std::string_view typed, int limit) {
  const int n = StrToIntZ(TrimView(typed));
  if (n < 1) return 0;
  return limit > 0 ? std::min(n, limit) : n;
}

std::vector<std::string> SumaKeysInDisplayOrder(const SumaList& list, bool markedOnly, bool maresOnly) {
  std::vector<std::string> keys;
  for (int row = 1; row <= list.count(); ++row) {
    // Rows count from 1 and follow the display order; RowToIndex turns one into the position in
    // Horses, which is in load order.
    const TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
    if (markedOnly && !Marked(h)) continue;
    if (maresOnly && h.UXSex != kMareSex) continue;
    keys.emplace_back(h.UXCode.view());
  }
  return keys;
}

std::string SumaParentCodes(const SumaList& list, bool dams, bool markedOnly) {
  std::string codes;
  for (int row = 1; row <= list.count(); ++row) {
    const TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
    if (markedOnly && !Marked(h)) continue;
    const int code = dams ? h.UXKtM1Code : h.UXKtF1Code;
    // Padding makes a number of up to eight digits exactly eight characters, 1234567 becoming
    // "01234567", so the joined text can be cut at fixed places. Parents shared by several horses
    // appear once for each.
    if (code > 0) codes += StrFormat("%8.8d", code);
  }
  return codes;
}

std::string SumaDamLine(const TXuma& h) {
  // The longest dam name that passes has 18 bytes. With the comma that makes 19, which leaves 36
  // of the 55 bytes for the horse's name.
  if (h.MotherName.size() >= kDamNameLimit || !IsUmaNameWord(h.MotherName)) return {};
  std::string line = h.MotherName + "," + std::string(h.UXName.view());
  // Cuts at a character boundary, so that no double-byte character is split. NameRest follows
  // after the cut and is not shortened.
  line.resize(SjisBoundary(line, kDamLineCut));
  return line + h.NameRest;
}

void DispAllBrosOfList(const SumaList& list, bool markedOnly, bool children, const OpenContext& ctx) {
  // The children flag doubles as the mares filter, since only mares are asked for their offspring
  // here.
  const std::string keys = Joined(SumaKeysInDisplayOrder(list, markedOnly, children));
  if (keys.empty()) {
    ShowNotice(children ? SJ(u8"有効な牝馬データがありません")
                        : SJ(u8"有効な馬データがありません"));
    return;
  }
  const OpenContext under = children ? OpenContext{Vlm().RaceCardRoot, ctx.owner} : UnderGeneralRoot(ctx);
  Vlm().Screens().Call(DispAllBrosReq{keys, children}, under);
}

void DispParentsInKettoSearch(SumaList& list, int tag, const OpenContext& ctx) {
  // The tens of the tag choose the marked horses and the last digit the parent: tag 11 takes the
  // dams of the marked horses and sends them with code 2.
  const bool markedOnly = tag >= 10;
  // Nothing marked is said, as the window's other marked-horse commands do.
  if (markedOnly && !HasMarks(list)) return;
  const bool dams = tag % 10 == 1;
  const std::string codes = SumaParentCodes(list, dams, markedOnly);
  if (codes.empty()) return;
  Vlm().Screens().Call(DispKettoSearchListReq{codes, dams ? 2 : 1}, UnderGeneralRoot(ctx));
}

std::string CollectMainSiblings(SumaList& list, bool withSelf, const SumaBusy& busy) {
  std::string keys;
  bool stopped = false;
  {
    StoppableScan scan(list.count(), busy);
    std::string siblings;
    int number = 0;
    for (int i = 0; i < list.count(); ++i) {
      if (scan.Poll(i + 1)) {
        stopped = true;
        break;
      }
      TXuma& h = list.Horses[static_cast<size_t>(i)];
      // The horse's own key goes in even when it has no siblings, so with withSelf a horse with a
      // key is enough to give a result.
      if (withSelf) keys += std::string(h.UXCode.view());
      suma::SiblingValue(h, suma::kSiblingKeys, siblings, number, 0);
      keys += siblings;
    }
  }
  // A stop throws away what was collected so far, without a message; an empty result alone does
  // not tell it from a search that found nothing.
  if (stopped) return {};
  if (keys.empty()) ShowNotice(SJ(u8"有効な馬データがありません"));
  return keys;
}

void ScanMothersOfList(const SumaList& list, const OpenContext& ctx) {
  std::string lines;
  // Horses without a usable dam name are passed over silently; the message comes only when no line
  // at all is left.
  for (const TXuma& h : list.Horses) {
    const std::string line = SumaDamLine(h);
    if (!line.empty()) lines += line + "\r\n";
  }
  if (lines.empty()) {
    ShowNotice(SJ(u8"馬名として検索可能な母名が見つかりませんでした."));
    return;
  }
  Vlm().Screens().Call(DispSumaFromListReq{lines, false}, UnderGeneralRoot(ctx));
}

void OpenRaceList(const std::vector<std::string>& races, const OpenContext& ctx) {
  if (races.empty()) return;
  std::string keys;
  for (const std::string& r : races) keys += r + "\r\n";
  Vlm().Screens().Call(DispRaceListDlogReq{keys, {}, {}}, ctx);
}

void OpenAgeSeasonRaces(const SumaList& list, int tag, const OpenContext& ctx, const SumaBusy& busy) {
  std::vector<std::string> keys;
  {
    // Passing false leaves out the stop button, so Poll only moves the bar, returns false, and the
    // scan is not cut short.
    StoppableScan scan(list.count(), busy, false);
    keys = ScanAgeSeasonRaces(list, tag, [&scan](int done) { return scan.Poll(done); });
  }
  if (keys.empty()) {
    ShowNotice(SJ(u8"該当するレースが見つかりませんでした"));
    return;
  }
  OpenRaceList(keys, ctx);
}

void OpenPatternRaces(SumaList& list, int tag, const OpenContext& ctx, const SumaBusy& busy) {
  // The tag holds two choices: tag / 2 is the pattern and, below 10, an odd tag means marked
  // horses. Tag 3 is pattern 1 for the marked horses and asks for a count; tag 12 is pattern 6 for
  // all, with n left at 0.
  const bool markedOnly = tag < 10 && tag % 2 == 1;
  if (markedOnly && !HasMarks(list)) return;
  int n = 0;
  if (tag <= 3 && !AskCount(SJ(u8"～走入力"), SJ(u8"検索するレース数は？(地方・海外レースは検索されません)"), "1", 0, &n)) {
    return;
  }
  std::vector<std::string> races;
  bool stopped = false;
  {
    StoppableScan scan(list.count(), busy);
    races = ScanPatternRaces(list, static_cast<SumaRacePattern>(tag / 2), n, markedOnly,
                             [&scan](int done) { return scan.Poll(done); }, &stopped);
  }
  // Tested before the empty case, so a stopped scan neither opens a partial list nor claims that
  // nothing was found.
  if (stopped) return;
  // An empty race list is not opened: the scan says that it found nothing.
  if (races.empty()) {
    ShowNotice(SJ(u8"該当するレースが見つかりませんでした"));
    return;
  }
  OpenRaceList(races, ctx);
}

void OpenCheckHorseRaces(const SumaList& list, int tag, const OpenContext& ctx) {
  // Tags 0 and 1 keep both values. Tags 10 and 11 replace the race count, 20 and 21 the days; a
  // cancelled question ends the command.
  int n = kMaxRaceCount, days = 0;
  if (tag == 10 || tag == 11) {
    if (!AskCount(SJ(u8"戦数の指定"), SJ(u8"検索する各馬の戦数を指定して下さい"), "1", kMaxRaceCount, &n)) return;
  } else if (tag == 20 || tag == 21) {
    if (!AskCount(SJ(u8"日数の指定"), SJ(u8"検索する日数を指定して下さい"), "100", 0, &days)) return;
  }
  const std::string keys = ScanCheckHorseRaces(list, tag % 10 == 1, n, days);
  if (keys.empty()) {
    ShowNotice(SJ(u8"該当するレースがありません."));
    return;
  }
  Vlm().Screens().Call(DispRaceListDlogReq{keys, {}, {}}, ctx);
}

void MakeVirtualCardOfList(const SumaList& list, int tag, const OpenContext& ctx) {
  std::vector<std::string> keys = SumaKeysInDisplayOrder(list, tag == 1);
  // Exactly 300 horses are still accepted. Too many are refused as a whole, not cut down to the
  // limit.
  if (static_cast<int>(keys.size()) > kSumaVdenMax) {
    ShowNotice(SJ(u8"最大頭数は ") + StrFormat("%d", kSumaVdenMax) +
               SJ(u8" 頭です。それ以下にして開きなおしてください。"));
    return;
  }
  if (keys.empty()) {
    ShowNotice(SJ(u8"有効な馬がいません"));
    return;
  }
  Vlm().Screens().Call(DispVdenMakerReq{std::move(keys)}, ctx);
}

void OpenHanroOfList(SumaList& list, int tag, const OpenContext& ctx, const SumaBusy& busy) {
  const bool markedOnly = tag == 1;
  if (markedOnly && !HasMarks(list)) return;
  std::string lines;
  bool stopped = false;
  {
    StoppableScan scan(list.count(), busy);
    for (int i = 0; i < list.count(); ++i) {
      const TXuma& h = list.Horses[static_cast<size_t>(i)];
      // A line is the key directly followed by the owner name, in load order. The poll comes after
      // it, so the bar counts horses already handled.
      if (!markedOnly || Marked(h)) lines += std::string(h.UXCode.view()) + h.OwnerName + "\r\n";
      if (scan.Poll(i + 1)) {
        stopped = true;
        break;
      }
    }
  }
  if (stopped || lines.empty()) return;
  Vlm().Screens().Call(DispHanroOfListReq{lines, Vlm().TodayDate6, kHanroDays}, ctx);
}

void DispDamOffspringOf(const TXuma& h, const OpenContext& ctx) {
  Vlm().Screens().Call(DispSankuListReq{h.UXKtM1Code, 2, h.MotherName}, ctx);
}

}  // namespace zelq
