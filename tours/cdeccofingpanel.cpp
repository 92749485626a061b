/*
 * Shows decoders on a video wall scene and keeps their layouts as named schemes that the manager
 * loads from the logged-in user's folder. The combo box lists the schemes by id, and choosing one
 * goes through onComboScheme, which loads that scheme onto the wall and tracks which scheme is
 * current and which is marked used. The flags m_editMode, m_unsaved and m_newScheme carry the edit
 * state between the slots. onModify switches the buttons and whether the wall can be edited, and
 * onSavePreProgram writes every scheme and leaves edit mode. A right-click, either from the
 * decoder tree through eventFilter or from the wall, stores the device id in m_menuDeviceId for
 * the menu's handlers to use.
 */
#include "tours/cdeccofingpanel.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "bridge/itemroles.h"
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "core/csavecheck.h"
#include "tours/cdecoderdisplaybox.h"
#include "tours/cdigichannelcfgpanel.h"
#include "tours/cinputdialog.h"
#include "tours/cxmldecoderpreprogrammanager.h"
#include "tours/qtvwallscene.h"
#include "ui_cdeccofingpanel.h"
#include "widgets/cmyfiltertreeview.h"
#include "widgets/fancymessagebox.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QMouseEvent>
#include <QPushButton>

#include <cstring>

namespace {

// The TreeDeviceTypeRole value that marks a decoder row; only rows with this value open the
// right-click menu.
constexpr int kDecoderType = 3;
// The highest number tried for a proposed name; if every name up to it is taken, the last one is
// proposed anyway and the user may edit it.
constexpr int kMaxProposedNumber = 256;
// The preferred size of the display box, reduced to the view's size when the view is smaller.
constexpr QSize kDisplayBoxSize(800, 600);

enum MenuAction : int
{
    PreviewAction = 0,
    ChannelConfigAction = 1,
    DeleteAction = 2
};

// A tree of devices to drag onto the wall. Their names, serial numbers and addresses
// differ at their end: the column keeps the tree's width, where one fitted to its longest
// name would run past the tree's edge, and a name too long for it loses its middle.
void dragOnly(CMyFilterTreeView *tree)
{
    tree->setDragEnabled(true);
    tree->setDragDropMode(QAbstractItemView::DragOnly);
    QObject::disconnect(tree, &QTreeView::expanded, tree, &CMyFilterTreeView::onexpand_collapse);
    QObject::disconnect(tree, &QTreeView::collapsed, tree, &CMyFilterTreeView::onexpand_collapse);
    tree->setTextElideMode(Qt::ElideMiddle);
}

} // namespace

