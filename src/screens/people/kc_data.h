#pragma once
// KCData: the jockey and trainer data screen "騎手/調教師データ" (form
// `TfmKCData`) without widgets. It holds a copy of the person's table entry
// and reads the person's master record (KS or CH) on every display; the
// texts of the screen's labels come from that record through
// KCMasterRecord. Kind 0 jockey, 1 trainer.

#include <array>
#include <string>
#include <vector>

#include "app/open_request_base.h"
#include "foundation/color.h"
#include "store/kc_master_record.h"
#include "store/kc_record.h"

namespace zelq {

// The label texts of one display (the names are the labels').
struct KCDataTexts {
  std::string caption;                    // "騎手:" / "調教師:" + short name
  std::string otherButton;                // "別の騎手のデータを表示" ...
  std::string sei, seiHint;               // lbSei: full name; hint the code
  std::string kana, kanaHint;             // lbKanaS
  std::string seinen;                     // lbSeinen: birth date, age, ♀
  std::string shozoku;                    // lbShozoku
  bool shozokuUiFont = false;             // the invited region in "MS UI Gothic"
  std::string makeDate;                   // lbMakeDate
  std::string hatsumen;                   // lbHatsumen: licence year
  std::string del;                        // lbDel: [抹消], [平･障] ...
  std::string thisYear, lastYear;         // lbThisYear, lbLastYear
  std::string rankThis, rankLast;         // lbRankThis, lbRankLast
  std::string hAll, sAll;                 // career flat and jump
  std::string hAllThis, sAllThis, hAllLast, sAllLast;
  std::string p01This, p01Last;           // the ten racecourses, one per line
  std::string c1This, c1Last;             // jockeys: the six surface and distance bands
  std::string hatsu, hatsuWin;            // jockeys: first ride, first win
  std::string gradeWin;                   // lbGradeWin
};

class KCData {
 public:
  // Row titles of the year columns and of the surface and distance bands.
  static std::string PlaceRowTitles();
  static std::string BandRowTitles();
  // The placing text of a group at width w: 1st, 2nd and 3rd in w digits,
  // 4th + 5th + other in w + 1, the sum in w + 1 in parentheses, and, when
  // the sum is above 0, " %5.1f%%" of the rate of `rateMode` (0 wins, 1 top
  // two, 2 top three).
  static std::string FormatPlacings(const KCPlacings& p, int width, int rateMode);

  // Kind 1 and no person until the opener sets them; the rate mode from
  // [KC_DATA] WindowFlag character 5.
  KCData();

  int kind = 1;
  KCRecord person;
  int rateMode = 1;

  // Reads the master record and fills the texts, the check state, the
  // comment and the memo state; false when the record cannot be read (the
  // texts are then those of the last display).
  bool ShowData();
  const KCDataTexts& texts() const { return texts_; }
  const std::string& master() const { return master_; }
  bool IsJockey() const { return kind == 0; }

  // The person's check type and its colour (the grid background for 0).
  void ShowCheckState();
  int checkType = 0;
  Color checkColor = 0;
  // The person's comment; `hasComment` when it is not blank.
  void ShowComment();
  std::string comment;
  bool hasComment = false;
  // Whether the person has an external file, and the caption of "外部メモを開く".
  void UpdateMemoState();
  bool hasExternalFile = false;
  std::string memoCaption;
  // The external-file name and key ("K" / "C" + "%5.5d" code) and kind (0 / 5).
  std::string ExternalName() const;
  std::string ExternalKey() const;
  int ExternalKind() const { return kind == 0 ? 0 : 5; }

  // Commands. 戦歴 of the person.
  bool RaceHistory(const OpenContext& ctx) const;
  // 本年全成績 (tag 0) and 本年+昨年全成績 (1): the person's races from 1 January
  // of this year - tag to today.
  bool PeriodHistory(int tag, const OpenContext& ctx) const;
  // 重賞成績 (tag 0) and Ｇ１ 成績 (1) since 2000; without schedule data
  // "スケジュールデータが登録されていないか異常です.".
  bool GradedHistory(int tag, const OpenContext& ctx) const;
  // Trainers: the horse search over the trainer's horses (tag 0 list, 2000
  // age/class distribution, 2002 owners, 2003 breeders, 2004 sires); all
  // ages with `allAges`. Nothing for a jockey.
  bool ManagedHorses(int tag, bool allAges, const OpenContext& ctx) const;
  // Trainers: the hill training of the trainer's horses over the last 7 days.
  bool HillTraining(const OpenContext& ctx) const;
  // Trainers: "【所属騎手】" and the active stable jockeys' short names, or
  // "現在、現役の所属騎手はいません".
  std::string StableJockeys() const;
  // "別人": the chosen person shown; when the chosen person's master record
  // cannot be read the shown person stays and a message says so. True when
  // another person is shown.
  bool ChooseOther();
  // The master record's dump and its title; false when unreadable.
  bool MasterDump(std::string* text, std::string* title) const;

  // The labels of the function-key guide (24: F1..F12, Shift+F1..F12);
  // a jockey's F6, F7 and Shift+F6 are blank.
  std::vector<std::string> FunctionKeyLabels() const;

  // The rate mode and enlargement as [KC_DATA] WindowFlag keeps them.
  void StoreSettings(bool large) const;
  static bool LargeSetting();

 private:
  std::string ShortName() const;
  std::string master_;
  KCDataTexts texts_;
};

}  // namespace zelq
