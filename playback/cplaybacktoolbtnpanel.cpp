/*
 * Builds the playback tool strip and turns its widgets into signals: the play mode box (file or
 * time), the sync box, seven tool buttons kept in a QButtonGroup under their ButtonId, and the
 * window mode box. Buttons are found by id through button(), so every id is added in the
 * constructor before any lookup. Report slots from the page set the play button's look, the speed
 * tool tips and which frame-step buttons work, the last decided by m_playSource and m_syncState
 * together. File choice goes through one shared chooser that falls back to QFileDialog.
 */
#include "playback/cplaybacktoolbtnpanel.h"

#include "core/skin.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace {

// A mode box never narrower than 80 px nor than its longest entry, in a narrow window too.
void keepEntriesWhole(QComboBox *box)
{
    box->setMinimumWidth(std::max(80, box->minimumSizeHint().width()));
}

CPlaybackToolBtnPanel::FileChooser &fileChooser()
{
    // One chooser for the whole program; an empty one means the file dialog.
    static CPlaybackToolBtnPanel::FileChooser chooser;
    return chooser;
}

// %1 is the skin path and %2 the picture name, so "Pause" loads <skin>/buttons/PauseNormal.png;
// this template styles the checked state, the next one the plain state.
const char kCheckedTemplate[] =
    "QToolButton:checked{border:0px;background-image:url(%1/buttons/%2Normal.png)}"
    "QToolButton:hover{border:0px;background-image:url(%1/buttons/%2Normal.png);color:rgb(250,250,250)}"
    "QToolButton:pressed{border:0px;background-image:url(%1/buttons/%2Normal.png);color:rgb(250,250,250)}";
const char kPlainTemplate[] =
    "QToolButton{border:0px;background-image:url(%1/buttons/%2Normal.png);}"
    "QToolButton:hover{border:0px;background-image:url(%1/buttons/%2Normal.png);color:rgb(250,250,250)}"
    "QToolButton:pressed{border:0px;background-image:url(%1/buttons/%2Normal.png);color:rgb(250,250,250)}";

// Speed factors shown in the tool tips.
struct SpeedTip
{
    int speed;
    const char *suffix;
};
const SpeedTip kSlowTips[] = {{128, " X1/8"}, {256, " X1/4"}, {512, " X1/2"}};
const SpeedTip kFastTips[] = {{2048, " X2"}, {4096, " X4"}, {8192, " X8"}};

template <size_t N>
QString speedSuffix(const SpeedTip (&tips)[N], int speed)
{
    for (const SpeedTip &tip : tips)
        if (tip.speed == speed)
            return QLatin1String(tip.suffix);
    // A speed in neither table leaves the tip bare, e.g. just "Slow".
    return QString();
}

} // namespace

void CPlaybackToolBtnPanel::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

