#include "PointFileOps.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Marume.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace zv::pointregistry {

using calc::fun_Dbl_Format::Dbl_Format;
using site::TrvFile;
using site::TrvRecord;

double fieldValue(std::string_view text) { return text::Val(text); }

int32_t fieldNumber(std::string_view text)
{
    constexpr double Limit = 2000000000.0;
    const double v = text::Val(text);
    if (std::isnan(v))
        return 0;
    return text::CLng(std::clamp(v, -Limit, Limit));
}

std::string rightAligned(long long value, int width)
{
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) >= width)
        return digits;
    return std::string(width - digits.size(), ' ') + digits;
}

void forEachRecord(const std::filesystem::path& file, int32_t capacity, int32_t first, int32_t last,
                   const std::function<void(int32_t, const TrvRecord&)>& visit)
{
    if (last < first)
        return;
    if (first < 1 || last > capacity - 1)
        throw text::RuntimeError(site::BadRecordNumber, "レコード番号が不正です。");
    // A FIFO or a device in the point file's place is never waited on.
    const int fd = text::openRegularFile(file, O_RDONLY, text::Links::Follow);
    if (fd < 0)
        text::throwOpenError(file);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    constexpr int32_t Block = 4096;
    std::string bytes;
    off_t at = static_cast<off_t>(first - 1) * site::TrvRecordLength;
    for (int32_t start = first; start <= last; start += Block) {
        const int32_t count = std::min(Block, last - start + 1);
        bytes.resize(static_cast<size_t>(count) * site::TrvRecordLength);
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, at + static_cast<off_t>(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw text::RuntimeError::of(text::err::PathFileAccess);
            if (n == 0)
                throw text::RuntimeError::of(text::err::InputPastEnd);
            got += static_cast<size_t>(n);
        }
        at += static_cast<off_t>(got);
        for (int32_t k = 0; k < count; ++k)
            visit(start + k, site::decodeTrvRecord(std::string_view(bytes).substr(static_cast<size_t>(k) *
                                                                                       site::TrvRecordLength,
                                                                                   site::TrvRecordLength),
                                                   start + k, file.filename().string()));
    }
}

namespace {

std::string pointColumns(int32_t no, const TrvRecord& record, int decimals)
{
    return rightAligned(no, 5) + "|" + text::fun_Str_Format::Str_Format(record.Name, 15, 0) + "|" + Dbl_Format(record.X, 15, decimals) +
           "|" + Dbl_Format(record.Y, 15, decimals) + "|" + Dbl_Format(record.H, 12, decimals) + "|" +
           rightAligned(record.Code, 2);
}

const std::string kBlankColumns = "|" + std::string(15, ' ') + "|" + std::string(15, ' ') + "|" +
                                  std::string(15, ' ') + "|" + std::string(12, ' ') + "|";

}  // namespace

std::string slotLine(int32_t no, const TrvRecord& record, int decimals)
{
    if (record.empty())
        return rightAligned(no, 5) + kBlankColumns + "  ";
    return pointColumns(no, record, decimals);
}

std::string blankSlotLine() { return std::string(5, ' ') + kBlankColumns + "  "; }

std::string fullListLine(int32_t no, const TrvRecord& record, int decimals)
{
    if (record.empty())
        return rightAligned(no, 5) + kBlankColumns + "99";
    return pointColumns(no, record, decimals);
}

int32_t lineNumber(std::string_view line) { return std::max(fieldNumber(line), 0); }

std::vector<std::string> slotWindow(TrvFile& file, int32_t n, int decimals)
{
    std::vector<std::string> lines(20, blankSlotLine());
    int32_t k = n;
    for (int slot = 19; slot >= 0 && k >= 1; --slot, --k)
        lines[static_cast<size_t>(slot)] = slotLine(k, file.read(k), decimals);
    return lines;
}

PreparedPoint preparePoint(const EntryFields& fields, int32_t capacity, int decimals)
{
    PreparedPoint point;
    point.no = fieldNumber(fields.No);
    if (point.no > capacity - 1) {
        point.problem = EntryProblem::NumberAboveCapacity;
        return point;
    }
    if (point.no < 1) {
        point.problem = EntryProblem::NumberBelowOne;
        return point;
    }

    std::string name = text::fun_Str_Format::Str_Format(trimmed(fields.Name), 15, 0);
    if (trimmed(name).empty())
        name = std::to_string(point.no);
    point.record.No = point.no;
    point.record.Name = name;

    const std::pair<char, const std::string*> coordinates[] = {{'X', &fields.X}, {'Y', &fields.Y}, {'H', &fields.H}};
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const double v = fieldValue(*coordinates[i].second);
        if (std::fabs(v) > CoordinateLimit) {
            point.problem = EntryProblem::CoordinateTooLarge;
            point.field = coordinates[i].first;
            return point;
        }
        values[i] = calc::sub_Marume::Marume(v, decimals);
    }
    point.record.X = values[0];
    point.record.Y = values[1];
    point.record.H = values[2];
    point.record.Code = text::CInt(fieldValue(fields.Code));
    return point;
}

int32_t storePoint(TrvFile& file, const PreparedPoint& point)
{
    file.write(point.no, point.record);
    // The header is read again under the point file's lock: another program may have
    // registered points since, and its number stays.
    const int32_t last = file.raiseLastNo(point.no);
    file.flush();
    return last;
}

EntryFields fieldsOf(const TrvRecord& record)
{
    EntryFields f;
    if (record.empty())
        return f;
    f.Name = trimmed(record.Name);
    f.X = text::plainNumber(record.X);
    f.Y = text::plainNumber(record.Y);
    f.H = text::plainNumber(record.H);
    f.Code = std::to_string(record.Code);
    return f;
}

}  // namespace zv::pointregistry
