#pragma once
// Registered horses and masters for the class lists' master data, results,
// silks and outputs: the horses go through the store's horse writer (and so
// into the horse index the lists read), the masters through the store's
// record writers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../../../store/breeding_fixtures.h"
#include "devtools/jv_record_builder.h"
#include "screens/pedigree/class_lists/ketto_list.h"

namespace zelq::test {

// One registered horse as the class lists read it.
struct ListHorse {
  std::string ketto;  // 10 digits, birth year first
  int sire = 0, owner = 0, breeder = 0, trainer = 0;
  int earned = 0, main = 0;  // 10,000 yen
  int wins = 0, others = 0;
  bool retired = false, stabled = false;
  int symbol = 0, coat = 0;
  std::string monthDay = "0401";
};

// Stores the horse's UM record (and so its horse index entry).
inline void StoreListHorse(TVLM& v, const ListHorse& h) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240101")
      .Set("KettoNum", h.ketto)
      .Set("BirthDate", h.ketto.substr(0, 4) + h.monthDay)
      .Set("Bamei", h.ketto.substr(2))
      .Set("SexCD", 1)
      .Set("DelKubun", h.retired ? 1 : 0)
      .Set("ZaikyuFlag", h.stabled ? 1 : 0)
      .Set("UmaKigoCD", h.symbol)
      .Set("KeiroCD", h.coat)
      .SetAt("Ketto3HansyokuNum", 0, h.sire)
      .Set("BanusiCode", h.owner)
      .Set("BreederCode", h.breeder)
      .Set("ChokyosiCode", h.trainer)
      .Set("RuikeiSyutokuHeichi", static_cast<int64_t>(h.earned) * 100)
      .Set("RuikeiHonsyoHeiti", static_cast<int64_t>(h.main) * 100)
      .SetAt("ChakuSogo", 0, h.wins)
      .SetAt("ChakuSogo", 5, h.others);
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(v.StoreUmaRecord(b.Take())) << h.ketto;
}

class KettoStoreTest : public StoreFixture {
 protected:
  // The key of a horse of the age (in the fixture's year 2024) and serial.
  std::string Ketto(int age, int serial) {
    return std::to_string(vlm().CurYear - age) + std::to_string(100000 + serial);
  }
  void StoreHorse(const ListHorse& h) { StoreListHorse(vlm(), h); }
  void StoreMaster(devtools::JvRecordBuilder& b) {
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_GT(vlm().DispatchRecord(b.Take()), 0);
  }
  // A list of the kind over the fixture's year.
  KettoList List(int kind) {
    KettoList list;
    list.ListKind = kind;
    list.CurrentYear = vlm().CurYear;
    return list;
  }
  // A row of the key that no horse index gave (the masters need only the key).
  static TKettoListTable RowOf(int key) {
    TKettoListTable row;
    row.RowKey = key;
    return row;
  }
  // The displayed row of the key, or nullptr.
  static TKettoListTable* Shown(const KettoList& list, int key) {
    for (int i = 0; i < list.DisplayCount(); ++i) {
      if (list.Displayed(i)->RowKey == key) return list.Displayed(i);
    }
    return nullptr;
  }
};

}  // namespace zelq::test
