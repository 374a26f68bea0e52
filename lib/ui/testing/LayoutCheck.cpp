#include "ui/testing/LayoutCheck.h"

#include "ui/Controls.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/MdiFrame.h"
#include "ui/OpeningFocus.h"
#include "ui/PictureBox.h"
#include "ui/SuiteIcon.h"
#include "ui/testing/DesignedBorders.h"
#include "ui/TitleBarStyle.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QtMath>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <xcb/xcb.h>

namespace zv::ui::testing {

namespace {

// A control whose text takes room in the window, in window coordinates.
struct Inked {
    QWidget* control;
    QString name;
    QRect rect;
    std::vector<std::pair<QStackedWidget*, QWidget*>> pages;  // the stack pages it lies on
};

QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

std::string px(int v) { return std::to_string(v) + " px"; }

std::string quoted(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return "\"" + t.toStdString() + "\"";
}

// Controls drawn by Qt itself: their inside is no caption of ours.
bool isLeaf(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) ||
           qobject_cast<const QStatusBar*>(w) || qobject_cast<const PictureBox*>(w);
}

// Widest line of a text.
int widest(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

int lineCount(const QString& text) { return static_cast<int>(text.count(QLatin1Char('\n'))) + 1; }

QString plainText(const QLabel* label) {
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument doc;
        doc.setHtml(label->text());
        return doc.toPlainText();
    }
    return label->text();
}

// The list boxes (window/list) whose lines may be wider than the box, because the box
// scrolls sideways by design.
const std::set<QString>& listsThatScroll() {
    // The point lists: one line per registered point, number, name, X, Y, H and code in
    // fixed columns, in boxes their windows make no wider than the number and name (the
    // picker's heading reads "登録No 点名" over just those); the rest of a line is reached
    // by scrolling the list sideways.
    static const std::set<QString> lists{
        QStringLiteral("frmT_TrvLis/List1"),    QStringLiteral("frmT_TrvLis/List2"),
        QStringLiteral("frmPointdrafter/List1"), QStringLiteral("frmPointdrafter/List2"),
        QStringLiteral("frmZ_ZahyoList/List1"), QStringLiteral("frmZ_ZahyoList_sort/List1"),
        QStringLiteral("frmZahyoList/List1"),
    };
    return lists;
}

class Checker {
public:
    explicit Checker(QWidget* window) : window_(window) {}

    std::vector<LayoutFinding> run() {
        checkTitle();
        walk(window_, {});
        overlaps();
        return findings_;
    }

private:
    // A child of a multi-document frame draws its own title bar, which cuts a caption too
    // long for it with "…": the caption must fit beside the title bar's buttons.
    void checkTitle() {
        auto* form = qobject_cast<Form*>(window_);
        QMdiSubWindow* sub = form ? form->subWindow() : nullptr;
        // A maximised child shows its caption in its frame's title bar.
        if (!sub || !sub->mdiArea() || sub->windowTitle().isEmpty() || sub->isMaximized()) return;
        const int room = captionRoom(sub);
        // The font the child window elides its caption in.
        const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
        const int need = fm.horizontalAdvance(sub->windowTitle());
        if (room > 0 && need > room)
            add(QStringLiteral("title bar"), "caption " + quoted(sub->windowTitle()) + " needs " + px(need) +
                                                 ", the title bar shows " + px(room) + " beside its buttons");
    }

    void add(const QString& control, std::string problem) {
        findings_.push_back({control.toStdString(), std::move(problem)});
    }

    QRect inWindow(const QWidget* w, const QRect& r) const {
        return QRect(w->mapTo(window_, r.topLeft()), r.size());
    }

    void walk(QWidget* parent, std::vector<std::pair<QStackedWidget*, QWidget*>> pages) {
        for (QObject* object : parent->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (!w || w->isWindow() || w->isHidden()) continue;
            if (qobject_cast<QMdiSubWindow*>(w)) continue;
            auto* stack = qobject_cast<QStackedWidget*>(parent);
            auto here = pages;
            if (stack) here.emplace_back(stack, w);
            checkControl(w, here);
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                checkTabs(tabs);
                // The pages of the tabs not in front are hidden but are checked as well.
                for (int i = 0; i < tabs->count(); ++i) {
                    auto tabPages = here;
                    auto* page = tabs->widget(i);
                    if (auto* s = qobject_cast<QStackedWidget*>(page->parentWidget())) tabPages.emplace_back(s, page);
                    walk(page, tabPages);
                }
                continue;
            }
            if (auto* s = qobject_cast<QStackedWidget*>(w)) {
                for (int i = 0; i < s->count(); ++i) {
                    auto stackPages = here;
                    stackPages.emplace_back(s, s->widget(i));
                    walk(s->widget(i), stackPages);
                }
                continue;
            }
            if (auto* picture = qobject_cast<PictureBox*>(w)) checkPicture(picture, here);
            if (!isLeaf(w)) walk(w, here);
        }
    }

