/*
 * Fills a live pane's title bar with an info label, a fish-eye box, a proportion box and six
 * buttons, and keeps the bar fitted to the pane's width. Each button click first emits
 * sig_activWnd with the pane's handle, then the button's own signal, while the two boxes feed
 * their index changes to the base pane's slots. An event filter on the bar reruns fitTitleBar on
 * each resize or layout request, and setFishEyeModes refills the fish-eye box and refits. The bar
 * starts hidden; showEvent shows it for a playing pane unless the owner hid it through
 * hideWndTitle.
 */
#include "liveview/cmonitorwidget.h"

#include "liveview/ctoolbuttonpainter.h"
#include "liveview/qsubwidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace {

// Transparent background and green text, shared by the info label and both boxes.
const char *const kBoxStyle = "QComboBox{background-color:transparent;color:rgb(0,255,0);}";
// Minimum width of a box's drop-down list, so a narrow box still opens a readable list.
constexpr int kBoxListWidth = 80;

// Fish-eye entries by mode: the word and the suffixes, and the entry selected.
struct FishEyeRow
{
    int mode;
    const char *word;
    QStringList suffixes;
    int selected; // -1: the mode itself
};

// Returns the row for a fish-eye mode, or null for any mode other than 0 to 4, which leaves the
// box empty. Modes 0 to 3 give the same four ceiling entries, with the entry at the mode's own
// index selected; mode 4 gives one wall entry, selected.
const FishEyeRow *fishEyeRow(int mode)
{
    static const FishEyeRow rows[] = {
        {0, QT_TRANSLATE_NOOP("CMonitorWidget", "Ceil"), {"1O+3R", "4R", "2P", "1O"}, -1},
        {1, QT_TRANSLATE_NOOP("CMonitorWidget", "Ceil"), {"1O+3R", "4R", "2P", "1O"}, -1},
        {2, QT_TRANSLATE_NOOP("CMonitorWidget", "Ceil"), {"1O+3R", "4R", "2P", "1O"}, -1},
        {3, QT_TRANSLATE_NOOP("CMonitorWidget", "Ceil"), {"1O+3R", "4R", "2P", "1O"}, -1},
        {4, QT_TRANSLATE_NOOP("CMonitorWidget", "Wall"), {"P180"}, 0},
    };
    for (const FishEyeRow &row : rows)
        if (row.mode == mode)
            return &row;
    return nullptr;
}

} // namespace

CMonitorWidget::CMonitorWidget(QWidget *area, int paneIndex, int titleMode)
    : CVideoWidget(area, paneIndex, titleMode, 0)
{
    QWidget *bar = titleBar();
    m_audio = makeButton(tr("Audio"), QStringLiteral("unaudio"), QStringLiteral("audio"), true, true);
    m_close = makeButton(tr("Close"), QStringLiteral("close"), QString(), false, false);
    m_record = makeButton(tr("Record"), QStringLiteral("unrecord"), QStringLiteral("record"), true, true);
    m_snapshot =
        makeButton(tr("Snapshot"), QStringLiteral("snapshot"), QStringLiteral("snapshot2"), false, true);
    m_ptz = makeButton(tr("PTZ"), QStringLiteral("ptz"), QStringLiteral("ptz2"), false, true);
    m_color = makeButton(tr("Video Color"), QStringLiteral("color"), QStringLiteral("color2"), false, true);
    m_audio->setObjectName(QStringLiteral("AudioButton"));
    m_close->setObjectName(QStringLiteral("CloseButton"));
    m_record->setObjectName(QStringLiteral("RecordButton"));
    m_snapshot->setObjectName(QStringLiteral("SnapshotButton"));
    m_ptz->setObjectName(QStringLiteral("PtzButton"));
    m_color->setObjectName(QStringLiteral("ColorButton"));

    m_info = new QLabel(bar);
    m_info->setObjectName(QStringLiteral("InfoLabel"));
    m_info->setMinimumWidth(20);
    m_info->setMaximumWidth(150);
    m_info->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_info->setFocusPolicy(Qt::NoFocus);
    m_info->setStyleSheet(QString::fromLatin1(kBoxStyle));

    auto makeBox = [&](const QString &name, const QString &tip) {
        auto *box = new QComboBox(bar);
        box->setObjectName(name);
        box->setToolTip(tip);
        // As wide as its longest entry: a box too wide for its pane gives way (fitTitleBar).
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->view()->setMinimumWidth(kBoxListWidth);
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QString::fromLatin1(kBoxStyle));
        return box;
    };
    m_fishEye = makeBox(QStringLiteral("FishEyeBox"), tr("Fish Mode"));
    m_fishEye->hide();
    m_proportion = makeBox(QStringLiteral("ProportionBox"), tr("Video Proportion"));
    m_proportion->addItems({tr("Auto"), tr("Original"), QStringLiteral("4:3"), QStringLiteral("16:9")});
    m_proportion->setCurrentIndex(0);

    QHBoxLayout *row = titleLayout();
    row->addWidget(m_info);
    row->addWidget(m_fishEye);
    row->addWidget(m_proportion);
    for (QToolButton *b : {m_record, m_snapshot, m_audio, m_ptz, m_color, m_close})
        row->addWidget(b);

    // Raised above the video surface and hidden until showEvent finds the pane playing.
    bar->setFixedHeight(QSubWidget::kTitleHeight);
    bar->raise();
    bar->hide();
    surface()->setSizePolicy(QSizePolicy::Expanding, surface()->sizePolicy().verticalPolicy());

    // The surface's text goes straight into the info label, whose width is capped at 150 pixels.
    connect(surface(), &QSubWidget::sig_setText, m_info, &QLabel::setText);
    connect(m_record, &QToolButton::clicked, this, &CMonitorWidget::slot_onRecordClick);
    connect(m_snapshot, &QToolButton::clicked, this, &CMonitorWidget::slot_onCaptureClick);
    connect(m_audio, &QToolButton::clicked, this, &CMonitorWidget::slot_onAudioClick);
    connect(m_close, &QToolButton::clicked, this, &CMonitorWidget::slot_onStopClick);
    connect(m_ptz, &QToolButton::clicked, this, &CMonitorWidget::onPtzClick);
    connect(m_color, &QToolButton::clicked, this, &CMonitorWidget::onColorClick);
    connect(m_proportion, &QComboBox::currentIndexChanged, this, &CVideoWidget::slot_OnChangeProtortion);
    connect(m_fishEye, &QComboBox::currentIndexChanged, this, &CVideoWidget::slot_OnChangeFishMode);
    connect(this, &CVideoWidget::hideFunction, this, &CMonitorWidget::hideWndTitle);
    bar->installEventFilter(this);
}

