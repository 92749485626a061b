/*
 * Puts a 40 by 40 picture button inside a line edit through a layout on the edit. The edit's left
 * text margin makes room for the button. The optional checkable right button has its clicks, with
 * the checked state, re-emitted as clickedRightBtn. The void pointer and the int parameter are
 * ignored.
 */
#include "mainwindow/qpnglineedit.h"

#include "core/skin.h"

#include <QHBoxLayout>
#include <QLineEdit>

QPngLineEdit::QPngLineEdit(void *, QLineEdit *edit, const QString &iconName, bool withRightButton, int,
                           const QString &rightIconName)
    : QToolButton(edit)
{
    setFixedSize(40, 40);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPngLineEdit{border-image: url(%1/icons/%2);}").arg(skinPath(), iconName));

    auto *layout = new QHBoxLayout(edit);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addStretch();
    layout->addWidget(this);
    // With right-to-left direction, the stretch fills the right side and the button sits at the
    // left edge. The 40-pixel left text margin keeps typed text clear of it.
    layout->setDirection(QBoxLayout::RightToLeft);
    edit->setTextMargins(40, 1, 1, 1);

    if (withRightButton) {
        m_rightButton = new QToolButton(edit);
        m_rightButton->setFixedSize(40, 40);
        m_rightButton->setFocusPolicy(Qt::NoFocus);
        m_rightButton->setCursor(Qt::PointingHandCursor);
        // The right button's place comes from the edit's width at this moment.
        m_rightButton->move(edit->width() - 40, 0);
        m_rightButton->setCheckable(true);
        m_rightButton->setChecked(false);
        m_rightButton->setObjectName(QStringLiteral("PasswordToolButton"));
        m_rightButton->setStyleSheet(
            QStringLiteral("QToolButton{border-image: url(%1/icons/%2_unselect.png);}")
                .arg(skinPath(), rightIconName));
        connect(m_rightButton, &QToolButton::clicked, this, &QPngLineEdit::clickedRightBtn);
    }
}
