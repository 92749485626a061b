/*
 * Edits one tour project in a dialog: its name, its stay time, its number of shown panes, and the
 * device channel bound to each of up to 64 panes. loadProject fills m_record from the library, or
 * with defaults for a new project, and paints every pane's caption. After that, the device tree,
 * the split strip and the pane close buttons change m_record.panes and the shown pane count. save
 * checks the record, appends or edits it through CGlobalLogic and emits projectEdited. m_id is -1
 * for a new project and the library id otherwise.
 */
#include "tours/ctourprojectconfig.h"

#include "bridge/cgloballogic.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/cdevicetreeport.h"
#include "mainwindow/cliveviewparts.h"
#include "mainwindow/csplitstripport.h"
#include "mainwindow/cvideoareaport.h"
#include "widgets/fancymessagebox.h"
#include "widgets/cnumberfield.h"
#include "widgets/captionfit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QToolButton>
#include <QValidator>

#include <cstring>

namespace {

constexpr int kMaxWindows = 64;
constexpr int kTourWndType = 6;
constexpr int kTourTitleMode = 6;
constexpr int kTourStripSplitsOnly = 1;
constexpr int kTreeWithViews = 7;
constexpr int kTourIpcType = 2;
constexpr int kCloseButton = 0;
constexpr int kNameChars = 32;
constexpr int kNameBytes = 63;

// The name edit takes at most 63 bytes of local 8-bit text (the record's field keeps its
// terminating zero).
class NameBytesValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        // Multibyte characters count several bytes each. Example: where the local encoding is
        // UTF-8, 21 three-byte characters make 63 bytes and pass, but a 22nd makes 66 and is
        // refused.
        return input.toLocal8Bit().size() > kNameBytes ? Invalid : Acceptable;
    }
};

QString recordText(const char *field, int size)
{
    // Reads at most size bytes and stops at the first zero byte.
    return QString::fromLocal8Bit(field, int(qstrnlen(field, size_t(size))));
}

} // namespace

