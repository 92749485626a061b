#ifndef CHOMEWIDGET_H
#define CHOMEWIDGET_H

#include "widgets/cdropwidget.h"

#include <QIcon>

class CButtonPanel;

// The page behind the Home tab: the function pages as large buttons in three groups
// (General Functions, Config Manager, Extensions). A click becomes a function-page number
// for the window; the Monitor button opens the first live page not in use.
class CHomeWidget : public CDropWidget
{
    Q_OBJECT

public:
    static constexpr int GroupCount = 3;

    explicit CHomeWidget(QWidget *parent = nullptr);

    // Adds a button to a group's panel; -1 for a group other than 0, 1 or 2.
    int addFunction(int group, const QString &name, const QString &tip, const QIcon &icon, int number,
                    const QString &image);
    CButtonPanel *panel(int group) const;

signals:
    void selectedFuction(int number);

public slots:
    void onFuctionSelected(int number);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Spreads the tiles of every group over the page's width, one spacing for all groups.
    void spreadTiles();

    CButtonPanel *m_panels[GroupCount] = {};
};

#endif // CHOMEWIDGET_H
