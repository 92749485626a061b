/*
 * Edits what the lane's LED display shows for each direction and state. Each state gets a group of
 * two rows of check boxes, one box per content type, plus a custom text field and a scrolling
 * preview. The record holds blocks of items per direction and state: showLedSetConfig turns the
 * current direction's blocks into checked boxes, and collectLedSetConfig rebuilds those blocks
 * from the boxes. Both fill m_lines with preview text along the way, and updatePreview passes it
 * to the preview labels. The record is read on every show and written on Apply, and only replies
 * for the bound device and channel are taken.
 */
#include "plate/clprledshowconfigwidget.h"

#include "ui_clprledshowconfigwidget.h"

#include "bridge/cgloballogic.h"
#include "core/fixedtext.h"
#include "plate/clprledscreenlabel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <algorithm>
#include <cstring>

namespace {

// Indexed by content type, the same index used for the columns of m_boxes and for an item's
// contentType; QT_TRANSLATE_NOOP only marks the texts, and tr translates them where they are used.
const char *const kTypeTexts[LedContentTypeCount] = {
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Time"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Left"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Plate Code"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Welcome"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Pay"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Time"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Period"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Custom")};

// The types offered, [direction][state][type].
constexpr int kOffered[2][2][LedContentTypeCount] = {
    {{1, 1, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 0}},
    {{1, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 0, 1, 1, 1, 0}},
};

} // namespace

CLPRLedShowConfigWidget::CLPRLedShowConfigWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CLPRLedShowConfigWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CLPRLedShowConfigWidget"));
    // The boxes have to exist before setDirectionItems below uses them.
    buildState(Idle);
    buildState(Busy);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CLPRLedShowConfigWidget::onBtnApply);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CLPRLedShowConfigWidget::onBtnCancel);
    connect(ui->radioButtonIn, &QRadioButton::clicked, this, &CLPRLedShowConfigWidget::onBtnRadioIn);
    connect(ui->radioButtonOut, &QRadioButton::clicked, this, &CLPRLedShowConfigWidget::onBtnRadioOut);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedSetConfig, this,
            &CLPRLedShowConfigWidget::onUpdateGetLedSetConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedSetConfig, this,
            &CLPRLedShowConfigWidget::onUpdateSetLedSetConfig);
    // chooseDirection returns early when the direction does not change, so the starting direction
    // is applied directly.
    m_direction = 0;
    ui->radioButtonIn->setChecked(true);
    setDirectionItems(0);
    ui->toolButtonCancel->hide();
}

CLPRLedShowConfigWidget::~CLPRLedShowConfigWidget()
{
    delete ui;
}

void CLPRLedShowConfigWidget::buildState(int state)
{
    QGroupBox *group = state == Idle ? ui->groupBoxIdle : ui->groupBoxBusy;
    auto *grid = new QGridLayout(group);
    // Room for the captions of every language within the dialog's 750x520.
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    QLabel *labels[2] = {};
    for (int line = 0; line < 2; ++line) {
        // Rows run idle line one, idle line two, busy line one, busy line two: the busy second
        // line is row 1 * 2 + 1 = 3.
        const int row = state * 2 + line;
        auto *rowLayout = new QHBoxLayout;
        rowLayout->setSpacing(4);
        auto *label = new QLabel(line == 0 ? tr("First Line") : tr("Second Line"), group);
        labels[line] = label;
        rowLayout->addWidget(label);
        for (int type = 0; type < LedContentTypeCount; ++type) {
            auto *box = new QCheckBox(tr(kTypeTexts[type]), group);
            box->setObjectName(QStringLiteral("checkBox_%1_%2").arg(row).arg(type));
            // At least 80 wide, so no caption is cut in a larger font, and wider where a
            // language's caption needs it.
            box->setMinimumWidth(std::max(80, box->sizeHint().width()));
            box->setFixedHeight(25);
            // Packs row and type into a single number that onCheckClicked splits again: with N
            // content types, row 2 and type 5 give 5 + 2N.
            const int id = type + LedContentTypeCount * row;
            connect(box, &QCheckBox::clicked, this, [this, id] { onCheckClicked(id); });
            m_boxes[row][type] = box;
            rowLayout->addWidget(box);
        }
        m_custom[row] = new QLineEdit(group);
        m_custom[row]->setObjectName(QStringLiteral("lineEditCustom_%1").arg(row));
        m_custom[row]->setFixedSize(90, 25);
        rowLayout->addWidget(m_custom[row]);
        auto *filler = new QWidget(group);
        filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        filler->setFixedHeight(25);
        rowLayout->addWidget(filler);
        // Each line's row goes into column 0, and the preview below spans both rows in column 1.
        grid->addLayout(rowLayout, line, 0);
    }
    // Both lines' boxes line up behind the wider of their names.
    const int labelWidth = std::max(labels[0]->sizeHint().width(), labels[1]->sizeHint().width());
    for (QLabel *label : labels)
        label->setFixedSize(labelWidth, 25);
    m_preview[state] = new CLprLedScreenLabel(group);
    m_preview[state]->setObjectName(state == Idle ? QStringLiteral("labelPreviewIdle")
                                                  : QStringLiteral("labelPreviewBusy"));
    // A fixed 80-pixel height gives each previewed line a 40-pixel half.
    m_preview[state]->setFixedSize(150, 80);
    grid->addWidget(m_preview[state], 0, 1, 2, 1);
}

