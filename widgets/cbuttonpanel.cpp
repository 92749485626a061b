/*
 * Builds a group box that holds a row of fixed-size picture buttons above a one-line tip label.
 * addButton puts each new button before a trailing expanding filler, registers it with the button
 * group under its id and installs the panel as the button's event filter. Hovering a button then
 * shows its What's This text in the tip label, and leaving it clears the label. Clicks reach the
 * panel's btnClicked signal carrying the button's id.
 */
#include "cbuttonpanel.h"

#include "cfuntoolbutton.h"
#include "core/skin.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Shared by every panel for the whole run.
int g_nextAutoId = 1;

} // namespace

CButtonPanel::CButtonPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ButtonPannel"));
    setAcceptDrops(false);

    m_group = new QButtonGroup(this);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // 10 px of free space to the left of the group box.
    outer->addSpacing(10);
    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("ButtonPanelGroup"));
    outer->addWidget(m_box);

    auto *column = new QVBoxLayout(m_box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_row = new QHBoxLayout;
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(20);
    column->addLayout(m_row);
    auto *tipRow = new QHBoxLayout;
    // The tip text starts 30 px in from the group box's left edge.
    tipRow->setContentsMargins(30, 0, 0, 0);
    column->addLayout(tipRow);

    m_tip = new QLabel(m_box);
    m_tip->setObjectName(QStringLiteral("ButtonPannelTip"));
    m_tip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // With a fixed 20 px height, showing or clearing a tip never changes the panel's height.
    m_tip->setFixedHeight(20);
    tipRow->addWidget(m_tip);

    // Not in any layout until the first addButton; its expanding policy pushes the buttons to the
    // left.
    m_filler = new QFrame(m_box);
    m_filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    connect(m_group, &QButtonGroup::idClicked, this, &CButtonPanel::btnClicked);
}

QString CButtonPanel::caption(const QString &text)
{
    QString result = text;
    if (result.size() <= MaxLineLength)
        return result;
    // The search starts at index 5, so a blank among the first five characters is skipped, and
    // '\n' goes before the blank found. For example "Export all recordings" (21 characters)
    // becomes "Export\n all recordings"; text with no such blank stays unchanged.
    for (int i = 5; i < result.size(); ++i) {
        if (result.at(i).isSpace()) {
            result.insert(i, QLatin1Char('\n'));
            break;
        }
    }
    return result;
}

int CButtonPanel::addButton(const QString &text, const QString &tip, const QIcon &icon, int id,
                            const QSize &size, const QString &imageName)
{
    auto *button = new CFunToolButton(m_box, size);
    const QString captionText = caption(text);
    // Icon only: the caption is handed to the button through setId instead of being shown as text.
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    if (imageName.isEmpty()) {
        // No skin images to look for: the button shows the given icon instead.
        button->setIcon(icon);
    } else {
        const QString stem = skinPath() + QStringLiteral("/buttons/") + imageName;
        button->setImages(stem + QStringLiteral("_normal.png"), stem + QStringLiteral("_press.png"),
                          stem + QStringLiteral("_dis.png"));
    }

    button->setIconSize(size);
    button->setFixedSize(size);
    button->setContentsMargins(0, 0, 0, 0);
    button->installEventFilter(this);
    button->setWhatsThis(tip);

    // Set on every call, so the row gets its 20 px top margin once it holds a button.
    m_row->setContentsMargins(0, 20, 0, 0);
    // Taken out and added again so the filler stays last, after the new button.
    m_row->removeWidget(m_filler);
    m_row->addWidget(button);
    m_row->addWidget(m_filler);

    // AutoId draws from the counter that every panel shares, so automatic ids run on from panel to
    // panel.
    if (id == AutoId)
        id = g_nextAutoId++;
    button->setId(id, captionText);
    connect(button, &CFunToolButton::btnClicked, this, &CButtonPanel::btnClicked);
    m_group->addButton(button, id);
    return id;
}

void CButtonPanel::setButtonHidden(int id, bool hidden)
{
    // An id with no button is ignored.
    if (QAbstractButton *button = m_group->button(id))
        button->setHidden(hidden);
}

void CButtonPanel::setTitle(const QString &title)
{
    m_box->setTitle(title);
}

bool CButtonPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only CFunToolButton objects change the tip; every event is passed on, never consumed.
    if (auto *button = qobject_cast<CFunToolButton *>(watched)) {
        if (event->type() == QEvent::Enter)
            m_tip->setText(button->whatsThis());
        else if (event->type() == QEvent::Leave)
            m_tip->clear();
    }
    return QWidget::eventFilter(watched, event);
}