// setupUi runs first because every later step uses m_ui, and m_manager exists before loadSchemes
// reads from it.
CDecCofingPanel::CDecCofingPanel(QWidget *parent)
    : CDropWidget(parent)
    , m_ui(std::make_unique<Ui::CDecCofingPanel>())
    , m_manager(std::make_unique<CXmlDecoderPreProgramManager>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("MainWidget_CDecCofingPanel"));

    CModelManager *models = CModelManager::Instance();
    m_decoderTree = new CMyFilterTreeView(this);
    m_decoderTree->setObjectName(QStringLiteral("DecoderTree"));
    m_decoderTree->setModel(models->getModel(DecoderTree));
    dragOnly(m_decoderTree);
    // Right-button releases on the decoder tree reach eventFilter this way; the camera tree has no
    // filter and so gets no menu.
    m_decoderTree->viewport()->installEventFilter(this);
    m_cameraTree = new CMyFilterTreeView(this);
    m_cameraTree->setObjectName(QStringLiteral("CameraTree"));
    m_cameraTree->setModel(models->getModel(SourceTree));
    dragOnly(m_cameraTree);

    m_ui->m_drawer->setFixedWidth(190);
    m_ui->m_drawer->addItem(tr("Decoder"), m_decoderTree);
    m_ui->m_drawer->addItem(tr("Cameras"), m_cameraTree);
    m_ui->m_drawer->setCurrentItem(0);

    // The scene is parented to the panel so it is freed with it; the destructor clears it before
    // the manager goes.
    m_scene = new QTVWallScene;
    m_scene->setParent(this);
    m_scene->setSceneRect(0, 0, 2000, 1000);
    m_ui->view->setScene(m_scene);
    m_ui->view->setDragMode(QGraphicsView::ScrollHandDrag);

    CGlobalLogic *logic = CGlobalLogic::Instance();
    PYX_UserInfo user;
    // Zeroing the struct keeps the name terminated even if nothing is written into it, and
    // qstrnlen never reads past the array.
    std::memset(&user, 0, sizeof(user));
    logic->getLoginedUser(&user);
    const QString folder =
        CMainIni::userFolder(QString::fromLocal8Bit(user.name, int(qstrnlen(user.name, sizeof(user.name)))));
    // The folder is created before the manager reads DecoderXml.xml from it.
    CAppPaths::makePrivateFolder(folder);
    m_manager->loadFromFile((folder + QStringLiteral("/DecoderXml.xml")).toLocal8Bit().constData());
    loadSchemes();

    m_ui->m_lbScheme->setText(tr("Scheme"));
    m_ui->m_btnNew->setText(tr("New"));
    m_ui->m_btnModify->setText(tr("Modify"));
    m_ui->m_btnDelete->setText(tr("Delete"));
    m_ui->m_btnSave->setText(tr("save"));
    for (QToolButton *b : {m_ui->m_btnNew, m_ui->m_btnModify, m_ui->m_btnDelete, m_ui->m_btnSave})
        b->setObjectName(QStringLiteral("NormalFunctionToolButton"));

    // The lambdas drop clicked's bool: a direct connection would pass false into onModify's edit
    // and leave edit mode instead of entering it.
    connect(m_ui->m_btnSave, &QToolButton::clicked, this, [this] { onSavePreProgram(); });
    connect(m_ui->m_btnModify, &QToolButton::clicked, this, [this] { onModify(); });
    connect(m_ui->m_btnNew, &QToolButton::clicked, this, &CDecCofingPanel::onNewScheme);
    connect(m_ui->m_btnDelete, &QToolButton::clicked, this, &CDecCofingPanel::onRemoveScheme);
    connect(m_scene, &QTVWallScene::doubleClicked, this, &CDecCofingPanel::onShowDecoderDisplay);
    connect(m_scene, &QTVWallScene::rightClicked, this, [this](long id) { onShowDecRightMenu(id); });
    connect(logic, &CGlobalLogic::deviceDisconected, m_scene, &QTVWallScene::onDeviceDisconnect);
    connect(logic, &CGlobalLogic::deviceConnected, m_scene, &QTVWallScene::onDeviceConnect);
    // This is connected after loadSchemes, which calls onComboScheme itself while the combo's
    // signals are blocked.
    connect(m_ui->m_comboBox, &QComboBox::currentIndexChanged, this, &CDecCofingPanel::onComboScheme);
}

CDecCofingPanel::~CDecCofingPanel()
{
    // The items point into the schemes: the wall goes before the manager.
    m_scene->clear();
}

bool CDecCofingPanel::schemeNameExists(const QString &name) const
{
    for (const sPreProgram *s : m_manager->preProgramMap())
        if (s->name == name)
            return true;
    return false;
}

// The combo box keeps each scheme's identifier; the scheme is looked up when needed.
sPreProgram *CDecCofingPanel::schemeOfEntry(int index) const
{
    // An empty combo reports index -1, which returns null here.
    if (index < 0 || index >= m_ui->m_comboBox->count())
        return nullptr;
    // An id no longer in the map also gives null.
    return m_manager->preProgramMap().value(m_ui->m_comboBox->itemData(index).toInt(), nullptr);
}

void CDecCofingPanel::loadSchemes()
{
    const auto &schemes = m_manager->preProgramMap();
    if (schemes.isEmpty()) {
        m_ui->m_btnNew->show();
        m_ui->m_btnModify->hide();
        m_ui->m_btnSave->hide();
        m_ui->m_btnDelete->hide();
        return;
    }
    // One pass: the last scheme marked used is the one shown; the others marked used
    // lose the mark, as choosing each in turn would leave them. Only it fills the wall.
    const QSignalBlocker quiet(m_ui->m_comboBox);
    sPreProgram *shown = nullptr;
    int shownIndex = -1;
    for (sPreProgram *scheme : schemes) {
        m_ui->m_comboBox->addItem(scheme->name, scheme->id);
        // Example: with A used, B not, and C used, A is shown first, then C replaces it, A loses
        // its mark and shownIndex becomes 2.
        if (scheme->used) {
            if (shown)
                shown->used = false;
            shown = scheme;
            shownIndex = m_ui->m_comboBox->count() - 1;
        }
    }
    // When no scheme is marked used, nothing is loaded onto the wall and m_current stays null.
    if (shown) {
        m_ui->m_comboBox->setCurrentIndex(shownIndex);
        onComboScheme(shownIndex);
    }
    // Schemes always open in view mode.
    onModify(false);
}

