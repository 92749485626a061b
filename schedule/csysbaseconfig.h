#ifndef CSYSBASECONFIG_H
#define CSYSBASECONFIG_H

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class CSysBaseConfig;
}

class QLineEdit;

// The "Basic Config" form: how the client behaves on this computer. Every show reloads
// the controls from their stores (program settings, the logged-in user's settings file,
// the autostart entry and the client library); "Apply" stores them and tells the
// library, the log manager and automatic capture; "Default" puts the controls back to
// the client's defaults and stores four of them at once.
class CSysBaseConfig : public QWidget
{
    Q_OBJECT

public:
    // Number of panes the live page shows, asked before a restart; the program sets
    // it once the live pages exist. Without it a page that offers getWindowMode() as
    // an invokable is asked through the meta-object, and otherwise the count already
    // recorded for the page stays.
    using WindowModeReader = std::function<int(QWidget *livePage)>;
    static void setWindowModeReader(WindowModeReader reader);

    explicit CSysBaseConfig(QWidget *parent = nullptr);
    ~CSysBaseConfig() override;

    // Longest download or plate folder the choosers accept.
    static constexpr int MaxFolderLength = 170;
    // Bounds of the automatic capture interval, in seconds.
    static constexpr int MinCaptureSeconds = 30;
    static constexpr int MaxCaptureSeconds = 6000;

signals:
    void sig_autoCapture(bool on, int seconds);

public slots:
    void onApply();
    void onOpenFilePath();
    void onSettingDefault();
    void onShowWizard();
    void onOpenDownloadFilePath();
    void onCheckRememberPswStateChanged(int state);
    void onCheckAutoLoginStateChanged(int state);
    void onCheckAutoStartAppStateChanged(int state);
    void onAutoCaptureStateChanged(int state);
    void onOpenPlateFilePath();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLanguageList();
    void loadSettings();
    void offerRestart();
    // "Success!", and where the library's store keeps nothing, what lasts only this run and
    // where the rest is kept.
    static QString appliedText();
    QString userName() const;
    QString chooseFolder(const QString &current);
    void chooseLimitedFolder(QLineEdit *field, const QString &tooLong);

    std::unique_ptr<Ui::CSysBaseConfig> ui;
};

#endif // CSYSBASECONFIG_H