    // A picture box is drawn by its owner: the titles it places on it are labels of
    // their own, its drawn texts are recorded; both must read whole inside the picture.
    void checkPicture(PictureBox* picture, const std::vector<std::pair<QStackedWidget*, QWidget*>>& pages) {
        for (QObject* object : picture->children())
            if (auto* label = qobject_cast<QLabel*>(object); label && !label->isHidden())
                checkControl(label, pages);
        const QRectF room(QPointF(0, 0), QSizeF(picture->size()));
        for (const PictureBox::Primitive& p : picture->primitives()) {
            if (p.kind != PictureBox::Primitive::Kind::Text || p.text.empty()) continue;
            const auto at = [](double u, double left, double span, int pixels) {
                return span == 0 ? u : (u - left) * pixels / span;
            };
            const QPointF corner(at(p.x1, p.scaleLeft, p.scaleWidth, picture->width()),
                                 at(p.y1, p.scaleTop, p.scaleHeight, picture->height()));
            // A text whose place lies off the picture is scrolled out of view, not cut.
            if (!room.contains(corner)) continue;
            const QFont font = p.fontName.empty() ? japaneseFont(p.fontSize, false, p.fontBold)
                                                  : designFont(p.fontName, p.fontSize, p.fontBold);
            const QFontMetricsF fm(font);
            QString text = QString::fromStdString(p.text);
            // Trailing blanks show nothing.
            while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
            const QRectF drawn(corner, QSizeF(fm.horizontalAdvance(text), fm.ascent() + fm.descent()));
            if (drawn.right() > room.right() + 1 || drawn.bottom() > room.bottom() + 1)
                add(nameOf(picture), "drawn text " + quoted(text) + " runs past the picture (" +
                                         px(qCeil(drawn.right())) + " of " + px(picture->width()) + " across, " +
                                         px(qCeil(drawn.bottom())) + " of " + px(picture->height()) + " down)");
        }
    }

