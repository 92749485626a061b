// The decoder page against the simulated library: schemes made, edited, saved and read
// again by a new page; the scheme-name dialog; the decoder menus; wall colours that follow
// the decoders; and the display box binding cameras into a decoder's digital channels.
#include "toursfixture.h"

#include "app/pageregistry.h"
#include "bridge/itemroles.h"
#include "mainwindow/csplitstripport.h"
#include "mainwindow/cvideoareaport.h"
#include "tours/cdeccofingpanel.h"
#include "tours/cdecoderdisplaybox.h"
#include "tours/cdecoderitem.h"
#include "tours/cdigichannelcfgpanel.h"
#include "tours/cxmldecoderpreprogrammanager.h"
#include "tours/qtvwallscene.h"
#include "tours/spreprogram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardItemModel>
#include <QToolButton>

#include <cstring>

namespace {

// A decoder with analog outputs and digital ones, beside two sources.
const char kMixedFleet[] = R"({"devices": [
  {"name": "Gate IPC", "kind": "IPC", "analog": 1, "ipv4": "192.0.2.31", "serial": "5A1D000000000031"},
  {"name": "Lobby DVR", "kind": "DVR", "analog": 8, "ipv4": "192.0.2.10", "serial": "5A1D000000000010"},
  {"name": "Mixed Decoder", "kind": "decoder", "analog": 4, "digital": 12, "ipv4": "192.0.2.51",
   "serial": "5A1D000000000051",
   "decoder_sources": [{"channel": 1, "source": "Lobby DVR", "source_channel": 2}]}]})";

// A drag as the tree views make it: the model's own mime data of the given rows.
QMimeData *dragOf(int model, const QModelIndexList &nodes)
{
    // The model's own mime data for those rows, as its tree view would drag it. The caller owns
    // the result; dropOnWall and dropOnPane free it.
    return CModelManager::Instance()->getModel(model)->mimeData(nodes);
}

// A channel node as the camera tree drags it.
QMimeData *channelDrag(long deviceId, int channel)
{
    // A throwaway model with one item of node type 2, whose IdRole is the channel and whose
    // ConnectedRole is the device. Only the serialized mime data outlives the model.
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(2, NodeTypeRole);
    item->setData(channel, IdRole);
    item->setData(qlonglong(deviceId), ConnectedRole);
    model.appendRow(item);
    return model.mimeData({item->index()});
}

// Sends a drag enter and then a drop at pos straight to the scene, both offering only a copy, and
// leaves acceptance to the scene. Frees the mime data on return; the result is always true.
bool dropOnWall(QGraphicsScene *scene, QMimeData *mime, QPointF pos)
{
    std::unique_ptr<QMimeData> owned(mime);
    for (QEvent::Type t : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDrop}) {
        QGraphicsSceneDragDropEvent e(t);
        e.setScenePos(pos);
        e.setMimeData(mime);
        e.setPossibleActions(Qt::CopyAction);
        e.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(scene, &e);
    }
    return true;
}

// Drops on pane index of the box as a drag from a tree would.
void dropOnPane(CDecoderDisplayBox *box, int index, QMimeData *mime)
{
    std::unique_ptr<QMimeData> owned(mime);
    // The pane's surface is found from its window handle, so the events reach the widget a real
    // drop would hit. If a QVERIFY fails it returns, and the unique_ptr still frees the mime data.
    QWidget *surface = QWidget::find(WId(box->videoArea()->GetWndHandle(index)));
    QVERIFY(surface);
    const QPoint at = surface->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &enter);
    // The drop is sent only when the enter was accepted; otherwise the check fails and returns
    // first.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &drop);
}

// Only visible buttons count, so a hidden button with the same text is passed over. Returns null
// when none matches.
QAbstractButton *buttonOf(QWidget *w, const QString &text)
{
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

} // namespace

