/*
 * Builds the windows' controls from a name, a place in twips and a caption, and measures whether
 * their text fits. The builders share one helper that names, places and shows the widget, and then
 * set what is particular to their kind. Two event filters owned by the application add behaviour:
 * one answers the input method for read-only boxes, the other turns Enter in a list into its
 * click. What the list filter needs to know about a list is kept in properties on that list. The
 * measuring functions feed the two that shrink a font until the text fits.
 */
#include "ui/Controls.h"

#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace zv::ui {

namespace {

// The explicit show() matters for a control added to a window already on screen, since Qt leaves
// such a child hidden. The pointer comes back with its own type, so a builder can go on setting it
// up.
template <class W>
W* made(W* w, std::string_view name, const Twips& at) {
    w->setObjectName(qs(name));
    placeTwips(w, at);
    w->show();
    return w;
}

}  // namespace

// The caption is a child label without a layout, so the panel sizes it by hand. It ignores the
// mouse, so that a click on the words reaches the panel, and it is kept lowest, so that a button
// placed on the panel covers it.
Panel::Panel(QWidget* parent) : QFrame(parent), caption_(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->hide();
    caption_->lower();
}

void Panel::setCaption(std::string_view caption) {
    caption_->setText(qs(caption));
    caption_->setVisible(!caption.empty());
    caption_->setGeometry(contentsRect());
    caption_->lower();
}

std::string Panel::caption() const { return caption_->text().toStdString(); }

void Panel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    caption_->setGeometry(contentsRect());
}

QPushButton* makeButton(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at) {
    auto* button = made(new QPushButton(qs(caption), parent), name, at);
    // Qt lets Enter press only the buttons of a dialog; the windows are not dialogs.
    button->setAutoDefault(true);
    return button;
}

namespace {

// The three box classes each declare their own isReadOnly(), hence a cast for each. Any other
// object counts as not read-only and its events pass untouched.
bool readOnlyBox(const QObject* o) {
    if (const auto* line = qobject_cast<const QLineEdit*>(o)) return line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(o)) return plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(o)) return rich->isReadOnly();
    return false;
}

