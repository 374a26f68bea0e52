/*
 * Builds the monitor's modal dialogs and keeps what the user enters in their controls until the
 * caller asks for it. A constructor fills the controls from the values it is given, the buttons
 * end the dialog by accept or reject, and the getters then work out the result from the controls.
 * Nothing here writes to the port or to a settings store, so a caller that ignores the getters
 * after a reject has cancelled the change. Colours travel as one number with red in the lowest
 * byte, and filter texts as CP932 bytes that are Unicode only while they are in the list.
 */
#include "Dialogs.h"

#include "CharCode.h"
#include "Cp932.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFontDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLibraryInfo>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

namespace zv::sernavisor {

namespace {
// Each speed serves as both the label and the stored value of a list entry. 9600 has to stay in
// the list, because the port settings fall back to it when they are given a speed that is not
// here.
const int kBauds[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};

// The buttons only set the dialog's result and close it; the controls hold their values after
// either one, so the caller has to look at the result before using them. The box belongs to the
// dialog and is deleted with it.
QDialogButtonBox* okCancel(QDialog* d, const QString& okText)
{
    auto* box = new QDialogButtonBox(d);
    auto* ok = box->addButton(okText, QDialogButtonBox::AcceptRole);
    box->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return box;
}

// The room beside the text grows with the font: at a line height of 16 pixels, 8 * 16 = 128 pixels
// are added to the width of the title.
int captionWidth(const QDialog* d, const QString& title)
{
    QFont bold = d->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    return fm.horizontalAdvance(title) + 8 * fm.height();
}

// A window manager cuts a caption too long for a dialog's title bar ("COMポ… を開く"): a
// dialog is at least as wide as its caption in a bold face, with room beside it for the
// title bar's icon and buttons.
void setTitle(QDialog* d, const QString& title)
{
    d->setWindowTitle(title);
    d->setMinimumWidth(captionWidth(d, title));
}

// Red is the lowest byte, the reverse of the usual RRGGBB notation: 0xFF8000 gives red 0, green
// 128, blue 255.
QColor colourOf(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// An empty box counts as 0 here too, since its text may be read before the box loses the focus.
// The mask keeps the value to one byte, so that it cannot run into the neighbouring colour when it
// is shifted into place.
int boxValue(const QLineEdit* e) { return e->text().isEmpty() ? 0 : e->text().toInt() & 0xFF; }

// A colour box: digits only; an empty box turns into 0 when it loses the focus.
class ColourBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Setting the text emits textChanged, so the sample is repainted as well. The base class still
    // has to see the event to finish its own focus handling.
    void focusOutEvent(QFocusEvent* e) override
    {
        if (text().isEmpty()) setText(QStringLiteral("0"));
        QLineEdit::focusOutEvent(e);
    }
};
}

// The sample of the display settings: the text colour on the background colour.
class SamplePane : public QWidget {
public:
    // Keeps no colours or font of its own: each paint asks the dialog for the current ones, so a
    // change shows as soon as update() is called on the pane.
    SamplePane(CDisplaySettingsDialog* d) : QWidget(d), d_(d) { setMinimumSize(200, 40); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), colourOf(d_->backColour()));
        p.setPen(colourOf(d_->textColour()));
        p.setFont(d_->chosenFont());
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("AB12あい"));
    }

private:
    CDisplaySettingsDialog* d_;
};

// The static initialiser runs once, on the first call, and later calls return that same result,
// even a failure. The application object must exist by then, because it owns the translator and is
// what the translator is installed in.
bool InstallJapaneseDialogs()
{
    static const bool installed = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The second catalogue is tried only when the first does not load.
        if (!translator->load(QStringLiteral("qt_ja"), folder) && !translator->load(QStringLiteral("qtbase_ja"), folder)) {
            delete translator;
            return false;
        }
        return QCoreApplication::installTranslator(translator);
    }();
    return installed;
}