    // Named controls must lie inside their container and their window.
    // `local`: the part of the control that must show (a label's text; else all of it).
    void checkPlace(QWidget* w, QRect local = {}) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) return;
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QStackedWidget*>(parent)) return;  // tab pages are placed by their tabs
        if (local.isNull()) local = w->rect();
        const QRect r = local.translated(w->pos());
        // A page of tabs not in front has its size only once shown: it takes the front page's.
        QSize room = parent ? parent->size() : QSize();
        if (parent && qobject_cast<QStackedWidget*>(parent->parentWidget())) room = parent->parentWidget()->size();
        if (parent && parent != window_ && !QRect(QPoint(0, 0), room).contains(r)) {
            add(nameOf(w), "lies outside its frame " + nameOf(parent).toStdString() + " (" + px(r.right() + 1) + " of " +
                               px(room.width()) + " across, " + px(r.bottom() + 1) + " of " +
                               px(room.height()) + " down)");
            return;
        }
        QRect inside = inWindow(w, local);
        if (parent && qobject_cast<QStackedWidget*>(parent->parentWidget()))
            inside = QRect(parent->parentWidget()->mapTo(window_, r.topLeft()), r.size());
        if (!window_->rect().contains(inside))
            add(nameOf(w), "lies outside the window (" + px(inside.right() + 1) + " of " + px(window_->width()) +
                               " across, " + px(inside.bottom() + 1) + " of " + px(window_->height()) + " down)");
    }

    void checkControl(QWidget* w, const std::vector<std::pair<QStackedWidget*, QWidget*>>& pages) {
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QToolBar*>(w) || qobject_cast<QStatusBar*>(w)) return;
        if (!qobject_cast<QLabel*>(w)) checkPlace(w);
        if (auto* panel = qobject_cast<Panel*>(w)) {
            if (panel->captionLabel() && !panel->captionLabel()->isHidden())
                checkLabel(panel->captionLabel(), nameOf(panel) + QStringLiteral(" caption"), pages);
            return;
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            checkLabel(label, nameOf(label), pages);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            checkPushButton(button, pages);
        } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            checkOption(static_cast<QAbstractButton*>(w), pages);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            checkGroupBox(box, pages);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            checkCombo(combo);
            ink(w, w->rect().adjusted(2, 2, -2, -2), pages);
        } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            checkHeaders(grid);
            checkColumns(grid);
            ink(w, w->rect().adjusted(2, 2, -2, -2), pages);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            checkShownBox(edit);
            ink(w, w->rect().adjusted(2, 2, -2, -2), pages);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            checkListBox(list);
            ink(w, w->rect().adjusted(2, 2, -2, -2), pages);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            checkOneLineBox(plain);
            ink(w, w->rect().adjusted(2, 2, -2, -2), pages);
        } else if (isLeaf(w) && !qobject_cast<QTabBar*>(w)) {
            // Boxes: their text lies inside their border, which may touch a neighbour's.
            ink(w, w->rect().adjusted(2, 2, -2, -2), pages);
        }
    }

    // A box the surveyor cannot scroll by typing (display only, or disabled) shows its
    // whole text: a file name cut to "eewalkData.dat" reads as another file.
    void checkShownBox(QLineEdit* edit) {
        if (edit->isEnabled() && !edit->isReadOnly()) return;
        const QString text = edit->displayText();
        if (text.trimmed().isEmpty() || edit->echoMode() != QLineEdit::Normal) return;
        // A folder's path is as long as the machine makes it: its box shows where it starts.
        // A summary that ends in "・・・" says itself that more follows.
        if (text.startsWith(QLatin1Char('/')) || text.endsWith(QStringLiteral("・・・")) ||
            text.endsWith(QChar(0x2026)))
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        room = room.marginsRemoved(margins);
        // The line edit keeps two pixels each side free of text.
        const int width = room.width() - 4;
        const QFontMetrics fm(edit->font());
        QString shown = text;
        while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
        const int need = fm.horizontalAdvance(shown);
        if (need > width)
            add(nameOf(edit), "shows only part of " + quoted(text) + ": it needs " + px(need) + ", the box holds " +
                                  px(width));
        else if (fm.height() > room.height() + 1)
            add(nameOf(edit), quoted(text) + " needs " + px(fm.height()) + " of height, the box holds " +
                                  px(room.height()));
    }

    // A list box shows its lines whole: a list box of the design has no horizontal scroll
    // bar, so a line wider than the box is read cut. The lists that scroll sideways by
    // design are named in listsThatScroll.
    void checkListBox(QListWidget* list) {
        if (!list->isVisible() || list->count() == 0) return;
        if (listsThatScroll().count(nameOf(window_) + QLatin1Char('/') + nameOf(list))) return;
        const QFontMetrics fm(list->font());
        int widestLine = 0;
        QString longest;
        for (int i = 0; i < list->count(); ++i) {
            QString text = list->item(i)->text();
            while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
            const int need = fm.horizontalAdvance(text);
            if (need > widestLine) {
                widestLine = need;
                longest = text;
            }
        }
        // The item's own margin, each side, as the style draws it.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int room = list->viewport()->width() - 2 * margin;
        if (widestLine > room)
            add(nameOf(list), "shows only part of its line " + quoted(longest) + ": it needs " + px(widestLine) +
                                  ", the box holds " + px(room));
    }

    // A multi-line box one line high holds its line whole (ui::makeMultiLineTextBox gives
    // such a box no scroll bar to squeeze it).
    void checkOneLineBox(QPlainTextEdit* box) {
        const QString text = box->toPlainText();
        if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n'))) return;
        const QFontMetrics fm(box->font());
        if (box->viewport()->height() >= 2 * fm.height()) return;  // a box of lines wraps and scrolls
        const int room = box->viewport()->height() - 2 * static_cast<int>(box->document()->documentMargin());
        if (fm.height() > room + 1)
            add(nameOf(box), quoted(text) + " needs " + px(fm.height()) + " of height, the box shows " + px(room));
    }

    void ink(QWidget* w, const QRect& local, const std::vector<std::pair<QStackedWidget*, QWidget*>>& pages,
             const QString& name = {}) {
        if (local.isEmpty()) return;
        inked_.push_back({w, name.isEmpty() ? nameOf(w) : name, inWindow(w, local), pages});
    }

    void checkLabel(QLabel* label, const QString& name, const std::vector<std::pair<QStackedWidget*, QWidget*>>& pages) {
        const QString text = plainText(label);
        if (text.trimmed().isEmpty() || !label->pixmap().isNull()) return;
        const LabelLayout layout = layoutLabel(label, label->font(), text);
        if (layout.boxLines > 1 && label->wordWrap()) {
            if (layout.textHeight > layout.boxHeight)
                add(name, quoted(text) + " wraps to " + std::to_string(layout.lines) + " lines, its box holds " +
                              std::to_string(layout.boxLines));
            if (!layout.brokenPhrase.isEmpty())
                add(name, "phrase " + quoted(layout.brokenPhrase) + " breaks across two lines in " + quoted(text) +
                              " (its box is " + px(layout.boxWidth) + " wide)");
        } else if (layout.lines > 1 || layout.oneLineWidth > layout.boxWidth) {
            add(name, quoted(text) + " needs " + px(layout.oneLineWidth) + " on one line, its box is " +
                          px(layout.boxWidth));
        } else if (layout.textHeight > layout.boxHeight + 1) {
            add(name, quoted(text) + " needs " + px(layout.textHeight) + " of height, its box is " +
                          px(layout.boxHeight));
        }
        const int margin = label->margin();
        QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        if (label->indent() > 0) box.adjust(label->indent(), 0, 0, 0);
        const QSize need(std::min(layout.lines > 1 ? layout.boxWidth : layout.oneLineWidth, box.width()),
                         std::min(layout.textHeight, box.height()));
        const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), need, box);
        if (label->objectName() == name) checkPlace(label, drawn);  // a label's box may run past; its text may not
        ink(label, drawn.intersected(label->rect()), pages, name);
    }

    void checkPushButton(QPushButton* button, const std::vector<std::pair<QStackedWidget*, QWidget*>>& pages) {
        const QString text = button->text();
        if (text.isEmpty()) return;  // a swatch or an icon: no text to cover
        ink(button, button->rect(), pages);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics fm(button->font());
        QString shown = text;
        shown.remove(QLatin1Char('&'));
        int width = widest(fm, shown);
        if (!button->icon().isNull()) width += button->iconSize().width() + 4;
        const int height = lineCount(shown) * fm.lineSpacing() - fm.leading();
        if (width > contents.width())
            add(nameOf(button), quoted(text) + " needs " + px(width) + ", the button holds " + px(contents.width()));
        else if (height > contents.height() + 2)
            add(nameOf(button), quoted(text) + " needs " + px(height) + " of height, the button holds " +
                                    px(contents.height()));
    }

    void checkOption(QAbstractButton* button, const std::vector<std::pair<QStackedWidget*, QWidget*>>& pages) {
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        const QFontMetrics fm(button->font());
        QString shown = button->text();
        shown.remove(QLatin1Char('&'));
        const int width = shown.isEmpty() ? 0 : widest(fm, shown);
        const int height = lineCount(shown) * fm.lineSpacing() - fm.leading();
        if (width > contents.width())
            add(nameOf(button), quoted(shown) + " needs " + px(width) + " beside its mark, the control holds " +
                                    px(contents.width()));
        else if (!shown.isEmpty() && height > button->height() + 1)
            add(nameOf(button), quoted(shown) + " needs " + px(height) + " of height, the control is " +
                                    px(button->height()));
        const int right = std::min(button->width(), contents.left() + width + 1);
        ink(button, QRect(0, 0, right, button->height()), pages);
    }

    void checkGroupBox(QGroupBox* box, const std::vector<std::pair<QStackedWidget*, QWidget*>>& pages) {
        if (box->title().isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        if (!box->rect().contains(label))
            add(nameOf(box), "title " + quoted(box->title()) + " needs " + px(label.right() + 1) + ", the frame is " +
                                 px(box->width()));
        // Leading blanks of a title leave a gap in the border where a control may sit.
        const QString title = box->title();
        const QFontMetrics fm(box->font());
        int lead = 0;
        for (qsizetype i = 0; i < title.size() && title.at(i).isSpace(); ++i) lead += fm.horizontalAdvance(title.at(i));
        ink(box, label.adjusted(lead, 0, 0, 0).intersected(box->rect()), pages, nameOf(box) + QStringLiteral(" title"));
    }

    // A combo box shows the chosen item in its field: every item it offers, and the text it
    // stands with before a choice, must fit there, or the chosen value reads cut ("mmH").
    void checkCombo(QComboBox* combo) {
        QString widest = combo->placeholderText();
        const int need = keepsTitleAfterChoice(combo) ? QFontMetrics(combo->font()).horizontalAdvance(widest)
                                                      : comboTextNeed(combo, &widest);
        const int room = comboTextRoom(combo);
        if (need > room)
            add(nameOf(combo), "item " + quoted(widest) + " needs " + px(need) + ", the box shows " + px(room));
    }

    void checkTabs(QTabWidget* tabs) {
        QTabBar* bar = tabs->tabBar();
        const int need = bar->sizeHint().width();
        if (need > tabs->width())
            add(nameOf(tabs), "the tabs need " + px(need) + ", the control is " + px(tabs->width()));
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            const int width = widest(fm, bar->tabText(i));
            if (width > bar->tabRect(i).width())
                add(nameOf(tabs) + QStringLiteral(" tab %1").arg(i), quoted(bar->tabText(i)) + " needs " + px(width) +
                                                                         ", the tab is " + px(bar->tabRect(i).width()));
        }
    }

    // A grid of a few columns shows each of them at the window's size: a column that lies
    // mostly past the grid's edge is found only by scrolling. A grid of many columns is a
    // sheet meant to scroll across.
    void checkColumns(QTableWidget* grid) {
        constexpr int kFewColumns = 8;
        if (grid->columnCount() == 0 || grid->columnCount() > kFewColumns) return;
        QHeaderView* header = grid->horizontalHeader();
        const int room = grid->viewport()->width();
        int left = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            const int width = header->sectionSize(c);
            if (left + width / 2 > room) {
                add(nameOf(grid) + QStringLiteral(" column %1").arg(c + 1),
                    "lies past the grid's edge: it starts at " + px(left) + ", the grid shows " + px(room) +
                        " without scrolling");
                return;
            }
            left += width;
        }
    }

    void checkHeaders(QTableWidget* grid) {
        QHeaderView* header = grid->horizontalHeader();
        if (header->isHidden()) return;
        const QFontMetrics fm(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            const QTableWidgetItem* item = grid->horizontalHeaderItem(c);
            if (!item || item->text().isEmpty()) continue;
            const QString text = item->text();
            const int width = widest(fm, text) + 2 * margin;
            const int height = lineCount(text) * fm.lineSpacing() - fm.leading();
            const QString name = nameOf(grid) + QStringLiteral(" column %1").arg(c + 1);
            if (width > header->sectionSize(c))
                add(name, "header " + quoted(text) + " needs " + px(width) + ", the column is " +
                              px(header->sectionSize(c)));
            else if (height > header->height())
                add(name, "header " + quoted(text) + " needs " + px(height) + " of height, the header is " +
                              px(header->height()));
        }
    }

    static bool samePage(const Inked& a, const Inked& b) {
        for (const auto& [stackA, pageA] : a.pages)
            for (const auto& [stackB, pageB] : b.pages)
                if (stackA == stackB && pageA != pageB) return false;
        return true;
    }

    void overlaps() {
        for (size_t i = 0; i < inked_.size(); ++i) {
            for (size_t j = i + 1; j < inked_.size(); ++j) {
                const Inked& a = inked_[i];
                const Inked& b = inked_[j];
                if (a.control->isAncestorOf(b.control) || b.control->isAncestorOf(a.control)) continue;
                if (a.control == b.control || !samePage(a, b)) continue;
                const QRect both = a.rect.intersected(b.rect);
                // Controls sharing a border line hide no text.
                if (both.width() < 2 || both.height() < 2) continue;
                add(a.name, "is drawn over " + b.name.toStdString() + " (" + std::to_string(both.width()) + "×" +
                                std::to_string(both.height()) + " px)");
            }
        }
    }

    QWidget* window_;
    std::vector<LayoutFinding> findings_;
    std::vector<Inked> inked_;
};

}  // namespace