// Each test builds its own page. init gives it a decoder, an IPC and a DVR, added through the
// global logic, and waits until the decoder shows in the decoder tree.
class TestDecoderPage : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    // Held so that cleanup and makePage can drop the page. makePage resets it before building, so
    // the old page is gone before the new one reads the scheme file.
    std::unique_ptr<CDecCofingPanel> m_page;
    long m_decoder = 0;
    long m_ipc = 0;
    long m_dvr = 0;

    QString schemeFile() const
    {
        return CMainIni::userFolder(QStringLiteral("admin")) + QStringLiteral("/DecoderXml.xml");
    }
    QComboBox *combo() const { return m_page->findChild<QComboBox *>(QStringLiteral("m_comboBox")); }
    // Reads the scheme file on construction, so a second call stands for the program's next start.
    void makePage()
    {
        m_page.reset();
        m_page = std::make_unique<CDecCofingPanel>();
        m_page->resize(1200, 700);
        m_page->show();
    }
    // "New" with the name typed into the scheme-name dialog.
    void newScheme(const QString &name)
    {
        // The dialog is answered from inside the modal loop of onNewScheme; ran being 1 shows it
        // came up exactly once.
        OnceShown dialog([](QWidget *w) { return named(w, "BoxDialog_CInputDialog"); },
                         [name](QWidget *w) {
                             w->findChild<QLineEdit *>(QStringLiteral("leText"))->setText(name);
                             buttonOf(w, QStringLiteral("OK"))->click();
                         });
        m_page->onNewScheme();
        QCOMPARE(dialog.ran, 1);
    }
    QString paneText(int index) const
    {
        CVideoAreaPort *area = m_page->displayBox()->videoArea();
        return area->wndText(area->GetWndHandleByNo(index));
    }
    // isVisibleTo(page) judges each button against the page, not the screen, so a hidden page
    // still reports its buttons.
    static QStringList visibleButtons(CDecCofingPanel *page)
    {
        QStringList out;
        for (QToolButton *b :
             page->findChild<QWidget *>(QStringLiteral("Bottom"))->findChildren<QToolButton *>())
            if (b->isVisibleTo(page))
                out << b->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        registerFunctionPages();
    }
    void init()
    {
        f.resetState();
        CGlobalLogic::Instance()->loadLocalDevices(); // the group rows of the trees
        // The scheme file is removed, so every test starts with no schemes.
        QFile::remove(schemeFile());
        m_decoder = addDevice("192.0.2.50", "Wall Decoder");
        m_ipc = addDevice("192.0.2.31", "Gate IPC");
        m_dvr = addDevice("192.0.2.10", "Lobby DVR");
        // The simulated clock runs, so the devices' replies are delivered before the decoder tree
        // is checked.
        advance();
        QTRY_VERIFY_WITH_TIMEOUT(deviceNode(DecoderTree, m_decoder).isValid(), 60000);
    }
    // The page is destroyed after each test, before the next init resets the state under it.
    void cleanup() { m_page.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void schemesAreMadeEditedAndKept()
    {
        makePage();
        QCOMPARE(combo()->count(), 0);
        // With no schemes only New is offered; in edit mode only save is.
        QCOMPARE(visibleButtons(m_page.get()), QStringList({"New"}));

        newScheme(QStringLiteral("Lobby wall"));
        QVERIFY(m_page->isEditMode());
        QCOMPARE(visibleButtons(m_page.get()), QStringList({"save"}));
        QTVWallScene *wall = m_page->wallScene();
        dropOnWall(wall, dragOf(DecoderTree, {deviceNode(DecoderTree, m_decoder)}), QPointF(400.5, 300.9));
        CDecoderItem *item = wall->decoderItem(m_decoder);
        QVERIFY(item);
        // The drop at (400.5, 300.9) becomes a window at (400, 300) with a 100 x 80 size: both
        // fractions are cut off, not rounded.
        QCOMPARE(m_page->currentScheme()->windows[0]->rect, QRect(400, 300, 100, 80));
        // A camera is not a decoder.
        dropOnWall(wall, dragOf(SourceTree, {deviceNode(SourceTree, m_ipc)}), QPointF(900, 300));
        QCOMPARE(wall->decoderItems().size(), 1);

        // In edit mode the last tool button under Bottom is save, the only one visible.
        m_page->findChild<QWidget *>(QStringLiteral("Bottom"))->findChildren<QToolButton *>().last()->click();
        QVERIFY(!m_page->isEditMode());
        QCOMPARE(visibleButtons(m_page.get()), QStringList({"New", "Modify", "Delete"}));
        QVERIFY(QFile::exists(schemeFile()));

        // A new page (the next start) shows the scheme as it was left.
        makePage();
        QCOMPARE(combo()->count(), 1);
        QCOMPARE(combo()->currentText(), QStringLiteral("Lobby wall"));
        QVERIFY(m_page->wallScene()->decoderItem(m_decoder));
        // The position saved from the window rectangle comes back as the item's position on the
        // wall.
        QCOMPARE(m_page->wallScene()->decoderItem(m_decoder)->pos(), QPointF(400, 300));
        QVERIFY(!m_page->wallScene()->isEditable());

        // Removing the only scheme leaves New alone and writes the file without it.
        m_page->onRemoveScheme();
        QCOMPARE(visibleButtons(m_page.get()), QStringList({"New"}));
        QVERIFY(m_page->wallScene()->decoderItems().isEmpty());
        CXmlDecoderPreProgramManager file;
        file.loadFromFile(schemeFile().toLocal8Bit().constData());
        QVERIFY(file.preProgramMap().isEmpty());
    }

    // Several schemes marked used: the last one is shown and keeps the mark, the others
    // lose it, and only it fills the wall.
    void lastUsedSchemeIsShown()
    {
        // Schemes One and Three are both marked used, with the decoder at (0, 0) in One and at
        // (200, 100) in Three. The page keeps the last one, id 3.
        QDir().mkpath(CMainIni::userFolder(QStringLiteral("admin")));
        QFile xml(schemeFile());
        QVERIFY(xml.open(QIODevice::WriteOnly | QIODevice::Truncate));
        xml.write(QStringLiteral(
                      "<?xml version=\"1.0\" ?><PPRPROGRAM>"
                      "<PROGRAM id=\"1\" name=\"One\" used=\"1\"><WND devID=\"%1\" name=\"D\" left=\"0\" "
                      "top=\"0\" right=\"99\" bottom=\"79\"/></PROGRAM>"
                      "<PROGRAM id=\"2\" name=\"Two\" used=\"0\"/>"
                      "<PROGRAM id=\"3\" name=\"Three\" used=\"1\"><WND devID=\"%1\" name=\"D\" "
                      "left=\"200\" top=\"100\" right=\"299\" bottom=\"179\"/></PROGRAM>"
                      "<PROGRAM id=\"4\" name=\"Four\" used=\"0\"/><GLOBAL index=\"5\"/></PPRPROGRAM>")
                      .arg(m_decoder)
                      .toUtf8());
        xml.close();
        makePage();
        QCOMPARE(combo()->count(), 4);
        QCOMPARE(combo()->currentText(), QStringLiteral("Three"));
        QCOMPARE(m_page->currentScheme()->id, 3);
        QVERIFY(m_page->currentScheme()->used);
        QCOMPARE(m_page->wallScene()->decoderItems().size(), 1);
        QCOMPARE(m_page->wallScene()->decoderItem(m_decoder)->pos(), QPointF(200, 100));
        // Choosing another scheme moves the mark.
        combo()->setCurrentIndex(0);
        QCOMPARE(m_page->currentScheme()->id, 1);
        QVERIFY(m_page->currentScheme()->used);
        QCOMPARE(m_page->wallScene()->decoderItem(m_decoder)->pos(), QPointF(0, 0));
    }

    void schemeNameDialog()
    {
        makePage();
        // Saved, so the next proposal has to skip this name.
        newScheme(QStringLiteral("New Scheme 1"));
        m_page->onSavePreProgram();

        QStringList warnings;
        QString proposed;
        // The proposal skips the name in use; an empty name and a used one are refused;
        // the characters a file name cannot hold cannot be typed.
        OnceShown dialog([](QWidget *w) { return named(w, "BoxDialog_CInputDialog"); },
                         [&](QWidget *w) {
                             auto *edit = w->findChild<QLineEdit *>(QStringLiteral("leText"));
                             proposed = edit->text();
                             // The empty name and the taken one are each refused with a message
                             // box, which is answered and accepted. The name dialog must stay open
                             // after each refusal.
                             for (const QString &name : {QString(), QStringLiteral("New Scheme 1")}) {
                                 edit->setText(name);
                                 OnceShown box([](QWidget *b) { return qobject_cast<QMessageBox *>(b); },
                                               [&](QWidget *b) {
                                                   warnings << static_cast<QMessageBox *>(b)->text();
                                                   static_cast<QMessageBox *>(b)->accept();
                                               });
                                 buttonOf(w, QStringLiteral("OK"))->click();
                                 // box.ran counts the answered warnings for this name; the check
                                 // fails unless exactly one came.
                                 QTRY_COMPARE(box.ran, 1);
                                 QVERIFY(w->isVisible());
                             }
                             edit->clear();
                             // Of a, b and the nine characters between them, only a and b reach
                             // the text.
                             QTest::keyClicks(edit, QStringLiteral("a\"*/:<>?\\|b"));
                             QCOMPARE(edit->text(), QStringLiteral("ab"));
                             // Cancel leaves the list with the one saved scheme.
                             buttonOf(w, QStringLiteral("Cancel"))->click();
                         });
        m_page->onNewScheme();
        QCOMPARE(dialog.ran, 1);
        QCOMPARE(proposed, QStringLiteral("New Scheme 2"));
        QCOMPARE(warnings, QStringList({QStringLiteral("Scheme name can't be empty"),
                                        QStringLiteral("Scheme name has existing")}));
        QCOMPARE(combo()->count(), 1);
    }

    // Both rows save Day first and leave Night unsaved; the answer decides whether Night reaches
    // the file.
    void unsavedSchemeQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("OK writes") << QStringLiteral("OK") << true;
        QTest::newRow("Cancel does not") << QStringLiteral("Cancel") << false;
    }

    void unsavedSchemeQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, written);
        makePage();
        newScheme(QStringLiteral("Day"));
        m_page->onSavePreProgram();
        newScheme(QStringLiteral("Night"));
        QString asked;
        OnceShown box([](QWidget *w) { return qobject_cast<QMessageBox *>(w); },
                      [&](QWidget *w) {
                          asked = static_cast<QMessageBox *>(w)->text();
                          buttonOf(w, answer)->click();
                      });
        // Moving to Day while Night is unsaved asks the question. Either way Night stays in the
        // list, so the count is 2, but only OK writes it, giving 2 schemes in the file instead of
        // 1.
        combo()->setCurrentIndex(0);
        QCOMPARE(box.ran, 1);
        QCOMPARE(asked, QStringLiteral("Current Scheme has not been saved, do you want to save it or not?"));
        QCOMPARE(combo()->count(), 2);
        CXmlDecoderPreProgramManager file;
        file.loadFromFile(schemeFile().toLocal8Bit().constData());
        QCOMPARE(file.preProgramMap().size(), written ? 2 : 1);
    }

    void menusAndColours()
    {
        makePage();
        newScheme(QStringLiteral("Wall"));
        dropOnWall(m_page->wallScene(), dragOf(DecoderTree, {deviceNode(DecoderTree, m_decoder)}),
                   QPointF(10, 10));
        // Opens the decoder's menu with the given fromWall value, reads its entries and closes it
        // from inside its own loop.
        auto menuTexts = [this](int fromWall) {
            QStringList texts;
            OnceShown menu([](QWidget *w) { return qobject_cast<QMenu *>(w); },
                           [&](QWidget *w) {
                               for (QAction *a : w->actions())
                                   texts << a->text();
                               static_cast<QMenu *>(w)->close();
                           });
            m_page->onShowDecRightMenu(m_decoder, fromWall);
            return texts;
        };
        // In edit mode the menu with fromWall 1 adds Delete; the one with 0 only previews. Once
        // the scheme is saved, both offer only Preview.
        QCOMPARE(menuTexts(1), QStringList({"Preview", "Delete"}));
        QCOMPARE(menuTexts(0), QStringList({"Preview"}));
        m_page->onSavePreProgram();
        QCOMPARE(menuTexts(1), QStringList({"Preview"}));

        // Delete on the wall's menu in edit mode takes the decoder off the wall.
        m_page->onModify(true);
        // Delete is the menu's last entry in edit mode.
        OnceShown remove([](QWidget *w) { return qobject_cast<QMenu *>(w); },
                         [](QWidget *w) {
                             w->actions().last()->trigger();
                             static_cast<QMenu *>(w)->close();
                         });
        m_page->onShowDecRightMenu(m_decoder, 1);
        QVERIFY(m_page->wallScene()->decoderItems().isEmpty());
        dropOnWall(m_page->wallScene(), dragOf(DecoderTree, {deviceNode(DecoderTree, m_decoder)}),
                   QPointF(10, 10));

        CDecoderItem *item = m_page->wallScene()->decoderItem(m_decoder);
        // The spy is made before the device goes offline, so a signal sent during advance is
        // already counted and the wait is skipped.
        QSignalSpy off(CGlobalLogic::Instance(), &CGlobalLogic::deviceDisconected);
        PYXSim_SetDeviceOnline("Wall Decoder", 0);
        advance();
        QVERIFY(off.size() || off.wait(60000));
        QCOMPARE(item->fillColor(), CDecoderItem::kOfflineColor);
        QSignalSpy on(CGlobalLogic::Instance(), &CGlobalLogic::deviceConnected);
        PYXSim_SetDeviceOnline("Wall Decoder", 1);
        advance(12000);
        QVERIFY(on.size() || on.wait(60000));
        QCOMPARE(item->fillColor(), CDecoderItem::kOnlineColor);

        // The channel dialog: a form that hides with the page and comes back with it.
        m_page->onShowDigiChlCfg(m_decoder);
        CDigiChannelCfgPanel *form = m_page->channelDialog();
        QVERIFY(form->isVisible());
        m_page->hide();
        QVERIFY(!form->isVisible());
        m_page->show();
        QVERIFY(form->isVisible());
        buttonOf(form, QStringLiteral("Close"))->click();
        QVERIFY(!form->isVisible());
    }

    void displayBoxBindsCameras()
    {
        f.resetState();
        // The fleet replaces the devices made by init, so the decoder used here has 4 analog and
        // 12 digital channels.
        QVERIFY(PYXSim_LoadFleet(kMixedFleet) > 0);
        CGlobalLogic::Instance()->loadLocalDevices(); // the group rows of the trees
        QFile::remove(schemeFile());
        const long mixed = addDevice("192.0.2.51", "Mixed Decoder");
        m_ipc = addDevice("192.0.2.31", "Gate IPC");
        m_dvr = addDevice("192.0.2.10", "Lobby DVR");
        advance();
        makePage();
        // The IPC's node comes into the source tree once it is connected.
        QTRY_VERIFY_WITH_TIMEOUT(deviceNode(SourceTree, m_ipc).isValid(), 60000);
        m_page->onShowDecoderDisplay(mixed);
        CDecoderDisplayBox *box = m_page->displayBox();
        QVERIFY2(box->isVisible(), qPrintable(f.toast()->text()));
        // 16 panes, one for each of the 4 analog and 12 digital channels.
        QCOMPARE(box->videoArea()->GetPageWndNum(0), 16);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(paneText(i), QStringLiteral("Analog Channel"));
        // Panes 0 to 3 are analog. Pane 4 is the first digital channel, with no source.
        QCOMPARE(paneText(4), QStringLiteral("UnEnable")); // no source, never enabled
        // The fleet's source for digital channel 1 is the DVR's channel 2, shown 1-based as ":3"
        // on pane 4 + 1 = 5.
        QCOMPARE(paneText(5), QStringLiteral("192.0.2.10:3"));

        // Drops: the IPC's device node binds its channel 0; the refusals keep the record.
        struct Drop
        {
            int pane;
            QMimeData *mime;
            QString toast;
        };
        // Pane 1 is analog. Pane 6 is offered DVR channel 9. Pane 20 lies past the 16 channels.
        // Only pane 4's drop of the IPC node succeeds, and success leaves the toast empty.
        const QList<Drop> drops = {
            {1, channelDrag(m_dvr, 0), QStringLiteral("This channel is an analog channel.")},
            {6, channelDrag(m_dvr, 9), QStringLiteral("Digital channel can not set.")},
            {20, channelDrag(m_dvr, 0), QStringLiteral("Set channel failed, check channel is exist.")},
            {4, dragOf(SourceTree, {deviceNode(SourceTree, m_ipc)}), QString()},
        };
        // 25 panes are shown, so pane 20 exists to be dropped on.
        box->videoArea()->SetShowWndNum(25);
        for (const Drop &d : drops) {
            f.toast()->clear();
            dropOnPane(box, d.pane, d.mime);
            QCOMPARE(f.toast()->text(), d.toast);
        }
        // The IPC's channel 0 shows 1-based as ":1".
        QCOMPARE(paneText(4), QStringLiteral("192.0.2.31:1"));
        PYX_DigitalChannelConfig record;
        QVERIFY(CGlobalLogic::Instance()->getDeviceConfigV2(mixed, -1, 63, &record, sizeof record, -1) > 0);
        // channels[0] is the digital channel behind pane 4.
        const PYX_DigitalChannelInfo &ch = record.channels[0];
        QCOMPARE(int(ch.enabled), 1);
        QCOMPARE(ch.currentConfig, 1);
        QCOMPARE(int(ch.timeSync), 1);
        QCOMPARE(QByteArray(ch.configs[0].address), QByteArray("192.0.2.31"));
        QCOMPARE(ch.configs[0].remoteChannel, 0);
        QCOMPARE(QByteArray(ch.configs[0].name), QByteArray("Auto"));
        QCOMPARE(ch.configs[0].deviceType, 0);
        // Only the first of the channel's configs is filled; the second is checked to be left out
        // of the tour.
        QCOMPARE(int(ch.configs[1].inTour), 0);
        // The source's password never reaches the journal.
        for (const QString &line : f.calls(QStringLiteral("SetDeviceConfig_V2")))
            QVERIFY(!line.contains(QStringLiteral("admin")));

        // An offline source is refused.
        PYXSim_SetDeviceOnline("Gate IPC", 0);
        advance();
        // Pane 7 is an unbound digital channel; the IPC is refused there because it is offline.
        dropOnPane(box, 7, dragOf(SourceTree, {deviceNode(SourceTree, m_ipc)}));
        QCOMPARE(f.toast()->text(), QStringLiteral("The device is not Online."));

        // Splits: 64 does not suit 16 channels, 6 always does; with SyncWndMode the decoder
        // is asked (function 13) and its refusal keeps the panes.
        emit box->splitStrip()->changeWindowMode(64);
        QCOMPARE(box->videoArea()->GetPageWndNum(0), 25);
        emit box->splitStrip()->changeWindowMode(6);
        QCOMPARE(box->videoArea()->GetPageWndNum(0), 6);
        // Cleared so that the only SetDeviceConfigByFunction call counted is the one the checkbox
        // sends.
        PYXSim_JournalClear();
        box->findChild<QCheckBox *>(QStringLiteral("SyncWndMode"))->click();
        QCOMPARE(f.calls(QStringLiteral("SetDeviceConfigByFunction")).size(), 1);
        QVERIFY(f.calls(QStringLiteral("SetDeviceConfigByFunction"))[0].contains(QStringLiteral(", 13, ")));
        // The library's answer to that call is scripted to fail, so split 9 is refused and the 6
        // panes stay.
        PYXSim_ScriptResult("SetDeviceConfigByFunction", -1, 1);
        emit box->splitStrip()->changeWindowMode(9);
        QCOMPARE(f.toast()->text(),
                 QStringLiteral("The configuration failed! May the device not support this split."));
        QCOMPARE(box->videoArea()->GetPageWndNum(0), 6);

        // The pane menu acts on the pane that was right-clicked, not on the active one.
        box->videoArea()->SetActiveWnd(0);
        auto paneMenu = [box](int pane, const QString &choice) {
            QStringList texts;
            OnceShown menu([](QWidget *w) { return qobject_cast<QMenu *>(w); },
                           [&](QWidget *w) {
                               for (QAction *a : w->actions())
                                   if (!a->isSeparator())
                                       texts << a->text();
                               for (QAction *a : w->actions())
                                   if (a->text() == choice)
                                       a->trigger();
                               static_cast<QMenu *>(w)->close();
                           });
            // The right-click is emitted as the video area's own signal with pane 4's handle; the
            // menu is read and answered inside its loop.
            emit box->videoArea()->rightMouseClick(box->videoArea()->GetWndHandle(pane));
            return texts;
        };
        PYXSim_JournalClear();
        QCOMPARE(paneMenu(4, QStringLiteral("Preview")), QStringList({"Preview", "Close All Windows"}));
        QVERIFY(f.calls(QStringLiteral("StartPreview"))[0].contains(QStringLiteral(", 324, 4, 0")));
        // Once the clock has run, the pane shows its preview, and Close Window takes Preview's
        // place in the menu.
        advance();
        QCOMPARE(paneMenu(4, QStringLiteral("Close Window")),
                 QStringList({"Close Window", "Close All Windows"}));
        QVERIFY(f.calls(QStringLiteral("StopPreviewByWnd"))[0].contains(QStringLiteral("(324)")));

        // An unknown decoder hides the box with its reason.
        m_page->onShowDecoderDisplay(4242);
        QVERIFY(!box->isVisible());
        QCOMPARE(f.toast()->text(),
                 QStringLiteral("The device's id is not existing!Please delete this PreProgram "
                                "and add the device again!"));
    }
};

QTEST_MAIN(TestDecoderPage)
#include "tst_decoderpage.moc"
