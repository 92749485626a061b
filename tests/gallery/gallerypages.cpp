/*
 * Builds the gallery's samples of the program's widgets, each from a factory in the anonymous
 * namespace that fills it with fixed sample data such as six devices or three device groups, and
 * lists them as named entries with a preferred size and a flag for widgets that are their own
 * window. makeGalleryPage wraps every other entry in a padded host on the skin's page colour;
 * showGalleryPage resizes and shows the result and also shows the message box panel of the
 * messagebox entry; galleryComposite then grabs the shown root and each visible child window into
 * one image. Callers go through make, then show, then composite in that order.
 */
#include "gallerypages.h"

#include "core/skin.h"
#include "widgets/cboxdialog.h"
#include "widgets/cbuttonpanel.h"
#include "widgets/cdialogtitle.h"
#include "widgets/cdrawerbox.h"
#include "widgets/cdrawerboxitem.h"
#include "widgets/cfancydialog.h"
#include "widgets/cframelesswidget.h"
#include "widgets/citemoperationwidget.h"
#include "widgets/citemprocessbardelegate.h"
#include "widgets/cloadingtableview.h"
#include "widgets/cloadingwidget.h"
#include "widgets/cmessagebox.h"
#include "widgets/cmyfiltertreeview.h"
#include "widgets/cmyipaddredit.h"
#include "widgets/cmytoolbutton.h"
#include "widgets/cwindow.h"
#include "widgets/fancyactionbar.h"
#include "widgets/fancymessagebox.h"
#include "widgets/fancytoolbutton.h"
#include "widgets/filterwidget.h"
#include "widgets/flowlayout.h"
#include "widgets/freezetablewidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Seven columns of six sample devices; the Upgrade column keeps each row's progress under
// Qt::UserRole for CItemProcessbarDelegate, and a value equal to
// CItemProcessbarDelegate::FailedProgress also gets the text "Failed". The model is parented to
// the caller, which owns it from then on.
QStandardItemModel *deviceTable(QObject *parent)
{
    static const char *const kHeaders[] = {"Name",     "IP Address", "Port",     "Type",
                                           "Channels", "Upgrade",    "Operation"};
    static const struct
    {
        const char *name, *address, *type;
        int port, channels, progress;
    } kRows[] = {
        {"Lobby NVR", "192.168.1.10", "NVR", 34567, 16, 1000},
        {"Gate camera", "192.168.1.21", "IPC", 34567, 1, 500},
        {"Warehouse", "10.0.0.7", "DVR", 34567, 8, 120},
        {"Office camera", "192.168.1.33", "IPC", 34567, 1, -1000},
        {"Parking", "192.168.1.40", "IPC", 34567, 1, 0},
        {"Back door", "192.168.1.41", "IPC", 34567, 1, 860},
    };
    auto *model = new QStandardItemModel(0, 7, parent);
    for (int c = 0; c < 7; ++c)
        model->setHeaderData(c, Qt::Horizontal, QString::fromLatin1(kHeaders[c]));
    for (const auto &r : kRows) {
        QList<QStandardItem *> row;
        row << new QStandardItem(QString::fromLatin1(r.name))
            << new QStandardItem(QString::fromLatin1(r.address)) << new QStandardItem(QString::number(r.port))
            << new QStandardItem(QString::fromLatin1(r.type))
            << new QStandardItem(QString::number(r.channels));
        auto *progress = new QStandardItem(
            r.progress == CItemProcessbarDelegate::FailedProgress ? QStringLiteral("Failed") : QString());
        progress->setData(r.progress, Qt::UserRole);
        // The Operation cell stays empty: fillOperations puts widgets over column 6.
        row << progress << new QStandardItem();
        model->appendRow(row);
    }
    return model;
}

// Puts an Edit and a Delete button in column 6 of every row as index widgets, which the view takes
// ownership of; run it after the model is set, as it reads the row count.
void fillOperations(QTableView *table)
{
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        auto *cell = new CItemOperationWidget;
        for (const QString &text : {QStringLiteral("Edit"), QStringLiteral("Delete")}) {
            auto *button = new QToolButton;
            button->setText(text);
            button->setAutoRaise(true);
            cell->addWidget(button, -1);
        }
        table->setIndexWidget(table->model()->index(r, 6), cell);
    }
}

QWidget *makeFreezeTable()
{
    auto *table = new FreezeTableWidget;
    // The model is parented to the table itself, so it lives as long as the table.
    table->setFreezeModel(deviceTable(table), true);
    // Column 5, Upgrade, draws the UserRole progress through the delegate instead of text.
    table->setItemDelegateForColumn(5, new CItemProcessbarDelegate(table));
    table->setColumnWidth(0, 130);
    table->setColumnWidth(5, 160);
    table->setColumnWidth(6, 120);
    fillOperations(table);
    // Row 1 is selected so the selection colours appear next to plain rows.
    table->selectRow(1);
    return table;
}

