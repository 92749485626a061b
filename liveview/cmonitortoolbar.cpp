/*
 * Builds the grid tool bar and turns its clicks into signals. The four action buttons map to a
 * Btn_Type_EX sent through wndBtnClicked. The split buttons and the two More entries share one
 * exclusive action group, and the triggered action sends its pane count through changePageNum. The
 * owner reflects the grid back with SetShowWndNo and setWndBtnState, which only set check states,
 * so they send no signal and cause no loop.
 */
#include "liveview/cmonitortoolbar.h"

#include "liveview/cvoicecontrol.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

// Pane count of each split button in order; button i uses the images numbered i + 1, so count 9 is
// button5.
const int kSplitCounts[] = {1, 4, 6, 8, 9, 16};

QToolButton *actionButton(QWidget *parent, const char *text, const QSize &size, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setText(QLatin1String(text));
    button->setFixedSize(size);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

CMonitorToolBar::CMonitorToolBar(QWidget *parent)
    : QFrame(parent)
    , m_stop(actionButton(this, "Stop", QSize(75, 25), ":/resources/images/stop.png"))
    , m_capture(actionButton(this, "Capture", QSize(80, 25), ":/resources/images/snapshot.png"))
    , m_record(actionButton(this, "Record", QSize(75, 25), ":/resources/images/unrecord.png"))
    , m_audio(actionButton(this, "Audio", QSize(75, 25), ":/resources/images/audio.png"))
    , m_voice(new QToolButton(this))
    , m_voiceMenu(new CVoiceControl)
    , m_more(new QToolButton(this))
    , m_splitGroup(new QActionGroup(this))
{
    setFixedHeight(25);
    setStyleSheet(QStringLiteral(
        "QWidget{border-bottom:1px solid #cccccc;background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, "
        "y2:1, "
        "stop:0 rgba(249, 249, 249, 255),stop:1 rgba(221, 218, 217, 255));}QToolButton{border-top:0px;"
        "border-left:1px outset #dddddd;border-right:1px outset #cccccc}QToolButton:checked{border-left:1px "
        "inset #dddddd;border-right:1px inset #cccccc}"));

    QFont bold = m_stop->font();
    bold.setBold(true);
    for (QToolButton *button : {m_stop, m_capture, m_record, m_audio})
        button->setFont(bold);
    m_record->setCheckable(true);
    m_audio->setCheckable(true);
    m_voice->setFixedSize(15, 25);
    // The tool button does not take ownership of its menu, which is why the destructor deletes it.
    m_voice->setMenu(m_voiceMenu);
    m_voice->setPopupMode(QToolButton::InstantPopup);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {m_stop, m_capture, m_record, m_audio, m_voice})
        layout->addWidget(button);
    layout->addStretch();

    // Exclusive: checking any split action or either More entry unchecks the others.
    m_splitGroup->setExclusive(true);
    for (int i = 0; i < 6; ++i) {
        auto *action = new QAction(m_splitGroup);
        action->setData(kSplitCounts[i]);
        action->setCheckable(true);
        auto *button = new QToolButton(this);
        button->setFixedSize(41, 25);
        button->setDefaultAction(action);
        button->setStyleSheet(
            QStringLiteral("QToolButton{background-image:url(:/resources/images/button%1 "
                           "normal.png)}QToolButton:checked{background-image:url(:/resources/"
                           "images/button%1 press.png)}")
                .arg(i + 1));
        layout->addWidget(button);
        m_splitButtons << button;
    }

    auto *moreMenu = new QMenu(m_more);
    m_more25 = moreMenu->addAction(QStringLiteral("25"));
    m_more36 = moreMenu->addAction(QStringLiteral("36"));
    for (QAction *action : {m_more25, m_more36}) {
        // The data is the entry's number: "25" gives 25, which onFrameButtonClick sends as the
        // pane count.
        action->setData(action->text().toInt());
        action->setCheckable(true);
        m_splitGroup->addAction(action);
    }
    m_more->setText(QStringLiteral("More"));
    m_more->setFixedSize(50, 25);
    m_more->setMenu(moreMenu);
    m_more->setPopupMode(QToolButton::InstantPopup);
    m_more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator {image: None;}"));
    layout->addWidget(m_more);

    connect(m_splitGroup, &QActionGroup::triggered, this, &CMonitorToolBar::onFrameButtonClick);
    for (QToolButton *button : {m_stop, m_capture, m_record, m_audio})
        connect(button, &QToolButton::clicked, this, &CMonitorToolBar::OnWndBtnClicked);
}

CMonitorToolBar::~CMonitorToolBar()
{
    delete m_voiceMenu;
}

void CMonitorToolBar::setButtonsEnabled(bool enabled)
{
    for (QToolButton *button : {m_stop, m_capture, m_record, m_audio, m_voice})
        button->setEnabled(enabled);
}

void CMonitorToolBar::onFrameButtonClick(QAction *action)
{
    // The action's data is the pane count set in the constructor, for example 16 for the sixth
    // button.
    emit changePageNum(action->data().toInt());
}

void CMonitorToolBar::OnWndBtnClicked()
{
    const QObject *from = sender();
    // Any sender other than Capture, Record or Audio, the Stop button included, reports BTN_STOP.
    Btn_Type_EX type = BTN_STOP;
    if (from == m_capture)
        type = BTN_CAPTURE;
    else if (from == m_record)
        type = BTN_RECORD;
    else if (from == m_audio)
        type = BTN_AUDIO;
    emit wndBtnClicked(type);
}

void CMonitorToolBar::SetShowWndNo(int count)
{
    // Unmarks the split button checked last time, both the button and its action.
    if (m_marked) {
        m_marked->setChecked(false);
        m_marked->defaultAction()->setChecked(false);
        m_marked = nullptr;
    }
    // setChecked does not emit triggered, so marking the count here never sends changePageNum
    // back. Example: count 9 checks button5's action and marks that button; 25 or 36 checks the
    // More entry and leaves nothing marked; any other count checks nothing new.
    for (int i = 0; i < 6; ++i) {
        if (kSplitCounts[i] != count)
            continue;
        m_splitButtons[i]->defaultAction()->setChecked(true);
        m_splitButtons[i]->setChecked(true);
        m_marked = m_splitButtons[i];
        return;
    }
    if (count == 25)
        m_more25->setChecked(true);
    else if (count == 36)
        m_more36->setChecked(true);
}

void CMonitorToolBar::setWndBtnState(Btn_Type_EX type, int state)
{
    // Any nonzero state checks the button; other button types are ignored.
    if (type == BTN_RECORD)
        m_record->setChecked(state != 0);
    else if (type == BTN_AUDIO)
        m_audio->setChecked(state != 0);
}
