/*
 * Shows the document on screen and on paper, and joins it to the serial port, the mouse, the
 * clipboard and the settings file. A receive thread reads bytes, cuts them into lines and queues
 * each line to the window's thread, where OnLineReceived stores it; the document is thus used from
 * one thread and needs no lock. Painting works on a grid in which one column is one byte of
 * tab-expanded text, and HitTest turns mouse positions back into that grid. Commands change the
 * document or the settings first, then refresh the scroll bars and the viewport.
 */
#include "SernavisorView.h"

#include "CharCode.h"
#include "Cp932.h"
#include "MainFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHash>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QSaveFile>
#include <QScrollBar>

#include <chrono>

namespace zv::sernavisor {

namespace {
// The lowest byte is red: 0xFFFF gives red 255, green 255 and blue 0, which is yellow.
QColor viewColourOf(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// One character of a stored line, decoded for painting.
const QString& glyph(const char* bytes, int length)
{
    // Each character is decoded once and then reused, which spares a conversion for each cell on
    // every repaint. The returned reference should be used at once, as a later insertion may move
    // the entries.
    static QHash<int, QString> cache;
    // The extra bit keeps one-byte keys clear of the two-byte ones: 41 becomes 0x10041, while 83
    // 41 becomes 0x8341.
    const int key = length == 2 ? (static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]))
                                : static_cast<unsigned char>(bytes[0]) | 0x10000;
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, DecodeCp932(std::string(bytes, length)));
    return *it;
}
}

CSernavisorView::CSernavisorView(CSernavisorDoc& doc, const Profile& profile, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), profile_(profile)
{
    showMessage = [](QWidget* parent, const QString& text, const QString& caption) {
        QMessageBox::warning(parent, caption, text, QMessageBox::Ok);
    };
    askSaveName = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("名前を付けて保存"), QStringLiteral("無題"),
                                            QStringLiteral("すべてのﾌｧｲﾙ (*.*)"));
    };
    fg_ = static_cast<unsigned>(profile_.getInt("WindowSetting", "FGcolor", 0xFFFF));
    bg_ = static_cast<unsigned>(profile_.getInt("WindowSetting", "BGcolor", 0));
    profile_.getString("WindowSetting", "FilterString", "");
    const int code = profile_.getInt("WindowSetting", "CodeCheck", -1);
    // Values other than 1 and 2 mean automatic detection, including the 3 that DisplaySettings
    // writes and the -1 used for a missing key.
    charCode_ = code == 1 ? CHARCODE_EUC : code == 2 ? CHARCODE_SJIS : CHARCODE_AUTO;
    copyOnSelection_ = profile_.getInt("WindowSetting", "Clipboard", 1) != 0;
    std::vector<std::string> devices;
    // Without settings, COM1 to COM10 stand for /dev/ttyS0 to /dev/ttyS9.
    for (int i = 1; i <= 10; ++i)
        devices.push_back(profile_.getString("ComPort", "COM" + std::to_string(i), "/dev/ttyS" + std::to_string(i - 1)));
    port_.SetDeviceTable(devices);
    port_.SetParams(profile_.getInt("ComPort", "BaudRate", 9600), profile_.getInt("ComPort", "BitRate", 8),
                    profile_.getInt("ComPort", "Parity", 0), profile_.getInt("ComPort", "StopBit", 0));

    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    // paintEvent covers the whole viewport, so Qt need not erase the background first, which would
    // flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    SetDisplayFont(9, QStringLiteral("ＭＳ ゴシック"));
    doc_.SetFiltering(filtering_);
    doc_.SetInverse(profile_.getInt("WindowSetting", "FilterInv", 0) != 0);
    // Mouse moves arrive only while the pointer moves. The timer repeats the last step, so a
    // pointer held still at the edge goes on scrolling and selecting.
    selectTimer_.setInterval(50);
    connect(&selectTimer_, &QTimer::timeout, this, [this] {
        // A finished or cancelled drag only clears selecting_; the timer then stops itself at its
        // next tick.
        if (!selecting_) {
            selectTimer_.stop();
            return;
        }
        const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
        ExtendSelection(p.x(), p.y());
    });
    UpdateScrollBars();
}

CSernavisorView::~CSernavisorView()
{
    // The receive thread uses this object and must be joined before the members go; destroying a
    // std::thread that is still joinable ends the program.
    if (portOpen_) ClosePort();
}

