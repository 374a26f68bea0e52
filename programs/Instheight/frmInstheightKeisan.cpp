#include "frmInstheightKeisan.h"

#include "bas_InstheightKeisan.h"
#include "InstheightDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zv::instheight {

namespace K = bas_InstheightKeisan;

namespace {
constexpr const char* kTitle = "器高式レベル計算";
}

frmInstheightKeisan::frmInstheightKeisan(ShowList showList, std::function<void()> closeList, QWidget* parent)
    : ui::Form(parent), showList_(std::move(showList)), closeList_(std::move(closeList))
{
    setObjectName("frmInstheightKeisan");
    setCaption(kTitle);
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "作業名 ：", {240, 300, 1000, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1300, 260, 4200, 315});
    ui::makeLabel(this, "Label2", "路線名 ：", {240, 750, 1000, 255});
    txtRosenMei = ui::makeTextBox(this, "txtRosenMei", {1300, 710, 4200, 315});
    ui::makeLabel(this, "Label3", "往復較差の制限 ：", {240, 1320, 1900, 255});
    txtSeigen = ui::makeTextBox(this, "txtSeigen", {2200, 1280, 800, 315});
    txtSeigen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::makeLabel(this, "Label4", "mm", {3100, 1320, 500, 255});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {2400, 2000, 1400, 400});
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {4000, 2000, 1400, 400});

    ui::onGotFocus(txtSeigen, [this] { ui::selectAll(txtSeigen); });
    ui::onKeyPress(txtSeigen, [this](int& key) { txtSeigen_KeyPress(key); });
    // The limit is a number of millimetres within a 16-bit whole number once rounded: "abc"
    // or "7mm" is refused naming it, not read as its leading digits.
    {
        ui::NumberKind limit;
        limit.min = -32768;
        limit.max = 32767;
        ui::numberEntry(txtSeigen, "往復較差の制限", limit);
    }
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmInstheightKeisan::Form_Load()
{
    Move(3050, 1100, 5850, 3000);
    txtSeigen->setText("5");
    auto& g = site::gs();
    try {
        const auto file = text::findFile(g.GenbaFolder, kDataFile);
        if (!file)
            throw text::fileNotFound(kDataFile);
        const auto lines = text::readTextLines(*file);
        // The banner, the work name and the route name come first.
        if (lines.size() < 3)
            throw text::badLine(file->filename().string(), std::max<std::size_t>(lines.size(), 1), "（見出しの途中でファイルが終わっています）");
        g.WorkName = text::trimmed(afterLabel(lines[1]));
        txtSagyou->setText(ui::qs(g.WorkName));
        txtRosenMei->setText(ui::qs(text::trimmed(afterLabel(lines[2]))));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    txtSagyou->setEnabled(false);
    txtRosenMei->setEnabled(false);
}

void frmInstheightKeisan::txtSeigen_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    if (!ui::entriesAccepted(this))
        return;
    try {
        txtSeigen->setText(QString::number(K::limitFromText(txtSeigen->text().toStdString())));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    cmdKeisan->setFocus();
}

void frmInstheightKeisan::cmdKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    g.AbortFlag = 0;
    int limit = 0;
    try {
        limit = K::limitFromText(txtSeigen->text().toStdString());
    } catch (const text::RuntimeError& e) {
        // A limit beyond the 16-bit range: the window stays for another one.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // The field book and the results table grow setup by setup: the run goes on a copy of
    // the site, and both, with the removal of those before, reach the site together only
    // when the calculation went through. A stop, a damaged or missing input or a full
    // disk leaves the books of the run before as they were.
    std::vector<std::string> lines;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        const std::filesystem::path staged = g.GenbaFolder;
        for (const char* book : {K::kFieldBook, K::kResultsTable}) {
            try {
                const auto path = text::sitePath(staged, book);
                text::setReadOnly(path, false);
                text::removeFile(path);
            } catch (const text::RuntimeError&) {
                // No former book.
            }
        }
        try {
            lines = K::InstheightCalculation(staged, limit, [](const std::string& text) {
                return ui::MsgBox(text, ui::Icon::Question, ui::Buttons::YesNo, kTitle) == ui::Answer::Yes;
            });
        } catch (const K::CalculationStop& stop) {
            if (!stop.text.empty())
                ui::MsgBox(stop.text, ui::Icon::Critical, ui::Buttons::OK, stop.title);
            return false;
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        return true;
    });
    if (!through) {
        g.AbortFlag = 1;
        return;
    }
    showList_(lines);
}

void frmInstheightKeisan::cmdCAN_Click()
{
    // The result list goes with the options that made it.
    if (closeList_)
        closeList_();
    unload();
}

}  // namespace zv::instheight