void CMonitorWidget::fitTitleBar()
{
    // The channel's name and the close button always show; the other buttons (the colour
    // button giving way first) and then the fish-eye and proportion boxes only while the bar
    // holds them whole beside the name.
    const QHBoxLayout *row = titleLayout();
    // A negative spacing counts as zero.
    const int spacing = std::max(0, row->spacing());
    // A widget's width is its size hint clamped to its minimum and maximum widths, plus one
    // spacing.
    const auto widthOf = [spacing](const QWidget *w) {
        return std::max(w->minimumWidth(), std::min(w->sizeHint().width(), w->maximumWidth())) + spacing;
    };
    int room = titleBar()->width() - row->contentsMargins().left() - row->contentsMargins().right();
    if (const QLabel *name = titleLabel(); name && !name->text().isEmpty())
        room -= name->sizeHint().width() + spacing;
    room -= widthOf(m_info) + widthOf(m_close);
    const QList<QWidget *> buttons{m_record, m_snapshot, m_audio, m_ptz, m_color};
    for (const QWidget *b : buttons)
        room -= widthOf(b);
    // Walks the buttons from the colour button back to record. Example with no margins or spacing:
    // a 200-pixel bar with name 60, info 40, close 18 and five 18-pixel buttons leaves room at -8.
    // The colour button hides and gives back 18, room becomes 10, and the other four stay visible.
    for (auto it = buttons.crbegin(); it != buttons.crend(); ++it) {
        (*it)->setVisible(room >= 0);
        if (room < 0)
            room += widthOf(*it);
    }
    // Each box shows only if its width fits the room still left, and then takes that room; the
    // fish-eye box is tried first, so with room 10 any box wider than 10 pixels stays hidden.
    const auto fits = [&room, spacing](const QComboBox *box) {
        const int needed = box->sizeHint().width() + spacing;
        if (needed > room)
            return false;
        room -= needed;
        return true;
    };
    // The fish-eye box is tested only when wanted; when it is not, it hides without taking room.
    m_fishEye->setVisible(m_fishEyeWanted && fits(m_fishEye));
    m_proportion->setVisible(fits(m_proportion));
}

bool CMonitorWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A new channel name asks the bar for a new layout: the boxes give way to it.
    if (watched == titleBar() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitTitleBar();
    return CVideoWidget::eventFilter(watched, event);
}

