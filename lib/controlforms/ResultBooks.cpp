/*
 * Locks finished books against editing and renews a listing before showing it, with AbortFlag
 * deciding whether the viewer opens.
 */
#include "controlforms/ResultBooks.h"

#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

namespace zv::controlforms::ResultBooks {

void setReadOnly(const std::string& name, bool readOnly)
{
    try {
        if (auto file = text::findFile(site::gs().GenbaFolder, name))
            text::setReadOnly(*file, readOnly);
    } catch (const RuntimeError&) {
    }
}

void markReadOnly(const std::vector<std::string>& books)
{
    for (const auto& book : books)
        setReadOnly(book, true);
}

bool showFreshListing(const std::string& listing, const std::function<void()>& writer, FailedListing failed)
{
    auto& g = site::gs();
    // The last look left the listing read-only, which would stop the writer from replacing it.
    setReadOnly(listing, false);
    g.AbortFlag = 0;
    try {
        writer();
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
    // Testing the flag instead of the exception also covers a writer that sets AbortFlag itself
    // and returns normally.
    if (g.AbortFlag != 0) {
        if (failed == FailedListing::MarkedReadOnly)
            setReadOnly(listing, true);
        return false;
    }
    setReadOnly(listing, true);
    site::bas_GenbaKanri::OpenInViewer(listing);
    return true;
}

}  // namespace zv::controlforms::ResultBooks
