/*
 * Builds the floating PTZ panel from top to bottom: title, hidden placeholder, the direction pad
 * beside a three-row lens grid, the speed row, a 20-pixel gap, then the preset and cruise rows.
 * The pad, the six lens buttons and the speed slider all feed ptzContral as (command, value), and
 * preset and cruise buttons read their number from combo box text. Editing a cruise opens the
 * modal CPointTourDialog, whose cruiseControl is relayed unchanged. An optional extend widget
 * becomes its own frameless window, which event() keeps under the panel and shows or hides with
 * it.
 */
#include "liveview/cptzctrlpanel.h"

#include "core/skin.h"
#include "liveview/ccommandbutton.h"
#include "liveview/cpointtourdialog.h"
#include "liveview/cptzbuttons.h"
#include "liveview/floatingpanel.h"
#include "widgets/cdialogtitle.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kPresets = 255;
constexpr int kCruises = 32;
// The slider's starting level; it must lie within the slider's 1-to-8 range.
constexpr int kFirstSpeed = 5;

// The lens grid: row, left and right button (command, tool tip, icon, size).
struct LensRow
{
    const char *caption;
    int leftCommand;
    const char *leftTip;
    const char *leftIcon;
    // An invalid leftSize, such as the Focus row's QSize(), means no fixed size; the constructor
    // then caps that button at 26 by 24 instead.
    QSize leftSize;
    int rightCommand;
    const char *rightTip;
    const char *rightIcon;
};
// Captions are marked for translation in the CPtzCtrlPanel context and translated by tr() where
// the labels are made. Tips also serve as object names.
const LensRow kLensRows[] = {
    {QT_TRANSLATE_NOOP("CPtzCtrlPanel", "Zoom"), CPtzCtrlPanel::CmdZoomOut, "ZoomReduce", "image_narrow.png",
     QSize(24, 24), CPtzCtrlPanel::CmdZoomIn, "ZoomAdd", "image_enlarg.png"},
    {QT_TRANSLATE_NOOP("CPtzCtrlPanel", "Iris"), CPtzCtrlPanel::CmdIrisClose, "IrisReduce", "iris_narrow.png",
     QSize(26, 24), CPtzCtrlPanel::CmdIrisOpen, "IrisAdd", "iris_enlarg.png"},
    {QT_TRANSLATE_NOOP("CPtzCtrlPanel", "Focus"), CPtzCtrlPanel::CmdFocusFar, "FocusReduce",
     "focus_narrow.png", QSize(), CPtzCtrlPanel::CmdFocusNear, "FocusAdd", "focus_enlarg.png"},
};

