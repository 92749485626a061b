/*
 * Builds the alarm sound page as one grid: a stream choice, two check boxes, then one row per
 * alarm kind, made in a loop from the kRows table. Each row has a label, a path field, a Browse
 * button and a Listen button. The constructor reads the stored values once from the logged-in
 * user's ini file, and the page does not read them again while it lives. Each Browse and Listen
 * slot passes its fixed row index to chooseFile or listen, and onApply writes every field back to
 * that same file.
 */
#include "calarmpromptconfig.h"

#include "bridge/calarmsoundplayer.h"
#include "bridge/cgloballogic.h"
#include "core/chooserfolder.h"
#include "core/cinifile.h"
#include "core/cmainini.h"
#include "core/csavecheck.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

namespace {

// Key of the stream index: 0 for the main stream, 1 for the sub stream, as the combo box orders
// them.
const QString kStreamType = QStringLiteral("AlarmSoundPath/AlarmLinkVideoType");
// Key of the loop flag, stored as the integer 1 or 0.
const QString kLoop = QStringLiteral("AlarmSoundPath/isLoop");

// One entry per alarm kind, giving the row's label and dialog filter (both marked for translation
// in context CAlarmPromptConfig and passed through tr() where used), its settings key, its path
// field's object name, and the slots for its Browse and Listen buttons.
struct SoundRow
{
    const char *label;
    const char *filter;
    const char *key;
    const char *object;
    // Member function pointers, so the constructor's loop can connect each row's buttons without
    // naming each slot.
    void (CAlarmPromptConfig::*open)();
    void (CAlarmPromptConfig::*listen)();
};

// Row order must match the indices the onOpen… and onListen… slots pass: 0 is camera masking and 5
// is external.
const std::array<SoundRow, CAlarmPromptConfig::SoundCount> kRows = {{
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Camera Masking:"),
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Camera Masking File"), "AlarmSoundPath/CameraMaskingPath",
     "lineEditCameraMasking", &CAlarmPromptConfig::onOpenCameraMaskingFilePath,
     &CAlarmPromptConfig::onListenSoundCameraMasking},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Motion Detect:"),
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Motion Detect File"), "AlarmSoundPath/MotionDetectPath",
     "lineEditMotionDetect", &CAlarmPromptConfig::onOpenMotionDetectFilePath,
     &CAlarmPromptConfig::onListenSoundMotionDetect},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Video Loss:"),
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Video Loss File"), "AlarmSoundPath/VideoLossPath",
     "lineEditVideoLoss", &CAlarmPromptConfig::onOpenVideoLossFilePath,
     &CAlarmPromptConfig::onListenSoundVideoLoss},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Full:"),
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Full File"), "AlarmSoundPath/DiskFullPath",
     "lineEditDiskFull", &CAlarmPromptConfig::onOpenDiskFullFilePath,
     &CAlarmPromptConfig::onListenSoundDiskFull},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Error:"),
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Error File"), "AlarmSoundPath/DiskErrorPath",
     "lineEditDiskError", &CAlarmPromptConfig::onOpenDiskErrorFilePath,
     &CAlarmPromptConfig::onListenSoundDiskError},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "External:"),
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "External File"), "AlarmSoundPath/ExternalPath",
     "lineEditExternal", &CAlarmPromptConfig::onOpenExternalFilePath,
     &CAlarmPromptConfig::onListenSoundExternal},
}};

// The fixed 150x25 size keeps column 0 the same width on every row.
QLabel *fixedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedSize(150, 25);
    return label;
}

} // namespace

