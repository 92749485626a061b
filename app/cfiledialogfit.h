#ifndef CFILEDIALOGFIT_H
#define CFILEDIALOGFIT_H

#include <QObject>

// Qt's own file chooser in the program's language: Qt sizes its detail columns (size,
// type, date) to their texts, which in German or Chinese run past the chooser's edge; the
// chooser grows, within its screen, until every column shows. Watches every file chooser
// the application shows.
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
