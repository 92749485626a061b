// Shows every widget of the kit in the default skin.
//   zul_gallery                      one tab per widget (dialogs open from a button)
//   zul_gallery --screenshots <dir>  saves <dir>/<widget>.png for each and exits

#include "gallerypages.h"

#include "core/skin.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// Builds, shows, grabs and frees each gallery entry in turn, writing entry.name plus ".png" into
// the folder. A failed save is reported and counted but does not stop the loop, so the result is 1
// if any file failed and 0 otherwise; an uncreatable folder returns 1 before any page is made.
int saveScreenshots(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "zul_gallery: cannot create " << folder << '\n';
        return 1;
    }
    int failures = 0;
    for (const GalleryEntry &entry : galleryEntries()) {
        QWidget *widget = makeGalleryPage(entry);
        showGalleryPage(widget, entry);
        // Five rounds of event processing give the queued show, layout and paint events of the
        // page and its windows a chance to run before the composite is grabbed.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QString file = QDir(folder).filePath(QString::fromLatin1(entry.name) + QStringLiteral(".png"));
        if (!galleryComposite(widget).save(file)) {
            QTextStream(stderr) << "zul_gallery: cannot write " << file << '\n';
            ++failures;
        }
        // Each page and the widgets it owns are freed before the next entry is built.
        widget->close();
        delete widget;
    }
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    loadSkin();
    applySkinStyle(&app);

    const QStringList args = app.arguments();
    // indexOf gives -1 when the flag is absent, which selects the interactive gallery below.
    const int at = int(args.indexOf(QStringLiteral("--screenshots")));
    if (at >= 0) {
        // The flag as the last argument has no folder after it; this exits with 2, apart from the
        // 1 used for failed files.
        if (at + 1 >= args.size()) {
            QTextStream(stderr) << "usage: zul_gallery [--screenshots <dir>]\n";
            return 2;
        }
        return saveScreenshots(args.at(at + 1));
    }

    QTabWidget tabs;
    tabs.setWindowTitle(QStringLiteral("ZUL widget gallery"));
    for (const GalleryEntry &entry : galleryEntries()) {
        const QString name = QString::fromLatin1(entry.name);
        // Embedded pages go straight into a tab, and the tab widget takes ownership of them.
        if (!entry.ownWindow) {
            tabs.addTab(makeGalleryPage(entry), name);
            continue;
        }
        // Windows of their own open from a button.
        auto *opener = new QWidget;
        auto *button = new QPushButton(QStringLiteral("Show %1").arg(name), opener);
        auto *layout = new QVBoxLayout(opener);
        layout->addWidget(button, 0, Qt::AlignCenter);
        // The lambda captures the entry by reference, so it depends on the vector returned by
        // galleryEntries() living while the event loop runs. Each click builds a new window, which
        // WA_DeleteOnClose frees when it is closed.
        QObject::connect(button, &QPushButton::clicked, opener, [&entry] {
            QWidget *w = entry.make();
            w->setAttribute(Qt::WA_DeleteOnClose);
            showGalleryPage(w, entry);
        });
        tabs.addTab(opener, name);
    }
    tabs.resize(640, 420);
    tabs.show();
    return app.exec();
}
