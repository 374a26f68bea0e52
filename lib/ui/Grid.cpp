#include "ui/Grid.h"

#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "ui/EventHooks.h"
#include "ui/QtString.h"
#include "ui/ShiftState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace zv::ui {

namespace {

const QRegularExpression& numberPattern() {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return re;
}

// Typing into a text cell: refuses a keystroke that would pass the width limit.
class WidthValidator : public QValidator {
public:
    WidthValidator(int maxWidth, QObject* parent) : QValidator(parent), max_(maxWidth) {}
    State validate(QString& input, int&) const override {
        return zv::text::fun_Str_Length::Str_Length(input.toStdString()) <= max_ ? Acceptable : Invalid;
    }

private:
    int max_;
};

// Typing into a number cell: full-width digits turn ASCII; nothing is refused while
// typing (a keystroke dropped inside a number would join the digits around it into
// another number), the whole entry is checked as the cell is left.
// A number kept as typed in a text cell has the cell's width: a key past it is not taken.
class AsciiNumberValidator : public QValidator {
public:
    explicit AsciiNumberValidator(QObject* parent, int maxWidth = 0) : QValidator(parent), max_(maxWidth) {}
    State validate(QString& input, int&) const override {
        input = qs(asciiDigits(input.toStdString()));
        return max_ > 0 && zv::text::fun_Str_Length::Str_Length(input.toStdString()) > max_ ? Invalid : Acceptable;
    }

private:
    int max_;
};

bool isLeaveKey(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter;
}

int vbKeyCode(int key) {
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
    return key & 0xFFFF;
}

int keyAsciiOf(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: return key->text().isEmpty() ? 0 : key->text().at(0).unicode();
    }
}

}  // namespace

// Editors of the cell types; every confirmed edit goes through Grid::enterText.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const auto& f = grid_->cellFormat(index.column() + 1);
        switch (f.type) {
        case Grid::CellType::ComboList: {
            auto* combo = new QComboBox(parent);
            for (const auto& item : f.items) combo->addItem(qs(item));
            return combo;
        }
        case Grid::CellType::Number: {
            auto* edit = new QLineEdit(parent);
            edit->setValidator(new AsciiNumberValidator(edit));
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return edit;
        }
        case Grid::CellType::Text: {
            auto* edit = new QLineEdit(parent);
            if (f.numberAsTyped) edit->setValidator(new AsciiNumberValidator(edit, f.maxLength));
            else if (f.maxLength > 0) edit->setValidator(new WidthValidator(f.maxLength, edit));
            return edit;
        }
        }
        return nullptr;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentIndex(combo->findText(text));
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(text);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        QString text;
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->currentIndex() < 0) return;
            text = combo->currentText();
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            text = edit->text();
        }
        grid_->enterText(index.column() + 1, index.row() + 1, text.toStdString());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (auto* edit = qobject_cast<QLineEdit*>(object)) {
            if (refusedLeaving(edit, event)) return true;
        }
        // A key that opened the editor was handled by the grid already.
        if (event->type() == QEvent::KeyPress && event != grid_->keyInFlight_) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (grid_->onKeyDown) grid_->onKeyDown(vbKeyCode(key->key()), shiftOf(key->modifiers()));
            int ascii = keyAsciiOf(key);
            if (ascii && grid_->onKeyPress) {
                grid_->onKeyPress(ascii);
                if (ascii == 0) return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // Leaving an editor whose text the cell refuses: Tab or Enter, or the focus moving to
    // another control of the form, shows the refusal and keeps the editor with what was
    // typed; the focus going to another window, a menu or a message box keeps it silently.
    bool refusedLeaving(QLineEdit* edit, QEvent* event) const {
        const bool key = event->type() == QEvent::KeyPress && event != grid_->keyInFlight_ &&
                         isLeaveKey(static_cast<QKeyEvent*>(event)->key());
        if (!key && event->type() != QEvent::FocusOut) return false;
        const QModelIndex index = grid_->currentIndex();
        if (!index.isValid() || grid_->openEditor(index.row(), index.column()) != edit) return false;
        const EntryCheck c = grid_->checkEntry(index.column() + 1, edit->text().toStdString());
        if (c) return false;
        if (key) {
            grid_->refuseEdit(c, index.row(), index.column());
            return true;
        }
        auto* focus = static_cast<QFocusEvent*>(event);
        QWidget* now = QApplication::focusWidget();
        if (now == edit) return false;
        if (now && (now == grid_ || grid_->isAncestorOf(now))) {
            // A click on another cell: the move of the cursor is refused (currentChanged).
            putFocusBack(edit);
            return true;
        }
        // A click on a button: its handler refuses the entry if it writes (entriesAccepted).
        const bool clickOnButton =
            QApplication::mouseButtons() != Qt::NoButton && qobject_cast<QAbstractButton*>(now);
        if (clickOnButton) {
            putFocusBack(edit);
            return true;
        }
        const bool withinForm = focus->reason() != Qt::ActiveWindowFocusReason &&
                                focus->reason() != Qt::PopupFocusReason &&
                                focus->reason() != Qt::MenuBarFocusReason && focusMovesWithinForm(grid_, now);
        if (withinForm) grid_->refuseEdit(c, index.row(), index.column());
        return true;
    }

    Grid* grid_;
};

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Typing, F2 or a double click edits a cell; moving the cursor does not.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    connect(this, &QTableWidget::currentCellChanged, this, &Grid::currentMoved);
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (onClick) onClick(c + 1, r + 1);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (onDblClick) onDblClick(c + 1, r + 1);
    });
    connect(qApp, &QApplication::focusChanged, this, &Grid::focusMoved);
}