void CSernavisorView::showEvent(QShowEvent* e)
{
    QAbstractScrollArea::showEvent(e);
    // The port is asked for once, as soon as the window runs.
    if (!askedForPort_) {
        askedForPort_ = true;
        // Queued, so that the modal dialog starts from the event loop and not from inside the show
        // event.
        QMetaObject::invokeMethod(this, [this] { OpenPortWithDialog(); }, Qt::QueuedConnection);
    }
}

// ---- port and receive thread ----

int CSernavisorView::OpenPortWithDialog()
{
    // Gives 1 when a port was opened, and 0 when the dialog was cancelled or the port could not be
    // opened.
    CPortOpenDialog dialog(this);
    if (runDialog(dialog) != QDialog::Accepted) return 0;
    int index = dialog.chosen();
    if (index < 1 || index > 9) index = 0;
    if (port_.Open(index) != 0) {
        showMessage(this, QStringLiteral("ポートのオープンに失敗しました。"), QStringLiteral("ComPort open FAIL"));
        return 0;
    }
    // The line parameters are applied before the thread starts, so the first read already comes
    // after them.
    port_.Apply();
    portOpen_ = true;
    StartReceiveThread();
    if (frame_) frame_->SetPortStatus(port_.PortIndex());
    emit portStateChanged();
    return 1;
}

void CSernavisorView::ClosePort()
{
    // The thread must have ended before the port closes, because its loop reads from port_.
    StopReceiveThread();
    port_.Close();
    portOpen_ = false;
    if (frame_) frame_->SetPortStatus(-1);
    emit portStateChanged();
}

void CSernavisorView::StartReceiveThread()
{
    // Cleared before the thread exists; otherwise the loop would see the old stop request and end
    // at once. The former thread must have been joined by then, since assigning to a joinable
    // std::thread ends the program.
    stop_ = false;
    thread_ = std::thread([this] {
        // Belongs to the thread, so the start of an unfinished line is dropped when the port
        // closes.
        LineCutter cutter;
        char byte;
        while (!stop_) {
            // Short waits so that a close request is seen quickly; a read error (a
            // removed adapter) pauses before the next try instead of spinning.
            const int got = port_.Read(&byte, 1, 200);
            if (got < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            // Nothing came within the wait; going round again tests stop_.
            if (got == 0) continue;
            // One byte may complete lines or none. Queued calls from one thread to one object run
            // in the order they were posted, so lines keep their order.
            for (auto& line : cutter.Feed(byte))
                QMetaObject::invokeMethod(this, [this, l = std::move(line)] { OnLineReceived(l); },
                                          Qt::QueuedConnection);
        }
    });
}

void CSernavisorView::StopReceiveThread()
{
    stop_ = true;
    // Waits for the loop to finish its current read or pause. With no thread running there is
    // nothing to join, so the call may be repeated.
    if (thread_.joinable()) thread_.join();
}

void CSernavisorView::OnLineReceived(const std::string& text)
{
    doc_.AddLine(text, charCode_);
    viewport()->update();
    UpdateScrollBars();
}

// ---- font, scroll bars, painting ----

void CSernavisorView::SetDisplayFont(int pointSize, const QString& face)
{
    // Sets the font and measures the grid cell from it. Row and page counts depend on the cell, so
    // callers follow with UpdateScrollBars.
    font_ = QFont();
    font_.setFamilies({face, QStringLiteral("IPAGothic"), QStringLiteral("monospace")});
    font_.setPointSize(pointSize);
    font_.setStyleHint(QFont::Monospace);
    font_.setFixedPitch(true);
    const QFontMetrics fm(font_, viewport());
    // The sample mixes a full-width character with Latin ones so that a row is tall enough for
    // both. The floor of 1 here and below keeps later divisions from dividing by zero.
    lineHeight_ = std::max(1, fm.boundingRect(QStringLiteral("ア0+A")).height());
    columnWidth_ = std::max(1, fm.horizontalAdvance(QLatin1Char(' ')));
    viewport()->update();
}

// Whole rows only; a row cut off at the bottom is not counted.
int CSernavisorView::visibleRows() const { return viewport()->height() / lineHeight_; }

void CSernavisorView::UpdateScrollBars()
{
    const int n = doc_.GetVisibleCount();
    const int v = visibleRows();
    const int hPage = viewport()->width() / columnWidth_;
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* vb = verticalScrollBar();
    h->setPageStep(std::max(1, hPage));
    h->setRange(0, std::max(0, doc_.GetMaxWidth() - hPage + 1));
    vb->setPageStep(std::max(1, v));
    vb->setRange(0, std::max(0, n - v + 1));
    const int id = doc_.GetFirstLineId();
    // Follows the newest line unless a selection is being dragged or scrolling is stopped.
    if (!selecting_ && !scrollStop_) {
        h->setValue(0);
        vb->setValue(n < v ? 0 : n - v + 1);
    } else if (id != lastFirstId_ && vb->value() > 0) {
        // The oldest shown line left: keep the text on screen where it is.
        vb->setValue(vb->value() - 1);
    }
    lastFirstId_ = id;
}

void CSernavisorView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollBars();
}

