// Schedule, sales, name meanings, course texts, sire lines, training, WIN5,
// exclusions, special registrations, course records, mining forecasts and
// race-day body weights.
#include "devtools/jv_layout.h"
#include "devtools/jv_layout_common.h"

namespace zelq::devtools {

using namespace layout;

namespace {

// The race id is added without its race number here and takes 14 bytes (12-25), so YoubiCD stands
// at 26; with the number the next field would start at 28, as in Jg.
JvLayout Ys() {
  JvLayout l = Begin("YS", 382);
  AddRaceId(l, 12, false);
  // One group's width, the sum of its twelve fields: 4+60+20+12+6+3+1+2+3+1+4+2 = 118. Three
  // groups from byte 27 end at 380, which leaves 381-382 for CR LF. A changed field width must
  // change this step too.
  constexpr int kStep = 118;
  l.fields.insert(l.fields.end(), {
      {"YoubiCD", 26, 1, N},
      {"JyusyoTokuNum", 27, 4, N, 3, kStep}, {"JyusyoHondai", 31, 60, W, 3, kStep},
      {"JyusyoRyakusyo10", 91, 20, W, 3, kStep}, {"JyusyoRyakusyo6", 111, 12, W, 3, kStep},
      {"JyusyoRyakusyo3", 123, 6, W, 3, kStep}, {"JyusyoNkai", 129, 3, N, 3, kStep},
      {"JyusyoGradeCD", 132, 1, H, 3, kStep}, {"JyusyoSyubetuCD", 133, 2, N, 3, kStep},
      {"JyusyoKigoCD", 135, 3, H, 3, kStep}, {"JyusyoJyuryoCD", 138, 1, N, 3, kStep},
      {"JyusyoKyori", 139, 4, N, 3, kStep}, {"JyusyoTrackCD", 143, 2, N, 3, kStep},
  });
  return l;
}

// Nothing repeats, so each position is the one before plus its width. Price ends at 185+10-1 =
// 194, and CR LF fills the 196 bytes.
JvLayout Hs() {
  JvLayout l = Begin("HS", 196);
  l.fields.insert(l.fields.end(), {
      {"KettoNum", 12, 10, N}, {"HansyokuFNum", 22, 8, N}, {"HansyokuMNum", 30, 8, N},
      {"BirthYear", 38, 4, N}, {"SaleCode", 42, 6, H}, {"SaleHostName", 48, 40, W},
      {"SaleName", 88, 80, W}, {"FromDate", 168, 8, N}, {"ToDate", 176, 8, N},
      {"Barei", 184, 1, N}, {"Price", 185, 10, N},
  });
  return l;
}

JvLayout Hy() {
  JvLayout l = Begin("HY", 123);
  l.fields.insert(l.fields.end(), {
      {"KettoNum", 12, 10, N}, {"Bamei", 22, 36, W}, {"Origin", 58, 64, W},
  });
  return l;
}

// The single 6800-byte text runs from 28 to 6827, just before CR LF.
JvLayout Cs() {
  JvLayout l = Begin("CS", 6829);
  l.fields.insert(l.fields.end(), {
      {"JyoCD", 12, 2, N}, {"Kyori", 14, 4, N}, {"TrackCD", 18, 2, N},
      {"KaishuDate", 20, 8, N}, {"CourseEx", 28, 6800, W},
  });
  return l;
}

JvLayout Bt() {
  JvLayout l = Begin("BT", 6887);
  l.fields.insert(l.fields.end(), {
      {"HansyokuNum", 12, 8, N}, {"KeitoId", 20, 30, H}, {"KeitoName", 50, 36, W},
      {"KeitoEx", 86, 6800, W},
  });
  return l;
}

// The 4-byte HaronTime and 3-byte LapTime fields alternate, but LapTime1 has no HaronTime1 before
// it and so follows LapTime2 directly (53+3 = 56).
JvLayout Hc() {
  JvLayout l = Begin("HC", 60);
  l.fields.insert(l.fields.end(), {
      {"TresenKubun", 12, 1, N}, {"ChokyoDate", 13, 8, N}, {"ChokyoTime", 21, 4, N},
      {"KettoNum", 25, 10, N}, {"HaronTime4", 35, 4, N}, {"LapTime4", 39, 3, N},
      {"HaronTime3", 42, 4, N}, {"LapTime3", 46, 3, N}, {"HaronTime2", 49, 4, N},
      {"LapTime2", 53, 3, N}, {"LapTime1", 56, 3, N},
  });
  return l;
}

// Bytes 20-21 and 62-67 belong to no field. They stay ASCII blanks in a built record unless SetRaw
// writes them, and the positions after them must keep counting them.
JvLayout Wf() {
  JvLayout l = Begin("WF", 7215);
  // Four 2-byte fields share a step of 8, so their five groups interleave: WFJyoCD stands at 22,
  // 30, 38, 46 and 54. The pay groups are 10+9+10 = 29 bytes, and 243 of them from 167 end at
  // 7213.
  l.fields.insert(l.fields.end(), {
      {"Year", 12, 4, N}, {"MonthDay", 16, 4, N},
      {"WFJyoCD", 22, 2, N, 5, 8}, {"WFKaiji", 24, 2, N, 5, 8},
      {"WFNichiji", 26, 2, N, 5, 8}, {"WFRaceNum", 28, 2, N, 5, 8},
      {"HatubaiHyo", 68, 11, N}, {"YukoHyo", 79, 11, N, 5, 11},
      {"HenkanFlag", 134, 1, N}, {"FuseirituFlag", 135, 1, N},
      {"TekichuNashiFlag", 136, 1, N}, {"COShoki", 137, 15, N}, {"COZanDaka", 152, 15, N},
      {"PayKumiban", 167, 10, N, 243, 29}, {"PayJyushosikiPay", 177, 9, N, 243, 29},
      {"PayTekichuHyo", 186, 10, N, 243, 29},
  });
  return l;
}

JvLayout Jg() {
  JvLayout l = Begin("JG", 80);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"KettoNum", 28, 10, N}, {"Bamei", 38, 36, W}, {"ShutsubaTohyoJun", 74, 3, N},
      {"ShussoKubun", 77, 1, N}, {"JogaiJotaiKubun", 78, 1, N},
  });
  return l;
}

