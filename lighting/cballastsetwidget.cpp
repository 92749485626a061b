/*
 * Runs the page for one lighting controller: four channel widgets, the shared sensor readouts, the
 * controller clock and a loading overlay. A worker thread loops in BallastStatusLoop and issues a
 * sensor read about every kPollMs. Each sensor or configuration read sends a fresh heap buffer
 * recorded under m_mutex; its reply arrives in onDeviceConfigUpdate, which frees only buffers
 * found in the pending sets. A successful configuration reply restarts polling through the
 * single-shot m_resumeTimer. Channel edits come back as ballastCfgChange, are copied into m_config
 * and saved as a whole, and a successful save re-reads the changed channel.
 */
#include "lighting/cballastsetwidget.h"

#include "ui_cballastsetwidget.h"

#include "core/cmythread.h"
#include "core/skin.h"
#include "lighting/cballastchannelsetwidget.h"
#include "lighting/lightinglog.h"
#include "lighting/lightingrules.h"
#include "widgets/fancymessagebox.h"

#include <QMovie>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const QColor kBallastGreen(16, 177, 8);
const QColor kUnit(20, 220, 220);
constexpr int kClockMs = 1000;

void colour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Marks all five readings as kMissing so that showReading draws them as NC.
void setMissingReadings(PYX_EBMSensorInfo &s)
{
    s.humidity = s.illumination1 = s.illumination2 = s.temperature1 = s.temperature2 =
        LightingRules::kMissing;
}

} // namespace

