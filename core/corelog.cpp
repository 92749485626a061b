/*
 * Declares the zul.core category, mutes debug output of every zul.* category by a filter rule, and
 * can install a handler that passes the text of own-category messages through VisibleText before
 * handing it to the previous handler.
 */
#include "corelog.h"

#include "visibletext.h"

#include <atomic>

Q_LOGGING_CATEGORY(lcCore, "zul.core")

void quietDebugByDefault()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zul.*.debug=false"));
}

namespace {

const char kOwnCategories[] = "zul.";
std::atomic<QtMessageHandler> s_nextHandler = nullptr;

void visibleMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const bool own =
        context.category && qstrncmp(context.category, kOwnCategories, sizeof kOwnCategories - 1) == 0;
    s_nextHandler.load()(type, context, own ? VisibleText::of(text) : text);
}

} // namespace

void showMessagesVisibly()
{
    // A second call returns here, so visibleMessage is never installed as its own next handler.
    if (s_nextHandler.load())
        return;
    s_nextHandler.store(qInstallMessageHandler(visibleMessage));
}