QWidget *makeLoadingTable()
{
    auto *table = new CLoadingTableView;
    table->setFreezeModel(deviceTable(table), true);
    table->setEnabled(false);
    return table;
}

QWidget *makeFilterTree()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *filter = new FilterWidget(page, true);
    filter->setFixedHeight(25);
    auto *tree = new CMyFilterTreeView(page);
    auto *model = new QStandardItemModel(tree);
    const QList<QPair<QString, QStringList>> groups = {
        {QStringLiteral("Lobby"),
         {QStringLiteral("NVR 192.168.1.10"), QStringLiteral("Camera 192.168.1.21")}},
        {QStringLiteral("Warehouse"), {QStringLiteral("DVR 10.0.0.7")}},
        {QStringLiteral("Office"), {QStringLiteral("Camera 192.168.1.33")}},
    };
    for (const auto &g : groups) {
        auto *group = new QStandardItem(g.first);
        for (const QString &name : g.second) {
            auto *device = new QStandardItem(name);
            // Each device gets two checkable channels, the first checked and the second not, so
            // both check states appear.
            for (int ch = 1; ch <= 2; ++ch) {
                auto *channel = new QStandardItem(QStringLiteral("Channel %1").arg(ch));
                channel->setCheckable(true);
                channel->setCheckState(ch == 1 ? Qt::Checked : Qt::Unchecked);
                device->appendRow(channel);
            }
            group->appendRow(device);
        }
        model->appendRow(group);
    }
    tree->setModel(model);
    // Edits to the filter feed the tree's search; the search is also called directly with the
    // starting text below, so the tree is filtered whether or not setText emits filterChanged.
    QObject::connect(filter, &FilterWidget::filterChanged, tree, &CMyFilterTreeView::searchActived);
    layout->addWidget(filter);
    layout->addWidget(tree);
    filter->setText(QStringLiteral("192.168"));
    tree->searchActived(filter->text());
    // Expanded after filtering, so every remaining channel row is visible.
    tree->expandAll();
    return page;
}

QWidget *makeIpEdits()
{
    // Three edits show a filled, a disabled and an empty address, all at the same fixed 160 by 24
    // size.
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    auto *address = new CMyIpAddrEdit;
    address->setFixedSize(160, 24);
    address->setText(QStringLiteral("192.168.1.10"));
    auto *gateway = new CMyIpAddrEdit;
    gateway->setFixedSize(160, 24);
    gateway->setText(QStringLiteral("192.168.1.1"));
    gateway->setEnabled(false);
    auto *empty = new CMyIpAddrEdit;
    empty->setFixedSize(160, 24);
    form->addRow(QStringLiteral("IP Address"), address);
    form->addRow(QStringLiteral("Gateway (disabled)"), gateway);
    form->addRow(QStringLiteral("DNS"), empty);
    return page;
}

QWidget *makeDrawerBox()
{
    auto *box = new CDrawerBox;
    auto *decoders = new QLabel(QStringLiteral("Decoder list"));
    decoders->setAlignment(Qt::AlignCenter);
    auto *cameras = new QLabel(QStringLiteral("Camera tree"));
    cameras->setAlignment(Qt::AlignCenter);
    box->addItem(QStringLiteral("Decoder"), decoders);
    box->addItem(QStringLiteral("Cameras"), cameras);
    // The first drawer, Decoder, is opened.
    box->setCurrentItem(0);
    return box;
}

// Sprite sheets drawn for the gallery: three 24-pixel bands per state file.
QString writeSprite(const QString &folder, const QString &name, const QColor &colour)
{
    // 120 by 72 gives three 24-pixel bands; the middle band, y 24 to 48, is drawn in the full
    // colour and the others at half brightness through darker(200), and the buttons' QRect(0, 24,
    // 120, 24) picks that middle band.
    QImage sheet(120, 72, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int band = 0; band < 3; ++band) {
        p.setBrush(band == 1 ? colour : colour.darker(200));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(1, band * 24 + 1, 118, 22), 6, 6);
    }
    p.end();
    const QString path = folder + QLatin1Char('/') + name;
    sheet.save(path);
    return path;
}

