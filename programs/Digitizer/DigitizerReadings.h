#pragma once
// The readings of the digitizer and their hand-over file "DiziKekka.sav" in the site
// folder: one line per reading in number order, the name as its 15 characters in double
// quotes, then X, Y and H (metres, at most 2 decimals) as bare numbers. The
// registration writes them into the point file with code 18.
//
// Accuracy: the readings are the ground points of DigitizerFrame's bilinear map, stored
// rounded half away from zero to 0.01 m.
#include "site/TrvFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::digitizer {

constexpr const char* DiziKekkaFileName = "DiziKekka.sav";
constexpr int16_t DigitizerPointCode = 18;
constexpr int MaxReadings = 30000;

struct Reading {
    std::string Name;    // 15 display columns
    double X = 0, Y = 0, H = 0;
};

// A reading as stored: the name cut or padded to 15 columns, X, Y and H rounded half
// away from zero to 2 decimals.
Reading storedReading(const std::string& name, double X, double Y, double H);

// The readings of a measuring session: entries 1 to MaxReadings (entry 0 is never a
// reading) and the number the next reading gets (1: none yet). An entry may be stored
// again (edited) without moving the next number.
class ReadingStore {
public:
    ReadingStore();
    int NextReadNo() const { return next_; }
    // Entry n (0 .. MaxReadings).
    const Reading& entry(int n) const { return entries_.at(static_cast<size_t>(n)); }
    // Stores entry n as storedReading does; a number at or beyond the next one moves the
    // next number on by one. False (nothing stored) for n outside 1 .. MaxReadings.
    bool store(int n, const std::string& name, double X, double Y, double H);
    // Deletes reading n (2 .. NextReadNo): the later entries move down by one and the next
    // number steps back (n = NextReadNo drops the last reading). False for any other n.
    bool remove(int n);
    // Blanks the entries up to the next number and starts again from 1.
    void clear();
    // After a registration: the next reading is number 1 again; the entries stay until
    // new readings overwrite them.
    void restart() { next_ = 1; }
    // Readings 1 .. NextReadNo - 1.
    std::vector<Reading> readings() const;

private:
    std::vector<Reading> entries_;
    int next_ = 1;
};

// The line of a reading in DiziKekka.sav (without the line end).
std::string diziKekkaLine(const Reading& reading);
// Writes the readings to `file`, replacing it whole.
void writeDiziKekka(const std::filesystem::path& file, const std::vector<Reading>& readings);
// Reads the file back, which holds the `count` readings handed over; throws
// zv::text::RuntimeError (FileNotFound, a line cut short, a file that ends before its
// `count` readings or goes on after them, each naming the file and line): a file cut at a
// line end is never taken for fewer readings.
std::vector<Reading> readDiziKekka(const std::filesystem::path& file, std::size_t count);

// The point records of the readings for numbers start, start + 1, ... up to the last
// usable number (capacity - 1): the first 10 columns of the name, code 18.
std::vector<zv::site::TrvRecord> registrationRecords(const std::vector<Reading>& readings, int32_t start,
                                                     int32_t capacity);

}  // namespace zv::digitizer
