/*
 * Holds the fixed list of feature names, built once on first use and shared by reference, and
 * loads it into a window's combo box.
 */
#include "bas_RD_Kigou_2.h"

#include "ui/Controls.h"

#include <QComboBox>

namespace zv::roadprofile::bas_RD_Kigou_2 {

const std::vector<std::string>& featureNames()
{
    static const std::vector<std::string> names{
        "ｺﾝｸﾘｰﾄ",     "ｱｽﾌｧﾙﾄ",  "岩",        "石積",       "ﾌﾞﾛｯｸ積",      "ｼﾞｬｶｺﾞ",       "ﾌﾄﾝ篭",
        "床固め",     "家",      "家(無壁)",  "ﾌﾞﾛｯｸﾍﾞｲ",   "側溝",         "転石",         "崩土",
        "ﾓﾙﾀﾙ吹付",   "法枠",    "ﾛｯｸﾈｯﾄ",    "工事中",     "WL",           "",             "ｶﾞｰﾄﾞﾚｰﾙ H=",
        "ｶﾞｰﾄﾞﾊﾟｲﾌﾟH=", "ｶﾞｰﾄﾞﾛｰﾌﾟ H=", "ﾌｪﾝｽ H=", "WL+"};
    return names;
}

void FillFeatureNames(QWidget& window)
{
    auto* combo = window.findChild<QComboBox*>("Combo1");
    if (!combo)
        return;
    // The box is not cleared first, so a second call on the same window would list the names
    // twice.
    for (const auto& name : featureNames())
        combo->addItem(ui::qs(name));
}

}  // namespace zv::roadprofile::bas_RD_Kigou_2
