/*
 * Fills the shared fields for today and the data folders, and creates the screen registry on first
 * use. The date fields come from a single clock reading, so they agree with each other even around
 * midnight.
 */
#include "app/shell_part.h"

#include "app/screen_registry.h"
#include "foundation/day_numbers.h"
#include "foundation/folder_path.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

// The shared state is made before this part (it is a virtual base).
ShellPart::ShellPart() : History(messenger()), startupLog_(clock()) {}

// Defined here because the header only declares ScreenRegistry, and unique_ptr needs the complete
// type to delete it.
ShellPart::~ShellPart() = default;

void ShellPart::UpdateToday() {
  const DateTime now = clock().Now();
  // Must be set before DateNumYymmdd below, which widens the two-digit year through the current
  // year.
  CurYear = now.year;
  TodayMonth = now.month;
  TodayDay = now.day;
  TodayDate6 = StrFormat("%02d%02d%02d", now.year % 100, now.month, now.day);
  Today = StrFormat("%04d%02d%02d", now.year, now.month, now.day);
  TodayNum = DateNumYymmdd(TodayDate6);
  progress().SetDateText(StrFormat("%4d", now.year) + SJ(u8"年") + StrFormat("%2d", now.month) +
                         SJ(u8"月") + StrFormat("%2d", now.day) + SJ(u8"日"));
}

void ShellPart::SetDataFolder(const std::string& dir) {
  // The closing separator comes first because the sub-folder names are simply appended to it.
  VelmorDir = AddBackslash(dir);
  KcomDataDir = VelmorDir + "KCOM_DATA/";
  UmDataDir = VelmorDir + "UM_DATA/";
  SeDataDir = VelmorDir + "SE_DATA/";
  DeDataDir = VelmorDir + "DE_DATA/";
  HyDataDir = VelmorDir + "HY_DATA/";
  EsDataDir = VelmorDir + "ES_DATA/";
  KtDataDir = VelmorDir + "KT_DATA/";
  BrDataDir = VelmorDir + "BR_DATA/";
  OwDataDir = VelmorDir + "OW_DATA/";
  CkDataDir = VelmorDir + "CK_DATA/";
  RtDataDir = VelmorDir + "RT_DATA/";
  MyDataDir = VelmorDir + "MY_DATA/";
}

ScreenRegistry& ShellPart::Screens() {
  if (!screens_) screens_ = std::make_unique<ScreenRegistry>(messenger());
  return *screens_;
}

}  // namespace zelq
