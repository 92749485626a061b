#ifndef CTABCONTAINER_H
#define CTABCONTAINER_H

#include <QList>
#include <QWidget>

#include <functional>

class CConfigPageBase;
class QShowEvent;
class QTabWidget;
struct CTabDescriptor;

// A function of the configuration screen made of tabs: the pages registered for the
// container that the bound device offers, with Apply, OK and Cancel under them. Pages are
// made on the first show that needs them and kept; the tab row follows the ability record
// at each show.
class CTabContainer : public QWidget
{
    Q_OBJECT
public:
    // `name`: the container's class name, which its tabs register under.
    CTabContainer(const char *name, QWidget *parent);
    ~CTabContainer() override;

    QTabWidget *tabs() const { return m_tabs; }
    // The page of a tab's class, or null while it was never made.
    CConfigPageBase *page(const char *className) const;
    template <class Page>
    Page *tabPage() const
    {
        return qobject_cast<Page *>(page(Page::staticMetaObject.className()));
    }

    // Lays out a tab widget over Apply, OK and Cancel on `container` (whose layout is a
    // grid or none); the buttons call the three functions.
    static QTabWidget *frame(QWidget *container, const std::function<void()> &apply,
                             const std::function<void()> &ok, const std::function<void()> &cancel);

public slots:
    void onApply();
    void onOk();
    void onCancel();

signals:
    void returnToMainPanel();
    // A tab's page was made.
    void tabMade(QWidget *page, const CTabDescriptor *tab);

public:
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<int> shownRows() const;
    void rebuildTabs();

    QString m_name;
    QList<const CTabDescriptor *> m_rows; // every tab registered, in order
    QList<int> m_shown;                   // the rows of the tabs shown
    QTabWidget *m_tabs = nullptr;
    QList<CConfigPageBase *> m_pages; // one per row, null until made
};

#endif // CTABCONTAINER_H
