/*
 * Builds a fixed status strip: four labels in a row inside a holder widget placed at a fixed spot.
 * Each label is created from a table that also stores it into its member pointer.
 */
#include "mainwindow/cbottomwidget.h"

#include <QHBoxLayout>
#include <QLabel>

CBottomWidget::CBottomWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CBottomWidget"));
    setWindowTitle(QStringLiteral("CBottomWidget"));
    resize(535, 30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    // The holder is placed by geometry, not by a layout, so it stays 411 wide at x 10 whatever the
    // strip's size.
    holder->setGeometry(10, 0, 411, 31);
    auto *layout = new QHBoxLayout(holder);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);

    const struct
    {
        QLabel **label;
        const char *name;
        const char *text;
        bool centred;
    } labels[] = {
        {&labelUserTag, "labelUserTag", QT_TR_NOOP("User:"), true},
        {&labelUser, "labelUser", "admin", true},
        {&labelTimeTag, "labelTimeTag", QT_TR_NOOP("Time:"), true},
        {&labelTime, "labelTime", "2014/12/20  12:00:00", false},
    };
    for (const auto &l : labels) {
        *l.label = new QLabel(tr(l.text), holder);
        (*l.label)->setObjectName(QLatin1String(l.name));
        // All but the time label are centred, and each label gets the same colour and font.
        if (l.centred)
            (*l.label)->setAlignment(Qt::AlignCenter);
        (*l.label)->setStyleSheet(
            QStringLiteral("color:rgb(92,101,118);font-family:Arial Black;font-size:16px;"));
        layout->addWidget(*l.label);
    }
}