// Answers the input method's question for a read-only box (it takes no text) and drops
// what the input method sends it all the same.
class ReadOnlyBoxKeeper final : public QObject {
public:
    using QObject::QObject;
    // Installed on the application, so it sees the events of every widget and must let the others
    // through. Read-only is asked at each event, so a box switched later is treated by its present
    // state. Only a query for ImEnabled alone is answered here; one that asks for more goes on to
    // the box, which fills in the other values.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::InputMethod && readOnlyBox(watched)) return true;
        if (event->type() == QEvent::InputMethodQuery && readOnlyBox(watched)) {
            auto* query = static_cast<QInputMethodQueryEvent*>(event);
            if (query->queries() == Qt::ImEnabled) {
                query->setValue(Qt::ImEnabled, false);
                query->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void keepReadOnlyBoxesReadOnly() {
    // The keeper belongs to qApp and the pointer turns null when it is deleted. A second call
    // therefore adds no second filter, while a new application object would get a keeper of its
    // own.
    static QPointer<ReadOnlyBoxKeeper> keeper;
    if (keeper || !qApp) return;
    keeper = new ReadOnlyBoxKeeper(qApp);
    qApp->installEventFilter(keeper);
}

QLineEdit* makeTextBox(QWidget* parent, std::string_view name, const Twips& at, std::string_view text) {
    return made(new QLineEdit(qs(text), parent), name, at);
}

// The height test needs the box already placed and uses its font at that moment. With a line
// spacing of 15 and a frame of 1 the limit is 2 * 15 + 2 * 1 = 32: a box 31 high loses its scroll
// bar, one 32 high keeps it.
QPlainTextEdit* makeMultiLineTextBox(QWidget* parent, std::string_view name, const Twips& at, std::string_view text) {
    auto* box = made(new QPlainTextEdit(qs(text), parent), name, at);
    // Its text starts right inside the border, as a single-line box's does: a box one line
    // high holds its line whole.
    box->document()->setDocumentMargin(1);
    // A box one line high shows that line, not a scroll bar squeezed beside it.
    if (box->height() < 2 * QFontMetrics(box->font()).lineSpacing() + 2 * box->frameWidth())
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

QLabel* makeLabel(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at) {
    auto* label = made(new QLabel(qs(caption), parent), name, at);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QRadioButton* makeOption(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at) {
    return made(new QRadioButton(qs(caption), parent), name, at);
}

QCheckBox* makeCheck(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at) {
    return made(new QCheckBox(qs(caption), parent), name, at);
}

namespace {

constexpr const char* FollowsKeysProperty = "zvClickFollowsKeys";
// True only from a key press until the event loop next runs its timers; it tells a move made by a
// key from one made by the program or the mouse.
constexpr const char* KeyMovingProperty = "zvKeyMoving";
constexpr const char* KeyboardClickProperty = "zvKeyboardClick";

// Gives a list's Click to the keyboard: Enter on the highlighted item raises the list's
// click on it (the one signal every window's Click listens to), and takes the key, so that
// nothing behind the list acts on the same Enter. The arrows only move the highlight: a
// list whose Click opens a window, starts the viewer or adds a point to a grid would act on
// every row passed on the way to the one wanted. A list told to follow the keys clicks on
// each move of a key instead, and Enter adds nothing to it.
class ListKeys final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* list = qobject_cast<QListWidget*>(watched);
        if (!list) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (list->property(FollowsKeysProperty).toBool()) {
            // The move the key makes is the keyboard's, not the program's (a refill) nor the
            // mouse's (whose press and release click already).
            list->setProperty(KeyMovingProperty, true);
            // The zero timer fires after the list has handled the key and moved its highlight.
            // Naming the list as context cancels the call if the list is deleted first.
            QTimer::singleShot(0, list, [list] { list->setProperty(KeyMovingProperty, false); });
            return false;
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries KeypadModifier, so that flag is masked out; Shift+Enter
        // or Ctrl+Enter still passes on to the list.
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (!enter || modifiers != Qt::NoModifier) return false;
        const QModelIndex current = list->currentIndex();
        if (!current.isValid() || !list->isEnabled()) return false;
        key->accept();
        emit list->clicked(current);
        return true;
    }
};

ListKeys* listKeys() {
    // One filter serves all lists, which works because it holds no state of its own.
    static QPointer<ListKeys> keys;
    if (!keys) keys = new ListKeys(qApp);
    return keys;
}

}  // namespace

QListWidget* makeList(QWidget* parent, std::string_view name, const Twips& at) {
    auto* list = made(new QListWidget(parent), name, at);
    list->installEventFilter(listKeys());
    list->setProperty(KeyboardClickProperty, true);
    return list;
}

bool clicksFromTheKeyboard(const QListWidget* list) { return list->property(KeyboardClickProperty).toBool(); }

// Needs a list from makeList, whose key filter marks the key moves. Call it once for a list: a
// second connection would raise each click twice. A key that leaves the row where it is, such as
// Up on the first row, raises no click, and row -1 (an emptied list) is skipped.
void clickFollowsKeys(QListWidget* list) {
    list->setProperty(FollowsKeysProperty, true);
    QObject::connect(list, &QListWidget::currentRowChanged, list, [list](int row) {
        if (row >= 0 && list->property(KeyMovingProperty).toBool()) emit list->clicked(list->currentIndex());
    });
}

// Clearing drops the current row, so handlers of currentRowChanged may run during a refill, and
// the former choice is not restored.
void setLines(QListWidget* list, const std::vector<std::string>& lines) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& l : lines) items.push_back(qs(l));
    list->clear();
    list->addItems(items);
}

QComboBox* makeCombo(QWidget* parent, std::string_view name, const Twips& at, bool dropDownList) {
    auto* combo = made(new QComboBox(parent), name, at);
    combo->setEditable(!dropDownList);
    // Without this, Enter in an editable combo would add the typed text to its items.
    if (!dropDownList) combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

Panel* makePanel(QWidget* parent, std::string_view name, const Twips& at, std::string_view caption) {
    auto* panel = made(new Panel(parent), name, at);
    panel->setCaption(caption);
    return panel;
}

// The array must have room for one more than the number of steps: entry 0 is set to null and the
// panels start at 1, matching their names SSPanel1, SSPanel2 and so on. Each button is a child of
// its panel, so its place counts from the panel's corner: width 1200 and inset 30 give a button at
// 30, 1140 wide.
void makePanelButtons(QWidget* parent, Panel** panels, std::initializer_list<PanelButton> steps, int left, int width,
                      int height, int inset) {
    panels[0] = nullptr;
    int i = 1;
    for (const PanelButton& s : steps) {
        panels[i] = makePanel(parent, "SSPanel" + std::to_string(i), {left, s.top, width, height});
        *s.button = makeButton(panels[i], s.name, s.caption, {inset, inset, width - 2 * inset, height - 2 * inset});
        ++i;
    }
}

QGroupBox* makeFrame(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at) {
    return made(new QGroupBox(qs(caption), parent), name, at);
}

QTabWidget* makeTabs(QWidget* parent, std::string_view name, const Twips& at,
                     std::initializer_list<std::string_view> captions) {
    auto* tabs = made(new QTabWidget(parent), name, at);
    int i = 0;
    for (auto caption : captions) {
        auto* page = new QWidget(tabs);
        page->setObjectName(qs(name) + QStringLiteral("_page%1").arg(i++));
        tabs->addTab(page, qs(caption));
    }
    return tabs;
}

QWidget* tabPage(QTabWidget* tabs, int index) {
    // QTabWidget returns null for an index outside its pages, which becomes a Subscript error here
    // instead of a null pointer for the caller.
    QWidget* page = tabs->widget(index);
    if (!page) throw text::RuntimeError::of(text::err::Subscript);
    return page;
}

QTextEdit* makeRichTextBox(QWidget* parent, std::string_view name, const Twips& at, bool readOnly) {
    auto* box = made(new QTextEdit(parent), name, at);
    box->setReadOnly(readOnly);
    box->setAcceptRichText(true);
    return box;
}

QProgressBar* makeProgressBar(QWidget* parent, std::string_view name, const Twips& at) {
    auto* bar = made(new QProgressBar(parent), name, at);
    bar->setTextVisible(false);
    return bar;
}

Grid* makeGrid(QWidget* parent, std::string_view name, const Twips& at, int maxCols, int maxRows) {
    auto* grid = made(new Grid(parent), name, at);
    grid->setMaxCols(maxCols);
    grid->setMaxRows(maxRows);
    return grid;
}

PictureBox* makePicture(QWidget* parent, std::string_view name, const Twips& at) {
    return made(new PictureBox(parent), name, at);
}

// Measures the text in a candidate font without changing the label, so that several sizes can be
// tried before one is set.
LabelLayout layoutLabel(const QLabel* label, const QFont& font, const QString& text) {
    LabelLayout out;
    const int margin = label->margin();
    QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // Qt's default indent is negative, meaning none was chosen; only a positive one narrows the
    // box.
    if (label->indent() > 0) box.adjust(label->indent(), 0, 0, 0);
    out.boxWidth = box.width();
    out.boxHeight = box.height();
    const QFontMetricsF fm(font);
    const int lineSpacing = qCeil(fm.lineSpacing());
    // The last line needs no leading below it, so one leading is added to the height. With height
    // 31, spacing 16 and leading 2, 33 / 16 gives 2 lines, where 31 / 16 would give 1.
    out.boxLines = std::max(1, (box.height() + qRound(fm.leading())) / std::max(1, lineSpacing));

    QString shown = text;
    // QTextLayout breaks at a line separator but not at a newline. One character replaces one, so
    // positions in the layout still match those in text.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto lay = [&](bool wrap, std::vector<std::pair<int, int>>* ranges) {
        QTextLayout layout(shown, font);
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal widest = 0;
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrap ? box.width() : 1e6);
            widest = std::max(widest, line.naturalTextWidth());
            if (ranges) ranges->emplace_back(line.textStart(), line.textStart() + line.textLength());
            ++count;
        }
        layout.endLayout();
        return std::pair<int, qreal>(count, widest);
    };
    std::vector<std::pair<int, int>> ranges;
    // Unwrapped, this is the width of the longest line between newlines.
    out.oneLineWidth = qCeil(lay(false, nullptr).second);
    out.lines = label->wordWrap() ? lay(true, &ranges).first : static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    out.textHeight = qCeil(out.lines * fm.lineSpacing() - fm.leading());
    if (label->wordWrap() && out.boxLines > 1) {
        // The phrases between paddings, each wanted on one line.
        static const QRegularExpression padding(QStringLiteral("\\n|[ \\x{3000}]{2,}"));
        std::vector<std::pair<int, int>> phrases;
        int from = 0;
        // For "abc  def\nghi" the matches lie at 3 to 5 and 8 to 9, giving the phrases 0 to 3 and
        // 5 to 8; the rest, 9 to 12, is added after the loop. Ends are exclusive. Text without
        // padding yields no phrase and is not checked.
        for (auto it = padding.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            phrases.emplace_back(from, static_cast<int>(m.capturedStart()));
            from = static_cast<int>(m.capturedEnd());
        }
        if (!phrases.empty()) {
            phrases.emplace_back(from, static_cast<int>(text.size()));
            const auto lineOf = [&](int pos) {
                for (size_t i = 0; i < ranges.size(); ++i)
                    if (pos >= ranges[i].first && pos < ranges[i].second) return static_cast<int>(i);
                return -1;
            };
            for (auto [a, b] : phrases) {
                while (a < b && text.at(a).isSpace()) ++a;
                while (b > a && text.at(b - 1).isSpace()) --b;
                // A phrase wider than the box wraps however it is laid out.
                const bool fitsALine = QFontMetricsF(font).horizontalAdvance(text.mid(a, b - a)) <= box.width();
                // The end is exclusive, so b - 1 is the last character. Only the first broken
                // phrase is reported.
                if (a < b && fitsALine && lineOf(a) != lineOf(b - 1)) {
                    out.brokenPhrase = text.mid(a, b - a);
                    break;
                }
            }
        }
    }
    return out;
}

