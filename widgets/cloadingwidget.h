#ifndef CLOADINGWIDGET_H
#define CLOADINGWIDGET_H

#include <QWidget>

#include <functional>

class QLabel;
class QMovie;
class QProgressBar;

// Base of the device configuration pages and the storage settings page. While the page
// is disabled an overlay with a running animation covers it; while a device firmware
// upgrade runs the overlay shows a caption and a progress bar instead.
class CLoadingWidget : public QWidget
{
    Q_OBJECT

public:
    // Gives the address text (IP address, domain or cloud identifier) of a device.
    using DeviceAddressLookup = std::function<QString(long device)>;

    explicit CLoadingWidget(QWidget *parent = nullptr);
    ~CLoadingWidget() override;

    // How onUpgradeProgress names the device in its toast; unknown devices, and every
    // device while no lookup is set, give an empty address.
    static void setDeviceAddressLookup(DeviceAddressLookup lookup);
    // The toast that ends a device's upgrade (state 0 failed, 1 succeeded), naming the
    // device by its address; empty for any other state.
    static QString upgradeResultText(int state, const QString &address);

    QWidget *overlay() const { return m_overlay; }
    QLabel *animationLabel() const { return m_animationLabel; }
    QLabel *upgradeCaption() const { return m_upgradeCaption; }
    QProgressBar *upgradeProgress() const { return m_upgradeProgress; }
    // Null when the skin's animation file is missing or no valid animation.
    QMovie *animation() const { return m_animation; }

signals:
    void showLoading();
    void hideLoading();
    void showUpgrading();
    void hideUpgrading();

public slots:
    void onShowUpgrading();
    void onHideUpgrading();
    // Progress report of a device upgrade; only the device, the progress and the state
    // are used (state 0 failed, 1 succeeded, 3 downloading, 4 sending, 5 upgrading).
    void onUpgradeProgress(long device, long, int, int progress, int state, int);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_overlay;
    QLabel *m_upgradeCaption;
    QProgressBar *m_upgradeProgress;
    QLabel *m_animationLabel;
    QMovie *m_animation = nullptr;
};

#endif // CLOADINGWIDGET_H