void Grid::setMaxRows(int rows) {
    reverting_ = true;
    setRowCount(std::max(0, rows));
    if (currentRow() < 0 && rowCount() > 0 && columnCount() > 0) setCurrentCell(0, 0);
    reverting_ = false;
}

void Grid::setMaxCols(int cols) {
    reverting_ = true;
    setColumnCount(std::max(0, cols));
    if (currentRow() < 0 && rowCount() > 0 && columnCount() > 0) setCurrentCell(0, 0);
    reverting_ = false;
}

void Grid::setColHeader(int col, std::string_view text) {
    if (col < 1 || col > columnCount()) return;
    setHorizontalHeaderItem(col - 1, new QTableWidgetItem(qs(text)));
}

std::string Grid::colHeader(int col) const {
    if (col < 1 || col > columnCount()) return {};
    if (auto* h = horizontalHeaderItem(col - 1)) return h->text().toStdString();
    return std::to_string(col);
}

static double widthUnitPixels(const QWidget* w) { return w->fontMetrics().horizontalAdvance(QChar('0')); }

void Grid::setColWidth(int col, double units) {
    const int px = static_cast<int>(std::lround(units * widthUnitPixels(this)));
    if (col == 0) {
        verticalHeader()->setFixedWidth(px);
    } else if (col < 0) {
        for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, px);
        horizontalHeader()->setDefaultSectionSize(px);
    } else if (col <= columnCount()) {
        setColumnWidth(col - 1, px);
    }
}

double Grid::colWidth(int col) const {
    const double unit = widthUnitPixels(this);
    if (col == 0) return verticalHeader()->width() / unit;
    if (col < 1 || col > columnCount()) return 0;
    return columnWidth(col - 1) / unit;
}

void Grid::setRowHeightUnits(int row, double units) {
    const int px = static_cast<int>(std::lround(units * 4.0 / 3.0));
    if (row == 0) {
        horizontalHeader()->setFixedHeight(px);
    } else if (row < 0) {
        verticalHeader()->setDefaultSectionSize(px);
        for (int r = 0; r < rowCount(); ++r) QTableWidget::setRowHeight(r, px);
    } else if (row <= rowCount()) {
        QTableWidget::setRowHeight(row - 1, px);
    }
}

void Grid::setCellFormat(int col, const CellFormat& format) {
    if (col < 0) {
        defaultFormat_ = format;
        formats_.clear();
    } else {
        formats_[col] = format;
    }
    // Cells already written take the new alignment.
    for (int c = 1; c <= columnCount(); ++c) {
        if (col >= 0 && c != col) continue;
        for (int r = 0; r < rowCount(); ++r)
            if (auto* it = item(r, c - 1)) applyAlignment(it, c);
    }
}

const Grid::CellFormat& Grid::cellFormat(int col) const {
    auto it = formats_.find(col);
    return it == formats_.end() ? defaultFormat_ : it->second;
}

