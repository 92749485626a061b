#include "devconfig/framework/ctabcontainer.h"

#include "devconfig/framework/ccommandbar.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QMetaObject>
#include <QTabWidget>
#include <QToolButton>

QTabWidget *CTabContainer::build(QWidget *container)
{
    auto *grid = qobject_cast<QGridLayout *>(container->layout());
    if (!grid)
        grid = new QGridLayout(container);
    auto *tabs = new QTabWidget(container);
    // The pane, not the widget: a background rule on the tab widget gives its pages a
    // transparent window colour, which Qt 6 paints black under their texts.
    tabs->setStyleSheet(QStringLiteral("QTabWidget::pane{background:transparent;}"));
    tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(tabs, 0, 0, 1, 4);
    auto *filler = new QFrame(container);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);
    struct Button
    {
        const char *text;
        const char *slot;
    };
    const Button buttons[] = {{"Apply", SLOT(onApply())}, {"OK", SLOT(onOk())}, {"Cancel", SLOT(onCancel())}};
    int column = 1;
    QList<QAbstractButton *> row;
    for (const Button &b : buttons) {
        auto *button = new QToolButton(container);
        button->setObjectName(QStringLiteral("NormalControlButton"));
        button->setText(QCoreApplication::translate(container->metaObject()->className(), b.text));
        button->setFixedSize(80, 35);
        grid->addWidget(button, 1, column++);
        QObject::connect(button, SIGNAL(clicked()), container, b.slot);
        if (column == 4)
            QObject::connect(button, SIGNAL(clicked()), container, SIGNAL(returnToMainPanel()));
        row << button;
    }
    CCommandBar::dock(container, row);
    return tabs;
}

void CTabContainer::applyCurrent(QTabWidget *tabs)
{
    if (QWidget *page = tabs->currentWidget())
        QMetaObject::invokeMethod(page, "onSaveConfig");
}