void CDecCofingPanel::onComboScheme(int index)
{
    // Whichever answer is given, both flags are cleared, so the chosen scheme opens in view mode.
    if (m_unsaved) {
        QMessageBox box(QMessageBox::Warning, tr("Prompt"),
                        tr("Current Scheme has not been saved, do you want to save it or not?"),
                        QMessageBox::NoButton, this);
        QPushButton *ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
        box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        box.exec();
        if (box.clickedButton() == ok)
            onSavePreProgram(true);
        m_unsaved = false;
        m_newScheme = false;
    }
    if (sPreProgram *scheme = schemeOfEntry(index)) {
        // The new scheme is marked before the previous one is unmarked, and only when they differ,
        // so choosing the same entry again keeps its mark.
        scheme->used = true;
        m_scene->loadPreProgram(scheme);
        if (m_current && m_current != scheme)
            m_current->used = false;
        m_current = scheme;
        // A scheme just added in onNewScheme opens in edit mode; any other scheme opens in view
        // mode.
        onModify(m_newScheme);
    } else {
        m_scene->clear();
        m_scene->resetPreProgram();
        m_current = nullptr;
        m_newScheme = false;
        onModify(false);
    }
}

void CDecCofingPanel::onNewScheme()
{
    QString proposed;
    // Example: if "New Scheme 1" and "New Scheme 2" exist, n stops at 3 and "New Scheme 3" is
    // proposed.
    for (int n = 1; n <= kMaxProposedNumber; ++n) {
        proposed = tr("New Scheme") + QStringLiteral(" %1").arg(n);
        if (!schemeNameExists(proposed))
            break;
    }
    bool ok = false;
    const QString name =
        CInputDialog::getText(this, tr("New Scheme"), tr("Scheme Name:"), QLineEdit::Normal, proposed, &ok);
    if (!ok || name.isEmpty())
        return;
    sPreProgram *scheme = m_manager->addPreProgram(name);
    // If the manager adds nothing, the panel stays unchanged.
    if (!scheme)
        return;
    // Set before the index changes so that onComboScheme's onModify(m_newScheme) enters edit mode
    // when no question about an earlier scheme comes up.
    m_newScheme = true;
    m_ui->m_comboBox->addItem(scheme->name, scheme->id);
    m_ui->m_comboBox->setCurrentIndex(m_ui->m_comboBox->count() - 1);
    // A question about an earlier unsaved scheme cleared the flags: this one is new.
    m_newScheme = true;
    onModify(true);
    // Set last, so the question in onComboScheme was about the earlier scheme and not about this
    // one.
    m_unsaved = true;
}

void CDecCofingPanel::onRemoveScheme()
{
    if (!m_current)
        return;
    const int id = m_current->id;
    // The wall lets go of the scheme before the manager removes it, the same order the destructor
    // keeps.
    m_scene->clear();
    m_scene->resetPreProgram();
    m_current = nullptr;
    m_manager->removePreProgram(id);
    // Removing the current entry moves the combo to a neighbour, which runs onComboScheme and
    // loads that scheme; m_current is already null, so nothing else is unmarked.
    m_ui->m_comboBox->removeItem(m_ui->m_comboBox->currentIndex());
    // A deletion is written at once, without waiting for Save.
    onSavePreProgram(false);
    // New stays visible so a first scheme can still be made.
    if (m_ui->m_comboBox->count() == 0) {
        m_ui->m_btnModify->hide();
        m_ui->m_btnDelete->hide();
    }
}

void CDecCofingPanel::onSaveLayout() {}

void CDecCofingPanel::onSavePreProgram(bool)
{
    // Its ok() after saveToFile decides between showing the message and leaving edit mode.
    CSaveCheck saves;
    m_manager->saveToFile();
    if (!saves.ok()) {
        // The schemes stay as edited, ready to be saved again.
        FancyMessageBox::showMessage(saves.message());
        return;
    }
    m_ui->m_btnNew->show();
    m_ui->m_btnModify->show();
    m_ui->m_btnDelete->show();
    m_ui->m_btnSave->hide();
    m_unsaved = false;
    m_editMode = false;
    m_newScheme = false;
    m_scene->setEditable(false);
}

