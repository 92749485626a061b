/*
 * Puts an overlay over a widget that shows a loading animation while the widget is disabled, and a
 * caption with a progress bar during a device upgrade. Enabled changes emit showLoading or
 * hideLoading, which show, raise or hide the overlay and run the movie. onUpgradeProgress maps
 * each state either to a step (caption, range, value) or to a final message. Device addresses for
 * the messages come from one lookup function shared by all instances.
 */
#include "widgets/cloadingwidget.h"

#include "core/skin.h"
#include "widgets/fancymessagebox.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// A function-local static, so one lookup serves every CLoadingWidget; until it is set it is empty,
// and addresses come out empty.
CLoadingWidget::DeviceAddressLookup &addressLookup()
{
    static CLoadingWidget::DeviceAddressLookup lookup;
    return lookup;
}

struct UpgradeStep
{
    int state;
    const char *caption;
    int minimum;
    int maximum;
};

// Upgrade states that show progress, each with its caption and progress-bar range.
// QT_TRANSLATE_NOOP only marks the text, and tr translates it where it is used.
constexpr UpgradeStep kUpgradeSteps[] = {
    {3, QT_TRANSLATE_NOOP("CLoadingWidget", "Downloading"), 0, 100},
    {4, QT_TRANSLATE_NOOP("CLoadingWidget", "SendData"), 0, 100},
    {5, QT_TRANSLATE_NOOP("CLoadingWidget", "Upgrading"), 1, 99},
};

struct UpgradeResult
{
    int state;
    const char *text;
};

// States that end the upgrade, each with its message; onUpgradeProgress checks them before the
// steps.
constexpr UpgradeResult kUpgradeResults[] = {
    //: %1 is the device's address.
    {0, QT_TRANSLATE_NOOP("CLoadingWidget", "Device:%1 Upgrade Failed")},
    //: %1 is the device's address.
    {1, QT_TRANSLATE_NOOP("CLoadingWidget", "Device:%1 Upgrade Success")},
};

} // namespace

CLoadingWidget::CLoadingWidget(QWidget *parent)
    : QWidget(parent)
    , m_overlay(new QWidget(this, Qt::WindowStaysOnTopHint))
    , m_upgradeCaption(new QLabel(tr("Upgrade"), m_overlay))
    , m_upgradeProgress(new QProgressBar(m_overlay))
    , m_animationLabel(new QLabel(m_overlay))
{
    m_animationLabel->setObjectName(QStringLiteral("PageDisabledForwordPic"));
    m_animationLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_animationLabel->setFixedSize(124, 124);
    m_animationLabel->setBaseSize(124, 124);
    auto *movie = new QMovie(skinPath() + QStringLiteral("/image/loading_124_124.gif"), QByteArray(), this);
    // A movie that fails to load is deleted and m_animation stays null, so the movie connections
    // below are skipped.
    if (movie->isValid()) {
        m_animation = movie;
        m_animationLabel->setMovie(movie);
    } else {
        delete movie;
    }

    m_upgradeProgress->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_upgradeProgress->setFixedSize(300, 30);
    m_upgradeProgress->setValue(100);
    m_upgradeCaption->hide();
    m_upgradeProgress->hide();

    auto *layout = new QVBoxLayout(m_overlay);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_animationLabel);
    layout->addWidget(m_upgradeCaption);
    layout->addWidget(m_upgradeProgress);

    // Uses the widget's size at construction; resizeEvent keeps the overlay matched after that.
    m_overlay->resize(size());
    m_overlay->hide();
    m_overlay->raise();

    connect(this, &CLoadingWidget::showLoading, m_overlay, &QWidget::show);
    // Connected after show, so the overlay is raised above its siblings each time it appears.
    connect(this, &CLoadingWidget::showLoading, m_overlay, &QWidget::raise);
    connect(this, &CLoadingWidget::hideLoading, m_overlay, &QWidget::hide);
    if (m_animation) {
        connect(this, &CLoadingWidget::showLoading, m_animation, &QMovie::start);
        connect(this, &CLoadingWidget::hideLoading, m_animation, &QMovie::stop);
    }
    // The upgrade view takes the animation's place: showUpgrading hides the animation and
    // hideUpgrading brings it back.
    connect(this, &CLoadingWidget::showUpgrading, m_animationLabel, &QWidget::hide);
    connect(this, &CLoadingWidget::hideUpgrading, m_animationLabel, &QWidget::show);
}

CLoadingWidget::~CLoadingWidget() = default;

void CLoadingWidget::setDeviceAddressLookup(DeviceAddressLookup lookup)
{
    addressLookup() = std::move(lookup);
}

void CLoadingWidget::onShowUpgrading()
{
    m_overlay->show();
    m_overlay->raise();
    m_upgradeCaption->show();
    m_upgradeProgress->show();
    emit showUpgrading();
}

void CLoadingWidget::onHideUpgrading()
{
    emit hideUpgrading();
    m_overlay->hide();
    m_upgradeCaption->hide();
    m_upgradeProgress->hide();
}

QString CLoadingWidget::upgradeResultText(int state, const QString &address)
{
    for (const UpgradeResult &result : kUpgradeResults) {
        // Example: state 1 gives the translated success text with the address in place of %1. A
        // state with no result gives an empty string.
        if (result.state == state)
            return tr(result.text).arg(address);
    }
    return QString();
}

// Only device, progress and state are read; the unnamed arguments are ignored.
void CLoadingWidget::onUpgradeProgress(long device, long, int, int progress, int state, int)
{
    const DeviceAddressLookup &lookup = addressLookup();
    // Without a lookup set, the messages show an empty address.
    const QString address = lookup ? lookup(device) : QString();

    // Result states take precedence: the message box shows and the upgrade view closes. For
    // example, state 0 shows the failure text.
    for (const UpgradeResult &result : kUpgradeResults) {
        if (result.state != state)
            continue;
        FancyMessageBox::showMessage(upgradeResultText(state, address));
        emit hideUpgrading();
        onHideUpgrading();
        return;
    }
    // Step states set the caption, range and value, then show the upgrade view. State 5, for
    // example, sets the range 1 to 99. A state that matches neither table changes nothing.
    for (const UpgradeStep &step : kUpgradeSteps) {
        if (step.state != state)
            continue;
        m_upgradeCaption->setText(tr(step.caption));
        m_upgradeProgress->setRange(step.minimum, step.maximum);
        m_upgradeProgress->setValue(progress);
        onShowUpgrading();
        return;
    }
}

void CLoadingWidget::showEvent(QShowEvent *event)
{
    // Raised so the overlay stays above the widget's other children when the widget shows.
    m_overlay->raise();
    QWidget::showEvent(event);
}

void CLoadingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            emit hideLoading();
        else
            emit showLoading();
    }
    QWidget::changeEvent(event);
}

void CLoadingWidget::resizeEvent(QResizeEvent *)
{
    // Keeps the overlay covering the whole widget.
    m_overlay->resize(size());
}