void Grid::setTextCell(int col, int maxLength) {
    CellFormat f;
    f.type = CellType::Text;
    f.maxLength = maxLength;
    setCellFormat(col, f);
}

void Grid::setNumberCell(int col, int decimals, double min, double max) {
    CellFormat f;
    f.type = CellType::Number;
    f.decimals = decimals;
    f.min = min;
    f.max = max;
    setCellFormat(col, f);
}

void Grid::setComboCell(int col, std::vector<std::string> items) {
    CellFormat f;
    f.type = CellType::ComboList;
    f.items = std::move(items);
    setCellFormat(col, f);
}

QTableWidgetItem* Grid::itemAt0(int col, int row, bool create) {
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount()) return nullptr;
    QTableWidgetItem* it = item(row - 1, col - 1);
    if (!it && create) {
        it = new QTableWidgetItem;
        applyAlignment(it, col);
        setItem(row - 1, col - 1, it);
    }
    return it;
}

void Grid::applyAlignment(QTableWidgetItem* item, int col) const {
    const bool number = cellFormat(col).type == CellType::Number;
    item->setTextAlignment(number ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
}

std::string Grid::GetText(int col, int row) const {
    if (row == 0 && col >= 1) return colHeader(col);
    if (col == 0 && row >= 1 && row <= rowCount()) {
        if (auto* h = verticalHeaderItem(row - 1)) return h->text().toStdString();
        return std::to_string(row);
    }
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount()) return {};
    auto* it = item(row - 1, col - 1);
    return it ? it->text().toStdString() : std::string();
}

bool Grid::formatNumber(std::string_view text, const CellFormat& format, std::string& out) {
    const QString t = qs(asciiDigits(text)).trimmed();
    if (t.isEmpty()) {
        out.clear();
        return true;
    }
    if (!numberPattern().match(t).hasMatch()) return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    QString s = QString::number(v, 'f', std::max(0, format.decimals));
    if (s.startsWith('-') && QString(s).remove(QRegularExpression(QStringLiteral("[-0.]"))).isEmpty()) s.remove(0, 1);
    // The range holds for the number as the cell shows it: 99.994 in a cell of two
    // decimals up to 99.99 is 99.99.
    const double shown = s.toDouble();
    if (shown < format.min || shown > format.max) return false;
    out = s.toStdString();
    return true;
}

bool Grid::SetText(int col, int row, std::string_view text) {
    if (row == 0 && col >= 1) {
        setColHeader(col, text);
        return true;
    }
    if (col == 0 && row >= 1 && row <= rowCount()) {
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(qs(text)));
        return true;
    }
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount()) return false;
    std::string shown(text);
    if (cellFormat(col).type == CellType::Number && !formatNumber(text, cellFormat(col), shown)) return false;
    itemAt0(col, row, true)->setText(qs(shown));
    return true;
}

bool Grid::SetValue(int col, int row, double value) {
    if (!std::isfinite(value)) return false;
    if (cellFormat(col).type != CellType::Number) {
        return SetText(col, row, QString::number(value, 'g', 15).toStdString());
    }
    // The full value, so that the cell rounds it to its own decimals.
    return SetText(col, row, QString::number(value, 'f', 15).toStdString());
}

bool Grid::enterText(int col, int row, std::string_view typed) {
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount()) return false;
    const CellFormat& f = cellFormat(col);
    std::string shown(typed);
    switch (f.type) {
    case CellType::Text:
        if (!checkEntry(col, typed)) return false;
        if (f.numberAsTyped) shown = asciiDigits(typed);
        if (f.maxLength > 0) shown = zv::text::cutToWidth(shown, f.maxLength);
        break;
    case CellType::Number: {
        if (!checkEntry(col, typed)) return false;
        if (!formatNumber(typed, f, shown)) return false;
        break;
    }
    case CellType::ComboList: {
        if (!typed.empty() && std::find(f.items.begin(), f.items.end(), shown) == f.items.end()) return false;
        break;
    }
    }
    const std::string before = GetText(col, row);
    itemAt0(col, row, true)->setText(qs(shown));
    if (before != shown && onChange) onChange(col, row);
    return true;
}