QWidget *makeToolButtons()
{
    // Static, so the PNG files stay on disk for as long as the buttons may read them; the folder
    // goes when the process ends.
    static QTemporaryDir sprites;
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto *plain = new CMyToolButton(QStringLiteral("Devices"), page);
    plain->setCheckable(true);
    auto *sprite = new CMyToolButton(QStringLiteral("Sprite"), page);
    sprite->setFixedSize(120, 24);
    sprite->setCheckable(true);
    const QString dir = sprites.path();
    // Four files for the normal, checked, hovered and disabled looks in the order the calls write
    // them, each a different colour so the states are told apart.
    sprite->setSpriteImages(writeSprite(dir, QStringLiteral("n.png"), QColor(58, 74, 94)),
                            writeSprite(dir, QStringLiteral("c.png"), QColor(31, 111, 192)),
                            writeSprite(dir, QStringLiteral("h.png"), QColor(80, 110, 150)),
                            writeSprite(dir, QStringLiteral("d.png"), QColor(60, 60, 60)),
                            QRect(0, 24, 120, 24));
    auto *checked = new CMyToolButton(QStringLiteral("Checked"), page);
    checked->setFixedSize(120, 24);
    checked->setCheckable(true);
    // The second sprite button reuses, by path, the files the first call has already written, and
    // is checked so the checked image shows.
    checked->setSpriteImages(dir + QStringLiteral("/n.png"), dir + QStringLiteral("/c.png"),
                             dir + QStringLiteral("/h.png"), dir + QStringLiteral("/d.png"),
                             QRect(0, 24, 120, 24));
    checked->setChecked(true);
    layout->addWidget(plain);
    layout->addWidget(sprite);
    layout->addWidget(checked);
    layout->addStretch();
    return page;
}

QWidget *makeButtonPanel()
{
    auto *panel = new CButtonPanel;
    panel->setTitle(QStringLiteral("General Functions"));
    const QSize size(100, 100);
    // Each button gets a title, a description, an empty icon, a number, the shared 100 by 100 size
    // and a name.
    panel->addButton(QStringLiteral("Monitor"), QStringLiteral("Live view"), QIcon(), 1, size,
                     QStringLiteral("Monitor"));
    panel->addButton(QStringLiteral("Playback"), QStringLiteral("Play back recordings"), QIcon(), 7, size,
                     QStringLiteral("PlayBack"));
    panel->addButton(QStringLiteral("Device Manager"), QStringLiteral("Add and edit devices"), QIcon(), 6,
                     size, QStringLiteral("DeviceManager"));
    return panel;
}

// Draws a 62-pixel outline icon: kind 0 a rounded screen on a stand, kind 1 a filled triangle in a
// circle, any other kind three stacked bars.
QIcon sideBarIcon(const QColor &colour, int kind)
{
    QPixmap pixmap(62, 62);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 4));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case 0:
        p.drawRoundedRect(QRectF(8, 10, 46, 32), 4, 4);
        p.drawLine(QPointF(31, 42), QPointF(31, 52));
        p.drawLine(QPointF(20, 52), QPointF(42, 52));
        break;
    case 1:
        p.drawEllipse(QRectF(8, 8, 46, 46));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(25, 20), QPointF(25, 42), QPointF(43, 31)}));
        break;
    default:
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(10, 8 + i * 16, 42, 12), 3, 3);
        break;
    }
    return QIcon(pixmap);
}

QWidget *makeSideBar()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("GallerySideBar"));
    page->setStyleSheet(QStringLiteral("QWidget#GallerySideBar{background:#18222F;}"));
    auto *layout = new QVBoxLayout(page);
    auto *bar = new FancyActionBar(page);
    const char *const headings[] = {"Live", "Playback", "Devices"};
    const char *const subtitles[] = {"4 panes", "Today", "6 online"};
    // The three titled actions carry titledAction, heading and subtitle properties, while the
    // "Plain" action after them carries none, so both kinds of button appear in one bar; only the
    // first is checked.
    for (int i = 0; i < 3; ++i) {
        auto *action =
            new QAction(sideBarIcon(QColor(159, 195, 234), i), QString::fromLatin1(headings[i]), bar);
        action->setProperty("titledAction", true);
        action->setProperty("heading", QString::fromLatin1(headings[i]));
        action->setProperty("subtitle", QString::fromLatin1(subtitles[i]));
        action->setCheckable(true);
        action->setChecked(i == 0);
        bar->appendActionButton(action);
    }
    auto *plain = new QAction(sideBarIcon(QColor(200, 200, 200), 2), QStringLiteral("Plain"), bar);
    bar->appendActionButton(plain);
    // Room for the full 62-pixel icon between heading and subtitle.
    for (int i = 0; i < bar->buttonLayout()->count(); ++i) {
        // itemAt(i)->widget() is null for spacers and other non-widget items, which are skipped.
        if (QWidget *button = bar->buttonLayout()->itemAt(i)->widget())
            qobject_cast<QToolButton *>(button)->setIconSize(QSize(62, 62));
    }
    // The second button's fader is set to 1.0 so the capture shows it in its hovered look without
    // a mouse over it.
    if (auto *hovered = qobject_cast<FancyToolButton *>(bar->buttonLayout()->itemAt(1)->widget()))
        hovered->setFader(1.0f);
    layout->addWidget(bar);
    layout->addStretch();
    return page;
}

