// The import of a chosen raw field-book file against damaged files: it copies what is
// there or raises RuntimeError, and never crashes, hangs or writes beside the chosen file.
#include "fieldbook/forms/FieldBookRaw.h"
#include "HostileFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::fieldbook::forms {
namespace {

using zv::testing_support::expectTextReaderSound;
using zv::testing_support::TempFolder;

TEST(FieldbookFormsHostileInputTest, RawFileImportReadsOrRaisesOnDamagedFiles)
{
    TempFolder chosen;
    TempFolder site;
    // The import copies the file's bytes as they stand and reads no items: the books'
    // readers refuse a damaged row when the copy is read, so no row check here.
    expectTextReaderSound(chosen / "chosen.txt", "A,1\r\nB,2\r\n", [&] {
        importRawFile(chosen / "chosen.txt", site.path(), "RawData.txt");
        return std::string();
    });
}

}  // namespace
}  // namespace zv::fieldbook::forms
