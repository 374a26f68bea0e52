/*
 * Turns ini files into a port number, a record format and line settings, and turns received bytes
 * into tablet readings. TabletPort reads the line settings here when it opens, then passes each
 * chunk of bytes to RecordAssembler::feed. That collects characters up to a newline, has
 * ParseRecord cut out the coordinates and button, and returns events in order. The count of
 * characters collected so far is kept between calls, so a record may arrive in several chunks.
 */
#include "tablet/basComm.h"

#include "text/Profile.h"

#include <algorithm>
#include <map>

namespace zv::tablet::basComm {

namespace {

constexpr const char* kSection = "Tablet";

// Limits before narrowing: 40000 from a hand-edited file becomes 32767, where a bare cast would
// wrap it to -25536.
int16_t int16Of(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

}  // namespace

void LoadTabletIni(const std::filesystem::path& folder, int16_t& port, clsTabletFormat& format)
{
    const auto file = folder / TabletIniName;
    const clsTabletFormat d;
    port = int16Of(text::profileInt(file, kSection, "PortNo", 1));
    format.RecordLength = int16Of(text::profileInt(file, kSection, "RecordLength", d.RecordLength));
    format.FieldLength = int16Of(text::profileInt(file, kSection, "FieldLength", d.FieldLength));
    format.PositionX = int16Of(text::profileInt(file, kSection, "PositionX", d.PositionX));
    format.PositionY = int16Of(text::profileInt(file, kSection, "PositionY", d.PositionY));
    format.PositionButton = int16Of(text::profileInt(file, kSection, "PositionButton", d.PositionButton));
    format.ButtonMode = int16Of(text::profileInt(file, kSection, "ButtonMode", d.ButtonMode));
    // These two are not read from the file, and SaveTabletIni does not write them: each load sets
    // them to these values, whatever the caller's format held.
    format.PlusMinus = 0;
    format.LineFeed = -1;
}

void SaveTabletIni(const std::filesystem::path& folder, int16_t port, const clsTabletFormat& format)
{
    // The port and the record format are one setting: saved together or not at all.
    text::writeProfileStrings(folder / TabletIniName, kSection,
                              {{"PortNo", std::to_string(port)},
                               {"RecordLength", std::to_string(format.RecordLength)},
                               {"FieldLength", std::to_string(format.FieldLength)},
                               {"PositionX", std::to_string(format.PositionX)},
                               {"PositionY", std::to_string(format.PositionY)},
                               {"PositionButton", std::to_string(format.PositionButton)},
                               {"ButtonMode", std::to_string(format.ButtonMode)}});
}

// Splits a value at its fourth comma: "9600,n,8,1,x" gives the settings "9600,n,8,1" and handshake
// 1. False means a port number below 1 or an empty value; handshake is 0 in both cases.
bool ReadPortSettings(const std::filesystem::path& folder, int port, std::string& settings, int& handshake)
{
    handshake = 0;
    if (port <= 0)
        return false;
    std::string value = text::profileString(folder / PortsIniName, "Ports", "COM" + std::to_string(port) + ":",
                                            DefaultPortSettings);
    if (value.size() > 511)
        value.resize(511);
    if (value.empty())
        return false;
    int commas = 0;
    // With fewer than four commas the last character stands in as the letter, so "9600,n,8,1" ends
    // in '1' and gives no handshake.
    char letter = value.back();
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == ',' && ++commas == 4) {
            letter = i + 1 < value.size() ? value[i + 1] : '\0';
            break;
        }
        // Appends without clearing first, so the caller must pass an empty string.
        settings += value[i];
    }
    handshake = letter == 'x' ? 1 : letter == 'p' ? 2 : 0;
    return true;
}

