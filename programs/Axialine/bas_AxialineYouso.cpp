/*
 * Builds the printable table in memory from two files the computation leaves in the site folder,
 * then writes it in one go and removes the sources. One line counter runs through both parts and
 * decides where a form feed and a repeated page head go.
 */
#include "bas_AxialineYouso.h"

#include "route/bas_AxialineKeisan.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::axialine::bas_AxialineYouso {

namespace {

constexpr int BlockLines = 19;
const char* const BottomRule =
    "     ┗━━┷━━━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━━━━┷━━━━━━━┛";

// A line past the end reads as empty, so a short source still gives a full page head.
std::string at(const std::vector<std::string>& lines, size_t k) { return k < lines.size() ? lines[k] : std::string(); }

}  // namespace

void MakeElementTable()
{
    const std::filesystem::path folder = site::gs().GenbaFolder;
    const auto tanFile = text::findFile(folder, route::bas_AxialineKeisan::kTanTable);
    if (!tanFile)
        return;
    const std::vector<std::string> tan = text::readLines(*tanFile);
    const auto kroFile = text::findFile(folder, route::bas_AxialineKeisan::kKroTable);
    const std::vector<std::string> kro = kroFile ? text::readLines(*kroFile) : std::vector<std::string>{};

    std::vector<std::string> out;
    auto pageHead = [&] {
        out.push_back(at(tan, 0));
        out.push_back(at(tan, 1));
    };
    out.push_back({});
    pageHead();
    for (size_t k = 2; k < 5; ++k)
        out.push_back(at(tan, k));
    int counter = 3;
    for (size_t k = 5; k < tan.size(); ++k) {
        if (counter > 85) {
            out.push_back(BottomRule);
            out.push_back("\f");
            pageHead();
            out.push_back(at(tan, 2));
            out.push_back(at(tan, 3));
            counter = 2;
        }
        out.push_back(tan[k]);
        ++counter;
    }

    if (!kro.empty()) {
        if (counter > 66) {
            out.push_back("\f");
            pageHead();
            counter = 2;
        } else {
            out.push_back({});
            ++counter;
        }
        // The page break waits until another pair is really written, so the last pair is followed
        // by just the one form feed after the loop.
        bool breakBefore = false;
        for (size_t first = 0; first < kro.size(); first += 2 * BlockLines) {
            const size_t read = std::min(kro.size() - first, static_cast<size_t>(2 * BlockLines));
            const bool whole = read == 2 * BlockLines;
            // A cut-short pair is written when it holds five lines or more.
            if (!whole && read < 5)
                break;
            if (breakBefore) {
                out.push_back("\f");
                pageHead();
                counter = 2;
                breakBefore = false;
            }
            for (size_t k = 0; k < BlockLines; ++k) {
                // Line k of one table is joined to line k of the next: for first = 0, kro[0] with
                // kro[19], up to kro[18] with kro[37]. With 25 lines left, the right side has six
                // lines and the rest stay empty.
                const size_t left = first + k, right = first + BlockLines + k;
                out.push_back((left < first + read ? kro[left] : std::string()) +
                              (right < first + read ? kro[right] : std::string()));
            }
            if (!whole)
                break;
            out.push_back({});
            // Nineteen lines and the blank one. From 2 the counter goes 22, 42, 62, 82, so a fresh
            // page holds four pairs.
            counter += 20;
            if (counter > 66)
                breakBefore = true;
        }
        out.push_back("\f");
    }

    // The sources go only after the table is written; if writing throws, they are still there for
    // another try.
    text::atomicWriteLines(text::sitePath(folder, kElementTable), out);
    text::removeFile(*tanFile);
    if (!kro.empty())
        text::removeFile(*kroFile);
}

}  // namespace zv::axialine::bas_AxialineYouso