// The race id and race names fill bytes 12-615. The ten TokuUma fields add up to 70 bytes, so 300
// groups from 656 end at 21655, followed by CR LF.
JvLayout Tk() {
  JvLayout l = Begin("TK", 21657);
  AddRaceId(l, 12);
  AddRaceNames(l);
  l.fields.insert(l.fields.end(), {
      {"SyubetuCD", 616, 2, N}, {"KigoCD", 618, 3, H}, {"JyuryoCD", 621, 1, N},
      {"JyokenCD", 622, 3, N, 5, 3}, {"Kyori", 637, 4, N}, {"TrackCD", 641, 2, N},
      {"CourseKubunCD", 643, 2, H}, {"HandiDate", 645, 8, N}, {"TorokuTosu", 653, 3, N},
      {"TokuUmaNum", 656, 3, N, 300, 70}, {"TokuUmaKettoNum", 659, 10, N, 300, 70},
      {"TokuUmaBamei", 669, 36, W, 300, 70}, {"TokuUmaKigoCD", 705, 2, N, 300, 70},
      {"TokuUmaSexCD", 707, 1, N, 300, 70}, {"TokuUmaTozaiCD", 708, 1, N, 300, 70},
      {"TokuUmaChokyosiCode", 709, 5, N, 300, 70},
      {"TokuUmaChokyosiRyakusyo", 714, 8, W, 300, 70},
      {"TokuUmaFutan", 722, 3, N, 300, 70}, {"TokuUmaKoryu", 725, 1, N, 300, 70},
  });
  return l;
}

JvLayout Rc() {
  JvLayout l = Begin("RC", 501);
  l.fields.push_back({"RecInfoKubun", 12, 1, N});
  AddRaceId(l, 13);  // one byte later than in the race records
  // One holder's nine fields: 10+36+2+1+5+34+3+5+34 = 130. Three of them from 110 end at 499,
  // before CR LF at 500-501.
  constexpr int kStep = 130;
  l.fields.insert(l.fields.end(), {
      {"TokuNum", 29, 4, N}, {"Hondai", 33, 60, W}, {"GradeCD", 93, 1, H},
      {"SyubetuCD", 94, 2, N}, {"Kyori", 96, 4, N}, {"TrackCD", 100, 2, N},
      {"RecKubun", 102, 1, N}, {"RecTime", 103, 4, N}, {"TenkoCD", 107, 1, N},
      {"SibaBabaCD", 108, 1, N}, {"DirtBabaCD", 109, 1, N},
      {"RecUmaKettoNum", 110, 10, N, 3, kStep}, {"RecUmaBamei", 120, 36, W, 3, kStep},
      {"RecUmaKigoCD", 156, 2, N, 3, kStep}, {"RecUmaSexCD", 158, 1, N, 3, kStep},
      {"RecUmaChokyosiCode", 159, 5, N, 3, kStep},
      {"RecUmaChokyosiName", 164, 34, W, 3, kStep}, {"RecUmaFutan", 198, 3, N, 3, kStep},
      {"RecUmaKisyuCode", 201, 5, N, 3, kStep}, {"RecUmaKisyuName", 206, 34, W, 3, kStep},
  });
  return l;
}

// Each entry is a 2-byte number and a 4-byte score, so the second TMUmaban is at 38. The 18
// entries end at 139.
JvLayout Tm() {
  JvLayout l = Begin("TM", 141);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"MakeHM", 28, 4, N}, {"TMUmaban", 32, 2, N, 18, 6}, {"TMScore", 34, 4, N, 18, 6},
  });
  return l;
}

// Body weights announced on the race day: 18 entries of 45 bytes.
JvLayout Wh() {
  JvLayout l = Begin("WH", 847);
  AddRaceId(l, 12);
  constexpr int kStep = 45;
  l.fields.insert(l.fields.end(), {
      {"HappyoTime", 28, 8, N}, {"Umaban", 36, 2, N, 18, kStep}, {"Bamei", 38, 36, W, 18, kStep},
      {"BaTaijyu", 74, 3, N, 18, kStep}, {"ZogenFugo", 77, 1, H, 18, kStep},
      {"ZogenSa", 78, 3, N, 18, kStep},
  });
  return l;
}

// An entry is 2+5+4+4 = 15 bytes; 18 of them from 32 end at 301, before CR LF.
JvLayout Dm() {
  JvLayout l = Begin("DM", 303);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"MakeHM", 28, 4, N}, {"DMUmaban", 32, 2, N, 18, 15}, {"DMTime", 34, 5, N, 18, 15},
      {"DMGosaP", 39, 4, N, 18, 15}, {"DMGosaM", 43, 4, N, 18, 15},
  });
  return l;
}

}  // namespace

// Each call builds the tables anew and returns them by value, so a pointer to a layout or field
// must point into a copy that the caller keeps. A new layout function has no effect until it is
// listed here.
std::vector<JvLayout> OtherJvLayouts() {
  return {Ys(), Hs(), Hy(), Cs(), Bt(), Hc(), Wf(), Jg(), Tk(), Rc(), Tm(), Wh(), Dm()};
}

}  // namespace zelq::devtools