CBallastSetWidget::CBallastSetWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::cBallastSetWidget)
    , m_config(new PYX_EBM_CfgAll)
    , m_sensor(new PYX_EBMSensorInfo)
    , m_thread(new CMyThread(this))
    , m_loading(new QWidget(this))
    , m_clockTimer(new QTimer(this))
    , m_resumeTimer(new QTimer(this))
{
    ui->setupUi(this);
    ui->btnApply->setText(tr("Set"));
    ui->btnApply->setFixedSize(75, 35);
    ui->btnApply->setObjectName(QStringLiteral("CommonToolButton"));
    for (QLabel *l : {ui->label_WndTitle, ui->label_Version, ui->label_time, ui->label_7, ui->label_2,
                      ui->label_4, ui->label, ui->label_5}) {
        l->setProperty("formName", l->objectName());
        l->setObjectName(QStringLiteral("WLabel"));
    }
    for (QLabel *l : {ui->label_temp1, ui->label_temp_1, ui->label_ill1, ui->label_ill_1, ui->label_temp2,
                      ui->label_temp_2, ui->label_ill2, ui->label_ill_2, ui->label_humidity, ui->label_hum_1,
                      ui->label_485Status}) {
        l->setProperty("formName", l->objectName());
        l->setObjectName(QStringLiteral("StatusLabel"));
    }

    std::memset(m_config, 0, sizeof *m_config);
    std::memset(m_sensor, 0, sizeof *m_sensor);
    // Together with the zeroed table, this makes the updateBallastStatus call at the end of the
    // constructor show NC for every reading.
    setMissingReadings(*m_sensor);
    connect(m_clockTimer, &QTimer::timeout, this, &CBallastSetWidget::timerUpdate);
    m_clockTimer->start(kClockMs);
    // Single-shot, so each configuration reply restarts polling once, after a delay.
    m_resumeTimer->setSingleShot(true);
    connect(m_resumeTimer, &QTimer::timeout, this, &CBallastSetWidget::StartBallastStatusThread);

    m_loading->setFixedSize(128, 128);
    auto *layout = new QVBoxLayout(m_loading);
    layout->setAlignment(Qt::AlignCenter);
    auto *picture = new QLabel(m_loading);
    picture->setObjectName(QStringLiteral("PageDisabledForwordPic"));
    picture->setFixedSize(124, 124);
    auto *movie =
        new QMovie(skinPath() + QStringLiteral("/image/loading_124_124.gif"), QByteArray(), picture);
    if (movie->isValid()) {
        picture->setMovie(movie);
        // The picture moves only while the overlay shows.
        connect(this, &CBallastSetWidget::showLoading, movie, &QMovie::start);
        connect(this, &CBallastSetWidget::hideLoading, movie, &QMovie::stop);
    }
    layout->addWidget(picture);
    m_loading->raise();
    // The overlay is centred again on every showLoading, since the page's size at construction is
    // not final.
    m_loading->move((width() - m_loading->width()) / 2, (height() - m_loading->height()) / 2);
    m_loading->hide();
    connect(this, &CBallastSetWidget::showLoading, m_loading, [this] {
        m_loading->move((width() - m_loading->width()) / 2, (height() - m_loading->height()) / 2);
        m_loading->raise();
        m_loading->show();
    });
    connect(this, &CBallastSetWidget::hideLoading, m_loading, &QWidget::hide);

    m_stop = false;
    m_thread->setThreadFunc(&CBallastSetWidget::BallastStatusThreadEntry, this);

    QFrame *frames[4] = {ui->frame1, ui->frame2, ui->frame3, ui->frame4};
    for (QFrame *frame : frames)
        frame->setObjectName(QStringLiteral("BallastFrame"));
    setStyleSheet(
        QStringLiteral("#BallastFrame{border:1px solid;border-color:rgb(111,111,111);border-radius:5px;}"));
    for (int k = 0; k < LightingRules::kBallasts; ++k) {
        // Channel numbers are 1-based, and each channel fills its frame.
        m_channels[k] = new CBallastChannelSetWidget(frames[k], k + 1);
        auto *frameLayout = new QVBoxLayout(frames[k]);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        frameLayout->addWidget(m_channels[k]);
        // The frame never squeezes its channel below the room its captions need.
        frames[k]->setMinimumWidth(std::max(frames[k]->minimumWidth(), m_channels[k]->minimumWidth()));
    }
    ui->btnApply->hide();
    connect(ui->btnApply, &QToolButton::clicked, this, &CBallastSetWidget::save);
    for (CBallastChannelSetWidget *page : m_channels) {
        page->clearBallastCfg();
        // deviceChange broadcasts the whole table, and each channel picks out its own entry.
        connect(this, &CBallastSetWidget::deviceChange, page, &CBallastChannelSetWidget::decInfoChange);
        connect(page, &CBallastChannelSetWidget::ballastStatusThreadControl, this,
                &CBallastSetWidget::updateBallastStatusThread);
        connect(page, &CBallastChannelSetWidget::refreshBtnClicked, this, &CBallastSetWidget::refreshChannel);
        connect(page, &CBallastChannelSetWidget::ballastCfgChange, this,
                &CBallastSetWidget::ballastSetUpdate);
    }
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::deviceConfigSaved, this, &CBallastSetWidget::onDeviceConfigSaved);
    connect(logic, &CGlobalLogic::deviceConfigUpdated, this, &CBallastSetWidget::onDeviceConfigUpdate);
    updateBallastStatus();
}

CBallastSetWidget::~CBallastSetWidget()
{
    // Waits for the polling loop to end before the page is torn down.
    StopBallastStatusThread();
    // Buffers of requests still in flight are left to the library, which may still
    // write them.
    delete m_sensor;
    delete m_config;
    delete ui;
}

// Static trampoline for the thread; a null argument simply returns 0.
int CBallastSetWidget::BallastStatusThreadEntry(void *page)
{
    if (page)
        static_cast<CBallastSetWidget *>(page)->BallastStatusLoop();
    return 0;
}

// m_stop is checked under m_mutex before each poll, and m_loopActive is cleared under the same
// lock. StartBallastStatusThread therefore never sees a loop that has left but still reports
// itself active. The wait releases the mutex, and RequestStopBallastStatusThread's wakeAll cuts
// the kPollMs pause short.
void CBallastSetWidget::BallastStatusLoop()
{
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_stop) {
                m_loopActive = false;
                return;
            }
        }
        // Runs outside the lock because readSensors locks the non-recursive m_mutex itself.
        readSensors();
        QMutexLocker lock(&m_mutex);
        if (!m_stop)
            m_wake.wait(&m_mutex, LightingRules::kPollMs);
    }
}

