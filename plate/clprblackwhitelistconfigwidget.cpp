/*
 * Shows and edits the work mode, misunderstanding length and match options of a device's black and
 * white lists. Each list's buttons sit in a ListControls entry. The constructor gives each button
 * a click id, list * 10 plus its slot, and onRadioBtnWorkMode keeps the choices consistent from
 * that id. Showing the tab reads the mode record; a matching positive reply fills both lists
 * through fillList, and Apply gathers them back through collectList before writing. The length
 * buttons are enabled only while that list's plain character box is checked.
 */
#include "plate/clprblackwhitelistconfigwidget.h"

#include "ui_clprblackwhitelistconfigwidget.h"

#include "bridge/cgloballogic.h"

#include <QButtonGroup>
#include <QShowEvent>

namespace {

// Slot layout within one list: 0-2 are work modes, 3-5 are the lengths starting at IdFirstLength,
// 6 is exact match and 7-9 are the other match options.
enum : int
{
    IdsPerList = 10,
    IdFirstLength = 3,
    IdExact = 6,
    MatchOptions = 4,
};

// Work-mode buttons in click-id order (offline, always, close) and their mode values.
constexpr int kWorkModeOfId[3] = {1, 2, 0};

} // namespace

CLprBlackWhiteListConfigWidget::CLprBlackWhiteListConfigWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CLprBlackWhiteListConfigWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CLprBlackWhiteListConfigWidget"));
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CLprBlackWhiteListConfigWidget::onBtnApply);

    // Each work array is filled in work-mode order (close, offline, always), which differs from
    // the click-id order.
    m_lists[0] = {
        {ui->radioButtonCloseBlack, ui->radioButtonOfflineWorkBlack, ui->radioButtonAlwaysWorkBlack},
        {ui->radioButtonMisunderstandingLength1Black, ui->radioButtonMisunderstandingLength2Black,
         ui->radioButtonMisunderstandingLength3Black},
        {ui->checkBoxExactBlack, ui->checkBoxIgnoreChineseBlack, ui->checkBoxSimilarCharBlack,
         ui->checkBoxPlainCharBlack}};
    m_lists[1] = {
        {ui->radioButtonCloseWhite, ui->radioButtonOfflineWorkWhite, ui->radioButtonAlwaysWorkWhite},
        {ui->radioButtonMisunderstandingLength1White, ui->radioButtonMisunderstandingLength2White,
         ui->radioButtonMisunderstandingLength3White},
        {ui->checkBoxExactWhite, ui->checkBoxIgnoreChineseWhite, ui->checkBoxSimilarCharWhite,
         ui->checkBoxPlainCharWhite}};
    for (int list = 0; list < 2; ++list) {
        const ListControls &c = m_lists[list];
        // Button groups are exclusive by default, so each list can have only one work mode and one
        // length checked at a time; the match check boxes have no group.
        auto *work = new QButtonGroup(this);
        auto *length = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i) {
            work->addButton(c.work[i]);
            length->addButton(c.length[i]);
        }
        // The slot order is offline, always, close, the three lengths, then the four match boxes;
        // for example, white's close button gets id 1 * 10 + 2 = 12.
        QAbstractButton *byId[IdsPerList] = {c.work[1],   c.work[2],  c.work[0],  c.length[0], c.length[1],
                                             c.length[2], c.match[0], c.match[1], c.match[2],  c.match[3]};
        for (int i = 0; i < IdsPerList; ++i) {
            const int id = list * IdsPerList + i;
            // The lambda captures the id, so one slot serves all twenty buttons.
            connect(byId[i], &QAbstractButton::clicked, this, [this, id] { onRadioBtnWorkMode(id); });
        }
    }
    connect(ui->checkBoxPlainCharBlack, &QCheckBox::stateChanged, this,
            &CLprBlackWhiteListConfigWidget::onStateChangedPlainCharBlack);
    connect(ui->checkBoxPlainCharWhite, &QCheckBox::stateChanged, this,
            &CLprBlackWhiteListConfigWidget::onStateChangedPlainCharWhite);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteListMode, this,
            &CLprBlackWhiteListConfigWidget::onUpdateGetLPRBlackWhiteListMode);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRBlackWhiteListMode, this,
            &CLprBlackWhiteListConfigWidget::onUpdateSetLPRBlackWhiteListMode);
    // setChecked(false) on a box that is already unchecked emits no stateChanged, so the length
    // buttons are disabled directly below.
    ui->checkBoxPlainCharBlack->setChecked(false);
    ui->checkBoxPlainCharWhite->setChecked(false);
    setLengthEnabled(m_lists[0], false);
    setLengthEnabled(m_lists[1], false);
}

CLprBlackWhiteListConfigWidget::~CLprBlackWhiteListConfigWidget()
{
    delete ui;
}

void CLprBlackWhiteListConfigWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each show asks for the record again, so reopening the tab refreshes it.
    m_bind.read(LPRFunction_BlackWhiteListMode, m_record.get());
}

void CLprBlackWhiteListConfigWidget::setLengthEnabled(const ListControls &c, bool on)
{
    for (QRadioButton *b : c.length)
        b->setEnabled(on);
}

