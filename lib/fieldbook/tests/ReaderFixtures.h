#pragma once
// Small raw field-book files composed from the record layouts of each format, and a
// run of a reader that keeps a copy of every station it hands over.
#include "calc/sub_Hr.h"
#include "fieldbook/FieldBookReaders.h"
#include "text/Cp932.h"

#include <string>
#include <vector>

namespace zv::fieldbook::testing {

inline double deg(double packed) { return calc::sub_Hr::Hr(packed).degrees; }

struct ReadRun {
    std::vector<StationObservations> stations;
    StationObservations last;    // the model as the reader left it
    bool open = false;
};

inline ReadRun readWith(const RecordReader& reader, const std::string& utf8)
{
    ReadRun run;
    reader(text::toCp932(utf8), run.last, [&](StationObservations& st) { run.stations.push_back(st); }, run.open, {});
    return run;
}

inline std::string lines(const std::vector<std::string>& l)
{
    std::string s;
    for (const auto& x : l)
        s += x + "\r\n";
    return s;
}

// A text with `text` placed at column `col` (from 1), blanks before it.
inline std::string at(std::string line, int col, const std::string& text)
{
    if (line.size() < static_cast<size_t>(col - 1))
        line.resize(static_cast<size_t>(col - 1), ' ');
    line.replace(static_cast<size_t>(col - 1), std::min(text.size(), line.size() - static_cast<size_t>(col - 1)), text);
    return line;
}

// ---- APA standard format: one station S1 of two directions, one set.
inline std::vector<std::string> apaHeader()
{
    return {"A,header", "B,x,GF-300,12345,YAMADA,2026.04.01", "C,1,2,15.5,1013,12,1",
            "D,S1,,1.500,0,1   002,09:00,10:00,"};
}
inline std::vector<std::string> apaSetOne()
{
    return {"F,P1,,1.600,r1,0.0000,85.3000,123.456,123.457,x", "F,P2,,1.700,r1,45.3020,90.1510,200.100,200.101,x",
            "F,P2,,1.700,l1,225.3025,269.4450,200.102,200.103,x", "F,P1,,1.600,l1,180.0005,274.3000,123.458,123.459,x"};
}
inline std::string apaOneSet()
{
    auto l = apaHeader();
    l.push_back("E,0,");
    for (auto& f : apaSetOne())
        l.push_back(f);
    l.push_back("Z");
    return lines(l);
}

// ---- Topcon (unpacked): station S1, two directions, set 1 with distances and set 2.
inline std::vector<std::string> topconStation(const std::string& setTwoLastForward = "a 1353020")
{
    return {"!%S12345", "!&YAMADA", "t(15", "t)1013", "!*ABC`DEF`S1", "!,x`1.500", "t (", "r P1", "r 1.600", "r P2",
            "r 1.700", "t 09:00", "cnt        02",
            // set 1: face r forward, face l backward
            "t /", "z 0000000", "a 0853000", "dA0123456", "dA0123457", "a 0453020", "a 0901510", "dA0200100", "dA0200101",
            "a 2253025", "a 2694450", "dA0200102", "dA0200103", "a 1800005", "a 2743000`", "dA0123458", "dA0123459",
            // set 2: face l forward, face r backward
            "t /", "w 0900000", setTwoLastForward, "a 3153020", "a 2700000", "s 0", "t'10:00"};
}

// ---- Sokkia SDR7: fixed columns.
inline std::string sdrObs(const std::string& face, char mark, const std::string& name, const std::string& th,
                          const std::string& h, const std::string& v, const std::string& dist)
{
    std::string l = "D0 " + face;
    l = at(l, 9, std::string(1, mark));
    l = at(l, 12, name);
    l = at(l, 27, th);
    l = at(l, 37, h);
    l = at(l, 48, v);
    l = at(l, 59, dist);
    return l;
}
inline std::vector<std::string> sdrHeader()
{
    return {"J01 job", at(at(at(at("K01", 12, "S1"), 26, "1.500"), 35, "B=P=C"), 43, ""),
            at(at("K02", 12, "SET2110R"), 23, "123456"), at("K03", 36, "2"), at(at("K04", 12, "20260401"), 23, "YAMADA"),
            at(at(at(at(at(at("K05", 12, "FINE"), 23, "CALM"), 40, " 15.0"), 51, "1013"), 62, " 12"), 67, ""),
            at("K06", 12, "09:00"), at("K07", 12, "10:30"), "K09"};
}
inline std::vector<std::string> sdrSetOne()
{
    return {sdrObs("R1", ' ', "P1", "1.600", "0.0000", "85.3000", "123.456"),
            sdrObs("R1", ' ', "P2", "1.700", "45.3020", "90.1510", "200.100"),
            sdrObs("L1", ' ', "P2", "1.700", "225.3025", "269.4450", "200.102"),
            sdrObs("L1", ' ', "P1", "1.600", "180.0005", "274.3000", "123.458")};
}

// ---- Sokkia POWER SET, SD format: station S1, set 1 and set 2.
inline std::vector<std::string> sdHeader()
{
    return {"A00NM,a,b,c,d,xx2xx,f", "B20NM,x,SET2110R,123456,a,b,c,d", "C00SC,S1,a,b,c,1.500,e",
            "C10NM,1013,15,x,12", "G00TS,20260401 09:00", "G00TS,20260401 10:30", "C20NM,1,2,YAMADA",
            "C30NM,0,2,x,1,0,0,0,0,0"};
}
inline std::vector<std::string> sdSetOne()
{
    return {"E00SC,x,P1,R,0.0000,85.3000,123.456,1.600", "E00SC,x,P2,R,45.3020,90.1510,200.100,1.700",
            "E00SC,x,P2,L,225.3025,269.4450,200.102,1.700", "E00SC,x,P1,L,180.0005,274.3000,123.458,1.600"};
}
inline std::vector<std::string> sdSetTwo()
{
    return {"D10SC,x,2,x,0,x", "E00SC,x,P1,L,270.0000,0,123.460,1.600", "E00SC,x,P2,L,315.3020,0,200.104,1.700",
            "E00SC,x,P2,R,135.3025,0,200.105,1.700", "E00SC,x,P1,R,90.0005,0,123.461,1.600"};
}

// ---- Geodimeter 600: station S1, two directions, one set.
inline std::vector<std::string> gdHeader()
{
    return {"50=job", "99=x", "55=123456", "53=YAMADA", "51=2005.0401", "94=1", "95=2", "56=15", "74=1013.25",
            "96=1", "2=S1", "3=1.500", "97=0", "91=1   002", "52=9.05", "52=10.30"};
}
inline std::vector<std::string> gdSetOne()
{
    return {"98=0",  "5=P1", "6=1.600", "7=0.0000", "8=85.3000", "9=123.456", "9=123.457", "92=r1", "93=",
            "5=P2",  "6=1.700", "7=45.3020", "8=90.1510", "9=200.100", "9=200.101", "92=r1", "93=",
            "5=P2",  "7=225.3025", "8=269.4450", "9=200.102", "92=l1", "93=",
            "5=P1",  "7=180.0005", "8=274.3000", "9=123.458", "92=l1", "93="};
}

}  // namespace zv::fieldbook::testing
