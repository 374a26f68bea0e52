#pragma once
// The monitor's one window: paints the shown lines of the document in a fixed font and
// two colours, follows the newest line, selects with the mouse (characters, or words
// after a double click), copies, prints, and owns the serial port and its receive thread.
#include "ComPort.h"
#include "Dialogs.h"
#include "Profile.h"
#include "SernavisorDoc.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class QPrinter;

namespace zv::sernavisor {

class CMainFrame;

class CSernavisorView : public QAbstractScrollArea {
    Q_OBJECT
public:
    CSernavisorView(CSernavisorDoc& doc, const Profile& profile, QWidget* parent = nullptr);
    ~CSernavisorView() override;

    // Seams for the modal parts: running a dialog, a message with an OK button, the Save As
    // file name. Tests replace them.
    std::function<int(QDialog& dialog)> runDialog = [](QDialog& d) { return d.exec(); };
    MessageFn showMessage;
    std::function<QString(QWidget* parent)> askSaveName;

    void SetFrame(CMainFrame* frame) { frame_ = frame; }
    CSernavisorDoc& doc() { return doc_; }
    CComPort& port() { return port_; }
    bool portOpen() const { return portOpen_; }

    int OpenPortWithDialog();
    void ClosePort();
    void OnLineReceived(const std::string& text);
    void SetDisplayFont(int pointSize, const QString& face);
    void UpdateScrollBars();
    void CopySelection();
    void ClearAll();
    void ToggleFiltering();
    void ToggleScrollStop() { scrollStop_ = !scrollStop_; }
    bool filtering() const { return filtering_; }
    bool scrollStop() const { return scrollStop_; }
    void LineUp(), LineDown(), ColumnLeft(), ColumnRight(), PageDown(), PageUp();
    void PortSettings();
    void DisplaySettings();
    void FilterSettings();
    void SaveAs();
    // Prints the shown lines; linesPerPage 0 takes as many as the page holds. Returns the
    // number of pages printed.
    int PrintTo(QPrinter& printer, int linesPerPage = 0);
    void Print();
    void PrintPreview();

    void HitTest(int x, int y, int& line, int& column) const;
    void BeginSelection(int x, int y);
    void ExtendSelection(int x, int y);
    void AutoScrollAtEdge(int y);
    int lineHeight() const { return lineHeight_; }
    int columnWidth() const { return columnWidth_; }
    bool selecting() const { return selecting_; }
    int charCode() const { return charCode_; }
    unsigned textColour() const { return fg_; }
    unsigned backColour() const { return bg_; }
    bool copyOnSelection() const { return copyOnSelection_; }

    static int PageCount(int visibleCount, int linesPerPage);

signals:
    void portStateChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void scrollContentsBy(int, int) override { viewport()->update(); }
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override {}
    void showEvent(QShowEvent*) override;

private:
    void StartReceiveThread();
    void StopReceiveThread();
    void drawLines(QPainter& p, int first, int last, int left, int width, bool marks) const;
    int visibleRows() const;

    CSernavisorDoc& doc_;
    const Profile& profile_;
    CMainFrame* frame_ = nullptr;
    CComPort port_;
    bool portOpen_ = false;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    QFont font_;
    int lineHeight_ = 1, columnWidth_ = 1;
    unsigned fg_, bg_;
    bool selecting_ = false;
    bool filtering_ = false;
    int charCode_;
    bool copyOnSelection_;
    bool scrollStop_ = false;
    int lastFirstId_ = -1;
    bool askedForPort_ = false;
    QTimer selectTimer_;
};

} // namespace zv::sernavisor