QString CPlaybackToolBtnPanel::chooseFile(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter)
{
    // A set chooser takes the call with the same arguments.
    if (fileChooser())
        return fileChooser()(parent, caption, folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

CPlaybackToolBtnPanel::CPlaybackToolBtnPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_syncBox = new QCheckBox(tr("Sync Play"), this);
    m_syncBox->setObjectName(QStringLiteral("checkBoxSyncPlay"));
    // As wide as its caption needs; the label on the other side keeps the buttons centred.
    m_syncBox->setFixedWidth(captionWidth({m_syncBox}, 100));
    m_companion = new QLabel(this);
    m_companion->setFixedWidth(m_syncBox->width());

    m_playModeBox = new QComboBox(this);
    m_playModeBox->setObjectName(QStringLiteral("comboBoxPlayMode"));
    // Both slots are connected before the items are added, so adding "File" moves the index from
    // -1 to 0, which already hides the sync box and emits panel type 0.
    connect(m_playModeBox, &QComboBox::currentIndexChanged, this, &CPlaybackToolBtnPanel::onPlayModeChanged);
    connect(m_playModeBox, &QComboBox::currentIndexChanged, this,
            &CPlaybackToolBtnPanel::emitChangeRecordPanelType);
    connect(this, &CPlaybackToolBtnPanel::setCurrentIndex, m_playModeBox, &QComboBox::setCurrentIndex);
    m_playModeBox->addItem(tr("File"));
    m_playModeBox->addItem(tr("Time"));
    keepEntriesWhole(m_playModeBox);
    layout->addWidget(m_playModeBox, 0, Qt::AlignBottom);
    layout->addSpacing(10);
    layout->addWidget(m_syncBox, 0, Qt::AlignBottom);
    // stateChanged gives 0 unchecked or 2 checked; the state goes out to the page and into this
    // panel's frame-button rule.
    connect(m_syncBox, &QCheckBox::stateChanged, this, &CPlaybackToolBtnPanel::changeSynPlayState);
    connect(m_syncBox, &QCheckBox::stateChanged, this, &CPlaybackToolBtnPanel::onSynPlayStateChanged);

    // Expanding frames on both sides centre the fixed 400×52 group.
    auto *left = new QFrame(this);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(left);

    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    box->setFixedSize(400, 52);
    box->setFocusPolicy(Qt::StrongFocus);
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 1, 0, 1);
    m_group = new QButtonGroup(this);
    // Not exclusive: only Play is checkable, and its check follows the playing state.
    m_group->setExclusive(false);
    const QString skin = skinPath();
    const QString open = skin + QStringLiteral("/buttons/OpenFile.png");
    // The open icon is a full path; addButton keeps paths that start with the skin folder and
    // builds the rest from picture names.
    boxLayout->addWidget(addButton(OpenFileButton, tr("Open File"), open, open));
    boxLayout->addWidget(
        addButton(SlowButton, tr("Slow"), QStringLiteral("SlowNormal"), QStringLiteral("SlowDisabled")));
    boxLayout->addWidget(addButton(PreFrameButton, tr("Pre Frame"), QStringLiteral("PreFrameNormal"),
                                   QStringLiteral("PreFrameDisabled")));
    boxLayout->addWidget(addButton(PlayButton, tr("Play"), QString(), QString()));
    boxLayout->addWidget(addButton(NextFrameButton, tr("Next Frame"), QStringLiteral("NextFrameNormal"),
                                   QStringLiteral("NextFrameDisabled")));
    boxLayout->addWidget(
        addButton(FastButton, tr("Fast"), QStringLiteral("FastNormal"), QStringLiteral("FastDisabled")));
    boxLayout->addWidget(
        addButton(StopButton, tr("Stop"), QStringLiteral("StopNormal"), QStringLiteral("StopDisabled")));
    // Frame back starts disabled, matching m_playSource 1 under onPlaySourceChanged's rule.
    button(PreFrameButton)->setEnabled(false);
    QToolButton *play = button(PlayButton);
    play->setCheckable(true);
    play->setChecked(true);
    // Play has no icon, so its picture comes only from this style sheet.
    setPlayLook(true, QStringLiteral("Play"));
    layout->addWidget(box);

    connect(button(OpenFileButton), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::onOpenFile);
    connect(button(SlowButton), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::slow);
    connect(button(PreFrameButton), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::preFrame);
    connect(play, &QToolButton::clicked, this, &CPlaybackToolBtnPanel::playOrPause);
    connect(button(NextFrameButton), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::nextFrame);
    connect(button(FastButton), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::fast);
    connect(button(StopButton), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::stop);
    connect(this, &CPlaybackToolBtnPanel::emitChangedPausedStyleFrame, this,
            &CPlaybackToolBtnPanel::onPlayOrPauseState);
    connect(this, &CPlaybackToolBtnPanel::emitChangedPausedStyle, this,
            &CPlaybackToolBtnPanel::onPlayOrPauseState);
    connect(this, &CPlaybackToolBtnPanel::emitChangedStopedStyle, button(StopButton),
            &QToolButton::setEnabled);

    auto *right = new QFrame(this);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(right);
    layout->addWidget(m_companion);

    m_wndModeBox = new QComboBox(this);
    m_wndModeBox->setObjectName(QStringLiteral("comboBoxWindowMode"));
    m_wndModeBox->addItems({tr("Split 1"), tr("Split 4"), tr("Split 9"), tr("Split 16"), tr("Full Screen")});
    keepEntriesWhole(m_wndModeBox);
    // Set before the slot is connected, so the default four-pane split emits nothing.
    m_wndModeBox->setCurrentIndex(1);
    connect(m_wndModeBox, &QComboBox::currentIndexChanged, this, &CPlaybackToolBtnPanel::onWndModeChanged);
    connect(this, &CPlaybackToolBtnPanel::setCurWndMode, m_wndModeBox, &QComboBox::setCurrentIndex);
    layout->addWidget(m_wndModeBox, 0, Qt::AlignBottom);
}