void CSernavisorView::drawLines(QPainter& p, int first, int last, int left, int width, bool marks) const
{
    const QFontMetrics fm(p.font(), p.device());
    // The screen uses the cell measured by SetDisplayFont; printing measures the font again on its
    // own device.
    const int lh = marks ? lineHeight_ : fm.height();
    const int cw = marks ? columnWidth_ : fm.horizontalAdvance(QLatin1Char(' '));
    int sl = 0, sc = 0, el = 0, ec = 0;
    const bool sel = marks && doc_.HasSelection();
    if (sel) {
        doc_.GetSelStart(sl, sc);
        doc_.GetSelEnd(el, ec);
    }
    int y = 0;
    for (int i = first; i < last; ++i, y += lh) {
        const std::string s = CSernavisorDoc::ExpandTabs(doc_.GetVisibleLine(i));
        const int len = static_cast<int>(s.size());
        // Lines that end left of the first shown column have nothing to paint, and get no
        // selection mark either.
        if (len - left <= 0) continue;
        const int baseline = y + lh - fm.descent();
        // Characters are placed one by one at their byte column, so a glyph whose width differs
        // from the cell does not push the rest out of line.
        for (const Cp932Char& ch : SplitCp932(s))
            if (ch.column >= left) p.drawText((ch.column - left) * cw, baseline, glyph(s.data() + ch.column, ch.bytes));
        if (sel && i >= sl && i <= el) {
            // A line inside the selection is marked over the full width; the first and last lines
            // are cut at their columns. With a cell 8 wide, columns 3 to 6 give x 24 to 48.
            int x0 = 0, x1 = width;
            if (i == sl) x0 = (sc - left) * cw;
            if (i == el) x1 = (ec - left) * cw;
            if (x1 > x0) {
                p.save();
                // XOR with white inverts text and background alike, so the mark shows up in
                // whatever colours are set. Save and restore return the painter to normal drawing
                // for the next line.
                p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                p.fillRect(QRect(x0, y, x1 - x0, lh), Qt::white);
                p.restore();
            }
        }
    }
}

void CSernavisorView::paintEvent(QPaintEvent*)
{
    // Drawn off screen and copied in one go, so no half-painted state appears. A new QImage has
    // undefined pixels, which is why the fill comes first.
    QImage image(viewport()->size(), QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.fillRect(image.rect(), viewColourOf(bg_));
        p.setFont(font_);
        p.setPen(viewColourOf(fg_));
        const int top = verticalScrollBar()->value();
        // The last row is limited by the document, so a short text leaves plain background below
        // it.
        const int last = std::min(top + visibleRows(), doc_.GetVisibleCount());
        drawLines(p, top, last, horizontalScrollBar()->value(), image.width(), true);
    }
    QPainter(viewport()).drawImage(0, 0, image);
}

// ---- selection ----

void CSernavisorView::HitTest(int x, int y, int& line, int& column) const
{
    line = y / lineHeight_ + verticalScrollBar()->value();
    // Half a cell is added so that the nearest gap between characters is taken: with a cell 8
    // wide, x 11 gives column 1 and x 13 gives column 2.
    column = (x + columnWidth_ / 2) / columnWidth_ + horizontalScrollBar()->value();
}

void CSernavisorView::BeginSelection(int x, int y)
{
    int line, column;
    HitTest(x, y, line, column);
    // Word mode must already be set as wanted, since it decides whether the document stores word
    // bounds or a snapped column.
    doc_.SetAnchor(line, column);
    doc_.SetEnd(line, column);
    viewport()->update();
    selecting_ = true;
    selectTimer_.start();
}

void CSernavisorView::ExtendSelection(int x, int y)
{
    if (!selecting_) return;
    int line, column;
    HitTest(x, y, line, column);
    doc_.SetEnd(line, column);
    // The end is set before scrolling, so it refers to the rows as they were on screen; the next
    // timer tick picks up the row that scrolled in.
    AutoScrollAtEdge(y);
    viewport()->update();
}