// The choice is a zero-based index, the form CComPort::Open takes: COM1 is 0 and COM10 is 9.
CPortOpenDialog::CPortOpenDialog(QWidget* parent) : QDialog(parent)
{
    setTitle(this, QStringLiteral("COMポートを開く"));
    port = new QComboBox(this);
    for (int i = 1; i <= 10; ++i) port->addItem(QStringLiteral("COM%1").arg(i));
    port->setCurrentIndex(0);
    // Follows the selection from here on. Both the list and chosen_ start at 0, so accepting
    // without touching the list gives COM1, and picking COM3 sets chosen_ to 2.
    connect(port, &QComboBox::currentIndexChanged, this, [this](int i) { chosen_ = i; });
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("COM ポート:"), port);
    form->addRow(okCancel(this, QStringLiteral("開く")));
    // The layout fixes the dialog at the size its rows need, which is narrower than the
    // caption: a blank row as wide as the caption keeps it whole.
    form->addItem(new QSpacerItem(captionWidth(this, windowTitle()) - form->contentsMargins().left() -
                                      form->contentsMargins().right(),
                                  0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // A fixed dialog: the size its contents need, no border to drag, no maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    form->setSizeConstraint(QLayout::SetFixedSize);
}

// Every entry carries its parameter value as item data, and the getters read that data rather than
// the row, so a label can be reworded without changing what is returned.
CPortSettingsDialog::CPortSettingsDialog(int baud, int byteSize, int parity, int stopBits, QWidget* parent)
    : QDialog(parent)
{
    setTitle(this, QStringLiteral("COM ポートの設定"));
    baudList = new QComboBox(this);
    for (int b : kBauds) baudList->addItem(QString::number(b), b);
    bitsList = new QComboBox(this);
    bitsList->addItem(QStringLiteral("Binary(8Bit)"), 8);
    bitsList->addItem(QStringLiteral("Text(7Bit)"), 7);
    parityList = new QComboBox(this);
    // The parity value is the position in this list: None 0, Odd 1, Even 2, Mark 3, Space 4.
    // Reordering the names would change the values.
    int v = 0;
    for (const char* p : {"None", "Odd", "Even", "Mark", "Space"}) parityList->addItem(QString::fromLatin1(p), v++);
    stopList = new QComboBox(this);
    // The stored value is a code, not a number of bits: 0 stands for one stop bit, 1 for one and a
    // half, 2 for two.
    stopList->addItem(QStringLiteral("1 bit"), 0);
    stopList->addItem(QStringLiteral("1.5 bits"), 1);
    stopList->addItem(QStringLiteral("2 bits"), 2);
    // A value outside a list shows its fallback entry: 9600 for the speed, else the first.
    const int b = baudList->findData(baud);
    baudList->setCurrentIndex(b >= 0 ? b : baudList->findData(9600));
    // findData returns -1 for a missing value, which would leave the list with nothing selected;
    // std::max turns it into row 0. A byteSize of 5 thus shows the 8-bit entry, and accepting the
    // dialog then returns 8.
    bitsList->setCurrentIndex(std::max(0, bitsList->findData(byteSize)));
    parityList->setCurrentIndex(std::max(0, parityList->findData(parity)));
    stopList->setCurrentIndex(std::max(0, stopList->findData(stopBits)));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Baud Rate:"), baudList);
    form->addRow(QStringLiteral("Data Bit:"), bitsList);
    form->addRow(QStringLiteral("Parity:"), parityList);
    form->addRow(QStringLiteral("Stop Bit:"), stopList);
    form->addRow(okCancel(this, QStringLiteral("OK")));
}

int CPortSettingsDialog::baud() const { return baudList->currentData().toInt(); }
int CPortSettingsDialog::byteSize() const { return bitsList->currentData().toInt(); }
int CPortSettingsDialog::parity() const { return parityList->currentData().toInt(); }
int CPortSettingsDialog::stopBits() const { return stopList->currentData().toInt(); }

// Works on its own copies of the font and the character code, so the caller's values stay as they
// were whatever the user does. The colours live only in the six number boxes.
CDisplaySettingsDialog::CDisplaySettingsDialog(unsigned textColour, unsigned backColour, const QFont& font,
                                               int charCode, bool copy, QWidget* parent)
    : QDialog(parent), charCode_(charCode), font_(font)
{
    setTitle(this, QStringLiteral("Window表示設定"));
    // Returns true only when the user confirmed a font, and changes f only then.
    chooseFont = [](QFont& f, QWidget* parent) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, f, parent, QString(), QFontDialog::MonospacedFonts);
        if (ok) f = chosen;
        return ok;
    };
    auto* codes = new QGroupBox(QStringLiteral("文字コード"), this);
    euc = new QRadioButton(QStringLiteral("EUC"), codes);
    sjis = new QRadioButton(QStringLiteral("SJIS"), codes);
    autoDetect = new QRadioButton(QStringLiteral("自動判別"), codes);
    auto* cl = new QVBoxLayout(codes);
    cl->addWidget(euc);
    cl->addWidget(sjis);
    cl->addWidget(autoDetect);
    cl->addWidget(new QLabel(QStringLiteral("★自動判別★\n１バイト仮名コードを含むときなど失敗することもあります。"), codes));
    // A code that matches none of the three leaves every button unchecked; charCode() then hands
    // back the value passed in.
    if (charCode == CHARCODE_EUC) euc->setChecked(true);
    else if (charCode == CHARCODE_SJIS) sjis->setChecked(true);
    else if (charCode == CHARCODE_AUTO) autoDetect->setChecked(true);

    fontButton = new QPushButton(QStringLiteral("フォント"), this);
    fontLabel = new QLabel(QStringLiteral("%1, %2pt.").arg(font.family()).arg(font.pointSize()), this);
    // The chooser gets a copy, so font_ changes only through takeFont. An empty chooseFont makes
    // the button do nothing, where calling it would throw.
    connect(fontButton, &QPushButton::clicked, this, [this] {
        QFont f = font_;
        if (chooseFont && chooseFont(f, this)) takeFont(f);
    });

    auto* grid = new QGridLayout;
    const char* names[] = {"R:", "G:", "B:"};
    QGroupBox* groups[2] = {new QGroupBox(QStringLiteral("テキスト色"), this),
                            new QGroupBox(QStringLiteral("背景色"), this)};
    const unsigned colours[2] = {textColour, backColour};
    for (int g = 0; g < 2; ++g) {
        auto* gl = new QHBoxLayout(groups[g]);
        for (int c = 0; c < 3; ++c) {
            // Boxes 0-2 hold the text colour and 3-5 the background, each in the order R, G, B.
            // The shift takes out one byte: 0x0080FF fills the boxes with 255, 128 and 0. The text
            // is set before textChanged is connected, so boxChanged cannot run while sample does
            // not exist yet.
            auto* box = new ColourBox(QString::number((colours[g] >> (8 * c)) & 0xFF), groups[g]);
            // Limits typing to five digits, which always fit an int; boxChanged brings the number
            // down to a byte.
            box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), box));
            box->setMaximumWidth(50);
            rgb[g * 3 + c] = box;
            gl->addWidget(new QLabel(QString::fromLatin1(names[c]), groups[g]));
            gl->addWidget(box);
            connect(box, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
        }
        pick[g] = new QPushButton(QStringLiteral("選択..."), groups[g]);
        pick[g]->setEnabled(false);
        gl->addWidget(pick[g]);
        grid->addWidget(groups[g], g, 0);
    }
    sample = new SamplePane(this);
    grid->addWidget(new QLabel(QStringLiteral("サンプル"), this), 0, 1);
    grid->addWidget(sample, 1, 1);
    copyOnSelection = new QCheckBox(QStringLiteral("範囲選択時にクリップボードにコピー"), this);
    copyOnSelection->setChecked(copy);

    auto* top = new QVBoxLayout(this);
    top->addWidget(codes);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(fontButton);
    fontRow->addWidget(fontLabel, 1);
    top->addLayout(fontRow);
    top->addLayout(grid);
    top->addWidget(copyOnSelection);
    top->addWidget(okCancel(this, QStringLiteral("OK")));
}