// Dates come from the current time and the other numbers are fixed samples; custom items, and any
// type the switch does not list, show the given text.
QString CLPRLedShowConfigWidget::sampleText(int type, const QString &text)
{
    switch (type) {
    case Time: {
        const QDateTime now = QDateTime::currentDateTime();
        return QStringLiteral("%1%2%3%4%5%6%7%8%9%10")
            .arg(now.date().year())
            .arg(tr("Year"))
            .arg(now.date().month())
            .arg(tr("Month"))
            .arg(now.date().day())
            .arg(tr("Day"))
            .arg(now.time().hour())
            .arg(tr("Hour"))
            .arg(now.time().minute())
            .arg(tr("Minute"));
    }
    case VehLeft: return QStringLiteral("%1:%2").arg(tr("Free parking "), QStringLiteral("999"));
    case PlateCode: return QStringLiteral("%1").arg(tr("Show Plate Code"));
    case Welcome: return QStringLiteral("%1").arg(tr("Welcome to Tessmoor"));
    case VehPay: return QStringLiteral("%1%2%3").arg(tr("Please Pay "), QStringLiteral("10"), tr(" yuan"));
    case VehTime: return QStringLiteral("%1%2%3").arg(tr("Stop Car for"), QStringLiteral("2"), tr(" hours"));
    case VehPeriod: return QStringLiteral("%1%2%3").arg(tr("Valid for "), QStringLiteral("30"), tr(" days"));
    default: return text;
    }
}

void CLPRLedShowConfigWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Reads the record anew on every show, so unapplied edits are replaced by the camera's
    // settings.
    m_bind.read(LPRFunction_LedSetConfig, m_record.get());
}

void CLPRLedShowConfigWidget::hideEvent(QHideEvent *event)
{
    // Stops both previews' timers while the tab is not visible.
    updatePreview(3);
    QWidget::hideEvent(event);
}

// Hides the boxes and custom fields that are not offered for the direction; collectItem later
// drops any hidden box even if it is checked.
void CLPRLedShowConfigWidget::setDirectionItems(int direction)
{
    for (int state = Idle; state <= Busy; ++state) {
        for (int type = 0; type < LedContentTypeCount; ++type)
            for (int line = 0; line < 2; ++line)
                m_boxes[state * 2 + line][type]->setVisible(kOffered[direction][state][type]);
        for (int line = 0; line < 2; ++line)
            m_custom[state * 2 + line]->setVisible(kOffered[direction][state][Custom]);
    }
}

void CLPRLedShowConfigWidget::chooseDirection(int direction)
{
    (direction == 0 ? ui->radioButtonIn : ui->radioButtonOut)->setChecked(true);
    if (m_direction == direction)
        return;
    m_direction = direction;
    setDirectionItems(direction);
    // Shows the other direction's block from the record already held, without a new read;
    // unapplied ticks of the direction left behind are lost.
    showLedSetConfig();
    updatePreview(1);
    updatePreview(2);
}

void CLPRLedShowConfigWidget::onBtnRadioIn()
{
    chooseDirection(0);
}

void CLPRLedShowConfigWidget::onBtnRadioOut()
{
    chooseDirection(1);
}

// Checking a type clears it on the other line of the same state (row ^ 1 pairs 0 with 1 and 2 with
// 3), so each type shows on one line at most; custom text may go on both lines, each with its own
// field.
void CLPRLedShowConfigWidget::onCheckClicked(int id)
{
    const int type = id % LedContentTypeCount;
    const int row = id / LedContentTypeCount;
    if (row < 0 || row >= kRows)
        return;
    const int partner = row ^ 1;
    if (m_boxes[row][type]->isChecked() && type != Custom)
        m_boxes[partner][type]->setChecked(false);
}