QToolButton *CPlaybackToolBtnPanel::addButton(int id, const QString &tip, const QString &normal,
                                              const QString &disabled)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QStringLiteral("VToolBtn"));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setFixedSize(48, 48);
    b->setToolTip(tip);
    // Only non-play buttons get icons and keyboard focus; Play's look comes from setPlayLook.
    if (id != PlayButton) {
        const QString skin = skinPath();
        auto path = [&](const QString &name) {
            return name.startsWith(skin) ? name
                                         : skin + QStringLiteral("/buttons/") + name + QStringLiteral(".png");
        };
        QIcon icon;
        icon.addFile(path(normal), QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(path(disabled), QSize(), QIcon::Disabled, QIcon::Off);
        b->setIcon(icon);
        b->setIconSize(QSize(48, 48));
        b->setFocusPolicy(Qt::StrongFocus);
    }
    m_group->addButton(b, id);
    return b;
}

QToolButton *CPlaybackToolBtnPanel::button(int id) const
{
    // Null for an id that was never added.
    return qobject_cast<QToolButton *>(m_group->button(id));
}

void CPlaybackToolBtnPanel::setPlayLook(bool checkedTemplate, const QString &picture)
{
    const QString sheet = QString::fromLatin1(checkedTemplate ? kCheckedTemplate : kPlainTemplate);
    button(PlayButton)->setStyleSheet(sheet.arg(skinPath(), picture));
}

void CPlaybackToolBtnPanel::onOpenFile()
{
    const QString path = chooseFile(this, tr("Open File"), QDir::currentPath(),
                                    tr("Record File") + QStringLiteral("(*.h264 *.h265 *.avi)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    if (path.size() > kMaxPathChars) {
        FancyMessageBox::showMessage(tr("Open file failed, the record file path was too long"));
        return;
    }
    emit emitPlayLocalFile(path);
}

void CPlaybackToolBtnPanel::onLocalStyle() {}

void CPlaybackToolBtnPanel::onRemoteStyle() {}

void CPlaybackToolBtnPanel::onWndModeChanged(int index)
{
    if (index < 0 || index > 4)
        return;
    // Full screen leaves m_wndModeIndex on the last split, which onSetWndModeNum puts back into
    // the box.
    if (index == 4) {
        emit emitMaximizeWindow(true);
        return;
    }
    m_wndModeIndex = index;
    // Index n asks for (n+1)² panes: 0→1, 1→4, 2→9, 3→16.
    emit changeWindowMode((index + 1) * (index + 1));
}

void CPlaybackToolBtnPanel::onPlayModeChanged(int index)
{
    // The sync box and its balancing label show only in time mode.
    m_syncBox->setVisible(index == 1);
    m_companion->setVisible(index == 1);
}

void CPlaybackToolBtnPanel::onSlowedSpeed(int speed)
{
    button(SlowButton)->setToolTip(tr("Slow") + speedSuffix(kSlowTips, speed));
}

void CPlaybackToolBtnPanel::onFastedSpeed(int speed)
{
    button(FastButton)->setToolTip(tr("Fast") + speedSuffix(kFastTips, speed));
}

void CPlaybackToolBtnPanel::onSetWndModeNum()
{
    emit setCurWndMode(m_wndModeIndex);
}

void CPlaybackToolBtnPanel::onPlayOrPauseState(bool playing)
{
    QToolButton *play = button(PlayButton);
    // While playing the button offers Pause with the checked template; otherwise it offers Play
    // with the plain template.
    play->setToolTip(playing ? tr("Pause") : tr("Play"));
    play->setChecked(playing);
    setPlayLook(playing, playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
}

void CPlaybackToolBtnPanel::onPlaySourceChanged(int source)
{
    m_playSource = source;
    QToolButton *pre = button(PreFrameButton);
    QToolButton *next = button(NextFrameButton);
    if (!pre || !next)
        return;
    // Frame back works only with source 0; frame forward is off only for source 1 with sync play
    // on.
    pre->setEnabled(source == 0);
    next->setEnabled(!(source == 1 && m_syncState != 0));
}

void CPlaybackToolBtnPanel::onSynPlayStateChanged(int state)
{
    m_syncState = state;
    // Reapplies the frame-button rule with the stored source.
    onPlaySourceChanged(m_playSource);
}
