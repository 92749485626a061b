/*
 * Builds the tile for one alarm link project and turns its two clicks into edit and remove
 * requests that carry the project's index. Call setProjectInfo first: until then m_index stays -1,
 * and both signals send that value.
 */
#include "calarmlinknodewidget.h"

#include "widgets/ctournodewnd.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSizePolicy>
#include <QToolButton>

CAlarmLinkNodeWidget::CAlarmLinkNodeWidget(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(QStringLiteral("Project 1"), this))
    , m_close(new QToolButton(this))
    , m_picture(new CTourNodeWnd(this))
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_title->setFixedHeight(20);
    auto *gap = new QFrame(this);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_close->setFixedSize(20, 20);
    m_close->setObjectName(QStringLiteral("TabCloseButton"));
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_title, 0, 0);
    layout->addWidget(gap, 0, 1);
    layout->addWidget(m_close, 0, 2);
    // The pane drawing spans all three columns of the second row, under the title, the spacer and
    // the close button.
    layout->addWidget(m_picture, 1, 0, 1, 3);
    connect(m_close, &QToolButton::clicked, this, &CAlarmLinkNodeWidget::onClose);
    connect(m_picture, &QToolButton::clicked, this, &CAlarmLinkNodeWidget::onEdit);
}

void CAlarmLinkNodeWidget::setProjectInfo(int index, const AlarmLinkSetInfo &project)
{
    // The title is a fixed translated text, and the project's own name is not shown. Only its pane
    // count reaches the drawing.
    m_title->setText(tr("Alarm Link Project"));
    m_index = index;
    m_picture->setWndNum(project.wndNum);
}

void CAlarmLinkNodeWidget::onClose()
{
    emit remove(m_index);
}

void CAlarmLinkNodeWidget::onEdit()
{
    emit edit(m_index);
}