// Typing 256 becomes 255. That setText emits textChanged and enters this method a second time,
// where 255 passes the test and the recursion ends.
void CDisplaySettingsDialog::boxChanged(QLineEdit* box)
{
    if (!box->text().isEmpty() && box->text().toInt() >= 256) box->setText(QStringLiteral("255"));
    sample->update();
}

// fontChosen_ is never reset, so it tells that a font was taken, even one equal to the font the
// dialog started with.
void CDisplaySettingsDialog::takeFont(const QFont& font)
{
    font_ = font;
    fontChosen_ = true;
    fontLabel->setText(QStringLiteral("%1, %2pt.").arg(font.family()).arg(font.pointSize()));
    sample->update();
}

// The inverse of colourOf: boxes reading 255, 128 and 0 give 255 | 128 << 8 | 0 << 16 = 0x0080FF.
unsigned CDisplaySettingsDialog::textColour() const
{
    return boxValue(rgb[0]) | boxValue(rgb[1]) << 8 | boxValue(rgb[2]) << 16;
}

unsigned CDisplaySettingsDialog::backColour() const
{
    return boxValue(rgb[3]) | boxValue(rgb[4]) << 8 | boxValue(rgb[5]) << 16;
}

int CDisplaySettingsDialog::charCode() const
{
    if (euc->isChecked()) return CHARCODE_EUC;
    if (sjis->isChecked()) return CHARCODE_SJIS;
    if (autoDetect->isChecked()) return CHARCODE_AUTO;
    return charCode_;
}