// True while a loop runs and no stop has been asked for.
bool CBallastSetWidget::isPolling() const
{
    QMutexLocker lock(&m_mutex);
    return m_loopActive && !m_stop;
}

void CBallastSetWidget::StartBallastStatusThread()
{
    qCDebug(lcLighting) << "StartBallastStatusThread";
    QMutexLocker lock(&m_mutex);
    // Clearing m_stop under the lock revokes a stop that a running loop has not yet seen, so that
    // loop continues and no second thread is started.
    m_stop = false;
    if (m_loopActive)
        return; // the running loop goes on
    // A loop that has just left only has to return from its thread.
    if (m_thread->isRunning())
        m_thread->wait();
    m_loopActive = true;
    m_thread->start(QThread::InheritPriority);
}

// Does not wait: the loop notices at its next check, at once if it is waiting.
void CBallastSetWidget::RequestStopBallastStatusThread()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_wake.wakeAll();
}

// Blocks until the thread has returned.
void CBallastSetWidget::StopBallastStatusThread()
{
    qCDebug(lcLighting) << "StopBallastStatusThread";
    RequestStopBallastStatusThread();
    m_thread->wait();
}

// A stop is only requested, so the caller never blocks on the thread.
void CBallastSetWidget::updateBallastStatusThread(bool run)
{
    qCDebug(lcLighting) << "updateBallastStatusThread" << run;
    if (run)
        StartBallastStatusThread();
    else
        RequestStopBallastStatusThread();
}

// Runs on the polling thread. Each poll allocates a new zeroed buffer and registers it before
// sending, so even a fast reply finds it; the reply handler frees it. m_device is read with load()
// because the GUI thread changes it.
void CBallastSetWidget::readSensors()
{
    auto *buffer = new PYX_EBMSensorInfo;
    std::memset(buffer, 0, sizeof *buffer);
    {
        QMutexLocker lock(&m_mutex);
        m_sensorRequests.insert(buffer);
    }
    CGlobalLogic::Instance()->getDeviceConfig(m_device.load(), LightingRules::kChannel,
                                              LightingRules::kSensorId, buffer, int(sizeof *buffer), -1);
}

// Sends a copy of m_config with ballastIndex set (-1 for the whole device) and refresh set to 1.
// The copy is registered as pending and freed by the reply handler.
void CBallastSetWidget::readConfig(int ballastIndex)
{
    m_config->ballastIndex = ballastIndex;
    m_config->refresh = 1;
    auto *copy = new PYX_EBM_CfgAll(*m_config);
    {
        QMutexLocker lock(&m_mutex);
        m_configRequests.insert(copy);
    }
    CGlobalLogic::Instance()->getDeviceConfig(m_device.load(), LightingRules::kChannel,
                                              LightingRules::kConfigId, copy, int(sizeof *copy), -1);
}

// Removing under the lock makes each buffer claimed only once: true only for a buffer this page
// sent and has not yet claimed.
bool CBallastSetWidget::takeRequest(QSet<const void *> &pending, const void *data)
{
    QMutexLocker lock(&m_mutex);
    return pending.remove(data);
}

// Keeps every channel's clock in step with the page's clock.
void CBallastSetWidget::setOffset(int offset)
{
    m_clockOffset = offset;
    for (CBallastChannelSetWidget *page : m_channels)
        page->setClockOffset(offset);
}

// A non-positive id means no device: everything is cleared, polling is stopped and a message is
// shown. Otherwise polling is stopped only for a new device, and the whole configuration is read
// with the overlay up, even for the same device.
void CBallastSetWidget::deviceChanged(long deviceId, int)
{
    if (deviceId <= 0) {
        std::memset(m_config, 0, sizeof *m_config);
        RequestStopBallastStatusThread();
        setMissingReadings(*m_sensor);
        updateBallastStatus();
        for (CBallastChannelSetWidget *page : m_channels)
            page->clearBallastCfg();
        FancyMessageBox::showMessage(tr("Device Disconnected"));
        return;
    }
    if (deviceId != m_device.load()) {
        // Replies of the device switched away from are dropped by their device id.
        RequestStopBallastStatusThread();
        m_device = deviceId;
    }
    // -1 makes the reply update every channel and the version label.
    m_pendingBallast = -1;
    emit showLoading();
    readConfig(-1);
}