CTourProjectConfig::CTourProjectConfig(QWidget *parent)
    : CBoxDialog(QStringLiteral("CTourProjectConfig"), parent)
    , m_nameEdit(new QLineEdit(this))
    , m_stayEdit(new QLineEdit(this))
    , m_videoArea(CLiveViewParts::videoArea(this))
    , m_deviceTree(CLiveViewParts::deviceTree(this, kTreeWithViews))
    , m_splitStrip(CLiveViewParts::splitStrip({1, 4, 6, 8, 9, 16, 36, 64}, this, kTourStripSplitsOnly))
{
    // The record starts all zero, so every pane is unbound until loadProject runs.
    std::memset(&m_record, 0, sizeof(m_record));
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("Tour Config"));
    setWindowIcon(QIcon(skinPath() + QStringLiteral("/icons/app.png")));
    closeButton()->hide();

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 40, 20, 20);
    m_nameEdit->setObjectName(QStringLiteral("TourNameEdit"));
    m_nameEdit->setMaxLength(kNameChars);
    // Both limits apply together: at most 32 characters, and at most 63 bytes once encoded.
    m_nameEdit->setValidator(new NameBytesValidator(m_nameEdit));
    m_nameEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_stayEdit->setObjectName(QStringLiteral("TourStayEdit"));
    m_stayEdit->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(new QLabel(tr("StayTime:"), this), 0, 2);
    grid->addWidget(m_stayEdit, 0, 3);
    grid->addWidget(new QLabel(tr("(Seconds)"), this), 0, 4);

    m_videoArea->InitWnd(kTourWndType, kMaxWindows, kTourTitleMode);
    m_videoArea->SetShowWndNum(kMaxWindows);
    m_videoArea->SetShowWndNum(4);
    m_videoArea->SetActiveWnd(0);
    m_videoArea->SetTitleOverlay(true);
    m_videoArea->widget()->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    grid->addWidget(m_videoArea->widget(), 1, 0, 1, 5);

    const int t = oneWndTourTime();
    // The default matches the four panes shown above. The accepted range runs up to ten times the
    // per-pane time for all 64 panes. Example: at 5 seconds per pane, the default is 20 and the
    // range is 0 to 3200.
    m_stayEdit->setText(QString::number(4 * t));
    CNumberField::declare(m_stayEdit, 0, kMaxWindows * t * 10);

    QWidget *tree = m_deviceTree->widget();
    // Wide enough for a channel under a device named by its 16-digit serial number.
    tree->setFixedWidth(260);
    tree->setMinimumHeight(200);
    grid->addWidget(tree, 0, 5, 2, 2);

    QWidget *strip = m_splitStrip->widget();
    strip->setObjectName(QStringLiteral("VToolBtnPanel"));
    strip->setMaximumHeight(50);
    grid->addWidget(strip, 3, 0, 1, 4);

    auto *buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // With atLeast the caption width is a minimum the button may grow past; otherwise it is fixed.
    // The height is 35 either way.
    auto makeButton = [this, buttons](const QString &text, int width, bool atLeast) {
        auto *b = new QToolButton(this);
        b->setText(text);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        if (atLeast)
            b->setMinimumSize(captionWidth({b}, width), 35);
        else
            b->setFixedSize(captionWidth({b}, width), 35);
        buttons->addWidget(b);
        return b;
    };
    QToolButton *saveContinue = makeButton(tr("Save And Continue"), 120, true);
    QToolButton *save = makeButton(tr("Save"), 75, false);
    QToolButton *cancel = makeButton(tr("Cancel"), 75, false);
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(buttons, 3, 4, 1, 3);
    // Wider only where a language's button captions need the room.
    setFixedSize(layoutWidth(this, 800), 480);

    // This is connected before onSetShowWndNum, so the pane count changes first and the stay time
    // is then reset to n times the per-pane time.
    connect(m_splitStrip, &CSplitStripPort::changeWindowMode, this,
            [this](int n) { m_videoArea->SetShowWndNum(n); });
    connect(m_splitStrip, &CSplitStripPort::changeWindowMode, this, &CTourProjectConfig::onSetShowWndNum);
    connect(cancel, &QToolButton::clicked, this, &CTourProjectConfig::close);
    connect(save, &QToolButton::clicked, this, &CTourProjectConfig::onSave);
    connect(saveContinue, &QToolButton::clicked, this, &CTourProjectConfig::onContinue);
    connect(m_deviceTree, &CDeviceTreePort::realPlay, this, &CTourProjectConfig::onBindChannel);
    connect(m_deviceTree, &CDeviceTreePort::doubleClickedView, this, &CTourProjectConfig::onBindView);
    connect(m_videoArea, &CVideoAreaPort::wndBtnClicked, this, &CTourProjectConfig::onVideoOpration);
}

int CTourProjectConfig::oneWndTourTime()
{
    return CMainIni::getLocalOneWndTourTime();
}

bool CTourProjectConfig::hasBoundWindow(const PYX_ProjectInfo &record)
{
    // All 64 panes are checked, including those beyond the shown count.
    for (const PYX_ProjectSlot &slot : record.panes)
        if (slot.bound)
            return true;
    return false;
}

QString CTourProjectConfig::paneTitle(const PYX_DeviceInfo &device, int channel, int stream) const
{
    const QString name = recordText(device.name, sizeof(device.name));
    // A device of type kTourIpcType gets no channel part; any other device shows its zero-based
    // channel plus one. Any stream other than 0 is captioned as the sub stream.
    const QString head = device.deviceType == kTourIpcType
                             ? name + QStringLiteral(" - ")
                             : QStringLiteral("%1 - %2 - ").arg(name).arg(channel + 1);
    return head + (stream == 0 ? tr("Main Stream") : tr("Sub Stream"));
}

void CTourProjectConfig::showPaneTitle(int index, const PYX_DeviceInfo &device, int channel, int stream)
{
    // What follows the device's name (the channel and the stream) tells the panes of one
    // device apart: it stays whole, the name loses its middle where the pane is narrow.
    const QString title = paneTitle(device, channel, stream);
    // The last argument is the length of the tail after the name. Example: NVR1 - 3 - Main Stream
    // has 22 characters and the name 4, so 18 stay whole.
    const qsizetype name = recordText(device.name, sizeof(device.name)).size();
    m_videoArea->SetWndText(m_videoArea->GetWndHandleByNo(index), title, int(title.size() - name));
}

