#include "app/tvlm.h"

#include <cassert>
#include <cstdio>

#include "foundation/folder_path.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {
TVLM* g_vlm = nullptr;

// TODO(i6): replace with DateNumYymmdd when it lands. Same numbering for a
// full year: (y - 1900) * 365 + leap days as that routine counts them.
int DayNumber(int y, int m, int d) {
  static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  if (y < 1900 || m < 1 || m > 12 || d < 1 || d > 31) return 0;
  int leaps = (y - 1900) / 4;
  if (y > 2000) --leaps;
  if (y != 2000 && y % 4 == 0 && m <= 2) --leaps;
  return (y - 1900) * 365 + leaps + kDaysBefore[m - 1] + d;
}
}  // namespace

TVLM::TVLM(Clock& clock, ProgressSink& progress, Messenger& messenger)
    : clock_(clock), progress_(progress), messenger_(messenger), startupLog_(clock) {
  UpdateToday();
  SelSeiYear = CurYear;
}

TVLM::~TVLM() {
  if (g_vlm == this) g_vlm = nullptr;
}

void TVLM::UpdateToday() {
  const DateTime now = clock_.Now();
  CurYear = now.year;
  TodayMonth = now.month;
  TodayDay = now.day;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d", now.year % 100, now.month, now.day);
  TodayDate6 = buf;
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", now.year, now.month, now.day);
  Today = buf;
  TodayNum = DayNumber(now.year, now.month, now.day);
  std::snprintf(buf, sizeof buf, "%4d", now.year);
  std::string text = buf + SJ(u8"年");
  std::snprintf(buf, sizeof buf, "%2d", now.month);
  text += buf + SJ(u8"月");
  std::snprintf(buf, sizeof buf, "%2d", now.day);
  text += buf + SJ(u8"日");
  progress_.SetDateText(text);
}

void TVLM::SetDataFolder(const std::string& dir) {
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

TVLM& Vlm() {
  assert(g_vlm != nullptr);
  return *g_vlm;
}

void SetVlm(TVLM* vlm) { g_vlm = vlm; }

}  // namespace zelq