// filterMax limits only what add() accepts: the filters passed in are all listed, even if there
// are more.
CFilterDialog::CFilterDialog(int filterMax, bool filt, const std::vector<std::string>& filters, bool inv,
                             MessageFn message, QWidget* parent)
    : QDialog(parent), filterMax_(filterMax), message_(std::move(message))
{
    setTitle(this, QStringLiteral("フィルタ設定"));
    filtering = new QCheckBox(QStringLiteral("フィルタリングする"), this);
    inverse = new QCheckBox(QStringLiteral("Inverse mode(フィルタリングされたものを非表示)"), this);
    filtering->setChecked(filt);
    inverse->setChecked(inv);
    text = new QLineEdit(this);
    addButton = new QPushButton(QStringLiteral("追加"), this);
    deleteButton = new QPushButton(QStringLiteral("削除"), this);
    // An explicit default also keeps QDialogButtonBox from making its own OK button the default
    // when the dialog is shown.
    addButton->setDefault(true);
    addButton->setAutoDefault(true);
    list = new QListWidget(this);
    for (const auto& f : filters) list->addItem(DecodeCp932(f));
    connect(addButton, &QPushButton::clicked, this, &CFilterDialog::add);
    connect(deleteButton, &QPushButton::clicked, this, &CFilterDialog::remove);
    connect(text, &QLineEdit::returnPressed, this, &CFilterDialog::add);

    auto* box = new QDialogButtonBox(this);
    // Push buttons in a dialog are auto-default and take over Enter while they have the focus.
    // With that off for these two, Enter does not close the dialog from them.
    box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setAutoDefault(false);
    box->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole)->setAutoDefault(false);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QVBoxLayout(this);
    top->addWidget(filtering);
    top->addWidget(inverse);
    top->addWidget(new QLabel(QStringLiteral("フィルタ登録"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(text, 1);
    row->addWidget(addButton);
    row->addWidget(deleteButton);
    top->addLayout(row);
    top->addWidget(list);
    top->addWidget(box);
}

// When the list is full the text stays in the field, so the user can delete an entry and add it
// without retyping. Empty text is ignored, and duplicates are accepted.
void CFilterDialog::add()
{
    if (list->count() < filterMax_) {
        if (!text->text().isEmpty()) list->addItem(text->text());
        text->clear();
    } else if (message_) {
        message_(this, QStringLiteral("これ以上追加できません。どれか削除してから追加してください。"),
                 QStringLiteral("Registered filter data full"));
    }
}

void CFilterDialog::remove()
{
    // currentItem() is null in an empty list, and a current item need not be selected, so both are
    // checked. takeItem gives up ownership of the item, hence the delete.
    if (auto* item = list->currentItem(); item && item->isSelected()) delete list->takeItem(list->row(item));
}

// Keeps the list order. A character that CP932 cannot hold comes back as "?".
std::vector<std::string> CFilterDialog::filters() const
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(EncodeCp932(list->item(i)->text()));
    return out;
}

} // namespace zv::sernavisor