std::vector<LayoutFinding> checkLayout(QWidget* window) { return Checker(window).run(); }

std::string describeFindings(const std::string& window, const std::vector<LayoutFinding>& findings) {
    std::ostringstream out;
    for (const auto& f : findings) out << window << ": " << f.control << ": " << f.problem << "\n";
    return out.str();
}

WindowHost::~WindowHost() {
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it)
        if (*it) delete it->data();
}

Form* WindowHost::show(Form* form) {
    own(form);
    form->showModeless();
    return form;
}

Form* WindowHost::showChild(MdiFrame* frame, Form* form) {
    frame->showChild(form);
    return form;
}

MdiFrame* WindowHost::frame() {
    if (!frame_) {
        frame_ = own(new MdiFrame());
        // Where every program places its frame before maximising it.
        frame_->Move(4100, 2300, 7200, 3400);
        frame_->setCaption("Zorvatrine");
        frame_->setWindowState(frame_->windowState() | Qt::WindowMaximized);
        frame_->showFrame();
    }
    return frame_;
}

std::string entryName(const ::testing::TestParamInfo<WindowEntry>& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

bool onRealDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

namespace {

// What a reviewer sees of a window: a child with its frame's title bar, a top-level window
// as it is drawn inside its borders.
void savePicture(const std::string& name, QWidget* window) {
    const QByteArray folder = qgetenv("ZV_GALLERY_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QWidget* shown = window;
    if (auto* form = qobject_cast<Form*>(window)) shown = form->container();
    const QString file = QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromStdString(name) + ".png";
    // A window in several catalogues keeps its first picture: the programs' catalogues
    // run first and show it as the surveyor meets it.
    if (QFile::exists(file)) return;
    // On a real display the picture is taken from the screen: the window manager's frame
    // and title bar, where it placed the window.
    QPixmap picture = shown->grab();
    if (onRealDisplay() && shown->window()->screen()) {
        const QRect outer = shown->isWindow() ? shown->frameGeometry()
                                              : QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size());
        picture = shown->window()->screen()->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height());
    }
    if (!picture.save(file)) ADD_FAILURE() << "cannot save " << file.toStdString();
    // The caption and the size in twips, for the index page.
    QFile about(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromStdString(name) + ".txt");
    if (about.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const Twips t = twipsOf(window);
        about.write((shown->windowTitle() + QStringLiteral("\n%1 × %2 twips\n").arg(t.width).arg(t.height)).toUtf8());
    }
}

}  // namespace


