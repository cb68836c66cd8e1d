/*
 * Supplies the default texts that the settings structs copy as their starting values.
 */
#include "foundation/settings_sections.h"

#include "foundation/sjis_literal.h"

namespace zelq {

const std::string& RaceMarksDefault() {
  // Half-width kana take one byte each, so ﾁｪｯｸ fills four bytes like 勝負.
  return SJ(u8"勝負見送注意ﾁｪｯｸ買い重要注目万券堅い大荒波乱中荒ﾋﾓ荒危険的中外れ");
}

const std::string& CheckTypesDefault() {
  return SJ(u8"Ｃ１２３４５６７８９ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ");
}

// The two blanks are the tenth mark.
const std::string& UmaMarksDefault() { return SJ(u8"◎○▲△×注◆◇？  消"); }

const std::string& UmaMarks3Default() { return SJ(u8"ＡＢＣＤＥＦＧＨＸＹＺ"); }

const std::string& CommentSeparatorDefault() { return SJ(u8"▼"); }

}  // namespace zelq
