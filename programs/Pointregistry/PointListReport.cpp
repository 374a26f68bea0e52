#include "PointListReport.h"

#include "calc/fun_Dbl_Format.h"
#include "PointFileOps.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <optional>

namespace zv::pointregistry {

using calc::fun_Dbl_Format::Dbl_Format;

namespace {

// Titles and units start at print position 25, rows at print position 21: the text
// begins after 24 and 20 blanks, so that titles stand 4 columns right of the rows.
constexpr int TitleIndent = 24;
constexpr int RowIndent = 20;

class ListPrinter {
public:
    ListPrinter(text::TextWriter& out, const ListRequest& request, int16_t areaNo, ListReportState& state)
        : out_(out), request_(request), areaNo_(areaNo), state_(state),
          width_(request.decimals == 6 ? 15 : 12)
    {
    }

    void pageHeader()
    {
        out_.line(state_.hasPage ? "\f" : "");
        state_.hasPage = true;
        site::sub_PagePrint::PagePrint(out_);
        out_.line(text::Space(46) + "座 標  フ ァ イ ル  リ ス ト");
        out_.line();
        std::string system = text::Space(25) + "座標系 : " + rightAligned(areaNo_, 2);
        const std::string comment = text::fun_Str_Format::Str_Format(request_.comment, 20, 0);
        if (!trimmed(comment).empty())
            system += text::Space(41) + "点の種類 : " + comment;
        out_.line(system);
        out_.line();

        const bool six = request_.decimals == 6;
        std::string titles = text::Space(TitleIndent) + "No" + text::Space(7) + "点 名" + text::Space(18) + "Ｘ座標" +
                             text::Space(six ? 14 : 11) + "Ｙ座標";
        std::string units = text::Space(TitleIndent) + text::Space(35) + "m" + text::Space(six ? 19 : 16) + "m";
        if (request_.withHeight) {
            titles += text::Space(six ? 12 : 9) + "標　高";
            units += text::Space(six ? 16 : 13) + "m";
        }
        out_.line(titles);
        out_.line(units);
        lineCount_ = 0;
    }

    void row(const site::TrvRecord& record)
    {
        if (lineCount_ > 41)
            pageHeader();
        std::string line = text::Space(RowIndent) + rightAligned(record.No, 6) + text::Space(7) + text::fun_Str_Format::Str_Format(record.Name, 15, 0) +
                           text::Space(3) + Dbl_Format(record.X, width_, request_.decimals) + text::Space(5) +
                           Dbl_Format(record.Y, width_, request_.decimals) + text::Space(2);
        line += request_.withHeight ? Dbl_Format(record.H, width_, request_.decimals) : text::Space(width_);
        out_.line(line);
        ++lineCount_;
    }

private:
    text::TextWriter& out_;
    const ListRequest& request_;
    int16_t areaNo_;
    ListReportState& state_;
    int width_;
    int lineCount_ = 0;
};

}  // namespace

bool anyKind(const ListRequest& request)
{
    return std::any_of(request.kinds.begin(), request.kinds.end(), [](bool k) { return k; });
}

bool kindWanted(const ListRequest& request, int16_t code)
{
    if (request.kinds[0])
        return true;
    for (int k = 1; k < KindCount; ++k)
        if (request.kinds[static_cast<size_t>(k)] && KindCodes[static_cast<size_t>(k)] == code)
            return true;
    return false;
}

int printList(const std::filesystem::path& file, int32_t capacity, text::TextWriter& out, const ListRequest& request,
              int32_t lastNo, int16_t areaNo, ListReportState& state, const std::function<void(int32_t)>& progress)
{
    const int32_t s = std::max<int32_t>(request.first, 1);
    const int32_t e = std::min(request.last, lastNo);

    ListPrinter printer(out, request, areaNo, state);
    printer.pageHeader();
    int rows = 0;
    forEachRecord(file, capacity, s, e, [&](int32_t i, const site::TrvRecord& record) {
        if (progress && s != e)
            progress(i - s + 1);
        if (record.empty() || !kindWanted(request, record.Code))
            return;
        printer.row(record);
        ++rows;
    });
    return rows;
}

std::optional<int16_t> readListPage(const std::filesystem::path& siteFolder)
{
    const auto file = text::findFile(siteFolder, TrvListPageFileName);
    if (!file)
        return std::nullopt;
    const auto lines = text::readLines(*file);
    if (lines.empty())
        return text::CInt(0.0);
    try {
        return text::CInt(text::Val(lines.front()));
    } catch (const text::RuntimeError&) {
        // A page beyond any page number: the surveyor is told which file to mend.
        throw text::badLine(file->filename().string(), 1,
                            "（ページ番号「" + text::trimmed(lines.front()) + "」が整数の範囲を超えています）");
    }
}

void writeListPage(const std::filesystem::path& siteFolder, int16_t pageNo)
{
    text::atomicWriteLines(text::sitePath(siteFolder, TrvListPageFileName), {std::to_string(pageNo)});
}

}  // namespace zv::pointregistry