QToolButton *CMonitorWidget::makeButton(const QString &tip, const QString &normal, const QString &on,
                                        bool checkable, bool painted)
{
    auto *b = new QToolButton(titleBar());
    // At most 18 x 18, so fitTitleBar counts each button as at most 18 pixels plus spacing.
    b->setMaximumSize(18, 18);
    b->setFocusPolicy(Qt::TabFocus);
    b->setToolTip(tip);
    b->setCheckable(checkable);
    const QString prefix = QStringLiteral(":/resources/images/");
    QIcon icon;
    icon.addFile(prefix + normal + QStringLiteral(".png"), QSize(), QIcon::Normal, QIcon::Off);
    if (!on.isEmpty()) {
        // Checkable buttons show their picture by check state, the others by selection.
        if (checkable)
            icon.addFile(prefix + on + QStringLiteral(".png"), QSize(20, 20), QIcon::Normal, QIcon::On);
        else
            icon.addFile(prefix + on + QStringLiteral(".png"), QSize(20, 20), QIcon::Selected, QIcon::Off);
    }
    b->setIcon(icon);
    // Only buttons built with painted set get the shared painter's event filter; the close button
    // does not.
    if (painted)
        b->installEventFilter(CToolButtonPainter::instance());
    return b;
}

void CMonitorWidget::OnActive(bool active, bool)
{
    // The second argument is ignored; the base always receives false.
    CVideoWidget::OnActive(active, false);
}

void CMonitorWidget::setFishEyeModes(bool enable, int mode)
{
    // Mode -1 means no fish-eye: the box stays hidden even when enabled.
    m_fishEyeWanted = enable && mode != -1;
    // Disconnected while refilling, so clearing, adding and selecting entries do not reach
    // slot_OnChangeFishMode; only later user choices do.
    disconnect(m_fishEye, &QComboBox::currentIndexChanged, this, &CVideoWidget::slot_OnChangeFishMode);
    m_fishEye->clear();
    if (const FishEyeRow *row = fishEyeRow(mode)) {
        const QString word = tr(row->word);
        for (const QString &suffix : row->suffixes)
            m_fishEye->addItem(word + QLatin1Char('_') + suffix);
        // Example: mode 2 selects the third entry, mode 4 the only one.
        m_fishEye->setCurrentIndex(row->selected < 0 ? mode : row->selected);
    }
    connect(m_fishEye, &QComboBox::currentIndexChanged, this, &CVideoWidget::slot_OnChangeFishMode);
    // The box adjusts to its contents, so new entries can change its width and what fits.
    fitTitleBar();
}

void CMonitorWidget::setVideoProportion(int index)
{
    // The flag is set before the index change, which, when the index differs, reaches
    // slot_OnChangeProtortion through the connection.
    setSkipNextActivation(true);
    m_proportion->setCurrentIndex(index);
}

void CMonitorWidget::hideWndTitle(bool hide)
{
    // Remembered so a later showEvent keeps the bar hidden.
    m_titleHiddenByOwner = hide;
    titleBar()->setVisible(!hide);
}

void CMonitorWidget::slot_onAudioClick()
{
    // sig_activWnd goes first, so receivers of the button signal see it after the activation.
    emit sig_activWnd(handle());
    emit sig_OnBtnClick(handle(), BTN_AUDIO);
}

void CMonitorWidget::slot_onRecordClick()
{
    emit sig_activWnd(handle());
    emit sig_OnBtnClick(handle(), BTN_RECORD);
}

void CMonitorWidget::slot_onStopClick()
{
    emit sig_activWnd(handle());
    emit sig_OnBtnClick(handle(), BTN_STOP);
}

void CMonitorWidget::slot_onCaptureClick()
{
    emit sig_activWnd(handle());
    emit sig_OnBtnClick(handle(), BTN_CAPTURE);
}

void CMonitorWidget::onPtzClick()
{
    emit sig_activWnd(handle());
    emit sig_onPtzClicked();
}

void CMonitorWidget::onColorClick()
{
    emit sig_activWnd(handle());
    emit sig_colorBtnClicked();
}

void CMonitorWidget::onShowPtzWidget(bool show)
{
    // Only a show request emits; hiding sends nothing.
    if (show)
        emit sig_ptzBtnClicked();
}

void CMonitorWidget::slot_setBtnCheck(Btn_Type_EX type, bool checked)
{
    // Only audio and record have a check state here; other types are ignored.
    if (type == BTN_AUDIO)
        m_audio->setChecked(checked);
    else if (type == BTN_RECORD)
        m_record->setChecked(checked);
}

void CMonitorWidget::slot_resetWnd()
{
    // Only the audio button is unchecked here before the base reset runs.
    m_audio->setChecked(false);
    CVideoWidget::slot_resetWnd();
}

void CMonitorWidget::showEvent(QShowEvent *event)
{
    CVideoWidget::showEvent(event);
    // Only a playing pane restores its bar on show, and only if the owner has not hidden it.
    if (isPlaying())
        titleBar()->setVisible(!m_titleHiddenByOwner);
}

void CMonitorWidget::hideEvent(QHideEvent *event)
{
    // Unlike the base pane, hiding a live pane leaves its title bar alone.
    QFrame::hideEvent(event);
}
