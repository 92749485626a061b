// Shared set-up of the device tree tests: the models over the simulated
// fleet, a shown tree panel and helpers that click, double-click and open
// context menus with the mouse.
#ifndef TREEFIXTURE_H
#define TREEFIXTURE_H

#include "tests/bridge/tst_modelsfixture.h"

#include "liveview/cdevicetree.h"
#include "liveview/cdevicetreeview.h"
#include "liveview/cdevicetreewidget.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>

class TreeFixture : public ModelFixture
{
public:
    void setUp()
    {
        ModelFixture::setUp();
        FancyMessageBox::Instance()->clear();
    }

    void tearDown()
    {
        panel.reset();
        ModelFixture::tearDown();
    }

    // A shown panel of the given mode; signals recorded by `recorder`.
    CDeviceTreeWidget *open(int mode)
    {
        recorder.reset();
        panel = std::make_unique<CDeviceTreeWidget>(nullptr, mode);
        panel->resize(320, 640);
        panel->show();
        if (!QTest::qWaitForWindowExposed(panel.get(), ZUL_TRY_TIMEOUT))
            return nullptr;
        recorder = std::make_unique<SignalRecorder>(panel.get());
        return panel.get();
    }

    CDeviceTreeView *view() const { return panel->tree()->view(); }

    QModelIndex indexOf(const QStandardItem *item) const
    {
        return item ? view()->model()->index(item->row(), 0,
                                             item->parent() ? item->parent()->index() : QModelIndex())
                    : QModelIndex();
    }

    QPoint centreOf(const QModelIndex &index)
    {
        view()->scrollTo(index);
        return view()->visualRect(index).center();
    }

    void click(const QStandardItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = centreOf(indexOf(item));
        QTest::mousePress(view()->viewport(), button, {}, at);
        QTest::mouseRelease(view()->viewport(), button, {}, at);
    }

    void doubleClick(const QStandardItem *item)
    {
        doubleClickAt(view()->viewport(), centreOf(indexOf(item)));
    }

    // Press, release, double-click and release, as a mouse delivers them.
    static void doubleClickAt(QWidget *viewport, const QPoint &at)
    {
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }

    // Opens the node's context menu with a right press and hands the menu to
    // `act` while it runs; the menu is closed afterwards. Returns the texts of
    // the items, checked ones marked with a trailing "*"; empty when no menu.
    QStringList menuOf(const QStandardItem *item, const std::function<void(QMenu *)> &act = {})
    {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions())
                texts << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
            if (act)
                act(menu);
            menu->close();
        });
        const QPoint at = centreOf(indexOf(item));
        QTest::mousePress(view()->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(view()->viewport(), Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
        return texts;
    }

    // Picks the menu item with that text.
    static std::function<void(QMenu *)> pick(const QString &text)
    {
        return [text](QMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->text() == text)
                    action->trigger();
        };
    }

    QStringList hits(const QStringList &names) const
    {
        QStringList out;
        for (const QString &h : recorder->hits())
            for (const QString &n : names)
                if (h.startsWith(n + QLatin1Char('(')))
                    out << h;
        return out;
    }

    std::unique_ptr<CDeviceTreeWidget> panel;
    std::unique_ptr<SignalRecorder> recorder;
};

#endif // TREEFIXTURE_H
