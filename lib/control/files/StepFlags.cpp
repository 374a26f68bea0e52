/*
 * Keeps two small files of a site folder: the five step flags as a binary record and the new-point
 * list as text lines. A flag is set by reading the record, changing one value and writing the five
 * back. The list is built from known points and reduced observations; masking reads it again and
 * rewrites it, so it has to be written first. Names are compared as 10-column fields, so that
 * padding makes no difference.
 */
#include "control/files/StepFlags.h"

#include "control/files/CountLimits.h"
#include "control/files/KnownPointData.h"
#include "control/files/PointNames.h"
#include "control/files/RecordFiles.h"
#include "control/files/ReducedObservations.h"
#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::control {

namespace {

std::filesystem::path flagFile(const std::filesystem::path& siteFolder) { return text::sitePath(siteFolder, kStepFlagFile); }

void writeFlags(const std::filesystem::path& siteFolder, const StepFlags& f) {
    text::RecordWriter w;
    // Five values of 2 bytes make the 10 bytes readStepFlags asks for; the array and
    // kStepFlagRecordLength must change together.
    for (int16_t v : f.flags) w.i16(v);
    writeBytesAt(flagFile(siteFolder), 0, w.bytes());
}


}  // namespace

StepFlags readStepFlags(const std::filesystem::path& siteFolder) {
    const std::string bytes = readBytesAt(flagFile(siteFolder), 0, kStepFlagRecordLength);
    text::RecordReader r(bytes);
    StepFlags f;
    for (auto& v : f.flags) v = r.i16();
    return f;
}

void clearStepFlags(const std::filesystem::path& siteFolder) { writeFlags(siteFolder, StepFlags{}); }

void setStepFlag(const std::filesystem::path& siteFolder, int step) {
    // Checked before the file is touched: step 1 is element 0 and step 5 element 4.
    if (step < 1 || step > 5) throw text::RuntimeError::of(text::err::Subscript);
    StepFlags f = readStepFlags(siteFolder);
    f.flags[static_cast<size_t>(step - 1)] = 1;
    writeFlags(siteFolder, f);
}

std::vector<std::string> WriteNewPointList(const std::filesystem::path& siteFolder) {
    // Starts with the known points and takes in the new names as they are found, so one search
    // drops both known points and repeats.
    std::vector<std::string> table;
    for (const auto& row : readKnownPointRows(siteFolder)) table.push_back(Name10(row.name));
    std::vector<ReducedObservation> records;
    if (text::findFile(siteFolder, kReducedObservationFile)) records = readReducedObservations(siteFolder);
    std::vector<std::string> names, lines;
    for (const auto& r : records) {
        if (r.Mark == "*") continue;
        const std::string name = Name10(r.StationName);
        if (std::find(table.begin(), table.end(), name) != table.end()) continue;
        // Known points count too: with 100 of them, 29900 new names fit.
        if (table.size() >= 30000) throw countLimit("既知点と新点", 30000, "点");
        table.push_back(name);
        names.push_back(text::trimmed(name));
        lines.push_back(text::writeItems({name}));
    }
    text::atomicWriteLines(text::sitePath(siteFolder, kNewPointListFile), lines);
    return names;
}

std::vector<std::string> readNewPointList(const std::filesystem::path& siteFolder) {
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kNewPointListFile));
    std::vector<std::string> names;
    while (!in.atEnd()) {
        if (text::trimmed(in.peek()).empty()) {
            // Taken off the reader, or peek would show the same blank line again.
            in.wholeLine();
            continue;
        }
        const text::LineItems items = in.row(1);
        items.name(0);  // refused when it holds control bytes or is far too long
        names.push_back(items.raw(0));
    }
    return names;
}

void MaskNewPoints(const std::filesystem::path& siteFolder, const std::vector<std::string>& stations) {
    std::vector<std::string> masked;
    for (const auto& s : stations) masked.push_back(Name10(s));
    std::vector<std::string> lines;
    for (const std::string& name : readNewPointList(siteFolder)) {
        if (lines.size() >= 30000) throw countLimit(newPoints(), 30000, "点");
        const std::string field = Name10(name);
        const bool eccentric = std::find(masked.begin(), masked.end(), field) != masked.end();
        // Replaced in place: the line stays, so the names after it keep their positions.
        lines.push_back(text::writeItems({eccentric ? std::string(10, '*') : field}));
    }
    text::atomicWriteLines(text::sitePath(siteFolder, kNewPointListFile), lines);
}

}  // namespace zv::control
