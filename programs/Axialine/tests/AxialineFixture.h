/*
 * Gives route tests a fresh site folder, a writer for centreline data files and a way to run the
 * computation with prepared answers. A test calls writeData, then compute, then looks at the files
 * through records or lines. compute is handed settings but no data, so the data file has to be in
 * place before it. The site state is global to the process, which is why SetUp resets it for each
 * test.
 */
#pragma once
// A site folder with a centreline data file written the way the data window writes it
// (its block writer), plus a stake block in the layout of the stake entry window.
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "route/AxialineDataBlock.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/bas_AxialineKeisan.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::axialine::tests {

namespace keisan = route::bas_AxialineKeisan;

// An intersection point in plain numbers. A zero in a1, r or a2 means not given, and writeData
// leaves that entry blank.
struct Ip {
    double x, y;
    int type;
    double a1 = 0, r = 0, a2 = 0;
};

// A stake row as the stake window's grid holds it: widths by side, chainage.
struct StakeRow {
    double td;
    double l2 = 0, l1 = 0, r1 = 0, r2 = 0;
};

// The text starts with the type number. A type outside 0 to 7 gives a text starting with 9, so a
// test can write an unknown type into the file.
inline const char* typeText(int type)
{
    static const char* names[] = {"0,起点", "1,単曲線        R", "2,基本対称   A1 R", "3,基本非対称 A1 R A2",
                                  "4,凸型対称   A1", "5,凸型非対称 A1 R", "6,折れ点", "7,終点"};
    return type >= 0 && type <= 7 ? names[type] : "9,何か";
}


class AxialineTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = folder().string() + "/";
        site::gs().PageNo = 1;
    }

    // A width of practically zero becomes ten blanks, the length of the formatted field, so the
    // columns stay in line.
    static std::string widthText(double w)
    {
        return std::fabs(w) < 0.000001 ? std::string(10, ' ') : calc::fun_Dbl_Format2::Dbl_Format2(w, 10, 3);
    }

    // Writes the data file. `stakeRows` ending without the filler when `withEnd` is false.
    void writeData(const std::vector<Ip>& ips, const std::vector<StakeRow>& stakes = {}, double td0 = 0,
                   int firstIp = 1, bool swapped = false, bool withEnd = true)
    {
        std::vector<route::AxialineIpRow> rows;
        for (const Ip& ip : ips) {
            auto num = [](double v) { return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(v, 20, 6)); };
            rows.push_back({num(ip.x), num(ip.y), typeText(ip.type), ip.a1 ? num(ip.a1) : "", ip.r ? num(ip.r) : "",
                            ip.a2 ? num(ip.a2) : ""});
        }
        std::vector<std::string> lines =
            route::axialineDataBlock("試験路線", std::to_string(td0), std::to_string(firstIp), rows);
        // The stake window keeps everything before the header and writes its own block.
        int n = 0;
        // Takes lines off the end until the stake heading itself is gone and takes over its
        // number: if the heading was 12, the new heading is 12 and the first stake row 13.
        while (!lines.empty()) {
            const std::string last = lines.back();
            lines.pop_back();
            // The size test keeps substr from throwing on a line too short to reach position 7.
            if (last.size() > 7 && text::trimmed(last.substr(7, 12)) == "L2") {
                n = static_cast<int>(text::Val(last.substr(0, 5)));
                break;
            }
        }
        auto numbered = [&] { return text::padLeft(std::to_string(n++), 5); };
        lines.push_back(numbered() + (swapped ? ",     R2         R1        追加距離      L1         L2"
                                               : ",     L2         L1        追加距離      R1         R2"));
        for (const StakeRow& s : stakes) {
            // Swapping exchanges the sides, but the first two columns are written negative and the
            // last two positive in either order. An l1 of 3.5 is -3.5 in the second column
            // unswapped and 3.5 in the third when swapped, whatever sign the test gave it.
            const double first = swapped ? s.r2 : s.l2, second = swapped ? s.r1 : s.l1;
            const double third = swapped ? s.l1 : s.r1, fourth = swapped ? s.l2 : s.r2;
            lines.push_back(numbered() + "," + widthText(-std::fabs(first)) + "," + widthText(-std::fabs(second)) +
                            "," + calc::fun_Dbl_Format2::Dbl_Format2(s.td, 12, 4) + "," +
                            widthText(std::fabs(third)) + "," + widthText(std::fabs(fourth)) + ",");
        }
        if (withEnd) {
            lines.push_back(numbered() + ",          ,          ,  -9999.0000,          ,          ,");
            lines.push_back(numbered() + ",,,** DATA END **,");
        }
        text::atomicWriteLines(siteFolder() / route::kAxialineDataFile, lines);
    }

    // Answers the questions from the list in order and keeps their texts in questions for this run
    // alone. A question too many fails the test and aborts the computation. Answers left over go
    // unnoticed, so a test that expects a question has to check questions.
    keisan::Outcome compute(double stationPitch = 20, double calcPitch = 20, int range = 0,
                            std::vector<keisan::OverlapAnswer> answers = {})
    {
        keisan::Settings s;
        s.StationPitch = stationPitch;
        s.CalcPitch = calcPitch;
        s.CalcRange = range;
        questions.clear();
        size_t next = 0;
        return keisan::ComputeCentreline(s, [&](const std::string& q) {
            questions.push_back(q);
            if (next >= answers.size()) {
                // A fatal assertion would not compile here, since it returns without a value.
                ADD_FAILURE() << "unexpected question: " << q;
                return keisan::OverlapAnswer::Abort;
            }
            return answers[next++];
        });
    }

    // The current site: the test folder, unless a test installs a whole site.
    static std::filesystem::path siteFolder() { return site::gs().GenbaFolder; }
    std::vector<route::AxialineRecord> records() const { return route::readAxialineRecords(siteFolder()); }
    std::vector<std::string> lines(const char* name) const { return text::readLines(siteFolder() / name); }

    static std::string trimmedSta(const route::AxialineRecord& r) { return text::trimmed(r.STA); }

    std::vector<std::string> questions;
};

}  // namespace zv::axialine::tests
