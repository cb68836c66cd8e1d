#pragma once
// The data folder's layout and the OK step of the data-folder dialog. Every
// data file lives below one data folder, in fifteen fixed sub-folders:
//    1 UM_DATA/   horses            9 CK_DATA/   hill training
//    2 SE_DATA/   races, runners   10 RT_DATA/   real-time and time-series odds
//    3 DE_DATA/   race cards       11 MY_DATA/   bet memos, personal data
//    4 HY_DATA/   vote counts      12 RDATA/     files to register (EntdDir)
//    5 ES_DATA/   local, overseas  13 TXT/       text output and input
//    6 KT_DATA/   breeding         14 KCOM_DATA/ outside-source comments
//    7 BR_DATA/   breeders         15 EX_DATA/   files of outside programs
//    8 OW_DATA/   owners
// A folder that holds "SE_DATA/" counts as a data folder; the layout is
// created only below a folder that has none. Nothing is written to the
// settings file here: the new folders are saved with the other settings.

#include <array>
#include <string>
#include <string_view>

namespace zelq {

// The sub-folder names in their order of creation, each ending in "/".
const std::array<std::string_view, 15>& DataSubFolders();

// Makes `folder` the data folder: adds the trailing "/", creates the folder
// and sub-folders 1 to 14 when it holds no "SE_DATA/", points every folder of
// the running state at it and makes sure "TXT/" and "EX_DATA/" exist. A
// folder that cannot be created is shown ("フォルダ [ <name> ] が作成できません
// でした") and gives false with the state's folders as they were.
bool SetupDataFolder(std::string_view folder);

}  // namespace zelq
