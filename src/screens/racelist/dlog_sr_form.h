#pragma once
// The rules of the condition dialog "戦歴・レース検索条件設定" without
// widgets: the palette of its condition colours, which conditions are set,
// the range labels, the six panels of the race page, the jockey, trainer
// and course-group boxes, the G1 preset menu, and the session that clears,
// recalls and accepts (ui/dlog_sr_dialog.h shows it).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_sr.h"

namespace zelq {

// ---- Colours: one palette map ----
enum class CondColour { kAqua, kBtnFace, kBlue, kGray, kSkyBlue, kWindow };
// #RRGGBB of a palette colour.
uint32_t CondColourRgb(CondColour c);
inline CondColour CondLabelColor(bool set) { return set ? CondColour::kAqua : CondColour::kBtnFace; }
inline CondColour UmaCondLabelColor(bool set) { return set ? CondColour::kBlue : CondColour::kGray; }
inline CondColour CondFieldColor(bool set) { return set ? CondColour::kAqua : CondColour::kWindow; }
inline CondColour PanelTitleColor(bool set) { return set ? CondColour::kAqua : CondColour::kSkyBlue; }

// ---- Which conditions are set ----
// The conditions the dialog colours, in the order of the race page's
// panels and then the horse page.
enum class SrItem {
  // Race page, upper area.
  kClass, kPlace, kMonth, kTrack, kInOut, kBaba, kTenko, kShubetsu, kGentei, kJuryo, kNichi, kRaceNo,
  kRMark1, kRMark2, kCourse, kJvTC, kKyori, kCourseG, kWin5,
  // Panel 1 基本.
  kRaceName, kNKai, kTousu, kShoukin, kKaime, kRaceComm, kRCommWord,
  // Panel 2 タイム等.
  kTime, kTen, kTen2, kAgari, kSa12, kOonige,
  // Panel 3 配当.
  kTan, kRen, kHaiNin,
  // Panel 4 人気・オッズ.
  kCNinki1, kCNinki2, kCNinki3, kNNinkiChaku, kONinOdds, kMNinOdds, kOddsRate,
  // Panel 5 外部指数.
  kRaceIndex, kIndexVR1, kIndexVR2, kIndexNR1, kIndexNR2, kIndexOR1, kIndexNN1,
  // Horse page.
  kKishu, kChokyo, kKettoF, kChaku, kNinki, kIjoCode, kTanOdds, kFukuOdds, kTime3F, kRank3F, kChakusa,
  kKaku3, kKaku4, kAge, kUmaban, kWaku, kGene, kTaiju, kZougen, kKinryo, kRota, kYasumi, kCareer, kUTime,
  kMinarai, kSex, kUMark1, kUMark2, kUMark3, kIndexV, kIndexR,
  kCount
};
// True when the condition differs from its neutral value. The jockey and
// trainer follow the record's codes (the dialog passes its boxes' texts
// through PersonBox first).
bool IsCondSet(const TSrDlog& c, SrItem item, int curYear);
// The race page's panel of an item (1..5), -1 outside the panels.
int PanelOfItem(SrItem item);
// Panel 1..5 has a set condition (panel 0 never does).
bool PanelSet(const TSrDlog& c, int panel);

// ---- Range labels ----
enum class RangeFormat {
  kSeconds,     // "%3.1f～%3.1f秒" (tenths)
  kPopularity,  // "%1d人気～%1d人気"
  kPlace,       // "%1d着～%1d着"
  kRank,        // "%1d位～%1d位"
  kTenths,      // "%3.1f～%3.1f" (tenths)
  kWaku,        // "%1d枠～%1d枠"
  kUmaban,      // "%1d番～%1d番"
  kKg,          // "%1dkg～%1dkg"
  kKgTenths,    // "%3.1fkg～%3.1fkg"
  kCorner,      // "%1d～%1d 番手"
  kAge,         // "%1d歳～%1d歳"
  kBirthYear,   // "%1d～%1d年産"
  kWeeks,       // "%1d週～%1d週"
  kRunsAfter,   // "%1d戦目～%1d戦目"
  kCareer,      // "%1d戦～%1d戦"
  kManYen,      // "%1d万円～%1d万円"
  kYen,         // "%1d円～%1d円"
  kRatio,       // "%4.2f～%4.2f" (hundredths)
};
std::string RangeLabel(RangeFormat f, int low, int high);
// "%3.1f" of the odds limit MNinOdds (tenths).
std::string OddsLimitLabel(int tenths);
// The masked time edits: "0000" for 0, else the four-digit code; and back
// (0 unless four digits).
std::string TimeEditText(int tenths);
int TimeFromEdit(std::string_view text);

// ---- Panels of the race page ----
enum CondPanel : int {
  kPanelGuide = 0,
  kPanelBasic = 1,
  kPanelTime = 2,
  kPanelPayout = 3,
  kPanelPopularity = 4,
  kPanelExtIndex = 5,
};
inline constexpr int kCondPanels = 6;
struct CondPanelView {
  int width = 0;
  bool collapsed = false;
  std::string title;
};
// The open panel keeps its designed width and its "　◆..." title; every
// other collapses to its strip (72, 68, 67, 68, 94, 90) titled "←...→".
std::array<CondPanelView, kCondPanels> LayoutCondPanels(int openPanel, const std::array<int, kCondPanels>& designed);

// ---- Jockey, trainer and sire boxes ----
struct PersonBoxView {
  std::string text;
  bool enabled = true;
  int tag = 0;  // the code shown
};
// Codes of 5 characters each ("%5.5d"): one shows the name and keeps the
// code, none an empty box, more "(複数)" in a disabled box.
PersonBoxView PersonBox(std::string_view codes, const std::function<std::string(int)>& nameOfCode);
// The codes the box gives back: unchanged while disabled; else the tag when
// its name is still shown, or the code found by the text; "%5.5d" of a code
// 1..99998, empty otherwise.
std::string PersonCodes(std::string_view codes, const PersonBoxView& box, const std::string& text,
                        const std::function<std::string(int)>& nameOfCode,
                        const std::function<int(const std::string&)>& codeOfName);
// The sire box: one number of 8 characters shows its name, more "(複数)".
PersonBoxView SireBox(std::string_view numbers, const std::function<std::string(int)>& nameOfNumber);

// ---- Course groups ----
struct CourseGroupItem {
  std::string name, code;  // code: the entry's first field
  int number = 0;          // characters 2 to 4 of the code
};
// One item per entry of at least three comma- or tab-separated fields.
std::vector<CourseGroupItem> CourseGroupItems(const std::vector<std::string>& entries);
// The box's index of `courseG` (0 "(指定無し)", i + 1 the i-th item).
int CourseGroupIndex(const std::vector<CourseGroupItem>& items, std::string_view courseG);
// CourseG of a chosen index: empty for 0, else "G" + the number in 3 digits.
std::string CourseGroupCode(const std::vector<CourseGroupItem>& items, int index);

// ---- G1 presets ----
struct G1PresetEntry {
  const char8_t* name;  // nullptr: a separator
  int tag;
  int column;           // 0 or 1
};
const std::vector<G1PresetEntry>& G1PresetMenu();

// ---- The session of one opening ----
class SrDlogSession {
 public:
  SrDlogSession(const TSrDlog& condIO, int ownerListMode, int curYear, int openPanel);

  TSrDlog Cond, CondIO;
  bool Accepted = false;
  int OpenPanel = 0;

  void ClearRace() { ResetSrDlog(ownerListMode_, Cond, kResetRace, curYear_); }
  void ClearHorse() { ResetSrDlog(ownerListMode_, Cond, kResetHorse, curYear_); }
  // "今までの値" after Yes.
  void Recall() { Cond = CondIO; }
  // The race conditions reset, then the preset's row.
  void Preset(int tag);
  // "次 (検索範囲の指定)".
  void Accept() {
    CondIO = Cond;
    Accepted = true;
  }
  void Cancel() { Accepted = false; }

 private:
  int ownerListMode_, curYear_;
};

}  // namespace zelq