QWidget *makeBoxDialog()
{
    auto *dialog = new CBoxDialog(QStringLiteral("CGalleryDialog"));
    dialog->setWindowTitle(QStringLiteral("Box Dialog"));
    auto *layout = new QVBoxLayout(dialog);
    // The top margin leaves the dialog's title height plus 10 free, so the content starts below
    // the dialog's own title.
    layout->setContentsMargins(20, dialog->titleHeight() + 10, 20, 20);
    layout->addWidget(new QLabel(QStringLiteral("A framed dialog of the program."), dialog));
    auto *ok = new QPushButton(QStringLiteral("OK"), dialog);
    layout->addWidget(ok, 0, Qt::AlignRight);
    return dialog;
}

QWidget *makeFancyDialog()
{
    auto *dialog = new CFancyDialog;
    // Content goes into the dialog's panel(), not the dialog itself, and the panel is sized to 300
    // by 160.
    auto *layout = new QVBoxLayout(dialog->panel());
    layout->setContentsMargins(20, 40, 20, 20);
    layout->addWidget(new QLabel(QStringLiteral("Content of a fancy dialog"), dialog->panel()));
    dialog->panel()->resize(300, 160);
    return dialog;
}

QWidget *makeLoadingWidget()
{
    auto *page = new CLoadingWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Configuration page"), page));
    page->setEnabled(false);
    return page;
}

// A download's progress as playback shows it: a bar and table cells under way.
QWidget *makeProgress()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *bar = new QProgressBar(page);
    bar->setValue(46);
    // %p is replaced by the bar's percentage, so with 46 the text reads 4Minutes 120.0MB(46%).
    bar->setFormat(QStringLiteral("4Minutes 120.0MB(%p%)"));
    layout->addWidget(bar);
    auto *table = new QTableView(page);
    auto *model = new QStandardItemModel(0, 1, table);
    // Each cell keeps a progress under UserRole for the delegate on column 0, so three cells show
    // three different amounts under way.
    for (const int progress : {460, 120, 860}) {
        auto *item = new QStandardItem(QStringLiteral("4Minutes 120.0MB"));
        item->setData(progress, Qt::UserRole);
        model->appendRow(item);
    }
    table->setModel(model);
    table->setItemDelegateForColumn(0, new CItemProcessbarDelegate(table));
    table->setColumnWidth(0, 260);
    layout->addWidget(table);
    return page;
}

QWidget *makeFramelessWidget()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("GalleryFrameless"));
    page->setStyleSheet(QStringLiteral("QWidget#GalleryFrameless{background:#10161E;}"));
    // The area is given a 10,10 380 by 220 rectangle of the page, then placed at 60,50 with 180 by
    // 110; its translucent red background shows where it lies on the dark page.
    auto *area = new CFramelessWidget(QRect(10, 10, 380, 220), page, true);
    area->setGeometry(60, 50, 180, 110);
    area->setStyleSheet(QStringLiteral("background:rgba(217,83,79,90);"));
    return page;
}

QWidget *makeFlowLayout()
{
    auto *page = new QWidget;
    auto *flow = new FlowLayout(page, 8, 6, 6);
    // Twelve buttons with texts of different widths, so the layout wraps them over several rows at
    // the entry's width of 360.
    for (const char *text : {"Preview", "Playback", "Device Manager", "Log", "Alarm Info", "Device Config",
                             "Tour Config", "Map", "Decoder", "Backup", "Batch Upgrade", "Record Plan"})
        flow->addWidget(new QPushButton(QString::fromLatin1(text)));
    return page;
}

QWidget *makeWindow()
{
    auto *window = new CWindow;
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(20, 40, 20, 20);
    layout->addWidget(new QLabel(QStringLiteral("A floating panel window"), window));
    return window;
}

QWidget *makeDialogTitle()
{
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("GalleryTitle"));
    window->setStyleSheet(QStringLiteral("QWidget#GalleryTitle{background:#1C2430;}"));
    auto *title = new CDialogTitle(window);
    // Set before the title text and colour, as the title's look comes from the skin's folder.
    title->setSkinPath(skinPath());
    title->setTitle(QStringLiteral("Panel title"));
    title->setTitleColor(Qt::white);
    title->setFixedHeight(30);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addStretch();
    return window;
}

