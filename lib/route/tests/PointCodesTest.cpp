// Labels of point codes, route and river, as the books print them beside a point.
#include "route/bas_RD_Kigou.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::route {
namespace {

struct LabelCase {
    int kind;
    const char* code;
    const char* labelIn;   // what the caller's label holds before the call
    const char* label;
    const char* codeOut;
};

TEST(PointCodes, LabelsOfRouteAndRiverCodes)
{
    const LabelCase cases[] = {
        // Route: guard rails and fences take three characters after the letters.
        {1, "GR0.85", "", "ｶﾞｰﾄﾞﾚｰﾙ H=0.8", "GR0.85"},
        {1, "FU2.0", "", "ﾌｪﾝｽ H=2.0", "FU2.0"},
        {1, "GP1.8", "", "ｶﾞｰﾄﾞﾊﾟｲﾌﾟH=1.8", "GP1.8"},
        {1, "GL1.0", "", "ｶﾞｰﾄﾞﾛｰﾌﾟ H=1.0", "GL1.0"},
        {1, "WL0.3", "", "WL＋0.3", "WL0.3"},
        {1, "WL", "x", "WL", "WL"},
        {1, "WL0.0005", "", "WL", "WL0.0005"},
        {1, "COAS", "", "ｺﾝｸﾘｰﾄ ｱｽﾌｧﾙﾄ", "COAS"},
        {1, "CO", "", "ｺﾝｸﾘｰﾄ", "CO"},
        {1, "XX", "old", "", "XX"},
        {1, "0.150", "old", "", "0.150"},
        {1, "  IE  ", "", "家", "IE"},
        {1, "", "old", "", ""},
        // River: numbers compared by value; text codes move to the label.
        {2, "16", "", "WL", "16"},
        {2, "16.0", "", "WL", "16.0"},
        {2, "0", "old", "", "0"},
        {2, "1.5", "kept", "kept", "1.5"},
        {2, "40", "kept", "kept", "40"},
        {2, "64", "kept", "kept", "64"},
        {2, "63", "", "ｶｾｷﾊﾝｲ", "63"},
        {2, "51", "", "Rﾃｲﾅｲｼﾞﾊﾞﾝ", "51"},
        {2, " 1 ", "", "LKK 左岸距離杭", "1"},
        {2, "LP", "", "LP", ""},
        {2, "GR0.8", "", "GR0.8", ""},
        // Sounding and any other kind read the river table.
        {3, "18", "", "RKK 右岸距離杭", "18"},
    };
    for (const auto& c : cases) {
        std::string code = c.code, label = c.labelIn;
        bas_RD_Kigou::CodeLabel(code, label, c.kind);
        EXPECT_EQ(label, c.label) << c.kind << " [" << c.code << "]";
        EXPECT_EQ(code, c.codeOut) << c.kind << " [" << c.code << "]";
    }
}

TEST(PointCodes, RouteNamesAreComparedWhole)
{
    std::string code = "COAS", name = "old";
    bas_RD_Kigou::CodeName(code, name, 1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(code, "COAS");
    code = "NE";
    bas_RD_Kigou::CodeName(code, name, 1);
    EXPECT_EQ(name, "ﾛｯｸﾈｯﾄ");
    // The longitudinal books use the route table whatever the survey kind.
    EXPECT_EQ(bas_RD_Kigou::CodeLabel("BBSO"), "ﾌﾞﾛｯｸﾍﾞｲ 側溝");
}

}  // namespace
}  // namespace zv::route