namespace {

std::string rectText(const QRect& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) + "×" +
           std::to_string(r.height());
}

// Waits until the window system shows the window with its frame, and the frame keeper
// has given the window its outer size.
void settle(QWidget* window) {
    QWidget* top = window->window();
    if (!QTest::qWaitForWindowExposed(top, 3000)) return;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3000 && top->windowHandle() && top->windowHandle()->frameMargins().isNull() &&
           !(top->windowFlags() & Qt::FramelessWindowHint))
        QTest::qWait(10);
    // The frame keeper moves the window's frame to its place once it sees the frame.
    while (waited.elapsed() < 4500 && top->property("zvOuterPos").isValid()) QTest::qWait(10);
    // The window system answers a move a moment later.
    const QRect room = top->screen() ? top->screen()->availableGeometry() : QRect();
    QElapsedTimer moved;
    moved.start();
    while (moved.elapsed() < 500 && room.isValid() && !room.contains(top->frameGeometry().topLeft())) QTest::qWait(10);
    // What the window system has told by now, handled: a round trip to the server, not a
    // pause, so that a window placed at once costs nothing more.
    QGuiApplication::sync();
    QCoreApplication::processEvents();
}

}  // namespace

std::vector<LayoutFinding> checkPlacement(QWidget* window) {
    std::vector<LayoutFinding> findings;
    QWidget* top = window->window();
    const QRect outer = top->frameGeometry();
    if (QScreen* screen = top->screen()) {
        const QRect room = screen->availableGeometry();
        if (outer.top() < room.top() || outer.left() < room.left())
            findings.push_back({"title bar", "lies off the screen: the window is at " + rectText(outer) +
                                                 ", the screen's room " + rectText(room)});
        else if (!room.contains(outer))
            findings.push_back({"window", "reaches past the screen: the window is at " + rectText(outer) +
                                              ", the screen's room " + rectText(room)});
    }
    auto* form = qobject_cast<Form*>(window);
    if (QMdiSubWindow* sub = form ? form->subWindow() : nullptr) {
        if (form->isWindow())
            findings.push_back({"window", "floats outside its frame's child window \"" +
                                              sub->windowTitle().toStdString() + "\""});
        if (QMdiArea* area = sub->mdiArea()) {
            const QRect client = area->viewport()->rect();
            if (sub->geometry().top() < 0 || sub->geometry().left() < 0)
                findings.push_back({"title bar", "lies outside the frame's client area: the child is at " +
                                                     rectText(sub->geometry()) + ", the client area " + rectText(client)});
            else if (!client.contains(sub->geometry()))
                findings.push_back({"window", "reaches past the frame's client area: the child is at " +
                                                  rectText(sub->geometry()) + ", the client area " + rectText(client)});
        }
    }
    // A window with a fixed border is neither minimised nor maximised: its frame, the
    // frame's child window or its own, shows no such button.
    if (window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) {
        QWidget* shown = form ? form->container() : top;
        const Qt::WindowFlags flags = shown->windowFlags();
        // A child window of a frame shows both buttons unless its buttons are chosen.
        const bool chosen = !qobject_cast<QMdiSubWindow*>(shown) || (flags & Qt::CustomizeWindowHint);
        if (!chosen || (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)))
            findings.push_back({"title bar", "shows a minimise or maximise button on a window with a fixed border"});
    }
    // A dialog of its own (a window with a fixed border, not a frame's child) shows its
    // caption whole in the window manager's title bar. Openbox (its Clearlooks theme, the
    // title in sans 8 points bold) centres the caption on the whole frame, beside the icon
    // on the left and the three buttons on the right, 56 px kept free on either side: a
    // caption wider than the frame less 112 px is cut in its middle ("COM… を開く").
    const bool ownWindow = !(form && form->subWindow()) || window->isWindow();
    if (ownWindow && (window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) && !top->windowTitle().isEmpty() &&
        !(top->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        QFont titleFont(QStringLiteral("Sans"));
        titleFont.setPointSizeF(8);
        titleFont.setBold(true);
        const int need = QFontMetrics(titleFont).horizontalAdvance(top->windowTitle());
        const int room = outer.width() - 2 * 56;
        if (need > room)
            findings.push_back({"title bar", "caption " + quoted(top->windowTitle()) + " needs " + px(need) +
                                                 ", the window manager's title bar shows " + px(room) +
                                                 " between its icon and buttons"});
    }
    // No frame keeps a child window that lost its form to a floating window.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* frame = qobject_cast<MdiFrame*>(w);
        if (!frame || !frame->isVisible()) continue;
        for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList())
            if (sub->isVisible() && (!sub->widget() || sub->widget()->isWindow()))
                findings.push_back({"frame " + frame->windowTitle().toStdString(),
                                    "holds an empty child window \"" + sub->windowTitle().toStdString() + "\""});
    }
    return findings;
}

