/*
 * Builds a strip of fixed-size icon buttons and turns their clicks into this panel's signals.
 * Split buttons sit in one group box, each registered in a QButtonGroup under its pane count, so
 * changeWindowMode carries the count directly. With flag 0 a second QButtonGroup holds the
 * function buttons under the ids of the Function enum, and its clicks become triggerFunction. The
 * Maximize button is placed in the split box but belongs to the function group. The panel's own
 * updateTourStatus signal is wired to onUpdateTourStatus, which swaps the Tour button's icon.
 */
#include "liveview/cvtoolbtnpanel.h"

#include "core/skin.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// Blank fixed 30 by 10 frame used as padding at both ends of the split box and as the gap between
// the two boxes.
QFrame *spacerFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFixedSize(30, 10);
    return frame;
}

// Every strip button is fixed in size, and its icon is drawn at that same size. The object name
// lets the skin's style sheet reach all of them.
QToolButton *panelStripButton(QWidget *parent, const QSize &size, const QString &iconFile, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFixedSize(size);
    button->setObjectName(QStringLiteral("VToolBtn"));
    QIcon icon;
    icon.addFile(skinPath() + iconFile, QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(icon);
    button->setIconSize(size);
    button->setToolTip(tip);
    return button;
}

} // namespace

CVToolBtnPanel::CVToolBtnPanel(const int *paneCounts, int count, QWidget *parent, int flag)
    : QWidget(parent)
{
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 5, 0, 5);

    auto *splitBox = new QGroupBox(this);
    splitBox->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
    splitBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *splitLayout = new QHBoxLayout(splitBox);
    splitLayout->setSpacing(10);
    splitLayout->setContentsMargins(0, 4, 0, 4);
    splitLayout->addWidget(spacerFrame(splitBox));
    auto *splitGroup = new QButtonGroup(this);
    // A null paneCounts or a count of 0 leaves the split box with only its two spacers. For
    // example, a count of 4 loads "/buttons/split4.png", gets the tip "4 Split" and has id 4.
    for (int i = 0; paneCounts && i < count; ++i) {
        const int n = paneCounts[i];
        QToolButton *button =
            panelStripButton(splitBox, QSize(30, 26), QStringLiteral("/buttons/split%1.png").arg(n),
                             QStringLiteral("%1 %2").arg(n).arg(tr("Split")));
        splitLayout->addWidget(button);
        splitGroup->addButton(button, n);
    }
    main->addWidget(splitBox);

    // With any other flag the function buttons are not built, so m_tourButton stays null and
    // onUpdateTourStatus returns at once.
    if (flag == 0) {
        auto *gap = spacerFrame(this);
        gap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        main->addWidget(gap);
        auto *functionBox = new QGroupBox(this);
        functionBox->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
        functionBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        auto *functionLayout = new QHBoxLayout(functionBox);
        functionLayout->setSpacing(10);
        functionLayout->setContentsMargins(20, 4, 20, 4);
        auto *functionGroup = new QButtonGroup(this);
        // The tips are only marked for translation here; tr() translates them when each button is
        // made.
        const struct
        {
            const char *tip;
            const char *icon;
        } functions[] = {{QT_TR_NOOP("Maximize Window"), "MaximazeWindow"},
                         {QT_TR_NOOP("Save View"), "SaveView"},
                         {QT_TR_NOOP("Tour"), "StartTour"}};
        for (int j = 0; j < 3; ++j) {
            // Only j 0, Maximize, goes into the split box and its layout. Even so, its id in
            // functionGroup is 0 = MaximizeFunction, so a click still arrives as
            // triggerFunction(0).
            QToolButton *button =
                panelStripButton(j == 0 ? static_cast<QWidget *>(splitBox) : functionBox, QSize(30, 30),
                                 QStringLiteral("/buttons/%1.png").arg(QLatin1String(functions[j].icon)),
                                 tr(functions[j].tip));
            (j == 0 ? splitLayout : functionLayout)->addWidget(button);
            functionGroup->addButton(button, j);
        }
        // The Tour button is the one added at j 2, the value of TourFunction.
        m_tourButton = qobject_cast<QToolButton *>(functionGroup->button(TourFunction));
        // Emitting updateTourStatus from outside reaches the slot only through this connection,
        // which exists only with flag 0.
        connect(this, &CVToolBtnPanel::updateTourStatus, this, &CVToolBtnPanel::onUpdateTourStatus);
        main->addWidget(functionBox);
        connect(functionGroup, &QButtonGroup::idClicked, this, &CVToolBtnPanel::triggerFunction);
    }

    // The closing spacer is added after the loop, so with flag 0 the Maximize button sits between
    // the last split button and this spacer.
    splitLayout->addWidget(spacerFrame(splitBox));
    // The expanding filler takes the leftover width, which keeps both boxes packed to the left.
    auto *filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    main->addWidget(filler);
    connect(splitGroup, &QButtonGroup::idClicked, this, &CVToolBtnPanel::changeWindowMode);
}

// true shows the StopTour picture and false shows StartTour. The button's id and the signal it
// fires stay the same.
void CVToolBtnPanel::onUpdateTourStatus(bool touring)
{
    if (!m_tourButton)
        return;
    QIcon icon;
    icon.addFile(
        skinPath()
            + (touring ? QStringLiteral("/buttons/StopTour.png") : QStringLiteral("/buttons/StartTour.png")),
        QSize(), QIcon::Normal, QIcon::Off);
    m_tourButton->setIcon(icon);
}

void CVToolBtnPanel::onUpdateRecordStatus(bool)
{
    // The strip has no record-all button.
}
