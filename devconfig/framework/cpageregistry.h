#ifndef CPAGEREGISTRY_H
#define CPAGEREGISTRY_H

#include "devconfig/framework/cconfigpagebase.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/cpagedescriptor.h"
#include "devconfig/framework/ctabdescriptor.h"
#include "devconfig/framework/ibitratepage.h"
#include "devconfig/framework/icapturepicturepage.h"
#include "devconfig/framework/iconfigtransferpage.h"
#include "devconfig/framework/ihubsavingpage.h"
#include "devconfig/framework/iphoneinfopage.h"
#include "devconfig/framework/irulepicturepage.h"
#include "devconfig/framework/istorageresultpage.h"
#include "devconfig/framework/iwifisearchpage.h"

#include <QList>
#include <QString>

#include <type_traits>

// The pages and tabs of the configuration screen. Each page's source holds one
// Registration of its descriptor; the screen builds its stack, panel buttons and tab
// containers from what registered.
class CPageRegistry
{
public:
    // A page's or tab's entry, made at static initialisation.
    class Registration
    {
    public:
        explicit Registration(const CPageDescriptor &page);
        explicit Registration(const CTabDescriptor &tab);
    };

    // The pages in stack order.
    static QList<const CPageDescriptor *> pages();
    static const CPageDescriptor *page(const QString &className);
    // A container's tabs in order.
    static QList<const CTabDescriptor *> tabs(const QString &container);
    // The page of a class (a plain named widget when none registered).
    static QWidget *make(const QString &className, QWidget *parent);

    // The descriptor of a page class, with its place in the stack and its buttons.
    template <typename Page>
    static CPageDescriptor describe(int order, std::vector<CPageDescriptor::Button> buttons)
    {
        return {Page::staticMetaObject.className(), order, makePage<Page>, linkPage<Page>,
                std::move(buttons)};
    }
    // The descriptor of a tab page class in a container class.
    template <typename Page, typename Container>
    static CTabDescriptor describeTab(int order, const char *title, Ability ability)
    {
        return {Container::staticMetaObject.className(), order,         title,        ability,
                Page::staticMetaObject.className(),      makeTab<Page>, linkTab<Page>};
    }

    template <typename Page>
    static QWidget *makePage(QWidget *parent)
    {
        return new Page(parent);
    }
    template <typename Page>
    static CConfigPageBase *makeTab(QWidget *parent)
    {
        return new Page(parent);
    }

    // The requests a stack page sends the hub: leaving for the panel, its saves and what
    // its interfaces ask.
    template <typename Page>
    static void linkPage(QWidget *widget, CDeviceConfigWidget *hub)
    {
        auto *page = static_cast<Page *>(widget);
        QObject::connect(page, &Page::returnToMainPanel, hub, &CDeviceConfigWidget::onReturnMainPanel,
                         Qt::UniqueConnection);
        linkRequests<Page>(page, hub);
    }
    // The requests a tab page sends the hub (its container leaves for the panel).
    template <typename Page>
    static void linkTab(QWidget *widget, CDeviceConfigWidget *hub)
    {
        linkRequests<Page>(static_cast<Page *>(widget), hub);
    }

    // A signal of the hub (or of a container standing for it) to the method of a page's
    // interface, when the page has that interface.
    template <typename Sender, typename Page, typename... Args>
    static void relay(Sender *sender, void (Sender::*signal)(Args...), QWidget *widget,
                      void (Page::*method)(Args...))
    {
        if (auto *page = dynamic_cast<Page *>(widget))
            QObject::connect(sender, signal, widget,
                             [page, method](Args... args) { (page->*method)(args...); });
    }

private:
    template <typename Page>
    static void linkRequests(Page *page, CDeviceConfigWidget *hub)
    {
        using Hub = CDeviceConfigWidget;
        // UniqueConnection: the page base links its saves on every show as well.
        constexpr auto unique = Qt::UniqueConnection;
        if constexpr (std::is_base_of_v<IHubSavingPage, Page>)
            QObject::connect(page, &Page::saveConfig, hub, &Hub::onSaveDeviceConfig, unique);
        if constexpr (std::is_base_of_v<ICapturePicturePage, Page>)
            QObject::connect(page, &Page::catchPicture, hub, &Hub::onCatchPicture, unique);
        if constexpr (std::is_base_of_v<IRulePicturePage, Page>) {
            QObject::connect(page, &Page::ptzControllOrder, hub, &Hub::onPtzControllOrder, unique);
            QObject::connect(page, &Page::catchRulePicture, hub, &Hub::onCatchRulePicture, unique);
        }
        if constexpr (std::is_base_of_v<IStorageResultPage, Page>)
            QObject::connect(page, &Page::getConfigByRefush, hub, &Hub::onGetDeviceConfig, unique);
        if constexpr (std::is_base_of_v<IWifiSearchPage, Page>)
            QObject::connect(page, &Page::emitSearchWifiDevices, hub, &Hub::onSearchWifiDevices, unique);
        if constexpr (std::is_base_of_v<IPhoneInfoPage, Page>)
            QObject::connect(page, &Page::emitclearPhoneInfoNum, hub, &Hub::onClearPboneInfoNum, unique);
        if constexpr (std::is_base_of_v<IBitRatePage, Page>) {
            QObject::connect(page, &Page::getCodeStearmValue, hub, &Hub::ongetCodeStearmValue, unique);
            QObject::connect(page, &Page::getCodeStreamValueByFrameChanged, hub,
                             &Hub::ongetCodeStearmValueByFrameChanged, unique);
        }
        if constexpr (std::is_base_of_v<IConfigTransferPage, Page>)
            QObject::connect(page, &Page::startUpgrade, hub, &Hub::onStartUpgrade, unique);
    }
};

#endif // CPAGEREGISTRY_H
