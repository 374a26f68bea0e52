#pragma once
// Transformation of points with the fitted coefficients, window-free: the batch run over
// the A01 records of a SIMA file (report lines and the result file "SimxformKekka.sav",
// which the shared registration window registers and deletes), and the point-file record
// of a single point typed by hand.
#include "SimxformFit.h"
#include "site/TrvFile.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zv::simxform {

struct BatchOptions {
    bool sameName = true;       // the new name is the source name
    std::string affix;          // otherwise this text is put ...
    bool insertBefore = true;   // ... before the name ("挿入"), or after it ("追加")
    bool carryHeight = true;    // the source height is carried; otherwise 8888.888
};

// The new name of a transformed point, fitted to 15 display columns.
std::string batchName(const std::string& sourceName, const BatchOptions& options);

// Transforms every A01 record of `simaFile` up to "A99" with the coefficients of the
// coefficient file: appends the transformed-point heading and one line per point to the
// report (on from the page and counter the file holds) and rewrites SimxformKekka.sav
// whole. The coefficient file and the SIMA file are read whole first, so a missing or
// damaged one throws RuntimeError before anything is written. Returns the point count.
int convertSimaFile(const std::filesystem::path& simaFile, const std::filesystem::path& siteFolder,
                    const BatchOptions& options);

// The point-file record of a hand-transformed point: code 17 with its height, or code 10
// and height 0 when heights are not carried.
site::TrvRecord handPointRecord(const std::string& name, double X, double Y, double H, bool withHeight);

}  // namespace zv::simxform
