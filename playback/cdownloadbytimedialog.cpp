/*
 * Lets the operator pick a stretch of one record to download. The begin and end editors are both
 * bounded to the record's own span and start at its two ends. Download accepts the dialog only
 * when begin lies before end, and Cancel rejects it. After exec() the caller reads the chosen
 * stretch back through beginDateTime() and endDateTime().
 */
#include "playback/cdownloadbytimedialog.h"

#include "core/cdatetimeformat.h"
#include "playback/playbackrecords.h"
#include "widgets/fancymessagebox.h"
#include "widgets/captionfit.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace PlaybackRecords;

CDownloadByTimeDialog::CDownloadByTimeDialog(PYX_RecordInfo *record, QWidget *parent)
    : CBoxDialog(QStringLiteral("CDownloadByTimeDialog"), parent)
    , m_record(record)
{
    // Framed and titled like the program's other dialogs; found by its class's name.
    setObjectName(QStringLiteral("CDownloadByTimeDialog"));
    setWindowTitle(tr("Time Download"));
    auto *layout = new QGridLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(10, titleHeight() + 10, 10, 10);
    // Both times come from the record's seconds through recordTime. They bound both editors, so
    // neither field can be set outside the record.
    const QDateTime begin = recordTime(record->begin);
    const QDateTime end = recordTime(record->end);
    m_beginEdit = new QDateTimeEdit(this);
    m_beginEdit->setObjectName(QStringLiteral("beginEdit"));
    m_endEdit = new QDateTimeEdit(this);
    m_endEdit->setObjectName(QStringLiteral("endEdit"));
    for (QDateTimeEdit *edit : {m_beginEdit, m_endEdit}) {
        // Each editor shows dates and times in the format of the current language.
        edit->setDisplayFormat(CDateTimeFormat::format(CDateTimeFormat::language()));
        edit->setDateTimeRange(begin, end);
    }
    // The range is set before the values, so each starting value already lies inside it.
    m_beginEdit->setDateTime(begin);
    m_endEdit->setDateTime(end);
    layout->addWidget(new QLabel(tr("begin time:"), this), 0, 0);
    layout->addWidget(m_beginEdit, 0, 1);
    layout->addWidget(new QLabel(tr("end time:"), this), 1, 0);
    layout->addWidget(m_endEdit, 1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    // Each button goes into the row in the order it is made, which puts Download to the left of
    // Cancel. Its width is fixed by captionWidth and its height is 25 pixels.
    auto makeButton = [this, buttons](const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setText(text);
        b->setFixedSize(captionWidth({b}, 85), 25);
        buttons->addWidget(b);
        return b;
    };
    connect(makeButton(tr("Download")), &QToolButton::clicked, this, &CDownloadByTimeDialog::onOK);
    connect(makeButton(tr("Cancel")), &QToolButton::clicked, this, &CDownloadByTimeDialog::onCancel);
    layout->addLayout(buttons, 2, 1);
}

QDateTime CDownloadByTimeDialog::beginDateTime() const
{
    return m_beginEdit->dateTime();
}

QDateTime CDownloadByTimeDialog::endDateTime() const
{
    return m_endEdit->dateTime();
}

void CDownloadByTimeDialog::onOK()
{
    // Focus leaves whichever edit held it. An edit that is still being typed into then takes its
    // text in (a spin box interprets its text on losing focus) before both times are compared.
    if (m_beginEdit->hasFocus())
        m_endEdit->setFocus();
    else
        m_beginEdit->setFocus();
    // end.secsTo(begin) is begin minus end. A result of zero or more means begin is at or after
    // end: equal times give 0 and are refused too. On refusal the dialog stays open for another
    // try.
    if (endDateTime().secsTo(beginDateTime()) >= 0) {
        FancyMessageBox::showMessage(tr("Begin time must be earlier end time."));
        return;
    }
    accept();
}

void CDownloadByTimeDialog::onCancel()
{
    reject();
}
