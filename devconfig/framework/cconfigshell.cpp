/*
 * Fills a page with a centred note that it is not available yet and a Cancel button in the lower
 * right, and hands the button back for the page to connect; column 0 stretches, so the button
 * stays at the right edge.
 */
#include "devconfig/framework/cconfigshell.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

QAbstractButton *CConfigShell::build(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    auto *note =
        new QLabel(QCoreApplication::translate("CConfigShell", "This page is not available yet."), page);
    note->setObjectName(QStringLiteral("labelShellNote"));
    note->setAlignment(Qt::AlignCenter);
    grid->addWidget(note, 0, 0, 1, 2);
    auto *cancel = new QToolButton(page);
    cancel->setObjectName(QStringLiteral("NormalControlButton"));
    cancel->setText(QCoreApplication::translate("CConfigShell", "Cancel"));
    cancel->setMinimumSize(80, 35);
    grid->setColumnStretch(0, 1);
    grid->addWidget(cancel, 1, 1);
    return cancel;
}