QWidget *makeMessageBox()
{
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("GalleryHost"));
    host->setStyleSheet(QStringLiteral("QWidget#GalleryHost{background:#141B24;}"));
    host->resize(480, 300);
    // A child of host but its own window; it stays hidden here, is found by the object name
    // GalleryMessageBox in showGalleryPage and shown after its host, and is not modal so it blocks
    // nothing.
    auto *box = new CMessageBox(QMessageBox::Question, QStringLiteral("Delete"),
                                QStringLiteral("Delete the selected devices?"),
                                QDialogButtonBox::Ok | QDialogButtonBox::Cancel, host);
    box->setObjectName(QStringLiteral("GalleryMessageBox"));
    box->setModal(false);
    return host;
}

QWidget *makeToast()
{
    auto *toast = new FancyMessageBox;
    toast->slot_message(QStringLiteral("Saved successfully"));
    // Hold the fade in its middle, fully visible.
    const auto animations = toast->findChildren<QPropertyAnimation *>();
    for (QPropertyAnimation *animation : animations) {
        animation->pause();
        animation->setCurrentTime(animation->duration() / 2);
    }
    return toast;
}

} // namespace

const std::vector<GalleryEntry> &galleryEntries()
{
    // Entries whose last field is true are ownWindow and come back from makeGalleryPage unwrapped.
    // The toast's {0, 0} is a valid but empty size, so showGalleryPage leaves the toast at the
    // size it gives itself.
    static const std::vector<GalleryEntry> all = {
        {"freezetable", {560, 260}, makeFreezeTable},
        {"loadingtable", {560, 260}, makeLoadingTable},
        {"filtertree", {260, 360}, makeFilterTree},
        {"ipedit", {320, 140}, makeIpEdits},
        {"drawerbox", {220, 300}, makeDrawerBox},
        {"toolbutton", {420, 60}, makeToolButtons},
        {"buttonpanel", {460, 220}, makeButtonPanel},
        {"sidebar", {420, 200}, makeSideBar},
        {"boxdialog", {360, 180}, makeBoxDialog, true},
        {"fancydialog", {420, 260}, makeFancyDialog, true},
        {"loadingwidget", {360, 240}, makeLoadingWidget},
        {"progress", {320, 200}, makeProgress},
        {"framelesswidget", {400, 240}, makeFramelessWidget},
        {"flowlayout", {360, 160}, makeFlowLayout},
        {"window", {320, 160}, makeWindow, true},
        {"dialogtitle", {400, 80}, makeDialogTitle},
        {"messagebox", {480, 300}, makeMessageBox, true},
        {"toast", {0, 0}, makeToast, true},
    };
    return all;
}

// Pages of the program lie on the skin's dark page background; so do the gallery's.
QWidget *makeGalleryPage(const GalleryEntry &entry)
{
    QWidget *widget = entry.make();
    // Own-window entries are returned as they are, without the page host.
    if (entry.ownWindow)
        return widget;
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("GalleryPage"));
    // A plain QWidget paints a style sheet background only with WA_StyledBackground set.
    host->setAttribute(Qt::WA_StyledBackground);
    host->setStyleSheet(
        QStringLiteral("QWidget#GalleryPage{background-color:%1;}").arg(skinColor(30).name()));
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(widget);
    return host;
}

void showGalleryPage(QWidget *widget, const GalleryEntry &entry)
{
    // Only a size with both sides above zero is applied; the toast's 0 by 0 keeps its own size.
    if (entry.size.isValid() && !entry.size.isEmpty())
        widget->resize(entry.size);
    widget->show();
    // Windows the entry opens over itself (message box panels and the like).
    if (qstrcmp(entry.name, "messagebox") == 0) {
        if (auto *box = widget->findChild<CMessageBox *>(QStringLiteral("GalleryMessageBox")))
            box->show();
    }
}

// The entry's window with every visible window it owns painted over it at its place.
QImage galleryComposite(QWidget *root)
{
    // The root comes first so child windows are painted over it; only descendants that are windows
    // and visible count, such as the shown message box.
    QList<QWidget *> windows{root};
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *w : children)
        if (w->isWindow() && w->isVisible())
            windows << w;
    const QRect base = root->geometry();
    QImage image(base.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(20, 27, 36));
    QPainter painter(&image);
    for (QWidget *w : std::as_const(windows))
        painter.drawPixmap(w->geometry().topLeft() - base.topLeft(), w->grab());
    return image;
}