EntryCheck Grid::checkEntry(int col, std::string_view typed) const {
    const CellFormat& f = cellFormat(col);
    switch (f.type) {
    case CellType::Number: {
        NumberKind kind;
        kind.decimals = std::max(0, f.decimals);
        kind.min = f.min;
        kind.max = f.max;
        kind.shape = f.shape;
        return checkNumber(typed, kind);
    }
    case CellType::Text: {
        if (f.numberAsTyped) {
            NumberKind kind;
            kind.shape = f.shape;
            return checkNumber(typed, kind);
        }
        TextKind kind;
        kind.refuseComma = f.refuseComma;
        return checkText(typed, kind);
    }
    case CellType::ComboList: break;
    }
    EntryCheck passed;
    passed.typed = passed.value = std::string(typed);
    return passed;
}

QWidget* Grid::openEditor(int row0, int col0) const {
    if (row0 < 0 || col0 < 0 || row0 >= rowCount() || col0 >= columnCount()) return nullptr;
    return indexWidget(model()->index(row0, col0));
}

void Grid::refuseEdit(const EntryCheck& check, int row0, int col0) {
    QWidget* editor = openEditor(row0, col0);
    std::string field = colHeader(col0 + 1);
    std::replace(field.begin(), field.end(), '\n', ' ');
    showRefusal(check, field, row0 + 1, editor, editor && !editor->hasFocus());
    if (editor) putFocusBack(editor);
}

bool Grid::acceptEdit() {
    const QModelIndex index = currentIndex();
    if (!index.isValid()) return true;
    QWidget* editor = openEditor(index.row(), index.column());
    if (!editor) return true;
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        const EntryCheck c = checkEntry(index.column() + 1, edit->text().toStdString());
        if (!c) {
            std::string field = colHeader(index.column() + 1);
            std::replace(field.begin(), field.end(), '\n', ' ');
            showRefusal(c, field, index.row() + 1, editor, false);
            putFocusBack(editor);
            return false;
        }
    }
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!reverting_ && previous.isValid() && previous != current) {
        if (auto* edit = qobject_cast<QLineEdit*>(openEditor(previous.row(), previous.column()))) {
            const EntryCheck c = checkEntry(previous.column() + 1, edit->text().toStdString());
            if (!c) {
                reverting_ = true;
                selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
                reverting_ = false;
                moveRefused_ = true;
                refuseEdit(c, previous.row(), previous.column());
                return;
            }
        }
    }
    QTableWidget::currentChanged(current, previous);
}

int Grid::ActiveRow() const { return std::max(1, currentRow() + 1); }

int Grid::ActiveCol() const { return std::max(1, currentColumn() + 1); }

