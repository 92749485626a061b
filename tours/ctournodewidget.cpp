/*
 * Builds one tour tile: a title row with a close button, above the split picture, and reports edit
 * or remove requests with the project id. setProjectInfo fills the title, tooltip and window count
 * from a project record. Until it is called the id is -1, and both signals carry -1.
 */
#include "tours/ctournodewidget.h"

#include "widgets/captionfit.h"
#include "widgets/ctournodewnd.h"

#include "bridge/pyxmetatypes.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSizePolicy>
#include <QToolButton>

namespace {

constexpr int kLeastTitlePoints = 7;

} // namespace

CTourNodeWidget::CTourNodeWidget(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(QStringLiteral("Project 1"), this))
    , m_close(new QToolButton(this))
    , m_picture(new CTourNodeWnd(this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_title->setFixedHeight(20);
    auto *gap = new QFrame(this);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_close->setFixedSize(20, 20);
    m_close->setObjectName(QStringLiteral("TabCloseButton"));
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_title, 0, 0);
    grid->addWidget(gap, 0, 1);
    grid->addWidget(m_close, 0, 2);
    // The picture spans all three columns below the title row.
    grid->addWidget(m_picture, 1, 0, 1, 3);
    connect(m_close, &QToolButton::clicked, this, &CTourNodeWidget::onClose);
    connect(m_picture, &CTourNodeWnd::clicked, this, &CTourNodeWidget::onEdit);
}

void CTourNodeWidget::setProjectInfo(int id, const PYX_ProjectInfo *record)
{
    // A null record leaves the title, id and picture as they were.
    if (!record)
        return;
    const QString name =
        QString::fromLocal8Bit(record->name, int(qstrnlen(record->name, sizeof(record->name))));
    // The first arg fills %1 and %2, and the next two fill %3 and %4. Example: name Lobby with
    // stay time 20 gives Lobby--Stay 20 S before translation.
    m_fullTitle = QStringLiteral("%1--%2 %3 %4").arg(name, tr("Stay")).arg(record->stayTime).arg(tr("S"));
    // The title fits beside the close button: a smaller font first, then elided.
    const int room = 150 - 20 - 4;
    const FittedLine line = fitLine(m_fullTitle, m_title->font(), room, kLeastTitlePoints, Qt::ElideRight);
    m_title->setFont(line.font);
    m_title->setText(line.text);
    m_title->setToolTip(m_fullTitle);
    m_id = id;
    m_picture->setWndNum(record->windowCount);
}

QString CTourNodeWidget::title() const
{
    return m_fullTitle;
}

void CTourNodeWidget::onClose()
{
    emit remove(m_id);
}

void CTourNodeWidget::onEdit()
{
    emit edit(m_id);
}