namespace {

// The digits of a field as a number; false for an empty field, one outside the record
// or one holding anything but digits.
bool field(std::string_view record, int position, int length, bool plusMinus, double& value)
{
    int from = position;
    if (plusMinus && position > 0)
        --from;
    // Both ends are inclusive and positions count from 0: position 3 with length 4 reads
    // characters 3 to 6. A length of 0 puts the end before the start and fails below.
    const int to = position + length - 1;
    if (from < 0 || to < from || to >= static_cast<int>(record.size()))
        return false;
    double v = 0;
    for (int i = from; i <= to; ++i) {
        const char c = record[static_cast<size_t>(i)];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    // Written only once the whole field has proved to be digits, so a failed field leaves the
    // caller's value alone.
    value = v;
    return true;
}

}  // namespace

// True means the record is rejected, not parsed. A bad Y is found after X has been stored, so a
// rejected reading must be dropped whole, as feed does.
bool ParseRecord(TabletReading& reading, std::string_view record, const clsTabletFormat& format)
{
    if (!field(record, format.PositionX, format.FieldLength, format.PlusMinus != 0, reading.X))
        return true;
    if (!field(record, format.PositionY, format.FieldLength, format.PlusMinus != 0, reading.Y))
        return true;
    // A record too short for the button is still accepted, and Button keeps the value it came in
    // with.
    if (format.PositionButton < 0 || format.PositionButton >= static_cast<int>(record.size()))
        return false;
    const char b = record[static_cast<size_t>(format.PositionButton)];
    if (format.ButtonMode == 0) {
        switch (b) {
        // The characters 1, 2, 4 and 8 become buttons 0 to 3. '0' becomes -1, which feed answers
        // with PointModeNeeded; other characters leave Button unchanged.
        case '0': reading.Button = -1; break;
        case '1': reading.Button = 0; break;
        case '2': reading.Button = 1; break;
        case '4': reading.Button = 2; break;
        case '8': reading.Button = 3; break;
        default: break;
        }
    } else if (format.ButtonMode == 1) {
        // Here the digit is the button number itself, so '1' is button 1, where mode 0 makes it
        // button 0.
        reading.Button = b == 'U' ? -1 : static_cast<int16_t>(static_cast<unsigned char>(b) - '0');
    }
    return false;
}

std::string CommErrorText(int number)
{
    static const std::map<int, const char*> texts = {
        {1001, "中断信号が受信されました。"},
        {1002, "Clear To Send タイムアウトです。1 文字を送信しようとしましたが、Clear To Send ラインがオフの状態で、システムで指定された時間が経過しました。"},
        {1003, "Data Set Ready タイムアウトです。1 文字を送信しようとしましたが、Data Set Ready ラインがオフの状態で、システムで指定された時間が経過しました。"},
        {1004, "フレーム エラーです。ハードウェアによってフレーム エラーが検出されました。"},
        {1006, "ポート オーバーランです。ハードウェアから 1 文字が読み取られる前に、次の文字が受信されたため、その文字は失われました。"},
        {1007, "Carrier Detect タイムアウトです。1 文字を送信しようとしましたが、Carrier Detect ラインがオフの状態で、システムで指定された時間が経過しました。Carrier Detect は、Receive Line Signal Detect (RLSD) とも呼ばれます。"},
        {1008, "受信バッファ オーバーフローです。受信バッファに空き領域がありません。"},
        {1009, "パリティ エラーです。ハードウェアによってパリティ エラーが検出されました。"},
        {1010, "送信バッファがいっぱいです。1 文字をキューに入れようとしましたが、送信バッファがいっぱいになりました。"},
        {1011, "ポートのデバイス コントロール ブロック (DCB) で予期しないエラーが発生しました。"},
        {8000, "ポートが開いている場合は無効な操作です｡"},
        {8001, "タイムアウト値は､0 より大きくする必要があります｡"},
        {8002, "ポート番号が不正です｡"},
        {8003, "このプロパティは､実行時にだけ使用できます｡"},
        {8004, "このプロパティでは､実行時の値の取得だけが可能です｡"},
        {8005, "ポートは既に開かれています｡"},
        {8006, "デバイス識別子が無効またはサポートされていません｡"},
        {8007, "デバイスの通信速度はサポートされていません｡"},
        {8008, "指定されたバイト サイズは無効です｡"},
        {8009, "既定の設定値が間違っています｡"},
        {8010, "ハードウェアが使用できません｡他のデバイスによってロックされています｡"},
        {8011, "関数がキューを割り当てられません｡"},
        {8012, "デバイスが開かれていません｡"},
        {8013, "デバイスは既に開いています｡"},
        {8014, "通信通知を有効にできませんでした｡"},
        {8015, "通信状態を設定できません｡通信パラメータのいずれかが不正である可能性があります｡"},
        {8016, "通信イベント マスクを設定できませんでした｡"},
        {8018, "ポートが開いているときにだけ有効な操作です｡"},
        {8019, "デバイスがビジー状態です｡"},
        {8020, "通信デバイス読み取り時にエラーが発生しました｡"},
    };
    auto it = texts.find(number);
    return it == texts.end() ? std::string() : std::string(it->second);
}

std::vector<ReceiveEvent> RecordAssembler::feed(std::string_view bytes)
{
    std::vector<ReceiveEvent> events;
    // The newline takes a place too: a RecordLength of 5 holds four characters and the newline. A
    // length of 0 or less is raised to 1 so that the buffer is never empty.
    const int capacity = std::max<int>(format_.RecordLength, 1);
    if (static_cast<int>(buffer_.size()) != capacity)
        buffer_.assign(static_cast<size_t>(capacity), '\0');
    for (char raw : bytes) {
        // Keeps the low seven bits, so a byte 0xB1 is read as 0x31, the digit '1'.
        const char c = static_cast<char>(static_cast<unsigned char>(raw) & 0x7F);
        // Tested before the store below, which keeps the index inside the buffer. The byte that
        // finds it full is dropped with the rest of the chunk, while readings already collected
        // are still returned.
        if (count_ >= capacity) {
            // A record longer than the buffer: the tablet must be reset; the next
            // record starts from the first byte again.
            count_ = 0;
            events.push_back({ReceiveEvent::Kind::ResetNeeded, {}});
            return events;
        }
        buffer_[static_cast<size_t>(count_)] = c;
        if (c != '\n') {
            ++count_;
            continue;
        }
        TabletReading reading;
        // Only the characters of this record and its newline are passed: the buffer may still hold
        // the tail of a longer record before it.
        const bool rejected = ParseRecord(reading, std::string_view(buffer_).substr(0, static_cast<size_t>(count_) + 1), format_);
        // Reset before the result is looked at, so a rejected record, which gives no event, also
        // leaves the next one starting at the first byte.
        count_ = 0;
        if (rejected)
            continue;
        // Ends the chunk, so this event is the last one returned; TabletPort closes the line on
        // it.
        if (reading.Button == -1) {
            events.push_back({ReceiveEvent::Kind::PointModeNeeded, reading});
            return events;
        }
        events.push_back({ReceiveEvent::Kind::Reading, reading});
    }
    return events;
}

}  // namespace zv::tablet::basComm