void Grid::SetActiveCell(int col, int row) {
    if (rowCount() == 0 || columnCount() == 0) return;
    row = std::clamp(row, 1, rowCount());
    col = std::clamp(col, 1, columnCount());
    // The highlight of a single cell follows the cursor, as moving with the keys makes
    // it: left behind, it shows the user the cell where typing stopped as the active one.
    // A block the program selected stays selected.
    const bool followsCursor = !selectionModel() || selectionModel()->selectedIndexes().size() <= 1;
    reverting_ = true;
    setCurrentCell(row - 1, col - 1, followsCursor ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    reverting_ = false;
    scrollToItem(itemAt0(col, row, true));
}

void Grid::setAction(int action) {
    switch (action) {
    case ActionActiveCell: SetActiveCell(col_, row_); break;
    case ActionGotoCell:
        if (auto* it = itemAt0(col_, row_, true)) scrollToItem(it, QAbstractItemView::PositionAtTop);
        break;
    case ActionSelectBlock: SelectBlock(col_, row_, col2_, row2_); break;
    case ActionClear:
    case ActionClearText:
        if (blockMode_) ClearRange(col_, row_, col2_, row2_);
        else ClearRange(col_, row_, col_, row_);
        break;
    case ActionDeleteRow: DeleteRows(row_, 1); break;
    case ActionInsertRow: InsertRows(row_, 1); break;
    case ActionDeselectBlock: DeselectBlock(); break;
    default: break;
    }
}

void Grid::InsertRows(int row, int count) {
    if (row < 1 || row > rowCount() || count < 1) return;
    const int activeRow = ActiveRow(), activeCol = ActiveCol();
    reverting_ = true;
    count = std::min(count, rowCount() - row + 1);
    for (int i = 0; i < count; ++i) {
        insertRow(row - 1);
        removeRow(rowCount() - 1);
    }
    reverting_ = false;
    SetActiveCell(activeCol, activeRow);
}

void Grid::DeleteRows(int row, int count) {
    if (row < 1 || row > rowCount() || count < 1) return;
    const int activeRow = ActiveRow(), activeCol = ActiveCol();
    reverting_ = true;
    count = std::min(count, rowCount() - row + 1);
    for (int i = 0; i < count; ++i) {
        removeRow(row - 1);
        insertRow(rowCount());
    }
    reverting_ = false;
    SetActiveCell(activeCol, activeRow);
}

void Grid::ClearRange(int col, int row, int col2, int row2) {
    const int c1 = col < 0 ? 1 : col, c2 = col2 < 0 ? columnCount() : col2;
    const int r1 = row < 0 ? 1 : row, r2 = row2 < 0 ? rowCount() : row2;
    for (int r = std::max(1, std::min(r1, r2)); r <= std::min(rowCount(), std::max(r1, r2)); ++r)
        for (int c = std::max(1, std::min(c1, c2)); c <= std::min(columnCount(), std::max(c1, c2)); ++c)
            if (auto* it = item(r - 1, c - 1)) it->setText(QString());
}

void Grid::SelectBlock(int col, int row, int col2, int row2) {
    const int c1 = col < 0 ? 1 : col, c2 = col2 < 0 ? columnCount() : col2;
    const int r1 = row < 0 ? 1 : row, r2 = row2 < 0 ? rowCount() : row2;
    if (rowCount() == 0 || columnCount() == 0) return;
    const QTableWidgetSelectionRange range(std::clamp(std::min(r1, r2), 1, rowCount()) - 1,
                                           std::clamp(std::min(c1, c2), 1, columnCount()) - 1,
                                           std::clamp(std::max(r1, r2), 1, rowCount()) - 1,
                                           std::clamp(std::max(c1, c2), 1, columnCount()) - 1);
    clearSelection();
    setRangeSelected(range, true);
}

void Grid::DeselectBlock() { clearSelection(); }

void Grid::SetFocus() { focusAndActivate(this); }

void Grid::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown) onKeyDown(vbKeyCode(event->key()), shiftOf(event->modifiers()));
    int ascii = keyAsciiOf(event);
    if (ascii && onKeyPress) {
        onKeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    keyInFlight_ = event;  // passed on to an editor it opens
    QTableWidget::keyPressEvent(event);
    keyInFlight_ = nullptr;
}

void Grid::inputMethodEvent(QInputMethodEvent* event) {
    const QModelIndex index = currentIndex();
    if (state() != EditingState && index.isValid() && !event->commitString().isEmpty() &&
        edit(index, QAbstractItemView::AnyKeyPressed, event)) {
        if (QWidget* editor = indexWidget(index)) {
            if (auto* line = qobject_cast<QLineEdit*>(editor)) line->clear();  // typing replaces the cell
            QCoreApplication::sendEvent(editor, event);
            return;
        }
    }
    QTableWidget::inputMethodEvent(event);
}

void Grid::currentMoved(int row, int col, int prevRow, int prevCol) {
    if (moveRefused_) {
        moveRefused_ = false;
        return;
    }
    if (reverting_ || !onLeaveCell || prevRow < 0 || prevCol < 0) return;
    bool cancel = false;
    onLeaveCell(prevCol + 1, prevRow + 1, col < 0 ? -1 : col + 1, row < 0 ? -1 : row + 1, cancel);
    if (cancel) {
        reverting_ = true;
        setCurrentCell(prevRow, prevCol);
        reverting_ = false;
    }
}

void Grid::focusMoved(QWidget*, QWidget* now) {
    const bool inside = now && (now == this || isAncestorOf(now));
    if (inside && !hasFocus_) {
        hasFocus_ = true;
        if (onGotFocus) onGotFocus();
    } else if (!inside && hasFocus_ && focusMovesWithinForm(this, now)) {
        // Focus gone to a menu, a message box or another window comes back to the grid:
        // only a move to another control of the same form leaves it.
        hasFocus_ = false;
        if (onLostFocus) onLostFocus();
    }
}

}  // namespace zv::ui