CAlarmPromptConfig::CAlarmPromptConfig(QWidget *parent)
    : QWidget(parent)
{
    // The values are read here only, so a change made to the file elsewhere shows once the page is
    // built again.
    const CIniFile settings(settingsFile());
    auto *grid = new QGridLayout(this);

    grid->addWidget(fixedLabel(tr("Link video type:"), this), 0, 0);
    m_streamType = new QComboBox(this);
    m_streamType->setObjectName(QStringLiteral("comboBoxLinkVideoType"));
    m_streamType->setFixedSize(100, 35);
    m_streamType->addItems({tr("Main Stream"), tr("Sub Stream")});
    grid->addWidget(m_streamType, 0, 1);
    // The expanding spacer over columns 2 to 4 keeps the combo box at its fixed width on the left.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 1, 3);

    // Empty placeholder of label size, so the check boxes line up under the combo box in column 1.
    auto *blank = new QWidget(this);
    blank->setFixedSize(150, 25);
    grid->addWidget(blank, 1, 0);
    m_openVideo = new QCheckBox(tr("Open Video"), this);
    m_openVideo->setObjectName(QStringLiteral("checkBoxOpenVideo"));
    grid->addWidget(m_openVideo, 1, 1);
    m_loopPlay = new QCheckBox(tr("Loop Play"), this);
    m_loopPlay->setObjectName(QStringLiteral("checkBoxLoopPlay"));
    grid->addWidget(m_loopPlay, 1, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), 1, 3, 1, 3);

    // Sound row i goes in grid row i + 2, so the six kinds fill rows 2 to 7. The spacer goes in
    // row 8 and the buttons in row 10.
    for (int i = 0; i < SoundCount; ++i) {
        const SoundRow &row = kRows[std::size_t(i)];
        const int r = i + 2;
        grid->addWidget(fixedLabel(tr(row.label), this), r, 0);
        m_paths[std::size_t(i)] = new QLineEdit(this);
        m_paths[std::size_t(i)]->setObjectName(QLatin1String(row.object));
        // The path field spans columns 1 and 2, and the buttons take columns 3 and 4.
        grid->addWidget(m_paths[std::size_t(i)], r, 1, 1, 2);
        auto *browse = new QPushButton(tr("Browse"), this);
        browse->setFixedSize(80, 35);
        grid->addWidget(browse, r, 3);
        auto *listenButton = new QToolButton(this);
        listenButton->setText(tr("Listen"));
        listenButton->setFixedSize(80, 35);
        grid->addWidget(listenButton, r, 4);
        // For i = 2, Browse is wired to onOpenVideoLossFilePath, which calls chooseFile(2) for the
        // same row.
        connect(browse, &QPushButton::clicked, this, row.open);
        connect(listenButton, &QToolButton::clicked, this, row.listen);
    }
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), 8, 0, 2, 3);

    auto *buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *apply = new QToolButton(this);
    apply->setText(tr("Apply"));
    apply->setFixedSize(80, 35);
    apply->setObjectName(QStringLiteral("CommonToolButton"));
    auto *defaults = new QToolButton(this);
    defaults->setText(tr("Default"));
    defaults->setFixedSize(80, 35);
    defaults->setObjectName(QStringLiteral("CommonToolButton"));
    buttons->addWidget(apply);
    buttons->addWidget(defaults);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The Apply and Default buttons sit centred between two spacers, spanning columns 0 to 3.
    grid->addLayout(buttons, 10, 0, 1, 4);

    // A stored stream other than the two the list offers shows the main stream.
    const int stream = settings.intValue(kStreamType, 0);
    m_streamType->setCurrentIndex(stream == 1 ? 1 : 0);
    // Any stored value other than 0 checks the box; for example, 2 reads as checked.
    m_loopPlay->setChecked(settings.intValue(kLoop, 0) != 0);
    // Each path field gets the text stored under its row's key.
    for (int i = 0; i < SoundCount; ++i)
        m_paths[std::size_t(i)]->setText(settings.textValue(QLatin1String(kRows[std::size_t(i)].key)));

    connect(apply, &QToolButton::clicked, this, &CAlarmPromptConfig::onApply);
    connect(defaults, &QToolButton::clicked, this, &CAlarmPromptConfig::onsettingDefault);
}

