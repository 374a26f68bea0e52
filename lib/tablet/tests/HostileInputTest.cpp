// The tablet's settings files against damaged files: read or raise, never crash, hang
// or write.
#include "HostileFiles.h"
#include "tablet/basComm.h"
#include "TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zv::tablet {
namespace {

using testing_support::expectTextReaderSound;
using testing_support::TempFolder;

// Sound on the usual damage, and each row's damage refused naming the file and line, or
// read as the sound file where the data stays whole.
void expectRowAware(const std::filesystem::path& file, const std::string& good, const std::function<std::string()>& read,
                    const std::vector<std::string>& readsDifferently = {})
{
    expectTextReaderSound(file, good, read);
    testing_support::expectRowsRefusedNamingTheLine(file, good, read, {}, readsDifferently);
}

TEST(TabletHostileInputTest, SettingsFilesReadOrRaise)
{
    TempFolder folder;
    expectRowAware(folder / TabletIniName,
                          "[Tablet]\r\nPortNo=3\r\nRecordLength=20\r\nFieldLength=6\r\nPositionX=1\r\nPositionY=8\r\n"
                          "PositionButton=16\r\nButtonMode=1\r\n",
                          [&] {
                              int16_t port = 0;
                              clsTabletFormat f;
                              basComm::LoadTabletIni(folder.path(), port, f);
                              return std::to_string(port) + "," + std::to_string(f.RecordLength) + "," +
                                     std::to_string(f.PositionButton) + "," + std::to_string(f.ButtonMode);
                          });
    expectRowAware(folder / PortsIniName, "[Ports]\r\nCOM1:=9600,n,8,1,x\r\nCOM2:=4800,e,7,2\r\n", [&] {
        std::string settings;
        int handshake = 0;
        const bool ok = basComm::ReadPortSettings(folder.path(), 1, settings, handshake);
        return std::to_string(ok) + settings + std::to_string(handshake);
    },
                   // A port's settings are read as the profile reads them: the value is the text after
                   // "=", which the port checks when it opens (a cut or garbled stop-bit field does not
                   // open), and a key that is not the port's (control bytes in it) is no key, so the
                   // port takes the default.
                   {"row cut before its last number", "row cut in its middle", "number with trailing letters",
                    "control bytes in a row", "tab for the row's first comma", "tabs for the row's commas",
                    "tabs for every comma of the file", "number as 7.8.9", "number as a quoted 7,5",
                    "number in full-width digits", "cut inside the row's last number"});
}

}  // namespace
}  // namespace zv::tablet
