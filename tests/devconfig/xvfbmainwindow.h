// ZUL's main window on a test's own X server (see runTestOnXvfb()), as the configuration
// screen tests picture it: frameless at the origin; the configuration screen a device
// opens in it; and the contrast faults of the pictures taken.
#ifndef XVFBMAINWINDOW_H
#define XVFBMAINWINDOW_H

#include "app/pageregistry.h"
#include "core/skin.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"
#include "tests/contrastcheck.h"
#include "tests/formcheck.h"
#include "tests/mainwindow/devicesfixture.h"
#include "tests/xvfbserver.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <utility>

class XvfbMainWindow
{
public:
    // The program's pages, in the skin as the program shows them unless told otherwise.
    static void registerPages(bool skin = true)
    {
        if (skin)
            applySkinStyle(qApp);
        registerFunctionPages();
    }

    // The main window's pages a walk over all of them opens.
    static constexpr int Pages[] = {FunctionHome,           FunctionDeviceManager, FunctionPlayback,
                                    FunctionRecordSettings, FunctionLog,           FunctionTourConfig,
                                    FunctionSystemConfig,   FunctionAlarmInfo,     FunctionAlarmConfig,
                                    FunctionUserManager,    FunctionBackup,        FunctionDecoder,
                                    FunctionBatchUpgrade,   FunctionRecordPlan,    FunctionMap};

    // A new main window of the size given, shown; false when it is not exposed. It is placed as
    // the program places it on a screen of that size: it keeps that size whatever its pages
    // would need.
    bool open(int width = 1280, int height = 760)
    {
        m_window = std::make_unique<CZULMainWidget>(nullptr, Qt::FramelessWindowHint, false);
        m_window->placeOnScreen(QRect(0, 0, width, height), QSize(width, height));
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get(), ZUL_TRY_TIMEOUT);
    }
    void close() { m_window.reset(); }
    CZULMainWidget *get() const { return m_window.get(); }
    CZULMainWidget *operator->() const { return m_window.get(); }

    // The configuration screen the bridge opens for a device ("configure this device"
    // reaches only the active main window); null when the window cannot be activated.
    CDeviceConfigWidget *openScreen(long device)
    {
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get(), ZUL_TRY_TIMEOUT))
            return nullptr;
        m_window->onConfig(device);
        auto *screen = qobject_cast<CDeviceConfigWidget *>(
            CFuncWidgetManager::Instance()->builtPage(FunctionDeviceConfig));
        DevicesFixture::settle(300);
        return screen;
    }

    // Saves a picture of a widget next to the test and measures its contrast, captions,
    // check box labels and tree arrows.
    static void shoot(QWidget *what, const QString &name)
    {
        s_contrastFaults << ContrastCheck::shoot(what, name) << FormCheck::check(what, name);
    }
    static void addContrastFaults(const QStringList &faults) { s_contrastFaults << faults; }
    // Fails the running test with the contrast faults of the pictures taken since the
    // last check (a test checks them when it ends).
    static void checkContrast()
    {
        const QStringList faults = std::exchange(s_contrastFaults, {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    std::unique_ptr<CZULMainWidget> m_window;
    inline static QStringList s_contrastFaults;
};

#endif // XVFBMAINWINDOW_H
