#include "corridor/forms/bas_RD_SeidoKanri.h"

#include "corridor/forms/SeidoForms.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_Seido_TitlePrint.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <filesystem>

namespace zv::corridor::forms::bas_RD_SeidoKanri {

namespace {

struct KindText {
    int kind;
    const char* file;
    int spaces;
    const char* title;
};

constexpr KindText Kinds[] = {
    {1, "RoadprofileSeido.sei", 85, "縦　断　測　量　精　度　管　理　表 "},
    {2, "RoadsectionSeido.sei", 85, "横　断　測　量　精　度　管　理　表 "},
    {6, "RivsectionSeido.sei", 81, "河　川　横　断　測　量　精　度　管　理　表 "},
};

const KindText* kindText(int kind)
{
    for (const auto& k : Kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

}  // namespace

const char* seidoFileName(int kind)
{
    const auto* k = kindText(kind);
    return k ? k->file : nullptr;
}

void writeSeidoTable(int kind, const std::string& routeName)
{
    const auto* k = kindText(kind);
    if (!k)
        throw text::RuntimeError::of(text::err::InvalidCall);
    const std::filesystem::path file = std::filesystem::path(site::gs().GenbaFolder) / k->file;
    // The table of an earlier run, which may have been made read-only when it was shown,
    // stays as it was, its mark too, until the new one is written whole and replaces it:
    // a failure leaves the earlier table.
    text::TextWriter out(file);
    for (int i = 0; i < 5; ++i)
        out.line();
    out.line(std::string(static_cast<size_t>(k->spaces), ' ') + k->title);
    out.line();
    site::bas_Seido_TitlePrint::Seido_TitlePrint(out, "路線名", routeName, "               ㎞ 　");
    for (const auto& line : kind == 1 ? longitudinalForm() : crossSectionForm())
        out.line(line);
    out.close();
}

void WriteSeidoTable(const std::string& routeName)
{
    site::gs().AbortFlag = 0;
    try {
        writeSeidoTable(site::gs().SeidoKind, routeName);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        site::gs().AbortFlag = 1;
    }
}

}  // namespace zv::corridor::forms::bas_RD_SeidoKanri