void CLprBlackWhiteListConfigWidget::onStateChangedPlainCharBlack(int state)
{
    // Any non-zero state, checked or partly checked, enables black's length buttons.
    setLengthEnabled(m_lists[0], state != 0);
}

void CLprBlackWhiteListConfigWidget::onStateChangedPlainCharWhite(int state)
{
    setLengthEnabled(m_lists[1], state != 0);
}

void CLprBlackWhiteListConfigWidget::onRadioBtnWorkMode(int id)
{
    // Ids outside the twenty set up in the constructor are ignored.
    if (id < 0 || id >= 2 * IdsPerList)
        return;
    const ListControls &c = m_lists[id / IdsPerList];
    const int i = id % IdsPerList;
    // Work slots: kWorkModeOfId turns slot k into a work index and unchecks the rest. Slot 0
    // checks work[1] (offline), and slot 2 checks work[0] (close).
    if (i < 3) {
        for (int k = 0; k < 3; ++k)
            c.work[kWorkModeOfId[k]]->setChecked(k == i);
    } else if (i < IdExact) {
        // Length slots 3-5 check length[0..2]; for example, id 14 is white, slot 4, length 2.
        for (int k = 0; k < 3; ++k)
            c.length[k]->setChecked(k == i - IdFirstLength);
    } else if (i == IdExact) {
        // Exact match excludes the other options, so choosing it clears them.
        c.match[0]->setChecked(true);
        for (int k = 1; k < MatchOptions; ++k)
            c.match[k]->setChecked(false);
    } else {
        // Choosing another option clears exact. The clicked signal comes after the box toggles, so
        // unchecking the last option leaves none set, and the code below re-checks the clicked box
        // (match[i - IdExact]). At least one option therefore stays checked.
        c.match[0]->setChecked(false);
        bool any = false;
        for (int k = 1; k < MatchOptions; ++k)
            any = any || c.match[k]->isChecked();
        if (!any)
            c.match[i - IdExact]->setChecked(true);
    }
}

void CLprBlackWhiteListConfigWidget::fillList(const ListControls &c, const LPRBlackWhiteListModeEntry &entry)
{
    // A work mode outside 0-2 leaves the work buttons as they were.
    if (entry.workMode >= 0 && entry.workMode < 3)
        for (int k = 0; k < 3; ++k)
            c.work[k]->setChecked(k == entry.workMode);
    // Bit k of matchFlags drives match[k]; for example, flags 5 (binary 101) check exact and
    // similar.
    for (int k = 0; k < MatchOptions; ++k)
        c.match[k]->setChecked(entry.matchFlags & (1 << k));
    // Lengths 2 and 3 are kept as they are; any other value, such as 0, shows as length 1.
    const int length = entry.misunderstandingLength == 2 || entry.misunderstandingLength == 3
                           ? entry.misunderstandingLength
                           : 1;
    c.length[length - 1]->setChecked(true);
}

void CLprBlackWhiteListConfigWidget::collectList(const ListControls &c, LPRBlackWhiteListModeEntry &entry)
{
    // If no work button is checked, entry.workMode keeps its previous value.
    for (int k = 0; k < 3; ++k)
        if (c.work[k]->isChecked())
            entry.workMode = int8_t(k);
    uint8_t flags = 0;
    // The flags are rebuilt from nothing; for example, exact and plain checked give 1 | 8 = 9.
    for (int k = 0; k < MatchOptions; ++k)
        if (c.match[k]->isChecked())
            flags |= uint8_t(1 << k);
    entry.matchFlags = flags;
    // Checked length button k stores k + 1, which keeps the value in the 1-3 range that fillList
    // reads back.
    for (int k = 0; k < 3; ++k)
        if (c.length[k]->isChecked())
            entry.misunderstandingLength = int8_t(k + 1);
}

void CLprBlackWhiteListConfigWidget::fillConfigFromUi()
{
    // listType marks each entry, 0 for black and 1 for white, which matches the checks made on the
    // get reply.
    m_record->black.listType = 0;
    collectList(m_lists[0], m_record->black);
    m_record->white.listType = 1;
    collectList(m_lists[1], m_record->white);
}

void CLprBlackWhiteListConfigWidget::onBtnApply()
{
    fillConfigFromUi();
    m_bind.write(LPRFunction_BlackWhiteListMode, m_record.get());
}

void CLprBlackWhiteListConfigWidget::onUpdateGetLPRBlackWhiteListMode(long deviceId, int channel, int,
                                                                      int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Get Black White List Mode Config Success"),
                       tr("Get Black White List Mode Config Failed"));
    if (result <= 0)
        return;
    // Each list is filled only when its listType fits its role; an entry that fails the check
    // leaves its controls unchanged.
    if (m_record->black.listType == 0)
        fillList(m_lists[0], m_record->black);
    if (m_record->white.listType >= 1)
        fillList(m_lists[1], m_record->white);
}

void CLprBlackWhiteListConfigWidget::onUpdateSetLPRBlackWhiteListMode(long deviceId, int channel, int,
                                                                      int result)
{
    // Failures return before the toast, just as replies for other devices do, so only success is
    // reported and the failure text is empty.
    if (!m_bind.matches(deviceId, channel) || result <= 0)
        return;
    LprExchange::toast(result, tr("Set Black White List Mode Config Success"), QString());
}