void CLPRLedShowConfigWidget::showLedSetConfig()
{
    // Every box and field is cleared first, so the boxes show only the enabled items of the
    // current direction.
    for (int row = 0; row < kRows; ++row) {
        for (QCheckBox *box : m_boxes[row])
            box->setChecked(false);
        m_custom[row]->clear();
    }
    updatePreview(0);
    // Slots are walked in order, so preview text follows the record's item order.
    for (int slot = 0; slot < kLedItemsPerBlock; ++slot) {
        for (int state = Idle; state <= Busy; ++state) {
            const LedShowItem &item = m_record->blocks[m_direction][state][slot];
            if (!item.enable || item.contentType < 0 || item.contentType >= LedContentTypeCount)
                continue;
            const int row = state * 2 + (item.lineNo > 1 ? 1 : 0);
            m_boxes[row][item.contentType]->setChecked(true);
            const QString text = FixedText::read(item.text, int(sizeof item.text));
            if (item.contentType == Custom)
                m_custom[row]->setText(text);
            appendPreviewText(item.contentType, item.lineNo, state, text);
        }
    }
}

// Returns the next free slot: it is count + 1 when the box is stored, and count unchanged when the
// box is skipped or the block is full, in which case further items are dropped.
int CLPRLedShowConfigWidget::collectItem(QCheckBox *box, int type, int count, int state, int line)
{
    // A checked box that the direction hides is dropped.
    if (!box->isVisibleTo(this) || !box->isChecked() || count >= kLedItemsPerBlock)
        return count;
    LedShowItem item{};
    item.enable = 1;
    item.contentType = int8_t(type);
    item.lineNo = int8_t(line);
    if (type == Custom)
        FixedText::write(item.text, int(sizeof item.text), m_custom[state * 2 + line - 1]->text());
    // The preview text is read back from the fixed buffer, so it shows the custom text as it was
    // stored.
    appendPreviewText(type, line, state, FixedText::read(item.text, int(sizeof item.text)));
    m_record->blocks[m_direction][state][count] = item;
    return count + 1;
}

void CLPRLedShowConfigWidget::collectLedSetConfig()
{
    // Clears the preview text so that collecting refills it.
    updatePreview(0);
    int counts[2] = {0, 0};
    // Slots fill in type order, then state, then line, with a separate count for each state.
    for (int type = 0; type < LedContentTypeCount; ++type)
        for (int state = Idle; state <= Busy; ++state)
            for (int line = 1; line <= 2; ++line)
                counts[state] =
                    collectItem(m_boxes[state * 2 + line - 1][type], type, counts[state], state, line);
    // Unused slots are zeroed so that items from the previous record are not left enabled.
    for (int state = Idle; state <= Busy; ++state)
        for (int slot = counts[state]; slot < kLedItemsPerBlock; ++slot)
            std::memset(&m_record->blocks[m_direction][state][slot], 0, sizeof(LedShowItem));
}

void CLPRLedShowConfigWidget::appendPreviewText(int type, int lineNo, int state, const QString &text)
{
    QString &target = m_lines[state * 2 + (lineNo == 1 ? 0 : 1)];
    if (!target.isEmpty())
        target += QLatin1Char(' ');
    target += sampleText(type, text);
}

void CLPRLedShowConfigWidget::updatePreview(int mode)
{
    // Mode 0 clears the text, 1 loads it into the labels and restarts scrolling, 2 only restarts
    // scrolling and 3 stops it.
    switch (mode) {
    case 0:
        for (QString &line : m_lines)
            line.clear();
        break;
    case 1:
        for (int state = Idle; state <= Busy; ++state) {
            // setLines resets the rectangles, so scrolling is stopped while they change.
            m_preview[state]->stopScroll();
            m_preview[state]->setLines(m_lines[state * 2], m_lines[state * 2 + 1]);
        }
        [[fallthrough]];
    case 2:
        for (CLprLedScreenLabel *label : m_preview) {
            label->stopScroll();
            // startScroll does nothing while a timer runs, so it is stopped first to start over.
            label->startScroll();
        }
        break;
    case 3:
        for (CLprLedScreenLabel *label : m_preview)
            label->stopScroll();
        break;
    default: break;
    }
}

void CLPRLedShowConfigWidget::onUpdateGetLedSetConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Get Led Set Config Success"), tr("Get Led Set Config Failed"));
    // Below 1 the read failed and the boxes keep what they showed.
    if (result < 1)
        return;
    ui->checkBoxAudio->setChecked(m_record->audioEnable != 0);
    showLedSetConfig();
    updatePreview(1);
    updatePreview(2);
}

void CLPRLedShowConfigWidget::onBtnApply()
{
    // Only the current direction's block is rebuilt; the other direction is sent as it was last
    // read.
    m_record->audioEnable = ui->checkBoxAudio->isChecked() ? 1 : 0;
    collectLedSetConfig();
    m_bind.write(LPRFunction_LedSetConfig, m_record.get());
}

void CLPRLedShowConfigWidget::onUpdateSetLedSetConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Set Led Set Config Success"), tr("Set Led Set Config Failed"));
    // The preview is reloaded only once the camera accepts the write; its text was gathered when
    // Apply collected the boxes.
    if (result >= 1) {
        updatePreview(1);
        updatePreview(2);
    }
}

void CLPRLedShowConfigWidget::onBtnCancel()
{
    close();
}