void CSernavisorView::AutoScrollAtEdge(int y)
{
    const int H = viewport()->height(), h = lineHeight_;
    QScrollBar* vb = verticalScrollBar();
    const int limit = doc_.GetVisibleCount() - visibleRows() + 1;
    // The zones are about one row deep: with a height of 400 and rows of 16, y from 383 to 399
    // scrolls down and from 0 to 16 scrolls up, one row per call.
    if (y >= H - h - 1 && y <= H - 1 && vb->value() < limit) vb->setValue(vb->value() + 1);
    else if (y >= 0 && y <= h && vb->value() > 0) vb->setValue(vb->value() - 1);
}

void CSernavisorView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // A plain press starts a character selection, even if the previous one took whole words.
    doc_.SetWordMode(false);
    BeginSelection(e->position().toPoint().x(), e->position().toPoint().y());
}

void CSernavisorView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // Qt sends this event in place of the second press, so the selection is begun anew here, by
    // words; the release that follows completes it.
    doc_.SetWordMode(true);
    BeginSelection(e->position().toPoint().x(), e->position().toPoint().y());
}

void CSernavisorView::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() == Qt::LeftButton && e->modifiers() == Qt::NoModifier)
        ExtendSelection(e->position().toPoint().x(), e->position().toPoint().y());
    else if (selecting_)
        selecting_ = false;
}

void CSernavisorView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // Must come before selecting_ is cleared, as ExtendSelection does nothing afterwards.
    ExtendSelection(e->position().toPoint().x(), e->position().toPoint().y());
    selecting_ = false;
    if (copyOnSelection_) CopySelection();
}

void CSernavisorView::CopySelection()
{
    QClipboard* clip = QApplication::clipboard();
    clip->clear();
    std::string text;
    // The stored bytes are CP932 and are decoded here, since the clipboard takes Unicode text.
    if (doc_.GetSelectedText(text) > 0) clip->setText(DecodeCp932(text));
}

// ---- commands ----

void CSernavisorView::ClearAll()
{
    doc_.ClearLines();
    viewport()->update();
    UpdateScrollBars();
}

void CSernavisorView::ToggleFiltering()
{
    filtering_ = !filtering_;
    // The document drops its selection on this change, so a drag in progress is ended below as
    // well.
    doc_.SetFiltering(filtering_);
    UpdateScrollBars();
    selecting_ = false;
    viewport()->update();
}

void CSernavisorView::LineUp()
{
    if (verticalScrollBar()->value() > 0) verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
}
void CSernavisorView::LineDown()
{
    QScrollBar* v = verticalScrollBar();
    if (v->value() < v->maximum()) v->setValue(v->value() + 1);
}
void CSernavisorView::ColumnLeft()
{
    if (horizontalScrollBar()->value() > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 1);
}
void CSernavisorView::ColumnRight()
{
    QScrollBar* h = horizontalScrollBar();
    if (h->value() < h->maximum()) h->setValue(h->value() + 1);
}
void CSernavisorView::PageDown()
{
    QScrollBar* v = verticalScrollBar();
    const int page = visibleRows();
    // Three rows stay in view as context: 20 rows move by 17. With three rows or fewer the whole
    // page is used, so that the step does not fall to zero or below.
    const int step = page > 3 ? page - 3 : page;
    if (v->value() < v->maximum()) v->setValue(std::min(v->value() + step, v->maximum()));
}
void CSernavisorView::PageUp()
{
    QScrollBar* v = verticalScrollBar();
    const int page = visibleRows();
    const int step = page > 3 ? page - 3 : page;
    if (v->value() > 0) v->setValue(std::max(v->value() - step, 0));
}

void CSernavisorView::PortSettings()
{
    CPortSettingsDialog d(port_.BaudRate(), port_.ByteSize(), port_.Parity(), port_.StopBits(), this);
    if (runDialog(d) != QDialog::Accepted) return;
    // Hands over the new values; Apply is called by OpenPortWithDialog, once a port has been
    // opened.
    port_.SetParams(d.baud(), d.byteSize(), d.parity(), d.stopBits());
    profile_.writeInt("ComPort", "BaudRate", d.baud());
    profile_.writeInt("ComPort", "BitRate", d.byteSize());
    profile_.writeInt("ComPort", "Parity", d.parity());
    profile_.writeInt("ComPort", "StopBit", d.stopBits());
}

