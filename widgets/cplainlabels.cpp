/*
 * Installs one application-wide event filter that switches labels left at automatic text format to
 * plain text when Qt first polishes them.
 */
#include "widgets/cplainlabels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

void CPlainLabels::install()
{
    // The QPointer makes any later call do nothing while the filter exists; the filter is a child
    // of the application.
    static QPointer<CPlainLabels> watch;
    QCoreApplication *app = QCoreApplication::instance();
    if (watch || !app)
        return;
    watch = new CPlainLabels(app);
    app->installEventFilter(watch);
}

bool CPlainLabels::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        if (auto *label = qobject_cast<QLabel *>(watched); label && label->textFormat() == Qt::AutoText)
            label->setTextFormat(Qt::PlainText);
    }
    // Returning false lets every event, the polish included, go on to its receiver.
    return false;
}

namespace {

void watchLabels()
{
    CPlainLabels::install();
}

} // namespace

// Every program of the kit, from its application's start.
Q_COREAPP_STARTUP_FUNCTION(watchLabels)
