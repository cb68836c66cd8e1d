// The race-day change records that the meeting information hands out: weather
// and going (WE), withdrawals and exclusions (AV), jockey changes (JC),
// start-time changes (TC) and course changes (CC).
#include "devtools/jv_layout.h"
#include "devtools/jv_layout_common.h"

namespace zelq::devtools {

using namespace layout;

namespace {

JvLayout We() {
  JvLayout l = Begin("WE", 42);
  AddRaceId(l, 12, false);
  l.fields.insert(l.fields.end(), {
      {"HappyoTime", 26, 8, N}, {"HenkoID", 34, 1, N},
      {"TenkoCD", 35, 1, N}, {"SibaBabaCD", 36, 1, N}, {"DirtBabaCD", 37, 1, N},
      {"TenkoCDBefore", 38, 1, N}, {"SibaBabaCDBefore", 39, 1, N}, {"DirtBabaCDBefore", 40, 1, N},
  });
  return l;
}

// Race id and announcement time, common to AV, JC, TC and CC.
JvLayout RaceNotice(const char* kind, int length) {
  JvLayout l = Begin(kind, length);
  AddRaceId(l, 12);
  l.fields.push_back({"HappyoTime", 28, 8, N});
  return l;
}

JvLayout Av() {
  JvLayout l = RaceNotice("AV", 78);
  l.fields.insert(l.fields.end(), {
      {"Umaban", 36, 2, N}, {"Bamei", 38, 36, W}, {"JiyuKubun", 74, 3, N},
  });
  return l;
}

JvLayout Jc() {
  JvLayout l = RaceNotice("JC", 161);
  l.fields.insert(l.fields.end(), {
      {"Umaban", 36, 2, N}, {"Bamei", 38, 36, W},
      {"FutanAfter", 74, 3, N}, {"KisyuCodeAfter", 77, 5, N}, {"KisyuNameAfter", 82, 34, W},
      {"MinaraiCDAfter", 116, 1, N},
      {"FutanBefore", 117, 3, N}, {"KisyuCodeBefore", 120, 5, N}, {"KisyuNameBefore", 125, 34, W},
      {"MinaraiCDBefore", 159, 1, N},
  });
  return l;
}

JvLayout Tc() {
  JvLayout l = RaceNotice("TC", 45);
  l.fields.insert(l.fields.end(), {{"HassoTimeAfter", 36, 4, N}, {"HassoTimeBefore", 40, 4, N}});
  return l;
}

JvLayout Cc() {
  JvLayout l = RaceNotice("CC", 50);
  l.fields.insert(l.fields.end(), {
      {"KyoriAfter", 36, 4, N}, {"TrackCDAfter", 40, 2, N},
      {"KyoriBefore", 42, 4, N}, {"TrackCDBefore", 46, 2, N}, {"JiyuCD", 48, 1, N},
  });
  return l;
}

}  // namespace

std::vector<JvLayout> NoticeJvLayouts() { return {We(), Av(), Jc(), Tc(), Cc()}; }

}  // namespace zelq::devtools