void CSernavisorView::DisplaySettings()
{
    CDisplaySettingsDialog d(fg_, bg_, font_, charCode_, copyOnSelection_, this);
    // Cancelling leaves both the display and the settings file untouched.
    if (runDialog(d) != QDialog::Accepted) return;
    fg_ = d.textColour();
    bg_ = d.backColour();
    // Affects lines received from now on, because conversion is done when a line is stored.
    charCode_ = d.charCode();
    copyOnSelection_ = d.copyOnSelection->isChecked();
    if (d.fontChosen()) {
        const QFont f = d.chosenFont();
        // A font set by pixel size reports a point size of -1, so 9 is used instead.
        SetDisplayFont(f.pointSize() > 0 ? f.pointSize() : 9, f.family());
        UpdateScrollBars();
    }
    profile_.writeInt("WindowSetting", "FGcolor", static_cast<int>(fg_));
    profile_.writeInt("WindowSetting", "BGcolor", static_cast<int>(bg_));
    profile_.writeInt("WindowSetting", "FilterFlag", filtering_ ? 1 : 0);
    profile_.writeInt("WindowSetting", "FilterInv", doc_.GetInverse() ? 1 : 0);
    profile_.writeString("WindowSetting", "FilterString", "");
    profile_.writeInt("WindowSetting", "CodeCheck",
                      charCode_ == CHARCODE_EUC ? 1 : charCode_ == CHARCODE_SJIS ? 2 : 3);
    profile_.writeInt("WindowSetting", "Clipboard", copyOnSelection_ ? 1 : 0);
    viewport()->update();
}

void CSernavisorView::FilterSettings()
{
    std::vector<std::string> current;
    for (int i = 0; i < doc_.GetFilterCount(); ++i) {
        std::string t;
        doc_.GetFilter(i, t);
        current.push_back(t);
    }
    CFilterDialog d(doc_.GetFilterMax(), filtering_, current, doc_.GetInverse(), showMessage, this);
    if (runDialog(d) != QDialog::Accepted) return;
    const auto wanted = d.filters();
    filtering_ = d.filtering->isChecked();
    doc_.SetFiltering(filtering_);
    doc_.SetInverse(d.inverse->isChecked());
    auto contains = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    // Going from the highest index down keeps the lower ones valid while filters are deleted. With
    // a, b, c present and c, d wanted, b and a go, then d is added.
    for (int i = static_cast<int>(current.size()) - 1; i >= 0; --i)
        if (!contains(wanted, current[i])) doc_.DeleteFilter(i);
    // Added after the deletions, so that a full table has room for the replacements. Filters that
    // stay keep their order, and new ones follow them.
    for (const auto& w : wanted)
        if (!contains(current, w)) doc_.AddFilter(w);
    UpdateScrollBars();
    viewport()->update();
}

void CSernavisorView::SaveAs()
{
    const QString name = askSaveName(this);
    // An empty name means that the dialog was cancelled.
    if (name.isEmpty()) return;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure on the way
    // leaves an existing file as it was.
    QSaveFile f(name);
    const std::string bytes = doc_.SerializeShown();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !f.commit())
        showMessage(this, QStringLiteral("ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"), QStringLiteral("Sernavisor"));
}

// ---- printing ----

int CSernavisorView::PageCount(int visibleCount, int linesPerPage)
{
    // An empty document still gives one page. With 60 lines per page, 60 lines need one page and
    // 61 need two.
    if (visibleCount <= 0 || linesPerPage <= 0) return 1;
    return (visibleCount - 1) / linesPerPage + 1;
}

int CSernavisorView::PrintTo(QPrinter& printer, int linesPerPage)
{
    QPainter p;
    if (!p.begin(&printer)) return 0;
    // The display font at the printer's resolution; the device's default colours.
    QFont pf = font_;
    p.setFont(pf);
    p.setPen(Qt::black);
    // Measured on the printer, whose resolution differs from the screen's, so that rows per page
    // and row height agree with what is printed.
    const QFontMetrics fm(pf, &printer);
    const int page = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    const int L = linesPerPage > 0 ? linesPerPage : std::max(1, page / std::max(1, fm.height()));
    const int n = doc_.GetVisibleCount();
    const int pages = PageCount(n, L);
    for (int pg = 0; pg < pages; ++pg) {
        // Called between pages and not after the last one, which would add a blank sheet.
        if (pg > 0) printer.newPage();
        drawLines(p, pg * L, std::min(n, (pg + 1) * L), 0, 0, false);
    }
    p.end();
    return pages;
}

void CSernavisorView::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (runDialog(dialog) == QDialog::Accepted) PrintTo(printer);
}

void CSernavisorView::PrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    // Connected before the dialog runs, because the preview asks for its pages through this
    // signal, and may ask again when the page setup changes.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pr) { PrintTo(*pr); });
    runDialog(dialog);
}

} // namespace zv::sernavisor
