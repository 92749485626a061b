/*
 * Declares a table view that covers itself with an animated loading overlay while disabled and
 * gives access to the overlay and its movie.
 */
#ifndef CLOADINGTABLEVIEW_H
#define CLOADINGTABLEVIEW_H

#include "freezetablewidget.h"

class QLabel;
class QMovie;

// A frozen-column table covered by an animated loading picture while it is disabled.
class CLoadingTableView : public FreezeTableWidget
{
    Q_OBJECT

public:
    explicit CLoadingTableView(QWidget *parent = nullptr);

    // Both are created in the constructor with the view as parent.
    QWidget *loadingOverlay() const { return m_overlay; }
    QMovie *loadingMovie() const { return m_movie; }

signals:
    // Emitted by the view at show and at enabled changes; the constructor connects them to the
    // overlay and the movie.
    void showLoading();
    void hideLoading();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *m_overlay = nullptr;
    QLabel *m_picture = nullptr;
    QMovie *m_movie = nullptr;
};

#endif // CLOADINGTABLEVIEW_H