// Path of the logged-in user's config file. qstrnlen bounds the name by the buffer size, so a name
// filling the whole field is not read past it.
QString CAlarmPromptConfig::settingsFile() const
{
    PYX_UserInfo user{};
    CGlobalLogic::Instance()->getLoginedUser(&user);
    return CMainIni::userConfigFilePath(
        QString::fromLocal8Bit(user.name, qstrnlen(user.name, sizeof user.name)));
}

void CAlarmPromptConfig::chooseFile(int row)
{
    // The dialog starts from a folder derived from the field's current path. The filter is the
    // row's translated text followed by "(*.wav)", for example "Video Loss File(*.wav)".
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open File"), chooserStartFolder(m_paths[std::size_t(row)]->text()),
        tr(kRows[std::size_t(row)].filter) + QStringLiteral("(*.wav)"));
    // A cancelled dialog returns an empty name and leaves the field as it was.
    if (!file.isEmpty())
        m_paths[std::size_t(row)]->setText(file);
}

// Plays the row's file through the shared alarm sound player.
void CAlarmPromptConfig::listen(int row)
{
    const QString file = m_paths[std::size_t(row)]->text();
    // An empty field plays nothing and shows no message.
    if (file.isEmpty())
        return;
    // With no player nothing happens. A player that cannot play the file shows the text about no
    // sound device.
    CAlarmSoundPlayer *player = CGlobalLogic::Instance()->alarmSoundPlayer();
    if (player && !player->playFile(file))
        FancyMessageBox::showMessage(CAlarmSoundPlayer::noDeviceText());
}

void CAlarmPromptConfig::onApply()
{
    const QString file = settingsFile();
    // The user's config folder is created first, so the first Apply for a user has somewhere to
    // write.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Created before the file is opened, so its ok() and message() reflect the writes and the sync
    // that follow.
    CSaveCheck saves;
    CIniFile settings(file);
    // An index of -1, meaning nothing is chosen, is stored as 0, the main stream.
    settings.setValue(kStreamType, m_streamType->currentIndex() < 0 ? 0 : m_streamType->currentIndex());
    settings.setValue(kLoop, m_loopPlay->isChecked() ? 1 : 0);
    for (int i = 0; i < SoundCount; ++i)
        settings.setValue(QLatin1String(kRows[std::size_t(i)].key), m_paths[std::size_t(i)]->text());
    // The file is synced before the check, so a failed write is reported here and not later.
    settings.sync();
    if (!saves.ok())
        FancyMessageBox::showMessage(saves.message());
}

void CAlarmPromptConfig::onsettingDefault() {}

// Each Browse slot passes its row index, which must match the position of that kind in kRows.
void CAlarmPromptConfig::onOpenCameraMaskingFilePath()
{
    chooseFile(0);
}
void CAlarmPromptConfig::onOpenMotionDetectFilePath()
{
    chooseFile(1);
}
void CAlarmPromptConfig::onOpenVideoLossFilePath()
{
    chooseFile(2);
}
void CAlarmPromptConfig::onOpenDiskFullFilePath()
{
    chooseFile(3);
}
void CAlarmPromptConfig::onOpenDiskErrorFilePath()
{
    chooseFile(4);
}
void CAlarmPromptConfig::onOpenExternalFilePath()
{
    chooseFile(5);
}
// Each Listen slot passes its row index, in the same order as the Browse slots.
void CAlarmPromptConfig::onListenSoundCameraMasking()
{
    listen(0);
}
void CAlarmPromptConfig::onListenSoundMotionDetect()
{
    listen(1);
}
void CAlarmPromptConfig::onListenSoundVideoLoss()
{
    listen(2);
}
void CAlarmPromptConfig::onListenSoundDiskFull()
{
    listen(3);
}
void CAlarmPromptConfig::onListenSoundDiskError()
{
    listen(4);
}
void CAlarmPromptConfig::onListenSoundExternal()
{
    listen(5);
}
