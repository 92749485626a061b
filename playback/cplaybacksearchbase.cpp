/*
 * Builds the search form the record panels share: the device tree from CPlaybackPorts, a record
 * type box, begin and end date-time edits, and a Search button that calls the subclass's onSearch.
 * Subclasses read the form through currentType, begin and end and call checkTimes before querying.
 * m_mode, set by onChangeRecordPannelType, makes checkTimes hold a search to a single day. The
 * tree's channel request and reply signals are wired through this widget only when a tree exists.
 */
#include "playback/cplaybacksearchbase.h"

#include "core/cdatetimeformat.h"
#include "core/skin.h"
#include "playback/cplaybackports.h"
#include "playback/cplaybacktreeport.h"
#include "playback/playbackrecords.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

using namespace PlaybackRecords;

namespace {

struct TypeItem
{
    const char *text;
    int type;
};

// Each text is marked for translation in this class's context and translated by tr when the box is
// filled; the type id goes in as item data.
const TypeItem kTypeItems[] = {
    {QT_TRANSLATE_NOOP("CPlaybackSearchBase", "All"), TypeAll},
    {QT_TRANSLATE_NOOP("CPlaybackSearchBase", "IOAlarm"), TypeIoAlarm},
    {QT_TRANSLATE_NOOP("CPlaybackSearchBase", "MotionAlarm"), TypeMotion},
    {QT_TRANSLATE_NOOP("CPlaybackSearchBase", "Regular"), TypeRegular},
    {QT_TRANSLATE_NOOP("CPlaybackSearchBase", "Manual"), TypeManual},
};

QIcon swatch(int type)
{
    // The skin image only sets the swatch size, since the fill overwrites its pixels; a missing
    // image gives a 20×20 swatch.
    QPixmap pixmap(skinPath() + QStringLiteral("/buttons/skin.png"));
    if (pixmap.isNull())
        pixmap = QPixmap(20, 20);
    // "All" is transparent; every other type shows its record colour.
    pixmap.fill(type == TypeAll ? QColor(0, 0, 0, 0) : typeColour(type));
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    return icon;
}

QLabel *fixedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setFixedWidth(45);
    return label;
}

} // namespace

CPlaybackSearchBase::CPlaybackSearchBase(QWidget *parent, int treeMode, const QString &objectName)
    : QWidget(parent)
{
    setObjectName(objectName);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_tree = CPlaybackPorts::makeTree(this, treeMode);
    // Without a tree an empty widget holds its cell so the rows below keep their places.
    QWidget *treeWidget = m_tree ? m_tree->widget() : new QWidget(this);
    treeWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    treeWidget->setMinimumWidth(205);
    layout->addWidget(treeWidget, 0, 0, 1, 2);

    m_typeBox = new QComboBox(this);
    m_typeBox->setObjectName(QStringLiteral("comboBoxRecordType"));
    m_typeBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_typeBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_typeBox->setIconSize(QSize(20, 20));
    for (const TypeItem &item : kTypeItems)
        m_typeBox->addItem(swatch(item.type), tr(item.text), item.type);
    // findData returns -1 when no item holds TypeAll, and qMax then falls back to the first item.
    m_typeBox->setCurrentIndex(qMax(0, m_typeBox->findData(TypeAll)));
    layout->addWidget(fixedLabel(tr("Type"), this), 2, 0);
    layout->addWidget(m_typeBox, 2, 1, 1, 1);

    const QDate today = QDate::currentDate();
    // The defaults cover today from 00:00:00 to 23:59:59.
    m_beginEdit = new QDateTimeEdit(QDateTime(today, QTime(0, 0, 0)), this);
    m_beginEdit->setObjectName(QStringLiteral("dateTimeEditBegin"));
    m_endEdit = new QDateTimeEdit(QDateTime(today, QTime(23, 59, 59)), this);
    m_endEdit->setObjectName(QStringLiteral("dateTimeEditEnd"));
    for (QDateTimeEdit *edit : {m_beginEdit, m_endEdit}) {
        edit->setDisplayFormat(CDateTimeFormat::format(CDateTimeFormat::language()));
        edit->setCurrentSection(QDateTimeEdit::DaySection);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    layout->addWidget(fixedLabel(tr("Begin"), this), 3, 0);
    layout->addWidget(m_beginEdit, 3, 1, 1, 1);
    layout->addWidget(fixedLabel(tr("End"), this), 4, 0);
    layout->addWidget(m_endEdit, 4, 1, 1, 1);

    auto *search = new QToolButton(this);
    search->setObjectName(QStringLiteral("CommonToolButton"));
    search->setText(tr("Search"));
    search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    search->setFixedHeight(30);
    layout->addWidget(search, 5, 0, 1, 2);
    // The lambda calls the pure virtual onSearch, so the subclass's search runs on each click.
    connect(search, &QToolButton::clicked, this, [this] { onSearch(); });

    if (m_tree) {
        connect(this, &CPlaybackSearchBase::getSelectedChannels, m_tree,
                &CPlaybackTreePort::onGetSelectedChannels);
        connect(m_tree, &CPlaybackTreePort::noticeHasSelectedChannels, this,
                &CPlaybackSearchBase::noticeHasSelectedChannels);
    }
}

void CPlaybackSearchBase::onChangeRecordPannelType(int mode)
{
    m_mode = mode;
    // Entering time mode moves the end onto the begin's date and keeps its clock time: an end at
    // 18:00 on a later day becomes 18:00 on the begin's day.
    if (mode == 1)
        m_endEdit->setDateTime(QDateTime(m_beginEdit->date(), m_endEdit->time()));
}

bool CPlaybackSearchBase::checkTimes()
{
    // Equal times are refused too; both sides are compared as record seconds.
    if (recordSeconds(begin()) >= recordSeconds(end())) {
        FancyMessageBox::showMessage(tr("The begin time should be earlier than the end time!"));
        return false;
    }
    if (m_mode == 1 && m_beginEdit->date() != m_endEdit->date()) {
        FancyMessageBox::showMessage(tr("Time mode can only search a day of record!"));
        // The end date is corrected before refusing, so the next click can pass.
        m_endEdit->setDateTime(QDateTime(m_beginEdit->date(), m_endEdit->time()));
        return false;
    }
    return true;
}

int CPlaybackSearchBase::currentType() const
{
    // Returns the type id stored as item data, not the row index.
    return m_typeBox->currentData().toInt();
}

QDateTime CPlaybackSearchBase::begin() const
{
    return m_beginEdit->dateTime();
}

QDateTime CPlaybackSearchBase::end() const
{
    return m_endEdit->dateTime();
}