// Tries half-point steps on a copy of the font and sets it once at the end. From 9 with a floor of
// 8 it measures 9 and 8.5, then settles on 8 without measuring, so the returned size does not
// promise a fit. A font sized in pixels has no point size and starts as 9.
double shrinkFontToFit(QLabel* label, double smallestPoints) {
    QFont font = label->font();
    double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    while (points > smallestPoints && !layoutLabel(label, font, label->text()).fits()) {
        points -= 0.5;
        font.setPointSizeF(points);
    }
    label->setFont(font);
    return points;
}

int comboTextRoom(const QComboBox* combo) {
    if (const QLineEdit* edit = combo->lineEdit()) {
        // A line edit keeps a blank of two pixels either side of its text.
        const QMargins m = edit->textMargins();
        return edit->contentsRect().width() - m.left() - m.right() - 4;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The style draws the chosen item one pixel in from either side of the field.
    int room = field.width() - 2;
    for (int i = 0; i < combo->count(); ++i)
        if (!combo->itemIcon(i).isNull()) {
            // An icon on one item costs every item the room, so it is taken off once: a field of
            // 120 with icons 16 wide leaves 120 - 2 - 16 - 4 = 98.
            room -= combo->iconSize().width() + 4;
            break;
        }
    return room;
}

// The current text and the placeholder count too, since either may be showing without being an
// item. When all texts are empty the result is 0 and widest is left unwritten.
int comboTextNeed(const QComboBox* combo, QString* widest) {
    const QFontMetrics fm(combo->font());
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    texts << combo->currentText() << combo->placeholderText();
    int need = 0;
    for (const QString& text : texts) {
        const int width = fm.horizontalAdvance(text);
        if (width > need) {
            need = width;
            if (widest) *widest = text;
        }
    }
    return need;
}

double shrinkFontToFit(QComboBox* combo, double smallestPoints) {
    QFont font = combo->font();
    double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    while (points > smallestPoints && comboTextNeed(combo) > comboTextRoom(combo)) {
        points -= 0.5;
        font.setPointSizeF(points);
        // Need and room are both read from the combo itself, so each size must be set before the
        // next test.
        combo->setFont(font);
    }
    return points;
}

// The index -1 brings the placeholder back as the title. The activated signal comes from the
// user's choice only, so an index set by the program stays.
void keepTitleAfterChoice(QComboBox* combo) {
    combo->setProperty("zvKeepsTitle", true);
    // After the handlers of the choice have read the chosen item.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo,
                     [combo] { QMetaObject::invokeMethod(combo, [combo] { combo->setCurrentIndex(-1); }, Qt::QueuedConnection); });
}

bool keepsTitleAfterChoice(const QComboBox* combo) { return combo->property("zvKeepsTitle").toBool(); }

void selectAll(QLineEdit* box) {
    // Moving the cursor drops a selection, so it has to come before selectAll.
    box->setCursorPosition(box->text().size());
    box->selectAll();
}

void selectAll(QPlainTextEdit* box) { box->selectAll(); }

// For example, "Label" and 3 give "Label[3]".
std::string arrayName(std::string_view name, int index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

}  // namespace zv::ui