void CTourProjectConfig::freeWindow(int index)
{
    // Out-of-range indexes are ignored.
    if (index < 0 || index >= kMaxWindows)
        return;
    // Zeroing the slot clears bound together with the device, channel and stream.
    std::memset(&m_record.panes[index], 0, sizeof(PYX_ProjectSlot));
    m_videoArea->SetWndText(m_videoArea->GetWndHandleByNo(index), tr("Unbinding Channel"));
}

void CTourProjectConfig::loadProject(int id)
{
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const int count = logic->getTourProjectsCount();
    // A negative id asks for a new project.
    bool fresh = id < 0;
    if (!fresh) {
        std::memset(&m_record, 0, sizeof(m_record));
        if (logic->getTourProject(id, &m_record) > 0) {
            m_id = id;
        } else {
            // A project the library no longer has is offered as a new one, never saved
            // over another.
            fresh = true;
        }
    }
    if (fresh) {
        m_id = -1;
        // The new name follows the current count: with 3 stored projects, the new one is Project
        // 4. At most 63 bytes are copied into the zeroed field, so a terminator always remains.
        const QByteArray name = QStringLiteral("%1 %2").arg(tr("Project")).arg(count + 1).toLocal8Bit();
        std::memset(m_record.name, 0, sizeof(m_record.name));
        std::memcpy(m_record.name, name.constData(), size_t(qMin<qsizetype>(name.size(), kNameBytes)));
        m_record.stayTime = 20;
        m_record.windowCount = 4;
        // Only the name, stay time, pane count and panes are reset here; save clears the id before
        // an append.
        std::memset(m_record.panes, 0, sizeof(m_record.panes));
    }
    // All 64 panes are painted, not only the shown ones, so hidden panes also reflect this record.
    for (int i = 0; i < kMaxWindows; ++i) {
        void *wnd = m_videoArea->GetWndHandleByNo(i);
        const PYX_ProjectSlot &slot = m_record.panes[i];
        if (slot.bound) {
            PYX_DeviceInfo device;
            if (logic->getDeviceInfo(slot.deviceId, &device) > 0)
                showPaneTitle(i, device, slot.channel, slot.stream);
        } else {
            m_videoArea->SetWndText(wnd, tr("Unbinding Channel"));
        }
    }
    m_videoArea->SetShowWndNum(m_record.windowCount);
    m_nameEdit->setText(recordText(m_record.name, sizeof(m_record.name)));
    m_stayEdit->setText(QString::number(m_record.stayTime));
}

bool CTourProjectConfig::bindChannel(int windowIndex, long deviceId, int channel, int stream)
{
    if (windowIndex < 0 || windowIndex >= kMaxWindows)
        return false;
    PYX_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) <= 0)
        return false;
    for (int i = 0; i < kMaxWindows; ++i) {
        const PYX_ProjectSlot &slot = m_record.panes[i];
        // A device channel may sit in only one pane, whatever the stream. Binding it again into
        // the pane that already holds it is allowed.
        if (i != windowIndex && slot.bound && slot.deviceId == deviceId && slot.channel == channel) {
            FancyMessageBox::showMessage(tr("Channel has been binded!"));
            return false;
        }
    }
    showPaneTitle(windowIndex, device, channel, stream);
    PYX_ProjectSlot &slot = m_record.panes[windowIndex];
    slot.bound = 1;
    // Narrowed to fit the record's 32-bit field.
    slot.deviceId = int32_t(deviceId);
    slot.channel = channel;
    slot.stream = stream;
    return true;
}

void CTourProjectConfig::onBindChannel(long deviceId, int channel, int stream, int)
{
    const int index = m_videoArea->GetWndIndex(m_videoArea->GetActiveWnd());
    // ActiveNext is called only after a successful bind, so a refused channel leaves the same pane
    // active.
    if (bindChannel(index, deviceId, channel, stream))
        m_videoArea->ActiveNext(false);
}

void CTourProjectConfig::onUnBindWindow(int index)
{
    freeWindow(index);
}

