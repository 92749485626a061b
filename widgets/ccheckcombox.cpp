/*
 * Keeps each item's check state in its data string "first:second:state" and shows it as the item's
 * icon. A press over the icon strip, on the closed box or in the open popup, toggles the current
 * item instead of opening or closing the popup. Toggling the "all" item emits checkedStateChange,
 * and the box's own slot answers it by setting every other item to the same state.
 */
#include "widgets/ccheckcombox.h"

#include "core/skin.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QIcon>
#include <QMouseEvent>
#include <QStringList>

namespace {

QStringList dataParts(const QVariant &data)
{
    // An item without data gives one empty part, so it reads as unchecked and not as the "all"
    // item.
    return data.toString().split(QLatin1Char(':'));
}

} // namespace

CCheckCombox::CCheckCombox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &CCheckCombox::checkedStateChange, this, &CCheckCombox::onCheckedStateChange);
}

QIcon CCheckCombox::stateIcon(bool checked) const
{
    return QIcon(skinPath()
                 + (checked ? QStringLiteral("/icons/check.png") : QStringLiteral("/icons/uncheck.png")));
}

void CCheckCombox::addCheckItem(const QString &text, bool checked, int first, int second)
{
    addItem(stateIcon(checked), text, QStringLiteral("%1:%2:%3").arg(first).arg(second).arg(checked ? 1 : 0));
}

bool CCheckCombox::isChecked(const QVariant &data)
{
    const QStringList parts = dataParts(data);
    return parts.size() > 2 && parts.at(2).toInt() != 0;
}

bool CCheckCombox::isAllItem(int index) const
{
    const QStringList parts = dataParts(itemData(index));
    const QString all = QString::number(AllId);
    return parts.size() > 1 && parts.at(0) == all && parts.at(1) == all;
}

void CCheckCombox::applyState(int index, bool checked)
{
    QStringList parts = dataParts(itemData(index));
    // Missing parts are padded, so data "" is rewritten as "::1" or "::0".
    while (parts.size() < 3)
        parts << QString();
    setItemIcon(index, stateIcon(checked));
    setItemData(index, QStringLiteral("%1:%2:%3").arg(parts.at(0), parts.at(1)).arg(checked ? 1 : 0));
}

void CCheckCombox::setItemChecked(int index, bool checked)
{
    if (index < 0 || index >= count())
        return;
    applyState(index, checked);
}

void CCheckCombox::toggleItem(int index)
{
    if (index < 0 || index >= count())
        return;
    const bool checked = !isItemChecked(index);
    // The state is stored before the signal goes out; the slot skips the "all" item itself.
    applyState(index, checked);
    if (isAllItem(index))
        emit checkedStateChange(index, checked);
}

void CCheckCombox::onCheckedStateChange(int, bool checked)
{
    for (int i = 0; i < count(); ++i)
        if (!isAllItem(i))
            applyState(i, checked);
}

void CCheckCombox::mousePressEvent(QMouseEvent *event)
{
    // The strip is as wide as the icon size, measured from the box's left edge.
    if (event->position().x() <= iconSize().width()) {
        toggleItem(currentIndex());
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void CCheckCombox::hidePopup()
{
    const int x = mapFromGlobal(QCursor::pos()).x();
    // After a toggle the base hidePopup is not called, so the popup stays open for further
    // toggles.
    if (x >= 0 && x <= iconSize().width() && view()->isVisible()) {
        toggleItem(view()->currentIndex().row());
        return;
    }
    QComboBox::hidePopup();
}
