#pragma once
// Registered horses and masters for the class lists' master data, results,
// silks and outputs: the horses go through the store's horse writer (and so
// into the horse index the lists read), the masters through the store's
// record writers.

#include <string>

#include "../../store/breeding_fixtures.h"
#include "devtools/jv_record_builder.h"
#include "screens/pedigree/ketto_list.h"

namespace zelq::test {

struct KettoHorse {
  int age = 2;     // in the fixture's year 2024
  int serial = 1;  // the key's serial (100000 + serial)
  int sire = 0, owner = 0, breeder = 0, trainer = 0;
  int earned = 0, main = 0;  // 10,000 yen
  int wins = 0, others = 0;
  bool retired = false, stabled = false;
};

class KettoStoreTest : public StoreFixture {
 protected:
  void StoreHorse(const KettoHorse& h) {
    const std::string year = std::to_string(vlm().CurYear - h.age);
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101")
        .Set("KettoNum", year + std::to_string(100000 + h.serial))
        .Set("BirthDate", year + "0401")
        .Set("Bamei", "H" + std::to_string(h.serial))
        .Set("SexCD", 1)
        .Set("DelKubun", h.retired ? 1 : 0)
        .Set("ZaikyuFlag", h.stabled ? 1 : 0)
        .SetAt("Ketto3HansyokuNum", 0, h.sire)
        .Set("BanusiCode", h.owner)
        .Set("BreederCode", h.breeder)
        .Set("ChokyosiCode", h.trainer)
        .Set("RuikeiSyutokuHeichi", static_cast<int64_t>(h.earned) * 100)
        .Set("RuikeiHonsyoHeiti", static_cast<int64_t>(h.main) * 100)
        .SetAt("ChakuSogo", 0, h.wins)
        .SetAt("ChakuSogo", 5, h.others);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().StoreUmaRecord(b.Take())) << h.serial;
  }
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
