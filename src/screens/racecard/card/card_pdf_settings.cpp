// The newspaper PDF card's settings from the main window's switches.
#include "screens/racecard/card/card_pdf_settings.h"

#include "foundation/blank_text.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {

PdfCardSettings PdfCardSettingsOf(const FlagString& f) {
  PdfCardSettings s;
  s.color = f.IsOn(kPdfColorFlag);
  // A digit above 5 falls back to run mode 0, so a stray 7 gives the same card as 0.
  s.runMode = f.Digit(kPdfRunModeFlag) <= 5 ? f.Digit(kPdfRunModeFlag) : 0;
  s.checkHorse = f.IsOn(kPdfCheckHorseFlag);
  s.raceMarks = f.IsOn(kPdfRaceMarkFlag);
  s.zi = f.IsOn(kPdfZiFlag);
  s.mining = f.IsOn(kPdfMiningFlag);
  s.matchMining = f.IsOn(kPdfMatchMiningFlag);
  s.horseMarks = f.IsOn(kPdfHorseMarkFlag);
  s.horseMarks6 = f.IsOn(kPdfHorseMark6Flag);
  // Switch i belongs to external index i, so the order of kPdfExtIndexFlags must match that of
  // extIndex, and it needs at least as many entries.
  for (size_t i = 0; i < s.extIndex.size(); ++i) s.extIndex[i] = f.IsOn(kPdfExtIndexFlags[i]);
  s.checkSires = f.IsOn(kPdfCheckSireFlag);
  s.checkOwner = f.IsOn(kPdfCheckOwnerFlag);
  // The limit of 7 also keeps the value a valid index into the eight item names of
  // PdfCardOptionsText.
  s.runItem = f.Digit(kPdfRunItemFlag) <= 7 ? f.Digit(kPdfRunItemFlag) : 0;
  s.runColoring = f.Digit(kPdfRunColoringFlag) <= 2 ? f.Digit(kPdfRunColoringFlag) : 0;
  s.checkJockey = f.IsOn(kPdfCheckJockeyFlag);
  s.checkTrainer = f.IsOn(kPdfCheckTrainerFlag);
  s.virtualNumbers = f.IsOn(kPdfVirtualNumberFlag);
  s.screenTimeColors = f.IsOn(kPdfScreenTimeColorFlag);
  s.trackInOut = f.IsOn(kPdfTrackInOutFlag);
  return s;
}

// Reads the switches at the time of the call and returns a separate set of settings; later changes
// in the window don't reach it.
PdfCardSettings CurrentPdfCardSettings() { return PdfCardSettingsOf(Shared().MainWindow.WindowFlag); }

std::string PdfCardOptionsText(const PdfCardSettings& s) {
  std::string t = SJ(u8"形式");
  t += s.color ? "[COLOR]" : "[MONO]";
  // Run modes 0 and 1 are the boxed columns, higher ones the lines. The bracket opened here is
  // closed by NEW] or OLD], so the parts between them end in a colon.
  t += s.runMode > 1 ? "[LINE:" : "[BOX:";
  if (s.WithVlx()) t += "VLX:";
  if (s.runColoring != 0) t += "BGCOLOR" + std::string(s.runColoring == 1 ? SJ(u8"(着):") : SJ(u8"(脚質):"));
  if (s.screenTimeColors) t += "HTCOLOR:";
  t += s.NewestFirst() ? "NEW]" : "OLD]";
  if (s.raceMarks) t += SJ(u8"[R印]");
  if (s.checkHorse) t += SJ(u8"[C馬]");
  if (s.zi) t += "[ZI]";
  if (s.mining) t += "[MINING]";
  if (s.matchMining) t += SJ(u8"[対戦ﾏｲ]");
  // Indexes are numbered from 1 in the text, so extIndex[0] appears as 1.
  for (size_t i = 0; i < s.extIndex.size(); ++i) {
    if (s.extIndex[i]) t += SJ(u8"[外指数") + std::to_string(i + 1) + "]";
  }
  if (s.checkSires) t += SJ(u8"[C種牡馬]");
  // The names stand in the order of the runItem numbers, which the run drawers also compare with
  // directly (1, 2 and 5); a new item has to be added in both places.
  const std::string* const items[] = {&SJ(u8"[1(2)着馬]"), &SJ(u8"[R印・PCI]"), &SJ(u8"[R印・馬印1]"),
                                      &SJ(u8"[馬印1,2,3]"), &SJ(u8"[R印1,2,3]"), &SJ(u8"[R印1,2,着差]"),
                                      &SJ(u8"[外指A,馬印1]"), &SJ(u8"[R印・外指A]")};
  // The index isn't checked here, so settings filled in by hand must keep runItem within 0 to 7.
  t += *items[s.runItem];
  return std::string(TrimBlanks(t));
}

}  // namespace zelq
