/*
 * Supplies the window's constant tables and a yes/no test on the card source. The tables hold no
 * per-card state, so they can be asked for at any time.
 */
#include "screens/analysis/card_analysis/aden_texts.h"

#include "app/function_keys.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/str_format.h"

namespace zelq {

std::vector<std::string> AdenFKeyLabels() {
  return KeyLabels({{2, u8"一覧/集計"}, {3, u8"抽出解除"}, {4, u8"騎手抽出"},  {5, u8"調教師選"},
                    {6, u8"坂路一覧"},  {7, u8"ﾘｽﾄ読込"},  {8, u8"出力"},      {9, u8"ﾏｰｸ馬"},
                    {10, u8"ｵｯｽﾞ読込"}, {11, u8"ソート"},  {12, u8"閉じる"},   {22, u8"集計ﾒﾆｭｰ"},
                    {23, u8"抽出ﾒﾆｭｰ"}, {24, u8"ﾚｰｽｿｰﾄ"},  {25, u8"同週読込"}, {26, u8"馬ﾃﾞｰﾀ検"},
                    {28, u8"HTML出力"}, {29, u8"ﾁｪｯｸ馬"},  {30, u8"前走読込"}, {31, u8"全印馬"}});
}

const std::vector<const char*>& AdenDayOnlyControls() {
  // Built on the first call and kept until the program ends, so callers may hold the reference and
  // the name pointers.
  static const std::vector<const char*> names = {
      "mmAddkaisai",     "spbOdds",        "mnOdds",          "spbJvDownload",   "mmDownloadRTD",
      "mnKisi",          "mmSelKisi12",    "mmSelCheckKisi",  "mmSelUmaNo",      "mmSelWakuNo",
      "mmSelYComm",      "mmSelRComm",     "mnBlinker",       "mnSelWIn",        "mnSelRentai",
      "mnSelFuku",       "mnSel1Ninki",    "mmDispDenma",     "pmDIspDenma",     "mmLoadExtIndex",
      "mmLoadExtIndex2", "mmSelIndexRank", "mmSelIndexRank2", "mmSelMiningRank", "mmLoadMining",
      "mmSetRMark",      "mmSetRMarkS",    "mmSetComm",       "mmDelComm",       "mmIPATBet",
      "mmTransPmem",     "mmCopyEI1toUM",  "mmCopyEI2toUM",   "mmCopyEI1toWD1",  "mmCopyEI1toWD2",
      "mmCopyEI2toWD1",  "mmCopyEI2toWD2"};
  return names;
}

// Only the two sources named here answer false. Any other value, including a source added later,
// counts as having a race day until it is excluded here.
bool AdenDayControlsEnabled(int cardSource) {
  return cardSource != kAdenSpecialRegs && cardSource != kAdenVirtualCard;
}

}  // namespace zelq
