/*
 * Carries points through stored coefficients and records the outcome for the report and for
 * registration. The points and the coefficient file are read first, each point then becomes a
 * PointLine and a result record in memory, and both files are written in one step at the end. The
 * coefficients come from the site folder, so a fit must have been stored there beforehand.
 */
#include "SimxformBatch.h"

#include "bas_SimAllList.h"
#include "calc/sub_Marume.h"
#include "fieldbook/RadialobsResults.h"
#include "SimxformReport.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <optional>
#include <string>
#include <vector>

namespace zv::simxform {

// With sameName off, "P1" and the affix "N" give "NP1" when insertBefore is set and "P1N"
// otherwise. Both parts are trimmed first, so no stray blanks end up between them.
std::string batchName(const std::string& sourceName, const BatchOptions& options)
{
    const std::string source = text::trimmed(sourceName);
    std::string name = source;
    if (!options.sameName) {
        const std::string affix = text::trimmed(options.affix);
        name = options.insertBefore ? affix + source : source + affix;
    }
    return text::fun_Str_Format::Str_Format(text::trimmed(name), 15, 0);
}

int convertSimaFile(const std::filesystem::path& simaFile, const std::filesystem::path& siteFolder,
                    const BatchOptions& options)
{
    using calc::sub_Marume::Marume;
    const auto points = readSimaPoints(simaFile, SimaScope::Batch);
    CoefficientFile stored = readCoefficientFile(siteFolder);

    std::vector<PointLine> lines;
    std::vector<std::string> results;
    for (const auto& p : points) {
        const Transformed t = transform(stored.k, p.x, p.y);
        PointLine line;
        line.sourceName = p.name;
        line.x = p.x;
        line.y = p.y;
        line.h = options.carryHeight ? Marume(p.h, 3) : NoValue;
        line.newName = batchName(p.name, options);
        // The report line and the result record both take these processed values, so the two files
        // agree on the coordinates.
        line.X = Marume(t.X, 3);
        line.Y = Marume(t.Y, 3);
        // The transformation is plane only, so the height passes over unchanged.
        line.H = line.h;
        results.push_back(fieldbook::radialobsRecord({line.newName, line.X, line.Y, line.H}));
        lines.push_back(std::move(line));
    }

    // The point list added to the report and the results it lists reach the site
    // together: a full disk at either leaves the report and the results of before.
    const std::filesystem::path report = siteFolder / ReportFileName;
    std::string added;
    {
        text::TextWriter out(report);
        ReportWriter w(out, stored.position, options.carryHeight);
        w.pointHeading(options.carryHeight);
        for (const auto& line : lines)
            w.pointLine(line, !isNoValue(line.h));
        added = out.release();
    }
    // The new text goes behind the bytes already in the report, which are kept as they are;
    // without a report the file starts with the new text. The result file holds the records of
    // this run alone.
    const std::optional<std::filesystem::path> existing = text::findFile(siteFolder, ReportFileName);
    text::atomicWriteAll({{report, (existing ? text::readBytes(*existing) : std::string()) + added},
                          {siteFolder / fieldbook::kSimxformResultFile, text::linesBytes(results)}});
    return static_cast<int>(points.size());
}

site::TrvRecord handPointRecord(const std::string& name, double X, double Y, double H, bool withHeight)
{
    site::TrvRecord r;
    r.Name = name;
    r.X = X;
    r.Y = Y;
    r.H = withHeight ? H : 0;
    r.Code = withHeight ? 17 : 10;
    return r;
}

}  // namespace zv::simxform
