#ifndef CFILEDIALOGFIT_H
#define CFILEDIALOGFIT_H

#include <QObject>

// Qt's own file chooser in the program's language: Qt gives its detail columns (name,
// size, type, date) fixed widths, or those an earlier chooser saved, which cut German and
// Chinese headings, the MIME database's types and other locales' dates. Each column takes
// the width its heading and cells ask once the folder is in, and the chooser grows, within
// its screen, until every column shows. Watches every file chooser the application shows.
class CFileDialogFit : public QObject
{
    Q_OBJECT

public:
    // Watches the application's file choosers from now on (once).
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

#endif // CFILEDIALOGFIT_H