// Out-of-range indices are ignored. Polling is stopped while this one channel's record is read,
// and m_pendingBallast routes the reply to that channel.
void CBallastSetWidget::refreshChannel(int ballast)
{
    if (ballast < 0 || ballast >= LightingRules::kBallasts)
        return;
    m_pendingBallast = ballast;
    RequestStopBallastStatusThread();
    emit showLoading();
    readConfig(ballast);
}

// Copies the channel entry into the page's table, takes the clock offset and saves at once; any
// nonzero refresh becomes 1.
void CBallastSetWidget::ballastSetUpdate(PYX_EBM_Cfg *cfg, int ballast, int clockOffset, int refresh)
{
    if (!cfg || ballast < 0 || ballast >= LightingRules::kBallasts)
        return;
    m_config->cfg[ballast] = *cfg;
    setOffset(clockOffset);
    m_pendingBallast = ballast;
    m_config->ballastIndex = ballast;
    m_config->refresh = refresh ? 1 : 0;
    save();
}

// Stamps the controller clock from local time and m_clockOffset, then writes the whole table, not
// only the changed entry.
void CBallastSetWidget::save()
{
    LightingRules::stampClock(*m_config, m_clockOffset, QDateTime::currentDateTime());
    CGlobalLogic::Instance()->setDeviceConfig(m_device.load(), LightingRules::kChannel,
                                              LightingRules::kConfigId, m_config, int(sizeof *m_config));
}

void CBallastSetWidget::onDeviceConfigUpdate(long deviceId, int, int configId, const char *data, int length,
                                             int result)
{
    // The overlay is hidden for every reply, including those for other devices and other ids.
    emit hideLoading();
    if (configId == LightingRules::kConfigId) {
        const bool own = takeRequest(m_configRequests, data);
        // The unique_ptr frees an owned buffer on every return path below; buffers not found in
        // the pending set are not freed here.
        std::unique_ptr<PYX_EBM_CfgAll> request(
            own ? reinterpret_cast<PYX_EBM_CfgAll *>(const_cast<char *>(data)) : nullptr);
        // Replies for another device or of the wrong size are dropped, after their buffer has been
        // freed.
        if (deviceId != m_device.load() || length != int(sizeof(PYX_EBM_CfgAll)))
            return;
        if (result <= 0) {
            FancyMessageBox::showMessage(QStringLiteral("%1 nRet=%2").arg(tr("Get Fail")).arg(result));
            // Broadcasting the unchanged table makes the channels redraw, so a channel waiting for
            // its dialog still opens it with the previously stored entry.
            emit deviceChange(m_config);
            return;
        }
        qCDebug(lcLighting) << "onDeviceConfigUpdate";
        std::memcpy(m_config, data, sizeof *m_config);
        // The controller's date and time in the reply give the offset of its clock from local
        // time.
        setOffset(LightingRules::clockOffset(m_config->year, m_config->month, m_config->day, m_config->hour,
                                             m_config->minute, QDateTime::currentDateTime()));
        if (m_pendingBallast < 0) {
            // The version is three characters; for example, '1', '2', '3' give "V1.23".
            ui->label_Version->setText(QStringLiteral("V%1.%2%3")
                                           .arg(QLatin1Char(m_config->version[0]))
                                           .arg(QLatin1Char(m_config->version[1]))
                                           .arg(QLatin1Char(m_config->version[2])));
            emit deviceChange(m_config);
        } else {
            m_channels[m_pendingBallast]->updateDevInfo(m_config->cfg[m_pendingBallast]);
        }
        // Polling restarts kPollMs after a successful configuration reply.
        m_resumeTimer->start(LightingRules::kPollMs);
        return;
    }
    if (configId == LightingRules::kSensorId) {
        const bool own = takeRequest(m_sensorRequests, data);
        std::unique_ptr<PYX_EBMSensorInfo> request(
            own ? reinterpret_cast<PYX_EBMSensorInfo *>(const_cast<char *>(data)) : nullptr);
        // Unlike configuration replies, sensor replies that this page did not send are ignored
        // entirely.
        if (!own || deviceId != m_device.load() || result <= 0)
            return;
        // At most the struct's size is copied, and a negative length copies nothing.
        std::memcpy(m_sensor, data, qMin(sizeof *m_sensor, size_t(qMax(0, length))));
        // Runs before the channels update, so they receive the Fahrenheit setting before they
        // redraw.
        updateBallastStatus();
        const QDateTime now = QDateTime::currentDateTime();
        setOffset(LightingRules::clockOffset(m_sensor->year, m_sensor->month, m_sensor->day, m_sensor->hour,
                                             m_sensor->minute, now));
        qCDebug(lcLighting).noquote()
            << now.addSecs(m_clockOffset).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        for (CBallastChannelSetWidget *page : m_channels)
            page->updateBallastStatus(m_sensor);
    }
}