void CTourProjectConfig::onBindView(int viewId)
{
    PYX_ViewProjectInfo view;
    std::memset(&view, 0, sizeof(view));
    if (CGlobalLogic::Instance()->getViewProject(viewId, &view) <= 0)
        return;
    // This is checked before any pane is cleared, so a refused view leaves the project unchanged.
    if (view.windowCount > kMaxWindows) {
        FancyMessageBox::showMessage(QStringLiteral("%1 %2").arg(tr("Max Window Num is")).arg(kMaxWindows));
        return;
    }
    // Every pane is freed first, and only the view's bound panes are bound again. A pane whose
    // channel is refused or whose device is missing stays unbound.
    for (int i = 0; i < kMaxWindows; ++i)
        freeWindow(i);
    m_videoArea->SetShowWndNum(view.windowCount);
    for (int j = 0; j < view.windowCount && j < kMaxWindows; ++j) {
        const PYX_ProjectSlot &slot = view.panes[j];
        if (slot.bound)
            bindChannel(j, slot.deviceId, slot.channel, slot.stream);
    }
}

void CTourProjectConfig::onVideoOpration(void *wnd, int button)
{
    // Other pane buttons are ignored here.
    if (button == kCloseButton)
        freeWindow(m_videoArea->GetWndIndex(wnd));
}

void CTourProjectConfig::onSetShowWndNum(int n)
{
    m_stayEdit->setText(QString::number(n * oneWndTourTime()));
}

void CTourProjectConfig::onBtnClose()
{
    close();
}

int CTourProjectConfig::save()
{
    // The checks run in this order, and the first failure shows its message and returns 0: a bound
    // pane, the stay time, the number fields, a new project's name, then a single quote.
    if (!hasBoundWindow(m_record)) {
        FancyMessageBox::showMessage(tr("Bind at least one camera !"));
        return 0;
    }
    const int n = m_videoArea->GetPageWndNum(0);
    // The least stay time is the shown pane count times the per-pane time. Example: 9 panes at 5
    // seconds need at least 45, so 30 or a non-number is refused.
    const int least = n * oneWndTourTime();
    bool ok = false;
    const qint64 entered = m_stayEdit->text().trimmed().toLongLong(&ok);
    if (!ok || entered < least) {
        FancyMessageBox::showMessage(
            QStringLiteral("%1 %2 %3").arg(tr("stay time max more than")).arg(least).arg(tr("seconds")));
        return 0;
    }
    if (!CNumberField::checkAll(this))
        return 0;
    const int s = static_cast<int>(entered);
    m_record.windowCount = n;
    m_record.stayTime = s;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const QString name = m_nameEdit->text();
    // Only a new project's name is checked against the stored names.
    if (m_id < 0 && logic->isTourNameUsed(name)) {
        FancyMessageBox::showMessage(tr("Tour name already exist !"));
        return 0;
    }
    if (name.contains(QLatin1Char('\''))) {
        FancyMessageBox::showMessage(tr("name can't contains American single quotes!"));
        return 0;
    }
    const QByteArray bytes = name.toLocal8Bit();
    std::memset(m_record.name, 0, sizeof(m_record.name));
    std::memcpy(m_record.name, bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), kNameBytes)));
    int result = 0;
    if (m_id < 0) {
        m_record.id = 0; // a refused append never carries another project's identifier
        result = logic->appendTourProject(&m_record);
    } else {
        result = logic->editTourProject(m_id, &m_record);
    }
    // A result of 0 or below counts as failure, and its text comes from CGlobalLogic::errorText.
    if (result <= 0) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return 0;
    }
    // An edited record carries its own id, so onProjectEdited finds its tile. An appended record
    // keeps whatever id the append left in it.
    if (m_id >= 0)
        m_record.id = m_id;
    emit projectEdited(m_record);
    // Any positive result counts as success for onSave and onContinue.
    return result;
}

void CTourProjectConfig::onSave()
{
    if (save() > 0)
        close();
}

void CTourProjectConfig::onContinue()
{
    if (save() > 0) {
        // After a successful save the dialog starts a fresh project, whose default name uses the
        // project count read at that moment.
        m_id = -1;
        loadProject(m_id);
    }
}