// For example, numbers(3) gives "1", "2", "3"; any last below 1 gives an empty list.
QStringList numbers(int last)
{
    QStringList out;
    for (int i = 1; i <= last; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

CPtzCtrlPanel::CPtzCtrlPanel(QWidget *parent)
    : QDialog(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // SetFixedSize makes the panel take its layout's size hint, so its size follows its contents.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->setAlignment(Qt::AlignTop);

    m_title = makePanelTitle(this, tr("PTZ"));
    m_layout->addWidget(m_title);
    m_placeholder = new QLabel(this);
    m_placeholder->hide();
    m_layout->addWidget(m_placeholder);

    m_padRow = new QHBoxLayout;
    m_padRow->setContentsMargins(0, 3, 0, 3);
    m_padRow->setSpacing(2);
    m_pad = new CPTZButtons(this);
    m_padRow->addWidget(m_pad);
    m_lensGrid = new QGridLayout;
    m_lensGrid->setContentsMargins(0, 0, 0, 0);
    m_lensGrid->setHorizontalSpacing(2);
    m_lensGrid->setVerticalSpacing(5);
    // Addresses of the three label members, so the loop can store each row's label into its own
    // field.
    QLabel **labels[] = {&m_zoomLabel, &m_irisLabel, &m_focusLabel};
    for (int r = 0; r < 3; ++r) {
        const LensRow &row = kLensRows[r];
        // Lens buttons are stored in row pairs, with index 2r on the left and 2r+1 on the right;
        // for example, Iris gives m_lens[2] = CmdIrisClose and m_lens[3] = CmdIrisOpen.
        m_lens[2 * r] = lensButton(row.leftCommand, QString::fromLatin1(row.leftTip),
                                   QString::fromLatin1(row.leftIcon), row.leftSize, true);
        m_lens[2 * r + 1] = lensButton(row.rightCommand, QString::fromLatin1(row.rightTip),
                                       QString::fromLatin1(row.rightIcon), QSize(26, 24), false);
        if (!row.leftSize.isValid())
            m_lens[2 * r]->setMaximumSize(26, 24);
        auto *label = new QLabel(tr(row.caption), this);
        label->setFixedSize(60, 24);
        label->setAlignment(Qt::AlignCenter);
        *labels[r] = label;
        m_lensGrid->addWidget(m_lens[2 * r], r, 0);
        m_lensGrid->addWidget(label, r, 1);
        m_lensGrid->addWidget(m_lens[2 * r + 1], r, 2);
    }
    m_padRow->addLayout(m_lensGrid);
    m_layout->addLayout(m_padRow);

    m_speedRow = new QHBoxLayout;
    m_speedRow->setContentsMargins(6, 0, 6, 4);
    m_speedRow->setSpacing(3);
    m_speedCaption = new QLabel(tr("Step"), this);
    m_speed = new QSlider(Qt::Horizontal, this);
    m_speed->setObjectName(QStringLiteral("SpeedSlider"));
    // A page step of 1 means each click on the groove moves one level.
    m_speed->setRange(1, 8);
    m_speed->setPageStep(1);
    m_speed->setValue(kFirstSpeed);
    // The value is set before the connections further down, so no CmdSpeed is emitted at
    // construction. This label is filled by hand to match.
    m_speedValue = new QLabel(QString::number(kFirstSpeed), this);
    m_extendToggle = new QToolButton(this);
    m_extendToggle->setCheckable(true);
    m_extendToggle->setIcon(QIcon(skinPath() + QStringLiteral("/icons/extend.png")));
    m_extendToggle->setFixedSize(26, 24);
    m_speedRow->addWidget(m_speedCaption);
    m_speedRow->addWidget(m_speed);
    m_speedRow->addWidget(m_speedValue);
    m_speedRow->addWidget(m_extendToggle);
    m_layout->addLayout(m_speedRow);

    auto *gap = new QFrame(this);
    gap->setFixedHeight(20);
    m_layout->addWidget(gap);

    // The preset and cruise rows keep the speed row's side margins.
    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(6, 0, 6, 6);
    auto *presetRow = new QHBoxLayout;
    presetRow->addWidget(new QLabel(tr("Preset:"), this));
    m_preset = new QComboBox(this);
    m_preset->setObjectName(QStringLiteral("PresetCombo"));
    m_preset->setFixedHeight(20);
    m_preset->addItems(numbers(kPresets));
    presetRow->addWidget(m_preset);
    QToolButton *jump =
        rowButton(QStringLiteral("JumpPreset"), tr("Jump Preset"), QStringLiteral("preset_jump"));
    QToolButton *add = rowButton(QStringLiteral("AddPreset"), tr("Add Preset"), QStringLiteral("plus"));
    QToolButton *reduce =
        rowButton(QStringLiteral("ReducePreset"), tr("Reduce Preset"), QStringLiteral("reduce"));
    presetRow->addWidget(jump);
    presetRow->addWidget(add);
    presetRow->addWidget(reduce);
    auto *cruiseRow = new QHBoxLayout;
    cruiseRow->addWidget(new QLabel(tr("Cruise:"), this));
    m_cruise = new QComboBox(this);
    m_cruise->setObjectName(QStringLiteral("CruiseCombo"));
    m_cruise->setFixedHeight(20);
    m_cruise->addItems(numbers(kCruises));
    cruiseRow->addWidget(m_cruise);
    QToolButton *start =
        rowButton(QStringLiteral("StartTour"), tr("Start Tour"), QStringLiteral("ptz_start"));
    QToolButton *stop = rowButton(QStringLiteral("StopTour"), tr("Stop Tour"), QStringLiteral("ptz_stop"));
    QToolButton *edit = rowButton(QStringLiteral("SetTour"), tr("Set Tour"), QStringLiteral("config"));
    cruiseRow->addWidget(start);
    cruiseRow->addWidget(stop);
    cruiseRow->addWidget(edit);
    rows->addLayout(presetRow);
    rows->addLayout(cruiseRow);
    m_layout->addLayout(rows);

    // Created once, parented to the panel, and reused for every cruise edit.
    m_cruiseDialog = new CPointTourDialog(this);

    // The pad's pressed argument becomes ptzContral's value; the same holds for the lens buttons
    // below.
    connect(m_pad, &CPTZButtons::clicked, this, &CPtzCtrlPanel::ptzContral);
    for (CCommandButton *b : m_lens)
        connect(b, qOverload<int, int>(&CCommandButton::clicked), this, &CPtzCtrlPanel::ptzContral);
    // The number beside the slider follows every value change, as does the CmdSpeed emitted by
    // onSpeedValueChange.
    connect(m_speed, &QSlider::valueChanged, m_speedValue, qOverload<int>(&QLabel::setNum));
    connect(m_speed, &QSlider::valueChanged, this, &CPtzCtrlPanel::onSpeedValueChange);
    connect(m_extendToggle, &QToolButton::clicked, this, &CPtzCtrlPanel::onShowExtend);
    connect(jump, &QToolButton::clicked, this, &CPtzCtrlPanel::onGotoBtnClicked);
    connect(add, &QToolButton::clicked, this, &CPtzCtrlPanel::onAddBtnClicked);
    connect(reduce, &QToolButton::clicked, this, &CPtzCtrlPanel::onDelBtnClicked);
    connect(start, &QToolButton::clicked, this, &CPtzCtrlPanel::onStartBtnClicked);
    connect(stop, &QToolButton::clicked, this, &CPtzCtrlPanel::onStopBtnClicked);
    connect(edit, &QToolButton::clicked, this, &CPtzCtrlPanel::onEditBtnClicked);
    connect(m_cruiseDialog, &CPointTourDialog::cruiseControl, this, &CPtzCtrlPanel::cruiseControl);

    // While hidden, the toggle stays unchecked, so setExtendWidget and event() keep an extend
    // widget hidden. onShowExtend can still show it directly.
    m_extendToggle->hide();
    setObjectName(QStringLiteral("PtzCtrlPanel"));
    // A frameless top-level window despite having a parent, so it floats instead of sitting inside
    // the parent's layout.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(220, 100);
}

CCommandButton *CPtzCtrlPanel::lensButton(int command, const QString &tip, const QString &icon, QSize size,
                                          bool left)
{
    auto *b = new CCommandButton(this);
    b->setObjectName(tip);
    b->setCommandId(command);
    b->setToolTip(tip);
    b->setIcon(QIcon(skinPath() + QStringLiteral("/icons/") + icon));
    b->setIconSize(QSize(16, 16));
    if (size.isValid())
        b->setFixedSize(size);
    // left picks which side keeps 3-pixel rounded corners, so a row's pair is rounded on its outer
    // ends around the caption.
    b->setStyleSheet(left ? QStringLiteral("CCommandButton{border-radius:0px;border-top-left-radius:3px;"
                                           "border-bottom-left-radius:3px;}")
                          : QStringLiteral("CCommandButton{border-radius:0px;border-top-right-radius:3px;"
                                           "border-bottom-right-radius:3px;}"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setCheckable(false);
    return b;
}

QToolButton *CPtzCtrlPanel::rowButton(const QString &name, const QString &tip, const QString &icon)
{
    auto *b = new QToolButton(this);
    b->setProperty("action", name);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    b->setToolTip(tip);
    // For example, icon "plus" loads skinPath() + "/buttons/plus.png".
    b->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/") + icon + QStringLiteral(".png")));
    return b;
}

void CPtzCtrlPanel::setExtendWidget(QWidget *widget)
{
    // A null argument only forgets the current widget; that widget keeps its parent and
    // visibility.
    if (!widget) {
        m_extend = nullptr;
        return;
    }
    m_extend = widget;
    widget->setParent(this);
    widget->setVisible(m_extendToggle->isChecked());
    widget->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Widths are equalised toward the wider one; for example, a 180-wide widget under a 220-wide
    // panel is resized to 220.
    if (widget->width() < width())
        widget->resize(width(), widget->height());
    else if (width() < widget->width())
        resize(widget->width(), height());
}

void CPtzCtrlPanel::setControlsEnabled(bool on)
{
    m_pad->setEnabled(on);
    for (CCommandButton *b : m_lens)
        b->setEnabled(on);
    m_speed->setEnabled(on);
}

void CPtzCtrlPanel::onSpeedValueChange(int value)
{
    // Emitted on every value change, including each step while the slider is dragged.
    emit ptzContral(CmdSpeed, value);
}

void CPtzCtrlPanel::onShowExtend(bool show)
{
    if (m_extend)
        m_extend->setVisible(show);
}

void CPtzCtrlPanel::onGotoBtnClicked()
{
    // Item texts are the preset numbers 1 to 255 themselves, so toInt yields the preset directly.
    emit ptzContral(CmdGotoPreset, m_preset->currentText().toInt());
}

void CPtzCtrlPanel::onAddBtnClicked()
{
    emit ptzContral(CmdSetPreset, m_preset->currentText().toInt());
}

void CPtzCtrlPanel::onDelBtnClicked()
{
    emit ptzContral(CmdClearPreset, m_preset->currentText().toInt());
}

void CPtzCtrlPanel::onStartBtnClicked()
{
    emit ptzContral(CmdStartCruise, m_cruise->currentText().toInt());
}

void CPtzCtrlPanel::onStopBtnClicked()
{
    emit ptzContral(CmdStopCruise, m_cruise->currentText().toInt());
}

void CPtzCtrlPanel::onEditBtnClicked()
{
    m_cruiseDialog->setCruiseNo(m_cruise->currentText().toInt());
    // exec() blocks in a local event loop until the dialog closes; its commands reach the panel
    // through the cruiseControl relay in the meantime.
    m_cruiseDialog->exec();
}

bool CPtzCtrlPanel::event(QEvent *event)
{
    // On every Show, the panel is first placed beside its parent widget, before the extend widget
    // is handled.
    if (event->type() == QEvent::Show)
        placeBesideAnchor(this, parentWidget());
    if (m_extend) {
        // bottomLeft lies on the panel's last pixel row; for example, a panel at (100, 50) that is
        // 200 high puts the extend window at (100, 249).
        const QPoint below = geometry().bottomLeft();
        switch (event->type()) {
        case QEvent::Move: m_extend->move(below); break;
        case QEvent::Show:
            if (m_extendToggle->isChecked())
                m_extend->show();
            m_extend->move(below);
            break;
        // The extend window hides whenever the panel hides, whatever the toggle state.
        case QEvent::Hide: m_extend->hide(); break;
        default: break;
        }
    }
    return QWidget::event(event);
}

void CPtzCtrlPanel::resizeEvent(QResizeEvent *)
{
    // Beside the pane it belongs to, so the picture stays in sight.
    placeBesideAnchor(this, parentWidget());
}