namespace {

// The window that carries the title bar: a form's frame child window, else the window.
QWidget* titledWindow(QWidget* window) {
    if (auto* form = qobject_cast<Form*>(window)) return form->container();
    return window;
}

std::string sizeText(const QSize& s) { return std::to_string(s.width()) + "×" + std::to_string(s.height()); }

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// What the window manager is asked to do with a state: take it away, add it, or toggle it
// (as its own key for full screen does).
enum StateAction { Remove = 0, Add = 1, Toggle = 2 };

// Asks the window manager, as its keys and a pager ask it, to add, remove or toggle states
// of the window (_NET_WM_STATE); false where the display is not X's.
bool askWindowManager(QWidget* window, int action, const char* state, const char* second = nullptr) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = atomNamed(c, "_NET_WM_STATE");
    message.data.data32[0] = static_cast<uint32_t>(action);
    message.data.data32[1] = atomNamed(c, state);
    message.data.data32[2] = second ? atomNamed(c, second) : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    message.data.data32[3] = 2;  // asked as by a pager: the user's own request
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    return true;
}

// Asks the window manager, as a pager asks it, to give the window a new size at its place
// (_NET_MOVERESIZE_WINDOW, width and height only).
void askWindowManagerToResize(QWidget* window, const QSize& size) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = atomNamed(c, "_NET_MOVERESIZE_WINDOW");
    // Gravity of the window's own, width and height given, asked by a pager (source 2).
    message.data.data32[0] = (1u << 10) | (1u << 11) | (2u << 12);
    message.data.data32[3] = static_cast<uint32_t>(size.width());
    message.data.data32[4] = static_cast<uint32_t>(size.height());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

// The screen the suite must fit: a surveyor's small laptop.
constexpr int SmallScreenWidth = 1280, SmallScreenHeight = 800;

}  // namespace

std::vector<LayoutFinding> checkFixedSize(QWidget* window) {
    std::vector<LayoutFinding> findings;
    QWidget* shown = titledWindow(window);
    if (!hasFixedBorder(shown) && !hasFixedBorder(window)) return findings;
    if (shown->minimumSize() != shown->maximumSize())
        findings.push_back({"window", "has a fixed border but can change its size: at least " +
                                          sizeText(shown->minimumSize()) + ", at most " +
                                          sizeText(shown->maximumSize())});
    return findings;
}

