#include "app/tvlm.h"

#include <cassert>

#include "app/screen_registry.h"
#include "foundation/day_numbers.h"
#include "foundation/folder_path.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "store/calendar_io.h"
#include "store/race_file_cache.h"

namespace zelq {
namespace {
TVLM* g_vlm = nullptr;
}  // namespace

TVLM::TVLM(Clock& clock, ProgressSink& progress, Messenger& messenger)
    : SharedState(clock, progress, messenger), History(messenger), startupLog_(clock) {
  set_calendar(this);
}

TVLM::~TVLM() {
  if (g_vlm == this) SetVlm(nullptr);
  set_calendar(nullptr);
}

void TVLM::UpdateToday() {
  const DateTime now = clock().Now();
  CurYear = now.year;
  TodayMonth = now.month;
  TodayDay = now.day;
  TodayDate6 = StrFormat("%02d%02d%02d", now.year % 100, now.month, now.day);
  Today = StrFormat("%04d%02d%02d", now.year, now.month, now.day);
  TodayNum = DateNumYymmdd(TodayDate6);
  progress().SetDateText(StrFormat("%4d", now.year) + SJ(u8"年") + StrFormat("%2d", now.month) +
                        SJ(u8"月") + StrFormat("%2d", now.day) + SJ(u8"日"));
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

void SetVlm(TVLM* vlm) {
  g_vlm = vlm;
  SetShared(vlm);
}

}  // namespace zelq