void CDecCofingPanel::onModify(bool edit)
{
    // Save is shown only while editing; the other three buttons are shown only outside it.
    m_ui->m_btnNew->setVisible(!edit);
    m_ui->m_btnDelete->setVisible(!edit);
    m_ui->m_btnModify->setVisible(!edit);
    m_ui->m_btnSave->setVisible(edit);
    m_scene->setEditable(edit);
    m_editMode = edit;
}

void CDecCofingPanel::onTreeItemPressed(QTreeWidgetItem *) {}

void CDecCofingPanel::onTreeDecoderShow()
{
    onShowDecoderDisplay(m_menuDeviceId);
}

void CDecCofingPanel::onTreeDecoderConfig()
{
    onShowDigiChlCfg(m_menuDeviceId);
}

void CDecCofingPanel::onRemoveWnd()
{
    m_scene->removeDecoder(m_menuDeviceId);
}

void CDecCofingPanel::onMenuTriggered(QAction *action)
{
    if (!action)
        return;
    switch (action->data().toInt()) {
    case PreviewAction: onTreeDecoderShow(); break;
    case ChannelConfigAction: onTreeDecoderConfig(); break;
    case DeleteAction: onRemoveWnd(); break;
    default: break;
    }
}

void CDecCofingPanel::onShowDecoderDisplay(long deviceId)
{
    // The box is made, sized and placed only once. Example: with a 700x900 view, bounding 800x600
    // gives 700x600, placed at the view's top-left on screen.
    if (!m_displayBox) {
        m_displayBox = new CDecoderDisplayBox(this);
        // Over the wall, never over the page's buttons beside and below it.
        m_displayBox->resize(kDisplayBoxSize.boundedTo(m_ui->view->size()));
        m_displayBox->move(m_ui->view->mapToGlobal(QPoint(0, 0)));
    }
    // The box is hidden when setDecoder refuses the device.
    if (m_displayBox->setDecoder(deviceId))
        m_displayBox->show();
    else
        m_displayBox->hide();
}

void CDecCofingPanel::onShowDigiChlCfg(long deviceId)
{
    if (!m_channelDialog)
        m_channelDialog = new CDigiChannelCfgPanel(this);
    m_channelDialog->setDeviceId(deviceId);
    m_channelDialog->show();
}

void CDecCofingPanel::onShowDecRightMenu(long deviceId, int fromWall)
{
    // The id is valid only while exec runs; the action handlers read it synchronously through
    // triggered.
    m_menuDeviceId = deviceId;
    QMenu menu(this);
    menu.addAction(tr("Preview"))->setData(int(PreviewAction));
    // From the tree (fromWall 0) only Preview is offered; Delete appears only on the wall and only
    // in edit mode.
    if (fromWall && m_editMode)
        menu.addAction(tr("Delete"))->setData(int(DeleteAction));
    connect(&menu, &QMenu::triggered, this, &CDecCofingPanel::onMenuTriggered);
    // decoderMenu() exposes the stack menu only while exec runs.
    m_menu = &menu;
    menu.exec(QCursor::pos());
    m_menu = nullptr;
    m_menuDeviceId = -1;
}

bool CDecCofingPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only right-button releases on a decoder row open the menu, and the event is still passed to
    // the base class.
    if (watched == m_decoderTree->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = m_decoderTree->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::RightButton && index.isValid()
            && index.data(TreeDeviceTypeRole).toInt() == kDecoderType)
            onShowDecRightMenu(long(index.data(IdRole).toLongLong()), 0);
    }
    return CDropWidget::eventFilter(watched, event);
}

void CDecCofingPanel::setVisible(bool visible)
{
    // The channel dialog reappears only if it was visible when the panel was hidden; the display
    // box never reappears on its own.
    if (visible) {
        if (m_channelDialogWasVisible && m_channelDialog)
            m_channelDialog->show();
    } else {
        if (m_displayBox)
            m_displayBox->hide();
        if (m_channelDialog) {
            m_channelDialogWasVisible = m_channelDialog->isVisible();
            m_channelDialog->hide();
        }
    }
    CDropWidget::setVisible(visible);
}

void CDecCofingPanel::resizeEvent(QResizeEvent *event)
{
    // Hands the event straight to QWidget's handler.
    QWidget::resizeEvent(event);
}