std::optional<std::vector<LayoutFinding>> checkWindowManagerActions(QWidget* window) {
    QWidget* shown = titledWindow(window);
    // A frame's child window is the frame's own; only a window of the desktop has a window
    // manager to ask.
    if (!onRealDisplay()) return std::nullopt;
    // A message box is a fixed window too: its size is its text's.
    const bool fixed = hasFixedBorder(shown) || qobject_cast<QMessageBox*>(shown);
    if (!shown->isWindow() || !fixed) return std::vector<LayoutFinding>{};
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (xprop.isEmpty()) return std::nullopt;
    auto ask = [&xprop](const QStringList& args) {
        QProcess p;
        p.start(xprop, args);
        if (!p.waitForFinished(5000)) return QString();
        return QString::fromLatin1(p.readAllStandardOutput());
    };
    if (!ask({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}).contains(QLatin1String("window id")))
        return std::nullopt;
    const QString id = QString::number(shown->winId());
    static const char* const forbidden[] = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                            "_NET_WM_ACTION_RESIZE"};
    // The window manager answers a change of the size hints in its own time: what it still
    // allows after a second is what the surveyor is offered.
    QStringList allowed;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QApplication::processEvents();
        const QString answer = ask({QStringLiteral("-id"), id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
        const qsizetype eq = answer.indexOf(QLatin1Char('='));
        allowed = eq < 0 ? QStringList() : answer.mid(eq + 1).simplified().split(QStringLiteral(", "));
        bool any = false;
        for (const char* action : forbidden) any = any || allowed.contains(QLatin1String(action));
        if (eq >= 0 && !any) break;
        if (clock.elapsed() > 1000) break;
        QThread::msleep(50);
    }
    if (allowed.isEmpty()) return std::nullopt;  // the window manager names no actions
    std::vector<LayoutFinding> findings;
    for (const char* action : forbidden)
        if (allowed.contains(QLatin1String(action)))
            findings.push_back({"window", std::string("has a fixed border but the window manager allows ") + action});
    // Openbox offers full screen to every dialog, whatever its size hints: what counts is
    // that the window does not stay so. It is asked as its key asks it, through the window
    // manager, and must be back at its size within a moment.
    if (allowed.contains(QLatin1String("_NET_WM_ACTION_FULLSCREEN")) && shown->windowHandle()) {
        QWindow* handle = shown->windowHandle();
        // The size the window stands at once the window manager has framed it (the inside
        // is set for the real frame a moment after the frame is there).
        QElapsedTimer framed;
        framed.start();
        while (framed.elapsed() < 2000 && handle->frameMargins().isNull()) QTest::qWait(20);
        QSize before = shown->size();
        for (int still = 0; still < 5 && framed.elapsed() < 3000;) {
            QTest::qWait(20);
            still = shown->size() == before ? still + 1 : 0;
            before = shown->size();
        }
        handle->setWindowStates(Qt::WindowFullScreen);
        // The window manager's word: the window is in its full-screen state (at the
        // screen's corner without a title bar, whatever size its hints hold it at).
        const auto full = [&] {
            return ask({QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")})
                .contains(QLatin1String("_NET_WM_STATE_FULLSCREEN"));
        };
        QElapsedTimer waited;
        waited.start();
        // Once the window manager has answered, the window has its moment to go back.
        while (waited.elapsed() < 1000 && !full()) QTest::qWait(20);
        QElapsedTimer back;
        back.start();
        while (back.elapsed() < 1500 && full()) QTest::qWait(20);
        if (full())
            findings.push_back({"window", "has a fixed border but stays full screen when the window manager makes it so (" +
                                              sizeText(shown->size()) + ", shown " + sizeText(before) + ")"});
        if (full() || (handle->windowStates() & Qt::WindowFullScreen)) {
            shown->setWindowState(shown->windowState() & ~Qt::WindowFullScreen);
            handle->setWindowStates(handle->windowStates() & ~Qt::WindowFullScreen);
            QTest::qWait(200);
        }
        // The surveyor's sequence through the window manager itself (a maximise asked,
        // taken back, then full screen): the window ends where it was, title bar and all,
        // not at the screen's corner with its title bar above the screen.
        // The window's own place (inside its frame), whose margins go stale for a moment
        // while the window manager takes its decorations away and gives them back.
        // It is read once the window is back from the full-screen request above, its title
        // bar on the screen: a loaded machine delivers the window manager's move a moment
        // after the state.
        QElapsedTimer steady;
        steady.start();
        const auto titleBarShown = [&] {
            return !shown->screen() || shown->geometry().top() >= shown->screen()->geometry().top() + 8;
        };
        while (steady.elapsed() < 2000 && (full() || !titleBarShown() || shown->size() != before)) QTest::qWait(20);
        if (findings.empty() && shown->size() != before)
            findings.push_back({"window", "has a fixed border but changes its size when taken out of full screen: " +
                                              sizeText(shown->size()) + ", shown " + sizeText(before)});
        const QPoint place = shown->geometry().topLeft();
        // Where the window is once the window manager's requests are through: its own size at
        // its own place, nothing else; it is given two seconds to get back there.
        const auto settledAt = [&](const std::string& after) {
            QElapsedTimer settled;
            settled.start();
            while (settled.elapsed() < 300 && !full()) QTest::qWait(20);
            // It must stand there for half a second running: the window manager gives the
            // frame back a moment after the state, and a band grown then comes late.
            const auto off = [&] { return full() || shown->geometry().topLeft() != place || shown->size() != before; };
            QElapsedTimer standing;
            standing.start();
            while (settled.elapsed() < 3000) {
                if (off())
                    standing.restart();
                else if (standing.elapsed() >= 500)
                    break;
                QTest::qWait(20);
            }
            const QRect at = shown->geometry();
            if (full() || at.topLeft() != place || at.size() != before)
                findings.push_back({"window", std::string("has a fixed border but ") +
                                                  (full() ? "stays full screen"
                                                   : at.size() != before ? "does not keep its size"
                                                                         : "does not go back to its place") +
                                                  " after " + after + ": at (" + std::to_string(at.x()) + "," +
                                                  std::to_string(at.y()) + ") " + sizeText(at.size()) + ", shown at (" +
                                                  std::to_string(place.x()) + "," + std::to_string(place.y()) + ") " +
                                                  sizeText(before)});
            if (full()) askWindowManager(shown, Remove, "_NET_WM_STATE_FULLSCREEN");
        };
        // The surveyor's sequence after the full-screen request above: a maximise asked and
        // taken back, full screen asked again and taken back, then a resize, so that what one
        // request leaves behind (a band the size of the title bar, a place moved by the
        // frame) the next shows.
        const auto sequence = [&] {
            if (!askWindowManager(shown, Add, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ")) return;
            QTest::qWait(300);
            askWindowManager(shown, Remove, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
            QTest::qWait(300);
            askWindowManager(shown, Add, "_NET_WM_STATE_FULLSCREEN");
            settledAt("a maximise request, its removal and a full-screen request");
            if (!findings.empty()) return;
            askWindowManager(shown, Remove, "_NET_WM_STATE_FULLSCREEN");
            settledAt("a second full-screen request and its removal");
            if (!findings.empty()) return;
            // The window manager's full-screen key pressed twice, a moment apart: the window
            // goes full screen, is given back, and is made full screen and given back again.
            askWindowManager(shown, Toggle, "_NET_WM_STATE_FULLSCREEN");
            QTest::qWait(200);
            askWindowManager(shown, Toggle, "_NET_WM_STATE_FULLSCREEN");
            settledAt("the full-screen key pressed twice");
            if (!findings.empty()) return;
            // A resize asked of the window manager, as a pager or a key of its own asks it.
            askWindowManagerToResize(shown, before + QSize(60, 40));
            settledAt("a resize request");
        };
        if (findings.empty()) sequence();
    }
    return findings;
}

namespace {

// The focus lies on a tab stop, or inside one (a grid's cell editor, a combo box's line).
bool typesInto(const QWidget* form, const QWidget* focus) {
    for (const QWidget* w = focus; w && w != form; w = w->parentWidget())
        if (isTabStop(form, w)) return true;
    return false;
}

}  // namespace

std::vector<LayoutFinding> checkOpeningFocus(QWidget* window) {
    std::vector<LayoutFinding> findings;
    auto* form = qobject_cast<Form*>(window);
    if (!form || !form->isVisible() || form->testAttribute(Qt::WA_ShowWithoutActivating)) return findings;
    QWidget* first = firstTabStop(form);
    if (!first) return findings;
    // The keys go somewhere they are taken: a tab stop of the window, or of the window the
    // catalogue's steps went on to (a point list where points were picked).
    const auto typing = [form] {
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* active = QApplication::activeWindow();
        // A window the window system has not activated (yet), or a child of a frame that is
        // not active: the focus the window holds is the one it gets when activated.
        if (!active || !focus || (form->subWindow() && form->window() != active))
            return form->focusWidget() && typesInto(form, form->focusWidget());
        if (form->isAncestorOf(focus)) return typesInto(form, focus);
        for (const QWidget* w = focus; w && !w->isWindow(); w = w->parentWidget())
            if (isTabStop(focus->window(), w)) return true;
        return false;
    };
    // The window system activates a window a moment after it is shown, as by the time the
    // surveyor's first key arrives; once the window is the active one (the window system
    // gives it its focus in the same step), nothing more is on its way and the answer
    // stands.
    const auto activated = [form] { return QApplication::activeWindow() == form->window(); };
    QCoreApplication::processEvents();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000 && !typing() && !activated()) QTest::qWait(10);
    if (typing()) return findings;
    const QWidget* focus = QApplication::focusWidget();
    if (!QApplication::activeWindow())
        findings.push_back({"window", "opens with no window active: the first key goes nowhere (its first field is " +
                                          nameOf(first).toStdString() + ")"});
    else if (!focus)
        findings.push_back({"window", "opens without the keyboard focus (its first field is " +
                                          nameOf(first).toStdString() + ")"});
    else
        findings.push_back({nameOf(focus).toStdString(), "has the opening focus but takes no typing (its first field is " +
                                                             nameOf(first).toStdString() + ")"});
    return findings;
}

std::vector<LayoutFinding> checkListKeys(QWidget* window) {
    std::vector<LayoutFinding> findings;
    for (const QListWidget* list : window->findChildren<QListWidget*>())
        if (!clicksFromTheKeyboard(list))
            findings.push_back({nameOf(list).toStdString(), "is a list whose Click the keyboard cannot reach"});
    return findings;
}

std::vector<LayoutFinding> checkSuiteIcon(QWidget* window) {
    std::vector<LayoutFinding> findings;
    QWidget* shown = titledWindow(window);
    // The picture compared, not the object: a copy of the suite's icon is the suite's icon.
    const QImage want = suiteIcon().pixmap(16).toImage();
    const QIcon icon = shown->windowIcon();
    if (icon.isNull() || icon.pixmap(16).toImage() != want)
        findings.push_back({"title bar", icon.isNull() ? "shows no icon (the suite's icon is missing)"
                                                       : "shows an icon other than the suite's"});
    return findings;
}

std::vector<LayoutFinding> checkSmallScreen(QWidget* window) {
    std::vector<LayoutFinding> findings;
    QWidget* shown = titledWindow(window);
    const QRect screen(0, 0, SmallScreenWidth, SmallScreenHeight);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(shown)) {
        QMdiArea* area = sub->mdiArea();
        QWidget* frame = area ? area->window() : nullptr;
        if (!frame) return findings;
        // The frame maximised on the small screen keeps its menus, bars and borders; its
        // client area is what is left of the screen.
        // A maximised child fills whatever client area its frame has.
        if (sub->isMaximized()) return findings;
        const QSize chrome = frame->frameGeometry().size() - area->viewport()->size();
        const QRect client(QPoint(0, 0), screen.size() - chrome);
        const QRect at = sub->geometry();
        if (at.top() < 0 || at.left() < 0)
            findings.push_back({"title bar", "lies off the frame's client area: the child is at " + rectText(at)});
        else if (!client.contains(at))
            findings.push_back({"window", "reaches past the client area its frame has on a 1280×800 screen: "
                                          "the child is at " + rectText(at) + ", the client area " + rectText(client)});
        return findings;
    }
    QWidget* top = shown->window();
    // A maximised window takes whatever screen it is on.
    if (top->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return findings;
    // Offscreen nothing draws a frame: the window's outer place and size are the ones it
    // was given, title bar and borders included.
    const QRect outer = onRealDisplay() ? top->frameGeometry() : twipsOf(top).pixels();
    // A window the program gave no place is placed by the window manager, which keeps it
    // on whatever screen there is: only its size must fit.
    if (!top->property("zvFrameMargins").isValid()) {
        if (outer.width() > screen.width() || outer.height() > screen.height())
            findings.push_back({"window", "is larger than a 1280×800 screen: " + sizeText(outer.size())});
        return findings;
    }
    if (outer.top() < 0 || outer.left() < 0)
        findings.push_back({"title bar", "lies off the screen: the window is at " + rectText(outer)});
    else if (!screen.contains(outer))
        findings.push_back({"window", "reaches past a 1280×800 screen: the window is at " + rectText(outer)});
    return findings;
}

namespace {

// What the desktop makes of the window: its border, its icon, its place on a small screen.
void appendDesktopChecks(QWidget* window, std::vector<LayoutFinding>& findings) {
    for (auto* check : {checkFixedSize, checkSuiteIcon, checkSmallScreen})
        for (auto& f : check(window)) findings.push_back(std::move(f));
    if (auto offered = checkWindowManagerActions(window))
        for (auto& f : *offered) findings.push_back(std::move(f));
}

}  // namespace

void expectReadsWhole(const WindowEntry& entry) {
    // The font every program of the suite starts with.
    const QFont before = QApplication::font();
    QApplication::setFont(japaneseFont(9));
    {
        WindowHost host;
        QWidget* window = entry.show(host);
        if (!window) {
            ADD_FAILURE() << entry.name << ": the window was not shown";
        } else {
            QApplication::processEvents();
            auto findings = checkLayout(window);
            if (onRealDisplay()) {
                // With a window manager the inside of a window is its outer size less the
                // real frame; check it again once that frame is known, and its place.
                settle(window);
                findings = checkLayout(window);
                for (auto& f : checkPlacement(window)) findings.push_back(std::move(f));
            }
            for (auto& f : checkOpeningFocus(window)) findings.push_back(std::move(f));
            for (auto& f : checkListKeys(window)) findings.push_back(std::move(f));
            appendDesktopChecks(window, findings);
            for (auto& f : checkDesignedBorder(entry.name, window)) findings.push_back(std::move(f));
            EXPECT_TRUE(findings.empty()) << describeFindings(entry.name, findings);
            savePicture(entry.name, window);
        }
    }
    QApplication::processEvents();
    QApplication::setFont(before);
}

}  // namespace zv::ui::testing
