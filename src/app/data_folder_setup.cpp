/*
 * Creates the missing folders first and changes the running state only after all of them
 * succeeded. A failure therefore leaves the state's paths alone, but sub-folders already made stay
 * on disk.
 */
#include "app/data_folder_setup.h"

#include "app/tvlm.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"

namespace zelq {

const std::array<std::string_view, 15>& DataSubFolders() {
  static const std::array<std::string_view, 15> names = {
      "UM_DATA/", "SE_DATA/", "DE_DATA/", "HY_DATA/", "ES_DATA/",   "KT_DATA/", "BR_DATA/",
      "OW_DATA/", "CK_DATA/", "RT_DATA/", "MY_DATA/", "RDATA/",     "TXT/",     "KCOM_DATA/",
      "EX_DATA/"};
  return names;
}

bool SetupDataFolder(std::string_view folder) {
  const std::string d = AddBackslash(folder);
  // An empty path gives false before anything is created.
  if (d.empty()) return false;
  if (!FolderExists(d + "SE_DATA/")) {
    if (!ForceFolder(d)) return false;
    // Indexes 0 to 13 run from UM_DATA/ to KCOM_DATA/; the last name, EX_DATA/, is made after this
    // block.
    for (size_t i = 0; i < 14; ++i) {
      const std::string sub = d + std::string(DataSubFolders()[i]);
      if (!FolderExists(sub) && !ForceFolder(sub)) return false;
    }
  }
  // These two exist after every setup, also in a data folder that was there.
  if (!ForceFolder(d + "TXT/") || !ForceFolder(d + "EX_DATA/")) return false;

  TVLM& v = Vlm();
  v.SetDataFolder(d);
  v.PmemDir = d + "MY_DATA/";
  v.PersonalDataFolder = d + "MY_DATA/";
  v.TextOutDir = d + "TXT/";
  v.TextInDir = d + "TXT/";
  v.ExDataDir = d + "EX_DATA/";
  v.EntdDir = d + "RDATA/";
  v.KolDataFolder = d + "KCOM_DATA/";
  return true;
}

}  // namespace zelq