// Only configuration saves for the bound device count. On success the saved channel is read back,
// so it shows what the device holds; a m_pendingBallast of -1 skips that read.
void CBallastSetWidget::onDeviceConfigSaved(long deviceId, int, int configId, int result)
{
    if (configId != LightingRules::kConfigId || deviceId != m_device.load())
        return;
    if (result > 0) {
        if (m_pendingBallast != -1)
            refreshChannel(m_pendingBallast);
        FancyMessageBox::showMessage(tr("Save Success !"));
    } else {
        FancyMessageBox::showMessage(QStringLiteral("%1 nRet=%2").arg(tr("Save Fail")).arg(result));
    }
}

// kMissing shows " NC" in gray and hides the unit. Temperatures are converted when m_fahrenheit is
// set, and other readings are shown as received.
void CBallastSetWidget::showReading(QLabel *value, QLabel *unit, int reading, bool temperature)
{
    if (reading == LightingRules::kMissing) {
        value->setText(QStringLiteral(" NC"));
        colour(value, Qt::gray);
        unit->hide();
        return;
    }
    if (temperature) {
        unit->setText(m_fahrenheit ? tr("F") : tr("C"));
        if (m_fahrenheit)
            reading = LightingRules::toFahrenheit(reading);
    }
    value->setText(QStringLiteral("%1 ").arg(reading));
    colour(value, kBallastGreen);
    unit->show();
}

void CBallastSetWidget::updateBallastStatus()
{
    for (QLabel *unit :
         {ui->label_temp_1, ui->label_temp_2, ui->label_ill_1, ui->label_ill_2, ui->label_hum_1})
        colour(unit, kUnit);
    // The unit is decided from the sensor data and handed to every channel.
    m_fahrenheit = LightingRules::fahrenheitRule(*m_sensor);
    for (CBallastChannelSetWidget *page : m_channels)
        page->setFahrenheit(m_fahrenheit);
    showReading(ui->label_temp1, ui->label_temp_1, m_sensor->temperature1, true);
    showReading(ui->label_temp2, ui->label_temp_2, m_sensor->temperature2, true);
    showReading(ui->label_ill1, ui->label_ill_1, m_sensor->illumination1, false);
    showReading(ui->label_ill2, ui->label_ill_2, m_sensor->illumination2, false);
    showReading(ui->label_humidity, ui->label_hum_1, m_sensor->humidity, false);
    // A zero rs485Ok shows the red abnormal label; otherwise the label is hidden.
    if (m_sensor->rs485Ok == 0) {
        ui->label_485Status->setText(tr("485Abnormal"));
        colour(ui->label_485Status, Qt::red);
        ui->label_485Status->show();
    } else {
        ui->label_485Status->setText(tr("485Normal"));
        ui->label_485Status->hide();
    }
}

void CBallastSetWidget::timerUpdate()
{
    // Shows the controller's clock to the minute.
    ui->label_time->setText(
        QDateTime::currentDateTime().addSecs(m_clockOffset).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

void CBallastSetWidget::paintEvent(QPaintEvent *event)
{
    {
        // The painter is scoped so it is closed before the base class paints.
        QPainter painter(this);
        painter.setBrush(QColor(50, 68, 65));
        // Rounded background with a 5-pixel radius in the page colour.
        painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 5, 5, Qt::AbsoluteSize);
    }
    QWidget::paintEvent(event);
}
