/*
 * Builds the main window around a single view: menus, toolbar, shortcut keys and status bar.
 * Commands are actions registered by number in commands_, and most of them call straight into the
 * view. The view holds the real state, and updateCommands copies it to the actions after a toggle
 * or a portStateChanged signal. The constructor's order matters: the view comes before the
 * connections to it, the status panes before SetPortStatus, and the actions before the first
 * updateCommands. The window rectangle is read from the profile at the start and written back
 * once, on closing or destruction.
 */
#include "MainFrame.h"

#include "SernavisorView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace zv::sernavisor {

namespace {

// A toolbar picture: one character in a framed square.
QIcon glyphIcon(const QString& glyph)
{
    QPixmap picture(16, 16);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(0x40, 0x40, 0x40));
    // The outline of a rectangle reaches one pixel past its width and height, so 15 covers pixels
    // 0 to 15, the whole 16-pixel picture.
    p.drawRect(0, 0, 15, 15);
    QFont font = QApplication::font();
    // A size in pixels, not points, keeps the character inside the square whatever the screen
    // resolution.
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, glyph);
    return QIcon(picture);
}

}  // namespace

CMainFrame::CMainFrame(CSernavisorDoc& doc, const Profile& profile) : profile_(profile)
{
    // The title is the program name alone, also after Save As.
    setWindowTitle(QStringLiteral("Sernavisor"));
    // Without stored values the window opens at 100,100 with 400 by 400 pixels. This rectangle
    // excludes the window frame, like the one SaveWindowPosition stores; mixing the two kinds
    // would shift the window at every start.
    setGeometry(profile_.getInt("WinPos", "x", 100), profile_.getInt("WinPos", "y", 100),
                profile_.getInt("WinPos", "width", 400), profile_.getInt("WinPos", "height", 400));
    view_ = new CSernavisorView(doc, profile_, this);
    view_->SetFrame(this);
    setCentralWidget(view_);

    auto* v = view_;
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    QAction* open = add(32773, QStringLiteral("ポートを開く(&O)..."), QStringLiteral("COMポートダイアログを開く"));
    open->setToolTip(QStringLiteral("COMポート開く"));
    connect(open, &QAction::triggered, v, [v] { v->OpenPortWithDialog(); });
    QAction* close = add(32774, QStringLiteral("ポートを閉じる(&C)"), QStringLiteral("COMポートを閉じる"));
    close->setToolTip(QStringLiteral("COMポート閉じる"));
    connect(close, &QAction::triggered, v, [v] { v->ClosePort(); });
    // The key after the tab is cut off by add() and binds nothing; the setShortcut call is what
    // makes it work and lets Qt show it in the menu.
    QAction* save = add(57604, QStringLiteral("名前を付けて保存(&A)...\tCtrl+S"), QStringLiteral("名前をつけて保存"));
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    save->setToolTip(QStringLiteral("名前をつけて保存"));
    connect(save, &QAction::triggered, v, &CSernavisorView::SaveAs);
    // The print item names Ctrl+P but no key is bound to it.
    QAction* print = add(57607, QStringLiteral("印刷(&P)...\tCtrl+P"), QStringLiteral("データを印刷"));
    print->setToolTip(QStringLiteral("印刷"));
    connect(print, &QAction::triggered, v, &CSernavisorView::Print);
    QAction* preview = add(57609, QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ(&V)"), QString());
    connect(preview, &QAction::triggered, v, &CSernavisorView::PrintPreview);
    QAction* setup = add(57606, QStringLiteral("ﾌﾟﾘﾝﾀの設定(&R)..."), QString());
    setup->setEnabled(false);
    QAction* exitAction = add(57665, QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"), QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝを終了"));
    exitAction->setToolTip(QStringLiteral("終了"));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    file->addActions({open, close});
    file->addSeparator();
    file->addAction(save);
    file->addSeparator();
    file->addActions({print, preview, setup});
    file->addSeparator();
    file->addAction(exitAction);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    QAction* copy = add(57634, QStringLiteral("ｺﾋﾟｰ(&C)\tCtrl+C"), QStringLiteral("選択範囲をｺﾋﾟｰ"));
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    copy->setToolTip(QStringLiteral("ｺﾋﾟｰ"));
    connect(copy, &QAction::triggered, v, &CSernavisorView::CopySelection);
    QAction* clear = add(32775, QStringLiteral("全消去(&A)\tAlt+A"), QStringLiteral("表示バッファをクリアします"));
    clear->setShortcut(QKeySequence(QStringLiteral("Alt+A")));
    connect(clear, &QAction::triggered, v, &CSernavisorView::ClearAll);
    edit->addAction(copy);
    edit->addSeparator();
    edit->addAction(clear);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    QAction* portSet = add(32771, QStringLiteral("COMポート設定..."), QStringLiteral("COMポート設定ダイアログ表示"));
    connect(portSet, &QAction::triggered, v, &CSernavisorView::PortSettings);
    QAction* display = add(32772, QStringLiteral("Window表示設定...\tCtrl+W"), QStringLiteral("表示設定ダイアログ表示"));
    display->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    connect(display, &QAction::triggered, v, &CSernavisorView::DisplaySettings);
    QAction* filters = add(32778, QStringLiteral("フィルタ設定...\tCtrl+F"), QString());
    filters->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    connect(filters, &QAction::triggered, v, &CSernavisorView::FilterSettings);
    settings->addActions({portSet, display, filters});

    // The toolbar is created before the next menu is filled, because its own toggle action becomes
    // that menu's first item. Its buttons follow further down, when all their actions exist.
    QToolBar* tools = addToolBar(QStringLiteral("Toolbar"));
    tools->setObjectName(QStringLiteral("toolbar"));
    QMenu* show = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    QAction* toolbarShown = tools->toggleViewAction();
    toolbarShown->setText(QStringLiteral("ツールバー(&T)"));
    // Qt made this action along with the toolbar and keeps its check mark in step with the
    // toolbar's visibility, so it is registered by hand instead of through add().
    commands_.insert(59392, toolbarShown);
    QAction* statusShown = add(59393, QStringLiteral("ステータスバー(&S)"), QString());
    statusShown->setCheckable(true);
    statusShown->setChecked(true);
    connect(statusShown, &QAction::toggled, statusBar(), &QWidget::setVisible);
    QAction* filtering = add(32790, QStringLiteral("フィルタリング\tF"), QStringLiteral("フィルタリング表示ON/OFF切り替え"));
    filtering->setCheckable(true);
    filtering->setShortcut(QKeySequence(Qt::Key_F));
    filtering->setToolTip(QStringLiteral("フィルタリング(F)：★設定Dialogは(Ctrl+F)で表示されます"));
    // Uses triggered, not toggled: updateCommands calls setChecked, which can emit toggled but
    // never triggered, so the view is not switched back again. Qt has already flipped the check
    // mark by now, and updateCommands sets it to what the view really reports.
    connect(filtering, &QAction::triggered, v, [this, v] {
        v->ToggleFiltering();
        updateCommands();
    });
    QAction* stop = add(32791, QStringLiteral("スクロール停止\tS"), QStringLiteral("自動スクロールON/OFF切り替え"));
    stop->setCheckable(true);
    stop->setShortcut(QKeySequence(Qt::Key_S));
    stop->setToolTip(QStringLiteral("自動スクロール停止(S)"));
    connect(stop, &QAction::triggered, v, [this, v] {
        v->ToggleScrollStop();
        updateCommands();
    });
    show->addActions({toolbarShown, statusShown});
    show->addSeparator();
    show->addActions({filtering, stop});

    QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    // There is no help file on this system: the two help items stay disabled.
    QAction* contents = add(57670, QStringLiteral("目次(&C)"), QString());
    QAction* search = add(57667, QStringLiteral("ﾍﾙﾌﾟﾄﾋﾟｯｸの検索(&H)"), QString());
    contents->setEnabled(false);
    search->setEnabled(false);
    QAction* about = add(57664, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(Sernavisor) (&A)..."), QStringLiteral("ﾊﾞｰｼﾞｮﾝ/著作権を表示"));
    about->setToolTip(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    connect(about, &QAction::triggered, this, [this] {
        // The dialog is on the stack and owns its label and button box, so everything is gone when
        // the lambda returns.
        QDialog d(this);
        d.setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(Sernavisor)"));
        auto* l = new QVBoxLayout(&d);
        l->addWidget(new QLabel(QStringLiteral("Sernavisor  シリアルポートモニタ"), &d));
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, &d);
        connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        l->addWidget(box);
        view_->runDialog(d);
    });
    help->addActions({contents, search});
    help->addSeparator();
    help->addAction(about);

    // The toolbar's buttons are pictures, as the menu names the commands: as text they
    // would not fit the window's first width of 400 pixels.
    open->setIcon(glyphIcon(QStringLiteral("開")));
    close->setIcon(glyphIcon(QStringLiteral("閉")));
    save->setIcon(glyphIcon(QStringLiteral("保")));
    copy->setIcon(glyphIcon(QStringLiteral("写")));
    print->setIcon(glyphIcon(QStringLiteral("印")));
    about->setIcon(glyphIcon(QStringLiteral("？")));
    // The two switches by the keys that work them.
    filtering->setIcon(glyphIcon(QStringLiteral("F")));
    stop->setIcon(glyphIcon(QStringLiteral("S")));
    tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tools->addActions({open, close});
    tools->addSeparator();
    tools->addAction(save);
    tools->addSeparator();
    tools->addAction(copy);
    tools->addSeparator();
    tools->addAction(print);
    tools->addSeparator();
    tools->addAction(about);
    tools->addSeparator();
    tools->addActions({filtering, stop});

    // Keys without a menu item.
    const struct { int id; Qt::Key key; void (CSernavisorView::*slot)(); } keys[] = {
        {32795, Qt::Key_Up, &CSernavisorView::LineUp},       {32796, Qt::Key_Down, &CSernavisorView::LineDown},
        {32797, Qt::Key_Left, &CSernavisorView::ColumnLeft}, {32798, Qt::Key_Right, &CSernavisorView::ColumnRight},
        {32799, Qt::Key_PageDown, &CSernavisorView::PageDown}, {32800, Qt::Key_PageUp, &CSernavisorView::PageUp},
    };
    // A shortcut works only if its action is attached to a widget. No menu or toolbar holds these,
    // so they are added to the window itself and work whichever of its widgets has the focus.
    for (const auto& k : keys) {
        QAction* a = add(k.id, QString(), QString());
        a->setShortcut(QKeySequence(k.key));
        addAction(a);
        connect(a, &QAction::triggered, v, k.slot);
    }

    promptPane_ = new QLabel(QStringLiteral(" "), this);
    // The fixed width keeps the port text in its place; the port pane takes the rest of the bar.
    promptPane_->setFixedWidth(205);
    portPane_ = new QLabel(this);
    statusBar()->addWidget(promptPane_);
    statusBar()->addWidget(portPane_, 1);
    SetPortStatus(-1);
    // Lets a port that the view opens or closes by any route update the two port commands; the
    // call below sets the state they start with.
    connect(view_, &CSernavisorView::portStateChanged, this, &CMainFrame::updateCommands);
    updateCommands();
}

// Covers a window destroyed without a close event; after a normal close the save has already been
// done and this does nothing.
CMainFrame::~CMainFrame() { SaveWindowPosition(); }

// Creates and registers an action owned by the window, but puts it in no menu and gives it no key;
// the caller does both. Only the text before the tab is kept: "名前を付けて保存(&A)...\tCtrl+S" becomes
// "名前を付けて保存(&A)...".
QAction* CMainFrame::add(int id, const QString& text, const QString& prompt)
{
    auto* a = new QAction(text.section(QLatin1Char('\t'), 0, 0), this);
    if (!prompt.isEmpty()) a->setStatusTip(prompt);
    commands_.insert(id, a);
    return a;
}

// Exactly one of open and close is enabled at a time. The four numbers must match those given to
// add() in the constructor, as they are looked up without a check.
void CMainFrame::updateCommands()
{
    commands_[32773]->setEnabled(!view_->portOpen());
    commands_[32774]->setEnabled(view_->portOpen());
    commands_[32790]->setChecked(view_->filtering());
    commands_[32791]->setChecked(view_->scrollStop());
}

// The index is zero-based, so 0 reads as COM1 and 9 as COM10. Anything outside 0-9, such as the -1
// the constructor passes, shows as disconnected.
void CMainFrame::SetPortStatus(int index)
{
    portPane_->setText(index >= 0 && index <= 9 ? QStringLiteral("Opening COM%1.").arg(index + 1)
                                                : QStringLiteral("Disconnect."));
}

void CMainFrame::SaveWindowPosition()
{
    // Only the first call writes. When the window is closed, closeEvent saves the rectangle and
    // the destructor's later call returns here, so the stored values are those from the moment of
    // closing.
    if (positionSaved_) return;
    positionSaved_ = true;
    // The restored rectangle, so a maximised window reopens at its normal size.
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    profile_.writeInt("WinPos", "x", r.x());
    profile_.writeInt("WinPos", "y", r.y());
    profile_.writeInt("WinPos", "width", r.width());
    profile_.writeInt("WinPos", "height", r.height());
}

// Closing is never refused. The port is closed first, while the view and the status bar still
// exist.
void CMainFrame::closeEvent(QCloseEvent* e)
{
    if (view_->portOpen()) view_->ClosePort();
    SaveWindowPosition();
    e->accept();
}

} // namespace zv::sernavisor
